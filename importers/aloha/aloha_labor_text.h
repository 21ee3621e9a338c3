#pragma once
// What the Aloha labour reports read line by line share ("Aloha v6.1.1.3", "Aloha v5.3.17", "Aloha v6.7.38",
// "Aloha v5.3.20", "Aloha v5.3.46" and the comma-separated labour reports of
// importers/aloha/aloha_labor.cpp): the cutting of a comma-separated report line, the job name of a job total
// line, the employee header text, the usable-value test. Internal to these importer files.
#include <cstddef>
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
// The job cross-reference file of the comma-separated labour reports ("Aloha v6.2", "Aloha v6.2.12", "Aloha
// v6.2.27", "Aloha v5.3.17"), which the operator names (title `system`, default name `defaultName`): its
// lines "job name = division code". A line without "=" names no job.
struct JobDivision {
    std::string job, division;
};
std::vector<JobDivision> LoadJobDivisions(RunContext& ctx, int fileNo, std::string_view system,
                                          std::string_view defaultName);
// The division of a job name: the first entry with exactly that name (capitals count); "" when none.
std::string DivisionOf(const std::vector<JobDivision>& table, const std::string& jobName);
// A value gives a line when it is a number above zero (by its exact value: 0.40 counts).
bool Usable(std::string_view v);
// An hours or amount value of a totals line, trimmed, as the file has it. A text that is no number ("n/a")
// would give no line without a word: it stops the run naming the value and `what` (RunFailure; the loop names
// the line). Empty values, numbers, zero and negative ones pass (they give no line).
std::string Tested(std::string v, const ValueName& what);
// The report's last line, when the end of the data cut it (no line end after it), must hold what the
// layout reads from it; a line in the middle of the report is read as it stands, fields it does not reach
// being empty.
// A totals line holds every field up to its last, the tips (field `tips`): one that ends before them was
// cut short (RunFailure "The file ends after 10 of the 15 fields of a record"). A value in double quotes that
// does not close on its line (OpenQuoteStop: a line break inside it split its record in two, or the data
// ended inside it) or a quoted value holding a comma (a job name, RefuseQuotedComma) stops any totals line:
// cut at that comma or line end, every value after it would shift, and the next line would be taken for a
// line of its own.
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

}  // namespace zentio::aloha::labor_text
