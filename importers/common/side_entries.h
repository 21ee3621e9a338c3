#pragma once
// Side files (cross-references, mapping files, listings, rate and tips files), read whole before the input by
// one step (ReadSideFile): the file is closed on every path, and a failure stops the run naming the file by
// its role (and the line). Their entries are read one a line (ReadSideLines, ReadSideEntries: blank lines
// carry nothing, a line with too few fields stops the run) or field by field as the delimited reads read the
// input (ReadSideRecords: an entry may run over lines).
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

// Reads side file `path` as file `fileNo`: opens it (mode, recordLength as FileNumbers::Open takes them; a
// number left open by the step that asked for the file is closed first), runs `read`, and closes the file on
// every path. A failure of the open, of a read or of `read` stops the run naming the file by its `role`
// ("cross-reference file") and, where the failure names no line of its own, the line last read.
void ReadSideFile(RunContext& ctx, int fileNo, const std::string& path, std::string_view role, OpenMode mode,
                  int recordLength, const std::function<void()>& read);
void ReadSideFile(RunContext& ctx, int fileNo, const std::string& path, std::string_view role, OpenMode mode,
                  const std::function<void()>& read);

// Where the lines of a side file end for its loader: at the end of the file, or at its first line of blanks
// only (not handed on; the lines after it are not read).
enum class SideLinesEnd { FileEnd, FirstBlankLine };

// Reads `path` as file `fileNo` (ReadSideFile) and hands every line, as it stands and with its number, to
// `line`, up to `end`. Each run reads the whole file: there is no limit on the number of lines.
void ReadSideLines(RunContext& ctx, int fileNo, const std::string& path, std::string_view role,
                   const std::function<void(const std::string& line, int64_t lineNo)>& line,
                   SideLinesEnd end = SideLinesEnd::FileEnd);

// Reads `path` as file `fileNo` (ReadSideLines) and hands every non-blank line, cut into its fields, to
// `entry` (with its number, for a loader that keeps it): exactly layout.fields of them. A line with fewer
// stops the run naming the line and what an entry holds (the last line without its line end as one cut
// short, EndSideEntry); one with more is judged by layout.rest (EndSideEntry). `role` names the file in the
// stop message.
void ReadSideEntries(RunContext& ctx, int fileNo, const std::string& path, std::string_view role,
                     const SideEntry& layout,
                     const std::function<void(const std::vector<Field>&, int64_t lineNo)>& entry);
void ReadSideEntries(RunContext& ctx, int fileNo, const std::string& path, std::string_view role,
                     const SideEntry& layout, const std::function<void(const std::vector<Field>&)>& entry);

// The end of an entry cut from line `lineNo`, the line just read from file `fileNo`: fields after the
// entry's own are dropped with LineRest::Dropped; with LineRest::Stops they stop the run naming the line and
// what follows the entry's last field. Fewer fields than the entry's on the last line, read without its line
// end, are the end of the data inside the entry: cut short (RunFailure). Fewer fields on any other line are
// the loader's to judge.
void EndSideEntry(RunContext& ctx, int fileNo, std::vector<Field>& fields, int64_t lineNo,
                  const SideEntry& layout);

// An entry of a side file read field by field, as the delimited reads read the input (values end at a comma
// or a line end, so an entry may run over lines): what the entry's last line may hold after its last field
// (`rest`, as for ReadLineRecord), and what a stop of the read calls the entry where that says more than "a
// record" ("an entry (pay-type name, E/D letter, earning code)"). A LineRest alone makes one.
struct SideRecord {
    SideRecord(LineRest rest, std::string_view subject = {}) : rest(rest), subject(subject) {}
    LineRest rest;
    std::string_view subject;
};

// Reads the next entry into `targets`. With LineRest::Stops this is ReadFields (values after the entry's last
// field stop the run naming the line); with LineRest::Dropped the rest of that line is read and dropped. An
// entry whose first line is short of its fields and that does not end where a line ends is a line to
// correct in the side file (Fault::SideFileLine); a stop of the read that names no subject names the entry
// by layout.subject.
ReadResult ReadSideRecord(RunContext& ctx, int fileNo, std::span<const Into> targets,
                          const SideRecord& layout);
ReadResult ReadSideRecord(RunContext& ctx, int fileNo, std::initializer_list<Into> targets,
                          const SideRecord& layout);

// Reads `path` as file `fileNo` (ReadSideFile) entry by entry up to the end of the data: each entry is read
// into `targets` (ReadSideRecord) and handed on to `entry`. A stop of `entry` that names a value by its field
// number in an entry written over lines names the line that field stands on and its number there, as the
// read loops name a field of the input.
void ReadSideRecords(RunContext& ctx, int fileNo, const std::string& path, std::string_view role,
                     std::span<const Into> targets, const SideRecord& layout,
                     const std::function<void()>& entry);
void ReadSideRecords(RunContext& ctx, int fileNo, const std::string& path, std::string_view role,
                     std::initializer_list<Into> targets, const SideRecord& layout,
                     const std::function<void()>& entry);

}  // namespace zentio
