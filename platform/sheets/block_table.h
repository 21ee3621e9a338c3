#pragma once
// Inside the workbook layer: a table of many small items (the cells of a sheet) kept in blocks that are
// filled in turn. A table in one block is copied whenever it grows, and while its items move over it holds
// them twice: a sheet of a million rows would need twice its cells' memory for a moment. Here a full block is
// never moved: only the first block grows (by half again, up to the size of a block), and every later one is
// made at its full size when the one before is full, so the table costs at its peak what its items take and
// one block. Each block is spent from the workbook's allowance before it is made. Once the table is finished
// its last block and its list of blocks are made to fit (Truncate), so that a finished table keeps what its
// items take: a workbook of many sheets does not keep a block's spare room for each.
#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/sheets/text_pool.h"  // RoomForOne, GiveBackSpare

namespace zentio {

template <typename T>
class BlockTable {
  public:
    static constexpr size_t kShift = 16;
    static constexpr size_t kBlock = size_t{1} << kShift;  // items a block

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](size_t i) { return blocks_[i >> kShift][i & (kBlock - 1)]; }
    const T& operator[](size_t i) const { return blocks_[i >> kShift][i & (kBlock - 1)]; }
    T& back() { return (*this)[size_ - 1]; }
    const T& back() const { return (*this)[size_ - 1]; }

    // Appends an item, spending the memory of a new block (or of the first block's growth) on `allowance`
    // before it is taken; throws AllowanceExceeded, naming `what`, where the allowance cannot hold it.
    void PushBack(const T& item, Allowance& allowance, Held what) {
        // Nearly always the last block has room, spent when it was made.
        if (!blocks_.empty()) {
            std::vector<T>& last = blocks_.back();
            if (last.size() < last.capacity() && last.size() < kBlock) {
                last.push_back(item);
                ++size_;
                return;
            }
        }
        if (blocks_.empty() || blocks_.back().size() == kBlock) {
            // The list grows from one slot: most sheets need one or two blocks.
            RoomForOne(blocks_, allowance, what, UINT64_MAX, 1);
            blocks_.emplace_back();
        }
        std::vector<T>& last = blocks_.back();
        // The first block grows from small, so that a sheet of a few cells keeps little; later ones are
        // made whole.
        RoomForOne(last, allowance, what, kBlock, blocks_.size() == 1 ? 16 : kBlock);
        last.push_back(item);
        ++size_;
    }

    // Keeps the first `n` items (all of them, where there are no more) and gives back the memory past them:
    // the blocks past them, and the spare room of the last block kept and of the list of blocks, which are
    // made to fit where the allowance holds each beside its larger self while the items move over. No item
    // is added after.
    void Truncate(size_t n, Allowance& allowance, Held what) {
        if (n < size_) {
            const size_t keep = (n + kBlock - 1) >> kShift;
            for (size_t b = keep; b < blocks_.size(); ++b)
                allowance.Refund(HeapCost(blocks_[b].capacity() * sizeof(T)));
            blocks_.resize(keep);
            size_ = n;
            if (keep > 0) blocks_.back().resize(n - ((keep - 1) << kShift));
        }
        if (!blocks_.empty()) GiveBackSpare(blocks_.back(), allowance, what);
        GiveBackSpare(blocks_, allowance, what);
    }

    // The items from `begin` on as one array, at most `most` of them, as far as they lie in the block of
    // the first: all `most` where they lie in one block.
    std::span<const T> RunFrom(size_t begin, size_t most) const {
        if (begin >= size_) return {};
        const size_t inBlock = kBlock - (begin & (kBlock - 1));
        return {&(*this)[begin], std::min(std::min(most, inBlock), size_ - begin)};
    }

    // Calls f(item) for every item in order, block by block.
    template <typename F>
    void ForEach(F&& f) const {
        for (const std::vector<T>& block : blocks_) {
            for (const T& item : block) f(item);
        }
    }

    template <bool Const>
    class Iterator {
        using Table = std::conditional_t<Const, const BlockTable, BlockTable>;

      public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const T&, T&>;
        using pointer = std::conditional_t<Const, const T*, T*>;

        Iterator() = default;
        Iterator(Table* table, difference_type i) : table_(table), i_(i) {}

        reference operator*() const { return (*table_)[static_cast<size_t>(i_)]; }
        pointer operator->() const { return &**this; }
        reference operator[](difference_type n) const { return *(*this + n); }
        Iterator& operator++() { return ++i_, *this; }
        Iterator& operator--() { return --i_, *this; }
        Iterator operator++(int) { return {table_, i_++}; }
        Iterator operator--(int) { return {table_, i_--}; }
        Iterator& operator+=(difference_type n) { return i_ += n, *this; }
        Iterator& operator-=(difference_type n) { return i_ -= n, *this; }
        friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
        friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
        friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const Iterator& a, const Iterator& b) { return a.i_ - b.i_; }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.i_ == b.i_; }
        friend auto operator<=>(const Iterator& a, const Iterator& b) { return a.i_ <=> b.i_; }

      private:
        Table* table_ = nullptr;
        difference_type i_ = 0;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, static_cast<std::ptrdiff_t>(size_)}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, static_cast<std::ptrdiff_t>(size_)}; }

  private:
    std::vector<std::vector<T>> blocks_;  // every block but the last holds kBlock items
    size_t size_ = 0;
};

}  // namespace zentio
