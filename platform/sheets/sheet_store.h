#pragma once
// Inside the workbook layer: the compact cell store of one worksheet, the format readers' interface and the
// helpers they share. Not for use outside platform/sheets.
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sheets/allowance.h"
#include "platform/sheets/block_table.h"
#include "platform/sheets/file_ends_early.h"
#include "platform/sheets/text_pool.h"
#include "platform/sheets/text_reading.h"
#include "platform/sheets/workbook.h"
#include "runtime/code_page.h"  // Utf8To1252: workbooks store text as UTF-8

namespace zentio {

// Cells kept as small fixed records, in blocks filled in turn (BlockTable: growing never holds the cells
// twice); texts live in a pool, shared strings of an .xlsx in the workbook's table (held by every sheet that
// uses it), so a column repeating one department name costs one text. The table of cells spends its memory
// from the allowance as it grows, the pools theirs.
struct Worksheet::Store {
    // FormulaWithoutResult: a formula saved without its result; it counts as used, and reading it throws.
    enum class Kind : uint8_t {
        Number,
        SharedText,
        OwnText,
        Boolean,
        Date,
        Time,
        DateTime,
        Error,
        FormulaWithoutResult
    };
    struct Entry {
        uint32_t row;  // 1-based
        uint32_t col;  // 1-based
        // Reading order, so a cell written twice keeps its last value (the allowance's count of cells is far
        // below 2^32).
        uint32_t seq;
        Kind kind;
        // What the cell holds, read through the accessors below by its kind: the number of a number, a
        // date, a time or a boolean; the place of a shared text in the workbook's table; the place of an own
        // text or an error's text in `texts`.
        double payload;

        double Number() const {
            assert(kind != Kind::SharedText && kind != Kind::OwnText && kind != Kind::Error);
            return payload;
        }
        size_t SharedPlace() const {
            assert(kind == Kind::SharedText);
            return static_cast<size_t>(payload);
        }
        TextPool::Place OwnPlace() const {
            assert(kind == Kind::OwnText || kind == Kind::Error);
            return static_cast<TextPool::Place>(payload);
        }
    };
    static_assert(sizeof(Entry) == 24);

    BlockTable<Entry> cells;
    // The allowance of the workbook this sheet belongs to (Workbook::Reader): every cell and own text kept
    // is taken from it. A store made on its own (tests) has one of its own.
    std::shared_ptr<Allowance> allowance = std::make_shared<Allowance>();
    TextPool texts;                                // own texts (inline strings, errors, .ods, .xls)
    std::shared_ptr<const TextTable> sharedTexts;  // an .xlsx or .xls shared-string table

    // Throws AllowanceExceeded when `more` cells would not fit in what is left of the allowance (their count,
    // and the memory of their records).
    void CheckRoom(uint64_t more) const {
        allowance->Check(Held::Cells, more);
        allowance->CheckSpend(Held::Cells, more * sizeof(Entry));
    }
    void Put(uint32_t row, uint32_t col, Kind kind, double payload) {
        allowance->TakeCell();
        cells.PushBack(Entry{row, col, static_cast<uint32_t>(cells.size()), kind, payload}, *allowance,
                       Held::Cells);
    }
    // A text cell or an error, its text already in Windows-1252; one being read is kept and left empty.
    void PutText(uint32_t row, uint32_t col, std::string text);
    void PutText(uint32_t row, uint32_t col, TextBeingRead& text);
    void PutError(uint32_t row, uint32_t col, std::string text);
    void PutError(uint32_t row, uint32_t col, TextBeingRead& text);
    // Sorts the cells by position, keeps the last of duplicates, and gives back the spare room of the cells
    // and own texts (to the allowance too), once the sheet's last cell is read. Finishing again changes
    // nothing.
    void Finish();

    // The entry of a cell; nullptr for an empty cell or one outside the data. Readers walk a sheet row by
    // row: the cells of the row asked for last are kept at hand (a sheet is read by one thread at a time),
    // so that reading a row's cells, or stepping to the next row, does not search the whole table; and a
    // row's cells are mostly read from left to right, so the search of a cell begins at the one found last.
    const Entry* Find(int64_t row, int64_t col) const;
    CellValue ValueOf(const Entry& e) const;  // not for FormulaWithoutResult
    // The same without a copy of its text (valid while the sheet lives).
    CellView ViewOf(const Entry& e) const;  // not for FormulaWithoutResult
    // Whether the row holds no cell; the row asked for becomes the row at hand, as in Find.
    bool RowIsEmpty(int64_t row) const;
    // The first row from `row` on that holds a cell, 0 where none does; it becomes the row at hand.
    int64_t NextUsedRow(int64_t row) const;
    int64_t LastRow() const { return cells.empty() ? 0 : cells.back().row; }
    uint32_t lastCol = 0;  // set by Finish

  private:
    // The row at hand: a sheet is read by one thread at a time, row by row and mostly from left to right.
    struct RowCursor {
        uint32_t row = 0;             // 0: none
        uint32_t first = 0, end = 0;  // its cells in `cells`, or where they would stand
        // Its cells [cells, cellsEnd) as one array: in place where they lie in one block of `cells` (as
        // nearly always), else the copy in `aside` (room for `asideRoom` cells); and of them the cell found
        // last (the first before any).
        uint32_t asideRoom = 0;
        const Entry* cells = nullptr;
        const Entry* cellsEnd = nullptr;
        const Entry* found = nullptr;
        std::unique_ptr<Entry[]> aside;
    };
    // Moves the row at hand to `row` (its cells, or the place its cells would stand).
    void SeekRow(uint32_t row) const;
    mutable RowCursor atHand_;
};

// One per file format. Opening reads what the workbook lists (sheet names, shared tables); a worksheet's
// cells are read when it is first asked for.
class Workbook::Reader {
  public:
    // `shown` names the file in messages (the operator's Windows path, or the host path).
    Reader(std::string path, std::string shown) : path_(std::move(path)), shown_(std::move(shown)) {}
    virtual ~Reader() = default;

    const std::string& Path() const { return path_; }
    const std::string& Shown() const { return shown_; }
    const std::vector<std::string>& Names() const { return names_; }
    Worksheet& Sheet(int index1);  // loads on first use; throws WorkbookError
    void Close() { sheets_.clear(); }

  protected:
    // Fills `store` with the cells of sheet `index0`; throws WorkbookError (or anything, turned into one).
    virtual void Load(int index0, Worksheet::Store& store) = 0;
    // Throws WorkbookError: "The workbook "<file>" <what>", with `advice` where the file is sound and only
    // needs to be saved again.
    [[noreturn]] void Fail(const std::string& what, const std::string& advice = {},
                           WorkbookError::Kind kind = WorkbookError::Kind::Damaged) const;
    // Runs `read` (what opening reads); damage it finds, thrown as any exception but WorkbookError, fails
    // as "is damaged and cannot be read (<what>)".
    void ReadOrFail(const std::function<void()>& read) const;

    std::string path_;
    std::string shown_;
    std::vector<std::string> names_;  // in Windows-1252

  private:
    std::vector<std::unique_ptr<Worksheet>> sheets_;

  protected:
    // What this workbook may make the program hold, its cells, texts, sheets, styles and nesting together
    // (allowance.h). Spreadsheet programs save a few million cells at most; a damaged or hostile file can
    // name far more in few bytes (a deflated part, a repeated cell), and the program's memory must stay
    // bounded.
    std::shared_ptr<Allowance> allowance_ = std::make_shared<Allowance>();
};

// Runs `read`; damage it finds (any exception but WorkbookError) throws WorkbookError "The workbook
// "<shown>" <what> (<the damage>)." naming the workbook (and the worksheet `sheet` read, where it is one; a
// file that ends before its data, FileEndsEarly, of kind CutShort); a workbook past its allowance, or one
// that memory cannot hold, "The workbook "<shown>" is too large to read: <why>." (TooLarge).
void ReadOrFail(const std::string& shown, std::string_view what, const std::function<void()>& read,
                std::string_view sheet = {});

// The one rule of every format for a reference the file makes to something it lacks (a part, a relationship,
// a shared text, a sheet, a record): it is damage, since the value it would give cannot be known and reading
// on would give another in its place. A cell format or number format the file lacks is the exception: the
// number shows as General, as spreadsheet programs show it. Throws std::runtime_error "<what> is missing",
// which the readers turn into the damage message naming the workbook (ReadOrFail).
[[noreturn]] void Missing(const std::string& what);

// .xlsx, .xlsm, .ods
std::unique_ptr<Workbook::Reader> OpenZipWorkbook(const std::string& path, const std::string& shown);
// legacy .xls: an OLE2 compound file (Excel 5 to 2003)
std::unique_ptr<Workbook::Reader> OpenXlsWorkbook(const std::string& path, const std::string& shown);
// legacy .xls: the workbook stream of Excel 5 to 2003 alone, without its compound file
std::unique_ptr<Workbook::Reader> OpenXlsWorkbookStream(const std::string& path, const std::string& shown);
// legacy .xls: an Excel 2.1, 3.0 or 4.0 file, one worksheet (its chart and macro files and the Excel 4.0
// workbook of several sheets are refused)
std::unique_ptr<Workbook::Reader> OpenEarlyXlsFile(const std::string& path, const std::string& shown);

// Whether a number format shows a date and/or a time: by a built-in id (14-22, 45-47) or by its format code
// (d, m, y for a date; h, s, or m next to h or s for a time; outside quotes, brackets and escapes).
struct DateStyle {
    bool date = false;
    bool time = false;
    bool Any() const { return date || time; }
};
DateStyle BuiltinDateStyle(int numFmtId);
DateStyle FormatCodeDateStyle(std::string_view code);
Worksheet::Store::Kind DateKind(DateStyle style);  // Number when the style shows no date or time

// Stores a number cell: a date, a time or both when its number format shows one (as a serial of the 1900
// date system: in a workbook of the 1904 system a format with a day, month or year counts from 1/1/1904, day
// 1462, while a time of day or a duration is the same number in both systems), a plain number otherwise. A
// value that is no finite number (which no spreadsheet stores in a cell) is the error #NUM!.
void PutNumber(Worksheet::Store& store, uint32_t row, uint32_t col, double value, DateStyle style,
               bool date1904);

// Serial day number of a calendar date and time (day 0 = 12/30/1899).
double SerialOf(int year, int month, int day, int hour, int minute, double second);

}  // namespace zentio
