#pragma once
// Read-only workbooks for the importers that take Excel files (.xlsx, .xlsm, .ods, .xls).
//
// The format is chosen by the file's content, not its name: a zip container is read as an Office Open XML
// workbook (.xlsx/.xlsm) or an OpenDocument spreadsheet (.ods), an OLE2 compound file as a legacy .xls
// (Excel 5 to 2003), and a file of BIFF records from its first byte as an Excel 2.1, 3.0 or 4.0 worksheet
// (one worksheet, named after the file) or as the workbook stream of an .xls written without its compound
// file.
// Operators get these files from Excel, report servers and exporters that write inline strings; every one
// of them reads the same way here.
//
// Cell values follow what the importers always received from the spreadsheet:
//   - numbers are numbers (8.5 and 40 exactly as stored), texts are texts (shared and inline strings alike),
//     empty cells are empty;
//   - a formula cell gives its cached result (the value the generator saved with the file): a number (its
//     number format deciding date or time, as for any number), a text, a boolean or an error;
//   - a boolean gives the text "True" or "False", which is what the importers saw when they trimmed or
//     concatenated it; its number (-1 for True, 0 for False) is in CellValue::Number();
//   - a date or time cell (a number whose number format shows a date or a time: built-in formats 14-22 and
//     45-47, or a custom format with d, m, y, h or s outside quotes and brackets) gives its US text:
//     "M/d/yyyy" for a date, "h:mm:ss AM" for a time of day, "M/d/yyyy h:mm:ss AM" for both; midnight shows
//     the date alone, as the spreadsheet did when a date became text. Its serial day number (day 0 =
//     12/30/1899, the fraction is the time of day) is in CellValue::Number(), for callers that use the
//     value as a number. A workbook of the 1904 date system gives its dates on that count too (its day 0,
//     1/1/1904, is day 1462), and its times of day and durations as the numbers the file holds, the same
//     as in a 1900 workbook: only a format with a day, a month or a year moves a number;
//   - an error cell (#N/A, #DIV/0! ...) gives its error text; a number that is not finite reads as #NUM!;
//   - texts come as Windows-1252 bytes, like every text of the program; a character that code page cannot
//     hold becomes "?", as it did when the spreadsheet handed text to the program.
// The program does not calculate formulas: a formula cell gives the result saved with the file, in .xls
// as in .xlsx and .ods. A formula saved without its result (some generators and libraries write only the
// formula) counts as used for LastRow and UsedRowCount, and reading it throws WorkbookError (see Cell).
// Value (Cell) is the legacy value as text, number or empty; CellValue (At) says what kind of cell it was
// and carries the number behind dates, times and booleans.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/value.h"

namespace zentio {

// A workbook that cannot be opened, is not a workbook, is damaged, or has no worksheet of that name or
// position; or a cell that cannot be read as the file was saved (a formula saved without its result). The
// message names the file and says what the reader found, for logs and tests; File() gives its path. What
// the operator is told is made from the kind and the facts (the worksheet, the form), not from the message.
// Advice() says what the operator can do where the file itself is sound and only needs to be saved again; it
// is empty otherwise.
class WorkbookError : public std::runtime_error {
  public:
    enum class Kind {
        Damaged,   // damage the file shows (in the worksheet Sheet() names, where it lies in one)
        CutShort,  // the file ends before the data it lists: an interrupted export or copy
        DamagedOrNotAWorkbook,  // begins as a workbook and cannot be read as one: damaged, or no workbook
        Protected,              // saved with a password
        TooLarge,               // more than the program reads from one workbook
        OtherForm,              // a workbook in a form the program does not read (Form() names it)
        NotAWorkbook,           // no workbook at all
        CannotOpen,             // the file cannot be opened
        NoSuchSheet,            // no worksheet of the name Sheet() gives, or none at all
        FormulaWithoutResult,   // the cell Sheet(), Column(), Row() holds a formula saved without its result
    };
    WorkbookError(std::string file, const std::string& what, std::string advice = {},
                  Kind kind = Kind::Damaged);
    // A fault told as what the workbook `file` is or has, after its name: `predicate` ("is not a workbook
    // (...).", "has no worksheet "Pay Codes".") makes the message "The workbook "<file>" <predicate>".
    static WorkbookError Of(std::string file, std::string predicate, std::string advice = {},
                            Kind kind = Kind::Damaged);
    const std::string& File() const { return file_; }
    const std::string& Advice() const { return advice_; }
    Kind kind() const { return kind_; }
    // For a cell that cannot be read: its worksheet, column letters and row. For a damaged worksheet or one
    // the workbook lacks: its name.
    const std::string& Sheet() const { return sheet_; }
    const std::string& Column() const { return column_; }
    int64_t Row() const { return row_; }
    // For a form the program does not read: its name ("an Excel binary workbook (.xlsb)").
    const std::string& Form() const { return form_; }
    WorkbookError& AtCell(std::string sheet, std::string column, int64_t row) {
        sheet_ = std::move(sheet);
        column_ = std::move(column);
        row_ = row;
        return *this;
    }
    WorkbookError& InSheet(std::string sheet) {
        sheet_ = std::move(sheet);
        return *this;
    }
    WorkbookError& InForm(std::string form) {
        form_ = std::move(form);
        return *this;
    }

  private:
    std::string file_;
    std::string advice_;
    Kind kind_;
    std::string sheet_, column_;
    int64_t row_ = 0;
    std::string form_;
};

enum class CellKind { Empty, Number, Text, Boolean, Date, Time, DateTime, Error };

class CellValue {
  public:
    CellValue() = default;
    static CellValue Number(double n) { return CellValue(CellKind::Number, n, {}); }
    static CellValue Text(std::string s) { return CellValue(CellKind::Text, 0, std::move(s)); }
    static CellValue Boolean(bool b) { return CellValue(CellKind::Boolean, b ? -1.0 : 0.0, {}); }
    static CellValue Error(std::string s) { return CellValue(CellKind::Error, 0, std::move(s)); }
    // A serial day number shown as a date, a time or both (kind Date, Time or DateTime).
    static CellValue DateSerial(CellKind kind, double serial) { return CellValue(kind, serial, {}); }

    CellKind Kind() const { return kind_; }
    bool IsEmpty() const { return kind_ == CellKind::Empty; }
    bool IsDate() const {
        return kind_ == CellKind::Date || kind_ == CellKind::Time || kind_ == CellKind::DateTime;
    }
    // The number behind numbers, dates, times (serial) and booleans (-1/0); 0 for empty, text and errors.
    double Number() const { return number_; }
    // The value as the importers use it (see the file comment); a value about to go hands its text over.
    Value ToValue() const&;
    Value ToValue() &&;

    bool operator==(const CellValue&) const = default;

  private:
    CellValue(CellKind k, double n, std::string s) : kind_(k), number_(n), text_(std::move(s)) {}
    CellKind kind_ = CellKind::Empty;
    double number_ = 0;
    std::string text_;
};

// A cell as the sheet holds it, its text (of a text or an error) seen where the sheet keeps it: valid while
// the sheet lives. For the reads of every row, which need not copy a text to decide what a cell gives.
struct CellView {
    CellKind kind = CellKind::Empty;
    double number = 0;  // as CellValue::Number()
    std::string_view text;
    // The value as the importers use it, as CellValue::ToValue gives it.
    Value ToValue() const;
};

// One worksheet, loaded when the workbook first hands it out and kept in memory for the life of its
// workbook (as the spreadsheet did). Rows and columns count from 1; a cell outside the data, or a row or
// column below 1, is empty.
class Worksheet {
  public:
    struct Store;  // the cells, filled by the format readers
    // `workbook` names the workbook in messages (Workbook::Reader::Shown()).
    Worksheet(std::string name, std::unique_ptr<Store> store, std::string workbook = {});
    ~Worksheet();
    Worksheet(const Worksheet&) = delete;
    Worksheet& operator=(const Worksheet&) = delete;

    const std::string& Name() const { return name_; }
    // The workbook as its messages name it (the path it was opened by).
    const std::string& WorkbookName() const { return workbook_; }

    // Cell by column letters and row ("A", 6 is A6; letters in either case; "AA" is column 27). Letters that
    // are not a column give empty. A cell holding a formula saved without its result has no value the
    // program can know: reading it throws WorkbookError naming the workbook, the worksheet and the cell,
    // with the advice to open and save the file in a spreadsheet program.
    Value Cell(std::string_view columnLetters, int64_t row) const;
    // Cell by row and column numbers.
    Value Cell(int64_t row, int64_t col) const;
    CellValue At(std::string_view columnLetters, int64_t row) const;
    CellValue At(int64_t row, int64_t col) const;
    // The same cell without a copy of its text; throws as At does.
    CellView View(int64_t row, int64_t col) const;

    // The last row that holds anything (a value, including an empty text or a formula), 0 for an empty
    // sheet. Earlier empty rows do not matter.
    int64_t LastRow() const;
    // Whether row `row` holds no cell at all (an empty text or a formula is a cell); a row outside the sheet
    // holds none.
    bool RowIsEmpty(int64_t row) const;
    // The first row from `row` on that holds a cell (as RowIsEmpty counts them); 0 past the last used row.
    int64_t NextUsedRow(int64_t row) const;
    // Rows of the used range, counted from row 1: a loop from row 1 to this count reaches the last used row
    // even when the top rows of the sheet are empty. 0 for an empty sheet.
    int64_t UsedRowCount() const;
    // The last column that holds anything in any row, 0 for an empty sheet.
    int64_t LastColumn() const;

    // Column letters to number ("A" = 1, "Z" = 26, "AA" = 27); 0 when the text is not column letters.
    static int64_t ColumnNumber(std::string_view letters) {
        if (letters.empty() || letters.size() > 7) return 0;
        int64_t n = 0;
        for (char ch : letters) {
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
            if (ch < 'A' || ch > 'Z') return 0;
            n = n * 26 + (ch - 'A' + 1);
        }
        return n;
    }
    // Column number to letters (27 = "AA"); "" below 1.
    static std::string ColumnLetters(int64_t col);

  private:
    [[noreturn]] void FormulaWithoutResult(int64_t row, int64_t col) const;

    std::string name_;
    std::string workbook_;
    std::unique_ptr<Store> store_;
};

class Workbook {
  public:
    // Opens the workbook at `hostPath`, a path of this machine. Throws WorkbookError naming the file when it
    // cannot be opened, is not a workbook or is damaged.
    explicit Workbook(std::string hostPath);
    // Opens the workbook at a Windows path as the operator chose it ("C:\\Data\\hours.xlsx"), mapped to this
    // machine by platform/paths; errors name the file by that Windows path.
    static Workbook OpenWindowsPath(std::string_view windowsPath);
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;
    Workbook(Workbook&&) noexcept;
    Workbook& operator=(Workbook&&) noexcept;

    const std::string& Path() const;
    int SheetCount() const;
    std::vector<std::string> SheetNames() const;
    // Worksheet by position, the first being 1. Throws WorkbookError when there is no such worksheet.
    Worksheet& Sheet(int index1);
    // Worksheet by name, compared without case as the spreadsheet did. Throws WorkbookError when there is
    // none of that name.
    Worksheet& Sheet(std::string_view name);

    // Drops every loaded worksheet; the workbook cannot be used afterwards. The destructor does the same.
    void Close();

    class Reader;  // one per file format

  private:
    Workbook(std::string hostPath, std::string shownName);
    std::unique_ptr<Reader> reader_;
};

}  // namespace zentio
