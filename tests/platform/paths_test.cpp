// Windows paths on the host: drive mapping, backslashes, typed host paths, names found without case, and
// the folder part of the input file.
#include "platform/paths/paths.h"

#include <gtest/gtest.h>

#include "temp_drive.h"

namespace zentio {
namespace {

using testing::TempDrive;
namespace fs = std::filesystem;

TEST(DriveMapping, DrivesCAndZMapToTheirHostFolders) {
    TempDrive drive;
    const fs::path c = drive.root();
    struct Case {
        const char* windows;
        fs::path host;
    };
    const Case cases[] = {
        {"C:\\Zentora\\Zentio_Control.dat", c / "Zentora" / "Zentio_Control.dat"},
        {"c:/Zentora/LocFile.dat", c / "Zentora" / "LocFile.dat"},
        {"C:", c},
        {"C:\\", c},
        {"C:\\Data\\\\x.csv", c / "Data" / "x.csv"},
        {"\\Data\\x.csv", c / "Data" / "x.csv"},
        {"Z:\\etc\\hosts", "/etc/hosts"},
        {"z:\\", "/"},
        {"/etc/hosts", "/etc/hosts"},
    };
    for (const Case& k : cases) EXPECT_EQ(ToHostPath(k.windows), k.host) << k.windows;
    EXPECT_THROW(ToHostPath("D:\\x.csv"), DriveUnavailableError);
    EXPECT_THROW(ToHostPath("\\\\server\\share\\x.csv"), DriveUnavailableError);
}

TEST(DriveMapping, DriveCIsTheHomeFolderWithoutTheVariable) {
    TempDrive drive;
    unsetenv("ZENTIO_DRIVE_C");
    const char* home = std::getenv("HOME");
    const std::string savedHome = home ? home : "";
    setenv("HOME", drive.root().c_str(), 1);
    EXPECT_EQ(ToHostPath("C:\\a.txt"), drive.root() / "a.txt");
    if (home) {
        setenv("HOME", savedHome.c_str(), 1);
    } else {
        unsetenv("HOME");
    }
}

TEST(DriveMapping, HostPathsGoBackToTheirWindowsForm) {
    TempDrive drive;
    EXPECT_EQ(ToWindowsPath(drive.root() / "Zentora" / "x.dat"), "C:\\Zentora\\x.dat");
    EXPECT_EQ(ToWindowsPath(drive.root()), "C:\\");
    EXPECT_EQ(ToWindowsPath("/etc/hosts"), "Z:\\etc\\hosts");
    EXPECT_EQ(ToWindowsPath("/"), "Z:\\");
    EXPECT_EQ(NormalizeWindowsPath("/home/a/x.csv"), "Z:\\home\\a\\x.csv");
    EXPECT_EQ(NormalizeWindowsPath("C:/Data/x.csv"), "C:\\Data\\x.csv");
    EXPECT_EQ(NormalizeWindowsPath("C:\\Data\\x.csv"), "C:\\Data\\x.csv");
    EXPECT_EQ(ToHostPath(NormalizeWindowsPath("/etc/hosts")), "/etc/hosts");
}

TEST(DriveMapping, AvailableDrives) {
    EXPECT_EQ(AvailableDrives(), (std::vector<std::string>{"c:", "z:"}));
    EXPECT_TRUE(DriveAvailable("c:"));
    EXPECT_TRUE(DriveAvailable("Z"));
    EXPECT_TRUE(DriveAvailable("C:\\Data"));
    EXPECT_FALSE(DriveAvailable("d:"));
    EXPECT_FALSE(DriveAvailable(""));
}

TEST(CaseInsensitiveLookup, UniqueMatchIsUsedExactNameWinsAmbiguousAndMissingStayAsWritten) {
    TempDrive drive;
    drive.Write("Zentora/LocFile.dat", "");
    drive.Write("Two/A.txt", "");
    drive.Write("Two/a.txt", "");
    const fs::path c = drive.root();
    EXPECT_EQ(ToHostPath("C:\\ZENTORA\\locfile.DAT"), c / "Zentora" / "LocFile.dat");
    EXPECT_EQ(ToHostPath("C:\\two\\a.txt"), c / "Two" / "a.txt");
    EXPECT_EQ(ToHostPath("C:\\two\\A.TXT"), c / "Two" / "A.TXT");
    EXPECT_EQ(ToHostPath("C:\\zentora\\New\\out.csv"), c / "Zentora" / "New" / "out.csv");
}

TEST(ExtractInputPath, FolderOfTheInputFileWithItsTrailingBackslash) {
    struct Case {
        const char* inFile;
        const char* folder;
    };
    const Case cases[] = {
        {"", ""},
        {"timecard.csv", ""},
        {"C:\\timecard.csv", "C:\\"},
        {"C:\\Data\\timecard.csv", "C:\\Data\\"},
        {"C:\\Data\\Week 12\\t.csv", "C:\\Data\\Week 12\\"},
        {"C:\\Data\\", "C:\\Data\\"},
        {"Z:\\home\\a/x.csv", "Z:\\home\\"},
    };
    for (const Case& k : cases) EXPECT_EQ(ExtractInputPath(k.inFile), k.folder) << k.inFile;
}

TEST(WindowsNames, JoinAndFileName) {
    EXPECT_EQ(JoinWindowsPath("C:\\", "x.csv"), "C:\\x.csv");
    EXPECT_EQ(JoinWindowsPath("C:\\Data", "x.csv"), "C:\\Data\\x.csv");
    EXPECT_EQ(JoinWindowsPath("C:\\Data\\", "x.csv"), "C:\\Data\\x.csv");
    EXPECT_EQ(JoinWindowsPath("", "x.csv"), "x.csv");
    EXPECT_EQ(WindowsFileName("C:\\Data\\x.csv"), "x.csv");
    EXPECT_EQ(WindowsFileName("x.csv"), "x.csv");
    EXPECT_TRUE(SameNameIgnoringCase("LocFile.DAT", "locfile.dat"));
    EXPECT_FALSE(SameNameIgnoringCase("LocFile.dat", "LocFile.da"));
}

}  // namespace
}  // namespace zentio
