#pragma once
// The per-company earning-code table. Column-based systems (ADI, AE, the Kronos column layouts, the Time
// Manager family ...) deliver values in numbered columns; for each company the operator keeps which E/D
// letter and earning code every column number gets, whether the value is hours or dollars, the shift to
// write and whether the column is skipped. The rows of all companies live in
// c:\Zentora\TimeImport_EarnCodes.dat (conversion/ecode_file.h); an ECodeData object loads the whole file
// into one recordset filtered to one company. The run builds its own object at the start of every run, the
// grid editor builds one at every opening, so saved edits apply from the next run on.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/ecode_file.h"
#include "platform/table/table.h"

namespace zentio {

class Form;
class Prompts;
struct OutputRec;

// Field names of the recordset, in file order.
inline constexpr std::array<std::string_view, 8> kECodeFields = {
    "Company", "Package", "HrsPos", "DorE", "ErnCd", "Hours_or_Amount", "Shift", "Skip"};
enum ECodeField : int { kCompany, kPackage, kHrsPos, kDorE, kErnCd, kHoursOrAmount, kShift, kSkip };

class ECodeData {
  public:
    // Loads the file (creating c:\Zentora and an empty file when there is none), adds the default row
    // (column 1, "E", "?", hours, shift 1, not skipped) when no row belongs to `coNum`, and filters the table
    // to `coNum`. The company is compared exactly as typed, blanks included. `pickTC` is the system list
    // text, stored in the default row. Throws FileOpenError when the file cannot be created or opened.
    ECodeData(std::string_view coNum, std::string_view pickTC);
    // The same for the main window's CoNum text and chosen PickTC entry.
    explicit ECodeData(const Form& window);

    ECodeData(const ECodeData&) = delete;
    ECodeData& operator=(const ECodeData&) = delete;

    // Both names stand for the one recordset: filtering one filters the other.
    Recordset& rsECodes() { return table_; }
    Recordset& rsUsedECodes() { return table_; }
    const Recordset& rsECodes() const { return table_; }

    const std::string& Company() const { return company_; }
    const std::string& Package() const { return package_; }

    // Shows only the rows of `company` (compared exactly), after clearing any filter.
    void FilterToCompany(std::string_view company);

    // Set when a row of the file could not be read: loading stopped there, the rows before it are in the
    // table, no default row was added. A table loaded in part must never be written back.
    const std::optional<ECodeReadError>& LoadError() const { return loadError_; }
    bool FullyLoaded() const { return !loadError_.has_value(); }

    // ---- for the grid editor ----
    // The row at position `viewRow` of the current view.
    ECodeRow ViewRow(size_t viewRow) const;
    // Appends a row for the table's company (next free column number after the highest of the view, "E", "?",
    // hours, shift 1, not skipped) at the end of the view and returns its view position.
    size_t AddRow();
    // Removes the row at `viewRow` of the current view.
    void DeleteViewRow(size_t viewRow);

  private:
    void Load();
    void Append(const ECodeRow& row);

    Recordset table_;
    std::string company_;
    std::string package_;
    std::optional<ECodeReadError> loadError_;
};

// Sets the filter of `rstTemp` to the rows whose `strField` equals `strFilter` and returns `rstTemp` itself.
// The value is compared as it stands: an apostrophe in a company number is part of the number.
Recordset& FilterField(Recordset& rstTemp, std::string_view strField, std::string_view strFilter);

// The column lookup for the column-based importers. Sets the defaults (rec.DorE "E", rec.Earning_Code "?",
// DolHrs "H", eShift 1, eSkip "N"), then walks the company's rows in table order; every row whose column
// number is colNum sets rec.DorE and rec.Earning_Code (upper-cased), eShift and eSkip (as stored), and a
// row whose Hours_or_Amount is exactly "$" sets DolHrs to "$" (nothing sets it back). So the last of
// several rows for one column wins, except that any "$" among them makes the column dollars. A column
// without a row keeps the defaults, also for a company without rows. Returns true.
//
// Callers' contract, per non-empty column c: eSkip exactly "Y" writes nothing and flags nothing; otherwise
// the shift and the value (Amount for "$", Hours otherwise) go onto the line, and when rec.Earning_Code is
// still "?" after the line was written, missingCodeFlags[c] becomes "X".
bool SetEcodes(ECodeData& rs, int32_t colNum, OutputRec& rec, std::string& DolHrs, int32_t& eShift,
               std::string& eSkip);

// Entry c is "X" when a line of column c was written with the earning code still "?"; the table grows with
// the columns flagged (a line of 150 columns reports its column 150 as any other).
using MissingCodeFlags = std::vector<std::string>;
// Flags column `column` (from 1; other columns have no report and are not flagged).
void FlagMissingCode(MissingCodeFlags& flags, int64_t column);

// The end-of-run report: one message per column from 1 whose flag is exactly "X", ascending:
// "<system> column <c> needs an Earning Code assigned to it.", or for "AE v1.0.28.616"
// "Pay Designation <c> needs an Earning Code assigned to it.". `system` is the chosen PickTC entry's text.
std::vector<std::string> MissingCodeMessages(const MissingCodeFlags& missingCodeFlags,
                                             std::string_view system);
// Shows those messages one after the other (OK button, the program's title).
void ReportMissingCodes(const MissingCodeFlags& missingCodeFlags, std::string_view system, Prompts& prompts);

// What the operator is told about a damaged row of the file: the file, the line where the row begins, what
// is wrong there, and how to go on: before a conversion (`forRun`) that the conversion was not run, in the
// earning-code editor that the table is shown but not saved over the file.
std::string ECodeLoadMessage(const ECodeReadError& error, bool forRun);

// Save Changes: normalises every row of every company (NormaliseECodeRow, stored back into the table) and
// rewrites the whole file in table order, through a temporary file renamed over the old one. Refuses a
// table that was loaded only in part. Returns the message for the operator when nothing was saved (the old
// file is then as it was), nothing on success. The company filter is in place again afterwards.
std::optional<std::string> SaveECodes(ECodeData& data);

}  // namespace zentio
