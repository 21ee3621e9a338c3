// Office Open XML workbooks (.xlsx, .xlsm), and the choice between them and OpenDocument spreadsheets in a
// zip container.
//
// The parts are read with handlers of our own over the zip container and XML parser of zip_package.h, since
// a general document model drops text cells stored as inline strings (report servers and streaming writers
// store every text that way), loads every sheet of the workbook, and does not say which numbers are dates.
// Here a worksheet's cells are read when it is first asked for, texts of every kind arrive, formula cells
// give the result the generator saved, and each cell's number format decides whether its number is a date or
// a time. A formula saved without its result is kept as such: it counts as used, and reading it is an error
// (workbook.h).
//
// Elements are matched in the SpreadsheetML namespace (transitional or strict) whatever prefix a writer
// gives it ("x:c" and "c" are the same cell); Excel's extension elements of the same local name
// (x14:workbookPr after workbookPr) change nothing.
#include <algorithm>
#include <cassert>
#include <cstring>
#include <exception>
#include <iterator>
#include <unordered_map>

#include "platform/sheets/xlsx_parts.h"

namespace zentio {

namespace {

using Kind = Worksheet::Store::Kind;
constexpr XmlNs kMain = XmlNs::Spreadsheet;

[[noreturn]] void Outside(const std::string& what) {
    throw std::runtime_error(what + " is outside the sheet");
}

// "B12" -> column 2, row 12; a reference that names no cell of the sheet (A0, A1048577, XFE1, 12, B) is
// damage: reading it would put its value on another cell.
std::pair<uint32_t, uint32_t> ParseRef(std::string_view ref) {
    size_t i = 0;
    uint64_t col = 0;
    while (i < ref.size() && ((ref[i] >= 'A' && ref[i] <= 'Z') || (ref[i] >= 'a' && ref[i] <= 'z'))) {
        col = col * 26 + static_cast<uint64_t>((ref[i] | 0x20) - 'a' + 1);
        if (col > kMaxCol) break;
        ++i;
    }
    const int64_t row = ParseXmlWhole(ref.substr(i), 0);
    if (col < 1 || col > kMaxCol || row < 1 || row > kMaxRow)
        Outside("the cell reference \"" + std::string(ref) + "\"");
    return {static_cast<uint32_t>(col), static_cast<uint32_t>(row)};
}

std::string CellName(uint64_t row, uint64_t col) {
    return Worksheet::ColumnLetters(static_cast<int64_t>(col)) + std::to_string(row);
}

// A text of a cell with its escapes decoded, ready for the store to keep.
TextBeingRead& OwnText(TextBeingRead& text) {
    DecodeOoxmlEscapes(text.Edit());
    text.Settle();
    return text;
}

// The type a cell names (t="..."), as written: anything else is Other, read as a number or a text.
enum class CellType : uint8_t { None, N, S, Str, B, E, D, InlineStr, Other };
CellType CellTypeOf(std::string_view t) {
    if (t.empty()) return CellType::None;
    if (t == "n") return CellType::N;
    if (t == "s") return CellType::S;
    if (t == "str") return CellType::Str;
    if (t == "b") return CellType::B;
    if (t == "e") return CellType::E;
    if (t == "d") return CellType::D;
    if (t == "inlineStr") return CellType::InlineStr;
    return CellType::Other;
}

// The elements of a worksheet part the reader acts on, by their local names.
enum class SheetTag : uint8_t { Other, SheetData, Row, C, F, V, Is, RPh, T };
SheetTag SheetTagOf(std::string_view n) {
    switch (n.size()) {
        case 1:
            switch (n[0]) {
                case 'c':
                    return SheetTag::C;
                case 'f':
                    return SheetTag::F;
                case 'v':
                    return SheetTag::V;
                case 't':
                    return SheetTag::T;
                default:
                    return SheetTag::Other;
            }
        case 2:
            return n == "is" ? SheetTag::Is : SheetTag::Other;
        case 3:
            return n == "row" ? SheetTag::Row : n == "rPh" ? SheetTag::RPh : SheetTag::Other;
        case 9:
            return n == "sheetData" ? SheetTag::SheetData : SheetTag::Other;
        default:
            return SheetTag::Other;
    }
}

// The tag of an element by its name; an element in another namespace is Other.
SheetTag SheetTagOf(const XmlName& e) {
    return e.ns == kMain ? SheetTagOf(e.local) : SheetTag::Other;
}

struct SheetXmlHandler : XmlHandler {
    explicit SheetXmlHandler(Allowance& a) : allowance(&a), valueText(a), inlineText(a) {}
    ~SheetXmlHandler() override { ClearValue(); }
    Worksheet::Store* store = nullptr;
    Allowance* allowance;
    const std::vector<DateStyle>* styles;
    const TextTable* shared;  // the workbook's shared texts
    bool sharedPart = false;  // whether the package holds the part of shared texts
    bool date1904 = false;

    bool inData = false;
    // Rows and cells written without their reference follow the one before; counted wide, so that no
    // number of them wraps round to the top of the sheet.
    uint64_t row = 0, col = 0;
    // The cell being read.
    CellType type = CellType::None;
    int64_t style = 0;
    // Its <v> and its inline text, in the code page as they are read (a number's digits read the same).
    TextBeingRead valueText, inlineText;
    // A <v> of a few ASCII letters (a number, a shared text's place: nearly every one) is kept here as it
    // stands, its bytes taken from the allowance as valueText takes them; any other goes on in valueText.
    // No more letters than a text holds without a block of its own, so that valueText would spend nothing
    // on them either.
    char shortValue[15];
    uint8_t shortSize = 0;
    bool longValue = false;   // the <v> is in valueText
    bool inlineUsed = false;  // inlineText holds something of this cell
    bool inV = false, inIs = false, inT = false, hasV = false, hasIs = false, hasF = false;
    int inPhonetic = 0;

    // The tag of each name by its id, matched when the name is first met (0: not yet), for the first names
    // of the part: a worksheet uses a dozen.
    uint8_t tags[64] = {};
    SheetTag TagOf(const XmlName& e) {
        if (e.id >= std::size(tags)) return SheetTagOf(e);
        uint8_t& tag = tags[e.id];
        if (tag == 0) tag = static_cast<uint8_t>(static_cast<uint8_t>(SheetTagOf(e)) + 1);
        return static_cast<SheetTag>(tag - 1);
    }

    void Start(const XmlName& e, const XmlAttributes& a) override {
        const SheetTag tag = TagOf(e);
        if (tag == SheetTag::SheetData) {
            inData = true;
            return;
        }
        if (!inData) return;
        switch (tag) {
            case SheetTag::Row: {
                const auto r = a.Find(XmlNs::None, "r");
                if (r && !TrimXmlSpace(*r).empty()) {
                    const int64_t number = ParseXmlWhole(*r, 0);
                    if (number < 1 || number > kMaxRow) Outside("the row \"" + std::string(*r) + "\"");
                    row = static_cast<uint64_t>(number);
                } else if (++row > kMaxRow) {
                    Outside("row " + std::to_string(row));
                }
                col = 0;
                break;
            }
            case SheetTag::C:
                StartCell(a);
                break;
            case SheetTag::F:
                hasF = true;
                break;
            case SheetTag::V:
                if (hasV) TwoValues();
                inV = hasV = true;
                break;
            case SheetTag::Is:
                if (hasIs) TwoValues();
                inIs = hasIs = true;
                break;
            case SheetTag::RPh:
                ++inPhonetic;
                break;
            case SheetTag::T:
                if (inIs && inPhonetic == 0) inT = true;
                break;
            default:
                break;
        }
    }

    // A cell's reference, type and style, from one pass over its attributes.
    void StartCell(const XmlAttributes& a) {
        std::string_view ref, t, s;
        a.ForEach([&](std::string_view name, std::string_view value) {
            if (name.size() != 1) return;
            if (name[0] == 'r')
                ref = value;
            else if (name[0] == 't')
                t = value;
            else if (name[0] == 's')
                s = value;
        });
        const std::string_view r = TrimXmlSpace(ref);
        if (!r.empty()) {
            const auto [c, rr] = ParseRef(r);
            col = c;
            row = rr;
        } else if (++col > kMaxCol) {
            Outside("cell " + std::to_string(col) + " of row " + std::to_string(row));
        }
        type = CellTypeOf(t);
        style = s.empty() ? 0 : ParseXmlWhole(s, 0);
        ClearValue();
        if (inlineUsed) inlineText.Clear();
        inlineUsed = false;
        hasV = hasIs = hasF = false;
    }

    // A cell that holds its <v> and nothing else, <c ...><v>...</v></c>, read in one step; anything else as
    // its events.
    void WrappedText(const XmlName& outer, const XmlAttributes& a, const XmlName& inner,
                     std::string_view text) override {
        if (!inData || TagOf(outer) != SheetTag::C || TagOf(inner) != SheetTag::V) {
            XmlHandler::WrappedText(outer, a, inner, text);
            return;
        }
        StartCell(a);
        hasV = true;
        AppendValue(text);
        Emit();
    }

    void End(const XmlName& e) override {
        switch (TagOf(e)) {
            case SheetTag::SheetData:
                inData = false;
                break;
            case SheetTag::V:
                inV = false;
                break;
            case SheetTag::T:
                inT = false;
                break;
            case SheetTag::Is:
                inIs = false;
                break;
            case SheetTag::RPh:
                --inPhonetic;
                break;
            case SheetTag::C:
                if (inData) Emit();
                break;
            default:
                break;
        }
    }

    // A cell holds one value: of two, neither is the cell's (joined they would be a value the file does
    // not hold).
    [[noreturn]] void TwoValues() const {
        throw std::runtime_error("cell " + CellName(row, col) + " holds two values");
    }

    // One text is taken from the allowance while it is read, before it is kept.
    void Text(std::string_view s) override {
        if (inV) {
            AppendValue(s);
        } else if (inT) {
            inlineText.Append(s);
            inlineUsed = true;
        }
    }

    static bool IsAscii(std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
    }
    [[gnu::always_inline]] void AppendValue(std::string_view s) {
        if (!longValue && s.size() <= sizeof(shortValue) - shortSize && IsAscii(s)) {
            // As many letters as a string holds in its own buffer.
            assert(std::string().capacity() >= sizeof(shortValue));
            allowance->TakeTextBytes(s.size());
            std::memcpy(shortValue + shortSize, s.data(), s.size());
            shortSize = static_cast<uint8_t>(shortSize + s.size());
            return;
        }
        LongValue().Append(s);
    }
    // The <v> read so far, moved to valueText.
    TextBeingRead& LongValue() {
        if (!longValue) {
            longValue = true;
            allowance->GiveTextBytes(shortSize);
            valueText.Append(std::string_view(shortValue, shortSize));
            shortSize = 0;
        }
        return valueText;
    }
    std::string_view Value() {
        return longValue ? std::string_view(valueText.Text()) : std::string_view(shortValue, shortSize);
    }
    void ClearValue() {
        allowance->GiveTextBytes(shortSize);
        shortSize = 0;
        if (longValue) valueText.Clear();
        longValue = false;
    }

    void Emit() {
        if (row == 0 || col == 0) return;  // a cell outside any row
        const auto r = static_cast<uint32_t>(row);
        const auto c = static_cast<uint32_t>(col);
        const std::string_view value = Value();
        if (type == CellType::InlineStr) {
            if (hasIs)
                store->PutText(r, c, OwnText(inlineText));
            else if (hasV)
                store->PutText(r, c, OwnText(LongValue()));
        } else if (hasF && (!hasV || (TrimXmlSpace(value).empty() && type != CellType::Str))) {
            // A formula the generator saved without its result (the spreadsheet would calculate it): no
            // <v>, or an empty one (openpyxl writes every formula so); an empty <v> of t="str" is the
            // empty text a formula gave (="" as LibreOffice, exceljs and SheetJS write it).
            store->Put(r, c, Kind::FormulaWithoutResult, 0);
        } else if (!hasV || (TrimXmlSpace(value).empty() &&
                             (type == CellType::None || type == CellType::N || type == CellType::S))) {
            // A cell with a format only: no value. So is a number or a shared text with an empty <v>, as
            // some generators write an empty cell: it neither reads as a text nor counts as used.
        } else if (type == CellType::S) {
            PutShared(r, c);
        } else if (type == CellType::Str) {
            store->PutText(r, c, OwnText(LongValue()));
        } else if (type == CellType::B) {
            const std::string_view v = TrimXmlSpace(value);
            store->Put(r, c, Kind::Boolean, v == "1" || v == "true" ? 1 : 0);
        } else if (type == CellType::E) {
            store->PutError(r, c, OwnText(LongValue()));
        } else if (type == CellType::D) {
            if (const auto d = ParseXmlDate(value)) {
                // As any date: past 12/31/9999 or before 1900 it is the number (an ISO date does not
                // depend on the workbook's date system).
                PutNumber(*store, r, c, d->first, DateStyle{true, d->second}, false);
            } else {
                store->PutText(r, c, OwnText(LongValue()));
            }
        } else if (const auto num = ParseXmlNumber(value)) {
            // A cell format the styles lack (or a workbook without styles) shows the number as General,
            // as spreadsheet programs show it, in every format.
            const DateStyle ds = style >= 0 && static_cast<size_t>(style) < styles->size()
                                     ? (*styles)[static_cast<size_t>(style)]
                                     : DateStyle{};
            PutNumber(*store, r, c, *num, ds, date1904);
        } else {
            store->PutText(r, c, OwnText(LongValue()));
        }
    }

    // A shared text is named by its place in the table, a whole number (XML white space around it allowed);
    // anything else, or a place the table does not have, would give a value the file does not hold.
    void PutShared(uint32_t r, uint32_t c) {
        const std::string_view value = Value();
        const int64_t i = ParseXmlWhole(value, -1);
        if (i < 0) {
            throw std::runtime_error("cell " + CellName(r, c) + " names the shared text \"" +
                                     std::string(value) + "\", which is no whole number");
        }
        if (!sharedPart) Missing("the part of shared texts that cell " + CellName(r, c) + " names");
        if (static_cast<uint64_t>(i) >= shared->Size()) {
            Missing("the shared text " + std::to_string(i) + " that cell " + CellName(r, c) +
                    " names (there are " + std::to_string(shared->Size()) + ")");
        }
        store->Put(r, c, Kind::SharedText, static_cast<double>(i));
    }
};

std::string LowerAscii(std::string_view s) {
    std::string out(s);
    for (char& ch : out) {
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    return out;
}

class XlsxReader : public Workbook::Reader {
  public:
    XlsxReader(std::unique_ptr<ZipPackage> package, const std::string& path, const std::string& shown,
               std::string workbookPart)
        : Reader(path, shown), package_(std::move(package)) {
        allowance_ = package_->SharedAllowance();
        WorkbookXmlHandler wb(*allowance_);
        if (!package_->ParseXml(workbookPart, wb)) Fail("is damaged (its sheet list is missing).");
        date1904_ = wb.date1904;

        const std::string folder(FolderOf(workbookPart));
        const std::string relsPart = ResolvePart(
            folder, "_rels/" + workbookPart.substr(folder.size() + (folder.empty() ? 0 : 1)) + ".rels");
        RelsHandler rels(*allowance_);
        package_->ParseXml(relsPart, rels);
        // One part of shared texts and one of styles: of two, either could be the one the cells mean.
        const auto onePart = [&](std::string& part, const RelsHandler::Rel& rel, const char* what) {
            std::string named = ResolvePart(folder, rel.target);
            if (!part.empty() && LowerAscii(part) != LowerAscii(named))
                Fail(std::string("is damaged (it has two parts of ") + what + ", \"" + part + "\" and \"" +
                     named + "\").");
            part = std::move(named);
        };
        for (const auto& [id, rel] : rels.rels) {
            if (EndsWith(rel.type, "/sharedStrings")) onePart(sharedPart_, rel, "shared texts");
            if (EndsWith(rel.type, "/styles")) onePart(stylesPart_, rel, "styles");
        }
        // The worksheets, in workbook order; chart sheets and dialog sheets are not worksheets. A sheet
        // whose relationship is missing is damage: leaving it out would make the next sheet the first. A
        // sheet that names no relationship at all (an empty id, or none) has no part to read: it is an empty
        // sheet in its place, as gnumeric shows it, and the others read.
        std::unordered_map<std::string, size_t> seen;  // part name without case -> worksheet
        for (const auto& s : wb.sheets) {
            if (s.relId.empty()) {
                names_.push_back(Utf8To1252(s.name));
                parts_.emplace_back();
                continue;
            }
            const auto it = rels.rels.find(s.relId);
            if (it == rels.rels.end())
                Missing("the relationship \"" + s.relId + "\" of sheet \"" + Utf8To1252(s.name) + "\"");
            if (!it->second.type.empty() && !EndsWith(it->second.type, "/worksheet")) continue;
            std::string part = ResolvePart(folder, it->second.target);
            // Each worksheet has a part of its own; a list that names one part again is damaged (and would
            // have the part read once for each time). Part names are compared without case.
            const auto [same, added] = seen.emplace(LowerAscii(part), names_.size());
            if (!added) {
                Fail("is damaged (its worksheets \"" + names_[same->second] + "\" and \"" +
                     Utf8To1252(s.name) + "\" are one part).");
            }
            allowance_->Spend(Held::Sheets, StringHeapCost(part.size()));
            names_.push_back(Utf8To1252(s.name));
            parts_.push_back(std::move(part));
        }
        if (names_.empty()) Fail("has no worksheet.", {}, WorkbookError::Kind::NoSuchSheet);
    }

  protected:
    void Load(int index0, Worksheet::Store& store) override {
        if (parts_[static_cast<size_t>(index0)].empty()) return;  // a sheet without a part: empty
        LoadShared();
        // Spreadsheet programs write a worksheet in plain XML, which the scanner of that form reads; a
        // worksheet in any other form (a comment, a character reference, another encoding) is read by the
        // XML library.
        const bool found =
            package_->ReadXml(parts_[static_cast<size_t>(index0)], PartHolds::Sheets, [&](const auto& parse) {
                Worksheet::Store read;
                read.allowance = allowance_;
                SheetXmlHandler h(*allowance_);
                Prepare(h, read);
                if (parse(h)) store = std::move(read);
            });
        if (!found)
            throw WorkbookError::Of(
                shown_, "is damaged (worksheet \"" + names_[static_cast<size_t>(index0)] + "\" is missing).")
                .InSheet(names_[static_cast<size_t>(index0)]);
        store.sharedTexts = shared_;
    }

  private:
    // A handler that fills `store`.
    void Prepare(SheetXmlHandler& h, Worksheet::Store& store) const {
        h.store = &store;
        h.styles = &styles_;
        h.shared = shared_.get();
        h.sharedPart = sharedHeld_;
        h.date1904 = date1904_;
    }

    // The shared strings and styles, read for the first worksheet asked for; a failure is kept, so that each
    // worksheet asked for after it fails alike without reading them again.
    void LoadShared() {
        if (failure_) std::rethrow_exception(failure_);
        if (shared_) return;
        try {
            // Damage there is the workbook's, whichever worksheet was asked for first.
            zentio::ReadOrFail(shown_, "is damaged and cannot be read", [&] { ReadShared(); });
        } catch (...) {
            failure_ = std::current_exception();
            throw;
        }
    }

    // A part of styles the package lacks leaves every number General, as spreadsheet programs read it. A part
    // of shared texts the package lacks is damage only once a cell names a shared text (SheetXmlHandler):
    // writers name one that they then leave out when no cell holds a shared text.
    void ReadShared() {
        auto shared = std::make_shared<TextTable>();
        if (!sharedPart_.empty()) {
            sharedHeld_ = package_->ReadXml(sharedPart_, PartHolds::Other, [&](const auto& parse) {
                auto table = std::make_shared<TextTable>();
                SharedStringsHandler h(*allowance_, *table);
                if (parse(h)) shared = std::move(table);
            });
        }
        if (!stylesPart_.empty()) {
            StylesHandler h(*allowance_);
            if (package_->ParseXml(stylesPart_, h)) styles_ = h.Styles();
        }
        shared_ = std::move(shared);
    }

    std::unique_ptr<ZipPackage> package_;
    std::exception_ptr failure_;
    bool date1904_ = false;
    bool sharedHeld_ = false;  // whether the package holds the part of shared texts
    std::string sharedPart_, stylesPart_;
    std::vector<std::string> parts_;
    std::shared_ptr<const TextTable> shared_;
    std::vector<DateStyle> styles_;
};

}  // namespace

std::unique_ptr<Workbook::Reader> OpenZipWorkbook(const std::string& path, const std::string& shown) {
    const auto fail = [&](const std::string& what, const std::string& advice = {},
                          WorkbookError::Kind kind = WorkbookError::Kind::Damaged) {
        throw WorkbookError::Of(shown, what, advice, kind);
    };
    std::unique_ptr<Workbook::Reader> reader;
    ReadOrFail(shown, "is damaged and cannot be read", [&] {
        auto package = std::make_unique<ZipPackage>(path);
        // The part "mimetype" names an OpenDocument file's kind; an Office Open XML package names its main
        // part in _rels/.rels.
        if (const auto mime = package->ReadSmall("mimetype", 256)) {
            if (mime->find("opendocument.spreadsheet") == std::string::npos)
                fail("is not a spreadsheet (it is " + *mime + ").", {}, WorkbookError::Kind::NotAWorkbook);
            if (IsEncryptedOds(*package))
                fail("is protected by a password and cannot be read.", {}, WorkbookError::Kind::Protected);
            reader = OpenOdsWorkbook(std::move(package), path, shown, true);
            return;
        }
        std::string workbookPart;
        RelsHandler rels(*package->SharedAllowance());
        package->ParseXml("_rels/.rels", rels);
        for (const auto& [id, rel] : rels.rels) {
            if (EndsWith(rel.type, "/officeDocument")) workbookPart = ResolvePart("", rel.target);
        }
        if (workbookPart.empty() && package->Has("xl/workbook.xml")) workbookPart = "xl/workbook.xml";
        if (workbookPart.empty() && package->Has("xl/workbook.bin")) workbookPart = "xl/workbook.bin";
        if (EndsWith(LowerAscii(workbookPart), ".bin")) {
            throw WorkbookError::Of(
                shown, "is an Excel binary workbook (.xlsb), a format this program cannot read.",
                "Open " + shown +
                    " in Excel and save it as an Excel workbook (.xlsx), then run the conversion again.",
                WorkbookError::Kind::OtherForm)
                .InForm("an Excel binary workbook (.xlsb)");
        }
        if (!workbookPart.empty()) {
            reader = std::make_unique<XlsxReader>(std::move(package), path, shown, workbookPart);
            return;
        }
        // The package should begin with "mimetype", but spreadsheet programs open one without it: its
        // content.xml says whether it is a spreadsheet.
        if (package->Has("content.xml")) {
            if (IsEncryptedOds(*package))
                fail("is protected by a password and cannot be read.", {}, WorkbookError::Kind::Protected);
            reader = OpenOdsWorkbook(std::move(package), path, shown, false);
            return;
        }
        fail("is not a workbook (a zip file without a spreadsheet).", {}, WorkbookError::Kind::NotAWorkbook);
    });
    return reader;
}

}  // namespace zentio
