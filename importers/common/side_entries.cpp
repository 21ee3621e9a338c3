#include "importers/common/side_entries.h"

#include "conversion/reader_loops.h"
#include "importers/common/frame.h"
#include "runtime/legacy.h"

namespace zentio {

void ReadSideEntries(RunContext& ctx, int fileNo, const std::string& path, const std::string& what,
                     size_t minFields, const std::function<std::string(size_t)>& shortLine,
                     const std::function<void(const std::vector<Field>&)>& entry) {
    StopOnFailure(ctx, what + " " + path, [&] {
        ctx.files.Close(fileNo);
        ctx.files.Open(fileNo, path, OpenMode::Text);
        try {
            std::string line;
            int64_t lineNo = 0;
            while (ReadLine(ctx, fileNo, line) == ReadResult::Record) {
                ++lineNo;
                if (Trim(line).empty()) continue;
                const std::vector<Field> f = SplitFields(line);
                if (f.size() < minFields)
                    throw RunFailure("line " + std::to_string(lineNo) + " holds " + shortLine(f.size()));
                entry(f);
            }
        } catch (...) {
            ctx.files.Close(fileNo);
            throw;
        }
        ctx.files.Close(fileNo);
    });
}

}  // namespace zentio
