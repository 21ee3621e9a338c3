#pragma once
// The program's own files of quoted rows: the earning-code table (TimeImport_EarnCodes.dat) and the settings
// of the department break-out and Kronos v8 dialogs (TimeImport_TMsettings.dat, TimeImport_K8settings.dat).
// Each row is a fixed number of comma-separated values, as a rule each between double quotes, one row to a
// line ended by CR LF, without escaping. The program writes them and reads them back; an operator may have
// edited one by hand.
//
// A value is read whole or not at all: a quoted value runs to its closing double quote (a doubled one inside
// it is one double quote of the value, as spreadsheet programs write it), and anything but blanks between
// that quote and the next comma or line end makes the row unreadable (a company 1"2 written without doubling
// its quote, "1"2", would otherwise read as 1 and hand its settings to company 1). Rows that cannot be read
// are named by the line where they begin, never reported a line late by the row they would shift.
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/file_errors.h"

namespace zentio {

// A row of a stored file that could not be read: the line it begins on (1-based) and why, in words an
// operator can act on ("it holds 3 of the 12 values of a row").
struct StoredRowProblem {
    int64_t line = 0;
    std::string reason;
};

class QuotedRowReader {
  public:
    // How the file's rows meet its lines. The earning-code table was always read with line ends separating
    // values as commas do, so a row written over two lines reads; every row must still end where a line
    // ends. The dialogs' files hold one row to a line.
    enum class Rows { OneToALine, OverLines };

    // `in` gives the file's characters (TextFileStream: decoded by its byte-order mark; a NUL character
    // throws FileReadError, which the reader turns into a problem naming its line).
    QuotedRowReader(std::istream& in, size_t valuesPerRow, Rows rows);

    // The next row's values, quotes removed (blank lines between rows are passed over). False at the end of
    // the data, and at the first row that cannot be read, which Problem() then names; every later call is
    // false as well.
    bool Next(std::vector<std::string>& values);
    // The line the row last read begins on.
    int64_t RowLine() const { return rowLine_; }
    // The caller found a value of the row last read that it cannot take (not a number, too long ...):
    // reading ends, and Problem() names that row.
    void Refuse(std::string reason);
    // The same for value `i` (0-based) of that row, named where it stands: on a later line of a row written
    // over lines, "its row goes on to line 3, where ..." .
    void RefuseValue(size_t i, std::string reason);
    const std::optional<StoredRowProblem>& Problem() const { return problem_; }

  private:
    enum class FieldEnd { Comma, LineEnd, EndOfData };
    int Peek();
    int Get();
    void ConsumeLineEnd(int c);
    bool Fail(std::string reason);
    std::optional<FieldEnd> ReadField(std::string& text);  // nothing after a failure
    bool ReadRow(std::vector<std::string>& values);

    std::string data_;
    size_t pos_ = 0;
    std::optional<FileReadError> stop_;  // where the file's data stops early (a NUL character)
    size_t count_;
    Rows rows_;
    int64_t line_ = 1;
    int64_t rowLine_ = 1;
    std::vector<int64_t> valueLines_;  // the line each value of the row last read begins on
    std::optional<StoredRowProblem> problem_;
};

}  // namespace zentio
