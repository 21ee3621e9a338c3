#include "platform/files/text_stream.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/files/file_errors.h"
#include "platform/files/host_files.h"

namespace zentio {

namespace {

constexpr size_t kLineRoom = size_t{1} << 16;  // beyond a full output block, room for a line being built

// Writes all `size` bytes; returns 0 or the errno of the failure. With a disk room, only what fits is
// written and the rest fails as on a full disk.
int WriteAll(int fd, const char* data, size_t size, DiskRoom* room) {
    size_t done = 0;
    const size_t fits = room ? room->Take(size) : size;
    while (done < fits) {
        const ssize_t put = ::write(fd, data + done, fits - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<size_t>(put);
    }
    return fits < size ? ENOSPC : 0;
}

FileWriteError WriteFailure(int err, const std::string& windowsPath) {
    return FileWriteError(
        windowsPath, Describe(std::string("Cannot write (") + std::strerror(err) + ")", windowsPath), err);
}

}  // namespace

size_t DiskRoom::Take(size_t n) {
    uint64_t left = left_.load();
    for (;;) {
        const uint64_t take = std::min<uint64_t>(left, n);
        if (left_.compare_exchange_weak(left, left - take)) return static_cast<size_t>(take);
    }
}

// The writer thread of a large stream: takes one full block at a time and writes it while the run fills the
// other. The first failed write is kept (its errno) and every later block is dropped; the run thread learns
// of it at its next hand-over or at Close.
class TextStream::Sender {
  public:
    Sender(int fd, DiskRoom* room) : fd_(fd), room_(room), thread_([this] { Run(); }) {}
    ~Sender() {
        {
            std::lock_guard<std::mutex> lock(m_);
            stop_ = true;
        }
        cv_.notify_all();
        thread_.join();
    }
    Sender(const Sender&) = delete;
    Sender& operator=(const Sender&) = delete;

    // Waits until the block in flight is written; returns the errno of a failed write (0 when all went out).
    int Wait() {
        std::unique_lock<std::mutex> lock(m_);
        cv_.wait(lock, [this] { return !busy_; });
        return error_;
    }
    // Hands over `block` (its first `size` bytes) after the previous one is written; `block` gets back the
    // previous block's buffer (or null) for refilling. Returns the errno of an earlier failed write, in which
    // case nothing was handed over.
    int Hand(std::unique_ptr<char[]>& block, size_t size, size_t capacity) {
        std::unique_lock<std::mutex> lock(m_);
        cv_.wait(lock, [this] { return !busy_; });
        if (error_ != 0) return error_;
        std::swap(block, inFlight_);
        std::swap(capacity, inFlightCapacity_);
        inFlightSize_ = size;
        spareCapacity_ = capacity;
        busy_ = true;
        lock.unlock();
        cv_.notify_all();
        return 0;
    }
    // The capacity of the buffer Hand() gave back.
    size_t SpareCapacity() const { return spareCapacity_; }

  private:
    void Run() {
        std::unique_lock<std::mutex> lock(m_);
        for (;;) {
            cv_.wait(lock, [this] { return busy_ || stop_; });
            if (!busy_) return;
            const char* data = inFlight_.get();
            const size_t size = inFlightSize_;
            lock.unlock();
            const int err = WriteAll(fd_, data, size, room_);
            lock.lock();
            if (err != 0 && error_ == 0) error_ = err;
            busy_ = false;
            cv_.notify_all();
        }
    }

    int fd_;
    DiskRoom* room_;  // held by the stream, which outlives its sender
    std::mutex m_;
    std::condition_variable cv_;
    std::unique_ptr<char[]> inFlight_;
    size_t inFlightSize_ = 0, inFlightCapacity_ = 0, spareCapacity_ = 0;
    bool busy_ = false, stop_ = false;
    int error_ = 0;
    std::thread thread_;  // last: starts once the members above exist
};

TextStream::TextStream() = default;

TextStream::~TextStream() {
    if (!IsOpen()) return;
    if (!tempPath_.empty()) {
        Discard();
        return;
    }
    try {
        Close();
    } catch (const FileWriteError&) {
        // Nowhere to report from a destructor; callers that care close explicitly.
    }
}

TextStream::TextStream(TextStream&& other) noexcept
    : fd_(other.fd_),
      windowsPath_(std::move(other.windowsPath_)),
      hostPath_(std::move(other.hostPath_)),
      tempPath_(std::move(other.tempPath_)),
      buffer_(std::move(other.buffer_)),
      used_(other.used_),
      size_(other.size_),
      room_(std::move(other.room_)),
      sender_(std::move(other.sender_)),
      wholeLines_(other.wholeLines_) {
    other.fd_ = -1;
    other.tempPath_.clear();
    other.used_ = other.size_ = 0;
}

TextStream& TextStream::operator=(TextStream&& other) noexcept {
    if (this != &other) {
        TextStream previous(std::move(*this));  // closed at the end of this block
        fd_ = other.fd_;
        windowsPath_ = std::move(other.windowsPath_);
        hostPath_ = std::move(other.hostPath_);
        tempPath_ = std::move(other.tempPath_);
        buffer_ = std::move(other.buffer_);
        used_ = other.used_;
        size_ = other.size_;
        sender_ = std::move(other.sender_);
        room_ = std::move(other.room_);
        wholeLines_ = other.wholeLines_;
        other.fd_ = -1;
        other.tempPath_.clear();
        other.used_ = other.size_ = 0;
    }
    return *this;
}

void TextStream::MakeRoom(size_t n) {
    if (!IsOpen()) throw std::logic_error("write to a closed text stream: " + windowsPath_);
    Grow(buffer_.get() + used_, n);
}

char* TextStream::Grow(char* at, size_t n) {
    const size_t keep = static_cast<size_t>(at - buffer_.get());
    if (size_ - keep >= n) return at;
    // A block plus room for the longest ordinary line; a longer line grows the buffer.
    const size_t size = std::max(kSendAt + kLineRoom, keep + n);
    std::unique_ptr<char[]> bigger = std::make_unique_for_overwrite<char[]>(size);
    if (keep > 0) std::memcpy(bigger.get(), buffer_.get(), keep);
    buffer_ = std::move(bigger);
    size_ = size;
    return buffer_.get() + keep;
}

void BlankLineBreakers(char* begin, char* end) {
    for (char* p = begin; p != end; ++p)
        if (BreaksLine(*p)) *p = ' ';
}

void TextStream::Write(std::string_view text) {
    char* p = Room(text.size());
    if (!text.empty()) std::memcpy(p, text.data(), text.size());
    if (wholeLines_) BlankLineBreakers(p, p + text.size());
    Commit(p + text.size());
}

void TextStream::WriteLine(std::string_view line) {
    char* p = Room(line.size() + 2);
    if (!line.empty()) std::memcpy(p, line.data(), line.size());
    if (wholeLines_) BlankLineBreakers(p, p + line.size());
    p += line.size();
    *p++ = '\r';
    *p++ = '\n';
    Commit(p);
}

void TextStream::Send() {
    if (!sender_) sender_ = std::make_unique<Sender>(fd_, room_.get());
    const int err = sender_->Hand(buffer_, used_, size_);
    used_ = 0;
    if (err != 0) throw WriteFailure(err, windowsPath_);
    size_ = buffer_ ? sender_->SpareCapacity() : 0;
}

void TextStream::Flush() {
    if (sender_) {
        const int err = sender_->Wait();
        sender_.reset();
        if (err != 0) {
            used_ = 0;
            throw WriteFailure(err, windowsPath_);
        }
    }
    const int err = WriteAll(fd_, buffer_.get(), used_, room_.get());
    used_ = 0;
    if (err != 0) throw WriteFailure(err, windowsPath_);
}

void TextStream::Close() {
    if (!IsOpen()) return;
    try {
        Flush();
    } catch (...) {
        Discard();
        throw;
    }
    buffer_.reset();
    used_ = size_ = 0;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        const int err = errno;
        if (!tempPath_.empty()) ::unlink(tempPath_.c_str());
        tempPath_.clear();
        throw WriteFailure(err, windowsPath_);
    }
    if (!tempPath_.empty()) {
        const std::string temp = std::move(tempPath_);
        tempPath_.clear();
        if (::rename(temp.c_str(), hostPath_.c_str()) != 0) {
            const int err = errno;
            ::unlink(temp.c_str());
            throw FileWriteError(
                windowsPath_,
                Describe(std::string("Cannot replace (") + std::strerror(err) + ")", windowsPath_), err);
        }
    }
}

void TextStream::Discard() noexcept {
    sender_.reset();  // waits for the block in flight
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    buffer_.reset();
    used_ = size_ = 0;
    if (!tempPath_.empty()) ::unlink(tempPath_.c_str());
    tempPath_.clear();
}

}  // namespace zentio
