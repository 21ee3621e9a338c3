#pragma once
// Inside the workbook layer: the zip container of an .xlsx, .xlsm or .ods file and the XML parts in it, read
// as hostile input. The container is read with libzip, the XML with expat or the scanner of plain XML
// (xml_session.h); both libraries are made for files from anywhere. A part is inflated in chunks straight
// into the XML reading, so a large worksheet never sits in memory as a whole, and no part may inflate to more
// than its header declares or than its file could hold. Part names are compared without case, as the package
// formats compare them, and a backslash in an entry's name is the slash between folders (as some Windows
// tools write them); two entries of one name are damage (readers differ in which one they take), and so are
// two whole packages one after the other in one file (readers differ in which one they read). Anything
// damaged throws std::runtime_error saying what is wrong; the readers turn that into a WorkbookError naming
// the workbook.
//
// The package keeps the allowance of its workbook (allowance.h), which the workbook's reader shares: the
// XML all parts inflate to together is taken from it (an absolute allowance, whatever the size of the file),
// how deep a part nests its elements and how many distinct names it uses checked against it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sheets/sheet_store.h"
#include "platform/sheets/xml_session.h"
#include "platform/sheets/xml_values.h"

struct zip;  // libzip's archive

namespace zentio {

// What a part holds, for the words of a refusal: a workbook's sheets (an .xlsx worksheet, an .ods
// content.xml), or another part (the workbook part, its relationships, shared texts, styles), which a
// refusal names.
enum class PartHolds : uint8_t { Sheets, Other };

class ZipPackage {
  public:
    explicit ZipPackage(const std::string& path);
    ~ZipPackage();
    ZipPackage(const ZipPackage&) = delete;
    ZipPackage& operator=(const ZipPackage&) = delete;

    // Whether the package holds the part (its name compared without case).
    bool Has(std::string_view part) const;
    // A small part whole (the OpenDocument mimetype); nothing when the package holds no such part, or when
    // it is longer than `most` bytes.
    std::optional<std::string> ReadSmall(std::string_view part, size_t most);
    // Hands the XML part to `handler`; false when the package holds no such part. Throws when the part is
    // damaged: a compressed stream that does not inflate, XML that is not well-formed, a character reference
    // naming no character, an entity other than XML's five, or a document type declaration (no workbook
    // part has one; it is the only way to declare entities). Past the allowance (elements nested too
    // deep, more XML than one workbook inflates to, one tag, comment or instruction longer than Held::Token
    // allows, more distinct names than Held::XmlNames allows) it throws AllowanceExceeded; past the XML one
    // workbook inflates to, it says "its sheets" of sheets and names any other part. Each part is read once:
    // what it inflates to is taken from the allowance for good.
    bool ParseXml(std::string_view part, XmlHandler& handler, PartHolds holds = PartHolds::Other);
    // Hands the XML part to `handler` as ParseXml does where the part is in the plain form spreadsheet
    // programs write (plain_xml.h), read by a scanner of that form at a fraction of the XML library's cost;
    // Irregular, at the first byte outside that form, for a part to read again with ParseXml. The handler
    // may have been handed the events before that byte, and the part's reading has taken from the
    // allowance: the caller discards what the handler kept and sets the allowance back to what it was
    // before, then reads the part again. What the scanner hands over is what ParseXml would, and what
    // it throws is what ParseXml would throw at the same place.
    enum class PlainRead : uint8_t { Missing, Read, Irregular };
    PlainRead ParsePlainXml(std::string_view part, XmlHandler& handler, PartHolds holds);
    // Reads the XML part by the scanner of plain XML where it is in that form, else by the XML library:
    // `read(parse)` makes a handler and what it fills, runs parse(handler), and keeps what was filled where
    // that gives true; everything else it made is gone when it returns. Where the scanner leaves the part
    // to the library, `read` runs again, once the allowance is set back to what it was before. False when
    // the package holds no such part; throws as ParseXml does.
    template <typename Read>
    bool ReadXml(std::string_view part, PartHolds holds, Read&& read) {
        const Allowance before = *allowance_;
        PlainRead plain = PlainRead::Missing;
        read([&](XmlHandler& handler) {
            plain = ParsePlainXml(part, handler, holds);
            return plain == PlainRead::Read;
        });
        if (plain != PlainRead::Irregular) return plain == PlainRead::Read;
        *allowance_ = before;
        bool found = false;
        read([&](XmlHandler& handler) { return found = ParseXml(part, handler, holds); });
        return found;
    }

    // The allowance of the workbook in this package; its reader takes what it keeps from the same one.
    const std::shared_ptr<Allowance>& SharedAllowance() const { return allowance_; }

  private:
    class PartStream;
    void IndexNames();
    std::optional<uint64_t> IndexOf(std::string_view part) const;

    zip* zip_ = nullptr;
    uint64_t fileSize_ = 0;
    std::vector<std::pair<std::string, uint64_t>> index_;  // lower-case name -> entry, sorted by name
    std::shared_ptr<Allowance> allowance_ = std::make_shared<Allowance>();
};

// Whether the OpenDocument file in `package` is protected by a password: its manifest lists how its parts
// are encrypted (ods_workbook.cpp).
bool IsEncryptedOds(ZipPackage& package);

// The reader of an OpenDocument spreadsheet in `package` (ods_workbook.cpp); OpenZipWorkbook decides. It
// reads content.xml once, when it opens: the names of the sheets and their cells. `named` tells that the
// package's mimetype names a spreadsheet; without it, a content.xml whose body is another kind of document is
// "not a workbook".
std::unique_ptr<Workbook::Reader> OpenOdsWorkbook(std::unique_ptr<ZipPackage> package,
                                                  const std::string& path, const std::string& shown,
                                                  bool named = true);

}  // namespace zentio
