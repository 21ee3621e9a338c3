// Two exports with fixed character positions that carry the payroll earning code themselves, one import line
// per record:
//  - "PaySuite": fixed records of 83 characters.
//  - "PayChoice": text lines; a line whose employee-number positions (5 to 8) are blank is counted but not
//    converted (a trailer). A last line without its line end that ends before its flags (position 50) was
//    cut short; the name after them may be absent.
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

// A value field formatted with the record's pattern, with "-" in front when the sign character is "-". A text
// that is no number passes the pattern unchanged and is written as it stands; a blank field is empty.
Value Signed(const std::string& field, const std::string& sign, std::string_view picture) {
    std::string text = Format(Value(Trim(field)), picture);
    if (sign == "-" && !text.empty()) text = "-" + Trim(text);
    return Value(text);
}

// A pay rate formatted with the record's pattern; a text that is no number stays as it is.
Value Rate(const std::string& field, std::string_view picture) {
    return Value(Format(Value(Trim(field)), picture));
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
constexpr FixedField kPaySuiteLastName{"last name", 51, 16, true};
constexpr FixedField kPaySuiteFirstName{"first name", 67, 15, true};
constexpr FixedField kPaySuiteFields[] = {kPaySuiteCode,  kPaySuiteKind,     kPaySuiteValue,
                                          kPaySuiteSign,  kPaySuiteRate,     kPaySuiteJob,
                                          kPaySuiteEmpNo, kPaySuiteLastName, kPaySuiteFirstName};
constexpr RecordLayout kPaySuiteLayout{kPaySuiteFields};

struct PaySuiteFields {
    std::string PaySuiteRec;
};

void PaySuite(RunContext& ctx, const PaySuiteFields& f) {
    OutputRec& r = ctx.rec;
    const std::string& rec = f.PaySuiteRec;
    const Value value = Signed(Take(rec, kPaySuiteValue), Take(rec, kPaySuiteSign), ".00");
    ResetRecord(ctx);
    r.Employee_no = Value(Format(Value(Take(rec, kPaySuiteEmpNo)), "#"));
    r.Employee_Name =
        Value(TakeTrimmed(rec, kPaySuiteLastName) + ", " + TakeTrimmed(rec, kPaySuiteFirstName));
    r.PayRate = Rate(Take(rec, kPaySuiteRate), ".00");
    r.Earning_Code = Value(Take(rec, kPaySuiteCode));
    (Take(rec, kPaySuiteKind) == "H" ? r.Hours : r.Amount) = value;
    r.Job = Value(Format(Value(Take(rec, kPaySuiteJob)), "#"));
    WriteOutputRec(ctx);
}

// ---------------------------------------------------------------------------------------------------------
// "PayChoice": the line's fields; the name runs from position 51 to the end of the line.
constexpr FixedField kPayChoiceEmpNo{"the employee number", 5, 4};
constexpr FixedField kPayChoiceCode{"earning code", 11, 2};
constexpr FixedField kPayChoiceKind{"earning type", 13, 1};
constexpr FixedField kPayChoiceValue{"hours or amount", 14, 10};
constexpr FixedField kPayChoiceSign{"sign", 24, 1};
constexpr FixedField kPayChoiceRate{"pay rate", 25, 8};
constexpr FixedField kPayChoiceDept{"department or job", 33, 12};
constexpr int kPayChoiceNameStart = 51;

// A line in the middle of the file that ends early gives the positions it does not reach empty. Only the last
// line, without its line end, can have been cut short: an employee line reaches the flags in positions 45 to
// 50, only the name after them may be missing.
void PayChoice(RunContext& ctx, const std::string& line, bool lastUnended) {
    OutputRec& r = ctx.rec;
    if (lastUnended) RequireReaches(ctx, 1, line, {"the flags", 45, 6});
    const std::string kind = Take(line, kPayChoiceKind);
    const Value value = Signed(Take(line, kPayChoiceValue), Take(line, kPayChoiceSign), "#.00");
    ResetRecord(ctx);
    r.Employee_no = Value(Format(Value(Take(line, kPayChoiceEmpNo)), "#"));
    r.Employee_Name =
        Value(line.size() >= kPayChoiceNameStart ? Trim(Mid(line, kPayChoiceNameStart)) : std::string());
    const std::string code = TakeTrimmed(line, kPayChoiceDept);
    r.Department = Value(ctx.Checked("chkDept") ? code : std::string());
    r.Job = Value(ctx.Checked("chkSSN") ? code : std::string());
    const std::string rate = Take(line, kPayChoiceRate);
    if (ctx.Checked("chkPayRate") && rate != "000.0000") r.PayRate = Rate(rate, "#.00");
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
        ctx, 1, [&] { return ReadFixedRecord(ctx, 1, kPaySuiteLength, f.PaySuiteRec, kPaySuiteLayout); },
        [&] { PaySuite(ctx, f); });
}

// Every line is counted; each line whose positions 5 to 8 hold something is converted once, the last
// line under the same test as the others. A last line without its line end that stops before position 8
// cannot show whether it is an employee line or a trailer: it was cut short.
void BranchPayChoice(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    std::string& line = st.Build_String;
    std::string rec;
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, rec); },
        [&] {
            const bool lastUnended = LastLineUnended(ctx, 1);
            if (lastUnended) RequireReaches(ctx, 1, rec, kPayChoiceEmpNo);
            if (!TakeTrimmed(rec, kPayChoiceEmpNo).empty()) PayChoice(ctx, rec, lastUnended);
            line = rec;
        });
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable PaysuitePaychoiceBranches() {
    static const BranchEntry kBranches[] = {
        {"PaySuite", BranchPaySuite, nullptr, &kPaySuiteLayout},
        {"PayChoice", BranchPayChoice},
    };
    return kBranches;
}

}  // namespace zentio
