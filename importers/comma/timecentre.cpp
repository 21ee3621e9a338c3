// "TimeCentre": a comma-separated export without a heading, 15 fields a record, one hours value each. The
// third field carries the E/D letter followed by the earning code ("E01": E and 01), so no category row is
// involved; department (8), team (9) and job (13) go out when chkDept, chkTeam and chkJob are ticked.
// A record is the next 15 fields wherever the lines break (a record written over two lines is one record); a
// line holding fields after a record's last would shift every record after it and stops the run, as does data
// that ends inside a record.
#include <array>
#include <string>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "importers/common/record_places.h"

namespace zentio {
namespace {

struct TimeCentreFields {
    Value TC_Empno, TC_Ecode, TC_Hours, TC_Dept, TC_Team;
    std::string TC_Job;
};

// The values a stop names, by their field (there is no heading).
constexpr NamedField kTimeCentreValues[] = {{3, "the E/D letter and earning code"}, {4, "the hours"}};

void TimeCentre(RunContext& ctx, const TimeCentreFields& f, bool dept, bool team, bool job) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(Trim(TextOf(f.TC_Empno)));
    const std::string code = TextOf(f.TC_Ecode);
    // A record without a code has no E/D letter: its hours would go out under no code at all.
    if (code.empty())
        throw RunFailure(Fault::NotOfItsKind)
            .Subject(std::string(kTimeCentreValues[0].subject))
            .Value(code)
            .Expected("an E/D letter followed by an earning code (E01)");
    r.DorE = Value(code.substr(0, 1));
    r.Earning_Code = Value(code.substr(1));
    r.Hours = f.TC_Hours;
    r.Department = dept ? f.TC_Dept : Value("");
    r.Team = team ? f.TC_Team : Value("");
    r.Job = job ? Value(f.TC_Job) : Value("");
    WriteOutputRec(ctx);
}

void BranchTimeCentre(RunContext& ctx) {
    OpenRunFiles(ctx);
    TimeCentreFields& f = ctx.state.Fields<TimeCentreFields>();
    const std::array<Into, 15> record = {&f.TC_Empno, Skip, &f.TC_Ecode, &f.TC_Hours, Skip,
                                         Skip,        Skip, &f.TC_Dept,  &f.TC_Team,  Skip,
                                         Skip,        Skip, &f.TC_Job,   Skip,        Skip};
    const bool dept = ctx.Checked("chkDept"), team = ctx.Checked("chkTeam"), job = ctx.Checked("chkJob");
    RecordPlaces places;
    ReadThenImport(
        ctx, 1, [&] { return places.Read(ctx, 1, record); },
        [&] { places.Import(kTimeCentreValues, [&] { TimeCentre(ctx, f, dept, team, job); }); });
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable TimecentreBranches() {
    static const BranchEntry kBranches[] = {
        {"TimeCentre", BranchTimeCentre},
    };
    return kBranches;
}

}  // namespace zentio
