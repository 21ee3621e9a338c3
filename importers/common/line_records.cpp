#include "importers/common/line_records.h"

#include <algorithm>

namespace zentio {
namespace {

// True when the field just read (begun on line `lineBefore`) took its line end with it. A quoted field counts
// the line ends inside it.
bool EndedItsLine(RunContext& ctx, int fileNo, int64_t lineBefore, const Field& field) {
    const int64_t inside = field.quoted ? std::count(field.text.begin(), field.text.end(), '\n') : 0;
    return ctx.files.LineNumber(fileNo) > lineBefore + inside;
}

}  // namespace

ReadResult ReadFieldsDropRest(RunContext& ctx, int fileNo, std::span<const Into> targets, std::string& rest) {
    rest.clear();
    if (targets.empty()) return ReadResult::Record;
    const size_t n = targets.size();
    if (n > 1 && ReadFields(ctx, fileNo, targets.first(n - 1)) == ReadResult::EndOfData)
        return ReadResult::EndOfData;

    // The last field is read on its own, so that the line it ends on is known.
    const int64_t lineBefore = ctx.files.LineNumber(fileNo);
    Field last;
    if (!ctx.files.ReadField(fileNo, last)) {
        if (n == 1) return ReadResult::EndOfData;
        throw RunFailure("the record ends after " + std::to_string(n - 1) + " of " + std::to_string(n) +
                         " fields");
    }
    const Into& t = targets[n - 1];
    if (Value* v = t.value())
        *v = last.ToValue();
    else if (std::string* s = t.text())
        *s = last.text;

    // The rest of the line is read field by field up to the field whose separator is the line end (a whole-
    // line read after a field that ended in a comma would leave the reader expecting one more field).
    bool first = true;
    for (bool lineEnded = EndedItsLine(ctx, fileNo, lineBefore, last); !lineEnded;) {
        const int64_t before = ctx.files.LineNumber(fileNo);
        Field more;
        if (!ctx.files.ReadField(fileNo, more)) break;
        if (!first) rest += ',';
        rest += more.text;
        first = false;
        lineEnded = EndedItsLine(ctx, fileNo, before, more);
    }
    return ReadResult::Record;
}

}  // namespace zentio
