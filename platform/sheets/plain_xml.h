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
// local name; attributes are name, value, name, value, ..., null, namespace declarations left out. An
// element's name is handed over as the id the sink gives it (NameId), asked for once where elements of one
// name follow one another.
class PlainXmlSink {
  public:
    virtual ~PlainXmlSink() = default;
    // The id of the element name `full`: the same for the same name throughout the part.
    virtual uint32_t NameId(std::string_view full) = 0;
    virtual void Prefix(const char* prefix) = 0;  // a prefix declared on the element that starts next
    virtual void Start(uint32_t name, const char** attributes) = 0;
    virtual void End(uint32_t name) = 0;
    virtual void Text(std::string_view text) = 0;
    // An element that wraps one element of text and nothing else, the three in the plain form and held
    // whole: nearly every cell of a worksheet (<c r="B7" s="3" t="s"><v>12</v></c>) and every shared text
    // (<si><t>Ann</t></si>). `outer` begins with the `count` attributes and holds `inner`, which begins
    // without any and holds `text` (empty for none); both end. It stands for those events, and hands them
    // over one by one unless the sink takes it at once.
    virtual void WrappedText(uint32_t outer, const PlainAttribute* attributes, size_t count, uint32_t inner,
                             std::string_view text);
};

// The attributes of a plain tag as Start takes them: name, value, ..., null.
class PlainPairs {
  public:
    PlainPairs(const PlainAttribute* attributes, size_t count);
    const char** Get() { return pairs_.data(); }
    // Writes the `count` attributes to `out` in that form (2 * count + 1 places).
    static void Fill(const PlainAttribute* attributes, size_t count, const char** out);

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
    // The place for `n` more bytes after those held (and the null after them); Scan(got, last) then reads the
    // `got` bytes put there (`last`: the part ends after them).
    char* InputArea(size_t n);
    State Scan(size_t got, bool last);

  private:
    enum class Phase { Start, Prolog, Content, Epilog };
    enum class Step { Done, More, Irregular };
    struct Open {
        std::string raw;  // the name as the tag writes it (prefix:local)
        // The id of its name as the events name it (kNoId until the sink gives it), under the bindings of
        // `bindingsSeen`: an element of the same raw name after it at its depth has the same id while the
        // bindings have not changed.
        uint32_t id = kNoId;
        uint64_t bindingsSeen = UINT64_MAX;
        size_t bindings = 0;  // the namespace bindings the element declared
    };
    static constexpr uint32_t kNoId = UINT32_MAX;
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
    [[gnu::always_inline]] bool PlainTag(size_t at, std::string_view& raw, size_t& end, size_t& count,
                                         bool& empty);
    [[gnu::always_inline]] bool NamedTwice(size_t count) const;
    // The element begun by the plain tag [at, i) when it wraps one element of text
    // (PlainXmlSink::WrappedText): handed over, and `at` set past it. False, having handed nothing over, for
    // any other.
    bool WrappedText(size_t& at, size_t i, std::string_view raw, size_t count);
    Step Begin(size_t& at, size_t i, std::string_view raw, size_t colon, size_t count, size_t declared,
               bool empty);
    // The Open of depth `depth` named `raw` (its colon at `colon`, npos for none), holding `bindings`
    // declarations: its id kept where it is named as the element before there was, else kNoId and the name
    // written out in `expanded_`. False when the name cannot be expanded.
    [[gnu::always_inline]] bool OpenName(size_t depth, std::string_view raw, size_t colon, size_t bindings);
    // The id of the Open of depth `depth`, asked of the sink where OpenName left it without one.
    [[gnu::always_inline]] uint32_t IdOf(size_t depth);
    // The same for a name without a prefix (always expanded): its id.
    [[gnu::always_inline]] uint32_t OpenPlain(size_t depth, std::string_view raw);
    // Closes the names and values of the first `count` attributes by a null each where they stand in the
    // tag, and lists those handed over (a namespace declaration is not) in views_, where they stand or as
    // names_ writes them out; how many.
    [[gnu::always_inline]] size_t HandedOver(size_t count);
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
    // The element open last ends; what is read goes on at `next`.
    Step EndOpenElement(size_t& at, size_t next);

    PlainXmlSink& sink_;
    std::string buf_;
    size_t begin_ = 0, end_ = 0;  // the bytes held and not yet read
    Phase phase_ = Phase::Start;
    std::vector<Open> open_;
    size_t depth_ = 0;  // of open_, the elements open
    std::vector<Binding> bindings_;
    uint64_t bindingsChanged_ = 0;  // counts every change of the bindings: one declared or left
    std::array<Attribute, kMostAttributes> attributes_;
    std::string names_;     // attributes' names and values written out, each closed by a null
    std::string expanded_;  // the name of an element as the events name it, while its id is asked for
    std::array<const char*, 2 * kMostAttributes + 1> pairs_;
    std::array<PlainAttribute, kMostAttributes> views_;
};

}  // namespace zentio
