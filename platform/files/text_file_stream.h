#pragma once
// A text file read as a stream of its characters, for readers that take a std::istream (the earning-code
// table).
#include <istream>
#include <memory>
#include <string_view>

namespace zentio {

// The file's characters by the rules of numbered files (decoded by its byte-order mark, trailing Ctrl-Z
// characters left out; see files.h). A read that reaches a NUL character, or the end of a marked file inside
// a character, throws FileReadError (NulCharacter, CutCharacter) naming the line (CR, LF and CR LF each end
// one); a failed host read throws FileReadError (Io). The end of the data is the stream's end of file.
class TextFileStream : public std::istream {
  public:
    // Opens an existing file; throws FileOpenError as FileNumbers::Open does.
    explicit TextFileStream(std::string_view windowsPath);
    ~TextFileStream() override;
    TextFileStream(const TextFileStream&) = delete;
    TextFileStream& operator=(const TextFileStream&) = delete;

  private:
    class Buffer;
    std::unique_ptr<Buffer> buffer_;
};

}  // namespace zentio
