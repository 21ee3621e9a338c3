// The cell store of one worksheet (sheet_store.h): cells kept as they are read, put in order once the sheet
// is read, and found row by row.
#include "platform/sheets/sheet_store.h"

#include <algorithm>
#include <span>

namespace zentio {

void Worksheet::Store::PutText(uint32_t row, uint32_t col, std::string text) {
    Put(row, col, Kind::OwnText, static_cast<double>(texts.Keep(std::move(text), *allowance)));
}

void Worksheet::Store::PutText(uint32_t row, uint32_t col, TextBeingRead& text) {
    Put(row, col, Kind::OwnText, static_cast<double>(text.KeepIn(texts)));
}

void Worksheet::Store::PutError(uint32_t row, uint32_t col, std::string text) {
    Put(row, col, Kind::Error, static_cast<double>(texts.Keep(std::move(text), *allowance)));
}

void Worksheet::Store::PutError(uint32_t row, uint32_t col, TextBeingRead& text) {
    Put(row, col, Kind::Error, static_cast<double>(text.KeepIn(texts)));
}

void Worksheet::Store::Finish() {
    // Writers save cells in order, so a sheet is nearly always sorted as read.
    const auto before = [](const Entry& a, const Entry& b) {
        if (a.row != b.row) return a.row < b.row;
        if (a.col != b.col) return a.col < b.col;
        return a.seq < b.seq;
    };
    // One look at every cell tells whether they are in order, each cell once (as nearly always), and the
    // last column.
    bool ordered = true, once = true;
    uint32_t last = 0;
    const Entry* previous = nullptr;
    cells.ForEach([&](const Entry& e) {
        if (previous) {
            ordered = ordered && before(*previous, e);
            once = once && (previous->row != e.row || previous->col != e.col);
        }
        previous = &e;
        last = std::max(last, e.col);
    });
    size_t kept = cells.size();
    if (!ordered || !once) {
        if (!ordered) std::sort(cells.begin(), cells.end(), before);
        // Of two entries for one cell the later read wins; kept in place, so that a large sheet is not
        // copied.
        kept = 0;
        for (const Entry& e : cells) {
            if (kept > 0 && cells[kept - 1].row == e.row && cells[kept - 1].col == e.col) {
                cells[kept - 1] = e;
            } else {
                cells[kept++] = e;
            }
        }
    }
    allowance->Give(Held::Cells, cells.size() - kept);
    // No cell is added after: the spare room of the last block of cells and of the texts goes back.
    cells.Truncate(kept, *allowance, Held::Cells);
    texts.GiveBackSpare(*allowance);
    lastCol = last;
    atHand_.row = 0;
    atHand_.first = atHand_.end = 0;
    atHand_.cells = atHand_.cellsEnd = atHand_.found = nullptr;
    // The widest row across two blocks of the table: room for its copy is spent now, with the cells.
    size_t across = 0;
    for (size_t b = BlockTable<Entry>::kBlock; b < cells.size(); b += BlockTable<Entry>::kBlock) {
        const uint32_t row = cells[b].row;
        if (cells[b - 1].row != row) continue;
        const auto byRow = [](const Entry& e, uint32_t r) { return e.row < r; };
        const auto from = std::lower_bound(cells.begin(), cells.end(), row, byRow);
        const auto to = std::lower_bound(from, cells.end(), row + 1, byRow);
        across = std::max(across, static_cast<size_t>(to - from));
    }
    if (across > atHand_.asideRoom) {
        allowance->Spend(Held::Cells, HeapCost(across * sizeof(Entry)));
        atHand_.aside = std::make_unique_for_overwrite<Entry[]>(across);
        allowance->Refund(HeapCost(atHand_.asideRoom * sizeof(Entry)));
        atHand_.asideRoom = static_cast<uint32_t>(across);
    }
}

// The row at hand keeps the places of its cells as 32-bit numbers.
static_assert(Allowance::kMostCells < UINT32_MAX);

void Worksheet::Store::SeekRow(uint32_t row) const {
    RowCursor& at = atHand_;
    const size_t n = cells.size();
    // A row's cells are few: past a handful they are counted by halves.
    constexpr size_t kScan = 8;
    size_t begin;
    if (at.row != 0 && row > at.row && (at.end == n || cells[at.end].row >= row)) {
        begin = at.end;  // the next row with cells, or a row without any before it
    } else if (at.row != 0 && row < at.row && (at.first == 0 || cells[at.first - 1].row < row)) {
        begin = at.first;  // a row without cells just above the one at hand
    } else {
        begin = static_cast<size_t>(std::lower_bound(cells.begin(), cells.end(), row,
                                                     [](const Entry& e, uint32_t r) { return e.row < r; }) -
                                    cells.begin());
    }
    // The first cells where they lie in the block of the row's first cell, then on into the next block.
    size_t end = begin;
    const std::span<const Entry> run = cells.RunFrom(begin, kScan);
    for (const Entry& e : run) {
        if (e.row != row) break;
        ++end;
    }
    if (end == begin + run.size())
        for (const size_t scanned = std::min(n, begin + kScan); end < scanned && cells[end].row == row;)
            ++end;
    if (end < n && end - begin == kScan && cells[end].row == row) {
        // Steps of growing length from the row's first cells to past its last (a wide row takes a few), then
        // halves within the last step: the search never spans the rows below.
        size_t inside = end, step = kScan;
        while (inside + step < n && cells[inside + step].row == row) {
            inside += step;
            step *= 2;
        }
        const auto from = cells.begin() + static_cast<std::ptrdiff_t>(inside);
        const auto to = cells.begin() + static_cast<std::ptrdiff_t>(std::min(n, inside + step));
        end = static_cast<size_t>(
            std::upper_bound(from, to, row, [](uint32_t r, const Entry& e) { return r < e.row; }) -
            cells.begin());
    }
    at.row = row;
    at.first = static_cast<uint32_t>(begin);
    at.end = static_cast<uint32_t>(end);
    const std::span<const Entry> inPlace = cells.RunFrom(begin, end - begin);
    if (inPlace.size() == end - begin) {
        at.cells = inPlace.data();
    } else {
        // A row across two blocks of the table is read from a copy, in the room Finish made for the widest
        // such row (a store read before it is finished makes room as it goes).
        if (end - begin > at.asideRoom) {
            at.aside = std::make_unique_for_overwrite<Entry[]>(end - begin);
            at.asideRoom = static_cast<uint32_t>(end - begin);
        }
        std::copy(cells.begin() + static_cast<std::ptrdiff_t>(begin),
                  cells.begin() + static_cast<std::ptrdiff_t>(end), at.aside.get());
        at.cells = at.aside.get();
    }
    at.cellsEnd = at.cells + (end - begin);
    at.found = at.cells;
}

const Worksheet::Store::Entry* Worksheet::Store::Find(int64_t row, int64_t col) const {
    // Rows and columns from 1 to 2^32 - 1 (below 1, the unsigned difference is past them all).
    if (static_cast<uint64_t>(row) - 1 >= UINT32_MAX || static_cast<uint64_t>(col) - 1 >= UINT32_MAX)
        return nullptr;
    const auto r = static_cast<uint32_t>(row);
    const auto c = static_cast<uint32_t>(col);
    if (r != atHand_.row) SeekRow(r);
    // From the cell found last where the column asked for lies right of it, else from the row's first cell:
    // a few cells are stepped over, more are searched by halves.
    constexpr size_t kScan = 8;
    RowCursor& at = atHand_;
    const Entry* const end = at.cellsEnd;
    const Entry* e = at.found != end && at.found->col <= c ? at.found : at.cells;
    for (const Entry* const scanned = end - e > static_cast<std::ptrdiff_t>(kScan) ? e + kScan : end;
         e != scanned; ++e) {
        if (e->col >= c) {
            at.found = e;
            return e->col == c ? e : nullptr;
        }
    }
    if (e == end) return nullptr;
    e = std::lower_bound(e, end, c, [](const Entry& x, uint32_t key) { return x.col < key; });
    if (e == end) return nullptr;
    at.found = e;
    return e->col == c ? e : nullptr;
}

bool Worksheet::Store::RowIsEmpty(int64_t row) const {
    if (row < 1 || row > UINT32_MAX) return true;
    const auto r = static_cast<uint32_t>(row);
    if (r != atHand_.row) SeekRow(r);
    return atHand_.cells == atHand_.cellsEnd;
}

int64_t Worksheet::Store::NextUsedRow(int64_t row) const {
    if (row < 1) row = 1;
    if (row > UINT32_MAX) return 0;
    const auto r = static_cast<uint32_t>(row);
    if (r != atHand_.row) SeekRow(r);
    // The row at hand's cells, or where they would stand: the first cell of a row from `row` on.
    if (atHand_.first == cells.size()) return 0;
    const uint32_t next = cells[atHand_.first].row;
    if (next != atHand_.row) SeekRow(next);
    return next;
}

CellView Worksheet::Store::ViewOf(const Entry& e) const {
    const auto shared = [&]() -> std::string_view {
        const size_t i = e.SharedPlace();
        return sharedTexts && i < sharedTexts->Size() ? (*sharedTexts)[i] : std::string_view();
    };
    switch (e.kind) {
        case Kind::FormulaWithoutResult:
            break;
        case Kind::Number:
            return {CellKind::Number, e.Number(), {}};
        case Kind::SharedText:
            return {CellKind::Text, 0, shared()};
        case Kind::OwnText:
            return {CellKind::Text, 0, texts.At(e.OwnPlace())};
        case Kind::Boolean:
            return {CellKind::Boolean, e.Number() != 0 ? -1.0 : 0.0, {}};
        case Kind::Date:
            return {CellKind::Date, e.Number(), {}};
        case Kind::Time:
            return {CellKind::Time, e.Number(), {}};
        case Kind::DateTime:
            return {CellKind::DateTime, e.Number(), {}};
        case Kind::Error:
            return {CellKind::Error, 0, texts.At(e.OwnPlace())};
    }
    return {};
}

CellValue Worksheet::Store::ValueOf(const Entry& e) const {
    const CellView v = ViewOf(e);
    switch (v.kind) {
        case CellKind::Empty:
            break;
        case CellKind::Number:
            return CellValue::Number(v.number);
        case CellKind::Text:
            return CellValue::Text(std::string(v.text));
        case CellKind::Boolean:
            return CellValue::Boolean(v.number != 0);
        case CellKind::Date:
        case CellKind::Time:
        case CellKind::DateTime:
            return CellValue::DateSerial(v.kind, v.number);
        case CellKind::Error:
            return CellValue::Error(std::string(v.text));
    }
    return CellValue();
}

}  // namespace zentio
