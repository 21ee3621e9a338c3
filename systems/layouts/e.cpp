// Layouts of the systems whose list text begins with "E".
// Sample lines that would show a person's name or number, an address or a business carry made-up values
// of the export's form.
#include "systems/layouts/tables.h"

namespace zentio {
namespace {

using namespace layout_steps;

// None of these steps sets up a pay code row, so the earnings code label is hidden together with
// the location and lookup controls. Layouts that add rows show that label instead.
constexpr LayoutStep kEamSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                    Hide("LocNum"),     Hide("cmdAssEcodes"), Hide("lblEarnCode")};
// The three literals have no commas between them, so the compiler joins them into one element: a
// single header line of 22 quoted column names. A comma after the first or second literal would
// split it into separate sample lines.
constexpr std::string_view kEamLines[] = {
    "'Name','AttendShiftID','EmployeeNumber','StartTime','EndTime','Active','Source','SourceID',"
    "'RostStartTime','RostEndTime','PayStartTime','PayEndTime','Authorised','PayHours','Payrate',"
    "'EstimatedTotalPay','Salary','EntityID','StoreNumber','Job','LabourPayCategory','BreakHours'",
};
// The initializers are positional, and the two arrays must be declared above because they are
// named here. The second text can't be derived from the first, as its spelling differs from layout
// to layout, so keep its case exactly.
constexpr Layout kEam{"EAM", "initEAM", "*.csv", kEamSteps, kEamLines};

// The label is shown here because two rows follow it. In both rows the control stem and the code
// are the same text.
constexpr LayoutStep kERestaurantSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                            Hide("LocNum"),     Hide("cmdAssEcodes"), Show("lblEarnCode"),
                                            Row("Reg", "Reg"),  Row("OT", "OT")};
// Two elements: a header joined from two literals, then one record. The space ending the first
// literal belongs to the column name "Earnings 3 Amount". In the record, 32.50 falls under Reg
// Hours, O/T Hours is empty and 9.75 falls under Temp Rate. Values are kept as text, which
// preserves the leading zeros of 004187.
constexpr std::string_view kERestaurantLines[] = {
    "CO CODE, Batch ID, File #, Reg Hours, O/T Hours, Temp Dept, Temp Rate,Earnings 3 Code,Earnings "
    "3 Amount,Memo Code,Memo Amount,Shift,",
    "TRD,20180907,004187,32.50,,000412,9.75,,,,,",
};
constexpr Layout kERestaurant{"eRestaurant", "IniteRestaurant", "*.csv", kERestaurantSteps,
                              kERestaurantLines};

// No step here touches lblEarnCode, so this layout leaves that label in the state it already had.
constexpr LayoutStep kEsiSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"), Hide("labLocNum"), Hide("LocNum"),
                                    Hide("cmdAssEcodes")};
// There is no header; each element is a full record for one pay type. The three differ only in the
// leading sequence number, the code in the fifth field and the amount in the ninth: REGHR 31.00,
// HOLHR 8.00, PRSHR 2.00.
constexpr std::string_view kEsiLines[] = {
    "1,ESI091204,SDESI1578,1,REGHR,,090604,091204,31.00,,,,,,700,,ESI007,0,,,,,,,,0,0,",
    "2,ESI091204,SDESI1578,1,HOLHR,,090604,091204,8.00,,,,,,700,,ESI007,0,,,,,,,,0,0,",
    "3,ESI091204,SDESI1578,1,PRSHR,,090604,091204,2.00,,,,,,700,,ESI007,0,,,,,,,,0,0,",
};
// The pattern is *.txt although the sample records are comma-separated, so the extension says
// nothing about the delimiter.
constexpr Layout kEsi{"ESI", "", "*.txt", kEsiSteps, kEsiLines};

// After the rows, the code boxes and labels of 15 rows get the long names of the pay codes as tooltips.
constexpr LayoutStep kEWorksSteps[] = {Hide("lblLocLook"),
                                       Hide("cmdLookup"),
                                       Hide("labLocNum"),
                                       Hide("LocNum"),
                                       Hide("cmdAssEcodes"),
                                       Show("lblEarnCode"),
                                       Row("Reg", "Reg"),
                                       Row("OT", "OT"),
                                       Row("Dbl", "D"),
                                       Row("Tips", "Vac"),
                                       Row("Sales", "Sal"),
                                       Row("Hol", "Hol"),
                                       Row("AdjH", "R"),
                                       Row("AdjD", "20"),
                                       Row("Misc", "S"),
                                       Row("Disb", "A"),
                                       Row("Abs", "J"),
                                       Row("WaitReg", "11"),
                                       Row("e15", "C"),
                                       Row("e16", "X"),
                                       Row("e17", "E"),
                                       Row("e18", "P"),
                                       Row("WaitOT", "12"),
                                       Row("CCTips", "95"),
                                       Tooltip("txtDbl", "Double Time"),
                                       Tooltip("lblDbl", "Double Time"),
                                       Tooltip("txtTips", "Vacation"),
                                       Tooltip("lblTips", "Vacation"),
                                       Tooltip("txtSales", "Salary"),
                                       Tooltip("lblSales", "Salary"),
                                       Tooltip("txtAdjH", "Retro"),
                                       Tooltip("lblAdjH", "Retro"),
                                       Tooltip("txtAdjD", "Expense Reimbursment"),
                                       Tooltip("lblAdjD", "Expense Reimbursment"),
                                       Tooltip("txtMisc", "Sick"),
                                       Tooltip("lblMisc", "Sick"),
                                       Tooltip("txtDisb", "PTO, Adjustment, Regular Special, Special Pay"),
                                       Tooltip("lblDisb", "PTO, Adjustment, Regular Special, Special Pay"),
                                       Tooltip("txtAbs", "Jury Duty"),
                                       Tooltip("lblAbs", "Jury Duty"),
                                       Tooltip("txtWaitReg", "Bonus"),
                                       Tooltip("lblWaitReg", "Bonus"),
                                       Tooltip("txt15", "Commission"),
                                       Tooltip("lbl15", "Commission"),
                                       Tooltip("txt16", "Flex Pay"),
                                       Tooltip("lbl16", "Flex Pay"),
                                       Tooltip("txt17", "Severence"),
                                       Tooltip("lbl17", "Severence"),
                                       Tooltip("txt18", "Project Pay"),
                                       Tooltip("lbl18", "Project Pay"),
                                       Tooltip("txtWaitOT", "Retention Bonus"),
                                       Tooltip("lblWaitOT", "Retention Bonus"),
                                       Tooltip("txtCCtip", "1099"),
                                       Tooltip("lblCCtip", "1099")};
// The first three literals form one header of 16 columns in which the "Hours 3" pair occurs twice,
// so position, not name, tells them apart. One File # can span records: 10417 has 40.00 regular
// and 2.50 overtime hours in the first, then code 11 in the third with 4.00 in the second "Hours
// 3" pair and 150.00 under Earnings 4. Codes 11 and 20 are those of the WaitReg and AdjD rows.
constexpr std::string_view kEWorksLines[] = {
    "Co Code,Batch ID,File #,Reg Hours,Temp Rate,O/T Hours,Hours 3 Code,Hours 3 Amount,Hours 3 Code,"
    "Hours 3 Amount,Earnings 4 Code,Earnings 4 Amount,Pay #,Tax Frequency,Adjust Ded Code,Adjust Ded "
    "Amount",
    "EWK,0907AB,10417,40.00,18.50,2.50,,,,,,,1,1,,",
    "EWK,0907AB,11208,32.00,16.25,0.00,,,,,,,1,1,,",
    "EWK,0907AB,10417,,,,,,11,4.00,11,150.00,1,1,,",
    "EWK,0907AB,11208,,,,,,20,2.00,20,42.80,1,1,,",
};
// Of the 18 rows in these steps, Reg, OT and Hol get no tooltip. Tooltip targets are written out
// because they don't always follow from the row name: row e15 uses txt15 and lbl15.
constexpr Layout kEWorks{"eWorks", "IniteWorks", "*.csv", kEWorksSteps, kEWorksLines};

}  // namespace

// The layouts above have internal linkage, so other source files reach them through this function.
// The caller gets a view of constant data and owns nothing.
std::span<const Layout* const> LayoutsE() {
    // The array must stay static, since the returned span would otherwise point to storage that
    // ends with the call. A new layout also has to be listed here to be returned.
    static constexpr const Layout* kAll[] = {&kEam, &kERestaurant, &kEsi, &kEWorks};
    // The span takes its length from the array type, so adding an entry needs no separate count.
    return kAll;
}

}  // namespace zentio
