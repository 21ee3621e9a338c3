#include "importers/common/cut_short.h"

#include "conversion/run_context.h"
#include "importers/common/frame.h"

namespace zentio {

bool LastLineUnended(RunContext& ctx, int fileNo) {
    return ctx.files.IsOpen(fileNo) && ctx.files.LastReadUnended(fileNo);
}

void RequireClosedChain(RunContext& ctx, int fileNo, FunctionRef<bool()> closed) {
    const bool unended = LastLineUnended(ctx, fileNo);
    if (!unended && !(ctx.files.IsOpen(fileNo) && ctx.files.LastRecordEndedAtStrayLineFeed(fileNo))) return;
    if (closed()) return;
    if (unended)
        throw RunFailure("the data ends inside the record's chain of codes, before its closing \"z\" code");
    throw RunFailure(
        "the record is broken off by a line break inside a value, before its closing \"z\" code");
}

void RejectEndFragment(RunContext& ctx, int fileNo, std::string_view line, size_t kindEnd) {
    if (!LastLineUnended(ctx, fileNo)) return;
    if (line.find_first_not_of(' ') != std::string_view::npos && line.size() >= kindEnd) return;
    throw RunFailure("the data ends inside a line (\"" + std::string(line) +
                     "\"), too short to show what kind of line it is");
}

void RequireFields(size_t have, size_t needed) {
    if (have < needed)
        throw RunFailure("the line ends after " + std::to_string(have) + " of " + std::to_string(needed) +
                         " fields");
}

std::vector<Field> SplitFieldsAtLeast(std::string_view line, size_t needed) {
    std::vector<Field> fields = SplitFields(line);
    RequireFields(fields.size(), needed);
    return fields;
}

namespace {

std::string Positions(const FixedField& v) {
    if (v.width == 1) return "position " + std::to_string(v.start);
    return "positions " + std::to_string(v.start) + "-" + std::to_string(v.Last());
}

}  // namespace

void RequireNumbersFinished(std::string_view line, std::initializer_list<FixedField> numbers) {
    for (const FixedField& v : numbers) {
        const size_t first = static_cast<size_t>(v.start - 1), end = first + static_cast<size_t>(v.width);
        if (line.size() <= first || line.size() >= end) continue;
        if (line.find_first_not_of(' ', first) == std::string_view::npos) continue;
        throw RunFailure("the line ends at position " + std::to_string(line.size()) + ", inside " +
                         std::string(v.name) + " (" + Positions(v) + ")");
    }
}

void RequireReaches(std::string_view line, const FixedField& v, bool startOnly) {
    const size_t need = static_cast<size_t>(startOnly ? v.start : v.Last());
    if (line.size() >= need) return;
    const bool inside = line.size() >= static_cast<size_t>(v.start);
    throw RunFailure("the line ends at position " + std::to_string(line.size()) +
                     (inside ? ", inside " : ", before ") + std::string(v.name) + " (" + Positions(v) + ")");
}

void RequireHoursAfterCategories(RunContext& ctx, int fileNo, std::string_view line,
                                 std::span<const CategoryColumn> columns,
                                 FunctionRef<bool(std::string_view)> beginsCategory,
                                 std::string_view lineName) {
    if (!LastLineUnended(ctx, fileNo)) return;
    for (const CategoryColumn& col : columns) {
        const size_t hoursFirst = static_cast<size_t>(col.hours.start - 1);
        // Some character of the hours stands in the line: the line reads what it holds.
        if (line.size() > hoursFirst && line.find_first_not_of(' ', hoursFirst) != std::string_view::npos)
            continue;
        const std::string name = TakeTrimmed(line, col.category);
        if (name.empty() || !beginsCategory(name)) continue;
        const bool inside = line.size() < static_cast<size_t>(col.category.Last());
        throw RunFailure(std::string(lineName) + " ends at position " + std::to_string(line.size()) +
                         (inside ? ", inside the " : ", after the ") + std::string(col.category.name) +
                         " \"" + name + "\" (" + Positions(col.category) + "), before its hours (" +
                         Positions(col.hours) + ")");
    }
}

void RequireWholeSsn(std::string_view line, int n) {
    size_t start = 0;
    for (int k = 1; k < n; ++k) {
        const size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) return;  // the line does not reach the field: no number
        start = comma + 1;
    }
    if (line.find(',', start) != std::string_view::npos) return;  // closed by its comma: whole
    size_t digits = 0;
    for (const char c : line.substr(start))
        if (c >= '0' && c <= '9') ++digits;
    if (digits > 0 && digits < 9)
        throw RunFailure("the line ends inside the social security number (field " + std::to_string(n) + ")");
}

}  // namespace zentio
