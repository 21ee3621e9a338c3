#pragma once
// Numbered input files and the file-system object.
//
// Inputs and side files are read through file numbers (1 the input, 2 to 6 side files, 7 and 8 the dialogs'
// settings files, 9 the earning-code table) in one of three modes:
//   Text   - read by fields or lines; at its end as soon as no unread data remains;
//   Byte   - read by fields or lines as well; at its end only after a read has run out of data;
//   Record - fixed-length records of L characters, line end included, each read by its own line end (see
//            GetRecord); at its end only after a read has found no complete record.
// Every file the program writes goes through FileSystem::CreateTextFile: bytes as given, lines ending in CR
// LF (the files of a conversion run blank the control characters of their lines, TextStream::KeepLinesWhole).
// Text is bytes in Windows-1252 throughout.
//
// Every file read is read as the characters it holds (text_source.h): a file that begins with a byte-order
// mark is decoded into the program's Windows-1252 text before any rule below sees it, so line numbers,
// positions and record lengths count decoded characters; a file without a mark is read byte for byte. Ctrl-Z
// characters that end a file among line ends are no data. A read that reaches a NUL character, or the end of
// a marked file inside a character, fails (FileReadError NulCharacter, CutCharacter) naming the line.
//
// Line ends, alike for line, field and record reads: an LF ends a line, and the CRs right before it belong
// to that line end, so CR LF, LF and the CR CR LF of a text-mode writer may mix in one file (a heading and
// rows written apart, two exports joined). A CR alone ends a line only in a file that holds no LF at all
// (the old Mac form); elsewhere it is a character of its line (of an unquoted field, of a
// fixed-width position), which the writers blank and a number field refuses. CRs at the very end of the
// data end the last line (its LF cut off). Fixed-length records are lines as well: each is read by its own
// line end, never by counting L characters on from the record before.
//
// Quotes: a field whose first character (blanks aside) is a double quote runs to its closing quote, commas
// and line ends included; a doubled double quote inside it is one double quote ("O""Neil" reads O"Neil), and
// "" alone is the empty value (Field::ToValue). A field that does not start with a quote keeps its quotes.
//
// Reading streams through a buffer of 1 MiB (of a smaller file's size), so memory stays flat with the size of
// the input, and a small file costs little more than its size.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/value.h"

namespace zentio {

enum class OpenMode { Text, Byte, Record };

// A file or folder that cannot be opened or created. The kinds are what the operator is told apart.
class FileOpenError : public std::runtime_error {
  public:
    enum class Kind {
        NotFound,          // the folder exists, the file does not
        PathNotFound,      // a folder of the path does not exist
        AccessDenied,      // no permission, or the name is a folder
        AlreadyOpen,       // the file number is in use
        AlreadyExists,     // CreateFolder on an existing folder, CreateTextFile without overwrite
        DriveUnavailable,  // a drive other than C: and Z:
        BadFileNumber,     // outside 1..kMaxFileNumber
        OutsideFolder,     // an output file whose path leaves the folder it must lie in: never created
        Other,             // anything else the host reports (disk full ...)
    };
    FileOpenError(Kind kind, std::string path, const std::string& what, int error = 0)
        : std::runtime_error(what), kind_(kind), path_(std::move(path)), error_(error) {}
    Kind kind() const { return kind_; }
    // The path as the program named it (Windows form).
    const std::string& path() const { return path_; }
    // The host's reason (an errno value), 0 when the failure is the program's own.
    int error() const { return error_; }

  private:
    Kind kind_;
    std::string path_;
    int error_;
};

// A read that cannot deliver what was asked.
class FileReadError : public std::runtime_error {
  public:
    enum class Kind {
        EndOfData,         // no data at all was left for the read
        IncompleteRecord,  // the data ran out after some fields of a record (those were stored)
        NotOpen,           // the file number is not open
        WrongMode,         // records from a text/byte file, or fields/lines from a record file
        Io,                // the host failed the read
        NulCharacter,      // the read reached a NUL character, which no text file holds
        CutCharacter,      // the data of a marked file ends inside a character: the file was cut short
        RecordLength,      // a fixed-length record whose line is longer than its layout by more than
                           // blanks, or whose line ends inside the two leading characters of a layout
                           // that opens with them
        EndsInsideLine,    // a record read over lines ended inside a line that holds further values
    };
    FileReadError(Kind kind, int fileNumber, const std::string& what)
        : std::runtime_error(what), kind_(kind), fileNumber_(fileNumber) {}
    // A read that failed at a point of the file: the line (the record, in a record file) it lies in.
    FileReadError(Kind kind, int fileNumber, std::string path, int64_t line, const std::string& what)
        : std::runtime_error(what),
          kind_(kind),
          fileNumber_(fileNumber),
          path_(std::move(path)),
          line_(line) {}
    Kind kind() const { return kind_; }
    int fileNumber() const { return fileNumber_; }
    // For IncompleteRecord: how many fields of the record were read and stored (have(), the record's count
    // being need()).
    size_t fieldsRead() const { return have_ > 0 ? static_cast<size_t>(have_) : 0; }
    // For NulCharacter, CutCharacter, RecordLength and EndsInsideLine: the file as the program named it, and
    // the line (or record).
    const std::string& path() const { return path_; }
    int64_t line() const { return line_; }
    // The facts of the fault, for the words the run gives it: how many characters (RecordLength) or fields
    // (EndsInsideLine) the record holds and should hold, -1 where not known; the character of the line at
    // which it lies (NulCharacter: the NUL's place, 1 for the first), 0 where not known; for RecordLength,
    // whether the line ends early at a line end of another form than the records' own or inside the
    // characters that open a record (a line break inside the record), and what the line holds past the
    // record's length.
    int64_t have() const { return have_; }
    int64_t need() const { return need_; }
    int64_t column() const { return column_; }
    bool lineBreak() const { return lineBreak_; }
    const std::string& beyond() const { return beyond_; }
    FileReadError& Counts(int64_t have, int64_t need) {
        have_ = have;
        need_ = need;
        return *this;
    }
    FileReadError& AtColumn(int64_t column) {
        column_ = column;
        return *this;
    }
    FileReadError& LineBreak() {
        lineBreak_ = true;
        return *this;
    }
    FileReadError& Beyond(std::string text) {
        beyond_ = std::move(text);
        return *this;
    }

  private:
    Kind kind_;
    int fileNumber_;
    std::string path_;
    int64_t line_ = 0;
    int64_t have_ = -1, need_ = -1, column_ = 0;
    bool lineBreak_ = false;
    std::string beyond_;
};

// The failure of a record of `fields` fields, read over lines, that ends inside line `line` of file
// `fileNumber` (`path`): the line holds further values after the record's last field. Reading on would start
// the next record inside the line and shift every record after it.
FileReadError RecordEndsInsideLine(int fileNumber, std::string path, int64_t line, size_t fields);

// A write or close of an output file that failed (disk full, folder removed ...).
class FileWriteError : public std::runtime_error {
  public:
    FileWriteError(std::string path, const std::string& what, int error = 0)
        : std::runtime_error(what), path_(std::move(path)), error_(error) {}
    const std::string& path() const { return path_; }
    // The host's reason (an errno value: ENOSPC for a full disk), 0 when unknown.
    int error() const { return error_; }

  private:
    std::string path_;
    int error_;
};

// One comma-delimited field as read: its characters (quotes removed, leading blanks skipped, trailing blanks
// of an unquoted field dropped) and whether it was quoted.
struct Field {
    std::string text;
    bool quoted = false;
    // The field read into an untyped value: an unquoted numeric field is a number (0001 gives 1, 8.50 gives
    // 8.5), an empty field is empty, quoted ("") or not, anything else is its text.
    Value ToValue() const;
};

// A comma-delimited field seen where it lies (the same characters and flag as Field), valid until the next
// read of its file number: for readers of large inputs that convert each field themselves.
struct FieldView {
    std::string_view text;
    bool quoted = false;
    Value ToValue() const;  // as Field::ToValue
    // The same into an existing value (its text room reused).
    void AssignTo(Value& v) const;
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

// Where a fixed-length record's line end stands in its layout: after its fields (as a rule), or before them,
// each record opening with the line end of the line before. There every record's two opening characters are
// not used: a line end (blanks before it allowed) or two characters of any kind (a file written without line
// ends).
enum class RecordLineEnd { Last, First };

class OpenFile;  // one open file number (files.cpp)

// The numbered files of a run and of start-up. Owned by the main window's run state; one object serves the
// whole program, as the file numbers did.
class FileNumbers {
  public:
    static constexpr int kMaxFileNumber = 511;

    FileNumbers();
    ~FileNumbers();
    FileNumbers(const FileNumbers&) = delete;
    FileNumbers& operator=(const FileNumbers&) = delete;

    // Opens an existing file for reading. A missing file is never created. recordLength is the record length
    // L for OpenMode::Record (its line end of two characters included, where recordLineEnd says) and ignored
    // otherwise. Throws FileOpenError.
    void Open(int n, std::string_view windowsPath, OpenMode mode, int recordLength = 0,
              RecordLineEnd recordLineEnd = RecordLineEnd::Last);
    // Closing a number that is not open is no error.
    void Close(int n);
    void CloseAll();
    bool IsOpen(int n) const;
    // True when file n is open for fixed-length records.
    bool IsRecordFile(int n) const;
    // The Windows path the number was opened with ("" when not open), for messages.
    std::string PathOf(int n) const;
    // The end test of the file's mode (see the top of this file). Throws FileReadError(NotOpen).
    bool Eof(int n);
    // The number of the line the next read starts on (1 for the first line), for messages naming a line; in
    // a file of fixed-length records, the line of the next record's data.
    int64_t LineNumber(int n) const;
    // The line the last read stood on (the line a whole-line read took, the line the last field read ended
    // on, the record last read), for the message of a fault found in what was read.
    int64_t LastReadLine(int n) const;
    // Where the reader of file n stands, in one look, for the steps around every record: whether the file is
    // open (nothing else is set when not) and read by fixed-length records, the line the next read starts on
    // (LineNumber), and after a read of fields whether its line goes on (LineGoesOn) and which of them begin
    // a further line (LineStartsOfLastRead).
    struct Standing {
        bool open = false;
        bool recordFile = false;
        int64_t line = 0;
        bool lineGoesOn = false;
        std::span<const FieldLine> lineStarts;
    };
    Standing StandingOf(int n) const;
    // True when nothing but blanks and line ends is left of the data after the last read, whatever the
    // file's mode (Eof of a byte file turns true only after a read found nothing): for telling a line that
    // the end of the data cut from one that ends early with more lines after it.
    bool DataEnded(int n);
    // What the line holds after the last field read, up to `most` characters, without reading it: the
    // values after a record's last field, for the message that names them.
    static constexpr size_t kRestShown = 40;
    std::string PeekRestOfLine(int n, size_t most = kRestShown);
    // True when the last line or field read from file n ran to the end of the data without a line end (or
    // ended in a comma there): a last line that lacks its line end, which may have been cut short. For
    // fixed-length records: a last record whose line ends before the layout's length without a line end.
    bool LastReadUnended(int n) const;
    // The characters that ended the last line read by LineInput as the file holds them ("\r\n", "\n",
    // "\r\r\n", "\r"; "" for a last line without one), for a reader that keeps a quoted value over lines.
    std::string_view LastLineEnd(int n) const;
    // True when the data of file n ends in blanks after its last line end, without a line end of their own:
    // the start of a line that begins with blanks, cut off. A field read counts such blanks as no data (as
    // it does blanks and line ends at the end), a line read gives them as a last line without its line end.
    bool EndsInBlankFragment(int n) const;

    // ---- comma-delimited fields ----
    // Reads the next field. Returns false, storing nothing, when no data is left. Trailing line ends and
    // blanks at the end of the file are no data.
    bool ReadField(int n, Field& out);
    // Reads out.size() fields in order. Returns false when no data at all was left (nothing stored); throws
    // FileReadError(IncompleteRecord) after storing the fields read when the data ran out in between.
    bool ReadFields(int n, std::span<Field> out);
    // The same, the fields as views (valid until the next read of file n), without copying them.
    bool ReadFieldViews(int n, std::span<FieldView> out);
    // The same, each field as an untyped value (Field::ToValue).
    bool ReadValues(int n, std::span<Value> out);
    // Reads and drops `count` fields (a throw-away target); same end rules as ReadFields.
    bool SkipFields(int n, size_t count);

    // ---- the end of a record read over lines ----
    // The field reads above go on across line ends as across commas, so a record may run over lines. Where
    // it ends, its line must end too: a line that holds values after the record's last field (an extra
    // separator, or the empty fields a spreadsheet program pads at the end of every line when it saves a CSV
    // again, `...,U2,U3,,`) would make the next read start inside it and shift every record after it.
    // True when the last field read was followed by a comma: its line holds at least one more value (an
    // empty one at the least). False after a field that ended its line or the data.
    bool LineGoesOn(int n) const;
    // The fields of the last ReadFields, ReadFieldViews, ReadValues or SkipFields of file `n` that begin a
    // further line than the field before them (a record written over lines), each with that line; empty for a
    // record on one line.
    std::span<const FieldLine> LineStartsOfLastRead(int n) const;
    // The end of a record of `fields` fields: throws RecordEndsInsideLine (FileReadError, naming the line)
    // when the line goes on after the field last read. Every reader that reads a fixed number of fields per
    // record over lines ends each record with this step, unless its rules say what the rest of such a line
    // is (dropped, or a column of their own), which it then reads as they say.
    void EndRecord(int n, size_t fields);

    // ---- whole lines ----
    // Reads the characters up to the next line end into `out`; the line end is consumed, not stored. A last
    // line without a line end is a line. Returns false, storing nothing, when no data is left.
    bool LineInput(int n, std::string& out);
    // Puts back the line that the last read of file n took (a LineInput that returned a line, with no read
    // in between): the next read, of a line or of fields, starts at that line's first character, and line
    // numbers count from it again. For readers whose rules read a line ahead and then find that it is not
    // the line they looked for: it is read again as the line it is. Throws std::logic_error otherwise.
    void UnreadLine(int n);

    // ---- fixed-length records (OpenMode::Record) ----
    // Reads the next record into `out`: the L - 2 characters of the layout's fields, read up to the record's
    // own line end, and CR LF in the line end's place (before the fields where the layout opens with it), so
    // layouts keep their widths whatever ends the line: CR LF, LF alone, CR CR LF (all CRs right before the
    // LF), CR alone in a file without LF, and in any mix. Blanks between the fields and the line end pad the
    // line and are dropped. A line that ends before the layout's length holds blanks in the positions it
    // does not reach (its trailing blanks trimmed, as editors and exporters save such files). A last line
    // without its line end is a record unless it ends before position `reads`, the last position of the
    // record that its layout reads (counted from 1 over the record as handed on, a leading line end
    // included): then the data was cut inside it (Incomplete). A line longer by more than blanks is no
    // record: the read throws FileReadError(RecordLength) naming the record.
    // Where the layout opens with the line end, every record's leading part is a line end (blanks before it
    // allowed) or two characters of any kind on its line, handed on as they stand; the fields run to the
    // layout's length or to the next line end. Lines that are empty (and there, blank) after the last record
    // are no data, and a file holding only the first record's leading part holds no record.
    // The records' own line end is that of the records around the line, not of the file as a whole (a file
    // of two exports joined, or with a heading written apart, ends some records in CR LF and others in LF
    // alone). An LF alone (no CR before it) that ends a line early is a line break inside a value where the
    // line after it is the rest of the same record: the two fit the layout's length, and either hold it
    // exactly between them (a record written at its length, split in two) or the lines around them end in
    // CR LF, none in LF alone (the line before the LF, the rest's own line end; the first record has no line
    // before it, and the last rest may have no line end: the other tells); and the line before the LF does
    // not show a whole record (`whole`): a line that holds every field its layout reads ends its record
    // there, whatever follows. Where such an LF ends the line before position `reads`, or the rest after it
    // ends there, the read throws FileReadError(RecordLength) naming the record, never hands on the two parts
    // as records. Everywhere else an LF ends a record, trimmed or not (a lone LF with nothing after it ends
    // the last one). The look goes no further than the line after the LF, and a file without any CR LF needs
    // none.
    static constexpr size_t kReadsWholeRecord = static_cast<size_t>(-1);
    RecordRead GetRecord(int n, std::string& out, size_t reads = kReadsWholeRecord,
                         WholeRecordShown whole = {});
    // Whether the record last read ended before its layout's length at a line break inside a value, as the
    // read above tells one (for a layout whose reader tells by the record's values where it was cut).
    bool LastRecordEndedAtStrayLineFeed(int n);

  private:
    OpenFile& Get(int n) const;
    std::array<std::unique_ptr<OpenFile>, kMaxFileNumber + 1> files_;
};

// A character no line of an output file can carry: below 32 other than tab (a line break, NUL, Ctrl-Z and the
// other control characters). Written into a line, it would split the line or corrupt it.
// The rule is written once, for one character and for a block of them alike: `c` is an unsigned char, or a
// vector of them (the line writer tests 16 characters at a time), and the result is non-zero where it holds.
template <class C>
constexpr auto BreaksLineWhere(C c) {
    return (c < 32) & (c != '\t');
}
constexpr bool BreaksLine(char c) {
    return BreaksLineWhere(static_cast<unsigned char>(c)) != 0;
}
// Writes a blank in place of each such character of [begin, end).
void BlankLineBreakers(char* begin, char* end);

// The room a disk has left, for trying the program against a disk that fills up: the streams given one
// DiskRoom share it, and a write that does not fit writes what fits and then fails as on a full disk
// (ENOSPC). Streams without one write as far as the host lets them.
class DiskRoom {
  public:
    explicit DiskRoom(uint64_t bytes) : left_(bytes) {}
    // How many of `n` bytes fit; those are taken from the room.
    size_t Take(size_t n);

  private:
    std::atomic<uint64_t> left_;
};

// An output text file, written through a buffer. Closing flushes it; destruction closes it. A stream created
// by FileSystem::ReplaceTextFile writes a temporary file that Close() renames over the target; destroyed
// without Close() it is discarded and the old file stays as it was.
// A stream that grows past one block (1 MiB) hands its full blocks to a writer thread of its own, so the
// run goes on building lines while the file is written; a write that failed there is thrown by the next
// write call that hands over a block, or by Close. Memory stays at two blocks per stream.
class TextStream {
  public:
    TextStream();
    ~TextStream();
    TextStream(TextStream&& other) noexcept;
    TextStream& operator=(TextStream&& other) noexcept;
    TextStream(const TextStream&) = delete;
    TextStream& operator=(const TextStream&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // The bytes of `line`, then CR LF. Throws FileWriteError, or std::logic_error when not open.
    void WriteLine(std::string_view line);
    // The bytes as given, without a line end.
    void Write(std::string_view text);
    // A stream of records, one a line (the files of a conversion run): WriteLine and Write put a blank in
    // place of each character of their text that BreaksLine, so that no value splits its line; the CR LF that
    // WriteLine adds stays. Writers that build lines in place (Room, Commit) blank such characters
    // themselves. The stream keeps the setting when it is moved.
    void KeepLinesWhole() { wholeLines_ = true; }
    // Flushes and closes (a replacing stream renames over its target now). Closing a closed stream does
    // nothing. Throws FileWriteError when the data cannot be written.
    void Close();
    // The Windows path the stream was created with.
    const std::string& Path() const { return windowsPath_; }

    // The disk room the stream writes into (see DiskRoom); set before the first write.
    void SetRoom(std::shared_ptr<DiskRoom> room) { room_ = std::move(room); }

    // In-place writing, for writers that build their lines straight into the stream: Room(n) gives space for
    // n more bytes after what was written; Grow(at, n) space for n more bytes after `at`, a place in the room
    // given (a line being built, kept), and returns where `at` now stands; Commit(end) takes the bytes up to
    // `end` (line ends included). Throws as WriteLine does.
    char* Room(size_t n) {
        if (size_ - used_ < n || !IsOpen()) MakeRoom(n);
        return buffer_.get() + used_;
    }
    char* Grow(char* at, size_t n);
    void Commit(const char* end) {
        used_ = static_cast<size_t>(end - buffer_.get());
        if (used_ >= kSendAt) Send();
    }

  private:
    friend class FileSystem;
    friend class PendingFiles;
    class Sender;                                       // the background writer of a large stream
    static constexpr size_t kSendAt = size_t{1} << 20;  // a full block goes to the file

    void MakeRoom(size_t n);
    void Send();
    void Flush();
    void Discard() noexcept;

    int fd_ = -1;
    std::string windowsPath_;
    std::string hostPath_;
    std::string tempPath_;  // set for a replacing stream
    std::unique_ptr<char[]> buffer_;
    size_t used_ = 0, size_ = 0;
    std::shared_ptr<DiskRoom> room_;  // before the sender, which writes into it until it is gone
    std::unique_ptr<Sender> sender_;
    bool wholeLines_ = false;
};

// The file-system object: existence tests, folders, output text files. Paths are Windows paths.
class FileSystem {
  public:
    bool FolderExists(std::string_view windowsPath) const;
    bool FileExists(std::string_view windowsPath) const;
    // Creates one folder (its parent must exist). Throws FileOpenError (AlreadyExists, PathNotFound ...).
    void CreateFolder(std::string_view windowsPath) const;
    // Creates an empty text file, replacing an existing one when `overwrite` is true. Throws FileOpenError.
    TextStream CreateTextFile(std::string_view windowsPath, bool overwrite = true) const;
    // For the program's own stored files: writes a temporary file beside the target that Close() renames over
    // it, so a failed or abandoned write never leaves a half-written file. Throws FileOpenError.
    TextStream ReplaceTextFile(std::string_view windowsPath) const;
};

}  // namespace zentio
