#pragma once
// The cross-reference file an importer asks the operator for: it lies beside the input and is named in an
// input box.
#include <string>
#include <string_view>

#include "conversion/run_context.h"

namespace zentio {

// Opens a cross-reference file that lies beside the input as file `fileNo`. The operator names it in an input
// box (prompt, title, default name); the path is the input file's folder followed by the answer as typed.
// Cancel, or a name that cannot be opened, stops the run with a message naming the file: a missing file is
// never created. Returns the path opened.
std::string OpenCrossReference(RunContext& ctx, int fileNo, std::string_view prompt, std::string_view title,
                               std::string_view defaultName);

}  // namespace zentio
