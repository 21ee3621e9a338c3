// "Kronos v2c" and "Kronos v8": comma-delimited records whose numbered value columns are mapped through the
// company's earning-code table (column number -> E/D letter, earning code, hours or dollars, shift, skip).
//
// "Kronos v2c": employee number, SSN, department, pay rate in cents, then 21 value columns in hundredths
// (004323 is 43.23). "Kronos v8": employee number, badge number, name, days worked, six custom fields, home
// department, department worked, regular rate, then as many value columns as the operator says the export
// holds. The frmKv8 dialog decides which employee number, pay rate, department and custom fields are sent.
#include <array>
#include <cmath>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/stop_words.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "importers/common/settings_dialogs.h"
#include "runtime/plain_number.h"

namespace zentio {
namespace {

constexpr int kMaxColumns = 99;

// A value column's value as a number. Columns of these layouts always hold a number; anything else (for
// "Kronos v2c" an empty column too) cannot be converted and stops the run at this record, naming the value
// column by its time category (the number the earning-code table gives it) and the field it stands in
// (`firstField` is the field of value column 1).
double ColumnNumber(const std::string& t, int column, int firstField, bool emptyIsZero) {
    double plain;
    if (PlainNumber(t, plain)) return plain;  // nearly every value ("004323")
    if (emptyIsZero && Trim(t).empty()) return 0;
    const std::optional<double> n = ParseNumber(t);
    if (!n) {
        RefuseNoNumber(Value(t),
                       {"time category " + std::to_string(column), FieldNo(firstField + column - 1)});
    }
    return *n;
}

double ColumnNumber(const Value& v, int column, int firstField, bool emptyIsZero) {
    if (v.IsNumber()) return v.Number();
    return ColumnNumber(v.RawText(), column, firstField, emptyIsZero);
}

// ---------------------------------------------------------------------------------------------------------
// "Kronos v2c". The pay rate and the value columns are text fields.
struct KronosV2cFields {
    Value K2c_EmpNo, K2c_SSN, K2c_Dept;
    std::string K2c_PayRate;
    std::array<std::string, kMaxColumns + 1> K2cHours;  // entries 1 .. 21
};

void Kronosv2c(RunContext& ctx, const KronosV2cFields& f, int columns) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(Trim(Format(f.K2c_EmpNo, "#########")));
    if (ctx.Checked("chkDept")) r.Department = Value(Trim(Format(f.K2c_Dept, "#######")));
    const int64_t cents = WholeNumberOf(f.K2c_PayRate, {"the pay rate", FieldNo(4)},
                                        "a pay rate in cents that payroll can hold");
    if (cents != 0 && ctx.Checked("chkPayRate"))
        r.PayRate = Value(Trim(Format(static_cast<double>(cents) / 100, "###.00")));
    if (ctx.Checked("chkSSN")) r.SSN = Value(Trim(Format(f.K2c_SSN, "000000000")));
    for (int c = 1; c <= columns; ++c) {
        const double v = ColumnNumber(f.K2cHours[static_cast<size_t>(c)], c, 5, false);
        if (v != 0) ColumnLine(ctx, c, Value(v / 100), "###.#0", "####.#0");
    }
}

// ---------------------------------------------------------------------------------------------------------
// "Kronos v8". The value columns are untyped: a number when they read as one.
struct KronosV8Fields {
    Value Employee_Num, BadgeNum, Emp_Name, Days_Worked;
    std::array<Value, 6> Custom;
    Value DeptDefault, DeptWrk, Reg_Rate;
    std::array<Value, kMaxColumns + 1> K8Hours;  // entries 1 .. NumHoursColumns
};

void Kronosv8(RunContext& ctx, const KronosV8Fields& f, const Kv8Settings& kv8, int columns) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(Format(kv8.rdoEmp ? f.Employee_Num : f.BadgeNum, "#######"));
    r.Employee_Name = f.Emp_Name;
    if (kv8.rdoPRyes) {
        RequireNumberOrBlank(f.Reg_Rate, {"the regular rate", FieldNo(13)});
        r.PayRate = Value(Format(f.Reg_Rate, "###.00"));
    }
    if (kv8.rdoDeptYes) r.Department = f.DeptWrk;
    // Custom field k goes to Job, Division or Branch by the position selected in list k; a later list
    // overwrites an earlier one with the same target.
    for (size_t k = 0; k < kv8.lists.size(); ++k) {
        switch (kv8.lists[k]) {
            case 0:
                r.Job = f.Custom[k];
                break;
            case 1:
                r.Division = f.Custom[k];
                break;
            case 2:
                r.Branch = f.Custom[k];
                break;
            default:
                break;
        }
    }
    if (IsNumeric(r.PayRate) && CDbl(r.PayRate) == 0) r.PayRate = Value();
    for (int c = 1; c <= columns; ++c) {
        const Value& v = f.K8Hours[static_cast<size_t>(c)];
        if (ColumnNumber(v, c, 14, true) != 0) ColumnLine(ctx, c, v, "###.#0", "####.#0");
    }
}

// The column-count question. Asked at least once and again until the answer lies in 1 to 99; an answer
// that is no whole number in range keeps the value it had. Cancel ends the run.
int AskColumnCount(RunContext& ctx) {
    int columns = GetNumHoursColumns(ctx);
    const std::string prompt =
        "Enter the number of columns containing Hours or Dollars to be processed.\r\r          (between 1 "
        "and 99)";
    bool firstTime = true;
    while (firstTime || columns < 1 || columns > kMaxColumns) {
        firstTime = false;
        const std::optional<std::string> answer =
            ctx.prompts.InputBox(prompt, "How many columns?", std::to_string(columns));
        if (!answer) {
            SetNumHoursColumns(ctx, columns);
            StopRun(ctx, Unanswered("How many columns?"));
        }
        // An answer far outside the range of a column count ("1e30") is ignored like text, never a failure.
        const std::optional<int64_t> whole = WholeNumber(*answer);
        if (whole && *whole >= -32768 && *whole <= 32767) columns = static_cast<int>(*whole);
    }
    SetNumHoursColumns(ctx, columns);
    return columns;
}

void BranchKronosV2c(RunContext& ctx) {
    OpenRunFiles(ctx);
    constexpr int kColumns = 21;
    SetNumHoursColumns(ctx, kColumns);
    KronosV2cFields& f = ctx.state.Fields<KronosV2cFields>();
    std::vector<Into> record = {&f.K2c_EmpNo, &f.K2c_SSN, &f.K2c_Dept, &f.K2c_PayRate};
    for (int c = 1; c <= kColumns; ++c) record.emplace_back(&f.K2cHours[static_cast<size_t>(c)]);
    // A record is the next 4 + 21 fields wherever the lines break.
    ImportThenRead(
        ctx, 1, [&] { return ReadRecordOverLines(ctx, 1, record); }, [&] { Kronosv2c(ctx, f, kColumns); });
}

void BranchKronosV8(RunContext& ctx) {
    OpenRunFiles(ctx);
    const Kv8Settings kv8 = LoadKv8Settings(ctx);
    const int columns = AskColumnCount(ctx);
    KronosV8Fields& f = ctx.state.Fields<KronosV8Fields>();
    std::vector<Into> record = {&f.Employee_Num, &f.BadgeNum, &f.Emp_Name, &f.Days_Worked};
    for (Value& custom : f.Custom) record.emplace_back(&custom);
    for (Value* v : {&f.DeptDefault, &f.DeptWrk, &f.Reg_Rate}) record.emplace_back(v);
    for (int c = 1; c <= columns; ++c) record.emplace_back(&f.K8Hours[static_cast<size_t>(c)]);
    // A record is the next 13 + N fields wherever the lines break. A record that does not fit the lines
    // most often means the operator's column count is not the export's: the advice says so.
    const auto read = [&] {
        try {
            return ReadRecordOverLines(ctx, 1, record);
        } catch (const std::exception& e) {
            RunFailure failure = FailureOf(e);
            const Fault fault = failure.fault();
            if (fault == Fault::UnexpectedLine || fault == Fault::LineBreak || fault == Fault::CutShort ||
                fault == Fault::ValuesAfterLastField)
                failure.Advice("The answer " + std::to_string(columns) +
                               " to the question \"How many columns?\" makes every record " +
                               std::to_string(record.size()) +
                               " fields long: if the export holds another number of value columns, run the "
                               "conversion again and answer that number; otherwise export the file again and "
                               "run the conversion again.");
            throw failure;
        }
    };
    ImportThenRead(ctx, 1, read, [&] { Kronosv8(ctx, f, kv8, columns); });
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable KronosMatrixRecordsBranches() {
    static const BranchEntry kBranches[] = {
        {"Kronos v2c", BranchKronosV2c},
        {"Kronos v8", BranchKronosV8},
    };
    return kBranches;
}

}  // namespace zentio
