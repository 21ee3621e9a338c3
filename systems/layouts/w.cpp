// Layouts of the systems whose list text begins with "W".
// Sample lines that would show a person's name or number, an address or a business carry made-up values
// of the export's form.
#include "systems/layouts/tables.h"

namespace zentio {
namespace {

using namespace layout_steps;

// Defines the layouts for list texts under this letter as compile-time constants and returns
// pointers to them. Each entry refers to the step and sample arrays declared before it, which
// therefore have to outlive it at namespace scope. LayoutsW collects the entries in a static
// array, so the span it returns stays valid for the whole run.
constexpr LayoutStep kWaspSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                     Hide("LocNum"),     Hide("cmdAssEcodes"), Hide("lblOver"),
                                     Hide("chkPayRate"), Row("Reg", "Reg"),    Row("OT", "OT")};
// "Other Code" and "Other Amount" each occur twice in the heading. The sample leaves the first
// pair empty and fills the second, columns 11 and 12, with 3000 and 8, so a lookup by name has to
// say which pair it means.
constexpr std::string_view kWaspLines[] = {
    "CO Code,Emp Id,Reg Hours,Reg PayCode,O/T Hours,O/T PayCode,Other Code,Other Amount,Group,Dept,"
    "Other Code,Other Amount",
    "O1002,86,39.33,,,,,,Hourly Day South,200,3000,8",
};
constexpr Layout kWasp{"WASP", "initWASP", "*.csv", kWaspSteps, kWaspLines};

constexpr LayoutStep kWextanSteps[] = {Hide("cmdAssEcodes"), Hide("lblLocLook"), Hide("cmdLookup"),
                                       Hide("labLocNum"),    Hide("LocNum"),     Show("lblEarnCode"),
                                       Row("Reg", "Reg"),    Row("OT", "OT")};
// Columns are set by blanks alone, and the name holds a blank too. The blanks that end the first
// literal of each pair belong to the spacing and must stay.
constexpr std::string_view kWextanLines[] = {
    "TMA1042              Tessa Marlowe                     517-22-4183           32.00            "
    "0.00            0.00",
    "AQU1120              Abel Quintard                     604-38-2957           40.00            "
    "8.25            0.00",
};
constexpr Layout kWextan{"Wextan", "", "*.txt", kWextanSteps, kWextanLines};

constexpr LayoutStep kWizardlineSteps[] = {Hide("lblLocLook"),      Hide("cmdLookup"),    Hide("labLocNum"),
                                           Hide("LocNum"),          Hide("cmdAssEcodes"), Row("Reg", "Reg"),
                                           Row("OT", "OT"),         Row("Misc", "Bonus"), Row("Tips", "Tips"),
                                           Row("WaitReg", "W-Reg"), Row("WaitOT", "W-OT")};
// The name is unquoted, but its comma fits the heading, which also splits "Team Member,Name". Reg
// Hours is thus column 10: 19 hours at $7.25 give the $137.75 of column 16. Amounts carry a dollar
// sign and some a trailing blank.
constexpr std::string_view kWizardlineLines[] = {
    "Employee    Regular Hours   Overtime Hours  Double Time Hours   PTO Hours",
    ",,,,Payroll Summary,,,,,,,,,,,Begin Date: 1/18/2016,",
    ",Payroll Detail,,,,,,,,,,,,,,,",
    ",,,,,,,,,,,,,,,End Date: 1/31/2016,",
    ",,,,,,,,,,,,,,,,",
    ",,,,,,,,,,,,,,,,",
    "StoreNo.,SSN,Team Member,Name,,,Position,#Shifts,,Reg Hours,1.50 Hours,2.00 Hours,Pay Rate,"
    "Bonus Pay,,Total Pay,,Total Tips,,",
    "1413,900-12-3456,Quillin, Mara,,,CSR,8,I,19,0,0,$7.25 ,$0.00 ,,$137.75 ,,$0.00,,",
};
constexpr Layout kWizardline{"Wizardline", "initWizardline", "*.csv", kWizardlineSteps, kWizardlineLines};

}  // namespace

std::span<const Layout* const> LayoutsW() {
    static constexpr const Layout* kAll[] = {&kWasp, &kWextan, &kWizardline};
    return kAll;
}

}  // namespace zentio
