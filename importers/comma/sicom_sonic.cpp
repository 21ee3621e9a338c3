// "Sicom (.csv)", "Sonic" and "Sonic Micros v8": comma-separated exports of one record per employee with
// regular and overtime hours (and tips for the Sonic exports). Each value greater than zero gives one line,
// hours as the export wrote them ("8.0" stays 8.0). The importers read the input themselves; the heading line
// of "Sicom (.csv)" and "Sonic Micros v8" is read as a record (it writes nothing, its hours are not numbers,
// but it counts). In any other record an hours or tips value that is neither blank nor a number stops the run
// naming the column, the value and the line that holds it (the second line of a record written over two).
//
// A record is a fixed number of values wherever the lines break, so a record written over two lines is one
// record. "Sicom (.csv)" and "Sonic" records must end their line (a line holding values after a record's last
// would shift every record after it, and stops the run); "Sonic Micros v8" drops the rest of the line after
// its 21st value (names and store). Data that ends inside a record stops the run.
#include <array>
#include <string>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/run.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "importers/common/record_places.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

// Once before the first record; the output fields that stay empty for the whole file are as InitFiles left
// them.
void ResetForFile(RunContext& ctx) {
    ctx.state.TCcount = 0;
}

// A value of a column that writes a line: the heading's column names pass (the heading writes nothing), any
// other value that is neither blank nor a number stops the record.
bool Positive(const Value& v, const ValueName& column, bool heading) {
    return heading ? AboveZero(v) : AboveZero(v, column);
}

void HoursLine(RunContext& ctx, const RowBoxes& row, const Value& hours, const ValueName& column,
               bool heading) {
    if (Positive(hours, column, heading)) RouteHours(ctx, row, hours, column);
}

void TipsLine(RunContext& ctx, const RowBoxes& row, const Value& tips, const ValueName& column,
              bool heading) {
    if (Positive(tips, column, heading)) RouteAmount(ctx, row, Value(tips.Text()), column);
}

// The SSN as an 11-character field (cut or filled with blanks on the right) without its hyphens.
std::string SonicSsn(const std::string& read) {
    std::string ssn = read.substr(0, 11);
    ssn.resize(11, ' ');
    return Replace(ssn, "-", "");
}

// Reads records until the data ends; a record cut short stops the run naming it.
void ReadAll(RunContext& ctx, const ReadFn& read, const ImportFn& import) {
    OpenRunFiles(ctx);
    ResetForFile(ctx);
    ReadThenImport(ctx, 1, read, import, CountAt::BeforeImport);
}

// ---------------------------------------------------------------------------------------------------------
struct SicomFields {
    Value CoCode, BatchID, FileNo, TempDept, TempRate, RegHours, OTHours;
    std::string Unused[4];
};

void ReadSicomCSV(RunContext& ctx) {
    SicomFields& f = ctx.state.Fields<SicomFields>();
    const std::array<Into, 11> record = {&f.CoCode,
                                         &f.BatchID,
                                         &f.FileNo,
                                         &f.TempDept,
                                         &f.TempRate,
                                         Into::Text(&f.RegHours),
                                         Into::Text(&f.OTHours),
                                         &f.Unused[0],
                                         &f.Unused[1],
                                         &f.Unused[2],
                                         &f.Unused[3]};
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT");
    OutputRec& r = ctx.rec;
    // The hours by their field and the export's heading.
    static constexpr NamedField kHours[] = {{6, "Reg Hours"}, {7, "O/T Hours"}};
    RecordPlaces places;
    ReadAll(
        ctx, [&] { return places.Read(ctx, 1, record); },
        [&] {
            places.Import(kHours, [&] {
                const bool heading = ctx.state.TCcount == 1;
                r.Employee_no = Value(Trim(f.FileNo.Text()));
                if (ctx.Checked("chkPayRate")) r.PayRate = Value(Trim(f.TempRate.Text()));
                if (ctx.Checked("chkBr")) r.Branch = Value(Trim(Format(f.BatchID, "00000")));
                if (ctx.Checked("chkDept")) r.Department = Value(Trim(f.TempDept.Text()));
                HoursLine(ctx, reg, f.RegHours, kHours[0].subject, heading);
                HoursLine(ctx, ot, f.OTHours, kHours[1].subject, heading);
            });
        });
}

// ---------------------------------------------------------------------------------------------------------
struct SonicFields {
    std::string Ssn, Unused1, Unused3, Unused4, Unused7, Unused8, Unused10, Unused11, Unused12;
    Value Reg, OT, Tips;
};

void ReadSonic(RunContext& ctx) {
    SonicFields& f = ctx.state.Fields<SonicFields>();
    const std::array<Into, 12> record = {
        &f.Unused1, &f.Ssn,     &f.Unused3, &f.Unused4,  Into::Text(&f.Reg), Into::Text(&f.OT),
        &f.Unused7, &f.Unused8, &f.Tips,    &f.Unused10, &f.Unused11,        &f.Unused12};
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT"), tips = Row(ctx, "Tips");
    // The export has no heading: the values by their field and what they are.
    static constexpr NamedField kValues[] = {
        {5, "the regular hours"}, {6, "the overtime hours"}, {9, "the tips"}};
    RecordPlaces places;
    ReadAll(
        ctx, [&] { return places.Read(ctx, 1, record); },
        [&] {
            places.Import(kValues, [&] {
                ctx.rec.SSN = Value(SonicSsn(f.Ssn));
                HoursLine(ctx, reg, f.Reg, kValues[0].subject, false);
                HoursLine(ctx, ot, f.OT, kValues[1].subject, false);
                TipsLine(ctx, tips, f.Tips, kValues[2].subject, false);
            });
        });
}

// ---------------------------------------------------------------------------------------------------------
// 21 values are used; Last Name, First Name, Store # and anything after them are dropped with their line.
struct SonicMicrosFields {
    std::array<std::string, 21> Text;
    Value Reg, OT, Tips;
    std::string Rest;
};

// The values of a record by the export's headings and their fields, named once.
const ValueName kMicrosReg{"Regular Hours", FieldNo(5)}, kMicrosOT{"Overtime Hours", FieldNo(7)},
    kMicrosTips{"Tips Paid", FieldNo(16)};

void ReadSonicMicrosV8(RunContext& ctx) {
    SonicMicrosFields& f = ctx.state.Fields<SonicMicrosFields>();
    std::array<Into, 21> record;
    for (size_t i = 0; i < record.size(); ++i) record[i] = Into(&f.Text[i]);
    record[4] = Into::Text(&f.Reg);
    record[6] = Into::Text(&f.OT);
    record[15] = Into(&f.Tips);
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT"), tips = Row(ctx, "Tips");
    ReadAll(
        ctx,
        [&] {
            return ReadLineRecord(ctx, 1, record, LineRest::Dropped, f.Rest, RestRule::MayBeAbsent,
                                  ShortLine::ReadsOn);
        },
        [&] {
            const bool heading = ctx.state.TCcount == 1;
            ctx.rec.SSN = Value(SonicSsn(f.Text[20]));
            HoursLine(ctx, reg, f.Reg, kMicrosReg, heading);
            HoursLine(ctx, ot, f.OT, kMicrosOT, heading);
            TipsLine(ctx, tips, f.Tips, kMicrosTips, heading);
        });
}

void BranchSicomCSV(RunContext& ctx) {
    ReadSicomCSV(ctx);
}
void BranchSonic(RunContext& ctx) {
    ReadSonic(ctx);
}
void BranchSonicMicrosV8(RunContext& ctx) {
    ReadSonicMicrosV8(ctx);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable SicomSonicBranches() {
    static const BranchEntry kBranches[] = {
        {"Sicom (.csv)", BranchSicomCSV},
        {"Sonic", BranchSonic},
        {"Sonic Micros v8", BranchSonicMicrosV8},
    };
    return kBranches;
}

}  // namespace zentio
