#include "importers/common/line_records.h"

#include <algorithm>
#include <vector>

namespace zentio {
namespace {

// True when the field just read (begun on line `lineBefore`) took its line end with it. A quoted field counts
// the line ends inside it.
bool EndedItsLine(RunContext& ctx, int fileNo, int64_t lineBefore, const Field& field) {
    const int64_t inside = field.quoted ? std::count(field.text.begin(), field.text.end(), '\n') : 0;
    return ctx.files.LineNumber(fileNo) > lineBefore + inside;
}

}  // namespace

ReadResult ReadFieldsDropRest(RunContext& ctx, int fileNo, std::span<const Into> targets, std::string& rest,
                              RestRule restRule) {
    rest.clear();
    if (targets.empty()) return ReadResult::Record;
    const size_t n = targets.size();
    static thread_local std::vector<Field> fields;
    fields.resize(n);
    int64_t lineBefore = 0;
    for (size_t i = 0; i < n; ++i) {
        lineBefore = ctx.files.LineNumber(fileNo);
        if (!ctx.files.ReadField(fileNo, fields[i])) {
            if (i == 0) return ReadResult::EndOfData;
            throw RunFailure("the record ends after " + std::to_string(i) + " of " + std::to_string(n) +
                             " fields");
        }
        if (i + 1 == n || !EndedItsLine(ctx, fileNo, lineBefore, fields[i])) continue;
        // A blank line between records carries nothing.
        if (i == 0 && fields[0].text.empty() && !fields[0].quoted) {
            i = static_cast<size_t>(-1);
            continue;
        }
        // The line ended before the record did: taking the missing fields from the next line would merge two
        // records and drop the rest of the second.
        throw RunFailure("the line ends after " + std::to_string(i + 1) + " of the " + std::to_string(n) +
                         " fields of a record");
    }
    for (size_t i = 0; i < n; ++i) {
        if (Value* v = targets[i].value())
            *v = fields[i].ToValue();
        else if (std::string* t = targets[i].text())
            *t = fields[i].text;
        else if (Value* tv = targets[i].textValue())
            tv->SetText(fields[i].text);
    }
    const Field& last = fields[n - 1];

    // The rest of the line is read field by field up to the field whose separator is the line end (a whole-
    // line read after a field that ended in a comma would leave the reader expecting one more field).
    bool first = true;
    for (bool lineEnded = EndedItsLine(ctx, fileNo, lineBefore, last); !lineEnded;) {
        const int64_t before = ctx.files.LineNumber(fileNo);
        Field more;
        if (!ctx.files.ReadField(fileNo, more)) {
            // The data ended right after the fields read, without a line end: cut short inside the last one.
            if (first && restRule == RestRule::Required)
                throw RunFailure("the data ends after the " + std::to_string(n) +
                                 " fields read, before the columns that follow them");
            break;
        }
        if (!first) rest += ',';
        rest += more.text;
        first = false;
        lineEnded = EndedItsLine(ctx, fileNo, before, more);
    }
    return ReadResult::Record;
}

ReadResult ReadLineFields(RunContext& ctx, int fileNo, std::vector<Field>& fields) {
    fields.clear();
    for (;;) {
        const int64_t lineBefore = ctx.files.LineNumber(fileNo);
        Field f;
        if (!ctx.files.ReadField(fileNo, f)) break;
        fields.push_back(std::move(f));
        if (EndedItsLine(ctx, fileNo, lineBefore, fields.back())) break;
    }
    return fields.empty() ? ReadResult::EndOfData : ReadResult::Record;
}

ReadResult ReadRecordOverLines(RunContext& ctx, int fileNo, size_t count, std::vector<Field>& fields) {
    return ReadRecordOverLines(
        ctx, fileNo, [count](const Field&) { return count; }, fields);
}

ReadResult ReadRecordOverLines(RunContext& ctx, int fileNo, FunctionRef<size_t(const Field& first)> countOf,
                               std::vector<Field>& fields, std::string* rest) {
    fields.clear();
    if (rest) rest->clear();
    size_t count = 1;
    bool ended = false;
    while (fields.size() < count) {
        const int64_t lineBefore = ctx.files.LineNumber(fileNo);
        Field f;
        if (!ctx.files.ReadField(fileNo, f)) {
            if (fields.empty()) return ReadResult::EndOfData;
            throw RunFailure("the data ends after " + std::to_string(fields.size()) + " of the " +
                             std::to_string(count) + " fields of a record");
        }
        ended = EndedItsLine(ctx, fileNo, lineBefore, f);
        if (fields.empty() && ended && f.text.empty() && !f.quoted) continue;  // a blank line between records
        fields.push_back(std::move(f));
        if (fields.size() == 1) count = std::max<size_t>(countOf(fields[0]), 1);
    }
    if (ended || ctx.files.LastReadUnended(fileNo)) return ReadResult::Record;
    if (!rest)
        throw RunFailure("the record of " + std::to_string(count) + " fields ends inside line " +
                         std::to_string(ctx.files.LineNumber(fileNo)) +
                         ", which holds further fields after it");
    // The further columns, field by field up to the one that ends the line.
    for (bool first = true; !ended; first = false) {
        const int64_t before = ctx.files.LineNumber(fileNo);
        Field more;
        if (!ctx.files.ReadField(fileNo, more)) break;
        if (!first) *rest += ',';
        *rest += more.text;
        ended = EndedItsLine(ctx, fileNo, before, more);
    }
    return ReadResult::Record;
}

bool IsBlankLine(const std::vector<Field>& fields) {
    return fields.size() == 1 && !fields[0].quoted && fields[0].text.empty();
}

void RequireFieldCount(const std::vector<Field>& fields, size_t count, std::string_view what) {
    if (fields.size() == count) return;
    throw RunFailure("the line holds " + std::to_string(fields.size()) + " fields; " + std::string(what) +
                     " has " + std::to_string(count));
}

bool ReadNextLine(RunContext& ctx, int fileNo, std::string& line) {
    ReadResult got = ReadResult::EndOfData;
    StopOnFailure(ctx, ReadPosition(ctx, fileNo), [&] { got = ReadLine(ctx, fileNo, line); });
    return got == ReadResult::Record;
}

std::string LastLineWhere(RunContext& ctx, int fileNo) {
    // The reader stands at the start of the line after the one last read.
    std::string file = ctx.files.PathOf(fileNo);
    if (file.empty()) file = ctx.state.INFile;
    return "line " + std::to_string(ctx.files.LineNumber(fileNo) - 1) + " of " + file;
}

}  // namespace zentio
