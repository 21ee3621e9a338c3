// "Ampay": an ADP-like comma-separated payroll file with regular and overtime hours, one coded hours value,
// one coded earnings amount and one coded deduction amount per record (15 columns, one heading line).
// The system names its own import file and audit trail after the batch of the first data record
// (<last two characters of the batch>_ta.txt and Zentio_Audit_<same>.txt), whatever the company number.
#include <array>
#include <utility>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "platform/paths/paths.h"

namespace zentio {
namespace {

struct AmpayFields {
    Value AmpCo, AmpBatch, AmpEmp, AmpRegRate, AmpReg, AmpOTRate, AmpOT;
    std::string AmpHoursCode;
    Value AmpHoursAmt, AmpEarnCode, AmpEarnAmt, AmpRegEarn, AmpDedCode, AmpDedAmt;
    std::string AmpDept;
};

// The category row of a code, by column of the file (codes compared trimmed, exactly, case-sensitive).
using CodeRows = std::span<const std::pair<std::string_view, std::string_view>>;
constexpr std::pair<std::string_view, std::string_view> kHoursCodes[] = {
    {"V", "15"}, {"D", "16"}, {"B", "17"}, {"H", "18"}, {"J", "19"},
    {"L", "20"}, {"M", "21"}, {"R", "22"}, {"AD", "25"}};
constexpr std::pair<std::string_view, std::string_view> kEarningsCodes[] = {
    {"V", "15"}, {"D", "16"}, {"B", "17"},  {"H", "18"},  {"J", "19"}, {"L", "20"},
    {"M", "21"}, {"R", "22"}, {"11", "23"}, {"12", "24"}, {"AD", "25"}};
constexpr std::pair<std::string_view, std::string_view> kDeductionCodes[] = {
    {"E", "29"}, {"M", "30"}, {"B", "31"}};

std::string_view RowOf(CodeRows table, std::string_view code) {
    for (const auto& [c, row] : table)
        if (c == code) return row;
    return {};
}

// A coded value goes to its code's row. A code the layout does not know gets a line with earning code "?"
// after a message, so its hours or dollars are neither lost nor sent under another row's code.
void CodedLine(RunContext& ctx, CodeRows table, const Value& code, std::string_view column) {
    const std::string c = Trim(TextOf(code));
    if (const std::string_view row = RowOf(table, c); !row.empty()) {
        CategoryLine(ctx, row);
        return;
    }
    ctx.rec.DorE = Value("E");
    UnknownCodeLine(ctx, UnknownCode::MessageThenQuestion, c,
                    "Unrecognized " + std::string(column) + " '" + c + "' from Ampay");
}

void Ampay(RunContext& ctx, const AmpayFields& f) {
    OutputRec& r = ctx.rec;
    ctx.state.TCcount += 1;
    ResetRecord(ctx);
    r.Employee_no = f.AmpEmp;
    // Temp Dept 150165: branch 15, department 65, division 1.
    if (ctx.Checked("chkDept")) {
        r.Department = Value(Right(f.AmpDept, 2));
        r.Branch = Value(Left(f.AmpDept, 2));
        r.Division = Value("1");
    }
    if (static const ValueName name{"Reg Hours", FieldNo(5)}; AboveZero(f.AmpReg, name)) {
        const NamedValues named(ctx, &name);
        r.PayRate = f.AmpRegRate;
        RouteHours(ctx, "Reg", f.AmpReg);
    }
    if (static const ValueName name{"O/T Hours", FieldNo(7)}; AboveZero(f.AmpOT, name)) {
        const NamedValues named(ctx, &name);
        r.PayRate = f.AmpOTRate;
        RouteHours(ctx, "OT", f.AmpOT);
    }
    if (static const ValueName name{"Hours 3 Amount", FieldNo(9)}; AboveZero(f.AmpHoursAmt, name)) {
        const NamedValues named(ctx, &name);
        r.Hours = f.AmpHoursAmt;
        r.Amount = Value();
        r.PayRate = f.AmpRegRate;
        CodedLine(ctx, kHoursCodes, Value(f.AmpHoursCode), "Hours 3 Code");
    }
    // Earnings and deductions go out as the reader delivered them; Reg Earnings are never exported.
    if (static const ValueName name{"Earnings 3 Amount", FieldNo(11)}; AboveZero(f.AmpEarnAmt, name)) {
        const NamedValues named(ctx, nullptr, &name);
        r.Hours = Value();
        r.PayRate = Value();
        r.Amount = Value(TextOf(f.AmpEarnAmt));
        CodedLine(ctx, kEarningsCodes, f.AmpEarnCode, "Earnings 3 Code");
    }
    if (static const ValueName name{"Adjust ded amount", FieldNo(14)}; AboveZero(f.AmpDedAmt, name)) {
        const NamedValues named(ctx, nullptr, &name);
        r.Hours = Value();
        r.PayRate = Value();
        r.Amount = Value(TextOf(f.AmpDedAmt));
        CodedLine(ctx, kDeductionCodes, f.AmpDedCode, "Adjust ded code");
    }
}

// Names and creates the import file and audit trail from the first data record's batch. A batch part that
// would leave the output folder is refused, naming the batch as the file holds it.
void OpenBatchFiles(RunContext& ctx, const AmpayFields& f) {
    RunState& st = ctx.state;
    const std::string batch = Right(TextOf(f.AmpBatch), 2);
    if (std::string why = UnsafeNamePart(batch); !why.empty())
        throw RunFailure(Fault::NameRefused)
            .Named({"Batch ID", FieldNo(2)})
            .Value(TextOf(f.AmpBatch))
            .Detail("the import file is named after its last two characters \"" + batch + "\", and " + why);
    st.A.Close();
    st.B.Close();
    st.OUTFile = st.Output_Path + "\\" + batch + "_ta.txt";
    st.AuditFile = st.Output_Path + "\\Zentio_Audit_" + batch + ".txt";
    st.A = CreateRunFile(ctx, st.OUTFile);
    st.B = CreateRunFile(ctx, st.AuditFile);
}

void BranchAmpay(RunContext& ctx) {
    OpenRunFiles(ctx);
    AmpayFields& f = ctx.state.Fields<AmpayFields>();
    const std::array<Into, 15> record = {&f.AmpCo,       &f.AmpBatch,    &f.AmpEmp,     &f.AmpRegRate,
                                         &f.AmpReg,      &f.AmpOTRate,   &f.AmpOT,      &f.AmpHoursCode,
                                         &f.AmpHoursAmt, &f.AmpEarnCode, &f.AmpEarnAmt, &f.AmpRegEarn,
                                         &f.AmpDedCode,  &f.AmpDedAmt,   &f.AmpDept};
    // The heading record names the columns.
    StopOnFailure(ctx, PlaceOf(ctx, 1), [&] { ReadFields(ctx, 1, record); });
    bool first = true;
    ImportThenRead(
        ctx, 1,
        [&] {
            const ReadResult got = ReadFields(ctx, 1, record);
            if (first) {
                first = false;
                // Without a data record there is no batch to name the import file after.
                if (got == ReadResult::EndOfData)
                    throw RunFailure(Fault::ClosingLineMissing)
                        .Expected("a data record")
                        .Detail("the batch of the first data record names the import file")
                        .AtEnd(LastLineOf(ctx, 1));
                OpenBatchFiles(ctx, f);
            }
            return got;
        },
        [&] { Ampay(ctx, f); }, CountAt::Never);
}

constexpr BranchEntry kBranches[] = {
    {"Ampay", BranchAmpay},
};

}  // namespace

BranchTable AmpayBranches() {
    return kBranches;
}

}  // namespace zentio
