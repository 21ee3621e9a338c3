#include "conversion/reader_loops.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "conversion/writers.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

// One buffer of field views per thread, so a read allocates nothing.
std::span<FieldView> FieldBuffer(size_t n) {
    static thread_local std::vector<FieldView> buf;
    if (buf.size() < n) buf.resize(n);
    return std::span<FieldView>(buf.data(), n);
}

std::string FileName(RunContext& ctx, int fileNo) {
    std::string p = ctx.files.PathOf(fileNo);
    return p.empty() ? ctx.state.INFile : p;
}

int64_t LineOf(RunContext& ctx, int fileNo) {
    return ctx.files.StandingOf(fileNo).line;
}

// The line a record just read stands on, where the file can tell better than the line the read began at: a
// fixed-length record's data line (a file of records that open with a line end may begin with one).
int64_t RecordLine(RunContext& ctx, int fileNo, int64_t before) {
    return ctx.files.IsRecordFile(fileNo) ? ctx.files.LastReadLine(fileNo) : before;
}

}  // namespace

ReadResult ReadFields(RunContext& ctx, int fileNo, std::initializer_list<Into> targets) {
    return ReadFields(ctx, fileNo, std::span<const Into>(targets.begin(), targets.size()));
}

ReadResult ReadFields(RunContext& ctx, int fileNo, std::span<const Into> targets) {
    const int64_t first = ctx.files.StandingOf(fileNo).line;
    const ReadResult got = ReadRecordPart(ctx, fileNo, targets);
    if (got != ReadResult::Record) return got;
    RecordSpread& spread = ctx.state.spread;
    spread.fileNo = fileNo;
    spread.readFrom = spread.firstLine = first;
    spread.runsOn = spread.unmeasured = 0;
    const FileNumbers::Standing after = ctx.files.StandingOf(fileNo);
    if (!after.lineStarts.empty() || !spread.lineStarts.empty())
        spread.lineStarts.assign(after.lineStarts.begin(), after.lineStarts.end());
    if (after.lineGoesOn) EndRecordOverLines(ctx, fileNo, spread, targets.size());
    return got;
}

RunFailure RecordRunsOn(int64_t line, int64_t onLine, size_t fields) {
    RunFailure f(Fault::LineBreak);
    f.Holds(onLine, static_cast<int64_t>(fields), Unit::Fields).OnLine(line);
    return f;
}

RunFailure RecordRunsOn(const RecordSpread& spread, size_t fields) {
    const size_t onFirst = spread.OnFirstLine(fields);
    return RecordRunsOn(spread.Of(onFirst - 1).first, static_cast<int64_t>(onFirst), fields);
}

void NoteShortLine(RunContext& ctx, int fileNo, int64_t have, int64_t need) {
    if (!ctx.files.IsOpen(fileNo) || have >= need || have <= 0) return;
    // As a record begun on this line and run over into the next: the record read from the next line is its
    // rest.
    const int64_t line = ctx.files.LastReadLine(fileNo);
    RecordSpread& spread = ctx.state.spread;
    spread.fileNo = fileNo;
    spread.readFrom = line + 1;
    spread.firstLine = line;
    spread.lineStarts.assign(1, FieldLine{static_cast<size_t>(have), line + 1});
    spread.runsOn = static_cast<size_t>(need);
    spread.unmeasured = 0;
}

void EndRecordOverLines(RunContext& ctx, int fileNo, const RecordSpread& spread, size_t fields) {
    if (!ctx.files.LineGoesOn(fileNo)) return;
    if (spread.OnFirstLine(fields) < fields) throw RecordRunsOn(spread, fields);
    EndRecord(ctx, fileNo, fields);
}

namespace {
// Whether a failure is about a record's values or lines, as a record whose values stand shifted makes one.
bool AboutTheRecord(const RunFailure& failure) {
    switch (failure.fault()) {
        case Fault::NotANumber:
        case Fault::NotOfItsKind:
        case Fault::NumberNotCarried:
        case Fault::CommaInQuotedValue:
        case Fault::UnexpectedLine:
        case Fault::ValuesAfterLastField:
            return failure.facts().file.empty() && failure.facts().row == 0;
        default:
            return false;
    }
}

// The most fields a line after the one last read holds, over the next `most` lines, for a record whose lines
// were read before any line showed it (RecordSpread::unmeasured). Only on the way to a stop: the lines are
// read and not given back.
size_t WidestLineAfter(RunContext& ctx, int fileNo, int most) {
    size_t widest = 0;
    try {
        Field field;
        for (int line = 0; line < most; ++line) {
            size_t fields = 0;
            for (bool ended = false; !ended; ++fields) {
                const FieldOnLine got = ReadFieldOnLine(ctx, fileNo, field);
                if (!got.read) return std::max(widest, fields);
                ended = got.endsLine;
            }
            widest = std::max(widest, fields);
        }
    } catch (const std::exception&) {
        // A line that cannot be read measures nothing.
    }
    return widest;
}

// A failure met in the fixed-length record last read from file `fileNo`, named where the record stands as an
// editor shows it: the characters of a value counted in the record's line (where its fields do not begin the
// line: after its two leading characters, or after the records before it on a line written without line
// ends), and where that line holds other records too, the record's number and where it begins, since the
// line alone does not find it. A failure that names another place of its own keeps it.
void PlaceRecordOnLine(RunContext& ctx, int fileNo, RunFailure& failure) {
    StopFacts& f = failure.facts();
    if (f.atEnd || f.row != 0 || !f.sheet.empty()) return;
    if (!f.file.empty() && f.file != ctx.files.PathOf(fileNo)) return;
    const RecordStart at = ctx.files.RecordStartOf(fileNo);
    if (f.line != 0 && f.line != at.line) return;
    // The file counts the place of a NUL in its line itself.
    if (f.place.by == Place::By::Characters && at.fieldsColumn > 1 &&
        failure.fault() != Fault::NulCharacter) {
        f.place.first += at.fieldsColumn - 1;
        f.place.last += at.fieldsColumn - 1;
    }
    if (at.sharesLine) failure.OnLine(at.line).InRecord(at.record, at.column);
}

}  // namespace

void PlaceInRecord(RunContext& ctx, int fileNo, int64_t readFrom, RunFailure& failure) {
    if (ctx.files.IsOpen(fileNo) && ctx.files.IsRecordFile(fileNo)) PlaceRecordOnLine(ctx, fileNo, failure);
    RecordSpread& spread = ctx.state.spread;
    StopFacts& f = failure.facts();
    if (spread.fileNo != fileNo || spread.readFrom != readFrom || spread.lineStarts.empty()) return;
    if (spread.unmeasured > 0) {
        // Where the lines after the record hold fewer fields than its lines do, a line end that stood for a
        // separator would have left them as many: it broke a value in two. Only a value not of its kind is
        // what the shift of the values after the break makes; one that holds a comma in its quotes, say,
        // stands as written, and its stop stays.
        constexpr int kLinesMeasured = 100;
        const size_t held = std::exchange(spread.unmeasured, 0);
        const bool shifted = failure.fault() == Fault::NotANumber || failure.fault() == Fault::NotOfItsKind;
        const size_t widest =
            shifted && ctx.files.IsOpen(fileNo) ? WidestLineAfter(ctx, fileNo, kLinesMeasured) : 0;
        if (widest == 0 || held <= widest) spread.runsOn = 0;
    }
    // A record read from the line after one that ended short of its fields (NoteShortLine), that the data
    // ended inside though the file ends with its line end: the shifted rest of that line ran out of data, no
    // line was cut.
    const bool ranOut = failure.fault() == Fault::CutShort && f.have >= 0 && f.unit == Unit::Fields &&
                        ctx.files.IsOpen(fileNo) && !ctx.files.LastReadUnended(fileNo);
    if (spread.runsOn > 0 && (AboutTheRecord(failure) || ranOut)) {
        failure = RecordRunsOn(spread, spread.runsOn);
        return;
    }
    if (f.line != 0 || f.atEnd || !f.file.empty() || f.row != 0) return;
    if (f.place.by != Place::By::Field || f.place.first <= 0) return;
    const auto [line, onLine] = spread.Of(static_cast<size_t>(f.place.first - 1));
    f.line = line;
    f.place = FieldNo(onLine);
}

void EndRecord(RunContext& ctx, int fileNo, size_t fields) {
    try {
        ctx.files.EndRecord(fileNo, fields);
    } catch (const FileReadError& e) {
        if (e.kind() == FileReadError::Kind::EndsInsideLine) throw FailureOf(e);
        throw;
    }
}

void EndRecord(RunContext& ctx, int fileNo, size_t fields, int64_t firstLine) {
    if (ctx.files.LineGoesOn(fileNo) && ctx.files.LastReadLine(fileNo) > firstLine)
        throw RecordRunsOn(firstLine, -1, fields);
    EndRecord(ctx, fileNo, fields);
}

RunFailure RecordEndsInsideLine(RunContext& ctx, int fileNo, int64_t line, size_t fields,
                                std::string beyond) {
    FileReadError e = zentio::RecordEndsInsideLine(fileNo, ctx.files.PathOf(fileNo), line, fields);
    if (!beyond.empty()) e.Beyond(std::move(beyond));
    return FailureOf(e);
}

RunFailure EndsEarly(RunContext& ctx, int fileNo) {
    const bool open = ctx.files.IsOpen(fileNo);
    // The data ended inside the record (the line without its line end, or no line after it): cut short.
    // A line that ended with its line end before its record did, more lines after it: a line break.
    const bool cut = !open || ctx.files.LastReadUnended(fileNo) || ctx.files.DataEnded(fileNo);
    RunFailure f(cut ? Fault::CutShort : Fault::LineBreak);
    if (open) f.OnLine(ctx.files.LastReadLine(fileNo));
    return f;
}

RunFailure ShortRecord(RunContext& ctx, int fileNo, int64_t have, int64_t need, Unit unit,
                       std::string subject) {
    RunFailure f = EndsEarly(ctx, fileNo);
    f.Holds(have, need, unit).Subject(std::move(subject));
    return f;
}

StopFacts PlaceOf(RunContext& ctx, int fileNo, int64_t line) {
    StopFacts at;
    at.file = FileName(ctx, fileNo);
    at.line = line;
    return at;
}

StopFacts PlaceOf(RunContext& ctx, int fileNo) {
    return PlaceOf(ctx, fileNo, LineOf(ctx, fileNo));
}

int64_t LastLineOf(RunContext& ctx, int fileNo) {
    return ctx.files.IsOpen(fileNo) ? ctx.files.LastReadLine(fileNo) : 0;
}

StopFacts LastLinePlace(RunContext& ctx, int fileNo) {
    return PlaceOf(ctx, fileNo, LastLineOf(ctx, fileNo));
}

void ReadRestOfRecord(RunContext& ctx, int fileNo, std::span<const Into> rest, std::string subject) {
    const int64_t fields = static_cast<int64_t>(rest.size()) + 1;
    const int64_t firstLine = LastLineOf(ctx, fileNo);  // the line of the first field, read before
    ReadResult got = ReadResult::EndOfData;
    try {
        got = ReadRecordPart(ctx, fileNo, rest);
    } catch (RunFailure& e) {
        StopFacts& f = e.facts();
        if (f.have >= 0) {
            f.have += 1;
            f.need = fields;
        }
        if (f.subject.empty()) f.subject = subject;
        throw;
    }
    if (got == ReadResult::EndOfData)
        throw ShortRecord(ctx, fileNo, 1, fields, Unit::Fields, std::move(subject));
    EndRecord(ctx, fileNo, rest.size() + 1, firstLine);
}

ReadResult ReadRecordPart(RunContext& ctx, int fileNo, std::initializer_list<Into> targets) {
    return ReadRecordPart(ctx, fileNo, std::span<const Into>(targets.begin(), targets.size()));
}

ReadResult ReadRecordPart(RunContext& ctx, int fileNo, std::span<const Into> targets) {
    FieldView one;  // a field read alone needs no buffer
    const std::span<FieldView> fields =
        targets.size() == 1 ? std::span<FieldView>(&one, 1) : FieldBuffer(targets.size());
    try {
        if (!ctx.files.ReadFieldViews(fileNo, fields)) return EndOfFieldData(ctx, fileNo);
    } catch (const FileReadError& e) {
        if (e.kind() == FileReadError::Kind::IncompleteRecord)
            throw ShortRecord(ctx, fileNo, static_cast<int64_t>(e.fieldsRead()),
                              static_cast<int64_t>(targets.size()), Unit::Fields);
        throw;
    }
    for (size_t i = 0; i < targets.size(); ++i) StoreField(targets[i], fields[i]);
    return ReadResult::Record;
}

namespace {
// Blanks that end the data without a line end: the start of a line, cut off after its first blanks.
RunFailure BlankFragment(int64_t line, std::string_view blanks) {
    return RunFailure(Fault::CutShort).Value(std::string(blanks)).OnLine(line);
}
}  // namespace

ReadResult ReadLine(RunContext& ctx, int fileNo, std::string& into) {
    if (!ctx.files.LineInput(fileNo, into)) return ReadResult::EndOfData;
    if (ctx.files.LastReadUnended(fileNo) && into.find_first_not_of(' ') == std::string::npos)
        throw BlankFragment(ctx.files.LineNumber(fileNo) - 1, into);
    return ReadResult::Record;
}

void UnreadLine(RunContext& ctx, int fileNo) {
    ctx.files.UnreadLine(fileNo);
}

RunFailure EndsWithout(RunContext& ctx, int fileNo, const ClosingLine& closing) {
    RunFailure f(Fault::ClosingLineMissing);
    f.Expected("its " + std::string(closing.name));
    if (ctx.files.IsOpen(fileNo)) f.AtEnd(ctx.files.LastReadLine(fileNo));
    return f;
}

RunFailure EndsAfter(RunContext& ctx, int fileNo, std::string subject, std::string missing) {
    RunFailure f(Fault::CutShort);
    f.Subject(std::move(subject)).Expected(std::move(missing)).AtEnd(LastLineOf(ctx, fileNo));
    return f;
}

void ReadLineBefore(RunContext& ctx, int fileNo, std::string& into, const ClosingLine& closing) {
    if (ReadLine(ctx, fileNo, into) == ReadResult::EndOfData) throw EndsWithout(ctx, fileNo, closing);
}

ReadResult EndOfFieldData(RunContext& ctx, int fileNo) {
    if (ctx.files.IsOpen(fileNo) && ctx.files.EndsInBlankFragment(fileNo))
        throw BlankFragment(ctx.files.LineNumber(fileNo), " ");
    return ReadResult::EndOfData;
}

namespace {
// The number of values separated by blanks that `text` holds, up to `most`.
int BlankSeparatedValues(std::string_view text, int most) {
    int n = 0;
    for (size_t i = 0; n < most;) {
        i = text.find_first_not_of(" \r\n", i);
        if (i == std::string_view::npos) break;
        ++n;
        i = text.find_first_of(" \r\n", i);
        if (i == std::string_view::npos) break;
    }
    return n;
}
}  // namespace

ReadResult ReadRecord(RunContext& ctx, int fileNo, std::span<const int> widths,
                      std::span<std::string* const> fields, const RecordLayout& layout) {
    static thread_local std::string raw;
    switch (ctx.files.GetRecord(fileNo, raw, layout.LastRead(), layout.Whole())) {
        case RecordRead::End:
            return ReadResult::EndOfData;
        case RecordRead::Incomplete:
            throw RunFailure(Fault::CutShort)
                .Holds(static_cast<int64_t>(raw.size()), static_cast<int64_t>(layout.LastRead()),
                       Unit::Characters)
                .OnLine(ctx.files.LastReadLine(fileNo));
        case RecordRead::Complete:
            break;
    }
    if (const int values = layout.blankSeparatedValues; values > 0) {
        // A record of values separated by blanks: a last line without its line end that holds fewer values
        // (blanks alone included, the start of a record whose first value follows blanks) was cut short.
        const int held = BlankSeparatedValues(raw, values);
        if (held < values && ctx.files.LastReadUnended(fileNo))
            throw RunFailure(Fault::CutShort)
                .Holds(held, values, Unit::Values)
                .OnLine(ctx.files.LastReadLine(fileNo));
    }
    // A layout without fields at positions (values separated by blanks, or a record dropped unread) cannot
    // tell where a line break inside a value left its line (FileNumbers::GetRecord): it may have split any
    // of them.
    if (layout.fields.empty() && ctx.files.LastRecordEndedAtStrayLineFeed(fileNo))
        throw RunFailure(Fault::LineBreak).OnLine(ctx.files.LastReadLine(fileNo));
    if (fileNo == 1 && !layout.fields.empty()) {
        ctx.state.fixedRecord.text.assign(raw);
        ctx.state.fixedRecord.layout = layout;
    }
    size_t pos = 0;
    for (size_t i = 0; i < widths.size() && i < fields.size(); ++i) {
        size_t w = static_cast<size_t>(widths[i]);
        std::string& f = *fields[i];
        f.assign(pos < raw.size() ? std::string_view(raw).substr(pos, w) : std::string_view());
        if (f.size() < w) f.append(w - f.size(), ' ');
        pos += w;
    }
    return ReadResult::Record;
}

namespace {

// One record: count where the branch counts, import. A failure names the record and its first line.
void PassOn(RunContext& ctx, const ImportFn& import, CountAt count) {
    if (count == CountAt::BeforeImport) ctx.state.TCcount += 1;
    import();
    if (count == CountAt::AfterImport) ctx.state.TCcount += 1;
}

// Where a value stands in the lines of a record: its line and its field's number on that line.
struct FieldSpot {
    int64_t line = 0;
    int64_t field = 0;
    bool twice = false;  // two fields hold it: which one was written cannot be told
    void Found(int64_t atLine, int64_t atField) {
        twice = twice || line != 0;
        line = atLine;
        field = atField;
    }
};

// The field of lines `first` .. `last` of `path` whose text, blanks trimmed, is `value`: the lines cut at
// their commas as the field reads cut them (quotes holding commas and line ends).
FieldSpot CommaFieldHolding(const std::string& path, int64_t first, int64_t last, const std::string& value) {
    FieldSpot spot;
    FileNumbers again;
    again.Open(1, path, OpenMode::Text);
    Field field;
    int64_t onLine = 0, lineOf = 0;
    for (;;) {
        const int64_t at = again.LineNumber(1);
        if (at > last || !again.ReadField(1, field)) break;
        const int64_t inside = field.quoted ? std::count(field.text.begin(), field.text.end(), '\n') : 0;
        const bool endsLine = again.LineNumber(1) > at + inside;
        onLine = at == lineOf ? onLine + 1 : 1;
        lineOf = endsLine ? 0 : at;
        if (at >= first && Trim(field.text) == value) spot.Found(at, onLine);
    }
    return spot;
}

// The same for lines whose values are separated by tabs or by "|" (each line by the one it holds), a value
// in double quotes taken without them, and for lines cut at every comma, quotes or not (a reader whose rules
// cut so meets the piece `"12` of a quoted "12,50").
FieldSpot SeparatedFieldHolding(const std::string& path, int64_t first, int64_t last,
                                const std::string& value) {
    FieldSpot spot;
    FileNumbers again;
    again.Open(1, path, OpenMode::Text);
    std::string text;
    for (int64_t at = 1; at <= last && again.LineInput(1, text); ++at) {
        if (at < first) continue;
        for (const char separator : {'\t', '|', ','}) {
            if (text.find(separator) == std::string::npos) continue;
            int64_t number = 0;
            for (size_t from = 0;; ++number) {
                const size_t to = std::min(text.find(separator, from), text.size());
                const std::string piece = Trim(std::string_view(text).substr(from, to - from));
                // A quoted piece is matched without its quotes, and with them for a reader that keeps them
                // (the value "1,250.00" of a tab-separated line, quotes and all).
                const bool quoted = piece.size() >= 2 && piece.front() == '"' && piece.back() == '"';
                if (piece == value || (quoted && piece.substr(1, piece.size() - 2) == value))
                    spot.Found(at, number + 1);
                if (to == text.size()) break;
                from = to + 1;
            }
            break;
        }
    }
    return spot;
}

// A value the import line refused under its own label ("the hours") where the reader handed no name with
// it: named by the field of the record's lines that holds it, as the reader's own stops name a field by its
// number ("the hours (field 5)"), on the line that holds it. The lines are read again from the file, only
// for the stop; a value no field holds alone (worked out by the rules, or held by two fields) keeps its
// label.
void NameByItsField(RunContext& ctx, int fileNo, int64_t line, RunFailure& failure) {
    const StopFacts& f = failure.facts();
    if (!f.value || f.place.Known() || !IsWritersName(f.subject) || f.atEnd || !f.file.empty() ||
        f.row != 0 || !f.sheet.empty() || (f.line != 0 && f.line != line))
        return;
    if (!ctx.files.IsOpen(fileNo) || ctx.files.IsRecordFile(fileNo)) return;
    const std::string value = Trim(*f.value);
    if (value.empty()) return;
    // The lines the record stands on, up to the line read last (a record read on over a line end).
    int64_t first = line, last = std::max(line, ctx.files.LastReadLine(fileNo));
    if (const RecordSpread& spread = ctx.state.spread; spread.fileNo == fileNo && spread.readFrom == line) {
        first = spread.firstLine;
        for (const FieldLine& s : spread.lineStarts) last = std::max(last, s.line);
    }
    FieldSpot spot;
    try {
        const std::string path = ctx.files.PathOf(fileNo);
        spot = CommaFieldHolding(path, first, last, value);
        if (spot.line == 0) spot = SeparatedFieldHolding(path, first, last, value);
    } catch (const std::exception&) {
        return;  // lines that cannot be read again name nothing
    }
    if (spot.line == 0 || spot.twice) return;
    failure.facts().line = spot.line;
    failure.facts().place = FieldNo(spot.field);
}

// Stops the run for a failure met at the record read from line `line`: a field it names by its number in a
// record written over lines is named on the line that holds it.
[[noreturn]] void StopInRecord(RunContext& ctx, int fileNo, int64_t line, const std::exception& e) {
    RunFailure failure = FailureOf(e);
    PlaceInRecord(ctx, fileNo, line, failure);
    NameByItsField(ctx, fileNo, line, failure);
    StopRun(ctx, failure, PlaceOf(ctx, fileNo, line));
}

}  // namespace

int64_t ReadThenImport(RunContext& ctx, int fileNo, const ReadFn& read, const ImportFn& import,
                       CountAt count) {
    int64_t passed = 0;
    for (;;) {
        const FileNumbers::Standing before = ctx.files.StandingOf(fileNo);
        int64_t line = before.line;
        const int64_t current = passed + 1;
        try {
            if (read() == ReadResult::EndOfData) break;
            if (before.recordFile || !before.open) line = RecordLine(ctx, fileNo, line);
            passed = current;
            PassOn(ctx, import, count);
        } catch (const std::exception& e) {
            StopInRecord(ctx, fileNo, line, e);
        }
    }
    return passed;
}

int64_t ImportThenRead(RunContext& ctx, int fileNo, const ReadFn& read, const ImportFn& import,
                       CountAt count) {
    int64_t passed = 0;
    int64_t line = LineOf(ctx, fileNo);
    bool have = false;
    try {
        have = read() == ReadResult::Record;
        line = RecordLine(ctx, fileNo, line);
    } catch (const std::exception& e) {
        StopInRecord(ctx, fileNo, line, e);
    }
    while (have) {
        ++passed;
        try {
            PassOn(ctx, import, count);
        } catch (const std::exception& e) {
            StopInRecord(ctx, fileNo, line, e);
        }
        line = LineOf(ctx, fileNo);
        try {
            have = read() == ReadResult::Record;
            line = RecordLine(ctx, fileNo, line);
        } catch (const std::exception& e) {
            StopInRecord(ctx, fileNo, line, e);
        }
    }
    return passed;
}

void WorkbookRows(RunContext& ctx, int64_t firstRow, const RowTestFn& stop, const RowFn& import,
                  std::string_view sheet) {
    WorkbookRows(ctx, firstRow, stop, import, sheet, [](int64_t row) { return row + 1; });
}

void WorkbookRows(RunContext& ctx, int64_t firstRow, const RowTestFn& stop, const RowFn& import,
                  std::string_view sheet, const NextRowFn& next) {
    StopFacts at;
    at.file = ctx.state.INFile;
    at.sheet = std::string(sheet);
    for (int64_t row = firstRow;; row = next(row)) {
        try {
            if (stop(row)) break;
            import(row);
        } catch (const std::exception& e) {
            at.row = row;
            StopRun(ctx, e, at);
        }
    }
}

void StopOnFailure(RunContext& ctx, const StopFacts& at, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        StopRun(ctx, e, at);
    }
}

}  // namespace zentio
