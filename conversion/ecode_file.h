#pragma once
// The earning-code file c:\Zentora\TimeImport_EarnCodes.dat: one row of the per-company earning-code table
// per line, eight comma-separated fields, every field in double quotes except the shift, lines ending in
// CR LF, no header. The file is read as comma-delimited fields, eight to a row, the way the program always
// read it: a row may run over lines, as line ends separate fields, but it ends where a line ends. A row
// whose eighth value is followed by more on its line was damaged where it began (a line short of values,
// completed from the next line, or a line with a ninth value): it is named by the line where it begins,
// never reported a line late by the row it shifted.
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/quoted_rows.h"

namespace zentio {

// The Windows name of the file, as the operator sees it in messages.
inline constexpr std::string_view kECodeFileName = "c:\\Zentora\\TimeImport_EarnCodes.dat";

// One row of the table, fields in file order.
struct ECodeRow {
    std::string Company;          // company number as typed in CoNum
    std::string Package;          // system list text when the row was created; never used for matching
    int32_t HrsPos = 1;           // column number of the value in the system's record, 1-based
    std::string DorE;             // E/D letter: "E", "D", "S", "M"
    std::string ErnCd;            // payroll earning code
    std::string Hours_or_Amount;  // "H" hours, "$" dollars
    int32_t Shift = 1;            // shift written on the output line (0..4 after saving)
    std::string Skip;             // "Y": no output line for this column

    bool operator==(const ECodeRow&) const = default;
};

// The title of a field (in file order, 0 for the company) as the earning-code editor heads its column
// ("Earn Code", "$ or H"): the words of every message about a row. The column number's title is "Pay
// Designation" for the system "AE v1.0.28.616".
std::string_view ECodeColumnTitle(int field, bool payDesignation = false);

// A row that could not be read: the line where it starts (1-based) and what was wrong.
using ECodeReadError = StoredRowProblem;

// Reads rows one at a time from the file's characters. Blank lines between rows are passed over. Reading
// stops at the first row that cannot be read (fewer than eight values before the end of the data, a row that
// does not end where a line ends, an unclosed quote, a value that goes on after its closing quote: the
// shared reading of platform/files/quoted_rows.h; a column number or shift that is no whole number, a value
// holding a double quote or a line break, which the file could not write back); Error() then says where, in
// the editor's column titles.
class ECodeFileReader {
  public:
    explicit ECodeFileReader(std::istream& in) : rows_(in, 8, QuotedRowReader::Rows::OverLines) {}

    // The next row, or nothing at the end of the data or after a damaged row.
    std::optional<ECodeRow> Next();
    const std::optional<ECodeReadError>& Error() const { return rows_.Problem(); }

  private:
    QuotedRowReader rows_;
    std::vector<std::string> values_;
};

// The row's line without its line end:
// "Company","Package","HrsPos","DorE","ErnCd","Hours_or_Amount",Shift,"Skip" Values are written as they
// stand: no trimming, padding or escaping.
std::string ECodeLine(const ECodeRow& row);

// What Save Changes does to every row before writing it: DorE, Hours_or_Amount and Skip to upper case and
// to their default when not an allowed value ("E"; "H"; "N"), a shift outside 0..4 to 1.
void NormaliseECodeRow(ECodeRow& row);

// Whether a value typed into the editor can be stored in the file: the format has no escape for a double
// quote, and a line end would split the row. Returns the refusal message, or nothing when the value is fine.
std::optional<std::string> RefuseECodeText(std::string_view value);

}  // namespace zentio
