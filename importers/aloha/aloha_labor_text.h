#pragma once
// What the Aloha labour reports read line by line share ("Aloha v6.1.1.3", "Aloha v5.3.17", "Aloha v6.7.38",
// "Aloha v5.3.20", "Aloha v5.3.46" and the comma-separated labour reports of
// importers/aloha/aloha_labor.cpp): the cutting of a comma-separated report line, the job name of a job total
// line, the employee header text, the usable-value test. Internal to these importer files.
#include <string>
#include <string_view>

#include "conversion/run_context.h"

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
// would give no line without a word: it stops the run naming the value (RunFailure `the tips "n/a" is not a
// number`; the loop names the line). Empty values, numbers, zero and negative ones pass (they give no line).
std::string Tested(std::string v, std::string_view what);
// The report's last line, when the end of the data cut it (no line end after it), must hold what the
// layout reads from it; a line in the middle of the report is read as it stands, fields it does not reach
// being empty.
// A totals line holds every field up to its last, the tips (field `tips`): one that ends before them was
// cut short (RunFailure "the line ends after 10 of 15 fields"). A quoted value holding a comma (a job name)
// stops any totals line (RefuseQuotedComma): cut at that comma, every value after it would shift.
void RequireTotalsFields(RunContext& ctx, std::string_view line, int tips);
// A number line holds its social security number (field `n`) whole: one that ends before it, or inside it
// (fewer than nine digits in the line's last field), was cut short.
void RequireNumberLine(RunContext& ctx, std::string_view line, int n);
// Stops the run when the report ended after a job total line (of the job `jobName`) without the job's
// totals line.
[[noreturn]] void StopJobTotalWithoutTotals(RunContext& ctx, std::string_view jobName);
// Stops the run when the report ended with jobs of an employee collected but not written (their lines are
// written at a line that never came).
[[noreturn]] void StopUnwrittenJobs(RunContext& ctx, size_t jobs, std::string_view employee,
                                    std::string_view awaited);

}  // namespace zentio::aloha::labor_text
