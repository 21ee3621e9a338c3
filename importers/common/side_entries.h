#pragma once
// Side files of entries, one a line (cross-references, mapping files), read whole before the input: the file
// is closed on every path, and a failure stops the run naming the file (and the line). Comma-separated
// entries: blank lines carry nothing, a line with too few fields stops the run.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "conversion/run_context.h"
#include "platform/files/files.h"

namespace zentio {

// Reads `path` as file `fileNo` and hands every non-blank line, cut into its fields, to `entry`. A line with
// fewer than `minFields` fields stops the run with "line N holds " + shortLine(fields it has); `what` names
// the file in the stop message ("the cross-reference file").
// Reads `path` as file `fileNo` and hands every line, as it stands and with its number, to `line`. Each run
// reads the whole file: there is no limit on the number of lines.
void ReadSideLines(RunContext& ctx, int fileNo, const std::string& path, const std::string& what,
                   const std::function<void(const std::string& line, int64_t lineNo)>& line);

void ReadSideEntries(RunContext& ctx, int fileNo, const std::string& path, const std::string& what,
                     size_t minFields, const std::function<std::string(size_t)>& shortLine,
                     const std::function<void(const std::vector<Field>&)>& entry);

}  // namespace zentio
