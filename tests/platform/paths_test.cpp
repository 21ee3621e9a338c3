// Windows paths on the host: drive mapping, backslashes, typed host paths, names found without case, accented
// names between the program's Windows-1252 and the host's UTF-8, and the folder part of the input file.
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

// Accented names: "\xF3" is o acute in the program (Windows-1252), "\xC3\xB3" the same letter on the host
// (UTF-8).
TEST(AccentedNames, EachNameCrossesInBothDirections) {
    TempDrive drive;
    const fs::path c = drive.root();
    fs::create_directories(c / "N\xC3\xB3minas" / "Semana 12");
    drive.Write("N\xC3\xB3minas/Semana 12/horas de Jos\xC3\xA9.csv", "x");
    drive.Write("\xC5\xA0t\xC3\xBCrmer/\xE2\x82\xAC.txt", "x");  // S caron, u umlaut; the euro sign
    struct Case {
        const char* windows;
        fs::path host;
    };
    const Case cases[] = {
        {"C:\\N\xF3minas\\Semana 12\\horas de Jos\xE9.csv",
         c / "N\xC3\xB3minas" / "Semana 12" / "horas de Jos\xC3\xA9.csv"},
        // Without case, the accented letters too.
        {"c:\\n\xD3MINAS\\SEMANA 12\\HORAS DE JOS\xC9.CSV",
         c / "N\xC3\xB3minas" / "Semana 12" / "horas de Jos\xC3\xA9.csv"},
        {"C:\\\x9At\xDCRMER\\\x80.TXT", c / "\xC5\xA0t\xC3\xBCrmer" / "\xE2\x82\xAC.txt"},
        // What does not exist yet is kept as written, in its host form.
        {"C:\\Se\xF1or\\Ao\xFBt", c / "Se\xC3\xB1or" / "Ao\xC3\xBBt"},
        {"Z:\\home\\Jos\xE9\\x.csv", "/home/Jos\xC3\xA9/x.csv"},
        {"/home/Jos\xE9/x.csv", "/home/Jos\xC3\xA9/x.csv"},
    };
    for (const Case& k : cases) EXPECT_EQ(ToHostPath(k.windows), k.host) << k.windows;

    EXPECT_EQ(ToWindowsPath(c / "N\xC3\xB3minas" / "Semana 12"), "C:\\N\xF3minas\\Semana 12");
    EXPECT_EQ(ToWindowsPath("/home/Jos\xC3\xA9/\xE2\x82\xAC"), "Z:\\home\\Jos\xE9\\\x80");
}

TEST(AccentedNames, TheFolderOfDriveCIsTakenAsItIs) {
    TempDrive drive;
    // $ZENTIO_DRIVE_C is a host path: its accented letters are UTF-8 already.
    const fs::path root = drive.root() / "Bureau de Jos\xC3\xA9";
    fs::create_directories(root / "D\xC3\xA9p\xC3\xB4t");
    setenv("ZENTIO_DRIVE_C", root.c_str(), 1);
    EXPECT_EQ(ToHostPath("C:\\d\xC9P\xD4T\\a.csv"), root / "D\xC3\xA9p\xC3\xB4t" / "a.csv");
    EXPECT_EQ(ToWindowsPath(root / "D\xC3\xA9p\xC3\xB4t"), "C:\\D\xE9p\xF4t");
    EXPECT_EQ(ToWindowsPath(root), "C:\\");
    ASSERT_EQ(ListFolder("C:\\").size(), 1u);
    EXPECT_EQ(ListFolder("C:\\")[0].name, "D\xE9p\xF4t");
}

// A host name the program cannot name: a character Windows-1252 lacks (Greek omega), bytes that are not
// UTF-8 (a name written in Latin-1), a "?" or a "\" of its own. The lists show "?" for each such character,
// and no path the program builds reaches it or another file in its place.
TEST(AccentedNames, AHostNameThatCannotCrossShowsQuestionMarksAndIsNeverReached) {
    TempDrive drive;
    const fs::path c = drive.root();
    fs::create_directories(c / "\xCE\xA9mega");
    drive.Write("r\xE9sum\xE9.csv", "latin-1 name");
    drive.Write("what?.csv", "x");
    drive.Write("a\\b.csv", "x");
    drive.Write("Caf\xC3\xA9.csv", "x");
    struct Shown {
        std::string name;
        bool folder, usable;
    };
    std::vector<Shown> listed;
    for (const FolderEntry& e : ListFolder("C:\\")) listed.push_back({e.name, e.folder, e.usable});
    const std::vector<Shown> expected = {{"?mega", true, false},
                                         {"a?b.csv", false, false},
                                         {"Caf\xE9.csv", false, true},
                                         {"r?sum?.csv", false, false},
                                         {"what?.csv", false, false}};
    ASSERT_EQ(listed.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(listed[i].name, expected[i].name) << i;
        EXPECT_EQ(listed[i].folder, expected[i].folder) << listed[i].name;
        EXPECT_EQ(listed[i].usable, expected[i].usable) << listed[i].name;
    }

    // A name holding "?" is refused, naming it; it never opens "what?.csv" either.
    for (const char* path : {"C:\\?mega\\x.csv", "C:\\r?sum?.csv", "C:\\what?.csv", "C:\\a?b.csv"}) {
        try {
            ToHostPath(path);
            ADD_FAILURE() << path << " reached the host";
        } catch (const UnusableNameError& e) {
            EXPECT_EQ(e.Path(), path);
            EXPECT_EQ(e.Name(), WindowsFileName(path) == "x.csv" ? "?mega" : WindowsFileName(path));
            EXPECT_NE(std::string(e.what()).find("\"" + e.Name() + "\""), std::string::npos) << e.what();
        }
    }
    // Typed with the letters the Latin-1 name stands for, the name is the UTF-8 one: the Latin-1 file is not
    // taken for it without case.
    EXPECT_EQ(ToHostPath("C:\\R\xC9SUM\xC9.csv"), c / "R\xC3\x89SUM\xC3\x89.csv");
    EXPECT_EQ(ToWindowsPath(c / "\xCE\xA9mega" / "x"), "C:\\?mega\\x");

    struct NameCase {
        const char* path;
        const char* name;
    };
    const NameCase names[] = {{"C:\\in\\x.csv", ""},
                              {"C:\\N?minas\\Semana 12\\x.csv", "N?minas"},
                              {"C:\\in\\a?.csv", "a?.csv"},
                              {"Z:/home/?/x", "?"}};
    for (const NameCase& k : names) EXPECT_EQ(UnusableName(k.path), k.name) << k.path;
}

TEST(AccentedNames, ListsAreOrderedWithoutCaseAccentedLettersToo) {
    TempDrive drive;
    for (const char* name : {"\xC3\x89t\xC3\xA9", "\xC3\xA9pice", "\xC3\x89mile", "b", "A"})
        fs::create_directories(drive.root() / name);
    drive.Write("\xC3\xA9t\xC3\xA9.csv", "x");
    std::vector<std::string> names;
    for (const FolderEntry& e : ListFolder("C:\\")) names.push_back(e.name + (e.folder ? "\\" : ""));
    EXPECT_EQ(names, (std::vector<std::string>{"A\\", "b\\", "\xC9mile\\", "\xE9pice\\", "\xC9t\xE9\\",
                                               "\xE9t\xE9.csv"}));
    EXPECT_TRUE(ListFolder("C:\\nowhere").empty());
}

// Names written decomposed on the host: a letter followed by a combining accent, as macOS writes names and
// copies from a Mac keep them ("e" then U+0301 is "e\xCC\x81" in UTF-8). Each accent the code page holds, on
// capitals and small letters, shows composed, sorts with the composed names and opens typed composed in
// other capitals; no composed folder is made beside the decomposed one.
TEST(DecomposedNames, ShowSortAndOpenAsTheSameNameComposed) {
    TempDrive drive;
    const fs::path c = drive.root();
    struct Case {
        const char* host;   // UTF-8, decomposed
        const char* shown;  // Windows-1252
        const char* typed;  // the same name in other capitals
    };
    const Case cases[] = {
        {"A\xCC\x80 la rivie\xCC\x80re", "\xC0 la rivi\xE8re", "\xE0 LA RIVI\xC8RE"},         // grave
        {"E\xCC\x81tienne Jose\xCC\x81", "\xC9tienne Jos\xE9", "\xE9TIENNE JOS\xC9"},         // acute
        {"I\xCC\x82le ho\xCC\x82tel", "\xCEle h\xF4tel", "\xEELE H\xD4TEL"},                  // circumflex
        {"N\xCC\x83on\xCC\x83o", "\xD1o\xF1o", "\xF1O\xD1O"},                                 // tilde
        {"Y\xCC\x88ves Mu\xCC\x88ller", "\x9Fves M\xFCller", "\xFFVES M\xDCLLER"},            // diaeresis
        {"A\xCC\x8Arhus Ka\xCC\x8Are", "\xC5rhus K\xE5re", "\xE5RHUS K\xC5RE"},               // ring
        {"S\xCC\x8Cs\xCC\x8C Z\xCC\x8Cz\xCC\x8C", "\x8A\x9A \x8E\x9E", "\x9A\x8A \x9E\x8E"},  // caron
        {"C\xCC\xA7ocuk garc\xCC\xA7on", "\xC7ocuk gar\xE7on", "\xE7OCUK GAR\xC7ON"},         // cedilla
        // Composed and decomposed letters in one name.
        {"Mu\xC3\xB1oz Jose\xCC\x81", "Mu\xF1oz Jos\xE9", "MU\xD1OZ JOS\xC9"},
    };
    for (const Case& k : cases) {
        fs::create_directories(c / k.host);
        EXPECT_EQ(ToHostPath(std::string("C:\\") + k.shown), c / k.host) << k.shown;
        EXPECT_EQ(ToHostPath(std::string("C:\\") + k.typed + "\\x.csv"), c / k.host / "x.csv") << k.typed;
        EXPECT_EQ(ToWindowsPath(c / k.host / "x.csv"), std::string("C:\\") + k.shown + "\\x.csv");
        EXPECT_TRUE(SameNameIgnoringCase(ToWindowsPath(c / k.host), std::string("C:\\") + k.typed))
            << k.typed;
    }
    // Two composed names among them, and two whose accent makes no letter of the code page (x acute, e with
    // a dot below): those show "?" as any character the code page lacks, and cannot be used.
    fs::create_directories(c / "\xC3\x80 bient\xC3\xB4t");
    fs::create_directories(c / "\xC3\x89t\xC3\xA9");
    fs::create_directories(c / "x\xCC\x81");
    fs::create_directories(c / "Jose\xCC\xA3");

    std::vector<std::string> names;
    for (const FolderEntry& e : ListFolder("C:\\")) {
        names.push_back(e.name);
        EXPECT_EQ(e.usable, e.name.find('?') == std::string::npos) << e.name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Jose?", "Mu\xF1oz Jos\xE9", "x?", "\x8A\x9A \x8E\x9E",
                                               "\x9Fves M\xFCller", "\xC0 bient\xF4t", "\xC0 la rivi\xE8re",
                                               "\xC5rhus K\xE5re", "\xC7ocuk gar\xE7on", "\xC9tienne Jos\xE9",
                                               "\xC9t\xE9", "\xCEle h\xF4tel", "\xD1o\xF1o"}));
    EXPECT_THROW(ToHostPath("C:\\Jose?"), UnusableNameError);
    EXPECT_THROW(ToHostPath("C:\\x?\\a.csv"), UnusableNameError);
    // e with a dot below is no e acute: "Jos\xE9" is another name, not there yet.
    EXPECT_EQ(ToHostPath("C:\\Jos\xE9"), c / "Jos\xC3\xA9");
}

// The same name there twice, composed in one case and decomposed in the other: the one that is the name as
// written is taken, and a name in a third case matches both, so it stays as written.
TEST(DecomposedNames, TheNameAsWrittenWinsOverAnotherCase) {
    TempDrive drive;
    const fs::path c = drive.root();
    fs::create_directories(c / "No\xCC\x81mina");
    fs::create_directories(c / "n\xC3\xB3mina");
    EXPECT_EQ(ToHostPath("C:\\N\xF3mina"), c / "No\xCC\x81mina");
    EXPECT_EQ(ToHostPath("C:\\n\xF3mina"), c / "n\xC3\xB3mina");
    EXPECT_EQ(ToHostPath("C:\\N\xD3MINA"), c / "N\xC3\x93MINA");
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
    struct Same {
        const char* a;
        const char* b;
        bool same;
    };
    const Same names[] = {
        {"LocFile.DAT", "locfile.dat", true},
        {"LocFile.dat", "LocFile.da", false},
        {"N\xF3minas", "N\xD3MINAS", true},              // o acute
        {"\x9A\x9C\x9E\xFF", "\x8A\x8C\x8E\x9F", true},  // s caron, oe, z caron, y diaeresis
        {"\xE6\xF8\xE5", "\xC6\xD8\xC5", true},          // ae, o with stroke, a ring
        {"\xE9", "e", false},                            // an accent is no case
        {"\xDF", "SS", false},
        {"\xF7", "\xD7", false},  // division and multiplication signs are no letters
    };
    for (const Same& k : names) EXPECT_EQ(SameNameIgnoringCase(k.a, k.b), k.same) << k.a << " " << k.b;
}

// The one check of every name the program builds from a text (company, location, batch, store) and of every
// file a run creates: a name that would leave its folder, or that no Windows name may be, is refused with the
// reason; everything else is a name.
TEST(UnsafeNamePart, NamesThatWouldLeaveTheFolderOrNoWindowsNameMayBeAreRefused) {
    for (const char* ok :
         {"123", "A-7", "Store 12", "0001", "1.5", ".5", " 12", "918", "N\xF3minas", "COM10", "CONSOLE",
          "123_ta.txt", "Zentio_Audit_123_7.txt", "Quendra Import 123 12012026 .txt"})
        EXPECT_EQ(UnsafeNamePart(ok), "") << ok;
    const struct {
        const char* text;
        const char* why;
    } refused[] = {
        {"..\\918", "it holds a path separator"},
        {"..\\919", "it holds a path separator"},
        {"a\\b", "it holds a path separator"},
        {"a/b", "it holds a path separator"},
        {"..", "it holds \"..\""},
        {"...", "it holds \"..\""},
        {"9..1", "it holds \"..\""},
        {".", "it is only dots"},
        {"x\ty", "it holds a control character"},
        {"x\ry", "it holds a control character"},
        {"x\x7Fy", "it holds a control character"},
        {"C:", "it holds \":\", which no file name may hold"},
        {"a*b", "it holds \"*\", which no file name may hold"},
        {"a?b", "it holds \"?\", which no file name may hold"},
        {"1\"2", "it holds a double quote, which no file name may hold"},
        {"a<b", "it holds \"<\", which no file name may hold"},
        {"a>b", "it holds \">\", which no file name may hold"},
        {"a|b", "it holds \"|\", which no file name may hold"},
        {"con", "Windows keeps the name CON for a device, and no file may have it"},
        {"LPT1", "Windows keeps the name LPT1 for a device, and no file may have it"},
        {"nul.txt", "Windows keeps the name NUL for a device, and no file may have it"},
        {"Com9.csv", "Windows keeps the name COM9 for a device, and no file may have it"},
        {"PRN", "Windows keeps the name PRN for a device, and no file may have it"},
        {"aux", "Windows keeps the name AUX for a device, and no file may have it"},
        {"123.", "it ends in a dot"},
        {"12 ", "it ends in a blank"},
    };
    for (const auto& r : refused) EXPECT_EQ(UnsafeNamePart(r.text), r.why) << r.text;
}

TEST(FileOutsideFolder, AFileLiesInItsFolderOnlyByItsFolderPartAndASafeName) {
    const struct {
        const char* file;
        const char* folder;
        const char* why;
    } cases[] = {
        {"C:\\out\\918_ta.txt", "C:\\out", ""},
        {"c:\\OUT\\918_ta.txt", "C:\\out", ""},
        {"C:\\out\\918_ta.txt", "C:\\out\\", ""},
        {"C:\\\\123_ta.txt", "C:\\", ""},
        {"C:\\out\\..\\x\\123_ta.txt", "C:\\out\\..\\x", ""},  // the folder the operator named
        {"C:\\out\\..\\918_ta.txt", "C:\\out", "it does not lie in the folder C:\\out"},
        {"C:\\919_ta.txt", "C:\\out", "it does not lie in the folder C:\\out"},
        {"C:\\out/../919_ta.txt", "C:\\out", "it does not lie in the folder C:\\out"},
        {"C:\\out\\sub\\918_ta.txt", "C:\\out", "it does not lie in the folder C:\\out"},
        {"Z:\\dev\\full", "C:\\out", "it does not lie in the folder C:\\out"},
        {"918_ta.txt", "C:\\out", "it does not lie in the folder C:\\out"},
        {"C:\\out\\..", "C:\\out", "its name \"..\" cannot be used: it holds \"..\""},
        {"C:\\out\\CON", "C:\\out",
         "its name \"CON\" cannot be used: Windows keeps the name CON for a device, and no file may have it"},
        {"C:\\out\\a:b_ta.txt", "C:\\out",
         "its name \"a:b_ta.txt\" cannot be used: it holds \":\", which no file name may hold"},
    };
    for (const auto& c : cases) EXPECT_EQ(FileOutsideFolder(c.file, c.folder), c.why) << c.file;
}

}  // namespace
}  // namespace zentio
