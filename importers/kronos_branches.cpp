// The Kronos layouts this program converts, by their exact list texts.
#include "conversion/dispatch.h"
#include "importers/kronos.h"

namespace zentio {
namespace {

constexpr BranchEntry kBranches[] = {
    {"Kronos/ADP", kronos::BranchKronosADP},
    {"Kronos v2c", kronos::BranchKronosV2c},
    {"Kronos v5a", kronos::BranchKronosV5a},
    {"Kronos v6", kronos::BranchKronosV6},
    {"Kronos v6 Column M", kronos::BranchKronosV6M},
    {"Kronos v6 csv", kronos::BranchKronosV6csv},
    {"Kronos v8", kronos::BranchKronosV8},
    {"Kronos v8D", kronos::BranchKronosV8D},
};

}  // namespace

BranchTable KronosBranches() { return kBranches; }

}  // namespace zentio
