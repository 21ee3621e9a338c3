#include "importers/common/line_records.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace zentio {
namespace {

// True when the field just read (begun on line `lineBefore`) took its line end with it. A quoted field counts
// the line ends inside it.
bool EndedItsLine(int64_t lineNow, int64_t lineBefore, const Field& field) {
    const int64_t inside = field.quoted ? std::count(field.text.begin(), field.text.end(), '\n') : 0;
    return lineNow > lineBefore + inside;
}
bool EndedItsLine(RunContext& ctx, int fileNo, int64_t lineBefore, const Field& field) {
    return EndedItsLine(ctx.files.LineNumber(fileNo), lineBefore, field);
}

void AssignTargets(std::span<const Into> targets, const std::vector<Field>& fields) {
    for (size_t i = 0; i < targets.size(); ++i) StoreField(targets[i], fields[i]);
}

// The fields a whole line of file `fileNo` holds, as far as the records read on one line show it, the rest
// the rules drop included (0: none read yet): a record on one line of `fields` fields widens it.
void NoteLineWidth(RecordSpread& spread, int fileNo, size_t fields) {
    if (spread.widthOf != fileNo) {
        spread.widthOf = fileNo;
        spread.width = 0;
    }
    spread.width = std::max(spread.width, fields);
}

// Whether a record of `fields` fields that ran over a line end, with `more` fields after it on its last line
// that the rules drop, leaves its lines holding more than a whole line of its file does: where a line end
// stands for a separator they hold one line's fields, more where it broke a value in two (or the record's
// lines lost none). Before a record on one line was read the width is not known, and nothing is judged.
bool LinesHoldMore(const RecordSpread& spread, int fileNo, size_t fields, size_t more) {
    return spread.widthOf == fileNo && spread.width > 0 && fields + more > spread.width;
}

}  // namespace

ReadResult ReadLineRecord(RunContext& ctx, int fileNo, std::span<const Into> targets, LineRest lineRest,
                          std::string& rest, RestRule restRule, ShortLine shortLine) {
    rest.clear();
    if (targets.empty()) return ReadResult::Record;
    const size_t n = targets.size();
    DelimitedFields& file = ctx.files.FieldReader(fileNo);  // one look-up for the fields of the record
    const int64_t readFrom = file.LineNumber();
    int64_t firstLine = readFrom, nextLine = 0;
    size_t onFirstLine = n;  // the fields before the record's first line end (ShortLine::ReadsOn)
    bool lastEndedLine = false;
    if (const std::span<const FieldView> views = file.FieldsOnLine(n); !views.empty()) {
        // The record of nearly every line: its fields on one line, stored where they lie.
        for (size_t i = 0; i < n; ++i) StoreField(targets[i], views[i]);
        lastEndedLine = file.LineNumber() > readFrom;
    } else {
        static thread_local std::vector<Field> fields;
        fields.resize(n);
        int64_t lineBefore = 0;
        bool lineBegins = false;  // the field before ended its line, and the record reads on
        for (size_t i = 0; i < n; ++i) {
            lineBefore = file.LineNumber();
            if (lineBegins && n - i > 1) {
                if (const std::span<const FieldView> views = file.FieldsOnLine(n - i); !views.empty()) {
                    // The rest of the record on the line it went on to (a record written over two lines): its
                    // fields where they lie, as the reads of each would give them.
                    for (size_t k = i; k < n; ++k) {
                        AssignChars(fields[k].text, views[k - i].text);
                        fields[k].quoted = views[k - i].quoted;
                    }
                    break;
                }
            }
            lineBegins = false;
            if (!file.ReadField(fields[i])) {
                if (i == 0) return EndOfFieldData(ctx, fileNo);
                throw ShortRecord(ctx, fileNo, static_cast<int64_t>(i), static_cast<int64_t>(n),
                                  Unit::Fields);
            }
            if (i == 0) firstLine = lineBefore;
            if (i + 1 == n || !EndedItsLine(file.LineNumber(), lineBefore, fields[i])) continue;
            // A blank line between records carries nothing.
            if (i == 0 && fields[0].text.empty() && !fields[0].quoted) {
                i = static_cast<size_t>(-1);
                continue;
            }
            if (shortLine == ShortLine::ReadsOn) {  // the record goes on in the next line
                if (onFirstLine == n) {
                    onFirstLine = i + 1;
                    nextLine = ctx.files.LineNumber(fileNo);
                }
                lineBegins = true;
                continue;
            }
            // The line ended before the record did: taking the missing fields from the next line would merge
            // two records and drop the rest of the second.
            throw ShortRecord(ctx, fileNo, static_cast<int64_t>(i + 1), static_cast<int64_t>(n),
                              Unit::Fields);
        }
        AssignTargets(targets, fields);
        lastEndedLine = EndedItsLine(ctx, fileNo, lineBefore, fields[n - 1]);
    }
    if (lastEndedLine) {
        if (onFirstLine == n && lineRest == LineRest::Dropped) NoteLineWidth(ctx.state.spread, fileNo, n);
        return ReadResult::Record;
    }
    // The record's last line goes on after it. Where the record ran over a line end, its lines hold more
    // than the record: a line break inside it.
    if (lineRest == LineRest::Stops) {
        if (onFirstLine < n) throw RecordRunsOn(firstLine, static_cast<int64_t>(onFirstLine), n);
        EndRecord(ctx, fileNo, n);
        return ReadResult::Record;
    }
    // The rest of the line is read field by field up to the field whose separator is the line end (a whole-
    // line read after a field that ended in a comma would leave the reader expecting one more field).
    bool first = true;
    size_t more = 0;
    for (bool lineEnded = false; !lineEnded; ++more) {
        const int64_t before = ctx.files.LineNumber(fileNo);
        Field field;
        if (!ctx.files.ReadField(fileNo, field)) {
            // The data ended right after the fields read, without a line end: cut short inside the last one.
            if (first && restRule == RestRule::Required)
                throw RunFailure(Fault::CutShort)
                    .Subject("field " + std::to_string(n))
                    .Expected("the fields that follow it on its line")
                    .OnLine(ctx.files.LastReadLine(fileNo));
            break;
        }
        if (!first) rest += ',';
        rest += field.text;
        first = false;
        lineEnded = EndedItsLine(ctx, fileNo, before, field);
    }
    // The rules drop the rest. A record that ran over a line end and whose lines hold more than a whole line
    // was broken by a line break inside a value: a stop about its values is that line break.
    RecordSpread& spread = ctx.state.spread;
    if (onFirstLine == n) {
        NoteLineWidth(spread, fileNo, n + more);
    } else if (LinesHoldMore(spread, fileNo, n, more) || spread.widthOf != fileNo || spread.width == 0) {
        // Before any record on one line showed the width, a stop about the values measures the lines after
        // this one (PlaceInRecord).
        const bool measured = spread.widthOf == fileNo && spread.width > 0;
        spread.fileNo = fileNo;
        spread.readFrom = readFrom;
        spread.firstLine = firstLine;
        spread.lineStarts.assign(1, FieldLine{onFirstLine, nextLine});
        spread.runsOn = n;
        spread.unmeasured = measured ? 0 : n + more;
    }
    return ReadResult::Record;
}

ReadResult ReadLineFields(RunContext& ctx, int fileNo, std::vector<Field>& fields) {
    fields.clear();
    for (;;) {
        const int64_t lineBefore = ctx.files.LineNumber(fileNo);
        Field f;
        if (!ctx.files.ReadField(fileNo, f)) break;
        fields.push_back(std::move(f));
        if (EndedItsLine(ctx, fileNo, lineBefore, fields.back())) break;
    }
    return fields.empty() ? EndOfFieldData(ctx, fileNo) : ReadResult::Record;
}

RecordOverLines::RecordOverLines(RunContext& ctx, int fileNo, std::vector<Field>& fields)
    : ctx_(ctx), fileNo_(fileNo), fields_(fields) {
    // The fields of the record read before stay in `fields` until Take replaces them, so that the room of
    // their texts is refilled: a reader of many records copies its fields without allocating. Every Take
    // leaves `fields` holding the fields taken, no more.
    RecordSpread& spread = ctx_.state.spread;
    spread.fileNo = fileNo_;
    spread.readFrom = spread.firstLine = ctx_.files.LineNumber(fileNo_);
    spread.lineStarts.clear();
    spread.runsOn = spread.unmeasured = 0;
}

std::span<const FieldView> RecordOverLines::TakeOnLine(size_t count) {
    if (taken_ != 0 || count == 0) return {};
    DelimitedFields& file = ctx_.files.FieldReader(fileNo_);  // one look-up for the fields of the record
    // A lone field after a comma that ends its line, where a record begins, is a blank line between
    // records, which Take passes over.
    if (count == 1 && file.LineGoesOn()) return {};
    const int64_t at = file.LineNumber();
    const std::span<const FieldView> views = file.FieldsOnLine(count);
    if (views.empty()) return {};
    fields_.clear();  // none of the record's fields is copied
    ctx_.state.spread.firstLine = lineNow_ = at;
    taken_ = count;
    lastEnded_ = !file.LineGoesOn();
    return views;
}

ReadResult RecordOverLines::Take(size_t count) {
    if (count == 0) {
        fields_.resize(taken_);
        return ReadResult::Record;
    }
    RecordSpread& spread = ctx_.state.spread;
    DelimitedFields& file = ctx_.files.FieldReader(fileNo_);  // one look-up for the fields of the record
    // The fields of nearly every record: on one line, from its start or after the fields taken on it so far,
    // copied from where they lie. (A lone field after a comma that ends its line, where a record begins, is a
    // blank line between records, which the loop passes over.)
    const bool begins = taken_ == 0;
    if (begins ? count > 1 || !file.LineGoesOn() : file.LineGoesOn() && file.LineNumber() == lineNow_) {
        const int64_t at = file.LineNumber();
        if (const std::span<const FieldView> views = file.FieldsOnLine(count); !views.empty()) {
            if (begins) spread.firstLine = lineNow_ = at;
            const size_t had = taken_;
            fields_.resize(had + count);  // the fields of the record before kept where it had as many
            Field* const into = fields_.data() + had;
            const FieldView* const from = views.data();
            for (size_t k = 0; k < count; ++k) {
                AssignChars(into[k].text, from[k].text);
                into[k].quoted = from[k].quoted;  // a quoted "123" stays a text
            }
            taken_ += count;
            lastEnded_ = !file.LineGoesOn();
            return ReadResult::Record;
        }
    }
    fields_.resize(taken_);  // the fields of the record before dropped
    for (size_t k = 0; k < count;) {
        const int64_t at = file.LineNumber();  // the line the field begins on
        Field f;
        if (!file.ReadField(f)) {
            if (fields_.empty()) return EndOfFieldData(ctx_, fileNo_);
            throw ShortRecord(ctx_, fileNo_, static_cast<int64_t>(fields_.size()),
                              static_cast<int64_t>(fields_.size() + count - k), Unit::Fields);
        }
        const bool ended = !file.LineGoesOn();
        if (fields_.empty() && ended && f.text.empty() && !f.quoted)
            continue;  // a blank line between records
        if (fields_.empty())
            spread.firstLine = lineNow_ = at;
        else if (at != lineNow_)
            spread.lineStarts.push_back({fields_.size(), lineNow_ = at, lastEnded_});
        fields_.push_back(std::move(f));
        ++taken_;
        lastEnded_ = ended;
        ++k;
    }
    return ReadResult::Record;
}

void RecordOverLines::Finish(LineRest lineRest, std::string* rest, size_t trailing) {
    if (rest) rest->clear();
    RecordSpread& spread = ctx_.state.spread;
    const size_t n = taken_;
    if (lastEnded_) {
        if (lineRest == LineRest::Dropped && spread.lineStarts.empty()) NoteLineWidth(spread, fileNo_, n);
        return;
    }
    if (lineRest == LineRest::Stops) return EndRecordOverLines(ctx_, fileNo_, spread, n);
    size_t more = 0;
    for (bool lineEnded = false; !lineEnded;) {
        const int64_t before = ctx_.files.LineNumber(fileNo_);
        Field f;
        if (!ctx_.files.ReadField(fileNo_, f)) break;
        if (rest) {
            if (more > 0) *rest += ',';
            *rest += f.text;
        }
        ++more;
        lineEnded = EndedItsLine(ctx_, fileNo_, before, f);
    }
    if (spread.OnFirstLine(n) >= n) return NoteLineWidth(spread, fileNo_, n + more);
    if (more == 0) return;
    if (more > trailing) throw RecordRunsOn(spread, n);
    // Columns after a record that ran over a line end, where the layout does not say how many it has: the
    // rules drop them, and where its lines hold more than a whole line, a stop about the record's values is
    // the line break that shifted them.
    if (trailing == std::numeric_limits<size_t>::max() && LinesHoldMore(spread, fileNo_, n, more))
        spread.runsOn = n;
}

ReadResult ReadRecordOverLines(RunContext& ctx, int fileNo, size_t count, std::vector<Field>& fields,
                               LineRest lineRest, std::string* rest) {
    RecordOverLines record(ctx, fileNo, fields);
    if (record.Take(count) == ReadResult::EndOfData) return ReadResult::EndOfData;
    record.Finish(lineRest, rest);
    return ReadResult::Record;
}

ReadResult ReadRecordOverLines(RunContext& ctx, int fileNo, FunctionRef<size_t(const Field&)> countOf,
                               std::vector<Field>& fields, LineRest lineRest, std::string* rest) {
    RecordOverLines record(ctx, fileNo, fields);
    if (record.Take(1) == ReadResult::EndOfData) return ReadResult::EndOfData;
    const size_t count = std::max<size_t>(countOf(fields.front()), 1);
    record.Take(count - 1);
    record.Finish(lineRest, rest, std::numeric_limits<size_t>::max());
    return ReadResult::Record;
}

ReadResult ReadRecordOverLines(RunContext& ctx, int fileNo, std::span<const Into> targets, LineRest lineRest,
                               std::string* rest, size_t trailing) {
    static thread_local std::vector<Field> fields;
    RecordOverLines record(ctx, fileNo, fields);
    if (record.Take(targets.size()) == ReadResult::EndOfData) return ReadResult::EndOfData;
    record.Finish(lineRest, rest, trailing);
    AssignTargets(targets, fields);
    return ReadResult::Record;
}

ReadResult ReadRecordOverLines(RunContext& ctx, int fileNo, std::initializer_list<Into> targets) {
    return ReadRecordOverLines(ctx, fileNo, std::span<const Into>(targets.begin(), targets.size()));
}

size_t ReadEachField(RunContext& ctx, int fileNo, std::span<const Into> targets) {
    DelimitedFields& file = ctx.files.FieldReader(fileNo);  // one look-up for the fields read
    if (const std::span<const FieldView> views = file.ViewsOnLine(targets.size()); !views.empty()) {
        for (size_t k = 0; k < targets.size(); ++k) StoreField(targets[k], views[k]);
        return targets.size();
    }
    for (size_t k = 0; k < targets.size(); ++k)
        if (ReadRecordPart(ctx, fileNo, targets.subspan(k, 1)) == ReadResult::EndOfData) return k;
    return targets.size();
}

void StoreField(const Into& target, const Field& field) {
    StoreField(target, FieldView{field.text, field.quoted});
}

bool IsBlankLine(const std::vector<Field>& fields) {
    return fields.size() == 1 && !fields[0].quoted && fields[0].text.empty();
}

void RequireFieldCount(RunContext& ctx, int fileNo, const std::vector<Field>& fields, size_t count,
                       std::string_view what) {
    if (fields.size() < count)
        throw ShortRecord(ctx, fileNo, static_cast<int64_t>(fields.size()), static_cast<int64_t>(count),
                          Unit::Fields, std::string(what));
    if (fields.size() > count) throw ValuesAfterFields(fields, count, ctx.files.LastReadLine(fileNo));
}

RunFailure ValuesAfterFields(const std::vector<Field>& fields, size_t count, int64_t lineNo) {
    std::string beyond;
    for (size_t i = count; i < fields.size(); ++i) beyond += "," + fields[i].text;
    RunFailure f(Fault::ValuesAfterLastField);
    f.Holds(static_cast<int64_t>(fields.size()), static_cast<int64_t>(count), Unit::Fields)
        .Value(beyond)
        .OnLine(lineNo);
    return f;
}

bool ReadNextLine(RunContext& ctx, int fileNo, std::string& line) {
    ReadResult got = ReadResult::EndOfData;
    StopOnFailure(ctx, PlaceOf(ctx, fileNo), [&] { got = ReadLine(ctx, fileNo, line); });
    return got == ReadResult::Record;
}

}  // namespace zentio
