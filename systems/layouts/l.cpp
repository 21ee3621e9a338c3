// Layouts of the systems whose list text begins with "L".
// Sample lines that would show a person's name or number, an address or a business carry made-up values
// of the export's form.
#include "systems/layouts/tables.h"

namespace zentio {
namespace {

using namespace layout_steps;

// The two code boxes are preset with the export's fixed codes and shown without labels.
constexpr LayoutStep kLakeAustinSteps[] = {Hide("cmdAssEcodes"), Hide("lblLocLook"), Hide("cmdLookup"),
                                           Hide("labLocNum"),    Hide("LocNum"),     Show("lblEarnCode"),
                                           Text("txt15", "98"),  Show("txt15"),      Show("txt15DE"),
                                           Text("txt16", "99"),  Show("txt16"),      Show("txt16DE")};
// Each element is one line of the file, heading line first. The escaped quotes belong to the data:
// the export quotes its number, as in "10927", but leaves E and 40 bare. All three records carry
// code 40 and differ in their number and amount, 16.1, 3.5 and 434.3.
constexpr std::string_view kLakeAustinLines[] = {
    "ADPnumber,,,,,,Earning Code Letter,Earnings 5 Code #,,,,,,,,Earnings 5 Amount,,,,,,,,,,,",
    "\"10927\",\"\",,,,E,40,,,,,,,,16.1,1,,,,,,,,,,",
    "\"10841\",\"\",,,,E,40,,,,,,,,3.5,1,,,,,,,,,,",
    "\"10795\",\"\",,,,E,40,,,,,,,,434.3,1,,,,,,,,,,",
};
// The parts are matched by position: list text, routine name, file pattern, steps, sample lines.
// The two arrays have to be declared above the layout that uses them.
constexpr Layout kLakeAustin{"Lake Austin", "", "*.txt", kLakeAustinSteps, kLakeAustinLines};

// Lathem and Lathem v6 show the same period totals report.
constexpr LayoutStep kLathemSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                       Hide("LocNum"),     Hide("cmdAssEcodes"), Show("lblEarnCode"),
                                       Row("Reg", "Reg"),  Row("OT", "OT"),      Row("Dbl", "Sick"),
                                       Row("Hol", "Hol"),  Row("Tips", "Vac")};
// Literals with no comma between them join into one string, so these fourteen literals make eight
// lines; a comma added or dropped would split or merge lines without a compile error. The spaces
// are part of the sample, because they hold the columns in place: in the row with Id 517224183,
// 80.00 starts under Reg and 14.33 under OT 1.
constexpr std::string_view kLathemLines[] = {
    "Period Totals Report                                                                 12/20/11 "
    "Tue 05:06 PM",
    "Greystone Fabricators Inc.",
    "                           12/04/11 Sun - 12/17/11 Sat",
    "All Employees                                                                                   "
    "           ? Exception",
    " Employee Name           Id          Reg         OT 1       OT 2        OT 3       Sick        "
    "Hol         Vac        Pay",
    "Marlowe, Tessa           517224183   80.00       14.33      0.00        0.00       0.00        "
    "0.00        0.00       $0.00",
    "Quintard, Abel           604382957   80.00       9.87       0.00        0.00       0.00        "
    "0.00        0.00       $0.00",
    "Oakes, Lena              731605248   5.00        0.00       0.00        0.00       0.00        "
    "0.00        0.00       $0.00",
};
// A row's key need not match the report column it is paired with: the steps put Sick on the Dbl
// row and Vac on the Tips row, while Reg, OT and Hol keep their own names.
constexpr Layout kLathem{"Lathem", "initLathem", "*.txt", kLathemSteps, kLathemLines};

// The codes run from 1 to 6 in the order of the rows, so Hol, placed last, has 6, after Tips with
// 4 and Sales with 5. Moving a row is harmless to its code only if the pair moves together.
constexpr LayoutStep kLathemPayclockProSteps[] = {
    Hide("cmdAssEcodes"), Hide("lblLocLook"),  Hide("cmdLookup"), Hide("labLocNum"),
    Hide("LocNum"),       Show("lblEarnCode"), Row("Reg", "1"),   Row("OT", "2"),
    Row("Dbl", "3"),      Row("Tips", "4"),    Row("Sales", "5"), Row("Hol", "6")};
// The digit after E is run together with the figures behind it. The first line has 2 and ends that
// group in 0.05, the second has 1 and ends it in 74.87; 2 and 1 are the codes the steps give to OT
// and Reg.
constexpr std::string_view kLathemPayclockProLines[] = {
    "000734                           2000             E 2000000.0000000.05          000000.00",
    "000736                           2000             E 1000000.0000074.87          000000.00",
};
constexpr Layout kLathemPayclockPro{"Lathem Payclock Pro", "", "*.txt", kLathemPayclockProSteps,
                                    kLathemPayclockProLines};

// Repeats the Lathem steps and adds a Sales row with Bereav. The two arrays are separate, so a
// change to the common rows has to be made in both.
constexpr LayoutStep kLathemV6Steps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                         Hide("LocNum"),     Hide("cmdAssEcodes"), Show("lblEarnCode"),
                                         Row("Reg", "Reg"),  Row("OT", "OT"),      Row("Dbl", "Sick"),
                                         Row("Hol", "Hol"),  Row("Tips", "Vac"),   Row("Sales", "Bereav")};
// The same eight lines as kLathemLines, held as a second copy; the report has no Bereav column to
// match the extra row.
constexpr std::string_view kLathemV6Lines[] = {
    "Period Totals Report                                                                 12/20/11 "
    "Tue 05:06 PM",
    "Greystone Fabricators Inc.",
    "                           12/04/11 Sun - 12/17/11 Sat",
    "All Employees                                                                                   "
    "           ? Exception",
    " Employee Name           Id          Reg         OT 1       OT 2        OT 3       Sick        "
    "Hol         Vac        Pay",
    "Marlowe, Tessa           517224183   80.00       14.33      0.00        0.00       0.00        "
    "0.00        0.00       $0.00",
    "Quintard, Abel           604382957   80.00       9.87       0.00        0.00       0.00        "
    "0.00        0.00       $0.00",
    "Oakes, Lena              731605248   5.00        0.00       0.00        0.00       0.00        "
    "0.00        0.00       $0.00",
};
constexpr Layout kLathemV6{"Lathem v6", "initLathem6", "*.txt", kLathemV6Steps, kLathemV6Lines};

// Reg and OT keep their pairings but use HiddenRow in place of Row, and lblEarnCode is hidden with
// them.
constexpr LayoutStep kLathernSteps[] = {Hide("lblLocLook"),      Hide("cmdLookup"),    Hide("labLocNum"),
                                        Hide("LocNum"),          Hide("cmdAssEcodes"), Hide("lblEarnCode"),
                                        HiddenRow("Reg", "Reg"), HiddenRow("OT", "OT")};
constexpr std::string_view kLathernLines[] = {
    "000078                              0             E 100000.00000040.00            000000.00",
    "000078                              0             E 200000.00000007.25            000000.00",
    "000014                             12             E 100000.00000040.00            000000.00",
};
// Differs from "Lathem" only in "rn" for "m", yet it is an entry of its own, with its own routine
// name, steps and record form. Don't merge the two.
constexpr Layout kLathern{"Lathern", "initLathern", "*.txt", kLathernSteps, kLathernLines};

}  // namespace

std::span<const Layout* const> LayoutsL() {
    // The array is static because the returned span only points at it; a plain local array would
    // be gone once the function returned. The layouts are local to this file, so one left out of
    // this list can't be reached from elsewhere.
    static constexpr const Layout* kAll[] = {&kLakeAustin, &kLathem, &kLathemPayclockPro, &kLathemV6,
                                             &kLathern};
    return kAll;
}

}  // namespace zentio
