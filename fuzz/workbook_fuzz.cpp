// zentio-workbook-fuzz: a libFuzzer target over the workbook layer alone (platform/sheets).
//
// One fuzz input is one file, opened as a workbook whatever its bytes: every worksheet is loaded, by position
// and by name, and every cell of its used rows and columns is read as the importers read it. A WorkbookError
// is what a damaged file should give; a crash, a sanitizer report, a hang or memory without bound is a
// failure. The program's own target (zentio-fuzz) reaches the readers only through whole runs of small
// inputs; this one takes whole workbooks (scripts/fuzz.sh runs it with inputs up to 256 KB).
//
// The zip container guards each part with a checksum, so a changed byte inside a part would only ever reach
// the checksum test. For parts stored without compression (the seeds hold such copies of every zip workbook)
// the target sets the checksum in the central directory to that of the bytes the part now holds, so that
// the fuzzer's changes reach the XML reader and the cells. The container's other fields are left as the
// fuzzer made them.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sheets/workbook.h"

namespace fs = std::filesystem;

namespace {

// Cells read per input at most: a sheet with one cell in its last row and another in its last column spans
// 17 billion cells, nearly all empty.
constexpr int64_t kMostReads = int64_t{1} << 20;

fs::path& File() {
    static fs::path file;
    return file;
}

uint32_t Read16(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8);
}
uint32_t Read32(const std::vector<uint8_t>& b, size_t at) {
    return Read16(b, at) | (Read16(b, at + 2) << 16);
}

uint32_t Crc32(const uint8_t* data, size_t n) {
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// Every central directory entry of a stored part gets the checksum of the bytes its part holds now.
void MendStoredChecksums(std::vector<uint8_t>& b) {
    for (size_t at = 0; at + 46 <= b.size(); ++at) {
        if (b[at] != 'P' || b[at + 1] != 'K' || b[at + 2] != 1 || b[at + 3] != 2) continue;
        if (Read16(b, at + 10) != 0) continue;  // compressed
        const uint64_t size = Read32(b, at + 20);
        const uint64_t local = Read32(b, at + 42);
        if (local + 30 > b.size()) continue;
        const uint64_t data = local + 30 + Read16(b, local + 26) + Read16(b, local + 28);
        if (data + size > b.size()) continue;
        const uint32_t crc = Crc32(b.data() + data, size);
        for (int i = 0; i < 4; ++i) b[at + 16 + i] = static_cast<uint8_t>(crc >> (8 * i));
    }
}

void ReadCells(const zentio::Worksheet& sheet, int64_t& reads) {
    const int64_t lastRow = sheet.LastRow();
    const int64_t lastCol = sheet.LastColumn();
    for (int64_t row = 1; row <= lastRow; ++row) {
        for (int64_t col = 1; col <= lastCol; ++col) {
            if (++reads > kMostReads) return;
            try {
                const zentio::CellValue cell = sheet.At(row, col);
                cell.ToValue();
            } catch (const zentio::WorkbookError&) {  // a formula saved without its result
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string tmpl = (fs::temp_directory_path() / "zentio-workbook-fuzz-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    File() = fs::path(tmpl) / "input.xlsx";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    MendStoredChecksums(bytes);
    std::ofstream(File(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    try {
        zentio::Workbook book(File().string());
        int64_t reads = 0;
        const std::vector<std::string> names = book.SheetNames();
        for (int i = 1; i <= book.SheetCount(); ++i) {
            try {
                ReadCells(book.Sheet(i), reads);
                book.Sheet(names[static_cast<size_t>(i - 1)]);
            } catch (const zentio::WorkbookError&) {
            }
        }
    } catch (const zentio::WorkbookError&) {
    }
    return 0;
}
