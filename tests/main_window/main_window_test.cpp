// The main window model: controls, lists, the sample panel, the category rows and the E/D check.
#include <gtest/gtest.h>

#include "importers/registry.h"
#include "main_window/category_rows.h"
#include "main_window/fixture.h"
#include "tests/gui/main_window_names.h"

namespace zentio::testing {
namespace {

// Each test asks NewWindow for a main window, drives it by control name as an operator or a layout
// would, and reads back captions, texts, visibility and the messages gathered in prompts.
// WriteFile puts files under the window's drive C:, so folder and file lists have something to
// show. Two routes are used: Enter, ClickFile, SetDrive and Click act like the operator, while
// writing a control field directly needs a following Raise before its handler runs. The
// applyLayout and runEntry hooks let a test put its own function in place of a layout or the run.
TEST_F(WindowTest, EveryDocumentedControlExistsWithItsDesignState) {
    MainWindow& w = NewWindow();
    for (const std::string& name : MainWindowControlNames()) EXPECT_TRUE(w.Has(name)) << name;

    // One expected row: captionOrText is compared with the text of a text box and with the caption
    // of every other kind of control.
    struct Design {
        const char* name;
        const char* captionOrText;
        bool visible;
    };
    const Design designs[] = {
        {"Label18", "Pick a Time Clock layout", true},
        {"cmdHideSample", "Hide Sample", false},
        {"CvInputFile", "Input file (from Time Clock system)", true},
        {"CvOutputPath", "Output path (folder for Corvantis Import file)", true},
        {"CoNum", "Company Number", true},
        {"pdEndDate", "Period End Date", true},
        {"chkSupEE", "Supress Leading Zeroes (EE#)", false},
        {"optNewFormat", "New 'Tollwyn'", true},
        {"cmdInterface", "Generate Corvantis Import File", true},
        {"lblEarnCode", "------- Assign Earning Codes ---------", false},
        {"lblUnavailable", "Time Clock Layout Unavailable", false},
        {"lblCCtip", "CC-tip", false},
        {"txtAdjD", "A$", false},
        {"txtReg", "Reg", true},
        {"txt20", "", true},
        {"txt21", "", false},
        {"txt34DE", "E", true},
        {"txt35DE", "E", false},
        {"lbl15", "lbl15", false},
        {"txtMinWage", "6.75", false},
        {"txtMiscText", "80", false},
    };
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run names every
    // control that differs.
    for (const Design& d : designs) {
        const Control& c = w[d.name];
        const std::string shown = c.kind == ControlKind::TextBox ? c.text : c.caption;
        EXPECT_EQ(shown, d.captionOrText) << d.name;
        EXPECT_EQ(c.visible, d.visible) << d.name;
    }
    EXPECT_EQ(
        w["chkDept"].tooltip,
        "Check to use the Department found in the Input file.  Uncheck to use the \"Home\" department in "
        "Corvantis.");
    EXPECT_EQ(w["txtReg"].tooltip, "Enter the Earning Code for \"Regular Hours\"");
    EXPECT_EQ(w["txtAdjH"].tooltip, "Enter the Earning Code ");
    EXPECT_EQ(w["lbl15"].tooltip, "INC");
    EXPECT_EQ(w["txt40DE"].tooltip, "\"E\" for Earning, \"D\" for Deduction");
    EXPECT_EQ(w["chkPayRate"].value, 0);
    EXPECT_EQ(w["chkXref"].value, 1);
    EXPECT_EQ(w["cmboWG2"].text, "WG2");
    EXPECT_EQ(w["cmboWG2"].items,
              (std::vector<std::string>{"None", "Division", "Branch", "Department", "Team"}));

    const auto& systems = w["PickTC"].items;
    // Asserted before the indexing below, which would read past the end of a shorter list. With
    // 229 entries the valid indexes run from 0 to 228.
    ASSERT_EQ(systems.size(), 229u);
    EXPECT_EQ(systems.front(), "ABRA");
    EXPECT_EQ(systems[6], "ADP/Aspect");
    // Positions matter as much as names, because the settings file stores the selection as an
    // index. An entry inserted before this one would make a saved 126 select a different system.
    EXPECT_EQ(systems[126], "Lathem");
    EXPECT_EQ(systems[129], "Lathern");
    EXPECT_EQ(systems.back(), "Yellow Dog");
}

TEST(CategoryRowOrders, StoredAndScreenOrders) {
    std::string stored, screen;
    for (int i = 0; i < 15; ++i) {
        stored += CategoryRowsInStoredOrder()[i]->key + " ";
        screen += CategoryRowsInScreenOrder()[i]->key + " ";
    }
    EXPECT_EQ(stored, "Reg OT Dbl Tips Sales Misc Disb Abs Hol AdjH AdjD WaitReg WaitOT CCtip 15 ");
    EXPECT_EQ(screen, "Reg OT Dbl Tips Sales Hol Misc Disb Abs AdjH AdjD WaitReg WaitOT CCtip 15 ");
    // The 14 named rows come first and the numbered rows 15 to 42 follow, so row n stands at index
    // n - 1 and txt42 is at 41.
    EXPECT_EQ(CategoryRowsInStoredOrder()[41]->code, "txt42");
}

// A drive root already ends in a backslash and a folder does not, so joining folder and file name
// must add one in the second case and none in the first.
TEST_F(WindowTest, FileClickedInDriveRootAndInFolder) {
    WriteFile("root.csv", "x");
    WriteFile("Data/punch.csv", "x");
    MainWindow& w = NewWindow();
    ASSERT_TRUE(w.SetFolder("dirInput", "C:\\"));
    w.ClickFile("root.csv");
    EXPECT_EQ(w.Text("CvInputFile"), "C:\\root.csv");
    EXPECT_EQ(w.INFile, "C:\\root.csv");

    ASSERT_TRUE(w.SetFolder("dirInput", "c:\\data"));
    // The folder was given in lower case, and the path comes back with the spelling it has on
    // disk.
    EXPECT_EQ(w["dirInput"].path, "C:\\Data");
    // A folder change puts the folder into the box and leaves INFile on the file clicked before.
    EXPECT_EQ(w.Text("CvInputFile"), "C:\\Data");
    EXPECT_EQ(w.INFile, "C:\\root.csv");
    w.ClickFile("punch.csv");
    EXPECT_EQ(w.Text("CvInputFile"), "C:\\Data\\punch.csv");
    EXPECT_EQ(w.INFile, "C:\\Data\\punch.csv");
    // The folder is taken from INFile and keeps its closing backslash, so a file name can be
    // appended directly.
    EXPECT_EQ(w.ExtractInputPath(), "C:\\Data\\");
}

TEST_F(WindowTest, FileListFollowsTheMask) {
    WriteFile("In/a.CSV", "x");
    WriteFile("In/b.txt", "x");
    WriteFile("In/c.csv", "x");
    MainWindow& w = NewWindow();
    ASSERT_TRUE(w.SetFolder("dirInput", "C:\\In"));
    EXPECT_EQ(w["filInput"].items, (std::vector<std::string>{"a.CSV", "b.txt", "c.csv"}));
    // Assigning the pattern does not go through a handler, so the event is raised by hand to
    // refill the list. The match ignores case: "*.csv" keeps a.CSV as well as c.csv.
    w["filInput"].pattern = "*.csv";
    w.Raise("filInput_PatternChange");
    EXPECT_EQ(w["filInput"].items, (std::vector<std::string>{"a.CSV", "c.csv"}));
    // A selection starts again from "*.*".
    w.SetListIndex("PickTC", 3);
    EXPECT_EQ(w["filInput"].pattern, "*.*");
    EXPECT_EQ(w["filInput"].items.size(), 3u);
    EXPECT_EQ(w.Text("CvInputFile"), "C:\\In");
}

TEST_F(WindowTest, UnreadableDriveFallsBackToDriveC) {
    WriteFile("Data/x.csv", "x");
    MainWindow& w = NewWindow();
    ASSERT_TRUE(w.SetFolder("dirInput", "C:\\Data"));
    // Set without a click, to show that a failed drive change leaves the chosen file alone.
    w.INFile = "C:\\Data\\x.csv";
    w.SetDrive("drvInput", "q:");
    ASSERT_EQ(prompts->messages, (std::vector<std::string>{"That Drive is not available"}));
    EXPECT_EQ(prompts->titles[0], "Zentio");
    EXPECT_EQ(w["drvInput"].path, "q:");  // the list keeps showing the drive that failed
    // "c:" is drive C's current folder.
    EXPECT_EQ(w["dirInput"].path, "C:\\Data");
    EXPECT_EQ(w.Text("CvInputFile"), "C:\\Data");
    EXPECT_EQ(w.INFile, "C:\\Data\\x.csv");

    w.SetDrive("drvOutput", "d:");
    EXPECT_EQ(prompts->messages.size(), 2u);
    // No output folder was ever chosen here. The fallback is drive C's current folder, which the
    // input list set to C:\Data, so both folder lists share it.
    EXPECT_EQ(w["dirOutput"].path, "C:\\Data");
    EXPECT_EQ(w.Text("CvOutputPath"), "C:\\Data");
}

TEST_F(WindowTest, DriveZIsTheHostRoot) {
    MainWindow& w = NewWindow();
    // The window knows just these two drives, which is why q: and d: are refused in the test
    // above.
    EXPECT_EQ(w.Drives(), (std::vector<std::string>{"c:", "z:"}));
    w.SetDrive("drvOutput", "z:");
    EXPECT_TRUE(prompts->messages.empty());
    EXPECT_EQ(w.Text("CvOutputPath"), "Z:\\");
}

TEST_F(WindowTest, HighlightedFolderEntryGoesIntoTheBox) {
    WriteFile("Out/Week1/keep", "x");
    MainWindow& w = NewWindow();
    ASSERT_TRUE(w.SetFolder("dirOutput", "C:\\Out"));
    ASSERT_EQ(w["dirOutput"].items, (std::vector<std::string>{"C:\\Out\\Week1"}));
    // The highlight is separate from the open folder: the box takes the highlighted entry's full
    // path, while the list's own path stays at C:\Out.
    w["dirOutput"].listIndex = 0;
    w.Raise("dirOutput_Change");
    EXPECT_EQ(w.Text("CvOutputPath"), "C:\\Out\\Week1");
    // A folder that does not exist is refused by the return value, and the list stays where it
    // was.
    EXPECT_FALSE(w.SetFolder("dirOutput", "C:\\Nowhere"));
    EXPECT_EQ(w["dirOutput"].path, "C:\\Out");
}

TEST_F(WindowTest, SamplePanelKeepsTheLastLine) {
    MainWindow& w = NewWindow();
    // Filled directly because no layout has run to supply sample lines.
    w["ShowSample"].items = {"*.csv", "1001,Smith,8.00"};
    w.Click("cmdShowSample");
    EXPECT_FALSE(w.Visible("cmdShowSample"));
    EXPECT_TRUE(w.Visible("cmdHideSample"));
    EXPECT_TRUE(w.Visible("ShowSample"));
    EXPECT_TRUE(w.Visible("txtSample"));
    w.SetListIndex("ShowSample", 1);
    EXPECT_EQ(w.Text("txtSample"), "1001,Smith,8.00");
    w.Click("cmdHideSample");
    EXPECT_TRUE(w.Visible("cmdShowSample"));
    EXPECT_FALSE(w.Visible("cmdHideSample"));
    EXPECT_FALSE(w.Visible("ShowSample"));
    EXPECT_FALSE(w.Visible("txtSample"));
    w.Click("cmdShowSample");
    // Hiding the panel changes visibility and leaves the text, so the line picked before is still
    // there. Choosing another system is what resets it.
    EXPECT_EQ(w.Text("txtSample"), "1001,Smith,8.00");
}

TEST_F(WindowTest, EdCheck) {
    struct Case {
        const char* box;
        const char* typed;
        const char* after;
        bool message;
    };
    // An accepted letter is raised to upper case. A refused one brings the message and the row's
    // own default, which is E for OT and CCtip but D for Disb. The Hol, AdjH and AdjD boxes are
    // not checked at all, so a lower-case x stays as typed.
    const Case cases[] = {
        {"txtRegDE", "s", "S", false},  {"txtOTDE", "", "E", true},     {"txtDisbDE", "x", "D", true},
        {"txt42DE", "m", "M", false},   {"txtCCtipDE", "?", "E", true}, {"txtHolDE", "x", "x", false},
        {"txtAdjHde", "x", "x", false}, {"txtAdjDde", "x", "x", false}, {"txtWaitRegDE", "h", "H", false},
    };
    for (const Case& c : cases) {
        // A fresh window for each case also starts with no messages, so the exact comparison below
        // sees those of this case alone.
        MainWindow& w = NewWindow();
        // Enter may refuse the text by its own rules, so it must succeed before leaving the box
        // can test the letter.
        ASSERT_TRUE(w.Enter(c.box, c.typed)) << c.box;
        w.LeaveBox(c.box);
        EXPECT_EQ(w.Text(c.box), c.after) << c.box;
        if (c.message) {
            EXPECT_EQ(prompts->messages,
                      (std::vector<std::string>{"Please enter E for Earnings, D for Deductions, H, M or S."}))
                << c.box;
            EXPECT_EQ(prompts->titles[0], "Zentio");
        } else {
            EXPECT_TRUE(prompts->messages.empty()) << c.box;
        }
    }
}

TEST_F(WindowTest, RowOperationsOnHiddenRows) {
    MainWindow& w = NewWindow();
    w.SetText("txtReg", "2");
    MainUIProperties& ui = w.UIProps();
    // Shown with another caption first, so that the hiding call has something to overwrite. Hiding
    // still writes the caption and the tooltips of label and code box, but keeps the E/D tooltip
    // and the typed code.
    ui.RegUIVisible(true, "Hours");
    ui.RegUIVisible(false, "Reg");
    for (const char* n : {"lblReg", "txtRegDE", "txtReg"}) EXPECT_FALSE(w.Visible(n)) << n;
    EXPECT_EQ(w["lblReg"].caption, "Reg");
    EXPECT_EQ(w["lblReg"].tooltip, "Reg");
    EXPECT_EQ(w["txtReg"].tooltip, "Reg");
    EXPECT_EQ(w["txtRegDE"].tooltip, "\"E\" for Earning, \"D\" for Deduction");
    EXPECT_EQ(w.Text("txtReg"), "2");

    ui.CCTipsUIVisible(true, "Charged Tips");
    EXPECT_TRUE(w.Visible("txtCCtipDE"));
    EXPECT_EQ(w["lblCCtip"].caption, "Charged Tips");
    ui.e33UIVisible(true, "Bonus");
    EXPECT_TRUE(w.Visible("lbl33"));
    EXPECT_EQ(w["txt33"].tooltip, "Bonus");

    // The Misc Text row works differently from the others: the caption set beforehand wins and the
    // text passed to the call is ignored.
    w["lblMiscText"].caption = "Per Payroll Hours";
    ui.MiscTextUIVisible(true, "Anything");
    EXPECT_TRUE(w.Visible("lblMiscText"));
    EXPECT_TRUE(w.Visible("txtMiscText"));
    EXPECT_EQ(w["lblMiscText"].caption, "Per Payroll Hours");
    ui.MinWageUIVisible(true);
    EXPECT_TRUE(w.Visible("txtMinWage"));
    EXPECT_EQ(w["lblMinWage"].caption, "Min Wage");
    EXPECT_EQ(w["lblMinWage"].tooltip, "");
    // UIProps returns the same object on each call, so the reference taken at the top stays
    // usable.
    EXPECT_EQ(&ui, &w.UIProps());
}

// A layout that changes everything a layout may change, to see the next selection put it back.
bool NoisyLayout(MainWindow& w, const std::string& system) {
    // Returning true means the system has a layout. Every system but Hooters is left untouched, so
    // the selection after it shows the reset state and nothing added by a layout.
    if (system != "Hooters") return true;
    w["chkBr"].caption = "Shift";
    w["chkBr"].visible = true;
    w["chkDiv"].caption = "Use EE Num?";
    w["labLocNum"].caption = "Department";
    w["labCoNum"].caption = "Branch Number";
    w["labpdEndDate"].caption = "Check End Date";
    w["lblMiscText"].caption = "Per Payroll Hours";
    w["pdEndDate"].visible = false;
    w["labpdEndDate"].visible = false;
    w.UIProps().e30UIVisible(true, "Meal");
    w.UIProps().HolUIVisible(true, "Vacation");
    w["cmdTM"].caption = "Department Breakout";
    w["cmdTM"].visible = true;
    w.SetDeptTitle("Department Breakout");
    // These two are values rather than design state, so unlike the captions around them they must
    // survive the next selection.
    w.SetValue("chkBr", 0);
    w.SetText("txtMinWage", "5.15");
    w["ShowSample"].items.push_back("*.txt");
    return true;
}

TEST_F(WindowTest, SelectionStartsFromTheDesignState) {
    MainWindow& w = NewWindow();
    w.applyLayout = NoisyLayout;
    w.SetText("txtHol", "10");
    w.SetListIndex("PickTC", 92);  // Hooters
    ASSERT_EQ(w.SelectedSystem(), "Hooters");
    // Proves that the layout really ran; without it the checks after the reset could pass on a
    // window that never changed.
    ASSERT_EQ(w["chkBr"].caption, "Shift");
    // ABRA gets no changes from NoisyLayout, so whatever is seen from here on comes from the
    // reset.
    w.SetListIndex("PickTC", 0);
    EXPECT_EQ(w["chkBr"].caption, "Branch");
    EXPECT_FALSE(w.Visible("chkBr"));
    EXPECT_EQ(w["chkDiv"].caption, "Division");
    EXPECT_EQ(w["labLocNum"].caption, "Location/Store #");
    EXPECT_EQ(w["labCoNum"].caption, "Company Number");
    EXPECT_EQ(w["labpdEndDate"].caption, "Period Ending Date");
    EXPECT_EQ(w["lblMiscText"].caption, "Misc Text");
    EXPECT_TRUE(w.Visible("pdEndDate"));
    EXPECT_TRUE(w.Visible("labpdEndDate"));
    EXPECT_EQ(w["lbl30"].caption, "lbl30");
    EXPECT_EQ(w["lbl30"].tooltip, "");
    EXPECT_EQ(w["txt30"].tooltip, "Enter the Earning Code");
    EXPECT_EQ(w["lblHol"].tooltip, "HOL, HO, H");
    // The layout had named this row Vacation. The reset restores the tooltip of the code box while
    // the code 10 in it stays.
    EXPECT_EQ(w["txtHol"].tooltip, "Holiday");
    EXPECT_EQ(w["txt15"].tooltip, "Enter Pay Code");
    EXPECT_FALSE(w.Visible("lbl30"));
    EXPECT_EQ(w["cmdTM"].caption, "Customize Time Manager");
    EXPECT_FALSE(w.Visible("cmdTM"));
    EXPECT_EQ(w.Dialogs().TMdeptTitle(), "Customize Time Manager");
    EXPECT_TRUE(w["ShowSample"].items.empty());
    // The reset value is a single blank, not an empty string.
    EXPECT_EQ(w.Text("txtSample"), " ");
    // The operator's values stay.
    EXPECT_EQ(w["chkBr"].value, 0);
    EXPECT_EQ(w.Text("txtMinWage"), "5.15");
    EXPECT_EQ(w.Text("txtHol"), "10");
    // The documented reset values.
    EXPECT_EQ(w["chkDept"].value, 1);
    EXPECT_EQ(w["chkPayRate"].value, 0);
    EXPECT_EQ(w["chkJob"].value, 1);
    for (const char* n : {"chkDept", "chkPayRate", "chkSSN", "chkJob", "txtReg", "txt15", "lblEarnCode"})
        EXPECT_FALSE(w.Visible(n)) << n;
    for (const char* n : {"cmdAssEcodes", "LocNum", "cmdLookup", "optNewFormat"})
        EXPECT_TRUE(w.Visible(n)) << n;
}

TEST_F(WindowTest, SystemWithoutLayoutShowsUnavailable) {
    MainWindow& w = NewWindow();
    // False reports that the system has no layout. The window then shows the notice, but still
    // resets the row captions and tooltips as for any selection.
    w.applyLayout = [](MainWindow&, const std::string&) { return false; };
    w.SetListIndex("PickTC", 5);
    EXPECT_TRUE(w.Visible("lblUnavailable"));
    EXPECT_TRUE(w.Visible("cmdAssEcodes"));
    EXPECT_FALSE(w.Visible("txtReg"));
    EXPECT_EQ(w["lblReg"].caption, "Reg");
    EXPECT_EQ(w["txtReg"].tooltip, "Reg");
    EXPECT_EQ(w["txtMisc"].tooltip, "Misc");
    EXPECT_EQ(w["txtHol"].tooltip, "Holiday");
    w.applyLayout = [](MainWindow&, const std::string&) { return true; };
    // Another selection is needed because the hook is consulted when a system is picked; replacing
    // it does not by itself remove the notice.
    w.SetListIndex("PickTC", 6);
    EXPECT_FALSE(w.Visible("lblUnavailable"));
}

TEST_F(WindowTest, ExtractInputPath) {
    MainWindow& w = NewWindow();
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"punch.csv", ""}, {"C:\\punch.csv", "C:\\"}, {"C:\\A\\B\\punch.csv", "C:\\A\\B\\"}};
    for (const auto& [in, out] : cases) {
        w.INFile = in;
        EXPECT_EQ(w.ExtractInputPath(), out) << in;
    }
}

TEST_F(WindowTest, EntriesTheFilesCannotHoldAreRefused) {
    MainWindow& w = NewWindow();
    // Sixty characters is the width of a settings line: this length is accepted, and the refused
    // cases add one character to reach 61.
    const std::string sixty(60, '7');
    EXPECT_TRUE(w.Enter("CoNum", sixty));
    EXPECT_EQ(w.Text("CoNum"), sixty);
    EXPECT_TRUE(prompts->messages.empty());

    struct Case {
        const char* box;
        std::string text;
    };
    // Besides length, the cases cover characters that would break a stored file: commas and quotes
    // in profile values, a line break in a one-line setting, and a second letter where a profile
    // keeps one.
    const Case refused[] = {
        {"CoNum", sixty + "7"},
        {"txtOT", sixty + "1"},
        {"txt40", sixty + "1"},
        {"txtMiscText", sixty + "1"},
        {"LocNum", "12,3"},
        {"LocNum", "1\"2"},
        {"txtReg", "2,3"},
        {"txtCCtipDE", ","},
        {"CoNum", "12\r3"},
        {"txtRegDE", "EE"},
        // The company keys the rows of the earning-code and dialog settings files, which quote it.
        {"CoNum", "12,3"},
        {"CoNum", "1\"23"},
    };
    for (const Case& c : refused) {
        const std::string before = w.Text(c.box);
        // One window serves all the cases, so earlier messages are cleared to let the count of one
        // belong to this entry.
        prompts->messages.clear();
        EXPECT_FALSE(w.Enter(c.box, c.text)) << c.box << " " << c.text;
        EXPECT_EQ(w.Text(c.box), before) << c.box;
        EXPECT_EQ(prompts->messages.size(), 1u) << c.box;
    }
    // A comma is fine where no profile keeps the value.
    EXPECT_TRUE(w.Enter("txt40", "4,1"));
    // A path may be longer than a settings line; at shut-down a fixed text is stored in its place.
    EXPECT_TRUE(w.Enter("CvInputFile", std::string(80, 'x')));
}

TEST_F(WindowTest, AboutAndDialogButtons) {
    MainWindow& w = NewWindow();
    w.Click("About");
    Form* about = w.Dialogs().Find("frmAbout");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->visible);
    EXPECT_EQ(about->caption, "About Zentio");
    EXPECT_EQ((*about)["lblTitle"].caption, "Zentio");
    EXPECT_EQ((*about)["lblVersion"].caption, "Version 107.1.1");
    about->Click("cmdOK");
    // OK hides the form without destroying it, so the pointer found earlier can still be read.
    EXPECT_FALSE(about->visible);

    w.SetText("CoNum", "555");
    w.Click("cmdKv8");
    ASSERT_NE(w.Dialogs().Find("frmKv8"), nullptr);
    EXPECT_TRUE(w.Dialogs().Find("frmKv8")->visible);
    w["cmdTM"].caption = "Department Breakout";
    w.Click("cmdTM");
    EXPECT_TRUE(w.Dialogs().Find("frmTMdept")->visible);
}

TEST_F(WindowTest, GenerateCallsTheRunOnce) {
    MainWindow& w = NewWindow();
    int runs = 0;
    // The lambda replaces the run and holds a reference to the local counter, so the button must
    // not be clicked through this hook after the test returns.
    w.runEntry = [&runs](MainWindow&) { ++runs; };
    w.Click("cmdInterface");
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace zentio::testing
