// OpenDocument spreadsheets (.ods): the tables of content.xml, matched in the OpenDocument namespaces.
//
// Rows and cells may stand for several (number-rows-repeated, number-columns-repeated); a cell's value is in
// its office attributes (formula cells carry their result there too), a text cell's text in its paragraphs.
// A formula saved without its result is kept as such: it counts as used, and reading it is an error
// (workbook.h).
//
// The tables also hold what is no cell's value: drawings, pictures, text boxes and charts (under
// table:shapes, or inside the cell they are anchored to), comments (office:annotation) and tables inside a
// cell, each with paragraphs of its own. Every element is read by what it is and what it sits in, so only
// the paragraphs of a cell of a sheet give text, and each sheet is a table of the spreadsheet body itself;
// the cells around a drawing or an inner table read as they are, as in the spreadsheet programs.
#include <algorithm>
#include <exception>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/sheets/text_reading.h"
#include "platform/sheets/zip_package.h"

namespace zentio {

namespace {

using Kind = Worksheet::Store::Kind;

// What an element of content.xml is to the reader, decided by its name and what it sits in.
enum class Role : uint8_t { Other, Document, Body, Spreadsheet, Table, Rows, Row, Cell, Paragraph, Span };

Role RoleOf(const XmlName& e, Role parent) {
    switch (parent) {
        case Role::Document:
            return e.Is(XmlNs::Office, "body") ? Role::Body : Role::Other;
        case Role::Body:
            return e.Is(XmlNs::Office, "spreadsheet") ? Role::Spreadsheet : Role::Other;
        case Role::Spreadsheet:
            return e.Is(XmlNs::Table, "table") ? Role::Table : Role::Other;
        case Role::Table:
        case Role::Rows:
            if (e.Is(XmlNs::Table, "table-row")) return Role::Row;
            if (e.Is(XmlNs::Table, "table-rows") || e.Is(XmlNs::Table, "table-header-rows") ||
                e.Is(XmlNs::Table, "table-row-group")) {
                return Role::Rows;
            }
            return Role::Other;  // table:shapes, columns, forms ...
        case Role::Row:
            return e.Is(XmlNs::Table, "table-cell") || e.Is(XmlNs::Table, "covered-table-cell") ? Role::Cell
                                                                                                : Role::Other;
        case Role::Cell:
            // Drawings, comments and inner tables of the cell are Other.
            return e.Is(XmlNs::Text, "p") || e.Is(XmlNs::Text, "h") ? Role::Paragraph : Role::Other;
        case Role::Paragraph:
        case Role::Span:
            // Spans, links and fields show text; a drawing anchored in the text, a comment or a note do not.
            return e.ns == XmlNs::Text && e.local != "note" ? Role::Span : Role::Other;
        case Role::Other:
            return Role::Other;
    }
    return Role::Other;
}

// Some writers save the error a formula gave as its text result (office:value-type "string" holding
// "#DIV/0!"); the spreadsheet hands it over as the error it is, as .xlsx and .xls store it.
bool IsErrorResult(std::string_view text) {
    static constexpr std::string_view kErrors[] = {"#NULL!", "#DIV/0!", "#VALUE!", "#REF!",
                                                   "#NAME?", "#NUM!",   "#N/A"};
    return std::find(std::begin(kErrors), std::end(kErrors), text) != std::end(kErrors);
}

uint32_t Repeat(const XmlAttributes& a, std::string_view name, uint32_t most) {
    return static_cast<uint32_t>(std::clamp<int64_t>(ParseXmlWhole(a.Get(XmlNs::Table, name), 1), 1, most));
}

// A value in a cell beyond the last row or column of a worksheet: a spreadsheet program cannot load it
// either, and dropping it would lose it without a word.
struct OutsideSheet : std::runtime_error {
    OutsideSheet(size_t t, uint64_t r, uint64_t c)
        : std::runtime_error("a value outside the worksheet"), table(t), row(r), col(c) {}
    size_t table;
    uint64_t row, col;
};

// The body of a content.xml that is another kind of document (a text, a drawing), told when nothing else
// names the package's kind.
struct NotASpreadsheet {};

// The one pass over content.xml: it lists the worksheets and fills a store for each (a sheet read on its own
// would read all the tables before it again). What it holds is taken from the workbook's `allowance` (the
// package's XML parser takes the depth of the elements open from it).
struct OdsContentHandler : XmlHandler {
    OdsContentHandler(std::shared_ptr<Allowance> a, bool named)
        : allowance(std::move(a)), kindNamed(named), text(*allowance) {}

    std::shared_ptr<Allowance> allowance;
    const bool kindNamed;  // the mimetype names a spreadsheet
    bool spreadsheet = false;
    std::vector<std::string> names;
    std::vector<std::unique_ptr<Worksheet::Store>> tables;
    std::optional<OutsideSheet> outside;  // the first value outside a sheet

    std::vector<Role> roles;  // the elements open, as deep as the package's parser lets them nest
    uint64_t row = 1, col = 1;
    uint32_t rowRepeat = 1;
    // The cell being read.
    uint32_t colRepeat = 1;
    std::string valueType, value, dateValue, timeValue, boolValue, stringValue;
    bool hasStringValue = false, hasFormula = false, isError = false, wantText = false;
    TextBeingRead text;  // its paragraphs, when the value is read from them, in the code page
    int paragraphs = 0;

    void Start(const XmlName& e, const XmlAttributes& a) override {
        const Role role = roles.empty() ? Role::Document : RoleOf(e, roles.back());
        if (!roles.empty() && roles.back() == Role::Body && !spreadsheet) {
            // The one element of the body names the kind of document.
            if (role != Role::Spreadsheet && !kindNamed) throw NotASpreadsheet{};
            spreadsheet = role == Role::Spreadsheet;
        }
        roles.push_back(role);
        switch (role) {
            case Role::Table:
                StartTable(a);
                break;
            case Role::Row:
                rowRepeat = Repeat(a, "number-rows-repeated", kMaxRow);
                col = 1;
                break;
            case Role::Cell:
                StartCell(a);
                break;
            case Role::Paragraph:
                if (paragraphs++ > 0) AppendText(1, '\n');
                break;
            case Role::Span:
                if (e.local == "s") {
                    AppendText(static_cast<uint64_t>(
                                   std::max<int64_t>(ParseXmlWhole(a.Get(XmlNs::Text, "c"), 1), 1)),
                               ' ');
                } else if (e.local == "tab") {
                    AppendText(1, '\t');
                } else if (e.local == "line-break") {
                    AppendText(1, '\n');
                }
                break;
            default:
                break;
        }
    }

    void End(const XmlName&) override {
        const Role role = roles.back();
        roles.pop_back();
        if (role == Role::Row) {
            row += rowRepeat;
        } else if (role == Role::Table) {
            // The sheet is read whole: it is held until asked for, with no spare room.
            tables.back()->Finish();
        } else if (role == Role::Cell) {
            // After a value outside the sheet the cells are no longer kept: the workbook is refused, but
            // the names of all its sheets are read on.
            try {
                if (!outside) Emit();
            } catch (const OutsideSheet& o) {
                outside = o;
            }
            text.Clear();
            col += colRepeat;
        }
    }

    void Text(std::string_view s) override {
        if (!roles.empty() && (roles.back() == Role::Paragraph || roles.back() == Role::Span)) AppendText(s);
    }

    void StartTable(const XmlAttributes& a) {
        row = 1;
        allowance->Take(Held::Sheets);
        std::string name = Utf8To1252(a.Get(XmlNs::Table, "name"));
        allowance->Take(Held::TextBytes, name.size());
        allowance->Spend(Held::Sheets, 2 * StringHeapCost(name.size()));  // the list's and its worksheet's
        names.push_back(std::move(name));
        tables.push_back(std::make_unique<Worksheet::Store>());
        tables.back()->allowance = allowance;
    }

    void StartCell(const XmlAttributes& a) {
        colRepeat = Repeat(a, "number-columns-repeated", kMaxCol);
        valueType = a.Get(XmlNs::Office, "value-type");
        value = a.Get(XmlNs::Office, "value");
        dateValue = a.Get(XmlNs::Office, "date-value");
        timeValue = a.Get(XmlNs::Office, "time-value");
        boolValue = a.Get(XmlNs::Office, "boolean-value");
        const auto sv = a.Find(XmlNs::Office, "string-value");
        hasStringValue = sv.has_value();
        stringValue = sv.value_or("");
        hasFormula = a.Find(XmlNs::Table, "formula").has_value();
        // A formula whose result is an error keeps an office value of 0; only the calcext type (which
        // repeats the office one in newer files) and the shown text say it is an error.
        isError = a.Get(XmlNs::Calcext, "value-type") == "error";
        wantText = isError || valueType.empty() || (valueType == "string" && !hasStringValue);
        paragraphs = 0;
    }

    // The text of the cell being read grows only by what the allowance of text bytes still holds: a few
    // bytes of <text:s text:c="..."/> can stand for gigabytes of blanks.
    void AppendText(std::string_view s) {
        if (wantText) text.Append(s);
    }
    void AppendText(uint64_t count, char c) {
        if (wantText) text.Append(count, c);
    }

    // Stores the cell just read over its repeats: the first as its kind asks (a number through PutNumber,
    // so that durations, negative values and dates past 12/31/9999 read as in .xlsx and .xls), the others as
    // copies of it (a repeated text is kept once).
    void Emit() {
        enum class How { Plain, Number, Text, Error } how = How::Plain;
        Kind kind = Kind::Number;
        double number = 0;
        DateStyle style;
        std::string textValue;
        bool read = false;  // the text is the one read from the paragraphs (kept from there, not copied)
        // A cell without a value is empty, or only formatted; a formula without one was saved without its
        // result (the spreadsheet would calculate it). A value that is no number, date or duration
        // ("2024-02-30") is not made into one: the cell holds the text written, as a text cell would.
        const auto fromText = [&](std::string_view written, const auto& parsed, DateStyle shows) {
            if (parsed) {
                how = How::Number;
                number = *parsed;
                style = shows;
            } else if (!TrimXmlSpace(written).empty()) {
                how = How::Text;
                textValue = Utf8To1252(written);
            } else if (hasFormula) {
                kind = Kind::FormulaWithoutResult;
            } else {
                return false;
            }
            return true;
        };
        if (isError) {
            how = How::Error;
            read = true;
        } else if (valueType == "float" || valueType == "percentage" || valueType == "currency") {
            const auto v = ParseXmlNumber(value);
            if (!fromText(value, v, DateStyle{})) return;
        } else if (valueType == "date") {
            const auto d = ParseXmlDate(dateValue);
            const auto serial = d ? std::optional<double>(d->first) : std::nullopt;
            if (!fromText(dateValue, serial, DateStyle{true, d && d->second})) return;
        } else if (valueType == "time") {
            if (!fromText(timeValue, ParseXmlDuration(timeValue), DateStyle{false, true})) return;
        } else if (valueType == "boolean") {
            kind = Kind::Boolean;
            number = boolValue == "true" || boolValue == "1" ? 1 : 0;
        } else if (valueType == "string" || (valueType.empty() && paragraphs > 0)) {
            if (hasStringValue)
                textValue = Utf8To1252(stringValue);
            else
                read = true;
            how = hasFormula && IsErrorResult(read ? text.Text() : textValue) ? How::Error : How::Text;
        } else if (!hasFormula) {
            return;
        } else {
            kind = Kind::FormulaWithoutResult;
        }
        const uint64_t lastRow = row + rowRepeat - 1, lastCol = col + colRepeat - 1;
        if (lastRow > kMaxRow || lastCol > kMaxCol) {
            throw OutsideSheet{tables.size() - 1,
                               lastRow > kMaxRow ? std::max<uint64_t>(row, kMaxRow + 1) : row,
                               lastRow > kMaxRow ? col : std::max<uint64_t>(col, kMaxCol + 1)};
        }
        Worksheet::Store& store = *tables.back();
        store.CheckRoom((lastRow - row + 1) * (lastCol - col + 1));
        const auto r0 = static_cast<uint32_t>(row), c0 = static_cast<uint32_t>(col);
        switch (how) {
            case How::Plain:
                store.Put(r0, c0, kind, number);
                break;
            case How::Number:
                PutNumber(store, r0, c0, number, style, false);
                break;
            case How::Text:
                if (read)
                    store.PutText(r0, c0, text);
                else
                    store.PutText(r0, c0, std::move(textValue));
                break;
            case How::Error:
                if (read)
                    store.PutError(r0, c0, text);
                else
                    store.PutError(r0, c0, std::move(textValue));
                break;
        }
        const Worksheet::Store::Entry first = store.cells.back();
        for (uint64_t r = row; r <= lastRow; ++r) {
            for (uint64_t c = r == row ? col + 1 : col; c <= lastCol; ++c)
                store.Put(static_cast<uint32_t>(r), static_cast<uint32_t>(c), first.kind, first.payload);
        }
    }
};

class OdsReader : public Workbook::Reader {
  public:
    OdsReader(std::unique_ptr<ZipPackage> package, const std::string& path, const std::string& shown,
              bool named)
        : Reader(path, shown) {
        allowance_ = package->SharedAllowance();  // one allowance for the package's XML and the cells
        std::unique_ptr<OdsContentHandler> read;
        try {
            const bool found = package->ReadXml("content.xml", PartHolds::Sheets, [&](const auto& parse) {
                auto h = std::make_unique<OdsContentHandler>(allowance_, named);
                if (parse(*h)) read = std::move(h);
            });
            if (!found) Missing("the part content.xml");
        } catch (const NotASpreadsheet&) {
            Fail("is not a workbook (a zip file without a spreadsheet).", {},
                 WorkbookError::Kind::NotAWorkbook);
        }
        OdsContentHandler& h = *read;
        if (!named && !h.spreadsheet)
            Fail("is not a workbook (a zip file without a spreadsheet).", {},
                 WorkbookError::Kind::NotAWorkbook);
        names_ = std::move(h.names);
        if (names_.empty()) Fail("has no worksheet.", {}, WorkbookError::Kind::NoSuchSheet);
        if (const auto& o = h.outside) {
            outsideSheet_ = names_[o->table];
            outside_ = "cannot be read completely: cell " +
                       Worksheet::ColumnLetters(static_cast<int64_t>(o->col)) + std::to_string(o->row) +
                       " of worksheet \"" + names_[o->table] +
                       "\" holds a value, and a worksheet ends at row " + std::to_string(kMaxRow) +
                       " and column " + Worksheet::ColumnLetters(kMaxCol) + ".";
        } else {
            tables_ = std::move(h.tables);
        }
    }

  protected:
    // The cells of every worksheet were read with their names; each is handed out once. A value outside a
    // sheet refuses every sheet alike.
    void Load(int index0, Worksheet::Store& store) override {
        if (!outside_.empty()) throw WorkbookError::Of(shown_, outside_).InSheet(outsideSheet_);
        const auto i = static_cast<size_t>(index0);
        if (i < tables_.size() && tables_[i]) {
            store = std::move(*tables_[i]);
            tables_[i].reset();
        }
    }

  private:
    std::vector<std::unique_ptr<Worksheet::Store>> tables_;  // the tables not yet handed out
    std::string outside_;       // what refuses every sheet: a value outside a sheet
    std::string outsideSheet_;  // the worksheet that holds it
};

// Stops at the first part the manifest lists as encrypted.
struct EncryptionProbe : XmlHandler {
    struct Found {};
    void Start(const XmlName& e, const XmlAttributes&) override {
        if (e.Is(XmlNs::Manifest, "encryption-data")) throw Found{};
    }
};

}  // namespace

// A file saved with a password keeps its manifest plain and lists, for each part it encrypts (content.xml
// among them, or the whole package in one part), how it is encrypted; such a part reads as no XML. The
// manifest holds no cell's value: a damaged one is left to the reading of the parts, as before it was
// looked at.
bool IsEncryptedOds(ZipPackage& package) {
    EncryptionProbe probe;
    try {
        package.ParseXml("META-INF/manifest.xml", probe);
    } catch (const EncryptionProbe::Found&) {
        return true;
    } catch (const AllowanceExceeded&) {
        throw;
    } catch (const std::runtime_error&) {
    }
    return false;
}

std::unique_ptr<Workbook::Reader> OpenOdsWorkbook(std::unique_ptr<ZipPackage> package,
                                                  const std::string& path, const std::string& shown,
                                                  bool named) {
    return std::make_unique<OdsReader>(std::move(package), path, shown, named);
}

}  // namespace zentio
