#include "platform/files/line_ends.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace zentio {

FileReadError StopAt(TextStop stop, int fileNumber, const std::string& path, int64_t line,
                     const std::string& where, int64_t column) {
    if (stop == TextStop::Nul) {
        FileReadError e(FileReadError::Kind::NulCharacter, fileNumber, path, line,
                        where + " holds a NUL character at character " + std::to_string(column));
        return e.AtColumn(column);
    }
    return FileReadError(FileReadError::Kind::CutCharacter, fileNumber, path, line,
                         "the data ends inside a character in " + where + ": the file was cut short")
        .AtColumn(column);
}

FileReadError RecordEndsInsideLine(int fileNumber, std::string path, int64_t line, size_t fields) {
    const std::string what = "the record of " + std::to_string(fields) + " fields ends inside line " +
                             std::to_string(line) + ", which holds further fields after it";
    FileReadError e(FileReadError::Kind::EndsInsideLine, fileNumber, std::move(path), line, what);
    e.Counts(-1, static_cast<int64_t>(fields));
    return e;
}

LineEnds::LineEnds(int number, int fd, std::string windowsPath, OpenMode mode, RecordLineEnd recordLineEnd)
    : number_(number),
      fd_(fd),
      path_(std::move(windowsPath)),
      mode_(mode),
      lineEndFirst_(recordLineEnd == RecordLineEnd::First) {
    try {
        const TextLayout layout = ReadTextLayout(fd_);
        source_.emplace(fd_, layout);
        if (mode_ != OpenMode::Record) beforeEndingBlanks_ = BeforeEndingBlanks(fd_, layout);
        // A chunk, or room for the whole data of a smaller file (never more characters than bytes) and
        // the stop byte, so that a small file costs no more than its size.
        const auto data = static_cast<size_t>(layout.dataEnd - layout.start);
        Reserve(std::min(kReadChunk, data + 2));
    } catch (const std::system_error& e) {
        ::close(fd_);
        throw FileOpenError(FileOpenError::Kind::Other, path_, Describe(e.what(), path_));
    }
    buf_[0] = '\n';  // the stop byte after the (still empty) data
}

LineEnds::~LineEnds() {
    ::close(fd_);
}

// What the line holds from the unread character on (after the last field read), up to `most` characters,
// without reading it.
std::string LineEnds::PeekRestOfLine(size_t most) {
    std::string rest;
    for (size_t k = 0; rest.size() < most;) {
        if (pos_ + k >= end_ && !More()) break;
        // The characters read ahead up to the line end: an LF, or a CR in a file without any LF.
        const char* const s = buf_.get() + pos_ + k;
        const size_t n = std::min(end_ - pos_ - k, most - rest.size());
        const void* const lf = std::memchr(s, '\n', n);
        size_t take = lf ? static_cast<size_t>(static_cast<const char*>(lf) - s) : n;
        if (const void* cr = std::memchr(s, '\r', take); cr && !HoldsLineFeed())
            take = static_cast<size_t>(static_cast<const char*>(cr) - s);
        rest.append(s, take);
        if (take < n) break;
        k += take;
    }
    while (!rest.empty() && rest.back() == '\r') rest.pop_back();
    return rest;
}

bool LineEnds::EndsInBlankFragment() {
    switch (beforeEndingBlanks_) {
        case -1:
            return false;
        case 0:
            return true;
        case '\n':
            return HoldsLineFeed();
        case '\r':
            return !HoldsLineFeed();
        default:
            return false;
    }
}

bool LineEnds::LineInput(std::string& out) {
    RequireStream();
    lineStart_ = kNoLine;
    if (Peek() < 0) return Fail();
    lineStart_ = pos_;  // kept in the buffer until the next read, for UnreadLine
    lineStartNumber_ = line_;
    lastWasLine_ = true;
    out.clear();
    afterComma_ = false;  // the rest of the line is taken whole: no empty field is left pending
    unended_ = false;
    lastLineEnd_ = {};
    for (;;) {
        if (pos_ == end_ && !Fill()) {  // a last line without its line end
            unended_ = !TakeEndingCarriageReturns(out);
            break;
        }
        const char* s = buf_.get() + pos_;
        const size_t n = end_ - pos_;
        // Until an LF is seen, a CR asks whether one follows at all.
        if (lineFeeds_ == LineFeeds::Unknown && std::memchr(s, '\r', n) != nullptr) HoldsLineFeed();
        const bool crLineEnds = lineFeeds_ == LineFeeds::None;
        const char* hit = static_cast<const char*>(std::memchr(s, crLineEnds ? '\r' : '\n', n));
        if (hit == nullptr) {
            out.append(s, n);
            pos_ = end_;
            continue;
        }
        out.append(s, static_cast<size_t>(hit - s));
        pos_ = static_cast<size_t>(hit - buf_.get()) + 1;
        if (crLineEnds) {
            lastLineEnd_ = "\r";
        } else if (!out.empty() && out.back() == '\r') {
            TakeEndingCarriageReturns(out);
            if (lastLineEnd_.size() == 1) {
                lastLineEnd_ = "\r\n";
            } else {
                longLineEnd_ += '\n';
                lastLineEnd_ = longLineEnd_;
            }
        } else {
            lastLineEnd_ = "\n";
        }
        break;
    }
    ++line_;
    return true;
}

// Puts the line that the last read took back: the next read starts at its first character again, on its
// line number. Only right after a line read that returned a line.
void LineEnds::UnreadLine() {
    if (lineStart_ == kNoLine)
        throw std::logic_error("UnreadLine of file " + path_ + " without a line read just before");
    pos_ = lineStart_;
    line_ = lineStartNumber_;
    lineStart_ = kNoLine;
    failed_ = false;
    unended_ = false;
    afterComma_ = false;
    lastLineEnd_ = {};
}

// Makes the read buffer hold `size` characters (the stop byte included), keeping its data. The buffer has
// kScanRoom bytes more, set, for the scans that look at 16 characters at a time (CutOneLine).
void LineEnds::Reserve(size_t size) {
    auto bigger = std::make_unique<char[]>(size + kScanRoom);
    if (buf_) std::memcpy(bigger.get(), buf_.get(), end_ + 1);
    buf_ = std::move(bigger);
    bufSize_ = size;
}

// Fill without the failure, for reads that only look ahead: the read that needs the characters fails.
bool LineEnds::More() {
    if (hostEnd_ || stopped_) return false;
    // The characters before the unread ones are dropped, those of a line that may still be put back
    // (UnreadLine) aside.
    if (const size_t keep = std::min(pos_, lineStart_); keep > 0) {
        size_t k = keep;
        while (k > 0 && buf_[k - 1] != '\n' && buf_[k - 1] != '\r') --k;
        lineCharsDropped_ =
            k == 0 ? lineCharsDropped_ + static_cast<int64_t>(keep) : static_cast<int64_t>(keep - k);
        std::memmove(buf_.get(), buf_.get() + keep, end_ - keep);
        end_ -= keep;
        pos_ -= keep;
        if (lineStart_ != kNoLine) lineStart_ -= keep;
        buf_[end_] = '\n';
    }
    if (end_ + 1 >= bufSize_) Reserve(bufSize_ * 2);
    size_t got = 0;
    try {
        got = source_->Read(buf_.get() + end_, bufSize_ - end_ - 1);
    } catch (const std::system_error& e) {
        throw FileReadError(FileReadError::Kind::Io, number_, Describe(e.what(), path_));
    }
    if (got == 0) {
        buf_[end_] = '\n';
        (source_->stop() == TextStop::None ? hostEnd_ : stopped_) = true;
        if (lineFeeds_ == LineFeeds::Unknown) lineFeeds_ = LineFeeds::None;  // all data seen, no LF
        return false;
    }
    if (lineFeeds_ == LineFeeds::Unknown && std::memchr(buf_.get() + end_, '\n', got) != nullptr)
        lineFeeds_ = LineFeeds::Some;
    end_ += got;
    buf_[end_] = '\n';  // the stop byte of CutInPlace's scans
    return true;
}

// Takes the CRs that end `line` (a line whose LF was read, or the last line of the data) as its line
// end; false when it ends in none.
bool LineEnds::TakeEndingCarriageReturns(std::string& line) {
    if (line.empty() || line.back() != '\r' || !HoldsLineFeed()) return false;
    const size_t keep = line.find_last_not_of('\r') + 1;  // npos + 1 is 0: the line holds only CRs
    const size_t crs = line.size() - keep;
    line.resize(keep);
    if (crs == 1) {
        lastLineEnd_ = "\r";
    } else {
        longLineEnd_.assign(crs, '\r');
        lastLineEnd_ = longLineEnd_;
    }
    return true;
}

// The failure of a read that reaches a NUL or the end of a marked file inside a character, naming the
// line it lies in (the record, in a record file).
FileReadError LineEnds::StopFailure() {
    std::string where;
    int64_t line = record_ + leadLines_;
    if (mode_ == OpenMode::Record) {
        where = "record " + std::to_string(record_);
    } else {
        // The reader stands in line line_; the line ends it has looked past lie before the stop.
        line = line_ + std::count(buf_.get() + pos_, buf_.get() + end_, HoldsLineFeed() ? '\n' : '\r');
        where = "line " + std::to_string(line);
    }
    // The stop stands right after the data: its place in its line counts the characters after the last
    // line end (those the buffer dropped too).
    size_t k = end_;
    while (k > 0 && buf_[k - 1] != '\n' && buf_[k - 1] != '\r') --k;
    const int64_t column = static_cast<int64_t>(end_ - k) + (k == 0 ? lineCharsDropped_ : 0) + 1;
    return StopAt(source_->stop(), number_, path_, line, where, column);
}

}  // namespace zentio
