// Layouts of the systems whose list text begins with "A", except the ADP systems (a_adp.cpp) and the Aloha
// systems (a_aloha.cpp). Sample lines that would show a person's name or number, an address or a business
// carry made-up values of the export's form.
#include "systems/layouts/tables.h"

namespace zentio {
namespace {

using namespace layout_steps;

// The report prints code, name and figures; the button is hidden before the mask is set.
constexpr LayoutStep kAbraSteps[] = {Hide("cmdAssEcodes")};
// The lines stand in an array of their own at namespace scope because a Layout holds spans, not
// copies: the array must live as long as the entry that refers to it.
constexpr std::string_view kAbraLines[] = {
    "E01 Marlowe, Jane Q  265 21  $231.00  10",
    "D11 Tennant, Rick A  397   $450.67  20",
};
// The empty second field marks a layout without a named setup routine. The operator sees three
// sample lines: "*.xls", which ApplyLayout adds from the mask, and the two above.
constexpr Layout kAbra{"ABRA", "", "*.xls", kAbraSteps, kAbraLines};

// The first argument of Row is the key FindRow looks up, the second just the wording on screen.
// The two often differ: here the Dbl row reads "Salary", Tips reads "CTO" and Disb reads "Mile".
// Changing a caption is harmless to the lookup; changing a key to a name that is not in the row
// table makes ApplyLayout throw.
constexpr LayoutStep kAccessSteps[] = {Hide("cmdAssEcodes"), Hide("lblLocLook"),    Hide("cmdLookup"),
                                       Hide("labLocNum"),    Hide("LocNum"),        Show("lblEarnCode"),
                                       Row("Reg", "Reg"),    Row("OT", "OT"),       Row("Dbl", "Salary"),
                                       Row("Tips", "CTO"),   Row("Sales", "Bonus"), Row("Hol", "Hol"),
                                       Row("Misc", "Cell"),  Row("Disb", "Mile"),   Row("Abs", "Other")};
// With an empty sample the operator sees just the mask line "*.csv".
constexpr Layout kAccess{"Access", "", "*.csv", kAccessSteps, {}};

// The overtime rows are numbered on screen, OT as "OT1" and Dbl as "OT2", while their keys stay
// the same.
constexpr LayoutStep kAccroPrintV2_0Steps[] = {
    Hide("cmdAssEcodes"), Show("lblEarnCode"),  Row("Reg", "Reg"), Row("OT", "OT1"),   Row("Dbl", "OT2"),
    Row("Tips", "Vac"),   Row("Sales", "Sick"), Row("Hol", "Hol"), Row("Misc", "Othr")};
constexpr Layout kAccroPrintV2_0{"AccroPrint v2.0", "", "*.txt", kAccroPrintV2_0Steps, {}};

// A printed report: number and name, then six code/hours pairs (code in 7, hours in 5) and a dollar amount;
// the name column is as wide as the name needs, so the two lines differ in length.
constexpr std::string_view kAdiLines[] = {
    "    10234Hollis Anne Marie                       REG    40.00OT     22.07SI     00.00VA     "
    "00.00HO     00.00DB     00.00$$0000.00",
    "    10871Brandvold Peter James                       REG    35.50OT     00.00SI     00.00VA     "
    "00.00HO     00.00DB     00.00$$0248.50",
};
// The empty step list leaves the buttons, location controls and category rows as the reset left
// them; applying this entry changes the file pattern and the sample list alone.
constexpr Layout kAdi{"ADI", "", "*.txt", {}, kAdiLines};

// There are no Row steps, so this entry brings up no category row and changes no row caption.
constexpr LayoutStep kAdiV9_4_1Steps[] = {Hide("cmdAssEcodes"), Hide("lblLocLook"), Hide("cmdLookup"),
                                          Hide("labLocNum"), Hide("LocNum")};
// Trailing blanks belong to the text, since a string_view keeps the full length of the literal.
// The first line is padded behind its last figure and the second is not; trimming or evening them
// out would misstate the form of the export.
constexpr std::string_view kAdiV9_4_1Lines[] = {
    "  0455                            100             E S             "
    "3.75050531                                                   ",  // 127 characters
    "  1222                            700             E 1            71.25050531",
};
// This list text begins like the one of kAdi, but FindLayout compares whole texts, so neither
// entry can stand in for the other. An unlisted version number finds no layout at all.
constexpr Layout kAdiV9_4_1{"ADI v9.4.1", "", "*.txt", kAdiV9_4_1Steps, kAdiV9_4_1Lines};

// Sales and Misc are reused for sick and vacation time. The Row steps need not follow the row
// order of the window: each one addresses a different row, so their sequence does not change the
// result.
constexpr LayoutStep kAdsCustomSteps[] = {Hide("cmdAssEcodes"), Hide("lblLocLook"), Hide("cmdLookup"),
                                          Hide("labLocNum"),    Hide("LocNum"),     Hide("cmdKv8"),
                                          Row("Reg", "REG"),    Row("OT", "OT"),    Row("Hol", "HOL"),
                                          Row("Sales", "SICK"), Row("Misc", "VAC")};
// Each sample line is built from six literals that the compiler joins without a break or blank
// between them. The comma after the sixth ends the line; leaving one out would silently merge two
// lines into one of 800 characters. When a figure is edited, the blanks must be adjusted so that
// the line keeps its 400 characters.
constexpr std::string_view kAdsCustomLines[] = {
    "600815000122502120001328000000000000        0000000000000000000000000H0000000"
    "0000000000000S000000V000000                                                  "
    "                                                                             "
    "                                                                             "
    "                                                                             "
    "               ",  // 400 characters
    "600815001329500125004000000788000000        0000000000000000000000000H0000000"
    "0000000000000S000000V000000                                                  "
    "                                                                             "
    "                                                                             "
    "                                                                             "
    "               ",  // 400 characters
    "600815001856508802004000000851000000        0000000000000000000000000H0000000"
    "0000000000000S000000V000000                                                  "
    "                                                                             "
    "                                                                             "
    "                                                                             "
    "               ",  // 400 characters
    "600815002346504118004000002460000000        0000000000000000000000000H0000000"
    "0000000000000S000000V000000                                                  "
    "                                                                             "
    "                                                                             "
    "                                                                             "
    "               ",  // 400 characters
    "600815002452500125004000000997000000        0000000000000000000000000H0000000"
    "0000000000000S000000V000000                                                  "
    "                                                                             "
    "                                                                             "
    "                                                                             "
    "               ",  // 400 characters
    "600815002513504118004000001364000000        0000000000000000000000000H0000000"
    "0000000000000S000000V000000                                                  "
    "                                                                             "
    "                                                                             "
    "                                                                             "
    "               ",  // 400 characters
};
// The second field records the setup routine's name; neither FindLayout nor ApplyLayout reads it,
// so it has no effect on what the window shows.
constexpr Layout kAdsCustom{"ADS Custom", "initADSCustom", "*.txt", kAdsCustomSteps, kAdsCustomLines};

// The Tooltip steps must stay behind the Row steps. Row writes its caption into the tooltip of the
// row's code box, so a Row("Tips", "Vac") placed later would replace the long hint on txtTips with
// "Vac".
constexpr LayoutStep kAeV1_0_27_6Steps[] = {Hide("cmdAssEcodes"),
                                            Hide("lblLocLook"),
                                            Hide("cmdLookup"),
                                            Hide("labLocNum"),
                                            Hide("LocNum"),
                                            Row("Reg", "Reg"),
                                            Row("OT", "OT"),
                                            Row("Tips", "Vac"),
                                            Row("Sales", "Sick"),
                                            Row("Hol", "Hol"),
                                            Tooltip("txtTips", "Enter the Earning Code for Vacation Time"),
                                            Tooltip("txtSales", "Enter the Earning Code for Sick Time")};
// One number may fill several lines: 1007 appears three times, with H, 2 and 1 after the "E" and
// 8.00, 22.93 and 72.00 behind them. The blanks inside the lines hold the columns in place and
// must be kept.
constexpr std::string_view kAeV1_0_27_6Lines[] = {
    "  1006                         100600             E V000000.0000016.00            000000.00",
    "  1007                         000801             E H000000.0000008.00            000000.00",
    "  1007                         000801             E 2000000.0000022.93            000000.00",
    "  1007                         000801             E 1000000.0000072.00            000000.00",
};
// The version is part of the list text, so this entry and the next one, which differ in mask,
// steps and sample, are told apart by the whole text.
constexpr Layout kAeV1_0_27_6{"AE v1.0.27.6", "", "*.txt", kAeV1_0_27_6Steps, kAeV1_0_27_6Lines};

// The work-group export: options and work-group lists, no category rows; the check boxes keep their values.
constexpr LayoutStep kAeV1_0_28_616Steps[] = {
    Hide("lblLocLook"), Hide("cmdLookup"), Hide("labLocNum"),  Hide("LocNum"),
    Show("lblOver"),    Show("chkDept"),   Show("chkPayRate"), Show("chkSSN"),
    Show("chkDiv"),     Show("chkBr"),     Show("lblWG1"),     Show("lblWG2"),
    Show("lblWG3"),     Show("cmboWG1"),   Show("cmboWG2"),    Show("cmboWG3")};
// The first element is the heading with 23 columns, the others are data lines. The escaped quotes
// are part of the sample and matter: the name holds a comma, so cutting a data line at each comma
// gives 24 pieces instead of 23. The two data lines belong to one person and differ in Pay Des and
// Hours, 1 with 40.00 and 2 with 3.00.
constexpr std::string_view kAeV1_0_28_616Lines[] = {
    "Name,ID,SSN,Home WG1,Home WG2,Home WG3,Home Rate,Pay Class,Pay Des,Hours,Dollars,Effective Rate,"
    "Worked WG1,Worked WG2,Worked WG3,Period Start Date,Period End Date,WG1 Code,WG2 Code,WG3 Code,"
    "Worked WG1 Code,Worked WG2 Code,Worked WG3 Code",
    "\"Ostrander, Lena\",\"224\",000000000 ,1,7,1,0.0000,5,1,40.00,0.0000,0.0000,1,7,1,"
    "\"09/26/2005\",\"10/09/2005\",\"01\",\"07\",\"Default\",\"01\",\"07\",\"Default\"",
    "\"Ostrander, Lena\",\"224\",000000000 ,1,7,1,0.0000,5,2,3.00,0.0000,0.0000,1,7,1,\"09/26/2005\","
    "\"10/09/2005\",\"01\",\"07\",\"Default\",\"01\",\"07\",\"Default\"",
};
// Unlike most entries here, this one has no step for cmdAssEcodes, so that button keeps the state
// it had before the layout was applied.
constexpr Layout kAeV1_0_28_616{"AE v1.0.28.616", "", "*.csv", kAeV1_0_28_616Steps, kAeV1_0_28_616Lines};

// The mask is set after the hiding; it is still the first sample line.
constexpr LayoutStep kAkkenSteps[] = {Hide("cmdAssEcodes"),
                                      Hide("lblLocLook"),
                                      Hide("cmdLookup"),
                                      Hide("labLocNum"),
                                      Hide("LocNum"),
                                      Hide("cmdKv8"),
                                      Row("Reg", "Reg"),
                                      Row("OT", "OT"),
                                      Row("Dbl", "PTO"),
                                      Tooltip("txtDbl", "Enter the Earning Code for PTO Hours"),
                                      Row("Hol", "Hol"),
                                      Row("Misc", "Other"),
                                      Tooltip("txtMisc", "Enter the Earning Code for Other Expenses")};
// One heading line without data, written as two literals. The blank at the end of the first keeps
// "Total" and "Hours" apart once they are joined.
constexpr std::string_view kAkkenLines[] = {
    "Employee ID Payroll Provider ID First Name Middle Name  Last Name Week Ending D Rate Type Total "
    "Hours Rate Assignment Number Customer # Assign city  Assign State",
};
// The sample list gets two lines, the mask "*.csv" and the heading.
constexpr Layout kAkken{"Akken", "InitAkken", "*.csv", kAkkenSteps, kAkkenLines};

// Rows e15 to e25 and e29 to e31 are captioned with short codes; e26 to e28 have no step and keep
// their earlier state. Show makes chkDept visible but leaves its wording alone, hence the separate
// Caption step; its tick is not set either, as there is no Value step.
constexpr LayoutStep kAmpaySteps[] = {Hide("lblLocLook"),
                                      Hide("cmdLookup"),
                                      Hide("labLocNum"),
                                      Hide("LocNum"),
                                      Hide("cmdAssEcodes"),
                                      Show("chkDept"),
                                      Caption("chkDept", "Dept/Div/Br"),
                                      Row("Reg", "Reg"),
                                      Row("OT", "OT"),
                                      Row("e15", "V"),
                                      Row("e16", "D"),
                                      Row("e17", "B"),
                                      Row("e18", "H"),
                                      Row("e19", "J"),
                                      Row("e20", "L"),
                                      Row("e21", "M"),
                                      Row("e22", "R"),
                                      Row("e23", "11"),
                                      Row("e24", "12"),
                                      Row("e25", "AD"),
                                      Row("e29", "Ded-E"),
                                      Row("e30", "Ded-M"),
                                      Row("e31", "Ded-B")};
// The codes in the data are the captions of the rows above: D stands under Hours 3 Code with 24
// beside it, V and 11 under Earnings 3 Code with 415.96 and 665.38. Those are rows e16, e15 and
// e23. The runs of commas are empty columns and must keep their number: in the first data line
// nine of them carry 693.27 from File # to Reg Earnings, the twelfth column.
constexpr std::string_view kAmpayLines[] = {
    "Co Code,Batch ID,File #,Temp Rate,Reg Hours,O/T Rate,O/T Hours,Hours 3 Code,Hours 3 Amount,"
    "Earnings 3 Code,Earnings 3 Amount,Reg Earnings,Adjust ded code ,Adjust ded amount,Temp Dept",
    "p6d,epip6d15,371,,,,,,,,,693.27,,,150165",
    "p6d,epip6d15,371,,,,,,,V,415.96,277.31,,,150165",
    "p6d,epip6d15,2272,7.25,,,,,,11,665.38,,,,150121",
    "p6d,epip6d15,7554,9,,,,D,24,,,,,,150135",
};
constexpr Layout kAmpay{"Ampay", "initAmpay", "*.csv", kAmpaySteps, kAmpayLines};

// The sample lines come before the hiding; the Reg row is shown control by control.
constexpr LayoutStep kAngelFireSteps[] = {Show("lblEarnCode"), Show("txtRegDE"),     Show("txtReg"),
                                          Show("lblReg"),      Hide("cmdAssEcodes"), Hide("lblLocLook"),
                                          Hide("cmdLookup"),   Hide("labLocNum"),    Hide("LocNum")};
// The amounts have no fixed number of decimals: 13 stands next to 48.75 in the same column.
constexpr std::string_view kAngelFireLines[] = {
    "Co Code,Batch ID,File #,Temp Dept,Reg Earnings",
    "vfs,so1,20307,SKISO3,13",
    "vfs,so1,21164,SKISO2,48.75",
};
// Because the steps show the Reg controls one by one and use no Row step, the label keeps the
// caption, and label and code box the tooltips, that they had before.
constexpr Layout kAngelFire{"Angel Fire", "", "*.csv", kAngelFireSteps, kAngelFireLines};

// A caption equal to the row's key is not redundant: Row overwrites the label's caption and the
// tooltips of label and code box, so these rows read "Reg", "OT" and "Tips" whatever they showed
// before.
constexpr LayoutStep kAspectSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                       Hide("LocNum"),     Hide("cmdAssEcodes"), Row("Reg", "Reg"),
                                       Row("OT", "OT"),    Row("Tips", "Tips")};
// The names stand between pairs of apostrophes, two characters each, not between double quotes. A
// reader that honours double quotes alone would cut the name at its comma and find 14 fields
// instead of 13.
constexpr std::string_view kAspectLines[] = {
    "07/04/2010,172,''Quill, Mara'',1,Cashier,8,29.42,0,0,220.34,0,0,217",
    "07/04/2010,3583,''Reyburn, Tomas'',1,Bartender,3.65,5.98,0,43.65,0,43.65,0,0",
    "07/04/2010,5626,''Ostrander, Lena'',1,Server,3.65,8.77,0,65,624.54,5.29,59.71,586",
    "07/04/2010,2971,''Whitcombe, Dana'',1,Server,3.65,25.85,0,208.98,2095.88,33.17,175.81,1965",
};
constexpr Layout kAspect{"Aspect", "initAspect", "*.csv", kAspectSteps, kAspectLines};

}  // namespace

// The layouts above have internal linkage, so this function is how the rest of the program reaches
// them. An entry left out of the array still compiles but cannot be found by its text, and
// choosing it would end in ApplyUnavailable. The order matters just for equal list texts, where
// FindLayout takes the first.
std::span<const Layout* const> LayoutsA() {
    // Static because the returned span refers to the array without copying it; an automatic array
    // would be gone when the caller reads it.
    static constexpr const Layout* kAll[] = {&kAbra,      &kAccess,    &kAccroPrintV2_0, &kAdi,
                                             &kAdiV9_4_1, &kAdsCustom, &kAeV1_0_27_6,    &kAeV1_0_28_616,
                                             &kAkken,     &kAmpay,     &kAngelFire,      &kAspect};
    return kAll;
}

}  // namespace zentio
