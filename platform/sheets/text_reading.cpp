// One text of workbook XML as it is read (text_reading.h).
#include "platform/sheets/text_reading.h"

#include <algorithm>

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

void TextBeingRead::Reserve(uint64_t more) {
    const uint64_t need = text_.size() + more;
    if (need <= text_.capacity()) return;
    // Twice the room, but no more than a text may hold and, beside the block now held, than the budget
    // holds (room for the rest of a long text in one step, never a step for each piece).
    uint64_t want = std::max<uint64_t>(need, 2 * uint64_t{text_.capacity()});
    want = std::min(want, need + allowance_->Headroom(Held::TextBytes));
    const uint64_t left = allowance_->Left();
    if (StringHeapCost(want) > left) want = std::max(need, left > 8192 ? left - 8192 : 0);
    const uint64_t cost = StringHeapCost(want);
    allowance_->Spend(Held::Texts, cost);
    {
        std::string bigger;
        bigger.reserve(static_cast<size_t>(want));
        bigger.append(text_);
        text_.swap(bigger);
    }
    allowance_->Refund(spent_);
    spent_ = cost;
    const uint64_t actual = StringHeapCost(text_.capacity());  // the library may round the room up
    if (actual > spent_) {
        allowance_->Spend(Held::Texts, actual - spent_);
        spent_ = actual;
    }
}

void TextBeingRead::Append(std::string_view utf8) {
    if (utf8.empty()) return;
    // A piece of ASCII after whole characters (a number, a code, a name without accents) as it stands.
    if (pending_.empty() &&
        std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        allowance_->TakeTextBytes(utf8.size());
        held_ += utf8.size();
        if (text_.size() + utf8.size() > text_.capacity()) Reserve(utf8.size());
        text_.append(utf8);
        return;
    }
    // Each byte gives one byte of the code page at most: taken before the text grows by it.
    allowance_->TakeTextBytes(utf8.size() + pending_.size());
    held_ += utf8.size() + pending_.size();
    Reserve(utf8.size() + pending_.size());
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
    if (from + used < utf8.size()) pending_.assign(utf8.substr(from + used));
    Settle();
}

void TextBeingRead::Append(uint64_t count, char c) {
    Text();
    allowance_->TakeTextBytes(count);
    held_ += count;
    Reserve(count);
    text_.append(static_cast<size_t>(count), c);
}

const std::string& TextBeingRead::Text() {
    if (!pending_.empty()) {
        allowance_->TakeTextBytes(pending_.size());
        held_ += pending_.size();
        Reserve(pending_.size());
        Convert(pending_, true, std::string_view::npos);
        pending_.clear();
        Settle();
    }
    return text_;
}

std::string TextBeingRead::Release() {
    Text();
    allowance_->GiveTextBytes(held_);
    held_ = 0;
    allowance_->Refund(spent_);  // the block leaves with the text
    spent_ = 0;
    std::string out = std::move(text_);
    text_ = std::string();
    return out;
}

TextPool::Place TextBeingRead::KeepIn(TextPool& pool) {
    if (Text().size() >= TextPool::kOwnBlock) return pool.Keep(Release(), *allowance_);
    const TextPool::Place place = pool.Keep(std::string_view(text_), *allowance_);
    Clear();
    return place;
}

void TextBeingRead::Clear() {
    allowance_->GiveTextBytes(held_);
    held_ = 0;
    pending_.clear();
    if (text_.capacity() > kKeptRoom) {
        text_ = std::string();
        allowance_->Refund(spent_);
        spent_ = 0;
    } else {
        text_.clear();
    }
}

void TextBeingRead::Settle() {
    if (held_ > text_.size()) {
        allowance_->GiveTextBytes(held_ - text_.size());
        held_ = text_.size();
    }
}

}  // namespace zentio
