// "Kronos v3": a comma-separated export with a heading line that begins "File #", then fifteen fields per
// employee (number, name, pay number, tax frequency, department, rate, regular and overtime hours, two
// earnings, then personal, union, premium, vacation and miscellaneous hours). A short record stops after
// the overtime hours: a ninth field without a "." and longer than three characters is the next employee's
// number. A first field that is not a number (a totals line) ends the data. Each record ends its line: a
// line that holds values after a record's last field (its fifteenth, or a short record's eighth) stops the
// run naming the line, as reading on would start the next record inside it.
#include <algorithm>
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

constexpr int64_t kRecordFields = 15;

// The line each field of the record being read stands on (entry n for field n): a record may run over
// lines.
using FieldLines = std::array<int64_t, kRecordFields + 1>;

// A field of the employee's record as read, the line it stands on, and its field as that line counts them
// (a record starts its line, so only the record's own fields come before it there).
struct FieldRead {
    Value value;
    int64_t line = 0;
    int64_t onLine = 0;
};

// Field `n` of the employee's record, read straight into the import line's fields: it keeps its text
// (000123, 40.00). The end of the file inside a record stops the run, saying what the record lacks
// (`what`, its heading).
FieldRead NextField(RunContext& ctx, FieldLines& lines, int64_t n, std::string_view what) {
    FieldRead f;
    if (ReadRecordPart(ctx, 1, {Into::Text(&f.value)}) == ReadResult::EndOfData)
        throw ShortRecord(ctx, 1, n - 1, kRecordFields, Unit::Fields,
                          "the record of employee " + TextOf(ctx.rec.Employee_no))
            .Expected("its " + std::string(what));
    f.line = lines[static_cast<size_t>(n)] = ctx.files.LastReadLine(1);
    f.onLine = 1 + std::count(lines.begin() + 1, lines.begin() + n, f.line);
    return f;
}

// An hours field: its heading and its field.
struct HoursField {
    std::string_view row;
    std::string_view heading;
    int64_t n;
};

// Hours go to the row when they are a number; an empty field gives no line; anything else stops the run,
// naming the field by its heading, the line it stands on and its place there.
void HoursLine(RunContext& ctx, const HoursField& field, const FieldRead& hours) {
    const std::string text = TextOf(hours.value);
    if (text.empty() || Trim(text).empty()) return;
    if (!IsNumeric(hours.value)) {
        const ValueName what(field.heading, FieldNo(hours.onLine));
        try {
            RequireNumberOrBlank(hours.value, what);  // a character no line can carry is named as such
            throw NotANumber(what, text);
        } catch (RunFailure& failure) {
            failure.OnLine(hours.line);
            throw;
        }
    }
    RouteHours(ctx, field.row, hours.value);
}

void BranchKronosV3(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    const bool empty = ReadLine(ctx, 1, st.Build_String) == ReadResult::EndOfData;
    if (empty || Left(st.Build_String, 6) != kHeading) {
        ctx.prompts.MsgBox("Expecting First record to begin with \"File #\"", Buttons::Ok,
                           "Zentio - Kronos v3 - Unknown Input File");
        // The summary says what the file holds instead.
        const std::string heading = "the heading line that begins with \"" + std::string(kHeading) + "\"";
        if (empty) LeaveDispatch(ctx, RunFailure(Fault::ClosingLineMissing).Expected(heading).AtEnd(0));
        LeaveDispatch(ctx, RunFailure(Fault::UnexpectedLine)
                               .Subject("the first line")
                               .Value(st.Build_String)
                               .Expected(heading)
                               .OnLine(1));
    }
    st.TCcount = 0;
    OutputRec& r = ctx.rec;
    Value next;  // field 1 of the next record, when a short record's ninth field was it
    int64_t nextLine = 0;
    bool pending = false;
    FieldLines lines{};
    const bool takeDept = ctx.Checked("chkDept");
    const bool takeRate = ctx.Checked("chkPayRate");
    ReadThenImport(
        ctx, 1,
        [&] {
            lines.fill(0);
            if (pending) {
                pending = false;
                r.Employee_no = next;
                lines[1] = nextLine;
            } else if (ReadRecordPart(ctx, 1, {Into::Text(&r.Employee_no)}) == ReadResult::EndOfData) {
                return ReadResult::EndOfData;
            } else {
                lines[1] = ctx.files.LastReadLine(1);
            }
            // A first field that is not a number (the totals line) ends the data.
            return NumericKey(r.Employee_no) ? ReadResult::Record : ReadResult::EndOfData;
        },
        [&] {
            // The fields are named by the headings of the export.
            r.Employee_Name = NextField(ctx, lines, 2, "Name").value;
            r.Seq = NextField(ctx, lines, 3, "Pay#").value;
            NextField(ctx, lines, 4, "Tax Frequency");
            r.Department = NextField(ctx, lines, 5, "Temp Dept").value;
            r.PayRate = NextField(ctx, lines, 6, "Temp Rate").value;
            const FieldRead reg = NextField(ctx, lines, 7, "Reg Hrs");
            if (!takeDept) r.Department = Value("");
            if (!takeRate) r.PayRate = Value("");
            HoursLine(ctx, {"Reg", "Reg Hrs", 7}, reg);
            HoursLine(ctx, {"OT", "O/T Hrs", 8}, NextField(ctx, lines, 8, "O/T Hrs"));
            // The ninth field: the next record's employee number after a short record. A short record may
            // also be the last one of the file, ended by its line end: a last line that stops after its
            // overtime hours without one may have been cut there.
            Value ninth;
            const bool overtimeUnended = LastLineUnended(ctx, 1);
            const bool overtimeLineGoesOn = ctx.files.LineGoesOn(1);
            const int64_t overtimeLine = ctx.files.LastReadLine(1);
            if (ReadRecordPart(ctx, 1, {Into::Text(&ninth)}) == ReadResult::EndOfData) {
                if (overtimeUnended)
                    throw RunFailure(Fault::CutShort)
                        .Holds(8, kRecordFields, Unit::Fields)
                        .Subject("the record of employee " + TextOf(r.Employee_no))
                        .OnLine(overtimeLine);
                return;
            }
            const std::string t = TextOf(ninth);
            const int64_t ninthLine = ctx.files.LastReadLine(1);
            if (t.find('.') == std::string::npos && t.size() > 3) {
                // The next record starts here: the short record must have ended its line.
                if (overtimeLineGoesOn) throw RecordEndsInsideLine(ctx, 1, overtimeLine, 8);
                next = Value(t);
                nextLine = ninthLine;
                pending = true;
                return;
            }
            lines[9] = ninthLine;
            NextField(ctx, lines, 10, "O/T Earnings");
            constexpr HoursField kRest[] = {{"Tips", "Personal Hrs", 11},
                                            {"Sales", "Union Hrs", 12},
                                            {"Dbl", "Premium Hrs", 13},
                                            {"Hol", "Vaction Hrs", 14},
                                            {"Misc", "MISC Hrs", 15}};
            std::array<FieldRead, std::size(kRest)> hours;
            for (size_t i = 0; i < hours.size(); ++i)
                hours[i] = NextField(ctx, lines, kRest[i].n, kRest[i].heading);
            EndRecord(ctx, 1, kRecordFields);
            for (size_t i = 0; i < hours.size(); ++i) HoursLine(ctx, kRest[i], hours[i]);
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
