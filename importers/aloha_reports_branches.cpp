// The Aloha report systems by their exact list texts (importers/aloha_reports.h). The other Aloha systems
// have tables of their own (importers/aloha_branches.cpp and others).
#include "conversion/dispatch.h"
#include "importers/aloha_reports.h"

namespace zentio {
namespace {

using namespace aloha_reports;

constexpr BranchEntry kBranches[] = {
    {"Aloha v12.3.34", BranchAlohaV12334},
    {"Aloha v12.3.57", BranchAlohaV12357},
    {"Aloha v12.3.34a", BranchAlohaV12334a},
    {"Aloha v6.5.42", BranchAlohaV6542},
    {"Aloha WGL", BranchAlohaWGL},
    {"Aloha v5.3.13", BranchAlohaV5313},
    {"Aloha v5.3.26", BranchAlohaV5326},
    {"Aloha Labor Scheduler (5.3.19)", BranchAlohaLaborSched},
    {"Aloha Enterprise", BranchAlohaEnterprise},
    {"Aloha v6.5.44", BranchAlohaV6544},
    {"Aloha v6.7.22", BranchAlohaV6722},
};

}  // namespace

BranchTable AlohaReportBranches() {
    return kBranches;
}

}  // namespace zentio
