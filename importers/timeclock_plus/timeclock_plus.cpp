// The Timeclock Plus record exports: "Timeclock Plus", "Timeclock Plus Pro v5.0" and
// "Timeclock Plus Pro v5.0.2.189". One comma-separated record per employee and pay code; the branch reads
// each record into the TCP_ fields and the importer maps the pay code to category rows (the first two) or
// takes the letter and code from the pay code itself (v5.0.2.189).
//
// "Timeclock Plus" and "Pro v5.0" drop no heading: a heading line is converted like a record and its pay-code
// text is reported as unknown on every run.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/cut_short.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"

namespace zentio {
namespace {

// The input fields of the three layouts. Untyped fields hold what the delimited reading delivers (an unquoted
// number becomes a number, so 21.50 reads as 21.5); text fields keep their characters.
struct TcpFields {
    Value TCP_EmpNo, TCP_CoNo;
    std::string TCP_Shift, TCP_Dept;
    Value TCP_ECode, TCP_Hrs, TCP_SDate;
    std::string TCP_EDate;
    Value TCP_Blank1;
    std::string TCP_Blank2;
    Value TCP_EmpName, TCP_SSN, TCP_Reg, TCP_OT1, TCP_OT2, TCP_Tracks;
};

struct PayCodeRow {
    std::string_view code;
    std::string_view row;
};

// "Timeclock Plus": one row per pay code.
constexpr std::array<PayCodeRow, 8> kTcpRows = {{{"REGHR", "Reg"},
                                                 {"OTHR", "OT"},
                                                 {"VACHR", "Dbl"},
                                                 {"SICHR", "Tips"},
                                                 {"HOLHR", "Sales"},
                                                 {"HOLOT", "Misc"},
                                                 {"BRVHR", "Disb"},
                                                 {"OJI", "Abs"}}};

// "Pro v5.0": the row of the regular-hours column by pay code; the two overtime columns always go to OT and
// Dbl. An "OTHR" record carries overtime hours in its regular column, so they go to OT, where "Timeclock
// Plus" puts "OTHR" hours too.
constexpr std::array<PayCodeRow, 8> kPro5RegRows = {{{"REGHR", "Reg"},
                                                     {"OTHR", "OT"},
                                                     {"VACHR", "AdjH"},
                                                     {"SICHR", "Tips"},
                                                     {"HOLHR", "Sales"},
                                                     {"HOLOT", "Misc"},
                                                     {"BRVHR", "Disb"},
                                                     {"OJI", "Abs"}}};

// Exact, case-sensitive comparison on the code as read; "" when the code is not listed.
template <size_t N>
std::string_view RowOf(const std::array<PayCodeRow, N>& table, const std::string& code) {
    for (const PayCodeRow& entry : table)
        if (entry.code == code) return entry.row;
    return {};
}

void TakeRow(RunContext& ctx, std::string_view row) {
    ctx.rec.DorE = Value(ctx.Text(EdBox(row)));
    ctx.rec.Earning_Code = Value(ctx.Text(CodeBox(row)));
}

// ---------------------------------------------------------------------------------------------------------
// "Timeclock Plus": hours in hundredths of an hour, exactly one line per record.
void TimeClockPlus(RunContext& ctx, const TcpFields& f) {
    constexpr std::string_view kTitle = "Zentio: Timeclock Plus";
    OutputRec& r = ctx.rec;
    const std::string empNo = Trim(f.TCP_EmpNo.Text());
    ResetRecord(ctx);
    r.Employee_no = Value(empNo);
    r.Shift = Value(f.TCP_Shift);
    if (IsNumeric(f.TCP_Dept)) r.Division = Value(f.TCP_Dept);

    // Hours that payroll could not read as the number meant ("32,00", "1e3") are not "no number" to be
    // shown and dropped: the run stops on them before the box.
    static const ValueName kHours{"the hours", FieldNo(6)};
    RequireNumberFieldForm(f.TCP_Hrs, kHours);
    const bool hoursAreNumber = IsNumeric(f.TCP_Hrs);
    if (hoursAreNumber) {
        r.Hours = Value(Format(CDbl(f.TCP_Hrs) / 100, "###.00"));
    } else {
        r.Hours = Value(".00");
        ctx.prompts.MsgBox("Emp# " + empNo + ", Hours = " + f.TCP_Hrs.Text(), Buttons::Ok, kTitle);
    }

    const std::string code = f.TCP_ECode.Text();
    if (const std::string_view row = RowOf(kTcpRows, code); !row.empty()) {
        TakeRow(ctx, row);
    } else {
        ctx.prompts.MsgBox("Unknown Earning Code: " + code, Buttons::Ok, kTitle);
    }
    // Hours that are no number were reported above and carry nothing to pay: no line.
    if (hoursAreNumber) {
        const NamedValues named(ctx, &kHours);
        WriteOutputRec(ctx);
    }
}

// ---------------------------------------------------------------------------------------------------------
// "Timeclock Plus Pro v5.0": regular, first and second overtime hours, up to three lines per record.
void TimeClockPlus5(RunContext& ctx, const TcpFields& f) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(Trim(f.TCP_EmpNo.Text()));
    r.Employee_Name = Value(Trim(f.TCP_EmpName.Text()));
    r.Job = Value(Trim(f.TCP_Dept));

    const std::string code = f.TCP_ECode.Text();
    const std::string_view regRow = RowOf(kPro5RegRows, code);
    if (regRow.empty()) {
        ctx.prompts.MsgBox("Unknown Earning Code: " + code, Buttons::Ok, "Zentio: Timeclock Plus Pro v5.0");
        return;
    }
    struct Column {
        const Value* value;
        std::string_view row;
        const ValueName& what;
    };
    static const ValueName kNames[] = {{"the regular hours", FieldNo(6)},
                                       {"the first overtime hours", FieldNo(7)},
                                       {"the second overtime hours", FieldNo(8)}};
    const std::array<Column, 3> values = {
        {{&f.TCP_Reg, regRow, kNames[0]}, {&f.TCP_OT1, "OT", kNames[1]}, {&f.TCP_OT2, "Dbl", kNames[2]}}};
    for (const Column& c : values) {
        // Hours that are neither blank nor a number stop the record, naming them.
        if (!Numeric(*c.value, c.what)) continue;
        TakeRow(ctx, c.row);
        r.Hours = Value(Trim(c.value->Text()));
        const NamedValues named(ctx, &c.what);
        if (r.Hours.Text() != "0") WriteOutputRec(ctx);
    }
}

// ---------------------------------------------------------------------------------------------------------
// "Timeclock Plus Pro v5.0.2.189": the letter and earning code come from the pay code ("E02" gives "E" and
// "02"); regular hours on that code, first overtime on "E"/"03".
std::string WithoutLineBreaks(std::string_view s) {
    std::string out;
    for (char c : Trim(s))
        if (c != '\r' && c != '\n') out += c;
    return out;
}

void TimeClockPlus502189(RunContext& ctx, const TcpFields& f) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    // The delimited reading can leave a line break in front of the first field of a record; it never
    // reaches the import line.
    const std::string empNo = f.TCP_EmpNo.Text();
    if (empNo.find_first_of("\r\n") != std::string::npos) {
        r.Employee_no = Value(WithoutLineBreaks(empNo));
    } else {
        r.Employee_no = f.TCP_EmpNo;
    }
    r.Employee_Name = Value(Trim(f.TCP_EmpName.Text()));
    const std::string code = Trim(f.TCP_ECode.Text());
    r.DorE = Value(Left(code, 1));
    r.Earning_Code = Value(Right(code, 2));

    // Hours that are neither blank nor a number stop the record, naming them; the second overtime hours are
    // not used.
    static const ValueName kRegular{"the regular hours", FieldNo(5)},
        kOvertime{"the overtime hours", FieldNo(6)};
    RequireNumberOrBlank(f.TCP_Reg, kRegular);
    RequireNumberOrBlank(f.TCP_OT1, kOvertime);
    if (IsNumeric(f.TCP_Reg)) {
        r.Hours = Value(Trim(f.TCP_Reg.Text()));
        const NamedValues named(ctx, &kRegular);
        if (r.Hours.Text() != "0") WriteOutputRec(ctx);
    }
    if (IsNumeric(f.TCP_OT1)) {
        r.Hours = Value(Trim(f.TCP_OT1.Text()));
        r.DorE = Value("E");
        r.Earning_Code = Value("03");
        const NamedValues named(ctx, &kOvertime);
        if (r.Hours.Text() != "0") WriteOutputRec(ctx);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Reader branches.

// "Timeclock Plus" writes exactly one line per record: the eight fields up to the period end, and in some
// exports the two unused fields after it. The fields a line does not reach are empty. A line that ends before
// its hours (field 6), or holds more than the record's ten fields, stops the run naming it; so does a last
// line without its line end that ends with its hours, which may have been cut inside them (the file ends
// after 6 of the 8 fields up to the period end).
void BranchTimeClockPlus(RunContext& ctx) {
    OpenRunFiles(ctx);
    TcpFields& f = ctx.state.Fields<TcpFields>();
    const std::array<Into, 10> record = {&f.TCP_EmpNo,  &f.TCP_CoNo,  &f.TCP_Shift, &f.TCP_Dept,
                                         &f.TCP_ECode,  &f.TCP_Hrs,   &f.TCP_SDate, &f.TCP_EDate,
                                         &f.TCP_Blank1, &f.TCP_Blank2};
    constexpr size_t kHours = 6, kPeriodEnd = 8;
    std::vector<Field> fields;
    const auto readLine = [&] {
        do {
            if (ReadLineFields(ctx, 1, fields) == ReadResult::EndOfData) return ReadResult::EndOfData;
        } while (IsBlankLine(fields));
        if (fields.size() > record.size())
            throw ValuesAfterFields(fields, record.size(), ctx.files.LastReadLine(1));
        if (fields.size() < kHours || (fields.size() == kHours && LastLineUnended(ctx, 1)))
            throw ShortRecord(ctx, 1, static_cast<int64_t>(fields.size()), kPeriodEnd, Unit::Fields);
        fields.resize(record.size());
        for (size_t i = 0; i < record.size(); ++i) StoreField(record[i], fields[i]);
        return ReadResult::Record;
    };
    ImportThenRead(ctx, 1, readLine, [&] { TimeClockPlus(ctx, f); });
}

void BranchTimeClockPlus5(RunContext& ctx) {
    OpenRunFiles(ctx);
    TcpFields& f = ctx.state.Fields<TcpFields>();
    const std::array<Into, 11> record = {&f.TCP_EmpNo,  &f.TCP_EmpName, &f.TCP_SSN,   &f.TCP_Dept,
                                         &f.TCP_ECode,  &f.TCP_Reg,     &f.TCP_OT1,   &f.TCP_OT2,
                                         &f.TCP_Tracks, &f.TCP_Tracks,  &f.TCP_Tracks};
    ImportThenRead(
        ctx, 1, [&] { return ReadFields(ctx, 1, record); }, [&] { TimeClockPlus5(ctx, f); });
}

void BranchTimeClockPlus502189(RunContext& ctx) {
    OpenRunFiles(ctx);
    // The rules take line feeds out of the employee number: a line break typed into it is read there, one in
    // any other value stops the run.
    KeepBreaksInFirstField(ctx, 1);
    TcpFields& f = ctx.state.Fields<TcpFields>();
    // The employee number goes out as the export wrote it (000123 keeps its zeros).
    const std::array<Into, 7> whole = {Into::Text(&f.TCP_EmpNo),
                                       &f.TCP_EmpName,
                                       &f.TCP_SSN,
                                       &f.TCP_ECode,
                                       &f.TCP_Reg,
                                       &f.TCP_OT1,
                                       &f.TCP_OT2};
    const std::span<const Into> rest(whole.data() + 1, whole.size() - 1);

    // Where a record ends: whether its line goes on after it, and which line that is. The record begins with
    // the stray empty field at the end of the line before: a fault in its values lies on the line its last
    // field stands on.
    // Where the record's seven fields ran over a line end (from line `firstLine`, after `onFirstLine` of
    // them, -1 where not counted) and its line holds values after them, beyond the stray empty field, the
    // line end was a line break inside the record.
    bool lineGoesOn = false;
    int64_t recordLine = 0;
    const auto endRecord = [&](int64_t firstLine, int64_t onFirstLine) {
        lineGoesOn = ctx.files.LineGoesOn(1);
        recordLine = LastLineOf(ctx, 1);
        if (lineGoesOn && recordLine > firstLine && !ctx.files.PeekRestOfLine(1).empty())
            throw RecordRunsOn(firstLine, onFirstLine, whole.size());
    };
    // The fields of a record read at once that stand on its first line, -1 where the read ran over no line
    // end.
    const auto onFirstLine = [&] {
        for (const FieldLine& s : ctx.files.LineStartsOfLastRead(1))
            if (s.afterLineEnd) return static_cast<int64_t>(s.field);
        return int64_t{-1};
    };

    // The heading record.
    bool any = false;
    StopOnFailure(ctx, PlaceOf(ctx, 1), [&] {
        const int64_t first = ctx.files.LineNumber(1);
        any = ReadRecordPart(ctx, 1, whole) == ReadResult::Record;
        RefuseBreaksBeyond(ctx, 1, LineFeedsIn(TextOf(f.TCP_EmpNo)));
        endRecord(first, onFirstLine());
    });
    if (!any) return;

    // Each line ends with a comma, so the field after it is an empty one in front of the next record: a blank
    // employee number means the whole record follows. An empty field at the very end is no record. That
    // stray field is all a record's line may hold after it: a value there, or a further field, would start
    // the next record inside the line and shift every record after it.
    ReadThenImport(
        ctx, 1,
        [&] {
            if (ReadRecordPart(ctx, 1, {Into::Text(&f.TCP_EmpNo)}) == ReadResult::EndOfData)
                return ReadResult::EndOfData;
            const size_t inKey = ctx.files.KeptBreaks(1).size();
            const bool blank = Trim(f.TCP_EmpNo.Text()).empty();
            if (lineGoesOn && (!blank || ctx.files.LineGoesOn(1))) {
                // What the line holds after the record: the field just read, and the rest of the line.
                std::string beyond = "," + TextOf(f.TCP_EmpNo);
                if (ctx.files.LineGoesOn(1)) beyond += "," + ctx.files.PeekRestOfLine(1);
                throw RecordEndsInsideLine(ctx, 1, recordLine, whole.size(), std::move(beyond));
            }
            if (blank) {
                const int64_t first = ctx.files.LineNumber(1);
                const ReadResult got = ReadRecordPart(ctx, 1, whole);
                RefuseBreaksBeyond(ctx, 1, inKey + LineFeedsIn(TextOf(f.TCP_EmpNo)));
                if (got == ReadResult::Record) endRecord(first, onFirstLine());
                return got;
            }
            // Field by field, so a record cut short says how many of its 7 fields it has.
            const int64_t first = LastLineOf(ctx, 1);
            for (size_t k = 0; k < rest.size(); ++k) {
                if (ReadRecordPart(ctx, 1, rest.subspan(k, 1)) == ReadResult::EndOfData)
                    throw ShortRecord(ctx, 1, static_cast<int64_t>(k) + 1, static_cast<int64_t>(whole.size()),
                                      Unit::Fields);
            }
            RefuseBreaksBeyond(ctx, 1, inKey);
            endRecord(first, -1);
            return ReadResult::Record;
        },
        [&] { StopOnFailure(ctx, PlaceOf(ctx, 1, recordLine), [&] { TimeClockPlus502189(ctx, f); }); });
}

constexpr BranchEntry kBranches[] = {
    {"Timeclock Plus", BranchTimeClockPlus},
    {"Timeclock Plus Pro v5.0", BranchTimeClockPlus5},
    {"Timeclock Plus Pro v5.0.2.189", BranchTimeClockPlus502189},
};

}  // namespace

BranchTable TimeclockPlusRecordBranches() {
    return kBranches;
}

}  // namespace zentio
