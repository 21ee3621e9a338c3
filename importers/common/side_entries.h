#pragma once
// Side files of entries, one a line (cross-references, mapping files), read whole before the input: the file
// is closed on every path, and a failure stops the run naming the file (and the line). Comma-separated
// entries: blank lines carry nothing, a line with too few fields stops the run.
//
// Every loader of comma-separated entries says what an entry's line may hold after its last field, as the
// input readers do (LineRest): where its rules drop the rest of the line, that is dropped; everywhere else
// values there (one more column, the empty fields a spreadsheet program pads at the end of every line when
// it saves the file again) would be lost without a word, so they stop the run naming the file and the line.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/run_context.h"
#include "importers/common/line_records.h"
#include "platform/files/files.h"

namespace zentio {

// An entry of a side file read one line at a time: the number of fields its rules read, what its line may
// hold after the last of them, and what those fields are, for the message of a line that holds fewer
// ("division, a field not used, store number").
struct SideEntry {
    size_t fields;
    LineRest rest;
    std::string_view holds;
};

// Reads `path` as file `fileNo` and hands every line, as it stands and with its number, to `line`. Each run
// reads the whole file: there is no limit on the number of lines. A failure stops the run naming the file by
// its `role` ("cross-reference file") and the line it is on.
void ReadSideLines(RunContext& ctx, int fileNo, const std::string& path, std::string_view role,
                   const std::function<void(const std::string& line, int64_t lineNo)>& line);

// Reads `path` as file `fileNo` and hands every non-blank line, cut into its fields, to `entry`: exactly
// layout.fields of them. A line with fewer stops the run naming the line and what an entry holds; one with
// more is judged by layout.rest (EndSideEntry). `role` names the file in the stop message.
void ReadSideEntries(RunContext& ctx, int fileNo, const std::string& path, std::string_view role,
                     const SideEntry& layout, const std::function<void(const std::vector<Field>&)>& entry);

// The end of an entry cut from line `lineNo`: fields after the entry's own are dropped with
// LineRest::Dropped; with LineRest::Stops they stop the run naming the line and what follows the entry's
// last field. Fewer fields than the entry's are the loader's to judge.
void EndSideEntry(std::vector<Field>& fields, int64_t lineNo, const SideEntry& layout);

// An entry of a side file read field by field, as the delimited reads read the input (values end at a comma
// or a line end, so an entry may run over lines): the entry's last line is judged by `lineRest`, as for
// ReadLineRecord. With LineRest::Stops this is ReadFields (values after the entry's last field stop the run
// naming the line); with LineRest::Dropped the rest of that line is read and dropped.
ReadResult ReadSideRecord(RunContext& ctx, int fileNo, std::span<const Into> targets, LineRest lineRest);
ReadResult ReadSideRecord(RunContext& ctx, int fileNo, std::initializer_list<Into> targets,
                          LineRest lineRest);

}  // namespace zentio
