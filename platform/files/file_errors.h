#pragma once
// The failures of the file layer: a file that cannot be opened, a read that cannot deliver what was asked,
// a write that failed. Each carries its kind and its facts; the run words them for the operator.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace zentio {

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
        LineBreak,         // an LF alone breaks a line of text whose lines end in CR LF (line_breaks.h)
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
    // For NulCharacter, CutCharacter, RecordLength, EndsInsideLine and LineBreak: the file as the program
    // named it, and the line (or record).
    const std::string& path() const { return path_; }
    int64_t line() const { return line_; }
    // The facts of the fault, for the words the run gives it: how many characters (RecordLength) or fields
    // (EndsInsideLine) the record holds and should hold, -1 where not known; the character of the line at
    // which it lies (NulCharacter: the NUL's place, 1 for the first), 0 where not known; for RecordLength,
    // whether the line ends early at a line end of another form than the records' own or inside the
    // characters that open a record (a line break inside the record), and what the line holds past the
    // record's length. For LineBreak: the column is the number of characters before the break on its line,
    // and beyond() their text.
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

}  // namespace zentio
