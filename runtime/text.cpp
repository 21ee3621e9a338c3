// Text functions of the legacy program: blanks-only trims, Windows-1252 case mapping and 1-based cutting
// that never fails beyond the end.
#include <algorithm>
#include <string>

#include "runtime/legacy.h"

namespace zentio {
namespace {

std::string_view TrimLeft(std::string_view s) {
    size_t b = 0;
    while (b < s.size() && s[b] == ' ') ++b;
    return s.substr(b);
}

std::string_view TrimRight(std::string_view s) {
    size_t e = s.size();
    while (e > 0 && s[e - 1] == ' ') --e;
    return s.substr(0, e);
}

// In Windows-1252 the accented lower-case letters 0xE0 to 0xFE stand 32 above their capitals, as
// in ASCII: 0xE9 gives 0xC9. 0xF7 is the division sign, so it is left alone instead of becoming
// 0xD7, the multiplication sign. 0xFF needs its own case because 0xFF - 32 is 0xDF, the sharp s,
// which has no capital here and stays as it is.
unsigned char Upper1252(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    switch (c) {
        case 0x9A:
            return 0x8A;  // s caron
        case 0x9C:
            return 0x8C;  // oe
        case 0x9E:
            return 0x8E;  // z caron
        case 0xFF:
            return 0x9F;  // y diaeresis
        default:
            return c;
    }
}

// The inverse of Upper1252 with the same pairs; 0xD7 is skipped because adding 32 would turn the
// multiplication sign into the division sign.
unsigned char Lower1252(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    switch (c) {
        case 0x8A:
            return 0x9A;
        case 0x8C:
            return 0x9C;
        case 0x8E:
            return 0x9E;
        case 0x9F:
            return 0xFF;
        default:
            return c;
    }
}

}  // namespace

std::string Trim(std::string_view s) {
    return std::string(TrimRight(TrimLeft(s)));
}
std::string LTrim(std::string_view s) {
    return std::string(TrimLeft(s));
}
std::string RTrim(std::string_view s) {
    return std::string(TrimRight(s));
}

std::string UCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(Upper1252(static_cast<unsigned char>(c)));
    return out;
}

std::string LCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(Lower1252(static_cast<unsigned char>(c)));
    return out;
}

// The result points into `s` and must not outlive its characters; Mid is the copying form. A
// negative length means the rest of the text.
std::string_view MidView(std::string_view s, int64_t start, int64_t length) {
    // A start before the first character counts from the first.
    if (start < 1) start = 1;
    const auto size = static_cast<int64_t>(s.size());
    if (start > size) return {};
    // Comparing the length with what is left avoids adding start and length, which could overflow.
    // For "ABCDE" with start 4 and length 10, avail is 5 - 3 = 2 and the result is "DE".
    const int64_t avail = size - (start - 1);
    const int64_t n = (length < 0 || length > avail) ? avail : length;
    return s.substr(static_cast<size_t>(start - 1), static_cast<size_t>(n));
}

std::string Mid(std::string_view s, int64_t start, int64_t length) {
    return std::string(MidView(s, start, length));
}

std::string Left(std::string_view s, int64_t n) {
    if (n <= 0) return std::string();
    return std::string(
        s.substr(0, static_cast<size_t>(std::min<int64_t>(n, static_cast<int64_t>(s.size())))));
}

std::string Right(std::string_view s, int64_t n) {
    if (n <= 0) return std::string();
    const auto size = static_cast<int64_t>(s.size());
    // Returning the whole text here keeps size - n above zero below, so the cast to size_t cannot
    // wrap.
    if (n >= size) return std::string(s);
    return std::string(s.substr(static_cast<size_t>(size - n)));
}

// Positions count from 1 and 0 means not found: "c" in "abcabc" from 4 gives 6. The check against
// the size comes before the one for an empty `find`, so an empty text gives 0 even then.
int64_t InStr(std::string_view s, std::string_view find, int64_t start) {
    if (start < 1) start = 1;
    const auto size = static_cast<int64_t>(s.size());
    if (start > size) return 0;
    if (find.empty()) return start;
    const size_t pos = s.find(find, static_cast<size_t>(start - 1));
    return pos == std::string_view::npos ? 0 : static_cast<int64_t>(pos) + 1;
}

int64_t InStrRev(std::string_view s, std::string_view find) {
    // An empty `find` gives the position of the last character, and 0 for an empty text.
    if (find.empty()) return static_cast<int64_t>(s.size());
    const size_t pos = s.rfind(find);
    return pos == std::string_view::npos ? 0 : static_cast<int64_t>(pos) + 1;
}

std::string Replace(std::string_view s, std::string_view find, std::string_view with) {
    // An empty `find` counts as no match; searching for it would match at `from` again and again
    // without moving on.
    size_t pos = find.empty() ? std::string_view::npos : s.find(find);
    if (pos == std::string_view::npos) return std::string(s);  // the text of nearly every call
    std::string out;
    out.reserve(s.size());
    size_t from = 0;
    for (;; pos = s.find(find, from)) {
        if (pos == std::string_view::npos) break;
        out.append(s.substr(from, pos - from));
        out.append(with);
        // The search goes on behind the match in `s`, so inserted text is not searched again and
        // matches do not overlap: "aaa" with "aa" replaced by "b" gives "ba".
        from = pos + find.size();
    }
    out.append(s.substr(from));
    return out;
}

std::string Space(int64_t n) {
    return n <= 0 ? std::string() : std::string(static_cast<size_t>(n), ' ');
}

// Cuts a longer text on the right and pads a shorter one with blanks: width 4 turns "ABCDEF" into
// "ABCD" and "AB" into "AB" plus two blanks.
std::string FixedWidth(std::string_view s, int64_t width) {
    if (width <= 0) return std::string();
    const auto w = static_cast<size_t>(width);
    std::string out(s.substr(0, std::min(w, s.size())));
    out.resize(w, ' ');
    return out;
}

}  // namespace zentio
