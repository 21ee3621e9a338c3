// Infotronics exports:
//  - "Infotronics AE 1.0.3": comma-separated, one heading line, then per employee name, seven hours columns
//    and the social security number (no employee number);
//  - "Infotronics": a comma-separated report of 33 fields per employee after a 33-field heading, ended by a
//    record named "TOTAL"; six hours columns and a salary amount are converted;
//  - "Infotronics 2": fixed columns, one pay type per line; the pay type's E/D letter and earning code come
//    from "ECodes.txt" in the input folder (pay-type name, E/D letter, earning code per entry).
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/run.h"
#include "conversion/writers.h"
#include "importers/common/cut_short.h"
#include "importers/common/first_row.h"
#include "importers/common/fixed_fields.h"
#include "importers/common/frame.h"
#include "importers/common/side_entries.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

// An hours value counts when its number is not 0; empty counts as 0, a text that is no number stops the run
// naming the column.
bool NotZero(std::string_view value, const ValueName& what) {
    return NumberOf(Value(Trim(value)), what) != 0;
}

struct InfotronicsAEFields {
    std::string Irec, Employee_Name, Ireg, Iot, Ivaca, Isal, Ihol, Ijury, Iberev, SSN;
};

void InfotronicsAEv103(RunContext& ctx, const InfotronicsAEFields& f) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_Name = Value(f.Employee_Name);
    r.SSN = Value(Replace(f.SSN, "-", ""));
    struct Column {
        const std::string* value;
        std::string_view row;
        const ValueName& what;
    };
    // The columns by their headings and fields, named once.
    static const ValueName kNames[] = {{"Regular hours", FieldNo(2)},    {"Overtime hours", FieldNo(3)},
                                       {"Vacation hours", FieldNo(4)},   {"Salary hours", FieldNo(5)},
                                       {"Holiday hours", FieldNo(6)},    {"Jury duty hours", FieldNo(7)},
                                       {"Bereavement hours", FieldNo(8)}};
    const Column columns[] = {{&f.Ireg, "Reg", kNames[0]},   {&f.Iot, "OT", kNames[1]},
                              {&f.Ivaca, "Tips", kNames[2]}, {&f.Isal, "Sales", kNames[3]},
                              {&f.Ihol, "Hol", kNames[4]},   {&f.Ijury, "Misc", kNames[5]},
                              {&f.Iberev, "Disb", kNames[6]}};
    for (const Column& c : columns)
        if (NotZero(*c.value, c.what)) RouteHours(ctx, c.row, Value(Trim(*c.value)), c.what);
}

void RunInfotronicsAE(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    InfotronicsAEFields& f = st.Fields<InfotronicsAEFields>();
    // The heading line.
    StopOnFailure(ctx, PlaceOf(ctx, 1), [&] { ReadLine(ctx, 1, f.Irec); });
    st.TCcount = 0;
    const std::array<Into, 9> record = {&f.Employee_Name, &f.Ireg,  &f.Iot,    &f.Ivaca, &f.Isal,
                                        &f.Ihol,          &f.Ijury, &f.Iberev, &f.SSN};
    ReadThenImport(
        ctx, 1, [&] { return ReadFields(ctx, 1, record); }, [&] { InfotronicsAEv103(ctx, f); });
}

struct InfotronicsFields {
    std::string iName;
    Value Iempno, Iswipe, Ireg, Iot, Idbl, Isick, Ihol, Ivaca;
    std::string Isal;
};

void Infotronics(RunContext& ctx, const InfotronicsFields& f) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(Trim(TextOf(f.Iempno)));
    r.Employee_Name = Value(Trim(f.iName));
    struct Column {
        const Value* value;
        std::string_view row;
        const ValueName& what;
    };
    // The columns by their headings and fields, named once.
    static const ValueName kNames[] = {
        {"Regular hours", FieldNo(4)}, {"Overtime hours", FieldNo(5)}, {"Double time hours", FieldNo(6)},
        {"Sick hours", FieldNo(7)},    {"Holiday hours", FieldNo(8)},  {"Vacation hours", FieldNo(9)},
        {"Salary", FieldNo(10)}};
    const Column columns[] = {{&f.Ireg, "Reg", kNames[0]},   {&f.Iot, "OT", kNames[1]},
                              {&f.Idbl, "Dbl", kNames[2]},   {&f.Isick, "Tips", kNames[3]},
                              {&f.Ihol, "Sales", kNames[4]}, {&f.Ivaca, "Misc", kNames[5]}};
    for (const Column& c : columns)
        if (NumberOf(*c.value, c.what) != 0) RouteHours(ctx, c.row, *c.value, c.what);
    if (NotZero(f.Isal, kNames[6])) RouteAmount(ctx, "Disb", Value(f.Isal), kNames[6]);
}

void RunInfotronics(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    InfotronicsFields& f = st.Fields<InfotronicsFields>();
    // 32 fields after the name; the last 23 are not used.
    std::array<Into, 32> rest{};
    // The hours columns are written as read ("08.50" stays "08.50"): they are kept as text.
    const Into used[9] = {&f.Iempno,
                          &f.Iswipe,
                          Into::Text(&f.Ireg),
                          Into::Text(&f.Iot),
                          Into::Text(&f.Idbl),
                          Into::Text(&f.Isick),
                          Into::Text(&f.Ihol),
                          Into::Text(&f.Ivaca),
                          &f.Isal};
    for (size_t i = 0; i < 9; ++i) rest[i] = used[i];
    // The heading record: 33 fields.
    StopOnFailure(ctx, PlaceOf(ctx, 1), [&] {
        if (ReadRecordPart(ctx, 1, {&f.iName}) == ReadResult::EndOfData)
            throw EndsWithout(ctx, 1, {"heading record"});
        ReadRestOfRecord(ctx, 1, rest, "the heading record");
    });
    st.TCcount = 0;
    ReadThenImport(
        ctx, 1,
        [&] {
            // Only the "TOTAL" record ends the records: a file that ends without it may have lost employees.
            if (ReadRecordPart(ctx, 1, {&f.iName}) == ReadResult::EndOfData)
                throw EndsWithout(ctx, 1, {"\"TOTAL\" record"});
            if (f.iName == "TOTAL") return ReadResult::EndOfData;
            ReadRestOfRecord(ctx, 1, rest);
            return ReadResult::Record;
        },
        [&] { Infotronics(ctx, f); });
}

// ---- "Infotronics 2" ----

struct ITron2ECodeEntry {
    std::string TypeName, TypeDorE, TypeECode;
};

struct Infotronics2Fields {
    std::vector<ITron2ECodeEntry> iTron2ECodes;
    std::string InECode;
};

// Loads "ECodes.txt" from the input folder: three values per entry (pay-type name, E/D letter, earning code),
// kept cut to 10, 5 and 5 characters. Every entry of the file is loaded; an entry cut short by the end of the
// file stops the run naming its line. A file that cannot be opened: its message, and the run ends without
// summary.
constexpr std::string_view kPayTypeFile = "pay-type file";

void InitITron2ECodefile(RunContext& ctx, Infotronics2Fields& f) {
    const std::string path = SideFileFolder(ctx, SideFolder::InputFolder) + "ECodes.txt";
    f.iTron2ECodes.clear();
    try {
        ctx.files.Close(6);
        ctx.files.Open(6, path, OpenMode::Text);
    } catch (const std::exception& e) {
        ctx.state.Ready = false;
        ctx.files.Close(1);
        ctx.prompts.MsgBox("Unable to open " + path, Buttons::Ok, kProgramTitle);
        LeaveDispatch(ctx, FailureOf(e).In(path, std::string(kPayTypeFile)));
    }
    std::string name, dorE, code;
    ReadSideRecords(ctx, 6, path, kPayTypeFile, {&name, &dorE, &code},
                    {LineRest::Stops, "an entry (pay-type name, E/D letter, earning code)"}, [&] {
                        f.iTron2ECodes.push_back({Left(name, 10), Left(dorE, 5), Left(code, 5)});
                    });
}

// The first loaded entry whose name equals the pay type sets the E/D letter and code; none: "E", "?" and a
// message, and the line is still written. `byName`: the first entry of each trimmed name.
void LookupInfotronics2ECode(RunContext& ctx, const Infotronics2Fields& f, auto& byName) {
    OutputRec& r = ctx.rec;
    r.DorE = Value("E");
    r.Earning_Code = Value("?");
    if (const auto at = byName.Find(f.InECode)) {
        const ITron2ECodeEntry& e = f.iTron2ECodes[*at];
        r.DorE = Value(Trim(e.TypeDorE));
        r.Earning_Code = Value(Trim(e.TypeECode));
        return;
    }
    ctx.prompts.MsgBox("Unknown type of Earning Code: " + f.InECode + " for EE# " + TextOf(r.Employee_no),
                       Buttons::Ok, kProgramTitle);
}

// The "Infotronics 2" line.
constexpr FixedField kI2EmpNo{"employee number", 1, 10};
constexpr FixedField kI2Rate{"pay rate", 40, 7};
constexpr FixedField kI2PayType{"pay type", 48, 10};
constexpr FixedField kI2Hours{"hours", 59, 7};

void Infotronics2(RunContext& ctx, Infotronics2Fields& f, auto& byName) {
    const std::string& inRec = ctx.state.inRec;
    RejectEndFragment(ctx, 1, inRec);
    if (Trim(inRec).empty()) return;  // a blank line carries nothing
    // A line in the middle of the file is read as it stands (columns it does not reach are empty). The last
    // line, when the data ends without its line end, may have been cut: it must run past its zero-filled
    // hours (to its "END").
    if (LastLineUnended(ctx, 1)) RequireReaches(ctx, 1, inRec, {"the hours", kI2Hours.start, kI2Hours.width});
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(TakeTrimmed(inRec, kI2EmpNo));
    // The hours as ".00" ("0008.25" gives "8.25"); only ".00" writes nothing. A text that is no number
    // ("----.--") is not ".00": it is written as it stands, and so is an empty value (which the writer drops
    // when the line carries nothing else).
    r.Hours = Value(Format(Value(TakeTrimmed(inRec, kI2Hours)), ".00"));
    if (r.Hours.Text() == ".00") return;
    const std::string rate = Format(Value(TakeTrimmed(inRec, kI2Rate)), ".00");
    r.PayRate = rate == ".00" ? Value() : Value(rate);
    f.InECode = TakeTrimmed(inRec, kI2PayType);
    LookupInfotronics2ECode(ctx, f, byName);
    // A value the import line refuses is named by its characters, as a line cut inside the hours is.
    static const ValueName kHoursName = NameOf(kI2Hours, "the hours"),
                           kRateName = NameOf(kI2Rate, "the pay rate");
    const NamedValues named(ctx, &kHoursName, nullptr, &kRateName);
    WriteOutputRec(ctx);
}

void RunInfotronics2(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    Infotronics2Fields& f = st.Fields<Infotronics2Fields>();
    InitITron2ECodefile(ctx, f);
    FirstRow byName(f.iTron2ECodes.size(),
                    [&](size_t i) -> std::optional<std::string> { return Trim(f.iTron2ECodes[i].TypeName); });
    st.TCcount = 0;
    st.inRec.clear();
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, st.inRec); }, [&] { Infotronics2(ctx, f, byName); });
}

void BranchInfotronicsAE(RunContext& ctx) {
    RunInfotronicsAE(ctx);
}
void BranchInfotronics(RunContext& ctx) {
    RunInfotronics(ctx);
}
void BranchInfotronics2(RunContext& ctx) {
    RunInfotronics2(ctx);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable InfotronicsBranches() {
    static const BranchEntry kBranches[] = {
        {"Infotronics AE 1.0.3", BranchInfotronicsAE},
        {"Infotronics", BranchInfotronics},
        {"Infotronics 2", BranchInfotronics2},
    };
    return kBranches;
}

}  // namespace zentio
