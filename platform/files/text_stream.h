#pragma once
// The output streams: every file the program writes, written through a buffer (and for a large file by a
// writer thread of its own), lines ending in CR LF.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zentio {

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

}  // namespace zentio
