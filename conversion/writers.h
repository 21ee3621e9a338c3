#pragma once
// The run's files and writers: opening the run (InitFiles), the import line and its audit lines
// (WriteOutputRec, WriteOutputRecOther, WriteAuditRec), the exception files of four systems
// (WriteExceptionRec), and the end of the run with its summary (CloseFiles, ClearData).
//
// Import line: 29 comma-separated fields, fields 1 and 2 in double quotes, CR LF. A line is dropped when its
// earning code, trimmed and upper-cased, is "X" (except for "eWorks"), when hours and amount are both numbers
// that format to zero with ".00", and when both are empty. An empty value is not zero: hours "0" with an
// empty amount is written. A double quote inside fields 1 and 2, or a comma or double quote inside any other
// text field, would break the line and is written as a blank; the audit trail keeps the value as read.
// A character below 32 other than tab (BreaksLine: a line break kept in a quoted field or typed into a cell,
// a NUL, Ctrl-Z) cannot be carried by any line of the run: the import line, the audit trail and the exception
// files write a blank in place of each (the run's files are created by CreateRunFile to do so for every line
// written to them; the line writer does it as it builds its lines). The hours, amount and pay-rate fields are
// not mended, since a blank would change the number: a text there holding a comma, a double quote or such a
// character is refused, as is a value of the three that would be written in exponent form or with more
// than 15 whole digits. The writer then throws RunFailure naming the field and the value (the value shown
// with a blank in place of each such character), and the run stops naming the record, or the workbook cell or
// side-file line the value came from (conversion/value_places.h). An employee number holding such a character
// is no key the payroll could match and is refused too, as is the social security number of a line keyed by
// it (one without an employee number).
#include <string>
#include <string_view>

#include "conversion/run_context.h"

namespace zentio {

// Starts the file side of a run: resets the output record, names the audit trail, opens the input as file 1
// in the system's open mode, creates the output folder (its last level only), the import file (A), the audit
// trail (B) and for "QsrSoft" the management file (x). "QsrSoft" opens its input under the number of the
// call (`inputFileNumber`, 1 and up, counted by its branch) in byte mode; with every store chosen, its first
// call only opens the input.
// A missing input file is reported by name; an output folder or file that cannot be created is reported
// with the "Check your Output Path" message. Either ends the run (Ready false, nothing left open) and leaves
// the dispatch. No stream is created under a name this run did not set ("Ampay", "QsrSoft").
void InitFiles(RunContext& ctx, int inputFileNumber = 1);

// One import line from ctx.rec to A (or, for WriteOutputRecOther, the "QsrSoft" management line to x), one
// count in RecCount, two audit lines to B. Changes only rec.Shift ("0", "00" and "1" become empty).
// A stream that was not created throws RunFailure; a failed write throws FileWriteError.
void WriteOutputRec(RunContext& ctx);
void WriteOutputRecOther(RunContext& ctx);
// The two audit lines of the record as it stands; called by the two writers.
void WriteAuditRec(RunContext& ctx);

// One line of the system's exception file ("Sage (Mas90)", "ADP/Aspect", "HomeTrak", "Digital Dining"); the
// first call of a run creates the file. "ADP/Aspect" passes its record's employee number and earnings-3
// amount as read. A failure to create the file or write the line throws.
void WriteExceptionRec(RunContext& ctx, const Value& value, const Value& aspectEmpNum = {},
                       const Value& aspectE3Amount = {});

// Title of the summary box of a run that stopped.
inline constexpr std::string_view kStoppedSummaryTitle = "Zentio - Conversion stopped";

// Ends the run: closes A, B, x, file 1 and file 9, drops the earning-code table, gives the output files their
// final names (a run that stopped removes them instead, DiscardRunFiles), shows the summary, then ClearData.
// The summary of a run that stopped (state.stopped) says where it stopped, names the files it removed and
// never says that the file is ready for import.
void CloseFiles(RunContext& ctx);
// Empties the carry-over fields of the chosen system (its dispatch entry's clear function), if it has any.
void ClearData(RunContext& ctx);

// The summary text CloseFiles shows (lines joined with CR).
std::string RunSummary(const RunContext& ctx);

// Closes whatever this run still holds open (streams, file 1, side files) without a summary, and removes the
// output files of a run that ended without its closing step (DiscardRunFiles). Called by the run entry on
// every path, so that such a run leaves nothing open and no file that looks complete.
void ReleaseRunFiles(RunContext& ctx);

// Every output file of a run (import file, audit trail, management and exception files) is created through
// here: under a temporary name beside `windowsPath`, given its final name when the run ends normally. Its
// lines stay whole (TextStream::KeepLinesWhole). A file that cannot be created throws FileWriteError. A path
// that does not name a file directly in the output folder (state.Output_Path), or whose name UnsafeNamePart
// refuses, is never created, whatever built it: RunFailure names the file.
TextStream CreateRunFile(RunContext& ctx, std::string_view windowsPath);
// Closes the streams and removes the run's output files that have not taken their final names, together with
// any file of those final names (never the run's input file); the names go to state.removedOutputs.
void DiscardRunFiles(RunContext& ctx);

// The import line's number fields and what they carry, by the writer's own rule (the check WriteOutputRec
// makes), for readers that need it before or instead of the writer.
enum class NumberField { Hours, Amount, PayRate };
// A value the import line cannot carry in `field` (see the top of this file) throws RunFailure naming the
// field ("Hours", "Amount", "Pay rate") and the value, as WriteOutputRec does: for the importers that write
// their import lines themselves ("Prevail Pay"), and for those whose rules test or convert such a value
// before it reaches the writer (a rate of 200 or more is no rate, an amount that is no number is passed
// over), so that their own test cannot drop it or take it for another number. `at` names where the value
// stands where the reader knows it (its field or column).
void RequireCarriable(const Value& v, NumberField field, const Place& at = {});
// Whether `subject` is the writer's own name of a value ("the hours", "the amount", "the pay rate"): the
// value of such a stop is named by its reader where the reader knows it.
bool IsWritersName(std::string_view subject);
// The same, the stop naming the value as the reader's own stops name it (`name`: "Rate", field 9).
void RequireCarriable(const Value& v, NumberField field, const ValueName& name);
// A text holding a character that BreaksLine throws the same failure, naming it `what`: an hours, amount or
// pay-rate value holding one stops the record before any test of the system's own (a pay rate holding one
// is not "no number, so empty"), since no line could carry it.
void RequireNoLineBreaker(const Value& v, const ValueName& what);
// A text that is no number only because of its commas: taking them out leaves a number or an exponent form
// ("12,34", "0,5", ",5", "5,", "1.234,50", "$12,34", "-12,34", "1,5e3"). Someone wrote hours, an amount or a
// rate with a decimal comma or a stray one; payroll cannot read it as the number meant. A number by its
// thousands separators ("1,234.50") is not one, nor is a text that stays no number without its commas
// ("Hours,Reg", "12, 5", "(12,34)").
bool NoNumberByItsCommas(std::string_view t);
// An hours, amount or pay-rate value that a system's own rule tests before the writer sees it ("a rate that
// is numeric and above 0, else empty"; "a row whose hours are no number closes the group"; a "not numeric"
// box): a character no line can carry, a number in exponent form ("1e3"), or a text that is no number only
// because of its commas (NoNumberByItsCommas) is neither a number nor the other value that rule means, so it
// stops the record here, naming `what`, as the writer would stop it. Any other value is left to that rule (a
// thousands separator is a number's own; a heading or total text keeps its meaning).
void RequireNumberFieldForm(const Value& v, const ValueName& what);
// The same for a value that a rule compares as a number, where a number of more whole digits than payroll
// reads could not be compared as the number meant either: that stops too, quoting the value as written.
void RequireComparableNumber(const Value& v, const ValueName& what);
// What a number of more whole digits than payroll reads is not, in every stop that refuses one (the writer's,
// a currency amount's, a number cell shown in exponent form): "... is not <this>".
inline constexpr std::string_view kPayrollDigits =
    "a number of at most 15 whole digits, as payroll reads them";
// A number of more whole digits than payroll reads as a stop quotes it, as it stands in its cell: in plain
// digits, its 15 significant digits with zeros after them (1000000000000000, 12345678901234600), up to 20
// whole digits; a larger one as a spreadsheet shows it (1E+300). A smaller number as the writers put it.
std::string LongNumberText(double n);
// Whether two numbers are the same at the 15 significant digits a number shows (a cell of
// 12345678901234567 formatted with two decimals shows 12345678901234600.00).
bool SameShownNumber(double a, double b);
// The same for a name written as a literal, made into a ValueName only when the check fails.
void RequireNoLineBreaker(const Value& v, const char* what);

// The pieces of the writers, for tests and for importers that need the same rules.
// The ".00" zero test of the writer: true when v is a number that formats to zero with two decimals.
bool FormatsToZero(const Value& v);
// A value's text as the writers put it in a line (the legacy text form of a number), without the general
// number formatting where the number is plain.
std::string TextOf(const Value& v);
// "######": a number as a rounded whole number without leading zeros (0 gives ""); text as it stands.
std::string AuditEmpNo(const Value& v);

}  // namespace zentio
