// The allowance of what a workbook may make the program hold (allowance.h).
#include "platform/sheets/allowance.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace zentio {

namespace {

struct Kind {
    uint64_t most;        // the most of this kind one workbook may hold
    uint64_t cost;        // bytes of memory each one costs
    const char* words;    // "it holds more than <most> <words>"
    const char* refusal;  // when not null, what the workbook is told instead, in the operator's words
};

// Spreadsheet programs save far less than these: Excel's largest sheet has 17 billion cells, but a workbook
// that holds more than a few million takes minutes to open there too; a text cell holds 32,767 characters.
constexpr Kind kKinds[] = {
    // Cells, Texts, TextBytes: counted one by one; their memory is spent by the tables and pools as they
    // grow.
    {Allowance::kMostCells, 0, "cells", nullptr},
    {uint64_t{1} << 24, 0, "texts", nullptr},
    {Allowance::kMostTextBytes, 0, "bytes of text", nullptr},
    // Sheets: a sheet's entries in the lists of names and parts, and its worksheet and store once loaded (its
    // name is spent besides); Styles: a number format's node in the table of formats, or a cell format.
    {uint64_t{1} << 16, 1024, "sheets", nullptr},
    {uint64_t{1} << 20, 64, "cell formats and number formats", nullptr},
    {1024, 0, "levels of nested XML elements", nullptr},  // Depth
    // Inflated: XML is read as it inflates and none of it is kept, but reading takes time; a workbook at
    // the allowance of cells inflates to well under this, and 1 GB of blanks or comments reads in seconds.
    // It is the same for every workbook, whatever the size of its file: a repetitive timesheet inflates
    // 64 times and more.
    {uint64_t{1} << 30, 0, "bytes of XML",
     "its sheets hold more XML than the program reads from one workbook (1 GB)"},
    // Token: the parser keeps one tag, comment or instruction whole until it ends (no workbook writes one of
    // more than a few kilobytes; a text of 32,767 characters in an attribute is well under this).
    {uint64_t{16} << 20, 0, "bytes in one tag",
     "one of its tags or comments is longer than the program reads in one piece (16 MB)"},
    // XmlNames, NameBytes: the XML parser keeps every distinct name of a part (with tables of its own for
    // each) until the part is read. A part of a workbook uses a few dozen names, a few hundred at most.
    {4096, 128, "XML names",
     "a part of it uses more than 4,096 different names of XML elements and attributes, far more than "
     "any spreadsheet program writes"},
    {uint64_t{1} << 20, 2, "bytes of XML names",
     "a part of it uses names of XML elements and attributes longer than the program reads (1 MB "
     "together)"},
};
static_assert(std::size(kKinds) == static_cast<size_t>(Held::Count_));
// Allowance::TakeCell compares the count of cells alone.
static_assert(kKinds[static_cast<int>(Held::Cells)].cost == 0);

const Kind& KindOf(Held what) {
    return kKinds[static_cast<int>(what)];
}

std::string WithCommas(uint64_t n) {
    std::string digits = std::to_string(n);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<size_t>(i), ",");
    return digits;
}

}  // namespace

uint64_t Allowance::Most(Held what) {
    return KindOf(what).most;
}

uint64_t Allowance::Cost(Held what) {
    return KindOf(what).cost;
}

uint64_t Allowance::Headroom(Held what) const {
    const Kind& kind = KindOf(what);
    const uint64_t most = kind.most;
    const uint64_t held = held_[static_cast<int>(what)];
    uint64_t room = held < most ? most - held : 0;
    if (kind.cost != 0) room = std::min(room, (kBudget - spent_) / kind.cost);
    return room;
}

void Allowance::Take(Held what, uint64_t count) {
    Check(what, count);
    held_[static_cast<int>(what)] += count;
    spent_ += count * KindOf(what).cost;
}

void Allowance::Check(Held what, uint64_t count) const {
    const Kind& kind = KindOf(what);
    const uint64_t most = kind.most;
    const uint64_t held = held_[static_cast<int>(what)];
    if (held > most || count > most - held) {
        if (kind.refusal) throw AllowanceExceeded(kind.refusal);
        throw AllowanceExceeded("it holds more than " + WithCommas(most) + " " + kind.words +
                                ", more than the program reads from one workbook");
    }
    const uint64_t cost = count * kind.cost;  // no overflow: count <= most <= 2^30, cost <= 2^10
    if (cost > kBudget - spent_) OverBudget(what);
}

void Allowance::Spend(Held what, uint64_t bytes) {
    if (bytes > kBudget - spent_) OverBudget(what);
    spent_ += bytes;
    memory_ += bytes;
}

void Allowance::Refund(uint64_t bytes) {
    if (bytes > memory_) bytes = memory_;
    memory_ -= bytes;
    spent_ -= bytes;
}

void Allowance::OverBudget(Held what) {
    throw AllowanceExceeded("its " + std::string(KindOf(what).words) +
                            " and what it holds besides would take more than " + WithCommas(kBudget >> 20) +
                            " MB of memory, more than the program reads from one workbook");
}

uint64_t HeapCost(uint64_t bytes) {
    if (bytes == 0) return 0;
    // glibc: an 8-byte header, 16-byte alignment, 32 bytes at least; from 128 KB on a mapping of whole pages.
    constexpr uint64_t kMapped = uint64_t{128} << 10, kPage = 4096;
    if (bytes >= kMapped) return (bytes + 16 + kPage - 1) / kPage * kPage;
    return std::max<uint64_t>(32, (bytes + 8 + 15) / 16 * 16);
}

uint64_t StringHeapCost(uint64_t capacity) {
    constexpr uint64_t kWithin = 15;  // what a string holds within its header (libstdc++)
    return capacity <= kWithin ? 0 : HeapCost(capacity + 1);
}

void Allowance::Give(Held what, uint64_t count) {
    uint64_t& held = held_[static_cast<int>(what)];
    if (count > held) count = held;
    held -= count;
    spent_ -= count * KindOf(what).cost;
}

}  // namespace zentio
