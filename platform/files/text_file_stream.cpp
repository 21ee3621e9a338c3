#include "platform/files/text_file_stream.h"

#include <unistd.h>

#include <array>
#include <optional>
#include <streambuf>
#include <string>
#include <system_error>

#include "platform/files/host_files.h"
#include "platform/files/open_file.h"
#include "platform/files/text_source.h"

namespace zentio {

// The stream buffer of TextFileStream: the file's characters a chunk at a time, counting the line ends it
// hands on so that a stop can name its line.
class TextFileStream::Buffer : public std::streambuf {
  public:
    explicit Buffer(const std::string& windowsPath) : path_(windowsPath), fd_(OpenForReading(windowsPath)) {
        try {
            source_.emplace(fd_, ReadTextLayout(fd_));
        } catch (const std::system_error& e) {
            ::close(fd_);
            throw FileOpenError(FileOpenError::Kind::Other, path_, Describe(e.what(), path_));
        }
    }
    ~Buffer() override { ::close(fd_); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

  protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        size_t got = 0;
        try {
            got = source_->Read(chunk_.data(), chunk_.size());
        } catch (const std::system_error& e) {
            throw FileReadError(FileReadError::Kind::Io, 0, path_, lineEnds_ + 1, Describe(e.what(), path_));
        }
        if (got == 0) {
            if (source_->stop() == TextStop::None) return traits_type::eof();
            const int64_t line = lineEnds_ + 1;
            throw StopAt(source_->stop(), 0, path_, line, "line " + std::to_string(line), column_ + 1);
        }
        for (size_t i = 0; i < got; ++i) {
            const char c = chunk_[i];
            lineEnds_ += c == '\r' || (c == '\n' && !afterCarriageReturn_);
            afterCarriageReturn_ = c == '\r';
            column_ = c == '\r' || c == '\n' ? 0 : column_ + 1;
        }
        setg(chunk_.data(), chunk_.data(), chunk_.data() + got);
        return traits_type::to_int_type(*gptr());
    }

  private:
    std::string path_;
    int fd_;
    std::optional<TextSource> source_;
    std::array<char, 1 << 16> chunk_;
    int64_t lineEnds_ = 0;  // in the characters handed on
    int64_t column_ = 0;    // the characters handed on after the last line end
    bool afterCarriageReturn_ = false;
};

TextFileStream::TextFileStream(std::string_view windowsPath)
    : std::istream(nullptr), buffer_(std::make_unique<Buffer>(std::string(windowsPath))) {
    rdbuf(buffer_.get());
    exceptions(std::ios::badbit);  // a failed read reaches the reader as what it is
}

TextFileStream::~TextFileStream() = default;

}  // namespace zentio
