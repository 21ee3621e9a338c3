#pragma once
// The Aloha family: reader branches of the Aloha systems this program converts, and what their files share.
#include <string>
#include <string_view>

#include "conversion/run_context.h"

namespace zentio::aloha {

// "Aloha v6": transaction chains per employee line (importers/aloha/aloha_v6.cpp).
void BranchAlohaV6(RunContext& ctx);
// "Aloha v6.2", "Aloha v6.2.12", "Aloha v6.2.27": the labour report read as comma-separated lines
// (importers/aloha/aloha_labor.cpp).
void BranchAlohaV62(RunContext& ctx);
void BranchAlohaV6212(RunContext& ctx);
void BranchAlohaV6227(RunContext& ctx);

// Opens a cross-reference file that lies beside the input as file `fileNo`. The operator names it in an input
// box (prompt, title, default name); the path is the input file's folder followed by the answer as typed.
// Cancel, or a name that cannot be opened, stops the run with a message naming the file: a missing file is
// never created. Returns the path opened.
std::string OpenCrossReference(RunContext& ctx, int fileNo, std::string_view prompt, std::string_view title,
                               std::string_view defaultName);

}  // namespace zentio::aloha
