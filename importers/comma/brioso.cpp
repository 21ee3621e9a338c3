// "Brioso": a comma-delimited export in which every record starts with the employee number and a record type.
//   0  employee: number and name (19 further fields, only the name used) - starts a new employee
//   1  hours of the employee per job and department: job, department, hours type, hours, pay rate, pay, tips
//   2  anything else of the export: the rest of its line is dropped
// Only type 1 records with hours write a line; the hours type picks the category row.
//
// A record is the next fields of the file wherever the lines break, as many as its type needs, so a record
// written over two lines is one record. Columns after a record on its own line are dropped; a record read on
// from a short line that ends inside the next line (which then holds a record of its own) stops the run
// naming that line, as does a record type that is no number or one the export does not define (3 and above,
// or below 0): such a line may carry hours, and dropping it as a type 2 line would lose them without a word.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"

namespace zentio {
namespace {

constexpr size_t kEmployeeFields = 19;  // after the number and type: the name and 18 more
constexpr size_t kHoursFields = 7;      // after the number and type: job, department, hours type, hours,
                                        // pay rate, pay, tips

// Hours type (trimmed, compared exactly) -> category row.
constexpr std::pair<std::string_view, std::string_view> kHoursTypes[] = {
    {"1", "Reg"},  {"2", "OT"}, {"3", "Dbl"}, {"4", "Misc"}, {"5", "Sales"}, {"6", "Hol"},
    {"7", "Disb"}, {"8", "15"}, {"9", "17"},  {"10", "19"},  {"11", "21"},
};

std::string_view RowOfHoursType(std::string_view type) {
    for (const auto& [t, row] : kHoursTypes)
        if (t == type) return row;
    return {};
}

struct BriosoRecord {
    std::vector<Field> fields;
    int64_t type = 0;
};

// The next record: its number and type, then the fields its type needs. The record is counted as soon as it
// has begun, whatever it turns out to hold.
ReadResult ReadBriosoRecord(RunContext& ctx, BriosoRecord& rec) {
    RecordOverLines record(ctx, 1, rec.fields);
    if (record.Take(2) == ReadResult::EndOfData) return ReadResult::EndOfData;
    ctx.state.TCcount += 1;
    const std::string type = Trim(rec.fields[1].text);
    const std::optional<int64_t> kind = WholeNumber(type);
    if (!kind || *kind < 0 || *kind > 2)
        throw RunFailure(Fault::NotOfItsKind)
            .Named({"the record type", FieldNo(2)})
            .Value(rec.fields[1].text)
            .Expected("one of the export's record types (0 employee, 1 hours, 2 other)")
            .OnLine(ctx.files.LastReadLine(1));
    rec.type = *kind;
    if (rec.type == 0) record.Take(kEmployeeFields);
    if (rec.type == 1) record.Take(kHoursFields);
    // Type 2: the rest of the line dropped. Employee and hours records end with their last field: values
    // after it stop the run naming the line.
    record.Finish(rec.type == 2 ? LineRest::Dropped : LineRest::Stops);
    return ReadResult::Record;
}

void Brioso(RunContext& ctx, const BriosoRecord& rec) {
    OutputRec& r = ctx.rec;
    const std::vector<Field>& fields = rec.fields;
    if (rec.type == 0) {
        ResetRecord(ctx);
        r.Employee_no = Value(Trim(fields[0].text));
        r.Employee_Name = fields[2].ToValue();
    } else if (rec.type == 1) {
        r.PayRate = fields[6].ToValue();
        r.Department = Value(Format(fields[3].ToValue(), "000"));
        r.Job = Value(Format(fields[2].ToValue(), "000"));
        const std::string hours = Trim(fields[5].text);
        const std::string_view row = RowOfHoursType(Trim(fields[4].text));
        if (hours != "0" && !row.empty()) RouteHours(ctx, row, Value(hours));
    }
}

void BranchBrioso(RunContext& ctx) {
    OpenRunFiles(ctx);
    BriosoRecord& rec = ctx.state.Fields<BriosoRecord>();
    ReadThenImport(
        ctx, 1, [&] { return ReadBriosoRecord(ctx, rec); }, [&] { Brioso(ctx, rec); }, CountAt::Never);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable BriosoBranches() {
    static const BranchEntry kBranches[] = {
        {"Brioso", BranchBrioso},
    };
    return kBranches;
}

}  // namespace zentio
