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
#include "importers/common/cut_short.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "importers/common/record_places.h"
#include "importers/common/settings_dialogs.h"

namespace zentio {
namespace {

// ---------------------------------------------------------------------------------------------------------
// "Kronos v6 csv". Overtime, the pairs and the department code are text fields: they keep their characters;
// the employee number and the regular hours are written as read (000123 and 08.50 keep their zeros).
struct KronosV6csvFields {
    Value K6_CoNum, K6_Batch;
    std::string K6_EmpNo, K6_Reg;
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
    r.Employee_no = Value(f.K6_EmpNo);
    Value team;  // this layout sends no team segment
    FourSegmentBreakout(dept, f.K6_DivBranDept, false, r.Division, r.Branch, r.Department, team);

    // Hours that are no number would give no line: the run stops naming them instead.
    static const ValueName kReg{"the regular hours", FieldNo(4)}, kOT{"the overtime hours", FieldNo(5)};
    const bool reg = Numeric(Value(f.K6_Reg), kReg), ot = Numeric(Value(f.K6_OT), kOT);
    if (reg) RouteHours(ctx, "Reg", Value(f.K6_Reg), kReg);
    if (ot) RouteHours(ctx, "OT", Value(f.K6_OT), kOT);
    for (size_t i = 0; i < f.K6Hours.size(); ++i) {
        if (!IsNumeric(f.K6Hours[i])) {
            // The hours of pair i + 1 stand in field 7, 9, 11, 13 or 15.
            RequireNumberOrBlank(Value(f.K6Hours[i]), {"the hours of code pair " + std::to_string(i + 1),
                                                       FieldNo(7 + 2 * static_cast<int64_t>(i))});
            continue;
        }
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
    StopOnFailure(ctx, PlaceOf(ctx, 1, 1), [&] { heading = ReadLine(ctx, 1, ctx.state.Build_String); });
    if (heading == ReadResult::EndOfData) return;
    // A record is the next 16 fields wherever the lines break.
    ImportThenRead(
        ctx, 1, [&] { return ReadRecordOverLines(ctx, 1, record); }, [&] { KronosV6csv(ctx, f, dept); });
}

// ---------------------------------------------------------------------------------------------------------
// "Kronos v8D". The team and the shift are text fields; the employee number and the four hours columns are
// written as read (000123 and 08.50 keep their zeros).
struct KronosV8DFields {
    std::string K8dEmpNo;
    Value K8dDateX, K8dDiv, K8dBr, K8dDept;
    std::string K8dTeam;
    std::string K8dReg, K8dOT, K8dDbl, K8dHol;
    Value K8dCat5, K8dWEdate;
    std::string K8dShift;
};

// `places`: where the record's fields stand (a record may run over lines), for the stop of a value that is
// wrong.
void KronosV8D(RunContext& ctx, const KronosV8DFields& f, const RecordPlaces& places) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(f.K8dEmpNo);
    r.Branch = f.K8dBr;
    // Division, branch, department and team joined without separator make the department.
    r.Department =
        Value(Trim(f.K8dDiv.Text()) + Trim(f.K8dBr.Text()) + Trim(f.K8dDept.Text()) + Trim(f.K8dTeam));
    r.Shift = Value(f.K8dShift);
    const struct {
        const std::string* text;
        std::string_view row;
        std::string_view what;
        int64_t field;
    } hours[] = {{&f.K8dReg, "Reg", "the regular hours", 7},
                 {&f.K8dOT, "OT", "the overtime hours", 8},
                 {&f.K8dDbl, "Dbl", "the double-time hours", 9},
                 {&f.K8dHol, "Hol", "the holiday hours", 10}};
    for (const auto& h : hours) {
        const Value value(*h.text);
        const ValueName what{h.what, FieldNo(h.field)};
        const auto field = static_cast<size_t>(h.field);
        // A character no line can carry is named as such before the value is taken as a number.
        const double n = places.At(field, [&] { return CheckedNumberOf(value, what); });
        if (n != 0) places.At(field, [&] { RouteHours(ctx, h.row, value, what); });
    }
}

void BranchKronosV8D(RunContext& ctx) {
    OpenRunFiles(ctx);
    KronosV8DFields& f = ctx.state.Fields<KronosV8DFields>();
    const std::array<Into, 12> rest = {&f.K8dDateX, &f.K8dDiv,  &f.K8dBr,     &f.K8dDept,
                                       &f.K8dTeam,  &f.K8dReg,  &f.K8dOT,     &f.K8dDbl,
                                       &f.K8dHol,   &f.K8dCat5, &f.K8dWEdate, &f.K8dShift};
    RecordPlaces places;
    bool first = true;
    auto read = [&] {
        if (places.ReadKey(ctx, 1, &f.K8dEmpNo) == ReadResult::EndOfData) return ReadResult::EndOfData;
        if (!first && Trim(f.K8dEmpNo).empty()) {
            // A blank employee number ends the input; one that the data ends inside (a fragment such as an
            // opening quote, without its line end) was cut short.
            if (LastLineUnended(ctx, 1)) throw EndsEarly(ctx, 1).Named({"the employee number", FieldNo(1)});
            return ReadResult::EndOfData;
        }
        first = false;
        // The 12 fields after the employee number, wherever the lines break; the record ends its line (a
        // line holding fields after the shift would shift every later record) unless the data ends there.
        const size_t fields = rest.size() + 1;
        if (const size_t got = places.ReadOn(ctx, 1, rest); got < rest.size())
            throw ShortRecord(ctx, 1, static_cast<int64_t>(got + 1), static_cast<int64_t>(fields),
                              Unit::Fields);
        places.EndRecord(ctx, 1);
        return ReadResult::Record;
    };
    ImportThenRead(ctx, 1, read, [&] { KronosV8D(ctx, f, places); });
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
