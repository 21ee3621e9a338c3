#pragma once
// The cross-reference file an importer asks the operator for: it lies beside the input and is named in an
// input box.
#include <string>
#include <string_view>

#include "conversion/run_context.h"

namespace zentio {

// Opens a cross-reference file that lies beside the input as file `fileNo`. The operator names it in an input
// box (prompt, title, default name); the path is the input file's folder followed by the answer as typed.
// Cancel, or a name that cannot be opened, stops the run with a message naming the file by its `role`: a
// missing file is never created. Returns the path opened, for the loader's read (ReadSideFile).
std::string OpenCrossReference(RunContext& ctx, int fileNo, std::string_view prompt, std::string_view title,
                               std::string_view defaultName, std::string_view role);

// The cross-reference question of the readers that show their own message for a file that is not there
// (Deltek v6.15, Digital Dining, the Cleaning Authority): "Please enter the name of cross reference file.",
// answered with a full path (default: the input file's folder followed by `defaultName`). A blank answer or a
// file that is not there shows "<kind> File not found." with the path and where the file belongs, then leaves
// the run (LeaveWithoutSideFile, naming the file by its `role`). Cancel stops the run. Returns the path.
std::string AskCrossReferenceBesideInput(RunContext& ctx, std::string_view defaultName, std::string_view kind,
                                         std::string_view role);

}  // namespace zentio
