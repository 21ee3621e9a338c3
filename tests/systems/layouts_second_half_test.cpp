// The second half of the system list, checked layout by layout: after choosing a system the window must show
// that system's file mask and sample lines, exactly the category rows and option controls its layout offers
// (with their captions, tooltips, values and preset texts) and nothing of any other system. The expected
// windows are data (layouts_second_half.txt, read by systems/expected_layouts.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "expected_layouts.h"
#include "importers/registry.h"
#include "main_window/fixture.h"
#include "systems/layout.h"

namespace zentio {
namespace {

using testing::ExpectedLayout;
using testing::Pairs;
using testing::SecondHalf;

// Controls of a category row: caption label, E/D box, code box.
struct RowNames {
    std::string label, ed, code;
};
RowNames ControlsOf(const std::string& row) {
    if (row == "CCTips") return {"lblCCtip", "txtCCtipDE", "txtCCtip"};
    if (row == "AdjH" || row == "AdjD") return {"lbl" + row, "txt" + row + "de", "txt" + row};
    if (row[0] == 'e') return {"lbl" + row.substr(1), "txt" + row.substr(1) + "DE", "txt" + row.substr(1)};
    return {"lbl" + row, "txt" + row + "DE", "txt" + row};
}

// Every control whose visibility a layout decides.
std::vector<std::string> WatchedControls() {
    std::vector<std::string> names = {
        "lblMinWage",   "txtMinWage", "lblMiscText", "txtMiscText", "lblEarnCode", "lblUnavailable",
        "chkDept",      "chkPayRate", "chkSSN",      "chkDiv",      "chkBr",       "chkJob",
        "chkTeam",      "chkAll",     "chkXref",     "lblOver",     "lblWG1",      "lblWG2",
        "lblWG3",       "cmboWG1",    "cmboWG2",     "cmboWG3",     "cmdKv8",      "cmdTM",
        "cmdAssEcodes", "lblLocLook", "cmdLookup",   "labLocNum",   "LocNum",      "CoNum",
        "labCoNum",     "pdEndDate",  "labpdEndDate"};
    for (const char* r : {"Reg", "OT", "Dbl", "Tips", "CCTips", "Sales", "WaitOT", "Misc", "Disb", "Abs",
                          "AdjH", "AdjD", "WaitReg", "Hol"}) {
        RowNames n = ControlsOf(r);
        names.insert(names.end(), {n.label, n.ed, n.code});
    }
    for (int i = 15; i <= 42; ++i) {
        RowNames n = ControlsOf("e" + std::to_string(i));
        names.insert(names.end(), {n.label, n.ed, n.code});
    }
    return names;
}

// What stays visible after the selection's reset.
const std::set<std::string> kShownAfterReset = {"lblLocLook", "cmdLookup",    "labLocNum",
                                                "LocNum",     "cmdAssEcodes", "CoNum",
                                                "labCoNum",   "pdEndDate",    "labpdEndDate"};

std::string Property(MainWindow& w, const std::string& key) {
    if (key == "title") return w.Dialogs().TMdeptTitle();
    const size_t dot = key.find('.');
    const Control& c = w[key.substr(0, dot)];
    const std::string prop = key.substr(dot + 1);
    if (prop == "caption") return c.caption;
    if (prop == "tooltip") return c.tooltip;
    if (prop == "text") return c.text;
    if (prop == "value") return std::to_string(c.value);
    ADD_FAILURE() << "unknown property " << key;
    return {};
}

class SecondHalfLayouts : public testing::WindowTest {
  protected:
    MainWindow& Choose(const std::string& system) {
        MainWindow& w = program->window;
        const auto& list = SystemList();
        const auto it = std::find(list.begin(), list.end(), system);
        EXPECT_NE(it, list.end()) << system << " is not in the system list";
        w.SetListIndex("PickTC", static_cast<int>(it - list.begin()));
        return w;
    }

    static void ExpectLayout(MainWindow& w, const ExpectedLayout& e) {
        EXPECT_FALSE(w["lblUnavailable"].visible);
        EXPECT_EQ(w["filInput"].pattern, e.mask);
        const std::vector<std::string>& items = w["ShowSample"].items;
        ASSERT_EQ(items.size(), e.lines + 1);
        EXPECT_EQ(items[0], e.mask) << "the mask line";
        for (const auto& [n, text] : e.exact) EXPECT_EQ(items.at(n), text) << "sample line " << n;

        std::set<std::string> visible = kShownAfterReset;
        for (const std::string& h : e.hidden) visible.erase(h);
        for (const std::string& s : e.shown) visible.insert(s);
        for (const auto& [row, caption] : e.rows) {
            RowNames n = ControlsOf(row);
            visible.insert({n.label, n.ed, n.code});
        }
        if (e.minWage) visible.insert({"lblMinWage", "txtMinWage"});
        for (const std::string& c : WatchedControls())
            EXPECT_EQ(w[c].visible, visible.count(c) == 1)
                << c << (visible.count(c) ? " should show" : " should not show");

        auto overridden = [&e](const std::string& key) {
            return std::any_of(e.props.begin(), e.props.end(),
                               [&key](const auto& p) { return p.first == key; });
        };
        for (const Pairs* rows : {&e.rows, &e.hiddenRows})
            for (const auto& [row, caption] : *rows) {
                RowNames n = ControlsOf(row);
                EXPECT_EQ(w[n.label].caption, caption) << n.label;
                if (!overridden(n.label + ".tooltip")) {
                    EXPECT_EQ(w[n.label].tooltip, caption) << n.label;
                }
                if (!overridden(n.code + ".tooltip")) {
                    EXPECT_EQ(w[n.code].tooltip, caption) << n.code;
                }
            }
        for (const auto& [key, value] : e.props) EXPECT_EQ(Property(w, key), value) << key;
    }
};

TEST_F(SecondHalfLayouts, EachSystemShowsItsDocumentedLayout) {
    for (const ExpectedLayout& e : SecondHalf())
        for (const std::string& system : e.systems) {
            SCOPED_TRACE(system);
            NewWindow(false);
            ExpectLayout(Choose(system), e);
        }
}

// The same system chosen again, or chosen after systems whose layouts leave the most behind (captions of
// option boxes, a hidden period end date, relabelled rows, preset boxes), lays the window out the same way.
TEST_F(SecondHalfLayouts, ALayoutDoesNotDependOnTheSystemBefore) {
    const std::vector<std::string> before = {
        "SAILOR Poll", "Roro Dize", "Jantek v9.0", "POSiTouch (long .prn)",
        "QsrSoft",     "Maitre'D",  "TimeTrak",    "Millennium Soneto",
        "Kronos/ADP",  "Freight",   "Sage vX",     "Monolith"};
    NewWindow(false);
    for (const ExpectedLayout& e : SecondHalf())
        for (const std::string& system : e.systems) {
            SCOPED_TRACE(system);
            Choose(system);
            ExpectLayout(Choose(system), e);
            for (const std::string& b : before) {
                SCOPED_TRACE("after " + b);
                Choose(b);
                ExpectLayout(Choose(system), e);
            }
        }
}

TEST_F(SecondHalfLayouts, TheTableHoldsEverySystemOfThisHalfOnce) {
    std::multiset<std::string> documented;
    for (const ExpectedLayout& e : SecondHalf()) documented.insert(e.systems.begin(), e.systems.end());
    EXPECT_EQ(documented.size(), 145u);
    for (const std::string& s : documented) {
        EXPECT_EQ(documented.count(s), 1u) << s;
        const Layout* l = FindLayout(s);
        ASSERT_NE(l, nullptr) << s;
        EXPECT_EQ(l->system, s);
    }
}

// The layout table holds every text of the system list once: no entry hides another of the same text.
TEST_F(SecondHalfLayouts, TheLayoutTableHoldsEachListTextOnce) {
    std::multiset<std::string> texts;
    for (const Layout* l : AllLayouts()) texts.insert(std::string(l->system));
    const std::multiset<std::string> list(SystemList().begin(), SystemList().end());
    EXPECT_EQ(texts, list);
    EXPECT_EQ(texts.size(), 229u);
}

// What a layout presets into a box replaces the operator's text; check-box values of options that a layout
// only shows are the operator's and stay.
TEST_F(SecondHalfLayouts, PresetsReplaceTextsButShownOptionsKeepTheirValues) {
    MainWindow& w = NewWindow(false);
    w.SetText("txtMinWage", "7.25");
    Choose("Micros 3700 v4.1Br");
    EXPECT_EQ(w.Text("txtMinWage"), "5.85");
    Choose("SAILOR Poll");
    EXPECT_EQ(w.Text("txtMinWage"), "");
    Choose("Kronos v8");  // the next reset gives the label its caption back, not the box its text
    EXPECT_EQ(w["lblMinWage"].caption, "Min Wage");
    EXPECT_EQ(w.Text("txtMinWage"), "");

    w.SetText("txt15DE", "E");
    Choose("KanTime");
    EXPECT_EQ(w.Text("txt15DE"), "D");

    Choose("POSiTouch OTB");  // unticks the team box
    Choose("TimeCentre");
    EXPECT_TRUE(w["chkTeam"].visible);
    EXPECT_EQ(w["chkTeam"].caption, "Team");
    EXPECT_EQ(w["chkTeam"].value, 0);

    w.SetValue("chkBr", 1);
    w.SetValue("chkDiv", 1);
    Choose("KanTime");
    EXPECT_EQ(w["chkBr"].value, 1);
    EXPECT_EQ(w["chkDiv"].value, 1);
}

// The reset gives back what a layout took away: the period end date and the design captions of option
// boxes and labels, so a later layout that only shows a control shows it under its own caption.
TEST_F(SecondHalfLayouts, NothingOfOneLayoutShowsUnderTheNext) {
    MainWindow& w = NewWindow(false);
    for (const char* hides :
         {"Jantek v9.0", "Made2Manage v6.01", "Namely", "Prevail Pay 2", "Toast", "Sage vX"}) {
        SCOPED_TRACE(hides);
        Choose(hides);
        EXPECT_FALSE(w["pdEndDate"].visible);
        Choose("Cleaning Authority");
        EXPECT_TRUE(w["pdEndDate"].visible);
        EXPECT_TRUE(w["labpdEndDate"].visible);
    }
    Choose("QsrSoft");
    EXPECT_EQ(w["chkBr"].caption, "Management");
    Choose("POSiTouch (long .prn)");
    EXPECT_EQ(w["chkBr"].caption, "Branch");
    Choose("Roro Dize");
    Choose("KanTime");
    EXPECT_EQ(w["chkDiv"].caption, "Division");
    Choose("Maitre'D");
    Choose("ChronoTek");
    EXPECT_EQ(w["labCoNum"].caption, "Company Number");
    EXPECT_EQ(w["labpdEndDate"].caption, "Period Ending Date");
    Choose("Timeclock Plus v4.2.2.206");
    Choose("Squirrel v3.2");
    EXPECT_EQ(w["labLocNum"].caption, "Location/Store #");
    Choose("POSiTouch (long .prn)");  // captions rows 15 to 24 "1" ... "11"
    Choose("RBI");                    // shows row 17's neighbours directly
    EXPECT_EQ(w["lbl15"].caption, "Break");
    Choose("Kronos/ADP");
    Choose("Job Source");
    EXPECT_EQ(w["txtDbl"].tooltip, "DoubleTime");
}

// The buttons that open the settings dialogs, and the title the department dialog shows.
TEST_F(SecondHalfLayouts, DialogButtonsAndTheDepartmentDialogTitle) {
    MainWindow& w = NewWindow(false);
    Choose("Kronos v8");
    EXPECT_TRUE(w["cmdKv8"].visible);
    EXPECT_FALSE(w["cmdTM"].visible);
    for (const char* tm : {"Time Manager v2.8", "Time Manager v2.8 csv", "Time Manager v2.x",
                           "Time Manager v2.0", "Time Manager v1.8"}) {
        SCOPED_TRACE(tm);
        Choose("Kronos/ADP");
        Choose(tm);
        EXPECT_TRUE(w["cmdTM"].visible);
        EXPECT_FALSE(w["cmdKv8"].visible);
        EXPECT_EQ(w["cmdTM"].caption, "Customize Time Manager");
        EXPECT_EQ(w.Dialogs().TMdeptTitle(), "Customize Time Manager");
    }
    for (const char* kronos : {"Kronos/ADP", "Kronos v6 csv"}) {
        SCOPED_TRACE(kronos);
        Choose(kronos);
        EXPECT_TRUE(w["cmdTM"].visible);
        EXPECT_EQ(w["cmdTM"].caption, "Department Breakout");
        EXPECT_EQ(w.Dialogs().TMdeptTitle(), "Customize Kronos/ADP");
    }
    Choose("Kronos v6");
    EXPECT_FALSE(w["cmdTM"].visible);
    EXPECT_EQ(w.Dialogs().TMdeptTitle(), "Customize Time Manager");
}

}  // namespace
}  // namespace zentio
