#pragma once
// Inside the workbook layer: one reading of one XML part of a workbook, by the XML library (expat) or by the
// scanner of plain XML (plain_xml.h), which hand the reading the same events; it names what they hand over
// in the namespaces the readers match, keeps the part's nesting and its distinct names within the workbook's
// allowance, and hands the events to the reader's handler. The zip container (zip_package.h) gives it the
// part's bytes.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/sheets/allowance.h"
#include "platform/sheets/plain_xml.h"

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
    Manifest,       // an OpenDocument file's list of its parts (META-INF/manifest.xml)
    Other,
};

struct XmlName {
    XmlNs ns = XmlNs::None;
    std::string_view local;
    // The same for the same name throughout one reading of a part, and small (the names are few): a handler
    // keeps what it made of a name by its id, so that a worksheet's thousands of <c> and <v> are matched by
    // their name once.
    uint32_t id = 0;
    bool Is(XmlNs n, std::string_view l) const { return ns == n && local == l; }
};

// The attributes of one element, as expat hands them over (name, value, name, value, ..., null), or as the
// scanner of plain XML finds them in a tag (each name without a prefix).
class XmlAttributes {
  public:
    explicit XmlAttributes(const char** pairs) : pairs_(pairs) {}
    XmlAttributes(const PlainAttribute* plain, size_t count) : plain_(plain), count_(count) {}
    std::optional<std::string_view> Find(XmlNs ns, std::string_view local) const;
    std::string_view Get(XmlNs ns, std::string_view local) const { return Find(ns, local).value_or(""); }
    // Calls f(name, value) for each attribute, its name as expat names it, for a handler that takes several
    // attributes in one pass.
    template <typename F>
    void ForEach(F&& f) const {
        if (plain_) {
            for (size_t i = 0; i < count_; ++i) f(plain_[i].name, plain_[i].value);
            return;
        }
        for (const char** p = pairs_; p && p[0] && p[1]; p += 2)
            f(std::string_view(p[0]), std::string_view(p[1]));
    }

  private:
    const char** pairs_ = nullptr;
    const PlainAttribute* plain_ = nullptr;
    size_t count_ = 0;
};

// Streaming callbacks of one XML part. Text may arrive in several pieces.
class XmlHandler {
  public:
    virtual ~XmlHandler() = default;
    virtual void Start(const XmlName& name, const XmlAttributes& attributes) = 0;
    virtual void End(const XmlName&) {}
    virtual void Text(std::string_view) {}
    // An element that wraps one element of text and nothing else (<c r="B7" t="s"><v>12</v></c>,
    // <si><t>Ann</t></si>), as the scanner of plain XML finds it: `outer` begins with `attributes` and holds
    // `inner`, which begins without any and holds `text` (empty for none), and both end. A handler may take
    // it at once; by default it is handed over as those events.
    virtual void WrappedText(const XmlName& outer, const XmlAttributes& attributes, const XmlName& inner,
                             std::string_view text) {
        const char* none[] = {nullptr};
        Start(outer, attributes);
        Start(inner, XmlAttributes(none));
        if (!text.empty()) Text(text);
        End(inner);
        End(outer);
    }
};

// The bytes of a part in order: up to `n` of them into `buf`; 0 at their end.
using PartBytes = std::function<size_t(void* buf, size_t n)>;

// Hands the XML part `part` (its bytes read from `bytes`) to `handler` through the XML library; throws as
// ZipPackage::ParseXml says.
void ReadXmlByLibrary(std::string_view part, const PartBytes& bytes, XmlHandler& handler,
                      Allowance& allowance);
// Hands it over through the scanner of plain XML; false at the first byte outside the plain form, having
// handed over the events before it (ZipPackage::ParsePlainXml).
bool ReadXmlByScanner(std::string_view part, const PartBytes& bytes, XmlHandler& handler,
                      Allowance& allowance);

}  // namespace zentio
