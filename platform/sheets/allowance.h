#pragma once
// Inside the workbook layer: the one allowance of what a workbook may make the program hold. A workbook is a
// file from anywhere: a few hundred bytes of XML or BIFF can name millions of cells, texts, sheets or styles,
// repeat a text a million times or nest elements without end. Every reader takes what it keeps (and how
// deep it is nested) from the allowance of its workbook before it keeps it, so memory stays bounded and a
// workbook past the allowance is refused with words, not by running out of memory.
//
// Each kind of thing has a count that no spreadsheet program's file comes near, and all of them together a
// budget of memory. What a thing costs is what it really takes of the machine's memory: the tables of cells
// and texts spend the blocks they grow into (the heap's rounding and header included, the old block and the
// new one together while the items move over), and a kind whose things are held in small structures of
// their own (sheets, styles, the XML parser's names) costs what such a structure takes.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace zentio {

enum class Held : uint8_t {
    Cells,      // cells kept in the worksheet stores (their memory is spent as the stores grow)
    Texts,      // texts kept: own texts of cells and shared texts (their memory is spent as the pools grow)
    TextBytes,  // the bytes of the texts kept, and of one text being read (counted; spent as Texts)
    Sheets,     // worksheets and other sheets the workbook lists
    Styles,     // cell formats and number formats
    Depth,      // how deep the XML being read is nested (given back at each end tag)
    Inflated,   // the bytes of XML inflated from the package and read (read once, none of them kept)
    Token,      // the bytes of one tag, comment or instruction of XML (checked, never taken)
    XmlNames,   // the distinct names of elements, attributes and prefixes in the XML part being read
    NameBytes,  // the bytes of those names (the parser keeps each until the part is read)
    Count_,     // not a kind: the number of kinds
};

// Thrown when a workbook would make the program hold more than its allowance; what() says in words what the
// workbook holds too much of ("it holds more than 16,777,216 cells", "its sheets hold more XML than the
// program reads from one workbook (1 GB)"). The readers turn it into a WorkbookError naming the workbook.
class AllowanceExceeded : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Allowance {
  public:
    // The memory all kinds together may cost, in bytes.
    static constexpr uint64_t kBudget = uint64_t{640} << 20;

    // The most of one kind a workbook may hold, and what each one costs of the budget.
    static uint64_t Most(Held what);
    static uint64_t Cost(Held what);
    // What this workbook may still take of `what`, by its count and by the budget.
    uint64_t Headroom(Held what) const;

    // Takes `count` of `what` from the allowance; throws AllowanceExceeded when that would pass the kind's
    // count or the budget. Nothing is taken when it throws.
    void Take(Held what, uint64_t count = 1);
    // Throws as Take would, taking nothing (a repeat checked before its cells are kept one by one).
    void Check(Held what, uint64_t count) const;
    // Take(Held::Cells) for one cell, as every cell a sheet holds is taken: a cell's count costs nothing of
    // the budget (its table spends its memory as it grows), so only the count is compared.
    void TakeCell() {
        uint64_t& held = held_[static_cast<int>(Held::Cells)];
        if (held < kMostCells) {
            ++held;
            return;
        }
        Take(Held::Cells);
    }
    // The most cells a workbook may hold (Most(Held::Cells)).
    static constexpr uint64_t kMostCells = uint64_t{1} << 24;
    // Take and Give of Held::TextBytes, as every text read counts its bytes: a text's bytes cost nothing of
    // the budget (its block is spent as Held::Texts), so only the count is compared.
    void TakeTextBytes(uint64_t count) {
        uint64_t& held = held_[static_cast<int>(Held::TextBytes)];
        if (held <= kMostTextBytes && count <= kMostTextBytes - held) {
            held += count;
            return;
        }
        Take(Held::TextBytes, count);
    }
    void GiveTextBytes(uint64_t count) {
        uint64_t& held = held_[static_cast<int>(Held::TextBytes)];
        held -= count < held ? count : held;
    }
    // The most bytes of text a workbook may hold (Most(Held::TextBytes)).
    static constexpr uint64_t kMostTextBytes = uint64_t{256} << 20;
    // Gives back what was taken (an end tag gives back its depth; a text read and dropped its bytes).
    void Give(Held what, uint64_t count = 1);

    // Spends `bytes` of the budget on memory held for `what` (a table's block, a block of texts), before
    // the memory is taken; throws AllowanceExceeded, naming `what`, when the budget cannot hold them, and
    // spends nothing then. Refund gives bytes back once their memory is freed.
    void Spend(Held what, uint64_t bytes);
    void Refund(uint64_t bytes);
    // Throws as Spend would, spending nothing (a repeat checked before its cells are kept one by one).
    void CheckSpend(Held what, uint64_t bytes) const {
        if (bytes > Left()) OverBudget(what);
    }
    // The bytes the budget can still spend.
    uint64_t Left() const { return kBudget - spent_; }

    uint64_t Held_(Held what) const { return held_[static_cast<int>(what)]; }
    uint64_t Spent() const { return spent_; }

  private:
    [[noreturn]] static void OverBudget(Held what);

    uint64_t held_[static_cast<int>(Held::Count_)] = {};
    uint64_t spent_ = 0;
    uint64_t memory_ = 0;  // of spent_, what Spend spent
};

// What a block of `bytes` taken from the heap costs: the C library's allocator adds its header and rounds
// up to 16 bytes (32 at least); a large block is a mapping of whole pages. 0 bytes cost nothing.
uint64_t HeapCost(uint64_t bytes);
// What a string of `capacity` bytes costs besides its header: nothing while it holds them within itself
// (15 bytes), else its block of the heap (the capacity and the closing null).
uint64_t StringHeapCost(uint64_t capacity);

}  // namespace zentio
