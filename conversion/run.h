#pragma once
// The run entry: what the Generate button ("Generate Corvantis Import File", cmdInterface) does.
//
// Zentio: guard on the current input, output and system texts; a fresh earning-code table filtered to the
// company; counters to 0; the hourglass; ChooseTC; then, when Ready, CloseFiles with the summary. Whatever
// happened, every file the run opened is closed before Zentio returns and the pointer is restored.
// ChooseTC: the operator's inputs are checked in order (input file, company, period end date, its range with
// the 60-day question, company and location texts that would leave the output folder), the import file is
// named, the missing-code flags cleared, the chosen system's branch runs, and each column left without an
// earning code is reported.
#include "conversion/run_context.h"

namespace zentio {

void Zentio(RunContext& ctx);
void ChooseTC(RunContext& ctx);

// Import-file name of step 8 of the checks, for the current window texts (empty for "QsrSoft"/"Ampay"
// without a location, which name their own files).
std::string ImportFileName(const RunContext& ctx);

}  // namespace zentio
