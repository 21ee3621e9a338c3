#include "importers/common/side_entries.h"

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "runtime/legacy.h"

namespace zentio {

void ReadSideFile(RunContext& ctx, int fileNo, const std::string& path, std::string_view role, OpenMode mode,
                  int recordLength, const std::function<void()>& read) {
    StopFacts at;
    at.file = path;
    at.role = std::string(role);
    try {
        ctx.files.Close(fileNo);
        ctx.files.Open(fileNo, path, mode, recordLength);
        read();
    } catch (const std::exception& e) {
        // A fault found in what was read lies on the line last read, where the failure names none.
        at.line = LastLineOf(ctx, fileNo);
        ctx.files.Close(fileNo);
        StopRun(ctx, e, at);
    } catch (...) {
        ctx.files.Close(fileNo);
        throw;
    }
    ctx.files.Close(fileNo);
}

void ReadSideFile(RunContext& ctx, int fileNo, const std::string& path, std::string_view role, OpenMode mode,
                  const std::function<void()>& read) {
    ReadSideFile(ctx, fileNo, path, role, mode, 0, read);
}

void ReadSideLines(RunContext& ctx, int fileNo, const std::string& path, std::string_view role,
                   const std::function<void(const std::string& line, int64_t lineNo)>& line,
                   SideLinesEnd end) {
    ReadSideFile(ctx, fileNo, path, role, OpenMode::Text, [&] {
        std::string text;
        while (ReadLine(ctx, fileNo, text) == ReadResult::Record) {
            if (end == SideLinesEnd::FirstBlankLine && Trim(text).empty()) return;
            const int64_t lineNo = ctx.files.LastReadLine(fileNo);
            ctx.state.valuePlaces.NoteLine(text, path, role, lineNo);
            line(text, lineNo);
        }
    });
}

void ReadSideEntries(RunContext& ctx, int fileNo, const std::string& path, std::string_view role,
                     const SideEntry& layout,
                     const std::function<void(const std::vector<Field>&, int64_t lineNo)>& entry) {
    ReadSideLines(ctx, fileNo, path, role, [&](const std::string& line, int64_t lineNo) {
        if (Trim(line).empty()) return;
        std::vector<Field> f = SplitFields(line);
        EndSideEntry(ctx, fileNo, f, lineNo, layout);
        if (f.size() < layout.fields)
            throw RunFailure(Fault::SideFileLine)
                .Holds(static_cast<int64_t>(f.size()), static_cast<int64_t>(layout.fields), Unit::Fields)
                .Subject("an entry (" + std::string(layout.holds) + ")")
                .OnLine(lineNo);
        entry(f, lineNo);
    });
}

void ReadSideEntries(RunContext& ctx, int fileNo, const std::string& path, std::string_view role,
                     const SideEntry& layout, const std::function<void(const std::vector<Field>&)>& entry) {
    ReadSideEntries(ctx, fileNo, path, role, layout,
                    [&](const std::vector<Field>& fields, int64_t) { entry(fields); });
}

void EndSideEntry(RunContext& ctx, int fileNo, std::vector<Field>& fields, int64_t lineNo,
                  const SideEntry& layout) {
    // The last line, without its line end, short of the entry's fields: the data ended inside the entry.
    if (fields.size() < layout.fields && ctx.files.LastReadUnended(fileNo))
        throw RunFailure(Fault::CutShort)
            .Holds(static_cast<int64_t>(fields.size()), static_cast<int64_t>(layout.fields), Unit::Fields)
            .Subject("an entry (" + std::string(layout.holds) + ")")
            .OnLine(lineNo);
    if (fields.size() <= layout.fields) return;
    if (layout.rest == LineRest::Dropped) {
        fields.resize(layout.fields);
        return;
    }
    throw ValuesAfterFields(fields, layout.fields, lineNo);
}

namespace {

// Whether the entry just read from line `first` of file `fileNo` began on an empty line: its first line held
// one field, and that field is empty.
bool BeganOnEmptyLine(RunContext& ctx, int fileNo, int64_t first, std::span<const Into> targets) {
    const RecordSpread& spread = ctx.state.spread;
    if (spread.fileNo != fileNo || spread.readFrom != first || spread.lineStarts.empty() || targets.empty())
        return false;
    if (spread.lineStarts.front().field != 1) return false;
    const Into& into = targets.front();
    if (const Value* v = into.value() ? into.value() : into.textValue()) return Trim(TextOf(*v)).empty();
    if (const std::string* t = into.text()) return Trim(*t).empty();
    return false;
}

}  // namespace

ReadResult ReadSideRecord(RunContext& ctx, int fileNo, std::span<const Into> targets,
                          const SideRecord& layout) {
    const int64_t first = ctx.files.IsOpen(fileNo) ? ctx.files.LineNumber(fileNo) : 0;
    try {
        if (layout.rest == LineRest::Stops) return ReadFields(ctx, fileNo, targets);
        std::string rest;
        return ReadLineRecord(ctx, fileNo, targets, LineRest::Dropped, rest, RestRule::MayBeAbsent,
                              ShortLine::ReadsOn);
    } catch (RunFailure& e) {
        StopFacts& facts = e.facts();
        // An entry that began on an empty line took its values from the lines after it, and the line it
        // ended inside holds more: the empty line is the line to correct, not the one the values moved to.
        if ((e.fault() == Fault::ValuesAfterLastField || e.fault() == Fault::UnexpectedLine ||
             e.fault() == Fault::LineBreak) &&
            BeganOnEmptyLine(ctx, fileNo, first, targets)) {
            RunFailure empty(Fault::SideFileLine);
            empty.Holds(0, static_cast<int64_t>(targets.size()), Unit::Fields)
                .OnLine(ctx.state.spread.firstLine);
            if (!layout.subject.empty()) empty.Subject(std::string(layout.subject));
            throw empty;
        }
        if (facts.subject.empty()) facts.subject = std::string(layout.subject);
        // An entry whose first line ended short of its fields and that does not end where a line ends
        // (RecordRunsOn): in a side file, which the operator keeps, a line to correct, whether it lost a
        // field or was broken in two. Its place and counts stay.
        if (e.fault() == Fault::LineBreak && facts.have >= 0 && facts.unit == Unit::Fields)
            throw RunFailure(Fault::SideFileLine, std::move(facts));
        throw;
    }
}

ReadResult ReadSideRecord(RunContext& ctx, int fileNo, std::initializer_list<Into> targets,
                          const SideRecord& layout) {
    return ReadSideRecord(ctx, fileNo, std::span<const Into>(targets.begin(), targets.size()), layout);
}

namespace {

// Notes each value of the entry just read (`targets`) that the import line could refuse, on the line it
// stands on (RunState::valuePlaces).
void NoteEntry(RunContext& ctx, int fileNo, std::span<const Into> targets, const std::string& path,
               std::string_view role) {
    const RecordSpread& spread = ctx.state.spread;
    const bool overLines = spread.fileNo == fileNo && !spread.lineStarts.empty();
    const int64_t last = ctx.files.LastReadLine(fileNo);
    ValuePlaces& places = ctx.state.valuePlaces;
    for (size_t i = 0; i < targets.size(); ++i) {
        const int64_t line = overLines ? spread.Of(i).first : last;
        const Into& into = targets[i];
        if (const Value* v = into.value() ? into.value() : into.textValue())
            places.NoteField(*v, path, role, line);
        else if (const std::string* t = into.text())
            places.NoteField(std::string_view(*t), path, role, line);
    }
}

}  // namespace

void ReadSideRecords(RunContext& ctx, int fileNo, const std::string& path, std::string_view role,
                     std::span<const Into> targets, const SideRecord& layout,
                     const std::function<void()>& entry) {
    ReadSideFile(ctx, fileNo, path, role, OpenMode::Byte, [&] {
        for (;;) {
            const int64_t from = ctx.files.LineNumber(fileNo);
            if (ReadSideRecord(ctx, fileNo, targets, layout) == ReadResult::EndOfData) return;
            NoteEntry(ctx, fileNo, targets, path, role);
            try {
                entry();
            } catch (RunFailure& failure) {
                PlaceInRecord(ctx, fileNo, from, failure);
                throw;
            }
        }
    });
}

void ReadSideRecords(RunContext& ctx, int fileNo, const std::string& path, std::string_view role,
                     std::initializer_list<Into> targets, const SideRecord& layout,
                     const std::function<void()>& entry) {
    ReadSideRecords(ctx, fileNo, path, role, std::span<const Into>(targets.begin(), targets.size()), layout,
                    entry);
}

}  // namespace zentio
