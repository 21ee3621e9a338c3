#pragma once
// Inside the workbook layer: one text of workbook XML as it is read. The XML parser hands a text over in
// pieces of UTF-8; each piece is converted to the program's code page as it arrives and its bytes are taken
// from the workbook's allowance before they are kept, so that no copy of the whole text in another form is
// ever made (a text of 250 MB is held once, in the code page, and never as its UTF-8 besides). The block the
// text grows into is spent from the allowance before it is made, the old one held beside it while the text
// moves over; a long text kept hands its block over to the pool that keeps it, a short one is copied there
// and the block stays for the next text.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sheets/allowance.h"
#include "platform/sheets/text_pool.h"

namespace zentio {

class TextBeingRead {
  public:
    explicit TextBeingRead(Allowance& allowance) : allowance_(&allowance) {}
    ~TextBeingRead() {
        Clear();
        allowance_->Refund(spent_);
    }
    TextBeingRead(const TextBeingRead&) = delete;
    TextBeingRead& operator=(const TextBeingRead&) = delete;

    // Appends a piece of UTF-8, as Utf8To1252 converts it (a character the code page lacks, and a byte that
    // is not UTF-8, becomes "?"); a character cut between two pieces is converted whole.
    void Append(std::string_view utf8);
    // Appends `count` times the character `c` (ASCII).
    void Append(uint64_t count, char c);
    // The text read so far (the end of the text: a character left cut short is "?").
    const std::string& Text();
    // Keeps the text in `pool` and gives where it is kept; empty afterwards.
    TextPool::Place KeepIn(TextPool& pool);
    // Drops the text and gives back what it held.
    void Clear();
    // The text, to change in place; it may only shrink (Settle gives back what it no longer holds).
    std::string& Edit() { return Text(), text_; }
    // Gives back what the text held beyond its bytes.
    void Settle();

  private:
    // Hands the text over, for a pool that takes its bytes from the allowance again as it keeps it; what
    // this text held is given back first. Empty afterwards.
    std::string Release();
    // Converts from the front of `s` (at least its first `least` bytes, when it holds them), appending to
    // the text; gives the bytes converted. A character `s` ends inside of is left, unless `atEnd`.
    size_t Convert(std::string_view s, bool atEnd, size_t least);
    // Makes room for `more` bytes after the text, spending the block first.
    void Reserve(uint64_t more);

    Allowance* allowance_;
    std::string text_;
    uint64_t held_ = 0;    // the bytes of text_ taken from the allowance (Held::TextBytes)
    uint64_t spent_ = 0;   // what the block of text_ costs, spent from the allowance
    std::string pending_;  // the first bytes of a character the next piece ends
};

}  // namespace zentio
