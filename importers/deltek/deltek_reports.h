#pragma once
// Reader branches of the Deltek report family (and "Brioso"), one function per system, kept in files of
// their own and registered together by importers/deltek_reports.cpp.
#include "conversion/run_context.h"

namespace zentio {

void BranchBrioso(RunContext& ctx);          // importers/comma/brioso.cpp
void BranchDeltekVision72(RunContext& ctx);  // importers/deltek/deltek_vision_durnsey.cpp
void BranchDeltekDurnsey(RunContext& ctx);   // importers/deltek/deltek_vision_durnsey.cpp

}  // namespace zentio
