#pragma once
// Inside the workbook layer: the one allowance of what a workbook may make the program hold. A workbook is a
// file from anywhere: a few hundred bytes of XML or BIFF can name millions of cells, texts, sheets or styles,
// repeat a text a million times or nest elements without end. Every reader takes what it keeps (and how
// deep it is nested) from the allowance of its workbook before it keeps it, so memory stays bounded and a
// workbook past the allowance is refused with words, not by running out of memory.
//
// Each kind of thing has a count that no spreadsheet program's file comes near, and all of them together a
// budget of memory, which each thing costs by its kind (a cell its fixed record, a text its bytes and its
// string).
#include <cstdint>
#include <stdexcept>
#include <string>

namespace zentio {

enum class Held : uint8_t {
    Cells,      // cells kept in the worksheet stores
    Texts,      // texts kept: own texts of cells and shared texts (each costs its string besides its bytes)
    TextBytes,  // the bytes of the texts kept, and of one text being read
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
    uint64_t Room(Held what) const;

    // Takes `count` of `what` from the allowance; throws AllowanceExceeded when that would pass the kind's
    // count or the budget. Nothing is taken when it throws.
    void Take(Held what, uint64_t count = 1);
    // Throws as Take would, taking nothing (a repeat checked before its cells are kept one by one).
    void Check(Held what, uint64_t count) const;
    // Gives back what was taken (an end tag gives back its depth; a text read and dropped its bytes).
    void Give(Held what, uint64_t count = 1);

    uint64_t Held_(Held what) const { return held_[static_cast<int>(what)]; }
    uint64_t Spent() const { return spent_; }

  private:
    uint64_t held_[static_cast<int>(Held::Count_)] = {};
    uint64_t spent_ = 0;
};

}  // namespace zentio
