// Homewatch exports:
//  - "Homewatch": one tab-separated line per pay item (nine tab-ended fields); a one-character pay code picks
//    the category row, a job "TR" sends the quantity to row 17;
//  - "Homewatch 2": fixed records of 139 characters; the pay code is the record type and pay number ("EE01",
//    "EE05", "DD60"); regular hours paid below the minimum wage go to row 16;
//  - "Homewatch 3": fixed records of 121 characters carrying their own earning code and E/D type.
// The fixed layouts end at a record whose employee number (columns 1-6) is blank.
#include <array>
#include <string>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/run.h"
#include "conversion/writers.h"
#include "importers/common/cut_short.h"
#include "importers/common/fixed_fields.h"
#include "importers/common/frame.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

// A quantity or rate as "#####.00" ("10.000" gives "10.00"). The line is written whatever the field holds:
// an empty field stays empty, a text that is no number ("N/A") is written as it stands.
std::string Dollars(std::string_view field) {
    const std::string t = Trim(field);
    return Format(Value(t), "#####.00");
}

// The nine tab-ended fields of a "Homewatch" line. In the middle of the file the ninth may also end at the
// line end; a line with fewer fields stops the run naming it. The last line, when the data ends without its
// line end, must hold the tab that ends its ninth field: without it the quantity may have been cut.
std::array<std::string, 9> CutAtTabs(RunContext& ctx, const std::string& line, bool lastUnended) {
    std::array<std::string, 9> f;
    size_t start = 0;
    for (size_t i = 0; i < 9; ++i) {
        const size_t tab = line.find('\t', start);
        if (tab == std::string::npos) {
            if (i < 8) throw ShortRecord(ctx, 1, static_cast<int64_t>(i + 1), 9, Unit::Fields);
            if (lastUnended)
                throw RunFailure(Fault::CutShort)
                    .Named({"the quantity", FieldNo(9)})
                    .Expected("the tab that ends it");
            f[i] = line.substr(start);
            break;
        }
        f[i] = line.substr(start, tab - start);
        start = tab + 1;
    }
    return f;
}

void Homewatch(RunContext& ctx, const std::string& HTInRec) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    const std::array<std::string, 9> f = CutAtTabs(ctx, HTInRec, LastLineUnended(ctx, 1));
    const std::string& HTempNum = f[0];
    const std::string& HTdept = f[2];
    const std::string& HTJob = f[3];
    const std::string& HTeCode = f[6];
    const std::string& HTrate = f[7];
    const std::string& HTQty = f[8];
    r.Employee_no = Value(HTempNum);
    r.Department = ctx.Checked("chkDept") ? Value(HTdept) : Value();
    r.PayRate = Value(Dollars(HTrate));
    const std::string qty = Dollars(HTQty);
    // The job comes first: a "TR" job sends the quantity to row 17 as hours, whatever the pay code.
    if (Trim(HTJob) == "TR") {
        RouteHours(ctx, "17", Value(qty));
        return;
    }
    const std::string code = Trim(HTeCode);
    if (code == "1") {
        RouteHours(ctx, "Reg", Value(qty));
    } else if (code == "2") {
        RouteHours(ctx, "OT", Value(qty));
    } else if (code == "3" || code == "H") {
        RouteHours(ctx, "Hol", Value(qty));
    } else if (code == "4" || code == "5") {
        r.PayRate = Value();
        RouteAmount(ctx, code == "4" ? "15" : "16", Value(qty));
    }
}

void RunHomewatch(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    st.TCcount = 0;
    std::string& HTInRec = st.inRec;
    // Lines that are empty after trimming blanks are neither counted nor passed on (but blanks that end the
    // data without a line end are a line cut off).
    ReadThenImport(
        ctx, 1,
        [&] {
            for (;;) {
                if (ReadLine(ctx, 1, HTInRec) == ReadResult::EndOfData) return ReadResult::EndOfData;
                if (!Trim(HTInRec).empty()) return ReadResult::Record;
                RejectEndFragment(ctx, 1, HTInRec);
            }
        },
        [&] { Homewatch(ctx, HTInRec); });
}

// The fixed layouts, both led by the employee number: "Homewatch 2" records of 137 characters, "Homewatch 3"
// records of 119, each with its line end.
constexpr FixedField kEmpNo{"employee number", 1, 6};
constexpr int kHomewatch2Length = 137;
constexpr FixedField kHw2PayCode{"pay code", 51, 4};
constexpr FixedField kHw2Rate{"pay rate", 55, 9};
constexpr FixedField kHw2Hours{"hours", 64, 8};
constexpr FixedField kHw2Amount{"amount", 84, 9};
constexpr int kHomewatch3Length = 119;
constexpr FixedField kHw3Name{"name", 7, 44};
constexpr FixedField kHw3Kind{"deduction or earning", 51, 2};
constexpr FixedField kHw3Code{"earning code", 53, 2};
constexpr FixedField kHw3Rate{"pay rate", 55, 8};
constexpr FixedField kHw3Hours{"hours", 63, 8};
constexpr FixedField kHw2Fields[] = {kEmpNo, kHw2PayCode, kHw2Rate, kHw2Hours, kHw2Amount};
constexpr RecordLayout kHw2Layout{kHw2Fields};
constexpr FixedField kHw3Fields[] = {kEmpNo, kHw3Kind, kHw3Code, kHw3Rate, kHw3Hours};
constexpr RecordLayout kHw3Layout{kHw3Fields};

void Homewatch2(RunContext& ctx, const std::string& rec) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(TakeTrimmed(rec, kEmpNo));
    const std::string code = Take(rec, kHw2PayCode);
    if (code == "EE01" || code == "EE05") {
        r.PayRate = Value(TakeTrimmed(rec, kHw2Rate));
        // Regular hours paid below the minimum wage, both read as currency amounts, go to row 16 (only when
        // both are numbers).
        const std::string_view row =
            code == "EE05"
                ? "Hol"
                : (IsTipped(ctx, r.PayRate, TipCompare::Below, TipValues::Currency) ? "16" : "Reg");
        RouteHours(ctx, row, Value(TakeTrimmed(rec, kHw2Hours)));
    } else if (code == "DD60") {
        r.PayRate = Value();
        RouteAmount(ctx, "15", Value(TakeTrimmed(rec, kHw2Amount)));
    }
    // Any other pay code gives no line.
}

void Homewatch3(RunContext& ctx, const std::string& rec) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.DorE = Value(Take(rec, kHw3Kind) == "DD" ? "D" : "E");
    r.Earning_Code = Value(TakeTrimmed(rec, kHw3Code));
    r.Employee_no = Value(TakeTrimmed(rec, kEmpNo));
    r.Hours = Value(TakeTrimmed(rec, kHw3Hours));
    r.PayRate = Value(TakeTrimmed(rec, kHw3Rate));
    if (!TakeTrimmed(rec, kHw3Hours).empty()) WriteOutputRec(ctx);
}

// The fixed layouts: every record up to the end of the file or to a record whose employee number is blank.
// `layout` names the fields the importer takes (the positions after them are not used).
void RunFixed(RunContext& ctx, int length, const RecordLayout& layout,
              void (*import)(RunContext&, const std::string&)) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    st.TCcount = 0;
    std::string rec;
    ReadThenImport(
        ctx, 1,
        [&] {
            if (ReadFixedRecord(ctx, 1, length, rec, layout) == ReadResult::EndOfData)
                return ReadResult::EndOfData;
            return TakeTrimmed(rec, kEmpNo).empty() ? ReadResult::EndOfData : ReadResult::Record;
        },
        [&] { import(ctx, rec); });
}

void BranchHomewatch(RunContext& ctx) {
    RunHomewatch(ctx);
}
void BranchHomewatch2(RunContext& ctx) {
    RunFixed(ctx, kHomewatch2Length, kHw2Layout, Homewatch2);
}
void BranchHomewatch3(RunContext& ctx) {
    RunFixed(ctx, kHomewatch3Length, kHw3Layout, Homewatch3);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable HomewatchBranches() {
    static const BranchEntry kBranches[] = {
        {"Homewatch", BranchHomewatch},
        {"Homewatch 2", BranchHomewatch2, nullptr, &kHw2Layout},
        {"Homewatch 3", BranchHomewatch3, nullptr, &kHw3Layout},
    };
    return kBranches;
}

}  // namespace zentio
