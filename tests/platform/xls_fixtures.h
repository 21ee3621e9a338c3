#pragma once
// What the record-level .xls tests share: little-endian numbers and BIFF records put together by hand, and
// the error of a workbook that cannot be read.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "platform/sheets/workbook.h"
#include "tests/platform/sheet_fixtures.h"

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

// What a WorkbookError said.
struct ReadError {
    std::string path;
    std::string message;
    std::string advice;
};

// Writes `bytes` as a file, opens it as a workbook and reads the first cell of its first worksheet: that must
// end in a WorkbookError naming the file. An empty message when the file was read.
inline ReadError ErrorOfReading(const std::string& bytes) {
    TempFolder tmp;
    const std::string path = tmp.File("workbook.xls");
    WriteFile(path, bytes);
    try {
        Workbook wb(path);
        wb.Sheet(1).Cell("A", 1);
    } catch (const WorkbookError& e) {
        EXPECT_EQ(e.File(), path);
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        return {path, e.what(), e.Advice()};
    }
    ADD_FAILURE() << "the workbook was read";
    return {path, "", ""};
}

}  // namespace zentio::test
