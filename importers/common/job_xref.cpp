#include "importers/common/job_xref.h"

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/side_entries.h"
#include "platform/files/files.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

constexpr int kXrefFileNo = 5;

// The field as the delimited reader gives it to an untyped field (0123 reads as 123), as text.
std::string XrefText(const Field& f) {
    return Trim(TextOf(f.ToValue()));
}

}  // namespace

std::string JobXrefPath(const RunContext& ctx) {
    return SideFileFolder(ctx, SideFolder::InputFolder) + "RBIjobXref.csv";
}

void LoadJobXref(RunContext& ctx, JobXrefTable& xref) {
    xref = {};
    const std::string path = ctx.state.xRefFile;
    RequireSideFile(ctx, path, "job cross-reference file");
    ReadSideEntries(
        ctx, kXrefFileNo, path, "job cross-reference file",
        {6, LineRest::Stops, "company number, job code, two fields not used, department, a field not used"},
        [&](const std::vector<Field>& f) {
            JobXref& row = xref.rows.emplace_back(
                JobXref{XrefText(f[0]), XrefText(f[1]), XrefText(f[4]), Trim(f[4].text)});
            xref.first.Note(PairKey(row.company, row.job), xref.rows.size() - 1);
        });
}

namespace {

const JobXref* FindJob(const JobXrefTable& xref, std::string_view company, std::string_view job) {
    const auto at = xref.first.Find(PairKey(Trim(company), Trim(job)));
    return at ? &xref.rows[*at] : nullptr;
}

// The department of the job for the company in CoNum, in the form `field` holds; empty when none is found or
// the cross-reference says "n/a".
std::string DepartmentOf(const RunContext& ctx, const JobXrefTable& xref, std::string_view job,
                         std::string JobXref::*field) {
    const JobXref* e = FindJob(xref, ctx.Text("CoNum"), job);
    if (e == nullptr || e->*field == "n/a") return {};
    return e->*field;
}

}  // namespace

std::string JobDepartment(const RunContext& ctx, const JobXrefTable& xref, std::string_view job) {
    return DepartmentOf(ctx, xref, job, &JobXref::department);
}

std::string JobDepartmentAsWritten(const RunContext& ctx, const JobXrefTable& xref, std::string_view job) {
    return DepartmentOf(ctx, xref, job, &JobXref::departmentAsWritten);
}

}  // namespace zentio
