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

// Only A to Z change, whatever the locale; bytes from 0x80 up stay as they are, so two names that
// differ in the case of an accented letter do not match in Workbook::Sheet.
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
    // Rounding to whole seconds comes before the split into day and time, so a time just short of
    // midnight carries into the next day: 0.999999 gives 86400 seconds, which is day 1 with no
    // rest and shows as 12/31/1899.
    const auto seconds = static_cast<int64_t>(std::llround(serial * 86400.0));
    int64_t days = seconds / 86400;
    int64_t rest = seconds % 86400;
    // C++ division rounds toward zero, so a serial before day 0 leaves a negative rest. Borrowing
    // a day brings the rest back into 0 to 86399: -0.25 is -21600 seconds, first day 0 with rest
    // -21600, then day -1 with rest 64800, 6:00:00 PM on 12/29/1899.
    if (rest < 0) {
        rest += 86400;
        days -= 1;
    }
    // Civil date from days since 12/30/1899 (day 25569 is 1/1/1970).
    const int64_t z = days - 25569 + 719468;
    // The days are now counted from 3/1/0000, so that a leap day falls at the end of its year, and
    // are split into eras of 400 years, 146097 days each. Subtracting 146096 first makes the
    // division round down for negative days: z = -1 belongs to era -1, not 0.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The year within the era, 0 to 399: the leap days are taken out so that every year counts 365
    // days. The last term matters on the era's final day alone: doe 146096 gives 145999 / 365 =
    // 399, where without it 146000 / 365 would give 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, since the five months from March hold 153 days and the pattern
    // then repeats. Day 45292 gives z 739191, era 5, doe 8706, yoe 23, doy 306 and mp 10, hence
    // day 1 of month 1.
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    // January and February close a year that began in March, so they belong to the next calendar
    // year: in the example above 23 + 5 * 400 + 1 = 2024.
    const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);

    char date[80];
    std::snprintf(date, sizeof date, "%lld/%lld/%lld", static_cast<long long>(month),
                  static_cast<long long>(day), static_cast<long long>(year));
    const int hour24 = static_cast<int>(rest / 3600);
    // Hours 0 and 12 both show as 12, told apart by AM and PM; 13 shows as 1.
    const int hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
    char time[48];
    std::snprintf(time, sizeof time, "%d:%02d:%02d %s", hour12, static_cast<int>(rest / 60 % 60),
                  static_cast<int>(rest % 60), hour24 < 12 ? "AM" : "PM");
    // This test must stay ahead of the one for midnight: serial 0 meets both, and shows as
    // "12:00:00 AM" rather than as a date.
    if (days == 0) return time;
    if (rest == 0) return date;
    return std::string(date) + " " + time;
}

// A file of BIFF records from its first byte, known by its BOF record (id, length, version, sheet type): an
// Excel 2.1, 3.0 or 4.0 file (worksheet, chart, macro sheet or Excel 4.0 workbook), or the workbook stream
// of Excel 5 to 2003 written without its compound file.
enum class BiffFile { None, Early, WorkbookStream };
// Reads bytes 0 to 7 of `head`, so the caller must have read at least eight. The fields are
// little-endian: the bytes 09 08 give the id 0x0809.
BiffFile BiffFileOf(const unsigned char* head) {
    const auto u16 = [&](int i) { return static_cast<uint16_t>(head[i] | (head[i + 1] << 8)); };
    const uint16_t id = u16(0), length = u16(2), version = u16(4), type = u16(6);
    // Two bytes alone would match many other files by chance, so the length, version and type must
    // fit as well before the file counts as a workbook stream.
    if (id == 0x0809 && length >= 8 && (version == 0x0500 || version == 0x0600) && type == 0x0005)
        return BiffFile::WorkbookStream;
    const bool early = id == 0x0009 || id == 0x0209 || id == 0x0409;
    const bool sheet = type == 0x0010 || type == 0x0020 || type == 0x0040 || type == 0x0100;
    // The version is not looked at for the early files: the id, a length of 4 to 16 and one of the
    // four types decide.
    return early && length >= 4 && length <= 16 && sheet ? BiffFile::Early : BiffFile::None;
}

}  // namespace

WorkbookError::WorkbookError(std::string file, const std::string& what, std::string advice, Kind kind)
    : std::runtime_error(what), file_(std::move(file)), advice_(std::move(advice)), kind_(kind) {}

// `file` is copied into the first argument and not moved, because the message beside it reads the
// same string and the order in which arguments are evaluated is not fixed.
WorkbookError WorkbookError::Of(std::string file, std::string predicate, std::string advice, Kind kind) {
    return WorkbookError(file, "The workbook \"" + file + "\" " + predicate, std::move(advice), kind);
}

// Chosen for a temporary, as in Worksheet::Cell: a text or error hands its string over instead of
// having it copied, so the CellValue must not be read for its text afterwards. The other kinds
// take nothing from the text and go through the const overload.
Value CellValue::ToValue() && {
    if (kind_ == CellKind::Text || kind_ == CellKind::Error) return Value(std::move(text_));
    return static_cast<const CellValue&>(*this).ToValue();
}

namespace {
// The value of a cell of kind `kind` (its number, its text) as the importers use it (see workbook.h).
Value ValueOfCell(CellKind kind, double number, std::string_view text) {
    // Importers get a number only for plain numbers. Booleans become the words "True" and "False",
    // dates and times the text of SerialText, and an error its own text, no longer distinguishable
    // from a text cell.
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
    // Reached only by a value outside the enumeration; the switch has no default, so a compiler
    // can warn when a new kind is not handled.
    return Value();
}
}  // namespace

Value CellValue::ToValue() const& {
    return ValueOfCell(kind_, number_, text_);
}

Value CellView::ToValue() const {
    return ValueOfCell(kind, number, text);
}

// ---- worksheets ----

Worksheet::Worksheet(std::string name, std::unique_ptr<Store> store, std::string workbook)
    : name_(std::move(name)), workbook_(std::move(workbook)), store_(std::move(store)) {}
// Defined here because destroying the store needs the full definition of Store, which
// sheet_store.h gives.
Worksheet::~Worksheet() = default;

std::string Worksheet::ColumnLetters(int64_t col) {
    std::string letters;
    // Letters have no zero: A is 1 and Z is 26, hence the col - 1 in both places. For 52, 51 % 26
    // gives Z and 51 / 26 leaves 1, which gives A: "AZ". A column of 0 or less gives an empty
    // string.
    for (; col > 0; col = (col - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (col - 1) % 26));
    return letters;
}

CellValue Worksheet::At(std::string_view columnLetters, int64_t row) const {
    // Column 0 stands for letters that name no column; such a cell reads as empty and is no error.
    const int64_t col = ColumnNumber(columnLetters);
    return col == 0 ? CellValue() : At(row, col);
}
// Always throws. At and View rely on this, since they go straight on to ValueOf or ViewOf, which
// do not accept this kind.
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
    // Find moves the store's row at hand although this method is const, so even reading one sheet
    // from two threads needs a lock.
    const Store::Entry* e = store_->Find(row, col);
    if (!e) return CellValue();
    if (e->kind == Store::Kind::FormulaWithoutResult) FormulaWithoutResult(row, col);
    return store_->ValueOf(*e);
}
CellView Worksheet::View(int64_t row, int64_t col) const {
    // Unlike At, the view borrows its text from the store, so it must not outlive the worksheet.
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
// Counts from row 1 to the last row holding a cell, empty rows included: cells in rows 3 and 7
// alone give 7.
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
    // The order of the handlers matters: the specific exceptions must come before std::exception,
    // or a workbook too large or cut short would be reported as damaged. A WorkbookError passes
    // unchanged, since it already carries its own message and kind.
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
    // The qualifier is needed: inside the class the plain name finds this member, not the free
    // function that does the work.
    zentio::ReadOrFail(shown_, "is damaged and cannot be read", read);
}

Worksheet& Workbook::Reader::Sheet(int index1) {
    // Checked before anything is indexed; positions start at 1, so 0 is refused as well.
    if (index1 < 1 || static_cast<size_t>(index1) > names_.size()) {
        Fail(
            "has no worksheet " + std::to_string(index1) + " (it has " + std::to_string(names_.size()) + ").",
            {}, WorkbookError::Kind::NoSuchSheet);
    }
    // Worksheets are held by pointer, so a reference given out earlier stays good while other
    // sheets load. Reader::Close empties this list: it ends those references, and a later call
    // loads the sheet afresh.
    if (sheets_.size() < names_.size()) sheets_.resize(names_.size());
    auto& slot = sheets_[static_cast<size_t>(index1 - 1)];
    if (!slot) {
        auto store = std::make_unique<Worksheet::Store>();
        // Replaces the allowance the store made for itself, and must happen before Load, so that
        // the cells of all sheets draw on the one budget of the workbook.
        store->allowance = allowance_;
        const std::string& name = names_[static_cast<size_t>(index1 - 1)];
        zentio::ReadOrFail(
            shown_, "cannot be read, worksheet \"" + name + "\" is damaged",
            [&] {
                // The slot is filled only after Load and Finish have both succeeded. A failure
                // leaves it empty, so no half-read sheet is ever returned and the next call tries
                // again.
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
        // The path is translated for opening the file only; messages keep the Windows path the
        // caller gave.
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
        // A failed open and a short read leave the stream in the same failed state, so the file is
        // opened a second time to tell which message applies. A file of fewer than eight bytes
        // ends here.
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
        // The content decides, not the file's extension, so a zip workbook named .xls still goes
        // to the zip reader.
        if (std::equal(kZip, kZip + 4, head)) {
            reader_ = OpenZipWorkbook(hostPath, shown);
        } else if (std::equal(kOle2, kOle2 + 8, head)) {
            // Spreadsheet programs wrap a password-protected .xlsx in a compound file, so it
            // starts with the same bytes as an .xls; it has to be recognised before the .xls
            // reader is given the file.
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
    // Gives the returned reference something lasting to refer to once the workbook is closed.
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
    // Asking a closed workbook for a sheet is an error, while its path, count and names just come
    // back empty.
    if (!reader_) throw WorkbookError("", "The workbook was closed.");
    return reader_->Sheet(index1);
}

Worksheet& Workbook::Sheet(std::string_view name) {
    if (!reader_) throw WorkbookError("", "The workbook was closed.");
    const std::string wanted = LowerAscii(name);
    const auto& names = reader_->Names();
    for (size_t i = 0; i < names.size(); ++i) {
        // The first match wins where two names differ only in ASCII case. Names are held in
        // Windows-1252, so `name` has to be in that code page for accented letters to match.
        if (LowerAscii(names[i]) == wanted) return reader_->Sheet(static_cast<int>(i + 1));
    }
    throw WorkbookError::Of(reader_->Shown(), "has no worksheet \"" + std::string(name) + "\".", {},
                            WorkbookError::Kind::NoSuchSheet)
        .InSheet(std::string(name));
}

void Workbook::Close() {
    // The reader owns the worksheets, so references from Sheet and views of their cells end here.
    // Closing twice does no harm.
    reader_.reset();
}

}  // namespace zentio
