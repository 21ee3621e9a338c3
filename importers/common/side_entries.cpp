#include "importers/common/side_entries.h"

#include "conversion/reader_loops.h"
#include "importers/common/frame.h"
#include "runtime/legacy.h"

namespace zentio {

void ReadSideLines(RunContext& ctx, int fileNo, const std::string& path, const std::string& what,
                   const std::function<void(const std::string& line, int64_t lineNo)>& line) {
    StopOnFailure(ctx, what + " " + path, [&] {
        ctx.files.Close(fileNo);
        ctx.files.Open(fileNo, path, OpenMode::Text);
        try {
            std::string text;
            int64_t lineNo = 0;
            while (ReadLine(ctx, fileNo, text) == ReadResult::Record) line(text, ++lineNo);
        } catch (...) {
            ctx.files.Close(fileNo);
            throw;
        }
        ctx.files.Close(fileNo);
    });
}

void ReadSideEntries(RunContext& ctx, int fileNo, const std::string& path, const std::string& what,
                     const SideEntry& layout, const std::function<std::string(size_t)>& shortLine,
                     const std::function<void(const std::vector<Field>&)>& entry) {
    ReadSideLines(ctx, fileNo, path, what, [&](const std::string& line, int64_t lineNo) {
        if (Trim(line).empty()) return;
        std::vector<Field> f = SplitFields(line);
        if (f.size() < layout.fields)
            throw RunFailure("line " + std::to_string(lineNo) + " holds " + shortLine(f.size()));
        EndSideEntry(f, lineNo, layout);
        entry(f);
    });
}

void EndSideEntry(std::vector<Field>& fields, int64_t lineNo, const SideEntry& layout) {
    if (fields.size() <= layout.fields) return;
    if (layout.rest == LineRest::Dropped) {
        fields.resize(layout.fields);
        return;
    }
    throw RunFailure("the entry of " + std::to_string(layout.fields) + " fields ends inside line " +
                     std::to_string(lineNo) + ", which holds further fields after it");
}

ReadResult ReadSideRecord(RunContext& ctx, int fileNo, std::span<const Into> targets, LineRest lineRest) {
    if (lineRest == LineRest::Stops) return ReadFields(ctx, fileNo, targets);
    std::string rest;
    return ReadLineRecord(ctx, fileNo, targets, LineRest::Dropped, rest, RestRule::MayBeAbsent,
                          ShortLine::ReadsOn);
}

ReadResult ReadSideRecord(RunContext& ctx, int fileNo, std::initializer_list<Into> targets,
                          LineRest lineRest) {
    return ReadSideRecord(ctx, fileNo, std::span<const Into>(targets.begin(), targets.size()), lineRest);
}

}  // namespace zentio
