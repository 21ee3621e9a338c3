// "RBI": a comma-separated export with one heading line, then one record per employee and job (17 columns):
// site, start, end, creation date, export id, employee, job code, hourly rate, regular, overtime,
// double-time, break-penalty and split-shift hours, declared tips of directly and indirectly tipped jobs,
// deductions and a deduction adjustment. The department of each record comes from the job cross-reference
// "RBIjobXref.csv" in the input folder, looked up by company number and job code; the job itself is never
// written.
#include <string>
#include <string_view>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/job_xref.h"
#include "importers/common/line_records.h"
#include "importers/common/record_places.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

// Every value is passed on as written ("0105", "8.50"), with no new format, and so is the department of the
// cross-reference.
struct RBIFields {
    Value EmpID, jobcode, reg, ot, dbl, brk, split, directTips, indirectTips, deds;
    std::string payrate, adjDedAmt;
    JobXrefTable xref;  // loaded anew by every run
};

// A column that is blank writes nothing; any other value is passed on as read.
bool Filled(const Value& v) {
    return !TextOf(v).empty();
}

void RBI(RunContext& ctx, const RBIFields& f) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = f.EmpID;
    r.PayRate = Value(f.payrate);
    r.Department = Value(JobDepartmentAsWritten(ctx, f.xref, TextOf(f.jobcode)));

    const struct {
        const Value& value;
        std::string_view row;
    } hours[] = {{f.reg, "Reg"}, {f.ot, "OT"}, {f.dbl, "Dbl"}, {f.brk, "15"}, {f.split, "16"}};
    for (const auto& h : hours)
        if (Filled(h.value)) RouteHours(ctx, h.row, h.value);
    r.Hours = Value("");

    const Value adjDed(f.adjDedAmt);
    const struct {
        const Value& value;
        std::string_view row;
    } amounts[] = {{f.directTips, "Tips"}, {f.indirectTips, "18"}, {f.deds, "29"}, {adjDed, "30"}};
    for (const auto& a : amounts)
        if (Filled(a.value)) RouteAmount(ctx, a.row, Value(TextOf(a.value)));
}

void BranchRBI(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    RBIFields& f = st.Fields<RBIFields>();
    st.xRefFile = JobXrefPath(ctx);
    LoadJobXref(ctx, f.xref);
    st.TCcount = 0;
    if (!ReadNextLine(ctx, 1, st.inRec)) return;
    const Into record[] = {Skip,
                           Skip,
                           Skip,
                           Skip,
                           Skip,
                           Into::Text(&f.EmpID),
                           &f.jobcode,  // the lookup key, compared as the cross-reference's keys are
                           &f.payrate,
                           Into::Text(&f.reg),
                           Into::Text(&f.ot),
                           Into::Text(&f.dbl),
                           Into::Text(&f.brk),
                           Into::Text(&f.split),
                           Into::Text(&f.directTips),
                           Into::Text(&f.indirectTips),
                           Into::Text(&f.deds),
                           &f.adjDedAmt};
    // Records are read wherever the lines break; a record that ends inside a line stops the run. A stop
    // about the employee or the hourly rate names the line and field that hold it.
    static constexpr NamedField kValues[] = {{6, "the employee number"}, {8, "the pay rate"}};
    RecordPlaces places;
    ReadThenImport(
        ctx, 1, [&] { return places.Read(ctx, 1, record); },
        [&] { places.Import(kValues, [&] { RBI(ctx, f); }); });
}

}  // namespace

}  // namespace zentio

namespace zentio {

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable RbiBranches() {
    static const BranchEntry kBranches[] = {
        {"RBI", BranchRBI},
    };
    return kBranches;
}

}  // namespace zentio
