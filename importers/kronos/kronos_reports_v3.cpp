// "Kronos v3": a comma-separated export with a heading line that begins "File #", then fifteen fields per
// employee (number, name, pay number, tax frequency, department, rate, regular and overtime hours, two
// earnings, then personal, union, premium, vacation and miscellaneous hours). A short record stops after
// the overtime hours: a ninth field without a "." and longer than three characters is the next employee's
// number. A first field that is not a number (a totals line) ends the data. Each record ends its line: a
// line that holds values after a record's last field (its fifteenth, or a short record's eighth) stops the
// run naming the line, as reading on would start the next record inside it.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/cut_short.h"
#include "importers/common/frame.h"
#include "importers/common/keys.h"

namespace zentio {
namespace {

constexpr std::string_view kHeading = "File #";

// One field of the employee's record, read straight into the import line's fields: it keeps its text
// (000123, 40.00). The end of the file inside a record stops the run naming it.
Value NextField(RunContext& ctx, std::string_view what) {
    Value v;
    if (ReadRecordPart(ctx, 1, {Into::Text(&v)}) == ReadResult::EndOfData)
        throw RunFailure("the record of employee " + TextOf(ctx.rec.Employee_no) + " ends before its " +
                         std::string(what));
    return v;
}

// Hours go to the row when they are a number; an empty field gives no line; anything else stops the run.
void HoursLine(RunContext& ctx, std::string_view row, const Value& hours, std::string_view what) {
    if (TextOf(hours).empty() || Trim(TextOf(hours)).empty()) return;
    if (!IsNumeric(hours))
        throw RunFailure("the " + std::string(what) + " '" + TextOf(hours) + "' of employee " +
                         TextOf(ctx.rec.Employee_no) + " are not a number");
    RouteHours(ctx, row, hours);
}

void BranchKronosV3(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    if (ReadLine(ctx, 1, st.Build_String) == ReadResult::EndOfData || Left(st.Build_String, 6) != kHeading) {
        ctx.prompts.MsgBox("Expecting First record to begin with \"File #\"", Buttons::Ok,
                           "Zentio - Kronos v3 - Unknown Input File");
        LeaveDispatch(ctx, "line 1 of " + st.INFile + " (not a Kronos v3 file)");
    }
    st.TCcount = 0;
    OutputRec& r = ctx.rec;
    Value next;  // field 1 of the next record, when a short record's ninth field was it
    bool pending = false;
    const bool takeDept = ctx.Checked("chkDept");
    const bool takeRate = ctx.Checked("chkPayRate");
    ReadThenImport(
        ctx, 1,
        [&] {
            if (pending) {
                pending = false;
                r.Employee_no = next;
            } else if (ReadRecordPart(ctx, 1, {Into::Text(&r.Employee_no)}) == ReadResult::EndOfData) {
                return ReadResult::EndOfData;
            }
            // A first field that is not a number (the totals line) ends the data.
            return NumericKey(r.Employee_no) ? ReadResult::Record : ReadResult::EndOfData;
        },
        [&] {
            r.Employee_Name = NextField(ctx, "name");
            r.Seq = NextField(ctx, "pay number");
            NextField(ctx, "tax frequency");
            r.Department = NextField(ctx, "department");
            r.PayRate = NextField(ctx, "pay rate");
            const Value reg = NextField(ctx, "regular hours");
            if (!takeDept) r.Department = Value("");
            if (!takeRate) r.PayRate = Value("");
            HoursLine(ctx, "Reg", reg, "regular hours");
            HoursLine(ctx, "OT", NextField(ctx, "overtime hours"), "overtime hours");
            // The ninth field: the next record's employee number after a short record. A short record may
            // also be the last one of the file, ended by its line end: a last line that stops after its
            // overtime hours without one may have been cut there.
            Value ninth;
            const bool overtimeUnended = LastLineUnended(ctx, 1);
            const bool overtimeLineGoesOn = ctx.files.LineGoesOn(1);
            const int64_t overtimeLine = ctx.files.LineNumber(1);
            if (ReadRecordPart(ctx, 1, {Into::Text(&ninth)}) == ReadResult::EndOfData) {
                if (overtimeUnended)
                    throw RunFailure("the data ends after the overtime hours of employee " +
                                     TextOf(r.Employee_no) + ", without the line end of a short record");
                return;
            }
            const std::string t = TextOf(ninth);
            if (t.find('.') == std::string::npos && t.size() > 3) {
                // The next record starts here: the short record must have ended its line.
                if (overtimeLineGoesOn) throw RecordEndsInsideLine(ctx, 1, overtimeLine, 8);
                next = Value(t);
                pending = true;
                return;
            }
            NextField(ctx, "overtime earnings");
            constexpr std::pair<std::string_view, std::string_view> kRest[] = {
                {"Tips", "personal hours"},
                {"Sales", "union hours"},
                {"Dbl", "premium hours"},
                {"Hol", "vacation hours"},
                {"Misc", "miscellaneous hours"}};
            std::array<Value, std::size(kRest)> hours;
            for (size_t i = 0; i < hours.size(); ++i) hours[i] = NextField(ctx, kRest[i].second);
            EndRecord(ctx, 1, 15);
            for (size_t i = 0; i < hours.size(); ++i)
                HoursLine(ctx, kRest[i].first, hours[i], kRest[i].second);
        },
        CountAt::BeforeImport);
}

void KronosV3Branch(RunContext& ctx) {
    BranchKronosV3(ctx);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable KronosReportsV3Branches() {
    static const BranchEntry kBranches[] = {
        {"Kronos v3", KronosV3Branch},
    };
    return kBranches;
}

}  // namespace zentio
