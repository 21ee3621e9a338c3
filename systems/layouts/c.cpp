// Layouts of the systems whose list text begins with "C".
// Sample lines that would show a person's name or number, an address or a business carry made-up values
// of the export's form.
#include "systems/layouts/tables.h"

namespace zentio {
namespace {

using namespace layout_steps;

// A pay-code export line is 129 columns: record type "03", the employee number in columns 33-41, the pay code
// in 84-85, the hours right-aligned to column 104, "0.00" and the E flag. Rows captioned with the payroll's
// own pay-code numbers.
constexpr LayoutStep kCeridianWebSteps[] = {
    Hide("cmdAssEcodes"), Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),   Hide("LocNum"),
    Show("lblEarnCode"),  Row("Reg", "01"),   Row("OT", "02"),      Row("Dbl", "03"),    Row("Tips", "04"),
    Row("Sales", "05"),   Row("Misc", "06"),  Row("Disb", "07"),    Row("Abs", "08"),    Row("Hol", "09"),
    Row("AdjH", "10"),    Row("AdjD", "11"),  Row("WaitReg", "12"), Row("WaitOT", "13"), Row("CCTips", "14"),
    Row("e15", "15"),     Row("e16", "16"),   Row("e17", "17"),     Row("e18", "18"),    Row("e19", "19"),
    Row("e20", "20"),     Row("e21", "21"),   Row("e22", "22"),     Row("e23", "23"),    Row("e24", "24"),
    Row("e25", "25"),     Row("e26", "26"),   Row("e27", "45"),     Row("e28", "46")};
// Codes and captions can be matched by eye: the "06" lines belong to the caption on the Misc row,
// "23" to row e23 and "21" to row e21. Right alignment shows in the padding, as 80.000004 takes
// one blank less than 8.000000. The hours carry stray digits in the sixth decimal, so an exact
// comparison with 80 would fail.
constexpr std::string_view kCeridianWebLines[] = {
    "03                              000000064                                          23           "
    "8.000000                    0.00E",
    "03                              000000153                                          06          "
    "80.000004                    0.00E",
    "03                              000000153                                          21           "
    "1.600000                    0.00E",
    "03                              000000171                                          06          "
    "79.750004                    0.00E",
};
// The samples have no separators at all, so each blank in them counts towards a column position.
constexpr Layout kCeridianWeb{"Ceridian Web", "", "*.dat", kCeridianWebSteps, kCeridianWebLines};

// Only the two hour columns of the export get a row; its Salary Amt and 1099 Hrs columns have
// none.
constexpr LayoutStep kChronoTekSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                          Hide("LocNum"),     Hide("cmdAssEcodes"), Show("lblEarnCode"),
                                          Row("Reg", "Reg"),  Row("OT", "OT")};
// The employee ID is empty in the sample record, which leaves the name as the only key, and that
// name has two blanks between its parts. Counting the empty fields, the record has seven, as the
// heading does, so 55.75 is the third field, Regular Hours.
constexpr std::string_view kChronoTekLines[] = {
    "Employee Name,Employee ID #,Regular Hours,OT Hours,Salary Amt,1099 Hrs,Notes Changes Comments",
    "Tessa  Marlowe,,55.75,0,,,",
};
constexpr Layout kChronoTek{"ChronoTek", "", "*.csv", kChronoTekSteps, kChronoTekLines};

// These steps only hide controls; no pay row is shown or captioned.
constexpr LayoutStep kCleaningAuthoritySteps[] = {Hide("lblLocLook"), Hide("cmdLookup"), Hide("labLocNum"),
                                                  Hide("LocNum"), Hide("cmdAssEcodes")};
// The empty braces mean that there are no sample lines. C++ does not allow an array of zero
// elements, so no Lines constant can stand here, and code that walks the lines has to cope with
// none.
constexpr Layout kCleaningAuthority{"Cleaning Authority", "", "*.csv", kCleaningAuthoritySteps, {}};

constexpr LayoutStep kClearViewSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"), Hide("labLocNum"),
                                          Hide("LocNum"), Hide("cmdAssEcodes")};
// One heading of 48 column names, joined from several literals, with no record below it. The hours
// worked are the sixth column, workhrs; ispremium and ottype, the eighth and ninth, stand apart
// from them.
constexpr std::string_view kClearViewLines[] = {
    "empcode,empname,psdate,pedate,btprojectcode,workhrs,billhrs,ispremium,ottype,payrate,otrate,"
    "jcrate,billrate,billbaseregrate,billbasepremrate,extpayamountrnd,extjcamountrnd,"
    "extbillamountrnd,billstatuscode,billstatusname,laborcode,laborname,jtcode,jtname,homeorgcode,"
    "homeorgpath,homeorgname,chargeorgcode,chargeorgpath,chargeorgname,ishourly,picempcode,"
    "picempname,pmempcode,pmempname,paempcode,paempname,firmcode,firmname,pmcomments,loccode,locname,"
    "issysadj,iscurrent,reporttypename,currencyid,currencycode,culturecode",
};
constexpr Layout kClearView{"ClearView", "", "*.csv", kClearViewSteps, kClearViewLines};

// Three rows carry another kind of pay than their control names suggest: Dbl is vacation, Tips is
// bonus and Disb is bereavement. Sales and Misc get no step.
constexpr LayoutStep kCliSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                    Hide("LocNum"),     Hide("cmdAssEcodes"), Show("lblEarnCode"),
                                    Row("Reg", "Reg"),  Row("OT", "OT"),      Row("Dbl", "Vac"),
                                    Row("Tips", "Bon"), Row("Hol", "Hol"),    Row("Disb", "Bereav")};
// There is no heading, so a field is known only by its position among ten. The third is empty in
// both records, and the second record has its 56.00 and 24.00 in fields eight and nine. The last
// field has a dollar sign, which must come off before it can be read as a number.
constexpr std::string_view kCliLines[] = {
    "MARLOWE TESSA,69,,75.75,1.25,0.00,0.00,0.00,0.00,$0.00",
    "QUINTARD ABEL,19,,0.00,0.00,0.00,0.00,56.00,24.00,$0.00",
};
constexpr Layout kCli{"CLI", "", "*.txt", kCliSteps, kCliLines};

// Rows shown control by control; rows 15 and 16 are captioned but keep their tooltips.
constexpr LayoutStep kCTuitRadarSteps[] = {Hide("lblLocLook"),
                                           Hide("cmdLookup"),
                                           Hide("labLocNum"),
                                           Hide("LocNum"),
                                           Hide("cmdAssEcodes"),
                                           Hide("cmdKv8"),
                                           Hide("chkBr"),
                                           Show("lblReg"),
                                           Show("txtRegDE"),
                                           Show("txtReg"),
                                           Show("lblOT"),
                                           Show("txtOTDE"),
                                           Show("txtOT"),
                                           Show("lblDbl"),
                                           Show("txtDblDE"),
                                           Show("txtDbl"),
                                           Show("lblTips"),
                                           Show("txtTipsDE"),
                                           Show("txtTips"),
                                           Caption("lbl15", "Break"),
                                           Caption("lbl16", "Split"),
                                           Show("lbl15"),
                                           Show("lbl16"),
                                           Show("txt15DE"),
                                           Show("txt16DE"),
                                           Show("txt15"),
                                           Show("txt16")};
// The record fills all 20 columns: 36.75 regular hours at a pay rate of 9 give REG PAY and TOTAL
// PAY of 330.75. The last two columns, MEAL BREAK PENALTY and SPLIT PAY, are the ones the steps
// caption "Break" and "Split" on rows 15 and 16.
constexpr std::string_view kCTuitRadarLines[] = {
    "EMP FIRST,EMP LAST,ALOHA ID,PE ID,COMPANY NUM,DEPT CODE,DEPT NAME,PERIOD BEGIN,PERIOD END,REG "
    "HRS,OT HRS,DT HRS,PAY RATE,REG PAY,OT PAY,DT PAY,TOTAL PAY,DECL TIPS,MEAL BREAK PENALTY,SPLIT "
    "PAY",
    "Mara,Quill,305,0,9,180,Busser,4/20/2015,5/3/2015,36.75,0,0,9,330.75,0,0,330.75,0.24,0,0",
};
// The init name begins with a capital here, while those in b.cpp begin with a small letter. The
// compiler does not check such text, so copy the spelling exactly.
constexpr Layout kCTuitRadar{"CTuit Radar", "InitCTuitRadar", "*.csv", kCTuitRadarSteps, kCTuitRadarLines};

}  // namespace

// Hands out pointers to the constants above without copying them. They have static storage, so the
// pointers hold for the whole run of the program.
std::span<const Layout* const> LayoutsC() {
    // The entries follow the list text in alphabetical order with case ignored; a plain byte
    // comparison would put "CLI" and "CTuit Radar" ahead of "Ceridian Web". Insert a new entry by
    // the same rule.
    static constexpr const Layout* kAll[] = {&kCeridianWeb, &kChronoTek, &kCleaningAuthority,
                                             &kClearView,   &kCli,       &kCTuitRadar};
    // The span takes its length from the array, six here, so no count has to be kept up by hand.
    return kAll;
}

}  // namespace zentio
