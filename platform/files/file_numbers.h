#pragma once
// The table of numbered files: opening and closing a number, and the reads and the facts of where its
// reader stands that the readers call it for. The reads of fields are with the field cutting
// (delimited_fields.cpp), GetRecord with the record reading (fixed_records.cpp), so that each read is
// compiled with the steps it runs.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/files/delimited_fields.h"
#include "platform/files/fixed_records.h"
#include "runtime/value.h"

namespace zentio {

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
    bool IsOpen(int n) const { return n >= 1 && n <= kMaxFileNumber && files_[n] != nullptr; }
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
    Standing StandingOf(int n) const {
        if (!IsOpen(n)) return {};
        const OpenFile& f = *files_[n];
        return {true, f.IsRecordFile(), f.LineNumber(), f.LineGoesOn(), f.LineStartsOfLastRead()};
    }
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

    // The reader of fields and lines of file n, for a reader that reads many fields in a row: taken once, its
    // reads and the facts of where it stands (LineNumber, LineGoesOn, ...) are those above without a look-up
    // of the number for each. Valid while the number stays open. Throws FileReadError (NotOpen; WrongMode for
    // a file of records).
    DelimitedFields& FieldReader(int n) const;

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

    // ---- a line feed typed inside a line of CR LF text (line_breaks.h) ----
    // A read of fields or lines that meets one throws FileReadError(LineBreak) naming the line and the
    // characters before the break. A reader whose rules say what a line break inside a value is keeps such
    // breaks instead (SetKeepLineBreaks): each is handed on as a character (an LF) of its
    // field or line, and KeptBreaks names those met since the reader cleared them (ClearKeptBreaks), for
    // the reader to refuse (RefuseBreak) where its rules do not take them.
    void SetKeepLineBreaks(int n, bool keep) { Get(n).KeepLineBreaks(keep); }
    std::span<const KeptBreak> KeptBreaks(int n) const { return Get(n).KeptBreaks(); }
    void ClearKeptBreaks(int n) { Get(n).ClearKeptBreaks(); }
    [[noreturn]] void RefuseBreak(int n, const KeptBreak& b) const { throw Get(n).RefuseBreak(b); }
    // For a reader that joins lines inside a quoted value: the line end of the last line read stands inside
    // quotes, and counts as no line end of the file's lines.
    void LastLineEndInsideQuotes(int n) { Get(n).LastLineEndInsideQuotes(); }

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
    // Where the record last read from file n (a file of fixed-length records) stands in its line, for the
    // message that names it; looks ahead only.
    RecordStart RecordStartOf(int n);

  private:
    OpenFile& Get(int n) const {
        if (!IsOpen(n)) [[unlikely]]
            NotOpen(n);
        return *files_[n];
    }
    [[noreturn]] static void NotOpen(int n);
    DelimitedFields& Fields(int n) const;  // with the field reads, in delimited_fields.cpp
    FixedRecords& Records(int n) const;    // with GetRecord, in fixed_records.cpp
    // Each open number is read by fields and lines (DelimitedFields) or by records (FixedRecords).
    std::array<std::unique_ptr<OpenFile>, kMaxFileNumber + 1> files_;
};

}  // namespace zentio
