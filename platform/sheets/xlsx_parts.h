#pragma once
// Inside the workbook layer: the parts of an Office Open XML workbook around its worksheets (relationships,
// the sheet list, shared strings, styles) and how part names resolve, for the .xlsx reader
// (xlsx_workbook.cpp). Each handler takes what it keeps from the workbook's allowance.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sheets/text_reading.h"
#include "platform/sheets/zip_package.h"

namespace zentio {

// Office Open XML escapes characters XML cannot carry as _xHHHH_ ("_x000D_" is a carriage return): decodes
// them in a text already converted to the program's code page, in place (a text only shrinks).
void DecodeOoxmlEscapes(std::string& text);

// _rels/.rels and xl/_rels/workbook.xml.rels: relationship id -> target part and type.
struct RelsHandler : XmlHandler {
    struct Rel {
        std::string target;
        std::string type;
    };
    explicit RelsHandler(Allowance& a) : allowance(a) {}
    Allowance& allowance;
    std::map<std::string, Rel, std::less<>> rels;
    void Start(const XmlName& e, const XmlAttributes& a) override;
};

// The workbook part: the sheets in order and the date system.
struct WorkbookXmlHandler : XmlHandler {
    struct SheetRef {
        std::string name;
        std::string relId;
    };
    explicit WorkbookXmlHandler(Allowance& a) : allowance(a) {}
    Allowance& allowance;
    std::vector<SheetRef> sheets;
    bool date1904 = false;
    void Start(const XmlName& e, const XmlAttributes& a) override;
};

// Shared strings: one text per <si>, the <t> runs joined; phonetic runs (<rPh>) are not part of the text.
struct SharedStringsHandler : XmlHandler {
    SharedStringsHandler(Allowance& a, TextTable& texts) : allowance(a), out(texts), buf(a) {}
    Allowance& allowance;
    TextTable& out;
    TextBeingRead buf;  // the text being read, in the code page
    bool inT = false;
    int inPhonetic = 0;
    void Start(const XmlName& e, const XmlAttributes&) override;
    void End(const XmlName& e) override;
    void Text(std::string_view s) override;
};

// Number formats and cell formats: for each cell format (the cell's s attribute), whether it shows a date.
// The number formats of the workbook are those listed in <numFmts>; a differential format (<dxf>, for
// conditional formatting) holds one of its own, which no cell format refers to. A number format defined
// twice, or a second list of cell formats, is damage: either could be the one the cells mean.
struct StylesHandler : XmlHandler {
    explicit StylesHandler(Allowance& a) : allowance(a) {}
    Allowance& allowance;
    std::map<int64_t, DateStyle> custom;
    std::vector<int64_t> xfFormats;
    bool inNumFmts = false, inCellXfs = false, seenCellXfs = false;
    void Start(const XmlName& e, const XmlAttributes& a) override;
    void End(const XmlName& e) override;
    std::vector<DateStyle> Styles() const;
};

// The part a relationship's target names, from the folder of the part that holds the relationship.
std::string ResolvePart(std::string_view base, std::string_view target);
std::string_view FolderOf(std::string_view part);
bool EndsWith(std::string_view s, std::string_view tail);

}  // namespace zentio
