// Layouts of the systems whose list text begins with "Z".
// Sample lines that would show a person's name or number, an address or a business carry made-up values
// of the export's form.
#include "systems/layouts/tables.h"

namespace zentio {
namespace {

using namespace layout_steps;

// Defines the layouts for list texts under this letter, from full payroll reports to a plain sales
// list. Each one is a compile-time constant that refers to the step and sample arrays above it, so
// those arrays must keep static storage. LayoutsZ gathers the addresses and returns a span over
// them. An entry left out of that array is never offered to callers.
constexpr LayoutStep kZavezoruVovaroreSteps[] = {
    Hide("lblLocLook"), Hide("cmdLookup"), Hide("labLocNum"),   Hide("LocNum"),         Hide("cmdAssEcodes"),
    Row("Reg", "Reg"),  Row("OT", "OT"),   Row("Tips", "Cash"), Row("CCTips", "CC-tip")};
// The heading is one element made of two literals, cut between "OT" and "Premium". After it come a
// store line and a line with nothing but an SSN, so the lines differ in shape and cannot all be
// read by the same columns.
constexpr std::string_view kZavezoruVovaroreLines[] = {
    "Payroll Report By Employee SSN  Summary By Store",
    "Store: 0412 Millbrook, OH(F)(O - 7 / 13 / 2009)",
    "Report Range: 9/24/2018 - 10/7/2018",
    "Emp #   Employee Name   Emp SSN Job Code    Rate    Export ID   Reg Hrs Reg Pay OT Hrs  OT "
    "Premium  CC Tips Cash Tips   Tipped Sales    CC Sales    Auto Grat",
    "0412 Millbrook, OH(F)(O - 7 / 13 / 2009)",
    "517224183",
};
constexpr Layout kZavezoruVovarore{"Zavezoru Vovarore", "initDirovazuDavavari", "*.csv",
                                   kZavezoruVovaroreSteps, kZavezoruVovaroreLines};

// The Sales row is shown control by control under its reset caption.
constexpr LayoutStep kZavodaSSalesSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                             Hide("LocNum"),     Hide("cmdAssEcodes"), Show("txtSalesDE"),
                                             Show("txtSales"),   Show("lblSales")};
// The totals contain a thousands comma, so a comma cannot separate fields here. They are
// right-aligned: 8,758.38 has one more blank before it than 18,628.73.
constexpr std::string_view kZavodaSSalesLines[] = {
    "Name           SS#          Total Sales",
    "Tessa Marlowe  517-22-4183  18,628.73",
    "Abel Quintard  604-38-2957   8,758.38",
};
constexpr Layout kZavodaSSales{"Zavoda's Sales", "", "*.xls", kZavodaSSalesSteps, kZavodaSSalesLines};

constexpr LayoutStep kZavodasSteps[] = {Hide("cmdAssEcodes"), Hide("lblLocLook"), Hide("cmdLookup"),
                                        Hide("labLocNum"),    Hide("LocNum"),     Show("lblEarnCode"),
                                        Row("Reg", "Reg"),    Row("Tips", "Tips")};
// There is no heading, so fields are known by position alone. The third field repeats the last
// four digits of the eleventh, as 7178 does for 517227178. In the last line the later time, 8:38,
// is below the earlier 9:08, and a plain subtraction would give minus 30 minutes.
constexpr std::string_view kZavodasLines[] = {
    "332565,CR,7178,9/26/2005,7:00,7:00,18:55,18:55,7211,95610,517227178,0",
    "332565,CR,4037,9/26/2005,8:33,8:33,13:24,13:24,8321,213,604384037,3500",
    "332565,BR,2505,9/26/2005,9:08,9:08,8:38,8:38,8351,600,731602505,0",
};
constexpr Layout kZavodas{"Zavodas", "", "*.csv", kZavodasSteps, kZavodasLines};

constexpr LayoutStep kZivizSDineSteps[] = {Hide("cmdAssEcodes"), Hide("lblLocLook"),   Hide("cmdLookup"),
                                           Hide("labLocNum"),    Hide("LocNum"),       Row("Reg", "Reg"),
                                           Row("OT", "OT"),      Row("Dbl", "Dbl"),    Row("Tips", "Tips"),
                                           Row("Hol", "Hol"),    Row("Sales", "Sales")};
constexpr std::string_view kZivizSDineLines[] = {
    "EmpNumber , Jobcode, Rate, Tippable, CreateDate, CreateTime, FirstName, LastName, SSN, "
    "RegHours, OverTime, DoubleTime, HolidayWorkHours, SplitShifts, Tips, PayrollEndDate, "
    "PayrollDate, CompanyID, UnitNumber, UnitType, FileType, RegularDollars, OTDollars, "
    "PrimaryJobCode, PrimaryTipStatus, ReverseTipStatus, OTWithHoliday, TippableSales, CorporateID, "
    "TipFlag, GCFlag",
    "12,5,3.43,1,71116,74757,Mara,Quill,xxxxxxxxx,0.02,0,0,0,0,,11/21/2007,11/21/2007,,xxxx,"
    "Restaurant #xxxx,PAYROLL PERIOD FILE,0.05716666,0,5,1,0,0,,474368,,",
    "18,5,3.43,1,71116,74757,Tomas,Reyburn,xxxxxxxxx,4.82,0,0,0,0,26.67,11/21/2007,11/21/2007,,xxxx,"
    "Restaurant #xxxx,PAYROLL PERIOD FILE,16.52116666,0,5,1,0,0,160,54,T,2",
};
constexpr Layout kZivizSDine{"Ziviz's DINE", "InitDennysDINE", "*.csv", kZivizSDineSteps, kZivizSDineLines};

// Has the same six rows as kZivizSDineSteps and also shows lblOver and chkPayRate.
constexpr LayoutStep kZivizSDineDodudSteps[] = {
    Hide("cmdAssEcodes"), Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"), Hide("LocNum"),
    Show("lblOver"),      Show("chkPayRate"), Row("Reg", "Reg"),    Row("OT", "OT"),   Row("Dbl", "Dbl"),
    Row("Tips", "Tips"),  Row("Hol", "Hol"),  Row("Sales", "Sales")};
// This form has 30 fields, one fewer than the 31 of kZivizSDineLines. The two dates stand in
// fields 15 and 16 instead of 16 and 17, and are written 20150128 rather than 11/21/2007, so the
// positions of one form do not fit the other.
constexpr std::string_view kZivizSDineDodudLines[] = {
    "10008,4,12.5,0,15129,74613,MARA,QUILL,0,0,0,0,0,,20150128,20150128,0,8645,RESTAURANT #8645,"
    "PAYROLL PERIOD FILE,0,0,0,0,0,0,0,730000167,,",
};
constexpr Layout kZivizSDineDodud{"Ziviz's DINE - Dodud", "InitDennysDINErelco", "*.csv",
                                  kZivizSDineDodudSteps, kZivizSDineDodudLines};

}  // namespace

std::span<const Layout* const> LayoutsZ() {
    // Must be static, since the span returned below refers to it after the function has ended.
    static constexpr const Layout* kAll[] = {&kZavezoruVovarore, &kZavodaSSales, &kZavodas, &kZivizSDine,
                                             &kZivizSDineDodud};
    return kAll;
}

}  // namespace zentio
