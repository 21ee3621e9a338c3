// Layouts of the systems whose list text begins with "F".
// Sample lines that would show a person's name or number, an address or a business carry made-up values
// of the export's form.
#include "systems/layouts/tables.h"

namespace zentio {
namespace {

using namespace layout_steps;

constexpr LayoutStep kFileMakerSteps[] = {
    Hide("lblLocLook"),  Hide("cmdLookup"), Hide("labLocNum"), Hide("LocNum"),   Hide("cmdAssEcodes"),
    Show("lblEarnCode"), Row("Reg", "61"),  Row("OT", "OT"),   Row("Dbl", "6A"), Row("Tips", "6B"),
    Row("Sales", "6C"),  Row("Hol", "6D"),  Hide("chkDiv")};
constexpr std::string_view kFileMakerLines[] = {
    "10417,61,40.00,0,18.50,740.00,",
    "11208,6D,8.00,0,16.25,130.00,",
};
constexpr Layout kFileMaker{"File Maker", "InitFileMaker", "*.csv", kFileMakerSteps, kFileMakerLines};

// The question above the input file names the hourly pay file.
constexpr LayoutStep kFreightSteps[] = {
    Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
    Hide("LocNum"),     Hide("cmdAssEcodes"), Caption("lblInFile", "What is the HOURLY PAY file called?")};
constexpr std::string_view kFreightLines[] = {
    "Empl #  Coordinator  Load Waiting  Training  Orientation  Meetings  Driving Pay  Shuttle Pay  "
    "Drayage Base  Hazmat Hours  Performance Bonus  Harbison Day  Harbison Night  Overtime  Double "
    "Time  Safety Mtg OT",
    "Empl #  Training  Harbison Shuttle  Meeting  Non-Drayage Hours  Base Pay Hours  Hazmat Hours  "
    "Trainer Hours  Performance Bonus",
    "Empl #  PTO Hours   PSL Hours   Bereavement Hours",
    "Empl #  Regular - Load  Safety Bonus    Referral/ Sign Pay  Bonus",
};
constexpr Layout kFreight{"Freight", "InitFreight", "*.xls", kFreightSteps, kFreightLines};

constexpr LayoutStep kFwaSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                    Hide("LocNum"),     Hide("cmdAssEcodes"), Hide("lblEarnCode")};
constexpr std::string_view kFwaLines[] = {
    "Pre-Payroll Batch Verification,,,,,,,,,Unit Name: Millbrook Care Center",
    "Payroll Group: <not specified>",
    "Show SSN: Always",
    "Show Flags: Never",
    "Payroll Batch From: 201414",
    "Payroll Batch Thru: 201414",
    "Mask SSN Data: Unchecked",
    "Unit Group: All Groups",
};
constexpr Layout kFwa{"FWA", "InitFWA", "*.csv", kFwaSteps, kFwaLines};

}  // namespace

std::span<const Layout* const> LayoutsF() {
    static constexpr const Layout* kAll[] = {&kFileMaker, &kFreight, &kFwa};
    return kAll;
}

}  // namespace zentio
