// Legacy .xls workbooks down to their records: files put together here, record by record, in a compound file
// of our own making, for what the generators at hand do not write (Excel 5/95 workbooks, texts running on in
// CONTINUE records, charts inside a worksheet, the 1904 date system) and for damaged and misleading files,
// which must give an error naming the file, never a crash, a hang or a read past the end.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/sheets/workbook.h"
#include "tests/platform/xls_fixtures.h"

namespace zentio {
namespace {

using namespace test;
using namespace std::string_literals;

constexpr uint32_t kFree = 0xFFFFFFFF, kEnd = 0xFFFFFFFE, kFatSector = 0xFFFFFFFD;

// A version-3 compound file (512-byte sectors) whose root holds the one stream `name`: sector 0 is the
// allocation table, 1 the directory, then (for a stream under 4096 bytes) the mini allocation table and the
// mini stream, else the stream's own sectors. `first` gets the number of the first data sector.
std::string CompoundFile(const std::string& name, const std::string& data, uint32_t* first = nullptr) {
    const bool mini = data.size() < 4096;
    std::string body = data;
    if (mini) body.resize((data.size() + 63) / 64 * 64, '\0');
    const auto miniSize = static_cast<uint32_t>(body.size());
    const uint32_t start = mini ? 3 : 2;
    const auto sectors = static_cast<uint32_t>((body.size() + 511) / 512);
    body.resize(sectors * 512, '\0');
    if (first) *first = start;

    std::vector<uint32_t> fat(128, kFree);
    fat[0] = kFatSector;
    fat[1] = kEnd;
    if (mini) fat[2] = kEnd;
    for (uint32_t i = 0; i < sectors; ++i) fat[start + i] = i + 1 < sectors ? start + i + 1 : kEnd;
    std::string out = std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(16, '\0') +
                      Le16(0x3E) + Le16(3) + Le16(0xFFFE) + Le16(9) + Le16(6) + std::string(6, '\0') +
                      Le32(0) + Le32(1) + Le32(1) + Le32(0) + Le32(4096) + Le32(mini ? 2 : kEnd) +
                      Le32(mini ? 1 : 0) + Le32(kEnd) + Le32(0) + Le32(0);
    for (int i = 1; i < 109; ++i) out += Le32(kFree);
    for (const uint32_t v : fat) out += Le32(v);

    const auto entry = [&](const std::u16string& n, uint8_t type, uint32_t child, uint32_t at,
                           uint32_t size) {
        std::string e = Utf16(n);
        e.resize(64, '\0');
        out += e + Le16(static_cast<uint32_t>(n.empty() ? 0 : (n.size() + 1) * 2)) + static_cast<char>(type) +
               '\1' + Le32(kFree) + Le32(kFree) + Le32(child) + std::string(36, '\0') + Le32(at) +
               Le32(size) + Le32(0);
    };
    entry(u"Root Entry", 5, 1, mini ? start : kEnd, mini ? miniSize : 0);
    entry(std::u16string(name.begin(), name.end()), 2, kFree, mini ? 0 : start,
          static_cast<uint32_t>(data.size()));
    entry(u"", 0, kFree, 0, 0);
    entry(u"", 0, kFree, 0, 0);
    if (mini) {
        const uint32_t count = miniSize / 64;
        for (uint32_t i = 0; i < 128; ++i) out += Le32(i < count ? (i + 1 < count ? i + 1 : kEnd) : kFree);
    }
    return out + body;
}

// Excel 97 and later: a worksheet "Hours" with every cell record, a chart sheet (no worksheet), and a
// worksheet "Rates". The stream is over 4096 bytes, so it lies in sectors of its own.
std::string Biff8Stream() {
    std::string xf;
    for (const uint32_t format : {0u, 164u, 14u, 2u})
        xf += Rec(0x00E0, Le16(0) + Le16(format) + std::string(16, '\0'));
    // Shared texts: a plain one; one with rich-text runs and phonetic data (not part of the text); one whose
    // characters run on into the CONTINUE record, which starts with the flags of the rest (two bytes a
    // character from there); and one that begins in the CONTINUE record (no flags byte of its own there).
    const std::string sst = Rec(0x00FC, Le32(4) + Le32(4) + Le16(10) + '\0' + "Smith, Ann" + Le16(4) +
                                            "\x0C" + Le16(1) + Le32(6) + "Jose" + Le32(0) +
                                            std::string(6, 'p') + Le16(23) + '\0' + std::string(20, 'x')) +
                            Rec(0x003C, "\x01" + Utf16(u"\u20AC\u0141Z") + Le16(2) + '\0' + "ok");
    const std::string globals = Rec(0x0042, Le16(1200)) + Rec(0x0022, Le16(1)) +
                                Rec(0x041E, Le16(164) + Le16(10) + '\0' + "yyyy-mm-dd") + xf + sst +
                                Rec(0x1234, std::string(4100, '\0'));  // a record the reader passes over
    const std::string hours =
        Rec(0x00FD, Cell(0, 0, 0) + Le32(0)) + Rec(0x00FD, Cell(0, 1, 0) + Le32(1)) +
        Rec(0x00FD, Cell(1, 0, 0) + Le32(2)) + Rec(0x00FD, Cell(1, 1, 0) + Le32(3)) +
        Rec(0x0204, Cell(2, 0, 0) + Le16(4) + "\x01" + Utf16(u"Jos\u00E9")) +
        // RK numbers: a whole number, one divided by 100, the upper half of a double.
        Rec(0x027E, Cell(3, 0, 0) + Le32((40u << 2) | 2)) +
        Rec(0x027E, Cell(3, 1, 0) + Le32((850u << 2) | 3)) + Rec(0x027E, Cell(3, 2, 0) + Le32(0x3FF80000)) +
        Rec(0x00BD, Le16(4) + Le16(0) + Le16(0) + Le32((1u << 2) | 2) + Le16(3) + Le32((2u << 2) | 2) +
                        Le16(2) + Le32((45296u << 2) | 2) + Le16(2)) +
        Rec(0x0203, Cell(5, 0, 1) + Double(43829)) + Rec(0x0203, Cell(5, 1, 3) + Double(12.25)) +
        Rec(0x0203, Cell(5, 2, 0) + Double(std::numeric_limits<double>::quiet_NaN())) +
        Rec(0x0205, Cell(6, 0, 0) + "\x00\x00"s) + Rec(0x0205, Cell(6, 1, 0) + "\x07\x01"s) +
        // A text result after a shared formula, its characters running on into a CONTINUE record.
        Formula(7, 0, 0, Result(0, 0)) + Rec(0x04BC, std::string(10, '\0')) +
        Rec(0x0207, Le16(30) + '\0' + std::string(10, 'a')) + Rec(0x003C, '\0' + std::string(20, 'b')) +
        // A text result whose STRING record is missing: the result was not saved.
        Formula(7, 1, 0, Result(0, 0)) + Rec(0x0203, Cell(7, 2, 0) + Double(3)) +
        Formula(8, 0, 0, Double(48.5)) + Formula(8, 1, 0, Result(2, 0x2A)) + Formula(8, 2, 0, Result(1, 1)) +
        // A chart placed on the sheet: its records are not cells of the sheet.
        Bof(true, 0x0020) + Rec(0x0203, Cell(20, 0, 0) + Double(99)) + kEof +
        Rec(0x0204, Cell(9, 0, 0) + Le16(4) + '\0' + "last");
    return WorkbookStream(
        true, globals,
        {{"Hours", 0, hours}, {"Chart1", 2, ""}, {"Rates", 0, Rec(0x0203, Cell(2, 1, 0) + Double(12.75))}});
}

TEST(XlsRecords, Biff8RecordsOfEveryKind) {
    TempFolder tmp;
    const std::string path = tmp.File("records.xls");
    WriteFile(path, CompoundFile("Workbook", Biff8Stream()));
    Workbook wb(path);
    EXPECT_EQ(wb.SheetNames(), (std::vector<std::string>{"Hours", "Rates"}));
    Worksheet& s = wb.Sheet(1);
    struct Case {
        const char* column;
        int64_t row;
        CellKind kind;
        Value value;
    } cases[] = {
        {"A", 1, CellKind::Text, "Smith, Ann"},
        {"B", 1, CellKind::Text, "Jose"},
        {"A", 2, CellKind::Text, std::string(20, 'x') + "\x80?Z"},  // the euro sign is 0x80; 1252 has no "Ł"
        {"B", 2, CellKind::Text, "ok"},
        {"A", 3, CellKind::Text, "Jos\xe9"},
        {"A", 4, CellKind::Number, 40},
        {"B", 4, CellKind::Number, 8.5},
        {"C", 4, CellKind::Number, 1.5},
        {"A", 5, CellKind::Number, 1},
        {"B", 5, CellKind::Number, 2},
        // The 1904 date system: serial 45296 is 1/1/1904 + 45296 days = 1/6/2028; 43829 is 12/31/2023.
        {"C", 5, CellKind::Date, "1/6/2028"},
        {"A", 6, CellKind::Date, "12/31/2023"},
        {"B", 6, CellKind::Number, 12.25},
        {"C", 6, CellKind::Error, "#NUM!"},  // no finite number
        {"A", 7, CellKind::Boolean, "False"},
        {"B", 7, CellKind::Error, "#DIV/0!"},
        {"A", 8, CellKind::Text, std::string(10, 'a') + std::string(20, 'b')},
        {"C", 8, CellKind::Number, 3},
        {"A", 9, CellKind::Number, 48.5},
        {"B", 9, CellKind::Error, "#N/A"},
        {"C", 9, CellKind::Boolean, "True"},
        {"A", 10, CellKind::Text, "last"},
        {"A", 21, CellKind::Empty, Value()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + std::to_string(c.row));
        EXPECT_EQ(s.At(c.column, c.row).Kind(), c.kind);
        EXPECT_EQ(s.Cell(c.column, c.row), c.value);
    }
    EXPECT_THROW(s.Cell("B", 8), WorkbookError);
    EXPECT_EQ(s.LastRow(), 10);
    EXPECT_EQ(wb.Sheet("Rates").Cell("B", 3), Value(12.75));
}

TEST(XlsRecords, WorkbookStreamWithoutItsCompoundFile) {
    // Some exporters write the workbook stream alone, from the first byte of the file; it reads as it does
    // inside its compound file.
    TempFolder tmp;
    const std::string path = tmp.File("stream.xls");
    WriteFile(path, Biff8Stream());
    Workbook wb(path);
    EXPECT_EQ(wb.SheetNames(), (std::vector<std::string>{"Hours", "Rates"}));
    EXPECT_EQ(wb.Sheet(1).Cell("A", 3), Value("Jos\xe9"));
    EXPECT_EQ(wb.Sheet(1).Cell("C", 5), Value("1/6/2028"));
    EXPECT_EQ(wb.Sheet(1).LastRow(), 10);
    EXPECT_EQ(wb.Sheet("Rates").Cell("B", 3), Value(12.75));
}

TEST(XlsRecords, Biff5WorkbookInItsCodePage) {
    // Excel 5/95: the stream "Book", texts as bytes of the workbook's code page (here Central European:
    // 0xA3 is "Ł" and 0xBC "ľ", which Windows-1252 cannot hold; 0xF3 and 0xE9 are "ó" and "é"); small
    // enough to lie in the mini stream.
    const std::string globals = Rec(0x0042, Le16(1250)) + Rec(0x041E, Le16(164) + '\5' + "hh:mm") +
                                Rec(0x00E0, Le16(0) + Le16(0) + std::string(12, '\0')) +
                                Rec(0x00E0, Le16(0) + Le16(164) + std::string(12, '\0'));
    const std::string sheet = Rec(0x0204, Cell(0, 0, 0) + Le16(4) + "\xA3\xF3" + "d\xBC") +
                              Rec(0x0203, Cell(1, 0, 1) + Double(0.5)) + Formula(2, 0, 0, Result(0, 0)) +
                              Rec(0x0207, Le16(3) + "abc") + Formula(3, 0, 0, Result(0, 0)) +
                              Rec(0x0207, Le16(0)) + Rec(0x0205, Cell(4, 0, 0) + "\x01\x00"s);
    TempFolder tmp;
    const std::string path = tmp.File("excel95.xls");
    WriteFile(path, CompoundFile("Book", WorkbookStream(false, globals, {{"Caf\xE9", 0, sheet}})));
    Workbook wb(path);
    EXPECT_EQ(wb.SheetNames(), std::vector<std::string>{"Caf\xE9"});
    Worksheet& s = wb.Sheet(1);
    EXPECT_EQ(s.Cell("A", 1), Value("?\xF3" + std::string("d?")));
    EXPECT_EQ(s.At("A", 2).Kind(), CellKind::Time);
    EXPECT_EQ(s.Cell("A", 2), Value("12:00:00 PM"));
    EXPECT_EQ(s.Cell("A", 3), Value("abc"));
    EXPECT_EQ(s.At("A", 4).Kind(), CellKind::Text);  // a text result saved empty
    EXPECT_EQ(s.Cell("A", 4), Value(""));
    EXPECT_EQ(s.Cell("A", 5), Value("True"));
    EXPECT_EQ(s.LastRow(), 5);
}

// Some writers keep the formula record of Excel 3.0 (0x0206) or 4.0 (0x0406) in an Excel 97 or Excel 5/95
// sheet. Such a record begins as the later one does, with its cell and its saved result, and is read as the
// formula cell it is, never passed over: a totals row of 3, 2 and a date, a text result in the STRING record
// after it, a boolean.
TEST(XlsRecords, FormulasUnderTheOlderRecordIdsAreRead) {
    const auto formula = [](uint16_t id, uint32_t row, uint32_t col, uint32_t xf, const std::string& result) {
        return Rec(id, Cell(row, col, xf) + result + Le16(0) + Le32(0) + Le16(3) + "\x1E\x03\x00"s);
    };
    const std::string xf = Rec(0x00E0, Le16(0) + Le16(0) + std::string(16, '\0')) +
                           Rec(0x00E0, Le16(0) + Le16(14) + std::string(16, '\0'));  // 1: a date
    for (const bool biff8 : {true, false}) {
        SCOPED_TRACE(biff8 ? "Excel 97" : "Excel 5/95");
        const std::string text = biff8 ? Le16(5) + '\0' + "Total" : Le16(5) + "Total";
        const std::string sheet =
            Rec(0x0203, Cell(1, 1, 0) + Double(1)) + Rec(0x0203, Cell(2, 1, 0) + Double(2)) +
            Rec(0x0203, Cell(1, 2, 1) + Double(45296)) + formula(0x0406, 3, 0, 0, Result(0, 0)) +
            Rec(0x0207, text) + formula(0x0406, 3, 1, 0, Double(3)) + formula(0x0406, 3, 2, 0, Double(2)) +
            formula(0x0406, 3, 3, 1, Double(45297)) + formula(0x0206, 4, 0, 0, Result(1, 1));
        TempFolder tmp;
        const std::string path = tmp.File("older_ids.xls");
        WriteFile(path, WorkbookStream(biff8, xf, {{"Hours", 0, sheet}}));
        Workbook wb(path);
        Worksheet& s = wb.Sheet(1);
        EXPECT_EQ(s.At("A", 4), CellValue::Text("Total"));
        EXPECT_EQ(s.At("B", 4), CellValue::Number(3));
        EXPECT_EQ(s.At("C", 4), CellValue::Number(2));
        EXPECT_EQ(s.At("D", 4), CellValue::DateSerial(CellKind::Date, 45297));
        EXPECT_EQ(s.Cell("D", 4), Value("1/6/2024"));
        EXPECT_EQ(s.At("A", 5), CellValue::Boolean(true));
        EXPECT_EQ(s.LastRow(), 5);
    }
}

TEST(XlsRecords, DamagedAndMisleadingFilesAreErrorsNamingTheFile) {
    uint32_t first = 0;
    const std::string good = CompoundFile("Workbook", Biff8Stream(), &first);
    const auto patched = [&](size_t offset, const std::string& value) {
        std::string bytes = good;
        bytes.replace(offset, value.size(), value);
        return bytes;
    };
    const auto fatEntry = [](uint32_t sector) { return 512 + 4 * static_cast<size_t>(sector); };
    const auto oneSheet = [](const std::string& globals, const std::string& sheet) {
        return CompoundFile("Workbook", WorkbookStream(true, globals, {{"Hours", 0, sheet}}));
    };
    const std::string unended = WorkbookStream(true, Rec(0x00E0, Le16(0) + Le16(0) + std::string(16, '\0')),
                                               {{"Hours", 0, Rec(0x0203, Cell(0, 0, 0) + Double(1))}});
    struct Case {
        const char* what;
        std::string bytes;
        const char* says;  // part of the message
    };
    const Case cases[] = {
        {"a chain that runs in a loop", patched(fatEntry(first + 3), Le32(first + 1)), "runs in a loop"},
        {"a chain that leaves the file", patched(fatEntry(first + 1), Le32(100000)),
         "points outside the file"},
        {"a file cut short", good.substr(0, good.size() - 1500), "outside the file"},
        {"a directory outside the file", patched(48, Le32(5000)), "outside the file"},
        {"an allocation table larger than the file", patched(44, Le32(1u << 30)), "larger than the file"},
        {"an unknown sector size", patched(30, Le16(20)), "sector size"},
        {"no workbook stream", CompoundFile("Contents", Biff8Stream()), "no workbook stream"},
        {"a record longer than the stream",
         CompoundFile("Workbook", Bof(true, 5) + Le16(0x1234) + Le16(100) + "abc"),
         "past the end of the workbook stream"},
        {"no end of the global records", CompoundFile("Workbook", Bof(true, 5) + Rec(0x0042, Le16(1200))),
         "ends inside its global records"},
        {"a password", oneSheet(Rec(0x002F, std::string(54, '\0')), ""), "is protected by a password"},
        {"a shared text that is not there", oneSheet("", Rec(0x00FD, Cell(0, 0, 0) + Le32(7))),
         "the shared text 7 of cell A1 is missing"},
        {"a record shorter than its cell", oneSheet("", Rec(0x0203, Cell(0, 0, 0) + "\x01\x02")),
         "shorter than its contents"},
        {"a text longer than its record", oneSheet("", Rec(0x0204, Cell(0, 0, 0) + Le16(500) + '\0' + "abc")),
         "shorter than its contents"},
        {"a worksheet outside the stream",
         CompoundFile("Workbook", Bof(true, 5) + Rec(0x0085, Le32(5000) + "\0\0\1\0H"s) + kEof),
         "the worksheet \"H\", at byte 5000 of a workbook stream of 37 bytes, is missing"},
        {"a worksheet without its end",
         CompoundFile("Workbook", unended.substr(0, unended.size() - kEof.size())),
         "ends without its end record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadError e = ErrorOfReading(c.bytes);
        EXPECT_NE(e.message.find(c.says), std::string::npos) << e.message;
    }
}

}  // namespace
}  // namespace zentio
