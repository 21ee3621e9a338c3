#pragma once
// The program's code page, Windows-1252, and Unicode. Text inside the program is Windows-1252 bytes; these
// conversions are used only where text crosses the program's borders: workbook texts, host file names, text
// files that declare their encoding by a byte-order mark.
//
// The five bytes the code page leaves without a character (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the
// control characters of the same number (U+0081 ...), as Windows maps them, so every byte crosses and comes
// back unchanged.
#include <optional>
#include <string>
#include <string_view>

namespace zentio {

// The character a byte stands for.
char32_t CharOf1252(unsigned char byte);
// The byte of a character; nothing when the code page has none.
std::optional<unsigned char> ByteOf1252(char32_t ch);
// The byte of a character, "?" when the code page has none.
inline char ByteOf1252Or(char32_t ch) {
    const std::optional<unsigned char> b = ByteOf1252(ch);
    return b ? static_cast<char>(*b) : '?';
}

// Reads one UTF-8 character from the start of `s` into `ch` and returns the bytes it takes. A byte that
// starts no valid sequence (a stray continuation byte, an overlong form, a surrogate, a value past U+10FFFF,
// a lead byte whose sequence breaks off) takes 1 byte and gives kNotUtf8. When `s` ends inside a sequence
// that is valid so far, the result is 0 (more bytes are needed) unless `atEnd`, where the lead byte is not
// UTF-8. An empty `s` gives 0.
inline constexpr char32_t kNotUtf8 = 0xFFFFFFFF;
size_t NextUtf8Char(std::string_view s, char32_t& ch, bool atEnd = true);

// UTF-8 to Windows-1252: a character the code page cannot hold, and a byte that is not UTF-8, becomes "?".
std::string Utf8To1252(std::string_view utf8);
// The same, exact: nothing when a character has no byte in the code page or the text is not UTF-8.
std::optional<std::string> Utf8To1252Exact(std::string_view utf8);
// Host file and folder names: as Utf8To1252 and Utf8To1252Exact, but a letter followed by a combining accent
// (the decomposed form macOS writes names in, and copies from a Mac keep) becomes the one character the two
// make, when the code page holds it ("Jose" + U+0301 gives "Jos\xE9"). A combining mark that makes no
// character of the code page stays a character the code page lacks.
std::string Utf8NameTo1252(std::string_view utf8);
std::optional<std::string> Utf8NameTo1252Exact(std::string_view utf8);
// Windows-1252 to UTF-8 (always exact).
std::string Cp1252ToUtf8(std::string_view text);
// Appends the UTF-8 form of one character.
void AppendUtf8(std::string& out, char32_t ch);

}  // namespace zentio
