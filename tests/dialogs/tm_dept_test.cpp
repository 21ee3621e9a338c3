// The department break-out dialog: its settings file read, edited and written back for several companies,
// the segment checks, the layouts by the cmdTM caption and the chosen system, damaged files.
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "dialogs/settings_format.h"
#include "dialogs/tm_dept_dialog.h"

namespace zentio::testing {
namespace {

constexpr const char* kFile = "TimeImport_TMsettings.dat";

class TMdeptTest : public DialogTest {
  protected:
    std::unique_ptr<TMdeptDialog> Load() {
        auto d = std::make_unique<TMdeptDialog>(prompts, CompanySource());
        d->Form_Load();
        return d;
    }
    // rdoEmp, rdoPRyes, rdoDeptYes chosen or not, then the eight boxes in field order.
    static std::string Shown(const TMdeptDialog& d) {
        std::string s;
        for (const char* o : {"rdoEmp", "rdoPRyes", "rdoDeptYes"}) s += d.Checked(o) ? "1" : "0";
        for (const char* b :
             {"DivLen", "DivInc", "BrLen", "BrInc", "DeptLen", "DeptInc", "TeamLen", "TeamInc"})
            s += " " + d.Text(b);
        return s;
    }
};

TEST_F(TMdeptTest, LoadEditSaveAndReloadSeveralCompanies) {
    WriteFile(kFile,
              "\"100\",\"True\",\"True\",\"True\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\"\r\n"
              "\"200\",\"False\",\"False\",\"True\",\"3\",\"F\",\"2\",\"T\",\"4\",\"T\",\"0\",\"F\"\r\n"
              "\"100\",\"False\",\"False\",\"False\",\"1\",\"T\",\"1\",\"T\",\"1\",\"T\",\"1\",\"T\"\r\n");
    auto d = Load();
    EXPECT_EQ(d->rsTM().TotalRows(), 3u);

    // A stored length with the flag "F" keeps the "F" its length's check would turn into "T".
    d->Set_rsTM("200");
    EXPECT_EQ(Shown(*d), "001 3 F 2 T 4 T 0 F");
    EXPECT_TRUE(d->Checked("rdoBadge"));
    EXPECT_TRUE(d->Checked("rdoPRno"));

    // Two rows for one company: the first is loaded and saved into, the second written back unchanged.
    Company("100");
    d->Set_rsTM("100");
    EXPECT_EQ(Shown(*d), "111 0 F 0 F 0 F 0 F");
    d->SetValue("rdoBadge", 1);
    d->SetText("DivLen", "2");
    d->SetText("DeptLen", "5");
    d->SetText("DeptInc", "f");
    d->visible = true;
    d->Click("cmdClose");
    EXPECT_FALSE(d->visible);
    const std::string row200 =
        "\"200\",\"False\",\"False\",\"True\",\"3\",\"F\",\"2\",\"T\",\"4\",\"T\",\"0\",\"F\"\r\n";
    const std::string row100b =
        "\"100\",\"False\",\"False\",\"False\",\"1\",\"T\",\"1\",\"T\",\"1\",\"T\",\"1\",\"T\"\r\n";
    std::string expected =
        "\"100\",\"False\",\"True\",\"True\",\"2\",\"T\",\"0\",\"F\",\"5\",\"F\",\"0\",\"F\"\r\n" + row200 +
        row100b;
    EXPECT_EQ(ReadFile(kFile), expected);

    // A new company gets its default row; saving it adds its line at the end.
    Company("300");
    d->Set_rsTM("300");
    EXPECT_EQ(Shown(*d), "111 0 F 0 F 0 F 0 F");
    d->SetValue("rdoPRno", 1);
    d->SetText("TeamLen", "9");
    d->Click("cmdClose");
    expected += "\"300\",\"True\",\"False\",\"True\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\",\"9\",\"T\"\r\n";
    EXPECT_EQ(ReadFile(kFile), expected);

    // The company changed while the dialog was open: Save gives it a row of its own with what the dialog
    // shows.
    Company("400");
    d->Click("cmdClose");
    expected += "\"400\",\"True\",\"False\",\"True\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\",\"9\",\"T\"\r\n";
    EXPECT_EQ(ReadFile(kFile), expected);
    EXPECT_TRUE(Messages().empty());

    auto again = Load();
    again->Set_rsTM("300");
    EXPECT_EQ(Shown(*again), "101 0 F 0 F 0 F 9 T");
    // The 9 shown for company 300 does not count against company 100's stored lengths (2 + 5).
    again->Set_rsTM("100");
    EXPECT_EQ(Shown(*again), "011 2 T 0 F 5 F 0 F");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TMdeptTest, FirstStartCreatesTheFolderAndSavesEveryCompanySeen) {
    auto d = Load();
    EXPECT_TRUE(std::filesystem::exists(Host(kFile)));
    EXPECT_EQ(ReadFile(kFile), "");
    d->Set_rsTM("123");
    d->Set_rsTM("");  // an empty company number is a company of its own
    Company("77");
    d->Set_rsTM("77");
    d->SetText("BrLen", "4");
    d->Click("cmdClose");
    EXPECT_EQ(ReadFile(kFile),
              "\"123\",\"True\",\"True\",\"True\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\"\r\n"
              "\"\",\"True\",\"True\",\"True\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\"\r\n"
              "\"77\",\"True\",\"True\",\"True\",\"0\",\"F\",\"4\",\"T\",\"0\",\"F\",\"0\",\"F\"\r\n");
}

TEST_F(TMdeptTest, CancelBringsBackTheStoredRowAndHides) {
    WriteFile(kFile, "\"5\",\"True\",\"False\",\"True\",\"2\",\"T\",\"0\",\"F\",\"3\",\"T\",\"0\",\"F\"\r\n");
    auto d = Load();
    Company("5");
    d->Set_rsTM("5");
    d->SetValue("rdoPRyes", 1);
    d->SetText("DivLen", "7");
    d->visible = true;
    d->Click("cmdCancel");
    EXPECT_FALSE(d->visible);
    EXPECT_EQ(Shown(*d), "101 2 T 0 F 3 T 0 F");
    EXPECT_EQ(ReadFile(kFile),
              "\"5\",\"True\",\"False\",\"True\",\"2\",\"T\",\"0\",\"F\",\"3\",\"T\",\"0\",\"F\"\r\n");
}

TEST_F(TMdeptTest, SegmentChecks) {
    auto d = Load();
    d->Set_rsTM("1");
    Messages();

    // 15 in all is allowed; one more is refused and the box just changed goes back to 0.
    for (const char* box : {"DivLen", "BrLen"}) d->SetText(box, box == std::string("DivLen") ? "9" : "6");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(d->Text("DivInc"), "T");
    EXPECT_EQ(d->Text("BrInc"), "T");
    d->SetText("TeamLen", "1");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Total of all segments can not be greater than 15."});
    EXPECT_EQ(LastTitle(), "Zentio - Time Manager");
    EXPECT_EQ(d->Text("TeamLen"), "0");
    EXPECT_EQ(d->Text("TeamInc"), "F");

    struct Case {
        const char* box;
        const char* typed;
        const char* message;
        const char* flagBox;
        const char* flag;
    };
    const Case cases[] = {
        {"DivLen", "", "Length of Division segment must be a number", "DivInc", "F"},
        {"BrLen", "x", "Length of Branch segment must be a number", "BrInc", "F"},
        {"DeptLen", "-", "Length of Department segment must be a number", "DeptInc", "F"},
        {"TeamLen", "?", "Length of Team segment must be a number", "TeamInc", "F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        d->SetText(c.box, c.typed);
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(d->Text(c.box), "0");
        EXPECT_EQ(d->Text(c.flagBox), c.flag);
    }

    // Flags: upper case, anything but T or F becomes F; the operator may set a flag against its length.
    const std::pair<const char*, const char*> flags[] = {
        {"t", "T"}, {"x", "F"}, {"f", "F"}, {"T", "T"}, {"", "F"}};
    for (const auto& [typed, shown] : flags) {
        d->SetText("DeptInc", typed);
        EXPECT_EQ(d->Text("DeptInc"), shown) << typed;
    }
    EXPECT_EQ(d->Text("DeptLen"), "0");
    EXPECT_TRUE(Messages().empty());

    // Typed or pasted: a box holds one character; two are refused whole, the box keeping what it held.
    EXPECT_TRUE(d->Enter("DeptLen", "4"));
    EXPECT_FALSE(d->Enter("DeptLen", "14"));
    EXPECT_EQ(d->Text("DeptLen"), "4");
    EXPECT_FALSE(d->Enter("DeptInc", "TF"));
    EXPECT_EQ(d->Text("DeptInc"), "T");
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{
                  "This box holds one character: \"14\" was not taken.\rThe box keeps what it held.",
                  "This box holds one character: \"TF\" was not taken.\rThe box keeps what it held."}));
}

TEST_F(TMdeptTest, LayoutByButtonCaptionAndSystem) {
    auto d = Load();
    struct Case {
        const char* button;
        const char* system;
        const char* caption;
        bool frames, division, team;
    };
    // In order: the Division column comes back for "Kronos v6 csv" after "Kronos/ADP" hid it.
    const Case cases[] = {
        {"Department Breakout", "Kronos/ADP", "Kronos/ADP Customization", false, false, false},
        {"Department Breakout", "Kronos v6 csv", "Kronos/ADP Customization", false, true, false},
        {"Department Breakout", "Aloha v6", "Kronos/ADP Customization", false, false, false},
        {"Customize Time Manager", "Time Manager v2.8", "Time Manager Customization", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        d->LayOut(c.button, c.system);
        EXPECT_EQ(d->caption, c.caption);
        for (const char* f : {"empnoframe", "PayRateFrame", "DeptFrame"})
            EXPECT_EQ(d->Visible(f), c.frames) << f;
        for (const char* n : {"lblDiv", "DivLen", "DivInc"}) EXPECT_EQ(d->Visible(n), c.division) << n;
        for (const char* n : {"lblTeam", "TeamLen", "TeamInc"}) EXPECT_EQ(d->Visible(n), c.team) << n;
        EXPECT_TRUE(d->Visible("BrLen"));
        EXPECT_TRUE(d->Visible("DeptInc"));
    }
}

TEST_F(TMdeptTest, HiddenSegmentsStillCountAndAreSavedUnchanged) {
    WriteFile(kFile, "\"9\",\"True\",\"True\",\"True\",\"5\",\"T\",\"0\",\"F\",\"0\",\"F\",\"6\",\"T\"\r\n");
    auto d = Load();
    Company("9");
    d->Set_rsTM("9");
    d->LayOut("Department Breakout", "Kronos/ADP");
    d->SetText("BrLen", "5");  // 5 + 5 + 6 = 16
    EXPECT_EQ(Messages(), std::vector<std::string>{"Total of all segments can not be greater than 15."});
    d->SetText("BrLen", "4");
    d->Click("cmdClose");
    EXPECT_EQ(ReadFile(kFile),
              "\"9\",\"True\",\"True\",\"True\",\"5\",\"T\",\"4\",\"T\",\"0\",\"F\",\"6\",\"T\"\r\n");
}

TEST_F(TMdeptTest, DamagedFileIsReportedByLineAndNeverSavedOver) {
    const std::string good =
        "\"1\",\"True\",\"True\",\"True\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\"\r\n";
    struct Case {
        const char* name;
        std::string file;
        int line;
        size_t rowsLoaded;
        const char* reason = "";  // checked where given
    };
    const Case cases[] = {
        {"not a Boolean",
         good + "\"2\",\"Yes\",\"True\",\"True\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\"\r\n" + good,
         2, 1},
        {"length not a whole number",
         "\"2\",\"True\",\"True\",\"True\",\"1.5\",\"F\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\"\r\n" + good, 1,
         0},
        {"flag of two letters",
         good + good +
             "\"3\",\"True\",\"True\",\"True\",\"0\",\"TF\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\"\r\n",
         3, 2},
        {"last row cut short", good + "\"2\",\"True\",\"True\",\"True\",\"0\"\r\n", 2, 1,
         "it holds 5 of the 12 values of a row."},
        // A line end ends a value as a comma does: a row short of values takes the next line's values, and
        // where it then ends inside a line, it is named by the line it begins on and the values it holds
        // there.
        {"row short of values", good + "\"2\",\"True\",\"True\"\r\n" + good, 2, 1,
         "it holds 3 of the 12 values of a row."},
        // A row ends its line: values after its last one would begin the next row inside the line.
        {"values after a row's last",
         good + "\"2\",\"True\",\"True\",\"True\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\",\"X\"\r\n",
         2, 1, "it holds more than the 12 values of a row."},
        {"values after the last of a row written over two lines",
         good +
             "\"2\",\"True\",\"True\",\"True\",\"0\",\"F\"\r\n\"0\",\"F\",\"0\",\"F\",\"0\",\"F\",\"X\"\r\n",
         2, 1, "it holds 6 of the 12 values of a row."},
        // A value that does not convert on a later line of a row written over two lines is named there.
        {"value on the second line of a row",
         good + "\"2\",\"True\"\r\n\"True\",\"Maybe\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\"\r\n", 2,
         1,
         "its row goes on to line 3, where \"Maybe\" is neither True nor False (the Department Worked "
         "choice)."},
        // A company 2"4 written without doubling its quote is never cut to company 2.
        {"company with a quote not doubled",
         good + "\"2\"4\",\"True\",\"True\",\"True\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\"\r\n" +
             good,
         2, 1, "the value \"2\"4\" goes on after its closing double quote."},
        // A value holding an invisible character is quoted with the character named, as every stop quotes it.
        {"Boolean holding Ctrl-A",
         good + "\"2\",\"T\x01rue\",\"True\",\"True\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\"\r\n" +
             good,
         2, 1, "\"T[Ctrl-A]rue\" is neither True nor False (the Employee # choice)."},
        // A doubled quote reads as one, which the file could not write back.
        {"company with a double quote",
         good + "\"2\"\"4\",\"True\",\"True\",\"True\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\"\r\n" +
             good,
         2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(kFile, c.file);
        Messages();
        auto d = Load();
        const std::vector<std::string> shown = Messages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].rfind("Line " + std::to_string(c.line) +
                                     " of c:\\Zentora\\TimeImport_TMsettings.dat cannot be read: ",
                                 0),
                  0u)
            << shown[0];
        EXPECT_NE(shown[0].find(c.reason), std::string::npos) << shown[0];
        ASSERT_TRUE(d->LoadProblem().has_value());
        EXPECT_EQ(d->LoadProblem()->line, c.line);
        EXPECT_EQ(d->rsTM().TotalRows(), c.rowsLoaded);
        // A company whose row was read keeps its settings; any other may lie on or after the damaged line.
        EXPECT_EQ(d->UnreadFor("1").has_value(), c.rowsLoaded == 0) << c.name;
        ASSERT_TRUE(d->UnreadFor("99").has_value());
        EXPECT_EQ(d->UnreadFor("99")->line, c.line);

        Company("1");
        d->Set_rsTM("1");
        d->SetText("DivLen", "3");
        d->visible = true;
        d->Click("cmdClose");
        const std::vector<std::string> refused = Messages();
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_EQ(refused[0].rfind(
                      "The department break-out settings were not saved: line " + std::to_string(c.line), 0),
                  0u)
            << refused[0];
        EXPECT_TRUE(d->visible);
        EXPECT_EQ(ReadFile(kFile), c.file);
    }
}

// Twelve values make a row whatever the line breaks: a row written 6 + 6 over two lines, or a value to a
// line, reads as the row it is, and the rows after it keep their places.
TEST_F(TMdeptTest, ARowWrittenOverSeveralLinesReads) {
    WriteFile(kFile,
              "\"100\",\"True\",\"True\",\"True\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\"\r\n"
              "\"200\",\"False\",\"False\",\"True\",\"3\",\"T\"\r\n"
              "\"2\",\"T\",\"4\",\"F\",\"1\",\"T\"\r\n"
              "\"300\"\r\n\"True\"\r\n\"False\"\r\n\"False\"\r\n\"1\"\r\n\"F\"\r\n\"2\"\r\n\"F\"\r\n\"3\"\r\n"
              "\"T\"\r\n\"4\"\r\n\"F\"\r\n"
              "\"400\",\"True\",\"False\",\"True\",\"0\",\"F\",\"5\",\"T\",\"0\",\"F\",\"0\",\"F\"\r\n");
    auto d = Load();
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_FALSE(d->LoadProblem().has_value());
    EXPECT_EQ(d->rsTM().TotalRows(), 4u);
    d->Set_rsTM("200");
    EXPECT_EQ(Shown(*d), "001 3 T 2 T 4 F 1 T");
    d->Set_rsTM("300");
    EXPECT_EQ(Shown(*d), "100 1 F 2 F 3 T 4 F");
    d->Set_rsTM("400");
    EXPECT_EQ(Shown(*d), "101 0 F 5 T 0 F 0 F");
    // Saved, each row is written back on a line of its own.
    Company("100");
    d->Set_rsTM("100");
    d->Click("cmdClose");
    EXPECT_EQ(ReadFile(kFile),
              "\"100\",\"True\",\"True\",\"True\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\"\r\n"
              "\"200\",\"False\",\"False\",\"True\",\"3\",\"T\",\"2\",\"T\",\"4\",\"F\",\"1\",\"T\"\r\n"
              "\"300\",\"True\",\"False\",\"False\",\"1\",\"F\",\"2\",\"F\",\"3\",\"T\",\"4\",\"F\"\r\n"
              "\"400\",\"True\",\"False\",\"True\",\"0\",\"F\",\"5\",\"T\",\"0\",\"F\",\"0\",\"F\"\r\n");
}

TEST_F(TMdeptTest, FailedSaveTellsTheOperator) {
    auto d = Load();
    Company("8");
    d->Set_rsTM("8");
    std::filesystem::remove_all(root / "Zentora");
    d->visible = true;
    d->Click("cmdClose");
    const std::vector<std::string> shown = Messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("The department break-out settings were not saved: ", 0), 0u) << shown[0];
    EXPECT_NE(shown[0].find("The file keeps the settings it had before."), std::string::npos);
    EXPECT_TRUE(d->visible);
}

TEST_F(TMdeptTest, CompanyNumbersTheFileCannotHoldAreRefused) {
    for (const char* bad : {"12\"3", "1,2", "1\r2", "1\n2"})
        EXPECT_FALSE(CompanyNumberProblem(bad).empty()) << bad;
    for (const char* fine : {"123", "", "A-1 'x'", "123456789012"})
        EXPECT_EQ(CompanyNumberProblem(fine), "") << fine;

    auto d = Load();
    Company("1,2");
    d->Set_rsTM("1,2");
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Warning - error occurred with gathering Time Manager data for 1,2"});
    EXPECT_EQ(d->rsTM().TotalRows(), 0u);
    d->Click("cmdClose");
    const std::vector<std::string> refused = Messages();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_NE(refused[0].find("cannot contain a double quote, a comma or a line break"), std::string::npos);
    EXPECT_EQ(ReadFile(kFile), "");
}

}  // namespace
}  // namespace zentio::testing
