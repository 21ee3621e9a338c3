// "Kronos v5a", "Kronos v6" and "Kronos v6 Column M": one comma-delimited stream of employee blocks whose
// rows carry 99 numbered value columns, mapped through the company's earning-code table.
//
// The file: four heading lines; the first employee's header (name, employee number and four more fields; v6
// layouts five more); per employee 100 fields that are not used; then rows. A row starts with a key field:
// a key whose first character, upper-cased, sorts below "A" (a digit, a blank, a sign, an empty key)
// starts a data row of 99 values (v6 layouts: one unused field before them); any other key is the name of
// the next employee, followed by the rest of that employee's header.
// The end of the file ends the import quietly before a row's key and inside the 100 unused fields; inside a
// row or a header it stops the run (their values would be lost).
// v6 layouts: every key is also the department of the lines of its row. "Kronos v6 Column M" also writes
// header field 7 (the column-M hours) through the Reg and OT rows, with header field 3 as department and the
// last character of header field 5 as shift.
#include <array>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/keys.h"
#include "importers/common/record_places.h"

namespace zentio {
namespace {

constexpr int kColumns = 99;
constexpr int kFieldsPerEmployee = 100;

enum class Layout { V5a, V6, V6M };

struct StreamFields {
    Value key;
    std::array<Value, 7> header;  // name, employee number, fields 3 .. 7 (v5a uses the first six)
    std::array<Value, kColumns + 1> values;
};

bool StartsDataRow(const Value& key) {
    const std::string t = key.Text();
    if (t.empty()) return true;
    return static_cast<unsigned char>(UCase(t.substr(0, 1))[0]) < static_cast<unsigned char>('A');
}

// A read that must deliver: inside an employee block the end of the data is a cut-off block. The targets end
// a record of `recordFields` fields begun by its key (a row, or a header after its first field), which must
// end its line; `places` notes where they stand, so that a row written over two lines names the line of the
// value that is wrong.
void ReadWhole(RunContext& ctx, RecordPlaces& places, std::span<const Into> targets, size_t recordFields,
               std::string_view what) {
    if (const size_t got = places.ReadOn(ctx, 1, targets); got < targets.size()) {
        const size_t before = recordFields - targets.size();  // the fields of the record read before these
        throw ShortRecord(ctx, 1, static_cast<int64_t>(before + got), static_cast<int64_t>(recordFields),
                          Unit::Fields, std::string(what));
    }
    places.EndRecord(ctx, 1);
}

// Column-M lines of "Kronos v6 Column M": the header's hours through Reg and OT, both when both are coded.
void ColumnMLines(RunContext& ctx, const StreamFields& f) {
    OutputRec& r = ctx.rec;
    const std::string shiftField = f.header[4].Text();
    const std::string last = Right(shiftField, 1);
    r.Shift = Value(IsNumeric(last) ? last : std::string("1"));
    const Value& m = f.header[6];
    // Column-M hours that are no number are not dropped without a word: the run stops naming them.
    // The header has just been read: its last field, the seventh, stands on the line last read.
    const ValueName what("the column-M hours", FieldNo(7));
    if (OnItsLine(LastLineOf(ctx, 1), [&] { return AboveZero(m, what); })) {
        r.Amount = Value();
        r.Department = f.header[2];
        r.Hours = Value(Format(Value(Trim(m.Text())), "###.00"));
        if (!Trim(ctx.Text("txtReg")).empty()) CategoryLine(ctx, "Reg");
        if (!Trim(ctx.Text("txtOT")).empty()) CategoryLine(ctx, "OT");
    }
    r.DorE = Value("E");
    r.Earning_Code = Value("?");
}

void KronosStream(RunContext& ctx, Layout layout, StopFacts& at) {
    OutputRec& r = ctx.rec;
    const bool v6 = layout != Layout::V5a;
    // The record starts as InitFiles left it; the employee's number and name and the line's values change as
    // the file goes on. The v5a lines carry shift 1.
    if (!v6) r.Shift = Value("1");

    StreamFields& f = ctx.state.Fields<StreamFields>();
    const size_t headerFields = v6 ? 7 : 6;
    std::vector<Into> header, restOfHeader, row;
    const std::vector<Into> restOfBlock(static_cast<size_t>(kFieldsPerEmployee - 1), Skip);
    for (size_t i = 0; i < headerFields; ++i) header.emplace_back(&f.header[i]);
    for (size_t i = 1; i < headerFields; ++i) restOfHeader.emplace_back(&f.header[i]);
    if (v6) row.push_back(Skip);
    for (int c = 1; c <= kColumns; ++c) row.emplace_back(&f.values[static_cast<size_t>(c)]);
    // The name of each value column in a stop, made once for the run: the check of every value of every row
    // refers to it and copies it only when it stops.
    std::array<std::string, kColumns + 1> categoryNames;
    for (int c = 1; c <= kColumns; ++c)
        categoryNames[static_cast<size_t>(c)] = "time category " + std::to_string(c);
    // The field of value column 1 in a row: after the key, and in v6 layouts the field not used.
    const size_t firstValue = v6 ? 3 : 2;
    RecordPlaces places;  // where the fields of the row or header being read stand
    RecordPlaces block;   // the block of fields that is not used, read as a record

    for (int i = 0; i < 4; ++i)
        if (ReadLine(ctx, 1, ctx.state.Build_String) == ReadResult::EndOfData) return;
    ctx.state.TCcount = 0;
    at.line = ctx.files.LineNumber(1);
    if (ReadFields(ctx, 1, header) == ReadResult::EndOfData) return;

    for (;;) {
        // A new employee: name and number from the header, then the block of fields that is not used.
        r.Employee_Name = f.header[0];
        // A header may be the last thing the file holds: its employee number is tested here, where its line
        // is current, not only when a row of it is written.
        RequireKeyWithoutControl(f.header[1]);
        r.Employee_no = Value(Format(f.header[1], "#######"));
        if (layout == Layout::V6M) ColumnMLines(ctx, f);
        // The block of fields that is not used: the end of the file inside it is the normal end of the
        // import (the block carries nothing; an export may end right after a header).
        const int64_t blockLine = ctx.files.LineNumber(1);
        if (block.ReadKey(ctx, 1, Skip) == ReadResult::EndOfData ||
            block.ReadOn(ctx, 1, restOfBlock) < restOfBlock.size())
            return;
        EndRecord(ctx, 1, static_cast<size_t>(kFieldsPerEmployee), blockLine);

        // Rows until the next employee's name or the end of the file.
        for (;;) {
            at.line = ctx.files.LineNumber(1);
            if (places.ReadKey(ctx, 1, &f.key) == ReadResult::EndOfData) return;
            at.line = ctx.files.LastReadLine(1);  // the row's key, past any blank lines before it
            if (v6) r.Department = f.key;
            if (!StartsDataRow(f.key)) break;
            ctx.state.TCcount += 1;
            ReadWhole(ctx, places, row, row.size() + 1, "a row");
            for (int c = 1; c <= kColumns; ++c) {
                const Value& v = f.values[static_cast<size_t>(c)];
                if (v.IsEmpty()) continue;  // most columns of a row: nothing to check or write
                const double* number = v.NumberIf();
                const size_t field = firstValue + static_cast<size_t>(c) - 1;
                const double n = number ? *number : places.At(field, [&] {
                    // A value column is named by its time category, the number the earning-code table gives
                    // it; a character no line can carry is named as such before the value is taken as a
                    // number.
                    return CheckedNumberOf(v,
                                           {categoryNames[static_cast<size_t>(c)].c_str(), FieldNo(field)});
                });
                if (n > 0) ColumnLine(ctx, c, v, "###.#0", "####.#0");
            }
        }
        f.header[0] = f.key;
        ReadWhole(ctx, places, restOfHeader, headerFields, "the header of employee " + f.key.Text());
    }
}

// The importer reads file 1 itself; a failure names the line of the row or header it stopped in.
void RunStream(RunContext& ctx, Layout layout) {
    OpenRunFiles(ctx);
    StopFacts at = PlaceOf(ctx, 1);
    try {
        KronosStream(ctx, layout, at);
    } catch (const std::exception& e) {
        StopRun(ctx, e, at);
    }
    ctx.files.Close(1);
}

void BranchKronosV5a(RunContext& ctx) {
    RunStream(ctx, Layout::V5a);
}
void BranchKronosV6(RunContext& ctx) {
    RunStream(ctx, Layout::V6);
}
void BranchKronosV6M(RunContext& ctx) {
    RunStream(ctx, Layout::V6M);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable KronosMatrixStreamBranches() {
    static const BranchEntry kBranches[] = {
        {"Kronos v5a", BranchKronosV5a},
        {"Kronos v6", BranchKronosV6},
        {"Kronos v6 Column M", BranchKronosV6M},
    };
    return kBranches;
}

}  // namespace zentio
