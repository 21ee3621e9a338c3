// The Deltek report family's registration (and "Brioso").
#include "conversion/dispatch.h"
#include "importers/deltek_reports.h"

namespace zentio {
namespace {

constexpr BranchEntry kBranches[] = {
    {"Brioso", BranchBrioso},
};

}  // namespace

BranchTable DeltekReportBranches() {
    return kBranches;
}

}  // namespace zentio
