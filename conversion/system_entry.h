#pragma once
// One system of the list as the run sees it: its list text, the folder name of its scenario cases, how
// InitFiles opens its input, the table of the importer file that reads it, and the few facts of its own that
// the run's checks and the writers need. The table of all 229 is importers/registry.cpp, in list order; the
// run receives it through RunContext and never tests a system's list text itself.
#include <span>
#include <string>
#include <string_view>

#include "conversion/record_layout.h"
#include "platform/files/files.h"
#include "runtime/value.h"

namespace zentio {

struct RunContext;

// How InitFiles opens a system's input as file 1. There is no default: every registry row says it.
struct InputOpenMode {
    static constexpr InputOpenMode NotOpened() { return {false, OpenMode::Byte, 0}; }
    static constexpr InputOpenMode Bytes() { return {true, OpenMode::Byte, 0}; }
    // Text mode: the end test is true as soon as no unread data remains.
    static constexpr InputOpenMode Text() { return {true, OpenMode::Text, 0}; }
    // Fixed-length records; the length includes the record's line end, which follows the fields.
    static constexpr InputOpenMode Records(int length) { return {true, OpenMode::Record, length}; }
    // Fixed-length records that open with the line end of the line before; the first record opens with two
    // characters of any kind in its place, or with a line end (the file's first line is empty).
    static constexpr InputOpenMode RecordsOpeningWithLineEnd(int length) {
        return {true, OpenMode::Record, length, RecordLineEnd::First};
    }

    bool opened;
    OpenMode mode;
    int recordLength;  // record mode only: characters per record, line end included
    RecordLineEnd recordLineEnd = RecordLineEnd::Last;
};

using BranchFn = void (*)(RunContext&);
using ClearFn = void (*)(RunContext&);

// What an importer family registers for one system: the reader branch that the dispatch runs, for the
// few systems whose fields the closing step empties (ClearData), the function that empties them, and for a
// system read as fixed-length records, the layout its reader reads them with (the fields it takes, from
// which the last position read follows).
struct BranchEntry {
    std::string_view text;
    BranchFn branch = nullptr;
    ClearFn clearData = nullptr;
    const RecordLayout* records = nullptr;
};
using BranchTable = std::span<const BranchEntry>;
using ReaderTableFn = BranchTable (*)();

// How a run names and opens its output files.
enum class OutputFiles : unsigned char {
    Standard,   // <company>[_<location>]_ta.txt and Zentio_Audit_<company>[_<location>].txt
    DatedName,  // "Quendra Import <company> <mmddyyyy> .txt" without a location
    // Without a location the branch names the import file and the audit trail from its data, and InitFiles
    // creates neither.
    NamedByBranch,
    // Like NamedByBranch without a location; with "process all" ticked the audit trail is
    // Zentio_Audit_QsrSoft.txt, the input is opened in byte mode under the number of the InitFiles call, and
    // a second output stream is opened when the branch has named it.
    PerLocationRuns,
};

// What the import line carries besides the fields every system fills.
enum class LineStyle : unsigned char {
    Standard,
    WorkDates,    // fields 10 to 12: the record's year, month and day
    Generations,  // fields 27 and 28: the start and end of the Generations period
};

// An exception-file line for a value the system cannot place: the file's name (in the output folder) and the
// line. The two aspect values are what one system reports beside the value.
using ExceptionLineFn = void (*)(RunContext& ctx, const Value& value, const Value& aspectEmpNum,
                                 const Value& aspectE3Amount, std::string& fileName, std::string& line);
// A line the summary shows below the record counts ("" for none).
using SummaryLineFn = std::string (*)(const RunContext& ctx);

struct SystemTraits {
    bool companyOptionalWithAll = false;  // a blank company number is accepted while chkAll is ticked
    bool anyPeriodEnd = false;            // the period end date is not checked against today
    std::string_view locationRequired{};  // the refusal shown when the location is blank ("" = optional)
    OutputFiles outputFiles = OutputFiles::Standard;
    LineStyle lineStyle = LineStyle::Standard;
    bool exportsXCategory = false;            // a category coded "X" is still written to the import file
    ExceptionLineFn exceptionLine = nullptr;  // the system keeps an exception file
    SummaryLineFn summaryLine = nullptr;      // a line of its own under the counts
    std::string_view summaryNote{};           // a closing note of the summary, below the audit trail's name
};

struct SystemEntry {
    std::string_view text;  // exact list text
    std::string_view slug;  // names its scenario folder: tests/scenarios/<slug>/
    InputOpenMode open;
    ReaderTableFn readers;  // the table of the file that reads it; nullptr while not built
    SystemTraits traits{};
};

using SystemTable = std::span<const SystemEntry>;

// Exact, case-sensitive lookups; nullptr when there is none.
const SystemEntry* FindSystem(SystemTable systems, std::string_view text);
const BranchEntry* FindBranch(const SystemEntry& system);

}  // namespace zentio
