// Texts of legacy Excel files (see xls_records.h): BIFF8 strings in Unicode, whose characters may run on into
// CONTINUE records, and the bytes of earlier versions in the file's code page.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>

#include "platform/sheets/xls_records.h"

namespace zentio {

namespace {

// UTF-16 code units to Windows-1252; a character the code page cannot hold becomes "?", a surrogate pair
// (one character past U+FFFF) a single "?".
class Utf16To1252 {
  public:
    explicit Utf16To1252(std::string& out) : out_(out) {}
    void Put(uint16_t unit) {
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (low && afterHigh_) {
            afterHigh_ = false;
            return;
        }
        afterHigh_ = unit >= 0xD800 && unit <= 0xDBFF;
        out_.push_back(unit < 0x80 ? static_cast<char>(unit) : ByteOf1252Or(unit));
    }

  private:
    std::string& out_;
    bool afterHigh_ = false;
};

}  // namespace

// The flags (two bytes a character or one; rich-text runs; phonetic data), the characters, then the runs and
// phonetic data, which are skipped. Where the characters run on into the next CONTINUE record, that record
// begins with the flags of the rest.
void Cursor::UnicodeChars(uint32_t count, std::string& out) {
    const uint8_t flags = U8();
    const uint32_t runs = (flags & 0x08) ? U16() : 0;
    const uint32_t phonetic = (flags & 0x04) ? U32() : 0;
    Chars(count, flags & 0x01, out);
    Skip(4ull * runs);
    Skip(phonetic);
}

// The file format has each CONTINUE record that a string runs into begin with the flags of the rest, as for
// every string. gnumeric leaves them out of a formula's text result: its characters simply run on, in the
// width the string began with, a two-byte character even cut in two at the end of a record. Since such a
// string is all its record holds, the record's length tells the two apart: the characters end the record
// read one way and not the other (both fit only where a two-byte text's last character, alone in its
// CONTINUE record, has a low byte of 0 or 1, and that reads as the format has it). A record that fits
// neither way reads as the format has it, which finds the damage.
void Cursor::LastUnicodeChars(uint32_t count, std::string& out) {
    const size_t start = pos_;
    const uint8_t flags = U8();
    const uint64_t runs = (flags & 0x08) ? U16() : 0;
    const uint64_t phonetic = (flags & 0x04) ? U32() : 0;
    const bool wide = flags & 0x01;
    const uint64_t after = 4 * runs + phonetic;  // the runs and phonetic data after the characters
    const uint64_t runOn = uint64_t{count} * (wide ? 2 : 1);
    const size_t flagged = FlaggedEnd(count, wide);
    const bool formatFits = flagged != SIZE_MAX && flagged + after == data_.size();
    if (!formatFits && runOn + after == Left()) {
        Utf16To1252 text(out);
        for (uint32_t i = 0; i < count; ++i, pos_ += wide ? 2 : 1)
            text.Put(wide ? static_cast<uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8)) : data_[pos_]);
        Skip(after);
        return;
    }
    pos_ = start;
    UnicodeChars(count, out);
}

// `count` characters from the cursor on, `wide` two bytes each or one; where they run into the next part,
// it begins with flags that give the width of the rest.
void Cursor::Chars(uint32_t count, bool wide, std::string& out) {
    Utf16To1252 text(out);
    while (count > 0) {
        size_t end = PartEnd();
        if (pos_ == end) {
            wide = U8() & 0x01;
            end = PartEnd();
        }
        const size_t width = wide ? 2 : 1;
        const size_t fit = std::min<size_t>((end - pos_) / width, count);
        if (fit == 0) Short();
        for (size_t i = 0; i < fit; ++i, pos_ += width)
            text.Put(wide ? static_cast<uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8)) : data_[pos_]);
        count -= static_cast<uint32_t>(fit);
    }
}

// Where Chars would end, read without reading: SIZE_MAX where it would find the record short, or a byte
// where flags should stand that holds more than the width flag (the flags of a CONTINUE record hold no
// other). Takes time in proportion to the parts, not the characters.
size_t Cursor::FlaggedEnd(uint32_t count, bool wide) const {
    size_t pos = pos_;
    size_t part = part_;
    while (count > 0) {
        size_t end = PartEndAt(pos, part);
        if (pos == end) {
            if (pos >= data_.size() || (data_[pos] & 0xFE) != 0) return SIZE_MAX;
            wide = data_[pos++] & 0x01;
            end = PartEndAt(pos, part);
        }
        const size_t width = wide ? 2 : 1;
        const size_t fit = std::min<size_t>((end - pos) / width, count);
        if (fit == 0) return SIZE_MAX;
        pos += fit * width;
        count -= static_cast<uint32_t>(fit);
    }
    return pos;
}

// The end of the part (the record or one of its CONTINUE records) that the cursor stands in; at a boundary,
// the end of the part before it.
size_t Cursor::PartEnd() {
    return PartEndAt(pos_, part_);
}

size_t Cursor::PartEndAt(size_t pos, size_t& part) const {
    while (part < ends_.size() && ends_[part] < pos) ++part;
    return part < ends_.size() ? ends_[part] : data_.size();
}

CodePage::~CodePage() {
    if (cd_ != kNone) iconv_close(cd_);
}

void CodePage::Set(uint16_t page) {
    if (cd_ != kNone) iconv_close(cd_);
    cd_ = kNone;
    if (page == 1252 || page == 367 || page == 1200 || page == 32769) return;
    const std::string name = page == 10000 || page == 32768 ? "MACINTOSH" : "CP" + std::to_string(page);
    cd_ = iconv_open("UTF-8", name.c_str());
}

std::string CodePage::Text(std::string_view bytes) {
    if (cd_ == kNone) return std::string(bytes);
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    // Each byte gives one character at most (three bytes of UTF-8), a character held back included.
    std::string utf8(bytes.size() * 4 + 8, '\0');
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char* out = utf8.data();
    size_t outLeft = utf8.size();
    // A converter may hold the last character back, to join it with a combining mark that could follow
    // (Vietnamese and Hebrew do): the flush writes it out. It comes before anything written in place of a
    // byte, so that the characters keep their order.
    const auto flush = [&] { iconv(cd_, nullptr, nullptr, &out, &outLeft); };
    while (inLeft > 0) {
        if (iconv(cd_, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1)) break;
        if (errno == E2BIG || outLeft < 8) break;
        // A byte the code page gives no character (or the first of a pair cut short).
        flush();
        ++in;
        --inLeft;
        *out++ = '?';
        --outLeft;
    }
    flush();
    utf8.resize(utf8.size() - outLeft);
    return Utf8To1252(utf8);
}

}  // namespace zentio
