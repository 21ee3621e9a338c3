#pragma once
// What the Aloha labour reports read line by line share ("Aloha v6.1.1.3", "Aloha v5.3.17", "Aloha v6.7.38",
// "Aloha v5.3.20", "Aloha v5.3.46" and the comma-separated labour reports of
// importers/aloha/aloha_labor.cpp): the cutting of a comma-separated report line, the job name of a job total
// line, the employee header text, the usable-value test; and the records that the comma-separated Aloha
// reports read over lines ("Aloha v5.3.13", "Aloha v5.3.26", "Aloha Labor Scheduler (5.3.19)", "Aloha
// v5.3.46", "Aloha v6.5.44", the v12 reports), with the line of each field. Internal to these importer files.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/run_context.h"
#include "importers/common/record_places.h"
#include "platform/files/files.h"

namespace zentio::aloha::labor_text {

// A line made of nothing but commas and blanks.
bool IsBlankLine(std::string_view line);
// Where field n (1-based) of a comma-separated line begins: after its (n-1)-th comma; npos when the line has
// fewer commas. A double quote is an ordinary character.
size_t FieldStart(std::string_view line, int n);
// Field n trimmed of blanks: up to the next comma or the end of the line; "" when the line does not reach it.
std::string FieldOf(std::string_view line, int n);
// The job name of a job total line ("Total SERVER:,,,"): ":" and "Total" removed, then commas unless kept,
// trimmed.
std::string JobName(std::string_view line, bool keepCommas = false);
// An employee header without its asterisks and the word "Emp" (also inside a name), trimmed.
std::string HeaderText(std::string_view line);
// The name of a per-employee header: the header text before its first double blank, trimmed ("" when it has
// none).
std::string HeaderName(std::string_view line);
// Per-job employee header: Employee_no := the header text before its first double blank, Employee_Name :=
// the rest, without commas unless kept, trimmed. A header without a double blank is cut at its first blank.
void ReadEmployeeHeader(OutputRec& r, std::string_view line, bool keepCommas);
// A value gives a line when it is a number above zero (by its exact value: 0.40 counts).
bool Usable(std::string_view v);
// An hours or amount value of a totals line, trimmed, as the file has it. A text that is no number ("n/a")
// would give no line without a word: it stops the run naming the value and `what` (RunFailure; the loop names
// the line). Empty values, numbers, zero and negative ones pass (they give no line).
std::string Tested(std::string v, const ValueName& what);
// The value in double quotes that opens at field n of a line cut at every comma, without its quotes (a
// doubled quote inside it read as one), as the file holds it: "1,250.00" for the pieces "1 and 250.00";
// "" when no quoted value opens there.
std::string QuotedAt(std::string_view line, int n);
// A line that these reports cut at every comma, read line by line: a value that opens with a double quote
// and does not close on its line holds a line break, which split its record in two (RunFailure naming the
// value and its field), or, on a last line without its line end (`cut`), was cut short. Read as it stands,
// the quote would be taken for a piece of a number cut at a comma, and the next line for a line of its own.
void RefuseOpenQuote(std::string_view line, bool cut);
// The report's last line, when the end of the data cut it (no line end after it), must hold what the
// layout reads from it; a line in the middle of the report is read as it stands, fields it does not reach
// being empty.
// A totals line holds every field up to its last, the tips (field `tips`): one that ends before them was
// cut short (RunFailure "The file ends after 10 of the 15 fields of a record"). A value holding a line break
// (RefuseOpenQuote) or a quoted value holding a comma (a job name, RefuseQuotedComma) stops any totals line:
// cut at that comma or line end, every value after it would shift.
void RequireTotalsFields(RunContext& ctx, std::string_view line, int tips);
// A totals line whose last value (field `last`) the layout reads to the end of the line or by its width:
// commas after that field are the empty fields a spreadsheet program pads at the end of every line when it
// saves the report again, or another column, and stop the line (RunFailure) rather than be read as part of
// the value. A value that reads as a number without its commas ("1,250.00") is no padding: it is read whole,
// and the import line refuses its comma.
void RefuseValuesAfter(std::string_view line, int last);
// A number line holds its social security number (field `n`) whole: one that ends before it, or inside it
// (fewer than nine digits in the line's last field), was cut short.
void RequireNumberLine(RunContext& ctx, std::string_view line, int n);
// The stop of a report that ended after a job total line (of the job `jobName`) without the job's totals
// line: the file was cut short at its end.
RunFailure JobTotalWithoutTotals(RunContext& ctx, std::string_view jobName);
[[noreturn]] void StopJobTotalWithoutTotals(RunContext& ctx, std::string_view jobName);
// Stops the run when the report ended with jobs of an employee collected but not written (their lines are
// written at the line `awaited` of `employee`, which never came).
[[noreturn]] void StopUnwrittenJobs(RunContext& ctx, size_t jobs, std::string_view employee,
                                    std::string_view awaited);

// Records of the comma-separated reports read over lines ("the next N fields wherever the lines break"), with
// the place of each field, so that a fault in one of their values names the line that holds it rather than
// the line the record began on.
struct RecordLines {
    std::vector<Field> fields;
    RecordPlaces places;
};

}  // namespace zentio::aloha::labor_text
