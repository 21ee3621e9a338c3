// The one allowance of what a workbook may make the program hold and read: each kind has a count, all kinds
// together a memory budget, and a workbook past either is refused in words. Packages made to take time or
// memory out of proportion to their file (long tags and comments, XML that inflates without end, deep
// nesting, endless sheet and format lists) are refused quickly with a message naming the workbook.
#include <gtest/gtest.h>
#include <malloc.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/sheets/allowance.h"
#include "platform/sheets/sheet_store.h"
#include "platform/sheets/workbook.h"
#include "tests/platform/xml_package_fixtures.h"

namespace zentio {
namespace {

using test::MakePackage;
using test::RefusalOfPackage;
using test::TempFolder;

std::string RefusalOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const AllowanceExceeded& e) {
        return e.what();
    }
    return "(nothing refused)";
}

// Each kind may be held up to its count, and not one more; the words say which count, or what is wrong in the
// operator's words where a count of bytes of XML would mean nothing to one.
TEST(Allowance, EachKindRefusesPastItsCountInWords) {
    struct Case {
        Held what;
        uint64_t most;
        const char* says;
    } cases[] = {
        {Held::Cells, 16777216,
         "it holds more than 16,777,216 cells, more than the program reads from one workbook"},
        {Held::Texts, 16777216,
         "it holds more than 16,777,216 texts, more than the program reads from one workbook"},
        {Held::TextBytes, 268435456,
         "it holds more than 268,435,456 bytes of text, more than the program reads from one workbook"},
        {Held::Sheets, 65536,
         "it holds more than 65,536 sheets, more than the program reads from one workbook"},
        {Held::Styles, 1048576,
         "it holds more than 1,048,576 cell formats and number formats, more than the program reads from one "
         "workbook"},
        {Held::Depth, 1024,
         "it holds more than 1,024 levels of nested XML elements, more than the program reads from one "
         "workbook"},
        {Held::Inflated, 1073741824,
         "its sheets hold more XML than the program reads from one workbook (1 GB)"},
        {Held::Token, 16777216,
         "one of its tags or comments is longer than the program reads in one piece (16 MB)"},
        {Held::XmlNames, 4096,
         "a part of it uses more than 4,096 different names of XML elements and attributes, far more than "
         "any spreadsheet program writes"},
        {Held::NameBytes, 1048576,
         "a part of it uses names of XML elements and attributes longer than the program reads (1 MB "
         "together)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        Allowance a;
        EXPECT_EQ(Allowance::Most(c.what), c.most);
        EXPECT_EQ(RefusalOf([&] { a.Check(c.what, c.most + 1); }), c.says);
        a.Take(c.what, c.most);
        EXPECT_EQ(a.Headroom(c.what), 0u);
        EXPECT_EQ(RefusalOf([&] { a.Take(c.what); }), c.says);
        EXPECT_EQ(a.Held_(c.what), c.most);  // nothing taken when refused
        a.Give(c.what, 1);
        a.Take(c.what);
    }
}

// A sheet's cells are counted one by one as they are kept: up to the count and not one more, refused in the
// same words as any kind, nothing taken when refused, and the count alone spends nothing of the budget.
TEST(Allowance, CellsKeptOneByOneStopAtTheirCount) {
    Allowance a;
    a.Take(Held::Cells, Allowance::Most(Held::Cells) - 2);
    a.TakeCell();
    EXPECT_EQ(a.Held_(Held::Cells), 16777215u);
    a.TakeCell();
    EXPECT_EQ(a.Held_(Held::Cells), 16777216u);
    EXPECT_EQ(RefusalOf([&] { a.TakeCell(); }),
              "it holds more than 16,777,216 cells, more than the program reads from one workbook");
    EXPECT_EQ(a.Held_(Held::Cells), 16777216u);
    EXPECT_EQ(a.Spent(), 0u);
    a.Give(Held::Cells, 1);
    a.TakeCell();
    EXPECT_EQ(a.Held_(Held::Cells), 16777216u);
}

// All kinds together may cost no more than the budget: the memory the tables and texts spend, and what each
// sheet, format and name costs. Past it the refusal names what was to be held.
TEST(Allowance, AllKindsTogetherStayWithinTheBudget) {
    Allowance a;
    a.Spend(Held::Cells, uint64_t{639} << 20);
    EXPECT_EQ(a.Spent(), uint64_t{639} << 20);
    EXPECT_EQ(a.Left(), uint64_t{1} << 20);
    EXPECT_EQ(a.Headroom(Held::Styles), 16384u);  // 64 bytes each
    EXPECT_EQ(a.Headroom(Held::Sheets), 1024u);   // 1,024 bytes each
    EXPECT_EQ(RefusalOf([&] { a.Spend(Held::Texts, (uint64_t{1} << 20) + 1); }),
              "its texts and what it holds besides would take more than 640 MB of memory, more than the "
              "program reads from one workbook");
    EXPECT_EQ(a.Spent(), uint64_t{639} << 20);  // nothing spent when refused
    a.Take(Held::Styles, 16384);
    EXPECT_EQ(RefusalOf([&] { a.Take(Held::Sheets); }),
              "its sheets and what it holds besides would take more than 640 MB of memory, more than the "
              "program reads from one workbook");
    EXPECT_EQ(a.Headroom(Held::Depth), 1024u);  // what costs no memory is bounded by its count alone
    EXPECT_EQ(a.Headroom(Held::Cells), Allowance::Most(Held::Cells));
    a.Refund(uint64_t{639} << 20);
    EXPECT_EQ(a.Spent(), uint64_t{1} << 20);
}

// What a block of the heap costs: the allocator's header and rounding, whole pages for a large block; a
// string's own room holds 15 bytes without a block.
TEST(Allowance, BlocksCostWhatTheHeapTakes) {
    EXPECT_EQ(HeapCost(0), 0u);
    EXPECT_EQ(HeapCost(1), 32u);
    EXPECT_EQ(HeapCost(17), 32u);
    EXPECT_EQ(HeapCost(25), 48u);
    EXPECT_EQ(HeapCost(1000), 1008u);
    EXPECT_EQ(HeapCost(uint64_t{1} << 20), (uint64_t{1} << 20) + 4096);
    EXPECT_EQ(StringHeapCost(15), 0u);
    EXPECT_EQ(StringHeapCost(16), 32u);
}

// A table grows by half again, never past what its kind's count or the budget could still let in; the new
// block is spent while the old one is held (both are, while the items move over), and the old one refunded
// after. Where the budget cannot hold even one more item, it refuses in words.
TEST(Allowance, VectorsGrowNoFurtherThanTheAllowanceLetsThem) {
    Allowance a;
    std::vector<uint64_t> items(1000);
    items.shrink_to_fit();
    a.Spend(Held::Cells, HeapCost(1000 * 8));
    const uint64_t before = a.Spent();
    RoomForOne(items, a, Held::Cells);
    EXPECT_EQ(items.capacity(), 1500u);
    EXPECT_EQ(a.Spent(), before - HeapCost(1000 * 8) + HeapCost(1500 * 8));

    Allowance near;  // room for the old block and a few items more
    std::vector<uint64_t> big(100000);
    big.shrink_to_fit();
    near.Spend(Held::Cells, Allowance::kBudget - 2 * HeapCost(100000 * 8) - 8192 - 800);
    near.Spend(Held::Cells, HeapCost(100000 * 8));
    RoomForOne(big, near, Held::Cells);
    EXPECT_GT(big.capacity(), 100000u);
    EXPECT_LT(big.capacity(), 150000u);  // not half again: the budget holds less
    EXPECT_LE(near.Spent(), Allowance::kBudget);

    Allowance full;
    std::vector<uint64_t> none(10);
    none.shrink_to_fit();
    full.Spend(Held::Cells, Allowance::kBudget - 50);
    EXPECT_EQ(RefusalOf([&] { RoomForOne(none, full, Held::Cells); }),
              "its cells and what it holds besides would take more than 640 MB of memory, more than the "
              "program reads from one workbook");
    EXPECT_EQ(none.capacity(), 10u);

    Allowance counted;  // never past the count of its kind
    counted.Take(Held::Cells, Allowance::Most(Held::Cells) - 5);
    std::vector<uint64_t> cells(100);
    cells.shrink_to_fit();
    RoomForOne(cells, counted, Held::Cells);
    EXPECT_EQ(cells.capacity(), 106u);
}

// What the workbook layer spends for the texts and cells it keeps is what the heap really takes for them, or
// a little more, never less: a hundred thousand short texts kept as own texts of cells, as shared texts, and
// a long text read as it arrives, measured by the C library's own count of the heap in use.
TEST(Allowance, TextsAndCellsSpendWhatTheyTake) {
    const auto heapInUse = [] {
        const struct mallinfo2 m = mallinfo2();
        return static_cast<uint64_t>(m.uordblks + m.hblkhd);
    };
    {
        const uint64_t before = heapInUse();
        const auto block = std::make_unique<char[]>(size_t{1} << 20);
        if (heapInUse() - before < (uint64_t{1} << 20))
            GTEST_SKIP()
                << "the C library's count of the heap does not see this program's blocks (another allocator)";
    }
    const auto text = [](int i) {
        std::string t = "Employee " + std::to_string(1000000 + i);  // 16 characters
        return t;
    };
    constexpr int kTexts = 100000;
    {
        auto store = std::make_unique<Worksheet::Store>();
        const uint64_t heap = heapInUse();
        for (int i = 0; i < kTexts; ++i) store->PutText(static_cast<uint32_t>(i + 1), 1, text(i));
        const uint64_t taken = heapInUse() - heap, spent = store->allowance->Spent();
        EXPECT_GE(spent, taken);
        EXPECT_LE(spent, taken + taken / 4);
        // A cell of 24 bytes and a text of 17, where strings of their own took 96 and more.
        EXPECT_LT(spent, uint64_t{kTexts} * 72);
        EXPECT_EQ(store->ValueOf(store->cells[kTexts - 1]), CellValue::Text(text(kTexts - 1)));
    }
    {
        const uint64_t heap = heapInUse();
        Allowance a;
        TextTable table;
        for (int i = 0; i < kTexts; ++i) table.Add(text(i), a);
        const uint64_t taken = heapInUse() - heap;
        EXPECT_GE(a.Spent(), taken);
        EXPECT_LE(a.Spent(), taken + taken / 4);
        EXPECT_EQ(table[12345], text(12345));
    }
    {
        const std::string piece(4096, 'x');
        const uint64_t heap = heapInUse();
        Allowance a;
        TextBeingRead read(a);
        for (int i = 0; i < 4096; ++i) read.Append(piece);  // 16 MB
        const uint64_t taken = heapInUse() - heap;
        EXPECT_GE(a.Spent(), taken);
        EXPECT_LE(a.Spent(), taken + taken / 4);
        TextPool pool;
        const TextPool::Place place = read.KeepIn(pool);  // the long text keeps its block
        EXPECT_EQ(pool.At(place).size(), size_t{16} << 20);
        EXPECT_LE(heapInUse() - heap, a.Spent());
    }
}

// A sheet's cells cost at their peak about what they take: a table that is copied as it grows would hold them
// twice for a moment and need twice their memory. A million cells read into an allowance that has room for
// them and an eighth more.
TEST(Allowance, CellsGrowWithoutBeingHeldTwice) {
    using Entry = Worksheet::Store::Entry;
    constexpr uint32_t kCells = uint32_t{1} << 20, kColumns = 8;
    auto store = std::make_unique<Worksheet::Store>();
    const uint64_t cells = uint64_t{kCells} * sizeof(Entry);
    store->allowance->Spend(Held::Texts, Allowance::kBudget - cells - cells / 8);
    for (uint32_t i = 0; i < kCells; ++i)
        store->Put(i / kColumns + 1, i % kColumns + 1, Worksheet::Store::Kind::Number, i);
    store->Finish();
    EXPECT_EQ(store->cells.size(), kCells);
    EXPECT_EQ(store->LastRow(), kCells / kColumns);
    ASSERT_NE(store->Find(100000, 3), nullptr);
    EXPECT_EQ(store->ValueOf(*store->Find(100000, 3)), CellValue::Number((100000 - 1) * kColumns + 2));
}

// Cells read out of order, over many blocks of the table, are found by their position, and of a cell written
// twice the later value holds.
TEST(Allowance, CellsReadOutOfOrderAreFoundByPosition) {
    constexpr uint32_t kRows = 200000;
    auto store = std::make_unique<Worksheet::Store>();
    for (uint32_t row = kRows; row >= 1; --row) {
        store->Put(row, 2, Worksheet::Store::Kind::Number, row);
        store->Put(row, 1, Worksheet::Store::Kind::Number, -1.0 * row);
    }
    store->Put(1, 2, Worksheet::Store::Kind::Number, 0.5);      // row 1 again, read last
    store->Put(kRows, 1, Worksheet::Store::Kind::Number, 7.0);  // the first cell read, again
    store->Finish();
    EXPECT_EQ(store->cells.size(), 2 * kRows);
    EXPECT_EQ(store->LastRow(), kRows);
    EXPECT_EQ(store->lastCol, 2u);
    for (const uint32_t row : {2u, 65536u, 65537u, 131073u, kRows - 1}) {
        ASSERT_NE(store->Find(row, 1), nullptr) << row;
        EXPECT_EQ(store->ValueOf(*store->Find(row, 1)), CellValue::Number(-1.0 * row));
        EXPECT_EQ(store->ValueOf(*store->Find(row, 2)), CellValue::Number(row));
    }
    EXPECT_EQ(store->ValueOf(*store->Find(1, 2)), CellValue::Number(0.5));
    EXPECT_EQ(store->ValueOf(*store->Find(kRows, 1)), CellValue::Number(7.0));
    EXPECT_EQ(store->Find(kRows + 1, 1), nullptr);
    EXPECT_EQ(store->Find(5, 3), nullptr);
}

// A cell written twice among cells in order (as a writer repeats one) keeps its later value, once; the
// cells around it stay where they are.
TEST(SheetStore, ACellWrittenTwiceInOrderKeepsItsLaterValue) {
    auto store = std::make_unique<Worksheet::Store>();
    store->Put(1, 1, Worksheet::Store::Kind::Number, 1);
    store->Put(1, 3, Worksheet::Store::Kind::Number, 2);
    store->Put(1, 3, Worksheet::Store::Kind::Number, 3);
    store->Put(2, 2, Worksheet::Store::Kind::Number, 4);
    store->Finish();
    EXPECT_EQ(store->cells.size(), 3u);
    EXPECT_EQ(store->allowance->Held_(Held::Cells), 3u);
    EXPECT_EQ(store->lastCol, 3u);
    EXPECT_EQ(store->ValueOf(*store->Find(1, 1)), CellValue::Number(1));
    EXPECT_EQ(store->ValueOf(*store->Find(1, 3)), CellValue::Number(3));
    EXPECT_EQ(store->ValueOf(*store->Find(2, 2)), CellValue::Number(4));
    EXPECT_EQ(store->Find(1, 2), nullptr);
}

// A sheet is read row by row, and also out of order: a row asked for again, a row above, a row without
// cells, a column left of the one read before, a row of more cells than a few, a row past the last. Each cell
// holds the number row * 100 + column, so the value found says where it was found.
TEST(SheetStore, CellsAreFoundInAnyOrderOfReading) {
    auto store = std::make_unique<Worksheet::Store>();
    std::vector<std::pair<uint32_t, uint32_t>> held = {{1, 1}, {1, 2}, {1, 3}, {4, 5}, {7, 2}, {7, 4}};
    for (uint32_t col = 1; col <= 20; ++col) held.push_back({3, col});  // row 3: twenty cells
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        store->Put(it->first, it->second, Worksheet::Store::Kind::Number, it->first * 100.0 + it->second);
    store->Finish();
    const auto isHeld = [&](int64_t row, int64_t col) {
        for (const auto& [r, c] : held)
            if (r == row && c == col) return true;
        return false;
    };
    const auto expectAt = [&](int64_t row, int64_t col) {
        const Worksheet::Store::Entry* e = store->Find(row, col);
        if (!isHeld(row, col)) {
            EXPECT_EQ(e, nullptr) << row << "," << col;
            return;
        }
        ASSERT_NE(e, nullptr) << row << "," << col;
        EXPECT_EQ(store->ValueOf(*e), CellValue::Number(row * 100.0 + col)) << row << "," << col;
    };
    for (int64_t row = 0; row <= 9; ++row)  // down the sheet, each row left to right
        for (int64_t col = 0; col <= 22; ++col) expectAt(row, col);
    for (int64_t row = 9; row >= 0; --row)  // up the sheet, each row right to left
        for (int64_t col = 22; col >= 0; --col) expectAt(row, col);
    const std::pair<int64_t, int64_t> jumps[] = {{3, 20}, {1, 1}, {3, 9}, {3, 8},  {4, 5},  {2, 1}, {3, 1},
                                                 {7, 4},  {7, 3}, {6, 4}, {1, 3},  {8, 1},  {4, 5}, {3, 20},
                                                 {5, 5},  {4, 4}, {7, 2}, {-1, 1}, {1, -1}, {3, 15}};
    for (const auto& [row, col] : jumps) expectAt(row, col);
    EXPECT_EQ(store->Find(int64_t{UINT32_MAX} + 1, 1), nullptr);
    EXPECT_EQ(store->Find(1, int64_t{UINT32_MAX} + 2), nullptr);
    // The first row from a row on that holds a cell (rows 1, 3, 4 and 7 do), asked for between reads of
    // cells in any order: neither the answer nor the cells read after it depend on what was read before.
    const std::pair<int64_t, int64_t> nextUsed[] = {{5, 7}, {2, 3}, {8, 0}, {7, 7}, {-3, 1}, {1, 1},
                                                    {6, 7}, {3, 3}, {4, 4}, {0, 1}, {9, 0},  {2, 3}};
    for (const auto& [row, next] : nextUsed) {
        EXPECT_EQ(store->NextUsedRow(row), next) << row;
        for (const auto& [r, c] : jumps) expectAt(r, c);
    }
    EXPECT_EQ(store->NextUsedRow(int64_t{UINT32_MAX} + 1), 0);
    EXPECT_EQ(Worksheet::Store().NextUsedRow(1), 0);  // an empty sheet
}

// Rows of every width, the widest last in the sheet: each of a row's cells is found, and none past its last,
// whether the row is read from its first cell or from its last.
TEST(SheetStore, EveryCellOfAWideRowIsFound) {
    const uint32_t widths[] = {1, 7, 8, 9, 16, 17, 24, 25, 33, 64, 65, 100, 300};
    auto store = std::make_unique<Worksheet::Store>();
    uint32_t row = 0;
    for (const uint32_t width : widths) {
        ++row;
        for (uint32_t col = 1; col <= width; ++col)
            store->Put(row, col, Worksheet::Store::Kind::Number, row * 1000.0 + col);
    }
    store->Finish();
    for (const bool leftToRight : {true, false}) {
        row = 0;
        for (const uint32_t width : widths) {
            ++row;
            EXPECT_EQ(store->Find(row, width + 1), nullptr) << row;  // the row asked for first at its end
            for (uint32_t k = 1; k <= width; ++k) {
                const uint32_t col = leftToRight ? k : width + 1 - k;
                const Worksheet::Store::Entry* e = store->Find(row, col);
                ASSERT_NE(e, nullptr) << row << "," << col;
                EXPECT_EQ(store->ValueOf(*e), CellValue::Number(row * 1000.0 + col)) << row << "," << col;
            }
            EXPECT_EQ(store->RowIsEmpty(row), false);
        }
    }
    EXPECT_EQ(store->Find(row + 1, 1), nullptr);
    EXPECT_EQ(store->NextUsedRow(row + 1), 0);
}

// A sheet of more cells than one block of its table holds (65,536): the row whose cells begin in one block
// and end in the next is read like every other, narrow (three cells) or wide (twenty). Each cell holds
// row * 100 + column; columns 1 to width are held, none past them. The room such a row is read in is taken
// from the allowance when the sheet is finished, once: reading it, or finishing again, takes nothing more.
TEST(SheetStore, ARowAcrossTwoBlocksIsFound) {
    struct Case {
        uint32_t width;
        uint32_t
            across;  // the row whose cells lie in both blocks: cells (row - 1) * width ... row * width - 1
    };
    // 65,536 = 3 * 21,845 + 1 (row 21,846 holds cells 65,535 to 65,537) = 20 * 3,276 + 16 (row 3,277 holds
    // cells 65,520 to 65,539).
    const Case cases[] = {{3, 21846}, {20, 3277}};
    for (const Case& c : cases) {
        auto store = std::make_unique<Worksheet::Store>();
        for (uint32_t row = 1; row <= c.across + 2; ++row)
            for (uint32_t col = 1; col <= c.width; ++col)
                store->Put(row, col, Worksheet::Store::Kind::Number, row * 100.0 + col);
        store->Finish();
        const uint64_t spent = store->allowance->Spent();
        store->Finish();
        EXPECT_EQ(store->allowance->Spent(), spent) << c.width;
        for (const bool leftToRight : {true, false}) {
            for (uint32_t row = c.across - 1; row <= c.across + 1; ++row) {
                for (uint32_t k = 0; k <= c.width + 1; ++k) {
                    const uint32_t col = leftToRight ? k : c.width + 1 - k;
                    const Worksheet::Store::Entry* e = store->Find(row, col);
                    if (col < 1 || col > c.width) {
                        EXPECT_EQ(e, nullptr) << c.width << ": " << row << "," << col;
                        continue;
                    }
                    ASSERT_NE(e, nullptr) << c.width << ": " << row << "," << col;
                    EXPECT_EQ(store->ValueOf(*e), CellValue::Number(row * 100.0 + col)) << row << "," << col;
                }
            }
        }
        // Straight into the row's last cells, then back to its first, from a row of another block.
        EXPECT_EQ(store->ValueOf(*store->Find(1, 2)), CellValue::Number(102));
        EXPECT_EQ(store->ValueOf(*store->Find(c.across, c.width)),
                  CellValue::Number(c.across * 100.0 + c.width));
        EXPECT_EQ(store->ValueOf(*store->Find(c.across, 1)), CellValue::Number(c.across * 100.0 + 1));
        EXPECT_EQ(store->NextUsedRow(c.across), c.across);
        EXPECT_EQ(store->NextUsedRow(c.across + 3), 0);
        EXPECT_EQ(store->allowance->Spent(), spent) << c.width;
    }
}

// A finished sheet keeps what its cells take and is charged that: its last block of cells made to fit, and
// its list of blocks too, whether or not a cell was written twice. The figures are the heap's blocks, 24
// bytes a cell: a slot of the list is 24 bytes; a small block is its bytes and 8 rounded up to 16 (32 at
// least); a block of 128 KB and more is its bytes and 16 rounded up to pages of 4,096.
TEST(Allowance, AFinishedSheetKeepsWhatItsCellsTake) {
    struct Case {
        const char* what;
        uint32_t distinct;  // cells A1, A2, ... of the sheet
        uint32_t again;     // then A1, A2, ... written a second time
        uint64_t spent;     // the memory charged once it is finished
    } cases[] = {
        // One slot (24 bytes: 32) and a block of one cell (24: 32).
        {"one cell", 1, 0, 32 + 32},
        // 2,400 bytes: 2,416, where the block had grown to 108 cells (243 for 200 read).
        {"100 cells", 100, 0, 2416 + 32},
        {"100 cells, each written twice", 100, 100, 2416 + 32},
        // A full block: 1,572,864 bytes, 385 pages.
        {"one full block", 65536, 0, 1576960 + 32},
        // The second block keeps its one cell (32), the list its two slots (48 bytes: 64).
        {"a full block and one cell", 65537, 0, 1576960 + 32 + 64},
        // 65,537 cells read, 65,535 kept: one block of 1,572,840 bytes (384 pages), one slot.
        {"a full block and one cell, two cells written twice", 65535, 2, 1572864 + 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto store = std::make_unique<Worksheet::Store>();
        for (uint32_t i = 0; i < c.distinct; ++i) store->Put(i + 1, 1, Worksheet::Store::Kind::Number, i + 1);
        for (uint32_t i = 0; i < c.again; ++i) store->Put(i + 1, 1, Worksheet::Store::Kind::Number, -1.0);
        store->Finish();
        EXPECT_EQ(store->allowance->Spent(), c.spent);
        EXPECT_EQ(store->allowance->Held_(Held::Cells), c.distinct);
        ASSERT_EQ(store->cells.size(), c.distinct);
        EXPECT_EQ(store->ValueOf(*store->Find(1, 1)), CellValue::Number(c.again > 0 ? -1.0 : 1.0));
        EXPECT_EQ(store->ValueOf(*store->Find(c.distinct, 1)),
                  CellValue::Number(c.again >= c.distinct ? -1.0 : c.distinct));
        store->Finish();  // finishing again changes nothing
        EXPECT_EQ(store->allowance->Spent(), c.spent);
        EXPECT_EQ(store->cells.size(), c.distinct);
    }
}

// A finished sheet's own texts keep what they take too: the block of texts is made to fit its text and the
// byte of its length (a string holds 15 bytes within itself, more in a block of the heap), the list of
// blocks one slot of 40 bytes (48). The cell costs 64, as above.
TEST(Allowance, AFinishedSheetKeepsWhatItsTextsTake) {
    struct Case {
        std::string text;
        uint64_t spent;
    } cases[] = {
        {"Night", 64 + 48},                           // 6 bytes, within the string
        {"Night shift note, weekend", 64 + 48 + 48},  // 26 bytes: a block of 27 (48)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto store = std::make_unique<Worksheet::Store>();
        store->PutText(1, 1, c.text);
        store->Finish();
        EXPECT_EQ(store->allowance->Spent(), c.spent);
        ASSERT_NE(store->Find(1, 1), nullptr);
        EXPECT_EQ(store->ValueOf(*store->Find(1, 1)), CellValue::Text(c.text));
    }
}

// Sheets of one workbook share its allowance: eight sheets of 65,537 cells fit in room for seven finished
// ones (1,577,056 bytes each) and one being read (two full blocks and two slots, 3,153,984 bytes) and a
// megabyte besides. A sheet that kept its last block whole held two blocks each, and the fifth was refused.
TEST(Allowance, ManySheetsFitWhenEachGivesBackItsSpareRoom) {
    constexpr uint32_t kCells = 65537;
    constexpr uint64_t kFinished = 1577056, kBeingRead = 3153984;
    auto allowance = std::make_shared<Allowance>();
    const uint64_t room = 7 * kFinished + kBeingRead + (uint64_t{1} << 20);
    allowance->Spend(Held::Texts, Allowance::kBudget - room);
    std::vector<std::unique_ptr<Worksheet::Store>> sheets;
    const std::string refused = RefusalOf([&] {
        for (int s = 0; s < 8; ++s) {
            sheets.push_back(std::make_unique<Worksheet::Store>());
            Worksheet::Store& store = *sheets.back();
            store.allowance = allowance;
            for (uint32_t i = 0; i < kCells; ++i)
                store.Put(i / 8 + 1, i % 8 + 1, Worksheet::Store::Kind::Number, s);
            store.Finish();
        }
    });
    EXPECT_EQ(refused, "(nothing refused)");
    ASSERT_EQ(sheets.size(), 8u);
    EXPECT_EQ(allowance->Left(), room - 8 * kFinished);
    for (int s = 0; s < 8; ++s) {
        ASSERT_NE(sheets[s]->Find(8193, 1), nullptr) << s;  // the 65,537th cell
        EXPECT_EQ(sheets[s]->ValueOf(*sheets[s]->Find(8193, 1)), CellValue::Number(s));
        EXPECT_EQ(sheets[s]->LastRow(), 8193);
    }
}

// An .ods holds all its sheets once it is opened: each keeps what its cells take from the end of its table
// on. 230 sheets of 65,537 cells (15,073,510, within the count of cells) take 346 MB so; a sheet that kept a
// second block whole for its last cell took twice that, more than the allowance. A few repeated rows make
// the file small.
TEST(Allowance, AnOdsOfManyFullSheetsIsReadWhole) {
    TempFolder tmp;
    const std::string path = tmp.File("sheets.ods");
    ASSERT_TRUE(MakePackage(
        tmp,
        R"(table = ('<table:table table:name="Week %d"><table:table-row table:number-rows-repeated="65537">'
    '<table:table-cell office:value-type="float" office:value="%d"/></table:table-row></table:table>')
ods(out, f'<office:document-content {OFFICE}><office:body><office:spreadsheet>' +
    ''.join(table % (i, i) for i in range(1, 231)) + '</office:spreadsheet></office:body></office:document-content>'))",
        path));
    try {
        Workbook wb(path);
        ASSERT_EQ(wb.SheetCount(), 230);
        for (const int s : {1, 117, 230}) {
            SCOPED_TRACE(s);
            Worksheet& sheet = wb.Sheet(s);
            EXPECT_EQ(sheet.Name(), "Week " + std::to_string(s));
            EXPECT_EQ(sheet.LastRow(), 65537);
            EXPECT_EQ(sheet.LastColumn(), 1);
            EXPECT_EQ(sheet.At(65537, 1), CellValue::Number(s));
            EXPECT_EQ(sheet.At(1, 1), CellValue::Number(s));
        }
    } catch (const WorkbookError& e) {
        FAIL() << e.what();
    }
}

// A package of 1 MB whose part `part` says it inflates to 1.1 GB (deflate could make that much of 1 MB).
std::string PartOver1Gb(const std::string& part) {
    return R"(xlsx(out, cell('x'), styles=f'<styleSheet xmlns="{MAIN}"/>', pad=1 << 20)
d = bytearray(open(out, 'rb').read())
part = b')" +
           part + R"('
for sig, size_at, name_at in ((b'PK\x03\x04', 22, 30), (b'PK\x01\x02', 24, 46)):
    i = d.find(sig)
    while i >= 0:
        if d[i + name_at:i + name_at + len(part)] == part:
            d[i + size_at:i + size_at + 4] = (1100 << 20).to_bytes(4, 'little')
        i = d.find(sig, i + 4)
open(out, 'wb').write(d)
)";
}

// Each hostile package is refused as too large to read, naming the workbook and what it holds too much of,
// in a few seconds at most: expat scans a tag it has not seen the end of again on every call, so a long one
// fed in small pieces used to take minutes.
TEST(Allowance, HostilePackagesAreRefusedQuicklyInWords) {
    struct Case {
        const char* what;
        std::string call;
        const char* says;
    } cases[] = {
        {"a comment of 17 MB", "xlsx(out, cell('x', '<!--' + 'x' * (17 << 20) + '-->'))",
         "one of its tags or comments is longer than the program reads in one piece (16 MB)"},
        {"an attribute of 17 MB", "xlsx(out, rows('<row r=\"1\" x=\"' + 'x' * (17 << 20) + '\"/>'))",
         "one of its tags or comments is longer than the program reads in one piece (16 MB)"},
        {"an instruction of 17 MB", "xlsx(out, cell('x', '<?x ' + 'x' * (17 << 20) + '?>'))",
         "one of its tags or comments is longer than the program reads in one piece (16 MB)"},
        // A file of 1 MB may hold a part that inflates to 1 GB; one that says it inflates to more than
        // all its parts may is refused before it is read.
        {"a part that says it inflates to more than 1 GB", PartOver1Gb("xl/worksheets/sheet1.xml"),
         "its sheets hold more XML than the program reads from one workbook (1 GB)"},
        // A part that holds no sheets is named.
        {"styles that say they inflate to more than 1 GB", PartOver1Gb("xl/styles.xml"),
         "its part xl/styles.xml holds more XML than the program reads from one workbook (1 GB)"},
        {"a workbook part that says it inflates to more than 1 GB", PartOver1Gb("xl/workbook.xml"),
         "its part xl/workbook.xml holds more XML than the program reads from one workbook (1 GB)"},
        // The XML parser keeps every distinct name of a part until the part is read.
        {"5,000 element names", "xlsx(out, rows(''.join('<e%d/>' % i for i in range(5000))))",
         "a part of it uses more than 4,096 different names of XML elements and attributes"},
        {"5,000 attribute names",
         R"(xlsx(out, rows('<row r="1" ' + ' '.join('a%d="1"' % i for i in range(5000)) + '/>')))",
         "a part of it uses more than 4,096 different names of XML elements and attributes"},
        {"5,000 prefixes declared",
         R"(xlsx(out, rows(''.join('<row xmlns:p%d="urn:x"/>' % i for i in range(5000)))))",
         "a part of it uses more than 4,096 different names of XML elements and attributes"},
        {"one name under 5,000 prefixes",
         R"(xlsx(out, rows(''.join('<p%d:c xmlns:p%d="urn:x"/>' % (i, i) for i in range(5000)))))",
         "a part of it uses more than 4,096 different names of XML elements and attributes"},
        {"4,000 names of 300 bytes",
         "xlsx(out, rows(''.join('<%s%d/>' % ('n' * 300, i) for i in range(4000))))",
         "a part of it uses names of XML elements and attributes longer than the program reads (1 MB "
         "together)"},
        {"elements nested 2000 deep",
         "xlsx(out, cell('x', '') .replace('<sheetData>', '<a>' * 2000 + '</a>' * 2000 + '<sheetData>'))",
         "levels of nested XML elements"},
        {"65,537 sheets",
         R"(xlsx(out, cell('x'), workbook=f'<workbook xmlns="{MAIN}" xmlns:r="{REL}"><sheets>' + '<sheet name="s" r:id="s1"/>' * 65537 + '</sheets></workbook>'))",
         "it holds more than 65,536 sheets"},
        {"1,048,577 cell formats",
         R"(xlsx(out, cell('x'), styles=f'<styleSheet xmlns="{MAIN}"><cellXfs>' + '<xf/>' * 1048577 + '</cellXfs></styleSheet>'))",
         "it holds more than 1,048,576 cell formats and number formats"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::chrono::steady_clock::duration took{};
        const std::string says = RefusalOfPackage(c.call, &took);
        EXPECT_EQ(says.rfind("is too large to read: ", 0), 0u) << says;
        EXPECT_NE(says.find(c.says), std::string::npos) << says;
        EXPECT_LT(took, std::chrono::seconds(10));
    }

    // XML that compresses far better than a workbook's (34 MB of blanks between rows in a file of a few
    // kilobytes) is within the allowance of XML, which is the same for every file.
    EXPECT_EQ(RefusalOfPackage("xlsx(out, rows('<row r=\"1\"><c><v>1</v></c></row>' + ' ' * (34 << 20) + "
                               "'<row r=\"2\"/>'))"),
              "(read whole)");
}

}  // namespace
}  // namespace zentio
