#include "conversion/reader_loops.h"

#include <exception>
#include <vector>

#include "conversion/plain_number.h"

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
    return ctx.files.IsOpen(fileNo) ? ctx.files.LineNumber(fileNo) : 0;
}

}  // namespace

ReadResult ReadFields(RunContext& ctx, int fileNo, std::initializer_list<Into> targets) {
    return ReadFields(ctx, fileNo, std::span<const Into>(targets.begin(), targets.size()));
}

ReadResult ReadFields(RunContext& ctx, int fileNo, std::span<const Into> targets) {
    const ReadResult got = ReadRecordPart(ctx, fileNo, targets);
    if (got == ReadResult::Record) EndRecord(ctx, fileNo, targets.size());
    return got;
}

void EndRecord(RunContext& ctx, int fileNo, size_t fields) {
    try {
        ctx.files.EndRecord(fileNo, fields);
    } catch (const FileReadError& e) {
        if (e.kind() == FileReadError::Kind::EndsInsideLine) throw RunFailure(e.what());
        throw;
    }
}

RunFailure RecordEndsInsideLine(RunContext& ctx, int fileNo, int64_t line, size_t fields) {
    return RunFailure(zentio::RecordEndsInsideLine(fileNo, ctx.files.PathOf(fileNo), line, fields).what());
}

ReadResult ReadRecordPart(RunContext& ctx, int fileNo, std::initializer_list<Into> targets) {
    return ReadRecordPart(ctx, fileNo, std::span<const Into>(targets.begin(), targets.size()));
}

ReadResult ReadRecordPart(RunContext& ctx, int fileNo, std::span<const Into> targets) {
    const std::span<FieldView> fields = FieldBuffer(targets.size());
    try {
        if (!ctx.files.ReadFieldViews(fileNo, fields)) return EndOfFieldData(ctx, fileNo);
    } catch (const FileReadError& e) {
        if (e.kind() == FileReadError::Kind::IncompleteRecord)
            throw RunFailure("the record ends after " + std::to_string(e.fieldsRead()) + " of " +
                             std::to_string(targets.size()) + " fields");
        throw;
    }
    for (size_t i = 0; i < targets.size(); ++i) {
        const Into& t = targets[i];
        if (Value* v = t.value()) {
            const FieldView& f = fields[i];
            double d;
            if (!f.quoted && PlainNumber(f.text, d))
                v->SetNumber(d);  // the common case, without the general numeric test
            else
                f.AssignTo(*v);
        } else if (std::string* s = t.text()) {
            s->assign(fields[i].text);
        } else if (Value* tv = t.textValue()) {
            tv->SetText(fields[i].text);
        }
    }
    return ReadResult::Record;
}

namespace {
RunFailure BlankFragment(int64_t line) {
    return RunFailure(
        "line " + std::to_string(line) +
        " holds only blanks and ends the data without a line end: a line cut short at its start");
}
}  // namespace

ReadResult ReadLine(RunContext& ctx, int fileNo, std::string& into) {
    if (!ctx.files.LineInput(fileNo, into)) return ReadResult::EndOfData;
    if (ctx.files.LastReadUnended(fileNo) && into.find_first_not_of(' ') == std::string::npos)
        throw BlankFragment(ctx.files.LineNumber(fileNo) - 1);
    return ReadResult::Record;
}

void UnreadLine(RunContext& ctx, int fileNo) {
    ctx.files.UnreadLine(fileNo);
}

RunFailure EndsWithout(const ClosingLine& closing) {
    return RunFailure("the " + std::string(closing.subject) + " ends without its " +
                      std::string(closing.name));
}

void ReadLineBefore(RunContext& ctx, int fileNo, std::string& into, const ClosingLine& closing) {
    if (ReadLine(ctx, fileNo, into) == ReadResult::EndOfData) throw EndsWithout(closing);
}

ReadResult EndOfFieldData(RunContext& ctx, int fileNo) {
    if (ctx.files.IsOpen(fileNo) && ctx.files.EndsInBlankFragment(fileNo))
        throw BlankFragment(ctx.files.LineNumber(fileNo));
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
    switch (ctx.files.GetRecord(fileNo, raw, layout.LastRead())) {
        case RecordRead::End:
            return ReadResult::EndOfData;
        case RecordRead::Incomplete:
            throw RunFailure("the last record is incomplete (" + std::to_string(raw.size()) + " characters)");
        case RecordRead::Complete:
            break;
    }
    if (const int values = layout.blankSeparatedValues; values > 0) {
        // A record of values separated by blanks: a last line without its line end that holds fewer values
        // (blanks alone included, the start of a record whose first value follows blanks) was cut short.
        const int held = BlankSeparatedValues(raw, values);
        if (held < values && ctx.files.LastReadUnended(fileNo))
            throw RunFailure("the last record is incomplete (" + std::to_string(held) + " of its " +
                             std::to_string(values) + " values)");
    }
    // A layout without fields at positions (values separated by blanks, or a record dropped unread) cannot
    // tell where a line break inside a value left its line (FileNumbers::GetRecord): it may have split any
    // of them.
    if (layout.fields.empty() && ctx.files.LastRecordEndedAtStrayLineFeed(fileNo))
        throw RunFailure("the record is broken off before its end by a line break inside a value");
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

std::string RecordWhere(RunContext& ctx, int fileNo, int64_t record, int64_t line) {
    std::string w = "record " + std::to_string(record);
    if (line > 0) w += " (line " + std::to_string(line) + ")";
    w += " of " + FileName(ctx, fileNo);
    return w;
}

std::string ReadPosition(RunContext& ctx, int fileNo) {
    return "line " + std::to_string(LineOf(ctx, fileNo)) + " of " + FileName(ctx, fileNo);
}

namespace {

// One record: count where the branch counts, import. A failure names the record and its first line.
void PassOn(RunContext& ctx, const ImportFn& import, CountAt count) {
    if (count == CountAt::BeforeImport) ctx.state.TCcount += 1;
    import();
    if (count == CountAt::AfterImport) ctx.state.TCcount += 1;
}

}  // namespace

int64_t ReadThenImport(RunContext& ctx, int fileNo, const ReadFn& read, const ImportFn& import,
                       CountAt count) {
    int64_t passed = 0;
    for (;;) {
        const int64_t line = LineOf(ctx, fileNo);
        const int64_t current = passed + 1;
        try {
            if (read() == ReadResult::EndOfData) break;
            passed = current;
            PassOn(ctx, import, count);
        } catch (const std::exception& e) {
            StopRun(ctx, RecordWhere(ctx, fileNo, current, line), e.what());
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
    } catch (const std::exception& e) {
        StopRun(ctx, RecordWhere(ctx, fileNo, 1, line), e.what());
    }
    while (have) {
        ++passed;
        try {
            PassOn(ctx, import, count);
        } catch (const std::exception& e) {
            StopRun(ctx, RecordWhere(ctx, fileNo, passed, line), e.what());
        }
        line = LineOf(ctx, fileNo);
        try {
            have = read() == ReadResult::Record;
        } catch (const std::exception& e) {
            StopRun(ctx, RecordWhere(ctx, fileNo, passed + 1, line), e.what());
        }
    }
    return passed;
}

void WorkbookRows(RunContext& ctx, int64_t firstRow, const std::function<bool(int64_t)>& stop,
                  const std::function<void(int64_t)>& import) {
    for (int64_t row = firstRow;; ++row) {
        try {
            if (stop(row)) break;
            import(row);
        } catch (const std::exception& e) {
            StopRun(ctx, "row " + std::to_string(row) + " of " + ctx.state.INFile, e.what());
        }
    }
}

void StopOnFailure(RunContext& ctx, std::string_view where, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        StopRun(ctx, where, e.what());
    }
}

}  // namespace zentio
