/*
 * Reads a comma-separated record one field at a time and notes the line and position of each
 * field, so that a later stop about a named value can be given its place. Both Read overloads
 * clear the noted spots, fill them through Take and then finish the record. Import and Place look
 * values up in those spots, so they describe the latest record begun and must run before the next
 * Read.
 */
#include "importers/comma/record_places.h"

#include <algorithm>
#include <limits>

#include "importers/common/line_records.h"

namespace zentio {

ReadResult RecordPlaces::Take(RecordOverLines& record, RunContext& ctx, int fileNo, size_t count,
                              size_t total) {
    for (size_t k = 0; k < count; ++k) {
        // A field after one that ended its line stands first on the next line (inside a record an empty line
        // is an empty field, so no line is passed over there).
        const bool first = spots_.empty();
        // Asked before the next field is taken, because the answer concerns the field taken last.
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

ReadResult RecordPlaces::Read(RunContext& ctx, int fileNo, std::span<const Into> targets) {
    static thread_local std::vector<Field> fields;
    RecordOverLines record(ctx, fileNo, fields);
    spots_.clear();
    if (Take(record, ctx, fileNo, targets.size(), targets.size()) == ReadResult::EndOfData)
        return ReadResult::EndOfData;
    record.Finish(LineRest::Stops);
    // Targets are written only once Finish has returned, so a record that stops partway leaves
    // them unchanged.
    for (size_t k = 0; k < targets.size(); ++k) StoreField(targets[k], fields[k]);
    return ReadResult::Record;
}

ReadResult RecordPlaces::Read(RunContext& ctx, int fileNo, FunctionRef<size_t(const Field&)> countOf,
                              std::vector<Field>& fields, LineRest lineRest, std::string* rest) {
    RecordOverLines record(ctx, fileNo, fields);
    spots_.clear();
    if (Take(record, ctx, fileNo, 1, 1) == ReadResult::EndOfData) return ReadResult::EndOfData;
    // The first field is already taken, so a count of 0 is raised to 1; otherwise count - 1 would
    // wrap to a huge number.
    const size_t count = std::max<size_t>(countOf(fields.front()), 1);
    Take(record, ctx, fileNo, count - 1, count);
    record.Finish(lineRest, rest, std::numeric_limits<size_t>::max());
    return ReadResult::Record;
}

void RecordPlaces::Import(std::span<const NamedField> values, const ImportFn& import) const {
    try {
        import();
    } catch (RunFailure& e) {
        Place(e, values);
        throw;
    }
}

void RecordPlaces::Place(RunFailure& failure, std::span<const NamedField> values) const {
    StopFacts& f = failure.facts();
    // A stop that already carries a location, or concerns the end of the data, keeps what it has.
    if (f.line != 0 || f.atEnd || !f.file.empty() || f.place.Known()) return;
    for (const NamedField& v : values) {
        if (v.subject != f.subject || v.field == 0 || v.field > spots_.size()) continue;
        const Spot& spot = spots_[v.field - 1];
        f.line = spot.line;
        f.place = FieldNo(spot.onLine);
        return;
    }
}

}  // namespace zentio
