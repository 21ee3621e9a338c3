// Layouts of the systems whose list text begins with "H".
// Sample lines that would show a person's name or number, an address or a business carry made-up values
// of the export's form.
#include "systems/layouts/tables.h"

namespace zentio {
namespace {

using namespace layout_steps;

// Describes the exports whose list text starts with H, each as a table of screen steps, a table of
// sample lines and a Layout joining them. Steps name controls by string, so a misspelt name still
// compiles. LayoutsH publishes the layouts as a span of pointers, in list text order without
// regard to case.
constexpr LayoutStep kHomeProSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                        Hide("LocNum"),     Hide("cmdAssEcodes"), Show("lblEarnCode"),
                                        Row("e15", "Hours")};
constexpr std::string_view kHomeProLines[] = {
    "Payroll Review-Summary",
    "Client  Agency ID   Items   Hours   Units   Amt Supplies    Payor",
    "Quill, Mara   000123456   14   40.00   160   $320.00   $0.00 ",      // 61 characters
    "Reyburn, Tomas   000234567   32   87.00   348   $696.00   $0.00 ",   // 64 characters
    "Ostrander, Lena   000345678   14   78.00   312   $624.00   $0.00 ",  // 65 characters
};
// The pattern holds two alternatives, parted by a semicolon.
constexpr Layout kHomePro{"HomePro", "InitHomePro", "*.xls;*.xlsx", kHomeProSteps, kHomeProLines};

// The first argument of Row picks the row and the second is its caption, and the two need not
// agree: the Dbl row reads PTO here and the Tips row reads Vac. Misc and e18 both read Other, so
// only the row name tells them apart. The caption for lblMiscText follows MiscTextRow, which names
// the same label.
constexpr LayoutStep kHomeTrakSteps[] = {
    Hide("lblLocLook"),         Hide("cmdLookup"),
    Hide("labLocNum"),          Hide("LocNum"),
    Hide("cmdAssEcodes"),       Show("lblEarnCode"),
    Row("Reg", "Reg"),          Row("OT", "OT"),
    Row("Dbl", "PTO"),          Row("Sales", "Sick"),
    Row("Hol", "Hol"),          Row("Tips", "Vac"),
    Row("Misc", "Other"),       Row("e15", "Mileage"),
    Row("e16", "Exp"),          Row("e17", "Errand"),
    Row("e18", "Other"),        Row("e29", "Rate"),
    Row("e30", "CallTyp"),      Row("e31", "Agncy"),
    Row("e32", "AgRate"),       Row("e33", "Indiv"),
    MiscTextRow("lblMiscText"), Caption("lblMiscText", "Per Payroll Hours")};
// The name is written with a hyphen instead of a comma, which keeps every data line at the five
// fields of the heading. An employee may take several lines: 123 has 0.75 and 9 hours at the same
// rate, 9.75 together.
constexpr std::string_view kHomeTrakLines[] = {
    "EE ID ,Name,Hours,Rate,Type",
    "123,Quill- Mara,0.75,10,1 - Call type",
    "123,Quill- Mara,9,10,1 - Call type",
    "456,Reyburn- Tomas,8,18.72,1 - Call type",
    "789,Ostrander- Lena,1,17,1 - Call type",
};
constexpr Layout kHomeTrak{"HomeTrak", "InitHomeTrak", "*.csv", kHomeTrakSteps, kHomeTrakLines};

// Shows chkDept without giving it a caption. Mileage, expense and TR use the numbered rows e15 to
// e17.
constexpr LayoutStep kHomewatchSteps[] = {
    Hide("lblLocLook"),  Hide("cmdLookup"), Hide("labLocNum"), Hide("LocNum"),  Hide("cmdAssEcodes"),
    Show("lblEarnCode"), Show("chkDept"),   Row("Reg", "Reg"), Row("OT", "OT"), Row("Hol", "Hol"),
    Row("e15", "Mile"),  Row("e16", "Exp"), Row("e17", "TR")};
// Tab-separated lines, each field ended by a tab and further tabs after the ninth (with the tabs expanded to
// every fourth column, lines of 64, 68, 64 and 60 characters).
constexpr std::string_view kHomewatchLines[] = {
    "226\t\tCC\t\t1\tE\t1\t10.000\t75.000\t\t\t\t\t\t",
    "169\t\tCMIN\t\t1\tE\t1\t21.000\t1.000\t\t\t\t\t\t",
    "190\t\tPC\t\t1\tE\t1\t10.000\t96.000\t\t\t\t\t\t",
    "167\t\tCC\t\t1\tD\t4\t\t8.325\t\t\t\t\t\t",
};
// Empty fields count in the sample, since two tabs in a row enclose one. The E lines fill both the
// eighth and the ninth field, as in 10.000 and 75.000, while the D line leaves the eighth empty
// and has 8.325 in the ninth.
constexpr Layout kHomewatch{"Homewatch", "InitHomewatch", "*.txt", kHomewatchSteps, kHomewatchLines};

// Has no OT row and puts TR on e16, where the Homewatch steps have it on e17, so row names cannot
// be carried over from one Homewatch layout to another.
constexpr LayoutStep kHomewatch2Steps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                           Hide("LocNum"),     Hide("cmdAssEcodes"), Show("lblEarnCode"),
                                           Row("Reg", "Reg"),  Row("Hol", "Hol"),    Row("e15", "Mile"),
                                           Row("e16", "TR"),   MinWageRow()};
// Numbers are right-aligned: 3.000 has three blanks before it and 44.000 has two, so both end in
// the same column. The blanks are divided between two literals, and both parts count towards the
// 136 characters. The DD60 line has zeros in the first two amounts and 4.44 in the third; the EE
// lines are the other way round.
constexpr std::string_view kHomewatch2Lines[] = {
    "   202                            CC              DD60    0.000   "
    "0.000                 4.44                                            ",  // 136 characters
    "   185                            CC              EE05   15.000   "
    "3.000                 0.00                                            ",  // 136 characters
    "   190                            CC              EE01   10.750  "
    "44.000                 0.00                                            ",  // 136 characters
    "   160                            CC              EE01   10.750  "
    "59.500                 0.00                                            ",  // 136 characters
};
constexpr Layout kHomewatch2{"Homewatch 2", "InitHomewatch2", "*.txt", kHomewatch2Steps, kHomewatch2Lines};

// Hides lblEarnCode and sets up no rows. That is the difference from Homewatch 2, whose file
// pattern and sample text are the same.
constexpr LayoutStep kHomewatch3Steps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                           Hide("LocNum"),     Hide("cmdAssEcodes"), Hide("lblEarnCode")};
constexpr std::string_view kHomewatch3Lines[] = {
    "   202                            CC              DD60    0.000   "
    "0.000                 4.44                                            ",  // 136 characters
    "   185                            CC              EE05   15.000   "
    "3.000                 0.00                                            ",  // 136 characters
    "   190                            CC              EE01   10.750  "
    "44.000                 0.00                                            ",  // 136 characters
    "   160                            CC              EE01   10.750  "
    "59.500                 0.00                                            ",  // 136 characters
};
constexpr Layout kHomewatch3{"Homewatch 3", "InitHomewatch3", "*.txt", kHomewatch3Steps, kHomewatch3Lines};

// The two tooltips on the tips controls carry the same text as the caption of the Tips row that
// follows them.
constexpr LayoutStep kHootersSteps[] = {
    Hide("lblLocLook"),   Hide("cmdLookup"),   Hide("labLocNum"),          Hide("LocNum"),
    Hide("cmdAssEcodes"), Show("lblEarnCode"), Tooltip("txtTips", "Tips"), Tooltip("lblTips", "Tips"),
    Row("Reg", "Reg"),    Row("OT", "OT"),     Row("Tips", "Tips")};
// The heading is tab-separated (with the tabs expanded to every fourth column, "Employee Name   SSNO ...").
constexpr std::string_view kHootersLines[] = {
    "Employee Name\tSSNO\tJob\tTemp Rate\tReg Hours\tO/T Hours\tMemo Code\tMemo Amount(Server "
    "Sales)\tEarnings 3 Code\tEarnings 3 Amount(Tips Declared)",
    "Mara Quill   900112233   Hooters Girl   3.72   13.28   0   2   471.33   T   90",
    "Lena Ostrander   900445566   Hooters Girl   3.72   10.67   0   0   0       0",
    "Dana Whitcombe   900778899   Hooters Girl   3.79   6.57   0   2   638.02   T   64",
};
// The data lines of the sample part their fields with blanks, not with the tabs of the heading. In
// the first one, 13.28 regular hours and 0 overtime are followed by memo code 2 with 471.33 and
// earnings code T with 90. The second has no earnings code, which shows only as a longer run of
// blanks before the last 0.
constexpr Layout kHooters{"Hooters", "Inithooters", "*.txt", kHootersSteps, kHootersLines};

// Tips is set up as a hidden row, unlike Reg and OT, which are plain rows.
constexpr LayoutStep kHug5Steps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                     Hide("LocNum"),     Hide("cmdAssEcodes"), Show("lblEarnCode"),
                                     Row("Reg", "Reg"),  Row("OT", "OT"),      HiddenRow("Tips", "Tips")};
// Three heading lines and no employee line. After the number and name columns come 14 pairs of
// Regular and Overtime. The names for the first four pairs, columns 3 to 10, stand in the second
// line; the nine after them, and TOTAL, stand in the first line from column 11 on. The leading
// commas keep each name above its pair, so none may be dropped.
constexpr std::string_view kHug5Lines[] = {
    ",,,,,,,,,,NORTH QUARRY,NORTH QUARRY,RIDGE QUARRY,RIDGE QUARRY,HALE & MOSS OVERHEAD ,HALE & MOSS "
    "OVERHEAD ,SMALL PROJECTS,SMALL PROJECTS,ADMIN,ADMIN,MATERIALS,MATERIALS,CONCRETE,CONCRETE,CEDAR "
    "GRAVEL PIT,CEDAR GRAVEL PIT,MAINT.  SHOP,MAINT. SHOP,TOTAL",
    ",,GRANITE STATE DOT ,GRANITE STATE DOT,TOWN OF ELDON ,TOWN OF ELDON ,BAYSIDE HOMES ,BAYSIDE "
    "HOMES,Sites,Sites,,,,,,,,,,,,,,,,,,,",
    "Employee #,Name,Regular,Overtime,Regular,Overtime,Regular,Overtime,Regular,Overtime,Regular,"
    "Overtime,Regular,Overtime,Regular,Overtime,Regular,Overtime,Regular,Overtime,Regular,Overtime,"
    "Regular,Overtime,Regular,Overtime,Regular,Overtime,",
};
constexpr Layout kHug5{"HUG5", "InitHUG5", "*.csv", kHug5Steps, kHug5Lines};

}  // namespace

std::span<const Layout* const> LayoutsH() {
    // Must be static, as the span that is returned refers to this array and does not own it. The
    // span takes its length from the array, so adding a pointer here is enough to extend the
    // result.
    static constexpr const Layout* kAll[] = {&kHomePro,    &kHomeTrak, &kHomewatch, &kHomewatch2,
                                             &kHomewatch3, &kHooters,  &kHug5};
    return kAll;
}

}  // namespace zentio
