#pragma once
// Reader branches of the "Zavodas" to "Squirrel v8" systems (importers/s_systems_branches.cpp lists them).
#include "conversion/run_context.h"

namespace zentio::s_systems {

void BranchZavodas(RunContext& ctx);        // importers/comma/zavodas.cpp
void BranchZavodaSales(RunContext& ctx);    // importers/comma/zavodas.cpp
void BranchSicomCSV(RunContext& ctx);       // importers/comma/sicom_sonic.cpp
void BranchSonic(RunContext& ctx);          // importers/comma/sicom_sonic.cpp
void BranchSonicMicrosV8(RunContext& ctx);  // importers/comma/sicom_sonic.cpp
void BranchRuskaneES(RunContext& ctx);      // importers/workbooks/ruskane_es.cpp
void BranchSEI(RunContext& ctx);            // importers/fixed/sei_wextan.cpp
void BranchWextan(RunContext& ctx);         // importers/fixed/sei_wextan.cpp
void BranchSECB(RunContext& ctx);           // importers/comma/secb_ilvane.cpp
void BranchIlvane(RunContext& ctx);         // importers/comma/secb_ilvane.cpp
void BranchSquirrel145(RunContext& ctx);    // importers/squirrel/squirrel145.cpp
void BranchSquirrelV8(RunContext& ctx);     // importers/squirrel/squirrel_v8.cpp

}  // namespace zentio::s_systems
