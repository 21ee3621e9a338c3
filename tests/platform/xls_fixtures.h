#pragma once
// What the record-level .xls tests share: little-endian numbers and BIFF records put together by hand, and
// the error of a workbook that cannot be read.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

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

// Excel 5 to 2003 (BIFF5, BIFF8): a cell record's row, column and cell format; the BOF record of a sheet of
// `type` (5 the workbook globals, 0x10 a worksheet, 0x20 a chart).
inline std::string Cell(uint32_t row, uint32_t col, uint32_t xf) {
    return Le16(row) + Le16(col) + Le16(xf);
}
inline std::string Bof(bool biff8, uint32_t type) {
    return Rec(0x0809, Le16(biff8 ? 0x0600 : 0x0500) + Le16(type) + Le16(0) + Le16(0) +
                           (biff8 ? Le32(0) + Le32(0) : ""));
}

// A formula (="") with its saved result: a number, or in its place a kind and a value (Result).
inline std::string Formula(uint32_t row, uint32_t col, uint32_t xf, const std::string& result) {
    return Rec(0x0006,
               Cell(row, col, xf) + result + Le16(0) + Le32(0) + Le16(3) + std::string("\x17\x00\x00", 3));
}

// A workbook stream: BOF, the global records, one BOUNDSHEET per sheet, EOF, then each sheet between its BOF
// and EOF at the position its BOUNDSHEET gives.
struct SheetPart {
    std::string name;  // as the format writes it: BIFF8 compressed Unicode, BIFF5 bytes of the code page
    uint8_t type;      // 0 worksheet, 2 chart
    std::string records;
};
inline std::string WorkbookStream(bool biff8, const std::string& globals,
                                  const std::vector<SheetPart>& sheets) {
    const auto boundSheet = [&](const SheetPart& s, uint32_t pos) {
        return Rec(0x0085, Le32(pos) + '\0' + static_cast<char>(s.type) + static_cast<char>(s.name.size()) +
                               (biff8 ? std::string(1, '\0') : "") + s.name);
    };
    std::string head = Bof(biff8, 0x0005) + globals;
    size_t pos = head.size() + kEof.size();
    for (const SheetPart& s : sheets) pos += boundSheet(s, 0).size();
    std::string body;
    for (const SheetPart& s : sheets) {
        head += boundSheet(s, static_cast<uint32_t>(pos + body.size()));
        body += Bof(biff8, s.type == 0 ? 0x0010 : 0x0020) + s.records + kEof;
    }
    return head + kEof + body;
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
