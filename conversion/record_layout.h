#pragma once
// The layout of a fixed-length record as its reader reads it: the named fields it takes, each with its first
// position (counted from 1 over the record as the reader gets it, a leading line end included) and its width.
// The last position a layout reads, and the first position of its field that begins last, are worked out from
// those fields, never kept beside them: a last line without its line end that ends before the last position
// read was cut short; among records that end in CR LF, an LF alone that leaves its line short of the field
// that begins last may be a line break inside a value, and a line that reaches that field holds every field
// read and ends its record (FileNumbers::GetRecord).
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "platform/files/files.h"

namespace zentio {

struct FixedField {
    std::string_view name;  // as the operator's messages name it
    int start;              // first position, counted from 1
    int width;
    // A text that stands at the field's start, blanks after it (a name): a record whose trailing blanks were
    // trimmed ends inside the field wherever its value ends, so a line that reaches the field's start holds
    // it. Any other field (a number standing at the field's end, a code filling it) is held by a line that
    // reaches the field's last position.
    bool leftAligned = false;
    constexpr int Last() const { return start + width - 1; }
    // The position a trimmed line that holds the field reaches at the least.
    constexpr int Reached() const { return leftAligned ? start : Last(); }
};

// The field at `index` of a layout given as widths in order (fields the reader does not use included).
template <size_t N>
constexpr FixedField FieldOfWidths(const std::array<int, N>& widths, size_t index, std::string_view name) {
    int start = 1;
    for (size_t i = 0; i < index; ++i) start += widths[i];
    return FixedField{name, start, widths[index]};
}

struct RecordLayout {
    // Every field the reader takes from the record (positions the layout calls "not used" are none of them).
    std::span<const FixedField> fields;
    // A record of this many values separated by blanks, wherever they stand, instead of fields at positions:
    // a line holds its record when it holds that many values.
    int blankSeparatedValues = 0;
    // From this position on (0: none) the record holds a chain of codes closed by a code of its own (a "z"
    // code): its line may end right after that code, and the reader tells a whole line from a cut or split
    // one by it. Fields from here on do not count for the last position read.
    int chainFrom = 0;

    // The last position read: the position a trimmed line that holds every field of the layout reaches at
    // the least (0 for values separated by blanks). A last line without its line end that ends before it
    // ends before a field the layout reads.
    constexpr size_t LastRead() const {
        int last = 0;
        for (const FixedField& f : fields)
            if (chainFrom == 0 || f.start < chainFrom) last = std::max(last, f.Reached());
        return static_cast<size_t>(last);
    }

    // How a line shows that it holds every field read, its last one perhaps trimmed (a value shorter than its
    // positions, or its trailing blanks removed): it reaches the first position of the field that begins
    // last, or holds every value of a record of values separated by blanks. A record dropped unread, or one
    // whose reader tells a whole line by the code that closes its chain, shows none.
    constexpr WholeRecordShown Whole() const {
        if (blankSeparatedValues > 0) return {0, blankSeparatedValues};
        if (chainFrom != 0) return {};
        int from = 0;
        for (const FixedField& f : fields) from = std::max(from, f.start);
        return {static_cast<size_t>(from), 0};
    }
};

// A record dropped unread (a heading record): any line is one.
inline constexpr RecordLayout kUnreadRecord{};

}  // namespace zentio
