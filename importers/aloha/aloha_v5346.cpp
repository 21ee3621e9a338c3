// "Aloha v5.3.46": the labour report as comma-separated records of 17 fields, each beginning with "0".
// After seven heading lines come, per job code, one detail record per employee and day (the first of an
// employee carries the number and name), an employee-total marker ("TTL Emp" in field 2) and the
// employee's total record. Each total gives up to six lines: regular hours, overtime, CC tips, declared
// tips, tippable sales and the sales percentage, with the department that a cross-reference file gives the
// employee's job.
//
// A record is the next 17 fields wherever the lines break; one that ends inside a line would shift every
// record after it and stops the run naming the line. Hours and amounts that are no number stop it too.
#include <array>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/stop_words.h"
#include "conversion/writers.h"
#include "importers/aloha/aloha_labor_text.h"
#include "importers/common/frame.h"
#include "importers/common/keys.h"
#include "importers/common/line_records.h"
#include "importers/common/record_places.h"
#include "importers/common/side_entries.h"

namespace zentio {
namespace {

using namespace aloha::labor_text;

struct JobDepartment {
    std::string job, department;
};

constexpr std::string_view kXRefRole = "cross-reference file";

// The name of the cross-reference file: asked until it is not blank; Cancel stops the run.
std::string AskXRefPath(RunContext& ctx) {
    const std::string folder = ctx.ExtractInputPath();
    constexpr std::string_view kDefault = "Aloha v5.3.46 XRef.txt";
    constexpr std::string_view kQuestion = "Enter the name of your cross reference file.";
    for (;;) {
        const std::optional<std::string> answer = ctx.prompts.InputBox(kQuestion, kProgramTitle, kDefault);
        if (!answer) StopRun(ctx, Unanswered(kQuestion));
        if (!Trim(*answer).empty()) return SideFilePath(folder, *answer);
    }
}

// Every "job,department" pair of the file, in file order. A missing file is reported, never created. A line
// that cannot be read stops the run naming the file and the line where its entry ends.
std::vector<JobDepartment> LoadXRef(RunContext& ctx, const std::string& path) {
    RequireSideFile(ctx, path, kXRefRole);
    std::vector<JobDepartment> pairs;
    JobDepartment p;
    ReadSideRecords(ctx, 5, path, kXRefRole, {&p.job, &p.department}, LineRest::Stops,
                    [&] { pairs.push_back(p); });
    return pairs;
}

// Report fields (1-based in the comments): 1 marker "0", 2 employee number / "TTL Emp", 3 name, 5 job,
// 9 pay rate, 10 regular hours, 11 overtime hours, 14 CC tips, 15 declared tips, 16 tippable sales,
// 17 sales percentage.
constexpr size_t kFields = 17;
using Record = std::array<std::string, kFields>;

struct Rows {
    RowBoxes reg, ot, ccTip, tips, sales, hol;
};

void WriteTotal(RunContext& ctx, const Rows& rows, const Record& f) {
    OutputRec& r = ctx.rec;
    r.PayRate = Value(f[8]);
    // Field n (1-based) of the record, by its name.
    auto named = [](std::string_view what, int n) { return ValueName(what, FieldNo(n)); };
    auto hours = [&](int n, const RowBoxes& row, std::string_view what) {
        const std::string& v = f[static_cast<size_t>(n - 1)];
        const ValueName name = named(what, n);
        if (AboveZero(Value(v), name)) RouteHours(ctx, row, Value(v), name);
    };
    auto amount = [&](int n, const RowBoxes& row, std::string_view what) {
        const std::string& v = f[static_cast<size_t>(n - 1)];
        const ValueName name = named(what, n);
        if (AboveZero(Value(v), name)) RouteAmount(ctx, row, Value(v), name);
    };
    hours(10, rows.reg, "the regular hours");
    hours(11, rows.ot, "the overtime hours");
    amount(14, rows.ccTip, "the CC tips");
    amount(15, rows.tips, "the declared tips");
    amount(16, rows.sales, "the tippable sales");
    amount(17, rows.hol, "the sales percentage");
}

void BranchAlohaV5346(RunContext& ctx) {
    OpenRunFiles(ctx);
    OutputRec& r = ctx.rec;
    const Rows rows{Row(ctx, "Reg"),  Row(ctx, "OT"),    Row(ctx, "CCtip"),
                    Row(ctx, "Tips"), Row(ctx, "Sales"), Row(ctx, "Hol")};
    const std::vector<JobDepartment> xref = LoadXRef(ctx, AskXRefPath(ctx));

    std::string heading;
    for (int k = 0; k < 7; ++k)
        if (!ReadNextLine(ctx, 1, heading)) return;  // a report of headings alone

    Record f;
    RecordPlaces record;
    bool ended = false;    // a record whose first field is not "0" ends the report
    bool pending = false;  // an employee total is expected
    ReadThenImport(
        ctx, 1,
        [&] {
            if (ended) return ReadResult::EndOfData;
            bool restOnLine = false;
            if (record.ReadPart(ctx, 1, kFields, restOnLine) == ReadResult::EndOfData)
                return ReadResult::EndOfData;
            for (size_t i = 0; i < kFields; ++i) f[i] = record.Fields()[i].text;
            // The record that ends the report may hold more; any other would shift the records after it.
            if (f[0] == "0") record.EndRecord(ctx, 1);
            return ReadResult::Record;
        },
        [&] {
            record.Import([&] {
                if (f[0] != "0") {
                    ended = true;
                    return;
                }
                ctx.state.TCcount += 1;
                if (!Trim(f[1]).empty() && NumericKey(f[1])) {
                    r.Employee_no = Value(Trim(f[1]));
                    r.Employee_Name = Value(Trim(f[2]));
                    r.Department = Value();
                    const std::string job = UCase(f[4]);
                    for (const JobDepartment& p : xref) {
                        if (UCase(p.job) != job) continue;
                        r.Department = Value(p.department);
                        r.Job = Value();
                        break;
                    }
                }
                if (InStr(f[1], "TTL Emp") > 0) pending = true;
                if (pending && !Trim(f[8]).empty()) {
                    WriteTotal(ctx, rows, f);
                    pending = false;
                }
            });
        },
        CountAt::Never);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable AlohaV5346Branches() {
    static const BranchEntry kBranches[] = {
        {"Aloha v5.3.46", BranchAlohaV5346},
    };
    return kBranches;
}

}  // namespace zentio
