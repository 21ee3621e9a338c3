#pragma once
// One open file number: the read buffer over the host file, where the reader stands in it, whole-line reads,
// the read errors of data that stops early, and the one judgement of line ends that every read asks
// (LineEndAt). The readers of fields (delimited_fields.h) and of fixed-length records (fixed_records.h) are
// built on it.
//
// Line ends, alike for line, field and record reads: an LF ends a line, and the CRs right before it belong
// to that line end, so CR LF, LF and the CR CR LF of a text-mode writer may mix in one file (a heading and
// rows written apart, two exports joined). An LF alone typed inside a line of CR LF text is no line end: the
// CR LF line ends around it tell it from a part written with LF (line_breaks.h), and a read of fields or
// lines that takes one fails there (FileReadError LineBreak) unless its reader keeps such breaks as
// characters (LineEndKind::Break). A CR alone ends a line only in a file that holds no LF at all
// (the old Mac form); elsewhere it is a character of its line (of an unquoted field, of a fixed-width
// position), which the writers blank and a number field refuses. CRs at the very end of the data end the
// last line (its LF cut off). Fixed-length records are lines as well: each is read by its own line end,
// never by counting L characters on from the record before.
//
// Words used by the readers:
//   stop byte  - the LF written right after the data in the read buffer, so a scan ends there at the latest
//                without testing for the end of the data at every byte (it is no character of the data);
//   scan room  - the kScanRoom bytes of the buffer after the stop byte, which a 16-byte look may read;
//   look-ahead - unread bytes kept in the buffer ahead of a record cut where it lies (kCutLookAhead);
//   cut        - fields taken where they lie in the buffer, as views, instead of copied out one by one; a
//                cut gives up, touching nothing, wherever the field-by-field read ("the long way") must
//                judge: quotes it does not take, the end of the data read so far, a line end that the data
//                read so far does not decide.
#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/files/byte_search.h"
#include "platform/files/file_errors.h"
#include "platform/files/host_files.h"
#include "platform/files/line_breaks.h"
#include "platform/files/text_source.h"

namespace zentio {

enum class OpenMode { Text, Byte, Record };

// A line break inside a line (line_breaks.h) that a read handed on as a character, where the reader keeps
// such breaks: the line it breaks (as an editor counts lines), the characters before it on that line and
// their text, and for a line read its place in the line read.
struct KeptBreak {
    int64_t line = 0;
    int64_t column = 0;
    std::string before;
    size_t at = 0;
    int64_t place = 0;  // its place in the file's characters
};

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

// What the characters at a CR or LF of the data are, as OpenFile::LineEndAt judges them. Every kind but Ends
// sends a cut the long way.
enum class LineEndKind : unsigned char {
    Ends,       // a line end of `length` characters
    NoEnd,      // `length` CRs alone: characters of their line
    Undecided,  // the data read so far does not tell, and the look may not read on: the long way asks again
    Break,      // an LF alone that breaks its line (line_breaks.h): a read that takes it calls KeepBreak
};

// The characters a line end is made of: an LF with the CRs right before it (or CRs that end the data, their
// LF cut off), an LF alone, a CR alone in a file without any LF; None where no line end stands.
enum class LineEndForm : unsigned char { None, CrLf, Lf, Cr };

struct LineEnd {
    LineEndKind kind;
    LineEndForm form;
    size_t length;
};

// How far LineEndAt may look: at the data read so far only (the cuts where fields lie), or on into the rest
// of the file where that decides.
enum class LineEndLook : bool { ReadSoFar, ReadsOn };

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
class OpenFile {
  public:
    OpenFile(int number, int fd, std::string windowsPath, OpenMode mode, RecordLineEnd recordLineEnd);
    virtual ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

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
        if (lastWasLine_) return lastLineOfRead_;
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

    // Lone LFs among CR LF lines (line_breaks.h). A read that meets one that breaks its line throws
    // LineBreakInLine, unless the reader keeps such breaks: then the break is handed on as a character of its
    // line or field, and KeptBreaks names each one met since the reader last cleared them.
    void KeepLineBreaks(bool keep) { keepBreaks_ = keep; }
    std::span<const KeptBreak> KeptBreaks() const { return kept_; }
    void ClearKeptBreaks() { kept_.clear(); }
    FileReadError RefuseBreak(const KeptBreak& b) const {
        return LineBreakInLine(number_, path_, b.line, b.column, b.before);
    }
    // The line end of the last line read stands inside a quoted value that the reader keeps over lines: it
    // ends no stretch of the rule.
    void LastLineEndInsideQuotes() { firstCrLf_ = firstCrLfBeforeLine_; }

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
    // The readers built on this class (DelimitedFields, FixedRecords) see the data held through the looks
    // below, which move nothing, and move where the reader stands only through the steps further down, so
    // that the facts of where it stands (the unread character and its line, how the last read ended, the
    // fields of a record that begin a further line, the record last read) change together, in this class.

    // Inputs run to a million lines; read them 1 MiB at a time.
    static constexpr size_t kReadChunk = size_t{1} << 20;
    static constexpr size_t kCutLookAhead = size_t{1} << 16;  // unread bytes kept ahead of a record cut
    static_assert(kScanRoom >= 16, "a 16-byte look that starts at the stop byte stays in the buffer");

    static bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

    // ---- Looks at the data held ----
    // A pointer into the buffer holds until the buffer reads on (Fill, More, Reaches, and the steps that
    // read on): a scan that reads on counts in characters past the unread one.

    const char* Unread() const { return buf_.get() + pos_; }    // the unread character
    const char* StopByte() const { return buf_.get() + end_; }  // right after the data held
    size_t Held() const { return end_ - pos_; }                 // the unread characters held
    // The character `ahead` characters past the unread one, which the buffer holds.
    char At(size_t ahead) const {
        assert(pos_ + ahead <= end_);
        return buf_[pos_ + ahead];
    }
    // Whether the character `ahead` characters past the unread one is held, reading on for it where the
    // unread characters end right before it (false at the end of the data).
    bool Reaches(size_t ahead) { return pos_ + ahead < end_ || More(); }
    // Whether the data held runs to the end of the data.
    bool AllDataHeld() const { return hostEnd_; }
    // The byte after the data is the stop byte, and the scan room follows it (byte_search.h).
    bool StopByteStands() const { return buf_[end_] == '\n' && end_ < bufSize_; }

    // Appends more of the data behind the unread characters; false at the end of the data. A read that needs
    // characters beyond a NUL, or beyond the end of a marked file inside a character, fails there.
    bool Fill() {
        if (More()) return true;
        if (stopped_) throw StopFailure();
        return false;
    }
    // Fill without the failure, for reads that only look ahead: the read that needs the characters fails.
    bool More();
    int Peek() {
        if (pos_ < end_ || Fill()) return static_cast<unsigned char>(buf_[pos_]);
        return -1;
    }
    // Reads on where fewer than kCutLookAhead unread characters are held, so that a record cut where it lies
    // rarely meets the end of the data read so far.
    void KeepLookAhead() {
        if (!hostEnd_ && end_ - pos_ < kCutLookAhead) More();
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

    // Whether the data from the first character the buffer holds on, then the rest of the file (read once),
    // holds a CR LF; a CR that ends the buffer and an LF that opens the data ahead are one too.
    bool DataHoldsCrLf();

    int Number() const { return number_; }
    // The line of the unread character (a file of fields or lines).
    int64_t CurrentLine() const { return line_; }
    // The record the next record read takes, and the record the last one took or failed in.
    int64_t RecordNumber() const { return record_; }
    int64_t LastRecordNumber() const { return recordRead_; }
    // The layout opens each record with the line end of the line before.
    bool LineEndFirst() const { return lineEndFirst_; }
    // A CR LF line end has been read: an LF alone after it may break its line.
    bool CrLfNoted() const { return firstCrLf_ != kNowhere; }

    // ---- The one judgement of a line end ----

    // The one judgement of a line end (the rules at the top of this file): what the CR or LF `ahead`
    // characters past the unread one is. An LF ends a line (CrLf with the CRs right before it, which this
    // step has already counted where it met the first of them). At a CR: in a file without any LF it ends
    // a line alone; elsewhere the CRs up to the next other character end a line with the LF that follows
    // them, or at the very end of the data (its LF cut off), and are characters of their line before
    // anything else. Every read asks here, the cuts with LineEndLook::ReadSoFar: they go the long way unless
    // the answer is Ends. Looks ahead only: a NUL after the line end belongs to the next line, whose read
    // fails on it. Defined in line_end_step.h, which the readers include.
    template <LineEndLook look>
    LineEnd LineEndAt(size_t ahead);

    // The line end at the unread character (LineEndAt): Ends with no characters at the end of the data,
    // NoEnd where another character stands (a CR alone among them).
    LineEnd LineEndAhead();

    // The line break `at` characters past the unread one, which a read takes: the read fails there
    // (LineBreakInLine), or where the reader keeps such breaks it is noted once (KeptBreaks) and handed on as
    // a character of its line. A look ahead that meets one takes it for a character and moves nothing.
    void KeepBreak(size_t at);

    // ---- Where the reader stands: moved only by these steps ----

    // The read a step stands for: of fields one at a time (ReadField), or of a record (ReadFields and its
    // kin), which notes the fields that begin a further line anew.
    enum class ReadKind : bool { Field, Record };
    // How a read of fields ended: at a comma (an empty field follows, even at the end of the data), at a
    // line end, or at the end of the data.
    enum class ReadEnd : unsigned char { Comma, LineEnd, DataEnd };

    // The start of a read of fields: no line to put back (UnreadLine) after it, and a record read notes anew
    // the fields that begin a further line.
    void BeginRead(ReadKind kind) {
        lineStart_ = kNoLine;
        lastWasLine_ = false;
        if (kind == ReadKind::Record) lineStarts_.clear();
    }
    // A field begins after the separator before it: no empty field is left pending.
    void BeginField() { afterComma_ = false; }
    // `n` characters of the line being read are taken (or dropped).
    void Pass(size_t n) {
        assert(n <= end_ - pos_);
        pos_ += n;
    }
    // `n` characters are passed or taken into a value: each LF among them (inside quotes, or a line break
    // kept) begins the editor's next line.
    void PassOverLines(size_t n) {
        assert(n <= end_ - pos_);
        line_ += std::count(buf_.get() + pos_, buf_.get() + pos_ + n, '\n');
        pos_ += n;
    }
    // The blanks and line ends that end the data (OnlyBlanksRemain) are passed: no field, no line.
    void PassToDataEnd() { pos_ = end_; }
    // A field of the record being read begins a further line than the one before it.
    void NoteLineStart(FieldLine start) { lineStarts_.push_back(start); }
    // Where a read of fields leaves the reader: at `next` (past its comma or line end), on line `line`, its
    // read ended as `end`. `firstCrLf`: the first CR LF line end the read passed, where the read looked at
    // the line ends it passed without noting them (a cut: one it looks at may stand inside quotes).
    void EndRead(const char* next, int64_t line, ReadEnd end, const char* firstCrLf = nullptr) {
        assert(next >= Unread() && next <= StopByte() && line >= line_);
        if (firstCrLf != nullptr) NoteCrLf(static_cast<size_t>(firstCrLf - buf_.get()));
        pos_ = static_cast<size_t>(next - buf_.get());
        line_ = line;
        afterComma_ = end == ReadEnd::Comma;
        unended_ = end == ReadEnd::DataEnd;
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

    // A read that ran out of data: the end state of files of bytes and records.
    bool Fail() {
        failed_ = true;
        return false;
    }

    // The start of a record read: false, the reader at its end (Fail), where no further record is left.
    bool BeginRecordRead() {
        recordRead_ = record_;
        if (NoRecordRemains()) return Fail();
        unended_ = false;
        endedAtStrayLineFeed_ = false;
        return true;
    }
    // Where the layout opens each record with the line end before it, the record being read opens with a
    // line end, on a line of its own (the first one, at the start of the file, puts every record a line
    // further down); or with two characters of the line of the record before, on which it stands then.
    void NoteRecordOpensLine() {
        if (record_ == 1) leadLines_ = 1;
    }
    void NoteRecordSharesLine() {
        if (record_ > 1) --leadLines_;
    }
    // A record read took its record: its line ran to the end of the data without a line end (`unended`),
    // or ended early at a line break inside a value (`strayLineFeed`).
    void EndRecord(bool unended, bool strayLineFeed) {
        unended_ = unended;
        endedAtStrayLineFeed_ = strayLineFeed;
        ++record_;
    }

  private:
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
    // Whether the rest of the file ahead of the buffer holds `what`, `tail` (the end of the data held) before
    // it (TextSource::HoldsAhead); false where the data held runs to its end.
    bool AheadHolds(std::string_view what, std::string_view tail);

    // For LineEndAt: whether an LF alone (no CR right before it) may be a line break inside its line
    // (line_breaks.h), so that the rule must judge it: only after a CR LF line end was read, and never in a
    // part at the end that the rule found written with LF, nor in a file of fixed-length records (their
    // reading tells a break by their layout).
    // Places count the file's characters (dropped_ and an offset into the buffer), so that what a look ahead
    // has seen decides only for the LFs after it.
    bool LoneLineFeedAsks(size_t at) const {
        if (firstCrLf_ == kNowhere) [[likely]]
            return false;  // no CR LF line end read yet: every LF ends a line
        const int64_t place = dropped_ + static_cast<int64_t>(pos_ + at);
        return firstCrLf_ < place && place < lfTailFrom_ && mode_ != OpenMode::Record;
    }
    // A CR LF line end `at` characters into the buffer.
    void NoteCrLf(size_t at) { firstCrLf_ = std::min(firstCrLf_, dropped_ + static_cast<int64_t>(at)); }
    // The rule for the LF alone `at` characters past the unread one: true where it ends its line.
    bool LoneLineFeedEnds(size_t at);

    FileReadError StopFailure();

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
    int64_t lastLineOfRead_ = 0;  // the last line a whole-line read took (a line break kept makes it two)
    bool lastWasLine_ = false;    // the last read was a whole-line read
    // The characters of the current line that the buffer has dropped (More), for the place of a NUL.
    int64_t lineCharsDropped_ = 0;
    char prevByte_ = '\n';  // the character right before buf_[0] ('\n' at the start of the data)
    int64_t dropped_ = 0;   // the characters the buffer has dropped before buf_[0]
    // The rule of lone LFs: whether a CR LF line end was read (before the line last read began), whether the
    // data ends in a part written with LF that the reader has reached, the data's last character, and the
    // breaks kept since the reader cleared them.
    static constexpr int64_t kNowhere = INT64_MAX;
    int64_t firstCrLf_ = kNowhere;  // the place of the first CR LF line end seen
    int64_t firstCrLfBeforeLine_ = kNowhere;
    int64_t lfTailFrom_ = kNowhere;  // the place of an LF from which on the data is a part written with LF
    int lastChar_ = -1;
    bool keepBreaks_ = false;
    std::vector<KeptBreak> kept_;
};

}  // namespace zentio
