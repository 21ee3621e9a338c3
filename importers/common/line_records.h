#pragma once
// Comma-delimited records read a fixed number of fields at a time.
//
// What a line holds after a record's last field is one setting of the layout (LineRest): where the layout's
// rules drop the rest of the line (the ADP payroll-import layouts, the Akken timesheet: the later columns of
// such a file are not used), it is read and dropped; everywhere else values there (an unquoted comma inside a
// name, one more column, the empty fields a spreadsheet program pads at the end of every line it saves) would
// shift or lose what the record holds, so they stop the run naming the line.
//
// ReadLineRecord: one record is one line. The fields are read as every delimited read reads them (quotes
// hold commas and line ends), the rest of the line is the part after the last field. When the last field
// ended its line (a file without the unused columns), nothing more is read: the next line is the next record,
// not a "rest". A line that ends before the record's fields do is not completed from the next line (that
// would merge two records and drop most of the second): it stops the run naming the line. Blank lines between
// records carry nothing and are passed over.
//
// Also the line reading of reports that an importer reads itself, with the line numbers its messages name.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/reader_loops.h"

namespace zentio {

// What may follow a record's last field on its line: Stops (nothing; values there stop the run naming the
// line) or Dropped (the layout drops the rest of the line).
enum class LineRest { Stops, Dropped };

// Reads targets.size() fields into the targets, then, with LineRest::Dropped, the rest of that line into
// `rest` (empty when the last field ended the line); with LineRest::Stops a line that holds values after the
// last field stops the run naming the line. EndOfData when no data at all was left; a record that runs out of
// data after some of its fields, or a line that ends before them, throws RunFailure naming how many were
// read. With RestRule::Required (a layout whose every line holds columns after the ones read, which it
// drops), a last line whose data ends with its last read field, without a line end, was cut short inside that
// field: RunFailure. A line that ends there with its line end was written so, and is complete. With
// ShortLine::ReadsOn (layouts whose rules take the next N fields wherever the lines break), a line that ends
// before the record's fields do is read on into the next line; the line the record ends on is judged by
// `lineRest`.
enum class RestRule { MayBeAbsent, Required };
enum class ShortLine { Stops, ReadsOn };
ReadResult ReadLineRecord(RunContext& ctx, int fileNo, std::span<const Into> targets, LineRest lineRest,
                          std::string& rest, RestRule restRule = RestRule::MayBeAbsent,
                          ShortLine shortLine = ShortLine::Stops);

// All fields of the next line, for layouts whose records are one line each and whose field count the importer
// checks (a line of the wrong count would otherwise shift every later record). A quoted field may hold commas
// and line ends. A blank line gives one empty unquoted field (IsBlankLine). EndOfData when no data is left.
ReadResult ReadLineFields(RunContext& ctx, int fileNo, std::vector<Field>& fields);
bool IsBlankLine(const std::vector<Field>& fields);
// Records read over lines, for layouts whose rules take "the next N fields" (a line end separates fields as a
// comma does), so that a record written over two lines is one record. Blank lines before a record carry
// nothing and are passed over; data that ends inside a record stops the run (RunFailure). A record that ends
// inside a line would shift every record after it: unless the layout says what the rest of the line is, that
// stops the run naming the line.
//
// RecordOverLines takes one record in parts, where a field read first (a record type) says how many follow;
// Finish() then decides what the record's last line may hold after it.
class RecordOverLines {
  public:
    // After every Take, `fields` holds the fields taken (the room of the texts it held is reused).
    RecordOverLines(RunContext& ctx, int fileNo, std::vector<Field>& fields);
    // Appends the next `count` fields. EndOfData only when no data at all was left before the record.
    ReadResult Take(size_t count);
    // The whole record of `count` fields where it lies, when it begins on the line being read and stands on
    // it (the record of nearly every line): the fields Take gives, as views valid until the next read of the
    // file, none of them copied into `fields`. Empty, touching nothing, for any other record, which Take
    // then reads. A record taken so is finished (Finish) before anything else is read.
    std::span<const FieldView> TakeOnLine(size_t count);
    // True when the last field taken ended its line (or the data): no field of that line is left.
    bool EndsItsLine() const { return lastEnded_; }
    // The record's end. With LineRest::Stops the record must end its line: further fields would shift every
    // record after it (RunFailure naming the line). With LineRest::Dropped, a record that stands on one line
    // may be followed by columns the layout does not read, dropped (into `rest` when given); a record begun
    // on an earlier line may be followed on its last line by at most `trailing` fields (the layout's own
    // columns after the record's), since more mean that the line holds a record of its own.
    void Finish(LineRest lineRest, std::string* rest = nullptr, size_t trailing = 0);

  private:
    RunContext& ctx_;
    int fileNo_;
    std::vector<Field>& fields_;
    size_t taken_ = 0;        // the fields of the record taken so far
    bool lastEnded_ = false;  // the last field taken ended its line or the data
    int64_t lineNow_ = 0;     // the line the last field taken begins on
};
// One record of `count` fields; `lineRest` and `rest` as for RecordOverLines::Finish.
ReadResult ReadRecordOverLines(RunContext& ctx, int fileNo, size_t count, std::vector<Field>& fields,
                               LineRest lineRest = LineRest::Stops, std::string* rest = nullptr);
// A record whose length depends on its first field (a shift line holds more fields than a total line, a
// header fewer than a detail): `countOf(first)` gives the record's field count once its first field is read.
// `lineRest` and `rest` as for RecordOverLines::Finish; with LineRest::Dropped the columns after the record's
// fields are read into `rest` (joined by commas) and dropped, also after a record begun on an earlier line.
ReadResult ReadRecordOverLines(RunContext& ctx, int fileNo, FunctionRef<size_t(const Field&)> countOf,
                               std::vector<Field>& fields, LineRest lineRest = LineRest::Stops,
                               std::string* rest = nullptr);
// A whole record of targets.size() fields into the targets as ReadFields fills them (an untyped field, a
// text field, a text kept in a value, or Skip); `lineRest`, `rest` and `trailing` as for
// RecordOverLines::Finish.
ReadResult ReadRecordOverLines(RunContext& ctx, int fileNo, std::span<const Into> targets,
                               LineRest lineRest = LineRest::Stops, std::string* rest = nullptr,
                               size_t trailing = 0);
ReadResult ReadRecordOverLines(RunContext& ctx, int fileNo, std::initializer_list<Into> targets);
// The next targets.size() fields, each read as ReadRecordPart reads a field alone (in one read where they
// all begin on the line being read, DelimitedFields::ViewsOnLine): how many were read before the data ended.
size_t ReadEachField(RunContext& ctx, int fileNo, std::span<const Into> targets);
// A field stored in a read target as the delimited reads store it (StoreField of a view, reader_loops.h).
void StoreField(const Into& target, const Field& field);
// The stop for line `lineNo` cut into more than the `count` fields of its record: the values after its last
// field, each after its comma, as the line's fields hold them (",," for the empty fields a spreadsheet
// program pads at the end of every line).
RunFailure ValuesAfterFields(const std::vector<Field>& fields, size_t count, int64_t lineNo);
// Stops the record (RunFailure) unless the line just read from file `fileNo` holds exactly `count` fields:
// fewer are a record cut short or split by a line break (ShortRecord), more are values after its last field;
// `what` names the record kind ("a detail record").
void RequireFieldCount(RunContext& ctx, int fileNo, const std::vector<Field>& fields, size_t count,
                       std::string_view what);

// Reports read line by line by the importer itself.
// The next line of file `fileNo` into `line`; false at the end of the data. A read that fails stops the run
// naming the line it stood on.
bool ReadNextLine(RunContext& ctx, int fileNo, std::string& line);

}  // namespace zentio
