// The Aloha v12 labour report saved as comma-separated text: "Aloha v12.3.34", "Aloha v12.3.57" and
// "Aloha v12.3.34a". The report is a printed layout: eight heading lines, then per employee a heading line
// ("*** Emp 1234 Name ***"), the detail lines, and total lines each followed by a record of totals. Only the
// employee headings and the totals after "Total " lines (v12.3.34a: after "TTL Emp" lines) are read; every
// other line is passed over. The totals are read as comma-separated fields and may run over a line end, as
// the report's own export writes them.
#include <string>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/keys.h"
#include "importers/common/record_places.h"

namespace zentio {
namespace {

// What sets "Aloha v12.3.34" and "Aloha v12.3.57" apart: the totals record's width and field numbers, and
// whether regular hours follow the tipped-employee rule (overtime always does).
struct V12Layout {
    int fields, rate, reg, ot, tips;
    bool regTipped;
};
constexpr V12Layout kV12334{15, 5, 6, 9, 14, true};
constexpr V12Layout kV12357{14, 7, 8, 9, 13, false};

constexpr int kHeadingLines = 8;

// The stop of a report that ends after the total line `after` without its totals: cut short at its end.
RunFailure EndsWithoutTotals(RunContext& ctx, std::string_view after) {
    return EndsAfter(ctx, 1, "the total line " + Quoted(Trim(Replace(after, ",", ""))), "its totals");
}

// Reads `count` comma-separated fields as the file has them (quotes dropped), each with the line it ends on.
// The record after a total line must be there: a report that ends right after the total line, or in the
// middle of its totals, stops the run. What follows the totals on their last line is read as a line of its
// own and passed over (v12.3.34a drops it), as the report's rules say.
const std::vector<Field>& ReadTotals(RunContext& ctx, RecordPlaces& totals, int count,
                                     std::string_view after) {
    bool restOnLine = false;
    if (totals.ReadPart(ctx, 1, static_cast<size_t>(count), restOnLine) == ReadResult::EndOfData)
        throw EndsWithoutTotals(ctx, after);
    return totals.Fields();
}

// Drops the report's heading lines; false when the file ends within them (nothing to convert).
bool SkipHeadings(RunContext& ctx) {
    std::string line;
    for (int i = 0; i < kHeadingLines; ++i)
        if (ReadLine(ctx, 1, line) == ReadResult::EndOfData) return false;
    return true;
}

// The run's reset, once: the record starts as InitFiles leaves it; the employee stays in force from one
// heading to the next and the pay rate from one totals record to the next.
void ResetOnce(RunContext& ctx) {
    ctx.state.TCcount = 0;
}

// "*** Emp 1234 Quill Mara ***,": the number is the four characters from position 9 as they stand (a
// three-digit number keeps its trailing blank); the name runs from position 13 to the line's last character
// (not included), without its asterisks.
void TakeEmployeeHeading(OutputRec& r, const std::string& line) {
    r.Employee_no = Value(Mid(line, 9, 4));
    const int64_t nameLength = static_cast<int64_t>(line.size()) - 13;
    r.Employee_Name = Value(Trim(Replace(nameLength > 0 ? Mid(line, 13, nameLength) : "", "***", "")));
}

void Report(RunContext& ctx, const V12Layout& layout) {
    OpenRunFiles(ctx);
    ResetOnce(ctx);
    if (!SkipHeadings(ctx)) return;
    OutputRec& r = ctx.rec;
    std::string& line = ctx.state.inRec;
    RecordPlaces totals;
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, line); },
        [&] {
            const std::string_view head = std::string_view(line).substr(0, 6);
            if (head == "*** Em") {
                TakeEmployeeHeading(r, line);
            } else if (head == "Total ") {
                r.Hours = Value();
                r.Amount = Value();
                const std::vector<Field>& t = ReadTotals(ctx, totals, layout.fields, line);
                ctx.state.TCcount += 1;
                // A fault in a value of the totals names the line that holds it.
                totals.Import([&] {
                    r.PayRate = Value(t[layout.rate - 1].text);
                    const std::string& reg = t[layout.reg - 1].text;
                    const std::string& ot = t[layout.ot - 1].text;
                    const std::string& tips = t[layout.tips - 1].text;
                    if (Trim(reg) != "0.00") {
                        r.Hours = Value(reg);
                        CategoryLine(ctx, layout.regTipped ? RegRowFor(ctx, r.PayRate) : "Reg");
                    }
                    if (Trim(ot) != "0.00") {
                        r.Hours = Value(ot);
                        CategoryLine(ctx, OtRowFor(ctx, r.PayRate));
                    }
                    if (Trim(tips) != "0.00") {
                        // Tips come formatted as money: "$1,234.50".
                        RouteAmount(ctx, "Tips", Value(ThousandsSeparatorsRemoved(Replace(tips, "$", ""))));
                    }
                });
            }
        },
        CountAt::Never);
}

// "Aloha v12.3.34a": only the employee totals. "TTL Emp 1234: Quill Mara" is followed by one line of
// captions and then the totals: name in field 2, regular hours in 5, overtime in 6; the rest of that line
// is dropped.
void EmployeeTotalReport(RunContext& ctx) {
    OpenRunFiles(ctx);
    ResetOnce(ctx);
    if (!SkipHeadings(ctx)) return;
    OutputRec& r = ctx.rec;
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT");
    std::string& line = ctx.state.inRec;
    RecordPlaces totals;
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, line); },
        [&] {
            if (std::string_view(line).substr(0, 6) != "TTL Em") return;
            ctx.state.TCcount += 1;
            // The number is what stands before the first colon (the whole line when it has none).
            const int64_t colon = InStr(line, ":");
            r.Employee_no = Value(Replace(colon > 0 ? Left(line, colon - 1) : line, "TTL Emp ", ""));
            RequireKeyWithoutControl(r.Employee_no);
            const std::string totalLine = line;
            std::string dropped;
            if (ReadLine(ctx, 1, dropped) == ReadResult::EndOfData) throw EndsWithoutTotals(ctx, totalLine);
            const std::vector<Field>& t = ReadTotals(ctx, totals, 6, totalLine);
            // A fault in a value of the totals names the line that holds it.
            totals.Import([&] {
                // The totals repeat the employee number in their first field. The lines are written under
                // the number of the "TTL Emp" line, but a repeated number holding a control character is no
                // blank field to pass over either: the record stops.
                RequireKeyWithoutControl(t[0].text);
                r.Employee_Name = Value(t[1].text);
            });
            const std::string hours = t[4].text, overtime = t[5].text;
            ReadLine(ctx, 1, dropped);  // the rest of the totals line
            totals.Import([&] {
                if (Trim(hours) != "0") RouteHours(ctx, reg, Value(hours));
                if (Trim(overtime) != "0") RouteHours(ctx, ot, Value(overtime));
            });
        },
        CountAt::Never);
}

void BranchAlohaV12334(RunContext& ctx) {
    Report(ctx, kV12334);
}
void BranchAlohaV12357(RunContext& ctx) {
    Report(ctx, kV12357);
}
void BranchAlohaV12334a(RunContext& ctx) {
    EmployeeTotalReport(ctx);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable AlohaV12Branches() {
    static const BranchEntry kBranches[] = {
        {"Aloha v12.3.34", BranchAlohaV12334},
        {"Aloha v12.3.57", BranchAlohaV12357},
        {"Aloha v12.3.34a", BranchAlohaV12334a},
    };
    return kBranches;
}

}  // namespace zentio
