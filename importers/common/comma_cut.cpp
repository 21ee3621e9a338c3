#include "importers/common/comma_cut.h"

#include <algorithm>

#include "conversion/run_context.h"
#include "importers/common/frame.h"
#include "runtime/legacy.h"

namespace zentio {

namespace {

// Whether a field holds no double quote: a field that begins with one (a quoted field, as every field of
// some exports is) is not searched for it.
bool WithoutQuotes(std::string_view field) {
    return (field.empty() || field.front() != '"') && field.find('"') == std::string_view::npos;
}

// The most of the line after a line break inside a quoted value that is looked at for its closing quote.
constexpr size_t kQuotedValueShown = 1024;

// The end of the quoted value opened at `open`: the position after its closing quote, doubled quotes
// skipped (QuotedValue in frame.h); npos when it never closes.
size_t QuotedEnd(std::string_view line, size_t open) {
    const size_t end = QuotedValue(line, open, nullptr);
    return end > line.size() ? std::string_view::npos : end;
}

// Calls `step(field, raw)` for each value of `line` that opens with a double quote (blanks before it aside),
// `raw` being that value as CutKeepingQuotedValues cuts it, and `field` the number of the field it opens at
// when the line is cut at every comma. A step that returns false ends the walk.
template <typename Step>
void EachQuotedValue(std::string_view line, Step step) {
    // The values as CutKeepingQuotedValues cuts them, one at a time, up to the last double quote of the line.
    size_t quote = line.find('"');
    size_t field = 1;
    for (size_t from = 0; quote != std::string_view::npos;) {
        size_t at = from;
        while (at < line.size() && line[at] == ' ') ++at;
        const bool quoted = at < line.size() && line[at] == '"';
        size_t searchFrom = from;
        if (quoted) {
            const size_t end = QuotedEnd(line, at);
            searchFrom = end == std::string_view::npos ? line.size() : end;
        }
        const size_t comma = line.find(',', searchFrom);
        const std::string_view raw =
            line.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from);
        if (quoted && !step(field, raw)) return;
        if (comma == std::string_view::npos) return;
        field += 1 + static_cast<size_t>(std::count(raw.begin(), raw.end(), ','));
        from = comma + 1;
        if (quote < from) quote = line.find('"', from);
    }
}

// The stop for a quoted value holding a comma that a line cut at every comma would split: the value as the
// file holds it between its quotes, at the field it opens.
[[noreturn]] void RefuseCommaInQuotes(std::string_view quoted, size_t field) {
    std::string_view inside = quoted.substr(1);
    if (!inside.empty() && inside.back() == '"') inside.remove_suffix(1);
    throw RunFailure(Fault::CommaInQuotedValue)
        .At(FieldNo(static_cast<int64_t>(field)))
        .Value(std::string(inside));
}

// The one comma of a quoted value of its own that stands for two fields.
bool IsPair(std::string_view raw, std::string* value) {
    std::string text;
    return std::count(raw.begin(), raw.end(), ',') == 1 && QuotedValue(raw, value ? *value : text);
}

}  // namespace

std::vector<CommaField> CutKeepingQuotedValues(std::string_view line) {
    std::vector<CommaField> out;
    out.reserve(static_cast<size_t>(std::count(line.begin(), line.end(), ',')) + 1);  // room for the most
    CutKeepingQuotedValues(line, out);
    return out;
}

void CutKeepingQuotedValues(std::string_view line, std::vector<CommaField>& out) {
    out.clear();
    size_t from = 0;
    for (;;) {
        size_t at = from;
        while (at < line.size() && line[at] == ' ') ++at;
        size_t searchFrom = from;
        if (at < line.size() && line[at] == '"') {
            const size_t end = QuotedEnd(line, at);
            searchFrom = end == std::string_view::npos ? line.size() : end;
        }
        const size_t comma = line.find(',', searchFrom);
        out.push_back(
            {line.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from),
             from});
        if (comma == std::string_view::npos) return;
        from = comma + 1;
    }
}

bool QuotedValue(std::string_view field, std::string& value) {
    while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
    while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
    if (field.size() < 2 || field.front() != '"' || QuotedEnd(field, 0) != field.size()) return false;
    value.clear();
    QuotedValue(field, 0, &value);
    return true;
}

void RefuseCutQuotedText(std::string_view field) {
    if (std::count(field.begin(), field.end(), '"') % 2 == 0) return;
    throw RunFailure(Fault::CommaInQuotedValue)
        .Value(std::string(field))
        .Detail(
            "is part of a value in double quotes that holds a comma, and this export is read at every comma: "
            "each field after it would move one place");
}

std::string UnquotedTextField(std::string_view field) {
    if (WithoutQuotes(field)) return std::string(field);  // the field of nearly every line
    RefuseCutQuotedText(field);
    return QuotesRemoved(field);
}

void RefuseQuotedComma(std::string_view line) {
    EachQuotedValue(line, [](size_t field, std::string_view raw) {
        const std::string_view quoted = raw.substr(raw.find_first_not_of(' '));
        if (quoted.find(',') == std::string_view::npos) return true;
        std::string value;
        if (QuotedValue(quoted, value)) {
            if (IsNumeric(value)) return true;
            // A number whose comma is no thousands separator ("7,5"): taking the comma out would make it
            // another number, so it is refused as a number, with the words that say how to write it.
            std::string digits = value;
            std::erase(digits, ',');
            if (IsNumeric(digits))
                throw RunFailure(Fault::NumberNotCarried)
                    .At(FieldNo(static_cast<int64_t>(field)))
                    .Value(value);
        }
        RefuseCommaInQuotes(quoted, field);
    });
}

void RefuseUncountedQuotedComma(std::string_view line, size_t pair, size_t last) {
    EachQuotedValue(line, [&](size_t field, std::string_view raw) {
        if (field > last) return false;
        const auto commas = std::count(raw.begin(), raw.end(), ',');
        if (commas == 0 || (field == pair && IsPair(raw, nullptr))) return true;
        const std::string quoted(raw.substr(raw.find_first_not_of(' ')));
        if (field == pair) {
            std::string_view inside = std::string_view(quoted).substr(1);
            if (!inside.empty() && inside.back() == '"') inside.remove_suffix(1);
            throw RunFailure(Fault::CommaInQuotedValue)
                .At(FieldNo(static_cast<int64_t>(field)))
                .Value(std::string(inside))
                .Detail("holds " + std::to_string(commas) +
                        " commas where the export holds one (between the last "
                        "and the first name): each field after it would move one place");
        }
        RefuseCommaInQuotes(quoted, field);
    });
}

bool QuotedPair(std::string_view line, size_t pair, std::string& first, std::string& second) {
    bool found = false;
    EachQuotedValue(line, [&](size_t field, std::string_view raw) {
        if (field < pair) return true;
        std::string value;
        if (field == pair && IsPair(raw, &value)) {
            const size_t comma = value.find(',');
            first = Trim(std::string_view(value).substr(0, comma));
            second = Trim(std::string_view(value).substr(comma + 1));
            found = true;
        }
        return false;
    });
    return found;
}

std::string QuotedValueAtField(std::string_view line, size_t n) {
    std::string value;
    EachQuotedValue(line, [&](size_t field, std::string_view raw) {
        if (field < n) return true;
        if (field == n) QuotedValue(raw, value);
        return false;
    });
    return value;
}

std::optional<OpenQuote> OpenQuoteOf(std::string_view line) {
    std::optional<OpenQuote> open;
    EachQuotedValue(line, [&](size_t field, std::string_view raw) {
        const size_t quote = raw.find_first_not_of(' ');
        if (QuotedEnd(raw, quote) != std::string_view::npos) return true;
        open = OpenQuote{field, raw.substr(quote + 1)};
        return false;
    });
    return open;
}

RunFailure OpenQuoteStop(RunContext& ctx, int fileNo, const ValueName& what, std::string_view text,
                         bool showBreak) {
    RunFailure f = EndsEarly(ctx, fileNo);
    f.Named(what);
    if (f.fault() == Fault::LineBreak) {
        std::string value = std::string(text) + (showBreak ? "\n" : "");
        // The value goes on to its closing quote on the next line, where it closes there: it is shown whole.
        if (showBreak) {
            const std::string next = ctx.files.PeekRestOfLine(fileNo, kQuotedValueShown);
            if (const size_t end = QuotedEnd("\"" + value + next, 0); end != std::string_view::npos)
                value += next.substr(0, end - value.size() - 2);
        }
        f.Value(std::move(value));
    } else {
        if (what.subject.empty()) f.Subject("a value in double quotes");
        if (!text.empty()) f.Value(std::string(text));
    }
    return f;
}

void RefuseCutNumber(RunContext& ctx, int fileNo, std::string_view line, size_t n, std::string_view piece,
                     const ValueName& what) {
    if (std::count(piece.begin(), piece.end(), '"') % 2 == 0) return;
    if (const std::optional<OpenQuote> open = OpenQuoteOf(line); open && open->field == n)
        throw OpenQuoteStop(ctx, fileNo, what, open->text);
    RefuseCutQuotedNumber(piece, what, QuotedValueAtField(line, n));
}

void RefuseValuesInLastField(std::string_view line, size_t start, size_t fields, char separator,
                             bool closed) {
    std::string_view last = line.substr(std::min(start, line.size()));
    if (closed && !last.empty() && last.back() == separator) last.remove_suffix(1);
    const size_t beyond = last.find(separator);
    if (beyond == std::string_view::npos) return;
    throw RunFailure(Fault::ValuesAfterLastField)
        .Holds(-1, static_cast<int64_t>(fields), Unit::Fields)
        .Value(std::string(line.substr(start + beyond)));
}

std::string QuotesRemoved(std::string_view field) {
    std::string value;
    if (QuotedValue(field, value)) return value;
    value.assign(field);
    std::erase(value, '"');
    return value;
}

}  // namespace zentio
