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
#include "importers/common/fixed_fields.h"
#include "importers/common/frame.h"

namespace zentio {
namespace {

// ---------------------------------------------------------------------------------------------------------
// "ADI"
struct AdiFields {
    std::string ADIrec;
    int64_t ADIcounter = 0;  // position of the value being read
};

struct AdiColumn {
    int column;
    std::string value;
};

// The line: employee number, last and first name, then groups of 12 from position 50: a 3-character code
// (the first is the code before the first value, "$$" ends the values) and a 9-character value.
constexpr FixedField kEmpNo{"employee number", 1, 9};
constexpr FixedField kLastName{"last name", 10, 20};
constexpr FixedField kFirstName{"first name", 30, 20};
constexpr FixedField kFirstCode{"code", 50, 3};

// The columns of the line whose value is above zero. The whole line is checked before any of its lines is
// written: a value that is not a number, or a line that ends before its "$$" group (it has lost its end, so
// its values cannot be trusted), stops the run with none of the record's lines in the import file.
std::vector<AdiColumn> ValuedColumns(RunContext& ctx, AdiFields& f) {
    const std::string& line = f.ADIrec;
    std::vector<AdiColumn> valued;
    int column = 1;
    std::string code = Take(line, kFirstCode);
    f.ADIcounter = 53;
    while (Left(code, 2) != "$$") {
        // The line ends where the next group would begin: it was cut short, or split by a line break.
        if (f.ADIcounter > static_cast<int64_t>(line.size()))
            throw EndsEarly(ctx, 1)
                .Named({"the next group, a code and its value or the \"$$\" total",
                        CharactersFrom(f.ADIcounter - 3, 12)})
                .Holds(static_cast<int64_t>(line.size()), f.ADIcounter + 8, Unit::Characters);
        std::string value = Mid(line, f.ADIcounter, 9);
        if (!IsNumeric(value)) {
            // The value is named by the code before it ("OT"), as the operator finds it in the line.
            const std::string named = Trim(code).empty() ? "a blank code" : "code \"" + Trim(code) + "\"";
            throw NotANumber({named, CharactersFrom(f.ADIcounter, 9)}, value);
        }
        if (CDbl(value) > 0) valued.push_back({column, std::move(value)});
        code = Mid(line, f.ADIcounter + 9, 3);
        f.ADIcounter += 12;
        ++column;
    }
    return valued;
}

void ADI(RunContext& ctx, AdiFields& f) {
    const std::vector<AdiColumn> valued = ValuedColumns(ctx, f);
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    const std::string& line = f.ADIrec;
    r.Employee_no = Value(Format(Value(Take(line, kEmpNo)), "#######"));
    r.Employee_Name = Value(TakeTrimmed(line, kLastName) + ", " + TakeTrimmed(line, kFirstName));
    for (const AdiColumn& c : valued) ColumnLine(ctx, c.column, Value(c.value), "###.#0", "####.#0");
}

// Every line is a record, the first and the last included.
void BranchADI(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    AdiFields& f = st.Fields<AdiFields>();
    ImportThenRead(
        ctx, 1, [&] { return ReadLine(ctx, 1, f.ADIrec); }, [&] { ADI(ctx, f); });
}

// ---------------------------------------------------------------------------------------------------------
// "ADI v9.4.1": records of 127 characters and the line end.
constexpr int kAdi941Length = 127;
constexpr FixedField k941EmpNo{"employee number", 1, 6};
constexpr FixedField k941Name{"name", 7, 25};
constexpr FixedField k941Dept{"department", 32, 6};
constexpr FixedField k941DorE{"E/D letter", 51, 1};
constexpr FixedField k941Code{"earning code", 52, 2};
constexpr FixedField k941Hours{"hours", 64, 7};
// The fields the importer takes (the name is not written).
constexpr FixedField k941Fields[] = {k941EmpNo, k941Dept, k941DorE, k941Code, k941Hours};
constexpr RecordLayout k941Layout{k941Fields};

struct Adi941Fields {
    std::string ADI941Rec;
};

// One line per record whose hours are a number above zero; hours are written as the record holds them,
// trimmed. Hours below one are hours like any other (0000.40 gives a line of 0000.40).
void ADI941(RunContext& ctx, const Adi941Fields& f) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    const std::string& rec = f.ADI941Rec;
    r.Employee_no = Value(TakeTrimmed(rec, k941EmpNo));
    r.DorE = Value(Take(rec, k941DorE));  // as the record holds it: a blank letter stays a blank
    r.Earning_Code = Value(TakeTrimmed(rec, k941Code));
    r.Department = Value(TakeTrimmed(rec, k941Dept));
    const std::string hours = Take(rec, k941Hours);
    // Blank hours carry nothing; hours that are no number stop the record, naming them.
    if (AboveZero(Value(hours), {"the hours", CharactersFrom(k941Hours.start, k941Hours.width)})) {
        r.Hours = Value(Trim(hours));
        WriteOutputRec(ctx);
    }
}

void BranchADI941(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    Adi941Fields& f = st.Fields<Adi941Fields>();
    ReadThenImport(
        ctx, 1, [&] { return ReadFixedRecord(ctx, 1, kAdi941Length, f.ADI941Rec, k941Layout); },
        [&] { ADI941(ctx, f); });
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable AdiBranches() {
    static const BranchEntry kBranches[] = {
        {"ADI", BranchADI},
        {"ADI v9.4.1", BranchADI941, nullptr, &k941Layout},
    };
    return kBranches;
}

}  // namespace zentio
