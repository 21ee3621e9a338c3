#include "importers/common/record_places.h"

#include <algorithm>
#include <limits>

#include "conversion/writers.h"
#include "runtime/legacy.h"

namespace zentio {

ReadResult RecordPlaces::Noted(RunContext& ctx, ReadResult got, const std::vector<Field>& fields) {
    spread_ = ctx.state.spread;
    fields_ = &fields;
    count_ = fields.size();
    onLine_ = false;
    return got;
}

void RecordPlaces::KeepLine(std::span<const FieldView> views) {
    // The views lie in the file's buffer in the order of the line, each inside the part they span.
    const char* const from = views.front().text.data();
    const char* const to = views.back().text.data() + views.back().text.size();
    line_.assign(from, static_cast<size_t>(to - from));
    spots_.clear();
    for (const FieldView& v : views)
        spots_.push_back({static_cast<size_t>(v.text.data() - from), v.text.size(), v.quoted});
    fields_ = nullptr;
    onLine_ = true;
}

ReadResult RecordPlaces::Read(RunContext& ctx, int fileNo, std::span<const Into> targets, LineRest lineRest,
                              std::string* rest, size_t trailing) {
    RecordOverLines record(ctx, fileNo, own_);
    if (const std::span<const FieldView> cut = record.TakeOnLine(targets.size()); !cut.empty()) {
        // The record of nearly every line: its characters kept once, its fields stored where the file holds
        // them, or from the copy where the rest of the line is read after them (which may move what the
        // file holds).
        spread_ = ctx.state.spread;
        count_ = targets.size();
        KeepLine(cut);
        const bool inPlace = record.EndsItsLine();  // nothing is read after the record
        record.Finish(lineRest, rest, trailing);
        if (inPlace)
            for (size_t k = 0; k < targets.size(); ++k) StoreField(targets[k], cut[k]);
        else
            for (size_t k = 0; k < targets.size(); ++k) StoreField(targets[k], OnLine(k));
        return ReadResult::Record;
    }
    if (record.Take(targets.size()) == ReadResult::EndOfData) return Noted(ctx, ReadResult::EndOfData, own_);
    Noted(ctx, ReadResult::Record, own_);
    record.Finish(lineRest, rest, trailing);
    for (size_t k = 0; k < targets.size(); ++k) StoreField(targets[k], own_[k]);
    return ReadResult::Record;
}

ReadResult RecordPlaces::Read(RunContext& ctx, int fileNo, size_t count, LineRest lineRest,
                              std::string* rest) {
    RecordOverLines record(ctx, fileNo, own_);
    if (record.Take(count) == ReadResult::EndOfData) return Noted(ctx, ReadResult::EndOfData, own_);
    Noted(ctx, ReadResult::Record, own_);
    record.Finish(lineRest, rest);
    return ReadResult::Record;
}

ReadResult RecordPlaces::Read(RunContext& ctx, int fileNo, FunctionRef<size_t(const Field&)> countOf,
                              std::vector<Field>& fields, LineRest lineRest, std::string* rest) {
    RecordOverLines record(ctx, fileNo, fields);
    if (record.Take(1) == ReadResult::EndOfData) return Noted(ctx, ReadResult::EndOfData, fields);
    const size_t count = std::max<size_t>(countOf(fields.front()), 1);
    record.Take(count - 1);
    Noted(ctx, ReadResult::Record, fields);
    record.Finish(lineRest, rest, std::numeric_limits<size_t>::max());
    return ReadResult::Record;
}

ReadResult RecordPlaces::ReadPart(RunContext& ctx, int fileNo, size_t count, bool& restOnLine) {
    RecordOverLines record(ctx, fileNo, own_);
    const ReadResult got = Noted(ctx, record.Take(count), own_);
    restOnLine = got == ReadResult::Record && !record.EndsItsLine();
    return got;
}

void RecordPlaces::EndRecord(RunContext& ctx, int fileNo) const {
    const size_t n = fields_ ? fields_->size() : count_;
    if (n > 0) EndRecordOverLines(ctx, fileNo, spread_, n);
}

RunFailure RecordPlaces::EndsInsideLine(RunContext& ctx, int fileNo, int64_t line, size_t fields,
                                        std::string beyond) const {
    if (spread_.OnFirstLine(fields) < fields) return RecordRunsOn(spread_, fields);
    return RecordEndsInsideLine(ctx, fileNo, line, fields, std::move(beyond));
}

void RecordPlaces::NoteField(int64_t line, bool afterLineEnd) {
    // The field before this one stands on the line the last line start names (every one noted so far
    // begins at a field before this one), else on the record's first line.
    const int64_t lineBefore =
        spread_.lineStarts.empty() ? spread_.firstLine : spread_.lineStarts.back().line;
    if (count_ == 0)
        spread_.firstLine = line;
    else if (line != lineBefore)
        spread_.lineStarts.push_back({count_, line, afterLineEnd});
    ++count_;
}

ReadResult RecordPlaces::ReadKey(RunContext& ctx, int fileNo, const Into& key) {
    spread_ = RecordSpread{};
    spread_.fileNo = fileNo;
    spread_.readFrom = ctx.files.LineNumber(fileNo);
    count_ = 0;
    fields_ = nullptr;
    onLine_ = false;
    if (ReadOn(ctx, fileNo, {key}) == 0) return ReadResult::EndOfData;
    return ReadResult::Record;
}

size_t RecordPlaces::ReadOn(RunContext& ctx, int fileNo, std::span<const Into> targets) {
    if (targets.empty()) return 0;
    DelimitedFields& file = ctx.files.FieldReader(fileNo);  // one look-up for the fields read
    // The line the first field begins on, and whether a line end comes before it.
    const int64_t line = file.LineNumber();
    const bool afterLineEnd = !file.LineGoesOn();
    if (const std::span<const FieldView> views = file.ViewsOnLine(targets.size()); !views.empty()) {
        // Every field on the line being read (a row of a hundred values, as a rule), read at once: the
        // first field's place noted, the others on its line.
        for (size_t k = 0; k < targets.size(); ++k) StoreField(targets[k], views[k]);
        NoteField(line, afterLineEnd);
        count_ += targets.size() - 1;
        return targets.size();
    }
    for (size_t k = 0; k < targets.size(); ++k) {
        // The line the field begins on, and whether a line end comes before it.
        const int64_t at = file.LineNumber();
        const bool afterEnd = !file.LineGoesOn();
        if (ReadRecordPart(ctx, fileNo, targets.subspan(k, 1)) == ReadResult::EndOfData) return k;
        NoteField(at, afterEnd);
    }
    return targets.size();
}

void RecordPlaces::KeyFromLast() {
    if (count_ == 0) return;
    const int64_t line = spread_.Of(count_ - 1).first;
    spread_.readFrom = spread_.firstLine = line;
    spread_.lineStarts.clear();
    count_ = 1;
}

RecordPlaces RecordPlaces::Kept() const {
    RecordPlaces kept;
    kept.spread_ = spread_;
    kept.count_ = count_;
    return kept;
}

int64_t RecordPlaces::LineOf(size_t field) const {
    if (field == 0 || field > count_) return Line();
    return spread_.Of(field - 1).first;
}

void RecordPlaces::Import(std::span<const NamedField> values, const ImportFn& import) const {
    try {
        import();
    } catch (const std::exception& e) {
        RunFailure failure = FailureOf(e);
        Place(failure, values);
        StopFacts& f = failure.facts();
        // A stop about the record as a whole names the line it began on.
        if (f.line == 0 && !f.atEnd && f.file.empty() && f.question.empty() && f.row == 0) f.line = Line();
        throw failure;
    }
}

void RecordPlaces::PlaceAt(RunFailure& failure, size_t field) const {
    StopFacts& f = failure.facts();
    if (f.line != 0 || f.atEnd || !f.file.empty() || field == 0 || field > count_) return;
    const auto [line, onLine] = spread_.Of(field - 1);
    f.line = line;
    // A field named by its number in the record is named by its number on its own line.
    if (!f.place.Known() || (f.place.by == Place::By::Field && f.place.first == static_cast<int64_t>(field)))
        f.place = FieldNo(onLine);
}

void RecordPlaces::Place(RunFailure& failure, std::span<const NamedField> values) const {
    const StopFacts& f = failure.facts();
    if (f.line != 0 || f.atEnd || !f.file.empty()) return;
    if (!f.place.Known()) {
        for (const NamedField& v : values)
            if (v.subject == f.subject) return PlaceAt(failure, v.field);
    }
    if (f.place.by == Place::By::Field && f.place.first > 0)
        return PlaceAt(failure, static_cast<size_t>(f.place.first));
    // The field that holds the value the stop quotes.
    if (f.value && (fields_ || onLine_) && !Trim(*f.value).empty()) {
        const std::string value = Trim(*f.value);
        const size_t n = fields_ ? fields_->size() : spots_.size();
        for (size_t k = 0; k < n; ++k) {
            if (Trim(fields_ ? std::string_view((*fields_)[k].text) : OnLine(k).text) != value) continue;
            const auto [line, onLine] = spread_.Of(k);
            failure.facts().line = line;
            // A value the writer refused is named by its field, as the reader's own stops name it: by its
            // name in the record's table where it has one.
            if (!f.place.Known() && IsWritersName(f.subject)) {
                for (const NamedField& v : values)
                    if (v.field == k + 1) failure.facts().subject = std::string(v.subject);
                failure.facts().place = FieldNo(onLine);
            }
            return;
        }
    }
}

}  // namespace zentio
