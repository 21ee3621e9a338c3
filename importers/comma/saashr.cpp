// "SaasHR": one line per employee, earning code and day (12 columns, no heading, the rest of a line dropped):
// employee, name, department, two columns not used, E/D letter, earning code, pay rate, hours and the work
// date as two-digit year, month and day. The E/D letter and earning code come from the input; lines dated in
// the last seven days of the period (or after it) get the week-2 code of txtMiscText appended to their code.
// Employee, name, department, E/D letter, pay rate and hours go into the import line as the export wrote them
// ("0100" stays 0100, a rate of 12.50 stays 12.50); only a pay rate written "0" is left out.
//
// A record is the next 12 values wherever the lines break (a record written over two lines is one record);
// the rest of the line where its twelfth value stands is dropped. Data that ends inside a record stops the
// run.
#include <string>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

struct SaasHRFields {
    std::string code, dorE, hours, year, month,
        day;  // code, E/D letter and hours as written ("01" stays "01")
};

void SaasHR(RunContext& ctx, const SaasHRFields& f, const Date& periodEnd) {
    OutputRec& r = ctx.rec;
    r.DorE = Value(f.dorE);
    r.Hours = Value(f.hours);
    if (TextOf(r.PayRate) == "0") r.PayRate = Value("");
    const std::string written = Trim(f.month) + "/" + Trim(f.day) + "/20" + Trim(f.year);
    const std::optional<Date> worked = ParseDate(written);
    // The date's three fields end the record, on the line it ends on; all three empty, the date is empty.
    if (!worked) {
        const std::string date = f.year + "," + f.month + "," + f.day;
        throw RunFailure(Fault::NotOfItsKind)
            .Subject("the work date (year, month and day, fields 10 to 12)")
            .Value(Trim(f.year + f.month + f.day).empty() ? std::string() : date)
            .Expected("a date")
            .OnLine(ctx.files.LastReadLine(1));
    }
    std::string code = f.code;
    if (DaysBetween(*worked, periodEnd) < 7) code += ctx.Text("txtMiscText");
    r.Earning_Code = Value(code);
    WriteOutputRec(ctx);
}

void BranchSaasHR(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    OpenRunFiles(ctx);
    // The run's checks refuse a period end date that is no date before any branch is called.
    const Date periodEnd = ParseDate(ctx.Text("pdEndDate")).value_or(Date{});
    SaasHRFields& f = st.Fields<SaasHRFields>();
    const Into record[] = {Into::Text(&r.Employee_no),
                           Into::Text(&r.Employee_Name),
                           Into::Text(&r.Department),
                           Skip,
                           Skip,
                           &f.dorE,
                           &f.code,
                           Into::Text(&r.PayRate),
                           &f.hours,
                           &f.year,
                           &f.month,
                           &f.day};
    ReadThenImport(
        ctx, 1,
        [&] {
            return ReadLineRecord(ctx, 1, record, LineRest::Dropped, st.inRec, RestRule::MayBeAbsent,
                                  ShortLine::ReadsOn);
        },
        [&] { SaasHR(ctx, f, periodEnd); });
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable SaashrBranches() {
    static const BranchEntry kBranches[] = {
        {"SaasHR", BranchSaasHR},
    };
    return kBranches;
}

}  // namespace zentio
