#include "platform/files/text_source.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>

#include "runtime/code_page.h"

namespace zentio {
namespace {

constexpr size_t kRawChunk = size_t{1} << 20;   // undecoded bytes read at a time
constexpr size_t kLongestCharacter = 4;         // bytes of the longest UTF-8 sequence or UTF-16 pair
constexpr size_t kTailWindow = 4096;            // bytes looked at by one read of a file's end
constexpr size_t kScanChunk = size_t{1} << 16;  // characters looked at a time by a look ahead
constexpr int kOtherCharacter = 0x80;           // a character the end rules do not look at
constexpr int kCtrlZ = 0x1A;

// Reads up to `size` bytes at `offset`; 0 at the end. Throws std::system_error on a host error.
size_t ReadAt(int fd, char* data, size_t size, off_t offset) {
    for (;;) {
        ssize_t got = ::pread(fd, data, size, offset);
        if (got >= 0) return static_cast<size_t>(got);
        if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "read");
    }
}

bool Wide(TextEncoding e) {
    return e == TextEncoding::Utf16Le || e == TextEncoding::Utf16Be;
}

char32_t Utf16Unit(const char* p, bool bigEndian) {
    const auto b0 = static_cast<unsigned char>(p[0]);
    const auto b1 = static_cast<unsigned char>(p[1]);
    return bigEndian ? char32_t{b0} << 8 | b1 : char32_t{b1} << 8 | b0;
}

bool HighSurrogate(char32_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool LowSurrogate(char32_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

// The characters of a file's data read backwards from a point, as the end rules see them: a character below
// 0x80 as itself, any other as kOtherCharacter. A UTF-16 file of odd length ends in half a character, which
// counts as another character.
class CharactersBackwards {
  public:
    CharactersBackwards(int fd, const TextLayout& layout, off_t end)
        : fd_(fd),
          start_(layout.start),
          pos_(end),
          width_(Wide(layout.encoding) ? 2 : 1),
          bigEndian_(layout.encoding == TextEncoding::Utf16Be),
          halfCharacter_(width_ == 2 && (end - layout.start) % 2 != 0) {}

    // The character before the last one given; -1 at the start of the data.
    int Prev() {
        if (halfCharacter_) {
            halfCharacter_ = false;
            --pos_;
            return kOtherCharacter;
        }
        if (pos_ - start_ < width_) return -1;
        pos_ -= width_;
        if (pos_ < windowStart_ || pos_ + width_ > windowStart_ + static_cast<off_t>(windowLength_)) {
            windowStart_ = std::max(start_, pos_ + width_ - static_cast<off_t>(kTailWindow));
            windowLength_ =
                ReadAt(fd_, window_, static_cast<size_t>(pos_ + width_ - windowStart_), windowStart_);
            if (pos_ + width_ > windowStart_ + static_cast<off_t>(windowLength_)) return kOtherCharacter;
        }
        const char* p = window_ + (pos_ - windowStart_);
        const char32_t c = width_ == 2 ? Utf16Unit(p, bigEndian_) : char32_t{static_cast<unsigned char>(*p)};
        return c < 0x80 ? static_cast<int>(c) : kOtherCharacter;
    }
    // Where the character last given starts in the file.
    off_t Pos() const { return pos_; }

  private:
    int fd_;
    off_t start_, pos_;
    off_t width_;
    bool bigEndian_;
    bool halfCharacter_;
    char window_[kTailWindow];
    off_t windowStart_ = 0;
    size_t windowLength_ = 0;
};

}  // namespace

TextLayout ReadTextLayout(int fd) {
    TextLayout t;
    struct stat st {};
    if (::fstat(fd, &st) != 0) throw std::system_error(errno, std::generic_category(), "read");
    t.size = st.st_size;
    unsigned char head[3] = {};
    const size_t got = ReadAt(fd, reinterpret_cast<char*>(head), sizeof head, 0);
    if (got == 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF) {
        t.encoding = TextEncoding::Utf8;
        t.start = 3;
    } else if (got >= 2 && head[0] == 0xFF && head[1] == 0xFE) {
        t.encoding = TextEncoding::Utf16Le;
        t.start = 2;
    } else if (got >= 2 && head[0] == 0xFE && head[1] == 0xFF) {
        t.encoding = TextEncoding::Utf16Be;
        t.start = 2;
    }
    t.start = std::min(t.start, t.size);
    // The data ends before the first of the Ctrl-Z characters that end the file among line ends.
    t.dataEnd = t.size;
    CharactersBackwards back(fd, t, t.size);
    for (int c; (c = back.Prev()) >= 0;) {
        if (c == kCtrlZ)
            t.dataEnd = back.Pos();
        else if (c != '\r' && c != '\n')
            break;
    }
    return t;
}

int BeforeEndingBlanks(int fd, const TextLayout& layout) {
    CharactersBackwards back(fd, layout, layout.dataEnd);
    size_t blanks = 0;
    int c;
    while ((c = back.Prev()) == ' ') {
        if (++blanks == kTailWindow) return 0;  // nothing but blanks as far as looked
    }
    if (blanks == 0) return -1;
    return c < 0 ? 0 : c;
}

int LastCharacter(int fd, const TextLayout& layout) {
    return CharactersBackwards(fd, layout, layout.dataEnd).Prev();
}

TextSource::TextSource(int fd, const TextLayout& layout) : fd_(fd), layout_(layout), offset_(layout.start) {}

TextSource::~TextSource() = default;

size_t TextSource::Read(char* out, size_t room) {
    if (done_ || room == 0) return 0;
    size_t n = layout_.encoding == TextEncoding::Plain ? ReadPlain(out, room) : Decode(out, room);
    if (const void* nul = std::memchr(out, 0, n)) {
        n = static_cast<size_t>(static_cast<const char*>(nul) - out);
        stop_ = TextStop::Nul;
    }
    if (n == 0 || stop_ != TextStop::None) done_ = true;
    return n;
}

size_t TextSource::ReadPlain(char* out, size_t room) {
    if (offset_ >= layout_.dataEnd) return 0;
    const size_t want =
        static_cast<size_t>(std::min<off_t>(static_cast<off_t>(room), layout_.dataEnd - offset_));
    const size_t got = ReadAt(fd_, out, want, offset_);
    // A file that shrank since it was opened ends where its bytes end now.
    offset_ = got == 0 ? layout_.dataEnd : offset_ + static_cast<off_t>(got);
    return got;
}

bool TextSource::HoldsAhead(char c) const {
    return HoldsAhead(std::string_view(&c, 1));
}

bool TextSource::HoldsAhead(std::string_view pattern, std::string_view before) const {
    if (done_ || pattern.empty()) return false;
    const size_t pending = rawEnd_ - rawPos_;
    const size_t rest = static_cast<size_t>(std::max<off_t>(layout_.dataEnd - offset_, 0));
    if (pending + rest == 0) return false;
    TextSource ahead(fd_, layout_);
    ahead.offset_ = offset_;
    if (pending > 0) {
        ahead.raw_ = std::make_unique_for_overwrite<char[]>(RawRoom());
        std::memcpy(ahead.raw_.get(), raw_.get() + rawPos_, pending);
        ahead.rawEnd_ = pending;
    }
    // No more characters lie ahead than bytes. The characters of the pattern but its last that end one read
    // stand before the next, so a pattern across two reads is found.
    const size_t keep = pattern.size() - 1;
    const size_t room = std::min(kScanChunk, pending + rest);
    const auto chunk = std::make_unique_for_overwrite<char[]>(room + keep);
    size_t held = std::min(keep, before.size());
    if (held > 0) std::memcpy(chunk.get(), before.data() + before.size() - held, held);
    while (const size_t got = ahead.Read(chunk.get() + held, room)) {
        const std::string_view text(chunk.get(), held + got);
        if (keep == 0 ? std::memchr(text.data(), pattern[0], text.size()) != nullptr
                      : text.find(pattern) != std::string_view::npos)
            return true;
        held = std::min(keep, text.size());
        std::memmove(chunk.get(), text.data() + text.size() - held, held);
    }
    return false;
}

// The undecoded bytes held at a time: a chunk, or the whole data of a smaller file.
size_t TextSource::RawRoom() const {
    const off_t data = layout_.dataEnd - layout_.start;
    return static_cast<size_t>(
        std::clamp<off_t>(data, static_cast<off_t>(kLongestCharacter), static_cast<off_t>(kRawChunk)));
}

// Moves the undecoded rest to the front of the raw buffer and reads more of the file behind it.
void TextSource::RefillRaw() {
    const size_t rawRoom = RawRoom();
    if (!raw_) raw_ = std::make_unique_for_overwrite<char[]>(rawRoom);
    if (rawPos_ > 0) {
        std::memmove(raw_.get(), raw_.get() + rawPos_, rawEnd_ - rawPos_);
        rawEnd_ -= rawPos_;
        rawPos_ = 0;
    }
    const size_t want = static_cast<size_t>(
        std::min<off_t>(static_cast<off_t>(rawRoom - rawEnd_), layout_.dataEnd - offset_));
    const size_t got = ReadAt(fd_, raw_.get() + rawEnd_, want, offset_);
    offset_ = got == 0 ? layout_.dataEnd : offset_ + static_cast<off_t>(got);
    rawEnd_ += got;
}

size_t TextSource::Decode(char* out, size_t room) {
    const bool utf8 = layout_.encoding == TextEncoding::Utf8;
    const bool bigEndian = layout_.encoding == TextEncoding::Utf16Be;
    // A character that the end of the data cuts is a file cut short only where the file really ends there; a
    // sequence broken off before a trailing Ctrl-Z is a character that is not UTF-8 or UTF-16 ("?").
    const bool endIsFileEnd = layout_.dataEnd == layout_.size;
    size_t n = 0;
    while (n < room) {
        if (rawEnd_ - rawPos_ < kLongestCharacter && offset_ < layout_.dataEnd) RefillRaw();
        const size_t avail = rawEnd_ - rawPos_;
        if (avail == 0) break;
        const char* p = raw_.get() + rawPos_;
        if (utf8) {
            size_t k = 0;
            const size_t ascii = std::min(avail, room - n);
            while (k < ascii && static_cast<unsigned char>(p[k]) < 0x80) {
                out[n + k] = p[k];
                ++k;
            }
            if (k > 0) {
                n += k;
                rawPos_ += k;
                continue;
            }
            char32_t ch = 0;
            size_t used = NextUtf8Char(std::string_view(p, avail), ch, false);
            if (used == 0) {  // the buffer ends inside a sequence that is valid so far
                if (offset_ < layout_.dataEnd) {
                    RefillRaw();
                    continue;
                }
                if (endIsFileEnd) {
                    stop_ = TextStop::CutCharacter;
                    break;
                }
                used = NextUtf8Char(std::string_view(p, avail), ch, true);
            }
            out[n++] = ch == kNotUtf8 ? '?' : ByteOf1252Or(ch);
            rawPos_ += used;
            continue;
        }
        const bool more = offset_ < layout_.dataEnd;
        if (avail < 4 && more) {  // a short read of the host: a character may lie across it
            RefillRaw();
            continue;
        }
        if (avail < 2) {  // half a character: a UTF-16 file of odd length
            stop_ = TextStop::CutCharacter;
            break;
        }
        const char32_t unit = Utf16Unit(p, bigEndian);
        size_t used = 2;
        char c = '?';
        if (HighSurrogate(unit)) {
            if (avail < 4 && endIsFileEnd) {  // the pair is cut
                stop_ = TextStop::CutCharacter;
                break;
            }
            if (avail >= 4 && LowSurrogate(Utf16Unit(p + 2, bigEndian))) used = 4;  // beyond the code page
        } else if (!LowSurrogate(unit)) {
            c = ByteOf1252Or(unit);
        }
        out[n++] = c;
        rawPos_ += used;
    }
    return n;
}

}  // namespace zentio
