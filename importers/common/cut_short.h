#pragma once
// Records cut short: an export cut off by a full disk or an interrupted copy ends inside its last record,
// and a record cut short must never be taken as complete (its values would be dropped without a word, or
// written with values missing). These tests are for importers that cut a line themselves after a whole-line
// read; the reads of conversion/reader_loops.h (delimited fields, fixed-length records) make them already.
// Each throws RunFailure saying where the line ends; the loop that catches it names the file and the line.
//
// A line that merely lacks its trailing blanks (as editors and mail programs leave them) is not cut short:
// a report line is cut short when it ends inside a value the system reads (a number begun and not finished
// at its positions), or before a value the layout always fills.
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "conversion/reader_loops.h"
#include "conversion/run_context.h"
#include "importers/common/fixed_fields.h"
#include "platform/files/files.h"

namespace zentio {

// Only the end of the data can cut a record short. A line in the middle of the data, followed by more lines,
// was written as it stands and is read as the system's rules read a short, blank or other line; the tests
// below apply to it only where the rules give such a line no meaning and reading it would shift or misread
// what follows. True when the line (or field) last read from file `fileNo` ran to the end of the data without
// a line end: the one line that may have been cut short, so the tests below apply to it.
bool LastLineUnended(RunContext& ctx, int fileNo);
// A fixed-length record whose chain of codes ends at its closing "z" code, its line allowed to end right
// after that code, read from file `fileNo`. Where its line ended before the record's length without that code
// (`closed` false) it was cut or split inside the chain: a last line without its line end was cut short, and
// a line that a line break inside a value ended (FileNumbers::GetRecord tells one from a record's own line
// end by the records around it) was split there. Both stop the run (RunFailure). `closed` is asked only where
// the line ended early.
void RequireClosedChain(RunContext& ctx, int fileNo, FunctionRef<bool()> closed);

// A fragment at the very end of the data: the last line, read without its line end, that is blank or ends
// before position `kindEnd` (the last position of what tells the line's kind, such as a key field). It may be
// the start of any line, so it is never passed over as a line the rules skip: RunFailure. Any other line,
// and every line in the middle of the data, is left to the system's rules.
void RejectEndFragment(RunContext& ctx, int fileNo, std::string_view line, size_t kindEnd = 1);
// The same for a report whose lines are told by the marker they open with ("Total ", "***"): a last line
// read without its line end that is the start of a marker, and shorter than it, may have been cut from a
// line of that kind: RunFailure. A line that ends after the marker, or that opens with no marker, is left to
// the rules.
void RejectMarkerFragment(RunContext& ctx, int fileNo, std::string_view line,
                          std::initializer_list<std::string_view> markers);

// A delimited line just read from file `fileNo` with fewer fields than the layout reads from it: cut short
// where the data ended there, a line break inside the record where more lines follow (ShortRecord).
// `subject` names the record where it is more than "a record" ("a detail line").
void RequireFields(RunContext& ctx, int fileNo, size_t have, size_t needed, std::string subject = {});

// The values below are read from fixed positions of the report line just read from file `fileNo`
// (importers/common/fixed_fields.h); their name is the one the message gives ("the hours"). A line in the
// middle of the data that fails them ended early at a line break inside the record; at the end of the data
// it was cut short (EndsEarly). The stop names the line.
// Numbers right-aligned in their positions (so a complete one reaches the last position): the line ends
// early when it ends inside one after it has begun (a character other than a blank stands in its positions).
// A number whose positions the line does not reach at all is blank, as trailing blanks are.
void RequireNumbersFinished(RunContext& ctx, int fileNo, std::string_view line,
                            std::initializer_list<FixedField> numbers);
// A value the layout always fills: the line ends early when it ends before the value's last position (for a
// right-aligned number) or before its first position (`startOnly`, for a left-aligned value whose trailing
// blanks may be missing).
void RequireReaches(RunContext& ctx, int fileNo, std::string_view line, const FixedField& value,
                    bool startOnly = false);

// A column of a printed report's category line: the category's name at fixed positions, its hours after it.
struct CategoryColumn {
    FixedField category, hours;
};

// The report's last line, when the data ends inside it (no line end), was cut between a category's name and
// its hours where it holds a category's name, whole or begun, and no character of that category's hours:
// the line ends inside the name, after it, or in the blanks before the hours. RunFailure naming the line and
// the category. `beginsCategory` tells, from the layout's own
// category table, whether a trimmed text is a category name or the start of one; any other text at the
// category's positions (a "Days worked" line, an account line) is no category and the line is left to the
// rules. A line that reaches a category's hours reads what it holds: where the data ends inside or after a
// value, it cannot be told from a shorter value. Lines in the middle of the data are not tested; the caller
// does not test lines that its rules take as noise or as the report's closing line, which carry no hours.
void RequireHoursAfterCategories(RunContext& ctx, int fileNo, std::string_view line,
                                 std::span<const CategoryColumn> columns,
                                 FunctionRef<bool(std::string_view)> beginsCategory);

// A social security number read as field `n` (1-based) of a comma-separated line: when it is the line's last
// field and holds some but fewer than nine digits (dashes aside), the line was cut short inside it.
void RequireWholeSsn(std::string_view line, int n);

}  // namespace zentio
