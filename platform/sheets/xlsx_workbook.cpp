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
#include <charconv>
#include <exception>
#include <map>

#include "platform/sheets/zip_package.h"

namespace zentio {

namespace {

using Kind = Worksheet::Store::Kind;
constexpr XmlNs kMain = XmlNs::Spreadsheet;

// Office Open XML escapes characters XML cannot carry as _xHHHH_ ("_x000D_" is a carriage return).
std::string DecodeOoxmlEscapes(std::string_view s) {
    if (s.find("_x") == std::string_view::npos) return std::string(s);
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '_' && i + 6 < s.size() && s[i + 1] == 'x' && s[i + 6] == '_') {
            unsigned code = 0;
            const auto [end, ec] = std::from_chars(s.data() + i + 2, s.data() + i + 6, code, 16);
            if (ec == std::errc() && end == s.data() + i + 6) {
                if (code < 0x80) {
                    out.push_back(static_cast<char>(code));
                } else {  // back to UTF-8; the caller converts the whole text to the code page
                    if (code < 0x800) {
                        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
                    } else {
                        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
                        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
                    }
                    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
                }
                i += 6;
                continue;
            }
        }
        out.push_back(s[i]);
    }
    return out;
}

std::string XlsxText(std::string_view utf8) {
    return Utf8To1252(DecodeOoxmlEscapes(utf8));
}

// _rels/.rels and xl/_rels/workbook.xml.rels: relationship id -> target part and type.
struct RelsHandler : XmlHandler {
    struct Rel {
        std::string target;
        std::string type;
    };
    std::map<std::string, Rel, std::less<>> rels;
    void Start(const XmlName& e, const XmlAttributes& a) override {
        if (e.Is(XmlNs::Package, "Relationship"))
            rels[std::string(a.Get(XmlNs::None, "Id"))] =
                Rel{std::string(a.Get(XmlNs::None, "Target")), std::string(a.Get(XmlNs::None, "Type"))};
    }
};

struct WorkbookXmlHandler : XmlHandler {
    struct SheetRef {
        std::string name;
        std::string relId;
    };
    std::vector<SheetRef> sheets;
    bool date1904 = false;
    void Start(const XmlName& e, const XmlAttributes& a) override {
        if (e.Is(kMain, "sheet")) {
            sheets.push_back(
                {std::string(a.Get(XmlNs::None, "name")), std::string(a.Get(XmlNs::Relationships, "id"))});
        } else if (e.Is(kMain, "workbookPr")) {
            const std::string_view v = a.Get(XmlNs::None, "date1904");
            date1904 = v == "1" || v == "true";
        }
    }
};

// Shared strings: one text per <si>, the <t> runs joined; phonetic runs (<rPh>) are not part of the text.
struct SharedStringsHandler : XmlHandler {
    std::vector<std::string>* out;
    std::string buf;
    bool inT = false;
    int inPhonetic = 0;
    void Start(const XmlName& e, const XmlAttributes&) override {
        if (e.Is(kMain, "si"))
            buf.clear();
        else if (e.Is(kMain, "rPh"))
            ++inPhonetic;
        else if (e.Is(kMain, "t") && inPhonetic == 0)
            inT = true;
    }
    void End(const XmlName& e) override {
        if (e.Is(kMain, "t"))
            inT = false;
        else if (e.Is(kMain, "rPh"))
            --inPhonetic;
        else if (e.Is(kMain, "si"))
            out->push_back(XlsxText(buf));
    }
    void Text(std::string_view s) override {
        if (inT) buf.append(s);
    }
};

// Number formats and cell formats: for each cell format (the cell's s attribute), whether it shows a date.
// The number formats of the workbook are those listed in <numFmts>; a differential format (<dxf>, for
// conditional formatting) holds one of its own, which no cell format refers to.
struct StylesHandler : XmlHandler {
    std::map<int64_t, DateStyle> custom;
    std::vector<int64_t> xfFormats;
    bool inNumFmts = false, inCellXfs = false;
    void Start(const XmlName& e, const XmlAttributes& a) override {
        if (e.Is(kMain, "numFmts")) {
            inNumFmts = true;
        } else if (e.Is(kMain, "numFmt") && inNumFmts) {
            custom[ParseXmlWhole(a.Get(XmlNs::None, "numFmtId"), -1)] =
                FormatCodeDateStyle(a.Get(XmlNs::None, "formatCode"));
        } else if (e.Is(kMain, "cellXfs")) {
            inCellXfs = true;
        } else if (e.Is(kMain, "xf") && inCellXfs) {
            xfFormats.push_back(ParseXmlWhole(a.Get(XmlNs::None, "numFmtId"), 0));
        }
    }
    void End(const XmlName& e) override {
        if (e.Is(kMain, "numFmts")) inNumFmts = false;
        if (e.Is(kMain, "cellXfs")) inCellXfs = false;
    }
    std::vector<DateStyle> Styles() const {
        std::vector<DateStyle> out;
        out.reserve(xfFormats.size());
        for (int64_t id : xfFormats) {
            const auto it = custom.find(id);
            out.push_back(it != custom.end() ? it->second : BuiltinDateStyle(static_cast<int>(id)));
        }
        return out;
    }
};

// "B12" -> column 2, row 12; zeros where a part is missing or out of range.
std::pair<uint32_t, uint32_t> ParseRef(std::string_view ref) {
    size_t i = 0;
    uint64_t col = 0;
    while (i < ref.size() && ((ref[i] >= 'A' && ref[i] <= 'Z') || (ref[i] >= 'a' && ref[i] <= 'z'))) {
        col = col * 26 + static_cast<uint64_t>((ref[i] | 0x20) - 'a' + 1);
        if (col > kMaxCol) return {0, 0};
        ++i;
    }
    const int64_t row = ParseXmlWhole(ref.substr(i), 0);
    if (row < 1 || row > kMaxRow) return {static_cast<uint32_t>(col), 0};
    return {static_cast<uint32_t>(col), static_cast<uint32_t>(row)};
}

struct SheetXmlHandler : XmlHandler {
    Worksheet::Store* store;
    const std::vector<DateStyle>* styles;
    bool date1904 = false;

    bool inData = false;
    uint32_t row = 0, col = 0;
    // The cell being read.
    std::string type;
    int64_t style = 0;
    std::string value, inlineText;
    bool inV = false, inIs = false, inT = false, hasV = false, hasIs = false, hasF = false;
    int inPhonetic = 0;

    void Start(const XmlName& e, const XmlAttributes& a) override {
        if (e.ns != kMain) return;
        const std::string_view n = e.local;
        if (n == "sheetData") {
            inData = true;
        } else if (!inData) {
        } else if (n == "row") {
            const int64_t r = ParseXmlWhole(a.Get(XmlNs::None, "r"), static_cast<int64_t>(row) + 1);
            row = r >= 1 && r <= kMaxRow ? static_cast<uint32_t>(r) : row + 1;
            col = 0;
        } else if (n == "c") {
            const auto [c, r] = ParseRef(a.Get(XmlNs::None, "r"));
            if (c != 0) {
                col = c;
                if (r != 0) row = r;
            } else {
                ++col;
            }
            type = a.Get(XmlNs::None, "t");
            style = ParseXmlWhole(a.Get(XmlNs::None, "s"), 0);
            value.clear();
            inlineText.clear();
            hasV = hasIs = hasF = false;
        } else if (n == "f") {
            hasF = true;
        } else if (n == "v") {
            inV = hasV = true;
        } else if (n == "is") {
            inIs = hasIs = true;
        } else if (n == "rPh") {
            ++inPhonetic;
        } else if (n == "t" && inIs && inPhonetic == 0) {
            inT = true;
        }
    }

    void End(const XmlName& e) override {
        if (e.ns != kMain) return;
        const std::string_view n = e.local;
        if (n == "sheetData")
            inData = false;
        else if (n == "v")
            inV = false;
        else if (n == "t")
            inT = false;
        else if (n == "is")
            inIs = false;
        else if (n == "rPh")
            --inPhonetic;
        else if (n == "c" && inData)
            Emit();
    }

    void Text(std::string_view s) override {
        if (inV)
            value.append(s);
        else if (inT)
            inlineText.append(s);
    }

    void Emit() {
        if (row == 0 || col == 0 || row > kMaxRow || col > kMaxCol) return;
        if (type == "inlineStr") {
            if (hasIs)
                store->PutText(row, col, XlsxText(inlineText));
            else if (hasV)
                store->PutText(row, col, XlsxText(value));
        } else if (!hasV && hasF) {
            // A formula the generator saved without its result (the spreadsheet would calculate it).
            store->Put(row, col, Kind::FormulaWithoutResult, 0);
        } else if (!hasV) {
            // A cell with a format only: no value.
        } else if (type == "s") {
            const int64_t i = ParseXmlWhole(value, -1);
            if (i >= 0) store->Put(row, col, Kind::SharedText, static_cast<double>(i));
        } else if (type == "str") {
            store->PutText(row, col, XlsxText(value));
        } else if (type == "b") {
            store->Put(row, col, Kind::Boolean, value == "1" || value == "true" ? 1 : 0);
        } else if (type == "e") {
            store->PutError(row, col, XlsxText(value));
        } else if (type == "d") {
            if (const auto d = ParseXmlDate(value)) {
                store->Put(row, col, d->second ? Kind::DateTime : Kind::Date, d->first);
            } else {
                store->PutText(row, col, XlsxText(value));
            }
        } else if (const auto num = ParseXmlNumber(value)) {
            const DateStyle ds = style >= 0 && static_cast<size_t>(style) < styles->size()
                                     ? (*styles)[static_cast<size_t>(style)]
                                     : DateStyle{};
            PutNumber(*store, row, col, *num, ds, date1904);
        } else {
            store->PutText(row, col, XlsxText(value));
        }
    }
};

std::string ResolvePart(std::string_view base, std::string_view target) {
    if (!target.empty() && target.front() == '/') return std::string(target.substr(1));
    std::vector<std::string> parts;
    const auto push = [&](std::string_view path) {
        size_t start = 0;
        while (start <= path.size()) {
            const size_t slash = path.find('/', start);
            const std::string_view seg =
                path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
            if (seg == "..") {
                if (!parts.empty()) parts.pop_back();
            } else if (!seg.empty() && seg != ".") {
                parts.emplace_back(seg);
            }
            if (slash == std::string_view::npos) break;
            start = slash + 1;
        }
    };
    push(base);
    push(target);
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : "/") + p;
    return out;
}

std::string_view FolderOf(std::string_view part) {
    const size_t slash = part.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : part.substr(0, slash);
}

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

class XlsxReader : public Workbook::Reader {
  public:
    XlsxReader(std::unique_ptr<ZipPackage> package, const std::string& path, const std::string& shown,
               std::string workbookPart)
        : Reader(path, shown), package_(std::move(package)) {
        WorkbookXmlHandler wb;
        if (!package_->ParseXml(workbookPart, wb)) Fail("is damaged (its sheet list is missing).");
        date1904_ = wb.date1904;

        const std::string folder(FolderOf(workbookPart));
        const std::string relsPart = ResolvePart(
            folder, "_rels/" + workbookPart.substr(folder.size() + (folder.empty() ? 0 : 1)) + ".rels");
        RelsHandler rels;
        package_->ParseXml(relsPart, rels);
        for (const auto& [id, rel] : rels.rels) {
            if (EndsWith(rel.type, "/sharedStrings")) sharedPart_ = ResolvePart(folder, rel.target);
            if (EndsWith(rel.type, "/styles")) stylesPart_ = ResolvePart(folder, rel.target);
        }
        // The worksheets, in workbook order; chart sheets and dialog sheets are not worksheets.
        for (const auto& s : wb.sheets) {
            const auto it = rels.rels.find(s.relId);
            if (it == rels.rels.end()) continue;
            if (!it->second.type.empty() && !EndsWith(it->second.type, "/worksheet")) continue;
            std::string part = ResolvePart(folder, it->second.target);
            // Each worksheet has a part of its own; a list that names one part again is damaged (and would
            // have the part read once for each time).
            const auto same = std::find(parts_.begin(), parts_.end(), part);
            if (same != parts_.end()) {
                Fail("is damaged (its worksheets \"" + names_[static_cast<size_t>(same - parts_.begin())] +
                     "\" and \"" + Utf8To1252(s.name) + "\" are one part).");
            }
            names_.push_back(Utf8To1252(s.name));
            parts_.push_back(std::move(part));
        }
        if (names_.empty()) Fail("has no worksheet.");
    }

  protected:
    void Load(int index0, Worksheet::Store& store) override {
        LoadShared();
        SheetXmlHandler h;
        h.store = &store;
        h.styles = &styles_;
        h.date1904 = date1904_;
        if (!package_->ParseXml(parts_[static_cast<size_t>(index0)], h))
            Fail("is damaged (worksheet \"" + names_[static_cast<size_t>(index0)] + "\" is missing).");
        store.sharedTexts = shared_;
    }

  private:
    // The shared strings and styles, read for the first worksheet asked for; a failure is kept, so that each
    // worksheet asked for after it fails alike without reading them again.
    void LoadShared() {
        if (failure_) std::rethrow_exception(failure_);
        if (shared_) return;
        try {
            ReadShared();
        } catch (...) {
            failure_ = std::current_exception();
            throw;
        }
    }

    void ReadShared() {
        auto shared = std::make_shared<std::vector<std::string>>();
        if (!sharedPart_.empty()) {
            SharedStringsHandler h;
            h.out = shared.get();
            package_->ParseXml(sharedPart_, h);
        }
        if (!stylesPart_.empty()) {
            StylesHandler h;
            if (package_->ParseXml(stylesPart_, h)) styles_ = h.Styles();
        }
        shared_ = std::move(shared);
    }

    std::unique_ptr<ZipPackage> package_;
    std::exception_ptr failure_;
    bool date1904_ = false;
    std::string sharedPart_, stylesPart_;
    std::vector<std::string> parts_;
    std::shared_ptr<const std::vector<std::string>> shared_;
    std::vector<DateStyle> styles_;
};

}  // namespace

std::unique_ptr<Workbook::Reader> OpenZipWorkbook(const std::string& path, const std::string& shown) {
    const auto fail = [&](const std::string& what) {
        throw WorkbookError(shown, "The workbook \"" + shown + "\" " + what);
    };
    std::unique_ptr<Workbook::Reader> reader;
    ReadOrFail(shown, "is damaged and cannot be read", [&] {
        auto package = std::make_unique<ZipPackage>(path);
        // The part "mimetype" names an OpenDocument file's kind; an Office Open XML package names its main
        // part in _rels/.rels.
        if (const auto mime = package->ReadSmall("mimetype", 256)) {
            if (mime->find("opendocument.spreadsheet") == std::string::npos)
                fail("is not a spreadsheet (it is " + *mime + ").");
            reader = OpenOdsWorkbook(std::move(package), path, shown);
            return;
        }
        std::string workbookPart;
        RelsHandler rels;
        package->ParseXml("_rels/.rels", rels);
        for (const auto& [id, rel] : rels.rels) {
            if (EndsWith(rel.type, "/officeDocument")) workbookPart = ResolvePart("", rel.target);
        }
        if (workbookPart.empty() && package->Has("xl/workbook.xml")) workbookPart = "xl/workbook.xml";
        if (workbookPart.empty()) fail("is not a workbook (a zip file without a spreadsheet).");
        reader = std::make_unique<XlsxReader>(std::move(package), path, shown, workbookPart);
    });
    return reader;
}

}  // namespace zentio
