// The list texts of the "ClearView" to "dataSIGN" family and their reader branches.
#include "conversion/dispatch.h"
#include "importers/cd_systems.h"

namespace zentio {
namespace {

using namespace cd_systems;

constexpr BranchEntry kBranches[] = {
    {"ClearView", BranchClearView},
    {"Cleaning Authority", BranchCleaningAuthority},
    {"Dairy Queen", BranchDairyQueen},
    {"DataTrak", BranchDataTrak},
    {"DDMGR", BranchDDMGR},
    {"ChronoTek", BranchChronoTek},
    {"CLI", BranchCLI},
    {"CTuit Radar", BranchCTuitRadar},
    {"Darwin", BranchDarwin},
    {"dataSIGN", BranchDataSign},
};

}  // namespace

BranchTable CdSystemsBranches() { return kBranches; }

}  // namespace zentio
