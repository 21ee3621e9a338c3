// Three comma-delimited time-clock exports with one hours value per record and a pay code choosing the row:
//  - "Timeforce DCOG": hour-type names choose one of eleven rows; the division comes from a
//    department-to-division cross-reference file.
//  - "Time Guardian": 19 fields, no heading line. Pay codes 0, 4, 6 and 8 go to rows Reg, OT, Dbl and Tips;
//    any other code is written with the code itself as earning code (letter E), after a message.
//  - "Time-in-a-Box": 28 fields, the first record is a heading. Pay codes REGHR, OTHR, VACHR, SICHR, HOLHR
//    and PERHR go to rows Reg, OT, Dbl, Tips, Sales and Misc; any other code is written with earning code
//    "?" after a message.
// A record is the next 9, 19 or 28 fields wherever the lines break, so a record written over two lines is one
// record; a line holding fields after a record's last would shift every record after it and stops the run,
// as does data that ends inside a record. Hours go out as the record has them (Time Guardian's with at most
// one decimal; an empty value stays empty and such a record carries nothing).
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "importers/common/record_places.h"
#include "importers/common/side_entries.h"

namespace zentio {
namespace {

// ---------------------------------------------------------------------------------------------------------
// "Time Guardian" fields used (1-based): 4 employee number, 5 SSN, 6 last name, 7 first name, 10 pay code,
// 11 hours, 16 department.
struct GuardianRecord {
    Value empNo, ssn, lastName, firstName, hours, dept;
    std::string payCode;
};

void TimeGuardian(RunContext& ctx, const GuardianRecord& g) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(Trim(TextOf(g.empNo)));
    r.Employee_Name = Value(Trim(TextOf(g.lastName)) + ", " + Trim(TextOf(g.firstName)));
    r.SSN = Value(TextOf(g.ssn));
    r.Department = ctx.window["chkDept"].value != 0 ? g.dept : Value("");
    r.Hours = Value(Format(g.hours, "#.#"));

    static constexpr std::pair<std::string_view, std::string_view> kRows[] = {
        {"0", "Reg"}, {"4", "OT"}, {"6", "Dbl"}, {"8", "Tips"}};
    for (const auto& [code, row] : kRows)
        if (g.payCode == code) return CategoryLine(ctx, row);
    ctx.prompts.MsgBox(
        "Unexpected TimeGuardian PayCode: " + g.payCode + "\r\rCorvantis Earning Code set to E" + g.payCode,
        Buttons::Ok, kProgramTitle);
    r.DorE = Value("E");
    r.Earning_Code = Value(g.payCode);
    WriteOutputRec(ctx);
}

void BranchTimeGuardian(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    st.TCcount = 0;
    GuardianRecord g;
    const std::array<Into, 19> record = {
        Skip,     Skip, Skip, &g.empNo, &g.ssn, &g.lastName, &g.firstName, Skip, Skip, &g.payCode,
        &g.hours, Skip, Skip, Skip,     Skip,   &g.dept,     Skip,         Skip, Skip};
    // A stop about the employee number or the hours names the line and field that hold it.
    static constexpr NamedField kValues[] = {{4, "the employee number"}, {11, "the hours"}};
    RecordPlaces places;
    ReadThenImport(
        ctx, 1, [&] { return places.Read(ctx, 1, record); },
        [&] { places.Import(kValues, [&] { TimeGuardian(ctx, g); }); });
}

// ---------------------------------------------------------------------------------------------------------
// "Time-in-a-Box" fields used (1-based): 3 employee number, 5 pay code, 9 hours, 10 pay rate, 17 department
// (written as the division).
constexpr size_t kBoxFields = 28;

struct BoxRecord {
    Value empNo, payCode, hours, payRate, dept;
};

// The values a stop names, by their field (the heading names none).
constexpr NamedField kBoxValues[] = {{9, "the hours"}, {10, "the pay rate"}};

void TimeInABox(RunContext& ctx, const BoxRecord& b) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(Format(b.empNo, "0000"));
    r.Division = b.dept;
    r.Hours = b.hours;
    // A rate holding a character no line can carry, in exponent form, or no number only because of its
    // commas stops the record: it is not "no number, so no rate".
    static const ValueName kRate(kBoxValues[1].subject);
    RequireNumberFieldForm(b.payRate, kRate);
    if (IsNumeric(TextOf(b.payRate)) && CDbl(TextOf(b.payRate)) > 0) r.PayRate = b.payRate;

    static constexpr std::pair<std::string_view, std::string_view> kRows[] = {
        {"REGHR", "Reg"},  {"OTHR", "OT"},     {"VACHR", "Dbl"},
        {"SICHR", "Tips"}, {"HOLHR", "Sales"}, {"PERHR", "Misc"}};
    const std::string code = TextOf(b.payCode);
    for (const auto& [listed, row] : kRows)
        if (code == listed) return CategoryLine(ctx, row);
    ctx.prompts.MsgBox("Unknown Earning Code: " + code, Buttons::Ok, "Zentio: Time-in-a-Box");
    r.DorE = Value("E");
    r.Earning_Code = Value("?");
    WriteOutputRec(ctx);
}

void BranchTimeInABox(RunContext& ctx) {
    OpenRunFiles(ctx);
    BoxRecord b;
    std::array<Into, kBoxFields> targets{};
    targets[2] = &b.empNo;
    targets[4] = &b.payCode;
    targets[8] = &b.hours;
    targets[9] = &b.payRate;
    targets[16] = &b.dept;
    // The heading record; a file holding the heading alone (or nothing) converts nothing.
    const std::array<Into, kBoxFields> heading{};
    bool any = false;
    StopOnFailure(ctx, PlaceOf(ctx, 1),
                  [&] { any = ReadRecordOverLines(ctx, 1, heading) == ReadResult::Record; });
    if (!any) return;
    RecordPlaces places;
    ImportThenRead(
        ctx, 1, [&] { return places.Read(ctx, 1, targets); },
        [&] { places.Import(kBoxValues, [&] { TimeInABox(ctx, b); }); });
}

// ---------------------------------------------------------------------------------------------------------
// "Timeforce DCOG": 9 fields after a heading record: 1 name (an empty name: record neither converted nor
// counted), 2 employee number, 4 hour-type name, 6 hours, 7 rate, 8 overtime mark "1", 9 department worked.
// The division comes from the department-to-division cross-reference file in the input file's folder.
struct DivisionEntry {
    std::string department;  // as read (an unquoted number loses its leading zeros: 0100 -> 100)
    std::string division;    // whole number
};

std::vector<DivisionEntry> LoadDivisions(RunContext& ctx, const std::string& path) {
    std::vector<DivisionEntry> table;
    RequireSideFile(ctx, path, "division cross-reference file");
    // One entry a line, department and division; nothing follows the division.
    constexpr SideEntry kEntry{2, LineRest::Stops, "department, division"};
    ReadSideLines(ctx, 3, path, "division cross-reference file",
                  [&](const std::string& line, int64_t lineNo) {
                      std::vector<Field> f = SplitFields(line);
                      EndSideEntry(ctx, 3, f, lineNo, kEntry);
                      DivisionEntry e;
                      if (!f.empty()) e.department = TextOf(f[0].ToValue());
                      // A blank line is kept: it ends every search there, as the operator's file says.
                      if (!e.department.empty()) {
                          const std::string division = f.size() > 1 ? Trim(f[1].text) : std::string();
                          const std::optional<int64_t> n = WholeNumber(division);
                          if (!n)
                              throw RunFailure(Fault::NotOfItsKind)
                                  .Named({"the division", FieldNo(2)})
                                  .Value(division)
                                  .Expected("a whole number");
                          e.division = std::to_string(*n);
                      }
                      table.push_back(std::move(e));
                  });
    return table;
}

struct DcogRecord {
    Value name, empNum, type, hours, rate, ot;
    std::string dept;
};

void TimeforceDCOG(RunContext& ctx, const DcogRecord& t, const std::vector<DivisionEntry>& divisions) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = t.empNum;
    r.PayRate = ctx.Checked("chkPayRate") ? t.rate : Value("");
    for (const DivisionEntry& e : divisions) {
        if (e.department.empty()) break;
        if (e.department == t.dept) {
            r.Division = Value(e.division);
            break;
        }
    }
    static constexpr std::pair<std::string_view, std::string_view> kRows[] = {
        {"Worked", "Reg"},   {"HOLIDAY", "Hol"},      {"VAC", "AdjD"}, {"S/F", "Dbl"},
        {"S/E", "Tips"},     {"FLOAT.HOL.", "Sales"}, {"PTO", "Misc"}, {"FUNERAL", "Disb"},
        {"HolWrkFT", "Abs"}, {"HolWrkPT", "AdjH"}};
    std::string_view row;
    if (TextOf(t.ot) == "1") {
        row = "OT";
    } else {
        const std::string type = Trim(TextOf(t.type));
        for (const auto& [name, r2] : kRows)
            if (type == name) row = r2;
    }
    if (row.empty()) return;  // an hour type the payroll does not take
    r.Hours = t.hours;
    CategoryLine(ctx, row);
}

void BranchTimeforceDCOG(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    st.TCcount = 0;
    constexpr std::string_view kQuestion = "What is the name of your cross reference file?";
    const std::string answer =
        AskFileNameRequired(ctx, kQuestion, kProgramTitle, "TimeforceDCOG_DivXRef.txt");
    const std::vector<DivisionEntry> divisions =
        LoadDivisions(ctx, SideFilePath(SideFileFolder(ctx, SideFolder::InputPath), answer));
    DcogRecord t;
    bool any = false;
    const std::array<Into, 9> heading{};
    StopOnFailure(ctx, PlaceOf(ctx, 1),
                  [&] { any = ReadRecordOverLines(ctx, 1, heading) == ReadResult::Record; });
    if (!any) return;
    // The employee number goes out as the export wrote it ("0100" stays 0100).
    const std::array<Into, 9> record = {
        &t.name, Into::Text(&t.empNum), Skip, &t.type, Skip, &t.hours, &t.rate, &t.ot, &t.dept};
    // A stop about the employee number, the hours or the rate names the line and field that hold it.
    static constexpr NamedField kValues[] = {
        {2, "the employee number"}, {6, "the hours"}, {7, "the pay rate"}};
    RecordPlaces places;
    ReadThenImport(
        ctx, 1, [&] { return places.Read(ctx, 1, record); },
        [&] {
            if (TextOf(t.name).empty()) return;
            st.TCcount += 1;
            places.Import(kValues, [&] { TimeforceDCOG(ctx, t, divisions); });
        },
        CountAt::Never);
}

constexpr BranchEntry kBranches[] = {
    {"Timeforce DCOG", BranchTimeforceDCOG},
    {"Time Guardian", BranchTimeGuardian},
    {"Time-in-a-Box", BranchTimeInABox},
};

}  // namespace

BranchTable TimeGuardianBoxBranches() {
    return kBranches;
}

}  // namespace zentio
