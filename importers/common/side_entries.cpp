#include "importers/common/side_entries.h"

#include "conversion/reader_loops.h"
#include "importers/common/frame.h"
#include "runtime/legacy.h"

namespace zentio {

void ReadSideLines(RunContext& ctx, int fileNo, const std::string& path, std::string_view role,
                   const std::function<void(const std::string& line, int64_t lineNo)>& line) {
    StopFacts at;
    at.file = path;
    at.role = std::string(role);
    StopOnFailure(ctx, at, [&] {
        ctx.files.Close(fileNo);
        ctx.files.Open(fileNo, path, OpenMode::Text);
        try {
            std::string text;
            int64_t lineNo = 0;
            // A fault the step finds in a line lies on that line.
            while (ReadLine(ctx, fileNo, text) == ReadResult::Record) line(text, at.line = ++lineNo);
        } catch (...) {
            ctx.files.Close(fileNo);
            throw;
        }
        ctx.files.Close(fileNo);
    });
}

void ReadSideEntries(RunContext& ctx, int fileNo, const std::string& path, std::string_view role,
                     const SideEntry& layout, const std::function<void(const std::vector<Field>&)>& entry) {
    ReadSideLines(ctx, fileNo, path, role, [&](const std::string& line, int64_t lineNo) {
        if (Trim(line).empty()) return;
        std::vector<Field> f = SplitFields(line);
        if (f.size() < layout.fields)
            throw RunFailure(Fault::SideFileLine)
                .Holds(static_cast<int64_t>(f.size()), static_cast<int64_t>(layout.fields), Unit::Fields)
                .Subject("an entry (" + std::string(layout.holds) + ")")
                .OnLine(lineNo);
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
    std::string beyond;
    for (size_t i = layout.fields; i < fields.size(); ++i) beyond += "," + fields[i].text;
    throw RunFailure(Fault::ValuesAfterLastField)
        .Holds(static_cast<int64_t>(fields.size()), static_cast<int64_t>(layout.fields), Unit::Fields)
        .Value(beyond)
        .OnLine(lineNo);
}

ReadResult ReadSideRecord(RunContext& ctx, int fileNo, std::span<const Into> targets, LineRest lineRest) {
    try {
        if (lineRest == LineRest::Stops) return ReadFields(ctx, fileNo, targets);
        std::string rest;
        return ReadLineRecord(ctx, fileNo, targets, LineRest::Dropped, rest, RestRule::MayBeAbsent,
                              ShortLine::ReadsOn);
    } catch (const RunFailure& e) {
        // A line short of the fields of its entry: in a side file, which the operator keeps, a line to
        // correct (the caller names what an entry holds), not an export to take again.
        if (e.fault() != Fault::UnexpectedLine || e.facts().need <= 0) throw;
        RunFailure line(Fault::SideFileLine);
        line.Holds(e.facts().have, e.facts().need, Unit::Fields).OnLine(e.facts().line);
        throw line;
    }
}

ReadResult ReadSideRecord(RunContext& ctx, int fileNo, std::initializer_list<Into> targets,
                          LineRest lineRest) {
    return ReadSideRecord(ctx, fileNo, std::span<const Into>(targets.begin(), targets.size()), lineRest);
}

}  // namespace zentio
