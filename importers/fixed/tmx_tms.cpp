// "TMX" and "Time Management Systems": one pay transaction per fixed-length record, each carrying its own
// pay code. TMX sends tipped employees' regular and overtime hours to rows 15 and 16, regroups some
// departments and branches and passes a range of codes straight through; Time Management Systems maps its
// codes to fixed E/D letters and earning codes without the window's category rows.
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

// Reads one record (without its two-character line end) into `rec`, its fields those of `layout`.
ReadResult ReadWhole(RunContext& ctx, int length, std::string& rec, const RecordLayout& layout) {
    return ReadFixedRecord(ctx, 1, length - 2, rec, layout);
}

// A value in the format "0.00" when it is a number; blank stays blank, other text stays as it stands.
std::string Money(const std::string& text) {
    if (text.empty() || !IsNumeric(text)) return text;
    return Trim(Format(Value(CDbl(text)), "0.00"));
}

bool In(std::string_view value, std::initializer_list<std::string_view> list) {
    for (std::string_view v : list)
        if (v == value) return true;
    return false;
}

// ---- TMX ----
constexpr int kTmxLength = 116;

// The record layout both systems share; TMS has no branch.
constexpr FixedField kEmpNo{"employee number", 1, 6};
constexpr FixedField kDepartment{"department", 32, 6};
constexpr FixedField kPayCode{"pay code", 51, 3};
constexpr FixedField kRate{"pay rate", 54, 9};
constexpr FixedField kHours{"hours", 63, 8};
constexpr FixedField kAmount{"amount", 81, 9};
constexpr FixedField kBranch{"branch", 100, 3};
constexpr FixedField kTmxFields[] = {kEmpNo, kDepartment, kPayCode, kRate, kHours, kAmount, kBranch};
constexpr RecordLayout kTmxLayout{kTmxFields};
constexpr FixedField kTmsFields[] = {kEmpNo, kPayCode, kHours};
constexpr RecordLayout kTmsLayout{kTmsFields};

void ImportTmx(RunContext& ctx, const std::string& rec) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(TakeTrimmed(rec, kEmpNo));
    const std::string payCode = Take(rec, kPayCode);
    const std::string code = Trim(Right(payCode, 2));
    r.Earning_Code = Value(code);
    const std::string amount = TakeTrimmed(rec, kAmount);
    const std::string hours = TakeTrimmed(rec, kHours);
    const std::string rate = TakeTrimmed(rec, kRate);
    r.Amount = Value(Money(amount));
    r.PayRate = Value(rate);
    std::string branch = TakeTrimmed(rec, kBranch);
    std::string department = TakeTrimmed(rec, kDepartment);

    if (branch == "4" && In(department, {"104006", "104007", "104008", "104009", "104010", "104011", "104012",
                                         "104013", "104014", "104015", "104016", "104017", "104020", "104021",
                                         "104022", "104023", "104024"}))
        department = "104018";
    if (branch == "6" && (department == "107001" || department == "107002")) branch = "8";
    r.Branch = Value(branch);
    r.Department = Value(department);

    const bool listed = In(department, {"100001", "101004", "106001", "107001"});
    if (code == "1" || code == "01") {
        const bool tipped = IsTipped(ctx, Value(rate));
        RouteHours(ctx, listed || tipped ? "15" : "Reg", Value(hours));
    } else if (code == "3" || code == "03") {
        const bool tipped = IsTipped(ctx, Value(rate));
        r.PayRate = Value("");
        RouteHours(ctx, listed || tipped ? "16" : "OT", Value(hours));
    } else if (code == "13") {
        RouteAmount(ctx, listed ? "18" : "Tips", Value(Money(amount)));
    } else if (In(code, {"04", "4", "05", "5", "06", "6", "07", "7", "08", "8", "09", "9", "10"})) {
        r.DorE = Value(Left(payCode, 1));
        r.Hours = Value(hours);
        r.Amount = Value(amount);
        WriteOutputRec(ctx);
    }
}

void TmxBranch(RunContext& ctx) {
    OpenRunFiles(ctx);
    std::string rec;
    // The summary counts the records read; the read that finds the end of the file is no record.
    ReadThenImport(
        ctx, 1, [&] { return ReadWhole(ctx, kTmxLength, rec, kTmxLayout); }, [&] { ImportTmx(ctx, rec); });
}

// ---- Time Management Systems ----
constexpr int kTmsLength = 72;

struct TmsCode {
    std::string_view payCode, dorE, earningCode;
    bool amount;
};
constexpr TmsCode kTmsCodes[] = {
    {"E1", "E", "02", false},  {"E2", "E", "03", false},  {"EH", "E", "09", false},
    {"EI", "E", "21", false},  {"EJ", "E", "83", false},  {"EM", "E", "49", false},
    {"EO", "E", "50", false},  {"EQ", "E", "22", true},   {"ER", "E", "15", false},
    {"EBT", "E", "23", false}, {"ECE", "E", "24", false}, {"EET", "E", "08", false},
    {"EHE", "E", "25", false}, {"EXC", "E", "26", false}, {"1P", "D", "36", true},
    {"4B", "D", "29", true},   {"BP", "D", "37", true},   {"CP", "D", "38", true},
    {"RO", "D", "132", true},  {"U", "D", "79", true},    {"SL", "D", "46", true},
    {"CS", "D", "11", true},   {"G1", "D", "16", true},
};

void ImportTms(RunContext& ctx, const std::string& rec) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(TakeTrimmed(rec, kEmpNo));
    const std::string value = TakeTrimmed(rec, kHours);  // hours or an amount, as the pay code says
    // Only a value above 0 is written; one that is neither blank nor a number stops the record, naming it.
    if (!AboveZero(Value(value), {"the hours or amount", CharactersFrom(kHours.start, kHours.width)})) return;
    const std::string formatted = Money(value);
    const std::string payCode = TakeTrimmed(rec, kPayCode);
    for (const TmsCode& c : kTmsCodes) {
        if (c.payCode != payCode) continue;
        r.DorE = Value(std::string(c.dorE));
        r.Earning_Code = Value(std::string(c.earningCode));
        (c.amount ? r.Amount : r.Hours) = Value(formatted);
        WriteOutputRec(ctx);
        return;
    }
    // A code outside the table: the value still reaches the import file, on earning code "?", so the operator
    // sees it there instead of losing it.
    r.DorE = Value("E");
    r.Hours = Value(formatted);
    UnknownCodeLine(ctx, UnknownCode::QuestionSilently, payCode);
}

void TmsBranch(RunContext& ctx) {
    OpenRunFiles(ctx);
    std::string rec;
    ReadThenImport(
        ctx, 1, [&] { return ReadWhole(ctx, kTmsLength, rec, kTmsLayout); }, [&] { ImportTms(ctx, rec); });
}

}  // namespace

BranchTable TmxTmsBranches() {
    static const BranchEntry kBranches[] = {
        {"TMX", TmxBranch, nullptr, &kTmxLayout},
        {"Time Management Systems", TmsBranch, nullptr, &kTmsLayout},
    };
    return kBranches;
}

}  // namespace zentio
