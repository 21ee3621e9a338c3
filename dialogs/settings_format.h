#pragma once
// The per-company settings files of the department break-out dialog (TimeImport_TMsettings.dat) and the
// Kronos v8 dialog (TimeImport_K8settings.dat): one line per company in the order the rows were added, every
// value in double quotes, separated by commas, lines ending in CR LF, no header. Booleans are written True or
// False, whole numbers in decimal digits, texts as they stand. The format has no escaping, so a company
// number holding a double quote, a comma or a line break is refused when it is typed.
//
// Reading takes the values one after the other (platform/files/quoted_rows.h: a value is read whole or the
// row cannot be read), a line end ending a value as a comma does, so a row is the next values of its count
// whatever the line breaks (a row written over two lines reads), and each row ends where a line ends. Each
// value must convert to its field's type, and a text must hold no double quote (a quoted value may hold a
// comma or a line break: it is written back the same). Reading stops at the first row that cannot be read
// and names the line it begins on.
#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "main_window/company_number.h"
#include "platform/files/quoted_rows.h"
#include "platform/table/table.h"

namespace zentio {

// A row of a settings file that could not be read: the line it starts on (1-based) and why.
using SettingsLoadProblem = StoredRowProblem;

// Reads every row of the file's characters `in` into `table` (opened, with its fields appended), a row of
// Fields().size() values. Rows read before a damaged one stay; a half-read row is not added. Returns
// the damaged row (the line it begins on, and why in the dialog's words: `caption` names a field as the
// dialog shows it, "the Segment Length of Branch"), or nothing when the whole file was read.
std::optional<SettingsLoadProblem> ReadSettingsRows(
    std::istream& in, Recordset& table, const std::function<std::string(std::string_view)>& caption);

// One row of the table as a line of the file (without its line end): every value quoted, comma-separated.
std::string SettingsLine(const Recordset& table, size_t row);

// Writes every row of the table, filter or not, in table order, to a temporary file that then replaces
// `windowsPath`. Throws FileOpenError or FileWriteError; the old file then stays as it was.
void WriteSettingsFile(const Recordset& table, std::string_view windowsPath);

}  // namespace zentio
