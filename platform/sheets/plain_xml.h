#pragma once
// Inside the workbook layer: a scanner of XML in the plain form spreadsheet programs write their worksheets
// in: elements and attributes with ASCII names in namespaces, attribute values of ASCII text, text in UTF-8,
// and XML's five entities, after an optional declaration of version 1.0 in UTF-8. The XML library (expat,
// zip_package.cpp) spends most of a worksheet's reading on such parts; this scanner reads them at a fraction
// of that, and hands its reader the same events the library would, in the library's form.
//
// It reads nothing else. Anything outside that form (a comment, an instruction, a CDATA section, a character
// reference, another encoding, a byte order mark, a carriage return, a control character, a name or an
// attribute value outside ASCII, a tag longer than kLongestTag) and anything that is not well-formed (a tag
// that does not close, an end tag that is not its element's, a name or a prefix that is wrong, an attribute
// twice, text outside the root element, a part cut short) makes Scan answer Irregular, before any event of
// the tag or text concerned is handed over. What was handed over until then is what the XML library would
// hand over for the same bytes; the reader then discards it and reads the part again with the library,
// which reads every form and words every fault.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zentio {

// An attribute of a plain tag where it stands, its name and its value each closed by a null.
struct PlainAttribute {
    std::string_view name, value;
};

// The events of one part, as expat hands them over with namespace processing and triplets: a name in a
// namespace is "uri\x01local\x01prefix" (without "\x01prefix" when it has no prefix), a name in none its
// local name; attributes are name, value, name, value, ..., null, namespace declarations left out.
class PlainXmlSink {
  public:
    virtual ~PlainXmlSink() = default;
    virtual void Prefix(const char* prefix) = 0;  // a prefix declared on the element that starts next
    // `again`: the name is the one handed over for the element before at this depth, unchanged in the same
    // place (the sink may keep what it made of it).
    virtual void Start(const char* name, const char** attributes, bool again) = 0;
    virtual void End(const char* name) = 0;
    virtual void Text(std::string_view text) = 0;
    // An element that holds one element of text alone, the three in the plain form and held whole: nearly
    // every cell of a worksheet (<c r="B7" s="3" t="s"><v>12</v></c>) and every shared text (<si><t>Ann</t>
    // </si>). `outer` begins with the `count` attributes and holds `inner`, which begins without any and
    // holds `text` (empty for none); both end. It stands for those events, and hands them over one by one
    // unless the sink takes it at once. `outerAgain` and `innerAgain` tell of each name what `again` tells
    // in Start.
    virtual void Unit(const char* outer, const PlainAttribute* attributes, size_t count, bool outerAgain,
                      const char* inner, bool innerAgain, std::string_view text);
};

// The attributes of a unit as Start takes them: name, value, ..., null.
class PlainPairs {
  public:
    PlainPairs(const PlainAttribute* attributes, size_t count);
    const char** Get() { return pairs_.data(); }

  private:
    std::array<const char*, 2 * 32 + 1> pairs_;
};

class PlainXml {
  public:
    // The longest tag or declaration read (a worksheet's are a few dozen bytes).
    static constexpr size_t kLongestTag = 64 * 1024;
    // The separator of namespace, local name and prefix (as the XML library is told to join them).
    static constexpr char kSeparator = '\x01';

    explicit PlainXml(PlainXmlSink& sink);

    enum class State { More, Done, Irregular };
    // Room for `n` more bytes after those held; Scan(got, last) then reads the `got` bytes put there (`last`:
    // the part ends after them).
    char* Room(size_t n);
    State Scan(size_t got, bool last);

  private:
    enum class Phase { Start, Prolog, Content, Epilog };
    enum class Step { Done, More, Irregular };
    struct Open {
        std::string raw;   // the name as the tag writes it (prefix:local)
        std::string name;  // as the events name it, under the bindings of `generation`
        uint64_t generation = UINT64_MAX;
        size_t bindings = 0;  // the namespace bindings the element declared
    };
    struct Binding {
        std::string prefix;  // empty: the default namespace
        std::string uri;
    };
    // The most attributes of one element read (no worksheet element has more than a dozen).
    static constexpr size_t kMostAttributes = 32;
    friend class PlainPairs;
    static constexpr size_t kInPlace = SIZE_MAX;
    struct Attribute {
        size_t name, nameSize, colon, value, valueSize;
        size_t nameAt, valueAt;  // where names_ holds the name and value as handed over, or kInPlace
        bool entities;           // the value holds an entity
        bool declares;           // xmlns or xmlns:prefix
    };

    Step Declaration(size_t& at, bool last);
    Step StartTag(size_t& at, bool last);
    bool PlainStartTag(size_t& at, Step& step);
    // The element begun by the plain tag [at, i) when it is a unit (PlainXmlSink::Unit): handed over, and
    // `at` set past it. False, having handed nothing over, for any other.
    bool Unit(size_t& at, size_t i, std::string_view raw, size_t count);
    // The Open of depth `depth` named `raw` (its colon at `colon`, npos for none), holding `bindings`
    // declarations; `again` when it is named as the element before there was. False when the name cannot be
    // expanded.
    [[gnu::always_inline]] bool OpenName(size_t depth, std::string_view raw, size_t colon, size_t bindings,
                                         bool& again);
    // The same for a name without a prefix (always expanded); whether it is named as the element before.
    [[gnu::always_inline]] bool OpenPlain(size_t depth, std::string_view raw);
    // Closes the names and values of the first `count` attributes of a plain tag by a null each, and lists
    // them in views_.
    [[gnu::always_inline]] void PlainViews(size_t count);
    Step EndTag(size_t& at, bool last);
    Step Characters(size_t& at, bool last);
    Step Outside(size_t& at, bool last);
    // Scans a name from `at`; false when none stands there.
    [[gnu::always_inline]] bool Name(size_t& at, size_t& colon) const;
    // The namespace the prefix names; nullptr when none is bound.
    const std::string* Uri(std::string_view prefix) const;
    // Appends to `out` the name of the events for `raw` (colon: where its prefix ends, or npos); false for a
    // prefix that is not bound.
    bool Expand(std::string_view raw, size_t colon, bool element, std::string& out) const;
    bool Decode(size_t at, size_t size, std::string& out) const;
    Step Committed(size_t& at, size_t next);

    PlainXmlSink& sink_;
    std::string buf_;
    size_t begin_ = 0, end_ = 0;  // the bytes held and not yet read
    Phase phase_ = Phase::Start;
    std::vector<Open> open_;
    size_t depth_ = 0;  // of open_, the elements open
    std::vector<Binding> bindings_;
    uint64_t generation_ = 0;  // changes with every binding declared or left
    std::array<Attribute, kMostAttributes> attributes_;
    std::string names_;  // attributes' names and values written out, each closed by a null
    std::array<const char*, 2 * kMostAttributes + 1> pairs_;
    std::array<PlainAttribute, kMostAttributes> views_;
};

}  // namespace zentio
