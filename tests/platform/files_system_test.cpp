// Opening numbered files (the error kinds an operator is told apart) and the file-system object that writes
// every output file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>

#include "platform/files/files.h"
#include "temp_drive.h"

namespace zentio {
namespace {

using testing::TempDrive;
using Kind = FileOpenError::Kind;

// Turns a failed Open into a value the tests can compare. If the open succeeds, it records a
// failure, returns Kind::Other and leaves number n open, so later opens on that number in the same
// test would give AlreadyOpen.
Kind OpenKind(FileNumbers& files, int n, const std::string& path, OpenMode mode = OpenMode::Text) {
    try {
        files.Open(n, path, mode, 10);
    } catch (const FileOpenError& e) {
        // The error must give the path exactly as the caller spelled it, drive letter and
        // backslashes included, not the place it was looked up in.
        EXPECT_EQ(e.path(), path);
        return e.kind();
    }
    ADD_FAILURE() << "opened " << path;
    return Kind::Other;
}

TEST(OpenErrors, EachFailureHasItsOwnKind) {
    TempDrive drive;
    const std::string there = drive.Write("Data/there.csv", "x\r\n");
    std::filesystem::create_directories(drive.root() / "Data" / "Sub");
    FileNumbers files;
    // C:\Data exists from the setup, so only the file is missing here. In the next case the folder
    // is missing as well, which is a kind of its own.
    EXPECT_EQ(OpenKind(files, 1, "C:\\Data\\missing.csv"), Kind::NotFound);
    EXPECT_EQ(OpenKind(files, 1, "C:\\NoSuchFolder\\x.csv"), Kind::PathNotFound);
    // Sub is a folder that exists: opening it as a file counts as denied access, not as a missing
    // file.
    EXPECT_EQ(OpenKind(files, 1, "C:\\Data\\Sub"), Kind::AccessDenied);
    EXPECT_EQ(OpenKind(files, 1, "D:\\Data\\x.csv"), Kind::DriveUnavailable);
    // The path names a good file, so the number 0 is the only thing that can be refused.
    EXPECT_EQ(OpenKind(files, 0, there), Kind::BadFileNumber);
    files.Open(1, there, OpenMode::Text);
    EXPECT_EQ(OpenKind(files, 1, there), Kind::AlreadyOpen);
    // The refused second open must leave number 1 open on its file.
    EXPECT_EQ(files.PathOf(1), there);
    if (geteuid() != 0) {  // root reads everything
        const std::string locked = drive.Write("Data/locked.csv", "x\r\n");
        std::filesystem::permissions(drive.root() / "Data" / "locked.csv", std::filesystem::perms::none);
        // Number 1 is still open from above, so a free number is needed for the missing
        // permissions to be the cause of the failure.
        EXPECT_EQ(OpenKind(files, 2, locked), Kind::AccessDenied);
    }
}

TEST(OpenErrors, AMissingFileIsNeverCreatedInAnyMode) {
    TempDrive drive;
    // Without this folder the kind would be PathNotFound, as for NoSuchFolder above, and the test
    // would say nothing about creating files.
    std::filesystem::create_directories(drive.root() / "In");
    FileNumbers files;
    for (OpenMode mode : {OpenMode::Text, OpenMode::Byte, OpenMode::Record}) {
        // All three modes use number 3, so a failed open must also leave its number free:
        // otherwise the second round would give AlreadyOpen.
        EXPECT_EQ(OpenKind(files, 3, "C:\\In\\xref.csv", mode), Kind::NotFound);
    }
    EXPECT_FALSE(std::filesystem::exists(drive.root() / "In" / "xref.csv"));
}

TEST(OpenErrors, ClosingANumberThatIsNotOpenIsNoErrorAndFreesTheNumber) {
    TempDrive drive;
    const std::string path = drive.Write("a.txt", "a\r\n");
    FileNumbers files;
    EXPECT_NO_THROW(files.Close(4));
    EXPECT_NO_THROW(files.Close(600));
    files.Open(4, path, OpenMode::Text);
    files.Close(4);
    files.Close(4);
    EXPECT_FALSE(files.IsOpen(4));
    // Reopening in another mode shows that nothing of the earlier open still holds the number.
    EXPECT_NO_THROW(files.Open(4, path, OpenMode::Byte));
    files.CloseAll();
    EXPECT_FALSE(files.IsOpen(4));
}

TEST(OpenErrors, NamesAreFoundWithoutRegardToCase) {
    TempDrive drive;
    drive.Write("Zentora/Zentio_Control.dat", "line\r\n");
    FileNumbers files;
    // Drive letter, folder, name and extension all differ in case from what was written. The line
    // read below shows that the same file was found.
    files.Open(2, "c:\\ZENTORA\\zentio_control.DAT", OpenMode::Text);
    std::string line;
    ASSERT_TRUE(files.LineInput(2, line));
    EXPECT_EQ(line, "line");
}

TEST(FileSystemObject, FoldersAndExistenceTests) {
    TempDrive drive;
    FileSystem fso;
    EXPECT_FALSE(fso.FolderExists("C:\\Zentora"));
    fso.CreateFolder("C:\\Zentora");
    EXPECT_TRUE(fso.FolderExists("C:\\Zentora"));
    // Neither the case of the letters nor a backslash at the end changes the answer.
    EXPECT_TRUE(fso.FolderExists("c:\\zentora\\"));
    EXPECT_FALSE(fso.FileExists("C:\\Zentora")) << "a folder is no file";
    // A drive that is not there is a plain "no" for the existence tests, while opening a file on
    // it throws DriveUnavailable.
    EXPECT_FALSE(fso.FolderExists("D:\\Zentora"));
    EXPECT_FALSE(fso.FileExists(""));
    try {
        fso.CreateFolder("C:\\Zentora");
        ADD_FAILURE() << "created twice";
    } catch (const FileOpenError& e) {
        EXPECT_EQ(e.kind(), Kind::AlreadyExists);
    }
    try {
        // C:\No does not exist: CreateFolder makes one level only and does not create parents on
        // the way.
        fso.CreateFolder("C:\\No\\Such");
        ADD_FAILURE() << "created without its parent";
    } catch (const FileOpenError& e) {
        EXPECT_EQ(e.kind(), Kind::PathNotFound);
    }
}

TEST(FileSystemObject, TextFilesEndLinesWithCrLfKeepBytesAndReplaceOldFiles) {
    TempDrive drive;
    drive.Write("Out/import.csv", "old content that is longer than the new one\r\n");
    FileSystem fso;
    {
        // The other spelling must reach the existing Out/import.csv, and without a second argument
        // the file is overwritten. The new content is 40 bytes and the old 45, so a file that was
        // not cut first would still end in 5 old bytes.
        TextStream a = fso.CreateTextFile("C:\\out\\IMPORT.csv");
        // \xE9 is a single byte above ASCII and must arrive as that one byte, not re-encoded as
        // two bytes of UTF-8.
        a.WriteLine("\"00123\",\"Caf\xE9\",E,REG,8.00");
        a.WriteLine("");
        a.Write("no line end");
        a.Close();
        // Closing twice is allowed, but writing after Close throws, and the read below shows that
        // "late" did not reach the file.
        a.Close();
        EXPECT_THROW(a.WriteLine("late"), std::logic_error);
    }
    EXPECT_EQ(drive.Read("Out/import.csv"), "\"00123\",\"Caf\xE9\",E,REG,8.00\r\n\r\nno line end");
    try {
        fso.CreateTextFile("C:\\Out\\import.csv", false);
        ADD_FAILURE() << "overwrote without leave";
    } catch (const FileOpenError& e) {
        EXPECT_EQ(e.kind(), Kind::AlreadyExists);
    }
    try {
        fso.CreateTextFile("C:\\Missing\\audit.txt");
        ADD_FAILURE() << "created in a missing folder";
    } catch (const FileOpenError& e) {
        EXPECT_EQ(e.kind(), Kind::PathNotFound);
    }
}

TEST(FileSystemObject, StreamsCloseWhenDestroyedAndLargeOutputsArriveWhole) {
    TempDrive drive;
    FileSystem fso;
    std::string expected;
    {
        // Close is not called here: the end of the block destroys the stream, which must write out
        // what it still holds before the file is read back.
        TextStream s = fso.CreateTextFile("C:\\big.txt");
        for (int i = 0; i < 20000; ++i) {
            const std::string line = "line " + std::to_string(i);
            s.WriteLine(line);
            expected += line + "\r\n";
        }
    }
    EXPECT_EQ(drive.Read("big.txt"), expected);
}

TEST(FileSystemObject, OutputsOfManyBlocksArriveWholeAndInOrder) {
    // Past one block the stream writes in the background: the order of lines, a line longer than a block and
    // lines written in place must all arrive as written.
    TempDrive drive;
    FileSystem fso;
    std::string expected;
    {
        TextStream s = fso.CreateTextFile("C:\\many.txt");
        for (int i = 0; i < 300000; ++i) {
            const std::string line = "record " + std::to_string(i) + ",E,01,8.00";
            if (i % 2 == 0) {
                s.WriteLine(line);
            } else {
                // Room gives space for the line and its two end bytes, and Commit takes the
                // pointer just past the last byte filled in. Odd lines go this way and even ones
                // through WriteLine, so the two ways must keep their order in one output.
                char* p = s.Room(line.size() + 2);
                p = std::copy(line.begin(), line.end(), p);
                *p++ = '\r';
                *p++ = '\n';
                s.Commit(p);
            }
            expected += line + "\r\n";
            if (i == 150000) {
                // 3 << 20 is 3145728 bytes in one line, put between short lines to show that those
                // before and after it keep their places.
                const std::string longLine(3 << 20, 'x');
                s.WriteLine(longLine);
                expected += longLine + "\r\n";
            }
        }
        s.Close();
    }
    EXPECT_EQ(drive.Read("many.txt"), expected);
}

TEST(FileSystemObject, AFailedWriteIsReportedByAWriteOrByClose) {
    // A device that takes no data (a full disk): the failure of a block written in the background reaches
    // the writer, naming the file; it is never lost.
    if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    FileSystem fso;
    // A line is 48 bytes with its end, so the runs write 480 and 9600000 bytes: one small output,
    // and one far past a block, where the failure can already come up in a WriteLine.
    for (const size_t lines : {size_t{10}, size_t{200000}}) {
        std::string message;
        try {
            TextStream s = fso.CreateTextFile("Z:\\dev\\full");
            // If this throws, the stream is destroyed while the exception is on its way. Its
            // destructor must not throw then, or the program would terminate.
            for (size_t i = 0; i < lines; ++i) s.WriteLine("Emp_no: 100001, Emp_Name: , Dept: 401, Shift: ");
            s.Close();
        } catch (const FileWriteError& e) {
            message = e.what();
            EXPECT_EQ(e.path(), "Z:\\dev\\full");
        }
        // The message stays empty when nothing throws, so a lost failure fails this comparison
        // too.
        EXPECT_EQ(message, "Cannot write (No space left on device): Z:\\dev\\full") << lines << " lines";
    }
}

TEST(FileSystemObject, StreamsSharingADiskRoomFailAsOnAFullDiskOnceItIsUsedUp) {
    TempDrive drive;
    FileSystem fso;
    const auto room = std::make_shared<DiskRoom>(12);
    TextStream a = fso.CreateTextFile("C:\\a.txt");
    a.SetRoom(room);
    a.WriteLine("12345678");  // 10 of the 12 bytes
    a.Close();
    EXPECT_EQ(drive.Read("a.txt"), "12345678\r\n");
    TextStream b = fso.CreateTextFile("C:\\b.txt");
    b.SetRoom(room);
    // WriteLine stands outside the try, so this test needs the failure to come from Close. The
    // room left is 12 - 10 = 2 bytes, which is why "ab" is all that b.txt holds in the end.
    b.WriteLine("abcd");  // 6 bytes, of which 2 fit
    try {
        b.Close();
        ADD_FAILURE() << "the write past the room was not reported";
    } catch (const FileWriteError& e) {
        EXPECT_EQ(e.error(), ENOSPC);
        EXPECT_STREQ(e.what(), "Cannot write (No space left on device): C:\\b.txt");
    }
    EXPECT_EQ(drive.Read("b.txt"), "ab");
}

TEST(FileSystemObject, AReplacedFileChangesOnlyWhenTheNewOneIsComplete) {
    TempDrive drive;
    drive.Write("Zentora/LocFile.dat", "old\r\n");
    FileSystem fso;
    {
        // Unlike a stream from CreateTextFile, one from ReplaceTextFile does not complete its file
        // when it is destroyed: only Close puts the new content in place.
        TextStream s = fso.ReplaceTextFile("C:\\Zentora\\LocFile.dat");
        s.WriteLine("half");
        // abandoned: an error before Close
    }
    EXPECT_EQ(drive.Read("Zentora/LocFile.dat"), "old\r\n");
    {
        TextStream s = fso.ReplaceTextFile("C:\\Zentora\\LocFile.dat");
        s.WriteLine("new 1");
        // Checked in the middle of writing: a reader of the name still gets the old content whole
        // until Close.
        EXPECT_EQ(drive.Read("Zentora/LocFile.dat"), "old\r\n");
        s.WriteLine("new 2");
        s.Close();
    }
    EXPECT_EQ(drive.Read("Zentora/LocFile.dat"), "new 1\r\nnew 2\r\n");
    // Counts what is left in the folder after one abandoned and one completed replacement:
    // LocFile.dat alone.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(drive.root() / "Zentora"))
        ++entries;
    EXPECT_EQ(entries, 1) << "no temporary file left behind";
}

}  // namespace
}  // namespace zentio
