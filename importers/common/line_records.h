#pragma once
// Comma-delimited records of one line each.
//
// ReadFieldsDropRest: layouts that read a fixed number of fields and then drop the rest of the line (the ADP
// payroll-import layouts, the Akken timesheet): the later columns of such a file are not used.
//
// One record is one line: the fields are read as every delimited read reads them (quotes hold commas and
// line ends), the rest of the line is the part after the last field. When the last field ended its line (a
// file without the unused columns), nothing more is dropped: the next line is the next record, not a "rest".
// A line that ends before the record's fields do is not completed from the next line (that would merge two
// records and drop most of the second): it stops the run naming the line. Blank lines between records carry
// nothing and are passed over.
//
// Also the line reading of reports that an importer reads itself, with the line numbers its messages name.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/reader_loops.h"

namespace zentio {

// Reads targets.size() fields into the targets, then the rest of that line into `rest` (empty when the
// last field ended the line). EndOfData when no data at all was left; a record that runs out of data after
// some of its fields, or a line that ends before them, throws RunFailure naming how many were read.
// With RestRule::Required (a layout whose every line holds columns after the ones read), a last line whose
// data ends with its last read field, without a line end, was cut short inside that field: RunFailure. A
// line that ends there with its line end was written so, and is complete.
enum class RestRule { MayBeAbsent, Required };
ReadResult ReadFieldsDropRest(RunContext& ctx, int fileNo, std::span<const Into> targets, std::string& rest,
                              RestRule restRule = RestRule::MayBeAbsent);

// All fields of the next line, for layouts whose records are one line each and whose field count the importer
// checks (a line of the wrong count would otherwise shift every later record). A quoted field may hold commas
// and line ends. A blank line gives one empty unquoted field (IsBlankLine). EndOfData when no data is left.
ReadResult ReadLineFields(RunContext& ctx, int fileNo, std::vector<Field>& fields);
bool IsBlankLine(const std::vector<Field>& fields);
// A record of `count` fields read wherever the lines break, for layouts whose rules take "the next N fields"
// (a line end separates fields as a comma does), so a record written over two lines is one record. Blank
// lines before a record carry nothing and are passed over. The record must end its line: a line that holds
// fields after the record's last would shift every later record, and stops the run (RunFailure naming the
// line); data that ends inside a record stops it too. EndOfData when no data was left.
ReadResult ReadRecordOverLines(RunContext& ctx, int fileNo, size_t count, std::vector<Field>& fields);
// The same for a record whose first field decides how many fields it has (`countOf`, asked once the first
// field is read: a header or a detail record), and, with `rest`, for a layout whose lines hold further
// columns after the record's fields: those columns are read into `rest` (joined by commas) and dropped,
// instead of stopping the run; a line that ends with the record's last field has no rest.
ReadResult ReadRecordOverLines(RunContext& ctx, int fileNo, FunctionRef<size_t(const Field& first)> countOf,
                               std::vector<Field>& fields, std::string* rest = nullptr);
// Stops the record (RunFailure) unless the line holds exactly `count` fields; `what` names the record kind
// ("a detail record").
void RequireFieldCount(const std::vector<Field>& fields, size_t count, std::string_view what);

// Reports read line by line by the importer itself.
// The next line of file `fileNo` into `line`; false at the end of the data. A read that fails stops the run
// naming the line it stood on.
bool ReadNextLine(RunContext& ctx, int fileNo, std::string& line);
// "line N of <file>": the line last read from file `fileNo`, for the messages of a run that stops there.
std::string LastLineWhere(RunContext& ctx, int fileNo);

}  // namespace zentio
