// "Tarrow-Fenmire": a printed payroll report saved as text. Each employee's block starts with a header line
// (an employee number in characters 1-5, the name from character 13) and holds one detail line per pay code,
// closed by a rule of nine dashes at character 91 or later. A detail line carries the job (13-20), the pay
// code (90-93), hours (95-100), the pay rate (101-111) and, when the hours are blank, an amount (112-124).
// Each pay code has a row of its own in the main window; a code the table does not know is shown to the
// operator (OK writes the line with the code as read, Cancel stops the conversion).
//
// Each detail line is written as it is read, so a last block without its rule of dashes ends quietly at the
// end of the file with its lines written. A last detail line without its line end that ends before its
// hours, or inside a number (right-aligned in its positions), was cut short: the run stops naming it.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/cut_short.h"
#include "importers/common/fixed_fields.h"
#include "importers/common/frame.h"
#include "importers/common/keys.h"

namespace zentio {
namespace {

constexpr std::pair<std::string_view, std::string_view> kPayCodes[] = {
    {"RG", "Reg"},   {"OT", "OT"},   {"EA", "15"},      {"EC", "16"},     {"EO", "17"},   {"ET", "18"},
    {"SA", "Sales"}, {"SD", "Misc"}, {"SI", "Disb"},    {"F", "Dbl"},     {"FI", "Tips"}, {"MC", "19"},
    {"S NE", "Hol"}, {"BO", "29"},   {"VS", "30"},      {"JD", "31"},     {"HD", "32"},   {"DF", "33"},
    {"AA", "AdjH"},  {"AP", "AdjD"}, {"AR", "WaitReg"}, {"AU", "WaitOT"}, {"DD", "24"},   {"DI", "25"},
    {"DS", "26"},    {"DT", "27"},   {"DU", "28"},      {"FM", "38"},     {"LA", "39"},   {"ML", "40"},
    {"OP", "41"},    {"TD", "42"},   {"VH", "36"},      {"XX", "37"},     {"DP", "34"},
};
constexpr size_t kCodeCount = std::size(kPayCodes);
static_assert(kCodeCount == 35);

constexpr std::string_view kRule = "---------";
constexpr std::string_view kTitle = "Zentio - Tarrow-Fenmire";

bool EndOfBlock(std::string_view line) {
    return line.size() > 90 && line.find(kRule, 90) != std::string_view::npos;
}

// A detail line of an employee's block.
constexpr FixedField kJob{"job", 13, 8};
constexpr FixedField kJobNumber{"job number", 13, 5};
constexpr FixedField kDate{"date", 69, 8};
constexpr FixedField kCode{"earning code", 90, 4};
constexpr FixedField kHours{"hours", 95, 6};
constexpr FixedField kRate{"pay rate", 101, 11};
constexpr FixedField kAmount{"amount", 112, 13};

// A detail line: a date (or, on a line not starting "DATE", a job number), and the job number not blank.
bool DetailLine(std::string_view line) {
    const std::string job5 = Take(line, kJobNumber);
    if (Trim(job5).empty()) return false;
    return IsDate(TakeTrimmed(line, kDate)) || (Left(line, 4) != "DATE" && IsNumeric(job5));
}

// The report's own test of an employee's header line: an employee number in positions 1-5 (blanks around it
// allowed). Between blocks it decides alone: no line it takes is passed over.
bool TakenForHeaderLine(std::string_view line) {
    return NumericKey(Left(line, 5));
}

// An employee's header line by all its layout holds: an employee number of digits in positions 1-5, nothing
// in 6-12 and a name from position 13 on. Lines the report's test takes may hold more before position 13: a
// page's title line whose firm name begins with five digits ("10101 FOODS INC", followed by "PAYROLL CHECK
// DATA" and the page number), or the header of an employee whose name begins before position 13 or after a
// tab.
bool HeaderLine(std::string_view line) {
    const std::string key = Trim(Left(line, 5));
    return !key.empty() && key.find_first_not_of("0123456789") == std::string::npos &&
           Trim(Mid(line, 6, 7)).empty() && !Trim(Mid(line, 13)).empty();
}

struct TfRows {
    std::array<RowBoxes, kCodeCount> rows;
};

// One employee's block, read from the line after the header up to its rule of dashes. A stop names the line
// of the block it is on. Returns false where the line that began the block proved a title, not an employee's
// header: a block begun by a line whose layout is not all a header line's, that meets a header line before
// any detail line, holds no employee; the header line is put back for the reader.
bool TarrowFenmire(RunContext& ctx, const TfRows& rows) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    ResetRecord(ctx, Keep::EmployeeNo | Keep::Name);  // from the block's header line
    bool title = !HeaderLine(st.inRec);
    while (!EndOfBlock(st.inRec)) {
        if (ReadLine(ctx, 1, st.inRec) == ReadResult::EndOfData) return true;
        const bool handedBack = OnItsLine(LastLineOf(ctx, 1), [&] {
            const std::string& line = st.inRec;
            if (!DetailLine(line)) {
                // Column headings, page breaks (a title line, its DATE line) and blank lines are passed over.
                // A number in positions 1-5 holding a control character stops the run, as between blocks.
                // Passed over, the next employee's header would give that employee's detail lines to this
                // one.
                RequireKeyWithoutControl(Left(line, 5));
                if (HeaderLine(line) && !EndOfBlock(line)) {
                    if (title) {
                        UnreadLine(ctx, 1);
                        return true;
                    }
                    throw RunFailure(Fault::UnexpectedLine)
                        .Subject("the header line of employee " + Trim(Left(line, 5)))
                        .Expected("the rule of dashes that closes the block of employee " +
                                  TextOf(r.Employee_no));
                }
                return false;
            }
            title = false;
            if (LastLineUnended(ctx, 1)) {
                RequireReaches(ctx, 1, line, kHours);
                RequireNumbersFinished(ctx, 1, line, {kHours, kRate, kAmount});
            }
            const std::string code = TakeTrimmed(line, kCode);
            r.Job = Value(TakeTrimmed(line, kJob));
            r.Earning_Code = Value(code);
            r.Hours = Value(TakeTrimmed(line, kHours));
            r.Amount = Value("");
            if (r.Hours.Text().empty()) r.Amount = Value(TakeTrimmed(line, kAmount));
            r.PayRate = Value(TakeTrimmed(line, kRate));
            size_t k = 0;
            while (k < kCodeCount && kPayCodes[k].first != code) ++k;
            if (k < kCodeCount) {
                r.DorE = Value(rows.rows[k].ed->text);
                r.Earning_Code = Value(rows.rows[k].code->text);
            } else {
                const Answer a = ctx.prompts.MsgBox("Unexpected Earning Code: " + Mid(line, 90, 2) +
                                                        "\r\rEmployee: " + TextOf(r.Employee_Name) + "\r\r",
                                                    Buttons::OkCancel, kTitle);
                if (a != Answer::Ok) {
                    st.Response = kResponseCancel;
                    RunFailure cancelled = Unanswered(
                        "Unexpected Earning Code: " + Mid(line, 90, 2),
                        "Cancel was pressed at the unexpected earning code \"" + code + "\" of this line.");
                    cancelled.In(st.INFile).OnLine(ctx.files.LastReadLine(1));
                    LeaveDispatch(ctx, cancelled);
                }
                // The line keeps the code as read; its letter is the default, never the one of the line
                // before.
                r.DorE = Value("E");
            }
            // A value the import line refuses is named by its characters.
            static const ValueName kHoursName = NameOf(kHours, "the hours"),
                                   kAmountName = NameOf(kAmount, "the amount"),
                                   kRateName = NameOf(kRate, "the pay rate");
            const NamedValues named(ctx, &kHoursName, &kAmountName, &kRateName);
            if (r.Amount.Text() != "0.00") WriteOutputRec(ctx);
            return false;
        });
        if (handedBack) return false;
    }
    return true;
}

void BranchTarrowFenmire(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    st.TCcount = 0;
    st.inRec.clear();
    st.Response = kResponseOk;
    TfRows rows;
    for (size_t k = 0; k < kCodeCount; ++k) rows.rows[k] = Row(ctx, kPayCodes[k].second);
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, st.inRec); },
        [&] {
            const std::string& line = st.inRec;
            if (!TakenForHeaderLine(line)) return;
            ctx.rec.Employee_Name = Value(Trim(Mid(line, 13)));
            ctx.rec.Employee_no = Value(Trim(Left(line, 5)));
            st.TCcount += 1;
            // A title taken for a header line holds no employee: it is not counted.
            if (!TarrowFenmire(ctx, rows)) st.TCcount -= 1;
        },
        CountAt::Never);
}

constexpr BranchEntry kBranches[] = {
    {"Tarrow-Fenmire", BranchTarrowFenmire},
};

}  // namespace

BranchTable TarrowFenmireBranches() {
    return kBranches;
}

}  // namespace zentio
