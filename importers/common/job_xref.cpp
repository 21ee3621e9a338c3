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

void LoadJobXref(RunContext& ctx, std::vector<JobXref>& xref) {
    xref.clear();
    const std::string path = ctx.state.xRefFile;
    RequireSideFile(ctx, path, "the job cross-reference file");
    ReadSideEntries(
        ctx, kXrefFileNo, path, "the job cross-reference file", 5,
        [](size_t have) { return std::to_string(have) + " fields; the department is the fifth"; },
        [&](const std::vector<Field>& f) {
            xref.push_back({XrefText(f[0]), XrefText(f[1]), XrefText(f[4]), Trim(f[4].text)});
        });
}

std::optional<std::string> LookupJobDepartment(const std::vector<JobXref>& xref, std::string_view company,
                                               std::string_view job) {
    const std::string c = Trim(company), j = Trim(job);
    for (const JobXref& e : xref)
        if (e.company == c && e.job == j) return e.department;
    return std::nullopt;
}

std::string JobDepartment(const RunContext& ctx, const std::vector<JobXref>& xref, std::string_view job) {
    std::string dept = LookupJobDepartment(xref, ctx.Text("CoNum"), job).value_or("");
    if (Trim(dept) == "n/a") dept.clear();
    return dept;
}

std::string JobDepartmentAsWritten(const RunContext& ctx, const std::vector<JobXref>& xref,
                                   std::string_view job) {
    const std::string c = Trim(ctx.Text("CoNum")), j = Trim(job);
    for (const JobXref& e : xref) {
        if (e.company != c || e.job != j) continue;
        return e.departmentAsWritten == "n/a" ? std::string() : e.departmentAsWritten;
    }
    return {};
}

}  // namespace zentio
