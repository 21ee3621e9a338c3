// The two exports of the ADI time clock:
//  - "ADI": one text line per employee: a 9-character employee number, 20 characters of last name and 20 of
//    first name, then groups of 12 characters (a 3-character code, a 9-character value) up to a group whose
//    code begins with "$$" (the line's total, not used). Groups are numbered from 1 and looked up by number
//    in the company's earning-code table.
//  - "ADI v9.4.1": fixed records of 129 characters that carry their own E/D letter and earning code.
#include <array>
#include <string>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/ecode_data.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/comma/abra_access.h"
#include "importers/common/frame.h"

namespace zentio::abra_family {
namespace {

// ---------------------------------------------------------------------------------------------------------
// "ADI"
struct AdiFields {
    std::string ADIrec;
    int64_t ADIcounter = 0;  // position of the value being read
};

// The missing-code report at the end of the run numbers columns 1 to 99; a column beyond them that has no
// earning code could not be reported, so such a line is refused before it is written.
void RefuseUnreportableColumn(RunContext& ctx, int column) {
    if (column <= 99) return;
    OutputRec probe = ctx.rec;
    std::string dolHrs = "H", skip = "N";
    int32_t shift = 1;
    if (ctx.state.runECodes)
        SetEcodes(*ctx.state.runECodes, column, probe, dolHrs, shift, skip);
    else
        probe.Earning_Code = Value("?");
    if (skip != "Y" && probe.Earning_Code.Text() == "?")
        throw RunFailure("column " + std::to_string(column) +
                         " needs an Earning Code assigned to it (the line has more than 99 columns)");
}

struct AdiColumn {
    int column;
    std::string value;
};

// The columns of the line whose value is above zero. The whole line is checked before any of its lines is
// written: a value that is not a number, or a line that ends before its "$$" group (it has lost its end, so
// its values cannot be trusted), stops the run with none of the record's lines in the import file.
std::vector<AdiColumn> ValuedColumns(RunContext& ctx, AdiFields& f) {
    const std::string& line = f.ADIrec;
    std::vector<AdiColumn> valued;
    int column = 1;
    std::string code = Mid(line, 50, 3);
    f.ADIcounter = 53;
    while (Left(code, 2) != "$$") {
        if (f.ADIcounter > static_cast<int64_t>(line.size()))
            throw RunFailure("the line ends after " + std::to_string(column - 1) +
                             " columns without its \"$$\" total group");
        std::string value = Mid(line, f.ADIcounter, 9);
        if (!IsNumeric(value))
            throw RunFailure("column " + std::to_string(column) + " value \"" + value + "\" is not a number");
        if (CDbl(value) > 0) {
            RefuseUnreportableColumn(ctx, column);
            valued.push_back({column, std::move(value)});
        }
        code = Mid(line, f.ADIcounter + 9, 3);
        f.ADIcounter += 12;
        ++column;
    }
    return valued;
}

void ADI(RunContext& ctx, AdiFields& f) {
    const std::vector<AdiColumn> valued = ValuedColumns(ctx, f);
    OutputRec& r = ctx.rec;
    for (Value* v : {&r.PayRate, &r.Amount, &r.Hours, &r.Division, &r.Branch, &r.Department, &r.Job, &r.Shift,
                     &r.Team, &r.SSN})
        *v = Value();
    r.DorE = Value("E");
    r.Earning_Code = Value("?");
    r.Seq = Value("1");
    const std::string& line = f.ADIrec;
    r.Employee_no = Value(Format(Value(Mid(line, 1, 9)), "#######"));
    r.Employee_Name = Value(Trim(Mid(line, 10, 20)) + ", " + Trim(Mid(line, 30, 20)));
    for (const AdiColumn& c : valued) ColumnLine(ctx, c.column, Value(c.value), "###.#0", "####.#0");
}

}  // namespace

// Every line is a record, the first and the last included.
void BranchADI(RunContext& ctx) {
    RunState& st = ctx.state;
    st.Ready = true;
    InitFiles(ctx);
    AdiFields& f = st.Fields<AdiFields>();
    ImportThenRead(
        ctx, 1, [&] { return ReadLine(ctx, 1, f.ADIrec); }, [&] { ADI(ctx, f); });
}

namespace {

// ---------------------------------------------------------------------------------------------------------
// "ADI v9.4.1": employee number, name, department, -, E/D letter, earning code, -, hours, -, -, line end.
constexpr std::array<int, 11> kAdi941Widths = {6, 25, 6, 13, 1, 2, 10, 7, 6, 51, 2};

struct Adi941Fields {
    std::array<std::string, 11> ADI941Rec;
};

// One line per record whose hours are a number above zero; hours are written as the record holds them,
// trimmed. Hours below one are hours like any other (0000.40 gives a line of 0000.40).
void ADI941(RunContext& ctx, const Adi941Fields& f) {
    OutputRec& r = ctx.rec;
    for (Value* v :
         {&r.Employee_Name, &r.Amount, &r.Division, &r.Branch, &r.Job, &r.Shift, &r.Team, &r.SSN, &r.PayRate})
        *v = Value();
    r.Seq = Value("1");
    const auto& rec = f.ADI941Rec;
    r.Employee_no = Value(Trim(rec[0]));
    r.DorE = Value(rec[4]);  // as the record holds it: a blank letter stays a blank
    r.Earning_Code = Value(Trim(rec[5]));
    r.Department = Value(Trim(rec[2]));
    const std::string& hours = rec[7];
    if (IsNumeric(hours) && CDbl(hours) > 0) {
        r.Hours = Value(Trim(hours));
        WriteOutputRec(ctx);
    }
}

}  // namespace

void BranchADI941(RunContext& ctx) {
    RunState& st = ctx.state;
    st.Ready = true;
    InitFiles(ctx);
    Adi941Fields& f = st.Fields<Adi941Fields>();
    std::array<std::string*, 11> fields{};
    for (size_t i = 0; i < fields.size(); ++i) fields[i] = &f.ADI941Rec[i];
    ReadThenImport(
        ctx, 1, [&] { return ReadRecord(ctx, 1, kAdi941Widths, fields); }, [&] { ADI941(ctx, f); });
}

}  // namespace zentio::abra_family

namespace zentio {

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable AdiBranches() {
    static const BranchEntry kBranches[] = {
        {"ADI", abra_family::BranchADI},
        {"ADI v9.4.1", abra_family::BranchADI941},
    };
    return kBranches;
}

}  // namespace zentio
