// Four comma-separated exports read one record at a time, each after a heading:
//  - "NovaTime": 15 fields; the hours category names the row; records without an employee number are read
//    but neither counted nor converted.
//  - "OmniChrome": 6 fields; regular and overtime hours in hundredths; a record whose employee number is
//    blank or not a number is reported in the audit trail only.
//  - "VIZ Eradu": 11 fields; regular and overtime hours and two pairs of a code and other hours.
//  - "Quendra 2868": 7 fields; regular, overtime and other hours.
#include <array>
#include <span>
#include <string>
#include <tuple>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/keys.h"
#include "importers/common/line_records.h"
#include "importers/common/record_places.h"

namespace zentio {
namespace {

std::string EmpNoWithoutZeros(const Value& v) {
    return Trim(Format(v, "#########"));
}

template <size_t N>
std::array<Into, N> Targets(std::array<Value, N>& v) {
    std::array<Into, N> into;
    for (size_t i = 0; i < N; ++i) into[i] = &v[i];
    return into;
}

// Records of the export are read wherever the lines break (a record written over two lines is one record); a
// record that ends inside a line, which would shift every record after it, stops the run.
// Reads the heading record and drops it; the end of the data there leaves nothing to convert.
template <size_t N>
bool DropHeading(RunContext& ctx, std::array<Value, N>& v) {
    return ReadRecordOverLines(ctx, 1, Targets(v)) == ReadResult::Record;
}

// ---------------------------------------------------------------------------------------------------------
// "NovaTime": NovaRec, NovaClient, NovaTag, NovaEmpNum, NovaEmpName, NovaEmpSSN, NovaCate, NovaCode,
// NovaHours, NovaRateUnMult, NovaRate, NovaDept, NovaJaob, NovaPrompt, NovaPayAmt.
struct NovaFields {
    std::array<Value, 15> rec;
};

struct CodeRow {
    std::string_view code, row;
};
constexpr CodeRow kNovaCategories[] = {
    {"Regular", "Reg"}, {"Overtime", "OT"},   {"Pto", "Dbl"},      {"Salary", "Misc"},
    {"Sick", "Sales"},  {"Swing Sh", "Tips"}, {"Vacation", "Hol"},
};

// The row of a code, or a line with "?" for a code that has none (the letter stays "E").
template <size_t N>
void CodeLine(RunContext& ctx, const CodeRow (&table)[N], const std::string& code) {
    for (const CodeRow& c : table)
        if (c.code == code) return CategoryLine(ctx, c.row);
    UnknownCodeLine(ctx, UnknownCode::QuestionSilently, code);
}

void NovaTime(RunContext& ctx, const NovaFields& f) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(Trim(TextOf(f.rec[3])));
    r.Employee_Name = f.rec[4];
    r.Hours = f.rec[8];
    CodeLine(ctx, kNovaCategories, Trim(TextOf(f.rec[6])));
}

void BranchNovaTime(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    NovaFields& f = st.Fields<NovaFields>();
    f = NovaFields{};
    auto into = Targets(f.rec);
    // The category and the pay amount are kept as read.
    into[6] = Into::Text(&f.rec[6]);
    into[14] = Into::Text(&f.rec[14]);
    if (ReadRecordOverLines(ctx, 1, into) == ReadResult::EndOfData) return;
    // A stop about the employee number or the hours names the line and field that hold it.
    static constexpr NamedField kValues[] = {{4, "the employee number"}, {9, "the hours"}};
    RecordPlaces places;
    ReadThenImport(
        ctx, 1, [&] { return places.Read(ctx, 1, into); },
        [&] {
            if (Trim(TextOf(f.rec[3])).empty()) return;  // no employee number: not counted, not converted
            ++st.TCcount;
            places.Import(kValues, [&] { NovaTime(ctx, f); });
        },
        CountAt::Never);
}

// ---------------------------------------------------------------------------------------------------------
// "OmniChrome": OC_Empno, OC_Letter, OC_Reg, OC_OT, OC_other1, OC_other2.
struct OmniFields {
    std::array<Value, 6> rec;
};

// The hours by their field and the export's heading.
constexpr NamedField kOmniHours[] = {{3, "REG"}, {4, "OT"}};

void OmniChrome(RunContext& ctx, const OmniFields& f) {
    OutputRec& r = ctx.rec;
    const Value& empNo = f.rec[0];
    if (Trim(TextOf(empNo)).empty() || !NumericKey(empNo)) {
        std::string& s = ctx.state.Build_String;
        for (std::string line :
             {std::string(), std::string("* *  Employee Number is blank or not numeric * *"),
              "   \"" + TextOf(empNo) + "\"," + TextOf(f.rec[1]) + "," + TextOf(f.rec[2]) + "," +
                  TextOf(f.rec[3]),
              std::string("* *  Record not processed * *"), std::string()}) {
            s = std::move(line);
            ctx.state.B.WriteLine(s);
        }
        return;
    }
    // Both hours are checked before either line is written.
    const bool reg = AboveZero(f.rec[2], kOmniHours[0].subject),
               ot = AboveZero(f.rec[3], kOmniHours[1].subject);
    ResetRecord(ctx);
    r.Employee_no = Value(EmpNoWithoutZeros(empNo));
    if (reg) RouteHours(ctx, "Reg", Value(Format(CDbl(f.rec[2]) / 100, "##.##")));
    if (ot) RouteHours(ctx, "OT", Value(Format(CDbl(f.rec[3]) / 100, "##.##")));
}

void BranchOmniChrome(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    OmniFields& f = st.Fields<OmniFields>();
    f = OmniFields{};
    if (ReadLine(ctx, 1, st.Build_String) == ReadResult::EndOfData) return;  // the heading line
    const auto into = Targets(f.rec);
    RecordPlaces places;
    ReadThenImport(
        ctx, 1, [&] { return places.Read(ctx, 1, into); },
        [&] { places.Import(kOmniHours, [&] { OmniChrome(ctx, f); }); });
}

// ---------------------------------------------------------------------------------------------------------
// "VIZ Eradu": PCI_Comp, PCI_Batch, PCI_File, PCI_Shift, PCI_PayRate, PCI_REG, PCI_OT, PCI_H3C1, PCI_H3A1,
// PCI_H3C2, PCI_H3A2.
struct VizFields {
    std::array<Value, 11> rec;
};

constexpr CodeRow kVizCodes[] = {{"S", "Dbl"}, {"V", "Tips"}, {"F", "Sales"}, {"H", "Hol"}};

// The hours by their field and the export's heading.
constexpr NamedField kVizHours[] = {{6, "Reg"}, {7, "OT"}, {9, "A1"}, {11, "A2"}};

void PCIPaper(RunContext& ctx, const VizFields& f) {
    OutputRec& r = ctx.rec;
    const auto& v = f.rec;
    const bool reg = AboveZero(v[5], kVizHours[0].subject), ot = AboveZero(v[6], kVizHours[1].subject),
               other1 = AboveZero(v[8], kVizHours[2].subject),
               other2 = AboveZero(v[10], kVizHours[3].subject);
    ResetRecord(ctx);
    r.Employee_no = Value(EmpNoWithoutZeros(v[2]));
    r.PayRate = v[4];
    r.Shift = v[3];
    if (reg) RouteHours(ctx, "Reg", v[5]);
    if (ot) RouteHours(ctx, "OT", v[6]);
    for (const auto& [use, code, hours] :
         {std::tuple{other1, &v[7], &v[8]}, std::tuple{other2, &v[9], &v[10]}}) {
        if (!use) continue;
        r.Hours = *hours;
        r.Amount = Value("");
        r.DorE = Value("E");
        CodeLine(ctx, kVizCodes, Trim(TextOf(*code)));
    }
}

void BranchViz(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    VizFields& f = st.Fields<VizFields>();
    f = VizFields{};
    const auto into = Targets(f.rec);
    if (!DropHeading(ctx, f.rec)) return;
    RecordPlaces places;
    ReadThenImport(
        ctx, 1, [&] { return places.Read(ctx, 1, into); },
        [&] { places.Import(kVizHours, [&] { PCIPaper(ctx, f); }); });
}

// ---------------------------------------------------------------------------------------------------------
// "Quendra 2868": PD_Co, PD_Batch, PD_EmpNo, PD_Reg, PD_OT, PD_Hrs3_Code, PD_Hrs3_Amt.
struct QuendraFields {
    std::array<Value, 7> rec;
};

// The hours by their field and the export's heading.
constexpr NamedField kQuendraHours[] = {{4, "Reg"}, {5, "OT"}, {7, "Hrs3"}};

void Quendra2868(RunContext& ctx, const QuendraFields& f) {
    OutputRec& r = ctx.rec;
    const auto& v = f.rec;
    const bool reg = AboveZero(v[3], kQuendraHours[0].subject),
               ot = AboveZero(v[4], kQuendraHours[1].subject),
               other = AboveZero(v[6], kQuendraHours[2].subject);
    ResetRecord(ctx);
    r.Employee_no = Value(EmpNoWithoutZeros(v[2]));
    if (reg) RouteHours(ctx, "Reg", v[3]);
    if (ot) RouteHours(ctx, "OT", v[4]);
    if (other) RouteHours(ctx, "Misc", v[6]);
}

void BranchQuendra(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    QuendraFields& f = st.Fields<QuendraFields>();
    f = QuendraFields{};
    const auto into = Targets(f.rec);
    if (!DropHeading(ctx, f.rec)) return;
    RecordPlaces places;
    ReadThenImport(
        ctx, 1, [&] { return places.Read(ctx, 1, into); },
        [&] { places.Import(kQuendraHours, [&] { Quendra2868(ctx, f); }); });
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable NovaOmniVizQuendraBranches() {
    static const BranchEntry kBranches[] = {
        {"NovaTime", BranchNovaTime},
        {"OmniChrome", BranchOmniChrome},
        {"VIZ Eradu", BranchViz},
        {"Quendra 2868", BranchQuendra},
    };
    return kBranches;
}

}  // namespace zentio
