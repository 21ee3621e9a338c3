#include "platform/files/open_file.h"

#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cstring>
#include <stdexcept>

#include "platform/files/line_end_step.h"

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

OpenFile::OpenFile(int number, int fd, std::string windowsPath, OpenMode mode, RecordLineEnd recordLineEnd)
    : number_(number),
      fd_(fd),
      path_(std::move(windowsPath)),
      mode_(mode),
      lineEndFirst_(recordLineEnd == RecordLineEnd::First) {
    try {
        const TextLayout layout = ReadTextLayout(fd_);
        source_.emplace(fd_, layout);
        if (mode_ != OpenMode::Record) {
            beforeEndingBlanks_ = BeforeEndingBlanks(fd_, layout);
            lastChar_ = LastCharacter(fd_, layout);
        }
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

OpenFile::~OpenFile() {
    ::close(fd_);
}

// What the line holds from the unread character on (after the last field read), up to `most` characters,
// without reading it: the characters up to its line end (LineEndAt), CRs that end the look dropped.
std::string OpenFile::PeekRestOfLine(size_t most) {
    // A look: the line ends it meets are not the reader's (a CR LF may stand inside quotes).
    const int64_t firstCrLf = firstCrLf_;
    std::string rest;
    for (size_t k = 0; rest.size() < most;) {  // k: the characters looked at past the unread one
        if (pos_ + k >= end_ && !More()) break;
        assert(StopByteStands());
        const char* const s = buf_.get() + pos_ + k;
        const size_t n = std::min(end_ - pos_ - k, most - rest.size());
        const size_t take = std::min(static_cast<size_t>(LineEndSearch(s).Next(s) - s), n);
        rest.append(s, take);
        k += take;
        if (take == n) continue;
        const LineEnd e = LineEndAt<LineEndLook::ReadsOn>(k);
        if (e.kind == LineEndKind::Ends) break;
        rest.append(buf_.get() + pos_ + k, std::min(e.length, most - rest.size()));  // CRs alone
        k += e.length;
    }
    while (!rest.empty() && rest.back() == '\r') rest.pop_back();
    firstCrLf_ = firstCrLf;
    return rest;
}

bool OpenFile::EndsInBlankFragment() {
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

bool OpenFile::LineInput(std::string& out) {
    RequireStream();
    firstCrLfBeforeLine_ = firstCrLf_;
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
            unended_ = true;
            break;
        }
        assert(StopByteStands());
        const char* const s = buf_.get() + pos_;
        const size_t take = static_cast<size_t>(LineEndSearch(s).Next(s) - s);
        out.append(s, take);
        pos_ += take;
        if (pos_ == end_) continue;  // the stop byte: read on
        const LineEnd e = LineEndAt<LineEndLook::ReadsOn>(0);
        if (e.kind == LineEndKind::Break) KeepBreak(0);
        const std::string_view chars(buf_.get() + pos_, e.length);
        pos_ += e.length;
        if (e.kind != LineEndKind::Ends) {
            // CRs alone are characters of the line; so is a line break kept, on the editor's next line.
            if (chars == "\n") {
                kept_.back().at = out.size();
                ++line_;
            }
            out += chars;
            continue;
        }
        if (chars == "\n") {
            lastLineEnd_ = "\n";
        } else if (chars == "\r\n") {
            lastLineEnd_ = "\r\n";
        } else if (chars == "\r") {
            lastLineEnd_ = "\r";
        } else {
            longLineEnd_.assign(chars);
            lastLineEnd_ = longLineEnd_;
        }
        break;
    }
    lastLineOfRead_ = line_;
    ++line_;
    return true;
}

// Puts the line that the last read took back: the next read starts at its first character again, on its
// line number. Only right after a line read that returned a line.
void OpenFile::UnreadLine() {
    if (lineStart_ == kNoLine)
        throw std::logic_error("UnreadLine of file " + path_ + " without a line read just before");
    pos_ = lineStart_;
    line_ = lineStartNumber_;
    lastLineOfRead_ = lineStartNumber_;
    lineStart_ = kNoLine;
    failed_ = false;
    unended_ = false;
    afterComma_ = false;
    lastLineEnd_ = {};
}

// Makes the read buffer hold `size` characters (the stop byte included), keeping its data. The buffer has
// kScanRoom bytes more, set, for the scans that look at 16 characters at a time (byte_search.h).
void OpenFile::Reserve(size_t size) {
    auto bigger = std::make_unique<char[]>(size + kScanRoom);
    if (buf_) std::memcpy(bigger.get(), buf_.get(), end_ + 1);
    buf_ = std::move(bigger);
    bufSize_ = size;
}

// Fill without the failure, for reads that only look ahead: the read that needs the characters fails.
bool OpenFile::More() {
    if (hostEnd_ || stopped_) return false;
    // The characters before the unread ones are dropped, those of a line that may still be put back
    // (UnreadLine) aside.
    size_t keep = std::min(pos_, lineStart_);
    // Where the line being read begins: after an LF, or after a CR in a file without any (a CR alone is a
    // character of its line where LFs end the lines).
    const char ender = lineFeeds_ == LineFeeds::Some ? '\n' : '\r';
    size_t k = keep;
    while (k > 0 && buf_[k - 1] != ender && buf_[k - 1] != '\n') --k;
    // The start of the line being read stays where it is near, for the message of a break in that line.
    if (k > 0 && keep - k <= kCutLookAhead) keep = k;
    if (keep > 0) {
        lineCharsDropped_ =
            k == 0 ? lineCharsDropped_ + static_cast<int64_t>(keep) : static_cast<int64_t>(keep - k);
        prevByte_ = buf_[keep - 1];
        dropped_ += static_cast<int64_t>(keep);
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
    buf_[end_] = '\n';  // the stop byte
    return true;
}

// The rule of line_breaks.h for the LF alone `at` characters past the unread one, a CR LF line end having
// been read before it: true where it ends its line. Looks ahead only, as far as the stretch it stands in
// (and, for the LF of a part at the end that may be written with LF, once to the end of the data).
bool OpenFile::LoneLineFeedEnds(size_t at) {
    LoneLineFeed f;
    f.crLfBefore = true;
    f.charBefore = (pos_ + at > 0 ? buf_[pos_ + at - 1] : prevByte_) != '\n';
    if (!f.charBefore) return true;
    // Offsets from the unread character, which stay valid when More moves the data.
    const auto held = [&](size_t k) { return pos_ + k < end_ || More(); };
    size_t k = at + 1;
    while (held(k) && buf_[pos_ + k] == '\n') ++k;
    size_t crs = k;
    while (held(crs) && buf_[pos_ + crs] == '\r') ++crs;
    // Nothing after it but LFs, then the end of the data, CRs that end it or a CR LF line end.
    f.charAfter = pos_ + crs < end_ && !(crs > k && buf_[pos_ + crs] == '\n');
    if (!f.charAfter) return true;
    const std::string_view rest(buf_.get() + pos_ + k, end_ - pos_ - k);
    f.crLfAfter = rest.find("\r\n") != std::string_view::npos || AheadHolds("\r\n", rest);
    f.dataEndsInLineFeed = lastChar_ == '\n';
    if (LoneLineFeedBreaks(f)) return false;
    // The rest of the data is a part written with LF: every LF from here on ends a line.
    lfTailFrom_ = std::min(lfTailFrom_, dropped_ + static_cast<int64_t>(pos_ + at));
    return true;
}

bool OpenFile::AheadHolds(std::string_view what, std::string_view tail) {
    if (hostEnd_ || stopped_) return false;
    try {
        return source_->HoldsAhead(what, tail);
    } catch (const std::system_error& e) {
        throw FileReadError(FileReadError::Kind::Io, number_, Describe(e.what(), path_));
    }
}

bool OpenFile::DataHoldsCrLf() {
    const std::string_view held(buf_.get(), end_);
    return held.find("\r\n") != std::string_view::npos || AheadHolds("\r\n", held);
}

void OpenFile::KeepBreak(size_t at) {
    // The characters of its line before it, as far as the buffer holds them (More keeps a line's start
    // where it can).
    size_t k = pos_ + at;
    while (k > 0 && buf_[k - 1] != '\n') --k;
    std::string before(buf_.get() + k, pos_ + at - k);
    const int64_t column = static_cast<int64_t>(before.size()) + (k == 0 ? lineCharsDropped_ : 0);
    if (!keepBreaks_) throw LineBreakInLine(number_, path_, line_, column, std::move(before));
    // A look ahead and the read after it meet the same break: it is noted once.
    const int64_t place = dropped_ + static_cast<int64_t>(pos_ + at);
    if (!kept_.empty() && kept_.back().place >= place) return;
    kept_.push_back({line_, column, std::move(before), 0, place});
}

// The failure of a read that reaches a NUL or the end of a marked file inside a character, naming the
// line it lies in (the record, in a record file).
FileReadError OpenFile::StopFailure() {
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
