// Workbooks in a zip container: Office Open XML (.xlsx, .xlsm) and OpenDocument spreadsheets (.ods).
//
// Both are read with the orcus zip and XML parsers and handlers of our own, rather than orcus's document
// model, because that model drops text cells stored as inline strings (report servers and streaming
// writers store every text that way), loads every sheet of the workbook, and does not say which numbers
// are dates. Here a worksheet's cells are read when it is first asked for, texts of every kind arrive,
// formula cells give the result the generator saved, and each cell's number format decides whether its
// number is a date or a time. A formula saved without its result is kept as such: it counts as used, and
// reading it is an error (workbook.h).
#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <orcus/sax_parser.hpp>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

#include "platform/sheets/sheet_store.h"

namespace zentio {

namespace {

using Kind = Worksheet::Store::Kind;

constexpr uint32_t kMaxRow = 1048576;
constexpr uint32_t kMaxCol = 16384;

std::optional<double> ParseNumber(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '+')) s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    if (s.empty()) return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

int64_t ParseWhole(std::string_view s, int64_t fallback) {
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size() ? v : fallback;
}

// "2024-01-05", "2024-01-05T10:30:00", "2024-01-05T10:30:00.5Z": serial and whether a time was given.
std::optional<std::pair<double, bool>> ParseIsoDate(std::string_view s) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0;
    double sec = 0;
    if (s.size() < 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
    y = static_cast<int>(ParseWhole(s.substr(0, 4), -1));
    mo = static_cast<int>(ParseWhole(s.substr(5, 2), -1));
    d = static_cast<int>(ParseWhole(s.substr(8, 2), -1));
    if (y < 0 || mo < 1 || mo > 12 || d < 1 || d > 31) return std::nullopt;
    bool timeGiven = false;
    if (s.size() >= 16 && s[10] == 'T' && s[13] == ':') {
        h = static_cast<int>(ParseWhole(s.substr(11, 2), 0));
        mi = static_cast<int>(ParseWhole(s.substr(14, 2), 0));
        if (s.size() >= 19 && s[16] == ':') {
            std::string_view rest = s.substr(17);
            const size_t stop = rest.find_first_not_of("0123456789.");
            sec = ParseNumber(rest.substr(0, stop)).value_or(0);
        }
        timeGiven = h != 0 || mi != 0 || sec != 0;
    }
    return std::pair{SerialOf(y, mo, d, h, mi, sec), timeGiven};
}

// "PT10H30M00S" (an OpenDocument time of day or duration) as a fraction of days.
std::optional<double> ParseDuration(std::string_view s) {
    bool negative = false;
    if (!s.empty() && s.front() == '-') {
        negative = true;
        s.remove_prefix(1);
    }
    if (s.size() < 2 || s[0] != 'P') return std::nullopt;
    double total = 0;
    bool inTime = false;
    size_t start = 1;
    for (size_t i = 1; i < s.size(); ++i) {
        const char c = s[i];
        if (c == 'T') {
            inTime = true;
            start = i + 1;
            continue;
        }
        if ((c >= '0' && c <= '9') || c == '.') continue;
        const auto n = ParseNumber(s.substr(start, i - start));
        if (!n) return std::nullopt;
        if (c == 'D')
            total += *n * 86400;
        else if (c == 'H' && inTime)
            total += *n * 3600;
        else if (c == 'M' && inTime)
            total += *n * 60;
        else if (c == 'S' && inTime)
            total += *n;
        else
            return std::nullopt;
        start = i + 1;
    }
    return (negative ? -total : total) / 86400.0;
}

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

// Common part of the XML handlers: attributes arrive before their element's start; they are kept until the
// element has been handled. Names are compared without their namespace prefix, since writers differ in
// prefixes ("x:c" and "c" are the same cell).
struct Handler {
    struct Attr {
        std::string_view ns;
        std::string_view name;
        std::string value;
    };
    std::vector<Attr> attrs;

    void doctype(const orcus::sax::doctype_declaration&) {}
    void start_declaration(std::string_view) {}
    void end_declaration(std::string_view) { attrs.clear(); }
    void attribute(const orcus::sax::parser_attribute& a) {
        attrs.push_back({a.ns, a.name, std::string(a.value)});
    }
    const std::string* Find(std::string_view name, std::string_view skipNs = {}) const {
        for (const Attr& a : attrs) {
            if (a.name == name && (skipNs.empty() || a.ns != skipNs)) return &a.value;
        }
        return nullptr;
    }
    std::string_view Get(std::string_view name, std::string_view skipNs = {}) const {
        const std::string* v = Find(name, skipNs);
        return v ? std::string_view(*v) : std::string_view();
    }
};

template <typename H>
void ParseXml(std::vector<unsigned char>& xml, H& handler) {
    // The parser looks one character past the end of a document cut off inside a tag; zeros after the
    // content keep that look inside the buffer, and it then reports the document as malformed.
    const size_t size = xml.size();
    xml.insert(xml.end(), 16, 0);
    orcus::sax_parser<H> parser(reinterpret_cast<const char*>(xml.data()), size, handler);
    parser.parse();
    xml.resize(size);
}

// ---- Office Open XML ----

// _rels/.rels and xl/_rels/workbook.xml.rels: relationship id -> target part and type.
struct RelsHandler : Handler {
    struct Rel {
        std::string target;
        std::string type;
    };
    std::map<std::string, Rel> rels;
    void start_element(const orcus::sax::parser_element& e) {
        if (e.name == "Relationship")
            rels[std::string(Get("Id"))] = Rel{std::string(Get("Target")), std::string(Get("Type"))};
        attrs.clear();
    }
    void end_element(const orcus::sax::parser_element&) {}
    void characters(std::string_view, bool) {}
};

struct WorkbookXmlHandler : Handler {
    struct SheetRef {
        std::string name;
        std::string relId;
    };
    std::vector<SheetRef> sheets;
    bool date1904 = false;
    void start_element(const orcus::sax::parser_element& e) {
        if (e.name == "sheet") {
            sheets.push_back({std::string(Get("name")), std::string(Get("id"))});
        } else if (e.name == "workbookPr") {
            const std::string_view v = Get("date1904");
            date1904 = v == "1" || v == "true";
        }
        attrs.clear();
    }
    void end_element(const orcus::sax::parser_element&) {}
    void characters(std::string_view, bool) {}
};

// Shared strings: one text per <si>, the <t> runs joined; phonetic runs (<rPh>) are not part of the text.
struct SharedStringsHandler : Handler {
    std::vector<std::string>* out;
    std::string buf;
    bool inT = false;
    int inPhonetic = 0;
    void start_element(const orcus::sax::parser_element& e) {
        if (e.name == "si")
            buf.clear();
        else if (e.name == "rPh")
            ++inPhonetic;
        else if (e.name == "t" && inPhonetic == 0)
            inT = true;
        attrs.clear();
    }
    void end_element(const orcus::sax::parser_element& e) {
        if (e.name == "t")
            inT = false;
        else if (e.name == "rPh")
            --inPhonetic;
        else if (e.name == "si")
            out->push_back(XlsxText(buf));
    }
    void characters(std::string_view s, bool) {
        if (inT) buf.append(s);
    }
};

// Number formats and cell formats: for each cell format (the cell's s attribute), whether it shows a date.
struct StylesHandler : Handler {
    std::map<int64_t, DateStyle> custom;
    std::vector<int64_t> xfFormats;
    bool inCellXfs = false;
    void start_element(const orcus::sax::parser_element& e) {
        if (e.name == "numFmt") {
            custom[ParseWhole(Get("numFmtId"), -1)] = FormatCodeDateStyle(Get("formatCode"));
        } else if (e.name == "cellXfs") {
            inCellXfs = true;
        } else if (e.name == "xf" && inCellXfs) {
            xfFormats.push_back(ParseWhole(Get("numFmtId"), 0));
        }
        attrs.clear();
    }
    void end_element(const orcus::sax::parser_element& e) {
        if (e.name == "cellXfs") inCellXfs = false;
    }
    void characters(std::string_view, bool) {}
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
    const int64_t row = ParseWhole(ref.substr(i), 0);
    if (row < 1 || row > kMaxRow) return {static_cast<uint32_t>(col), 0};
    return {static_cast<uint32_t>(col), static_cast<uint32_t>(row)};
}

struct SheetXmlHandler : Handler {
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

    void start_element(const orcus::sax::parser_element& e) {
        const std::string_view n = e.name;
        if (n == "sheetData") {
            inData = true;
        } else if (!inData) {
        } else if (n == "row") {
            const int64_t r = ParseWhole(Get("r"), static_cast<int64_t>(row) + 1);
            row = r >= 1 && r <= kMaxRow ? static_cast<uint32_t>(r) : row + 1;
            col = 0;
        } else if (n == "c") {
            const auto [c, r] = ParseRef(Get("r"));
            if (c != 0) {
                col = c;
                if (r != 0) row = r;
            } else {
                ++col;
            }
            type = Get("t");
            style = ParseWhole(Get("s"), 0);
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
        attrs.clear();
    }

    void end_element(const orcus::sax::parser_element& e) {
        const std::string_view n = e.name;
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

    void characters(std::string_view s, bool) {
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
            const int64_t i = ParseWhole(value, -1);
            if (i >= 0) store->Put(row, col, Kind::SharedText, static_cast<double>(i));
        } else if (type == "str") {
            store->PutText(row, col, XlsxText(value));
        } else if (type == "b") {
            store->Put(row, col, Kind::Boolean, value == "1" || value == "true" ? 1 : 0);
        } else if (type == "e") {
            store->PutError(row, col, XlsxText(value));
        } else if (type == "d") {
            if (const auto d = ParseIsoDate(value)) {
                store->Put(row, col, d->second ? Kind::DateTime : Kind::Date, d->first);
            } else {
                store->PutText(row, col, XlsxText(value));
            }
        } else if (const auto num = ParseNumber(value)) {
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

// The zip reader makes room for a part by the sizes its headers declare before it reads and inflates the
// part. A damaged or misleading file may declare gigabytes for a few bytes of data: a compressed size larger
// than the file, or (since deflate cannot expand data more than about 1032 times) a size beyond that for the
// whole file, is refused as damage before anything is read. Sizes marked as kept elsewhere (0xFFFFFFFF,
// zip64) are left to the reader.
void CheckDeclaredSizes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(0, std::ios::end);
    const auto fileSize = static_cast<uint64_t>(std::max<std::streamoff>(in.tellg(), 0));
    const uint64_t limit = fileSize * 1100 + 65536;
    const auto read = [&](uint64_t offset, size_t n) {
        std::string bytes(n, '\0');
        in.clear();
        in.seekg(static_cast<std::streamoff>(offset));
        if (offset + n > fileSize || !in.read(bytes.data(), static_cast<std::streamsize>(n))) bytes.clear();
        return bytes;
    };
    const auto u16 = [](const std::string& b, size_t at) {
        return static_cast<uint32_t>(static_cast<unsigned char>(b[at]) |
                                     (static_cast<unsigned char>(b[at + 1]) << 8));
    };
    const auto u32 = [&](const std::string& b, size_t at) { return u16(b, at) | (u16(b, at + 2) << 16); };
    const auto tooLarge = [](uint32_t size, uint64_t most) { return size != 0xFFFFFFFF && size > most; };
    // The end record: the last "PK\5\6" within the final 64 KB and its 22 bytes.
    const uint64_t tail = std::min<uint64_t>(fileSize, 65557);
    const std::string end = read(fileSize - tail, static_cast<size_t>(tail));
    const size_t at = end.rfind("PK\x05\x06");
    if (at == std::string::npos || at + 22 > end.size()) return;  // the reader reports what is wrong
    uint64_t pos = u32(end, at + 16);
    for (uint32_t i = 0, count = u16(end, at + 10); i < count; ++i) {
        const std::string entry = read(pos, 46);
        if (entry.size() < 46 || entry.compare(0, 4, "PK\x01\x02") != 0) return;
        const std::string local = read(u32(entry, 42), 30);
        if (tooLarge(u32(entry, 20), fileSize) || tooLarge(u32(entry, 24), limit) ||
            (local.size() == 30 && (tooLarge(u32(local, 18), fileSize) || tooLarge(u32(local, 22), limit))))
            throw std::runtime_error("a part of the file declares a size its data cannot hold");
        pos += 46 + u16(entry, 28) + u16(entry, 30) + u16(entry, 32);
    }
}

class ZipReader : public Workbook::Reader {
  public:
    ZipReader(const std::string& path, const std::string& shown)
        : Reader(path, shown), stream_(path.c_str()), zip_(&stream_) {
        CheckDeclaredSizes(path);
        zip_.load();
    }

  protected:
    bool ReadEntry(std::string_view name, std::vector<unsigned char>& buf) const {
        buf.clear();
        return zip_.read_file_entry(name, buf);
    }
    bool HasEntry(std::string_view name) const {
        for (size_t i = 0; i < zip_.get_file_entry_count(); ++i) {
            if (zip_.get_file_entry_name(i) == name) return true;
        }
        return false;
    }

  private:
    orcus::zip_archive_stream_fd stream_;
    orcus::zip_archive zip_;
};

class XlsxReader : public ZipReader {
  public:
    XlsxReader(const std::string& path, const std::string& shown, std::string workbookPart)
        : ZipReader(path, shown) {
        std::vector<unsigned char> buf;
        if (!ReadEntry(workbookPart, buf)) Fail("is damaged (its sheet list is missing).");
        WorkbookXmlHandler wb;
        ParseXml(buf, wb);
        date1904_ = wb.date1904;

        const std::string folder(FolderOf(workbookPart));
        const std::string relsPart = ResolvePart(
            folder, "_rels/" + workbookPart.substr(folder.size() + (folder.empty() ? 0 : 1)) + ".rels");
        RelsHandler rels;
        if (ReadEntry(relsPart, buf)) ParseXml(buf, rels);
        for (const auto& [id, rel] : rels.rels) {
            if (EndsWith(rel.type, "/sharedStrings")) sharedPart_ = ResolvePart(folder, rel.target);
            if (EndsWith(rel.type, "/styles")) stylesPart_ = ResolvePart(folder, rel.target);
        }
        // The worksheets, in workbook order; chart sheets and dialog sheets are not worksheets.
        for (const auto& s : wb.sheets) {
            const auto it = rels.rels.find(s.relId);
            if (it == rels.rels.end()) continue;
            if (!it->second.type.empty() && !EndsWith(it->second.type, "/worksheet")) continue;
            names_.push_back(Utf8To1252(s.name));
            parts_.push_back(ResolvePart(folder, it->second.target));
        }
        if (names_.empty()) Fail("has no worksheet.");
    }

  protected:
    void Load(int index0, Worksheet::Store& store) override {
        LoadShared();
        std::vector<unsigned char> buf;
        if (!ReadEntry(parts_[static_cast<size_t>(index0)], buf)) {
            Fail("is damaged (worksheet \"" + names_[static_cast<size_t>(index0)] + "\" is missing).");
        }
        SheetXmlHandler h;
        h.store = &store;
        h.styles = &styles_;
        h.date1904 = date1904_;
        ParseXml(buf, h);
        store.sharedTexts = shared_;
    }

  private:
    void LoadShared() {
        if (shared_) return;
        auto shared = std::make_shared<std::vector<std::string>>();
        std::vector<unsigned char> buf;
        if (!sharedPart_.empty() && ReadEntry(sharedPart_, buf)) {
            SharedStringsHandler h;
            h.out = shared.get();
            ParseXml(buf, h);
        }
        if (!stylesPart_.empty() && ReadEntry(stylesPart_, buf)) {
            StylesHandler h;
            ParseXml(buf, h);
            styles_ = h.Styles();
        }
        shared_ = std::move(shared);
    }

    bool date1904_ = false;
    std::string sharedPart_, stylesPart_;
    std::vector<std::string> parts_;
    std::shared_ptr<const std::vector<std::string>> shared_;
    std::vector<DateStyle> styles_;
};

// ---- OpenDocument ----

// The worksheet names: every table of the spreadsheet body, in order.
struct OdsNamesHandler : Handler {
    std::vector<std::string> names;
    void start_element(const orcus::sax::parser_element& e) {
        if (e.name == "table") names.push_back(Utf8To1252(Get("name")));
        attrs.clear();
    }
    void end_element(const orcus::sax::parser_element&) {}
    void characters(std::string_view, bool) {}
};

// The cells of one table. Rows and cells may stand for several (number-rows-repeated,
// number-columns-repeated); a cell's value is in its office attributes (formula cells carry their result
// there too), a text cell's text in its paragraphs.
struct OdsSheetHandler : Handler {
    Worksheet::Store* store;
    int target = 0;

    int table = -1;
    bool inTarget = false;
    uint32_t row = 1, rowRepeat = 1, col = 1;
    // The cell being read.
    bool inCell = false;
    uint32_t colRepeat = 1;
    std::string valueType, value, dateValue, timeValue, boolValue, stringValue;
    bool hasStringValue = false, hasFormula = false, isError = false;
    std::string text;
    int paragraphs = 0;
    int inParagraph = 0;
    int skipDepth = 0;  // inside a comment (annotation) of the cell

    void start_element(const orcus::sax::parser_element& e) {
        const std::string_view n = e.name;
        if (skipDepth > 0) {
            ++skipDepth;
        } else if (n == "table") {
            ++table;
            inTarget = table == target;
            row = 1;
        } else if (!inTarget) {
        } else if (n == "table-row") {
            rowRepeat = static_cast<uint32_t>(
                std::clamp<int64_t>(ParseWhole(Get("number-rows-repeated"), 1), 1, kMaxRow));
            col = 1;
        } else if (n == "table-cell" || n == "covered-table-cell") {
            inCell = true;
            colRepeat = static_cast<uint32_t>(
                std::clamp<int64_t>(ParseWhole(Get("number-columns-repeated"), 1), 1, kMaxCol));
            // calcext:value-type repeats the office one in newer files (with "error" for error cells).
            valueType = Get("value-type", "calcext");
            value = Get("value");
            dateValue = Get("date-value");
            timeValue = Get("time-value");
            boolValue = Get("boolean-value");
            const std::string* sv = Find("string-value");
            hasStringValue = sv != nullptr;
            hasFormula = Find("formula") != nullptr;
            // A formula whose result is an error keeps an office value of 0; only the calcext type and
            // the shown text say it is an error.
            isError = false;
            for (const Attr& a : attrs)
                isError |= a.ns == "calcext" && a.name == "value-type" && a.value == "error";
            stringValue = sv ? *sv : std::string();
            text.clear();
            paragraphs = 0;
        } else if (!inCell) {
        } else if (n == "annotation") {
            skipDepth = 1;
        } else if (n == "p" || n == "h") {
            if (paragraphs++ > 0) text.push_back('\n');
            ++inParagraph;
        } else if (n == "s" && inParagraph) {
            text.append(static_cast<size_t>(std::clamp<int64_t>(ParseWhole(Get("c"), 1), 1, 1024)), ' ');
        } else if (n == "tab" && inParagraph) {
            text.push_back('\t');
        } else if (n == "line-break" && inParagraph) {
            text.push_back('\n');
        }
        attrs.clear();
    }

    void end_element(const orcus::sax::parser_element& e) {
        const std::string_view n = e.name;
        if (skipDepth > 0) {
            --skipDepth;
        } else if (n == "table") {
            inTarget = false;
        } else if (!inTarget) {
        } else if (n == "table-row") {
            row = row + rowRepeat > kMaxRow + 1 ? kMaxRow + 1 : row + rowRepeat;
        } else if (n == "table-cell" || n == "covered-table-cell") {
            Emit();
            inCell = false;
            col = col + colRepeat > kMaxCol + 1 ? kMaxCol + 1 : col + colRepeat;
        } else if (n == "p" || n == "h") {
            --inParagraph;
        }
    }

    void characters(std::string_view s, bool) {
        if (inCell && inParagraph > 0 && skipDepth == 0) text.append(s);
    }

    void Emit() {
        Kind kind = Kind::Number;
        double number = 0;
        std::optional<std::string> textValue;
        // A cell without a value is empty, or only formatted; a formula without one was saved without its
        // result (the spreadsheet would calculate it).
        const auto noValue = [&] {
            kind = Kind::FormulaWithoutResult;
            return !hasFormula;
        };
        if (isError) {
            textValue = Utf8To1252(text);
        } else if (valueType == "float" || valueType == "percentage" || valueType == "currency") {
            const auto v = ParseNumber(value);
            if (!v && noValue()) return;
            number = v.value_or(0);
        } else if (valueType == "date") {
            const auto d = ParseIsoDate(dateValue);
            if (!d && noValue()) return;
            if (d) {
                kind = d->second ? Kind::DateTime : Kind::Date;
                number = d->first;
            }
        } else if (valueType == "time") {
            const auto t = ParseDuration(timeValue);
            if (!t && noValue()) return;
            if (t) {
                kind = Kind::Time;
                number = *t;
            }
        } else if (valueType == "boolean") {
            kind = Kind::Boolean;
            number = boolValue == "true" || boolValue == "1" ? 1 : 0;
        } else if (valueType == "string" || (valueType.empty() && paragraphs > 0)) {
            textValue = Utf8To1252(hasStringValue ? stringValue : text);
        } else if (noValue()) {
            return;
        }
        // Repeats stand for cells a spreadsheet holds; a value repeated over a whole sheet is damage, not
        // data.
        if (static_cast<uint64_t>(rowRepeat) * colRepeat > (uint64_t{1} << 24))
            throw std::runtime_error("a cell value is repeated over more than 16 million cells");
        for (uint32_t r = row; r < row + rowRepeat && r <= kMaxRow; ++r) {
            for (uint32_t c = col; c < col + colRepeat && c <= kMaxCol; ++c) {
                if (textValue && isError)
                    store->PutError(r, c, *textValue);
                else if (textValue)
                    store->PutText(r, c, *textValue);
                else
                    store->Put(r, c, kind, number);
            }
        }
    }
};

class OdsReader : public ZipReader {
  public:
    OdsReader(const std::string& path, const std::string& shown) : ZipReader(path, shown) {
        std::vector<unsigned char> buf;
        if (!ReadEntry("content.xml", buf)) Fail("is damaged (its content is missing).");
        OdsNamesHandler h;
        ParseXml(buf, h);
        names_ = std::move(h.names);
        if (names_.empty()) Fail("has no worksheet.");
    }

  protected:
    void Load(int index0, Worksheet::Store& store) override {
        std::vector<unsigned char> buf;
        if (!ReadEntry("content.xml", buf)) Fail("is damaged (its content is missing).");
        OdsSheetHandler h;
        h.store = &store;
        h.target = index0;
        ParseXml(buf, h);
    }
};

// The zip entry "mimetype" names an OpenDocument file's kind; an Office Open XML package names its main
// part in _rels/.rels.
class ZipProbe : public ZipReader {
  public:
    using ZipReader::HasEntry;
    using ZipReader::ReadEntry;
    using ZipReader::ZipReader;

  protected:
    void Load(int, Worksheet::Store&) override {}
};

}  // namespace

std::unique_ptr<Workbook::Reader> OpenZipWorkbook(const std::string& path, const std::string& shown) {
    const auto fail = [&](const std::string& what) -> std::unique_ptr<Workbook::Reader> {
        throw WorkbookError(shown, "The workbook \"" + shown + "\" " + what);
    };
    try {
        std::string workbookPart;
        bool ods = false;
        {
            ZipProbe probe(path, shown);
            std::vector<unsigned char> buf;
            if (probe.ReadEntry("mimetype", buf)) {
                const std::string mime(buf.begin(), buf.end());
                if (mime.find("opendocument.spreadsheet") == std::string::npos) {
                    return fail("is not a spreadsheet (it is " + mime + ").");
                }
                ods = true;
            } else {
                RelsHandler rels;
                if (probe.ReadEntry("_rels/.rels", buf)) ParseXml(buf, rels);
                for (const auto& [id, rel] : rels.rels) {
                    if (EndsWith(rel.type, "/officeDocument")) workbookPart = ResolvePart("", rel.target);
                }
                if (workbookPart.empty() && probe.HasEntry("xl/workbook.xml"))
                    workbookPart = "xl/workbook.xml";
                if (workbookPart.empty())
                    return fail("is not a workbook (a zip file without a spreadsheet).");
            }
        }
        if (ods) return std::make_unique<OdsReader>(path, shown);
        return std::make_unique<XlsxReader>(path, shown, workbookPart);
    } catch (const WorkbookError&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        return fail(std::string("is damaged and cannot be read (") + e.what() + ").");
    }
}

}  // namespace zentio
