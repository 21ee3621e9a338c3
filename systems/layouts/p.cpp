// Layouts of the systems whose list text begins with "P".
// Sample lines that would show a person's name or number, an address or a business carry made-up values
// of the export's form.
#include "systems/layouts/tables.h"

namespace zentio {
namespace {

using namespace layout_steps;

// The SSN box is offered as the "Job" option here.
constexpr LayoutStep kPayChoiceSteps[] = {
    Hide("lblLocLook"),       Hide("cmdLookup"), Hide("labLocNum"),   Hide("LocNum"),
    Hide("cmdAssEcodes"),     Hide("cmdKv8"),    Show("lblOver"),     Show("chkDept"),
    Show("chkPayRate"),       Show("chkSSN"),    Value("chkDept", 1), Value("chkPayRate", 1),
    Caption("chkSSN", "Job"), Value("chkSSN", 0)};
// These are records of fixed columns: the plus sign and the start of the name fall at the same
// place on both lines. The blanks before the name are part of the format, so they must not be
// trimmed or folded.
constexpr std::string_view kPayChoiceLines[] = {
    "D0030001  02H0000000.83+010.50000100              QUINTARD, TESSA",
    "D0030031  01H0000080.00+008.50000100              OAKES, LENA",
};
// The mask sets no limit on the file extension, so the choice of a suitable file rests with the
// user.
constexpr Layout kPayChoice{"PayChoice", "", "*.*", kPayChoiceSteps, kPayChoiceLines};

// The list consists of Hide steps alone. It sets up no rows or option boxes, and a control that is
// not named here keeps the state it had before these steps.
constexpr LayoutStep kPaySuiteSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                         Hide("LocNum"),     Hide("cmdAssEcodes"), Hide("cmdKv8")};
// The last name is padded with blanks to 16 characters, with the first name right behind it: 7
// letters and 9 blanks on the first line, 8 and 8 on the second. Collapsing the blanks would lose
// the border between the two names.
constexpr std::string_view kPaySuiteLines[] = {
    "ACT101160301H0000054.00+009.250080333       002518MARLOWE         ALEXANDRA",
    "ACT130620301H0000030.00+009.250080333       007856QUINTARD        ABEL",
};
// One mask string can hold several patterns, parted by a semicolon: here files of either extension
// are offered.
constexpr Layout kPaySuite{"PaySuite", "", "*.asc;*.txt", kPaySuiteSteps, kPaySuiteLines};

// Regular and overtime hours have a second pair of rows, WaitReg and WaitOT, so four captions are
// needed to tell them apart: Reg, W-Reg, OTw and W-OT. The wage is passed as text, and its step
// comes ahead of MinWageRow().
constexpr LayoutStep kPOSiTouchCsvSteps[] = {
    Hide("cmdAssEcodes"),  Hide("cmdKv8"),    Show("lblEarnCode"),     Text("txtMinWage", "5.15"),
    MinWageRow(),          Row("Reg", "Reg"), Row("WaitReg", "W-Reg"), Row("OT", "OTw"),
    Row("WaitOT", "W-OT"), Row("Hol", "Hol"), Row("Tips", "Tips")};
// The name is quoted because it has a comma inside. Each record has 24 fields, but a split at
// every comma would give 25 pieces and move the number, the "H" and the hours one place to the
// right. The fifth field is empty and still has to be counted.
constexpr std::string_view kPOSiTouchCsvLines[] = {
    "4001,6/28/2004,7/4/2004,85,,\"MARLOWE, TESSA\",517-22-4183,H,30.4833,0.0000,0.0000,0.0000,"
    "0.0000,0.0000,64.93,166.71,0.00,154.69,0.00,1450.51,0.0000,0.0000,0.0000,0.0000",
    "4001,6/28/2004,7/4/2004,38,,\"QUINTARD, ABEL\",604-38-2957,H,40.0000,0.0000,5.5000,0.0000,"
    "0.0000,0.0000,458.38,0.00,0.00,0.00,0.00,0.00,0.0000,0.0000,0.0000,0.0000",
};
// Five layouts have list texts that begin with POSiTouch. The extension in the text helps the user
// pick, but three of the five share the mask "*.prn", so a file name cannot decide between those.
constexpr Layout kPOSiTouchCsv{"POSiTouch (.csv)", "", "*.csv", kPOSiTouchCsvSteps, kPOSiTouchCsvLines};

// Unlike the .csv layout, this one has no steps for WaitReg, WaitOT or the minimum wage. The
// captions equal the row keys here, which is not so in the neighbouring layouts.
constexpr LayoutStep kPOSiTouchFltSteps[] = {
    Hide("cmdAssEcodes"), Hide("cmdKv8"),      Show("lblEarnCode"),   Row("Reg", "Reg"),  Row("OT", "OT"),
    Row("Dbl", "Dbl"),    Row("Tips", "Tips"), Row("Sales", "Sales"), Row("Misc", "Misc")};
// The record has no commas; a plus sign closes each amount. The literals are cut in the middle of
// a number: "+000" and the "00000+" after it join to "+00000000+". A comma put between them would
// make two broken sample lines out of one record.
constexpr std::string_view kPOSiTouchFltLines[] = {
    "TT000000000002062502070100004002350+008000+000000+000000+00000000+00000000+00000000+00000000+000"
    "00000+00000000+00000000+",
    "TT000000000002062502070100003002265+003440+000000+000000+00021802+00181680+00000000+00000000+000"
    "00000+00000000+00000000+",
};
constexpr Layout kPOSiTouchFlt{"POSiTouch (.flt)", "", "*.flt", kPOSiTouchFltSteps, kPOSiTouchFltLines};

// Rows shown control by control, some with captions of their own; the long report adds 13 rows and three
// tip-pool amounts to the employee record.
constexpr LayoutStep kPOSiTouchPrnSteps[] = {Show("chkPayRate"),
                                             Hide("lblLocLook"),
                                             Hide("cmdLookup"),
                                             Hide("labLocNum"),
                                             Hide("LocNum"),
                                             Hide("cmdAssEcodes"),
                                             Hide("cmdKv8"),
                                             Text("txtMinWage", "5.15"),
                                             Show("txtMinWage"),
                                             Show("lblMinWage"),
                                             Show("lblEarnCode"),
                                             Show("lblReg"),
                                             Show("txtRegDE"),
                                             Show("txtReg"),
                                             Show("lblWaitReg"),
                                             Show("txtWaitRegDE"),
                                             Show("txtWaitReg"),
                                             Caption("lblOT", "OTw"),
                                             Show("lblOT"),
                                             Show("txtOTDE"),
                                             Show("txtOT"),
                                             Show("lblWaitOT"),
                                             Show("txtWaitOTDE"),
                                             Show("txtWaitOT"),
                                             Caption("lblDbl", "Diff"),
                                             Show("lblDbl"),
                                             Show("txtDblDE"),
                                             Show("txtDbl"),
                                             Show("lblTips"),
                                             Show("txtTipsDE"),
                                             Show("txtTips"),
                                             Show("lblSales"),
                                             Show("txtSalesDE"),
                                             Show("txtSales"),
                                             Show("lblHol"),
                                             Show("txtHolDE"),
                                             Show("txtHol"),
                                             Show("lblCCtip"),
                                             Show("txtCCtipDE"),
                                             Show("txtCCtip"),
                                             Show("lblAdjD"),
                                             Show("txtAdjDde"),
                                             Show("txtAdjD"),
                                             Caption("lblAdjH", "AdjTip"),
                                             Show("lblAdjH"),
                                             Show("txtAdjHde"),
                                             Show("txtAdjH")};
// The second field tells the kind of line: 0 is the employee with name and totals, 1 repeats the
// hours with a rate, and 2 is a single shift with its start and end. The 47.1500 hours stand on
// both the 0 and the 1 line, so adding the two kinds together would count them twice, as 94.30.
constexpr std::string_view kPOSiTouchPrnLines[] = {
    "00127, 0,\"MARLOWE, TESSA\",\"\",\"517-22-4183\", 47.1500, 0.0000, 330.06, 0.00, 41.75, 0.00, "
    "0.00,\"H\", 0.00, 0.00, 0.00, 0.00, 0.00",
    "00127, 1, 004, 002, 1, 47.1500,7.000,330.06, 0.00",
    "00127, 2, 004, 002,\"01/03/07\",\"4:45p\",\"10:57p\",1",
};
// In the steps, a Caption comes before the Show of the same label, so "OTw", "Diff" and "AdjTip"
// are in place when the labels appear. Labels without a Caption step, such as lblReg, show the
// text they already have. The long report names the same routine, so a change to "initPOSiTouch"
// affects both layouts.
constexpr Layout kPOSiTouchPrn{"POSiTouch (.prn)", "initPOSiTouch", "*.prn", kPOSiTouchPrnSteps,
                               kPOSiTouchPrnLines};

// The selection shows and sets four option boxes before the rows of "POSiTouch (.prn)".
constexpr LayoutStep kPOSiTouchLongPrnSteps[] = {Show("lblOver"),
                                                 Value("chkDiv", 0),
                                                 Show("chkDiv"),
                                                 Value("chkBr", 0),
                                                 Show("chkBr"),
                                                 Value("chkDept", 1),
                                                 Show("chkDept"),
                                                 Show("chkPayRate"),
                                                 Hide("lblLocLook"),
                                                 Hide("cmdLookup"),
                                                 Hide("labLocNum"),
                                                 Hide("LocNum"),
                                                 Hide("cmdAssEcodes"),
                                                 Hide("cmdKv8"),
                                                 Text("txtMinWage", "5.15"),
                                                 Show("txtMinWage"),
                                                 Show("lblMinWage"),
                                                 Show("lblEarnCode"),
                                                 Show("lblReg"),
                                                 Show("txtRegDE"),
                                                 Show("txtReg"),
                                                 Show("lblWaitReg"),
                                                 Show("txtWaitRegDE"),
                                                 Show("txtWaitReg"),
                                                 Caption("lblOT", "OTw"),
                                                 Show("lblOT"),
                                                 Show("txtOTDE"),
                                                 Show("txtOT"),
                                                 Show("lblWaitOT"),
                                                 Show("txtWaitOTDE"),
                                                 Show("txtWaitOT"),
                                                 Caption("lblDbl", "Diff"),
                                                 Show("lblDbl"),
                                                 Show("txtDblDE"),
                                                 Show("txtDbl"),
                                                 Show("lblTips"),
                                                 Show("txtTipsDE"),
                                                 Show("txtTips"),
                                                 Show("lblSales"),
                                                 Show("txtSalesDE"),
                                                 Show("txtSales"),
                                                 Show("lblHol"),
                                                 Show("txtHolDE"),
                                                 Show("txtHol"),
                                                 Show("lblCCtip"),
                                                 Show("txtCCtipDE"),
                                                 Show("txtCCtip"),
                                                 Show("lblAdjD"),
                                                 Show("txtAdjDde"),
                                                 Show("txtAdjD"),
                                                 Caption("lblAdjH", "AdjTip"),
                                                 Show("lblAdjH"),
                                                 Show("txtAdjHde"),
                                                 Show("txtAdjH"),
                                                 Caption("lblMisc", "TipPool"),
                                                 Show("lblMisc"),
                                                 Show("txtMiscDE"),
                                                 Show("txtMisc"),
                                                 Caption("lblDisb", "TipPdis"),
                                                 Show("lblDisb"),
                                                 Show("txtDisbDE"),
                                                 Show("txtDisb"),
                                                 Caption("lblAbs", "TipPadj"),
                                                 Show("lblAbs"),
                                                 Show("txtAbsDE"),
                                                 Show("txtAbs"),
                                                 Caption("lbl15", "1"),
                                                 Show("lbl15"),
                                                 Show("txt15DE"),
                                                 Show("txt15"),
                                                 Caption("lbl16", "2"),
                                                 Show("lbl16"),
                                                 Show("txt16DE"),
                                                 Show("txt16"),
                                                 Caption("lbl17", "3"),
                                                 Show("lbl17"),
                                                 Show("txt17DE"),
                                                 Show("txt17"),
                                                 Caption("lbl18", "4"),
                                                 Show("lbl18"),
                                                 Show("txt18DE"),
                                                 Show("txt18"),
                                                 Caption("lbl19", "5"),
                                                 Show("lbl19"),
                                                 Show("txt19DE"),
                                                 Show("txt19"),
                                                 Caption("lbl20", "6"),
                                                 Show("lbl20"),
                                                 Show("txt20DE"),
                                                 Show("txt20"),
                                                 Caption("lbl21", "7"),
                                                 Show("lbl21"),
                                                 Show("txt21DE"),
                                                 Show("txt21"),
                                                 Caption("lbl22", "8"),
                                                 Show("lbl22"),
                                                 Show("txt22DE"),
                                                 Show("txt22"),
                                                 Caption("lbl23", "10"),
                                                 Show("lbl23"),
                                                 Show("txt23DE"),
                                                 Show("txt23"),
                                                 Caption("lbl24", "11"),
                                                 Show("lbl24"),
                                                 Show("txt24DE"),
                                                 Show("txt24")};
constexpr std::string_view kPOSiTouchLongPrnLines[] = {
    "00755, 0,\"OAKES, LENA\",\"\",\"731-60-5248\", 55.3333, 0.0000, 426.07, 0.00, 38.50, 0.00, 0.00,"
    "\"H\", 0.00, 0.00, 0.00, 0.00, 0.00, 12.25, 4.10, 0.00",
    "00755, 1, 004, 001, 1, 55.3333,7.700,426.07, 0.00",
    "00755, 2, 004, 001,\"05/19/08\",\"8:42a\",\"2:02p\",1",
};
// The captions of the numbered rows cannot be worked out from the control numbers. lbl15 to lbl22
// read 1 to 8, which is the number less 14, but lbl23 reads 10 and lbl24 reads 11. The steps
// repeat those of the .prn layout instead of sharing an array, so a change to the common rows has
// to be made in both lists.
constexpr Layout kPOSiTouchLongPrn{"POSiTouch (long .prn)", "initPOSiTouch", "*.prn", kPOSiTouchLongPrnSteps,
                                   kPOSiTouchLongPrnLines};

// Rows shown control by control keep the captions they have.
constexpr LayoutStep kPOSiTouchOtbSteps[] = {
    Hide("cmdAssEcodes"),   Hide("lblLocLook"),
    Hide("cmdLookup"),      Hide("labLocNum"),
    Hide("LocNum"),         Show("chkPayRate"),
    Show("chkTeam"),        Show("txtMinWage"),
    Show("lblMinWage"),     Show("txtWaitOTDE"),
    Show("txtWaitOT"),      Show("lblWaitOT"),
    Value("chkPayRate", 0), Caption("chkTeam", "Use additional Tips?"),
    Value("chkTeam", 0)};
// Fields are parted by blanks here, not commas, and the quoted name has a blank of its own. The
// first line carries the totals of the two below it: 46.2667 + 19.5333 = 65.8 hours, and 323.87 +
// 136.73 = 460.6 in pay. Reading the three lines as equals would double the employee's hours.
constexpr std::string_view kPOSiTouchOtbLines[] = {
    "7   0   \"MARLOWE, TESSA\"    7      517-22-4183 65.8    0   0       460.6   0   0   0   H   "
    "0   0   0   0   0   0   0   0",
    "7   1   33              007    1           46.2667 7   323.87  0",
    "7   1   34              008    1           19.5333 7   136.73  0",
};
// The steps show txtMinWage without a Text step, so the box keeps the contents it has; the .csv,
// .prn and long .prn layouts put 5.15 into it. Both option boxes are shown first and then cleared
// by their Value steps.
constexpr Layout kPOSiTouchOtb{"POSiTouch OTB", "", "*.prn", kPOSiTouchOtbSteps, kPOSiTouchOtbLines};

// A single step: apart from this button, the list leaves the form as it finds it. Whatever must be
// reset for this system has to be reset before these steps or be added here.
constexpr LayoutStep kPrcSteps[] = {Hide("cmdAssEcodes")};
// The last column holds either money or hours, and PayCode does not settle which: code H goes with
// 80 hours for REGHR but with $1,061.88 for TRANS. The dollar sign marks the money. Amounts of a
// thousand or more have a comma and are therefore quoted. The dates are six digits with a leading
// zero, 073104 to 081304, and would lose that zero if read as numbers.
constexpr std::string_view kPrcLines[] = {
    "PRCNumber,BatchNumber,EmployeeID,PRCType,PayCode,SalaryType,Hourly Rate,BeginDate,EndDate,BonusB",
    "1,PRC073104,NEPRC004741,1,P,BONUS1,1,073104,081304,$5.00",
    "2,PRC073104,NEPRC000119,1,P,PIECWK,1,073104,081304,$296.60",
    "1270,PRC073104,NEPRC001441,1,H,REGHR,20,073104,081304,80",
    "1271,PRC073104,NEPRC000108,1,H,TRANS,1,073104,081304,\"$1,061.88\"",
    "1272,PRC073104,NEPRC000336,1,H,PTOHR,15,073104,081304,15",
};
// The mask asks for .txt although the lines are comma-separated with a heading, so the extension
// says nothing about how the text is divided.
constexpr Layout kPrc{"PRC", "", "*.txt", kPrcSteps, kPrcLines};

// The two Prevail Pay texts share one routine and one layout.
constexpr LayoutStep kPrevailPaySteps[] = {Hide("lblLocLook"),  Hide("cmdLookup"),    Hide("labLocNum"),
                                           Hide("LocNum"),      Hide("cmdAssEcodes"), Hide("pdEndDate"),
                                           Hide("labpdEndDate")};
// There is no heading line, so fields are known by position and the runs of commas must stay
// whole. The job text comes twice, and the second copy is cut to six characters: "Private Job"
// becomes "Privat", while "Test1" is short enough to stay as it is. Matching the two copies by
// equality would fail for longer texts.
constexpr std::string_view kPrevailPayLines[] = {
    ",,,Private Job,,E,7,15,8,2008,12,28,,,,,,,,,,,Privat,517224183",
    ",,,Private Job,,E,22,3,8,2008,12,28,,,,,,,,,,,Privat,517224183",
    ",,,Test1,,E,3,25,8,2008,12,28,,,,,,,,,,,Test1,517224183",
    ",,,Test1,,E,20,15,8,2008,12,28,,,,,,,,,,,Test1,517224183",
};
// The routine is given as a string, so the compiler does not notice a misspelled or renamed one.
// The name must be kept in step by hand here and in the second layout.
constexpr Layout kPrevailPay{"Prevail Pay", "initPrevPay", "*.csv", kPrevailPaySteps, kPrevailPayLines};

// Only the list text differs from the layout above. Since both refer to the same two arrays, an
// edit to the steps or the sample lines shows up under both texts; to change just one of them,
// give it arrays of its own.
constexpr Layout kPrevailPay2{"Prevail Pay 2", "initPrevPay", "*.csv", kPrevailPaySteps, kPrevailPayLines};

// Most captions depart from their row keys: Dbl reads Vac, Tips reads Pers, Sales reads Sick and
// Misc reads OnCall. Code that works by key must not take the Sales row for sales or the Tips row
// for tips while this layout is in use.
constexpr LayoutStep kProcedeSteps[] = {Hide("lblLocLook"),  Hide("cmdLookup"),    Hide("labLocNum"),
                                        Hide("LocNum"),      Hide("cmdAssEcodes"), Row("Reg", "Reg"),
                                        Row("OT", "OT"),     Row("Dbl", "Vac"),    Row("Hol", "Hol"),
                                        Row("Tips", "Pers"), Row("Sales", "Sick"), Row("Misc", "OnCall")};
// The one entry describes the workbook and is not a record from it, so it cannot serve to check
// how the columns are read.
constexpr std::string_view kProcedeLines[] = {
    "Custom Excel Workbook",
};
constexpr Layout kProcede{"Procede", "initProcede", "*.xls", kProcedeSteps, kProcedeLines};

// Two rows share the Misc caption stem and differ in the last letter: the Misc row reads MiscE and
// the Disb row reads MiscD. Sick time sits on the Sales row as "Sic", and vacation on the Dbl row.
constexpr LayoutStep kPxpRadavuVuzavaSteps[] = {
    Hide("lblLocLook"),  Hide("cmdLookup"), Hide("labLocNum"),    Hide("LocNum"),      Hide("cmdAssEcodes"),
    Show("lblEarnCode"), Row("Reg", "Reg"), Row("OT", "OT"),      Row("Dbl", "Vac"),   Row("Tips", "Tips"),
    Row("Sales", "Sic"), Row("Hol", "Hol"), Row("Misc", "MiscE"), Row("Disb", "MiscD")};
// Three literals make one record here, so nine literals give three sample lines. Nothing separates
// the fields, and their place in the line is their only mark: the nine-digit number starts at
// character 13 on both D lines. The long runs of zeros hold the later fields in place; one zero
// too few would shift everything after it. The B line has zeros where the D lines have that
// number.
constexpr std::string_view kPxpRadavuVuzavaLines[] = {
    "B00525210900000000002000000000000000000000000000000000000000000000000000000000000000000000000000"
    "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "000000000000008011205",
    "D00525210900517224183004000000250000000000000000000000000080000000000000000000000000000000000000"
    "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "000000000000000011205",
    "D00525210900604382957003200000000000800000000000000000000064000000000000000000000000000000000000"
    "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "000000000000000011205",
};
constexpr Layout kPxpRadavuVuzava{"PXP-Radavu Vuzava", "", "*.txt", kPxpRadavuVuzavaSteps,
                                  kPxpRadavuVuzavaLines};

}  // namespace

// Hands out the twelve layouts above in the order of their list texts, ignoring case, which is why
// PRC stands before Prevail Pay. The order of the result is the order of kAll, so a caller that
// works by index is affected when an entry is put in between.
std::span<const Layout* const> LayoutsP() {
    // The array holds addresses of objects with static storage, which are constants, so it is
    // built at compile time and needs no start-up code. Both Prevail Pay entries are needed, as
    // they are separate objects in spite of their shared arrays.
    static constexpr const Layout* kAll[] = {
        &kPayChoice,    &kPaySuite, &kPOSiTouchCsv, &kPOSiTouchFlt, &kPOSiTouchPrn, &kPOSiTouchLongPrn,
        &kPOSiTouchOtb, &kPrc,      &kPrevailPay,   &kPrevailPay2,  &kProcede,      &kPxpRadavuVuzava};
    // The array converts to a span that takes its length from the array type, so no count has to
    // be updated when an entry is added.
    return kAll;
}

}  // namespace zentio
