// "Kronos v6 csv" and "Kronos v8D": comma-delimited records whose hours columns go to fixed category rows.
//
// "Kronos v6 csv": one heading line, then records of 16 fields: company, batch, employee number, regular
// hours, overtime hours, five pairs of an hours-code letter and its hours, and a combined division, branch
// and department code that the company's department break-out settings cut into its segments.
// "Kronos v8D": records of 13 fields, no heading: employee number, date, division, branch, department,
// team, regular, overtime, double-time and holiday hours, a fifth hours column that is never converted,
// the week-ending date and the shift. A record whose first field is blank ends the input.
#include <array>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/settings_dialogs.h"

namespace zentio {
namespace {

// ---------------------------------------------------------------------------------------------------------
// "Kronos v6 csv". Overtime, the pairs and the department code are text fields: they keep their characters.
struct KronosV6csvFields {
    Value K6_CoNum, K6_Batch, K6_EmpNo, K6_Reg;
    std::string K6_OT;
    std::array<std::string, 5> K6Code, K6Hours;
    std::string K6_DivBranDept;
};

// Hours-code letters of the pairs (trimmed, exact case).
std::string_view V6csvLetterRow(std::string_view letter) {
    static constexpr std::pair<std::string_view, std::string_view> kLetters[] = {
        {"V", "Dbl"},  {"P", "Tips"}, {"S", "Sales"}, {"E", "Misc"},
        {"B", "Disb"}, {"J", "Abs"},  {"H", "Hol"},   {"M", "AdjH"},
    };
    for (const auto& [l, row] : kLetters)
        if (l == letter) return row;
    return {};
}

void KronosV6csv(RunContext& ctx, const KronosV6csvFields& f, const DeptBreakout& dept) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = f.K6_EmpNo;
    Value team;  // this layout sends no team segment
    FourSegmentBreakout(dept, f.K6_DivBranDept, false, r.Division, r.Branch, r.Department, team);

    if (IsNumeric(f.K6_Reg)) RouteHours(ctx, "Reg", f.K6_Reg);
    if (IsNumeric(f.K6_OT)) RouteHours(ctx, "OT", Value(f.K6_OT));
    for (size_t i = 0; i < f.K6Hours.size(); ++i) {
        if (!IsNumeric(f.K6Hours[i])) continue;
        const std::string letter = Trim(f.K6Code[i]);
        if (const std::string_view row = V6csvLetterRow(letter); !row.empty()) {
            RouteHours(ctx, row, Value(f.K6Hours[i]));
        } else {
            // A letter outside the table: the hours still go out, with no earning code and no message.
            r.Hours = Value(f.K6Hours[i]);
            r.Amount = Value();
            r.DorE = Value("E");
            UnknownCodeLine(ctx, UnknownCode::QuestionSilently, letter);
        }
    }
}

void BranchKronosV6csv(RunContext& ctx) {
    OpenRunFiles(ctx);
    const DeptBreakout dept = LoadDeptBreakout(ctx);
    KronosV6csvFields& f = ctx.state.Fields<KronosV6csvFields>();
    const std::array<Into, 16> record = {&f.K6_CoNum,   &f.K6_Batch,  &f.K6_EmpNo,   &f.K6_Reg,
                                         &f.K6_OT,      &f.K6Code[0], &f.K6Hours[0], &f.K6Code[1],
                                         &f.K6Hours[1], &f.K6Code[2], &f.K6Hours[2], &f.K6Code[3],
                                         &f.K6Hours[3], &f.K6Code[4], &f.K6Hours[4], &f.K6_DivBranDept};
    // The heading line names the columns.
    ReadResult heading = ReadResult::EndOfData;
    StopOnFailure(ctx, "the heading line of " + ctx.state.INFile,
                  [&] { heading = ReadLine(ctx, 1, ctx.state.Build_String); });
    if (heading == ReadResult::EndOfData) return;
    ImportThenRead(
        ctx, 1, [&] { return ReadFields(ctx, 1, record); }, [&] { KronosV6csv(ctx, f, dept); });
}

// ---------------------------------------------------------------------------------------------------------
// "Kronos v8D". The team and the shift are text fields.
struct KronosV8DFields {
    Value K8dEmpNo, K8dDateX, K8dDiv, K8dBr, K8dDept;
    std::string K8dTeam;
    Value K8dReg, K8dOT, K8dDbl, K8dHol, K8dCat5, K8dWEdate;
    std::string K8dShift;
};

void KronosV8D(RunContext& ctx, const KronosV8DFields& f) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = f.K8dEmpNo;
    r.Branch = f.K8dBr;
    // Division, branch, department and team joined without separator make the department.
    r.Department =
        Value(Trim(f.K8dDiv.Text()) + Trim(f.K8dBr.Text()) + Trim(f.K8dDept.Text()) + Trim(f.K8dTeam));
    r.Shift = Value(f.K8dShift);
    const std::pair<const Value*, std::string_view> hours[] = {
        {&f.K8dReg, "Reg"}, {&f.K8dOT, "OT"}, {&f.K8dDbl, "Dbl"}, {&f.K8dHol, "Hol"}};
    for (const auto& [value, row] : hours) {
        if (NumberOf(*value, std::string(row) + " hours") != 0) RouteHours(ctx, row, *value);
    }
}

void BranchKronosV8D(RunContext& ctx) {
    OpenRunFiles(ctx);
    KronosV8DFields& f = ctx.state.Fields<KronosV8DFields>();
    const std::array<Into, 12> rest = {&f.K8dDateX, &f.K8dDiv,  &f.K8dBr,     &f.K8dDept,
                                       &f.K8dTeam,  &f.K8dReg,  &f.K8dOT,     &f.K8dDbl,
                                       &f.K8dHol,   &f.K8dCat5, &f.K8dWEdate, &f.K8dShift};
    bool first = true;
    auto read = [&] {
        if (ReadFields(ctx, 1, {&f.K8dEmpNo}) == ReadResult::EndOfData) return ReadResult::EndOfData;
        // After the first record, a blank employee number ends the input.
        if (!first && Trim(f.K8dEmpNo.Text()).empty()) return ReadResult::EndOfData;
        first = false;
        if (ReadFields(ctx, 1, rest) == ReadResult::EndOfData)
            throw RunFailure("the record ends after 1 of 13 fields");
        return ReadResult::Record;
    };
    ImportThenRead(ctx, 1, read, [&] { KronosV8D(ctx, f); });
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable KronosCsvBranches() {
    static const BranchEntry kBranches[] = {
        {"Kronos v6 csv", BranchKronosV6csv},
        {"Kronos v8D", BranchKronosV8D},
    };
    return kBranches;
}

}  // namespace zentio
