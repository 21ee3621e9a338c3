// The job cross-reference "RBIjobXref.csv" kept beside the input: company number, job code, two columns not
// used, department, one column not used. Read by "RBI" and "CTuit Radar" to find the department of a job.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "conversion/run_context.h"
#include "importers/common/first_row.h"

namespace zentio {

struct JobXref {
    std::string company, job, department;  // trimmed
    std::string departmentAsWritten;       // trimmed, with the characters as written ("0100")
};

// The rows of the file, and the first row of each company and job (PairKey), which a record's look-up takes.
struct JobXrefTable {
    std::vector<JobXref> rows;
    FirstRows first;
};

// The cross-reference's full path: the folder of the input folder list followed by "RBIjobXref.csv".
std::string JobXrefPath(const RunContext& ctx);

// Loads the file named by state.xRefFile into `xref` (emptied first; every row is kept, however many). A
// missing file, or a row with fewer than five fields, stops the run naming the file (and the line).
void LoadJobXref(RunContext& ctx, JobXrefTable& xref);

// What both importers do per record: the department of the first row whose company and job equal the trimmed
// CoNum and `job`, empty when none is found or the cross-reference says "n/a".
std::string JobDepartment(const RunContext& ctx, const JobXrefTable& xref, std::string_view job);
// The same with the department as the cross-reference writes it ("0100" stays 0100).
std::string JobDepartmentAsWritten(const RunContext& ctx, const JobXrefTable& xref, std::string_view job);

}  // namespace zentio
