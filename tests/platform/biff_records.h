#pragma once
// What the record-level .xls tests share: little-endian numbers and BIFF records put together by hand.
#include <bit>
#include <cstdint>
#include <string>

namespace zentio::test {

inline std::string Le16(uint32_t v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}
inline std::string Le32(uint32_t v) {
    return Le16(v & 0xFFFF) + Le16(v >> 16);
}
inline std::string Le64(uint64_t v) {
    return Le32(static_cast<uint32_t>(v)) + Le32(static_cast<uint32_t>(v >> 32));
}
inline std::string Double(double d) {
    return Le64(std::bit_cast<uint64_t>(d));
}
inline std::string Utf16(const std::u16string& s) {
    std::string out;
    for (const char16_t c : s) out += Le16(c);
    return out;
}

// A record: its id, the length of its data, the data.
inline std::string Rec(uint16_t id, const std::string& data) {
    return Le16(id) + Le16(static_cast<uint32_t>(data.size())) + data;
}
inline const std::string kEof = Rec(0x000A, "");

// A formula's saved result in place of a number: kind 0 text (in the STRING record after the formula),
// 1 boolean, 2 error, 3 empty text; and its value.
inline std::string Result(uint8_t kind, uint8_t value) {
    return std::string{static_cast<char>(kind), 0, static_cast<char>(value), 0, 0, 0} + "\xFF\xFF";
}

}  // namespace zentio::test
