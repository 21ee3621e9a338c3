#pragma once
// Inside the workbook layer: the texts of a workbook's cells, kept one after another in large blocks of
// memory. A string of its own costs its header and a block of the heap besides its bytes (a text of 16
// characters takes 64 bytes, in a table of strings that grows by doubling 96 and more); here a short text
// costs its bytes and one to four bytes of its length, and a long one keeps the block it was read into. What
// each block costs is spent from the workbook's allowance before the block is made, and every text kept is
// counted there (Held::Texts, Held::TextBytes).
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sheets/allowance.h"

namespace zentio {

// Makes room for one more item in `items`: the vector grows by half its size again (`atLeast` items at
// least, and to `most` items at most), no further than its kind's count (`what`) still allows, and its new
// block is spent from the allowance before it is made, while the old one is held (both are, while the items
// move over); the old block is refunded after. Where the budget cannot hold the larger block it grows only
// as far as the budget lets it, and where not even one more item fits the allowance refuses
// (AllowanceExceeded, naming `what`).
template <typename T>
void RoomForOne(std::vector<T>& items, Allowance& allowance, Held what, uint64_t most = UINT64_MAX,
                uint64_t atLeast = 16) {
    if (items.size() < items.capacity()) return;
    const uint64_t size = items.size();
    uint64_t more = std::max<uint64_t>(size / 2, atLeast);
    if (most > size) more = std::min(more, most - size);
    more = std::min<uint64_t>(more, allowance.Headroom(what) + 1);
    // As many as the budget holds, when fewer (the old block is still held).
    const uint64_t left = allowance.Left();
    if (HeapCost((size + more) * sizeof(T)) > left) {
        const uint64_t fit = left > 8192 ? (left - 8192) / sizeof(T) : 0;  // header and rounding aside
        more = fit > size ? fit - size : 1;
    }
    const uint64_t held = HeapCost(items.capacity() * sizeof(T));
    allowance.Spend(what, HeapCost((size + more) * sizeof(T)));
    items.reserve(static_cast<size_t>(size + more));
    allowance.Refund(held);
}

// Gives back the room of `items` past its items, once nothing more is added: the block is made to fit them
// where the allowance holds the smaller block beside the larger one while the items move over (spent before,
// the larger one refunded after). A block whose spare room costs nothing of the heap is left as it is.
template <typename T>
void GiveBackSpare(std::vector<T>& items, Allowance& allowance, Held what) {
    const uint64_t held = HeapCost(items.capacity() * sizeof(T)), needed = HeapCost(items.size() * sizeof(T));
    if (needed >= held || needed > allowance.Left()) return;
    const size_t before = items.capacity();
    allowance.Spend(what, needed);
    items.shrink_to_fit();
    allowance.Refund(items.capacity() < before ? held : needed);
}

class TextPool {
  public:
    // Where a text is kept: its block and its place in the block, a whole number below 2^53 (so that a cell
    // can carry it in its number).
    using Place = uint64_t;
    // A text of this many bytes or more keeps a block of its own.
    static constexpr size_t kOwnBlock = 4096;

    // Keeps a text, counting it and spending its memory on `allowance` first; gives where it is. A long
    // text handed over whole keeps its block.
    Place Keep(std::string_view text, Allowance& allowance);
    Place Keep(std::string&& text, Allowance& allowance);
    // The text kept at `place`.
    std::string_view At(Place place) const;
    // Gives back the room of the block of short texts being filled and of the list of blocks, once no more
    // texts are kept (a finished sheet); the places of the texts stay as they are.
    void GiveBackSpare(Allowance& allowance);

  private:
    struct Block {
        std::string bytes;   // reserved once: a text is never moved within it
        bool whole = false;  // one text, the whole block (else texts, each after its length)
    };
    Place KeepWhole(std::string&& text, Allowance& allowance);

    std::vector<Block> blocks_;
    size_t last_ = SIZE_MAX;  // the block of short texts being filled
};

// Texts by their number (the shared texts of a workbook), each kept in a pool.
class TextTable {
  public:
    void Add(std::string_view text, Allowance& allowance);
    void Add(std::string&& text, Allowance& allowance);
    size_t Size() const { return places_.size(); }
    std::string_view operator[](size_t i) const { return pool_.At(places_[i]); }
    TextPool& Pool() { return pool_; }
    // Records a text kept in Pool() as the next one.
    void AddPlace(TextPool::Place place, Allowance& allowance);

  private:
    TextPool pool_;
    std::vector<TextPool::Place> places_;
};

}  // namespace zentio
