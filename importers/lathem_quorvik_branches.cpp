// Fixed-column exports read line by line or column by column: the short and 14-column Kronos files, the
// Lathem reports and clock lines, and Quorvik's driver settlements.
#include "conversion/dispatch.h"
#include "importers/kronos_fixed_columns.h"
#include "importers/lathem_quorvik.h"

namespace zentio {
namespace {

constexpr BranchEntry kBranches[] = {
    {"Kronos v2C (Short)", kronos_fixed::BranchKronosv2cShort},
    {"Kronos (14 Columns)", kronos_fixed::BranchKronos14Col},
    {"Kronos Oskrel", kronos_fixed::BranchKronOskrel},
    {"Lathem", lathem_quorvik::BranchLathem},
    {"Lathem v6", lathem_quorvik::BranchLathem6},
    {"Lathem Payclock Pro", lathem_quorvik::BranchLathemPayClockPro},
    {"Lathern", lathem_quorvik::BranchLathern},
    {"Quorvik", lathem_quorvik::BranchQuorvik},
};

}  // namespace

BranchTable LathemQuorvikBranches() { return kBranches; }

}  // namespace zentio
