#pragma once
// The import line and the audit lines of the output record. The writers decide whether a record gives a line
// (conversion/writers.h); these steps only put it.
#include "conversion/run_context.h"

namespace zentio {

// What shapes an import line besides its fields: the management line of "QsrSoft" (no State), the work
// dates of fields 10 to 12, the "Generations" fields 27 and 28, Team in field 23 (old format) or 29 (new).
struct LineLayout {
    bool other = false;
    bool dates = false;
    bool generations = false;
    bool team23 = false;
    bool team29 = false;
};

// Writes the import line of ctx.rec into `line` (none when null) and its two audit lines into `audit` (none
// when null); both streams must be open. The second audit line is in Build_String on return. A failed write
// throws FileWriteError.
void WriteLines(RunContext& ctx, TextStream* line, TextStream* audit, const LineLayout& layout);

}  // namespace zentio
