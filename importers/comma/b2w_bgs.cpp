// Two line-based layouts of construction and restaurant payroll:
//  - "B2W": a field-log export, one comma-separated line per employee and work day (heading line first).
//    The work date goes into the import line's date fields, the craft picks the department, and regular,
//    overtime and double-time hours go to rows Reg, OT and Dbl.
//  - "BGS": a payroll report saved as text. "*** Emp" headings name the employee; each detail line (a blank
//    at character 6, a digit 1-9 at character 22) carries regular and overtime rate and hours in quoted,
//    comma-terminated fields; the report ends with its "TOTALS:" line.
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/comma_cut.h"
#include "importers/common/cut_short.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"

namespace zentio {
namespace {

// ---------------------------------------------------------------------------------------------------------
// "B2W". Fields by position (1-based): 2 work date m/d/yyyy, 8 employee id, 9 first name, 10 last name,
// 13 craft, 21 job, 24 regular, 25 overtime, 26 double-time hours; the others are not used.
constexpr size_t kB2wFields = 26;

// Craft -> department, compared exactly ("Operating Engineer/Formeman" is spelt so in the exports).
constexpr std::pair<std::string_view, std::string_view> kCrafts[] = {{"Admin", "50"},
                                                                     {"Operating Engineer/Formeman", "100"},
                                                                     {"Operating Engineer", "100"},
                                                                     {"Operator", "100"},
                                                                     {"Foreman", "100"},
                                                                     {"Laborer", "200"},
                                                                     {"Teamster", "300"},
                                                                     {"Mechanic", "400"}};

std::string_view DepartmentOfCraft(std::string_view craft) {
    for (const auto& [c, dept] : kCrafts)
        if (c == craft) return dept;
    return {};
}

// The fields of a record that are used, in file order; the others are read and dropped.
struct B2wFields {
    std::string date, employee, craft, job;  // text fields
    Value first, last, regular, overtime, doubled;
};

// An hours field as the reader delivered it gives a line unless it is 0 (0 and 0.00 read as the number 0).
bool NotZeroText(const Value& v) {
    if (const double* n = v.NumberIf()) return *n != 0;
    return v.Text() != "0";
}

void B2WLine(RunContext& ctx, const B2wFields& f, const RowBoxes& reg, const RowBoxes& ot,
             const RowBoxes& dbl) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_Name = Value(f.last.Text() + ", " + f.first.Text());
    r.Employee_no = Value(f.employee);
    r.Job = Value(f.job);

    // Work date 6/5/2015: month 06, day 05, year 2015.
    const std::string& date = f.date;
    const size_t slash1 = date.find('/');
    const size_t slash2 = slash1 == std::string::npos ? std::string::npos : date.find('/', slash1 + 1);
    const std::string month = date.substr(0, slash1);
    const std::string day =
        slash1 == std::string::npos
            ? std::string()
            : date.substr(slash1 + 1, slash2 == std::string::npos ? std::string::npos : slash2 - slash1 - 1);
    r.CvMonth = Value(Format(Value(month), "00"));
    r.CvDay = Value(Format(Value(day), "00"));
    r.CvYear = Value(Right(date, 4));

    r.Department = Value(DepartmentOfCraft(f.craft));
    if (NotZeroText(f.regular)) RouteHours(ctx, reg, f.regular);
    if (NotZeroText(f.overtime)) RouteHours(ctx, ot, f.overtime);
    if (NotZeroText(f.doubled)) RouteHours(ctx, dbl, f.doubled);
}

// The 26 fields of a record are read wherever the lines break (a line that ends before them goes on in the
// next line); the rest of the line the record ends on is dropped. Blank lines between records carry nothing.
void B2W(RunContext& ctx) {
    RunState& st = ctx.state;
    ctx.rec.DorE = Value("E");
    st.TCcount = 0;
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT"), dbl = Row(ctx, "Dbl");
    if (!ReadNextLine(ctx, 1, st.inRec)) return;
    B2wFields f;
    std::array<Into, kB2wFields> record{};
    record[1] = &f.date;
    record[7] = &f.employee;
    record[8] = &f.first;
    record[9] = &f.last;
    record[12] = &f.craft;
    record[20] = &f.job;
    record[23] = &f.regular;
    record[24] = &f.overtime;
    record[25] = &f.doubled;
    ReadThenImport(
        ctx, 1,
        [&] {
            return ReadLineRecord(ctx, 1, record, LineRest::Dropped, st.inRec, RestRule::MayBeAbsent,
                                  ShortLine::ReadsOn);
        },
        [&] { B2WLine(ctx, f, reg, ot, dbl); });
}

void BranchB2W(RunContext& ctx) {
    OpenRunFiles(ctx);
    B2W(ctx);
}

// ---------------------------------------------------------------------------------------------------------
// "BGS" detail line: "Emp #","Employee Name","Emp SS#","Job","Job
// Code","Rate","Hrs","Pay","Rate","Hrs","Pay",
// ... Fields are cut at the commas as they stand (quotes do not protect commas) and the used ones lose their
// quotes: 6 regular rate, 7 regular hours, 9 overtime rate, 10 overtime hours. A rate or hours value written
// in quotes with a comma ("1,250.00") is cut in two by this rule: the piece stops the line
// (UnquotedNumberField).
void BGS(RunContext& ctx, const RowBoxes& reg, const RowBoxes& ot) {
    OutputRec& r = ctx.rec;
    const std::string& line = ctx.state.inRec;
    r.Amount = Value();
    static constexpr std::string_view kNumbers[] = {"",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "the regular rate",
                                                    "the regular hours",
                                                    "",
                                                    "the overtime rate",
                                                    "the overtime hours"};
    std::array<std::string, 10> field;
    size_t start = 0;
    for (size_t k = 0; k < field.size(); ++k) {
        const size_t comma = line.find(',', start);
        if (comma == std::string::npos) {
            // The line ends before its tenth field does: the fields it holds, the last one unended included.
            const int64_t held = static_cast<int64_t>(k) + (start < line.size() ? 1 : 0);
            throw ShortRecord(ctx, 1, held, static_cast<int64_t>(field.size()), Unit::Fields,
                              "a detail line");
        }
        const std::string_view raw = std::string_view(line).substr(start, comma - start);
        if (kNumbers[k].empty()) {
            field[k] = UnquotedTextField(raw);
        } else {
            const ValueName what{kNumbers[k], FieldNo(static_cast<int64_t>(k + 1))};
            // A number in double quotes cut at a comma inside it is named as the file holds it, whole; one
            // whose quotes do not close on the line was split by a line break.
            RefuseCutNumber(ctx, 1, line, k + 1, raw, what);
            field[k] = UnquotedNumberField(raw, what);
        }
        start = comma + 1;
    }
    const std::string &regRate = field[5], &regHours = field[6], &otRate = field[8], &otHours = field[9];
    // Hours that are no number would give no line: the detail line stops, naming them.
    RequireNumberOrBlank(Value(regHours), {kNumbers[6], FieldNo(7)});
    RequireNumberOrBlank(Value(otHours), {kNumbers[9], FieldNo(10)});
    if (IsNumeric(regHours) && regHours != "0.00") {
        r.PayRate = Value(regRate);
        RouteHours(ctx, reg, Value(regHours));
    }
    if (otHours != "0.00" && IsNumeric(otHours)) {
        r.PayRate = Value(otRate);
        RouteHours(ctx, ot, Value(otHours));
    }
}

constexpr size_t kBgsKindLength = 22;  // the character that tells a detail line

// A detail line's regular rate stands in double quotes from character 21, after five fields of one blank
// each, and its first digit is the character that tells the line. A rate written with commas payroll cannot
// read ("0,5", "$12,34", ",5") gives that place another character, and the line would be passed over as one
// of another kind with its hours: it stops the run first, naming the rate as the file holds it.
void RefuseCommaRateOfDetailLine(std::string_view line) {
    constexpr size_t kRateAt = 20;  // 0-based: the opening quote of field 6
    if (line.size() <= kRateAt || line[kRateAt] != '"' || line[kRateAt - 1] != ',' ||
        std::count(line.begin(), line.begin() + kRateAt, ',') != 5)
        return;
    const size_t close = line.find('"', kRateAt + 1);
    if (close == std::string_view::npos) return;
    const std::string_view rate = line.substr(kRateAt + 1, close - kRateAt - 1);
    if (NoNumberByItsCommas(rate))
        throw RunFailure(Fault::NumberNotCarried)
            .Named({"the regular rate", FieldNo(6)})
            .Value(std::string(rate));
}

void BranchBGS(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    ctx.rec.Employee_no = Value();
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT");
    bool totals = false;
    // Every line is counted, the "TOTALS:" line too; nothing after it is read.
    ReadThenImport(
        ctx, 1, [&] { return totals ? ReadResult::EndOfData : ReadLine(ctx, 1, st.inRec); },
        [&] {
            const std::string& line = st.inRec;
            if (Left(line, 7) == "TOTALS:") totals = true;
            // A line is told by its characters 1-7, 6 and 22: a last line without its line end that stops
            // before character 22 is too short to show what it is (it may be a detail line cut short).
            else
                RejectEndFragment(ctx, 1, line, kBgsKindLength);
            if (Left(line, 7) == "*** Emp") ctx.rec.Employee_no = Value(LTrim(Mid(line, 8, 5)));
            const std::string c22 = Mid(line, 22, 1);
            if (Mid(line, 6, 1) != " ") return;
            if (!c22.empty() && c22[0] >= '1' && c22[0] <= '9') return BGS(ctx, reg, ot);
            RefuseCommaRateOfDetailLine(line);
        });
}

constexpr BranchEntry kBranches[] = {
    {"B2W", BranchB2W},
    {"BGS", BranchBGS},
};

}  // namespace

BranchTable B2wBgsBranches() {
    return kBranches;
}

}  // namespace zentio
