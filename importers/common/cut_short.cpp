/*
 * Decides whether a line just read ends before the values its reader needs, and throws a
 * RunFailure saying where it ends. Tests that make sense only at the end of the data first ask
 * LastLineUnended; the field and position tests apply to any line and take their failure from
 * ShortRecord or EndsEarly. Apart from the social security number test, they ask ctx.files about
 * the latest read of the file number, so they must run before the next read from that file.
 */
#include "importers/common/cut_short.h"

#include "conversion/run_context.h"

namespace zentio {

bool LastLineUnended(RunContext& ctx, int fileNo) {
    // A file that is not open counts as ended, and IsOpen comes first so that the last read is
    // asked about only for an open file.
    return ctx.files.IsOpen(fileNo) && ctx.files.LastReadUnended(fileNo);
}

void RequireClosedChain(RunContext& ctx, int fileNo, FunctionRef<bool()> closed) {
    const bool unended = LastLineUnended(ctx, fileNo);
    if (!unended && !(ctx.files.IsOpen(fileNo) && ctx.files.LastRecordEndedAtStrayLineFeed(fileNo))) return;
    if (closed()) return;
    // A line that ran to the end of the data is reported as cut short, and one that a stray line
    // feed ended as a line break inside the record.
    RunFailure f(unended ? Fault::CutShort : Fault::LineBreak);
    f.Expected("the code \"z\" that closes the record's codes").OnLine(ctx.files.LastReadLine(fileNo));
    throw f;
}

void RejectEndFragment(RunContext& ctx, int fileNo, std::string_view line, size_t kindEnd) {
    if (!LastLineUnended(ctx, fileNo)) return;
    // With kindEnd 9, a last line of "12345" stops the run and one of nine characters passes; a
    // line of blanks stops it at any length.
    if (line.find_first_not_of(' ') != std::string_view::npos && line.size() >= kindEnd) return;
    throw RunFailure(Fault::CutShort).Value(std::string(line)).OnLine(ctx.files.LastReadLine(fileNo));
}

void RejectMarkerFragment(RunContext& ctx, int fileNo, std::string_view line,
                          std::initializer_list<std::string_view> markers) {
    // An empty line has to leave here: every marker starts with the empty text, so the loop below
    // would take it for a fragment.
    if (line.empty() || !LastLineUnended(ctx, fileNo)) return;
    for (const std::string_view marker : markers) {
        // For the marker "Total ", a last line "Tot" stops the run, while "Total " itself is as
        // long as the marker and passes.
        if (line.size() < marker.size() && marker.starts_with(line))
            throw RunFailure(Fault::CutShort).Value(std::string(line)).OnLine(ctx.files.LastReadLine(fileNo));
    }
}

void RequireFields(RunContext& ctx, int fileNo, size_t have, size_t needed, std::string subject) {
    if (have < needed)
        throw ShortRecord(ctx, fileNo, static_cast<int64_t>(have), static_cast<int64_t>(needed), Unit::Fields,
                          std::move(subject));
}

namespace {

// The line ends at `length`, inside or before the value `v` of its layout: `f` says whether the data ended
// there.
RunFailure EndsAt(RunFailure f, size_t length, const FixedField& v) {
    f.Named({v.name, CharactersFrom(v.start, v.width)})
        .Holds(static_cast<int64_t>(length), v.Last(), Unit::Characters);
    return f;
}

// The first number of `numbers` that `line` ends inside after it has begun, or nullptr.
const FixedField* Unfinished(std::string_view line, std::initializer_list<FixedField> numbers) {
    for (const FixedField& v : numbers) {
        // For start 30 and width 6, first is 29 and end is 35: a line of 32 characters ends inside
        // the number, one of 29 does not reach it and one of 35 holds it whole.
        const size_t first = static_cast<size_t>(v.start - 1), end = first + static_cast<size_t>(v.width);
        if (line.size() <= first || line.size() >= end) continue;
        if (line.find_first_not_of(' ', first) == std::string_view::npos) continue;
        return &v;
    }
    return nullptr;
}

bool Reaches(std::string_view line, const FixedField& v, bool startOnly) {
    return line.size() >= static_cast<size_t>(startOnly ? v.start : v.Last());
}

}  // namespace

void RequireNumbersFinished(RunContext& ctx, int fileNo, std::string_view line,
                            std::initializer_list<FixedField> numbers) {
    if (const FixedField* v = Unfinished(line, numbers))
        throw EndsAt(EndsEarly(ctx, fileNo), line.size(), *v);
}

void RequireReaches(RunContext& ctx, int fileNo, std::string_view line, const FixedField& v, bool startOnly) {
    if (!Reaches(line, v, startOnly)) throw EndsAt(EndsEarly(ctx, fileNo), line.size(), v);
}

void RequireHoursAfterCategories(RunContext& ctx, int fileNo, std::string_view line,
                                 std::span<const CategoryColumn> columns,
                                 FunctionRef<bool(std::string_view)> beginsCategory) {
    if (!LastLineUnended(ctx, fileNo)) return;
    for (const CategoryColumn& col : columns) {
        const size_t hoursFirst = static_cast<size_t>(col.hours.start - 1);
        // Some character of the hours stands in the line: the line reads what it holds.
        if (line.size() > hoursFirst && line.find_first_not_of(' ', hoursFirst) != std::string_view::npos)
            continue;
        // A line that ends inside the name gives the part it holds, which is why beginsCategory
        // has to accept the start of a name as well as a whole one.
        const std::string name = TakeTrimmed(line, col.category);
        if (name.empty() || !beginsCategory(name)) continue;
        throw RunFailure(Fault::CutShort)
            .Named({"the hours of \"" + name + "\"", CharactersFrom(col.hours.start, col.hours.width)})
            .Holds(static_cast<int64_t>(line.size()), col.hours.Last(), Unit::Characters)
            .OnLine(ctx.files.LastReadLine(fileNo));
    }
}

void RequireWholeSsn(std::string_view line, int n) {
    // Steps over n - 1 commas, so for n = 3 the field starts after the second one. Quotes are not
    // looked at.
    size_t start = 0;
    for (int k = 1; k < n; ++k) {
        const size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) return;  // the line does not reach the field: no number
        start = comma + 1;
    }
    if (line.find(',', start) != std::string_view::npos) return;  // closed by its comma: whole
    // Only digits count: "123-45-67" has seven and stops the run, while a field with no digit at
    // all passes as blank.
    size_t digits = 0;
    for (const char c : line.substr(start))
        if (c >= '0' && c <= '9') ++digits;
    if (digits > 0 && digits < 9)
        throw RunFailure(Fault::CutShort).Named({"the social security number", FieldNo(n)});
}

}  // namespace zentio
