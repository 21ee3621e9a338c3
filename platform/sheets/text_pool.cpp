// The texts of a workbook's cells, kept one after another in blocks (text_pool.h).
#include "platform/sheets/text_pool.h"

#include <cstring>
#include <stdexcept>

namespace zentio {

namespace {

// Blocks of short texts begin small (a sheet of a few texts keeps little) and grow to this size.
constexpr size_t kFirstBlock = 256, kLargestBlock = size_t{1} << 20;
constexpr int kPlaceShift = 32;  // a place is (block << 32) | the offset in the block

// A length before its text: 7 bits a byte, the lowest first, the top bit set where more follow.
size_t PutLength(char* at, size_t length) {
    size_t n = 0;
    do {
        const auto low = static_cast<unsigned char>(length & 0x7F);
        length >>= 7;
        at[n++] = static_cast<char>(length != 0 ? low | 0x80 : low);
    } while (length != 0);
    return n;
}

}  // namespace

TextPool::Place TextPool::Keep(std::string_view text, Allowance& allowance) {
    if (text.size() >= kOwnBlock) return KeepWhole(std::string(text), allowance);
    allowance.Take(Held::Texts);
    allowance.Take(Held::TextBytes, text.size());
    char length[8];
    const size_t need = PutLength(length, text.size()) + text.size();
    if (last_ == SIZE_MAX || blocks_[last_].bytes.capacity() - blocks_[last_].bytes.size() < need) {
        const size_t before = last_ == SIZE_MAX ? 0 : blocks_[last_].bytes.capacity();
        const size_t size = std::max(need, std::min(std::max(kFirstBlock, 2 * before), kLargestBlock));
        RoomForOne(blocks_, allowance, Held::Texts);
        allowance.Spend(Held::Texts, StringHeapCost(size));
        Block block;
        block.bytes.reserve(size);
        blocks_.push_back(std::move(block));
        last_ = blocks_.size() - 1;
    }
    std::string& bytes = blocks_[last_].bytes;
    const Place place = (static_cast<Place>(last_) << kPlaceShift) | bytes.size();
    bytes.append(length, need - text.size());
    bytes.append(text);
    return place;
}

TextPool::Place TextPool::Keep(std::string&& text, Allowance& allowance) {
    if (text.size() < kOwnBlock) return Keep(std::string_view(text), allowance);
    return KeepWhole(std::move(text), allowance);
}

TextPool::Place TextPool::KeepWhole(std::string&& text, Allowance& allowance) {
    allowance.Take(Held::Texts);
    allowance.Take(Held::TextBytes, text.size());
    RoomForOne(blocks_, allowance, Held::Texts);
    // The string's block is spent when it is handed over (a text read is refunded as it is handed over).
    allowance.Spend(Held::Texts, StringHeapCost(text.capacity()));
    blocks_.push_back(Block{std::move(text), true});
    return static_cast<Place>(blocks_.size() - 1) << kPlaceShift;
}

std::string_view TextPool::At(Place place) const {
    const size_t block = static_cast<size_t>(place >> kPlaceShift);
    if (block >= blocks_.size()) return {};
    const Block& b = blocks_[block];
    if (b.whole) return b.bytes;
    size_t at = static_cast<size_t>(place & ((Place{1} << kPlaceShift) - 1));
    size_t length = 0;
    for (int shift = 0; at < b.bytes.size(); shift += 7) {
        const auto byte = static_cast<unsigned char>(b.bytes[at++]);
        length |= static_cast<size_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) break;
    }
    return std::string_view(b.bytes).substr(at, length);
}

void TextPool::GiveBackSpare(Allowance& allowance) {
    if (last_ != SIZE_MAX) {
        std::string& bytes = blocks_[last_].bytes;
        const uint64_t held = StringHeapCost(bytes.capacity()), needed = StringHeapCost(bytes.size());
        if (needed < held && needed <= allowance.Left()) {
            const size_t before = bytes.capacity();
            allowance.Spend(Held::Texts, needed);
            bytes.shrink_to_fit();
            allowance.Refund(bytes.capacity() < before ? held : needed);
        }
    }
    zentio::GiveBackSpare(blocks_, allowance, Held::Texts);
}

void TextTable::Add(std::string_view text, Allowance& allowance) {
    RoomForOne(places_, allowance, Held::Texts);
    places_.push_back(pool_.Keep(text, allowance));
}

void TextTable::Add(std::string&& text, Allowance& allowance) {
    RoomForOne(places_, allowance, Held::Texts);
    places_.push_back(pool_.Keep(std::move(text), allowance));
}

void TextTable::AddPlace(TextPool::Place place, Allowance& allowance) {
    RoomForOne(places_, allowance, Held::Texts);
    places_.push_back(place);
}

}  // namespace zentio
