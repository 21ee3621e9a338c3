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
                     size_t minFields, const std::function<std::string(size_t)>& shortLine,
                     const std::function<void(const std::vector<Field>&)>& entry) {
    ReadSideLines(ctx, fileNo, path, what, [&](const std::string& line, int64_t lineNo) {
        if (Trim(line).empty()) return;
        const std::vector<Field> f = SplitFields(line);
        if (f.size() < minFields)
            throw RunFailure("line " + std::to_string(lineNo) + " holds " + shortLine(f.size()));
        entry(f);
    });
}

}  // namespace zentio
