#pragma once
// Comma-delimited records whose layout reads a fixed number of fields and then drops the rest of the line
// (the ADP payroll-import layouts, the Akken timesheet): the later columns of such a file are not used.
//
// The fields are read as every delimited read reads them (a record may run over a line end). The rest of
// the line is the part of the line on which the last field ended. When the last field ended its line (a file
// without the unused columns), nothing more is dropped: the next line is the next record, not a "rest".
#include <span>
#include <string>

#include "conversion/reader_loops.h"

namespace zentio {

// Reads targets.size() fields into the targets, then the rest of that line into `rest` (empty when the
// last field ended the line). EndOfData when no data at all was left; a record that runs out of data after
// some of its fields throws RunFailure naming how many were read.
ReadResult ReadFieldsDropRest(RunContext& ctx, int fileNo, std::span<const Into> targets, std::string& rest);

}  // namespace zentio
