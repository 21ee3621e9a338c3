#include "runtime/code_page.h"

namespace zentio {
namespace {

// Bytes 0x80-0x9F and the characters they stand for; the rest of the code page is Latin-1.
constexpr char32_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The combining accents of names written decomposed (a letter followed by its accent, as macOS writes file
// names), each with the letters it makes a character of the code page with and those characters' bytes, in
// the same order. The rows are what this one line prints from Unicode's canonical decompositions of the
// code page's characters:
//   python3 -c "import unicodedata as u; m = {}; [m.setdefault(d[1], []).append((d[0], b)) for b in
//   range(128, 256) for d in [u.normalize('NFD', bytes([b]).decode('cp1252', 'ignore'))] if len(d) == 2];
//   [print(hex(ord(k)), ''.join(l for l, _ in v), bytes(b for _, b in v).hex()) for k, v in
//   sorted(m.items())]"
struct Accent {
    char32_t mark;
    std::string_view letters;
    std::string_view composed;
};
constexpr Accent kAccents[] = {
    {0x0300, "AEIOUaeiou", "\xC0\xC8\xCC\xD2\xD9\xE0\xE8\xEC\xF2\xF9"},            // grave
    {0x0301, "AEIOUYaeiouy", "\xC1\xC9\xCD\xD3\xDA\xDD\xE1\xE9\xED\xF3\xFA\xFD"},  // acute
    {0x0302, "AEIOUaeiou", "\xC2\xCA\xCE\xD4\xDB\xE2\xEA\xEE\xF4\xFB"},            // circumflex
    {0x0303, "ANOano", "\xC3\xD1\xD5\xE3\xF1\xF5"},                                // tilde
    {0x0308, "YAEIOUaeiouy", "\x9F\xC4\xCB\xCF\xD6\xDC\xE4\xEB\xEF\xF6\xFC\xFF"},  // diaeresis
    {0x030A, "Aa", "\xC5\xE5"},                                                    // ring above
    {0x030C, "SZsz", "\x8A\x8E\x9A\x9E"},                                          // caron
    {0x0327, "Cc", "\xC7\xE7"},                                                    // cedilla
};

// The byte of the character that `letter` followed by the combining `mark` stands for, when the code page
// holds it.
std::optional<unsigned char> Composed1252(char32_t letter, char32_t mark) {
    if (letter >= 0x80) return std::nullopt;
    for (const Accent& a : kAccents) {
        if (a.mark != mark) continue;
        const size_t at = a.letters.find(static_cast<char>(letter));
        if (at == std::string_view::npos) return std::nullopt;
        return static_cast<unsigned char>(a.composed[at]);
    }
    return std::nullopt;
}

// Appends each character's byte to `out`, "?" when the code page lacks it; false when one was lacking. With
// `compose`, a letter and the combining accent after it give the one character they make, when the code
// page holds it; any other combining mark stays a character the code page lacks.
bool AppendAs1252(std::string_view s, bool compose, std::string& out) {
    out.reserve(out.size() + s.size());
    bool exact = true;
    size_t i = 0;
    while (i < s.size()) {
        char32_t ch = 0;
        i += NextUtf8Char(s.substr(i), ch);
        std::optional<unsigned char> b = ch == kNotUtf8 ? std::nullopt : ByteOf1252(ch);
        if (compose && ch < 0x80 && i < s.size()) {
            char32_t mark = 0;
            const size_t used = NextUtf8Char(s.substr(i), mark);
            if (const std::optional<unsigned char> c = Composed1252(ch, mark)) {
                b = c;
                i += used;
            }
        }
        if (!b) exact = false;
        out.push_back(b ? static_cast<char>(*b) : '?');
    }
    return exact;
}

std::optional<std::string> Exact1252(std::string_view utf8, bool compose) {
    std::string out;
    if (!AppendAs1252(utf8, compose, out)) return std::nullopt;
    return out;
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
    AppendAs1252(utf8, false, out);
    return out;
}

std::optional<std::string> Utf8To1252Exact(std::string_view utf8) {
    return Exact1252(utf8, false);
}

std::string Utf8NameTo1252(std::string_view utf8) {
    std::string out;
    AppendAs1252(utf8, true, out);
    return out;
}

std::optional<std::string> Utf8NameTo1252Exact(std::string_view utf8) {
    return Exact1252(utf8, true);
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
