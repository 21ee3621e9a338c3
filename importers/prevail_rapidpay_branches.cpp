// Family table: Procede, PRC, QuickBooks, Qwest, R-Power, PXP-Radavu Vuzava, Q-quest ETC 200, RapidPay, Prevail Pay, Prevail Pay 2, QsrSoft, QSRSoft v2, QSRsoft-DiZediduv.
#include "conversion/dispatch.h"
#include "importers/prevail_rapidpay.h"

namespace zentio {
namespace {

using namespace prevail_rapidpay;

constexpr BranchEntry kBranches[] = {
    {"Procede", BranchProcede},
    {"PRC", BranchPrc},
    {"QuickBooks", BranchQuickBooks},
    {"Qwest", BranchQwest},
    {"R-Power", BranchRPower},
    {"PXP-Radavu Vuzava", BranchPxp},
    {"Q-quest ETC 200", BranchQquest},
    {"RapidPay", BranchRapidPay},
    {"Prevail Pay", BranchPrevailPay},
    {"Prevail Pay 2", BranchPrevailPay2},
    {"QsrSoft", BranchQsrSoft},
    {"QSRSoft v2", BranchQsrSoftV2},
    {"QSRsoft-DiZediduv", BranchQsrSoftDiZediduv},
};

}  // namespace

BranchTable PrevailRapidPayBranches() {
    return kBranches;
}

}  // namespace zentio
