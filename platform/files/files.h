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
// Line ends: one rule for line, field and record reads, judged in one step (open_file.h).
//
// Quotes: a field whose first character (blanks aside) is a double quote runs to its closing quote, commas
// and line ends included; a doubled double quote inside it is one double quote ("O""Neil" reads O"Neil), and
// "" alone is the empty value (Field::ToValue). A field that does not start with a quote keeps its quotes.
//
// Reading streams through a buffer of 1 MiB (of a smaller file's size), so memory stays flat with the size of
// the input, and a small file costs little more than its size.
#include <string_view>

#include "platform/files/file_errors.h"
#include "platform/files/file_numbers.h"
#include "platform/files/text_stream.h"

namespace zentio {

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
