// Deltek time exports read as text:
//  - "Deltek v6.15": a labour report saved as comma-separated text (four heading lines). Hour columns are
//    named detail_Col1 ... detail_Dir; a map file beside the input ("3483 map.txt") gives each column name
//    the E/D letter and earning code of its lines, one line per map entry in map order.
//  - "Deltek v8.3": comma-separated, a heading record then nine fields per employee, pay type and labour
//  code.
//  - "Deltek v8.3 Fixed": the same data as 630-character fixed records.
//  The two v8.3 layouts share the row rule: pay type "O" is overtime; pay type "R" takes its row from
//  characters 9-10 of the dotted labour code (LEAV.01.SK is sick pay), anything unknown being regular pay.
//
// A quoted hours value of the v6.15 report keeps its thousands comma in its own column (1,200.50 is 1200.50
// and the columns after it stay in place); the other hours go out exactly as the report has them. A quoted
// value that holds a line break (a name typed over two lines) is read on into the next line: the record
// stays one record, its line break written as blanks. A line in
// the middle that ends early is read as far as it goes; a last line cut short by the end of the data, or a
// record that cannot be read, stops the run naming it (the summary says where the conversion stopped, and
// the run keeps no import file). The v6.15 map holds as many entries as its file has lines.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/cross_reference.h"
#include "importers/common/cut_short.h"
#include "importers/common/fixed_fields.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "importers/common/side_entries.h"

namespace zentio {
namespace {

// ---------------------------------------------------------------------------------------------------------
// "Deltek v6.15"
constexpr int kMapFileNo = 2;
constexpr size_t kReportFields = 13;
constexpr size_t kHeadingLines = 4;

struct MapEntry {
    std::string column, dorE, code;
};

// Loads the map: three fields per line (each optionally quoted); blank lines are passed over; a line with
// fewer than three fields stops the run naming it. The table is emptied first.
std::vector<MapEntry> LoadColumnMap(RunContext& ctx, const std::string& path) {
    std::vector<MapEntry> map;
    ReadSideEntries(ctx, kMapFileNo, path, "cross-reference file",
                    {3, LineRest::Stops, "column name, E/D letter, earning code"},
                    [&](const std::vector<Field>& f) {
                        map.push_back({f[0].text, f[1].text, f[2].text});
                    });
    return map;
}

// One line per map entry of the column, in map order; a column without an entry writes nothing.
void MapLines(RunContext& ctx, const std::vector<MapEntry>& map, std::string_view column,
              const std::string& hours) {
    OutputRec& r = ctx.rec;
    for (const MapEntry& e : map) {
        if (e.column != column) continue;
        r.Hours = Value(hours);
        r.DorE = Value(e.dorE);
        r.Earning_Code = Value(e.code);
        WriteOutputRec(ctx);
    }
}

// One column of the report line: its text exactly as it stands between the commas (blanks kept), or, for a
// quoted value, the text inside its quotes.
struct ReportColumn {
    std::string text;
    bool quoted = false;
};

// The report line cut at its commas. A value in double quotes keeps its commas: the employee value
// "102 Smith, Anna" and a quoted hours value with a thousands comma ("1,802"), so the columns after it stay
// in place.
std::vector<ReportColumn> CutReportLine(std::string_view line) {
    std::vector<ReportColumn> cols;
    for (size_t i = 0;;) {
        ReportColumn c;
        const size_t first = line.find_first_not_of(' ', i);
        size_t comma;
        if (first != std::string_view::npos && line[first] == '"') {
            const size_t after = QuotedValue(line, first, &c.text);
            c.quoted = true;
            comma = line.find(',', std::min(after, line.size()));
        } else {
            comma = line.find(',', i);
            c.text.assign(
                line.substr(i, comma == std::string_view::npos ? std::string_view::npos : comma - i));
        }
        cols.push_back(std::move(c));
        if (comma == std::string_view::npos) return cols;
        i = comma + 1;
    }
}

// The line as the report's 13 columns: branch and department, the employee value's two parts (number and
// last name; first name), detail, line type, detail_Col1, Col3 .. Col7, detail_Dir, detail_Indir. The quoted
// employee value is cut at its comma; columns after detail_Indir (detail_Total) are not read.
std::vector<ReportColumn> ReportColumns(std::vector<ReportColumn> f) {
    if (f.size() > 1 && f[1].quoted) {
        const std::string emp = f[1].text;
        const size_t comma = emp.find(',');
        f[1].text = emp.substr(0, comma);
        f.insert(f.begin() + 2,
                 ReportColumn{comma == std::string::npos ? std::string() : emp.substr(comma + 1)});
    }
    if (f.size() > kReportFields) f.resize(kReportFields);
    return f;
}

void Deltek615Line(RunContext& ctx, const std::vector<MapEntry>& map, const std::string& line) {
    OutputRec& r = ctx.rec;
    const std::vector<ReportColumn> fields = CutReportLine(line);
    std::vector<ReportColumn> f = ReportColumns(fields);
    // Only the end of the data cuts a line short: a last line without its line end that stops before the
    // report's columns end (a fragment too short to show its line type among them) was cut, on the line the
    // data ended on (a quoted value may have carried the line over two). The file counts the quoted
    // employee value as one field, where the report's columns count its two parts.
    if (f.size() < kReportFields && LastLineUnended(ctx, 1) && !Trim(line).empty()) {
        // The employee value is quoted and cut in two, also where the line ends before it.
        const size_t parts = fields.size() < 2 || fields[1].quoted ? 1 : 0;
        throw RunFailure(Fault::CutShort)
            .Holds(static_cast<int64_t>(fields.size()), static_cast<int64_t>(kReportFields - parts),
                   Unit::Fields)
            .Subject("a line of the report")
            .OnLine(ctx.files.LastReadLine(1));
    }
    // Totals, headings, blank lines and lines that end before their line type: counted, nothing written.
    if (f.size() < 5 || f[4].text != "Periods") return;
    // Columns a short line does not reach are empty.
    f.resize(kReportFields);
    const std::string emp1 = Trim(Replace(f[1].text, "\"", "")), emp2 = Trim(Replace(f[2].text, "\"", ""));
    const int64_t space = InStr(emp1, " ");
    if (space == 0)
        throw RunFailure(Fault::NotOfItsKind)
            .Named({"the employee", FieldNo(2)})
            .Value(fields[1].text)
            .Expected("the employee number, a blank and the name");
    const int64_t dash = InStr(f[0].text, "-");
    if (dash == 0)
        throw RunFailure(Fault::NotOfItsKind)
            .Named({"the branch and department", FieldNo(1)})
            .Value(f[0].text)
            .Expected("the branch, \"-\" and the department");
    r.Employee_no = Value(Left(emp1, space - 1));
    // The last name is what follows the blank after the number, whatever the number's length.
    r.Employee_Name = Value(emp2 + " " + Mid(emp1, space + 1));
    r.Branch = Value(Left(f[0].text, dash - 1));
    r.Department = Value(Mid(f[0].text, dash + 1, 4));

    static constexpr std::array<std::pair<size_t, std::string_view>, 7> kColumns = {{
        {5, "detail_Col1"},
        {6, "detail_Col3"},
        {7, "detail_Col4"},
        {8, "detail_Col5"},
        {9, "detail_Col6"},
        {10, "detail_Col7"},
        {11, "detail_Dir"},
    }};
    // The hours go out as the report has them, blanks included; a quoted value loses its thousands comma. A
    // comma that is no thousands separator ("7,5") stays, and the import line refuses the value.
    for (const auto& [index, name] : kColumns) {
        const ReportColumn& c = f[index];
        if (c.text.empty()) continue;
        MapLines(ctx, map, name, c.quoted ? ThousandsSeparatorsRemoved(c.text) : c.text);
    }
}

void BranchDeltek615(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);

    const std::string path =
        AskCrossReferenceBesideInput(ctx, "3483 map.txt", "Cross-reference", "cross-reference file");
    const std::vector<MapEntry> map = LoadColumnMap(ctx, path);

    bool more = true;
    for (size_t i = 0; i < kHeadingLines && more; ++i) more = ReadNextLine(ctx, 1, st.inRec);
    if (!more) return;
    // A quoted value that runs over the line end (a name holding a line break) keeps its record whole.
    ReadThenImport(
        ctx, 1, [&] { return ReadLineKeepingQuotes(ctx, 1, st.inRec); },
        [&] { Deltek615Line(ctx, map, st.inRec); });
}

// ---------------------------------------------------------------------------------------------------------
// The v8.3 row rule: pay type (trimmed) and labour code (characters 9-10 decide regular pay's row); "" = no
// line.
std::string_view Deltek83Row(std::string_view payType, std::string_view labourCode) {
    if (payType == "O") return "OT";
    if (payType != "R") return {};
    const std::string kind = Mid(labourCode, 9, 2);
    if (kind == "BV") return "Dbl";
    if (kind == "JD") return "Tips";
    if (kind == "PH" || kind == "HL") return "Hol";
    if (kind == "PT") return "Sales";
    if (kind == "SK") return "Misc";
    if (kind == "VC") return "Disb";
    return "Reg";
}

// Hours that are a number and not the text "0" go to the rule's row (one line at most); blank hours give no
// line, and hours that are no number stop the run naming them (`name`).
void Deltek83Hours(RunContext& ctx, const std::string& hours, std::string_view payType,
                   std::string_view labourCode, const ValueName& name) {
    ctx.rec.Hours = Value(hours);
    RequireNumberOrBlank(ctx.rec.Hours, name);
    if (!IsNumeric(hours) || hours == "0") return;
    const std::string_view row = Deltek83Row(payType, labourCode);
    if (!row.empty()) RouteHours(ctx, row, ctx.rec.Hours, name);
}

// A record of "Deltek v8.3": period end, employee number, name, pay type, hours, labour code and three
// columns not used.
constexpr size_t kDeltek83Fields = 9;
struct Deltek83Record {
    std::vector<Field> fields;
};

void BranchDeltek83(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    st.TCcount = 0;
    std::vector<Field>& f = st.Fields<Deltek83Record>().fields;
    // The heading record, then one record of nine fields after another, wherever the lines break.
    const auto read = [&] { return ReadRecordOverLines(ctx, 1, kDeltek83Fields, f); };
    bool heading = false;
    StopOnFailure(ctx, PlaceOf(ctx, 1), [&] { heading = read() == ReadResult::Record; });
    if (!heading) return;
    ReadThenImport(ctx, 1, read, [&] {
        const auto text = [&](size_t n) { return f[n - 1].text; };
        ctx.rec.Employee_no = Value(Trim(text(2)));
        ctx.rec.Employee_Name = Value(Trim(text(3)));
        Deltek83Hours(ctx, Trim(text(5)), Trim(text(4)), text(6), {"Hours", FieldNo(5)});
    });
}

constexpr int kDeltek83FixLength = 630;
constexpr FixedField kFixEmpNo{"employee number", 8, 8};
constexpr FixedField kFixPayType{"pay type", 95, 1};
constexpr FixedField kFixHours{"hours", 120, 10};
constexpr FixedField kFixLabourCode{"labour code", 177, 10};
constexpr FixedField kFixFields[] = {kFixEmpNo, kFixPayType, kFixHours, kFixLabourCode};
constexpr RecordLayout kFixLayout{kFixFields};

void BranchDeltek83Fix(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    st.TCcount = 0;  // the layout carries no name: the record's stays empty
    std::string record;
    ReadThenImport(
        ctx, 1, [&] { return ReadFixedRecord(ctx, 1, kDeltek83FixLength, record, kFixLayout); },
        [&] {
            ctx.rec.Employee_no = Value(TakeTrimmed(record, kFixEmpNo));
            Deltek83Hours(ctx, TakeTrimmed(record, kFixHours), TakeTrimmed(record, kFixPayType),
                          Take(record, kFixLabourCode),
                          {"the hours", CharactersFrom(kFixHours.start, kFixHours.width)});
        });
}

}  // namespace

}  // namespace zentio

namespace zentio {

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable DeltekReportsBranches() {
    static const BranchEntry kBranches[] = {
        {"Deltek v6.15", BranchDeltek615},
        {"Deltek v8.3", BranchDeltek83},
        {"Deltek v8.3 Fixed", BranchDeltek83Fix, nullptr, &kFixLayout},
    };
    return kBranches;
}

}  // namespace zentio
