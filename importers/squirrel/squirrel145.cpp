// "Squirrel POS 1.45": one line per employee, location and job with regular and overtime hours and reported
// tips. The E/D letter and earning code of the hours come from "Squirrel Cross Ref.txt" beside the input
// (records of 35 characters: a 30-character job name, a 3-character code, the line end): regular hours take
// the entry of the same name, overtime hours the first entry whose name holds the job name and "OT".
//
// A record is the next 8 fields wherever the lines break, so a record written over two lines is one record;
// a line that holds fields after a record's last would shift every record after it and stops the run. Hours
// and tips are written as the export wrote them; an hours or tips value that is neither blank nor a number
// stops the run naming the record and the value.
#include <array>
#include <string>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/run.h"
#include "conversion/writers.h"
#include "importers/common/first_row.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "importers/common/side_entries.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

struct XrefEntry {
    std::string name, code;
};

// The cross-reference file's records: a job name (1-30) and its code (31-33).
constexpr std::array<int, 3> kXrefWidths = {30, 3, 2};
constexpr FixedField kXrefFields[] = {FixedField{"job name", 1, 30, true},
                                      FieldOfWidths(kXrefWidths, 1, "code")};
constexpr RecordLayout kXrefLayout{kXrefFields};

// The whole cross-reference file, emptied and loaded at each run, as many entries as it holds.
std::vector<XrefEntry> LoadCrossRef(RunContext& ctx, const std::string& path) {
    constexpr std::string_view kRole = "Squirrel cross-reference file";
    RequireSideFile(ctx, path, kRole);
    std::vector<XrefEntry> table;
    ReadSideFile(ctx, 5, path, kRole, OpenMode::Record, 35, [&] {
        std::string name, code, end;
        const std::array<std::string*, 3> fields = {&name, &code, &end};
        while (ReadRecord(ctx, 5, kXrefWidths, fields, kXrefLayout) == ReadResult::Record)
            table.push_back({Trim(name), Trim(code)});
    });
    return table;
}

// E/D letter and code of an entry; a job the file does not name gets "?" (never the code of the line before).
void SetCode(RunContext& ctx, const XrefEntry* entry) {
    if (entry) {
        ctx.rec.DorE = Value(Left(entry->code, 1));
        ctx.rec.Earning_Code = Value(Right(entry->code, 2));
    } else {
        ctx.rec.DorE = Value("E");
        ctx.rec.Earning_Code = Value("?");
    }
}

struct Squirrel145Fields {
    std::string PeriodEnd, Location, EmpNumber, EmpName, JobName;
    Value Regular, Overtime;  // as the export wrote them ("08.50" stays 08.50)
    std::string Tips;
};

// The values of a record by what they are and their fields, named once.
const ValueName kRegular{"the regular hours", FieldNo(6)}, kOvertime{"the overtime hours", FieldNo(7)},
    kTips{"the reported tips", FieldNo(8)};

void ReadSquirrel145(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    OpenRunFiles(ctx);
    const std::string path =
        Left(st.INFile, static_cast<int64_t>(st.INFile.rfind('\\'))) + "\\Squirrel Cross Ref.txt";
    const std::vector<XrefEntry> table = LoadCrossRef(ctx, path);
    auto entryByName = FirstRowBy(table, &XrefEntry::name);
    std::string heading;
    if (!ReadNextLine(ctx, 1, heading)) return;
    Squirrel145Fields& f = st.Fields<Squirrel145Fields>();
    const std::array<Into, 8> record = {&f.PeriodEnd,
                                        &f.Location,
                                        &f.EmpNumber,
                                        &f.EmpName,
                                        &f.JobName,
                                        Into::Text(&f.Regular),
                                        Into::Text(&f.Overtime),
                                        &f.Tips};
    const RowBoxes tips = Row(ctx, "Tips");
    std::string prevEmployee, prevTips;
    ReadThenImport(
        ctx, 1, [&] { return ReadRecordOverLines(ctx, 1, record); },
        [&] {
            const std::string location = Trim(f.Location);
            const char* number = location == "Bellevue" ? "1" : location == "West" ? "2" : "";
            r.Division = Value(number);
            r.Branch = Value(number);
            r.Employee_no = Value(Trim(f.EmpNumber));
            r.Employee_Name = Value(Trim(f.EmpName));
            if (AboveZero(f.Regular, kRegular)) {
                const NamedValues named(ctx, &kRegular);
                const auto at = entryByName.Find(Trim(f.JobName));
                SetCode(ctx, at ? &table[*at] : nullptr);
                r.Amount = Value();
                r.Hours = f.Regular;
                WriteOutputRec(ctx);
            }
            if (AboveZero(f.Overtime, kOvertime)) {
                const NamedValues named(ctx, &kOvertime);
                const XrefEntry* found = nullptr;
                for (const XrefEntry& e : table)
                    if (e.name.find(f.JobName) != std::string::npos &&
                        e.name.find("OT") != std::string::npos) {
                        found = &e;
                        break;
                    }
                SetCode(ctx, found);
                r.Amount = Value();
                r.Hours = f.Overtime;
                WriteOutputRec(ctx);
            }
            // A tips total repeated on each job line of the employee is written once.
            const bool repeated = Trim(f.EmpNumber) == Trim(prevEmployee) && Trim(f.Tips) == Trim(prevTips);
            if (!repeated && AboveZero(Value(f.Tips), kTips)) RouteAmount(ctx, tips, Value(f.Tips), kTips);
            prevEmployee = r.Employee_no.Text();
            prevTips = f.Tips;
        });
}

void BranchSquirrel145(RunContext& ctx) {
    ReadSquirrel145(ctx);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable Squirrel145Branches() {
    static const BranchEntry kBranches[] = {
        {"Squirrel POS 1.45", BranchSquirrel145},
    };
    return kBranches;
}

}  // namespace zentio
