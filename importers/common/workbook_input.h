#pragma once
// The input workbook of the systems that deliver an Excel workbook: opened at INFile by its content (an
// .xlsx named .xls opens, and the reverse), read from its first worksheet, and walked row by row. A file
// that does not open as a workbook stops the run naming it. Every importer reads its cells through ReadCell,
// the one step that decides what a cell gives: a cell holding an error value (#N/A, #DIV/0! ...) has no
// value any rule could take, and reading it stops the run naming the cell.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "conversion/run_context.h"
#include "platform/sheets/workbook.h"

namespace zentio {

struct InputSheet {
    std::unique_ptr<Workbook> book;
    const Worksheet* sheet = nullptr;
};

// Opens the workbook at `path` (a Windows path) and its first worksheet; a failure stops the run naming the
// workbook, by its `role` where it is not the input ("cross-reference workbook").
InputSheet OpenSheet(RunContext& ctx, std::string_view path, std::string_view role = {});
// The same for the workbook at INFile.
InputSheet OpenInputSheet(RunContext& ctx);

// How a walk counts its rows in TCcount.
enum class RowCount {
    None,          // the importer counts (or the summary reports no rows)
    BeforeImport,  // TCcount + 1, then the row is imported (a row that stops the run is counted)
    AfterImport,   // the row is imported, then TCcount + 1
    RowNumber,     // TCcount is the row the walk stands at: the row being read, at the end the row that ended
                   // the walk (the row after the last used row when the data runs up to it)
};

// The rows of a worksheet walk: from the first row up to the sheet's last used row, or to the first row for
// which the stop test holds; that row is not imported. A report that must end at a closing row of its own
// names it (ClosedBy("\"Legal Disclaimer\" row")): there the stop test comes first, and a walk that passes
// the last used row without it stops the run ("the report ends at row 40 without its ...") instead of ending
// quietly. RowWalk(2).UntilBlank("A").Counting(RowCount::AfterImport)
struct RowWalk {
    explicit RowWalk(int64_t first) : firstRow(first) {}
    RowWalk& Until(std::function<bool(int64_t)> test) {
        stop = std::move(test);
        return *this;
    }
    // The first row whose cell in `column` is blank (empty, or blanks only) ends the walk.
    RowWalk& UntilBlank(std::string column) {
        blankColumn = std::move(column);
        return *this;
    }
    RowWalk& Counting(RowCount how) {
        count = how;
        return *this;
    }
    RowWalk& ClosedBy(std::string row) {
        closingRow = std::move(row);
        return *this;
    }
    // For rules that do nothing with a row without any cell: such a row is passed over without a cell read
    // (it neither ends the walk nor is imported or counted; RowNumber still stands at it), so that a report
    // spread over many empty rows costs little for each.
    RowWalk& PassingEmptyRows() {
        passEmptyRows = true;
        return *this;
    }

    int64_t firstRow;
    std::function<bool(int64_t)> stop;  // empty: the rows run to the last used row
    std::string blankColumn;            // "": no column ends the walk
    RowCount count = RowCount::None;
    std::string closingRow;
    bool passEmptyRows = false;
};

// Walks `sheet` as `walk` says, passing each row to `import`. A failure in a stop test or an import stops the
// run naming the row and the workbook INFile.
void WalkRows(RunContext& ctx, const Worksheet& sheet, const RowWalk& walk,
              const std::function<void(int64_t)>& import);

// The value of a cell as the importers take it (see platform/sheets/workbook.h). A cell holding the error
// value of a formula throws RunFailure (Fault::ErrorValue) naming the cell by its worksheet, column and row,
// whatever the rules would do with it next: so an importer reads a cell where its rules use it (write it,
// convert or compare it, decide a row's kind by it), and does not read one its rules read and never use (a
// column "not used", a rate written only when a box is ticked, the cells of the row that ends the data). A
// value the import line could refuse is noted where it stands (RunState::valuePlaces), so that the stop that
// refuses it names the cell.
Value ReadCell(RunContext& ctx, const Worksheet& sheet, std::string_view column, int64_t row);
Value ReadCell(RunContext& ctx, const Worksheet& sheet, int64_t row, int64_t col);
// The same cell as text, trimmed of blanks (a number in its plain text form).
std::string ReadTrimmed(RunContext& ctx, const Worksheet& sheet, std::string_view column, int64_t row);
// Whether the cell read is blank, as ReadTrimmed would give it: empty, or a text of blanks only.
bool ReadBlank(RunContext& ctx, const Worksheet& sheet, int64_t row, int64_t col);

}  // namespace zentio
