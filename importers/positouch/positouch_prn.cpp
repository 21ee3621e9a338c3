// The POSiTouch labour reports "POSiTouch (.prn)" and "POSiTouch (long .prn)".
//
// A comma-separated report: per employee one summary record (type 0: name, social security number, overtime,
// holiday, differential and adjusted hours, tips and sales), then job records (type 1: job, department, pay
// type, hours, rate, pay, tips), then punch records (type 2) and others that are not converted. The run finds
// the summary records; the importer reads the job records that follow from the same file and converts the
// employee. The long report has three tip-pool amounts more and sends each pay type to a numbered row.
//
// The report is read as one stream of fields, whatever the lines hold: a nine-field job read that starts on
// an eight-field punch line takes the first field of the following line with it. When that field is the next
// employee's number, the rest of that line is the employee's summary record, cut here by SplitSummaryLine.
// Such a rest is read on while a quoted value runs over the line end (a name saved with its line break), as
// the field reading does, so the record stays whole and the writers put a blank in place of the break.
// Apart from that look-ahead, whose rest the rules read as they say, every record ends its line: a summary
// record after its last field, a job read that began on a line of its own after its ninth. A line that
// holds values after them (an extra separator, the empty fields a spreadsheet program pads at the end of
// every line) stops the run naming the line, as reading on would start the next record inside it.
#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/cut_short.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"

namespace zentio {
namespace {

constexpr int kSummaryFields = 21;
constexpr int kJobFields = 9;
constexpr size_t kPunchFields = 8;  // punch records (type 2) are passed over

// Summary record (type 0), 18 fields, 21 in the long report; then the job record (type 1), nine fields.
// Text fields keep their characters; the others become numbers when they read as one.
struct PosiPrnFields {
    std::string PosiEmpNo;
    Value PosiRecType;
    std::string PosiEmpName, PosiEmpAlt, PosiSSN;
    Value PosiReg, PosiOTd;
    std::string PosiOTw;
    Value PosiTotPay, PosiTipsDec;
    std::string PosiTipsAdj;
    Value PosiSales, PosiWageType, PosiTipsChrg, PosiHol, PosiDiff, PosiAdjH;
    std::string PosiBackOffTipsPool;
    Value PosiTipsPool, PosiTipsPoolAdj, PosiTipsPoolDist;

    std::string PType1Job, PType1Department;
    Value PType1Type, PType1Hours;
    std::string PType1PayRate;
    Value PType1Pay;
    std::string PType1Tips;

    // A job read that landed on the next summary record has read its first nine fields already; they are
    // held here until the employee before it has had its summary lines.
    int summaryFieldsRead = 0;
    std::array<Field, 9> nextSummaryStart;
    // The line the employee's summary record begins on, and the line each of its fields stands on (a
    // record may run over lines): its values are converted after the job records below it are read.
    int64_t summaryLine = 0;
    std::array<int64_t, kSummaryFields> summaryLines{};
    // Those of the record held in nextSummaryStart.
    int64_t nextSummaryLine = 0;
    std::array<int64_t, kJobFields> nextSummaryLines{};
};

// Summary field k (1-based) as a read target.
std::array<Into, kSummaryFields> SummaryTargets(PosiPrnFields& f) {
    return {&f.PosiEmpNo,    &f.PosiRecType,     &f.PosiEmpName,
            &f.PosiEmpAlt,   &f.PosiSSN,         &f.PosiReg,
            &f.PosiOTd,      &f.PosiOTw,         &f.PosiTotPay,
            &f.PosiTipsDec,  &f.PosiTipsAdj,     &f.PosiSales,
            &f.PosiWageType, &f.PosiTipsChrg,    &f.PosiHol,
            &f.PosiDiff,     &f.PosiAdjH,        &f.PosiBackOffTipsPool,
            &f.PosiTipsPool, &f.PosiTipsPoolAdj, &f.PosiTipsPoolDist};
}

std::array<Into, kJobFields> JobTargets(PosiPrnFields& f) {
    return {&f.PosiEmpNo,   &f.PosiRecType,   &f.PType1Job, &f.PType1Department, &f.PType1Type,
            &f.PType1Hours, &f.PType1PayRate, &f.PType1Pay, &f.PType1Tips};
}

// The social security number field holds 11 characters: the number as read, left-aligned, cut or padded
// with blanks ("987654321" is kept with two blanks after it).
constexpr int kSsnWidth = 11;
void FitSsn(PosiPrnFields& f) {
    f.PosiSSN = FixedWidth(f.PosiSSN, kSsnWidth);
}

// What a read of several fields found: how many fields (0 at the end of the data, fewer than asked when the
// data ran out inside them), whether the last one began on a later line than the first (the read ran into
// the following line) and whether a line end followed it.
// The line each field read begins on is kept too.
struct StreamRead {
    size_t count = 0;
    bool lastOnNextLine = false;
    bool lastEndsLine = false;
    std::array<int64_t, kJobFields> lines{};
};

StreamRead ReadSome(RunContext& ctx, std::span<Field> out) {
    StreamRead got;
    const int64_t firstLine = ctx.files.LineNumber(1);
    for (Field& f : out) {
        const FieldOnLine read = ReadFieldOnLine(ctx, 1, f);
        if (!read.read) break;
        if (got.count < got.lines.size()) got.lines[got.count] = read.line;
        ++got.count;
        got.lastOnNextLine = read.line > firstLine;
        got.lastEndsLine = read.endsLine;
    }
    return got;
}

// The data ends inside the first fields of its last line, before they show the record's type.
RunFailure TypeCut(RunContext& ctx) {
    return RunFailure(Fault::CutShort)
        .Expected("the record type (field 2) of its last line")
        .OnLine(ctx.files.LastReadLine(1));
}

bool IsType(const Value& recType, std::string_view type) {
    return recType.Text() == type;
}

// Summary fields `from` to `to` of a record of `last` fields from the input; a record that ends before them
// fails.
void ReadSummaryFields(RunContext& ctx, PosiPrnFields& f, int from, int to, int last) {
    if (from > to) return;
    const auto targets = SummaryTargets(f);
    const std::span<const Into> part(targets.data() + from - 1, static_cast<size_t>(to - from + 1));
    int64_t line = ctx.files.LineNumber(1);  // the line the part's first field begins on
    if (ReadRecordPart(ctx, 1, part) == ReadResult::EndOfData)
        throw RunFailure(Fault::CutShort)
            .Holds(from - 1, last, Unit::Fields)
            .Subject("the record of employee " + f.PosiEmpNo)
            .OnLine(ctx.files.LastReadLine(1));
    const std::span<const FieldLine> starts = ctx.files.LineStartsOfLastRead(1);
    for (size_t i = 0, s = 0; i < part.size(); ++i) {
        for (; s < starts.size() && starts[s].field <= i; ++s) line = starts[s].line;
        f.summaryLines[static_cast<size_t>(from - 1) + i] = line;
    }
    if (from <= 5 && to >= 5) FitSsn(f);
}

void ClearSummaryFields(PosiPrnFields& f, int from) {
    const auto targets = SummaryTargets(f);
    for (int k = from; k <= kSummaryFields; ++k) StoreField(targets[static_cast<size_t>(k - 1)], Field{});
}

// The rest of an employee's summary line, read as one line after its first `before` fields (the employee
// number, or the fields up to the wage type), when it is the last line of the data without its line end: one
// that stops before the record's last field (`lastField`, 18 or 21) was cut short. A line in the middle of
// the data is taken as it stands; where it ends short of the record's fields, a stop that the record read
// from the line after it makes is the line break that split the two (NoteShortLine).
void RequireWholeSummaryLine(RunContext& ctx, std::string_view line, int lastField, size_t before = 1) {
    const size_t fields = SplitFields(line).size() + before;
    if (fields >= static_cast<size_t>(lastField)) return;
    if (!ctx.files.LastReadUnended(1)) return NoteShortLine(ctx, 1, static_cast<int64_t>(fields), lastField);
    throw RunFailure(Fault::CutShort)
        .Holds(static_cast<int64_t>(fields), lastField, Unit::Fields)
        .Subject("an employee record")
        .OnLine(ctx.files.LastReadLine(1));
}

// The rest of an employee's summary line split at its commas (quotes keep a name's comma) into summary
// fields 2 to 21, each trimmed and kept as text; the social security number keeps its quotes. Fields the
// line does not hold are emptied. The rest began on line `from`, where the employee number stands too; a
// quoted value that runs over a line end puts the fields after it on a later line.
void SplitSummaryLine(PosiPrnFields& f, std::string_view line, int64_t from) {
    const std::vector<Field> parts = SplitFields(line);
    const auto targets = SummaryTargets(f);
    f.summaryLine = f.summaryLines[0] = from;
    int64_t at = from;
    for (int k = 2; k <= kSummaryFields; ++k) {
        const size_t i = static_cast<size_t>(k - 2);
        f.summaryLines[static_cast<size_t>(k - 1)] = at;
        if (i < parts.size()) at += std::count(parts[i].text.begin(), parts[i].text.end(), '\n');
        Field field;
        if (i < parts.size()) field.text = Trim(parts[i].text);
        if (k == 5 && i < parts.size() && parts[i].quoted) field.text = "\"" + field.text + "\"";
        field.quoted = true;  // the split keeps every field as text
        StoreField(targets[static_cast<size_t>(k - 1)], field);
    }
    FitSsn(f);
}

// The rows a run writes, looked up once.
struct PosiRows {
    RowBoxes reg, waitReg, ot, waitOt, tips, hol, dbl, adjH, adjD, ccTip, sales, misc, abs, disb;
    std::array<RowBoxes, 10> payType;  // rows 15 to 24 of the long report's pay types
};

PosiRows RowsOf(const RunContext& ctx) {
    PosiRows r{
        Row(ctx, "Reg"),   Row(ctx, "WaitReg"), Row(ctx, "OT"),   Row(ctx, "WaitOT"), Row(ctx, "Tips"),
        Row(ctx, "Hol"),   Row(ctx, "Dbl"),     Row(ctx, "AdjH"), Row(ctx, "AdjD"),   Row(ctx, "CCtip"),
        Row(ctx, "Sales"), Row(ctx, "Misc"),    Row(ctx, "Abs"),  Row(ctx, "Disb"),   {}};
    for (int i = 0; i < 10; ++i) r.payType[static_cast<size_t>(i)] = Row(ctx, std::to_string(15 + i));
    return r;
}

// The long report's pay types: the row of each, and whether a tipped employee's line goes to the waiting
// staff's regular or overtime row instead. Other pay types give no line.
struct PayTypeRow {
    std::string_view type;
    int row;  // 15 .. 24
    enum { None, WaitReg, WaitOT } tipped;
};
constexpr PayTypeRow kPayTypes[] = {
    {"1", 15, PayTypeRow::WaitReg}, {"2", 16, PayTypeRow::WaitOT}, {"3", 17, PayTypeRow::WaitOT},
    {"4", 18, PayTypeRow::None},    {"5", 19, PayTypeRow::None},   {"6", 20, PayTypeRow::None},
    {"7", 21, PayTypeRow::None},    {"8", 22, PayTypeRow::None},   {"10", 23, PayTypeRow::None},
    {"11", 24, PayTypeRow::None},
};

class PosiPrnImporter {
  public:
    PosiPrnImporter(RunContext& ctx, PosiPrnFields& f, bool longReport)
        : ctx_(ctx),
          f_(f),
          long_(longReport),
          rows_(RowsOf(ctx)),
          dept_(ctx.Checked("chkDept")),
          division_(ctx.Checked("chkDiv")),
          payRate_(ctx.Checked("chkPayRate")) {}

    // Converts the employee whose summary record the fields hold, and every employee reached by running
    // into the next summary record while reading job records.
    void Convert() {
        for (;;) {
            StartEmployee();
            if (!JobRecords()) return;
            // The next employee's summary record was reached inside the job records: counted as the run
            // counts the records it finds.
            ctx_.state.TCcount += 1;
        }
    }

  private:
    void StartEmployee() {
        OutputRec& r = ctx_.rec;
        ResetRecord(ctx_, Keep::Division | Keep::Branch);  // the long report's, set once for the run
        r.Employee_no = Value(Trim(f_.PosiEmpNo));
        r.Employee_Name = Value(Trim(f_.PosiEmpName));
        r.SSN = Value(f_.PosiSSN);
    }

    // The job records of the current employee, then its summary lines. True when the job records ran into
    // the next employee's summary record, which the fields now hold. Every read is tested for that, the
    // first one too: an employee without job records but with a punch line would otherwise hide the next
    // employee's summary record.
    bool JobRecords() {
        for (bool next = ReadJobRecord(); next && !IsType(f_.PosiRecType, "0"); next = ReadJobRecord()) {
            if (RanIntoNextEmployee()) return true;
            if (!IsType(f_.PosiRecType, "1")) break;
            JobLines();
        }
        SummaryLines();
        return false;
    }

    // A nine-field read whose last field is a five-digit number took the first field of the following line:
    // when the rest of that line begins with the type 0, it is the next employee's summary record. The
    // current employee's summary lines go out first; then the fields hold the next employee.
    bool RanIntoNextEmployee() {
        if (!ranIntoNextLine_) return false;  // a job record's own tips, however written
        const std::string tips = Trim(f_.PType1Tips);
        if (tips.size() != 5 || tips.find('.') != std::string::npos) return false;
        f_.PosiEmpNo = f_.PType1Tips;
        std::string& line = ctx_.state.Build_String;
        const int64_t restFrom = ctx_.files.LineNumber(1);
        if (ReadLineKeepingQuotes(ctx_, 1, line) == ReadResult::EndOfData)
            throw RunFailure(Fault::CutShort)
                .Subject("the record of employee " + tips)
                .OnLine(ctx_.files.LastReadLine(1));
        const std::string rest = line;  // the writers build their lines in Build_String
        if (Left(Trim(rest), 1) != "0") return false;
        RequireWholeSummaryLine(ctx_, rest, long_ ? 21 : 18);
        SummaryLines();
        SplitSummaryLine(f_, rest, restFrom);
        return true;
    }

    // The next nine fields as a job record. False at the end of the data. A read that starts on the next
    // employee's summary record keeps its nine fields as that record's first fields, to be taken up once
    // the current employee is done.
    bool ReadJobRecord() {
        std::array<Field, kJobFields> raw;
        const StreamRead read = ReadSome(ctx_, raw);
        const size_t got = read.count;
        if (got == 0) return false;
        // A read that began on a punch line takes the first field of the line after it. When the data ends
        // inside that field, the last line was cut off before it could show what kind of record it is.
        ranIntoNextLine_ = got == raw.size() && read.lastOnNextLine && !read.lastEndsLine;
        if (got == raw.size() && read.lastOnNextLine && ctx_.files.LastReadUnended(1)) throw TypeCut(ctx_);
        const std::string type = got >= 2 ? raw[1].ToValue().Text() : std::string();
        if (got < raw.size()) {
            // The data ended inside a record: before its type, or inside a punch record (eight fields).
            if (got < 2) throw TypeCut(ctx_);
            if (type == "2" && got < kPunchFields)
                throw RunFailure(Fault::CutShort)
                    .Holds(static_cast<int64_t>(got), kPunchFields, Unit::Fields)
                    .Subject("a punch record")
                    .OnLine(ctx_.files.LastReadLine(1));
            if (type == "1" || type == "0")
                throw RunFailure(Fault::CutShort)
                    .Holds(static_cast<int64_t>(got),
                           type == "1" ? kJobFields
                           : long_     ? 21
                                       : 18,
                           Unit::Fields)
                    .Subject("the record of employee " + raw[0].text)
                    .OnLine(ctx_.files.LastReadLine(1));
            f_.PosiRecType = Value();  // what is left is not a job record
            return false;
        }
        // A job record ends its line: the next job read would start inside it. (A summary record's first
        // nine fields go on; the rest of a punch or other line is passed over by the search for the next
        // employee record, and that of a read that ran into the following line by the rules above.)
        if (type == "1" && !ranIntoNextLine_) EndRecord(ctx_, 1, kJobFields);
        if (type == "0") {
            // The record begins where the read began, whatever line its ninth field stands on.
            f_.nextSummaryStart = raw;
            f_.nextSummaryLine = read.lines[0];
            f_.nextSummaryLines = read.lines;
            f_.PosiRecType = raw[1].ToValue();
            f_.summaryFieldsRead = kJobFields;
            return true;
        }
        const auto targets = JobTargets(f_);
        for (size_t i = 0; i < raw.size(); ++i) StoreField(targets[i], raw[i]);
        return true;
    }

    void JobLines() {
        OutputRec& r = ctx_.rec;
        r.Department = Value(Format(Value(f_.PType1Department), "000000"));
        if (long_) {
            r.Department = dept_ ? Value(Format(Value(f_.PType1Job), "0000")) : Value();
            r.Division = division_ ? Value("001") : Value();
            r.Job = Value();
            // The long report's lines carry the social security number without dashes.
            r.SSN = Value(Replace(f_.PosiSSN, "-", ""));
        } else {
            r.Branch = Value();
        }
        // A value holding a character no line can carry stops the record before the tests below (a rate
        // holding one is not "no number, so no rate"; pay holding one does not become "0"). So does a rate,
        // or the long report's pay, holding a comma or a double quote (a quoted "1,250.00"): the ".00" form
        // would take it for 1250, and a line with hours would take such pay for "0".
        // Quoted hours or pay with nothing between the quotes ("") are the empty value, as the field left
        // empty is: no hours (so the pay stands), no pay.
        for (Value* v : {&f_.PType1Hours, &f_.PType1Pay})
            if (v->IsText() && v->RawText().empty()) v->Clear();
        // The job record's values by their fields, in the reader's stops and the writer's.
        static const ValueName kHours{"the hours", FieldNo(6)}, kRate{"the pay rate", FieldNo(7)},
            kPay{"the pay", FieldNo(8)}, kTips{"the tips", FieldNo(9)};
        RequireNoLineBreaker(Value(f_.PType1PayRate), kRate);
        RequireNoLineBreaker(f_.PType1Hours, kHours);
        RequireNoLineBreaker(f_.PType1Pay, kPay);
        RequireNoLineBreaker(Value(f_.PType1Tips), kTips);
        RequireCarriable(Value(f_.PType1PayRate), NumberField::PayRate, kRate);
        if (long_) RequireCarriable(f_.PType1Pay, NumberField::Amount, kPay);
        const std::string rate = Format(Value(f_.PType1PayRate), ".00");
        const bool noRate = !payRate_ || !IsNumeric(rate) || CDbl(rate) == 0;
        r.PayRate = noRate ? Value() : Value(rate);
        const bool tipped = IsTipped(ctx_, r.PayRate, TipCompare::Below, TipValues::Currency);
        const NamedValues named(ctx_, &kHours, long_ ? &kPay : nullptr, &kRate);

        if (long_) {
            r.Hours = f_.PType1Hours;
            r.Amount = Value(f_.PType1Pay.Text());
            // A line with hours carries no pay.
            const bool hours = !r.Hours.IsEmpty() && (!IsNumeric(r.Hours) || CDbl(r.Hours) != 0);
            const std::string& pay = r.Amount.RawText();
            if (hours && !pay.empty() && (!IsNumeric(pay) || CDbl(pay) > 0)) r.Amount = Value("0");
            const std::string type = Trim(f_.PType1Type.Text());
            for (const PayTypeRow& p : kPayTypes) {
                if (p.type != type) continue;
                const RowBoxes* row = &rows_.payType[static_cast<size_t>(p.row - 15)];
                if (tipped && p.tipped == PayTypeRow::WaitReg) row = &rows_.waitReg;
                if (tipped && p.tipped == PayTypeRow::WaitOT) row = &rows_.waitOt;
                CategoryLine(ctx_, *row);
            }
        } else {
            // Hours that are no number are written as they stand; empty or zero hours give no line.
            const Value& hours = f_.PType1Hours;
            if (!hours.IsEmpty() && (!IsNumeric(hours) || CDbl(hours) != 0))
                RouteHours(ctx_, tipped ? rows_.waitReg : rows_.reg, hours);
        }
        if (f_.PType1Tips != "0.00") RouteAmount(ctx_, rows_.tips, Value(f_.PType1Tips), kTips);
    }

    // The summary record's values, with the department and pay rate of the employee's last job record. A stop
    // names the line the value stands on and the value's field there.
    void SummaryLines() {
        OnSummaryLines([&] {
            OutputRec& r = ctx_.rec;
            r.Amount = Value();
            const Value otw(f_.PosiOTw);
            if (AboveZero(otw, {"the overtime hours (OTw)", FieldNo(8)}))
                RouteHours(ctx_,
                           IsTipped(ctx_, r.PayRate, TipCompare::Below, TipValues::Currency) ? rows_.waitOt
                                                                                             : rows_.ot,
                           otw);
            if (AboveZero(f_.PosiHol, {"the holiday hours", FieldNo(15)}))
                RouteHours(ctx_, rows_.hol, f_.PosiHol);
            if (AboveZero(f_.PosiDiff, {"the differential hours", FieldNo(16)}))
                RouteHours(ctx_, rows_.dbl, f_.PosiDiff);
            if (AboveZero(f_.PosiAdjH, {"the adjusted hours", FieldNo(17)}))
                RouteHours(ctx_, rows_.adjH, f_.PosiAdjH);
            r.Hours = Value();
            const Value tipsAdj(f_.PosiTipsAdj);
            if (AboveZero(tipsAdj, {"the tip adjustment", FieldNo(11)}))
                RouteAmount(ctx_, rows_.adjD, tipsAdj);
            if (AboveZero(f_.PosiTipsChrg, {"the charged tips", FieldNo(14)}))
                RouteAmount(ctx_, rows_.ccTip, Value(f_.PosiTipsChrg.Text()));
            if (AboveZero(f_.PosiSales, {"the sales", FieldNo(12)}))
                RouteAmount(ctx_, rows_.sales, Value(f_.PosiSales.Text()));
            if (!long_) return;
            if (AboveZero(f_.PosiTipsPool, {"the tip pool", FieldNo(19)}))
                RouteAmount(ctx_, rows_.misc, Value(f_.PosiTipsPool.Text()));
            if (AboveZero(f_.PosiTipsPoolAdj, {"the tip pool adjustment", FieldNo(20)}))
                RouteAmount(ctx_, rows_.abs, Value(f_.PosiTipsPoolAdj.Text()));
            if (AboveZero(f_.PosiTipsPoolDist, {"the tip pool distribution", FieldNo(21)}))
                RouteAmount(ctx_, rows_.disb, Value(f_.PosiTipsPoolDist.Text()));
        });
    }

    // Runs `step`, a test of the summary record's values: a stop it throws about a value named by its field
    // in the record names the line that field stands on and its number there, any other the record's line.
    template <class Step>
    void OnSummaryLines(Step&& step) {
        try {
            step();
        } catch (RunFailure& failure) {
            RecordSpread& spread = ctx_.state.spread;
            spread = RecordSpread{};
            spread.fileNo = 1;
            spread.readFrom = spread.firstLine = f_.summaryLine;
            for (size_t k = 1; k < f_.summaryLines.size(); ++k)
                if (f_.summaryLines[k] > f_.summaryLines[k - 1])
                    spread.lineStarts.push_back({k, f_.summaryLines[k]});
            PlaceInRecord(ctx_, 1, f_.summaryLine, failure);
            if (failure.facts().line == 0 && !failure.facts().atEnd) failure.OnLine(f_.summaryLine);
            throw;
        }
    }

    RunContext& ctx_;
    PosiPrnFields& f_;
    bool long_;
    PosiRows rows_;
    // The window's choices, read once for the run: department and division on the long report's lines, the
    // pay rate on every line.
    bool dept_, division_, payRate_;
    // The last job read ran into the following line and stopped inside it: its last field is that line's
    // first (an employee number when the line is the next employee's summary record).
    bool ranIntoNextLine_ = false;
};

// How the search for the next employee ended.
enum class Found {
    End,        // no further employee record
    Record,     // an employee record whose first fields are read; the rest follows
    SplitLine,  // an employee record read as the rest of a line and split: complete
};

// Passes over records of other types up to the next employee record. A two-field read that took the last
// field of a line and the next line's employee number finds that line's rest beginning with the type 0.
Found FindEmployee(RunContext& ctx, PosiPrnFields& f, bool longReport) {
    if (f.summaryFieldsRead > 0) {
        // The fields a job read took from this record.
        const auto targets = SummaryTargets(f);
        for (size_t i = 0; i < f.nextSummaryStart.size(); ++i) StoreField(targets[i], f.nextSummaryStart[i]);
        f.summaryLine = f.nextSummaryLine;
        std::copy(f.nextSummaryLines.begin(), f.nextSummaryLines.end(), f.summaryLines.begin());
        FitSsn(f);
        return Found::Record;
    }
    for (;;) {
        std::array<Field, 2> raw;
        const StreamRead read = ReadSome(ctx, raw);
        const size_t got = read.count;
        if (got == 0) return Found::End;
        if (got < raw.size() || (read.lastOnNextLine && ctx.files.LastReadUnended(1))) throw TypeCut(ctx);
        f.PosiEmpNo = raw[0].text;
        f.PosiRecType = raw[1].ToValue();
        if (IsType(f.PosiRecType, "0")) {
            f.summaryLine = f.summaryLines[0] = read.lines[0];
            f.summaryLines[1] = read.lines[1];
            f.summaryFieldsRead = 2;
            return Found::Record;
        }
        // The rest of the line is passed over. A read whose last field ended its line leaves no rest: the
        // line after it is the next one to look at, never dropped unseen.
        if (read.lastEndsLine) continue;
        std::string& rest = ctx.state.Build_String;
        const int64_t restFrom = ctx.files.LineNumber(1);
        if (ReadLineKeepingQuotes(ctx, 1, rest) == ReadResult::EndOfData) return Found::End;
        if (Trim(Left(rest, 3)).starts_with("0,")) {
            RequireWholeSummaryLine(ctx, rest, longReport ? 21 : 18);
            f.PosiEmpNo = Format(f.PosiRecType, "00000");
            SplitSummaryLine(f, rest, restFrom);
            return Found::SplitLine;
        }
    }
}

// The line after a damaged employee record. A job record (the employee's first, with its hours) or the next
// employee record is put back, to be read as the job records are; a line of any other type (a punch line) or
// without one (a blank line) carries nothing the rules read there and is passed over whole, as the rules
// drop that line and as the search for the next employee passes it.
void ReadLineAfterDamagedRecord(RunContext& ctx) {
    std::string& line = ctx.state.Build_String;
    if (ReadLine(ctx, 1, line) == ReadResult::EndOfData) return;
    const std::vector<Field> fields = SplitFields(line);
    if (fields.size() < 2) {
        // A last line that ends the data after its first field may be the start of any record: put back, it
        // stops the run at the job read, as any such line.
        if (LastLineUnended(ctx, 1)) UnreadLine(ctx, 1);
        return;
    }
    const Value type = fields[1].ToValue();
    if (IsType(type, "1") || IsType(type, "0")) UnreadLine(ctx, 1);
}

// The rest of an employee record after its first fields. From the second employee on, a blank wage type
// means a damaged record: the rest of its line is dropped (the fields after the wage type are emptied), the
// line after it is read as the next record, and the operator is told.
void ReadEmployeeRest(RunContext& ctx, PosiPrnFields& f, bool longReport, bool testWageType) {
    const int last = longReport ? 21 : 18;
    ReadSummaryFields(ctx, f, f.summaryFieldsRead + 1, 13, last);
    f.summaryFieldsRead = 0;
    if (testWageType && Trim(f.PosiWageType.Text()).empty()) {
        f.PosiWageType = Value("H");
        std::string& dropped = ctx.state.Build_String;
        if (ctx.files.LineGoesOn(1) && ReadLine(ctx, 1, dropped) == ReadResult::Record)
            RequireWholeSummaryLine(ctx, dropped, last, 13);
        ReadLineAfterDamagedRecord(ctx);
        ClearSummaryFields(f, 14);  // never the previous employee's values
        ctx.prompts.MsgBox("Problem with " + f.PosiEmpName + ".  Bad Wage Type", Buttons::Ok,
                           "Zentio - POSiTouch (.prn)");
        return;
    }
    ReadSummaryFields(ctx, f, 14, last, last);
    EndRecord(ctx, 1, static_cast<size_t>(last), f.summaryLine);
}

void BranchPOSiTouchPRN(RunContext& ctx) {
    OpenRunFiles(ctx);
    const bool longReport = InStr(ctx.state.ChosenTC, "long") > 0;
    if (longReport) {
        OutputRec& r = ctx.rec;
        r.Branch = Value();
        if (ctx.Checked("chkBr")) {
            std::optional<std::string> answer = ctx.prompts.InputBox(
                "Please enter the Branch value you want imported into Corvantis:", "Which Branch?", "01");
            r.Branch = Value(answer.value_or(std::string()));
        }
        r.Division = ctx.Checked("chkDiv") ? Value("001") : Value();
    }
    PosiPrnFields& f = ctx.state.Fields<PosiPrnFields>();
    f.summaryFieldsRead = 0;
    PosiPrnImporter importer(ctx, f, longReport);

    bool first = true;
    for (;;) {
        try {
            const Found found = FindEmployee(ctx, f, longReport);
            if (found == Found::End) break;
            if (found == Found::Record) ReadEmployeeRest(ctx, f, longReport, !first);
            first = false;
            ctx.state.TCcount += 1;
            importer.Convert();
        } catch (const std::exception& e) {
            // The failure names its line where it knows it; else the line last read. A record read from the
            // line after a summary line that ended short of its fields is that line's rest.
            RunFailure failure = FailureOf(e);
            PlaceInRecord(ctx, 1, f.summaryLine, failure);
            StopRun(ctx, failure, LastLinePlace(ctx, 1));
        }
    }
}

constexpr BranchEntry kBranches[] = {
    {"POSiTouch (.prn)", BranchPOSiTouchPRN},
    {"POSiTouch (long .prn)", BranchPOSiTouchPRN},
};

}  // namespace

BranchTable PosiTouchPrnBranches() {
    return kBranches;
}

}  // namespace zentio
