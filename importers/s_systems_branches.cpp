// The list texts of the "Zavodas" to "Squirrel v8" systems and their reader branches.
#include "conversion/dispatch.h"
#include "importers/s_systems.h"

namespace zentio {
namespace {

using namespace s_systems;

constexpr BranchEntry kBranches[] = {
    {"Zavodas", BranchZavodas},
    {"Zavoda's Sales", BranchZavodaSales},
    {"Sicom (.csv)", BranchSicomCSV},
    {"Sonic", BranchSonic},
    {"Sonic Micros v8", BranchSonicMicrosV8},
    {"Ruskane ES", BranchRuskaneES},
    {"SEI", BranchSEI},
    {"Wextan", BranchWextan},
    {"SECB", BranchSECB},
    {"Ilvane", BranchIlvane},
    {"Squirrel POS 1.45", BranchSquirrel145},
    {"Squirrel v8", BranchSquirrelV8},
};

}  // namespace

BranchTable SSystemsBranches() { return kBranches; }

}  // namespace zentio
