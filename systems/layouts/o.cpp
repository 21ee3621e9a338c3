// Layouts of the systems whose list text begins with "O".
// Sample lines that would show a person's name or number, an address or a business carry made-up values
// of the export's form.
#include "systems/layouts/tables.h"

namespace zentio {
namespace {

using namespace layout_steps;

// The seven rows are entered through HiddenRow and no option box is shown, so a choice of rows
// made for another system does not carry over in these controls.
constexpr LayoutStep kOfiSteps[] = {
    Hide("lblLocLook"),       Hide("cmdLookup"),       Hide("labLocNum"),         Hide("LocNum"),
    Hide("cmdAssEcodes"),     Hide("lblEarnCode"),     HiddenRow("Reg", "Reg"),   HiddenRow("OT", "OT"),
    HiddenRow("Dbl", "Dbl"),  HiddenRow("Hol", "Hol"), HiddenRow("Tips", "Tips"), HiddenRow("Sales", "Sales"),
    HiddenRow("Misc", "Misc")};
// The duration stands twice on a line, so one of the two columns must be left out of a sum. The
// nine durations, 7.50 + 4.00 + 7.00 + 7.00 + 0.75 + 3.50 + 4.50 + 4.00 + 4.00, make the 42.25 of
// the closing line, which has neither date nor name.
constexpr std::string_view kOfiLines[] = {
    "Ticket Date Employee ID Unit Duration   Item Description    Unit Duration   Total Unit Duration",
    "4/4/16    MARLOWE TESSA    06    7.50    01    Moving Labor on Jobs    7.50",
    "4/4/16    MARLOWE TESSA    06    4.00    06    Paid Time Off    4.00",
    "4/5/16    MARLOWE TESSA    06    7.00    01    Moving Labor on Jobs    7.00",
    "4/6/16    MARLOWE TESSA    06    7.00    01    Moving Labor on Jobs    7.00",
    "4/6/16    MARLOWE TESSA    06    0.75    01    Warehouse Labor Billable    0.75    ;",
    "4/7/16    MARLOWE TESSA    06    3.50    01    Moving Labor on Jobs    3.50",
    "4/7/16    MARLOWE TESSA    06    4.50    01    Reconfigure Labor    4.50",
    "4/8/16    MARLOWE TESSA    06    4.00    01    Installation Labor    4.00",
    "4/8/16    MARLOWE TESSA    06    4.00    01    Moving Labor on Jobs    4.00",
    "",
    "                    42.25",
};
constexpr Layout kOfi{"OFI", "initOFI", "*.xls", kOfiSteps, kOfiLines};

constexpr LayoutStep kOmniChromeSteps[] = {Hide("cmdAssEcodes"), Show("lblEarnCode"), Row("Reg", "Reg"),
                                           Row("OT", "OT")};
constexpr std::string_view kOmniChromeLines[] = {
    "03,09,21,113,370243,20509,000,000",
    "\"021\",C,4000,005,000,000",
    "\"164\",G,3600,350,000,000",
};
constexpr Layout kOmniChrome{"OmniChrome", "", "*.txt", kOmniChromeSteps, kOmniChromeLines};

constexpr LayoutStep kOnePOSSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                       Hide("LocNum"),     Hide("cmdAssEcodes"), Row("Reg", "Reg"),
                                       Row("OT", "OT"),    Row("Tips", "Tips"),  Row("Sales", "CRTips")};
// Five columns have double names because their meaning depends on Type. On a TIME line column 14
// is total pay, 4 hours x 3.7 = 14.8; on a TIPS line the same column holds tips, 50. The last line
// has 271.97 in column 15, which is charge tips there and regular pay on TIME lines.
constexpr std::string_view kOnePOSLines[] = {
    "Date,CoCode,EmpID,Type,Code,PayCatg,EarnCode,TTLHours,RegHours,OTHours,OTHours1,OTHours2,Rate,"
    "TTLPay-Tips,RegPay-CRTips,OTPay-Sales,OTPay1-CRSales,OTPay2-CRTipSales,CardID,FirstName,LastName",
    ",abc,1111,TIME,,5,100,4,4,0,0,0,3.7,14.8,14.8,0,0,0,2106,Tessa,Marlowe",
    ",abc,1111,TIPS,,,,,,,,,,50,0,0,0,0,2106,Tessa,Marlowe",
    ",abc,2222,TIME,,3,100,14.07,14.07,0,0,0,3.7,52.05,52.05,0,0,0,4054,Abel,Quintard",
    ",abc,3333,TIPS,,,,,,,,,,0,271.97,1618.93,1237.96,1128.94,93,Lena,Oakes",
};
constexpr Layout kOnePOS{"OnePOS", "initOnePOS", "*.csv", kOnePOSSteps, kOnePOSLines};

}  // namespace

// The three entries stand in the order of their list texts. Callers get pointers to the layouts
// themselves, so the address of a layout is the same on each call.
std::span<const Layout* const> LayoutsO() {
    static constexpr const Layout* kAll[] = {&kOfi, &kOmniChrome, &kOnePOS};
    return kAll;
}

}  // namespace zentio
