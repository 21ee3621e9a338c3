#pragma once
// The state of the conversion run: what the main window keeps about the run from one Generate to the next,
// the output record the importers fill, and the three output streams.
//
// One RunState lives as long as the main window (the window owns it); a run does not clear it at its end
// unless a writer says so. Field names are the program's documented names, so importer code reads like the
// layouts it implements (`state.TCcount`, `rec.Employee_no`, `state.A`).
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "conversion/record_layout.h"
#include "conversion/stop_words.h"
#include "conversion/value_places.h"
#include "platform/files/files.h"
#include "platform/files/pending_files.h"
#include "runtime/value.h"

namespace zentio {

class ECodeData;  // conversion/ecode_data.h: the company's earning-code table

// The output record: one import line's worth of fields. Every field is written as its text (a number in its
// plain text form). Importers set `Amount`, `SSN` and `State` as text.
struct OutputRec {
    Value Employee_no;
    Value Employee_Name;
    Value DorE{"E"};
    Value Earning_Code{"?"};
    Value Hours;
    Value Amount;
    Value Division;
    Value Branch;
    Value Department;
    Value Job;
    Value PayRate;
    Value Shift;
    Value Seq{"1"};
    Value Team;
    Value SSN;
    Value WorkersComp;
    Value RateNumber;
    Value State;
    Value CvYear;   // the three date parts are written by "B2W" and "Ziviz's DINE - Dodud" only,
    Value CvMonth;  // and are never reset by the run
    Value CvDay;
    // Fields 27 and 28: the start and end of the work the line pays, written by "Generations" only and never
    // reset by the run (its importer sets them per line and empties them at its end).
    Value Start;
    Value End;

    // The run's reset (InitFiles): Employee_no .. State to their reset values, the date parts, Start and End
    // untouched.
    void Reset();
};

// Answers kept in `Response`, as the program always numbered them.
inline constexpr int kResponseOk = 1;
inline constexpr int kResponseCancel = 2;
inline constexpr int kResponseYes = 6;
inline constexpr int kResponseNo = 7;

// Text of `ChosenTC` when no system is selected.
inline constexpr std::string_view kNothing = "Nothing";

// Where the fields of the record read last stand when they run over more than one line (a name typed with
// a line break in it): the line the read began at, the line of the record's first field and the fields that
// begin each further line. A stop about a field named by its number in the record is then given the line
// that holds it and its number on that line (PlaceInRecord, conversion/reader_loops.h).
struct RecordSpread {
    int fileNo = 0;        // the file the record was read from; 0 when none is noted
    int64_t readFrom = 0;  // the line the read began at, as the read loops name the record
    int64_t firstLine = 0;
    std::vector<FieldLine> lineStarts;  // empty: the record stands on one line
    // The record's field count where it ran over a line end and its last line goes on after it, the rest
    // dropped as its rules say: its lines hold more than the record, so a stop that its values make is the
    // line break inside it (RecordRunsOn, conversion/reader_loops.h). 0 for any other record.
    size_t runsOn = 0;
    // Where such a record was read before any record on one line showed how many fields a whole line holds:
    // the fields its lines hold (the record and the rest of its last line). A stop about its values measures
    // the lines after it then (PlaceInRecord), and where its lines hold more, the stop is that line break.
    // 0 for any other record.
    size_t unmeasured = 0;
    // The most fields a line of file `widthOf` held where a record stood on it alone, the rest the rules drop
    // included: the width of a whole line, against which the lines of a record that ran over a line end are
    // measured where the rules drop the rest of its last line (importers/common/line_records.cpp).
    int widthOf = 0;
    size_t width = 0;

    // The line of field `index` (from 0) and its number on that line (from 1).
    std::pair<int64_t, int64_t> Of(size_t index) const {
        int64_t line = firstLine;
        size_t start = 0;
        for (const FieldLine& s : lineStarts) {
            if (s.field > index) break;
            line = s.line;
            start = s.field;
        }
        return {line, static_cast<int64_t>(index - start) + 1};
    }
    // The fields of the record's first line, where that line ended before the record did (a line end
    // separating two of its fields); `fields` where none did.
    size_t OnFirstLine(size_t fields) const {
        for (const FieldLine& s : lineStarts)
            if (s.afterLineEnd) return s.field;
        return fields;
    }
};

struct RunState {
    // ---- paths and names ----
    std::string INFile;         // input path as the operator gave it (Windows form)
    std::string Output_Path;    // output folder (Windows form)
    std::string OUTFile;        // import file
    std::string AuditFile;      // audit trail
    std::string ExceptionFile;  // exception file of the run (WriteExceptionRec)
    std::string OtherOUTFile;   // second output file ("QsrSoft" management lines)
    std::string ChosenTC;       // exact list text of the chosen system, or "Nothing"
    std::string xRefFile;       // a cross-reference file named by a branch before its loader runs

    // ---- progress ----
    bool Ready = false;       // the run may go on; decides the missing-code report and the closing step
    int64_t TCcount = 0;      // input records processed
    int64_t RecCount = 0;     // import lines written
    int NumHoursColumns = 0;  // hours columns of the current layout, for importers that count them
    int Response = 0;         // answer of the last question box (kResponse*)

    // ---- scratch lines ----
    std::string inRec;         // the line last read by a line-based branch
    std::string Build_String;  // the line or message being built

    // ---- earning codes ----
    std::shared_ptr<ECodeData> runECodes;  // the run's earning-code table, filtered to the company
    // Entry c is "X" when a line of column c was written with the earning code still "?".
    std::vector<std::string> missingCodeFlags;  // MissingCodeFlags (conversion/ecode_data.h)

    // ---- the output record and the streams ----
    OutputRec rec;
    TextStream A;                       // import file (platform/files TextStream: buffered, CR LF lines)
    TextStream B;                       // audit trail
    TextStream x;                       // second output file ("QsrSoft") or the exception file
    bool exceptionFileCreated = false;  // x holds this run's exception file (WriteExceptionRec)
    // Every output file of the run is written under a temporary name (CreateRunFile) and takes its final name
    // only when the run ends normally; a run that stops removes them (and earlier files of the same names).
    PendingFiles outputs;
    std::vector<std::string> removedOutputs;  // the final names a stopped run removed, for its summary

    // ---- how the run ended ----
    // Set when the run stopped before the end of its input (a record that could not be read or converted,
    // a side file that could not be opened, Cancel on a required prompt): where it stopped, what was wrong
    // there and what the operator is to do, for the summary (conversion/stop_words.h). The first stop of a
    // run holds.
    StopWords stopped;
    bool Stopped() const { return !stopped.where.empty(); }
    // Where the fields of the record read last stand (the shared reads note it).
    RecordSpread spread;
    // The fixed-length record read last from the input, as the reader got it, with the layout its reader
    // reads it by: a value the writer refuses is named by the field of that layout that holds it.
    struct FixedRecordRead {
        std::string text;
        RecordLayout layout;
    } fixedRecord;
    // Where the values that the import line may refuse stand in the run's workbooks and side files (the
    // shared steps that read cells and side files note them), for the stop that refuses one.
    ValuePlaces valuePlaces;

    // The per-system input fields of one importer family, kept from run to run as the window's fields are.
    // A family defines a plain struct of its fields (`struct AdpCsvFields { Value ADPcsv_Co; ... }`) and
    // reaches it with `state.Fields<AdpCsvFields>()`; the first use creates it value-initialised.
    template <class T>
    T& Fields() {
        auto& slot = fields_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

  private:
    std::map<std::type_index, std::shared_ptr<void>> fields_;
};

}  // namespace zentio
