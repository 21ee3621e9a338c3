#pragma once
// The read buffer of one open file number and the judgement of its line ends (the rules are at the top of
// files.h): which characters end a line, where the reader stands (its line, its record, whether its last
// read ran to the end of the data), whole-line reads, and the read errors of data that stops early. The
// readers of fields (delimited_fields.h) and of fixed-length records (fixed_records.h) read through it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/files/file_errors.h"
#include "platform/files/host_files.h"
#include "platform/files/text_source.h"

namespace zentio {

enum class OpenMode { Text, Byte, Record };

// A field of a record read over lines that begins a further line: its index in the record (from 0) and the
// line it stands on.
struct FieldLine {
    size_t field;
    int64_t line;
    // The line end before it separates it from the field before (the line that field stood on ended there);
    // false where the line changed inside that field's quotes.
    bool afterLineEnd = true;
};

// Where a fixed-length record's line end stands in its layout: after its fields (as a rule), or before them,
// each record opening with the line end of the line before. There every record's two opening characters are
// not used: a line end (blanks before it allowed) or two characters of any kind (a file written without line
// ends).
enum class RecordLineEnd { Last, First };

// The failure of a read that reaches the point where the data stops early (a NUL character, or the end of a
// marked file inside a character), which lies in `where` ("line 4", "record 2").
// `column` is the place in its line where the data stops (1 for the first character).
FileReadError StopAt(TextStop stop, int fileNumber, const std::string& path, int64_t line,
                     const std::string& where, int64_t column);

// One open file number: a read buffer over the host file, where the reader stands in it, and the line ends
// of its data. The reads of each mode are those of the types built on it (DelimitedFields, FixedRecords).
//
// Whether the file holds an LF at all (which decides whether a CR alone ends a line) is told from the data as
// it is read: every chunk read is looked at for an LF until one is seen, which nearly every file shows in its
// first line. Only a CR met while none has been seen yet asks the rest of the file ahead of the buffer (the
// old Mac form, or a CR alone before the first LF), and the end of the data answers it for free.
class LineEnds {
  public:
    LineEnds(int number, int fd, std::string windowsPath, OpenMode mode, RecordLineEnd recordLineEnd);
    virtual ~LineEnds();
    LineEnds(const LineEnds&) = delete;
    LineEnds& operator=(const LineEnds&) = delete;

    const std::string& path() const { return path_; }

    bool Eof() {
        if (mode_ == OpenMode::Text) return Peek() < 0;
        return failed_;
    }

    int64_t LineNumber() const { return mode_ == OpenMode::Record ? record_ + leadLines_ : line_; }

    // The line the last read stood on: the line a whole-line read took, the line the last field read ended
    // on (the reader stands after it on that line, or at the start of the next), the record last read.
    int64_t LastReadLine() const {
        if (mode_ == OpenMode::Record) return recordRead_ + leadLines_;
        if (lastWasLine_) return lineStartNumber_;
        return afterComma_ || unended_ ? line_ : line_ - 1;
    }

    std::string PeekRestOfLine(size_t most);

    bool LastReadUnended() const { return unended_; }
    bool IsRecordFile() const { return mode_ == OpenMode::Record; }
    // True when nothing but blanks and line ends is left of the data (no further record in record mode):
    // looks ahead only.
    bool DataEnded() { return mode_ == OpenMode::Record ? NoRecordRemains() : OnlyBlanksRemain(); }
    bool LastRecordEndedAtStrayLineFeed() const { return endedAtStrayLineFeed_; }
    bool LineGoesOn() const { return afterComma_; }
    std::span<const FieldLine> LineStartsOfLastRead() const { return lineStarts_; }
    std::string_view LastLineEnd() const { return lastLineEnd_; }
    // Blanks that end the data after its last line end: after an LF, or a CR in a file without any LF, or
    // with nothing before them.
    bool EndsInBlankFragment();

    bool LineInput(std::string& out);
    void UnreadLine();

    // Throws FileReadError(WrongMode) for a file of fixed-length records, which is read by records only.
    void RequireStream() const {
        if (mode_ == OpenMode::Record) {
            throw FileReadError(
                FileReadError::Kind::WrongMode, number_,
                "File " + path_ + " is open for fixed-length records, not for fields or lines");
        }
    }
    // Throws FileReadError(WrongMode) for a file of fields or lines.
    void RequireRecords() const {
        if (mode_ != OpenMode::Record) {
            throw FileReadError(FileReadError::Kind::WrongMode, number_,
                                "File " + path_ + " is not open for fixed-length records");
        }
    }

  protected:
    // Inputs run to a million lines; read them 1 MiB at a time.
    static constexpr size_t kReadChunk = size_t{1} << 20;
    static constexpr size_t kViewRoom = size_t{1} << 16;  // unread bytes kept ahead of a record cut in place
    static constexpr size_t kScanRoom = 16;  // read-buffer bytes past the stop byte, for 16-byte looks

    static bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

    bool Fail() {
        failed_ = true;
        return false;
    }

    void Reserve(size_t size);

    // True when the data holds an LF anywhere. Undecided, no LF lies in the data read so far (More looks at
    // every chunk), so the rest of the file ahead of the buffer answers, or the end of the data.
    bool HoldsLineFeed() {
        if (lineFeeds_ == LineFeeds::Unknown) {
            bool ahead = false;
            if (!hostEnd_ && !stopped_) {
                try {
                    ahead = source_->HoldsAhead('\n');
                } catch (const std::system_error& e) {
                    throw FileReadError(FileReadError::Kind::Io, number_, Describe(e.what(), path_));
                }
            }
            lineFeeds_ = ahead ? LineFeeds::Some : LineFeeds::None;
        }
        return lineFeeds_ == LineFeeds::Some;
    }

    // Appends more of the data behind the unread characters; false at the end of the data. A read that needs
    // characters beyond a NUL, or beyond the end of a marked file inside a character, fails there.
    bool Fill() {
        if (More()) return true;
        if (stopped_) throw StopFailure();
        return false;
    }

    bool More();

    int Peek() {
        if (pos_ < end_ || Fill()) return static_cast<unsigned char>(buf_[pos_]);
        return -1;
    }

    // The length of the line end that starts at the unread character (a CR or LF), or 0 when that character
    // ends no line: a CR alone, which is a character of its line. In a file of LF line ends, an LF ends a
    // line and the CRs right before it belong to its line end (CR LF, and the CR CR LF of a text-mode
    // writer); CRs at the very end of the data end the last line, whose LF was cut off. In a file without
    // any LF every CR ends a line. `crs` gets the number of CRs from the unread character on. Looks ahead
    // only: a NUL after the line end belongs to the next line, whose read fails on it.
    // `at` looks at the character that many places past the unread one instead.
    size_t LineEndHere(size_t& crs, size_t at = 0) {
        crs = 0;
        if (buf_[pos_ + at] == '\n') return 1;
        if (!HoldsLineFeed()) return crs = 1;
        for (;;) {
            while (pos_ + at + crs < end_ && buf_[pos_ + at + crs] == '\r') ++crs;
            if (pos_ + at + crs < end_) return buf_[pos_ + at + crs] == '\n' ? crs + 1 : 0;
            if (!More()) return crs;
        }
    }

    // True when no further record is left: nothing but line ends (an empty line after the last record), and
    // where the layout opens each record with its line end, blanks as well (the leading part of none).
    bool NoRecordRemains() {
        size_t i = pos_;
        for (;;) {
            for (; i < end_; ++i)
                if (!IsLineEnd(buf_[i]) && !(lineEndFirst_ && buf_[i] == ' ')) return false;
            const size_t scanned = i - pos_;
            if (!Fill()) return true;
            i = pos_ + scanned;
        }
    }

    // Skips the blanks at the unread character; returns how many.
    size_t SkipBlanks() {
        size_t n = 0;
        while ((pos_ < end_ || Fill()) && buf_[pos_] == ' ') {
            ++pos_;
            ++n;
        }
        return n;
    }

    // The length of the line end at the unread character (see LineEndHere): 0 at the end of the data,
    // kNoLineEnd where another character stands (a CR alone among them).
    static constexpr size_t kNoLineEnd = static_cast<size_t>(-1);
    size_t LineEndAhead() {
        if (pos_ == end_ && !Fill()) return 0;
        if (!IsLineEnd(buf_[pos_])) return kNoLineEnd;
        size_t crs = 0;
        const size_t n = LineEndHere(crs);
        return n == 0 ? kNoLineEnd : n;
    }

    // Consumes the line end at the unread character, if one stands there.
    void SkipLineEnd() {
        const size_t ending = LineEndAhead();
        if (ending != kNoLineEnd) pos_ += ending;
    }

    bool TakeEndingCarriageReturns(std::string& line);
    FileReadError StopFailure();

    // True when nothing but blanks and line ends is left: such a tail holds no field.
    bool OnlyBlanksRemain() {
        size_t i = pos_;
        for (;;) {
            for (; i < end_; ++i) {
                const char c = buf_[i];
                if (c != ' ' && !IsLineEnd(c)) return false;
            }
            const size_t scanned = i - pos_;
            if (!Fill()) return true;
            i = pos_ + scanned;
        }
    }

    int number_;
    int fd_;
    std::string path_;
    OpenMode mode_;
    bool lineEndFirst_;  // the layout opens each record with its line end
    // Whether the file holds an LF (HoldsLineFeed); without one a CR alone ends its lines (the old Mac form).
    enum class LineFeeds { Unknown, Some, None } lineFeeds_ = LineFeeds::Unknown;
    std::optional<TextSource> source_;  // the file's characters
    std::unique_ptr<char[]> buf_;       // the read buffer: unread data from pos_ to end_, then a stop byte
    size_t bufSize_ = 0;
    size_t pos_ = 0, end_ = 0;
    bool hostEnd_ = false;
    bool stopped_ = false;     // the data stops at a NUL or inside a character: a read beyond it fails
    bool failed_ = false;      // a read ran out of data (the end state of byte and record files)
    bool afterComma_ = false;  // the last separator was a comma: an empty field follows even at the end
    // The fields of the last ReadFields-kind read that begin a further line than the one before them.
    std::vector<FieldLine> lineStarts_;
    bool unended_ = false;  // the last line or field read ran to the end of the data without a line end
    bool endedAtStrayLineFeed_ = false;  // the last record's line ended early at a line break inside a value
    std::string_view lastLineEnd_;       // the line end that ended the last line read ("" without one)
    std::string longLineEnd_;            // its characters, when more than one CR stood before the LF
    int beforeEndingBlanks_ = -1;        // what stands before blanks that end the data (BeforeEndingBlanks)
    int64_t line_ = 1;
    int64_t record_ = 1;
    int64_t recordRead_ = 0;  // the record the last read took or failed in
    // Lines less records up to the record read: 1 where a file of records that open with a line end begins
    // with one, one fewer for each record written on the line of the record before (FixedRecords).
    int64_t leadLines_ = 0;
    // Where the line last read begins in the buffer, and its number, while it may still be put back.
    static constexpr size_t kNoLine = static_cast<size_t>(-1);
    size_t lineStart_ = kNoLine;
    int64_t lineStartNumber_ = 0;
    bool lastWasLine_ = false;  // the last read was a whole-line read
    // The characters of the current line that the buffer has dropped (More), for the place of a NUL.
    int64_t lineCharsDropped_ = 0;
};

}  // namespace zentio
