// zentio-workbook-read: reads one workbook whole through the workbook layer (platform/sheets), as the
// memory benchmark (bench/workbook_memory_bench.sh) runs it under /usr/bin/time.
//
//   zentio-workbook-read <file>
//
// Opens the file as a workbook whatever its name, loads every worksheet and reads every cell of its used rows
// and columns as the importers read a cell (Worksheet::Cell: the cell's value, handed over as the program's
// value). Prints "read whole: N sheets, C cells holding a value" and exits 0; a workbook the layer refuses
// (damaged, too large to read) prints the refusal and exits 1; anything else prints what went wrong and
// exits 2.
//
// A cell holding a formula saved without its result has no value to read: it is counted apart and named
// after the count, and the rest of the workbook is read.
#include <cstdint>
#include <exception>
#include <iostream>
#include <string>
#include <utility>

#include "platform/sheets/workbook.h"

namespace {

struct Counts {
    int64_t valued = 0;         // cells holding a value
    int64_t withoutResult = 0;  // formulas saved without their result
};

// Every cell of the sheet's used rows and columns, row by row.
void ReadCells(const zentio::Worksheet& sheet, Counts& counts) {
    const int64_t lastRow = sheet.LastRow();
    const int64_t lastCol = sheet.LastColumn();
    for (int64_t row = 1; row <= lastRow; ++row) {
        for (int64_t col = 1; col <= lastCol; ++col) {
            zentio::CellValue cell;
            try {
                cell = sheet.At(row, col);
            } catch (const zentio::WorkbookError&) {
                ++counts.withoutResult;
                continue;
            }
            if (cell.IsEmpty()) continue;
            ++counts.valued;
            const zentio::Value value = std::move(cell).ToValue();  // as Worksheet::Cell hands it over
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zentio-workbook-read <file>\n";
        return 2;
    }
    try {
        zentio::Workbook book(argv[1]);
        Counts counts;
        const int sheets = book.SheetCount();
        for (int i = 1; i <= sheets; ++i) ReadCells(book.Sheet(i), counts);
        std::cout << "read whole: " << sheets << " sheets, " << counts.valued << " cells holding a value";
        if (counts.withoutResult > 0)
            std::cout << " (" << counts.withoutResult << " formulas saved without their result)";
        std::cout << "\n";
        return 0;
    } catch (const zentio::WorkbookError& e) {
        std::cout << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cout << "failed: " << e.what() << "\n";
        return 2;
    } catch (...) {
        std::cout << "failed: an exception that is no std::exception\n";
        return 2;
    }
}
