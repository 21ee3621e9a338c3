// "Squirrel v8": one line per employee and job with regular and overtime hours (17 values used, the rest of
// the line dropped). Tips come from a tips file the operator names (default "Vaduve Tip File.csv" in the
// input's folder): each tips entry goes, in file order, to the next hours line of the same employee.
// Tips that find no hours line are listed to the operator at the end; a tips amount or overtime hours that
// are neither blank nor a number stop the run naming the value and the line that holds it (of the tips file
// for a tips amount).
//
// A record (of the input and of the tips file) is the next fields wherever the lines break, the rest of the
// line where its last field stands dropped: a record written over two lines is one record.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/run.h"
#include "conversion/stop_words.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/keys.h"
#include "importers/common/line_records.h"
#include "importers/common/side_entries.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

struct SquirrelTip {
    Value employee;
    std::string amount;
    int64_t line = 0;      // of the tips file: the line that holds the amount
    bool oneLine = false;  // the entry stands on that line alone (its amount is the line's field 7)
    bool used = false;
    bool written = false;
};

constexpr std::string_view kTipsRole = "tips file";

struct SquirrelV8Fields {
    std::vector<SquirrelTip> SquirrelTips;  // this run's entries only
    std::array<std::string, 17> Unused;
    Value EmpNo, Department, PayRate, Regular, Overtime;
    std::string LastName, FirstName, Rest;
    int64_t readFrom = 0;  // the line the read of the record began at
};

bool SameEmployee(const Value& a, const Value& b) {
    if (IsNumeric(a) && IsNumeric(b)) return CDbl(a) == CDbl(b);
    return a.Text() == b.Text();
}

// Every line of the tips file is an entry (a heading line matches no employee). Returns the file's path. A
// line that cannot be read stops the run naming the tips file and the line.
std::string LoadTips(RunContext& ctx, SquirrelV8Fields& f) {
    const std::string folder = SideFileFolder(ctx, SideFolder::InputFileText);
    constexpr std::string_view kQuestion = "What is the name of your Tips file?";
    const std::string path =
        SideFilePath(folder, AskFileNameRequired(ctx, kQuestion, kProgramTitle, "Vaduve Tip File.csv"));
    RequireSideFile(ctx, path, kTipsRole);
    f.SquirrelTips.clear();
    ReadSideFile(ctx, 3, path, kTipsRole, OpenMode::Byte, [&] {
        Value employee;
        std::string amount;
        const std::array<Into, 7> fields = {Skip, Skip, &employee, Skip, Skip, Skip, &amount};
        for (int64_t first = ctx.files.LineNumber(3);
             ReadSideRecord(ctx, 3, fields, LineRest::Dropped) == ReadResult::Record;
             first = ctx.files.LineNumber(3)) {
            const int64_t line = ctx.files.LastReadLine(3);
            f.SquirrelTips.push_back({employee, amount, line, line == first});
        }
    });
    return path;
}

// The record's last field, named once.
const ValueName kOvertime{"the overtime hours", FieldNo(17)};

void SquirrelV8(RunContext& ctx, SquirrelV8Fields& f, const RowBoxes& reg, const RowBoxes& ot,
                const RowBoxes& tips, const std::string& tipsFile) {
    OutputRec& r = ctx.rec;
    r.Employee_no = f.EmpNo;
    r.Department = f.Department;
    r.PayRate = f.PayRate;
    r.Employee_Name = Value(Trim(f.FirstName) + " " + Trim(f.LastName));
    if (!NumericKey(r.Employee_no)) return;
    if (!Trim(f.Regular.Text()).empty()) RouteHours(ctx, reg, f.Regular);
    // The overtime hours are the record's last field: they stand on the line its read ended on, as field 17
    // where the record stands on that line alone (elsewhere their field number on that line is not known).
    try {
        RequireNumberOrBlank(f.Overtime, kOvertime);
    } catch (RunFailure& e) {
        const int64_t line = ctx.files.LastReadLine(1);
        if (line != f.readFrom) e.facts().place = {};
        e.OnLine(line);
        throw;
    }
    if (!Trim(f.Overtime.Text()).empty() && IsNumeric(f.Overtime)) {
        RouteHours(ctx, ot, f.Overtime);
        RouteHours(ctx, reg, f.Overtime);
    }
    for (SquirrelTip& tip : f.SquirrelTips) {
        if (tip.used || !SameEmployee(tip.employee, r.Employee_no)) continue;
        tip.used = true;
        const std::string amount = Replace(tip.amount, "$", "");
        // The amount by its employee, and by its field where the entry stands on one line (named only for a
        // stop).
        const auto name = [&] {
            const std::string what = "the tips amount of employee " + tip.employee.Text();
            return tip.oneLine ? ValueName(what, FieldNo(7)) : ValueName(what);
        };
        if (!Trim(amount).empty() && !IsNumeric(amount)) {
            // No number, or one holding an invisible character (named as such), on its line of the tips file.
            try {
                RefuseNoNumber(Value(tip.amount), name());
            } catch (RunFailure& failure) {
                throw failure.In(tipsFile, std::string(kTipsRole)).OnLine(tip.line);
            }
        }
        if (IsNumeric(amount)) {
            try {
                RouteAmount(ctx, tips, Value(amount));
            } catch (RunFailure& e) {
                // An amount the import line cannot carry ("$1,234.50") is named where it stands, as it
                // stands: in the tips file, not in the input's record that met it.
                if (!e.facts().value) throw;
                e.Named(name()).Value(tip.amount).In(tipsFile, std::string(kTipsRole)).OnLine(tip.line);
                throw;
            }
            tip.written = true;
        }
        break;
    }
}

void ReadSquirrelV8(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    SquirrelV8Fields& f = st.Fields<SquirrelV8Fields>();
    const std::string tipsFile = LoadTips(ctx, f);
    st.TCcount = 0;
    std::array<Into, 17> record;
    for (size_t i = 0; i < record.size(); ++i) record[i] = Into(&f.Unused[i]);
    record[5] = Into(&f.EmpNo);
    record[6] = Into(&f.LastName);
    record[7] = Into(&f.FirstName);
    record[9] = Into(&f.Department);
    record[11] = Into(&f.PayRate);
    record[15] = Into(&f.Regular);
    record[16] = Into(&f.Overtime);
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT"), tips = Row(ctx, "Tips");
    ReadThenImport(
        ctx, 1,
        [&] {
            f.readFrom = ctx.files.LineNumber(1);
            return ReadLineRecord(ctx, 1, record, LineRest::Dropped, f.Rest, RestRule::MayBeAbsent,
                                  ShortLine::ReadsOn);
        },
        [&] { SquirrelV8(ctx, f, reg, ot, tips, tipsFile); });
    // Tips dollars that went nowhere are named, so the operator can pay them by hand.
    std::string left;
    for (const SquirrelTip& tip : f.SquirrelTips) {  // a heading line's text matches no employee number
        if (!tip.written && NumericKey(tip.employee) && !Trim(Replace(tip.amount, "$", "")).empty())
            left += "\rEmployee " + tip.employee.Text() + ": " + tip.amount;
    }
    if (!left.empty())
        ctx.prompts.MsgBox("These tips were not written (no hours line of the employee):" + left, Buttons::Ok,
                           "Zentio - Squirrel v8");
}

void BranchSquirrelV8(RunContext& ctx) {
    ReadSquirrelV8(ctx);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable SquirrelV8Branches() {
    static const BranchEntry kBranches[] = {
        {"Squirrel v8", BranchSquirrelV8},
    };
    return kBranches;
}

}  // namespace zentio
