#pragma once
// Where the values of a comma-separated record stand, for records read over lines.
//
// Exports whose rules take "the next N fields" wherever the lines break (ReadRecordOverLines) read a record
// written over two lines (a name typed with a line break in it) as one record. A stop about one of its values
// must send the operator to the line that holds that value, not to the line the record began on, and name the
// value's field as an editor shows it on that line. RecordPlaces reads such a record field by field, notes
// the line and the field number of each, and gives a stop about one of its values that place.
//
//     RecordPlaces places;
//     static constexpr NamedField kValues[] = {{5, "Reg Hours"}, {6, "O/T Hours"}};
//     ReadThenImport(ctx, 1, [&] { return places.Read(ctx, 1, record); },
//                    [&] { places.Import(kValues, [&] { Ilvane(ctx, f); }); });
#include <cstddef>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/stop_words.h"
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
    // before it passed over; `lineRest`, `rest` and `trailing` as for RecordOverLines::Finish), with the
    // place of every field noted.
    ReadResult Read(RunContext& ctx, int fileNo, std::span<const Into> targets,
                    LineRest lineRest = LineRest::Stops, std::string* rest = nullptr, size_t trailing = 0);
    // The same for a record of `count` fields, which Fields() gives.
    ReadResult Read(RunContext& ctx, int fileNo, size_t count, LineRest lineRest = LineRest::Stops,
                    std::string* rest = nullptr);
    // The same into `fields` for a record whose length its first field gives (`countOf`), the line it ends
    // on judged by `lineRest` as ReadRecordOverLines of that kind judges it (the rest of the line into
    // `rest`).
    ReadResult Read(RunContext& ctx, int fileNo, FunctionRef<size_t(const Field&)> countOf,
                    std::vector<Field>& fields, LineRest lineRest = LineRest::Stops,
                    std::string* rest = nullptr);
    // `count` fields without judging the rest of the line, for layouts whose rules say what becomes of it
    // (dropped after some records, no matter after the one that ends the report): `restOnLine` tells
    // whether the line holds fields after the record's last (the next read starts there). Where the rest
    // would begin the next record, the importer ends the record with EndRecord. The fields are Fields().
    ReadResult ReadPart(RunContext& ctx, int fileNo, size_t count, bool& restOnLine);
    // The fields of the record read last by ReadPart, or by Read of a count or into targets.
    const std::vector<Field>& Fields() const { return own_; }
    // The end of a record read by ReadPart, or field by field (ReadKey, ReadOn), whose line must end with
    // it: a line that goes on stops the run, as a line break where the record ran over a line end
    // (RecordRunsOn), else naming the values after the record (as EndRecord of reader_loops).
    void EndRecord(RunContext& ctx, int fileNo) const;
    // The stop for the first `fields` fields of the record read last, found after reading on to have ended
    // inside line `line` (the field after them begins the next record): the line break where they ran over
    // a line end (RecordRunsOn), else the values after them (RecordEndsInsideLine of reader_loops).
    // `beyond`: what the line holds after the last field, as RecordEndsInsideLine takes it.
    RunFailure EndsInsideLine(RunContext& ctx, int fileNo, int64_t line, size_t fields,
                              std::string beyond = {}) const;
    // A record read field by field, for layouts whose first field, read alone, says whether a record
    // follows at all (a key; a blank line holds an empty one): ReadKey reads that field and begins the
    // record there; ReadOn reads its next targets.size() fields, each as ReadRecordPart reads it, and gives
    // how many it read before the data ended (all of them, or fewer: the record was cut short, which the
    // reader words). The reader ends the record itself (EndRecord of reader_loops).
    ReadResult ReadKey(RunContext& ctx, int fileNo, const Into& key);
    size_t ReadOn(RunContext& ctx, int fileNo, std::span<const Into> targets);
    size_t ReadOn(RunContext& ctx, int fileNo, std::initializer_list<Into> targets) {
        return ReadOn(ctx, fileNo, std::span<const Into>(targets.begin(), targets.size()));
    }
    // The field ReadOn read last turned out to be the key of the next record: that record begins there.
    void KeyFromLast();

    // Runs `import` on the record last read; a stop it makes that names no line of its own is given the line
    // of the value it is about: one of the `values` by its name, a field named by its number in the record,
    // or the field that holds the value the stop quotes. A field is then named by its number on its line.
    void Import(std::span<const NamedField> values, const ImportFn& import) const;
    void Import(const ImportFn& import) const { Import({}, import); }
    // The places of the record read last without its values, to keep with what the record gave after later
    // records are read (sums written once the employee's records are read): a copy of the reader's places
    // would quote the values of the record the reader holds by then.
    RecordPlaces Kept() const;
    // The same as Import for a stop made later, from such places.
    void Place(RunFailure& failure, std::span<const NamedField> values = {}) const;
    // Runs `test` on the value of field `field` (1-based): a stop it makes that names no line is given that
    // field's line, and its field number on that line where it names the field by its number in the record.
    template <class Test>
    auto At(size_t field, Test&& test) const {
        try {
            return test();
        } catch (const std::exception& e) {
            RunFailure failure = FailureOf(e);
            PlaceAt(failure, field);
            throw failure;
        }
    }
    // The line the record read last began on; 0 before a record was read.
    int64_t Line() const { return spread_.firstLine; }
    // The line field `field` (1-based) of the record last read stands on; the record's first line for a
    // field it does not hold.
    int64_t LineOf(size_t field) const;

  private:
    // Notes where the fields of the record just read into `fields` stand (the read noted it in the run).
    ReadResult Noted(RunContext& ctx, ReadResult got, const std::vector<Field>& fields);
    // Gives `failure` the place of field `field` where it names no line of its own.
    void PlaceAt(RunFailure& failure, size_t field) const;
    // Notes one more field of a record read field by field, begun on line `line`; `afterLineEnd`: the line
    // end before it separates it from the field before.
    void NoteField(int64_t line, bool afterLineEnd);

    // Keeps the characters of a record that stood on one line (its fields `views`, where the file holds
    // them), one copy of the line's part they span, for a stop that quotes one of its values.
    void KeepLine(std::span<const FieldView> views);

    RecordSpread spread_;                         // where the fields of the record read last stand
    size_t count_ = 0;                            // how many fields it holds
    std::vector<Field> own_;                      // the fields of a record read into targets
    const std::vector<Field>* fields_ = nullptr;  // the record's fields, for a stop that quotes one of them
    // A record into targets that stood on one line: the copy of the line's part its fields span (fields_ is
    // then none), and where each field stands in it, for a stop that quotes one of its values.
    struct Spot {
        size_t at, size;
        bool quoted;
    };
    FieldView OnLine(size_t k) const {
        return {std::string_view(line_).substr(spots_[k].at, spots_[k].size), spots_[k].quoted};
    }
    std::vector<Spot> spots_;
    std::string line_;
    bool onLine_ = false;
};

}  // namespace zentio
