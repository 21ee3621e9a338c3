#include "importers/common/side_entries.h"

#include "conversion/reader_loops.h"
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
            line(text, ctx.files.LastReadLine(fileNo));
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

ReadResult ReadSideRecord(RunContext& ctx, int fileNo, std::span<const Into> targets,
                          const SideRecord& layout) {
    try {
        if (layout.rest == LineRest::Stops) return ReadFields(ctx, fileNo, targets);
        std::string rest;
        return ReadLineRecord(ctx, fileNo, targets, LineRest::Dropped, rest, RestRule::MayBeAbsent,
                              ShortLine::ReadsOn);
    } catch (RunFailure& e) {
        StopFacts& facts = e.facts();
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

void ReadSideRecords(RunContext& ctx, int fileNo, const std::string& path, std::string_view role,
                     std::span<const Into> targets, const SideRecord& layout,
                     const std::function<void()>& entry) {
    ReadSideFile(ctx, fileNo, path, role, OpenMode::Byte, [&] {
        for (;;) {
            const int64_t from = ctx.files.LineNumber(fileNo);
            if (ReadSideRecord(ctx, fileNo, targets, layout) == ReadResult::EndOfData) return;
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
