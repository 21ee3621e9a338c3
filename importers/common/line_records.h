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
// One record of a layout that reads "the next N fields" wherever the lines break, taken in parts where a
// field read first (a record type) says how many follow. Blank lines before the record are passed over, a
// line end inside the record separates fields as a comma does, and data that ends inside the record stops
// the run (RunFailure). Finish() decides what the record's last line may hold after it.
class RecordOverLines {
  public:
    RecordOverLines(RunContext& ctx, int fileNo, std::vector<Field>& fields);  // `fields` is emptied
    // Appends the next `count` fields. EndOfData only when no data at all was left before the record.
    ReadResult Take(size_t count);
    // The record's end. Without `rest` the record must end its line: further fields would shift every record
    // after it (RunFailure naming the line). With `rest`, a record that stands on one line may be followed by
    // columns the layout does not read, dropped into `rest`; a record begun on an earlier line may be
    // followed on its last line by at most `trailing` fields (the layout's own columns after the record's),
    // since more mean that the line holds a record of its own.
    void Finish(std::string* rest = nullptr, size_t trailing = 0);

  private:
    RunContext& ctx_;
    int fileNo_;
    std::vector<Field>& fields_;
    bool overLines_ = false;  // a field before the last one taken ended its line
    bool lastEnded_ = false;  // the last field taken ended its line or the data
};
// A whole record of targets.size() fields read so (RecordOverLines: Take, then Finish(rest, trailing)) into
// the targets as ReadFieldsDropRest fills them.
ReadResult ReadRecordInto(RunContext& ctx, int fileNo, std::span<const Into> targets,
                          std::string* rest = nullptr, size_t trailing = 0);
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
