// One reading of one XML part (xml_session.h).
#include "platform/sheets/xml_session.h"

#include <expat.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace zentio {

namespace {

// Expat joins a namespace and a local name with this character; XML 1.0 allows it in neither. The scanner
// of plain XML names them alike.
constexpr char kNsSeparator = '\x01';
static_assert(kNsSeparator == PlainXml::kSeparator);

// The namespace of `uri`.
XmlNs NamespaceOf(std::string_view uri) {
    struct Known {
        std::string_view uri;
        XmlNs ns;
    };
    static constexpr Known kKnown[] = {
        {"http://schemas.openxmlformats.org/spreadsheetml/2006/main", XmlNs::Spreadsheet},
        {"http://purl.oclc.org/ooxml/spreadsheetml/main", XmlNs::Spreadsheet},
        {"http://schemas.openxmlformats.org/officeDocument/2006/relationships", XmlNs::Relationships},
        {"http://purl.oclc.org/ooxml/officeDocument/relationships", XmlNs::Relationships},
        {"http://schemas.openxmlformats.org/package/2006/relationships", XmlNs::Package},
        {"urn:oasis:names:tc:opendocument:xmlns:office:1.0", XmlNs::Office},
        {"urn:oasis:names:tc:opendocument:xmlns:table:1.0", XmlNs::Table},
        {"urn:oasis:names:tc:opendocument:xmlns:text:1.0", XmlNs::Text},
        {"urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0", XmlNs::Calcext},
        {"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0", XmlNs::Manifest},
    };
    for (const Known& k : kKnown) {
        if (k.uri == uri) return k.ns;
    }
    return XmlNs::Other;
}

// Expat names a name in a namespace "uri<sep>local<sep>prefix" (without "<sep>prefix" when it has none), so
// that names of one namespace under two prefixes are two names, as they are in its own tables.
XmlName SplitName(std::string_view full) {
    const size_t sep = full.find(kNsSeparator);
    if (sep == std::string_view::npos) return {XmlNs::None, full};
    const std::string_view rest = full.substr(sep + 1);
    return {NamespaceOf(full.substr(0, sep)), rest.substr(0, rest.find(kNsSeparator))};
}

// What expat reports of XML that is not well-formed, in words about the workbook part.
std::string XmlDamage(XML_Error code) {
    switch (code) {
        case XML_ERROR_BAD_CHAR_REF:
            return "names a character that does not exist";
        case XML_ERROR_INVALID_TOKEN:
        case XML_ERROR_PARTIAL_CHAR:
            return "holds a character or mark that XML does not allow";
        case XML_ERROR_UNDEFINED_ENTITY:
            return "uses an entity of its own";
        case XML_ERROR_UNBOUND_PREFIX:
            return "uses a prefix it does not declare";
        case XML_ERROR_NO_ELEMENTS:
        case XML_ERROR_UNCLOSED_TOKEN:
        case XML_ERROR_UNCLOSED_CDATA_SECTION:
            return "is cut short";
        default:
            return "is garbled (its XML is not well-formed)";
    }
}

// One parse of one part, by expat or by the scanner of plain XML, which hand it the same events. Expat's
// handlers run inside its C code, which no exception may cross: a handler's exception is kept, the parser
// stopped, and the exception thrown again once expat has returned.
// The distinct names of one part, each given a small id when it is first met: the element and attribute
// names in expat's form and the prefixes declared (as "xmlns:<prefix>", which no element or attribute name
// can be, since a namespace is always reported with its separator). The XML parser keeps each in its tables
// until the part is read, so each is taken from the allowance when it is first met, and given back when the
// part is read.
class NameTable {
  public:
    explicit NameTable(Allowance& allowance) : allowance_(allowance) {}
    ~NameTable() {
        allowance_.Give(Held::XmlNames, names_.size());
        allowance_.Give(Held::NameBytes, bytes_);
    }
    NameTable(const NameTable&) = delete;
    NameTable& operator=(const NameTable&) = delete;

    // The id of `full`, met now.
    uint32_t Id(std::string_view full) {
        // A part repeats a few names over and over (r, s and t on every cell): the name of one letter is
        // told by the letter, any other is compared first with the last met in a few slots.
        const auto first = full.empty() ? 0u : static_cast<unsigned char>(full[0]);
        const bool letter = full.size() == 1 && first < std::size(letters_);
        if (letter && letters_[first] != 0) return letters_[first] - 1;
        const size_t slot = full.empty() ? 0
                                         : (full.size() * 31 + static_cast<unsigned char>(full.back()) * 7 +
                                            static_cast<unsigned char>(full[full.size() / 2])) %
                                               std::size(recent_);
        const uint32_t recent = recent_[slot];
        if (recent != 0 && *names_[recent - 1].full == full) return recent - 1;
        auto it = ids_.find(full);
        if (it == ids_.end()) {
            allowance_.Take(Held::XmlNames);
            allowance_.Take(Held::NameBytes, full.size());
            bytes_ += full.size();
            names_.emplace_back();  // before the map holds the name, so that an id always names one
            it = ids_.emplace(std::string(full), static_cast<uint32_t>(names_.size() - 1)).first;
            Known& known = names_.back();
            known.full = &it->first;
            known.name = SplitName(it->first);
            known.name.id = it->second;
        }
        recent_[slot] = it->second + 1;
        if (letter) letters_[first] = it->second + 1;
        return it->second;
    }
    // The id of a name in a tag (expat's, closed by a null).
    uint32_t Id(const char* full) {
        const auto first = static_cast<unsigned char>(full[0]);
        if (first != 0 && first < std::size(letters_) && full[1] == '\0' && letters_[first] != 0)
            return letters_[first] - 1;
        return Id(std::string_view(full));
    }
    const XmlName& operator[](uint32_t id) const { return names_[id].name; }

  private:
    struct Known {
        const std::string* full = nullptr;  // the map's copy
        XmlName name;                       // its local name a view of that copy
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    Allowance& allowance_;
    std::unordered_map<std::string, uint32_t, Hash, std::equal_to<>> ids_;
    std::vector<Known> names_;  // by id
    uint64_t bytes_ = 0;
    uint32_t recent_[64] = {};    // id + 1 of the name met last in each slot; 0 for none
    uint32_t letters_[128] = {};  // id + 1 of each name of one letter met; 0 for none
};

// One parse of one part, by expat or by the scanner of plain XML, which hand it the same events. Expat's
// handlers run inside its C code, which no exception may cross: a handler's exception is kept, the parser
// stopped, and the exception thrown again once expat has returned.
struct Session final : PlainXmlSink {
    Session(XmlHandler& h, std::string_view p, Allowance& a)
        : handler(&h), part(p), allowance(&a), names(a), depthHeadroom(a.Headroom(Held::Depth)) {}

    XML_Parser parser = nullptr;
    XmlHandler* handler;
    std::string_view part;
    Allowance* allowance;
    std::exception_ptr error;
    NameTable names;
    uint64_t depth = 0;          // elements begun and not ended
    uint64_t depthHeadroom = 0;  // the levels the allowance lets this part nest (checked there past them)
    uint64_t lastEvent = 0;      // where the last thing the parser reported began, in bytes of the part

    template <typename F>
    static void Guarded(void* data, F&& f) {
        auto* s = static_cast<Session*>(data);
        if (s->error) return;  // expat may call on for an element it has begun
        try {
            s->Reported();
            f(*s);
        } catch (...) {
            s->error = std::current_exception();
            XML_StopParser(s->parser, XML_FALSE);
        }
    }
    void Reported() {
        const XML_Index at = XML_GetCurrentByteIndex(parser);
        if (at > 0) lastEvent = static_cast<uint64_t>(at);
    }
    void Refuse(const std::string& what) {
        throw std::runtime_error("its part " + std::string(part) + " " + what);
    }

    // The events.
    uint32_t NameId(std::string_view full) override { return names.Id(full); }
    void Prefix(const char* prefix) override { names.Id("xmlns:" + std::string(prefix)); }
    void Start(uint32_t name, const char** attributes) override {
        if (++depth > depthHeadroom) allowance->Check(Held::Depth, depth);
        for (const char** a = attributes; a && a[0] && a[1]; a += 2) names.Id(a[0]);
        handler->Start(names[name], XmlAttributes(attributes));
    }
    void End(uint32_t name) override {
        --depth;
        handler->End(names[name]);
    }
    void Text(std::string_view text) override { handler->Text(text); }
    // Taken at once where both depths are within the allowance's headroom; otherwise event by event, so
    // that whatever is refused is refused where it would be.
    void WrappedText(uint32_t outer, const PlainAttribute* attributes, size_t count, uint32_t inner,
                     std::string_view text) override {
        if (depth + 2 > depthHeadroom) {
            PlainXmlSink::WrappedText(outer, attributes, count, inner, text);
            return;
        }
        for (size_t i = 0; i < count; ++i) names.Id(attributes[i].name.data());
        handler->WrappedText(names[outer], XmlAttributes(attributes, count), names[inner], text);
    }
};

void Install(Session& s) {
    XML_SetUserData(s.parser, &s);
    XML_SetElementHandler(
        s.parser,
        [](void* data, const XML_Char* name, const XML_Char** attributes) {
            Session::Guarded(data, [&](Session& s) { s.Start(s.names.Id(name), attributes); });
        },
        [](void* data, const XML_Char* name) {
            Session::Guarded(data, [&](Session& s) { s.End(s.names.Id(name)); });
        });
    XML_SetCharacterDataHandler(s.parser, [](void* data, const XML_Char* text, int length) {
        Session::Guarded(data, [&](Session& s) {
            s.Text(std::string_view(text, static_cast<size_t>(std::max(length, 0))));
        });
    });
    // A prefix declared is kept by the parser as its names are (as "xmlns:<prefix>", which no element or
    // attribute name can be, since a namespace is always reported with its separator).
    XML_SetStartNamespaceDeclHandler(s.parser, [](void* data, const XML_Char* prefix, const XML_Char*) {
        Session::Guarded(data, [&](Session& s) {
            if (prefix) s.Prefix(prefix);
        });
    });
    XML_SetReturnNSTriplet(s.parser, XML_TRUE);
    // Comments and instructions are no part of any value; they are only noted, so that the feeding knows
    // where the parser is (ParseXml).
    XML_SetCommentHandler(s.parser,
                          [](void* data, const XML_Char*) { Session::Guarded(data, [](Session&) {}); });
    XML_SetProcessingInstructionHandler(s.parser, [](void* data, const XML_Char*, const XML_Char*) {
        Session::Guarded(data, [](Session&) {});
    });
    // No workbook part declares a document type; one that does could declare entities of its own, which are
    // not text the spreadsheet wrote (and, nested, could expand without end).
    XML_SetStartDoctypeDeclHandler(
        s.parser, [](void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
            Session::Guarded(
                data, [](Session& s) { s.Refuse("declares a document type, which no workbook part has"); });
        });
    XML_SetEntityDeclHandler(
        s.parser, [](void* data, const XML_Char* name, int, const XML_Char*, int, const XML_Char*,
                     const XML_Char*, const XML_Char*, const XML_Char*) {
            Session::Guarded(
                data, [&](Session& s) { s.Refuse("declares the entity \"" + std::string(name) + "\""); });
        });
    XML_SetSkippedEntityHandler(s.parser, [](void* data, const XML_Char* name, int) {
        Session::Guarded(
            data, [&](Session& s) { s.Refuse("uses the undefined entity \"" + std::string(name) + "\""); });
    });
    XML_SetParamEntityParsing(s.parser, XML_PARAM_ENTITY_PARSING_NEVER);
}

}  // namespace

std::optional<std::string_view> XmlAttributes::Find(XmlNs ns, std::string_view local) const {
    // A name without a namespace is the local name alone (a name in one holds the separator): the common
    // look-up of r="B12" or t="s" compares the name as it stands.
    if (plain_) {
        if (ns != XmlNs::None) return std::nullopt;  // a plain tag's attributes have no prefix
        for (size_t i = 0; i < count_; ++i) {
            if (plain_[i].name == local) return plain_[i].value;
        }
        return std::nullopt;
    }
    if (ns == XmlNs::None) {
        for (const char** p = pairs_; p && p[0] && p[1]; p += 2) {
            if (std::strncmp(p[0], local.data(), local.size()) == 0 && p[0][local.size()] == '\0')
                return std::string_view(p[1]);
        }
        return std::nullopt;
    }
    for (const char** p = pairs_; p && p[0] && p[1]; p += 2) {
        const XmlName name = SplitName(p[0]);
        if (name.ns == ns && name.local == local) return std::string_view(p[1]);
    }
    return std::nullopt;
}

void ReadXmlByLibrary(std::string_view part, const PartBytes& bytes, XmlHandler& handler,
                      Allowance& allowance) {
    const std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(
        XML_ParserCreateNS(nullptr, kNsSeparator), XML_ParserFree);
    if (!parser) throw std::bad_alloc();
    Session session(handler, part, allowance);
    session.parser = parser.get();
    Install(session);
    // Expat scans a tag, comment or instruction it has not seen the end of again from its beginning on each
    // call, so a long one fed in small pieces takes time that grows with the square of its length. While
    // the parser has not reported what it was fed, it is fed as much again (as far as Held::Token allows
    // one such piece), so each byte is scanned a few times at most.
    constexpr uint64_t kChunk = 64 * 1024;
    uint64_t fed = 0;
    for (;;) {
        const uint64_t pending = fed - std::min(fed, session.lastEvent);
        allowance.Check(Held::Token, pending);
        // What may still be fed before the check refuses.
        const uint64_t feedable = allowance.Headroom(Held::Token) - pending;
        const auto chunk = static_cast<int>(std::max(kChunk, std::min(pending, feedable)));
        void* buf = XML_GetBuffer(parser.get(), chunk);
        if (!buf) throw std::bad_alloc();
        const size_t got = bytes(buf, static_cast<size_t>(chunk));
        fed += got;
        const bool last = got == 0;
        if (XML_ParseBuffer(parser.get(), static_cast<int>(got), last) != XML_STATUS_OK) {
            if (session.error) std::rethrow_exception(session.error);
            throw std::runtime_error("its part " + std::string(part) + " " +
                                     XmlDamage(XML_GetErrorCode(parser.get())) + " at line " +
                                     std::to_string(XML_GetCurrentLineNumber(parser.get())));
        }
        if (session.error) std::rethrow_exception(session.error);
        if (last) return;
    }
}

bool ReadXmlByScanner(std::string_view part, const PartBytes& bytes, XmlHandler& handler,
                      Allowance& allowance) {
    Session session(handler, part, allowance);
    PlainXml scanner(session);
    constexpr size_t kChunk = 64 * 1024;  // as expat is fed
    for (;;) {
        const size_t got = bytes(scanner.InputArea(kChunk), kChunk);
        switch (scanner.Scan(got, got == 0)) {
            case PlainXml::State::Done:
                return true;
            case PlainXml::State::Irregular:
                return false;
            case PlainXml::State::More:
                if (got == 0) return false;
                break;
        }
    }
}

}  // namespace zentio
