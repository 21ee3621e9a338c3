#include "runtime/code_page.h"

namespace zentio {
namespace {

// Bytes 0x80-0x9F and the characters they stand for; the rest of the code page is Latin-1.
constexpr char32_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

template <typename Sink>
bool EachUtf8Char(std::string_view s, Sink&& sink) {
    bool exact = true;
    size_t i = 0;
    while (i < s.size()) {
        char32_t ch = 0;
        i += NextUtf8Char(s.substr(i), ch);
        const std::optional<unsigned char> b = ch == kNotUtf8 ? std::nullopt : ByteOf1252(ch);
        if (!b) exact = false;
        sink(b ? static_cast<char>(*b) : '?');
    }
    return exact;
}

}  // namespace

char32_t CharOf1252(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : char32_t{byte};
}

std::optional<unsigned char> ByteOf1252(char32_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<unsigned char>(ch);
    for (unsigned i = 0; i < 32; ++i) {
        if (kHigh[i] == ch) return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

size_t NextUtf8Char(std::string_view s, char32_t& ch, bool atEnd) {
    if (s.empty()) return 0;
    const auto lead = static_cast<unsigned char>(s[0]);
    if (lead < 0x80) {
        ch = lead;
        return 1;
    }
    ch = kNotUtf8;
    const size_t len = lead >= 0xC2 && lead <= 0xDF   ? 2
                       : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                      : 0;
    if (len == 0) return 1;
    char32_t value = lead & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        if (k == s.size()) return atEnd ? 1 : 0;
        const auto c = static_cast<unsigned char>(s[k]);
        if ((c & 0xC0) != 0x80) return 1;
        value = (value << 6) | (c & 0x3F);
        // Refused as soon as the second byte shows it: overlong forms, surrogates, values past U+10FFFF.
        if (k == 1 && ((len == 3 && value < 0x20) || (len == 3 && value >= 0x360 && value < 0x380) ||
                       (len == 4 && (value < 0x10 || value > 0x10F)))) {
            return 1;
        }
    }
    ch = value;
    return len;
}

std::string Utf8To1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    EachUtf8Char(utf8, [&](char c) { out.push_back(c); });
    return out;
}

std::optional<std::string> Utf8To1252Exact(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    if (!EachUtf8Char(utf8, [&](char c) { out.push_back(c); })) return std::nullopt;
    return out;
}

void AppendUtf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out.push_back(static_cast<char>(ch));
    } else if (ch < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else if (ch < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    }
}

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (char c : text) AppendUtf8(out, CharOf1252(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace zentio
