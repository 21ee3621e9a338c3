// OpenDocument spreadsheets (.ods): the tables of content.xml, matched in the OpenDocument namespaces.
//
// Rows and cells may stand for several (number-rows-repeated, number-columns-repeated); a cell's value is in
// its office attributes (formula cells carry their result there too), a text cell's text in its paragraphs.
// A formula saved without its result is kept as such: it counts as used, and reading it is an error
// (workbook.h).
#include <algorithm>
#include <exception>

#include "platform/sheets/zip_package.h"

namespace zentio {

namespace {

using Kind = Worksheet::Store::Kind;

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
        const auto n = ParseXmlNumber(s.substr(start, i - start));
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

uint32_t Repeat(const XmlAttributes& a, std::string_view name, uint32_t most) {
    return static_cast<uint32_t>(std::clamp<int64_t>(ParseXmlWhole(a.Get(XmlNs::Table, name), 1), 1, most));
}

// The worksheet names: every table of the spreadsheet body, in order.
struct OdsNamesHandler : XmlHandler {
    std::vector<std::string> names;
    void Start(const XmlName& e, const XmlAttributes& a) override {
        if (e.Is(XmlNs::Table, "table")) names.push_back(Utf8To1252(a.Get(XmlNs::Table, "name")));
    }
};

// The cells of every table, one store each, in one pass over content.xml: a sheet read on its own would
// read all the tables before it again. The stores take what they hold from the workbook's `allowance`.
struct OdsTablesHandler : XmlHandler {
    std::vector<std::unique_ptr<Worksheet::Store>> tables;
    std::shared_ptr<Allowance> allowance;

    Worksheet::Store* store = nullptr;  // the table being read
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

    void Start(const XmlName& e, const XmlAttributes& a) override {
        if (skipDepth > 0) {
            ++skipDepth;
        } else if (e.Is(XmlNs::Table, "table")) {
            tables.push_back(std::make_unique<Worksheet::Store>());
            store = tables.back().get();
            store->allowance = allowance;
            row = 1;
        } else if (!store) {
        } else if (e.Is(XmlNs::Table, "table-row")) {
            rowRepeat = Repeat(a, "number-rows-repeated", kMaxRow);
            col = 1;
        } else if (e.Is(XmlNs::Table, "table-cell") || e.Is(XmlNs::Table, "covered-table-cell")) {
            StartCell(a);
        } else if (!inCell) {
        } else if (e.Is(XmlNs::Office, "annotation")) {
            skipDepth = 1;
        } else if (e.Is(XmlNs::Text, "p") || e.Is(XmlNs::Text, "h")) {
            if (paragraphs++ > 0) text.push_back('\n');
            ++inParagraph;
        } else if (inParagraph == 0) {
        } else if (e.Is(XmlNs::Text, "s")) {
            text.append(
                static_cast<size_t>(std::clamp<int64_t>(ParseXmlWhole(a.Get(XmlNs::Text, "c"), 1), 1, 1024)),
                ' ');
        } else if (e.Is(XmlNs::Text, "tab")) {
            text.push_back('\t');
        } else if (e.Is(XmlNs::Text, "line-break")) {
            text.push_back('\n');
        }
    }

    void StartCell(const XmlAttributes& a) {
        inCell = true;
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
        text.clear();
        paragraphs = 0;
    }

    void End(const XmlName& e) override {
        if (skipDepth > 0) {
            --skipDepth;
        } else if (e.Is(XmlNs::Table, "table")) {
            // A table inside a table ends both, as the names count them.
            store = nullptr;
        } else if (!store) {
        } else if (e.Is(XmlNs::Table, "table-row")) {
            row = row + rowRepeat > kMaxRow + 1 ? kMaxRow + 1 : row + rowRepeat;
        } else if (e.Is(XmlNs::Table, "table-cell") || e.Is(XmlNs::Table, "covered-table-cell")) {
            Emit();
            inCell = false;
            col = col + colRepeat > kMaxCol + 1 ? kMaxCol + 1 : col + colRepeat;
        } else if (e.Is(XmlNs::Text, "p") || e.Is(XmlNs::Text, "h")) {
            --inParagraph;
        }
    }

    void Text(std::string_view s) override {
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
            kind = Kind::Error;
            textValue = Utf8To1252(text);
        } else if (valueType == "float" || valueType == "percentage" || valueType == "currency") {
            const auto v = ParseXmlNumber(value);
            if (!v && noValue()) return;
            number = v.value_or(0);
        } else if (valueType == "date") {
            const auto d = ParseXmlDate(dateValue);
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
            kind = Kind::OwnText;
            textValue = Utf8To1252(hasStringValue ? stringValue : text);
        } else if (noValue()) {
            return;
        }
        const uint32_t lastRow = std::min<uint64_t>(uint64_t{row} + rowRepeat - 1, kMaxRow);
        const uint32_t lastCol = std::min<uint64_t>(uint64_t{col} + colRepeat - 1, kMaxCol);
        if (row > lastRow || col > lastCol) return;
        store->CheckRoom(uint64_t{lastRow - row + 1} * (lastCol - col + 1));
        // Repeats stand for cells a spreadsheet holds (the workbook's allowance of cells bounds them); a
        // repeated text is kept once.
        if (textValue) {
            store->texts.push_back(std::move(*textValue));
            number = static_cast<double>(store->texts.size() - 1);
        }
        for (uint32_t r = row; r <= lastRow; ++r) {
            for (uint32_t c = col; c <= lastCol; ++c) store->Put(r, c, kind, number);
        }
    }
};

class OdsReader : public Workbook::Reader {
  public:
    OdsReader(std::unique_ptr<ZipPackage> package, const std::string& path, const std::string& shown)
        : Reader(path, shown), package_(std::move(package)) {
        OdsNamesHandler h;
        if (!package_->ParseXml("content.xml", h)) Fail("is damaged (its content is missing).");
        names_ = std::move(h.names);
        if (names_.empty()) Fail("has no worksheet.");
    }

  protected:
    // The first worksheet asked for reads them all; a failure is kept, so that each worksheet asked for
    // after it fails alike without reading content.xml again.
    void Load(int index0, Worksheet::Store& store) override {
        if (failure_) std::rethrow_exception(failure_);
        if (!read_) {
            OdsTablesHandler h;
            h.allowance = allowance_;
            try {
                if (!package_->ParseXml("content.xml", h)) Fail("is damaged (its content is missing).");
            } catch (...) {
                failure_ = std::current_exception();
                throw;
            }
            tables_ = std::move(h.tables);
            read_ = true;
        }
        const auto i = static_cast<size_t>(index0);
        if (i < tables_.size() && tables_[i]) {
            store = std::move(*tables_[i]);
            tables_[i].reset();
        }
    }

  private:
    std::unique_ptr<ZipPackage> package_;
    bool read_ = false;
    std::exception_ptr failure_;
    std::vector<std::unique_ptr<Worksheet::Store>> tables_;  // the tables not yet handed out
};

}  // namespace

std::unique_ptr<Workbook::Reader> OpenOdsWorkbook(std::unique_ptr<ZipPackage> package,
                                                  const std::string& path, const std::string& shown) {
    return std::make_unique<OdsReader>(std::move(package), path, shown);
}

}  // namespace zentio
