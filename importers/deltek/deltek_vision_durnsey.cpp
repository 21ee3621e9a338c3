// Two Deltek exports:
//  - "Deltek Vision v7.2": comma-separated, a heading line, then records of 16 fields (wherever the lines
//    break) per employee and period with regular, overtime, vacation, sick and holiday hours in fixed
//    columns (a quoted name may hold a comma); the hours go out as written.
//  - "Deltek (Durnsey)": 131-character records (129 characters and a line break), each holding employee
//    number, E/D letter, earning code and hours separated by blanks; the export carries its own codes, so no
//    category row is used.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/cut_short.h"
#include "importers/common/fixed_fields.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"

namespace zentio {
namespace {

constexpr size_t kVisionFields = 16;

// An hours field gives a line unless it is "0": a number equal to zero (0, 0.00) or the text 0. Anything else
// (a quoted 0.00, an empty field) is handed to the writer, whose rule on zero values decides.
bool VisionZero(const Value& v) {
    if (const double* n = v.NumberIf()) return *n == 0;
    return v.Text() == "0";
}

struct VisionRecord {
    std::vector<Field> fields;
    std::string rest;
};

void BranchDeltekVision72(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    OpenRunFiles(ctx);
    r.PayRate = Value();
    r.Amount = Value();
    st.TCcount = 0;
    if (!ReadNextLine(ctx, 1, st.inRec)) return;
    static constexpr std::array<std::string_view, 5> kRows = {"Reg", "OT", "Tips", "Sales", "Hol"};
    VisionRecord& rec = st.Fields<VisionRecord>();
    const std::vector<Field>& f = rec.fields;
    // Sixteen fields a record, wherever the lines break.
    ReadThenImport(
        ctx, 1,
        [&] {
            RecordOverLines record(ctx, 1, rec.fields);
            if (record.Take(kVisionFields) == ReadResult::EndOfData) return ReadResult::EndOfData;
            record.Finish(LineRest::Stops);
            return ReadResult::Record;
        },
        [&] {
            // Name and hours go out as read; the employee number and the state are texts.
            r.Employee_Name = Value(f[2].text);
            r.Employee_no = Value(f[15].text);
            r.State = Value(f[5].text);
            for (size_t k = 0; k < kRows.size(); ++k) {
                const Field& hours = f[6 + k];
                if (!VisionZero(hours.ToValue()))
                    RouteHours(ctx, kRows[k], hours.text.empty() ? Value() : Value(hours.text));
            }
        });
}

// Four values separated by blanks, wherever they stand in the record.
constexpr RecordLayout kDurnseyLayout{{}, 4};

// A value that begins a number and holds no digit yet: a sign, a currency sign or a decimal point alone.
bool BegunNumber(std::string_view value) {
    return !value.empty() && value.find_first_not_of("+-$.") == std::string_view::npos;
}

void BranchDeltekDurnsey(RunContext& ctx) {
    OutputRec& r = ctx.rec;
    OpenRunFiles(ctx);
    std::string record;
    Value* const targets[] = {&r.Employee_no, &r.DorE, &r.Earning_Code, &r.Hours};
    ReadThenImport(
        ctx, 1, [&] { return ReadFixedRecord(ctx, 1, 131, record, kDurnseyLayout); },
        [&] {
            std::string rest = Replace(Replace(Replace(record, "\r\n", ""), "\r", ""), "\n", "");
            std::string value;
            size_t at = 0;  // where the value stands in the record
            for (Value* target : targets) {
                const size_t blanks = rest.find_first_not_of(' ');
                at += blanks == std::string::npos ? rest.size() : blanks;
                rest = Trim(rest);
                const size_t blank = rest.find(' ');
                value = rest.substr(0, blank);
                *target = Value(value);
                rest.erase(0, value.size());
                if (target != &r.Hours) at += value.size();
            }
            // The hours are named by the characters that hold them.
            const ValueName hours("the hours", CharactersFrom(static_cast<int64_t>(at) + 1,
                                                              static_cast<int64_t>(value.size())));
            // The hours are written as they stand. In the last record, read without its line end, hours that
            // are the start of a number and no number yet ("." of ".5") were cut by the end of the data:
            // unlike shorter hours, that shows.
            if (LastLineUnended(ctx, 1) && BegunNumber(value))
                throw RunFailure(Fault::CutShort).Named(hours).Value(value).OnLine(ctx.files.LastReadLine(1));
            const NamedValues named(ctx, &hours);
            WriteOutputRec(ctx);
        });
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable DeltekVisionDurnseyBranches() {
    static const BranchEntry kBranches[] = {
        {"Deltek Vision v7.2", BranchDeltekVision72},
        {"Deltek (Durnsey)", BranchDeltekDurnsey, nullptr, &kDurnseyLayout},
    };
    return kBranches;
}

}  // namespace zentio
