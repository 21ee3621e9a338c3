// The systems of importers/positouch_records.cpp, positouch_otb.cpp, nova_omni_viz_quendra.cpp
// paysuite_paychoice.cpp, onepos_zavezoru.cpp and ofi.cpp.
#include "conversion/dispatch.h"
#include "importers/positouch_nova.h"

namespace zentio {
namespace {

using namespace posi_nova;

// Pairs the list text of each system with the function that runs its import, and hands the rows
// out as one table; every row leaves the further members of BranchEntry, such as a record layout,
// at their defaults.
constexpr BranchEntry kBranches[] = {
    {"POSiTouch (.csv)", BranchPosiCsv},
    {"POSiTouch (.flt)", BranchPosiFlt},
    {"POSiTouch OTB", BranchPosiOtb},
    {"NovaTime", BranchNovaTime},
    {"OmniChrome", BranchOmniChrome},
    {"VIZ Eradu", BranchViz},
    {"Quendra 2868", BranchQuendra},
    {"PaySuite", BranchPaySuite},
    {"PayChoice", BranchPayChoice},
    {"OnePOS", BranchOnePos},
    {"Zavezoru Vovarore", BranchZavezoru},
    {"OFI", BranchOfi},
};

}  // namespace

BranchTable PosiTouchNovaBranches() {
    // The array has static storage duration, so the rows outlive this call even if the table only
    // refers to them.
    return kBranches;
}

}  // namespace zentio
