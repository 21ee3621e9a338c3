// "HomePro": the payroll review summary of a home-care agency system as a workbook; from row 3 one row per
// employee (A client name, B agency ID, D hours); the hours go to row 15 and are totalled for the summary.
// "Gradience": a fixed-width earnings export, one line per employee and pay code, already carrying the E/D
// letter and the payroll earning code.
#include <memory>
#include <string>

#include "conversion/reader_loops.h"
#include "conversion/run.h"
#include "conversion/writers.h"
#include "importers/common/cut_short.h"
#include "importers/common/fixed_fields.h"
#include "importers/common/frame.h"
#include "importers/common/workbook_input.h"
#include "importers/reader_tables.h"
#include "platform/sheets/workbook.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

// The columns a row is read from: A the client, B the agency ID, D the hours.
struct HomeProFields {
    Value HPClient, HPAgencyID, HPHours;
};

// The walk ends after the first row whose column A is empty; that row is still handled (its hours are
// totalled and written). Below the sheet's last used row every cell is empty, so the walk always ends.
void BranchHomePro(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    double& TotHomeProHours = st.Fields<HomeProTotal>().TotHomeProHours;
    TotHomeProHours = 0;
    HomeProFields& f = st.Fields<HomeProFields>();
    const InputSheet in = OpenInputSheet(ctx);
    const Worksheet* sheet = in.sheet;
    const RowBoxes hoursRow = Row(ctx, "15");
    const ValueName hoursName{"Hours", Column("D")};
    OutputRec& r = ctx.rec;
    f.HPClient = Value("Start");
    // TCcount counts the rows handled; the row with the empty column A that ends the walk is not an employee.
    st.TCcount = 0;
    bool ended = false;
    WorkbookRows(
        ctx, 3, [&](int64_t) { return ended; },
        [&](int64_t row) {
            // The items (C), units (E), amount (F), supplies (G) and payor (H) are not used, and not read.
            f.HPClient = ReadCell(ctx, *sheet, "A", row);
            f.HPAgencyID = ReadCell(ctx, *sheet, "B", row);
            f.HPHours = ReadCell(ctx, *sheet, "D", row);
            // A text that is no number in the hours column stops the run at its row: the total needs it.
            const Value text(Trim(TextOf(f.HPHours)));
            const double hours = CheckedNumberOf(text, hoursName);
            TotHomeProHours += hours;
            r.Employee_no = Value(Format(f.HPAgencyID, "0"));
            if (hours > 0) RouteHours(ctx, hoursRow, f.HPHours, hoursName);
            st.TCcount += 1;
            ended = Trim(TextOf(f.HPClient)).empty();
        },
        sheet->Name());
    st.TCcount -= 1;
}

// "Gradience": the earnings line.
constexpr FixedField kGradienceEmpNo{"the employee number", 1, 6};
constexpr FixedField kGradienceName{"the name", 11, 20};
constexpr FixedField kGradienceDorE{"the E/D letter", 51, 1};
constexpr FixedField kGradienceCode{"the earning code", 52, 2};
constexpr FixedField kGradienceHours{"the hours", 60, 11};
constexpr FixedField kGradienceSeq{"the sequence number", 92, 1};
constexpr FixedField kGradienceSsn{"the SSN", 205, 9};

// Every line of the file, the first included, is one earnings line; the writer's own rules (earning code
// "X", nothing to carry) decide whether it is exported.
void BranchGradience(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    std::string& inRec = st.inRec;
    OutputRec& r = ctx.rec;
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, inRec); },
        [&] {
            // A line in the middle of the file is read as it stands: a field it does not reach is empty, one
            // it ends inside is shortened. Only the last line, when the data ends without its line end, may
            // have been cut: it must reach its sequence number (position 92), and an SSN begun is whole. A
            // line
            // that ends inside its hours is named so.
            if (LastLineUnended(ctx, 1)) {
                RequireNumbersFinished(ctx, 1, inRec, {kGradienceHours});
                RequireReaches(ctx, 1, inRec, kGradienceSeq);
                RequireNumbersFinished(ctx, 1, inRec, {kGradienceSsn});
            }
            ResetRecord(ctx);
            r.Employee_no = Value(TakeTrimmed(inRec, kGradienceEmpNo));
            r.Employee_Name = Value(TakeTrimmed(inRec, kGradienceName));
            r.DorE = Value(TakeTrimmed(inRec, kGradienceDorE));
            r.Earning_Code = Value(TakeTrimmed(inRec, kGradienceCode));
            r.Hours = Value(TakeTrimmed(inRec, kGradienceHours));
            r.Seq = Value(TakeTrimmed(inRec, kGradienceSeq));  // the record's own sequence
            r.SSN = Value(TakeTrimmed(inRec, kGradienceSsn));
            // Hours the import line refuses are named by their characters, as a line ending inside them is.
            static const ValueName kHoursName = NameOf(kGradienceHours);
            const NamedValues named(ctx, &kHoursName);
            WriteOutputRec(ctx);
        });
}

}  // namespace

std::string HomeProSummaryLine(const RunContext& ctx) {
    return NumberText(ctx.state.Fields<HomeProTotal>().TotHomeProHours) + " hours converted.";
}

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable HomeproGradienceBranches() {
    static const BranchEntry kBranches[] = {
        {"HomePro", BranchHomePro},
        {"Gradience", BranchGradience},
    };
    return kBranches;
}

}  // namespace zentio
