#pragma once
// Where the values of a comma-separated record stand, for records read over lines.
//
// Exports whose rules take "the next N fields" wherever the lines break (ReadRecordOverLines) read a record
// written over two lines (a name typed with a line break in it) as one record. A stop about one of its values
// must send the operator to the line that holds that value, not to the line the record began on, and name the
// value's field as an editor shows it on that line. RecordPlaces reads such a record field by field, notes
// the line and the field number of each, and gives a stop about a named value its place.
//
//     RecordPlaces places;
//     static constexpr NamedField kValues[] = {{5, "Reg Hours"}, {6, "O/T Hours"}};
//     ReadThenImport(ctx, 1, [&] { return places.Read(ctx, 1, record); },
//                    [&] { places.Import(kValues, [&] { Ilvane(ctx, f); }); });
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/reader_loops.h"
#include "importers/common/line_records.h"

namespace zentio {

// A value of the record by its field (1-based, counted over the whole record) and the name the stops give
// it ("Reg Hours"), as the importer's value tests name it.
struct NamedField {
    size_t field;
    std::string_view subject;
};

class RecordPlaces {
  public:
    // The next record of targets.size() fields read over lines, as ReadRecordOverLines reads it (blank lines
    // before it passed over, a line holding values after its last field stops the run), with the place of
    // every field noted.
    ReadResult Read(RunContext& ctx, int fileNo, std::span<const Into> targets);
    // The same into `fields` for a record whose length its first field gives (`countOf`), the line it ends
    // on judged by `lineRest` as ReadRecordOverLines of that kind judges it (the rest of the line into
    // `rest`).
    ReadResult Read(RunContext& ctx, int fileNo, FunctionRef<size_t(const Field&)> countOf,
                    std::vector<Field>& fields, LineRest lineRest = LineRest::Stops,
                    std::string* rest = nullptr);
    // Runs `import` on the record last read; a stop it makes about one of the `values` (by its name) and
    // that names no place of its own is given the line that holds that value and its field on that line.
    void Import(std::span<const NamedField> values, const ImportFn& import) const;
    // The same for a stop made later, from a copy of the places kept with what the record gave (sums written
    // once the employee's records are read).
    void Place(RunFailure& failure, std::span<const NamedField> values) const;
    // The line the record read last began on; 0 before a record was read.
    int64_t Line() const { return spots_.empty() ? 0 : spots_.front().line; }

  private:
    // Takes `count` more fields of a record of `total`, noting where each stands.
    ReadResult Take(RecordOverLines& record, RunContext& ctx, int fileNo, size_t count, size_t total);

    struct Spot {
        int64_t line = 0;    // the line the field stands on, as an editor counts lines
        int64_t onLine = 0;  // its field number on that line
    };
    std::vector<Spot> spots_;
    int64_t ended_ = 0;  // the line the field taken last ended on
};

}  // namespace zentio
