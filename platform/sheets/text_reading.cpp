// One text of workbook XML as it is read (text_reading.h).
#include "platform/sheets/text_reading.h"

#include "runtime/code_page.h"

namespace zentio {

namespace {

// A text kept after a long one leaves no room behind that the allowance no longer counts.
constexpr size_t kKeptRoom = size_t{1} << 20;

}  // namespace

size_t TextBeingRead::Convert(std::string_view s, bool atEnd, size_t least) {
    size_t i = 0;
    while (i < s.size() && (i < least || least == std::string_view::npos)) {
        size_t ascii = i;
        while (ascii < s.size() && static_cast<unsigned char>(s[ascii]) < 0x80) ++ascii;
        if (ascii > i) {
            text_.append(s.data() + i, ascii - i);
            i = ascii;
            continue;
        }
        char32_t ch = 0;
        const size_t used = NextUtf8Char(s.substr(i), ch, atEnd);
        if (used == 0) break;  // a character the next piece ends
        text_.push_back(ByteOf1252Or(ch));
        i += used;
    }
    return i;
}

void TextBeingRead::Append(std::string_view utf8) {
    if (utf8.empty()) return;
    // Each byte gives one byte of the code page at most: taken before the text grows by it.
    allowance_->Take(Held::TextBytes, utf8.size() + pending_.size());
    held_ += utf8.size() + pending_.size();
    size_t from = 0;
    if (!pending_.empty()) {
        // The character cut at the end of the last piece, ended by the first bytes of this one.
        const std::string joined = pending_ + std::string(utf8.substr(0, 4));
        const size_t used = Convert(joined, false, pending_.size());
        if (used < pending_.size()) {
            pending_ = joined.substr(used);
            Settle();
            return;
        }
        from = used - pending_.size();
        pending_.clear();
    }
    const size_t used = Convert(utf8.substr(from), false, std::string_view::npos);
    pending_.assign(utf8.substr(from + used));
    Settle();
}

void TextBeingRead::Append(uint64_t count, char c) {
    Text();
    allowance_->Take(Held::TextBytes, count);
    held_ += count;
    text_.append(static_cast<size_t>(count), c);
}

const std::string& TextBeingRead::Text() {
    if (!pending_.empty()) {
        allowance_->Take(Held::TextBytes, pending_.size());
        held_ += pending_.size();
        Convert(pending_, true, std::string_view::npos);
        pending_.clear();
        Settle();
    }
    return text_;
}

std::string TextBeingRead::Release() {
    Text();
    allowance_->Give(Held::TextBytes, held_);
    held_ = 0;
    std::string out = std::move(text_);
    text_ = std::string();
    return out;
}

void TextBeingRead::Clear() {
    allowance_->Give(Held::TextBytes, held_);
    held_ = 0;
    pending_.clear();
    if (text_.capacity() > kKeptRoom)
        text_ = std::string();
    else
        text_.clear();
}

void TextBeingRead::Settle() {
    if (held_ > text_.size()) {
        allowance_->Give(Held::TextBytes, held_ - text_.size());
        held_ = text_.size();
    }
}

}  // namespace zentio
