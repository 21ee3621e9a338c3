// "Timeclock Plus v4.2.2.206": the payroll batch export, one comma-separated line of 52 columns per employee
// after a heading line. Regular and overtime hours have columns of their own; nine pay-code/value pairs are
// mapped by their code to the numbered rows 29 to 37, an unlisted code going out as an "E" line under the
// code itself. Every value is written as hours, exactly as read.
//
// A line is one record: a line cut short stops the run naming it, rather than taking its missing columns
// from the next employee's line (which would write them under the wrong employee).
#include <array>
#include <string>
#include <string_view>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/keys.h"
#include "importers/common/line_records.h"

namespace zentio {
namespace {

struct CodeRow {
    std::string_view code;
    std::string_view row;
};

// Exact, case-sensitive comparison of the code as read.
constexpr std::array<CodeRow, 9> kPairRows = {{{"S", "29"},
                                               {"P", "30"},
                                               {"H", "31"},
                                               {"J", "32"},
                                               {"N", "33"},
                                               {"D", "34"},
                                               {"19", "35"},
                                               {"A", "36"},
                                               {"F", "37"}}};

struct BatchFields {
    Value reg, ot;  // every value is written as the export has it (08.50 stays 08.50)
    // Codes are kept as text: a code such as 05 is an earning code, not the number 5.
    std::array<std::string, 8> code;  // pairs 1 to 8
    std::array<Value, 8> value;       // pairs 1 to 8; the memo pair's value is text
    std::string memoCode, memoValue;  // the memo pair is held as text
    std::string rest;
};

bool Blank(const Value& v) {
    return Trim(v.Text()).empty();
}

void WriteHours(RunContext& ctx, const Value& hours) {
    ctx.rec.Hours = hours;
    WriteOutputRec(ctx);
}

void WritePair(RunContext& ctx, const std::string& text, const Value& hours) {
    for (const CodeRow& entry : kPairRows) {
        if (entry.code == text) {
            ctx.rec.DorE = Value(ctx.Text(EdBox(entry.row)));
            ctx.rec.Earning_Code = Value(ctx.Text(CodeBox(entry.row)));
            WriteHours(ctx, hours);
            return;
        }
    }
    ctx.rec.DorE = Value("E");
    ctx.rec.Earning_Code = Value(text);
    WriteHours(ctx, hours);
}

void ImportBatchLine(RunContext& ctx, const BatchFields& f) {
    OutputRec& r = ctx.rec;
    r.Amount = Value();
    if (!NumericKey(r.Employee_no)) return;  // the heading line
    if (!Blank(f.reg)) {
        r.DorE = Value(ctx.Text(EdBox("Reg")));
        r.Earning_Code = Value(ctx.Text(CodeBox("Reg")));
        WriteHours(ctx, f.reg);
    }
    if (!Blank(f.ot)) {
        r.DorE = Value(ctx.Text(EdBox("OT")));
        r.Earning_Code = Value(ctx.Text(CodeBox("OT")));
        WriteHours(ctx, f.ot);
    }
    for (size_t k = 0; k < 8; ++k)
        if (!Blank(f.value[k])) WritePair(ctx, f.code[k], f.value[k]);
    if (!Trim(f.memoValue).empty()) WritePair(ctx, f.memoCode, Value(f.memoValue));
}

void BranchTimeclockPlusBatch(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    OutputRec& r = ctx.rec;
    st.TCcount = 0;

    BatchFields& f = st.Fields<BatchFields>();
    const Into S = Skip;
    const std::array<Into, 48> targets = {S,
                                          S,
                                          Into::Text(&r.Employee_no),
                                          S,
                                          S,
                                          S,
                                          S,
                                          S,
                                          Into::Text(&f.reg),
                                          Into::Text(&f.ot),  // 1-10
                                          &f.code[0],
                                          Into::Text(&f.value[0]),
                                          &f.code[1],
                                          Into::Text(&f.value[1]),
                                          &f.code[2],
                                          Into::Text(&f.value[2]),  // 11-16
                                          &f.code[3],
                                          Into::Text(&f.value[3]),
                                          &f.code[4],
                                          Into::Text(&f.value[4]),  // 17-20
                                          S,
                                          S,
                                          S,
                                          S,
                                          S,
                                          S,
                                          S,
                                          S,  // 21-28
                                          &f.code[5],
                                          Into::Text(&f.value[5]),
                                          S,
                                          S,
                                          S,
                                          S,
                                          S,
                                          S,  // 29-36
                                          &f.code[6],
                                          Into::Text(&f.value[6]),
                                          S,
                                          S,
                                          S,
                                          S,
                                          S,
                                          S,  // 37-44
                                          &f.code[7],
                                          Into::Text(&f.value[7]),
                                          &f.memoCode,
                                          &f.memoValue};  // 45-48
    ReadThenImport(
        ctx, 1,
        [&] {
            r.Employee_no = Value();
            // Every line holds the replacement and adjustment columns after the memo pair: data that end
            // with the memo amount were cut inside it.
            return ReadLineRecord(ctx, 1, targets, LineRest::Dropped, f.rest, RestRule::Required);
        },
        [&] { ImportBatchLine(ctx, f); });
}

// ---------------------------------------------------------------------------------------------------------
// "Timeclock Plus Pelwick": a heading line, then Number, Export Code, SSN, Job Code, Regular, Overtime #1,
// Overtime #2. The job code picks fixed earning codes; no row of the window is read.
struct PelwickJob {
    std::string_view job, regCode, otCode;
    bool secondOvertime;  // the overtime hours are in Overtime #2
};

constexpr std::array<PelwickJob, 8> kPelwickJobs = {{{"7", "11", "11", true},
                                                     {"10", "07", "07", false},
                                                     {"50", "01", "02", false},
                                                     {"20", "12", "12", false},
                                                     {"100", "04", "04", false},
                                                     {"120", "13", "13", false},
                                                     {"140", "06", "06", false},
                                                     {"150", "08", "08", false}}};

struct PelwickFields {
    std::string job;  // compared as read: "07" is not job 7
    Value reg, ot1;   // written as the export has them (8.00 stays 8.00)
    std::string ot2, rest;
};

void WriteCoded(RunContext& ctx, std::string_view code, const Value& hours) {
    ctx.rec.DorE = Value("E");
    ctx.rec.Earning_Code = Value(code);
    WriteHours(ctx, hours);
}

void ImportPelwickLine(RunContext& ctx, const PelwickFields& f) {
    for (const PelwickJob& entry : kPelwickJobs) {
        if (entry.job != f.job) continue;
        if (!ReadsAsZero(f.reg)) WriteCoded(ctx, entry.regCode, f.reg);
        // Overtime #2 is a text field: only the text "0" is zero there.
        const bool otZero = entry.secondOvertime ? f.ot2 == "0" : ReadsAsZero(f.ot1);
        if (!otZero) WriteCoded(ctx, entry.otCode, entry.secondOvertime ? Value(f.ot2) : f.ot1);
        return;
    }
}

void BranchTimeclockPlusPelwick(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    OutputRec& r = ctx.rec;
    st.TCcount = 0;
    PelwickFields& f = st.Fields<PelwickFields>();
    std::string heading;
    if (ReadLine(ctx, 1, heading) == ReadResult::EndOfData) return;
    const std::array<Into, 7> targets = {Into::Text(&r.Employee_no), Skip,  Skip, &f.job, Into::Text(&f.reg),
                                         Into::Text(&f.ot1),         &f.ot2};
    ReadThenImport(
        ctx, 1, [&] { return ReadLineRecord(ctx, 1, targets, LineRest::Stops, f.rest); },
        [&] { ImportPelwickLine(ctx, f); });
}

// ---------------------------------------------------------------------------------------------------------
// "Timeclock Plus v4.2": employee number, name, team, pay code, hours; one line per input line.
constexpr std::array<CodeRow, 3> kV42Rows = {{{"Reg", "Reg"}, {"Private", "Sales"}, {"Request", "Disb"}}};

struct V42Fields {
    std::string payCode, rest;
};

void ImportV42Line(RunContext& ctx, const V42Fields& f) {
    OutputRec& r = ctx.rec;
    if (!NumericKey(r.Employee_no)) return;  // a heading line
    const std::string code = Trim(f.payCode);
    r.DorE = Value("E");
    r.Earning_Code = Value(code);
    for (const CodeRow& entry : kV42Rows) {
        if (entry.code == code) {
            r.DorE = Value(ctx.Text(EdBox(entry.row)));
            r.Earning_Code = Value(ctx.Text(CodeBox(entry.row)));
            break;
        }
    }
    WriteOutputRec(ctx);
}

void BranchTimeclockPlusV42(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    OutputRec& r = ctx.rec;
    st.TCcount = 0;
    V42Fields& f = st.Fields<V42Fields>();
    // Employee number, name, team and hours go out as the export wrote them (000123, 08.50).
    const std::array<Into, 5> targets = {Into::Text(&r.Employee_no), Into::Text(&r.Employee_Name),
                                         Into::Text(&r.Team), &f.payCode, Into::Text(&r.Hours)};
    ReadThenImport(
        ctx, 1, [&] { return ReadLineRecord(ctx, 1, targets, LineRest::Stops, f.rest); },
        [&] { ImportV42Line(ctx, f); });
}

// ---------------------------------------------------------------------------------------------------------
// "Timeclock Plus (Dar-Ora)": a heading line, then Export Code, Full Name, SSN, Job Code, Rate, Reg,
// Overtime 1, Overtime 2, Track1 per employee and job. A numeric job code is worked time (rows Reg, OT, 16);
// a letter code is absence time on the row of that code (regular hours only). A line without a name
// belongs to the employee of the last named line.
constexpr std::array<CodeRow, 11> kAbsenceRows = {{{"V", "Sales"},
                                                   {"WC", "Misc"},
                                                   {"H", "Hol"},
                                                   {"S", "Disb"},
                                                   {"F", "Abs"},
                                                   {"JD", "19"},
                                                   {"LOA", "20"},
                                                   {"SUS", "21"},
                                                   {"OFF", "22"},
                                                   {"UNEX OFF", "23"},
                                                   {"NC OFF", "37"}}};

struct DarOraFields {
    Value reg, ot1, ot2;  // written as the export has them (80.00 stays 80.00)
    std::string track1, rest;
    Value lastName, lastEmpNo;  // the employee of the last named line
};

// The row's code box with a numeric code given at least two digits ("8" -> "08"); other text unchanged.
void WriteDarOraRow(RunContext& ctx, std::string_view row, const Value& hours) {
    OutputRec& r = ctx.rec;
    const std::string code = ctx.Text(CodeBox(row));
    r.DorE = Value(ctx.Text(EdBox(row)));
    r.Earning_Code = Value(IsNumeric(code) ? Format(Value(code), "00") : code);
    r.Amount = Value();
    WriteHours(ctx, hours);
}

void ImportDarOraLine(RunContext& ctx, DarOraFields& f) {
    static const ValueName kRegular{"the regular hours", FieldNo(6)},
        kOvertime1{"the overtime 1 hours", FieldNo(7)}, kOvertime2{"the overtime 2 hours", FieldNo(8)};
    OutputRec& r = ctx.rec;
    if (!Trim(r.Employee_Name.Text()).empty()) {
        f.lastName = r.Employee_Name;
        f.lastEmpNo = r.Employee_no;
    } else {
        r.Employee_Name = f.lastName;
        r.Employee_no = f.lastEmpNo;
    }
    r.SSN = Value();
    const std::string job = Trim(r.Job.Text());
    // Hours above 0 are written; hours that are neither blank nor a number stop the record, naming them.
    if (IsNumeric(job)) {
        if (AboveZero(f.reg, kRegular)) {
            const NamedValues named(ctx, &kRegular);
            WriteDarOraRow(ctx, "Reg", f.reg);
        }
        if (AboveZero(f.ot1, kOvertime1)) {
            const NamedValues named(ctx, &kOvertime1);
            WriteDarOraRow(ctx, "OT", f.ot1);
        }
        if (AboveZero(f.ot2, kOvertime2)) {
            const NamedValues named(ctx, &kOvertime2);
            WriteDarOraRow(ctx, "16", f.ot2);
        }
        return;
    }
    const std::string upper = UCase(job);
    for (const CodeRow& entry : kAbsenceRows) {
        if (entry.code == upper) {
            if (AboveZero(f.reg, kRegular)) {
                const NamedValues named(ctx, &kRegular);
                WriteDarOraRow(ctx, entry.row, f.reg);
            }
            return;
        }
    }
}

void BranchTimeclockPlusDarOra(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    OpenRunFiles(ctx);
    DarOraFields& f = st.Fields<DarOraFields>();
    f.lastName = Value();
    f.lastEmpNo = Value();
    std::string heading;
    if (ReadLine(ctx, 1, heading) == ReadResult::EndOfData) return;  // an empty input converts nothing
    // Employee number, name, job code and pay rate go out as the export wrote them (0901, 0100, 09.50).
    const std::array<Into, 9> targets = {
        Into::Text(&r.Employee_no), Into::Text(&r.Employee_Name), Into::Text(&r.SSN),
        Into::Text(&r.Job),         Into::Text(&r.PayRate),       Into::Text(&f.reg),
        Into::Text(&f.ot1),         Into::Text(&f.ot2),           &f.track1};
    ReadThenImport(
        ctx, 1, [&] { return ReadLineRecord(ctx, 1, targets, LineRest::Stops, f.rest); },
        [&] { ImportDarOraLine(ctx, f); });
}

constexpr BranchEntry kBranches[] = {
    {"Timeclock Plus v4.2.2.206", BranchTimeclockPlusBatch},
    {"Timeclock Plus Pelwick", BranchTimeclockPlusPelwick},
    {"Timeclock Plus v4.2", BranchTimeclockPlusV42},
    {"Timeclock Plus (Dar-Ora)", BranchTimeclockPlusDarOra},
};

}  // namespace

BranchTable TimeclockPlusExportBranches() {
    return kBranches;
}

}  // namespace zentio
