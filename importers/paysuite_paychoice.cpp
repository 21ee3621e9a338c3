// Two exports with fixed character positions that carry the payroll earning code themselves, one import line
// per record:
//  - "PaySuite": fixed records of 83 characters.
//  - "PayChoice": text lines; a line whose employee-number positions (5 to 8) are blank is counted but not
//    converted (a trailer). An employee line that ends before its flags (position 50) was cut short; the
//    name after them may be absent.
#include <array>
#include <string>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/cut_short.h"
#include "importers/common/frame.h"
#include "importers/positouch_nova.h"

namespace zentio {
namespace {

// The value field of a record as a number; anything else stops the run naming the field (a line with text
// in place of its hours would otherwise reach the import file as that text).
double FieldNumber(const std::string& field, std::string_view what) {
    const auto n = ParseNumber(field);
    if (!n) throw RunFailure(std::string(what) + " \"" + field + "\" is not a number");
    return *n;
}

// The value formatted with the sign character of the record in front when it is "-".
Value Signed(const std::string& field, const std::string& sign, std::string_view picture, std::string_view what) {
    std::string text = Format(FieldNumber(field, what), picture);
    if (sign == "-") text = "-" + Trim(text);
    return Value(text);
}

// ---------------------------------------------------------------------------------------------------------
// "PaySuite": -, -, -, earning code, kind, value, sign, pay rate, job, -, employee number, last name, first
// name, end of record.
constexpr std::array<int, 14> kPaySuiteWidths = {4, 4, 2, 2, 1, 10, 1, 8, 5, 7, 6, 16, 15, 2};

struct PaySuiteFields {
    std::array<std::string, 14> PaySuiteRec;
};

void PaySuite(RunContext& ctx, const PaySuiteFields& f) {
    OutputRec& r = ctx.rec;
    const auto& rec = f.PaySuiteRec;
    const Value value = Signed(rec[5], rec[6], ".00", "the hours or amount");
    const std::string rate = Trim(rec[7]).empty() ? std::string() : Format(FieldNumber(rec[7], "the pay rate"), ".00");
    r.Employee_no = Value(Format(Value(rec[10]), "#"));
    r.Employee_Name = Value(Trim(rec[11]) + ", " + Trim(rec[12]));
    r.Department = Value("");
    r.PayRate = Value(rate);
    r.DorE = Value("E");
    r.Earning_Code = Value(rec[3]);
    if (rec[4] == "H") {
        r.Hours = value;
        r.Amount = Value("");
    } else {
        r.Amount = value;
        r.Hours = Value("");
    }
    r.Job = Value(Format(Value(rec[8]), "#"));
    for (Value* v : {&r.Division, &r.Branch, &r.Shift, &r.Team, &r.SSN}) *v = Value("");
    r.Seq = Value("1");
    WriteOutputRec(ctx);
}

// ---------------------------------------------------------------------------------------------------------
// "PayChoice"
void PayChoice(RunContext& ctx, const std::string& line) {
    OutputRec& r = ctx.rec;
    // Every employee line reaches the flags in positions 45 to 50; only the name after them may be missing.
    RequireReaches(line, {45, 6, "the flags"});
    const std::string kind = Mid(line, 13, 1);
    const Value value = Signed(Mid(line, 14, 10), Mid(line, 24, 1), "#.00", "the hours or amount");
    r.Employee_no = Value(Format(Value(Mid(line, 5, 4)), "#"));
    r.Employee_Name = Value(line.size() > 50 ? Trim(Mid(line, 51)) : std::string());
    const std::string code = Trim(Mid(line, 33, 12));
    r.Department = Value(ctx.Checked("chkDept") ? code : std::string());
    r.Job = Value(ctx.Checked("chkSSN") ? code : std::string());
    const std::string rate = Mid(line, 25, 8);
    r.PayRate = Value("");
    if (ctx.Checked("chkPayRate") && rate != "000.0000")
        r.PayRate = Value(Format(FieldNumber(rate, "the pay rate"), "#.00"));
    r.Amount = Value("");
    r.Hours = Value("");
    r.Earning_Code = Value(Mid(line, 11, 2));
    r.DorE = Value("E");
    if (kind == "$") {
        r.Amount = value;
    } else {
        if (kind != "H")
            ctx.prompts.MsgBox("Unexpected Earning Type in the PayChoice file: " + kind + "\r\rEmployee: " +
                                   TextOf(r.Employee_no) + "\r\rAssuming Hours...",
                               Buttons::Ok, "Zentio - PayChoice exception handler");
        r.Hours = value;
    }
    for (Value* v : {&r.Division, &r.Branch, &r.Shift, &r.Team, &r.SSN}) *v = Value("");
    r.Seq = Value("1");
    WriteOutputRec(ctx);
}

}  // namespace

void posi_nova::BranchPaySuite(RunContext& ctx) {
    RunState& st = ctx.state;
    st.Ready = true;
    InitFiles(ctx);
    if (!st.Ready) return;
    PaySuiteFields& f = st.Fields<PaySuiteFields>();
    std::array<std::string*, 14> fields{};
    for (size_t i = 0; i < fields.size(); ++i) fields[i] = &f.PaySuiteRec[i];
    ReadThenImport(
        ctx, 1, [&] { return ReadRecord(ctx, 1, kPaySuiteWidths, fields); }, [&] { PaySuite(ctx, f); });
}

// Every line is counted; each line whose positions 5 to 8 hold something is converted once, the last
// line under the same test as the others.
void posi_nova::BranchPayChoice(RunContext& ctx) {
    RunState& st = ctx.state;
    st.Ready = true;
    InitFiles(ctx);
    if (!st.Ready) return;
    std::string& line = st.Build_String;
    std::string rec;
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, rec); },
        [&] {
            if (!Trim(Mid(rec, 5, 4)).empty()) PayChoice(ctx, rec);
            line = rec;
        });
}

}  // namespace zentio
