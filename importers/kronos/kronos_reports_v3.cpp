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
#include "importers/common/record_places.h"

namespace zentio {
namespace {

constexpr std::string_view kHeading = "File #";

constexpr int64_t kRecordFields = 15;

// Field `n` of the employee's record, read straight into the import line's fields: it keeps its text
// (000123, 40.00). The end of the file inside a record stops the run, saying what the record lacks
// (`what`, its heading).
Value NextField(RunContext& ctx, RecordPlaces& places, int64_t n, std::string_view what) {
    Value v;
    if (places.ReadOn(ctx, 1, {Into::Text(&v)}) == 0)
        throw ShortRecord(ctx, 1, n - 1, kRecordFields, Unit::Fields,
                          "the record of employee " + TextOf(ctx.rec.Employee_no))
            .Expected("its " + std::string(what));
    return v;
}

// An hours field: its heading and its field.
struct HoursField {
    std::string_view row;
    std::string_view heading;
    int64_t n;
};

// Hours go to the row when they are a number; an empty field gives no line; anything else stops the run,
// naming the field by its heading, the line it stands on and its place there.
void HoursLine(RunContext& ctx, const RecordPlaces& places, const HoursField& field, const Value& hours) {
    const auto n = static_cast<size_t>(field.n);
    const ValueName what{field.heading, FieldNo(field.n)};
    if (places.At(n, [&] { return Numeric(hours, what); }))
        places.At(n, [&] { RouteHours(ctx, field.row, hours, what); });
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
    bool pending = false;
    RecordPlaces places;  // where the record's fields stand: a record may run over lines
    const bool takeDept = ctx.Checked("chkDept");
    const bool takeRate = ctx.Checked("chkPayRate");
    ReadThenImport(
        ctx, 1,
        [&] {
            if (pending) {
                pending = false;
                r.Employee_no = next;
                places.KeyFromLast();
            } else if (places.ReadKey(ctx, 1, Into::Text(&r.Employee_no)) == ReadResult::EndOfData) {
                return ReadResult::EndOfData;
            }
            // A first field that is not a number (the totals line) ends the data.
            return NumericKey(r.Employee_no) ? ReadResult::Record : ReadResult::EndOfData;
        },
        [&] {
            // The fields are named by the headings of the export.
            r.Employee_Name = NextField(ctx, places, 2, "Name");
            r.Seq = NextField(ctx, places, 3, "Pay#");
            NextField(ctx, places, 4, "Tax Frequency");
            r.Department = NextField(ctx, places, 5, "Temp Dept");
            r.PayRate = NextField(ctx, places, 6, "Temp Rate");
            const Value reg = NextField(ctx, places, 7, "Reg Hrs");
            if (!takeDept) r.Department = Value("");
            if (!takeRate) r.PayRate = Value("");
            HoursLine(ctx, places, {"Reg", "Reg Hrs", 7}, reg);
            HoursLine(ctx, places, {"OT", "O/T Hrs", 8}, NextField(ctx, places, 8, "O/T Hrs"));
            // The ninth field: the next record's employee number after a short record. A short record may
            // also be the last one of the file, ended by its line end: a last line that stops after its
            // overtime hours without one may have been cut there.
            Value ninth;
            const bool overtimeUnended = LastLineUnended(ctx, 1);
            const bool overtimeLineGoesOn = ctx.files.LineGoesOn(1);
            const int64_t overtimeLine = ctx.files.LastReadLine(1);
            if (places.ReadOn(ctx, 1, {Into::Text(&ninth)}) == 0) {
                if (overtimeUnended)
                    throw RunFailure(Fault::CutShort)
                        .Holds(8, kRecordFields, Unit::Fields)
                        .Subject("the record of employee " + TextOf(r.Employee_no))
                        .OnLine(overtimeLine);
                return;
            }
            const std::string t = TextOf(ninth);
            if (t.find('.') == std::string::npos && t.size() > 3) {
                // The next record starts here: the short record must have ended its line.
                if (overtimeLineGoesOn) {
                    std::string beyond = "," + t;  // what the line holds after the record, as read
                    if (ctx.files.LineGoesOn(1)) beyond += "," + ctx.files.PeekRestOfLine(1);
                    throw places.EndsInsideLine(ctx, 1, overtimeLine, 8, std::move(beyond));
                }
                next = Value(t);
                pending = true;
                return;
            }
            NextField(ctx, places, 10, "O/T Earnings");
            constexpr HoursField kRest[] = {{"Tips", "Personal Hrs", 11},
                                            {"Sales", "Union Hrs", 12},
                                            {"Dbl", "Premium Hrs", 13},
                                            {"Hol", "Vaction Hrs", 14},
                                            {"Misc", "MISC Hrs", 15}};
            std::array<Value, std::size(kRest)> hours;
            for (size_t i = 0; i < hours.size(); ++i)
                hours[i] = NextField(ctx, places, kRest[i].n, kRest[i].heading);
            places.EndRecord(ctx, 1);
            for (size_t i = 0; i < hours.size(); ++i) HoursLine(ctx, places, kRest[i], hours[i]);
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
