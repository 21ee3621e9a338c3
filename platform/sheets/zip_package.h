#pragma once
// Inside the workbook layer: the zip container of an .xlsx, .xlsm or .ods file and the XML parts in it, read
// as hostile input. The container is read with libzip, the XML with expat; both are made for files from
// anywhere. A part is inflated in chunks straight into the XML parser, so a large worksheet never sits in
// memory as a whole, and no part may inflate to more than its header declares or than its file could
// hold. Anything damaged throws std::runtime_error saying what is wrong; the readers turn that into a
// WorkbookError naming the workbook.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sheets/sheet_store.h"
#include "platform/sheets/xml_values.h"

struct zip;  // libzip's archive

namespace zentio {

// The XML namespaces the workbook readers match names in. A name in any other namespace is Other: an
// extension element of the same local name as a main one (Excel's x14:workbookPr after workbookPr) is not
// taken for it.
enum class XmlNs : uint8_t {
    None,           // no namespace: unprefixed attributes
    Spreadsheet,    // SpreadsheetML, transitional or strict
    Relationships,  // relationship ids (r:id) in the workbook part, transitional or strict
    Package,        // the relationship parts (_rels/*.rels)
    Office,         // OpenDocument office:
    Table,          // OpenDocument table:
    Text,           // OpenDocument text:
    Calcext,        // the calculation extension of OpenDocument files (calcext:value-type="error")
    Other,
};

struct XmlName {
    XmlNs ns = XmlNs::None;
    std::string_view local;
    bool Is(XmlNs n, std::string_view l) const { return ns == n && local == l; }
};

// The attributes of one element, as expat hands them over (name, value, name, value, ..., null).
class XmlAttributes {
  public:
    explicit XmlAttributes(const char** pairs) : pairs_(pairs) {}
    std::optional<std::string_view> Find(XmlNs ns, std::string_view local) const;
    std::string_view Get(XmlNs ns, std::string_view local) const { return Find(ns, local).value_or(""); }

  private:
    const char** pairs_;
};

// Streaming callbacks of one XML part. Text may arrive in several pieces.
class XmlHandler {
  public:
    virtual ~XmlHandler() = default;
    virtual void Start(const XmlName& name, const XmlAttributes& attributes) = 0;
    virtual void End(const XmlName&) {}
    virtual void Text(std::string_view) {}
};

class ZipPackage {
  public:
    explicit ZipPackage(const std::string& path);
    ~ZipPackage();
    ZipPackage(const ZipPackage&) = delete;
    ZipPackage& operator=(const ZipPackage&) = delete;

    bool Has(std::string_view part) const;
    // A small part whole (the OpenDocument mimetype); nothing when the package holds no such part, or when
    // it is longer than `most` bytes.
    std::optional<std::string> ReadSmall(std::string_view part, size_t most);
    // Hands the XML part to `handler`; false when the package holds no such part. Throws when the part is
    // damaged: a compressed stream that does not inflate, XML that is not well-formed, a character reference
    // naming no character, an entity other than XML's five, or a document type declaration (no workbook
    // part has one; it is the only way to declare entities).
    bool ParseXml(std::string_view part, XmlHandler& handler);

  private:
    class PartStream;
    zip* zip_ = nullptr;
    uint64_t fileSize_ = 0;
};

// The reader of an OpenDocument spreadsheet in `package` (ods_workbook.cpp); OpenZipWorkbook decides.
std::unique_ptr<Workbook::Reader> OpenOdsWorkbook(std::unique_ptr<ZipPackage> package,
                                                  const std::string& path, const std::string& shown);

}  // namespace zentio
