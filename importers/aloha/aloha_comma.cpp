// Aloha labour reports read as comma-separated records: "Aloha v5.3.13" (14 fields per employee and job,
// with a tipped-employee rule and a rate number by job), "Aloha v5.3.26" (the SUMMARY section, one line per
// employee) and "Aloha Labor Scheduler (5.3.19)" (14 fields per line, every line beginning with "0"; only
// the SUMMARY section is converted).
//
// A record is the next N fields wherever the lines break: a record written over two lines is one record,
// and a fault in one of its values names the line that holds the value. A record that ends inside a line,
// leaving fields that would begin the next record and shift every record after it, stops the run naming the
// line (unless the rules drop the rest of that line, or the record ends the report).
#include <array>
#include <string>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/keys.h"
#include "importers/common/line_records.h"
#include "importers/common/record_places.h"

namespace zentio {
namespace {

// ---- "Aloha v5.3.13" ----

// One record of the report. The rates, hours and tips are kept as the report writes them: the importer
// tells a zero by the report's own "0.00".
struct V5313Fields {
    Value ASempno, ASname, ASssn;
    std::string ASdate, ASjob, ASregRate, ASregHrs, ASotRate, ASotHrs, AStotHrs, AStotPay, AStips, ASblank1,
        ASblank2;
};

constexpr size_t kV5313Fields = 14;

// The next record. A record that ends inside a line is refused unless it is the "TOTALS:" record that ends
// the report.
ReadResult ReadV5313(RunContext& ctx, V5313Fields& f, RecordPlaces& record) {
    bool restOnLine = false;
    if (record.ReadPart(ctx, 1, kV5313Fields, restOnLine) == ReadResult::EndOfData)
        return ReadResult::EndOfData;
    const std::vector<Field>& fields = record.Fields();
    f.ASempno = fields[0].ToValue();
    f.ASname = fields[1].ToValue();
    f.ASssn = fields[2].ToValue();
    std::string* const texts[] = {&f.ASdate,   &f.ASjob,    &f.ASregRate, &f.ASregHrs,
                                  &f.ASotRate, &f.ASotHrs,  &f.AStotHrs,  &f.AStotPay,
                                  &f.AStips,   &f.ASblank1, &f.ASblank2};
    for (size_t i = 0; i < std::size(texts); ++i) *texts[i] = fields[i + 3].text;
    if (!(f.ASempno == Value("TOTALS:"))) record.EndRecord(ctx, 1);
    return ReadResult::Record;
}

// The rate number of a job, by its name in capitals.
std::string RateNumberOf(const std::string& job) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kJobs{
        {{"SERVER", "1"}, {"HOST", "2"}, {"BAR", "3"}, {"BANQUET", "4"}, {"TRAINING", "5"}}};
    const std::string upper = UCase(job);
    for (const auto& [name, number] : kJobs)
        if (upper == name) return std::string(number);
    return {};
}

void AlohaV5313(RunContext& ctx, const V5313Fields& f) {
    OutputRec& r = ctx.rec;
    // A record without an employee number belongs to the employee of the record before.
    if (NumericKey(f.ASempno)) {
        r.Employee_no = f.ASempno;
        r.Employee_Name = f.ASname;
        r.SSN = Value(Trim(Replace(f.ASssn.Text(), "-", "")));
    }
    ResetRecord(ctx, Keep::EmployeeNo | Keep::Name | Keep::SSN);
    r.Department = Value(f.ASjob);
    r.Job = Value(f.ASjob);
    r.RateNumber = Value(RateNumberOf(f.ASjob));

    // The values written, by the report's headings and their fields.
    static const ValueName kRate{"Rate", FieldNo(6)}, kHrs{"Hrs", FieldNo(7)}, kOtRate{"OT Rate", FieldNo(8)},
        kOtHrs{"OT Hrs", FieldNo(9)}, kTips{"Tips", FieldNo(12)};
    if (f.ASregHrs != "0.00") {
        const NamedValues named(ctx, &kHrs, nullptr, &kRate);
        r.Hours = Value(f.ASregHrs);
        if (f.ASregRate != "0.00") r.PayRate = Value(f.ASregRate);
        const bool tipped = f.ASregRate != "0.00" &&
                            IsTipped(ctx, Value(f.ASregRate), TipCompare::Below, TipValues::Currency);
        CategoryLine(ctx, tipped ? "WaitReg" : "Reg");
    }
    if (f.ASotHrs != "0.00") {
        const NamedValues named(ctx, &kOtHrs, nullptr, &kOtRate);
        r.Hours = Value(f.ASotHrs);
        r.PayRate = f.ASotRate != "0.00" ? Value(f.ASotRate) : Value();
        const bool tipped =
            f.ASotRate != "0.00" && IsTipped(ctx, Value(f.ASotRate), TipCompare::Below, TipValues::Currency);
        CategoryLine(ctx, tipped ? "WaitOT" : "OT");
    }
    if (f.AStips != "0.00") {
        r.PayRate = Value();
        RouteAmount(ctx, Row(ctx, "Tips"), Value(f.AStips), kTips);
    }
}

// The labour report's employee lines begin on its eighth line and run to the "TOTALS:" record; a page break
// inside them repeats two heading lines, recognised by a record whose date field is no date.
void BranchV5313(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    std::string dropped;
    for (int i = 0; i < 7; ++i)
        if (ReadLine(ctx, 1, dropped) == ReadResult::EndOfData)
            return;  // no employee lines: nothing to convert
    st.TCcount = 0;
    V5313Fields& f = st.Fields<V5313Fields>();
    RecordPlaces record;
    bool have = false;
    StopOnFailure(ctx, PlaceOf(ctx, 1), [&] { have = ReadV5313(ctx, f, record) == ReadResult::Record; });
    if (!have) return;
    // The first record's key is tested where it is read, so that a key holding a control character stops the
    // run naming its line.
    StopOnFailure(ctx, PlaceOf(ctx, 1, record.Line()),
                  [&] { record.Import([&] { RequireKeyWithoutControl(f.ASempno); }); });
    if (!NumericKey(f.ASempno)) {
        ctx.prompts.MsgBox(
            "Expected Employee Number in the 1st column of the 8th line.\r\rfound: " + f.ASempno.Text(),
            Buttons::Ok, "Zentio - Aloha v5.3.13 - Error Message");
        LeaveDispatch(ctx, RunFailure(Fault::UnexpectedLine)
                               .Subject("the line beginning with")
                               .Value(f.ASempno.Text())
                               .Expected("the report's first employee line (an employee number in its first "
                                         "field)")
                               .OnLine(record.Line()));
    }
    // The loop ends at the "TOTALS:" record wherever it stands (also right after a page break), or at the end
    // of the file: a report without that record ends there quietly, every record read converted.
    const Value totals("TOTALS:");
    bool first = true;  // f holds the first record, not yet converted
    ReadThenImport(
        ctx, 1,
        [&] {
            if (first) {
                first = false;
                return f.ASempno == totals ? ReadResult::EndOfData : ReadResult::Record;
            }
            if (ReadV5313(ctx, f, record) == ReadResult::EndOfData) return ReadResult::EndOfData;
            if (f.ASempno == totals) return ReadResult::EndOfData;
            if (!IsDate(f.ASdate)) {
                // A page break: two more heading lines, then the next employee record.
                for (int i = 0; i < 2; ++i)
                    if (ReadLine(ctx, 1, dropped) == ReadResult::EndOfData) return ReadResult::EndOfData;
                if (ReadV5313(ctx, f, record) == ReadResult::EndOfData) return ReadResult::EndOfData;
                if (f.ASempno == totals) return ReadResult::EndOfData;
            }
            return ReadResult::Record;
        },
        [&] { record.Import([&] { AlohaV5313(ctx, f); }); });
}

// ---- "Aloha v5.3.26" ----

// The SUMMARY section: three heading lines, then one record of 9 fields per employee (employee number, rate,
// regular hours, overtime hours, other-wage hours, other-wage amount, credit-card tips, declared tips, one
// unused field) up to the "TOTALS" record or the end of the file. A record may run over into the next line;
// the rest of the line after a record that gave lines is dropped. The rest after a record that gave none
// would begin the next record: the run stops there.
void AlohaV5326(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    OutputRec& r = ctx.rec;
    std::string& line = st.inRec;
    bool summary = false;
    StopOnFailure(ctx, PlaceOf(ctx, 1), [&] {
        while (!summary) {
            ReadLineBefore(ctx, 1, line, {"\"SUMMARY\" section"});
            summary = InStr(line, "SUMMARY") > 0;
        }
        for (int i = 0; i < 3; ++i) ReadLineBefore(ctx, 1, line, {"\"TOTALS\" line"});
    });
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT"), owh = Row(ctx, "Dbl"), decl = Row(ctx, "15"),
                   cc = Row(ctx, "16"), ow = Row(ctx, "17");
    constexpr size_t kFields = 9;
    RecordPlaces record;
    const std::vector<Field>& fields = record.Fields();
    bool stop = false, restOnLine = false;
    ReadThenImport(
        ctx, 1,
        [&] {
            if (stop) return ReadResult::EndOfData;
            // A report without its "TOTALS" record ends at the end of the file, as at that record.
            return record.ReadPart(ctx, 1, kFields, restOnLine);
        },
        [&] {
            record.Import([&] {
                const auto value = [&](size_t n) { return fields[n - 1].ToValue(); };
                const Value first = value(1);
                if (first == Value("TOTALS")) {
                    stop = true;  // the report ends here: what stands after it is not read
                    return;
                }
                bool wrote = false;
                if (NumericKey(first)) {
                    r.Employee_no = first;
                    r.PayRate = value(2);
                    // A value is named by its field, which the record's places give its own line.
                    static const ValueName kNames[] = {
                        {"the regular hours", FieldNo(3)},    {"the overtime hours", FieldNo(4)},
                        {"the other-wage hours", FieldNo(5)}, {"the other-wage amount", FieldNo(6)},
                        {"the CC tips", FieldNo(7)},          {"the declared tips", FieldNo(8)}};
                    const auto usable = [&](const Value& v, size_t field) {
                        const bool above = AboveZero(v, kNames[field - 3]);
                        wrote = wrote || above;
                        return above;
                    };
                    const Value otherHours(fields[4].text);  // read as text
                    if (usable(value(3), 3)) RouteHours(ctx, reg, value(3));
                    if (usable(value(4), 4)) RouteHours(ctx, ot, value(4));
                    if (usable(otherHours, 5)) RouteHours(ctx, owh, otherHours);
                    if (usable(value(8), 8)) RouteAmount(ctx, decl, value(8));
                    if (usable(value(7), 7)) RouteAmount(ctx, cc, value(7));
                    if (usable(value(6), 6)) RouteAmount(ctx, ow, value(6));
                }
                if (!restOnLine) return;
                if (!wrote) record.EndRecord(ctx, 1);
                std::string rest;
                ReadLine(ctx, 1, rest);  // the rest of the line after a record that gave lines
            });
        });
}

// ---- "Aloha Labor Scheduler (5.3.19)" ----

// Every line of this report is a record of 14 fields whose first field is "0"; a line that does not begin
// with "0" ends the report. Only the employee lines between "SUMMARY" (followed by three heading lines) and
// "TOTALS:" are converted: employee number 2, name 3, rate 8, regular hours 9, overtime 10, tips 12.
void AlohaLaborSched(RunContext& ctx) {
    OutputRec& r = ctx.rec;
    std::string dropped;
    StopOnFailure(ctx, PlaceOf(ctx, 1), [&] {
        for (int i = 0; i < 6; ++i) ReadLine(ctx, 1, dropped);
    });
    constexpr size_t kFields = 14;
    RecordPlaces record;
    const std::vector<Field>& f = record.Fields();
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT"), tips = Row(ctx, "Tips");
    bool summary = false;
    ReadThenImport(
        ctx, 1,
        [&] {
            bool restOnLine = false;
            if (record.ReadPart(ctx, 1, kFields, restOnLine) == ReadResult::EndOfData ||
                Trim(f[0].text) != "0")
                return ReadResult::EndOfData;
            record.EndRecord(ctx, 1);
            return ReadResult::Record;
        },
        [&] {
            record.Import([&] {
                const std::string word = Trim(f[1].text);
                if (word == "TOTALS:" && summary) summary = false;
                if (summary && NumericKey(word)) {
                    r.Employee_no = Value(word);
                    r.Employee_Name = Value(Trim(f[2].text));
                    r.PayRate = Value(Trim(f[7].text));
                    r.Amount = Value();
                    r.Hours = Value(Trim(f[8].text));
                    if (r.Hours.Text() != "0") CategoryLine(ctx, reg);
                    r.Hours = Value(Trim(f[9].text));
                    if (r.Hours.Text() != "0") CategoryLine(ctx, ot);
                    r.Hours = Value();
                    r.Amount = Value(Trim(f[11].text));
                    if (r.Amount.Text() != "0") CategoryLine(ctx, tips);
                }
                if (word == "SUMMARY" && !summary) {
                    summary = true;
                    for (int i = 0; i < 3; ++i) ReadLine(ctx, 1, dropped);
                }
            });
        });
}

void BranchAlohaV5313(RunContext& ctx) {
    BranchV5313(ctx);
}
void BranchAlohaV5326(RunContext& ctx) {
    AlohaV5326(ctx);
}
void BranchAlohaLaborSched(RunContext& ctx) {
    OpenRunFiles(ctx);
    AlohaLaborSched(ctx);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable AlohaCommaBranches() {
    static const BranchEntry kBranches[] = {
        {"Aloha v5.3.13", BranchAlohaV5313},
        {"Aloha v5.3.26", BranchAlohaV5326},
        {"Aloha Labor Scheduler (5.3.19)", BranchAlohaLaborSched},
    };
    return kBranches;
}

}  // namespace zentio
