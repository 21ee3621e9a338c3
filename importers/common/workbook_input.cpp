#include "importers/common/workbook_input.h"

#include <string>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"

namespace zentio {

InputSheet OpenInputSheet(RunContext& ctx) {
    InputSheet in;
    StopOnFailure(ctx, "the workbook " + ctx.state.INFile, [&] {
        in.book = std::make_unique<Workbook>(Workbook::OpenWindowsPath(ctx.state.INFile));
        in.sheet = &in.book->Sheet(1);
    });
    return in;
}

Value ReadCell(const Worksheet& sheet, std::string_view column, int64_t row) {
    const CellValue cell = sheet.At(column, row);
    if (cell.Kind() == CellKind::Error) {
        throw RunFailure("cell " + std::string(column) + std::to_string(row) + " holds the error value " +
                         cell.ToValue().Text() + ", which cannot be read");
    }
    return cell.ToValue();
}

std::string ReadTrimmed(const Worksheet& sheet, std::string_view column, int64_t row) {
    return Trim(TextOf(ReadCell(sheet, column, row)));
}

}  // namespace zentio
