#include "importers/common/record_places.h"

#include <algorithm>
#include <limits>

#include "runtime/legacy.h"

namespace zentio {

ReadResult RecordPlaces::Take(RecordOverLines& record, RunContext& ctx, int fileNo, size_t count,
                              size_t total) {
    for (size_t k = 0; k < count; ++k) {
        // A field after one that ended its line stands first on the next line (inside a record an empty line
        // is an empty field, so no line is passed over there).
        const bool first = spots_.empty();
        const bool newLine = first || record.EndsItsLine();
        try {
            if (record.Take(1) == ReadResult::EndOfData) return ReadResult::EndOfData;
        } catch (RunFailure& e) {
            // The data ended inside the record: it holds the fields taken of all of its fields.
            if (e.facts().need >= 0) e.facts().need = static_cast<int64_t>(total);
            throw;
        }
        if (first)
            spots_.push_back({ctx.files.LastReadLine(fileNo), 1});
        else if (newLine)
            spots_.push_back({ended_ + 1, 1});
        else
            spots_.push_back({ended_, spots_.back().onLine + 1});
        ended_ = ctx.files.LastReadLine(fileNo);
    }
    return ReadResult::Record;
}

ReadResult RecordPlaces::Read(RunContext& ctx, int fileNo, std::span<const Into> targets, LineRest lineRest,
                              std::string* rest, size_t trailing) {
    RecordOverLines record(ctx, fileNo, own_);
    spots_.clear();
    fields_ = &own_;
    if (Take(record, ctx, fileNo, targets.size(), targets.size()) == ReadResult::EndOfData)
        return ReadResult::EndOfData;
    record.Finish(lineRest, rest, trailing);
    for (size_t k = 0; k < targets.size(); ++k) StoreField(targets[k], own_[k]);
    return ReadResult::Record;
}

ReadResult RecordPlaces::Read(RunContext& ctx, int fileNo, FunctionRef<size_t(const Field&)> countOf,
                              std::vector<Field>& fields, LineRest lineRest, std::string* rest) {
    RecordOverLines record(ctx, fileNo, fields);
    spots_.clear();
    fields_ = &fields;
    if (Take(record, ctx, fileNo, 1, 1) == ReadResult::EndOfData) return ReadResult::EndOfData;
    const size_t count = std::max<size_t>(countOf(fields.front()), 1);
    Take(record, ctx, fileNo, count - 1, count);
    record.Finish(lineRest, rest, std::numeric_limits<size_t>::max());
    return ReadResult::Record;
}

ReadResult RecordPlaces::ReadPart(RunContext& ctx, int fileNo, size_t count, std::vector<Field>& fields,
                                  bool& restOnLine) {
    RecordOverLines record(ctx, fileNo, fields);
    spots_.clear();
    fields_ = &fields;
    if (Take(record, ctx, fileNo, count, count) == ReadResult::EndOfData) return ReadResult::EndOfData;
    restOnLine = !record.EndsItsLine();
    return ReadResult::Record;
}

void RecordPlaces::EndRecord(RunContext& ctx, int fileNo) const {
    if (!ctx.files.LineGoesOn(fileNo)) return;
    const size_t total = spots_.size();
    if (fields_ && total > 0 && spots_.back().line > spots_.front().line) {
        size_t onFirst = 0;
        while (onFirst < total && spots_[onFirst].line == spots_.front().line) ++onFirst;
        const Field& end = (*fields_)[onFirst - 1];
        if (!LinesWidened(ctx, fileNo, end.text, end.quoted))
            throw RecordRunsOn(spots_.front().line, static_cast<int64_t>(onFirst), total);
    }
    zentio::EndRecord(ctx, fileNo, total);
}

int64_t RecordPlaces::LineOf(size_t field) const {
    if (field == 0 || field > spots_.size()) return Line();
    return spots_[field - 1].line;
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
    if (f.line != 0 || f.atEnd || !f.file.empty() || field == 0 || field > spots_.size()) return;
    const Spot& spot = spots_[field - 1];
    f.line = spot.line;
    // A field named by its number in the record is named by its number on its own line.
    if (!f.place.Known() || (f.place.by == Place::By::Field && f.place.first == static_cast<int64_t>(field)))
        f.place = FieldNo(spot.onLine);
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
    if (f.value && fields_ && !Trim(*f.value).empty()) {
        const std::string value = Trim(*f.value);
        for (size_t k = 0; k < fields_->size() && k < spots_.size(); ++k) {
            if (Trim((*fields_)[k].text) != value) continue;
            failure.facts().line = spots_[k].line;
            return;
        }
    }
}

}  // namespace zentio
