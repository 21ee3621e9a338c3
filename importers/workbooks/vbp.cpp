// "VBP": a workbook of one row per employee and store, with no heading row: C store number, D social
// security number (the employee's only identity: the employee number stays empty), L regular and M overtime
// hours, O tips, R mileage and W pay rate. The store becomes the line's division through the division
// cross-reference file the operator names (beside the input; division, a field not used, store number), and
// the stores that have no division are named once in a closing message. The data ends at the first row whose
// column A is blank; the count is the number of that row.
//
// Mileage is written as hours under row Hol (captioned "Mileage"). Hours, mileage and tips are written when
// they are numbers other than 0; one that is neither blank nor a number stops the run naming the row, the
// column and the value. With "Pay Rate" (chkPayRate) ticked each
// row's lines carry its rate, except the tips line, which carries none. A division is written as the file
// holds it: 0100 written plainly reads as the number 100, "0100" in quotes stays "0100".
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/side_entries.h"
#include "importers/common/workbook_input.h"

namespace zentio {
namespace {

constexpr int kXrefFileNo = 3;
constexpr std::string_view kXrefRole = "division cross-reference file";

struct DivisionEntry {
    Value division;     // as read
    std::string store;  // trimmed
};

// Every entry of the file, as many as it holds; Cancel, an empty name, a missing file or a line short of its
// three fields stops the run naming the file (and the line).
std::vector<DivisionEntry> LoadDivisions(RunContext& ctx) {
    const std::string folder = SideFileFolder(ctx, SideFolder::InputPath);
    constexpr std::string_view kDefault = "REZ-Divisions.txt";
    constexpr std::string_view kQuestion = "What is the name of your Division cross reference file?";
    const std::string path = folder + AskFileNameRequired(ctx, kQuestion, kProgramTitle, kDefault);
    RequireSideFile(ctx, path, kXrefRole);
    std::vector<DivisionEntry> entries;
    ReadSideEntries(ctx, kXrefFileNo, path, kXrefRole,
                    {3, LineRest::Stops, "division, a field not used, store number"},
                    [&](const std::vector<Field>& f) {
                        entries.push_back({f[0].ToValue(), Trim(f[2].text)});
                    });
    return entries;
}

void BranchVBP(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    OpenRunFiles(ctx);
    const InputSheet in = OpenInputSheet(ctx);
    const Worksheet& sheet = *in.sheet;
    st.TCcount = 1;
    const std::vector<DivisionEntry> divisions = LoadDivisions(ctx);

    const bool payRate = ctx.Checked("chkPayRate");
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT"), mileage = Row(ctx, "Hol"),
                   tips = Row(ctx, "Tips");
    std::vector<std::string> unmatched;  // stores without a division, in the order first met
    auto cell = [&](const char* column, int64_t row) { return ReadCell(ctx, sheet, column, row); };
    // The values by their cells, in the reader's own stops and in the writer's.
    static const ValueName kRegular{"the regular hours", Column("L")},
        kOvertime{"the overtime hours", Column("M")}, kMileage{"the mileage", Column("R")},
        kTips{"the tips", Column("O")};

    WalkRows(ctx, sheet,
             RowWalk(1)
                 .Until([&](int64_t row) { return ReadTrimmed(ctx, sheet, "A", row).empty(); })
                 .Counting(RowCount::RowNumber),
             [&](int64_t row) {
                 const std::string store = ReadTrimmed(ctx, sheet, "C", row);
                 const Value ssn = cell("D", row), regHours = cell("L", row), otHours = cell("M", row),
                             tip = cell("O", row);
                 const Value mileageText(TextOf(cell("R", row)));
                 r.SSN = Value(Trim(Replace(TextOf(ssn), "-", "")));
                 // The rate is read only where the lines carry it.
                 r.PayRate = Value(payRate ? Trim(TextOf(cell("W", row))) : std::string());
                 r.Division = Value("");
                 for (const DivisionEntry& d : divisions) {
                     if (d.store != store) continue;
                     r.Division = d.division;
                     break;
                 }
                 if (TextOf(r.Division).empty() &&
                     std::find(unmatched.begin(), unmatched.end(), store) == unmatched.end())
                     unmatched.push_back(store);
                 // Each value is compared with 0 as a fixed-point number of four decimals: 0.00004 is 0.
                 if (NonZeroAmount(regHours, kRegular)) RouteHours(ctx, reg, regHours, kRegular);
                 if (NonZeroAmount(otHours, kOvertime)) RouteHours(ctx, ot, otHours, kOvertime);
                 if (NonZeroAmount(mileageText, kMileage)) RouteHours(ctx, mileage, mileageText, kMileage);
                 if (NonZeroAmount(tip, kTips)) {
                     r.PayRate = Value("");
                     RouteAmount(ctx, tips, Value(Format(tip, "0.00")), kTips);
                 }
             });

    std::string list;
    for (const std::string& store : unmatched) list += " " + store;
    if (!Trim(list).empty()) {
        ctx.prompts.MsgBox(
            "The following divisions need to be added to your xRef file to be mapped for Corvantis: "
            "\r\n\r\n" +
                list,
            Buttons::Ok, kProgramTitle);
    }
}

constexpr BranchEntry kBranches[] = {
    {"VBP", BranchVBP},
};

}  // namespace

BranchTable VbpBranches() {
    return kBranches;
}

}  // namespace zentio
