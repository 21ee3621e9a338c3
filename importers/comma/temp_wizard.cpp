// "Temp Wizard": a staffing export, one heading line then one 25-field record per employee and period:
// regular and overtime hours, two coded hours columns, a coded deduction, a coded earning and two memo
// amounts. Up to eight lines a record; a code the layout does not know is shown to the operator and written
// with the code as read (E/D letter E), so its hours or dollars are never dropped. Hours and amounts are
// written as the record has them, whatever they hold.
// A record is the next 25 fields wherever the lines break (a record written over two lines is one record); a
// line holding fields after a record's last would shift every record after it and stops the run, as does data
// that ends inside a record.
#include <array>
#include <string>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "importers/common/record_places.h"

namespace zentio {
namespace {

struct TempWizardRec {
    Value TW_EmpNo, TW_Seq, TW_RegHrs, TW_OTHrs, TW_Hrs3Code, TW_Hrs3, TW_AdjCode, TW_Mem1, TW_Mem2,
        TW_Hrs4Code, TW_Earn3Code, TW_Earn3;
    std::string TW_PayRate, TW_AdjAmt, TW_Hrs4, TW_Dept;
};

bool Given(const Value& v) {
    return !TextOf(v).empty();
}

struct CodeRow {
    std::string_view code, row;
};

// The row of a code, or the unknown-code message and a line with the code as read.
void CodedLine(RunContext& ctx, std::initializer_list<CodeRow> rows, const Value& codeValue,
               std::string_view prefix) {
    const std::string code = TextOf(codeValue);
    for (const CodeRow& c : rows)
        if (c.code == code) {
            CategoryLine(ctx, c.row);
            return;
        }
    ctx.rec.DorE = Value("E");
    UnknownCodeLine(ctx, UnknownCode::MessageThenInputCode, code,
                    std::string(prefix) + code + "\r\rfor EE# " + TextOf(ctx.rec.Employee_no),
                    "Unknown Code");
}

void TempWizard(RunContext& ctx, const TempWizardRec& f) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(Trim(TextOf(f.TW_EmpNo)));
    r.PayRate = Value(Format(Value(f.TW_PayRate), ".00"));
    r.Department = Value(f.TW_Dept);
    r.Seq = f.TW_Seq;  // the record's own sequence
    if (Given(f.TW_RegHrs)) {
        r.Hours = f.TW_RegHrs;
        CategoryLine(ctx, "Reg");
    }
    if (Given(f.TW_OTHrs)) {
        r.Hours = f.TW_OTHrs;
        CategoryLine(ctx, "OT");
    }
    if (Given(f.TW_Hrs3)) {
        r.Hours = f.TW_Hrs3;
        CodedLine(ctx, {{"DT", "Dbl"}}, f.TW_Hrs3Code, "Unknown Hours 3 Code: ");
    }
    if (!f.TW_Hrs4.empty()) {
        r.Hours = Value(f.TW_Hrs4);
        CodedLine(ctx, {{"H", "Hol"}, {"V", "Tips"}}, f.TW_Hrs4Code, "Unknown Hours 4 Code: ");
    }
    r.Hours = Value("");
    if (!f.TW_AdjAmt.empty()) {
        r.Amount = Value(f.TW_AdjAmt);
        CodedLine(ctx, {{"E", "AdjD"}}, f.TW_AdjCode, "Unknown Adjust Ded Code: ");
    }
    if (Given(f.TW_Earn3)) {
        r.Amount = Value(TextOf(f.TW_Earn3));
        CodedLine(ctx, {{"DT", "Dbl"}, {"H", "Hol"}, {"V", "Tips"}}, f.TW_Earn3Code,
                  "Unknown Earnings 3 Code: ");
    }
    if (Given(f.TW_Mem1)) {
        r.Amount = Value(TextOf(f.TW_Mem1));
        CategoryLine(ctx, "29");
    }
    if (Given(f.TW_Mem2)) {
        r.Amount = Value(TextOf(f.TW_Mem2));
        CategoryLine(ctx, "30");
    }
}

void BranchTempWizard(RunContext& ctx) {
    OpenRunFiles(ctx);
    TempWizardRec& f = ctx.state.Fields<TempWizardRec>();
    const std::array<Into, 25> record = {Skip,         Skip,           &f.TW_EmpNo,
                                         &f.TW_Seq,    Skip,           &f.TW_PayRate,
                                         &f.TW_RegHrs, &f.TW_OTHrs,    &f.TW_Hrs3Code,
                                         &f.TW_Hrs3,   &f.TW_AdjCode,  &f.TW_AdjAmt,
                                         Skip,         &f.TW_Mem1,     Skip,
                                         &f.TW_Mem2,   &f.TW_Hrs4Code, &f.TW_Hrs4,
                                         Skip,         Skip,           &f.TW_Earn3Code,
                                         &f.TW_Earn3,  Skip,           Skip,
                                         &f.TW_Dept};
    // The heading line names the columns.
    StopOnFailure(ctx, PlaceOf(ctx, 1), [&] { ReadLine(ctx, 1, ctx.state.inRec); });
    // A stop about the employee number names the line and field that hold it.
    static constexpr NamedField kValues[] = {{3, "the employee number"}};
    RecordPlaces places;
    ReadThenImport(
        ctx, 1, [&] { return places.Read(ctx, 1, record); },
        [&] { places.Import(kValues, [&] { TempWizard(ctx, f); }); });
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable TempWizardBranches() {
    static const BranchEntry kBranches[] = {
        {"Temp Wizard", BranchTempWizard},
    };
    return kBranches;
}

}  // namespace zentio
