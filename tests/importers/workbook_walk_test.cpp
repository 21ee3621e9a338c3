// The one walk over the rows of a worksheet that the workbook systems share: where it starts and ends, how it
// counts in TCcount, and a report that must reach its own closing row.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "conversion/run_frame_fixture.h"
#include "importers/common/workbook_input.h"
#include "platform/sheets/sheet_store.h"

namespace zentio::test {
namespace {

class WorkbookWalkTest : public RunFrameTest {
  protected:
    // A worksheet whose column A holds `columnA` from row 1 down ("" leaves the cell empty) and whose
    // column B holds "x" in row `lastB` (0: none), which makes that row the last used one.
    static std::unique_ptr<Worksheet> Sheet(const std::vector<std::string>& columnA, uint32_t lastB = 0) {
        auto store = std::make_unique<Worksheet::Store>();
        for (size_t i = 0; i < columnA.size(); ++i)
            if (!columnA[i].empty()) store->PutText(static_cast<uint32_t>(i + 1), 1, columnA[i]);
        if (lastB) store->PutText(lastB, 2, "x");
        store->Finish();
        return std::make_unique<Worksheet>("Sheet1", std::move(store));
    }

    std::vector<int64_t> Walk(const Worksheet& sheet, const RowWalk& walk) {
        std::vector<int64_t> rows;
        WalkRows(ctx, sheet, walk, [&](int64_t row) { rows.push_back(row); });
        return rows;
    }
};

TEST_F(WorkbookWalkTest, RowsRunFromTheFirstRowToTheLastUsedRowOrTheStopRow) {
    // Rows 1-3 and 5 hold data; row 4 is blank in column A.
    const auto sheet = Sheet({"head", "a", "b", "", "c"});
    EXPECT_EQ(Walk(*sheet, RowWalk(2)), (std::vector<int64_t>{2, 3, 4, 5}));
    EXPECT_EQ(Walk(*sheet, RowWalk(2).UntilBlank("A")), (std::vector<int64_t>{2, 3}));
    // A blank of blanks only is blank too; a stop test of the system's own ends the walk at its row.
    const auto blanks = Sheet({"a", "  ", "b"});
    EXPECT_EQ(Walk(*blanks, RowWalk(1).UntilBlank("A")), (std::vector<int64_t>{1}));
    EXPECT_EQ(Walk(*sheet, RowWalk(1).Until([](int64_t row) { return row == 3; })),
              (std::vector<int64_t>{1, 2}));
    // An empty sheet, or a first row past the data, imports nothing.
    EXPECT_TRUE(Walk(*Sheet({}), RowWalk(1)).empty());
    EXPECT_TRUE(Walk(*sheet, RowWalk(6)).empty());
}

// A walk that passes over rows without any cell imports the others as ever: an empty row neither ends it
// (a row of blanks still does) nor is imported or counted, and a walk counting row numbers still ends at
// the row after the last used one.
TEST_F(WorkbookWalkTest, EmptyRowsPassedOverAreNeitherImportedNorCounted) {
    const auto sheet = Sheet({"head", "a", "", "", "b", "  ", "c"});
    EXPECT_EQ(Walk(*sheet, RowWalk(2).PassingEmptyRows()), (std::vector<int64_t>{2, 5, 6, 7}));
    EXPECT_EQ(Walk(*sheet, RowWalk(2).UntilBlank("A").PassingEmptyRows()), (std::vector<int64_t>{2, 5}));
    state.TCcount = 100;
    Walk(*sheet, RowWalk(1).Counting(RowCount::BeforeImport).PassingEmptyRows());
    EXPECT_EQ(state.TCcount, 105);
    Walk(*sheet, RowWalk(1).Counting(RowCount::RowNumber).PassingEmptyRows());
    EXPECT_EQ(state.TCcount, 8);
    // A row holding a cell in column B only is no empty row.
    EXPECT_EQ(Walk(*Sheet({"a", ""}, 2), RowWalk(1).PassingEmptyRows()), (std::vector<int64_t>{1, 2}));
}

// A report spread over many empty rows: the walk steps from one row holding a cell to the next, so its stop
// test is asked about those rows alone (a walk that does not pass over empty rows asks about every row), and
// it still ends where it ended: at its stop row, after the last used row, or at its closing row.
TEST_F(WorkbookWalkTest, AWalkPassingEmptyRowsStepsFromOneUsedRowToTheNext) {
    auto store = std::make_unique<Worksheet::Store>();
    for (const uint32_t row : {1u, 2u, 40000u, 40001u, 90000u})
        store->PutText(row, 1, "r" + std::to_string(row));
    store->PutText(65536, 3, "c");  // a row holding a cell in column C alone
    store->Finish();
    const Worksheet sheet("Sheet1", std::move(store));
    struct Case {
        int64_t first;
        int64_t stopAt;  // the row whose stop test holds, 0: none
        std::vector<int64_t> asked, imported;
        int64_t rowNumber;  // TCcount of a walk counting row numbers
    };
    const Case cases[] = {
        {1, 0, {1, 2, 40000, 40001, 65536, 90000}, {1, 2, 40000, 40001, 65536, 90000}, 90001},
        {3, 0, {40000, 40001, 65536, 90000}, {40000, 40001, 65536, 90000}, 90001},
        {2, 40001, {2, 40000, 40001}, {2, 40000}, 40001},
        {90000, 90000, {90000}, {}, 90000},
        {90001, 0, {}, {}, 90001},
    };
    for (const Case& c : cases) {
        std::vector<int64_t> asked, imported;
        const auto walk = [&] {
            return RowWalk(c.first)
                .Until([&](int64_t row) {
                    asked.push_back(row);
                    return row == c.stopAt;
                })
                .PassingEmptyRows();
        };
        WalkRows(ctx, sheet, walk(), [&](int64_t row) { imported.push_back(row); });
        EXPECT_EQ(asked, c.asked) << c.first;
        EXPECT_EQ(imported, c.imported) << c.first;
        asked.clear();
        WalkRows(ctx, sheet, walk().Counting(RowCount::RowNumber), [](int64_t) {});
        EXPECT_EQ(state.TCcount, c.rowNumber) << c.first;
    }
    // Without passing over them every row is asked about, the empty ones too.
    std::vector<int64_t> asked;
    WalkRows(ctx, sheet, RowWalk(39998).Until([&](int64_t row) {
        asked.push_back(row);
        return row == 40001;
    }),
             [](int64_t) {});
    EXPECT_EQ(asked, (std::vector<int64_t>{39998, 39999, 40000, 40001}));
}

// The cell that ends a walk at the first blank one: empty, an empty text or blanks only; a number, zero
// too, is no blank, and an error value stops the run at its cell.
TEST_F(WorkbookWalkTest, AWalkEndsAtTheFirstBlankCellOfItsColumn) {
    Choose("NetSuite");
    state.INFile = "C:\\in\\hours.xlsx";
    const auto walked = [&](const std::function<void(Worksheet::Store&)>& put) {
        auto store = std::make_unique<Worksheet::Store>();
        store->PutText(1, 1, "a");
        put(*store);
        store->PutText(5, 1, "z");
        store->Finish();
        const Worksheet sheet("Sheet1", std::move(store), "C:\\in\\hours.xlsx");
        return Walk(sheet, RowWalk(1).UntilBlank("A"));
    };
    using Store = Worksheet::Store;
    EXPECT_EQ(walked([](Store&) {}), (std::vector<int64_t>{1}));  // row 2 empty
    EXPECT_EQ(walked([](Store& s) { s.PutText(2, 1, ""); }), (std::vector<int64_t>{1}));
    EXPECT_EQ(walked([](Store& s) { s.PutText(2, 1, "   "); }), (std::vector<int64_t>{1}));
    EXPECT_EQ(walked([](Store& s) { s.PutText(2, 1, "b"); }), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(walked([](Store& s) { s.PutText(2, 1, " b "); }), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(walked([](Store& s) { s.Put(2, 1, Store::Kind::Number, 0); }), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(walked([](Store& s) { s.Put(2, 1, Store::Kind::Boolean, 0); }), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(walked([](Store& s) {
                  s.PutText(2, 1, "b");
                  s.PutText(3, 2, "only B");
              }),
              (std::vector<int64_t>{1, 2}));
    EXPECT_THROW(walked([](Store& s) { s.PutError(2, 1, "#REF!"); }), DispatchLeft);
    EXPECT_EQ(state.stopped.where, "cell A2 of the worksheet \"Sheet1\" in the workbook C:\\in\\hours.xlsx");
}

TEST_F(WorkbookWalkTest, CountsAsTheSystemCounts) {
    const auto sheet = Sheet({"head", "a", "b", "c", "", "d"});
    struct Case {
        RowWalk walk;
        int64_t count;
    };
    const Case cases[] = {
        {RowWalk(2).UntilBlank("A"), 100},                                   // the importer counts
        {RowWalk(2).UntilBlank("A").Counting(RowCount::BeforeImport), 103},  // three rows
        {RowWalk(2).UntilBlank("A").Counting(RowCount::AfterImport), 103},
        {RowWalk(2).UntilBlank("A").Counting(RowCount::RowNumber), 5},  // the blank row that ended it
        {RowWalk(2).Counting(RowCount::RowNumber), 7},                  // the row after the last used row
    };
    for (const Case& c : cases) {
        state.TCcount = 100;
        Walk(*sheet, c.walk);
        EXPECT_EQ(state.TCcount, c.count);
    }
}

TEST_F(WorkbookWalkTest, ARowThatFailsStopsTheRunCountedOrNotAsTheSystemCounts) {
    Choose("NetSuite");
    state.INFile = "C:\\in\\hours.xlsx";
    const auto sheet = Sheet({"head", "a", "b", "c"});
    const auto failAt3 = [](int64_t row) {
        if (row == 3) throw RunFailure(Fault::NotANumber).Subject("the hours").At(Column("E")).Value("x");
    };
    const std::pair<RowCount, int64_t> cases[] = {
        {RowCount::BeforeImport, 2}, {RowCount::AfterImport, 1}, {RowCount::RowNumber, 3}};
    for (const auto& [count, expected] : cases) {
        state.TCcount = 0;
        EXPECT_THROW(WalkRows(ctx, *sheet, RowWalk(2).Counting(count), failAt3), DispatchLeft);
        EXPECT_EQ(state.TCcount, expected);
        // The cell the value stands in: its column and the row the walk stood on (the sentence need not name
        // the column again).
        EXPECT_EQ(state.stopped.where,
                  "cell E3 of the worksheet \"Sheet1\" in the workbook C:\\in\\hours.xlsx");
    }
    EXPECT_NE(prompts.Records().back().text.find("The value \"x\" of the hours is not a number."),
              std::string::npos);
}

// A cell holding the error value of a formula has no value: reading it stops the run naming the cell, in one
// wording for every system; a cell the walk does not read stops nothing, and a text "#N/A" is a text.
TEST_F(WorkbookWalkTest, AnErrorValueStopsTheRunWhereItsCellIsReadAndNowhereElse) {
    Choose("NetSuite");
    state.INFile = "C:\\in\\hours.xlsx";
    auto store = std::make_unique<Worksheet::Store>();
    store->PutText(1, 1, "a");
    store->PutError(1, 2, "#N/A");
    store->PutText(1, 3, "#N/A");
    store->PutText(2, 1, "b");
    store->PutError(2, 3, "#DIV/0!");
    store->Finish();
    const Worksheet sheet("Sheet1", std::move(store), "C:\\in\\hours.xlsx");
    std::vector<std::string> read;
    const auto columnC = [&](int64_t row) { read.push_back(ReadCell(ctx, sheet, "C", row).Text()); };
    EXPECT_THROW(WalkRows(ctx, sheet, RowWalk(1), columnC), DispatchLeft);
    EXPECT_EQ(read, (std::vector<std::string>{"#N/A"}));
    EXPECT_EQ(state.stopped.where, "cell C2 of the worksheet \"Sheet1\" in the workbook C:\\in\\hours.xlsx");
    EXPECT_EQ(state.stopped.what,
              "The cell holds \"#DIV/0!\", the error value its formula gave, where a value belongs.");
}

// A cell read gives its value as the rules take it; a value the import line could refuse is noted at its
// cell (by its column's letters, AB for column 28), so that a later refusal names that cell; an empty cell
// and an ordinary value note nothing.
TEST_F(WorkbookWalkTest, ACellReadIsNotedWhereItStandsOnlyWhenItsValueCouldBeRefused) {
    auto store = std::make_unique<Worksheet::Store>();
    store->PutText(1, 1, "Quill, Mara");
    store->Put(1, 3, Worksheet::Store::Kind::Number, 8);
    store->Put(2, 28, Worksheet::Store::Kind::Number, 1e16);
    store->Finish();
    const Worksheet sheet("Sheet1", std::move(store), "C:\\in\\hours.xlsx");
    EXPECT_TRUE(ReadCell(ctx, sheet, "B", 1).IsEmpty());
    EXPECT_EQ(ReadCell(ctx, sheet, "C", 1).Text(), "8");
    const auto placeOf = [&](const std::string& value) {
        RunFailure f = RunFailure(Fault::NumberNotCarried).Subject("the hours").Value(value);
        state.valuePlaces.Place(f);
        return f.facts().place.column + std::to_string(f.facts().row);
    };
    EXPECT_EQ(placeOf("8"), "0");  // nothing noted yet
    EXPECT_EQ(ReadCell(ctx, sheet, "a", 1).Text(), "Quill, Mara");
    EXPECT_EQ(ReadCell(ctx, sheet, 2, 28).Text(), "1E+16");
    EXPECT_EQ(placeOf("Quill, Mara"), "A1");
    EXPECT_EQ(placeOf("1E+16"), "AB2");
    EXPECT_EQ(placeOf("8"), "0");
}

TEST_F(WorkbookWalkTest, AReportMustReachItsClosingRow) {
    Choose("Roro Dize");
    state.INFile = "C:\\in\\report.xlsx";
    // The closing row is imported; the walk ends after it, before the rows below it.
    const auto closed = Sheet({"a", "Legal Disclaimer", "b"});
    bool ended = false;
    const auto closing = [&] {
        return RowWalk(1).Until([&](int64_t) { return ended; }).ClosedBy("\"Legal Disclaimer\" row");
    };
    std::vector<int64_t> rows;
    const auto import = [&](int64_t row) {
        rows.push_back(row);
        if (closed->Cell("A", row).Text() == "Legal Disclaimer") ended = true;
    };
    WalkRows(ctx, *closed, closing(), import);
    EXPECT_EQ(rows, (std::vector<int64_t>{1, 2}));
    // Without it the walk passes the last used row and the run stops there: the report may be cut short.
    const auto cut = Sheet({"a", "b"});
    rows.clear();
    ended = false;
    EXPECT_THROW(WalkRows(ctx, *cut, closing(), [&](int64_t row) { rows.push_back(row); }), DispatchLeft);
    EXPECT_EQ(rows, (std::vector<int64_t>{1, 2}));
    // The stop stands at the end of the worksheet, after its last row.
    EXPECT_EQ(state.stopped.where,
              "the end of the worksheet \"Sheet1\" in the workbook C:\\in\\report.xlsx, after its last row "
              "(row 2)");
    EXPECT_NE(prompts.Records().back().text.find("The workbook ends without its \"Legal Disclaimer\" row."),
              std::string::npos)
        << prompts.Records().back().text;
}

}  // namespace
}  // namespace zentio::test
