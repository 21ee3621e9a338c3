// Layouts of the systems whose list text begins with "N".
// Sample lines that would show a person's name or number, an address or a business carry made-up values
// of the export's form.
#include "systems/layouts/tables.h"

namespace zentio {
namespace {

using namespace layout_steps;

// The first argument names a control or a row and the second the text it carries, so the key alone
// does not tell what kind of hours a row holds: here the "Hol" row reads PTO and the "Misc" row
// reads Other.
constexpr LayoutStep kNamelySteps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                       Hide("LocNum"),     Hide("cmdAssEcodes"), Hide("labpdEndDate"),
                                       Hide("pdEndDate"),  Hide("chkXref"),      Row("Reg", "Reg"),
                                       Row("OT", "OT"),    Row("Hol", "PTO"),    Row("Misc", "Other")};
// Adjacent literals join into one element without a separator. The blank that ends the first one
// is what keeps "Pay Period Start" from turning into "PayPeriod Start".
constexpr std::string_view kNamelyLines[] = {
    "Last Name,First Name,Employee ID,Employee Number,Job Title,Department,Date From,Date To,Pay "
    "Period Start,Pay Period End,Pay Date,Regular,Overtime,Other,Time Off",
};
constexpr Layout kNamely{"Namely", "initNamely", "*.xlsx", kNamelySteps, kNamelyLines};

constexpr LayoutStep kNetSuiteSteps[] = {Hide("cmdAssEcodes"), Show("lblEarnCode"), Row("Reg", "Reg"),
                                         Row("OT", "OT"),      Row("Dbl", "Vac"),   Row("Sales", "Float"),
                                         Row("Hol", "Hol")};
constexpr std::string_view kNetSuiteLines[] = {
    "ID  Last Name   First Name   Regular    Overtime    Vacation/Sick/Leave Holiday Floating "
    "Holiday    Total Hours",
    "1   Marlowe Tessa   64.00   -       8.00    8.00    -       80.00",
    "2   Quintar Abel    40.00   -       32.00   8.00    -       80.00",
    "10  Oakes   Lena    48.00   -       24.00   8.00    -       80.00",
    "11  Vance   Orrin   64.00   -       4.00    8.00    4.00    80.00",
    "12  Pelham  Ruth    72.00   10.00   -       8.00    -       90.00",
};
constexpr Layout kNetSuite{"NetSuite", "", "*.xls", kNetSuiteSteps, kNetSuiteLines};

constexpr LayoutStep kNovaTimeSteps[] = {Hide("lblLocLook"),  Hide("cmdLookup"),    Hide("labLocNum"),
                                         Hide("LocNum"),      Hide("cmdAssEcodes"), Row("Reg", "Reg"),
                                         Row("OT", "OT"),     Row("Dbl", "PTO"),    Row("Hol", "VAC"),
                                         Row("Tips", "Swng"), Row("Sales", "Sick"), Row("Misc", "Sal")};
// The category text, not the column, tells the kind of hours: "Vacation    4    24" is code 4 with
// 24 hours.
constexpr std::string_view kNovaTimeLines[] = {
    "RecordType  ClientName  ClientTag   EmployeeCode    EmployeeName    EmployeeSSN Category    "
    "CategoryCode    Hours   PayRateUnmultiplied PayRate Department  JobNumber   PromptZ PayAmount",
    "SUM3    Greystone Fab    1603    2222    MARLOWE,TESSA    Overtime    0    2",
    "SUM3    Greystone Fab    1603    1313    QUINTARD,ABEL    Swing Sh    20    40",
    "SUM3    Greystone Fab    1603    5555    OAKES,LENA    Salary    0    40",
    "SUM3    Greystone Fab    1603    7777    VANCE,ORRIN    Vacation    4    24",
};
constexpr Layout kNovaTime{"NovaTime", "initNovaTime", "*.csv", kNovaTimeSteps, kNovaTimeLines};

}  // namespace

// The layouts above sit in an unnamed namespace, so this function is how other files reach them. A
// new layout also needs its address in kAll, or it stays out of the result. The span remains valid
// after the return because the array is static.
std::span<const Layout* const> LayoutsN() {
    static constexpr const Layout* kAll[] = {&kNamely, &kNetSuite, &kNovaTime};
    return kAll;
}

}  // namespace zentio
