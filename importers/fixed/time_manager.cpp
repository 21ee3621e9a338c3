// The Time Manager exports: "Time Manager v2.8 csv", "Time Manager v2.8", "Time Manager v2.x",
// "Time Manager v2.0" and "Time Manager v1.8". One record per employee: identification, home department and
// department worked, a pay rate and 50 hours (or amount) columns, in four generations of one 95-column
// layout. Each column goes through the company's earning-code table; the employee-number column, the pay-rate
// and department choices and the cutting of the department into division, branch, department and team come
// from the department break-out dialog, loaded with the company's settings before the first record.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/ecode_data.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/cut_short.h"
#include "importers/common/fixed_fields.h"
#include "importers/common/frame.h"
#include "importers/common/settings_dialogs.h"
#include "main_window/main_window.h"

namespace zentio {
namespace {

// ---------------------------------------------------------------------------------------------------------
// Record layouts. The generations differ in a lead before the first column (v2.0), the width of the badge
// column and the width of the wage, rate and hours columns; the columns the importer does not use only shift
// the positions of the ones it does.
constexpr int kColumns = 50;

struct TmLayout {
    int lead;             // characters before EMPL
    int badgeWidth;       // BADGE
    int valueWidth;       // WAGE, WAGE1..9, R and H1..H50
    int recordLength;     // record length, line end included (v2.8: the cut line, no line end)
    bool shiftWithBlank;  // v1.8 writes the shift number as the number's text, leading blank included

    constexpr int EmplPos() const { return lead + 1; }
    constexpr int LnamePos() const { return lead + 11; }
    constexpr int BadgePos() const { return lead + 41; }
    constexpr int DeptPos() const { return BadgePos() + badgeWidth; }
    // DEPT, WAGE, nine department and wage pairs, five rule columns of 10, twelve user columns of 33.
    constexpr int WrkDeptPos() const {
        return DeptPos() + 15 + valueWidth + 9 * (15 + valueWidth) + 5 * 10 + 12 * 33;
    }
    constexpr int RatePos() const { return WrkDeptPos() + 15 + 3 * 12; }
    constexpr int HoursPos(int column) const { return RatePos() + valueWidth * column; }  // H1 follows R
};

constexpr TmLayout kV28{0, 10, 8, 1185, false};
constexpr TmLayout kV2x{0, 11, 10, 1312, false};
constexpr TmLayout kV20{2, 11, 10, 1310, false};
constexpr TmLayout kV18{0, 10, 8, 1187, true};

// The columns a record's importer reads (positions counted over the record as read, v2.0's leading line end
// included): EMPL or BADGE, LNAME, DEPT or WRKDEPT, R and H1 to H50. v2.x has two unused characters after
// H50.
constexpr std::array<FixedField, 6 + kColumns> TmFields(const TmLayout& l) {
    std::array<FixedField, 6 + kColumns> f{};
    f[0] = {"EMPL", l.EmplPos(), 10};
    f[1] = {"LNAME", l.LnamePos(), 30, true};
    f[2] = {"BADGE", l.BadgePos(), l.badgeWidth};
    f[3] = {"DEPT", l.DeptPos(), 15};
    f[4] = {"WRKDEPT", l.WrkDeptPos(), 15};
    f[5] = {"R", l.RatePos(), l.valueWidth};
    for (int c = 1; c <= kColumns; ++c) f[static_cast<size_t>(5 + c)] = {"H", l.HoursPos(c), l.valueWidth};
    return f;
}
constexpr auto kV2xFields = TmFields(kV2x);
constexpr auto kV20Fields = TmFields(kV20);
constexpr auto kV18Fields = TmFields(kV18);
constexpr RecordLayout kV2xRecords{kV2xFields};
constexpr RecordLayout kV20Records{kV20Fields};
constexpr RecordLayout kV18Records{kV18Fields};

// The 95 columns of a v2.8 record in order, by width: what the csv form is cut to and a line is cut by.
constexpr std::array<int, 95> V28Widths() {
    std::array<int, 95> w{};
    size_t i = 0;
    for (int x : {10, 30, 10, 15, 8}) w[i++] = x;
    for (int k = 0; k < 9; ++k) {
        w[i++] = 15;
        w[i++] = 8;
    }
    for (int k = 0; k < 5; ++k) w[i++] = 10;
    for (int k = 0; k < 12; ++k) w[i++] = 33;
    for (int x : {15, 12, 12, 12, 8}) w[i++] = x;
    for (int k = 0; k < kColumns; ++k) w[i++] = 8;
    return w;
}
constexpr std::array<int, 95> kV28Widths = V28Widths();
constexpr size_t kHomeDeptField = 3;     // DEPT
constexpr size_t kWorkedDeptField = 40;  // WRKDEPT

// ---------------------------------------------------------------------------------------------------------
// The company's settings, read from the break-out dialog once the run has loaded the company's row into it.
struct TmSettings {
    bool rdoEmp = true;      // employee number from EMPL, else from BADGE
    bool rdoPRyes = true;    // the record's pay rate is written
    bool rdoDeptYes = true;  // department worked, else home department
    DeptBreakout segments;
};

TmSettings LoadTmSettings(RunContext& ctx) {
    TmSettings s;
    s.segments = LoadDeptBreakout(ctx);  // Set_rsTM for the company in CoNum
    auto* window = dynamic_cast<MainWindow*>(&ctx.window);
    const Form* dialog = window ? window->Dialogs().Find("frmTMdept") : nullptr;
    if (!dialog) return s;
    auto option = [&](std::string_view name, bool& into) {
        if (dialog->Has(name)) into = dialog->Checked(name);
    };
    option("rdoEmp", s.rdoEmp);
    option("rdoPRyes", s.rdoPRyes);
    option("rdoDeptYes", s.rdoDeptYes);
    return s;
}

// The company's earning-code table. The run loads it once, filtered to the CoNum text as typed; every record
// looks its columns up in it.
ECodeData& CompanyTable(RunContext& ctx) {
    if (!ctx.state.runECodes) {
        auto table = std::make_shared<ECodeData>(ctx.window);
        table->FilterToCompany(ctx.Text("CoNum"));
        ctx.state.runECodes = std::move(table);
    }
    return *ctx.state.runECodes;
}

// Where a record's values stand in the file, for the messages: the fields of the csv form, the characters
// of a fixed record's line, or those of a v2.8 record written over two lines.
struct TmPlaces {
    bool csv = false;
    int lead = 0;            // characters of the record before its line's first (v2.0's leading line end)
    size_t firstLength = 0;  // a v2.8 record joined from two lines: the first line's length (0: one line)
    int64_t secondLine = 0;  // ... and the line it goes on in
};

struct TmRun {
    const TmLayout& layout;
    TmSettings settings;
    ECodeData& table;
    bool departmentFromRecord;  // false for the csv form, whose branch sets Department itself
    TmPlaces places;
};

TmRun StartTmRun(RunContext& ctx, const TmLayout& layout, bool departmentFromRecord, TmPlaces places) {
    OpenRunFiles(ctx);
    TmSettings settings = LoadTmSettings(ctx);
    return TmRun{layout, std::move(settings), CompanyTable(ctx), departmentFromRecord, places};
}

// The v2.8 field number (1-based) of the value at `pos` of a v2.8 record.
int64_t V28Field(int pos) {
    int start = 1;
    for (size_t i = 0; i < kV28Widths.size(); ++i) {
        if (pos < start + kV28Widths[i]) return static_cast<int64_t>(i + 1);
        start += kV28Widths[i];
    }
    return static_cast<int64_t>(kV28Widths.size());
}

// A value of the record named `subject`, at `pos` (`width` characters) of the record: its field in the csv
// form, else its characters in the line it stands on. `line` becomes that line where it is not the line the
// record began on (the second line of a joined v2.8 record), else 0.
ValueName PlaceOfValue(const TmPlaces& at, const char* subject, int pos, int width, int64_t& line) {
    line = 0;
    if (at.csv) return {subject, FieldNo(V28Field(pos))};
    if (at.firstLength > 0 && static_cast<size_t>(pos) > at.firstLength) {
        // The second line joins the first without its first character.
        line = at.secondLine;
        return {subject, CharactersFrom(pos - static_cast<int>(at.firstLength) + 1, width)};
    }
    return {subject, CharactersFrom(pos - at.lead, width)};
}

// The name of each hours column in a stop ("hours column 7"), made once: the check of every value refers to
// it and copies it only when it stops.
const char* HoursColumnName(int c) {
    static const std::array<std::string, kColumns + 1> kNames = [] {
        std::array<std::string, kColumns + 1> names;
        for (int k = 1; k <= kColumns; ++k)
            names[static_cast<size_t>(k)] = "hours column " + std::to_string(k);
        return names;
    }();
    return kNames[static_cast<size_t>(c)].c_str();
}

// Whether `value` holds blanks only (or nothing): compared with a run of blanks, not character by character.
bool OnlyBlanks(std::string_view value) {
    static constexpr std::string_view kBlanks =
        "                                                                ";
    while (value.size() > kBlanks.size()) {
        if (value.substr(0, kBlanks.size()) != kBlanks) return false;
        value.remove_prefix(kBlanks.size());
    }
    return value == kBlanks.substr(0, value.size());
}

std::string_view Column(std::string_view record, int pos, int width) {
    const size_t start = static_cast<size_t>(pos - 1);
    if (start >= record.size()) return {};
    return record.substr(start, static_cast<size_t>(width));
}

// ---------------------------------------------------------------------------------------------------------
// The importer (TMv28, TMv2x, TMv20, TMv18): one record, up to 50 lines.
void TimeManagerRecord(RunContext& ctx, const TmRun& run, std::string_view record) {
    const TmLayout& L = run.layout;
    const TmSettings& s = run.settings;
    OutputRec& r = ctx.rec;
    ResetRecord(ctx, Keep::Department);  // the csv layout's, taken by the read

    const std::string_view empNo =
        s.rdoEmp ? Column(record, L.EmplPos(), 10) : Column(record, L.BadgePos(), L.badgeWidth);
    r.Employee_no = Value(Format(Value(empNo), "#######"));
    r.Employee_Name = Value(Trim(Column(record, L.LnamePos(), 30)));

    // The pay rate only from a rate that is a number above 0; a blank rate means none. A rate holding a
    // character no line can carry stops the record instead (it is not "no number, so no rate").
    const std::string_view rate = Column(record, L.RatePos(), L.valueWidth);
    int64_t rateLine = 0;
    const ValueName rateName = PlaceOfValue(run.places, "the pay rate", L.RatePos(), L.valueWidth, rateLine);
    OnItsLine(rateLine, [&] { RequireNoLineBreaker(Value(Trim(rate)), rateName); });
    if (s.rdoPRyes) {
        if (const auto n = ParseNumber(rate); n && *n > 0) r.PayRate = Value(Format(*n, "###.#0"));
    }
    if (run.departmentFromRecord) {
        r.Department =
            Value(Trim(s.rdoDeptYes ? Column(record, L.WrkDeptPos(), 15) : Column(record, L.DeptPos(), 15)));
    }
    const std::string department = r.Department.Text();
    FourSegmentBreakout(s.segments, department, true, r.Division, r.Branch, r.Department, r.Team);

    for (int c = 1; c <= kColumns; ++c) {
        const std::string_view value = Column(record, L.HoursPos(c), L.valueWidth);
        if (OnlyBlanks(value)) continue;  // no value
        std::string dolHrs, skip;
        int32_t shift = 1;
        SetEcodes(run.table, c, r, dolHrs, shift, skip);
        if (skip == "Y") continue;
        r.Shift = Value(L.shiftWithBlank ? Str(shift) : Trim(Str(shift)));
        int64_t valueLine = 0;
        const ValueName name =
            PlaceOfValue(run.places, HoursColumnName(c), L.HoursPos(c), L.valueWidth, valueLine);
        const auto number = OnItsLine(valueLine, [&] {
            RequireNoLineBreaker(Value(Trim(value)), name);
            const auto n = ParseNumber(value);
            if (!n) throw NotANumber(name, value);
            return n;
        });
        if (dolHrs == "$") {
            r.Hours = Value();
            r.Amount = Value(Format(*number, "####.#0"));
        } else {
            r.Amount = Value();
            r.Hours = Value(Format(*number, "###.#0"));
        }
        WriteOutputRec(ctx);
        if (r.Earning_Code.Text() == "?") FlagMissingCode(ctx.state.missingCodeFlags, c);
    }
}

// ---------------------------------------------------------------------------------------------------------
// "Time Manager v2.8": fixed-width lines of 1185 characters. A shorter line continues on the next line, which
// is joined without its first character (once; the joined text is cut as it stands). A short line with no
// line after it, or whose continuation ends the data short of a whole record, was cut and stops the run.
void CutV28(std::string_view text, std::string& record) {
    record.assign(text.substr(0, std::min<size_t>(text.size(), kV28.recordLength)));
    record.resize(static_cast<size_t>(kV28.recordLength), ' ');
}

void BranchTMv28(RunContext& ctx) {
    TmRun run = StartTmRun(ctx, kV28, true, {});
    const size_t full = static_cast<size_t>(kV28.recordLength);
    std::string line, next, record;

    // The heading: one logical record, joined with its continuation when short; not converted.
    if (ReadLine(ctx, 1, line) == ReadResult::EndOfData) return;
    if (line.size() < full) ReadLine(ctx, 1, next);

    ReadThenImport(
        ctx, 1,
        [&] {
            do {  // a blank line is no record (an empty last line included)
                if (ReadLine(ctx, 1, line) == ReadResult::EndOfData) return ReadResult::EndOfData;
            } while (Trim(line).empty());
            run.places = {};
            if (line.size() < full) {
                const int64_t first = ctx.files.LastReadLine(1);
                const auto have = static_cast<int64_t>(line.size());
                // A short line with no line after it was cut; one followed by an empty line, split.
                if (ReadLine(ctx, 1, next) == ReadResult::EndOfData)
                    throw RunFailure(Fault::CutShort).Holds(have, full, Unit::Characters).OnLine(first);
                if (next.empty())
                    throw RunFailure(Fault::LineBreak).Holds(have, full, Unit::Characters).OnLine(first);
                run.places.firstLength = line.size();
                run.places.secondLine = ctx.files.LastReadLine(1);
                line.append(next, 1);
                // The data may end only after a whole record: a continuation that runs to the end of the
                // data without its line end, leaving the record short of its 1185 characters, was cut.
                if (line.size() < full && LastLineUnended(ctx, 1))
                    throw RunFailure(Fault::CutShort)
                        .Holds(static_cast<int64_t>(line.size()), full, Unit::Characters)
                        .Subject("the record that begins on line " + std::to_string(first))
                        .OnLine(run.places.secondLine);
            }
            CutV28(line, record);
            return ReadResult::Record;
        },
        [&] { TimeManagerRecord(ctx, run, record); });
}

// ---------------------------------------------------------------------------------------------------------
// "Time Manager v2.8 csv": a heading line, then 95 comma-delimited fields per record. Each field is stored in
// its v2.8 column (cut to the width or blank-padded); the two department fields are kept whole, and the home
// department is read as a general value (an unquoted 0102 becomes 102).
struct TmCsvFields {
    std::array<std::string, 95> columns;
    Value homeDept;
    std::string record;
};

void BranchTMv28csv(RunContext& ctx) {
    const TmRun run = StartTmRun(ctx, kV28, false, {.csv = true});
    TmCsvFields& f = ctx.state.Fields<TmCsvFields>();
    std::vector<Into> targets;
    for (size_t i = 0; i < f.columns.size(); ++i)
        targets.push_back(i == kHomeDeptField ? Into(&f.homeDept) : Into(&f.columns[i]));

    if (ReadLine(ctx, 1, ctx.state.Build_String) == ReadResult::EndOfData) return;  // the heading line
    ReadThenImport(
        ctx, 1,
        [&] {
            if (ReadFields(ctx, 1, targets) == ReadResult::EndOfData) return ReadResult::EndOfData;
            f.columns[kHomeDeptField] = f.homeDept.Text();
            f.record.clear();
            for (size_t i = 0; i < kV28Widths.size(); ++i)
                f.record += FixedWidth(f.columns[i], kV28Widths[i]);
            ctx.rec.Department = Value(
                Trim(run.settings.rdoDeptYes ? f.columns[kWorkedDeptField] : f.columns[kHomeDeptField]));
            return ReadResult::Record;
        },
        [&] { TimeManagerRecord(ctx, run, f.record); });
}

// ---------------------------------------------------------------------------------------------------------
// "Time Manager v2.x", "v2.0" and "v1.8": fixed-length records. v2.x and v1.8 begin with a heading record.
// A last record that is not whole stops the run with the record named.
void FixedRecords(RunContext& ctx, const TmLayout& layout, const RecordLayout& records, bool heading) {
    const TmRun run = StartTmRun(ctx, layout, true, {.lead = layout.lead});
    std::string raw;
    const auto read = [&] { return ReadFixedRecord(ctx, 1, layout.recordLength, raw, records); };
    if (heading) {
        // The heading record is dropped unread: any line is one.
        bool any = false;
        StopOnFailure(ctx, PlaceOf(ctx, 1), [&] {
            any = ReadFixedRecord(ctx, 1, layout.recordLength, raw, kUnreadRecord) == ReadResult::Record;
        });
        if (!any) return;
    }
    ReadThenImport(ctx, 1, read, [&] { TimeManagerRecord(ctx, run, raw); });
}

void BranchTMv2x(RunContext& ctx) {
    FixedRecords(ctx, kV2x, kV2xRecords, true);
}
void BranchTMv20(RunContext& ctx) {
    FixedRecords(ctx, kV20, kV20Records, false);
}
void BranchTMv18(RunContext& ctx) {
    FixedRecords(ctx, kV18, kV18Records, true);
}

constexpr BranchEntry kBranches[] = {
    {"Time Manager v2.8 csv", BranchTMv28csv},
    {"Time Manager v2.8", BranchTMv28},
    {"Time Manager v2.x", BranchTMv2x, nullptr, &kV2xRecords},
    {"Time Manager v2.0", BranchTMv20, nullptr, &kV20Records},
    {"Time Manager v1.8", BranchTMv18, nullptr, &kV18Records},
};

}  // namespace

BranchTable TimeManagerBranches() {
    return kBranches;
}

}  // namespace zentio
