// "Lathem", "Lathem v6", "Lathem Payclock Pro", "Lathern" and "Quorvik": fixed-column text reports read line
// by line, each line cut at its own positions (1-based character positions). A line in the middle of the
// report was written as it stands: positions it does not reach are blank. Only the last line, when the data
// ends without its line end, may have been cut short: it must reach the end of its layout.

#include <optional>
#include <string>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/cut_short.h"
#include "importers/common/fixed_fields.h"
#include "importers/common/frame.h"
#include "importers/common/keys.h"

namespace zentio {
namespace {

struct LineFields {
    std::string inRec;
};

// Drops the first `count` lines; false when the data ends before (an empty conversion).
bool DropLines(RunContext& ctx, int count, std::string& line) {
    for (int i = 0; i < count; ++i)
        if (ReadLine(ctx, 1, line) == ReadResult::EndOfData) return false;
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Totals reports: one line per employee, the name and number (v6) or SSN, then one column per category row,
// each named by its row.
constexpr FixedField kReportName{"name", 1, 25};
constexpr FixedField kReportId{"employee number or SSN", 26, 12};
constexpr FixedField kLathemColumns[] = {
    {"Reg", 38, 10}, {"OT", 48, 11}, {"Dbl", 79, 11}, {"Hol", 90, 10}, {"Tips", 100, 10}};
constexpr FixedField kLathem6Columns[] = {{"Reg", 38, 12}, {"OT", 50, 11},   {"Dbl", 61, 12},
                                          {"Hol", 73, 11}, {"Tips", 84, 12}, {"Sales", 96, 12}};

void ReportLine(RunContext& ctx, std::string& line, bool v6, std::span<const FixedField> columns) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_Name = Value(TakeTrimmed(line, kReportName));
    const std::string id = TakeTrimmed(line, kReportId);
    r.Employee_no = v6 ? Value(id) : Value();
    r.SSN = v6 ? Value() : Value(id);
    if (v6)  // a time written 7:30 is read as 7.30 hours
        for (char& c : line)
            if (c == ':') c = '.';
    const std::string& name = r.Employee_Name.RawText();
    // Every line but "Totals" and a blank name is an employee line (a "Page 2" line too): counted, and its
    // columns give what they hold.
    const bool employee = name != "Totals" && !name.empty();
    if (employee) ctx.state.TCcount += 1;
    // The last line of the data, without its line end, may have been cut: it reaches the end of its last
    // column, as every complete line of the report does when it runs to the end of the data.
    if (LastLineUnended(ctx, 1)) {
        for (const FixedField& col : columns) {
            const std::string what = "the " + std::string(col.name) + " column";
            RequireNumbersFinished(ctx, 1, line, {{what, col.start, col.width}});
        }
        const FixedField& last = columns.back();
        RequireReaches(ctx, 1, line, {"the " + std::string(last.name) + " column", last.start, last.width});
    }
    if (!employee) return;
    for (const FixedField& col : columns) {
        const std::string text = TakeTrimmed(line, col);
        const ValueName name{"the " + std::string(col.name) + " column",
                             CharactersFrom(col.start, col.width)};
        if (!IsNumeric(text)) {
            // A blank column carries nothing; a text that is no number is not dropped without a word.
            RequireNumberOrBlank(Value(text), name);
            continue;
        }
        // The column is taken as a currency number: 0.00004 and -0.00004 are zero and write no line.
        // A number has an amount unless it lies beyond every currency amount.
        const std::optional<Currency> amount = Currency::Parse(text);
        if (!amount)
            throw RunFailure(Fault::NotOfItsKind)
                .Named(name)
                .Value(text)
                .Expected("a number of hours payroll can hold");
        if (amount->IsZero()) continue;
        r.Hours = Value(Format(CDbl(text), "0.00"));
        CategoryLine(ctx, col.name);
    }
}

void ReportBranch(RunContext& ctx, bool v6) {
    OpenRunFiles(ctx);
    std::string& line = ctx.state.Fields<LineFields>().inRec;
    // The report's first seven lines are its heading; a shorter file holds no employee.
    if (!DropLines(ctx, 7, line)) return;
    const std::span<const FixedField> columns =
        v6 ? std::span<const FixedField>(kLathem6Columns) : std::span<const FixedField>(kLathemColumns);
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, line); }, [&] { ReportLine(ctx, line, v6, columns); },
        CountAt::Never);
}

// ---------------------------------------------------------------------------------------------------------
// Clock lines: one line per employee and pay code, with the line's own E/D letter and code.
struct PayCode {
    std::string_view code, row;
};
constexpr PayCode kPayClockCodes[] = {{"1", "Reg"},  {"2", "OT"},    {"3", "Dbl"},
                                      {"4", "Tips"}, {"5", "Sales"}, {"6", "Hol"}};

// A clock line holds a number in positions 1 to 6; a heading, a title or a blank line does not.
bool IsClockLine(const std::string& line) {
    return NumericKey(Trim(Mid(line, 1, 6)));
}

// The last line of the data, without its line end, may have been cut short: a clock line must reach the end
// of its hours (position 70), and a line too short to show whether it is a clock line stops the run too. In
// the middle of the data a clock line that ends before its hours has no hours.
void RequireWholeLastLine(RunContext& ctx, const std::string& line, const FixedField& hours) {
    if (!LastLineUnended(ctx, 1)) return;
    RejectEndFragment(ctx, 1, line, 6);
    if (IsClockLine(line)) RequireReaches(ctx, 1, line, {"the hours", hours.start, hours.width});
}

// The hours of a clock line: a value that is no number stops the run naming it; other lines carry none.
void RequireClockHours(const std::string& line, const std::string& hours, const FixedField& field) {
    if (IsClockLine(line))
        RequireNumberOrBlank(Value(hours), {"the hours", CharactersFrom(field.start, field.width)});
}

constexpr FixedField kClockDorE{"E/D letter", 51, 1};
constexpr FixedField kClockCode{"earning code", 52, 2};
constexpr FixedField kPayClockEmpNo{"employee number", 3, 4};
constexpr FixedField kPayClockDept{"department", 34, 4};
constexpr FixedField kPayClockHours{"hours", 65, 6};
constexpr FixedField kLathernEmpNo{"employee number", 1, 6};
constexpr FixedField kLathernHours{"hours", 61, 10};

void LathemPayClockPro(RunContext& ctx, const std::string& line) {
    OutputRec& r = ctx.rec;
    RequireWholeLastLine(ctx, line, kPayClockHours);
    ResetRecord(ctx);
    r.Employee_no = Value(Take(line, kPayClockEmpNo));
    r.DorE = Value(Take(line, kClockDorE));
    const std::string code = TakeTrimmed(line, kClockCode);
    r.Earning_Code = Value(code);
    r.Department = Value(Take(line, kPayClockDept) + "00");
    const std::string hours = TakeTrimmed(line, kPayClockHours);
    RequireClockHours(line, hours, kPayClockHours);
    if (!IsNumeric(hours) || CDbl(hours) == 0) return;
    r.Hours = Value(Format(CDbl(hours), ".00"));
    for (const PayCode& p : kPayClockCodes) {
        if (p.code == code) {
            CategoryLine(ctx, p.row);
            return;
        }
    }
    ctx.prompts.MsgBox("Unexpected Earning Code found: " + r.DorE.Text() + code + " will be used.",
                       Buttons::Ok, "Zentio - Lathem Payclock Pro");
    WriteOutputRec(ctx);
}

void Lathern(RunContext& ctx, const std::string& line) {
    OutputRec& r = ctx.rec;
    RequireWholeLastLine(ctx, line, kLathernHours);
    const std::string emp = TakeTrimmed(line, kLathernEmpNo);
    ResetRecord(ctx);
    r.DorE = Value(Take(line, kClockDorE));
    std::string code = TakeTrimmed(line, kClockCode);
    if (code.size() < 2) code = "0" + code;
    r.Earning_Code = Value(code);
    const std::string hours = TakeTrimmed(line, kLathernHours);
    RequireClockHours(line, hours, kLathernHours);
    // A line without hours (a heading, a blank or a zero line) carries nothing to convert.
    if (!IsNumeric(hours) || CDbl(hours) == 0) return;
    // The employee number is converted to a whole number and back to text (leading zeros and blanks go).
    const std::optional<int64_t> n = WholeNumber(emp);
    if (!n)
        throw RunFailure(Fault::NotOfItsKind)
            .Named({"the employee number", CharactersFrom(kLathernEmpNo.start, kLathernEmpNo.width)})
            .Value(emp)
            .Expected("a whole number");
    r.Employee_no = Value(std::to_string(*n));
    r.Hours = Value(Format(CDbl(hours), ".00"));
    WriteOutputRec(ctx);
}

void ClockBranch(RunContext& ctx, void (*importer)(RunContext&, const std::string&)) {
    OpenRunFiles(ctx);
    std::string& line = ctx.state.Fields<LineFields>().inRec;
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, line); }, [&] { importer(ctx, line); });
}

// ---------------------------------------------------------------------------------------------------------
// "Quorvik": driver settlements, one line per driver and pay-code word, every line an amount.
struct QuorvikCode {
    std::string_view word, dOrE, code;
};
constexpr QuorvikCode kQuorvikCodes[] = {
    {"", "E", "01"},         {"OWE-USD", "D", "01"}, {"CARGO", "D", "02"},   {"CASH ADV", "D", "03"},
    {"COMD", "D", "04"},     {"KEY", "D", "05"},     {"FSUR", "D", "06"},    {"HDLG FEE", "D", "07"},
    {"NOTE PAY", "D", "08"}, {"MANUAL", "D", "09"},  {"MED", "D", "10"},     {"ORE PUC", "D", "11"},
    {"VENDOR", "D", "12"},   {"PAGER", "D", "13"},   {"PROP", "D", "14"},    {"REQ", "D", "15"},
    {"SCALE", "D", "16"},    {"SHOP", "D", "17"},    {"TCHK", "D", "18"},    {"TICKT", "D", "19"},
    {"YRD FUEL", "D", "24"}, {"LICENSE", "D", "25"}, {"FINANCE", "D", "26"},
};

constexpr FixedField kQuorvikDriver{"driver", 1, 4};
constexpr FixedField kQuorvikSsn{"SSN", 32, 10};
constexpr FixedField kQuorvikWord{"pay-code word", 54, 12};
constexpr FixedField kQuorvikAmount{"amount", 66, 10};

void Quorvik(RunContext& ctx, const std::string& quorRec) {
    OutputRec& r = ctx.rec;
    // A driver line ends with its amount, right-aligned to position 75. In the middle of the data a shorter
    // line gives the values it reaches; the last line, without its line end, may have been cut short there.
    if (LastLineUnended(ctx, 1)) RequireReaches(ctx, 1, quorRec, {"the amount", 66, 10});
    const std::string driver = Take(quorRec, kQuorvikDriver);
    ResetRecord(ctx);
    r.Employee_no = Value(driver);
    r.Amount = Value(TakeTrimmed(quorRec, kQuorvikAmount));
    r.Branch = Value(Trim(driver));
    r.SSN = Value(TakeTrimmed(quorRec, kQuorvikSsn));
    const std::string word = TakeTrimmed(quorRec, kQuorvikWord);
    const QuorvikCode* found = nullptr;
    for (const QuorvikCode& c : kQuorvikCodes)
        if (c.word == word) {
            found = &c;
            break;
        }
    if (found) {
        r.DorE = Value(std::string(found->dOrE));
        r.Earning_Code = Value(std::string(found->code));
    } else {
        ctx.prompts.MsgBox("Unknown Code found in Quorvik file: " + word, Buttons::Ok, "Zentio: Quorvik");
        r.DorE = Value("E");
        r.Earning_Code = Value("?");
    }
    // An amount the import line refuses is named by its characters, as a line cut inside it is.
    static const ValueName kAmountName = NameOf(kQuorvikAmount, "the amount");
    const NamedValues named(ctx, nullptr, &kAmountName);
    WriteOutputRec(ctx);
}

void BranchLathem(RunContext& ctx) {
    ReportBranch(ctx, false);
}
void BranchLathem6(RunContext& ctx) {
    ReportBranch(ctx, true);
}
void BranchLathemPayClockPro(RunContext& ctx) {
    ClockBranch(ctx, LathemPayClockPro);
}
void BranchLathern(RunContext& ctx) {
    ClockBranch(ctx, Lathern);
}

void BranchQuorvik(RunContext& ctx) {
    OpenRunFiles(ctx);
    std::string& line = ctx.state.Fields<LineFields>().inRec;
    // Eleven heading lines; a report without a data line converts nothing.
    if (!DropLines(ctx, 11, line)) return;
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, line); }, [&] { Quorvik(ctx, line); });
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable LathemQuorvikBranches() {
    static const BranchEntry kBranches[] = {
        {"Lathem", BranchLathem},
        {"Lathem v6", BranchLathem6},
        {"Lathem Payclock Pro", BranchLathemPayClockPro},
        {"Lathern", BranchLathern},
        {"Quorvik", BranchQuorvik},
    };
    return kBranches;
}

}  // namespace zentio
