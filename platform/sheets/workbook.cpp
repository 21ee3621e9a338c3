// The workbook front: format detection by content, worksheets by position and name, cell values as the
// importers use them.
#include "platform/sheets/workbook.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "platform/paths/paths.h"
#include "platform/sheets/compound_file.h"  // IsEncryptedPackage
#include "platform/sheets/sheet_store.h"

namespace zentio {

namespace {

std::string LowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// A serial day number as the legacy text conversion of a date showed it: the date alone at midnight, the
// time alone on day 0 (12/30/1899), both otherwise; the time rounded to the second.
std::string SerialText(double serial) {
    const auto seconds = static_cast<int64_t>(std::llround(serial * 86400.0));
    int64_t days = seconds / 86400;
    int64_t rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        days -= 1;
    }
    // Civil date from days since 12/30/1899 (day 25569 is 1/1/1970).
    const int64_t z = days - 25569 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);

    char date[80];
    std::snprintf(date, sizeof date, "%lld/%lld/%lld", static_cast<long long>(month),
                  static_cast<long long>(day), static_cast<long long>(year));
    const int hour24 = static_cast<int>(rest / 3600);
    const int hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
    char time[48];
    std::snprintf(time, sizeof time, "%d:%02d:%02d %s", hour12, static_cast<int>(rest / 60 % 60),
                  static_cast<int>(rest % 60), hour24 < 12 ? "AM" : "PM");
    if (days == 0) return time;
    if (rest == 0) return date;
    return std::string(date) + " " + time;
}

// A file of BIFF records from its first byte, known by its BOF record (id, length, version, sheet type): an
// Excel 2.1, 3.0 or 4.0 file (worksheet, chart, macro sheet or Excel 4.0 workbook), or the workbook stream
// of Excel 5 to 2003 written without its compound file.
enum class BiffFile { None, Early, WorkbookStream };
BiffFile BiffFileOf(const unsigned char* head) {
    const auto u16 = [&](int i) { return static_cast<uint16_t>(head[i] | (head[i + 1] << 8)); };
    const uint16_t id = u16(0), length = u16(2), version = u16(4), type = u16(6);
    if (id == 0x0809 && length >= 8 && (version == 0x0500 || version == 0x0600) && type == 0x0005)
        return BiffFile::WorkbookStream;
    const bool early = id == 0x0009 || id == 0x0209 || id == 0x0409;
    const bool sheet = type == 0x0010 || type == 0x0020 || type == 0x0040 || type == 0x0100;
    return early && length >= 4 && length <= 16 && sheet ? BiffFile::Early : BiffFile::None;
}

}  // namespace

WorkbookError::WorkbookError(std::string file, const std::string& what, std::string advice, Kind kind)
    : std::runtime_error(what), file_(std::move(file)), advice_(std::move(advice)), kind_(kind) {}

WorkbookError WorkbookError::Of(std::string file, std::string predicate, std::string advice, Kind kind) {
    return WorkbookError(file, "The workbook \"" + file + "\" " + predicate, std::move(advice), kind);
}

Value CellValue::ToValue() && {
    if (kind_ == CellKind::Text || kind_ == CellKind::Error) return Value(std::move(text_));
    return static_cast<const CellValue&>(*this).ToValue();
}

namespace {
// The value of a cell of kind `kind` (its number, its text) as the importers use it (see workbook.h).
Value ValueOfCell(CellKind kind, double number, std::string_view text) {
    switch (kind) {
        case CellKind::Empty:
            return Value();
        case CellKind::Number:
            return Value(number);
        case CellKind::Text:
        case CellKind::Error:
            return Value(text);
        case CellKind::Boolean:
            return Value(number != 0 ? "True" : "False");
        case CellKind::Date:
        case CellKind::Time:
        case CellKind::DateTime:
            return Value(SerialText(number));
    }
    return Value();
}
}  // namespace

Value CellValue::ToValue() const& {
    return ValueOfCell(kind_, number_, text_);
}

Value CellView::ToValue() const {
    return ValueOfCell(kind, number, text);
}

// ---- the cell store ----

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
    atRow_ = 0;
    rowBegin_ = rowEnd_ = found_ = 0;
    rowCells_ = rowCellsEnd_ = foundCell_ = nullptr;
}

void Worksheet::Store::SeekRow(uint32_t row) const {
    const size_t n = cells.size();
    // A row's cells are few: past a handful they are counted by halves.
    constexpr size_t kScan = 8;
    size_t begin;
    if (atRow_ != 0 && row > atRow_ && (rowEnd_ == n || cells[rowEnd_].row >= row)) {
        begin = rowEnd_;  // the next row with cells, or a row without any before it
    } else if (atRow_ != 0 && row < atRow_ && (rowBegin_ == 0 || cells[rowBegin_ - 1].row < row)) {
        begin = rowBegin_;  // a row without cells just above the one at hand
    } else {
        begin = static_cast<size_t>(std::lower_bound(cells.begin(), cells.end(), row,
                                                     [](const Entry& e, uint32_t r) { return e.row < r; }) -
                                    cells.begin());
    }
    size_t end = begin;
    const size_t scanned = std::min(n, begin + kScan);
    if (begin < scanned) {
        // The first cells by their place in the block of the row's first cell, then on into the next block.
        constexpr size_t kShift = BlockTable<Entry>::kShift;
        const size_t inBlock = std::min(scanned, ((begin >> kShift) + 1) << kShift);
        const Entry* const first = &cells[begin];
        const Entry* e = first;
        for (const Entry* const last = first + (inBlock - begin); e != last && e->row == row;) ++e;
        end = begin + static_cast<size_t>(e - first);
        if (end == inBlock)
            while (end < scanned && cells[end].row == row) ++end;
    }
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
    atRow_ = row;
    rowBegin_ = found_ = begin;
    rowEnd_ = end;
    // A row's cells nearly always lie in one block of the table: there they are walked as one array.
    const bool oneBlock =
        begin < end && begin >> BlockTable<Entry>::kShift == (end - 1) >> BlockTable<Entry>::kShift;
    rowCells_ = foundCell_ = oneBlock ? &cells[begin] : nullptr;
    rowCellsEnd_ = oneBlock ? rowCells_ + (end - begin) : nullptr;
}

const Worksheet::Store::Entry* Worksheet::Store::Find(int64_t row, int64_t col) const {
    // Rows and columns from 1 to 2^32 - 1 (below 1, the unsigned difference is past them all).
    if (static_cast<uint64_t>(row) - 1 >= UINT32_MAX || static_cast<uint64_t>(col) - 1 >= UINT32_MAX)
        return nullptr;
    const auto r = static_cast<uint32_t>(row);
    const auto c = static_cast<uint32_t>(col);
    if (r != atRow_) SeekRow(r);
    // From the cell found last where the column asked for lies right of it, else from the row's first cell:
    // a few cells are stepped over, more are searched by halves.
    constexpr size_t kScan = 8;
    if (rowCells_) {
        const Entry* const end = rowCellsEnd_;
        const Entry* e = foundCell_->col <= c ? foundCell_ : rowCells_;
        for (const Entry* const scanned = end - e > static_cast<std::ptrdiff_t>(kScan) ? e + kScan : end;
             e != scanned; ++e) {
            if (e->col >= c) {
                foundCell_ = e;
                return e->col == c ? e : nullptr;
            }
        }
        if (e == end) return nullptr;
        e = std::lower_bound(e, end, c, [](const Entry& x, uint32_t key) { return x.col < key; });
        if (e == end) return nullptr;
        foundCell_ = e;
        return e->col == c ? e : nullptr;
    }
    size_t i = found_ < rowEnd_ && cells[found_].col <= c ? found_ : rowBegin_;
    for (const size_t scanned = std::min(rowEnd_, i + kScan); i < scanned; ++i) {
        const Entry& e = cells[i];
        if (e.col >= c) {
            found_ = i;
            return e.col == c ? &e : nullptr;
        }
    }
    if (i == rowEnd_) return nullptr;
    const auto first = cells.begin() + static_cast<std::ptrdiff_t>(i);
    const auto last = cells.begin() + static_cast<std::ptrdiff_t>(rowEnd_);
    const auto it =
        std::lower_bound(first, last, c, [](const Entry& e, uint32_t key) { return e.col < key; });
    if (it == last) return nullptr;
    found_ = static_cast<size_t>(it - cells.begin());
    return it->col == c ? &*it : nullptr;
}

bool Worksheet::Store::RowIsEmpty(int64_t row) const {
    if (row < 1 || row > UINT32_MAX) return true;
    const auto r = static_cast<uint32_t>(row);
    if (r != atRow_) SeekRow(r);
    return rowBegin_ == rowEnd_;
}

int64_t Worksheet::Store::NextUsedRow(int64_t row) const {
    if (row < 1) row = 1;
    if (row > UINT32_MAX) return 0;
    const auto r = static_cast<uint32_t>(row);
    if (r != atRow_) SeekRow(r);
    // The row at hand's cells, or where they would stand: the first cell of a row from `row` on.
    if (rowBegin_ == cells.size()) return 0;
    const uint32_t next = cells[rowBegin_].row;
    if (next != atRow_) SeekRow(next);
    return next;
}

CellView Worksheet::Store::ViewOf(const Entry& e) const {
    const auto shared = [&]() -> std::string_view {
        const auto i = static_cast<size_t>(e.number);
        return sharedTexts && i < sharedTexts->Size() ? (*sharedTexts)[i] : std::string_view();
    };
    const auto own = [&] { return texts.At(static_cast<TextPool::Place>(e.number)); };
    switch (e.kind) {
        case Kind::FormulaWithoutResult:
            break;
        case Kind::Number:
            return {CellKind::Number, e.number, {}};
        case Kind::SharedText:
            return {CellKind::Text, 0, shared()};
        case Kind::OwnText:
            return {CellKind::Text, 0, own()};
        case Kind::Boolean:
            return {CellKind::Boolean, e.number != 0 ? -1.0 : 0.0, {}};
        case Kind::Date:
            return {CellKind::Date, e.number, {}};
        case Kind::Time:
            return {CellKind::Time, e.number, {}};
        case Kind::DateTime:
            return {CellKind::DateTime, e.number, {}};
        case Kind::Error:
            return {CellKind::Error, 0, own()};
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

// ---- worksheets ----

Worksheet::Worksheet(std::string name, std::unique_ptr<Store> store, std::string workbook)
    : name_(std::move(name)), workbook_(std::move(workbook)), store_(std::move(store)) {}
Worksheet::~Worksheet() = default;

std::string Worksheet::ColumnLetters(int64_t col) {
    std::string letters;
    for (; col > 0; col = (col - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (col - 1) % 26));
    return letters;
}

CellValue Worksheet::At(std::string_view columnLetters, int64_t row) const {
    const int64_t col = ColumnNumber(columnLetters);
    return col == 0 ? CellValue() : At(row, col);
}
void Worksheet::FormulaWithoutResult(int64_t row, int64_t col) const {
    // The program does not calculate formulas; the spreadsheet saves the result when it saves the file.
    const std::string cell = ColumnLetters(col) + std::to_string(row);
    const std::string book = workbook_.empty() ? "the workbook" : "the workbook \"" + workbook_ + "\"";
    WorkbookError e(workbook_,
                    "Cell " + cell + " of worksheet \"" + name_ + "\" in " + book +
                        " holds a formula saved without its result.",
                    "Open " + (workbook_.empty() ? std::string("the workbook") : workbook_) +
                        " in a spreadsheet program and save it, so that the result of the formula in cell " +
                        cell + " is saved with it, then run the conversion again.",
                    WorkbookError::Kind::FormulaWithoutResult);
    throw e.AtCell(name_, ColumnLetters(col), row);
}
CellValue Worksheet::At(int64_t row, int64_t col) const {
    const Store::Entry* e = store_->Find(row, col);
    if (!e) return CellValue();
    if (e->kind == Store::Kind::FormulaWithoutResult) FormulaWithoutResult(row, col);
    return store_->ValueOf(*e);
}
CellView Worksheet::View(int64_t row, int64_t col) const {
    const Store::Entry* e = store_->Find(row, col);
    if (!e) return {};
    if (e->kind == Store::Kind::FormulaWithoutResult) FormulaWithoutResult(row, col);
    return store_->ViewOf(*e);
}
Value Worksheet::Cell(std::string_view columnLetters, int64_t row) const {
    return At(columnLetters, row).ToValue();
}
Value Worksheet::Cell(int64_t row, int64_t col) const {
    return At(row, col).ToValue();
}
int64_t Worksheet::LastRow() const {
    return store_->LastRow();
}
bool Worksheet::RowIsEmpty(int64_t row) const {
    return store_->RowIsEmpty(row);
}
int64_t Worksheet::NextUsedRow(int64_t row) const {
    return store_->NextUsedRow(row);
}
int64_t Worksheet::UsedRowCount() const {
    return store_->LastRow();
}
int64_t Worksheet::LastColumn() const {
    return store_->lastCol;
}

// ---- readers ----

void Workbook::Reader::Fail(const std::string& what, const std::string& advice,
                            WorkbookError::Kind kind) const {
    throw WorkbookError::Of(shown_, what, advice, kind);
}

void ReadOrFail(const std::string& shown, std::string_view what, const std::function<void()>& read,
                std::string_view sheet) {
    using K = WorkbookError::Kind;
    try {
        read();
    } catch (const WorkbookError&) {
        throw;
    } catch (const AllowanceExceeded& e) {
        throw WorkbookError::Of(shown, std::string("is too large to read: ") + e.what() + ".", {},
                                K::TooLarge);
    } catch (const std::bad_alloc&) {
        throw WorkbookError::Of(shown, "is too large to read: there is not enough memory for what it holds.",
                                {}, K::TooLarge);
    } catch (const FileEndsEarly& e) {
        throw WorkbookError::Of(shown, std::string(what) + " (" + e.what() + ").", {}, K::CutShort);
    } catch (const std::exception& e) {
        throw WorkbookError::Of(shown, std::string(what) + " (" + e.what() + ").")
            .InSheet(std::string(sheet));
    }
}

void Missing(const std::string& what) {
    throw std::runtime_error(what + " is missing");
}

void Workbook::Reader::ReadOrFail(const std::function<void()>& read) const {
    zentio::ReadOrFail(shown_, "is damaged and cannot be read", read);
}

Worksheet& Workbook::Reader::Sheet(int index1) {
    if (index1 < 1 || static_cast<size_t>(index1) > names_.size()) {
        Fail(
            "has no worksheet " + std::to_string(index1) + " (it has " + std::to_string(names_.size()) + ").",
            {}, WorkbookError::Kind::NoSuchSheet);
    }
    if (sheets_.size() < names_.size()) sheets_.resize(names_.size());
    auto& slot = sheets_[static_cast<size_t>(index1 - 1)];
    if (!slot) {
        auto store = std::make_unique<Worksheet::Store>();
        store->allowance = allowance_;
        const std::string& name = names_[static_cast<size_t>(index1 - 1)];
        zentio::ReadOrFail(
            shown_, "cannot be read, worksheet \"" + name + "\" is damaged",
            [&] {
                Load(index1 - 1, *store);
                store->Finish();
                slot = std::make_unique<Worksheet>(name, std::move(store), shown_);
            },
            name);
    }
    return *slot;
}

// ---- the workbook ----

Workbook::Workbook(std::string hostPath) : Workbook(hostPath, hostPath) {}

Workbook Workbook::OpenWindowsPath(std::string_view windowsPath) {
    std::string host;
    try {
        host = ToHostPath(windowsPath).string();
    } catch (const std::exception& e) {
        throw WorkbookError::Of(std::string(windowsPath), std::string("cannot be opened (") + e.what() + ").",
                                {}, WorkbookError::Kind::CannotOpen);
    }
    return Workbook(std::move(host), std::string(windowsPath));
}

Workbook::Workbook(std::string hostPath, std::string shown) {
    std::ifstream in(hostPath, std::ios::binary);
    unsigned char head[8] = {};
    if (!in || !in.read(reinterpret_cast<char*>(head), sizeof head)) {
        const bool opened = static_cast<bool>(std::ifstream(hostPath, std::ios::binary));
        // A file of a few bytes may be a workbook cut short as well as no workbook at all.
        throw WorkbookError::Of(
            shown,
            opened ? "is not a workbook (the file is too short)."
                   : "cannot be opened (it does not exist or cannot be read).",
            {}, opened ? WorkbookError::Kind::DamagedOrNotAWorkbook : WorkbookError::Kind::CannotOpen);
    }
    in.close();
    static constexpr unsigned char kZip[4] = {'P', 'K', 3, 4};
    static constexpr unsigned char kOle2[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    // The readers name the workbook in what they throw; anything else (memory that ran out) is put in words
    // naming it here.
    ReadOrFail(shown, "is damaged and cannot be read", [&] {
        if (std::equal(kZip, kZip + 4, head)) {
            reader_ = OpenZipWorkbook(hostPath, shown);
        } else if (std::equal(kOle2, kOle2 + 8, head)) {
            if (IsEncryptedPackage(hostPath)) {
                throw WorkbookError::Of(shown, "is protected by a password and cannot be read.", {},
                                        WorkbookError::Kind::Protected);
            }
            reader_ = OpenXlsWorkbook(hostPath, shown);
        } else if (BiffFileOf(head) == BiffFile::Early) {
            reader_ = OpenEarlyXlsFile(hostPath, shown);
        } else if (BiffFileOf(head) == BiffFile::WorkbookStream) {
            reader_ = OpenXlsWorkbookStream(hostPath, shown);
        } else {
            throw WorkbookError::Of(shown,
                                    "is not a workbook (neither an Excel nor an OpenDocument spreadsheet).",
                                    {}, WorkbookError::Kind::NotAWorkbook);
        }
    });
}

Workbook::~Workbook() = default;
Workbook::Workbook(Workbook&&) noexcept = default;
Workbook& Workbook::operator=(Workbook&&) noexcept = default;

const std::string& Workbook::Path() const {
    static const std::string none;
    return reader_ ? reader_->Path() : none;
}

int Workbook::SheetCount() const {
    return reader_ ? static_cast<int>(reader_->Names().size()) : 0;
}

std::vector<std::string> Workbook::SheetNames() const {
    return reader_ ? reader_->Names() : std::vector<std::string>{};
}

Worksheet& Workbook::Sheet(int index1) {
    if (!reader_) throw WorkbookError("", "The workbook was closed.");
    return reader_->Sheet(index1);
}

Worksheet& Workbook::Sheet(std::string_view name) {
    if (!reader_) throw WorkbookError("", "The workbook was closed.");
    const std::string wanted = LowerAscii(name);
    const auto& names = reader_->Names();
    for (size_t i = 0; i < names.size(); ++i) {
        if (LowerAscii(names[i]) == wanted) return reader_->Sheet(static_cast<int>(i + 1));
    }
    throw WorkbookError::Of(reader_->Shown(), "has no worksheet \"" + std::string(name) + "\".", {},
                            WorkbookError::Kind::NoSuchSheet)
        .InSheet(std::string(name));
}

void Workbook::Close() {
    reader_.reset();
}

}  // namespace zentio
