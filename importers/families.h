#pragma once
// The importer families, each a table of {list text, reader branch} in its own file, and the hooks of single
// systems that the registry names. Only importers/registry.cpp needs this header.
#include <string>

#include "conversion/system_entry.h"

namespace zentio {

BranchTable AbraAccessBranches();
BranchTable AdpAspectBranches();
BranchTable AdpCsvBranches();
BranchTable AdpEzLaborBranches();
BranchTable AdsAkkenBranches();
BranchTable AeBranches();
BranchTable AlohaBranches();
BranchTable AlohaLaborTextBranches();
BranchTable AlohaReportBranches();
BranchTable AmpayBranches();
BranchTable AspectAngelFireBranches();
BranchTable B2wBgsBranches();
BranchTable BreadcrumbBranches();
BranchTable CdSystemsBranches();
BranchTable CeridianWebBranches();
BranchTable CognosHug5Branches();
BranchTable DavadevidezBranches();
BranchTable DeltekBranches();
BranchTable DeltekReportBranches();
BranchTable DigitalDiningBranches();
BranchTable DineBranches();
BranchTable DinnerwareEsiBranches();
BranchTable DodozAzazizBranches();
BranchTable DosCoyoteBranches();
BranchTable FreightBranches();
BranchTable HomeTrakBranches();
BranchTable KronosBranches();
BranchTable KronosReportBranches();
BranchTable LakeAustinBranches();
BranchTable LathemQuorvikBranches();
BranchTable NetSuiteBranches();
BranchTable PipeTabLineBranches();
BranchTable PosiTouchNovaBranches();
BranchTable PosiTouchPrnBranches();
BranchTable PrevailRapidPayBranches();
BranchTable QuillonBranches();
BranchTable RbiBranches();
BranchTable ResourceBranches();
BranchTable RoroDizeBranches();
BranchTable SSystemsBranches();
BranchTable SageMas90Branches();
BranchTable SageVxBranches();
BranchTable Squirrel32Branches();
BranchTable TarrowFenmireBranches();
BranchTable TimeGuardianBoxBranches();
BranchTable TimeManagerBranches();
BranchTable TimeTrakTlhBranches();
BranchTable TimeTraxBranches();
BranchTable TimeclockPlusExportBranches();
BranchTable TimeclockPlusRecordBranches();
BranchTable TmxTmsBranches();
BranchTable ToastBranches();
BranchTable TruQcTimeCentreBranches();
BranchTable TsvcWaspWizardlineBranches();
BranchTable VbpBranches();
BranchTable VorrelBranches();

// Exception-file lines of the systems that keep one.
void SageMas90ExceptionLine(RunContext& ctx, const Value& value, const Value& aspectEmpNum,
                            const Value& aspectE3Amount, std::string& fileName, std::string& line);
void AdpAspectExceptionLine(RunContext& ctx, const Value& value, const Value& aspectEmpNum,
                            const Value& aspectE3Amount, std::string& fileName, std::string& line);
void HomeTrakExceptionLine(RunContext& ctx, const Value& value, const Value& aspectEmpNum,
                           const Value& aspectE3Amount, std::string& fileName, std::string& line);
void DigitalDiningExceptionLine(RunContext& ctx, const Value& value, const Value& aspectEmpNum,
                                const Value& aspectE3Amount, std::string& fileName, std::string& line);
// The hours line of the HomePro summary: the total its importer keeps in state.Fields<HomeProTotal>().
struct HomeProTotal {
    double TotHomeProHours = 0;
};
std::string HomeProSummaryLine(const RunContext& ctx);

}  // namespace zentio
