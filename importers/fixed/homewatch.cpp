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
#include "importers/common/frame.h"
#include "importers/workbooks/vorrel_family.h"
#include "runtime/legacy.h"

namespace zentio::vorrel_family {
namespace {

// A quantity or rate as "#####.00"; empty stays empty, a text that is no number stops the run naming it.
std::string Dollars(std::string_view field, std::string_view what) {
    const std::string t = Trim(field);
    if (t.empty()) return {};
    NumberOf(Value(t), what);
    return Format(Value(t), "#####.00");
}

// The nine tab-ended fields of a "Homewatch" line. The ninth may also end at the line end; a line with fewer
// fields stops the run naming it.
std::array<std::string, 9> CutAtTabs(const std::string& line) {
    std::array<std::string, 9> f;
    size_t start = 0;
    for (size_t i = 0; i < 9; ++i) {
        const size_t tab = line.find('\t', start);
        if (tab == std::string::npos) {
            if (i < 8)
                throw RunFailure("the line holds " + std::to_string(i + 1) +
                                 " of its 9 tab-separated fields");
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
    r.DorE = Value("E");
    for (Value* v : {&r.Earning_Code, &r.Employee_Name, &r.Division, &r.Team, &r.SSN, &r.RateNumber})
        *v = Value();
    r.Seq = Value("1");
    const std::array<std::string, 9> f = CutAtTabs(HTInRec);
    const std::string& HTempNum = f[0];
    const std::string& HTdept = f[2];
    const std::string& HTJob = f[3];
    const std::string& HTeCode = f[6];
    const std::string& HTrate = f[7];
    const std::string& HTQty = f[8];
    r.Employee_no = Value(HTempNum);
    r.Department = ctx.Checked("chkDept") ? Value(HTdept) : Value();
    for (Value* v : {&r.Branch, &r.Job, &r.Shift, &r.Hours, &r.Amount}) *v = Value();
    r.PayRate = Value(Dollars(HTrate, "Pay rate"));
    const std::string qty = Dollars(HTQty, "Quantity");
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
    st.Ready = true;
    InitFiles(ctx);
    st.TCcount = 0;
    std::string& HTInRec = st.inRec;
    // Lines that are empty after trimming blanks are neither counted nor passed on.
    ReadThenImport(
        ctx, 1,
        [&] {
            for (;;) {
                if (ReadLine(ctx, 1, HTInRec) == ReadResult::EndOfData) return ReadResult::EndOfData;
                if (!Trim(HTInRec).empty()) return ReadResult::Record;
            }
        },
        [&] { Homewatch(ctx, HTInRec); });
}

constexpr std::array<int, 12> kHomewatch2Widths = {6, 28, 2, 14, 2, 2, 9, 8, 12, 9, 44, 3};
constexpr std::array<int, 8> kHomewatch3Widths = {6, 44, 2, 2, 8, 8, 48, 3};

void Homewatch2(RunContext& ctx, const std::vector<std::string>& f) {
    OutputRec& r = ctx.rec;
    r.DorE = Value("E");
    for (Value* v :
         {&r.Earning_Code, &r.Employee_Name, &r.Division, &r.Department, &r.Team, &r.SSN, &r.RateNumber})
        *v = Value();
    r.Seq = Value("1");
    r.Employee_no = Value(Trim(f[0]));
    const std::string code = f[4] + f[5];
    if (code == "EE01" || code == "EE05") {
        r.PayRate = Value(Trim(f[6]));
        // Regular hours paid below the minimum wage go to row 16 (only when both are numbers).
        const std::string_view row =
            code == "EE05" ? "Hol" : (IsTipped(ctx, r.PayRate, TipCompare::Below) ? "16" : "Reg");
        RouteHours(ctx, row, Value(Trim(f[7])));
    } else if (code == "DD60") {
        r.PayRate = Value();
        RouteAmount(ctx, "15", Value(Trim(f[9])));
    }
    // Any other pay code gives no line.
}

void Homewatch3(RunContext& ctx, const std::vector<std::string>& f) {
    OutputRec& r = ctx.rec;
    r.DorE = Value(f[2] == "DD" ? "D" : "E");
    r.Earning_Code = Value(Trim(f[3]));
    for (Value* v : {&r.Employee_Name, &r.Division, &r.Department, &r.Team, &r.SSN, &r.RateNumber})
        *v = Value();
    r.Seq = Value("1");
    r.Employee_no = Value(Trim(f[0]));
    r.Amount = Value();
    r.Hours = Value(Trim(f[5]));
    r.PayRate = Value(Trim(f[4]));
    if (!Trim(f[5]).empty()) WriteOutputRec(ctx);
}

// The fixed layouts: every record up to the end of the file or to a record whose employee number is blank.
void RunFixed(RunContext& ctx, std::span<const int> widths,
              void (*import)(RunContext&, const std::vector<std::string>&)) {
    RunState& st = ctx.state;
    st.Ready = true;
    InitFiles(ctx);
    st.TCcount = 0;
    std::vector<std::string> fields(widths.size());
    std::vector<std::string*> targets;
    for (std::string& s : fields) targets.push_back(&s);
    ReadThenImport(
        ctx, 1,
        [&] {
            if (ReadRecord(ctx, 1, widths, targets) == ReadResult::EndOfData) return ReadResult::EndOfData;
            return Trim(fields[0]).empty() ? ReadResult::EndOfData : ReadResult::Record;
        },
        [&] { import(ctx, fields); });
}

}  // namespace

void BranchHomewatch(RunContext& ctx) {
    RunHomewatch(ctx);
}
void BranchHomewatch2(RunContext& ctx) {
    RunFixed(ctx, kHomewatch2Widths, Homewatch2);
}
void BranchHomewatch3(RunContext& ctx) {
    RunFixed(ctx, kHomewatch3Widths, Homewatch3);
}

}  // namespace zentio::vorrel_family

namespace zentio {

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable HomewatchBranches() {
    static const BranchEntry kBranches[] = {
        {"Homewatch", vorrel_family::BranchHomewatch},
        {"Homewatch 2", vorrel_family::BranchHomewatch2},
        {"Homewatch 3", vorrel_family::BranchHomewatch3},
    };
    return kBranches;
}

}  // namespace zentio
