// Two Aloha exports that are tables rather than printed reports. "Aloha v6.5.44": a payroll batch
// (Co Code, Batch ID, File #, Temp Dept, Reg Hours, O/T Hours, Earnings 3 Code, Earnings 3 Amount, Memo Code,
// Memo Amount, Temp Rate), one record per employee and department, every line with division "1".
// "Aloha v6.7.22": fixed records of 129 characters, one per employee, job and pay type.
//
// A batch record is the next 11 fields wherever the lines break (a record written over two lines is one
// record, and a fault in one of its values names the line that holds it); a record that ends inside a line
// would shift every record after it and stops the run there.
#include <string>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/fixed_fields.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "importers/common/record_places.h"

namespace zentio {
namespace {

// ---- "Aloha v6.5.44" ----

void AlohaV6544(RunContext& ctx) {
    RunState& st = ctx.state;
    InitFiles(ctx);
    OutputRec& r = ctx.rec;
    r.Division = Value("1");  // every line of the batch, on the record as InitFiles left it
    st.TCcount = 0;
    Value fileNo, dept, reg, ot;
    std::string rate, e3AmountText;
    RecordPlaces record;
    const std::vector<Field>& fields = record.Fields();
    const auto read = [&] {
        bool restOnLine = false;
        if (record.ReadPart(ctx, 1, 11, restOnLine) == ReadResult::EndOfData) return ReadResult::EndOfData;
        if (restOnLine) record.EndRecord(ctx, 1);
        fileNo = fields[2].ToValue();
        dept = fields[3].ToValue();
        reg = fields[4].ToValue();
        ot = fields[5].ToValue();
        e3AmountText = fields[7].text;
        rate = fields[10].text;
        return ReadResult::Record;
    };
    bool heading = false;
    StopOnFailure(ctx, PlaceOf(ctx, 1), [&] { heading = read() == ReadResult::Record; });
    if (!heading) return;
    st.TCcount += 1;  // the heading record counts too
    const RowBoxes tips = Row(ctx, "Tips");
    // A fault in a value of a record written over lines names the line that holds it.
    ReadThenImport(ctx, 1, read, [&] {
        record.Import([&] {
            r.Amount = Value();
            r.Employee_no = fileNo;
            r.Department = dept;
            r.Hours = reg;
            r.PayRate = Value(rate);
            if (!r.Hours.IsEmpty()) CategoryLine(ctx, RegRowFor(ctx, r.PayRate));
            r.Hours = ot;
            r.PayRate = Value(rate);
            if (!r.Hours.IsEmpty()) CategoryLine(ctx, OtRowFor(ctx, r.PayRate));
            r.Hours = Value();
            r.Amount = Value(e3AmountText);
            if (!e3AmountText.empty()) CategoryLine(ctx, tips);
        });
    });
}

// ---- "Aloha v6.7.22" ----

// Aloha6722Rec: records of 127 characters and the line end.
constexpr int kRecordLength = 127;
constexpr FixedField kEmpNo{"employee number", 1, 6};
constexpr FixedField kName{"name", 7, 25};
constexpr FixedField kJob{"job", 32, 6};
constexpr FixedField kDorE{"E/D letter and blank", 51, 2};
constexpr FixedField kPayType{"pay type", 53, 1};
constexpr FixedField kRate{"rate", 54, 9};
constexpr FixedField kHours{"hours", 63, 8};
constexpr FixedField kAmount{"amount", 81, 9};
// The fields the importer takes (the name and the E/D letter are not read).
constexpr FixedField kFields[] = {kEmpNo, kJob, kPayType, kRate, kHours, kAmount};
constexpr RecordLayout kLayout{kFields};

// Rate, hours and amount: empty when blank, else the number with two decimals ("0007.2500" gives "7.25");
// a field that is no number is used as it stands.
Value FixedNumber(const std::string& field) {
    if (Trim(field).empty()) return Value();
    return Value(Trim(Format(Value(field), "0.00")));
}

void AlohaV6722(RunContext& ctx) {
    OpenRunFiles(ctx);
    OutputRec& r = ctx.rec;
    std::string rec;
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT"), tips = Row(ctx, "Tips");
    ReadThenImport(
        ctx, 1, [&] { return ReadFixedRecord(ctx, 1, kRecordLength, rec, kLayout); },
        [&] {
            ResetRecord(ctx);
            r.Employee_no = Value(Take(rec, kEmpNo));  // as it stands: a short number keeps its blanks
            r.Branch = Value(Take(rec, kJob));
            r.PayRate = FixedNumber(Take(rec, kRate));
            r.Hours = FixedNumber(Take(rec, kHours));
            r.Amount = FixedNumber(Take(rec, kAmount));
            const std::string type = Take(rec, kPayType);
            if (type == "1")
                CategoryLine(ctx, reg);
            else if (type == "2")
                CategoryLine(ctx, ot);
            else if (type == "T")
                CategoryLine(ctx, tips);
        });
}

void BranchAlohaV6544(RunContext& ctx) {
    AlohaV6544(ctx);
}
void BranchAlohaV6722(RunContext& ctx) {
    AlohaV6722(ctx);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable AlohaV65Branches() {
    static const BranchEntry kBranches[] = {
        {"Aloha v6.5.44", BranchAlohaV6544},
        {"Aloha v6.7.22", BranchAlohaV6722, nullptr, &kLayout},
    };
    return kBranches;
}

}  // namespace zentio
