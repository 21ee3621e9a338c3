#pragma once
// Reading primitives and loop shapes of the reader branches.
//
// Reads report how they ended: Record (a complete record was read into the targets) or EndOfData (nothing
// but line ends and blanks was left). Anything else is a failure and throws RunFailure naming what was
// wrong ("only 4 of 11 fields"). A last line or fixed record that lacks only its line end is complete.
//
// The loops pass every complete record to the importer exactly once, the last included, whatever the open
// mode (so a branch never adds a call after the loop for "the last record read"). The end of the data ends
// a loop quietly. A failure in a read or in the importer (RunFailure, ConversionError, FileReadError,
// FileWriteError ...) stops the run with a message naming the input file and the record (StopRun), and the
// summary says so.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "conversion/record_layout.h"
#include "conversion/run_context.h"

namespace zentio {

enum class ReadResult { Record, EndOfData };

// A target of a delimited read: an untyped field (Value*: a number when the field reads as one, else text),
// a text field (std::string*: the characters as read), a text field kept in a value (Into::Text(Value*):
// always the characters as read, as Value(text) of a text field would hold them), or Skip / a default Into
// (the field is read and dropped).
class Into {
  public:
    // What the target takes, for the loops that store a record's fields: one test a field.
    enum class Kind : unsigned char { Skip, Value, Text, TextValue };
    Into() = default;  // a skipped field
    Into(Value* v) : to_(v), kind_(v ? Kind::Value : Kind::Skip) {}
    Into(std::string* s) : to_(s), kind_(s ? Kind::Text : Kind::Skip) {}
    static Into Skip() { return Into(); }
    static Into Text(Value* v) {
        Into into;
        into.to_ = v;
        into.kind_ = v ? Kind::TextValue : Kind::Skip;
        return into;
    }
    Kind kind() const { return kind_; }
    Value* value() const { return kind_ == Kind::Value ? static_cast<Value*>(to_) : nullptr; }
    std::string* text() const { return kind_ == Kind::Text ? static_cast<std::string*>(to_) : nullptr; }
    Value* textValue() const { return kind_ == Kind::TextValue ? static_cast<Value*>(to_) : nullptr; }

  private:
    void* to_ = nullptr;
    Kind kind_ = Kind::Skip;
};
inline const Into Skip = Into::Skip();

// A field seen where it lies stored in a read target as every delimited read stores it: an untyped field
// takes the field as read (Value::SetRead: a number when it is an unquoted number, empty when it is empty); a
// text field keeps its characters; a skipped target takes nothing. Inline, as it runs for every field of
// every record.
[[gnu::always_inline]] inline void StoreField(const Into& target, const FieldView& field) {
    if (target.kind() == Into::Kind::Value) [[likely]] {
        target.value()->SetRead(field.text, field.quoted);
    } else if (target.kind() == Into::Kind::Text) {
        target.text()->assign(field.text);
    } else if (target.kind() == Into::Kind::TextValue) {
        target.textValue()->SetText(field.text);
    }
}

// DelimitedFields: the next targets.size() comma-delimited fields of the file (line ends separate fields too;
// quotes hold commas; leading blanks dropped) as one whole record. Fewer fields than asked before the data
// ends is a failure. The record may run over lines, but it must end where a line ends: a line that holds
// values after the record's last field stops the run naming the line (EndRecord).
ReadResult ReadFields(RunContext& ctx, int fileNo, std::initializer_list<Into> targets);
ReadResult ReadFields(RunContext& ctx, int fileNo, std::span<const Into> targets);
// The same for a part of a record (a first field read alone to see whether a record follows, a record read
// field by field): where the part ends is not tested. The reader ends the record with EndRecord after its
// last part, or reads what follows it on the line as its rules say.
ReadResult ReadRecordPart(RunContext& ctx, int fileNo, std::initializer_list<Into> targets);
ReadResult ReadRecordPart(RunContext& ctx, int fileNo, std::span<const Into> targets);
// One comma-delimited field of the file read into `field` (false at the end of the data), with the line it
// begins on (`line`) and whether its line ends after it (`endsLine`): a line end inside its quotes ends no
// line, one after it does. For a reader that counts the fields of each line as it reads them.
struct FieldOnLine {
    bool read = false;
    int64_t line = 0;
    bool endsLine = false;
};
inline FieldOnLine ReadFieldOnLine(RunContext& ctx, int fileNo, Field& field) {
    FieldOnLine at;
    at.line = ctx.files.LineNumber(fileNo);
    at.read = ctx.files.ReadField(fileNo, field);
    if (!at.read) return at;
    const int64_t inside = field.quoted ? std::count(field.text.begin(), field.text.end(), '\n') : 0;
    at.endsLine = ctx.files.LineNumber(fileNo) > at.line + inside;
    return at;
}
// The end of a record of `fields` fields read over lines (FileNumbers::EndRecord): a line that goes on after
// the field last read stops the run naming the line (RunFailure).
void EndRecord(RunContext& ctx, int fileNo, size_t fields);
// The same for a record read in parts whose first field stood on line `firstLine`: where it ends on a later
// line, it ran over a line end, and a line that goes on after it is the line break inside it (RecordRunsOn,
// naming `firstLine`), not values after it.
void EndRecord(RunContext& ctx, int fileNo, size_t fields, int64_t firstLine);
// The rest of a record whose first field was read alone (ReadRecordPart, to see whether a record follows):
// the fields `rest`, to the record's end (EndRecord). A record cut short inside them holds its first field
// too: the stop counts it, of the record's rest.size() + 1 fields; `subject` names the record where it is
// more than "a record" ("the heading record").
void ReadRestOfRecord(RunContext& ctx, int fileNo, std::span<const Into> rest, std::string subject = {});
// The same failure for a reader that learns only after reading on that its record of `fields` fields ended
// inside line `line` of file `fileNo` (the field after it, on that line, begins the next record); `beyond`:
// what the line holds after the record's last field, from the separator after it, where the reader has it.
RunFailure RecordEndsInsideLine(RunContext& ctx, int fileNo, int64_t line, size_t fields,
                                std::string beyond = {});
// A record of `fields` fields read over lines whose fields stand as `spread` says, that ran over a line end
// (RecordSpread::OnFirstLine) and does not end where a line ends: its lines together hold more than the
// record, so that line end is a line break inside the record (a value typed over two lines), and reading on
// would take a record of their own apart. The stop names the line where the record broke, and how many of
// the record's fields that line holds.
RunFailure RecordRunsOn(const RecordSpread& spread, size_t fields);
// The same for a record of `fields` fields whose line `line` ended after `onLine` of them (-1: not known).
RunFailure RecordRunsOn(int64_t line, int64_t onLine, size_t fields);
// The end of a record of `fields` fields read over lines whose fields stand as `spread` says: nothing where
// its last line ends with it; where the line goes on, the line break of a record that ran over a line end
// (RecordRunsOn), else the values after the record (EndRecord): only a record that stands on one line can be
// followed by a spreadsheet program's padding or an extra column.
void EndRecordOverLines(RunContext& ctx, int fileNo, const RecordSpread& spread, size_t fields);
// A line of file `fileNo` just read whole that holds `have` of the `need` fields of its record, in the middle
// of the data, and that the rules read as it stands (the fields it lacks are empty): where the line after it,
// read as the next record, makes a stop about its values, the two lines are one record broken by a line
// break inside a value, and the stop is that line break (RecordRunsOn, naming this line). Costs nothing for a
// line that holds its fields: a reader calls it for a short line only.
void NoteShortLine(RunContext& ctx, int fileNo, int64_t have, int64_t need);
// Gives `failure`, met at the record read from line `readFrom` of file `fileNo`, the line of the field it
// names by its number in the record, and that field's number on its line, where the record was written
// over lines (ctx.state.spread) and the failure names no line of its own. Where that record ran over a line
// end and did not end where a line ends (RecordSpread::runsOn), a failure about its values or lines is that
// line break (RecordRunsOn): its values stand shifted. The read loops do this for every failure of a read or
// an import step.
void PlaceInRecord(RunContext& ctx, int fileNo, int64_t readFrom, RunFailure& failure);
// A line or record of file `fileNo` that holds `have` of the `need` fields (characters, values) its record
// holds, found right after it was read: cut short where the data ended inside it (its line without a line
// end, or nothing after it), a line break inside the record where its line ended and more follows. Names the
// line last read. `subject` names the record where it is more than "a record" ("an employee record").
RunFailure ShortRecord(RunContext& ctx, int fileNo, int64_t have, int64_t need, Unit unit,
                       std::string subject = {});
// The kind alone, for a line just read from file `fileNo` that ends before a value its record holds: cut
// short where the data ended there, a line break where more lines follow; on the line last read. The caller
// adds what the line ends inside or before.
RunFailure EndsEarly(RunContext& ctx, int fileNo);
// The place of a fault in file `fileNo` on line `line` (the file's path, or INFile where the number is not
// open), for StopRun and StopOnFailure.
StopFacts PlaceOf(RunContext& ctx, int fileNo, int64_t line);
// Where the reader of file `fileNo` stands: the line it reads next (for a read before a loop, a step that
// reads on by itself).
StopFacts PlaceOf(RunContext& ctx, int fileNo);
// The line last read from file `fileNo` (its last line once the data has ended); 0 before any line was read
// or when the file is not open.
int64_t LastLineOf(RunContext& ctx, int fileNo);
// The place of that line.
StopFacts LastLinePlace(RunContext& ctx, int fileNo);
// Runs `step`, a test of a value read from line `line`: a stop it throws that names no line names that one.
template <class Step>
auto OnItsLine(int64_t line, Step&& step) -> decltype(step()) {
    try {
        return step();
    } catch (RunFailure& failure) {
        if (failure.facts().line == 0 && !failure.facts().atEnd) failure.OnLine(line);
        throw;
    }
}
// WholeLine: the next line without its line end. A last line of blanks only, without its line end, is the
// start of a line cut short (FileNumbers::EndsInBlankFragment): RunFailure.
ReadResult ReadLine(RunContext& ctx, int fileNo, std::string& into);
// Puts the line that ReadLine just read back (FileNumbers::UnreadLine): a reader that has read a line ahead
// and finds that it is not the line its rules look for there hands it on, so that the line is read again,
// by lines or by fields, and handled as the line it is.
void UnreadLine(RunContext& ctx, int fileNo);
// The closing line (or record) of a file whose rules read on until it and have no end at the end of the data:
// there the end of the data before it is no normal end, since a file cut at a line end looks exactly like a
// whole one and may have lost its last records. `name` is what the file lacks, as the operator knows it
// ("\"TOTAL\" record", "closing line \"TOTALS:\"").
struct ClosingLine {
    std::string_view name;
};
// The stop for such a file, at its end after its last line: "The file ends without its closing line
// "TOTALS:"."
RunFailure EndsWithout(RunContext& ctx, int fileNo, const ClosingLine& closing);
// The stop of a file whose data ends right after `subject` (the line or record last read, as the operator
// finds it), where its rules read `missing` next: cut short, at the end after the last line. "The file ends
// after the total line "Total HOST:", before its values line."
RunFailure EndsAfter(RunContext& ctx, int fileNo, std::string subject, std::string missing);
// WholeLine in such a loop: the next line; at the end of the data, the stop above.
void ReadLineBefore(RunContext& ctx, int fileNo, std::string& into, const ClosingLine& closing);
// The end of the data of a field read: EndOfData, unless the data ends in blanks without a line end after
// its last line (the start of a line cut short), which throws RunFailure. Every field read that meets the
// end of the data reports it through this.
ReadResult EndOfFieldData(RunContext& ctx, int fileNo);
// FixedRecord: the next record of the file's record length, cut by `widths` into `fields` (blanks kept).
// A line that ends before the record length holds blanks where it does not reach. `layout` names the fields
// the reader takes: a last line without its line end that ends before the last position they reach was cut
// short, and so was one that a line break inside a value ends there (an LF alone among records that end in
// CR LF, FileNumbers::GetRecord): both stop the run. A layout of values separated by blanks holds its record
// when the line holds its values.
ReadResult ReadRecord(RunContext& ctx, int fileNo, std::span<const int> widths,
                      std::span<std::string* const> fields, const RecordLayout& layout);

enum class CountAt {
    BeforeImport,  // TCcount + 1, then the importer (most branches)
    AfterImport,   // the importer, then TCcount + 1
    Never,         // the importer or the read counts (records that fail a branch test are not counted)
};

// A call of a function object that the caller keeps alive for the length of the call (a lambda written in
// the call's arguments): no copy and no allocation, one indirect call per record.
template <class Signature>
class FunctionRef;
template <class R, class... Args>
class FunctionRef<R(Args...)> {
  public:
    template <class F, class = std::enable_if_t<!std::is_same_v<std::remove_cvref_t<F>, FunctionRef>>>
    FunctionRef(F&& f) noexcept  // converts from any callable, as std::function does
        : object_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
          call_([](void* o, Args... args) -> R {
              return std::invoke(*static_cast<std::remove_reference_t<F>*>(o), std::forward<Args>(args)...);
          }) {}
    R operator()(Args... args) const { return call_(object_, std::forward<Args>(args)...); }

  private:
    void* object_;
    R (*call_)(void*, Args...);
};

using ReadFn = FunctionRef<ReadResult()>;
using ImportFn = FunctionRef<void()>;

// ReadThenImport: read a record, count, import; until the read reports the end of the data.
// Returns the number of records passed on.
int64_t ReadThenImport(RunContext& ctx, int fileNo, const ReadFn& read, const ImportFn& import,
                       CountAt count = CountAt::BeforeImport);
// ImportThenRead: the first record is read before the loop and passed on like every other one; then count,
// import, read the next; the last record is passed on too, in every open mode.
int64_t ImportThenRead(RunContext& ctx, int fileNo, const ReadFn& read, const ImportFn& import,
                       CountAt count = CountAt::BeforeImport);
// WorkbookRows: from `firstRow` up to, not including, the first row for which `stop(row)` holds (or past the
// sheet's last used row, which the stop test must check); per row `import(row)` reads the cells and imports.
// The branch counts. Failures stop the run naming the workbook, the worksheet `sheet` and the row (the cell,
// where the failure names its column).
using RowTestFn = FunctionRef<bool(int64_t)>;
using RowFn = FunctionRef<void(int64_t)>;
void WorkbookRows(RunContext& ctx, int64_t firstRow, const RowTestFn& stop, const RowFn& import,
                  std::string_view sheet = {});
// The same for a walk that goes from a row to the row `next(row)` (after it), not to the one below: a walk
// that passes over rows its rules do nothing with.
using NextRowFn = FunctionRef<int64_t(int64_t)>;
void WorkbookRows(RunContext& ctx, int64_t firstRow, const RowTestFn& stop, const RowFn& import,
                  std::string_view sheet, const NextRowFn& next);

// Runs `step` and turns a failure into a stop of the run at the place `at` (for reads before a loop, side
// files, self-reading importers): the failure's own facts first, `at` where it says nothing of its place.
void StopOnFailure(RunContext& ctx, const StopFacts& at, const std::function<void()>& step);

}  // namespace zentio
