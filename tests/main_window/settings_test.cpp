// Start-up and shut-down: the settings file Zentio_Control.dat and the location profiles LocFile.dat,
// compared byte for byte with files worked out by hand.
#include <gtest/gtest.h>

#include "main_window/basic_dialogs.h"
#include "main_window/category_rows.h"
#include "main_window/fixture.h"
#include "platform/files/files.h"
#include "support/marked_text.h"

namespace zentio::testing {
namespace {

const char* const kMissing = "Unable to locate a file to store your default settings.\r\r";
const char* const kDamaged = "Unable to set all your default settings.\r\r";

std::string Line(const std::string& v) {
    return v + std::string(v.size() < 60 ? 60 - v.size() : 0, ' ') + "\r\n";
}
std::string Lines(const std::vector<std::string>& values) {
    std::string out;
    for (const std::string& v : values) out += Line(v);
    return out;
}

// The 102 values a window shows after the factory defaults with drive C:'s root as the input folder.
std::vector<std::string> FactoryValues() {
    std::vector<std::string> v = {"0",   "C:\\", "Output path (folder for Corvantis Import file)",
                                  "123", "C:\\", "6",
                                  "E",   "2",    "E",
                                  "3",   "E",    "4",
                                  "E",   "5",    "E",
                                  "6",   "E",    "7",
                                  "E",   "8",    "E",
                                  "9",   "E",    "10",
                                  "E",   "11",   "E",
                                  "12",  "E",    "61",
                                  "E",   "62",   "E",
                                  "69"};
    for (int n = 15; n <= 42; ++n) {
        v.push_back("E");
        v.push_back("");
    }
    for (const char* s : {"1", "0", "1", "1", "1", "0", "0", "0", "0", "1", "6.75", "80"}) v.push_back(s);
    return v;
}

bool StartsWith(const std::string& s, const std::string& p) {
    return s.rfind(p, 0) == 0;
}

TEST_F(WindowTest, MissingSettingsGiveTheFactoryDefaultsAndAFullFileAtShutDown) {
    MainWindow& w = NewWindow();
    w.Form_Load();
    ASSERT_EQ(prompts->messages.size(), 1u);
    EXPECT_TRUE(StartsWith(prompts->messages[0], kMissing)) << prompts->messages[0];
    EXPECT_TRUE(prompts->messages[0].ends_with(
        "\r\rA new one will be created in c:\\Zentora called: Zentio_Control.dat"));
    EXPECT_EQ(w.caption, "Corvantis Time Import Manager - v107.1.1");
    EXPECT_EQ(w.Text("pdEndDate"), "3/7/2026");
    EXPECT_EQ(w.SelectedSystem(), "ABRA");
    EXPECT_EQ(w.Text("CoNum"), "123");
    EXPECT_EQ(w.Text("txtCCtip"), "69");
    EXPECT_EQ(w["cmboWG3"].listIndex, 0);
    EXPECT_EQ(w["cmboWG3"].text, "None");
    EXPECT_TRUE(w.Dialogs().TMdeptLoaded());
    EXPECT_TRUE(w.Dialogs().Kv8Loaded());
    EXPECT_FALSE(w.Dialogs().Find("frmTMdept")->visible);
    EXPECT_FALSE(w.Visible("ShowSample"));

    w.Unload();
    EXPECT_EQ(ReadFile("Zentora/Zentio_Control.dat"), Lines(FactoryValues()));
    // The profiles were never read this session, so their file is not written from an empty table.
    EXPECT_FALSE(std::filesystem::exists(Host("Zentora/LocFile.dat")));
}

TEST_F(WindowTest, EveryLineSurvivesARoundTrip) {
    std::filesystem::create_directories(Host("In/Week"));
    std::filesystem::create_directories(Host("Out"));
    WriteFile("Zentora/Zentio_Control.dat", Lines(FactoryValues()));
    MainWindow& w = NewWindow();
    w.Form_Load();
    ASSERT_TRUE(prompts->messages.empty());
    w.SetListIndex("PickTC", 228);
    ASSERT_TRUE(w.SetFolder("dirInput", "C:\\In\\Week"));
    w.SetText("CvInputFile", "C:\\In\\Week\\clock.csv");
    ASSERT_TRUE(w.SetFolder("dirOutput", "C:\\Out"));
    w.SetText("CoNum", "A-77");
    w.NumHoursColumns = 9;
    std::vector<std::string> expected = {"228", "C:\\In\\Week\\clock.csv", "C:\\Out", "A-77", "C:\\In\\Week",
                                         "9"};
    int k = 0;
    for (const CategoryRow* r : CategoryRowsInStoredOrder()) {
        const std::string ed = (k % 3 == 0) ? "D" : (k % 3 == 1 ? "S" : "H");
        const std::string code = "C" + std::to_string(100 + k++);
        w.SetText(r->ed, ed);
        w.SetText(r->code, code);
        expected.push_back(ed);
        expected.push_back(code);
    }
    for (const char* c : {"chkDept", "chkPayRate", "chkSSN", "chkDiv", "chkBr", "chkSupEE"})
        w.SetValue(c, 1 - w[c].value);
    for (const char* s : {"0", "1", "0", "0", "0", "1"}) expected.push_back(s);
    w.SetListIndex("cmboWG1", 4);
    w.SetListIndex("cmboWG2", 3);
    w.SetListIndex("cmboWG3", -1);
    w.SetValue("chkJob", 0);
    w.SetText("txtMinWage", "7.25");
    w.SetText("txtMiscText", "Per Payroll");
    for (const char* s : {"4", "3", "-1", "0", "7.25", "Per Payroll"}) expected.push_back(s);
    ASSERT_EQ(expected.size(), 102u);
    w.Unload();
    EXPECT_EQ(ReadFile("Zentora/Zentio_Control.dat"), Lines(expected));

    MainWindow& again = NewWindow();
    again.Form_Load();
    EXPECT_TRUE(prompts->messages.empty());
    EXPECT_EQ(again.SettingsValues(), expected);
    EXPECT_EQ(again.SelectedSystem(), "Yellow Dog");
    EXPECT_EQ(again["cmboWG1"].text, "Team");
    EXPECT_EQ(again.Text("CvOutputPath"), "C:\\Out");
    EXPECT_EQ(again["dirInput"].path, "C:\\In\\Week");
}

TEST_F(WindowTest, DamagedHeadGivesTheDefaultsWithAMessage) {
    struct Case {
        const char* name;
        std::string file;
    };
    const Case cases[] = {
        {"empty", ""},
        {"three lines", Lines({"5", "C:\\x.csv", "C:\\Out"})},
        {"index 229", Lines({"229", "C:\\x.csv", "C:\\Out", "77", "C:\\"})},
        {"index -1", Lines({"-1", "C:\\x.csv", "C:\\Out", "77", "C:\\"})},
    };
    for (const Case& c : cases) {
        WriteFile("Zentora/Zentio_Control.dat", c.file);
        MainWindow& w = NewWindow();
        w.Form_Load();
        ASSERT_EQ(prompts->messages.size(), 1u) << c.name;
        EXPECT_TRUE(StartsWith(prompts->messages[0], kDamaged)) << c.name;
        EXPECT_TRUE(prompts->messages[0].ends_with(
            "\r\rPlease check all your inputs before creating your Corvantis Import File."))
            << c.name;
        EXPECT_EQ(w.SelectedSystem(), "ABRA") << c.name;
        EXPECT_EQ(w.Text("CoNum"), "123") << c.name;
        EXPECT_EQ(w.Text("txtReg"), "2") << c.name;
        EXPECT_FALSE(w.LocationTableLoaded()) << c.name;
    }
}

TEST_F(WindowTest, PathNotFoundInTheHeadGivesTheDefaultsSilently) {
    WriteFile("Zentora/Zentio_Control.dat", Lines({"3", "C:\\x.csv", "C:\\Out", "77"}));
    MainWindow& w = NewWindow();
    w.applyLayout = [](MainWindow&, const std::string& system) {
        if (system == "ADI")
            throw FileOpenError(FileOpenError::Kind::PathNotFound, "C:\\Gone", "Path not found");
        return true;
    };
    w.Form_Load();
    EXPECT_TRUE(prompts->messages.empty());
    EXPECT_EQ(w.SelectedSystem(), "ABRA");
    EXPECT_EQ(w.Text("CoNum"), "123");
}

TEST_F(WindowTest, NonNumericFirstLineSelectsTheFirstEntry) {
    WriteFile("Zentora/Zentio_Control.dat", Lines({"Kronos v8", "C:\\x.csv", "C:\\Out", "  42  "}));
    MainWindow& w = NewWindow();
    w.Form_Load();
    EXPECT_TRUE(prompts->messages.empty());
    EXPECT_EQ(w.SelectedSystem(), "ABRA");
    EXPECT_EQ(w.ChosenTC, "Kronos v8");
    EXPECT_EQ(w.Text("CoNum"), "42");  // blanks around a saved value do not come back
    EXPECT_EQ(w.Text("CvInputFile"), "C:\\x.csv");
    // The missing lines take the buffer's "42", as they always did, except where a location profile could
    // not keep it: an E/D letter of a named row takes the line's own default.
    EXPECT_EQ(w.Text("txtReg"), "42");
    EXPECT_EQ(w.Text("txtMisc"), "42");
    w.SetText("txtRegDE", "S");
    ASSERT_TRUE(w.Enter("LocNum", "8"));
    w.Click("cmdLookup");
    EXPECT_EQ(w.Text("txtRegDE"), "S");
    EXPECT_EQ(w.Text("txtMiscDE"), "E");
    w.Unload();
    EXPECT_TRUE(prompts->messages.empty());
    EXPECT_EQ(ReadFile("Zentora/LocFile.dat"), "8,S42,E42,E42,E42,E42,E42,E8,E9,E10,E11,E12,E61,E62,E69\r\n");
    MainWindow& again = NewWindow();
    again.Form_Load();
    EXPECT_TRUE(prompts->messages.empty());
}

TEST_F(WindowTest, ShortFilesTakeDefaultsAndTheBufferWithoutAMessage) {
    // 34 lines: the numbered rows and the options come from the line defaults; the lists and the two value
    // boxes take what the buffer still holds (the "1" of line 96, then the "0" placed for line 100).
    std::vector<std::string> v = FactoryValues();
    v.resize(34);
    v[7] = "REG";
    WriteFile("Zentora/Zentio_Control.dat", Lines(v));
    MainWindow& w = NewWindow();
    w.SetText("txt15", "keep?");
    w.Form_Load();
    EXPECT_TRUE(prompts->messages.empty());
    EXPECT_EQ(w.Text("txtReg"), "REG");
    EXPECT_EQ(w.Text("txt15DE"), "E");
    EXPECT_EQ(w.Text("txt15"), "");
    EXPECT_EQ(w["chkSupEE"].value, 1);
    EXPECT_EQ(w["chkPayRate"].value, 1);
    EXPECT_EQ(w["cmboWG2"].listIndex, 1);
    EXPECT_EQ(w["chkJob"].value, 0);
    EXPECT_EQ(w.Text("txtMinWage"), "0");
    EXPECT_EQ(w.Text("txtMiscText"), "0");
    EXPECT_TRUE(w.LocationTableLoaded());

    // 9 lines: txtOT and the boxes up to txtMisc take line 9's text, later rows their defaults.
    v.resize(9);
    v[8] = "X";
    WriteFile("Zentora/Zentio_Control.dat", Lines(v));
    MainWindow& nine = NewWindow();
    nine.Form_Load();
    EXPECT_TRUE(prompts->messages.empty());
    for (const char* box :
         {"txtOTDE", "txtOT", "txtDblDE", "txtDbl", "txtTips", "txtSales", "txtMiscDE", "txtMisc"})
        EXPECT_EQ(nine.Text(box), "X") << box;
    EXPECT_EQ(nine.Text("txtDisb"), "8");
    EXPECT_EQ(nine.Text("txtCCtip"), "69");
}

// The settings file is read line by line, each line by its place. Its lines may end in CR LF (as the program
// writes them), in LF or in CR alone (saved again by another editor), or in a mix of parts written apart. A
// line feed alone that breaks a line among CR LF lines is a character of its line, as a carriage return alone
// is: the value holding it is refused naming its line, and no later line moves a place, neither at start-up
// nor in what Lookup and shut-down store.
TEST_F(WindowTest, EveryLineIsReadByItsPlace) {
    const std::vector<std::string> v = FactoryValues();
    for (const char* end : {"\r\n", "\n", "\r"}) {
        std::string file;
        for (const std::string& value : v) file += value + std::string(60 - value.size(), ' ') + end;
        WriteFile("Zentora/Zentio_Control.dat", file);
        MainWindow& w = NewWindow();
        w.Form_Load();
        EXPECT_TRUE(prompts->messages.empty()) << prompts->messages.front();
        EXPECT_EQ(w.SettingsValues(), v);
    }
    {
        // Saved again by another editor from line 51 on: a part at the end written with LF reads by place.
        std::string file;
        for (size_t i = 0; i < v.size(); ++i)
            file += v[i] + std::string(60 - v[i].size(), ' ') + (i < 50 ? "\r\n" : "\n");
        WriteFile("Zentora/Zentio_Control.dat", file);
        MainWindow& w = NewWindow();
        w.Form_Load();
        EXPECT_TRUE(prompts->messages.empty()) << prompts->messages.front();
        EXPECT_EQ(w.SettingsValues(), v);
    }

    std::vector<std::string> damaged = v;
    damaged[7] = "5\n5";  // the Reg code
    WriteFile("Zentora/Zentio_Control.dat", Lines(damaged));
    WriteFile("Zentora/LocFile.dat", "");
    MainWindow& w = NewWindow();
    w.Form_Load();
    ASSERT_EQ(prompts->messages.size(), 1u);
    EXPECT_TRUE(StartsWith(
        prompts->messages[0],
        "Line 8 of c:\\Zentora\\Zentio_Control.dat holds the Reg code \"5[line break]5\", which is not "
        "used.\rThis box cannot hold a line break"))
        << prompts->messages[0];
    std::vector<std::string> expected = v;
    expected[7] = "";
    EXPECT_EQ(w.SettingsValues(), expected);
    w.SetText("LocNum", "77");
    w.Click("cmdLookup");
    w.Unload();
    EXPECT_EQ(prompts->messages.size(), 1u);
    EXPECT_EQ(ReadFile("Zentora/Zentio_Control.dat"), Lines(expected));
    EXPECT_EQ(ReadFile("Zentora/LocFile.dat"), "77,E,E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E61,E62,E69\r\n");

    // A line of a folder, a number or an option holding a line break is refused the same way: the window
    // keeps what it showed, and every other line is read from its place. (A line feed in the first line
    // stands before any CR LF: it ends that line, as in a part of the file written with LF.)
    const std::pair<int, std::string> lines[] = {{6, "8\n9"}, {92, "1\n1"}, {98, "2\n3"}};
    for (const auto& [line, value] : lines) {
        damaged = v;
        damaged[static_cast<size_t>(line - 1)] = value;
        WriteFile("Zentora/Zentio_Control.dat", Lines(damaged));
        MainWindow& again = NewWindow();
        again.Form_Load();
        ASSERT_EQ(prompts->messages.size(), 1u) << line;
        const std::string& shown = prompts->messages[0];
        EXPECT_TRUE(
            StartsWith(shown, "Line " + std::to_string(line) + " of c:\\Zentora\\Zentio_Control.dat holds "))
            << shown;
        const std::string quoted = value.substr(0, 1) + "[line break]" + value.substr(2);
        EXPECT_NE(
            shown.find(" \"" + quoted +
                       "\", which is not used.\rThe settings are stored one value to a line, and a line "
                       "break cannot stand in one.\r"),
            std::string::npos)
            << shown;
        EXPECT_EQ(again.SettingsValues(), v) << line;
    }
}

TEST_F(WindowTest, LineWidthsAndRefusedValues) {
    std::vector<std::string> v = FactoryValues();
    v[3] = std::string(60, '9') + "0123456789";  // 70 characters: only the first 60 count
    v[96] = "7";                                 // cmboWG1 index 7: refused
    v[97] = "abc";                               // not a number: index 0
    v[95] = "5";                                 // not a check-box value: chkSupEE stays
    std::string file = Lines(v) + Line("line 103") + Line("line 104");
    WriteFile("Zentora/Zentio_Control.dat", file);
    MainWindow& w = NewWindow();
    w.SetListIndex("cmboWG1", 2);
    w.SetValue("chkSupEE", 1);
    w.Form_Load();
    EXPECT_TRUE(prompts->messages.empty());
    EXPECT_EQ(w.Text("CoNum"), std::string(60, '9'));
    EXPECT_EQ(w["cmboWG1"].listIndex, 2);
    EXPECT_EQ(w["cmboWG2"].listIndex, 0);
    EXPECT_EQ(w["chkSupEE"].value, 1);

    // A value of exactly 60 characters is written without a blank; long paths take their fixed texts.
    w.SetText("CvInputFile", "C:\\" + std::string(58, 'p'));
    w.SetText("CvOutputPath", "C:\\" + std::string(57, 'q'));
    w.Unload();
    const std::string out = ReadFile("Zentora/Zentio_Control.dat");
    ASSERT_EQ(out.size(), 102u * 62u);
    EXPECT_EQ(out.substr(62, 62), Line("Input file (from Time Clock system)"));
    EXPECT_EQ(out.substr(124, 62), "C:\\" + std::string(57, 'q') + "\r\n");
    EXPECT_EQ(out.substr(186, 62), std::string(60, '9') + "\r\n");
}

// A value no line of the settings file can hold, put into a box by the program itself (every entry refuses
// one): shut-down keeps that line as the file held it and stores the rest of the session, the screen is not
// stored as a profile, and the operator is told both.
TEST_F(WindowTest, AValueNoLineCanHoldKeepsItsLineAndTheRestOfTheSessionIsStored) {
    WriteFile("Zentora/Zentio_Control.dat", Lines(FactoryValues()));
    const std::string profiles = "12,E2,E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E61,E62,E69\r\n";
    WriteFile("Zentora/LocFile.dat", profiles);
    MainWindow& w = NewWindow();
    w.Form_Load();
    const std::string longCode(61, '3');
    w.SetText("txtOT", longCode);
    w.SetText("CoNum", "4455");
    w.SetText("LocNum", "40");
    w.Unload();
    const std::string tooLong = "This box holds at most 60 characters: the settings file keeps no more.";
    ASSERT_EQ(prompts->messages.size(), 2u);
    EXPECT_EQ(prompts->messages[0], "The OT code \"" + longCode + "\" was not stored.\r" + tooLong +
                                        "\rLine 10 of c:\\Zentora\\Zentio_Control.dat keeps what it held "
                                        "before.\rEvery other setting was stored.");
    EXPECT_EQ(prompts->messages[1], "The codes shown for location 40 were not stored: the OT code \"" +
                                        longCode + "\" cannot be stored.\r" + tooLong +
                                        "\rThe location profile file keeps what it held for location 40; "
                                        "every other profile was stored.");
    std::vector<std::string> v = FactoryValues();
    v[3] = "4455";
    EXPECT_EQ(ReadFile("Zentora/Zentio_Control.dat"), Lines(v));
    EXPECT_EQ(ReadFile("Zentora/LocFile.dat"), profiles);

    MainWindow& again = NewWindow();
    again.Form_Load();
    EXPECT_TRUE(prompts->messages.empty());
    EXPECT_EQ(again.Text("CoNum"), "4455");
    EXPECT_EQ(again.Text("txtOT"), "3");
}

// ---- Location profiles ------------------------------------------------------------------------------------

TEST_F(WindowTest, ProfileAddedLookedUpChangedAndSaved) {
    WriteFile("Zentora/Zentio_Control.dat", Lines(FactoryValues()));
    MainWindow& w = NewWindow();
    w.Form_Load();
    EXPECT_TRUE(std::filesystem::exists(Host("Zentora/LocFile.dat")));  // a missing file is created empty
    w.SetText("LocNum", "12");
    w.Click("cmdLookup");  // new number: the screen goes into the first free row
    EXPECT_EQ(w.LocationTable()[0][0], "12");
    EXPECT_EQ(w.LocationTable()[0][14], "E69");
    w.Unload();
    EXPECT_EQ(ReadFile("Zentora/LocFile.dat"), "12,E2,E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E61,E62,E69\r\n");

    // Next session: a second location with other codes, then back to 12.
    MainWindow& w2 = NewWindow();
    w2.Form_Load();
    w2.SetText("LocNum", "7 ");
    w2.SetText("txtReg", " 20 ");
    w2.SetText("txtHolDE", "D");
    w2.Click("cmdLookup");
    w2.SetText("LocNum", " 12");
    w2.Click("cmdLookup");  // the file still holds only 12: the new row of 7 is gone again
    EXPECT_EQ(w2.Text("txtReg"), "2");
    EXPECT_EQ(w2.Text("txtHolDE"), "E");
    w2.SetText("txtOT", "30");
    w2.SetText("txtCCtipDE", "D");
    w2.Unload();
    EXPECT_EQ(ReadFile("Zentora/LocFile.dat"), "12,E2,E30,E4,E5,E6,E7,E8,E9,E10,E11,E12,E61,E62,D69\r\n");
}

TEST_F(WindowTest, LookupRulesOfTheProfileFile) {
    WriteFile("Zentora/Zentio_Control.dat", Lines(FactoryValues()));
    WriteFile("Zentora/LocFile.dat",
              "5,E2,E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E61,E62,E69\r\n"
              "012,D1,E,,E5,E6,E7,E8,E9,H10,E11,E12,E61,E62,E69\r\n"
              "5,S9,E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E61,E62,E69\r\n");
    MainWindow& w = NewWindow();
    w.Form_Load();
    w.SetText("LocNum", "5");
    w.Click("cmdLookup");  // two rows of 5: the last one shows
    EXPECT_EQ(w.Text("txtRegDE"), "S");
    EXPECT_EQ(w.Text("txtReg"), "9");
    w.SetText("LocNum", "12");  // leading zeros make another number: a new row
    w.Click("cmdLookup");
    EXPECT_EQ(w.LocationTable()[3][0], "12");
    w.SetText("LocNum", "012");
    w.Click("cmdLookup");
    EXPECT_EQ(w.Text("txtOTDE"), "E");  // one character: the letter, no code
    EXPECT_EQ(w.Text("txtOT"), "");
    EXPECT_EQ(w.Text("txtDblDE"), "");  // empty cell empties both boxes
    EXPECT_EQ(w.Text("txtDbl"), "");
    EXPECT_EQ(w.Text("txtHolDE"), "H");
    w.SetText("LocNum", "5");
    w.SetText("txtReg", "99");
    w.Unload();  // the screen (still showing 012's codes) goes into the first row of 5
    EXPECT_EQ(ReadFile("Zentora/LocFile.dat"),
              "5,D99,E,,E5,E6,E7,E8,E9,H10,E11,E12,E61,E62,E69\r\n"
              "012,D1,E,,E5,E6,E7,E8,E9,H10,E11,E12,E61,E62,E69\r\n"
              "5,S9,E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E61,E62,E69\r\n");
}

// Stored files saved again by another program as Unicode text (a byte-order mark, a trailing Ctrl-Z) load as
// the characters they hold, and are written back in the program's code page.
TEST_F(WindowTest, MarkedSettingsAndProfilesLoadAsTheirCharacters) {
    std::vector<std::string> v = FactoryValues();
    v[3] = "Caf\xe9";
    const std::string profiles = "12,E2,E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E61,E62,E69\r\n";
    WriteFile("Zentora/Zentio_Control.dat", SavedWithMark(FromCodePage(Lines(v) + "\x1a"), Mark::Utf16Le));
    WriteFile("Zentora/LocFile.dat", SavedWithMark(FromCodePage(profiles), Mark::Utf8));
    MainWindow& w = NewWindow();
    w.Form_Load();
    EXPECT_TRUE(prompts->messages.empty());
    EXPECT_EQ(w.Text("CoNum"), "Caf\xe9");
    w.SetText("LocNum", "12");
    w.Click("cmdLookup");
    EXPECT_EQ(w.LocationTable()[0][0], "12");
    EXPECT_EQ(w.LocationTable()[1][0], "");
    w.Unload();
    EXPECT_EQ(ReadFile("Zentora/Zentio_Control.dat"), Lines(v));
    EXPECT_EQ(ReadFile("Zentora/LocFile.dat"), profiles);
}

// A NUL character in a stored file: the settings from its line on take their defaults and the operator is
// told; the profiles before it are used, and their file is never written back from them.
TEST_F(WindowTest, ANulInTheStoredFilesIsReportedAndTheProfilesAreNotSavedOver) {
    std::vector<std::string> v = FactoryValues();
    v[3] = "4455";
    v[19] = std::string("9\0", 2);
    const std::string profiles =
        "12,D7,S8,E4,E5,E6,E7,E8,E9,E10,E11,E12,E61,E62,E69\r\n" + std::string("5,E\0", 4) + "\r\n";
    WriteFile("Zentora/Zentio_Control.dat", Lines(v));
    WriteFile("Zentora/LocFile.dat", profiles);
    MainWindow& w = NewWindow();
    w.Form_Load();
    ASSERT_EQ(prompts->messages.size(), 2u);
    EXPECT_TRUE(
        StartsWith(prompts->messages[0],
                   std::string(kDamaged) +
                       "c:\\Zentora\\Zentio_Control.dat: line 20 holds a NUL character at character 2"))
        << prompts->messages[0];
    const std::string unread =
        "Line 2 of c:\\Zentora\\LocFile.dat cannot be read: it holds a NUL character at character 4, which "
        "no "
        "text file holds.\rThe location profiles from that line on were not loaded. The program leaves the "
        "file as it is, so that they are not lost, until that line is mended or removed.";
    EXPECT_EQ(prompts->messages[1], unread);
    EXPECT_EQ(w.Text("CoNum"), "4455");
    w.SetText("LocNum", "12");
    w.Click("cmdLookup");
    EXPECT_EQ(w.Text("txtRegDE"), "D");
    EXPECT_EQ(w.Text("txtOT"), "8");
    ASSERT_EQ(prompts->messages.size(), 3u);
    EXPECT_EQ(prompts->messages[2],
              unread +
                  "\rThe codes shown for location 12 are those stored before that line; "
                  "changes to them are not stored.");
    w.SetText("LocNum", "7");
    w.Unload();
    EXPECT_EQ(ReadFile("Zentora/LocFile.dat"), profiles);
    ASSERT_EQ(prompts->messages.size(), 4u);
    EXPECT_EQ(
        prompts->messages[3],
        "The codes shown for location 7 were not stored: line 2 of c:\\Zentora\\LocFile.dat cannot be "
        "read: it holds a NUL character at character 4, which no text file holds.\rThe file was left as it "
        "was, so that no stored profile is lost. Mend or remove that line, then enter the codes of "
        "location 7 again.");
}

// The factory codes of the 14 named rows after a location number: a profile line as the program writes it.
std::string FactoryProfile(const std::string& number) {
    return number + ",E2,E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E61,E62,E69\r\n";
}

// A file of more rows than the table starts with: every row is looked up, a new profile is added after the
// last, and shut-down writes them all.
TEST_F(WindowTest, ProfilesPastTheHundredthRowAreKept) {
    WriteFile("Zentora/Zentio_Control.dat", Lines(FactoryValues()));
    std::string profiles;
    for (int n = 1; n <= 105; ++n)
        profiles += std::to_string(n) + ",D" + std::to_string(n) +
                    ",E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E61,E62,E69\r\n";
    WriteFile("Zentora/LocFile.dat", profiles);
    MainWindow& w = NewWindow();
    w.Form_Load();
    EXPECT_TRUE(w.LocationTableLoaded());
    w.SetText("LocNum", "105");
    w.Click("cmdLookup");
    EXPECT_EQ(w.Text("txtRegDE"), "D");
    EXPECT_EQ(w.Text("txtReg"), "105");
    w.SetText("LocNum", "200");
    w.SetText("txtReg", "77");
    w.Click("cmdLookup");  // a new number: its profile goes after the 105 rows
    ASSERT_EQ(w.LocationTable().size(), 106u);
    EXPECT_EQ(w.LocationTable()[105][0], "200");
    w.SetText("txtOT", "30");
    w.Unload();
    EXPECT_TRUE(prompts->messages.empty());
    EXPECT_EQ(ReadFile("Zentora/LocFile.dat"),
              profiles + "200,D77,E30,E4,E5,E6,E7,E8,E9,E10,E11,E12,E61,E62,E69\r\n");
}

// A row whose location number is empty is free: a stored number after it still loads, a new profile takes
// it, and shut-down writes every row, the free one included while no profile took it.
TEST_F(WindowTest, AFreeRowInTheMiddleEndsNothing) {
    WriteFile("Zentora/Zentio_Control.dat", Lines(FactoryValues()));
    const std::string free = ",E2,E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E61,E62,E69\r\n";
    const std::string nine = "9,D1,E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E61,E62,E69\r\n";
    const std::string profiles = FactoryProfile("5") + free + nine;
    WriteFile("Zentora/LocFile.dat", profiles);
    {
        MainWindow& w = NewWindow();
        w.Form_Load();
        w.Unload();
        EXPECT_EQ(ReadFile("Zentora/LocFile.dat"), profiles);
    }
    MainWindow& w = NewWindow();
    w.Form_Load();
    w.SetText("LocNum", "9");
    w.Click("cmdLookup");
    EXPECT_EQ(w.Text("txtRegDE"), "D");
    EXPECT_EQ(w.Text("txtReg"), "1");
    w.SetText("LocNum", "12");
    w.Click("cmdLookup");  // new: the free row takes it
    EXPECT_EQ(w.LocationTable()[1][0], "12");
    w.SetText("txtOT", "30");
    w.Unload();
    EXPECT_TRUE(prompts->messages.empty());
    EXPECT_EQ(ReadFile("Zentora/LocFile.dat"),
              FactoryProfile("5") + "12,D1,E30,E4,E5,E6,E7,E8,E9,E10,E11,E12,E61,E62,E69\r\n" + nine);
}

// A line with a value too many or too few would shift every profile after it: the file is read up to it,
// the operator is told which line of which file and that the profiles from there on were not loaded, a
// profile that cannot be stored is named at Lookup and at shut-down, and the file is left as it was.
TEST_F(WindowTest, ADamagedProfileLineIsNamedAndTheFileKept) {
    struct Case {
        const char* name;
        std::string line2;
        std::string reason;
    };
    const std::string noRoom = ", which the file has no room for inside a value";
    const Case cases[] = {
        {"16 values", "12,E2,E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E61,E62,E69,EXTRA\r\n",
         "it holds more than the 15 values of a profile (a location number and its 14 codes)"},
        {"14 values", "12,E2,E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E61,E62\r\n",
         "it holds fewer than the 15 values of a profile (a location number and its 14 codes), so the "
         "profile runs on into line 3"},
        // Saved again by a spreadsheet program: 15 values as it reads them, 16 once written back unquoted.
        {"quoted comma", "12,\"E2,E3\",E4,E5,E6,E7,E8,E9,E10,E11,E12,E61,E62,E69,E70\r\n",
         "the value \"E2,E3\" holds a comma" + noRoom},
        {"double quote", "12,E2\"x,E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E61,E62,E69\r\n",
         "the value \"E2\"x\" holds a double quote" + noRoom},
        {"doubled quote", "12,\"E2\"\"x\",E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E61,E62,E69\r\n",
         "the value \"E2\"x\" holds a double quote" + noRoom},
        {"line break", "12,\"E2\r\nE3\",E4,E5,E6,E7,E8,E9,E10,E11,E12,E61,E62,E69,E70\r\n",
         "the value \"E2[line break]E3\" holds a line break" + noRoom},
        {"quoted comma in the number", "\"1,2\",E2,E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E61,E62,E69\r\n",
         "the value \"1,2\" holds a comma" + noRoom},
    };
    for (const Case& c : cases) {
        WriteFile("Zentora/Zentio_Control.dat", Lines(FactoryValues()));
        const std::string profiles = FactoryProfile("5") + c.line2 + FactoryProfile("7");
        WriteFile("Zentora/LocFile.dat", profiles);
        MainWindow& w = NewWindow();
        w.Form_Load();
        const std::string unread = "Line 2 of c:\\Zentora\\LocFile.dat cannot be read: " + c.reason +
                                   ".\rThe location profiles from that line on were not loaded. The program "
                                   "leaves the file as it is, so that they are not lost, until that line is "
                                   "mended or removed.";
        ASSERT_EQ(prompts->messages.size(), 1u) << c.name;
        EXPECT_EQ(prompts->messages[0], unread) << c.name;
        EXPECT_FALSE(w.LocationTableLoaded()) << c.name;
        EXPECT_EQ(w.LocationTable()[0][0], "5") << c.name;

        w.SetText("LocNum", "12");
        w.Click("cmdLookup");
        ASSERT_EQ(prompts->messages.size(), 2u) << c.name;
        EXPECT_EQ(prompts->messages[1],
                  unread +
                      "\rLocation 12 is not among the profiles loaded (it may be stored on "
                      "or after that line): the codes shown are not stored under it.")
            << c.name;
        w.SetText("txtOT", "30");
        w.Unload();
        ASSERT_EQ(prompts->messages.size(), 3u) << c.name;
        EXPECT_EQ(
            prompts->messages[2],
            "The codes shown for location 12 were not stored: line 2 of c:\\Zentora\\LocFile.dat cannot "
            "be read: " +
                c.reason +
                ".\rThe file was left as it was, so that no stored profile is lost. Mend or remove that "
                "line, then enter the codes of location 12 again.")
            << c.name;
        EXPECT_EQ(ReadFile("Zentora/LocFile.dat"), profiles) << c.name;
    }
}

// A stored profile whose code no box can hold (longer than a settings line) is refused at Lookup, naming the
// location, the line and the code: the boxes keep what they showed, the screen is never stored over that
// profile, and the rest of the session is stored at shut-down.
TEST_F(WindowTest, AProfileCodeNoBoxCanHoldIsRefusedAtLookup) {
    const std::string longCode(70, '7');
    const std::string fourteen = "14,E" + longCode + ",E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E61,E62,E69\r\n";
    const std::string profiles = FactoryProfile("5") + fourteen;
    const std::string tooLong = "This box holds at most 60 characters: the settings file keeps no more.";
    const std::string holds =
        "he profile of location 14, on line 2 of c:\\Zentora\\LocFile.dat, holds the Reg code \"" + longCode +
        "\" (70 characters), which is not used.\r" + tooLong;
    WriteFile("Zentora/Zentio_Control.dat", Lines(FactoryValues()));
    WriteFile("Zentora/LocFile.dat", profiles);
    {
        MainWindow& w = NewWindow();
        w.Form_Load();
        EXPECT_TRUE(prompts->messages.empty());
        w.SetText("LocNum", "14");
        w.Click("cmdLookup");
        ASSERT_EQ(prompts->messages.size(), 1u);
        EXPECT_EQ(
            prompts->messages[0],
            "T" + holds +
                "\rThe codes of location 14 were not loaded, and the codes shown are not stored under it. "
                "Correct that line of the file, then press Lookup again.");
        EXPECT_EQ(w.Text("txtReg"), "2");
        EXPECT_EQ(w.Text("txtOT"), "3");
        w.SetText("txtOT", "30");
        w.Unload();
        ASSERT_EQ(prompts->messages.size(), 2u);
        EXPECT_EQ(prompts->messages[1],
                  "The codes shown for location 14 were not stored: t" + holds +
                      "\rThe file keeps that profile as it was. Correct that line of the "
                      "file, then enter the codes of location 14 again.");
        EXPECT_EQ(ReadFile("Zentora/LocFile.dat"), profiles);
    }
    // The refusal holds for that location only: a Lookup of another one loads it and stores the screen
    // under it, the long profile kept as it stands.
    MainWindow& w = NewWindow();
    w.Form_Load();
    EXPECT_TRUE(prompts->messages.empty());
    EXPECT_EQ(w.Text("txtOT"), "30");  // the change made in the session before was stored
    w.SetText("LocNum", "14");
    w.Click("cmdLookup");
    w.SetText("LocNum", "5");
    w.Click("cmdLookup");
    EXPECT_EQ(w.Text("txtOT"), "3");
    w.SetText("txtReg", "20");
    w.Unload();
    EXPECT_EQ(prompts->messages.size(), 1u);
    EXPECT_EQ(ReadFile("Zentora/LocFile.dat"),
              "5,E20,E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E61,E62,E69\r\n" + fourteen);
}

// A start-up that stopped before reading the profiles: shut-down reads them then, so the profile on the
// screen is added to them rather than lost or written over them.
TEST_F(WindowTest, AProfileEnteredAfterAFailedStartUpIsStored) {
    WriteFile("Zentora/Zentio_Control.dat", Lines({"1", "2"}));
    WriteFile("Zentora/LocFile.dat", FactoryProfile("12"));
    MainWindow& w = NewWindow();
    w.Form_Load();
    ASSERT_EQ(prompts->messages.size(), 1u);
    w.SetText("LocNum", "7");
    w.SetText("txtReg", "20");
    w.Unload();
    EXPECT_EQ(prompts->messages.size(), 1u);
    EXPECT_EQ(ReadFile("Zentora/LocFile.dat"),
              FactoryProfile("12") + "7,E20,E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E61,E62,E69\r\n");
}

// A value the stored files cannot hold, found on a line of the settings file (the file was edited by hand),
// is refused with a message naming the file, the line and the value. A code box or the company number is left
// empty (its design text is a caption, never a code to store); any other box keeps what it showed, as the
// message says. Every file written afterwards reads back without a word. A value the files can hold is kept
// as it stands.
TEST_F(WindowTest, ASavedValueTheStoredFilesCannotHoldIsRefused) {
    const std::string company =
        "A company number cannot contain a double quote, a comma or a line break: the earning-code file and "
        "the dialogs' settings files store it between double quotes and have no room for them.";
    const std::string profile =
        "A location number, earning code or E/D letter cannot contain a comma or a double quote: the "
        "location "
        "profile file (LocFile.dat) has no room for them.";
    struct Case {
        int line;
        std::string value;
        const char* box;
        std::string what;  // the box as the message names it; "" when the value is kept
        std::string problem;
        std::string kept;  // what the box holds afterwards
    };
    const Case cases[] = {
        {4, "1\"2", "CoNum", "the company number", company, ""},
        {4, "1,2", "CoNum", "the company number", company, ""},
        {8, "5,5", "txtReg", "the Reg code", profile, ""},
        {10, "6\"6", "txtOT", "the OT code", profile, ""},
        // A line feed alone inside a line is a character of that line, as a carriage return alone is.
        {12, "4\n4", "txtDbl", "the Dbl code",
         "This box cannot hold a line break: the settings are stored one value to a line.", ""},
        {23, ",", "txtHolDE", "the Hol E/D letter", profile, "E"},
        {25, "\"", "txtAdjHde", "the AdjH E/D letter", profile, "E"},
        {7, "DE", "txtRegDE", "the Reg E/D letter",
         "The location profile file (LocFile.dat) keeps one E/D letter before each code of this row.", "E"},
        {101, "7\r25", "txtMinWage", "the minimum wage",
         "This box cannot hold a line break: the settings are stored one value to a line.", "6.75"},
        // No profile keeps the numbered rows, and the settings file holds a comma or more letters there.
        {36, "5,5", "txt15", "", "", "5,5"},
        {35, "DE", "txt15DE", "", "", "DE"},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.line) + " " + c.value;
        std::string shown;  // a line break named
        for (const char ch : c.value)
            shown += ch == '\r' || ch == '\n' ? std::string("[line break]") : std::string(1, ch);
        std::vector<std::string> v = FactoryValues();
        v[static_cast<size_t>(c.line - 1)] = c.value;
        WriteFile("Zentora/Zentio_Control.dat", Lines(v));
        WriteFile("Zentora/LocFile.dat", "");
        MainWindow& w = NewWindow();
        w.Form_Load();
        if (c.what.empty()) {
            EXPECT_TRUE(prompts->messages.empty()) << name;
        } else {
            ASSERT_EQ(prompts->messages.size(), 1u) << name;
            EXPECT_EQ(prompts->messages[0],
                      "Line " + std::to_string(c.line) + " of c:\\Zentora\\Zentio_Control.dat holds " +
                          c.what + " \"" + shown + "\", which is not used.\r" + c.problem + "\r" +
                          (c.kept.empty() ? std::string("The box is left empty")
                                          : "The box keeps \"" + c.kept + "\"") +
                          ". Type " + c.what +
                          " as the box asks: what the box holds is stored when the program closes.")
                << name;
        }
        EXPECT_EQ(w.Text(c.box), c.kept) << name;
        // A new location stores the screen; shut-down writes both files, and both read back in silence.
        w.SetText("LocNum", "77");
        w.Click("cmdLookup");
        w.Unload();
        EXPECT_EQ(ReadFile("Zentora/Zentio_Control.dat").substr(static_cast<size_t>(c.line - 1) * 62, 62),
                  Line(c.kept))
            << name;
        prompts->messages.clear();
        MainWindow& again = NewWindow();
        again.Form_Load();
        again.SetText("LocNum", "77");
        again.Click("cmdLookup");
        EXPECT_TRUE(prompts->messages.empty()) << name;
        EXPECT_EQ(again.Text(c.box), c.kept) << name;
    }
}

TEST_F(WindowTest, FailedStartUpLeavesTheProfileFileAlone) {
    const std::string profiles = "12,E2,E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E61,E62,E69\r\n";
    WriteFile("Zentora/Zentio_Control.dat", Lines({"1", "2"}));
    WriteFile("Zentora/LocFile.dat", profiles);
    MainWindow& w = NewWindow();
    w.Form_Load();
    ASSERT_EQ(prompts->messages.size(), 1u);
    w.Unload();
    EXPECT_EQ(ReadFile("Zentora/LocFile.dat"), profiles);
    EXPECT_EQ(ReadFile("Zentora/Zentio_Control.dat").size(), 102u * 62u);
}

TEST_F(WindowTest, StartUpGivesTheDepartmentDialogTheSavedCompany) {
    std::vector<std::string> v = FactoryValues();
    v[3] = "Company Number";
    WriteFile("Zentora/Zentio_Control.dat", Lines(v));
    auto host = std::make_unique<BasicDialogs>();
    BasicDialogs* dialogs = host.get();
    MainWindow& w = NewWindow();
    w.SetDialogHost(std::move(host));
    w.Form_Load();
    EXPECT_EQ(dialogs->TMdeptCompany(), "");  // the placeholder text is no company
    v[3] = "4455";
    WriteFile("Zentora/Zentio_Control.dat", Lines(v));
    auto host2 = std::make_unique<BasicDialogs>();
    dialogs = host2.get();
    MainWindow& w2 = NewWindow();
    w2.SetDialogHost(std::move(host2));
    w2.Form_Load();
    EXPECT_EQ(dialogs->TMdeptCompany(), "4455");
}

}  // namespace
}  // namespace zentio::testing
