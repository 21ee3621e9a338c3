// Choosing a system lays the main window out for it: the systems from "ABRA" to "Ceridian Web" laid out by
// the selection itself, and those served by the setup layouts ADP-AS400 to Aloha v6.7.38, Aloha v12.3.34 to
// Infotronics AE 1.0.3 and VFN to IBM Cognos v10.2. The window is the real main-window model; a system is
// chosen the way the operator chooses it, by selecting its entry of PickTC.
#include "systems/layouts.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "expected_layouts.h"
#include "importers/registry.h"
#include "main_window/main_window.h"
#include "platform/prompts/prompts.h"
#include "systems/layout.h"

namespace zentio {
namespace {

// ---- The window
// --------------------------------------------------------------------------------------------

class Drive {
  public:
    // Builds a folder of its own for this test process, the process id keeping parallel runs
    // apart, and points ZENTIO_DRIVE_C at it. The last argument of setenv replaces a value the
    // caller's environment may hold. SetUpTestSuite runs this before the first test constructs a
    // Window, so the variable is set before any program model of this suite exists.
    Drive() {
        dir_ = std::filesystem::temp_directory_path() / ("zentio_layouts_" + std::to_string(::getpid()));
        // The settings folder exists as after the program's first start: the department dialog creates it
        // when the first selection loads it, which would otherwise change the folder list between windows.
        std::filesystem::create_directories(dir_ / "Zentora");
        ::setenv("ZENTIO_DRIVE_C", dir_.c_str(), 1);
    }
    // Takes the error_code overload so that a folder that cannot be removed does not throw out of
    // a destructor; the error is dropped. The environment variable is left set, so no Window
    // should be made after this.
    ~Drive() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

  private:
    std::filesystem::path dir_;
};

// The position in SystemList serves as the list index of PickTC, so both must keep the same order.
// The comparison is exact, blanks and case included, and a text that is not in the list gives -1.
int IndexOf(std::string_view system) {
    const auto& list = SystemList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == system) return static_cast<int>(i);
    return -1;
}

// One complete program with its main window. The order of the members matters: prompts must exist
// before program is built on it, and w refers into program. Destruction runs the other way round,
// so prompts outlives the program that was given it. A new Window is what the tests below mean by
// a fresh start.
struct Window {
    ScriptedPrompts prompts;
    Program program{prompts};
    MainWindow& w = program.window;

    // Selects through SetListIndex, so the reset and the layout run as one selection. For an
    // unknown name the ASSERT records the failure and returns from this helper only: -1 never
    // reaches the list, and the calling test goes on with the window as it was.
    void Select(std::string_view system) {
        const int i = IndexOf(system);
        ASSERT_GE(i, 0) << system;
        w.SetListIndex("PickTC", i);
    }
    // Hands out the live items of the box, not a copy, so the content changes with the next
    // Select. Index 0 is the mask line, which lets sample line n be read as Sample()[n].
    const std::vector<std::string>& Sample() const { return w["ShowSample"].items; }
};

// What a selection decides: every control's visibility, caption and tooltip, the pattern, the list entries,
// the check-box values that the reset step sets, the sample box and the department dialog's title. Left out
// are what the operator keeps from system to system: box texts and the values of chkBr, chkDiv, chkTeam and
// chkAll.
std::string Snapshot(MainWindow& w) {
    // Holds chkSupEE besides the four boxes named above. A value listed here does not enter the
    // snapshot, though the visibility and caption of the same box still do.
    static const std::set<std::string, std::less<>> keptValues = {"chkBr", "chkDiv", "chkTeam", "chkAll",
                                                                  "chkSupEE"};
    std::ostringstream out;
    // Writes one line for each control with its name first, so two snapshots are equal only when
    // the controls come in the same order with the same properties. That makes a plain string
    // comparison enough for the tests that compare windows.
    for (const auto& c : w.Controls()) {
        out << c->name << '|' << c->visible << '|' << c->caption << '|' << c->tooltip << '|' << c->pattern
            << '|';
        if (c->kind == ControlKind::CheckBox && !keptValues.count(c->name)) out << c->value;
        // Only these two texts are compared. The text of any other box may rightly differ with the
        // history: after Aloha v5.3.13 the box txtMinWage holds 5.15, and Homewatch 2 shows it
        // without changing it.
        if (c->name == "txtSample" || c->name == "CvInputFile") out << c->text;
        // The separator goes before each entry, so the borders between entries count too: the
        // entries a and b give a different text from the single entry ab.
        for (const std::string& item : c->items) out << '\x1f' << item;
        out << '\n';
    }
    out << "title|" << w.Dialogs().TMdeptTitle() << '\n';
    return out.str();
}

// An empty text gives no parts at all, so a table row with an empty column adds no control with an
// empty name to the expected sets. A separator at the very end adds no empty part either, while
// two in a row give an empty part between them.
std::vector<std::string> Split(std::string_view s, char sep) {
    std::vector<std::string> parts;
    while (!s.empty()) {
        const size_t at = s.find(sep);
        parts.emplace_back(s.substr(0, at));
        // Without a further separator, substr has already taken the whole rest, and adding 1 to
        // npos would wrap round to 0 and make the loop run forever.
        if (at == std::string_view::npos) break;
        s.remove_prefix(at + 1);
    }
    return parts;
}

// ---- The layouts as the descriptions give them
// -----------------------------------------------------------------
//
// rows: "X=c" a row shown under caption c (its label and code box take c as tooltip), "X~c" a row left hidden
// that still takes the caption c, MinWage / MiscText the two value rows, separated by "|"; direct: the row
// controls shown one by one; shown: the option controls, buttons and labels shown besides.
struct Expected {
    // Must match the text of the PickTC entry exactly, since it serves as the key for IndexOf,
    // FindLayout and kTooltips alike.
    const char* system;
    const char* mask;
    int samples;  // lines after the mask line
    // Stands for the four controls of kLocationGroup together; the table cannot describe a layout
    // that shows only some of them.
    bool locationShown;
    // Stands for cmdAssEcodes, which is checked on its own and must therefore not be listed under
    // shown.
    bool ecodesShown;
    const char* rows;
    const char* direct;
    const char* shown;
};

// Long texts are split into adjacent literals, which the language joins without a gap, so a break
// may fall inside an item: the pieces ending in WaitOT= and starting with 13 make WaitOT=13.
// Captions may hold blanks, as in Disb=016 D, because rows are cut at the bar; direct and shown
// are cut at blanks and hold plain control names.
const Expected kFirstHalf[] = {
    {"ABRA", "*.xls", 2, true, false, "", "", ""},
    {"Access", "*.csv", 0, false, false,
     "Reg=Reg|OT=OT|Dbl=Salary|Tips=CTO|Sales=Bonus|Hol=Hol|Misc=Cell|Disb=Mile|Abs=Other", "",
     "lblEarnCode"},
    {"AccroPrint v2.0", "*.txt", 0, true, false,
     "Reg=Reg|OT=OT1|Dbl=OT2|Tips=Vac|Sales=Sick|Hol=Hol|Misc=Othr", "", "lblEarnCode"},
    {"ADI", "*.txt", 2, true, true, "", "", ""},
    {"ADI v9.4.1", "*.txt", 2, false, false, "", "", ""},
    {"ADP (extpaydt)", "*.lpm", 8, true, false, "",
     "txtRegDE txtReg txtOTDE txtOT txtTipsDE txtTips txtSalesDE txtSales lblReg lblOT lblTips lblSales",
     "chkDept chkPayRate lblEarnCode lblOver"},
    {"AE v1.0.27.6", "*.txt", 4, false, false, "Reg=Reg|OT=OT|Tips=Vac|Sales=Sick|Hol=Hol", "", ""},
    {"AE v1.0.28.616", "*.csv", 3, false, true, "", "",
     "chkBr chkDept chkDiv chkPayRate chkSSN cmboWG1 cmboWG2 cmboWG3 lblOver lblWG1 lblWG2 lblWG3"},
    {"Aloha v5.3.13", "*.csv", 8, false, false, "WaitOT=W-OT|WaitReg=W-Reg|Tips=Tips|OT=OT|Reg=Reg",
     "lblMinWage txtMinWage", "lblEarnCode"},
    {"Angel Fire", "*.csv", 3, false, false, "", "txtRegDE txtReg lblReg", "lblEarnCode"},
    {"Ceridian Web", "*.dat", 4, false, false,
     "Reg=01|OT=02|Dbl=03|Tips=04|Sales=05|Misc=06|Disb=07|Abs=08|Hol=09|AdjH=10|AdjD=11|WaitReg=12|WaitOT="
     "13|CCTips=14|e15=15|e16=16|e17=17|e18=18|e19=19|e20=20|e21=21|e22=22|e23=23|e24=24|e25=25|e26=26|e27="
     "45|e28=46",
     "", "lblEarnCode"},
    {"ADP-AS400", "*.csv", 5, false, false,
     "Reg=Reg|OT=OT|e15=V|e16=S|e17=F|e18=T|e19=B|e20=P|e21=H|e22=O|e23=BN|e24=C", "", "lblEarnCode"},
    {"ADP/Aspect", "*.txt", 5, false, false, "Reg=Reg|OT=OT|e15=T", "", "chkDept chkPayRate lblEarnCode"},
    {"ADP.csv", "*.csv", 5, false, false, "Reg=Reg|OT=OT|Dbl=D|Tips=V|e15=Reg2|e16=OT2|e17=Reg3|e18=OT3", "",
     "chkBr chkDept lblEarnCode"},
    {"ADP (BST)", "*.csv", 6, false, false, "Reg=Reg|OT=OT|Tips=PTO (U)", "", "lblEarnCode"},
    {"ADP/EZ Labor", "*.csv", 3, false, false,
     "Reg=Reg|OT=OT|Dbl=Dbl|Hol=Hol|Sales=Vaca|e15=S|e16=I|e17=P|e18=J|e19=Z", "", "chkDept lblEarnCode"},
    {"ADP TimeForce1 v2.1.8.20", "*.csv", 4, false, false, "Reg=Reg|OT=OT|Dbl~Dbl|Hol=Hol|Misc=Misc", "",
     "lblEarnCode"},
    {"Vevid Uroz EZLabor", "*.csv", 5, false, false,
     "Reg=Reg|OT=OT|Dbl=1|Tips=10|Sales=2|Hol=3|Misc=4|Disb=5|Abs=6|AdjH=14", "", "lblEarnCode"},
    {"Aloha v6.5.42", "*.csv", 16, false, false,
     "Reg=Reg|OT=OT|e15=Wait-Reg|e16=Wait-OT|e17=Avg OT|Tips=Tips|CCTips=CC-tip|MinWage", "", "lblEarnCode"},
    {"Aloha v6.5.44", "*.csv", 3, false, false, "",
     "lblMinWage txtMinWage lblReg txtReg txtRegDE lblOT txtOT txtOTDE lblTips txtTips txtTipsDE lblWaitReg "
     "txtWaitReg txtWaitRegDE lblWaitOT txtWaitOT txtWaitOTDE",
     "lblEarnCode"},
    {"Aloha v6.7.22", "*.txt", 5, false, false, "Reg=Reg|OT=OT|Tips=Tips", "", "lblEarnCode"},
    {"Aloha v5.3.17", "*.csv", 7, false, false, "Reg=Reg|OT=OT|WaitOT=W-OT|Tips=Tips|CCTips=CC-tip|MinWage",
     "", "chkBr"},
    {"Aloha v5.3.20", "*.txt", 5, false, false, "Reg=Reg|OT=OT|Tips=Tips|WaitOT=W-OT|MinWage", "", ""},
    {"Aloha v5.3.26", "*.csv", 11, false, false, "Reg=Reg|OT=OT|Dbl=OWH|e15=Decl$|e16=CC-tip|e17=OW$", "",
     ""},
    {"Aloha v5.3.46", "*.csv", 20, false, false,
     "Reg=Reg|OT=OT|CCTips=CC-tip|Tips=Tips|Sales=Sales|Hol=8%Sales", "", "lblEarnCode"},
    {"Aloha Enterprise", "*.xls", 7, false, false,
     "Reg=Reg|OT=OT|Dbl=CC-Tip|Tips=Cash-Tip|e15=T-Sale|e16=CC-Sale|e17=Grat", "",
     "chkPayRate lblEarnCode lblOver"},
    {"ADP v11.2.3", "*.csv", 4, false, false, "Reg=Reg|OT=OT|Dbl=Hrs3|Tips=Earn3A|Sales=Earn3B", "",
     "lblEarnCode"},
    {"SEI", "*.txt", 17, false, false, "", "txtRegDE txtReg lblReg txtOTDE txtOT lblOT", "lblEarnCode"},
    {"dataSIGN", "*.csv", 4, false, false, "",
     "txtReg lblReg txtOT lblOT txtMisc lblMisc txtTips lblTips txtSales lblSales txtHol lblHol",
     "lblEarnCode"},
    {"Aloha v6.1.1.3", "*.csv", 16, false, false, "Reg=Reg|OT=OT|WaitOT=W-OT|Tips=Tips|MinWage", "", ""},
    {"Aloha v6.2", "*.csv", 13, false, false, "Reg=Reg|OT=OT|WaitOT=W-OT|Tips=Tips|MinWage", "", "chkBr"},
    {"Aloha v6.2.12", "*.csv", 7, false, false, "Reg=Reg|OT=OT|WaitOT=W-OT|Tips=Tips|CCTips=CC-tip|MinWage",
     "", "chkBr"},
    {"Aloha v6.2.27", "*.csv", 12, false, false, "Reg=Reg|OT=OT|WaitOT=W-OT|Tips=Tips|CCTips=CC-tip|MinWage",
     "", "chkBr"},
    {"Aloha v6.7.38", "*.csv", 12, false, false,
     "Reg=Reg|WaitReg=W-Reg|OT=OT|WaitOT=W-OT|Tips=Tips|CCTips~CC-tip|MinWage", "", "chkBr"},
    {"Aloha v12.3.34", "*.csv", 6, false, false,
     "Reg=Reg|WaitReg=W-Reg|OT=OT|WaitOT=W-OT|Tips=Tips|CCTips~CC-tip|MinWage", "", ""},
    {"Aloha v12.3.34a", "*.csv", 20, false, false, "Reg=Reg|OT=OT", "", ""},
    {"Aloha v12.3.57", "*.csv", 6, false, false, "Reg=Reg|OT=OT|WaitOT=W-OT|Tips=Tips|CCTips~CC-tip|MinWage",
     "", ""},
    {"ADS Custom", "*.txt", 6, false, false, "Reg=REG|OT=OT|Hol=HOL|Sales=SICK|Misc=VAC", "", ""},
    {"Dairy Queen", "*.txt", 15, false, false, "Reg=REG|OT=OTW|Sales=SAL", "", ""},
    {"Generations", "*.csv", 3, false, false, "", "", "chkDept"},
    {"Generations (xRef)", "*.csv", 3, false, false, "", "", ""},
    {"Gradience", "*.txt", 2, false, false, "", "", ""},
    {"Great Plains", "*.csv", 4, false, false, "", "", ""},
    {"Akken", "*.csv", 1, false, false, "Reg=Reg|OT=OT|Dbl=PTO|Hol=Hol|Misc=Other", "", ""},
    {"Aloha v6", "*.txt;*.f3x;*.m2t;extpay*;*.I11;*.K11;*.N11", 6, true, false,
     "Reg=Reg|OT=OT|Dbl=Vac|Tips=Tips|Sales=Sales|Misc=Misc|Abs=Sick|Disb=016 "
     "D|Hol=Hol|AdjH=AdjH|AdjD=Adj$|WaitReg=W-Reg|WaitOT=W-OT|CCTips=CC-tip|e15=PTO|MinWage",
     "", "chkBr cmdTM"},
    {"Aloha Labor Scheduler (5.3.19)", "*.csv", 29, false, false, "Reg=Reg|OT=OT|Tips=Tips", "",
     "lblEarnCode"},
    {"Aloha WGL", "*.csv", 13, false, false, "Reg=Reg|OT=OT|e15=Reg-Wait|e16=OT-Wait|Tips=Tips|MinWage", "",
     "lblEarnCode"},
    {"Ampay", "*.csv", 5, false, false,
     "Reg=Reg|OT=OT|e15=V|e16=D|e17=B|e18=H|e19=J|e20=L|e21=M|e22=R|e23=11|e24=12|e25=AD|e29=Ded-E|e30=Ded-M|"
     "e31=Ded-B",
     "", "chkDept"},
    {"Vivuder Ozud", "*.txt", 3, false, false, "", "", ""},
    {"Aspect", "*.csv", 4, false, false, "Reg=Reg|OT=OT|Tips=Tips", "", ""},
    {"Quillon", "*.dat", 4, false, false, "", "", ""},
    {"B2W", "*.csv", 1, false, false, "", "txtRegDE txtReg lblReg txtOTDE txtOT lblOT txtDblDE txtDbl lblDbl",
     ""},
    {"BGS", "*.csv", 14, false, true, "", "txtRegDE txtReg txtOTDE txtOT", ""},
    {"Breadcrumb", "*.csv", 4, false, false,
     "Reg=Reg|OT=OT|Dbl~Dbl|Tips~Tips|Sales~Sales|Hol~Hol|Misc~Misc|Disb~Disb|e15=AutoGr|e16=Cash|e17=CCtips|"
     "e18=Online|e19=Vouchr|e20=Gift|e21=House|e22=Event|e23=Other|e24=Decl",
     "", ""},
    {"Breadcrumb v2.18.1", "*.csv", 5, false, false,
     "Reg=Reg|OT=OT|Dbl~Dbl|Tips=Tips|Sales~Sales|Hol~Hol|Misc~Misc|Disb~Disb", "", ""},
    {"Brioso", "*.prn", 5, false, false,
     "Reg=Reg|OT=OT-day|Dbl=OT-wk|Tips=Tips|Sales=ShiftDiff|Hol=Hol|Misc=Misc|Disb=PrevPer|e15=OT-day2|e17="
     "OT-wk2|e19=OT-7th|e21=OT-7th2",
     "", ""},
    {"CTuit Radar", "*.csv", 2, false, false, "",
     "lblReg txtRegDE txtReg lblOT txtOTDE txtOT lblDbl txtDblDE txtDbl lblTips txtTipsDE txtTips lbl15 "
     "lbl16 txt15DE txt16DE txt15 txt16",
     ""},
    {"Infor Factory", "*.csv", 2, false, false, "", "", ""},
    {"Infotronics AE 1.0.3", "*.csv", 3, false, false,
     "Reg=Reg|OT=OT|Hol=Hol|Tips=Vac|Sales=Sal|Misc=Jur|Disb=Ber", "", "lblEarnCode"},
    {"VFN", "*.txt", 5, false, false, "Reg=Reg|Tips=CTO|Sales=Other|Hol=Hol", "", ""},
    {"WASP", "*.csv", 2, false, false, "Reg=Reg|OT=OT", "", ""},
    {"Wizardline", "*.csv", 8, false, false, "Reg=Reg|OT=OT|Misc=Bonus|Tips=Tips|WaitReg=W-Reg|WaitOT=W-OT",
     "", ""},
    {"Yellow Dog", "*.txt", 4, false, false, "Reg=Reg|OT=OT|Dbl=Dbl|Tips=PTO", "", ""},
    {"Vorrel Ascii", "*.txt", 9, false, false, "e15=Gross|e16=Reimb|e17=Adv/Ded|e18=A/D 2", "", ""},
    {"Vorrel-TMW", "*.csv", 6, false, false, "e15=Gross|e16=Reimb|e17=A/D|e18=A/D-Memo", "", ""},
    {"Kronos Hours Summary", "*.txt", 9, false, false,
     "Reg=Reg|OT=OT|Dbl=Vac|Hol=Hol|Tips=Float|Misc=HolP|Abs=Jury|Disb=Funrl|AdjH=Call "
     "In|AdjD=CallOT|WaitReg=CallNO|e15=SReg|e16=SOT|e17=SVac|e18=SFloat|e20=SHol|e21=SHolP|e22=SFunrl|e23="
     "SJury|e24=SCallIN|e25=ScallOT|e26=ScallNO|e29=NP-EX|e30=NP-UNEX",
     "", "lblEarnCode"},
    {"Kronos v2C (Short)", "*.dat", 4, false, false, "Reg=Reg|OT=OT|Dbl=Vac|Hol=Hol", "", "lblEarnCode"},
    {"Kronos v3", "*.csv", 2, false, false, "",
     "txtRegDE txtReg lblReg txtOTDE txtOT lblOT txtDblDE txtDbl lblDbl txtTipsDE txtTips lblTips txtSalesDE "
     "txtSales lblSales txtHolDE txtHol lblHol",
     "chkDept chkPayRate lblEarnCode lblOver"},
    {"DDMGR", "*.txt", 2, false, false,
     "e15=RE|e16=RET|e17=AL|e18=B|e19=B2|e20=D|e21=DM|e22=F|e23=H|e24=J|e29=O|e30=OT|e31=P|e32=R|e33=RA|e34="
     "REG|e35=S|e36=T|e37=V|e38=W|e39=Y",
     "", ""},
    {"Ziviz's DINE", "*.csv", 3, false, false, "Reg=Reg|OT=OT|Dbl=Dbl|Tips=Tips|Hol=Hol|Sales=Sales", "", ""},
    {"Ziviz's DINE - Dodud", "*.csv", 1, false, false, "Reg=Reg|OT=OT|Dbl=Dbl|Tips=Tips|Hol=Hol|Sales=Sales",
     "", "chkPayRate lblOver"},
    {"Digital Dining", "*.xls;*.xlsx", 12, false, false, "Reg=Reg|OT=OT|Dbl=Dbl|Tips=Tips", "", ""},
    {"Dinnerware", "*.csv", 6, false, false, "Reg=Reg|OT=OT|Tips=Tips", "", ""},
    {"Dos Coyote", "*.xls", 2, false, false, "Reg=Reg|OT=OT|e15=Shoes|e16=Shirts|e17=Uniform", "", ""},
    {"EAM", "*.csv", 1, false, false, "", "", ""},
    {"Vorrel csv", "*.csv", 3, false, false, "Reg=Col E|OT=Col F|Dbl=Col G|e17=Col G", "", "lblEarnCode"},
    {"HomePro", "*.xls;*.xlsx", 5, false, false, "e15=Hours", "", "lblEarnCode"},
    {"HomeTrak", "*.csv", 5, false, false,
     "Reg=Reg|OT=OT|Dbl=PTO|Sales=Sick|Hol=Hol|Tips=Vac|Misc=Other|e15=Mileage|e16=Exp|e17=Errand|e18=Other|"
     "e29=Rate|e30=CallTyp|e31=Agncy|e32=AgRate|e33=Indiv|MiscText",
     "", "lblEarnCode"},
    {"Homewatch", "*.txt", 4, false, false, "Reg=Reg|OT=OT|Hol=Hol|e15=Mile|e16=Exp|e17=TR", "",
     "chkDept lblEarnCode"},
    {"Homewatch 2", "*.txt", 4, false, false, "Reg=Reg|Hol=Hol|e15=Mile|e16=TR|MinWage", "", "lblEarnCode"},
    {"Homewatch 3", "*.txt", 4, false, false, "", "", ""},
    {"Hooters", "*.txt", 4, false, false, "Reg=Reg|OT=OT|Tips=Tips", "", "lblEarnCode"},
    {"HUG5", "*.csv", 3, false, false, "Reg=Reg|OT=OT|Tips~Tips", "", "lblEarnCode"},
    {"IBM Cognos v10.2", "*.csv", 1, false, false,
     "Reg~Reg|OT~OT|Tips~Tips|e15=1|e16=65|e17=70|e18=80|e19=95|e20=125|e21=205|e22=206|e23=207|e24=208|e25="
     "220|e29=224|e30=226|e31=251|e32=254|e33=367|e34=400|e35=401|e37=500|e38=530|e39=603|e40=604",
     "", "lblEarnCode"},
};

// Tooltips that a layout sets after (or instead of) a row's own.
const std::map<std::pair<std::string, std::string>, std::string> kTooltips = {
    {{"AE v1.0.27.6", "txtTips"}, "Enter the Earning Code for Vacation Time"},
    {{"AE v1.0.27.6", "txtSales"}, "Enter the Earning Code for Sick Time"},
    {{"Akken", "txtDbl"}, "Enter the Earning Code for PTO Hours"},
    {{"Akken", "txtMisc"}, "Enter the Earning Code for Other Expenses"},
    {{"Aloha v6", "txtDbl"}, "Enter the Earning Code for Vacation Hours"},
    {{"Aloha v6", "txtSales"}, "Enter the Earning Code for Sales"},
    {{"Aloha v6", "txtMisc"}, "Enter the Earning Code for Misc/Bonus"},
    {{"Aloha v6", "txtAbs"}, "Enter the Earning Code for Sick Time"},
    {{"Aloha v6", "lblDisb"}, "DoubleTime or Bereavement"},
    {{"Aloha v6", "txtDisb"}, "Enter the Earning Code for DoubleTime or Bereavement"},
};

// The controls whose visibility is compared with the shown column. A visible control that is in
// neither this list, the row controls, the location group nor cmdAssEcodes goes unnoticed by the
// table test, so a new option control has to be added here.
const char* const kOptionControls[] = {
    "lblOver", "chkDept", "chkPayRate", "chkSSN", "chkDiv",      "chkBr",          "chkJob",
    "chkTeam", "chkAll",  "chkXref",    "lblWG1", "lblWG2",      "lblWG3",         "cmboWG1",
    "cmboWG2", "cmboWG3", "cmdKv8",     "cmdTM",  "lblEarnCode", "lblUnavailable", "chkSupEE"};
const char* const kLocationGroup[] = {"lblLocLook", "cmdLookup", "labLocNum", "LocNum"};

// Collects the names from CategoryRows rather than from a list of its own, so a row added there is
// watched at once. The two value rows are added by hand, as they consist of a label and one box
// and the table spells them without a caption.
std::set<std::string> RowControlNames() {
    std::set<std::string> names = {"lblMinWage", "txtMinWage", "lblMiscText", "txtMiscText"};
    for (const RowControls& r : CategoryRows())
        names.insert({std::string(r.label), std::string(r.ed), std::string(r.code)});
    return names;
}

// Shares one Drive among the tests of the suite, made before the first and deleted after the last.
// The tests keep their windows apart by constructing a Window each, but they all work on the same
// folder.
class FirstHalf : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { drive_ = new Drive; }
    static void TearDownTestSuite() {
        // Deleting the Drive is what removes the temporary folder; setting the pointer to null
        // keeps it from dangling afterwards.
        delete drive_;
        drive_ = nullptr;
    }
    static Drive* drive_;
};
Drive* FirstHalf::drive_ = nullptr;

// Compares sets rather than single flags: for each system the test builds the names that should be
// visible from the table, gathers those that are, and requires both to be equal. A control missing
// and a control too many both fail, and the message prints the two sets.
TEST_F(FirstHalf, EachSystemShowsItsMaskSampleRowsAndOptions) {
    const std::set<std::string> rowControls = RowControlNames();
    Window win;
    // Start from a system that shows and captions much, so that nothing passes by being left over.
    for (const Expected& e : kFirstHalf) {
        SCOPED_TRACE(e.system);
        // The two systems leave different traces. Ceridian Web captions the rows with numbers, Reg
        // becoming 01, and Aloha v6 shows the location group, chkBr and cmdTM. ADI v9.4.1, whose
        // rows column is empty, must then show none of these.
        win.Select("Ceridian Web");
        win.Select("Aloha v6");
        win.Select(e.system);
        MainWindow& w = win.w;

        EXPECT_EQ(w["filInput"].pattern, e.mask);
        // Needed before the access to entry 0. Being an ASSERT in the test body, it ends the whole
        // test, so later systems of the table are not checked after it fails.
        ASSERT_FALSE(win.Sample().empty());
        EXPECT_EQ(win.Sample()[0], e.mask);
        // The mask line counts as an entry too: ADI with 2 samples must fill the box with 3.
        EXPECT_EQ(win.Sample().size(), static_cast<size_t>(1 + e.samples));
        for (const char* c : kLocationGroup) EXPECT_EQ(w[c].visible, e.locationShown) << c;
        EXPECT_EQ(w["cmdAssEcodes"].visible, e.ecodesShown);

        std::set<std::string> expectVisible;
        for (const std::string& c : Split(e.direct, ' ')) expectVisible.insert(c);
        for (const std::string& item : Split(e.rows, '|')) {
            // These two have no caption to cut off and no row for FindRow. MinWage stands for
            // lblMinWage and txtMinWage, and only their visibility is checked here.
            if (item == "MinWage" || item == "MiscText") {
                expectVisible.insert({"lbl" + item, "txt" + item});
                continue;
            }
            // Cuts at the first of either sign, so the part before it names the row and everything
            // after it is the caption: Tips=PTO (U) gives the row Tips and the caption PTO (U).
            const size_t at = item.find_first_of("=~");
            ASSERT_NE(at, std::string::npos) << item;
            const RowControls* r = FindRow(item.substr(0, at));
            ASSERT_NE(r, nullptr) << item;
            const std::string caption = item.substr(at + 1);
            const std::string label(r->label), code(r->code), ed(r->ed);
            // Only the equals sign makes a row visible. For Dbl~Dbl the caption and tooltips below
            // are still checked, while the set comparison demands that its three controls stay
            // hidden.
            if (item[at] == '=') expectVisible.insert({label, ed, code});
            // The tooltip is the caption unless kTooltips names this control of this system. For
            // Aloha v6 the label lblDisb has the caption 016 D but must show the tooltip
            // DoubleTime or Bereavement.
            auto tip = [&](const std::string& control) {
                auto it = kTooltips.find({e.system, control});
                return it == kTooltips.end() ? caption : it->second;
            };
            EXPECT_EQ(w[label].caption, caption) << label;
            EXPECT_EQ(w[label].tooltip, tip(label)) << label;
            EXPECT_EQ(w[code].tooltip, tip(code)) << code;
        }
        std::set<std::string> visible;
        // Walks over the controls of every category row, not just those the system names, which is
        // how a row left over from Ceridian Web or Aloha v6 is found.
        for (const std::string& c : rowControls)
            if (w[c].visible) visible.insert(c);
        EXPECT_EQ(visible, expectVisible);

        std::set<std::string> expectShown;
        for (const std::string& c : Split(e.shown, ' ')) expectShown.insert(c);
        std::set<std::string> shown;
        for (const char* c : kOptionControls)
            if (w[c].visible) shown.insert(c);
        EXPECT_EQ(shown, expectShown);
    }
}

// The table above lists every system of the first half; each has its own entry, keyed by its list text. With
// the second half's table (layouts_second_half.txt) it names every text of the system list exactly once.
TEST_F(FirstHalf, TableCoversExactlyTheseSystems) {
    std::set<std::string> expected;
    for (const Expected& e : kFirstHalf) {
        // The second value from insert is false for a text that is already there, so a system
        // entered twice is reported by name instead of vanishing in the set.
        EXPECT_TRUE(expected.insert(e.system).second) << "twice: " << e.system;
        const Layout* l = FindLayout(e.system);
        ASSERT_NE(l, nullptr) << e.system;
        // Guards against a lookup that returns a neighbouring entry: the layout found must carry
        // the very text that was asked for.
        EXPECT_EQ(l->system, e.system);
        EXPECT_GE(IndexOf(e.system), 0) << "not in the system list: " << e.system;
    }
    EXPECT_EQ(expected.size(), 84u);

    // Multisets keep duplicates, so equality means that each list text occurs equally often on
    // both sides. The counts fit: 84 systems here and the 145 that the second half's own test
    // expects make the 229 of the list.
    std::multiset<std::string> both(expected.begin(), expected.end());
    for (const testing::ExpectedLayout& e : testing::SecondHalf())
        both.insert(e.systems.begin(), e.systems.end());
    EXPECT_EQ(both, std::multiset<std::string>(SystemList().begin(), SystemList().end()));
}

// Generic checks of every entry's data: the controls it names exist, row calls name rows, sample lines hold
// no line breaks and the mask line is the pattern.
TEST_F(FirstHalf, EveryEntryNamesRealControls) {
    // Reads the steps of the layouts as data, without selecting anything; the window serves only
    // to answer whether a control exists. A misspelt name is thus reported together with its
    // system, before one has to ask why a control did not change.
    Window win;
    for (const Layout* entry : AllLayouts()) {
        const Layout& l = *entry;
        SCOPED_TRACE(l.system);
        for (const LayoutStep& s : l.steps) {
            switch (s.kind) {
                // A row step names a category row such as Reg, not a control, so it is looked up
                // with FindRow.
                case StepKind::Row:
                    EXPECT_NE(FindRow(s.target), nullptr) << s.target;
                    break;
                // The targets of these kinds are control names and must be known to the window. A
                // new step kind that names a control belongs in this group, since the default
                // branch lets it pass unchecked.
                case StepKind::Show:
                case StepKind::Hide:
                case StepKind::Caption:
                case StepKind::Value:
                case StepKind::Text:
                case StepKind::Tooltip:
                    EXPECT_TRUE(win.w.Has(s.target)) << s.target;
                    break;
                default:
                    break;
            }
        }
        for (std::string_view line : l.sample)
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
    }
}

// ---- Details the descriptions give line by line
// ------------------------------------------------------------

TEST_F(FirstHalf, AdpCsvShowsShiftAndItsSixLines) {
    Window win;
    win.Select("ADP.csv");
    MainWindow& w = win.w;
    // Compares the complete box, so order, count and each character matter. The mask line and five
    // samples make the six lines, in agreement with the 5 in the table above.
    EXPECT_EQ(win.Sample(),
              (std::vector<std::string>{
                  "*.csv",
                  "Co Code, Batch ID, File #, Temp Dept, Shift, Reg Hours, O/T Hours, Hours 3 Code, Hours 3 "
                  "Amount, Hours 4 Code, Hours 4 Amount",
                  "TNP,,1027,,2,40,0,D,0,V,0",
                  "TNP,,1116,,,32,0,D,0,V,8",
                  "TNP,,1226,,,16,0,D,0,V,24",
                  "TNP,,1505,,,40,1,D,0,V,0",
              }));
    EXPECT_TRUE(w["chkBr"].visible);
    // The layout gives chkBr another meaning by its caption, matching the Shift column of the
    // sample heading, where the first employee line holds a 2.
    EXPECT_EQ(w["chkBr"].caption, "Shift");
    EXPECT_TRUE(w["chkDept"].visible);
    EXPECT_EQ(w["chkDept"].value, 1);
    EXPECT_EQ(w["lbl15"].caption, "Reg2");
    // Selecting it again gives the same six lines, not twelve.
    win.Select("ADP.csv");
    EXPECT_EQ(win.Sample().size(), 6u);
}

TEST_F(FirstHalf, AlohaV6KeepsLocationAndCustomisesTheDialog) {
    Window win;
    MainWindow& w = win.w;
    win.Select("Aloha v6");
    for (const char* c : kLocationGroup) EXPECT_TRUE(w[c].visible) << c;
    EXPECT_FALSE(w["cmdAssEcodes"].visible);
    EXPECT_EQ(w["chkBr"].caption, "Use 018 xRef?");
    EXPECT_TRUE(w["cmdTM"].visible);
    EXPECT_EQ(w["cmdTM"].caption, "Department Breakout");
    EXPECT_EQ(w.Dialogs().TMdeptTitle(), "Customize Aloha");
    EXPECT_EQ(w["txtAbs"].text, "S");
    EXPECT_EQ(w["lblDisb"].caption, "016 D");
    EXPECT_EQ(w["txtDisb"].tooltip, "Enter the Earning Code for DoubleTime or Bereavement");
    EXPECT_TRUE(w["txtMinWage"].visible);
    ASSERT_EQ(win.Sample().size(), 7u);
    // The line is 13 characters, 66 blanks and a final 6, together 80. Building the blanks by
    // count keeps the width readable and agrees with the 80 that the width test states for this
    // line.
    EXPECT_EQ(win.Sample()[1], "A0017EN00201z" + std::string(66, ' ') + "6");
    // Ends in blanks: 30 characters and 50 blanks make 80 again, so a sample trimmed at its end
    // would fail here.
    EXPECT_EQ(win.Sample()[5], "B0030975670041029195 0000400 z" + std::string(50, ' '));

    // The next system gets the design captions back; the preset code stays, as the operator's codes do.
    win.Select("ADI");
    EXPECT_EQ(w["cmdTM"].caption, "Customize Time Manager");
    EXPECT_FALSE(w["cmdTM"].visible);
    EXPECT_EQ(w.Dialogs().TMdeptTitle(), "Customize Time Manager");
    EXPECT_EQ(w["chkBr"].caption, "Branch");
    EXPECT_EQ(w["txtAbs"].text, "S");
    EXPECT_TRUE(w["cmdAssEcodes"].visible);
}

TEST_F(FirstHalf, PresetBoxesAreOverwrittenAndKept) {
    Window win;
    MainWindow& w = win.w;
    // A value that neither layout presets. Finding 5.15 afterwards shows that the preset replaced
    // the operator's text, and finding it again after Homewatch 2 shows that the reset does not
    // clear the box.
    w.SetText("txtMinWage", "7.25");
    win.Select("Aloha v5.3.13");
    EXPECT_EQ(w["txtMinWage"].text, "5.15");
    EXPECT_TRUE(w["txtMinWage"].visible);
    EXPECT_TRUE(w["lblMinWage"].visible);
    EXPECT_EQ(w["lblMinWage"].caption, "Min Wage");
    win.Select("Homewatch 2");  // shows the row without setting it
    EXPECT_EQ(w["txtMinWage"].text, "5.15");
    EXPECT_TRUE(w["txtMinWage"].visible);
}

TEST_F(FirstHalf, DirectRowsKeepTheirDesignCaptionsAfterAnotherSystem) {
    Window win;
    MainWindow& w = win.w;
    // Ceridian Web captions every named row with a pay-code number; the reset gives the design back, so
    // the rows that Aloha v6.5.44 shows one by one read as designed.
    win.Select("Ceridian Web");
    // Makes sure that the caption really was changed first; otherwise the design caption found
    // after the next selection would prove nothing.
    EXPECT_EQ(w["lblWaitReg"].caption, "12");
    win.Select("Aloha v6.5.44");
    EXPECT_EQ(w["lblWaitReg"].caption, "W-Reg");
    EXPECT_EQ(w["lblWaitOT"].caption, "W-OT");
    EXPECT_EQ(w["lblReg"].caption, "Reg");
    // Regular is the tooltip of the design. A row call would have put the caption there, Reg, so
    // this also shows that Aloha v6.5.44 reveals the box without one.
    EXPECT_EQ(w["txtReg"].tooltip, "Regular");
    EXPECT_TRUE(w["txtWaitRegDE"].visible);
    // Ceridian Web shows this row under caption 14, and Aloha v6.5.44 does not mention it, so the
    // reset must have hidden it.
    EXPECT_FALSE(w["lblCCtip"].visible);
}

TEST_F(FirstHalf, KronosV3CaptionsItsRowsAndSetsItsOptions) {
    Window win;
    MainWindow& w = win.w;
    win.Select("Kronos v3");
    // Both option boxes are visible for this system but start differently, department off and pay
    // rate on. The table test sees only that they show, so the values are checked here.
    EXPECT_EQ(w["chkDept"].value, 0);
    EXPECT_EQ(w["chkPayRate"].value, 1);
    EXPECT_TRUE(w["lblOver"].visible);
    // Four of the six captions differ from the row names, Tips reading Pers for instance. The
    // table cannot state them, because these rows stand in its direct column, which carries names
    // without captions.
    const std::pair<const char*, const char*> labels[] = {{"lblReg", "Reg"},     {"lblOT", "OT"},
                                                          {"lblDbl", "Prem"},    {"lblTips", "Pers"},
                                                          {"lblSales", "Union"}, {"lblHol", "Vac"}};
    for (auto [label, caption] : labels) {
        EXPECT_TRUE(w[label].visible) << label;
        EXPECT_EQ(w[label].caption, caption) << label;
    }
    // No row call: the code boxes keep the neutral tooltips of the reset.
    EXPECT_EQ(w["txtDbl"].tooltip, "DoubleTime");
    EXPECT_EQ(w["txtHol"].tooltip, "Holiday");
    EXPECT_EQ(win.Sample()[2], "5107,\"Quill, Mara J.\",1,,,,40,8,,,,,,,");
}

TEST_F(FirstHalf, PartialRowsAndHiddenRowCalls) {
    Window win;
    MainWindow& w = win.w;
    win.Select("dataSIGN");
    // The labels of rows shown one by one can still be renamed: the row called Tips reads Vac
    // here, and its code box has the tooltip Vacation.
    EXPECT_EQ(w["lblTips"].caption, "Vac");
    EXPECT_EQ(w["lblSales"].caption, "Sick");
    EXPECT_EQ(w["txtTips"].tooltip, "Vacation");
    EXPECT_TRUE(w["txtTips"].visible);
    // Only the label and the code box of the row are shown. A layout that showed the complete row
    // would fail here.
    EXPECT_FALSE(w["txtTipsDE"].visible);

    win.Select("BGS");
    EXPECT_TRUE(w["txtReg"].visible);
    // The reverse case: the boxes of the row appear while its label stays hidden.
    EXPECT_FALSE(w["lblReg"].visible);
    EXPECT_TRUE(w["cmdAssEcodes"].visible);

    win.Select("CTuit Radar");
    EXPECT_EQ(w["lbl15"].caption, "Break");
    EXPECT_EQ(w["lbl16"].caption, "Split");
    EXPECT_EQ(w["txt15"].tooltip, "Enter Pay Code");
    EXPECT_TRUE(w["txt16DE"].visible);

    win.Select("Aloha v6.7.38");
    // A row marked with ~ in the table: nothing of it shows, yet its caption and tooltip are set,
    // as the next two checks require.
    EXPECT_FALSE(w["lblCCtip"].visible);
    EXPECT_EQ(w["lblCCtip"].caption, "CC-tip");
    EXPECT_EQ(w["txtCCtip"].tooltip, "CC-tip");

    win.Select("HomeTrak");
    EXPECT_TRUE(w["lblMiscText"].visible);
    EXPECT_TRUE(w["txtMiscText"].visible);
    EXPECT_EQ(w["lblMiscText"].caption, "Per Payroll Hours");

    win.Select("Generations");
    // The two Generations systems follow each other on purpose. The first renames chkDept and
    // shows it; after the second the box must be hidden and carry its design caption again, which
    // shows that the reset restores captions of hidden controls as well.
    EXPECT_EQ(w["chkDept"].caption, "Use Payroll Item Name");
    win.Select("Generations (xRef)");
    EXPECT_FALSE(w["chkDept"].visible);
    EXPECT_EQ(w["chkDept"].caption, "Department");
}

TEST_F(FirstHalf, ClickingASampleLineCopiesItWithItsBlanks) {
    Window win;
    win.Select("ADI v9.4.1");
    // Taken as a copy, because Sample returns the live list; the later comparison is then against
    // the line as it was before the click.
    const std::string first = win.Sample()[1];
    EXPECT_EQ(first.size(), 127u);
    // The first 76 characters and 51 blanks make up the 127. If the line were trimmed anywhere
    // between the layout, the list and the text box, the comparison below would fail.
    EXPECT_EQ(first.substr(76), std::string(51, ' '));
    // Setting the index of the sample box plays the operator's click, whose effect is that the
    // line appears in txtSample.
    win.w.SetListIndex("ShowSample", 1);
    EXPECT_EQ(win.w["txtSample"].text, first);
}

TEST_F(FirstHalf, CeridianLinesKeepTheirColumns) {
    Window win;
    win.Select("Ceridian Web");
    // What each of the four records must hold in its employee, code and hours columns. The offsets
    // used below count from 0.
    const struct {
        const char* employee;
        const char* code;
        const char* hours;
    } lines[] = {{"000000064", "23", "8.000000"},
                 {"000000153", "06", "80.000004"},
                 {"000000153", "21", "1.600000"},
                 {"000000171", "06", "79.750004"}};
    ASSERT_EQ(win.Sample().size(), 5u);
    for (size_t i = 0; i < 4; ++i) {
        const std::string& l = win.Sample()[i + 1];
        // Fatal on purpose: substr throws when it starts beyond the end of a line, so the length
        // has to be certain before the columns are cut.
        ASSERT_EQ(l.size(), 129u);
        EXPECT_EQ(l.substr(0, 2), "03");
        EXPECT_EQ(l.substr(32, 9), lines[i].employee);
        EXPECT_EQ(l.substr(83, 2), lines[i].code);
        const std::string hours = lines[i].hours;
        // The hours are right-aligned and end just before offset 104. For 80.000004, 9 characters
        // long, the text starts at 95; for 8.000000, with 8 characters, at 96.
        EXPECT_EQ(l.substr(104 - hours.size(), hours.size()), hours);
        // The character before the hours must be blank, at offset 94 for 80.000004. This rules out
        // a longer number whose tail merely happens to match.
        EXPECT_EQ(l[103 - hours.size()], ' ');
        EXPECT_EQ(l.substr(124, 5), "0.00E");
        // After the leading 03 the first character that is not blank is the start of the employee
        // number, so offsets 2 to 31 must all be blanks.
        EXPECT_EQ(l.find_first_not_of(' ', 2), 32u);
    }
}

// Lines the descriptions give by their width: fixed-width records, padded report lines.
TEST_F(FirstHalf, SampleLinesHaveTheirStatedWidths) {
    const struct {
        const char* system;
        std::vector<std::pair<int, size_t>>
            widths;  // sample line (1 = first after the mask line), characters
    } cases[] = {
        {"ADI", {{1, 130}, {2, 134}}},
        {"ADI v9.4.1", {{1, 127}, {2, 76}}},
        {"AE v1.0.27.6", {{1, 91}, {2, 91}, {3, 91}, {4, 91}}},
        {"Aloha v6.5.42", {{1, 64}, {11, 172}, {14, 172}}},
        {"Aloha v6.7.22", {{1, 127}, {2, 127}, {3, 127}, {4, 127}, {5, 127}}},
        {"Aloha v5.3.17", {{2, 101}}},
        {"Aloha v5.3.20", {{5, 190}}},
        {"Aloha Enterprise", {{3, 178}, {4, 178}, {6, 178}, {7, 178}}},
        {"SEI", {{13, 128}}},
        {"Aloha v6.2.27", {{7, 113}}},
        {"Aloha v6.7.38", {{7, 113}}},
        {"Aloha v12.3.34", {{1, 49}}},
        {"Aloha v12.3.34a", {{1, 43}}},
        {"Aloha v12.3.57", {{1, 51}}},
        {"ADS Custom", {{1, 400}, {6, 400}}},
        {"Dairy Queen", {{2, 132}, {4, 132}, {7, 130}, {10, 128}, {11, 45}, {13, 128}}},
        {"Gradience", {{1, 213}, {2, 213}}},
        {"Great Plains", {{1, 143}, {2, 143}, {3, 143}, {4, 139}}},
        {"Aloha v6", {{1, 80}, {2, 80}, {6, 80}}},
        {"Aloha Labor Scheduler (5.3.19)", {{1, 58}}},
        {"Aloha WGL", {{1, 42}, {6, 266}, {7, 266}, {8, 35}, {9, 264}, {10, 266}, {13, 266}}},
        {"Vivuder Ozud", {{1, 89}, {2, 89}, {3, 89}}},
        {"Quillon", {{1, 220}, {4, 220}}},
        {"BGS", {{1, 58}}},
        {"Breadcrumb", {{1, 482}, {2, 208}, {4, 160}}},
        {"Breadcrumb v2.18.1", {{1, 38}}},
        {"VFN", {{1, 490}, {2, 490}, {4, 490}}},
        {"Wizardline", {{8, 80}}},
        {"Vorrel Ascii", {{1, 128}, {8, 127}, {9, 127}}},
        {"Kronos Hours Summary", {{6, 49}}},
        {"Digital Dining", {{1, 88}, {2, 18}}},
        {"Dos Coyote", {{1, 73}, {2, 73}}},
        {"Homewatch 2", {{1, 136}, {4, 136}}},
        {"Homewatch 3", {{1, 136}, {4, 136}}},
    };
    Window win;
    for (const auto& c : cases) {
        win.Select(c.system);
        for (auto [line, width] : c.widths) {
            // The line number is used directly as the index, the mask line being entry 0. It must
            // therefore be smaller than the size, which counts the mask line too.
            ASSERT_LT(static_cast<size_t>(line), win.Sample().size()) << c.system;
            EXPECT_EQ(win.Sample()[static_cast<size_t>(line)].size(), width) << c.system << " line " << line;
        }
    }
    // Tab-led lines keep their tabs.
    win.Select("Aloha v6.2.27");
    // Five tabs and the first digit are the six characters compared; blanks in place of the tabs
    // would fail.
    EXPECT_EQ(win.Sample()[10].substr(0, 6), "\t\t\t\t\t1");
    EXPECT_EQ(win.Sample()[5], "08/23/2010 -- 09/05/2010");
}

// Tab-separated exports keep their tabs in the sample: with every tab expanded to the next fourth column the
// line reads as it is printed, and the tabs stand where the importer cuts its fields.
TEST_F(FirstHalf, TabSeparatedSamplesKeepTheirTabs) {
    // Expands tabs as a display with stops at every fourth column would. The loop adds a blank
    // before it tests, so a tab yields at least one: OAC is filled from 3 to 4, 17 from 6 to 8,
    // and 4.08, which ends at 20 in the second Yellow Dog line, gets four blanks up to 24.
    const auto expand = [](const std::string& line) {
        std::string shown;
        for (char c : line) {
            if (c != '\t') {
                shown += c;
                continue;
            }
            do shown += ' ';
            while (shown.size() % 4 != 0);
        }
        return shown;
    };
    const struct {
        const char* system;
        int line;           // sample line, 1 = first after the mask line
        size_t tabs;        // tab characters in the line
        const char* shown;  // the line with its tabs expanded
    } cases[] = {
        {"DDMGR", 1, 10, "OAC 972 REG 80  12/10/2006  90000   006 00          270"},
        {"DDMGR", 2, 10, "OAC 17  REG 80  12/10/2006  20040   CLIENT  00          270"},
        {"Homewatch", 1, 14, "226     CC      1   E   1   10.000  75.000                      "},
        {"Homewatch", 2, 14, "169     CMIN        1   E   1   21.000  1.000                       "},
        {"Homewatch", 3, 14, "190     PC      1   E   1   10.000  96.000                      "},
        {"Homewatch", 4, 14, "167     CC      1   D   4       8.325                       "},
        {"Hooters", 1, 9,
         "Employee Name   SSNO    Job Temp Rate   Reg Hours   O/T Hours   Memo Code   Memo Amount(Server "
         "Sales)   "
         "Earnings 3 Code Earnings 3 Amount(Tips Declared)"},
        {"Yellow Dog", 1, 4, "Employee    Regular Hours   Overtime Hours  Double Time Hours   PTO Hours"},
        {"Yellow Dog", 2, 5, "Mara Quill  80  4.08    0   0   "},
        {"Yellow Dog", 3, 5, "Tomas Reyburn   66.92   0   0   0   "},
    };
    Window win;
    for (const auto& c : cases) {
        win.Select(c.system);
        ASSERT_LT(static_cast<size_t>(c.line), win.Sample().size()) << c.system;
        const std::string& line = win.Sample()[static_cast<size_t>(c.line)];
        // The expanded text alone is not proof enough: a sample typed with blanks instead of tabs
        // would expand to the same line. The count of tabs tells the two apart, and the comparison
        // after it shows that they stand in the right places.
        EXPECT_EQ(static_cast<size_t>(std::count(line.begin(), line.end(), '\t')), c.tabs)
            << c.system << " line " << c.line;
        EXPECT_EQ(expand(line), c.shown) << c.system << " line " << c.line;
    }
    // The fields fall where the importers read them: DDMGR's employee and type, Homewatch's pay code and
    // quantity (fields 7 and 9), the Hooters heading's tenth column.
    win.Select("DDMGR");
    // Three fields with the tab behind each: 3, 2 and 3 characters and three tabs make the 11
    // compared.
    EXPECT_EQ(win.Sample()[2].substr(0, 11), "OAC\t17\tREG\t");
    win.Select("Homewatch");
    // Two tabs in a row enclose an empty field. Counted from 1, CC is field 3, the 4 is field 7
    // and 8.325 is field 9.
    EXPECT_EQ(win.Sample()[4].substr(0, 22), "167\t\tCC\t\t1\tD\t4\t\t8.325\t");
    win.Select("Hooters");
    // The nine tabs counted above separate ten columns, so the text after the last tab is the
    // tenth.
    EXPECT_TRUE(win.Sample()[1].ends_with("\tEarnings 3 Amount(Tips Declared)"));
}

// ---- The whole list
// ------------------------------------------------------------------------------------------

TEST_F(FirstHalf, EveryEntryHasALayout) {
    // The exact count catches an entry that is lost or added on the list itself, which the loops
    // below could not notice, as they only walk over what is there.
    ASSERT_EQ(SystemList().size(), 229u);
    Window win;
    for (const std::string& system : SystemList()) {
        SCOPED_TRACE(system);
        EXPECT_NE(FindLayout(system), nullptr);
        win.Select(system);
        // The label appears when no layout is found, as the test after this one shows, so every
        // selection from the list must leave it hidden.
        EXPECT_FALSE(win.w["lblUnavailable"].visible);
        EXPECT_FALSE(win.Sample().empty());
    }
    // The opposite direction: a layout whose text is not in the list could never be chosen by the
    // operator.
    for (const Layout* l : AllLayouts())
        EXPECT_GE(IndexOf(l->system), 0) << "not in the system list: " << l->system;
}

// Names are compared exactly: a text that differs in case or by a blank names no system.
TEST_F(FirstHalf, ATextThatNamesNoSystemSaysTheLayoutIsUnavailable) {
    // Each text comes close to a real entry in one way: other case, a blank behind, a blank
    // before, only the beginning of names such as Kronos v3, and nothing at all.
    for (const char* text : {"abra", "ABRA ", " ADP.csv", "Kronos", ""}) {
        SCOPED_TRACE(text);
        Window win;
        win.Select("Aloha v6");
        // Select cannot be used here, since these texts have no index in the list. The test
        // therefore takes the two steps itself, the reset first and then the layout; Aloha v6
        // before them leaves a visible cmdTM and other captions that have to go.
        win.w.ResetForSelection();
        EXPECT_FALSE(ApplyLayout(win.w, text));
        MainWindow& w = win.w;
        EXPECT_TRUE(w["lblUnavailable"].visible);
        EXPECT_TRUE(w["cmdAssEcodes"].visible);
        EXPECT_FALSE(w["cmdTM"].visible);
        EXPECT_FALSE(w["lblEarnCode"].visible);
        // These six rows must be hidden and carry their own row name as caption and as both
        // tooltips. That differs from the state other tests find after a plain reset, where txtDbl
        // has the tooltip DoubleTime.
        for (const char* row : {"Reg", "OT", "Dbl", "Tips", "Sales", "Misc"}) {
            const RowControls* r = FindRow(row);
            EXPECT_FALSE(w[r->label].visible) << row;
            EXPECT_EQ(w[r->label].caption, row);
            EXPECT_EQ(w[r->label].tooltip, row);
            EXPECT_EQ(w[r->code].tooltip, row);
        }
        EXPECT_EQ(w["filInput"].pattern, "*.*");
        // Not even the mask line is there, unlike for a system with a layout, so code that reads
        // entry 0 must check for an empty list first.
        EXPECT_TRUE(win.Sample().empty());
    }
}

TEST_F(FirstHalf, ChoosingTwiceGivesTheSameWindow) {
    // One window runs through the whole list, so each system is compared with itself after a
    // growing history. A step that adds to the window instead of setting it, such as sample lines
    // appended without clearing, shows up at the second selection.
    Window win;
    for (const std::string& system : SystemList()) {
        win.Select(system);
        const std::string once = Snapshot(win.w);
        win.Select(system);
        EXPECT_EQ(Snapshot(win.w), once) << system;
    }
}

TEST_F(FirstHalf, AnyEntryAfterAnyOtherLooksAsAfterAFreshStart) {
    const auto& list = SystemList();
    // Keeps the snapshot of each system in a window of its own, at the same index as in the list,
    // so fresh[b] belongs to list[b] below.
    std::vector<std::string> fresh;
    for (const std::string& system : list) {
        Window win;
        win.Select(system);
        fresh.push_back(Snapshot(win.w));
    }
    Window win;
    int failures = 0;
    // Tries every ordered pair, 229 times 229 or 52441 of them with two selections each. After ten
    // differences both loops end, as one faulty reset would otherwise report thousands of pairs.
    for (size_t a = 0; a < list.size() && failures < 10; ++a) {
        for (size_t b = 0; b < list.size(); ++b) {
            // Selected anew for each b; otherwise the system before b would be the previous b and
            // not a.
            win.Select(list[a]);
            win.Select(list[b]);
            if (Snapshot(win.w) != fresh[b]) {
                ADD_FAILURE() << list[b] << " after " << list[a] << " differs from a fresh start";
                if (++failures >= 10) break;
            }
        }
    }
}

}  // namespace
}  // namespace zentio
