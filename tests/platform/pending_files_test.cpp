// The output files of a run: written under temporary names, put in place only when the run reaches its end,
// removed (with the earlier files of their names) when it stops.
#include "platform/files/pending_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "temp_drive.h"

namespace zentio {
namespace {

using testing::TempDrive;

std::set<std::string> Names(const std::filesystem::path& folder) {
    std::set<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        out.insert(e.path().filename().string());
    return out;
}

TEST(PendingFiles, NothingAppearsUnderTheFinalNameBeforeCommit) {
    TempDrive drive;
    drive.Write("out/123_ta.txt", "earlier\r\n");
    PendingFiles pending;
    TextStream a = pending.Create("C:\\out\\123_ta.txt", "C:\\out");
    TextStream b = pending.Create("C:\\out\\Zentio_Audit_123.txt", "C:\\out");
    EXPECT_EQ(a.Path(), "C:\\out\\123_ta.txt");
    a.WriteLine("new");
    b.WriteLine("audit");
    a.Close();
    b.Close();
    EXPECT_EQ(drive.Read("out/123_ta.txt"), "earlier\r\n");
    EXPECT_EQ(Names(drive.root() / "out").count("Zentio_Audit_123.txt"), 0u);

    pending.Commit();
    EXPECT_TRUE(pending.Empty());
    EXPECT_EQ(drive.Read("out/123_ta.txt"), "new\r\n");
    EXPECT_EQ(drive.Read("out/Zentio_Audit_123.txt"), "audit\r\n");
    EXPECT_EQ(Names(drive.root() / "out"), (std::set<std::string>{"123_ta.txt", "Zentio_Audit_123.txt"}));
}

TEST(PendingFiles, DiscardRemovesTheRunsFilesAndEarlierOnesOfTheSameNameOnly) {
    TempDrive drive;
    drive.Write("out/123_ta.txt", "earlier\r\n");
    drive.Write("out/456_ta.txt", "another company\r\n");
    const std::string input = drive.Write("out/in.csv", "the input\r\n");
    PendingFiles pending;
    TextStream a = pending.Create("C:\\out\\123_ta.txt", "C:\\out");
    a.WriteLine("half");
    TextStream b =
        pending.Create("C:\\out\\in.csv", "C:\\out");  // the operator named an output after the input
    a.Close();
    b.Close();
    const auto removed = pending.Discard(drive.root() / "out" / "in.csv");
    EXPECT_EQ(removed, (std::vector<std::string>{"C:\\out\\123_ta.txt", "C:\\out\\in.csv"}));
    EXPECT_EQ(Names(drive.root() / "out"), (std::set<std::string>{"456_ta.txt", "in.csv"}));
    EXPECT_EQ(drive.Read("out/in.csv"), "the input\r\n");
    // Nothing pending: nothing is touched.
    EXPECT_TRUE(pending.Discard().empty());
    EXPECT_EQ(drive.Read("out/456_ta.txt"), "another company\r\n");
}

TEST(PendingFiles, CreatingAFileAgainReplacesTheFirstTemporaryFile) {
    TempDrive drive;
    std::filesystem::create_directories(drive.root() / "out");
    PendingFiles pending;
    TextStream first = pending.Create("C:\\out\\E02_Exception.txt", "C:\\out");
    first.WriteLine("first");
    first.Close();
    TextStream second = pending.Create("C:\\out\\E02_Exception.txt", "C:\\out");
    second.WriteLine("second");
    second.Close();
    EXPECT_EQ(Names(drive.root() / "out").size(), 1u) << "one temporary file";
    pending.Commit();
    EXPECT_EQ(Names(drive.root() / "out"), (std::set<std::string>{"E02_Exception.txt"}));
    EXPECT_EQ(drive.Read("out/E02_Exception.txt"), "second\r\n");
}

// A file whose path leaves the run's output folder is never created, whatever built its name: nothing is
// written or removed there or in the output folder, and the failure names the file.
TEST(PendingFiles, APathOutsideTheOutputFolderIsNeverCreated) {
    TempDrive drive;
    drive.Write("919_ta.txt", "another program's file\r\n");
    drive.Write("out/918_ta.txt", "earlier\r\n");
    const struct {
        const char* path;
        const char* message;
    } cases[] = {
        {"C:\\out\\..\\919_ta.txt",
         "The file C:\\out\\..\\919_ta.txt is not created: it does not lie in the folder C:\\out."},
        {"C:\\919_ta.txt", "The file C:\\919_ta.txt is not created: it does not lie in the folder C:\\out."},
        {"C:\\out/../919_ta.txt",
         "The file C:\\out/../919_ta.txt is not created: it does not lie in the folder C:\\out."},
        {"C:\\out\\sub\\918_ta.txt",
         "The file C:\\out\\sub\\918_ta.txt is not created: it does not lie in the folder C:\\out."},
        {"C:\\out\\..",
         "The file C:\\out\\.. is not created: its name \"..\" cannot be used: it holds \"..\"."},
        {"C:\\out\\nul",
         "The file C:\\out\\nul is not created: its name \"nul\" cannot be used: Windows keeps the name "
         "NUL for a device, and no file may have it."},
    };
    PendingFiles pending;
    for (const auto& c : cases) {
        try {
            pending.Create(c.path, "C:\\out");
            ADD_FAILURE() << c.path << " was created";
        } catch (const FileOpenError& e) {
            EXPECT_EQ(e.kind(), FileOpenError::Kind::OutsideFolder) << c.path;
            EXPECT_EQ(e.path(), c.path);
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    EXPECT_TRUE(pending.Empty());
    EXPECT_TRUE(pending.Discard().empty());
    EXPECT_EQ(drive.Read("919_ta.txt"), "another program's file\r\n");
    EXPECT_EQ(drive.Read("out/918_ta.txt"), "earlier\r\n");
    EXPECT_EQ(Names(drive.root()), (std::set<std::string>{"919_ta.txt", "out"}));
    EXPECT_EQ(Names(drive.root() / "out"), (std::set<std::string>{"918_ta.txt"}));
    // The output folder itself, named with another case or a trailing backslash, holds its files.
    TextStream s = pending.Create("c:\\OUT\\918_ta.txt", "C:\\out\\");
    s.WriteLine("new");
    s.Close();
    pending.Commit();
    EXPECT_EQ(drive.Read("out/918_ta.txt"), "new\r\n");
}

// A name that stands for a device is written directly (no file can take its place) and never removed, also
// when the run stops: removing the final name must never reach anything but a file.
TEST(PendingFiles, ADeviceIsWrittenDirectlyAndNeverRemoved) {
    if (!std::filesystem::exists("/dev/null")) GTEST_SKIP() << "no /dev/null";
    PendingFiles pending;
    TextStream s = pending.Create("Z:\\dev\\null", "Z:\\dev");
    s.WriteLine("gone");
    s.Close();
    EXPECT_TRUE(pending.Discard().empty());
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    for (const auto& e : std::filesystem::directory_iterator("/dev"))
        EXPECT_FALSE(e.path().filename().string().starts_with(".null.")) << e.path();
}

}  // namespace
}  // namespace zentio
