// Layouts of the systems whose list text begins with "J".
// Sample lines that would show a person's name or number, an address or a business carry made-up values
// of the export's form.
#include "systems/layouts/tables.h"

namespace zentio {
namespace {

using namespace layout_steps;

// Hides the period end date and shows the company number instead.
constexpr LayoutStep kJantekV9_0Steps[] = {Hide("cmdAssEcodes"), Hide("lblLocLook"), Hide("cmdLookup"),
                                           Hide("labLocNum"),    Hide("LocNum"),     Hide("pdEndDate"),
                                           Hide("labpdEndDate"), Show("CoNum"),      Show("labCoNum")};
constexpr std::string_view kJantekV9_0Lines[] = {
    "2014092820141004W    1    4   10000001               MARLOWE                  "
    "TESSA                          0T 9999 1      40.00     1.15     0.00    0.000    0.000    "
    "0.000 1    0.000    0.000    0.000    0.000    0.000    0.000     0.00        0        0",
    "2014092820141004W    1   20   10000002               QUINTARD                 "
    "ABEL                           0T   97 1      40.00    11.95     0.00    0.000    0.000    "
    "0.000 1    0.000    0.000    0.000    0.000    0.000    0.000     0.00        0        0",
};
constexpr Layout kJantekV9_0{"Jantek v9.0", "", "*.txt", kJantekV9_0Steps, kJantekV9_0Lines};

// Code boxes shown without their labels.
constexpr LayoutStep kJobSourceSteps[] = {
    Hide("cmdAssEcodes"), Hide("lblLocLook"), Hide("cmdLookup"), Hide("labLocNum"), Hide("LocNum"),
    Show("lblEarnCode"),  Show("txtRegDE"),   Show("txtReg"),    Show("txtOTDE"),   Show("txtOT")};
constexpr std::string_view kJobSourceLines[] = {
    "Department  Home Department Full Name   ID Number   Rate of Pay Regular     Overtime    Total",
    "AM Production   AM Production   Marlowe, Tessa   4587    8.5 40.00   30.00   "
    "70.00 ",  // 83 characters
};
constexpr Layout kJobSource{"Job Source", "", "*.xls", kJobSourceSteps, kJobSourceLines};

}  // namespace

std::span<const Layout* const> LayoutsJ() {
    static constexpr const Layout* kAll[] = {&kJantekV9_0, &kJobSource};
    return kAll;
}

}  // namespace zentio
