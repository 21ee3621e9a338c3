/*
 * Joins the importer registry to code spread over many source files: each family hands over a
 * table by value from a function without arguments, and the hooks are plain functions called with
 * the run's context. Where a family's definition is at hand, a table entry pairs the system's list
 * text with a reader taking RunContext&, and may also carry a record layout. Readers, hooks and
 * the summary meet in that context, so a total gathered while reading can be picked up later.
 * RunContext and Value arrive through system_entry.h, the one project header included.
 */
#pragma once
// The importer families, each a table of {list text, reader branch} in its own file, and the hooks of single
// systems that the registry names. Only importers/registry.cpp needs this header.
#include <string>

#include "conversion/system_entry.h"

namespace zentio {

// A declaration here registers nothing by itself: a family's systems can be reached only where its
// function is called and the table used. The name must match the definition exactly, or that call
// fails to link.
BranchTable AbraAccessBranches();
BranchTable AdiBranches();
BranchTable AdpAspectBranches();
BranchTable AdpCsvBranches();
BranchTable AdpExtpaydtBranches();
BranchTable AdpEzLaborBranches();
BranchTable AdsAkkenBranches();
BranchTable AeBranches();
BranchTable AlohaCommaBranches();
BranchTable AlohaEnterpriseBranches();
BranchTable AlohaJobTotalBranches();
BranchTable AlohaLaborBranches();
BranchTable AlohaV12Branches();
BranchTable AlohaV5317Branches();
BranchTable AlohaV5320Branches();
BranchTable AlohaV5346Branches();
BranchTable AlohaV6113Branches();
BranchTable AlohaV65Branches();
BranchTable AlohaV6Branches();
BranchTable AmpayBranches();
BranchTable AspectAngelFireBranches();
BranchTable B2wBgsBranches();
BranchTable BreadcrumbBranches();
BranchTable BriosoBranches();
BranchTable CdCleaningAuthorityBranches();
BranchTable CdDdmgrBranches();
BranchTable CdMappersBranches();
BranchTable CdReportsBranches();
BranchTable CeridianWebBranches();
BranchTable ClearviewBranches();
BranchTable CognosHug5Branches();
BranchTable DavadevidezBranches();
BranchTable DeltekBranches();
// Not to be confused with DeltekReportBranches, one letter shorter, whose table holds Brioso. The
// v8.3 and v8.3 Fixed entries both go through Deltek83Hours, so a change to the row rule moves
// both: pay type R with labour code LEAV.01.SK lands in row Misc in either layout.
BranchTable DeltekReportsBranches();
// One Vision record can give several lines: hours of 40, 0, 8, 0, 0 go to Reg and Tips. The
// Durnsey entry also carries its record layout, the same one its reader uses.
BranchTable DeltekVisionDurnseyBranches();
BranchTable DigitalDiningBranches();
BranchTable DineBranches();
BranchTable DinnerwareEamBranches();
BranchTable DodozAzazizBranches();
BranchTable DosCoyoteBranches();
BranchTable EsiEworksBranches();
BranchTable FixedPayRecordsBranches();
BranchTable FreightBranches();
BranchTable GenerationsBranches();
BranchTable GreatPlainsFwaBranches();
BranchTable HomeTrakBranches();
BranchTable HomeproGradienceBranches();
BranchTable HomewatchBranches();
BranchTable InfotronicsBranches();
BranchTable InsperityKarmakBranches();
BranchTable KevKonetixBranches();
BranchTable KronosAdpBranches();
BranchTable KronosCsvBranches();
BranchTable KronosFixedColumnsBranches();
BranchTable KronosMatrixRecordsBranches();
BranchTable KronosMatrixStreamBranches();
BranchTable KronosOskrelBranches();
BranchTable KronosReportsBranches();
BranchTable KronosReportsV3Branches();
BranchTable LakeAustinBranches();
BranchTable LathemQuorvikBranches();
BranchTable Made2manageBranches();
BranchTable MaitreDBranches();
BranchTable Micros3700Branches();
BranchTable MillenniumBranches();
BranchTable MonolithBranches();
BranchTable NamelyBranches();
BranchTable NetSuiteBranches();
BranchTable NovaOmniVizQuendraBranches();
BranchTable OfiBranches();
BranchTable OneposZavezoruBranches();
BranchTable PaysuitePaychoiceBranches();
BranchTable PipeTabLineBranches();
BranchTable PosiTouchPrnBranches();
BranchTable PositouchOtbBranches();
BranchTable PositouchRecordsBranches();
BranchTable PrcQwestBranches();
BranchTable PrevailPayBranches();
BranchTable ProcedeBranches();
BranchTable QsrsoftBranches();
BranchTable QuillonBranches();
BranchTable RbiBranches();
BranchTable ResourceBranches();
BranchTable RestaurantMagicBranches();
BranchTable RestaurantManagerBranches();
BranchTable RevelBranches();
BranchTable RomBranches();
BranchTable RoroDizeBranches();
BranchTable RuskaneEsBranches();
BranchTable SaashrBranches();
BranchTable SageMas90Branches();
BranchTable SageVxBranches();
BranchTable SailorPollBranches();
BranchTable SecbIlvaneBranches();
BranchTable SeiWextanBranches();
BranchTable SicomSonicBranches();
BranchTable Squirrel145Branches();
BranchTable Squirrel32Branches();
BranchTable SquirrelV8Branches();
BranchTable TarrowFenmireBranches();
BranchTable TempWizardBranches();
BranchTable TimeGuardianBoxBranches();
BranchTable TimeManagerBranches();
BranchTable TimeTrakTlhBranches();
BranchTable TimeTraxBranches();
BranchTable TimecentreBranches();
BranchTable TimeclockPlusExportBranches();
BranchTable TimeclockPlusRecordBranches();
BranchTable TmxTmsBranches();
BranchTable ToastBranches();
BranchTable TruqcBranches();
BranchTable TsvcWaspWizardlineBranches();
BranchTable VarevevIdudeBranches();
BranchTable VbpBranches();
BranchTable VorrelBranches();
BranchTable ZavodasBranches();

// Exception-file lines of the systems that keep one.
void SageMas90ExceptionLine(RunContext& ctx, const Value& value, const Value& aspectEmpNum,
                            const Value& aspectE3Amount, std::string& fileName, std::string& line);
// Returns nothing, so what it yields has to go through the two non-const strings or the context.
// The exception hooks share one parameter list, which lets a single function pointer type hold
// them.
void AdpAspectExceptionLine(RunContext& ctx, const Value& value, const Value& aspectEmpNum,
                            const Value& aspectE3Amount, std::string& fileName, std::string& line);
void HomeTrakExceptionLine(RunContext& ctx, const Value& value, const Value& aspectEmpNum,
                           const Value& aspectE3Amount, std::string& fileName, std::string& line);
void DigitalDiningExceptionLine(RunContext& ctx, const Value& value, const Value& aspectEmpNum,
                                const Value& aspectE3Amount, std::string& fileName, std::string& line);
// The hours line of the HomePro summary: the total its importer keeps in state.Fields<HomeProTotal>().
struct HomeProTotal {
    // Starts at zero so that a run without hours still has a defined total. Sums in double are
    // binary: ten times 0.1 gives 0.9999999999999999, so compare or print it with rounding.
    double TotHomeProHours = 0;
};
// Takes the run as const; the total covers only the hours added before the call, so call it after
// reading ends.
std::string HomeProSummaryLine(const RunContext& ctx);

}  // namespace zentio
