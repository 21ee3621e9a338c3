#include "platform/files/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "platform/files/text_file_stream.h"
#include "platform/files/text_source.h"
#include "platform/paths/paths.h"
#include "runtime/legacy.h"

namespace zentio {
namespace fs = std::filesystem;

namespace {

constexpr size_t kReadChunk = size_t{1} << 20;  // inputs run to a million lines; read them 1 MiB at a time
constexpr size_t kViewRoom = size_t{1} << 16;   // unread bytes kept ahead of a record cut in place
constexpr size_t kLineRoom = size_t{1} << 16;   // beyond a full output block, room for a line being built
constexpr size_t kScanRoom = 16;                // read-buffer bytes past the stop byte, for 16-byte looks

// False when the reader never takes `s` for a number: by its first character that is not a blank (numbers
// start with a digit, a point or a sign: the first test of ParseNumber, without its call), or because it
// holds a "$" (an amount written with its currency sign, "$25.00", arrives as the text it is).
bool MayBeNumber(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    if (i == s.size()) return true;  // left to ParseNumber
    const char c = s[i];
    if (!((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-')) return false;
    return s.find('$', i) == std::string_view::npos;
}

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// The bytes that end an unquoted field.
constexpr std::array<bool, 256> kFieldEnd = [] {
    std::array<bool, 256> t{};
    t[static_cast<unsigned char>(',')] = t[static_cast<unsigned char>('\r')] =
        t[static_cast<unsigned char>('\n')] = true;
    return t;
}();

std::string Describe(std::string_view what, std::string_view path) {
    std::string s(what);
    s += ": ";
    s += path;
    return s;
}

// Maps the host's reason for a failed open or create to the kinds the program tells apart.
FileOpenError OpenFailure(int err, const std::string& windowsPath, const fs::path& host) {
    using Kind = FileOpenError::Kind;
    const auto failure = [&](Kind kind, const std::string& what) {
        return FileOpenError(kind, windowsPath, Describe(what, windowsPath), err);
    };
    switch (err) {
        case ENOENT: {
            std::error_code ec;
            if (fs::is_directory(host.parent_path(), ec)) return failure(Kind::NotFound, "File not found");
            return failure(Kind::PathNotFound, "Path not found");
        }
        case ENOTDIR:
            return failure(Kind::PathNotFound, "Path not found");
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS:
            return failure(Kind::AccessDenied, "Permission denied");
        case EEXIST:
            return failure(Kind::AlreadyExists, "File already exists");
        default:
            return failure(Kind::Other, std::string("Cannot open (") + std::strerror(err) + ")");
    }
}

fs::path HostPathOrThrow(std::string_view windowsPath) {
    if (windowsPath.empty()) {
        throw FileOpenError(FileOpenError::Kind::NotFound, "", "File not found: (no name)");
    }
    try {
        return ToHostPath(windowsPath);
    } catch (const DriveUnavailableError&) {
        throw FileOpenError(FileOpenError::Kind::DriveUnavailable, std::string(windowsPath),
                            Describe("Drive not available", windowsPath));
    } catch (const UnusableNameError& e) {
        throw FileOpenError(FileOpenError::Kind::Other, std::string(windowsPath), e.what());
    }
}

// Opens an existing file (never a folder) for reading and returns its descriptor. Throws FileOpenError.
int OpenForReading(const std::string& windowsPath) {
    const fs::path host = HostPathOrThrow(windowsPath);
    const int fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw OpenFailure(errno, windowsPath, host);
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        throw OpenFailure(EISDIR, windowsPath, host);
    }
    return fd;
}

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

namespace {

// The failure of a read that reaches the point where the data stops early (a NUL character, or the end of a
// marked file inside a character), which lies in `where` ("line 4", "record 2").
// `column` is the place in its line where the data stops (1 for the first character).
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

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// One open file number: a read buffer over the host file and the reading rules of its mode.
//
// Whether the file holds an LF at all (which decides whether a CR alone ends a line) is told from the data as
// it is read: every chunk read is looked at for an LF until one is seen, which nearly every file shows in its
// first line. Only a CR met while none has been seen yet asks the rest of the file ahead of the buffer (the
// old Mac form, or a CR alone before the first LF), and the end of the data answers it for free.
class OpenFile {
  public:
    OpenFile(int number, int fd, std::string windowsPath, OpenMode mode, size_t recordLength,
             RecordLineEnd recordLineEnd)
        : number_(number),
          fd_(fd),
          path_(std::move(windowsPath)),
          mode_(mode),
          recordLength_(recordLength),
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
    ~OpenFile() { ::close(fd_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    const std::string& path() const { return path_; }

    bool Eof() {
        if (mode_ == OpenMode::Text) return Peek() < 0;
        return failed_;
    }

    int64_t LineNumber() const { return mode_ == OpenMode::Record ? record_ + leadLines_ : line_; }

    // The line the last read stood on: the line a whole-line read took, the line the last field read ended
    // on (the reader stands after it on that line, or at the start of the next), the record last read.
    int64_t LastReadLine() const {
        if (mode_ == OpenMode::Record) return recordRead_ + leadLines_;
        if (lastWasLine_) return lineStartNumber_;
        return afterComma_ || unended_ ? line_ : line_ - 1;
    }

    // What the line holds from the unread character on (after the last field read), up to `most` characters,
    // without reading it.
    std::string PeekRestOfLine(size_t most) {
        std::string rest;
        for (size_t k = 0; rest.size() < most; ++k) {
            if (pos_ + k >= end_ && !More()) break;
            const char c = buf_[pos_ + k];
            if (c == '\n' || (c == '\r' && !HoldsLineFeed())) break;
            rest += c;
        }
        while (!rest.empty() && rest.back() == '\r') rest.pop_back();
        return rest;
    }

    bool LastReadUnended() const { return unended_; }
    bool IsRecordFile() const { return mode_ == OpenMode::Record; }
    // True when nothing but blanks and line ends is left of the data (no further record in record mode):
    // looks ahead only.
    bool DataEnded() { return mode_ == OpenMode::Record ? NoRecordRemains() : OnlyBlanksRemain(); }
    bool LastRecordEndedAtStrayLineFeed() const { return endedAtStrayLineFeed_; }
    bool LineGoesOn() const { return afterComma_; }
    std::span<const FieldLine> LineStartsOfLastRead() const { return lineStarts_; }
    std::string_view LastLineEnd() const { return lastLineEnd_; }
    // Blanks that end the data after its last line end: after an LF, or a CR in a file without any LF, or
    // with nothing before them.
    bool EndsInBlankFragment() {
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

    bool LineInput(std::string& out) {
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
    void UnreadLine() {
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

    bool ReadField(Field& out) {
        RequireStream();
        lineStart_ = kNoLine;
        lastWasLine_ = false;
        if (!ReadOneField(out)) return Fail();
        return true;
    }

    // Reads `count` fields through `store(i, field)`; the rules of ReadFields.
    template <typename Store>
    bool ReadRecord(size_t count, Store&& store) {
        RequireStream();
        lineStart_ = kNoLine;
        lastWasLine_ = false;
        lineStarts_.clear();
        int64_t line = line_;
        for (size_t i = 0; i < count; ++i) {
            if (i > 0 && line_ != line) lineStarts_.push_back({i, line = line_, !afterComma_});
            if (!ReadOneField(scratch_)) {
                Fail();
                if (i == 0) return false;
                FileReadError cut(FileReadError::Kind::IncompleteRecord, number_,
                                  "The data of file " + path_ + " ends inside a record (line " +
                                      std::to_string(line_) + ", " + std::to_string(i) + " of " +
                                      std::to_string(count) + " fields read)");
                throw cut.Counts(static_cast<int64_t>(i), static_cast<int64_t>(count));
            }
            store(i, scratch_);
        }
        return true;
    }

    // ReadFields with the fields as views. A record of unquoted fields that lies wholly in the read buffer
    // (nearly every record of a large export) is cut where it lies; anything else (quotes, blank lines, the
    // end of the data or of the buffer) is read field by field into storage of the file's own.
    bool ReadViews(std::span<FieldView> out) {
        RequireStream();
        lineStart_ = kNoLine;
        lastWasLine_ = false;
        if (!hostEnd_ && end_ - pos_ < kViewRoom) More();
        lineStarts_.clear();
        if (CutOneLine(out) || CutInPlace(out)) return true;
        if (held_.size() < out.size()) held_.resize(out.size());
        if (!ReadRecord(out.size(), [&](size_t i, Field& f) { std::swap(held_[i], f); })) return false;
        for (size_t i = 0; i < out.size(); ++i) out[i] = {held_[i].text, held_[i].quoted};
        return true;
    }

    // Each record is read by its own line end: the layout's fields are the characters of one line, and its
    // line end (CR LF, LF alone, CR CR LF, or CR alone in a file without LF) stands after them, or before
    // them where the layout opens each record with the line end of the line before. The record is handed on
    // with CR LF in the line end's place, so layouts keep their widths. Blanks between the fields and the
    // line end pad the line past its layout and are dropped. A line that ends before its layout's length
    // (its trailing blanks trimmed, as editors and many exporters save it) holds blanks in the positions it
    // does not reach. A line longer by more than blanks is no record of the layout: read on by the record
    // length, it would shift every record after it.
    //
    // Only the end of the data cuts a record short: a last line without its line end that ends before
    // position `reads` (the last position its layout reads) is no record.
    //
    // Where the layout opens each record with the line end before it, every record's leading part is a line
    // end (blanks before it allowed) or two characters of any kind, as a file written without any line end
    // holds them; the fields follow up to the layout's length or up to the next line end, which opens the
    // next record. Blanks and line ends after the last record are no record.
    RecordRead GetRecord(std::string& out, size_t reads, WholeRecordShown whole) {
        recordRead_ = record_;
        if (mode_ != OpenMode::Record) {
            throw FileReadError(FileReadError::Kind::WrongMode, number_,
                                "File " + path_ + " is not open for fixed-length records");
        }
        if (NoRecordRemains()) {
            failed_ = true;
            return RecordRead::End;
        }
        out.clear();
        unended_ = false;
        endedAtStrayLineFeed_ = false;
        const size_t fields = recordLength_ - 2;
        size_t lead = 0;          // the leading part, where the layout opens with it
        bool leadOnLine = false;  // two characters of the record's own line, not a line end
        if (lineEndFirst_) {
            lead = 2;
            if (const size_t opening = EmptyLineAhead()) {
                // A file that opens with a line end holds the first record's data on its second line.
                if (record_ == 1) leadLines_ = 1;
                endBefore_ = EndingAt(pos_ + opening);
                pos_ += opening;
                out = "\r\n";
            } else {
                leadOnLine = true;
                endBefore_ = LineEndForm::None;
                for (size_t crs = 0; out.size() < 2; out += buf_[pos_++]) {
                    if (pos_ == end_ && !Fill()) {
                        failed_ = true;
                        return RecordRead::Incomplete;
                    }
                    if (IsLineEnd(buf_[pos_]) && LineEndHere(crs) > 0) throw Misfit(out.size());
                }
                // A file holding only the first record's leading part, whatever its two characters, is an
                // export without records.
                if (record_ == 1 && NoRecordRemains()) {
                    failed_ = true;
                    return RecordRead::End;
                }
            }
        }
        while (end_ - pos_ < fields && Fill()) {
        }
        const size_t avail = std::min(end_ - pos_, fields);
        const char* s = buf_.get() + pos_;
        const char* hit = static_cast<const char*>(std::memchr(s, HoldsLineFeed() ? '\n' : '\r', avail));
        const size_t before = hit ? static_cast<size_t>(hit - s) : avail;
        out.append(s, before);
        pos_ += before;
        // CRs that end the characters read belong to the line end when an LF or the end of the data follows
        // them (CRs at the very end of the data end the last line, its LF cut off).
        bool ended = hit != nullptr;
        // The line end found is an LF without a CR before it.
        const bool loneLineFeed =
            hit != nullptr && *hit == '\n' && !(out.size() > lead && out.back() == '\r');
        // How the line ends, where it ends before the layout's length.
        LineEndForm ending = !ended         ? LineEndForm::None
                             : *hit == '\r' ? LineEndForm::Cr
                             : loneLineFeed ? LineEndForm::Lf
                                            : LineEndForm::CrLf;
        if (ending == LineEndForm::CrLf) crLineFeeds_ = CrLineFeeds::Some;
        if (HoldsLineFeed() && out.size() > lead && out.back() == '\r' &&
            (hit != nullptr || LineEndAhead() != kNoLineEnd)) {
            const size_t keep = std::max(out.find_last_not_of('\r') + 1, lead);
            out.resize(keep);
            ended = true;
            ending = LineEndForm::CrLf;
        }
        const size_t held = out.size() - lead;
        if (held == fields && !ended) {
            if (!lineEndFirst_) {
                SkipBlanks();
                const size_t length = LineEndAhead();
                if (length == kNoLineEnd) {
                    FileReadError e =
                        RecordMisfit("holds more than the " + std::to_string(fields) +
                                     " characters of its layout before its line end, and not only "
                                     "blanks after them");
                    e.Counts(-1, static_cast<int64_t>(lead + fields));
                    throw e.Beyond(PeekRestOfLine(FileNumbers::kRestShown));
                }
                endBefore_ = length == 0 ? LineEndForm::None : EndingAt(pos_ + length);
                if (endBefore_ == LineEndForm::CrLf) crLineFeeds_ = CrLineFeeds::Some;
                pos_ += length;
            }
            afterStrayLineFeed_ = false;
        } else {
            if (leadOnLine && held == 0 && ended) throw Misfit(lead);
            // A last line that ends before the layout's length without its line end: a record unless it ends
            // before the last position its layout reads; the reader may ask (LastReadUnended) where its own
            // rules tell a whole record from a cut one.
            const bool unended = !ended && pos_ == end_ && !Fill();
            if (unended && out.size() < reads) {
                out.erase(0, lead);
                failed_ = true;
                return RecordRead::Incomplete;
            }
            // An LF alone that ends the line inside the record (LineBreakInsideValue) is no record's end:
            // read on, the two parts of the record would be taken for two records. Where the line ends
            // before the last position the layout reads, the run stops naming the record; so it does where
            // the line after such an LF, the rest of the record it split, ends before that position.
            // Among records that end in CR LF, an LF alone is a line break inside a value only where it
            // leaves its line short of a field the layout reads: a line that holds every field ends its
            // record.
            const bool stray =
                loneLineFeed && !ShowsWholeRecord(out, lead, whole) && LineBreakInsideValue(held);
            if ((stray || afterStrayLineFeed_) && out.size() < reads) {
                const std::string position = std::to_string(std::min(reads, lead + fields));
                FileReadError e = RecordMisfit(
                    (stray ? "is broken off after position " + std::to_string(out.size()) +
                                 " by a line break inside a value"
                           : "holds the rest of the record before it, broken off by a line break inside a "
                             "value, and ends after position " +
                                 std::to_string(out.size())) +
                    ", before position " + position + ", which is read");
                e.Counts(static_cast<int64_t>(out.size()),
                         static_cast<int64_t>(std::min(reads, lead + fields)));
                throw e.LineBreak();
            }
            unended_ = unended;
            endedAtStrayLineFeed_ = stray;
            afterStrayLineFeed_ = stray;
            if (!lineEndFirst_) {
                endBefore_ = ending;
                SkipLineEnd();
            }
            out.append(fields - held, ' ');
        }
        if (!lineEndFirst_) out += "\r\n";
        ++record_;
        return RecordRead::Complete;
    }

  private:
    // How a line ends: not at all (the end of the data, or no line before the first), with CR LF (any CRs
    // right before the LF), with an LF alone, or with a CR alone (a file without any LF).
    enum class LineEndForm : unsigned char { None, CrLf, Lf, Cr };

    // The form of the line end whose last character stands right before buf_[at].
    LineEndForm EndingAt(size_t at) const {
        if (buf_[at - 1] == '\r') return LineEndForm::Cr;
        return at - 1 > pos_ && buf_[at - 2] == '\r' ? LineEndForm::CrLf : LineEndForm::Lf;
    }

    // The line that starts right after the unread character, looked at no further than `most` characters:
    // whether one stands there (any character, or a line end), how it ends (None where the data ends first,
    // or where it runs past the look), how many characters it holds before its line end (`raw`, the look's
    // length where it runs past it), and how many up to its last one that is no blank (`length`).
    struct LineAhead {
        bool exists = false;
        LineEndForm end = LineEndForm::None;
        size_t raw = 0, length = 0;
    };
    LineAhead NextLine(size_t most) {
        while (end_ - pos_ < most + 2 && More()) {
        }
        LineAhead line;
        const size_t from = pos_ + 1;
        if (from >= end_) return line;
        line.exists = true;
        const size_t stop = std::min(end_, from + most);
        const char* s = buf_.get() + from;
        const char* lf = static_cast<const char*>(std::memchr(s, '\n', stop - from));
        size_t n = lf ? static_cast<size_t>(lf - s) : stop - from;
        if (lf != nullptr || stop == end_) {
            // CRs right before the LF, or at the very end of the data, end the line.
            const size_t chars = n;
            while (n > 0 && s[n - 1] == '\r') --n;
            line.end = n < chars ? LineEndForm::CrLf : lf != nullptr ? LineEndForm::Lf : LineEndForm::None;
        }
        line.raw = n;
        while (n > 0 && s[n - 1] == ' ') --n;
        line.length = n;
        return line;
    }

    // Whether the LF alone at the unread character, which ends a record's line after `held` characters of its
    // layout, is a line break inside a value rather than the line end of a record written in LF. The records'
    // own line end is that of the records around the line, not of the file as a whole: a file of two exports
    // joined, or with a heading written apart, ends some records in CR LF and others in LF alone, and among
    // records that end in LF such an LF ends a record, trimmed or whole. A line break inside a value leaves
    // the rest of its record on the line after it, so the two lines fit the layout's length together; and
    //  - where the record was written at the layout's length, the two hold that length between them exactly
    //    (the LF put in, or in the place of one character): a record split in two, whatever the lines around;
    //  - where it was trimmed, the length cannot tell: the records around it do. The line before the LF and
    //    the rest's own line end both end in CR LF (the first record has no line before it, the last rest may
    //    have no line end: the other tells), never in LF alone.
    // A line the LF ends with nothing after it ends the data's last record. The look goes no further than
    // the next line; a file that holds no CR LF at all has no such LF, and is read without it.
    bool LineBreakInsideValue(size_t held) {
        if (!RecordsEndInCrLf()) return false;
        const size_t fields = recordLength_ - 2;
        const LineAhead rest = NextLine(fields - held + kViewRoom);
        if (!rest.exists || held + rest.length > fields) return false;
        if (held + rest.raw + 1 >= fields && held + rest.raw <= fields) return true;
        if (endBefore_ == LineEndForm::Lf || rest.end == LineEndForm::Lf) return false;
        return endBefore_ == LineEndForm::CrLf || rest.end == LineEndForm::CrLf;
    }

    // Whether the characters of a record's line (after its leading part of `lead` characters) show a whole
    // record of the layout by themselves: they reach the first position of the field read that begins last,
    // blanks that pad the line aside, or hold every value of a record of values separated by blanks.
    static bool ShowsWholeRecord(std::string_view line, size_t lead, WholeRecordShown whole) {
        if (whole.values > 0) {
            int values = 0;
            for (size_t i = lead; i < line.size() && values < whole.values;) {
                i = line.find_first_not_of(' ', i);
                if (i == std::string_view::npos) break;
                ++values;
                i = line.find(' ', i);
                if (i == std::string_view::npos) break;
            }
            return values == whole.values;
        }
        const size_t reached = line.find_last_not_of(' ') + 1;  // 0 for a line of blanks
        return whole.from > 0 && reached >= whole.from;
    }

    // Whether the file holds a CR LF anywhere (CRs right before an LF): a file without any ends every line in
    // LF alone (or CR alone), and there every LF ends a record, so LineBreakInsideValue needs no look. Asked
    // only for a line that ends at an LF alone before the layout's length: the records read so far answer,
    // then the data ahead (the buffer, then the rest of the file, read once).
    bool RecordsEndInCrLf() {
        if (crLineFeeds_ == CrLineFeeds::Unknown) {
            bool found = std::string_view(buf_.get(), end_).find("\r\n") != std::string_view::npos;
            if (!found && !hostEnd_ && !stopped_) {
                try {
                    // A CR that ends the buffer and an LF that opens the data ahead are a CR LF too.
                    found = source_->HoldsAhead("\r\n", std::string_view(buf_.get(), end_));
                } catch (const std::system_error& e) {
                    throw FileReadError(FileReadError::Kind::Io, number_, Describe(e.what(), path_));
                }
            }
            crLineFeeds_ = found ? CrLineFeeds::Some : CrLineFeeds::None;
        }
        return crLineFeeds_ == CrLineFeeds::Some;
    }

    void RequireStream() const {
        if (mode_ == OpenMode::Record) {
            throw FileReadError(
                FileReadError::Kind::WrongMode, number_,
                "File " + path_ + " is open for fixed-length records, not for fields or lines");
        }
    }

    bool Fail() {
        failed_ = true;
        return false;
    }

    // Makes the read buffer hold `size` characters (the stop byte included), keeping its data. The buffer has
    // kScanRoom bytes more, set, for the scans that look at 16 characters at a time (CutOneLine).
    void Reserve(size_t size) {
        auto bigger = std::make_unique<char[]>(size + kScanRoom);
        if (buf_) std::memcpy(bigger.get(), buf_.get(), end_ + 1);
        buf_ = std::move(bigger);
        bufSize_ = size;
    }

    // True when the data holds an LF anywhere. Undecided, no LF lies in the data read so far (More looks at
    // every chunk), so the rest of the file ahead of the buffer answers, or the end of the data.
    bool HoldsLineFeed() {
        if (lineFeeds_ == LineFeeds::Unknown) {
            bool ahead = false;
            if (!hostEnd_ && !stopped_) {
                try {
                    ahead = source_->HoldsAhead('\n');
                } catch (const std::system_error& e) {
                    throw FileReadError(FileReadError::Kind::Io, number_, Describe(e.what(), path_));
                }
            }
            lineFeeds_ = ahead ? LineFeeds::Some : LineFeeds::None;
        }
        return lineFeeds_ == LineFeeds::Some;
    }

    // Appends more of the data behind the unread characters; false at the end of the data. A read that needs
    // characters beyond a NUL, or beyond the end of a marked file inside a character, fails there.
    bool Fill() {
        if (More()) return true;
        if (stopped_) throw StopFailure();
        return false;
    }

    // Fill without the failure, for reads that only look ahead: the read that needs the characters fails.
    bool More() {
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

    int Peek() {
        if (pos_ < end_ || Fill()) return static_cast<unsigned char>(buf_[pos_]);
        return -1;
    }

    // The length of the line end that starts at the unread character (a CR or LF), or 0 when that character
    // ends no line: a CR alone, which is a character of its line. In a file of LF line ends, an LF ends a
    // line and the CRs right before it belong to its line end (CR LF, and the CR CR LF of a text-mode
    // writer); CRs at the very end of the data end the last line, whose LF was cut off. In a file without
    // any LF every CR ends a line. `crs` gets the number of CRs from the unread character on. Looks ahead
    // only: a NUL after the line end belongs to the next line, whose read fails on it.
    // `at` looks at the character that many places past the unread one instead.
    size_t LineEndHere(size_t& crs, size_t at = 0) {
        crs = 0;
        if (buf_[pos_ + at] == '\n') return 1;
        if (!HoldsLineFeed()) return crs = 1;
        for (;;) {
            while (pos_ + at + crs < end_ && buf_[pos_ + at + crs] == '\r') ++crs;
            if (pos_ + at + crs < end_) return buf_[pos_ + at + crs] == '\n' ? crs + 1 : 0;
            if (!More()) return crs;
        }
    }

    // The length of the line end at the unread character with the blanks before it (an empty line, or one of
    // blanks shorter than a record); 0 where another character stands first. Looks ahead only.
    size_t EmptyLineAhead() {
        size_t blanks = 0, crs = 0;
        while (blanks < recordLength_ && (pos_ + blanks < end_ || More()) && buf_[pos_ + blanks] == ' ')
            ++blanks;
        if (blanks == recordLength_ || pos_ + blanks == end_ || !IsLineEnd(buf_[pos_ + blanks])) return 0;
        const size_t ending = LineEndHere(crs, blanks);
        return ending > 0 ? blanks + ending : 0;
    }

    // True when no further record is left: nothing but line ends (an empty line after the last record), and
    // where the layout opens each record with its line end, blanks as well (the leading part of none).
    bool NoRecordRemains() {
        size_t i = pos_;
        for (;;) {
            for (; i < end_; ++i)
                if (!IsLineEnd(buf_[i]) && !(lineEndFirst_ && buf_[i] == ' ')) return false;
            const size_t scanned = i - pos_;
            if (!Fill()) return true;
            i = pos_ + scanned;
        }
    }

    // Skips the blanks at the unread character; returns how many.
    size_t SkipBlanks() {
        size_t n = 0;
        while ((pos_ < end_ || Fill()) && buf_[pos_] == ' ') {
            ++pos_;
            ++n;
        }
        return n;
    }

    // The length of the line end at the unread character (see LineEndHere): 0 at the end of the data,
    // kNoLineEnd where another character stands (a CR alone among them).
    static constexpr size_t kNoLineEnd = static_cast<size_t>(-1);
    size_t LineEndAhead() {
        if (pos_ == end_ && !Fill()) return 0;
        if (!IsLineEnd(buf_[pos_])) return kNoLineEnd;
        size_t crs = 0;
        const size_t n = LineEndHere(crs);
        return n == 0 ? kNoLineEnd : n;
    }

    // Consumes the line end at the unread character, if one stands there.
    void SkipLineEnd() {
        const size_t ending = LineEndAhead();
        if (ending != kNoLineEnd) pos_ += ending;
    }

    // The failure of a record whose line ends after `held` characters, where its layout holds more: a line
    // end inside the two leading characters of a layout that opens with it.
    FileReadError Misfit(size_t held) {
        FileReadError e = RecordMisfit("holds " + std::to_string(held) +
                                       " characters before its line end, where its layout holds " +
                                       std::to_string(recordLength_));
        e.Counts(static_cast<int64_t>(held), static_cast<int64_t>(recordLength_));
        return e.LineBreak();
    }

    // The failure of a fixed-length record whose line does not fit its layout.
    FileReadError RecordMisfit(const std::string& what) {
        failed_ = true;
        return FileReadError(FileReadError::Kind::RecordLength, number_, path_, record_,
                             "record " + std::to_string(record_) + " " + what);
    }

    // Takes the CRs that end `line` (a line whose LF was read, or the last line of the data) as its line
    // end; false when it ends in none.
    bool TakeEndingCarriageReturns(std::string& line) {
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
    FileReadError StopFailure() {
        std::string where;
        int64_t line = record_;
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

    // True when nothing but blanks and line ends is left: such a tail holds no field.

    bool OnlyBlanksRemain() {
        size_t i = pos_;
        for (;;) {
            for (; i < end_; ++i) {
                const char c = buf_[i];
                if (c != ' ' && !IsLineEnd(c)) return false;
            }
            const size_t scanned = i - pos_;
            if (!Fill()) return true;
            i = pos_ + scanned;
        }
    }

    // After a field: drops anything up to the separator and consumes it.
    void ConsumeSeparator() {
        for (;;) {
            const int c = Peek();
            if (c < 0) {
                unended_ = true;  // the field ran to the end of the data
                return;
            }
            unended_ = false;
            if (c == ',') {
                ++pos_;
                afterComma_ = true;
                return;
            }
            size_t crs = 0;
            if (IsLineEnd(static_cast<char>(c))) {
                if (const size_t length = LineEndHere(crs)) {
                    pos_ += length;
                    ++line_;
                    return;
                }
            }
            pos_ += std::max<size_t>(crs, 1);  // anything before the separator, CRs alone among it
        }
    }

#if defined(__SSE2__)
    // The commas, CRs and LFs among the 16 characters from `p`, one bit each (bit i for p[i]).
    static uint32_t Separators(const char* p) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hits = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(',')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\r'))),
            _mm_cmpeq_epi8(v, _mm_set1_epi8('\n')));
        return static_cast<uint32_t>(_mm_movemask_epi8(hits));
    }

    // The cut of CutInPlace for the record of nearly every line of a large export: unquoted fields on one
    // line, the line ended after the last field by an LF (CRs before it, in a file that holds LFs), or the
    // last field followed by a comma. The same rules and results as CutInPlace, the separators found 16
    // characters at a time (the buffer's scan room lets the last look run past the stop byte); any other
    // record returns false, touching nothing, and goes to CutInPlace.
    bool CutOneLine(std::span<FieldView> out) {
        const char* const b = buf_.get();
        const char* const end = b + end_;
        const char* p = b + pos_;
        // A line end where a record begins (no comma before it, blanks aside): an empty line, left to
        // CutInPlace.
        if (out.empty() || (!afterComma_ && IsLineEnd(*p))) return false;
        const char* block = p;  // the 16 characters whose separators `found` holds, those before p cleared
        uint32_t found = Separators(block);
        FieldView* const last = out.data() + out.size() - 1;
        for (FieldView* f = out.data();; ++f) {
            if (*p == ' ' || *p == '"') [[unlikely]] {
                while (*p == ' ') ++p;
                if (*p == '"' || (f == out.data() && !afterComma_ && IsLineEnd(*p))) return false;
            }
            const char* const start = p;
            // The next separator at or after p; the stop byte after the data is one.
            for (;;) {
                if (p - block >= 16) {
                    block = p;
                    found = Separators(block);
                } else {
                    found &= ~0u << (p - block);
                }
                if (found != 0) break;
                p = block + 16;
            }
            p = block + std::countr_zero(found);
            if (p == end) return false;  // the field runs to the end of the data read
            const char* stop = p;
            while (stop > start && stop[-1] == ' ') --stop;
            f->text = std::string_view(start, static_cast<size_t>(stop - start));
            f->quoted = false;
            const char c = *p++;
            if (f == last) {
                if (c == ',') {  // the line goes on after the record (LineGoesOn)
                    afterComma_ = true;
                } else {
                    if (c == '\r') {
                        if (lineFeeds_ != LineFeeds::Some) return false;
                        while (*p == '\r') ++p;  // stops at the stop byte at the latest
                        if (p == end || *p != '\n') return false;
                        ++p;
                    }
                    ++line_;
                    afterComma_ = false;
                }
                pos_ = static_cast<size_t>(p - b);
                unended_ = false;
                return true;
            }
            if (c != ',') return false;  // a line end inside the record
        }
    }
#else
    bool CutOneLine(std::span<FieldView>) {
        return false;
    }
#endif

    // The in-place cut of ReadViews: the rules of ReadOneField for unquoted fields, touching nothing (and
    // returning false) when the record needs more than that. The byte after the data is always a line feed
    // (see Fill), so the scans stop there without testing for the end of the data at every byte.
    bool CutInPlace(std::span<FieldView> out) {
        const char* const b = buf_.get();
        const char* const end = b + end_;
        const char* p = b + pos_;
        int64_t line = line_;
        bool afterComma = afterComma_;
        bool unended = false;
        for (FieldView& f : out) {
            while (*p == ' ') ++p;
            if (p == end) return false;
            const char first = *p;
            if (first == '"' || (!afterComma && IsLineEnd(first))) return false;
            const char* const start = p;
            while (!kFieldEnd[static_cast<unsigned char>(*p)]) ++p;
            if (p == end && !hostEnd_) return false;
            const char* stop = p;
            while (stop > start && stop[-1] == ' ') --stop;
            f.text = std::string_view(start, static_cast<size_t>(stop - start));
            f.quoted = false;
            afterComma = false;
            if (p == end) {  // the last field of the data
                unended = true;
                continue;
            }
            unended = false;
            const char c = *p++;
            if (c == ',') {
                afterComma = true;
                continue;
            }
            // CR LF as a rule; a CR alone is left to ReadOneField, and so is a CR before any LF was seen.
            if (c == '\r' && lineFeeds_ != LineFeeds::None) {
                if (lineFeeds_ == LineFeeds::Unknown) return false;
                const char* q = p;
                while (*q == '\r') ++q;  // stops at the line feed after the data at the latest
                if (q == end) {
                    if (!hostEnd_) return false;
                    p = q;  // CRs that end the data end its last line
                } else if (*q == '\n') {
                    p = q + 1;
                } else {
                    return false;
                }
            }
            ++line;
            const size_t next = static_cast<size_t>(&f - out.data()) + 1;
            if (next < out.size()) lineStarts_.push_back({next, line, true});
        }
        pos_ = static_cast<size_t>(p - b);
        line_ = line;
        afterComma_ = afterComma;
        unended_ = unended;
        return true;
    }

    bool ReadOneField(Field& out) {
        out.text.clear();
        out.quoted = false;
        int c;
        while ((c = Peek()) == ' ') ++pos_;
        if (!afterComma_) {
            if (c < 0) return false;
            if (IsLineEnd(static_cast<char>(c)) && OnlyBlanksRemain()) {
                pos_ = end_;
                return false;
            }
        }
        afterComma_ = false;
        if (c < 0) {
            unended_ = true;
            return true;  // the empty field after a last comma
        }
        if (c == '"') {
            // A quoted field runs to its closing double quote, commas and line ends included; a doubled
            // double quote inside it is one double quote of the value.
            out.quoted = true;
            ++pos_;
            for (;;) {
                if (pos_ == end_ && !Fill()) break;
                const char* s = buf_.get() + pos_;
                const size_t n = end_ - pos_;
                const char* hit = static_cast<const char*>(std::memchr(s, '"', n));
                const size_t take = hit ? static_cast<size_t>(hit - s) : n;
                line_ += std::count(s, s + take, '\n');
                out.text.append(s, take);
                pos_ += take;
                if (hit) {
                    ++pos_;
                    if (!((pos_ < end_ || More()) && buf_[pos_] == '"')) break;
                    out.text += '"';
                    ++pos_;
                }
            }
            ConsumeSeparator();
            return true;
        }
        for (;;) {
            if (pos_ == end_ && !Fill()) break;
            const char* s = buf_.get() + pos_;
            const size_t n = end_ - pos_;
            size_t k = 0;
            while (k < n && !kFieldEnd[static_cast<unsigned char>(s[k])]) ++k;
            out.text.append(s, k);
            pos_ += k;
            if (k == n) continue;
            size_t crs = 0;
            if (s[k] != '\r' || LineEndHere(crs) != 0) break;
            out.text.append(crs, '\r');  // CRs alone are characters of the field
            pos_ += crs;
        }
        const size_t keep = out.text.find_last_not_of(' ');
        out.text.resize(keep == std::string::npos ? 0 : keep + 1);
        ConsumeSeparator();
        return true;
    }

    int number_;
    int fd_;
    std::string path_;
    OpenMode mode_;
    size_t recordLength_;
    bool lineEndFirst_;  // the layout opens each record with its line end
    // Whether the file holds an LF (HoldsLineFeed); without one a CR alone ends its lines (the old Mac form).
    enum class LineFeeds { Unknown, Some, None } lineFeeds_ = LineFeeds::Unknown;
    // Whether the records end in CR LF (RecordsEndInCrLf); Some as soon as one record has.
    enum class CrLineFeeds { Unknown, Some, None } crLineFeeds_ = CrLineFeeds::Unknown;
    std::optional<TextSource> source_;  // the file's characters
    std::unique_ptr<char[]> buf_;       // the read buffer: unread data from pos_ to end_, then a stop byte
    size_t bufSize_ = 0;
    size_t pos_ = 0, end_ = 0;
    bool hostEnd_ = false;
    bool stopped_ = false;     // the data stops at a NUL or inside a character: a read beyond it fails
    bool failed_ = false;      // a read ran out of data (the end state of byte and record files)
    bool afterComma_ = false;  // the last separator was a comma: an empty field follows even at the end
    // The fields of the last ReadFields-kind read that begin a further line than the one before them.
    std::vector<FieldLine> lineStarts_;
    bool unended_ = false;  // the last line or field read ran to the end of the data without a line end
    bool endedAtStrayLineFeed_ = false;  // the last record's line ended early at a line break inside a value
    bool afterStrayLineFeed_ = false;    // and so the record being read begins after such a line break
    LineEndForm endBefore_ = LineEndForm::None;  // how the line before the record being read ended
    std::string_view lastLineEnd_;  // the line end that ended the last line read ("" without one)
    std::string longLineEnd_;       // its characters, when more than one CR stood before the LF
    int beforeEndingBlanks_ = -1;   // what stands before blanks that end the data (BeforeEndingBlanks)
    int64_t line_ = 1;
    int64_t record_ = 1;
    int64_t recordRead_ = 0;  // the record the last read took or failed in
    int64_t leadLines_ = 0;   // the line end a file of records that open with one begins with
    // Where the line last read begins in the buffer, and its number, while it may still be put back.
    static constexpr size_t kNoLine = static_cast<size_t>(-1);
    size_t lineStart_ = kNoLine;
    int64_t lineStartNumber_ = 0;
    bool lastWasLine_ = false;  // the last read was a whole-line read
    // The characters of the current line that the buffer has dropped (More), for the place of a NUL.
    int64_t lineCharsDropped_ = 0;
    Field scratch_;
    std::vector<Field> held_;  // the fields of ReadViews when they could not be cut in place
};

// ---------------------------------------------------------------------------------------------------------

FileReadError RecordEndsInsideLine(int fileNumber, std::string path, int64_t line, size_t fields) {
    const std::string what = "the record of " + std::to_string(fields) + " fields ends inside line " +
                             std::to_string(line) + ", which holds further fields after it";
    FileReadError e(FileReadError::Kind::EndsInsideLine, fileNumber, std::move(path), line, what);
    e.Counts(-1, static_cast<int64_t>(fields));
    return e;
}

Value Field::ToValue() const {
    return FieldView{text, quoted}.ToValue();
}

Value FieldView::ToValue() const {
    Value v;
    AssignTo(v);
    return v;
}

void FieldView::AssignTo(Value& v) const {
    if (text.empty()) {
        v.Clear();  // "" is the empty value, as an empty field is
    } else if (quoted) {
        v.SetText(text);
    } else if (!MayBeNumber(text)) {
        v.SetText(text);  // a word ("TNP", "V"), or an amount with its "$"
    } else if (const std::optional<double> n = ParseNumber(text)) {
        v.SetNumber(*n);
    } else {
        v.SetText(text);
    }
}

FileNumbers::FileNumbers() = default;
FileNumbers::~FileNumbers() = default;

void FileNumbers::Open(int n, std::string_view windowsPath, OpenMode mode, int recordLength,
                       RecordLineEnd recordLineEnd) {
    if (n < 1 || n > kMaxFileNumber) {
        throw FileOpenError(FileOpenError::Kind::BadFileNumber, std::string(windowsPath),
                            "Bad file number " + std::to_string(n));
    }
    if (files_[n]) {
        throw FileOpenError(FileOpenError::Kind::AlreadyOpen, std::string(windowsPath),
                            "File number " + std::to_string(n) + " is already open");
    }
    if (mode == OpenMode::Record && recordLength < 2) {
        throw std::invalid_argument("a record file needs a record length that holds the line end");
    }
    const std::string path(windowsPath);
    files_[n] = std::make_unique<OpenFile>(n, OpenForReading(path), path, mode,
                                           static_cast<size_t>(recordLength), recordLineEnd);
}

void FileNumbers::Close(int n) {
    if (n >= 1 && n <= kMaxFileNumber) files_[n].reset();
}

void FileNumbers::CloseAll() {
    for (auto& f : files_) f.reset();
}

bool FileNumbers::IsOpen(int n) const {
    return n >= 1 && n <= kMaxFileNumber && files_[n] != nullptr;
}
bool FileNumbers::IsRecordFile(int n) const {
    return IsOpen(n) && Get(n).IsRecordFile();
}

std::string FileNumbers::PathOf(int n) const {
    return IsOpen(n) ? files_[n]->path() : std::string();
}

OpenFile& FileNumbers::Get(int n) const {
    if (!IsOpen(n)) {
        throw FileReadError(FileReadError::Kind::NotOpen, n,
                            "File number " + std::to_string(n) + " is not open");
    }
    return *files_[n];
}

FileNumbers::Standing FileNumbers::StandingOf(int n) const {
    if (!IsOpen(n)) return {};
    const OpenFile& f = *files_[n];
    return {true, f.IsRecordFile(), f.LineNumber(), f.LineGoesOn(), f.LineStartsOfLastRead()};
}

bool FileNumbers::Eof(int n) {
    return Get(n).Eof();
}
int64_t FileNumbers::LineNumber(int n) const {
    return Get(n).LineNumber();
}
bool FileNumbers::LastRecordEndedAtStrayLineFeed(int n) {
    return Get(n).LastRecordEndedAtStrayLineFeed();
}

bool FileNumbers::LastReadUnended(int n) const {
    return Get(n).LastReadUnended();
}
bool FileNumbers::LineGoesOn(int n) const {
    return Get(n).LineGoesOn();
}
std::span<const FieldLine> FileNumbers::LineStartsOfLastRead(int n) const {
    return Get(n).LineStartsOfLastRead();
}
void FileNumbers::EndRecord(int n, size_t fields) {
    OpenFile& f = Get(n);
    if (f.LineGoesOn()) {
        FileReadError e = RecordEndsInsideLine(n, f.path(), f.LineNumber(), fields);
        throw e.Beyond("," + f.PeekRestOfLine(kRestShown));
    }
}
bool FileNumbers::DataEnded(int n) {
    return Get(n).DataEnded();
}
int64_t FileNumbers::LastReadLine(int n) const {
    return Get(n).LastReadLine();
}
std::string FileNumbers::PeekRestOfLine(int n, size_t most) {
    return Get(n).PeekRestOfLine(most);
}
std::string_view FileNumbers::LastLineEnd(int n) const {
    return Get(n).LastLineEnd();
}
bool FileNumbers::EndsInBlankFragment(int n) const {
    return Get(n).EndsInBlankFragment();
}
bool FileNumbers::ReadField(int n, Field& out) {
    return Get(n).ReadField(out);
}

bool FileNumbers::ReadFields(int n, std::span<Field> out) {
    return Get(n).ReadRecord(out.size(), [&](size_t i, Field& f) { std::swap(out[i], f); });
}

bool FileNumbers::ReadFieldViews(int n, std::span<FieldView> out) {
    return Get(n).ReadViews(out);
}

bool FileNumbers::ReadValues(int n, std::span<Value> out) {
    return Get(n).ReadRecord(out.size(), [&](size_t i, const Field& f) { out[i] = f.ToValue(); });
}

bool FileNumbers::SkipFields(int n, size_t count) {
    return Get(n).ReadRecord(count, [](size_t, const Field&) {});
}

bool FileNumbers::LineInput(int n, std::string& out) {
    return Get(n).LineInput(out);
}
void FileNumbers::UnreadLine(int n) {
    Get(n).UnreadLine();
}
RecordRead FileNumbers::GetRecord(int n, std::string& out, size_t reads, WholeRecordShown whole) {
    return Get(n).GetRecord(out, reads, whole);
}

// ---------------------------------------------------------------------------------------------------------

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

// ---------------------------------------------------------------------------------------------------------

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

// ---------------------------------------------------------------------------------------------------------

bool FileSystem::FolderExists(std::string_view windowsPath) const {
    if (windowsPath.empty()) return false;
    try {
        std::error_code ec;
        return fs::is_directory(ToHostPath(windowsPath), ec);
    } catch (const DriveUnavailableError&) {
        return false;
    } catch (const UnusableNameError&) {
        return false;
    }
}

bool FileSystem::FileExists(std::string_view windowsPath) const {
    if (windowsPath.empty()) return false;
    try {
        std::error_code ec;
        const auto st = fs::status(ToHostPath(windowsPath), ec);
        return !ec && fs::exists(st) && !fs::is_directory(st);
    } catch (const DriveUnavailableError&) {
        return false;
    } catch (const UnusableNameError&) {
        return false;
    }
}

void FileSystem::CreateFolder(std::string_view windowsPath) const {
    const std::string path(windowsPath);
    const fs::path host = HostPathOrThrow(windowsPath);
    if (::mkdir(host.c_str(), 0777) != 0) throw OpenFailure(errno, path, host);
}

TextStream FileSystem::CreateTextFile(std::string_view windowsPath, bool overwrite) const {
    const std::string path(windowsPath);
    const fs::path host = HostPathOrThrow(windowsPath);
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (overwrite ? O_TRUNC : O_EXCL);
    const int fd = ::open(host.c_str(), flags, 0666);
    if (fd < 0) throw OpenFailure(errno, path, host);
    TextStream s;
    s.fd_ = fd;
    s.windowsPath_ = path;
    s.hostPath_ = host.string();
    return s;
}

TextStream FileSystem::ReplaceTextFile(std::string_view windowsPath) const {
    const std::string path(windowsPath);
    const fs::path host = HostPathOrThrow(windowsPath);
    std::error_code ec;
    if (fs::is_directory(host, ec)) throw OpenFailure(EISDIR, path, host);
    std::string temp = (host.parent_path() / ("." + host.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) throw OpenFailure(errno, path, host);
    ::fchmod(fd, 0644);
    TextStream s;
    s.fd_ = fd;
    s.windowsPath_ = path;
    s.hostPath_ = host.string();
    s.tempPath_ = temp;
    return s;
}

}  // namespace zentio
