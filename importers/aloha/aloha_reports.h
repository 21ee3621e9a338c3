#pragma once
// The Aloha report family: printed labour reports saved as text, the job-total reports, the comma-record
// reports, the Enterprise workbook and the two table-shaped exports (v6.5.44, v6.7.22). Each system's
// reader branch is declared here and registered in importers/aloha_reports_branches.cpp.
#include "conversion/run_context.h"

namespace zentio::aloha_reports {

// importers/aloha/aloha_v12.cpp
void BranchAlohaV12334(RunContext& ctx);
void BranchAlohaV12357(RunContext& ctx);
void BranchAlohaV12334a(RunContext& ctx);
// importers/aloha/aloha_job_total.cpp
void BranchAlohaV6542(RunContext& ctx);
void BranchAlohaWGL(RunContext& ctx);
// importers/aloha/aloha_comma.cpp
void BranchAlohaV5313(RunContext& ctx);
void BranchAlohaV5326(RunContext& ctx);
void BranchAlohaLaborSched(RunContext& ctx);
// importers/aloha/aloha_enterprise.cpp
void BranchAlohaEnterprise(RunContext& ctx);
// importers/aloha/aloha_v65.cpp
void BranchAlohaV6544(RunContext& ctx);
void BranchAlohaV6722(RunContext& ctx);

}  // namespace zentio::aloha_reports
