// "Micros 3700 v4.1" and "Micros 3700 v4.1Br": a comma-delimited labour export, 13 fields per record (SSN,
// last and first name, division, a job area, regular and overtime hours, a date, second pay rate, pay rate,
// an unused field, tips and credit-card tips). With "use xRef?" ticked the division is translated through a
// cross-reference file beside the input: into another division number (v4.1), or into a division and a
// branch (v4.1Br; a one-character division gets a leading 0). Overtime of an employee paid below the
// minimum wage goes to WaitOT; regular hours always go to Reg.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/first_row.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "importers/common/record_places.h"
#include "importers/common/side_entries.h"

namespace zentio {
namespace {

constexpr int kXrefFile = 3;
constexpr std::string_view kXrefRole = "cross-reference file";

struct MicrosXref {
    std::string key;
    Value division;
    Value branch;  // v4.1Br only
};

// The division and the pay rate are read straight into the record, and the hours are written as read: they
// keep their text (08.50 stays 08.50). The second pay rate and the tips are untyped values.
struct MicrosFields {
    std::string ssn, lastName, firstName, division;
    Value reg, ot, payRate2, tips, ccTips;
};

// A whole number of the cross-reference file (rounded, of any size); a text that is no number stops the run
// naming the row.
Value XrefWholeNumber(const std::string& text, const ValueName& what) {
    const std::optional<int64_t> n = WholeNumber(text);
    if (!n) throw NotANumber(what, text);
    return Value(static_cast<double>(*n));
}

// Every row of the cross-reference file named by `path` (the table starts empty each run); a missing file
// stops the run naming it.
std::vector<MicrosXref> LoadXref(RunContext& ctx, const std::string& path, bool withBranch) {
    RequireSideFile(ctx, path, kXrefRole);
    std::vector<MicrosXref> rows;
    std::string key, division, branch;
    const std::array<Into, 3> entry = {&key, &division, &branch};
    ReadSideRecords(
        ctx, kXrefFile, path, kXrefRole, std::span(entry).first(withBranch ? 3 : 2), LineRest::Stops, [&] {
            if (withBranch)
                rows.push_back({key, Value(division), XrefWholeNumber(branch, {"the branch", FieldNo(3)})});
            else
                rows.push_back({key, XrefWholeNumber(division, {"the division", FieldNo(2)}), Value()});
        });
    return rows;
}

void BranchMicros(RunContext& ctx, bool withBranch) {
    OutputRec& r = ctx.rec;
    // The run's files are opened before the question, so that a cancelled question or a missing file ends
    // with the summary of a run that has its (empty) import file and audit trail.
    OpenRunFiles(ctx);
    const bool useXref = ctx.window["chkXref"].value == 1;
    std::vector<MicrosXref> xref;
    if (useXref) {
        // The box offers the file's name; the answer is appended to the input file's folder.
        const std::string path = AskSideFileName(ctx, "What is the name of your cross reference file?", "",
                                                 SideFileFolder(ctx, SideFolder::InputPath),
                                                 withBranch ? "Micros v4.1Br XRef.txt" : "Micros XRef.txt");
        xref = LoadXref(ctx, path, withBranch);
    }
    // The first row of a key: keys match when both read as the same number (5 and 05), else when their texts
    // are equal.
    FirstRow rowOfKey(xref.size(),
                      [&](size_t i) -> std::optional<std::string> { return NumberOrTextKey(xref[i].key); });

    const RowBoxes reg = Row(ctx, "Reg"), tips = Row(ctx, "Tips"), ccTips = Row(ctx, "CCtip");
    MicrosFields f;
    // A record is the next 13 fields wherever the lines break.
    const Into record[] = {&f.ssn,
                           &f.lastName,
                           &f.firstName,
                           &f.division,
                           Skip,
                           Into::Text(&f.reg),
                           Into::Text(&f.ot),
                           Skip,
                           &f.payRate2,
                           Into::Text(&r.PayRate),
                           Skip,
                           &f.tips,
                           &f.ccTips};
    // The values tested, by their field.
    static constexpr NamedField kValues[] = {
        {6, "the regular hours"}, {7, "the overtime hours"}, {12, "the tips"}, {13, "the credit-card tips"}};
    RecordPlaces places;
    auto read = [&] { return places.Read(ctx, 1, record); };
    ImportThenRead(ctx, 1, read, [&] {
        places.Import(kValues, [&] {
            ResetRecord(ctx, Keep::PayRate);  // read straight into the record
            r.Employee_Name = Without(Value(Trim(f.lastName) + ", " + Trim(f.firstName)), "'");
            r.SSN = Without(Value(f.ssn), "'-");
            // Division and branch come from this record alone: an unmatched division has no branch.
            r.Division = Value(f.division);
            if (useXref) {
                if (const auto at = rowOfKey.Find(NumberOrTextKey(f.division))) {
                    const MicrosXref& row = xref[*at];
                    r.Division = row.division;
                    if (withBranch) {
                        r.Branch = row.branch;
                        if (TextOf(r.Division).size() == 1) r.Division = Value("0" + TextOf(r.Division));
                    }
                }
            }
            if (Trim(TextOf(r.PayRate)).empty()) r.PayRate = f.payRate2;
            // Hours and tips that are no number are not dropped without a word: the run stops naming them.
            // Regular and overtime hours are tested as currency values: 0.00004 hours are none.
            if (NonZeroAmount(f.reg, kValues[0].subject)) {
                r.Hours = f.reg;
                CategoryLine(ctx, reg);
            }
            if (AboveZeroAmount(f.ot, kValues[1].subject)) {
                r.Hours = f.ot;
                CategoryLine(ctx, OtRowFor(ctx, r.PayRate, {"WaitReg", "WaitOT"}));
            }
            r.Hours = Value("");
            if (AboveZero(f.tips, kValues[2].subject)) {
                r.Amount = f.tips;
                CategoryLine(ctx, tips);
            }
            if (AboveZero(f.ccTips, kValues[3].subject)) {
                r.Amount = f.ccTips;
                CategoryLine(ctx, ccTips);
            }
        });
    });
}

void BranchMicros3700(RunContext& ctx) {
    BranchMicros(ctx, false);
}
void BranchMicros3700Br(RunContext& ctx) {
    BranchMicros(ctx, true);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable Micros3700Branches() {
    static const BranchEntry kBranches[] = {
        {"Micros 3700 v4.1", BranchMicros3700},
        {"Micros 3700 v4.1Br", BranchMicros3700Br},
    };
    return kBranches;
}

}  // namespace zentio
