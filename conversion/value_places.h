#pragma once
// Where a value stands that the import line may refuse, for the stop that refuses it.
//
// The writer refuses an hours, amount or pay-rate value that the import line cannot carry (a comma, a double
// quote, an invisible character, an exponent form, more whole digits than payroll reads) and an employee
// number holding an invisible character; the loop that stops the run names the record it was reading. A
// value that came from a workbook cell or from a side file stands elsewhere: in a cell of its row, or of a
// row above it (a rate on the employee's name row), or on a line of a rate file. The shared steps that read
// cells and side files note such values where they find them, and the stop of a refused value names the
// place noted for it (the cell by its worksheet, column and row; the side file by its role, its name and its
// line) and quotes the value as it stands there. A value the import line carries as it stands is never
// noted, so a run of ordinary values notes nothing and costs nothing here.
#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/stop.h"
#include "runtime/value.h"

namespace zentio {

class ValuePlaces {
  public:
    // Whether the import line could refuse `v`: only such a value is noted, so a reader that finds an
    // ordinary value need not make the words of its place at all.
    static bool MayRefuse(const Value& v);
    // The same for a number, and for a text, before a value is made of it. A number is refused where it
    // shows in exponent form ("1E+16", "1E-05") or with more whole digits than payroll reads.
    static bool MayRefuse(double n) {
        const double a = std::fabs(n);
        return a != 0 && (a < 1e-4 || a >= 1e15 || !std::isfinite(a));
    }
    static bool MayRefuse(std::string_view text);
    // The value `v` of cell `column``row` of the worksheet `sheet` in the workbook `file`.
    void NoteCell(const Value& v, std::string_view file, std::string_view sheet, std::string_view column,
                  int64_t row);
    // A value of an entry read from line `lineNo` of the side file `file` (its `role`).
    void NoteField(const Value& v, std::string_view file, std::string_view role, int64_t lineNo);
    void NoteField(std::string_view text, std::string_view file, std::string_view role, int64_t lineNo);
    // Line `lineNo` of the side file `file` as it stands, for the values its loader cuts out of it.
    void NoteLine(std::string_view line, std::string_view file, std::string_view role, int64_t lineNo);

    // Gives `failure`, a stop that quotes a value and names no line, row or file of its own, the place
    // noted last for that value (a value cut out of a noted line stands inside it, between separators), and
    // quotes the value as it stands there. A number cell whose number has more whole digits than payroll
    // reads shows in exponent form ("1E+16"): a refusal of that text as an exponent form, or as no number,
    // becomes the refusal of its digits.
    void Place(RunFailure& failure) const;

    void Clear() {
        notes_.clear();
        oldest_ = count_ = 0;
        cellPlaces_.clear();
    }

  private:
    struct Noted {
        std::string text;  // the value as it stands (a number in its text form), or the whole line
        bool number = false;
        double n = 0;
        bool line = false;       // `text` is a whole line of a side file
        std::string file, role;  // of a side file's value
        size_t cellPlace = 0;    // of a cell: its workbook and worksheet, 1 + their place in cellPlaces_
        std::string column;
        int64_t lineNo = 0, row = 0;
    };
    // The workbook and worksheet of a cell noted: kept once for all of their cells.
    struct CellPlace {
        std::string file, sheet;
    };
    const std::string& FileOf(const Noted& n) const {
        return n.cellPlace ? cellPlaces_[n.cellPlace - 1].file : n.file;
    }
    const std::string& SheetOf(const Noted& n) const {
        static const std::string none;
        return n.cellPlace ? cellPlaces_[n.cellPlace - 1].sheet : none;
    }
    size_t CellPlaceOf(std::string_view file, std::string_view sheet);
    // A value the import line could refuse, as a note (its text as it stands, and its number where it is
    // one); nothing for any other value.
    static std::optional<Noted> RefusableNote(const Value& v);
    void Keep(Noted&& noted);
    // A new note, kept last (the oldest half of the notes dropped where they are many).
    Noted& NextNote();
    // Keeps `noted` as a value of line `lineNo` of the side file `file` (its role `role`).
    void KeepOnLine(Noted&& noted, std::string_view file, std::string_view role, int64_t lineNo);
    // The notes kept, oldest first from `oldest_` on, `count_` of them, round the slots of `notes_`: a slot
    // dropped is filled again in place, so that a sheet that notes a value in every row takes no memory
    // for each (and a slot added never moves the others).
    std::deque<Noted> notes_;
    size_t oldest_ = 0, count_ = 0;
    std::vector<CellPlace> cellPlaces_;
    const Noted& Latest(size_t back) const;  // 0: the latest note
};

}  // namespace zentio
