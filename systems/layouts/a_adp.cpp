// Layouts of the ADP systems: every list text that begins with "ADP".
// Sample lines that would show a person's name or number, an address or a business carry made-up values
// of the export's form.
#include "systems/layouts/tables.h"

namespace zentio {
namespace {

using namespace layout_steps;

// The first argument of Row picks a row by key and the second is its caption, so a row can stand
// for something its key does not say. Here the Tips row is PTO, and the U in its caption is the
// code found under Hours 3 Code in the sample below.
constexpr LayoutStep kAdpBstSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                       Hide("LocNum"),     Hide("cmdAssEcodes"), Show("lblEarnCode"),
                                       Row("Reg", "Reg"),  Row("OT", "OT"),      Row("Tips", "PTO (U)")};
// Hours 3 Code and Hours 3 Amount occur four times under the same names, so a column cannot be
// found by name alone, and a row stops after its last filled pair. File 30125 has 70.00 regular
// hours and two U pairs, 10.00 and 12.00, which makes 22.00 hours under U. Blanks next to the
// commas belong to the fields until trimmed.
constexpr std::string_view kAdpBstLines[] = {
    "Co Code,Batch ID,File #,Temp Rate,Reg Hours,O/T Hours,Hours 3 Code,Hours 3 Amount,Hours 3 Code,"
    "Hours 3 Amount,Hours 3 Code,Hours 3 Amount,Hours 3 Code,Hours 3 Amount",
    "FY3 , 2, 10080, , 71.00, 0.00, U, 10.00",
    "FY3 , 2, 30024, , 80.00, 0.00",
    "FY3 , 2, 10120, , 70.00, 0.00, U, 10.00",
    "FY3 , 2, 30125, , 70.00, 0.00, U, 10.00, U, 12.00",
    "FY3 , 2, 30138, , 76.00, 0.00",
};
constexpr Layout kAdpBst{"ADP (BST)", "initADPBST", "*.csv", kAdpBstSteps, kAdpBstLines};

// Rows shown control by control: they keep the reset captions and tooltips.
constexpr LayoutStep kAdpExtpaydtSteps[] = {
    Hide("cmdAssEcodes"), Show("lblOver"),    Show("chkDept"),  Show("chkPayRate"), Show("lblEarnCode"),
    Show("txtRegDE"),     Show("txtReg"),     Show("txtOTDE"),  Show("txtOT"),      Show("txtTipsDE"),
    Show("txtTips"),      Show("txtSalesDE"), Show("txtSales"), Show("lblReg"),     Show("lblOT"),
    Show("lblTips"),      Show("lblSales")};
// Groups are split by blanks, not commas, and line lengths differ widely: "B347 z" has none of the
// later groups, so a read at fixed positions must check the length first. The z does not close
// every line either; the two lines with a 028192 group end without it.
constexpr std::string_view kAdpExtpaydtLines[] = {
    "A001LPM00226z 6",
    "B00326072700410082601000110065000 0120001617 0130000000 z",
    "B00326057400410082605300110077500 0120004000 0130000000 z",
    "B00326052700410082605000110095000 0120003653 0130000000 z",
    "B00326074300410082604000110033000 0120002685 0130000000 020 T0019205 028192 0001",
    "B347 z",
    "B00326072600410082604000110033000 0120002600 0130000000 020 T0016002 028192 0001",
    "B941 z",
};
constexpr Layout kAdpExtpaydt{"ADP (extpaydt)", "", "*.lpm", kAdpExtpaydtSteps, kAdpExtpaydtLines};

constexpr LayoutStep kAdpTimeForce1V2_1_8_20Steps[] = {
    Hide("lblLocLook"),   Hide("cmdLookup"),       Hide("labLocNum"),   Hide("LocNum"),
    Hide("cmdAssEcodes"), Hide("chkDept"),         Show("lblEarnCode"), Row("Reg", "Reg"),
    Row("OT", "OT"),      HiddenRow("Dbl", "Dbl"), Row("Hol", "Hol"),   Row("Misc", "Misc")};
// The codes h and o are in lower case here, so a case-sensitive match against H or O would miss
// them. File 261 has both hour columns blank and 20 under code h, so a blank has to count as zero
// hours and not as a bad line.
constexpr std::string_view kAdpTimeForce1V2_1_8_20Lines[] = {
    "Co Code,Batch ID, File #,Temp Dept,Reg Hours,O/T Hours,Hours 3 Code,Hours 3 Amount,Hours 4 Code,"
    "Hours 4 Amount,Earnings 3 Code,Earnings 3 Amount,Earnings 4 Code,Earnings 4 Amount,Earnings 5 "
    "Code,Earnings 5 Amount,Shift",
    "8B1,1,455,,35.15,,,,,,,,,,,,",
    "8B1,1,261,,,,h,20,,,,,,,,,",
    "8B1,1,432,,,,o,1.5,,,,,,,,,",
};
constexpr Layout kAdpTimeForce1V2_1_8_20{"ADP TimeForce1 v2.1.8.20", "initADPTF1v21820", "*.csv",
                                         kAdpTimeForce1V2_1_8_20Steps, kAdpTimeForce1V2_1_8_20Lines};

// Dbl, Tips and Sales serve as three general rows, one for an hours code and two for earnings
// codes, because this export puts numeric codes in those columns.
constexpr LayoutStep kAdpV11_2_3Steps[] = {Hide("lblLocLook"),    Hide("cmdLookup"),     Hide("labLocNum"),
                                           Hide("LocNum"),        Hide("cmdAssEcodes"),  Show("lblEarnCode"),
                                           Row("Reg", "Reg"),     Row("OT", "OT"),       Row("Dbl", "Hrs3"),
                                           Row("Tips", "Earn3A"), Row("Sales", "Earn3B")};
// Hours can arrive under a code while Reg Hours is blank: file 10842 has 6 hours under code 22,
// then the pairs 21 with 45, 35 with 0 and 36 with 0. The company code appears both as "5JU" and
// as "5 JU ", which an exact comparison treats as two companies.
constexpr std::string_view kAdpV11_2_3Lines[] = {
    "Co Code,Batch Id,File #,Pay #,Shift,Rate Code,Tax Frequency,Special Action,Reg Hours,O/T Hours,"
    "Hours 3 Code,Hours 3 Amount,Hours 3 Code,Hours 3 Amount,Hours 3 Code,Hours 3 Amount,Hours 3 "
    "Code,Hours 3 Amount,Hours 4 Code,Hours 4 Amount,Hours 4 Code,Hours 4 Amount,Hours 4 Code,Hours "
    "4 Amount,Hours 4 Code,Hours 4 Amount,Reg Earnings,O/T Earnings,Earnings 3 Code,Earnings 3 "
    "Amount,Earnings 3 Code,Earnings 3 Amount,Earnings 3 Code,Earnings 3 Amount,Earnings 3 Code,"
    "Earnings 3 Amount,Earnings 4 Code,Earnings 4 Amount,Earnings 4 Code,Earnings 4 Amount,Earnings "
    "4 Code,Earnings 4 Amount,Earnings 4 Code,Earnings 4 Amount,Earnings 5 Code,Earnings 5 Amount,"
    "Memo Code,Memo Amount,Repl Ded Code,Repl Ded Amount,Adjust Ded Code,Adjust Ded Amount",
    "5JU,1,10039,1,,,,,,,22,15.5,,,,,,,,,,,,,,,,,21,124.78,35,8.1,36,0,,,,,,,,,,,,,,,,,,",
    "5 JU , 1, 10842, 1, , , , , , , 22, 6, , , , , , , , , , , , , , , , , 21, 45, 35, 0, 36, 0",
    "5 JU , 1, 10848, 1, , , , , , , 22, 135, , , , , , , , , , , , , , , , , 21, 658.75, 35, 20.7, "
    "36, 0",
};
constexpr Layout kAdpV11_2_3{"ADP v11.2.3", "initADPv1123", "*.csv", kAdpV11_2_3Steps, kAdpV11_2_3Lines};

constexpr LayoutStep kAdpAs400Steps[] = {
    Hide("lblLocLook"),  Hide("cmdLookup"), Hide("labLocNum"), Hide("LocNum"),  Hide("cmdAssEcodes"),
    Show("lblEarnCode"), Row("Reg", "Reg"), Row("OT", "OT"),   Row("e15", "V"), Row("e16", "S"),
    Row("e17", "F"),     Row("e18", "T"),   Row("e19", "B"),   Row("e20", "P"), Row("e21", "H"),
    Row("e22", "O"),     Row("e23", "BN"),  Row("e24", "C")};
// A file number is not unique. File 1104 has one line with 80.00 regular hours and another with
// blank hours and 276.93 under code T, so lines have to be added up per file number; replacing the
// first by the second would lose the hours.
constexpr std::string_view kAdpAs400Lines[] = {
    "CO CODE,BATCH ID,FILE #,REG HOURS,O/T HOURS,HOURS 3 CODE,HOURS 3 AMOUNT,MEMO CODE,MEMO AMOUNT,"
    "EARNINGS 3 CODE,EARNINGS 3 AMOUNT",
    "AK1,1,1100,80.00,,,,,,,",
    "AK1,1,1101,80.00,,,,,,,",
    "AK1,1,1104,80.00,,,,,,,",
    "AK1 , 1, 1104, , , , , , , T, 276.93",
};
constexpr Layout kAdpAs400{"ADP-AS400", "initADPas400", "*.csv", kAdpAs400Steps, kAdpAs400Lines};

// chkBr is a shared control, so its caption is changed to Shift to suit the Shift column of this
// export. D and V, the captions of the Dbl and Tips rows, are the codes in the sample.
constexpr LayoutStep kAdpCsvSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                       Hide("LocNum"),     Hide("cmdAssEcodes"), Show("lblEarnCode"),
                                       Show("chkDept"),    Show("chkBr"),        Caption("chkBr", "Shift"),
                                       Row("Reg", "Reg"),  Row("OT", "OT"),      Row("Dbl", "D"),
                                       Row("Tips", "V"),   Row("e15", "Reg2"),   Row("e16", "OT2"),
                                       Row("e17", "Reg3"), Row("e18", "OT3")};
// Each amount follows its code, even when it is 0. File 1116 has 32 regular hours and 8 under V,
// 40 in all; file 1226 reaches the same 40 with 16 and 24.
constexpr std::string_view kAdpCsvLines[] = {
    "Co Code, Batch ID, File #, Temp Dept, Shift, Reg Hours, O/T Hours, Hours 3 Code, Hours 3 "
    "Amount, Hours 4 Code, Hours 4 Amount",
    "TNP,,1027,,2,40,0,D,0,V,0",
    "TNP,,1116,,,32,0,D,0,V,8",
    "TNP,,1226,,,16,0,D,0,V,24",
    "TNP,,1505,,,40,1,D,0,V,0",
};
constexpr Layout kAdpCsv{"ADP.csv", "initADPcsv", "*.csv", kAdpCsvSteps, kAdpCsvLines};

constexpr LayoutStep kAdpAspectSteps[] = {
    Hide("lblLocLook"),  Hide("cmdLookup"), Hide("labLocNum"),   Hide("LocNum"),     Hide("cmdAssEcodes"),
    Show("lblEarnCode"), Show("chkDept"),   Value("chkDept", 1), Show("chkPayRate"), Value("chkPayRate", 1),
    Row("Reg", "Reg"),   Row("OT", "OT"),   Row("e15", "T")};
// The quotes are pairs of apostrophes, which a reader that knows only double quotes would leave in
// the field. File 000156 occurs under departments 050 and 020 with rates 8.00 and 2.63, so hours
// must be kept apart by department or rate. Its T line has a code but no amount. Reading the file
// number as an integer would drop its leading zeros.
constexpr std::string_view kAdpAspectLines[] = {
    "''Co Code'',''Batch ID'',''File #'',''Temp Dept'',''Earnings 3 Code'',''Earnings 3 Amount'',"
    "''Temp Rate'',''Reg Hours'',''O/T Hours'',''Memo Code'',''Memo Amount''",
    "''YB9'',''50'',''000053'',''100'',,,17.00,10.64,0.00,''2'',1343",
    "''YB9'',''50'',''000156'',''050'',,,8.00,16.91,0.00,''2'',0",
    "''YB9'',''50'',''000156'',''020'',''T'',,2.63,12.17,0.00,''2'',17",
    "''YB9'',''50'',''000142'',''020'',''T'',189.00,2.63,26.46,0.00,''2'',2056",
};
constexpr Layout kAdpAspect{"ADP/Aspect", "initADPAspect", "*.txt", kAdpAspectSteps, kAdpAspectLines};

constexpr LayoutStep kAdpEzLaborSteps[] = {
    Hide("lblLocLook"),  Hide("cmdLookup"),    Hide("labLocNum"), Hide("LocNum"),  Hide("cmdAssEcodes"),
    Show("lblEarnCode"), Show("chkDept"),      Row("Reg", "Reg"), Row("OT", "OT"), Row("Dbl", "Dbl"),
    Row("Hol", "Hol"),   Row("Sales", "Vaca"), Row("e15", "S"),   Row("e16", "I"), Row("e17", "P"),
    Row("e18", "J"),     Row("e19", "Z")};
constexpr std::string_view kAdpEzLaborLines[] = {
    "Co Code,Batch Id,File #,Pay #,Shift,Rate Code,Tax Frequency,Special Action,Temp Dept,Reg Hours,"
    "O/T Hours,Hours 3 Code,Hours 3 Amount,Hours 3 Code,Hours 3 Amount,Hours 3 Code,Hours 3 Amount,"
    "Hours 3 Code,Hours 3 Amount,Hours 4 Code,Hours 4 Amount,Hours 4 Code,Hours 4 Amount,Hours 4 "
    "Code,Hours 4 Amount,Hours 4 Code,Hours 4 Amount,Reg Earnings,O/T Earnings,Earnings 3 Code,"
    "Earnings 3 Amount,Earnings 3 Code,Earnings 3 Amount,Earnings 3 Code,Earnings 3 Amount,Earnings "
    "3 Code,Earnings 3 Amount,Earnings 4 Code,Earnings 4 Amount,Earnings 4 Code,Earnings 4 Amount,"
    "Earnings 4 Code,Earnings 4 Amount,Earnings 4 Code,Earnings 4 Amount,Earnings 5 Code,Earnings 5 "
    "Amount,Memo Code,Memo Amount,Repl Ded Code,Repl Ded Amount,Adjust Ded Code,Adjust Ded Amount",
    "Z97,90,000105,1,,,,,,55.25,0.5,H,16,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,",
    "Z97,90,000136,1,,,,,,62,8.5,H,16,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,",
};
constexpr Layout kAdpEzLabor{"ADP/EZ Labor", "initADPEZLabor", "*.csv", kAdpEzLaborSteps, kAdpEzLaborLines};

}  // namespace

// The layouts above have internal linkage, so this list is the one way to them from outside: a
// layout left out still compiles but cannot be reached. The array must stay static, because the
// span only points at it and would dangle once the function returned. Entries stand in character
// order of their list texts.
std::span<const Layout* const> LayoutsAAdp() {
    static constexpr const Layout* kAll[] = {&kAdpBst,     &kAdpExtpaydt, &kAdpTimeForce1V2_1_8_20,
                                             &kAdpV11_2_3, &kAdpAs400,    &kAdpCsv,
                                             &kAdpAspect,  &kAdpEzLabor};
    return kAll;
}

}  // namespace zentio
