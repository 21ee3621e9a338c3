#pragma once
// The input workbook of the systems that deliver an Excel workbook: opened at INFile by its content (an
// .xlsx named .xls opens, and the reverse), read from its first worksheet. A file that does not open as a
// workbook stops the run naming it; a cell holding an error value (#N/A, #DIV/0! ...) has no value an
// importer could take, and reading it stops the run naming the cell.
#include <cstdint>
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

// Opens the workbook at INFile and its first worksheet; a failure stops the run with a message naming the
// workbook.
InputSheet OpenInputSheet(RunContext& ctx);

// The value of a cell as the importers take it (see platform/sheets/workbook.h). An error cell throws
// RunFailure naming the cell ("cell H4 holds the error value #N/A"); inside WorkbookRows the stop message
// adds the row and the workbook.
Value ReadCell(const Worksheet& sheet, std::string_view column, int64_t row);
// The same cell as text, trimmed of blanks (a number in its plain text form); an error cell throws as above.
std::string ReadTrimmed(const Worksheet& sheet, std::string_view column, int64_t row);

}  // namespace zentio
