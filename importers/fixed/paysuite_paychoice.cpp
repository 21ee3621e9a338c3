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
#include "importers/common/fixed_fields.h"
#include "importers/common/frame.h"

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
Value Signed(const std::string& field, const std::string& sign, std::string_view picture,
             std::string_view what) {
    std::string text = Format(FieldNumber(field, what), picture);
    if (sign == "-") text = "-" + Trim(text);
    return Value(text);
}

// ---------------------------------------------------------------------------------------------------------
// "PaySuite": records of 81 characters and the end of record.
constexpr int kPaySuiteLength = 81;
constexpr FixedField kPaySuiteCode{"earning code", 11, 2};
constexpr FixedField kPaySuiteKind{"kind", 13, 1};
constexpr FixedField kPaySuiteValue{"hours or amount", 14, 10};
constexpr FixedField kPaySuiteSign{"sign", 24, 1};
constexpr FixedField kPaySuiteRate{"pay rate", 25, 8};
constexpr FixedField kPaySuiteJob{"job", 33, 5};
constexpr FixedField kPaySuiteEmpNo{"employee number", 45, 6};
constexpr FixedField kPaySuiteLastName{"last name", 51, 16};
constexpr FixedField kPaySuiteFirstName{"first name", 67, 15};

struct PaySuiteFields {
    std::string PaySuiteRec;
};

void PaySuite(RunContext& ctx, const PaySuiteFields& f) {
    OutputRec& r = ctx.rec;
    const std::string& rec = f.PaySuiteRec;
    const Value value =
        Signed(Take(rec, kPaySuiteValue), Take(rec, kPaySuiteSign), ".00", "the hours or amount");
    const std::string rateField = Take(rec, kPaySuiteRate);
    const std::string rate =
        Trim(rateField).empty() ? std::string() : Format(FieldNumber(rateField, "the pay rate"), ".00");
    ResetRecord(ctx);
    r.Employee_no = Value(Format(Value(Take(rec, kPaySuiteEmpNo)), "#"));
    r.Employee_Name =
        Value(TakeTrimmed(rec, kPaySuiteLastName) + ", " + TakeTrimmed(rec, kPaySuiteFirstName));
    r.PayRate = Value(rate);
    r.Earning_Code = Value(Take(rec, kPaySuiteCode));
    (Take(rec, kPaySuiteKind) == "H" ? r.Hours : r.Amount) = value;
    r.Job = Value(Format(Value(Take(rec, kPaySuiteJob)), "#"));
    WriteOutputRec(ctx);
}

// ---------------------------------------------------------------------------------------------------------
// "PayChoice": the line's fields; the name runs from position 51 to the end of the line.
constexpr FixedField kPayChoiceEmpNo{"employee number", 5, 4};
constexpr FixedField kPayChoiceCode{"earning code", 11, 2};
constexpr FixedField kPayChoiceKind{"earning type", 13, 1};
constexpr FixedField kPayChoiceValue{"hours or amount", 14, 10};
constexpr FixedField kPayChoiceSign{"sign", 24, 1};
constexpr FixedField kPayChoiceRate{"pay rate", 25, 8};
constexpr FixedField kPayChoiceDept{"department or job", 33, 12};
constexpr int kPayChoiceNameStart = 51;

void PayChoice(RunContext& ctx, const std::string& line) {
    OutputRec& r = ctx.rec;
    // Every employee line reaches the flags in positions 45 to 50; only the name after them may be missing.
    RequireReaches(line, {"the flags", 45, 6});
    const std::string kind = Take(line, kPayChoiceKind);
    const Value value =
        Signed(Take(line, kPayChoiceValue), Take(line, kPayChoiceSign), "#.00", "the hours or amount");
    ResetRecord(ctx);
    r.Employee_no = Value(Format(Value(Take(line, kPayChoiceEmpNo)), "#"));
    r.Employee_Name =
        Value(line.size() >= kPayChoiceNameStart ? Trim(Mid(line, kPayChoiceNameStart)) : std::string());
    const std::string code = TakeTrimmed(line, kPayChoiceDept);
    r.Department = Value(ctx.Checked("chkDept") ? code : std::string());
    r.Job = Value(ctx.Checked("chkSSN") ? code : std::string());
    const std::string rate = Take(line, kPayChoiceRate);
    if (ctx.Checked("chkPayRate") && rate != "000.0000")
        r.PayRate = Value(Format(FieldNumber(rate, "the pay rate"), "#.00"));
    r.Earning_Code = Value(Take(line, kPayChoiceCode));
    if (kind == "$") {
        r.Amount = value;
    } else {
        if (kind != "H")
            ctx.prompts.MsgBox("Unexpected Earning Type in the PayChoice file: " + kind +
                                   "\r\rEmployee: " + TextOf(r.Employee_no) + "\r\rAssuming Hours...",
                               Buttons::Ok, "Zentio - PayChoice exception handler");
        r.Hours = value;
    }
    WriteOutputRec(ctx);
}

void BranchPaySuite(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    PaySuiteFields& f = st.Fields<PaySuiteFields>();
    ReadThenImport(
        ctx, 1, [&] { return ReadFixedRecord(ctx, 1, kPaySuiteLength, f.PaySuiteRec); },
        [&] { PaySuite(ctx, f); });
}

// Every line is counted; each line whose positions 5 to 8 hold something is converted once, the last
// line under the same test as the others.
void BranchPayChoice(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    std::string& line = st.Build_String;
    std::string rec;
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, rec); },
        [&] {
            if (!TakeTrimmed(rec, kPayChoiceEmpNo).empty()) PayChoice(ctx, rec);
            line = rec;
        });
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable PaysuitePaychoiceBranches() {
    static const BranchEntry kBranches[] = {
        {"PaySuite", BranchPaySuite},
        {"PayChoice", BranchPayChoice},
    };
    return kBranches;
}

}  // namespace zentio
