#pragma once
// Fixed-length records read by their own line ends (the rules are at FileNumbers::GetRecord): a record's
// line taken whole, trimmed or padded to its layout, and a line break inside a value told from a record
// written in LF.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/files/open_file.h"

namespace zentio {

// The outcome of reading one fixed-length record.
enum class RecordRead {
    Complete,    // a full record; also a last record that lacks only its line end
    End,         // no data left (or only line ends)
    Incomplete,  // the data ends inside the record's fields: not a record; `out` holds its characters
};

// How a line of fixed-length records shows that it holds a whole record of its layout, its last field perhaps
// trimmed (FileNumbers::GetRecord tells by it a record that an LF alone ends from a part of one): it reaches
// `from`, the first position of the field read that begins last (counted like `reads` there); or, for a
// record of values separated by blanks wherever they stand, it holds `values` of them. Neither (both 0): no
// line shows it by itself (a record dropped unread, or one whose reader tells by its own closing code).
struct WholeRecordShown {
    size_t from = 0;
    int values = 0;
};

// Where a fixed-length record stands in its file, as an editor shows it: the record's number, the line it
// stands on, the character of that line where it begins (its leading part included, where the layout opens
// with two characters of its own line) and where its fields begin. A file written without line ends holds
// several records on one line (`sharesLine`): there the line alone does not find the record.
struct RecordStart {
    int64_t record = 0;
    int64_t line = 0;
    int64_t column = 1;
    int64_t fieldsColumn = 1;
    bool sharesLine = false;
};

// An open file number read by fixed-length records (OpenMode::Record).
class FixedRecords : public OpenFile {
  public:
    FixedRecords(int number, int fd, std::string windowsPath, size_t recordLength,
                 RecordLineEnd recordLineEnd)
        : OpenFile(number, fd, std::move(windowsPath), OpenMode::Record, recordLineEnd),
          recordLength_(recordLength) {}

    RecordRead GetRecord(std::string& out, size_t reads, WholeRecordShown whole);
    RecordStart StartOfLastRead();

  private:
    // The line that starts right after the unread character, looked at no further than `most` characters:
    // whether one stands there (any character, or a line end), how it ends (None where the data ends first,
    // or where it runs past the look), how many characters it holds before its line end (`raw`, the look's
    // length where it runs past it), and how many up to its last one that is no blank (`length`).
    struct LineAhead {
        bool exists = false;
        LineEndForm end = LineEndForm::None;
        size_t raw = 0, length = 0;
    };
    LineAhead NextLine(size_t most);
    bool LineBreakInsideValue(size_t held);
    static bool ShowsWholeRecord(std::string_view line, size_t lead, WholeRecordShown whole);
    bool RecordsEndInCrLf();
    size_t EmptyLineAhead(LineEndForm* form = nullptr);
    FileReadError Misfit(size_t held);
    FileReadError RecordMisfit(const std::string& what);

    size_t recordLength_;
    // Whether the records end in CR LF (RecordsEndInCrLf); Some as soon as one record has.
    enum class CrLineFeeds { Unknown, Some, None } crLineFeeds_ = CrLineFeeds::Unknown;
    bool afterStrayLineFeed_ = false;  // the record being read begins after a line break inside a value
    LineEndForm endBefore_ = LineEndForm::None;  // how the line before the record being read ended
    // Where the layout opens each record with the line end before it: the character of its line where the
    // record last read begins, whether it begins with two characters of that line (no line end before it),
    // and the character the next record would begin at (after a record that ended without a line end).
    int64_t column_ = 1;
    bool leadOnLine_ = false;
    int64_t nextColumn_ = 1;
};

}  // namespace zentio
