// The parts of an Office Open XML workbook around its worksheets (xlsx_parts.h).
#include "platform/sheets/xlsx_parts.h"

#include <charconv>
#include <climits>
#include <stdexcept>

namespace zentio {

namespace {

// Turns the package's relationships, sheet list, shared strings and styles into the tables
// XlsxReader uses to find worksheets and give cells their values. Each handler is fed by the XML
// parser and charges the one allowance it was given for what it keeps. XlsxReader reads the sheet
// list first, then the relationships, and resolves targets with ResolvePart. Shared strings and
// styles wait until a worksheet is loaded, and Styles() is called only after its handler has seen
// the whole part.
constexpr XmlNs kMain = XmlNs::Spreadsheet;

}  // namespace

// Works in one pass with out never ahead of i, so writing cannot overwrite unread bytes. Output is
// not scanned again: "_x005F_x000D_" becomes the literal "_x000D_", because the first escape
// yields "_" and reading resumes at the "x" after it.
void DecodeOoxmlEscapes(std::string& text) {
    if (text.find("_x") == std::string::npos) return;
    size_t out = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '_' && i + 6 < text.size() && text[i + 1] == 'x' && text[i + 6] == '_') {
            unsigned code = 0;
            const auto [end, ec] = std::from_chars(text.data() + i + 2, text.data() + i + 6, code, 16);
            // from_chars stops at the first letter that is not a hex digit, so the end check
            // leaves "_x00G1_" as it stands.
            if (ec == std::errc() && end == text.data() + i + 6) {
                if (code >= 0xD800 && code <= 0xDFFF) {
                    // Half of a pair names no character: its three bytes of UTF-8 were each not UTF-8.
                    for (int k = 0; k < 3; ++k) text[out++] = '?';
                } else {
                    text[out++] = ByteOf1252Or(code);
                }
                i += 6;
                continue;
            }
        }
        text[out++] = text[i];
    }
    text.resize(out);
}

void RelsHandler::Start(const XmlName& e, const XmlAttributes& a) {
    if (!e.Is(XmlNs::Package, "Relationship")) return;
    const std::string_view id = a.Get(XmlNs::None, "Id"), target = a.Get(XmlNs::None, "Target"),
                           type = a.Get(XmlNs::None, "Type");
    allowance.Take(Held::Texts);
    allowance.Take(Held::TextBytes, id.size() + target.size() + type.size());
    // A node of the map and its three strings.
    constexpr uint64_t kNode = 32 + 3 * sizeof(std::string);
    allowance.Spend(Held::Texts, HeapCost(kNode) + StringHeapCost(id.size()) + StringHeapCost(target.size()) +
                                     StringHeapCost(type.size()));
    // A repeated Id replaces the earlier entry, though both were charged.
    rels[std::string(id)] = Rel{std::string(target), std::string(type)};
}

void WorkbookXmlHandler::Start(const XmlName& e, const XmlAttributes& a) {
    if (e.Is(kMain, "sheet")) {
        const std::string_view name = a.Get(XmlNs::None, "name"), id = a.Get(XmlNs::Relationships, "id");
        allowance.Take(Held::Sheets);
        allowance.Take(Held::TextBytes, name.size() + id.size());
        // Its name is held here, in the list of names and in its worksheet.
        allowance.Spend(Held::Sheets, 3 * StringHeapCost(name.size()) + StringHeapCost(id.size()));
        sheets.push_back({std::string(name), std::string(id)});
    } else if (e.Is(kMain, "workbookPr")) {
        const std::string_view v = a.Get(XmlNs::None, "date1904");
        date1904 = v == "1" || v == "true";
    }
}

// inPhonetic is a depth, so a <t> inside <rPh> never sets inT and Text drops its letters.
void SharedStringsHandler::Start(const XmlName& e, const XmlAttributes&) {
    if (e.Is(kMain, "si"))
        buf.Clear();
    else if (e.Is(kMain, "rPh"))
        ++inPhonetic;
    else if (e.Is(kMain, "t") && inPhonetic == 0)
        inT = true;
}

void SharedStringsHandler::End(const XmlName& e) {
    if (e.Is(kMain, "t")) {
        inT = false;
    } else if (e.Is(kMain, "rPh")) {
        --inPhonetic;
    } else if (e.Is(kMain, "si")) {
        // Decoding waits for </si> because an escape may be split between two pieces of text.
        DecodeOoxmlEscapes(buf.Edit());
        buf.Settle();
        // An empty <si> takes a place too; otherwise every later index named by a cell would
        // shift.
        out.AddPlace(buf.KeepIn(out.Pool()), allowance);
    }
}

void SharedStringsHandler::Text(std::string_view s) {
    if (inT) buf.Append(s);  // taken from the allowance as it is read
}

void StylesHandler::Start(const XmlName& e, const XmlAttributes& a) {
    if (e.Is(kMain, "numFmts")) {
        inNumFmts = true;
    } else if (e.Is(kMain, "numFmt") && inNumFmts) {
        allowance.Take(Held::Styles);
        const int64_t id = ParseXmlWhole(a.Get(XmlNs::None, "numFmtId"), -1);
        if (!custom.emplace(id, FormatCodeDateStyle(a.Get(XmlNs::None, "formatCode"))).second)
            throw std::runtime_error("the styles define the number format " + std::to_string(id) + " twice");
    } else if (e.Is(kMain, "cellXfs")) {
        // seenCellXfs stays set after </cellXfs>, which is how a second list is noticed.
        if (seenCellXfs) throw std::runtime_error("the styles list the cell formats twice");
        inCellXfs = seenCellXfs = true;
    } else if (e.Is(kMain, "xf") && inCellXfs) {
        allowance.Take(Held::Styles);
        RoomForOne(xfFormats, allowance, Held::Styles);
        // The position in xfFormats is the number a cell's s attribute gives, so an <xf> without
        // numFmtId still adds an entry, as format 0. An <xf> outside <cellXfs> would shift the
        // positions and is passed over.
        xfFormats.push_back(ParseXmlWhole(a.Get(XmlNs::None, "numFmtId"), 0));
    }
}

void StylesHandler::End(const XmlName& e) {
    if (e.Is(kMain, "numFmts")) inNumFmts = false;
    if (e.Is(kMain, "cellXfs")) inCellXfs = false;
}

// Looks ids up after parsing, so the order of the two lists in the part does not matter. A format
// the workbook defines wins over a built-in one of the same id.
std::vector<DateStyle> StylesHandler::Styles() const {
    std::vector<DateStyle> out;
    out.reserve(xfFormats.size());
    for (int64_t id : xfFormats) {
        const auto it = custom.find(id);
        if (it != custom.end()) {
            out.push_back(it->second);
        } else {
            // An id past the built-in ones (however large) names none, so no date either.
            out.push_back(id >= 0 && id <= INT_MAX ? BuiltinDateStyle(static_cast<int>(id)) : DateStyle{});
        }
    }
    return out;
}

// From "xl", "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml" and "../a.xml" gives
// "a.xml"; a ".." above the root is dropped. A target with a leading slash ignores the base and
// keeps its remaining segments as written.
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

// The result points into part, which must outlive it; a name without a slash gives an empty
// folder.
std::string_view FolderOf(std::string_view part) {
    const size_t slash = part.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : part.substr(0, slash);
}

bool EndsWith(std::string_view s, std::string_view tail) {
    // The size test comes first, since the unsigned subtraction would wrap for a shorter s.
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace zentio
