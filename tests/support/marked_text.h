#pragma once
// Text files as operators save them from other programs: with a byte-order mark, in UTF-8 or UTF-16
// little- or big-endian. For the tests of the file layer and the fuzz target's seeds.
#include <string>
#include <string_view>

#include "runtime/code_page.h"

namespace zentio::testing {

enum class Mark { None, Utf8, Utf16Le, Utf16Be };

// `text` (Unicode) as a file saved with `mark`; without a mark, in the program's code page with "?" for a
// character it lacks (what reading the marked forms gives).
inline std::string SavedWithMark(std::u32string_view text, Mark mark) {
    std::string out;
    const auto unit = [&](char32_t u) {
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        out += mark == Mark::Utf16Be ? hi : lo;
        out += mark == Mark::Utf16Be ? lo : hi;
    };
    switch (mark) {
        case Mark::None:
            for (char32_t c : text) out += ByteOf1252Or(c);
            break;
        case Mark::Utf8:
            out = "\xEF\xBB\xBF";
            for (char32_t c : text) AppendUtf8(out, c);
            break;
        case Mark::Utf16Le:
        case Mark::Utf16Be:
            unit(0xFEFF);
            for (char32_t c : text) {
                if (c < 0x10000) {
                    unit(c);
                } else {  // a surrogate pair
                    unit(0xD800 + ((c - 0x10000) >> 10));
                    unit(0xDC00 + ((c - 0x10000) & 0x3FF));
                }
            }
            break;
    }
    return out;
}

// Text of the program's code page (Windows-1252 bytes) as Unicode.
inline std::u32string FromCodePage(std::string_view bytes) {
    std::u32string text;
    text.reserve(bytes.size());
    for (char b : bytes) text += CharOf1252(static_cast<unsigned char>(b));
    return text;
}

}  // namespace zentio::testing
