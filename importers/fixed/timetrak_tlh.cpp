// "TimeTrak" and "TLH": one transaction per fixed-length record of 103 characters (line end included), no
// heading. Both carry a three-character code for the kind of hours in columns 78-80, the shift in column 81
// and the hours as a whole number of hundredths in columns 94-101; the value is written with the picture
// ".00" (600 gives 6.00, 50 gives .50).
//
// "TimeTrak" also carries job, division, branch and department, and knows 59 hour-type words spread over 34
// category rows; a few of them (commission, bonus, charge tips, retro pay, severance, incentive, misc) are
// amounts. "TLH" knows 8 pay codes, all hours, and keeps its shift character as it stands (a blank shift is
// written as one blank).
//
// A code the table does not hold is shown to the operator with the three characters as the record has them
// (a two-letter code keeps its trailing blank) and written with earning code "?"; these two systems flag no
// column for the end-of-run report. Codes are compared trimmed and exactly: "reg" is not "REG".
//
// Hours of blanks are no value: the record writes nothing. Hours that are not a number stop the run naming
// the record, rather than losing the transaction without a word.
#include <optional>
#include <string>
#include <string_view>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/fixed_fields.h"
#include "importers/common/frame.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

constexpr int kRecordLength = 103;

// The record layout both systems share; TLH takes the employee number, the shift, the code and the hours.
constexpr FixedField kEmpNo{"employee number", 1, 10};
constexpr FixedField kJob{"job", 20, 4};
constexpr FixedField kDivision{"division", 33, 15};
constexpr FixedField kBranch{"branch", 48, 15};
constexpr FixedField kDepartment{"department", 63, 15};
constexpr FixedField kCode{"hours type", 78, 3};
constexpr FixedField kShift{"shift", 81, 1};
constexpr FixedField kHours{"hours", 94, 8};

// The fields each system takes: TimeTrak all of them, TLH the employee number, shift, hours type and hours.
constexpr FixedField kTimeTrakFields[] = {kEmpNo,      kJob,  kDivision, kBranch,
                                          kDepartment, kCode, kShift,    kHours};
constexpr RecordLayout kTimeTrakLayout{kTimeTrakFields};
constexpr FixedField kTlhFields[] = {kEmpNo, kCode, kShift, kHours};
constexpr RecordLayout kTlhLayout{kTlhFields};

// The record without its two-character line end, cut by 1-based column below.
ReadResult ReadWhole(RunContext& ctx, std::string& rec, const RecordLayout& layout) {
    return ReadFixedRecord(ctx, 1, kRecordLength - 2, rec, layout);
}

// The hours field (columns 94-101) as the value to write: hundredths / 100 with ".00". Empty when the field
// is blank; a field that is not a number fails the record.
std::string HoursOf(const std::string& rec) {
    const std::string field = Take(rec, kHours);
    if (Trim(field).empty()) return {};
    const std::optional<int64_t> hundredths = WholeNumber(field);  // a whole number of hundredths
    if (!hundredths) throw NotANumber({"the hours", CharactersFrom(kHours.start, kHours.width)}, field);
    return Format(static_cast<double>(*hundredths) / 100, ".00");
}

// The codes that go to one category row.
struct CodeRow {
    std::string_view row;
    bool amount;  // the value goes to Amount instead of Hours
    std::initializer_list<std::string_view> codes;
};
constexpr bool H = false, A = true;

// clang-format off
const CodeRow kTimeTrakTypes[] = {
    {"Reg", H, {"REG", "R", "RE", "1"}},  {"OT", H, {"OT", "OV", "P", "2"}},
    {"Sales", H, {"SAL", "SA"}},          {"Tips", H, {"VAC", "VA", "V"}},
    {"Dbl", H, {"SIC", "SI", "S", "PTO", "PER"}},
    {"Hol", H, {"HOL", "H", "HO"}},       {"Misc", H, {"BER", "BE", "FUN", "F"}},
    {"Disb", A, {"COM", "CO"}},           {"Abs", A, {"BON", "BO", "B"}},
    {"WaitReg", H, {"DT", "DBT"}},        {"AdjH", H, {"JUR", "JU"}},
    {"AdjD", A, {"CHG", "TI"}},           {"WaitOT", A, {"RET", "OTH"}},
    {"CCtip", A, {"SEV"}},                {"15", A, {"INC"}},
    {"16", H, {"RG2"}}, {"17", H, {"OT2"}}, {"18", H, {"RG3"}}, {"19", H, {"OT3"}},
    {"20", H, {"RG4"}}, {"21", H, {"OT4"}}, {"22", H, {"RG5"}}, {"23", H, {"OT5"}},
    {"24", H, {"RG6"}}, {"25", H, {"OT6"}}, {"26", H, {"RG7"}}, {"27", H, {"OT7"}},
    {"28", H, {"RG8"}}, {"29", H, {"OT8"}}, {"30", H, {"RG9"}}, {"31", H, {"OT9"}},
    {"32", H, {"R10"}}, {"33", H, {"O10"}}, {"34", A, {"MIS"}},
};

const CodeRow kTlhCodes[] = {
    {"Reg", H, {"RG"}},    {"OT", H, {"OT"}},    {"Hol", H, {"H"}},  {"Sales", H, {"BAY"}},
    {"Misc", H, {"BIR"}},  {"Dbl", H, {"S"}},    {"Tips", H, {"V"}}, {"Disb", H, {"F"}},
};
// clang-format on

template <size_t N>
const CodeRow* Find(const CodeRow (&table)[N], const std::string& code) {
    for (const CodeRow& row : table)
        for (std::string_view c : row.codes)
            if (c == code) return &row;
    return nullptr;
}

// The rest of a record once its own fields are set: the hours; then the row of the code in columns 78-80, or
// the unknown-code message and earning code "?".
template <size_t N>
void CodeLine(RunContext& ctx, const std::string& rec, const CodeRow (&table)[N], std::string_view message,
              std::string_view title) {
    OutputRec& r = ctx.rec;
    const std::string hours = HoursOf(rec);
    if (hours.empty()) return;
    r.Hours = Value(hours);
    r.Amount = Value("");
    const std::string rawCode = Take(rec, kCode);
    const CodeRow* found = Find(table, Trim(rawCode));
    if (!found) {
        UnknownCodeLine(ctx, UnknownCode::MessageThenQuestion, rawCode, std::string(message) + rawCode,
                        title);
        return;
    }
    if (found->amount) std::swap(r.Hours, r.Amount);
    CategoryLine(ctx, found->row);
}

void TT(RunContext& ctx, const std::string& rec) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(TakeTrimmed(rec, kEmpNo));
    r.Job = Value(TakeTrimmed(rec, kJob));
    r.Division = Value(TakeTrimmed(rec, kDivision));
    r.Branch = Value(TakeTrimmed(rec, kBranch));
    r.Department = Value(TakeTrimmed(rec, kDepartment));
    r.Shift = Value(TakeTrimmed(rec, kShift));
    CodeLine(ctx, rec, kTimeTrakTypes, "Unknown TimeTrak Hour Type: ", "Zentio: TimeTrak");
    r.Hours = Value("");
}

void TLH(RunContext& ctx, const std::string& rec) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(TakeTrimmed(rec, kEmpNo));
    r.Shift = Value(Take(rec, kShift));  // as it stands: a blank shift stays one blank
    CodeLine(ctx, rec, kTlhCodes, "Unknown TLH Pay Code: ", "Zentio: TLH");
}

template <void (*Importer)(RunContext&, const std::string&), const RecordLayout& kLayout>
void RecordBranch(RunContext& ctx) {
    OpenRunFiles(ctx);
    std::string rec;
    ReadThenImport(
        ctx, 1, [&] { return ReadWhole(ctx, rec, kLayout); }, [&] { Importer(ctx, rec); });
}

}  // namespace

BranchTable TimeTrakTlhBranches() {
    static const BranchEntry kBranches[] = {
        {"TimeTrak", RecordBranch<TT, kTimeTrakLayout>, nullptr, &kTimeTrakLayout},
        {"TLH", RecordBranch<TLH, kTlhLayout>, nullptr, &kTlhLayout},
    };
    return kBranches;
}

}  // namespace zentio
