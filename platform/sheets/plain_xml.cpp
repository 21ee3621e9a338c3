// The scanner of worksheets in plain XML (plain_xml.h).
#include "platform/sheets/plain_xml.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace zentio {

namespace {

constexpr std::string_view kXmlUri = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view kXmlnsUri = "http://www.w3.org/2000/xmlns/";

enum ByteClass : uint8_t {
    kPlainText = 1,  // text as it stands: printable ASCII but < & ], tab and line feed
    kAttrValue = 2,  // an attribute value as it stands: printable ASCII but < &
    kNameStart = 4,
    kNameChar = 8,
    kSpace = 16,  // white space read here: space, tab, line feed (a carriage return is left to the library)
    kInDoubleQuotes = 32,  // an attribute value between double quotes as it stands: kAttrValue but "
    kInSingleQuotes = 64,  // and between single quotes: kAttrValue but '
    kLocalChar = 128,      // kNameChar but the colon
};
// A null is of no class: the byte after those held is one (PlainXml::Scan), so that a loop over the bytes of
// one class stops there without counting them.

constexpr std::array<uint8_t, 256> MakeClasses() {
    std::array<uint8_t, 256> t{};
    for (int c = 0x20; c < 0x80; ++c) {
        if (c != '<' && c != '&' && c != ']') t[c] |= kPlainText;
        if (c != '<' && c != '&') t[c] |= kAttrValue;
        if (c != '<' && c != '&' && c != '"') t[c] |= kInDoubleQuotes;
        if (c != '<' && c != '&' && c != '\'') t[c] |= kInSingleQuotes;
    }
    t['\t'] |= kPlainText | kSpace;
    t['\n'] |= kPlainText | kSpace;
    t[' '] |= kSpace;
    for (int c = 'a'; c <= 'z'; ++c) t[c] |= kNameStart | kNameChar;
    for (int c = 'A'; c <= 'Z'; ++c) t[c] |= kNameStart | kNameChar;
    t['_'] |= kNameStart | kNameChar;
    for (int c = '0'; c <= '9'; ++c) t[c] |= kNameChar;
    t['.'] |= kNameChar;
    t['-'] |= kNameChar;
    for (int c = 0; c < 256; ++c) {
        if (t[c] & kNameChar) t[c] |= kLocalChar;
    }
    t[':'] |= kNameChar;
    return t;
}
constexpr std::array<uint8_t, 256> kClasses = MakeClasses();

inline bool Is(char c, uint8_t what) {
    return (kClasses[static_cast<unsigned char>(c)] & what) != 0;
}

// The length of the UTF-8 letter at `s` of `n` bytes held; 0 when it is no letter XML allows (a byte out of
// place, an overlong form, a surrogate, past U+10FFFF, U+FFFE or U+FFFF), SIZE_MAX when its bytes run past
// those held.
size_t Utf8Letter(const unsigned char* s, size_t n) {
    const unsigned c = s[0];
    size_t length;
    unsigned low = 0x80, high = 0xBF;  // the second byte's range
    if (c < 0xC2) return 0;
    if (c < 0xE0) {
        length = 2;
    } else if (c < 0xF0) {
        length = 3;
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;
    } else if (c < 0xF5) {
        length = 4;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        if (i >= n) return SIZE_MAX;
        const unsigned b = s[i];
        if (i == 1 ? (b < low || b > high) : (b < 0x80 || b > 0xBF)) return 0;
    }
    if (c == 0xEF && s[1] == 0xBF && s[2] >= 0xBE) return 0;
    return length;
}

// The letter one of XML's five entities at `s` stands for, and its length; 0 for anything else.
char Entity(std::string_view s, size_t& length) {
    struct Known {
        std::string_view name;
        char letter;
    };
    static constexpr Known kKnown[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    for (const Known& k : kKnown) {
        if (s.substr(0, k.name.size()) == k.name) {
            length = k.name.size();
            return k.letter;
        }
    }
    return 0;
}

constexpr size_t kLongestEntity = 6;  // &quot;

// Whether the `n` bytes at `a` and `b` are the same: an element's name is a few letters, compared in place.
inline bool SameBytes(const char* a, const char* b, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

}  // namespace

void PlainXmlSink::WrappedText(uint32_t outer, const PlainAttribute* attributes, size_t count, uint32_t inner,
                               std::string_view text) {
    const char* none[] = {nullptr};
    Start(outer, PlainPairs(attributes, count).Get());
    Start(inner, none);
    if (!text.empty()) Text(text);
    End(inner);
    End(outer);
}

PlainPairs::PlainPairs(const PlainAttribute* attributes, size_t count) {
    static_assert(std::tuple_size_v<decltype(pairs_)> == 2 * PlainXml::kMostAttributes + 1);
    Fill(attributes, count, pairs_.data());
}

void PlainPairs::Fill(const PlainAttribute* attributes, size_t count, const char** out) {
    size_t n = 0;
    for (size_t x = 0; x < count; ++x) {
        out[n++] = attributes[x].name.data();
        out[n++] = attributes[x].value.data();
    }
    out[n] = nullptr;
}

PlainXml::PlainXml(PlainXmlSink& sink) : sink_(sink) {
    bindings_.push_back({"xml", std::string(kXmlUri)});
}

char* PlainXml::InputArea(size_t n) {
    if (begin_ > 0) {
        std::memmove(buf_.data(), buf_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    if (buf_.size() < end_ + n + 1) buf_.resize(end_ + n + 1);  // and the null after the bytes held
    return buf_.data() + end_;
}

PlainXml::State PlainXml::Scan(size_t got, bool last) {
    end_ += got;
    buf_[end_] = '\0';
    size_t at = begin_;
    while (at < end_) {
        Step step;
        if (phase_ == Phase::Start) {
            step = Declaration(at, last);
        } else if (phase_ != Phase::Content) {
            step = Outside(at, last);
        } else if (buf_[at] != '<') {
            step = Characters(at, last);
        } else if (at + 1 >= end_) {
            step = Step::More;
        } else if (buf_[at + 1] == '/') {
            step = EndTag(at, last);
        } else {
            step = StartTag(at, last);
        }
        if (step == Step::Irregular) return State::Irregular;
        if (step == Step::More) break;
    }
    begin_ = at;
    if (!last) return end_ - begin_ > kLongestTag ? State::Irregular : State::More;
    return phase_ == Phase::Epilog && begin_ == end_ ? State::Done : State::Irregular;
}

// An XML declaration of version 1.0 in UTF-8, standalone or not, or none.
PlainXml::Step PlainXml::Declaration(size_t& at, bool last) {
    constexpr std::string_view kOpen = "<?xml";
    const std::string_view held(buf_.data() + at, end_ - at);
    if (held.size() <= kOpen.size() && !last) return Step::More;
    if (held.substr(0, kOpen.size()) != kOpen) {
        phase_ = Phase::Prolog;
        return Step::Done;
    }
    if (held.size() == kOpen.size() || !Is(held[kOpen.size()], kSpace)) return Step::Irregular;
    const size_t close = held.find("?>");
    if (close == std::string_view::npos) return last ? Step::Irregular : Step::More;
    std::string_view rest = held.substr(kOpen.size(), close - kOpen.size());
    // One pseudo-attribute `name` after white space; false when it stands otherwise.
    const auto take = [&rest](std::string_view name, std::string_view& value) {
        size_t i = 0;
        while (i < rest.size() && Is(rest[i], kSpace)) ++i;
        if (i == 0 || rest.substr(i, name.size()) != name) return false;
        i += name.size();
        while (i < rest.size() && Is(rest[i], kSpace)) ++i;
        if (i >= rest.size() || rest[i] != '=') return false;
        ++i;
        while (i < rest.size() && Is(rest[i], kSpace)) ++i;
        if (i >= rest.size() || (rest[i] != '"' && rest[i] != '\'')) return false;
        const size_t close = rest.find(rest[i], i + 1);
        if (close == std::string_view::npos) return false;
        value = rest.substr(i + 1, close - i - 1);
        rest.remove_prefix(close + 1);
        return true;
    };
    std::string_view value;
    if (!take("version", value) || value != "1.0") return Step::Irregular;
    if (take("encoding", value)) {
        if (value.size() != 5) return Step::Irregular;
        for (size_t i = 0; i < value.size(); ++i) {
            const char c =
                value[i] >= 'A' && value[i] <= 'Z' ? static_cast<char>(value[i] - 'A' + 'a') : value[i];
            if (c != "utf-8"[i]) return Step::Irregular;
        }
    }
    if (take("standalone", value) && value != "yes" && value != "no") return Step::Irregular;
    for (const char c : rest) {
        if (!Is(c, kSpace)) return Step::Irregular;
    }
    at += close + 2;
    phase_ = Phase::Prolog;
    return Step::Done;
}

// Before the root element and after it: white space only, and the root element's tag.
PlainXml::Step PlainXml::Outside(size_t& at, bool last) {
    while (Is(buf_[at], kSpace)) ++at;
    if (at == end_) return Step::Done;
    if (buf_[at] != '<' || phase_ == Phase::Epilog) return Step::Irregular;
    if (at + 1 >= end_) return last ? Step::Irregular : Step::More;
    if (!Is(buf_[at + 1], kNameStart)) return Step::Irregular;
    phase_ = Phase::Content;
    return StartTag(at, last);
}

inline bool PlainXml::Name(size_t& at, size_t& colon) const {
    colon = std::string::npos;
    if (!Is(buf_[at], kNameStart)) return false;
    size_t i = at + 1;
    while (Is(buf_[i], kNameChar)) {
        if (buf_[i] == ':') {
            // One colon, between a prefix and a local name, each beginning as a name begins ("p:" and
            // "p:-x" name nothing).
            if (colon != std::string::npos) return false;
            colon = i - at;
            if (i + 1 < end_ && !Is(buf_[i + 1], kNameStart)) return false;
        }
        ++i;
    }
    at = i;
    return true;
}

const std::string* PlainXml::Uri(std::string_view prefix) const {
    for (size_t i = bindings_.size(); i-- > 0;) {
        if (bindings_[i].prefix == prefix) return &bindings_[i].uri;
    }
    return nullptr;
}

bool PlainXml::Expand(std::string_view raw, size_t colon, bool element, std::string& out) const {
    if (colon == std::string::npos) {
        if (element) {
            if (const std::string* uri = Uri("")) {
                out += *uri;
                out += kSeparator;
            }
        }
        out += raw;
        return true;
    }
    const std::string_view prefix = raw.substr(0, colon);
    const std::string* uri = prefix == "xmlns" ? nullptr : Uri(prefix);
    if (!uri) return false;
    out += *uri;
    out += kSeparator;
    out += raw.substr(colon + 1);
    out += kSeparator;
    out += prefix;
    return true;
}

bool PlainXml::Decode(size_t at, size_t size, std::string& out) const {
    const std::string_view value(buf_.data() + at, size);
    size_t from = 0;
    for (size_t amp = value.find('&'); amp != std::string_view::npos; amp = value.find('&', from)) {
        out.append(value.substr(from, amp - from));
        size_t length = 0;
        const char letter = Entity(value.substr(amp), length);
        if (letter == 0) return false;
        out += letter;
        from = amp + length;
    }
    out.append(value.substr(from));
    return true;
}

// Text up to the next tag: handed over as it stands, an entity as the letter it names.
PlainXml::Step PlainXml::Characters(size_t& at, bool last) {
    const char* b = buf_.data();
    size_t i = at;
    bool more = false;  // the bytes held end inside a letter, an entity or a "]]>"
    for (;;) {
        while (Is(b[i], kPlainText)) ++i;
        if (i >= end_) break;
        const auto c = static_cast<unsigned char>(b[i]);
        if (c == '<' || c == '&') break;
        if (c == ']') {
            if (i + 2 >= end_ && !last) {
                more = true;
                break;
            }
            if (i + 2 < end_ && b[i + 1] == ']' && b[i + 2] == '>') return Step::Irregular;
            ++i;
            continue;
        }
        if (c < 0x80) return Step::Irregular;  // a control character or a carriage return
        const size_t length = Utf8Letter(reinterpret_cast<const unsigned char*>(b + i), end_ - i);
        if (length == 0 || (length == SIZE_MAX && last)) return Step::Irregular;
        if (length == SIZE_MAX) {
            more = true;
            break;
        }
        i += length;
    }
    if (i > at) sink_.Text(std::string_view(b + at, i - at));
    at = i;
    if (more) return Step::More;
    if (at < end_ && b[at] == '&') {
        const std::string_view rest(b + at, std::min(end_ - at, kLongestEntity));
        size_t length = 0;
        const char letter = Entity(rest, length);
        if (letter == 0) {
            return !last && rest.size() < kLongestEntity && rest.find(';') == std::string_view::npos
                       ? Step::More
                       : Step::Irregular;
        }
        sink_.Text(std::string_view(&letter, 1));
        at += length;
    }
    return Step::Done;
}

// A tag as nearly every one of a worksheet is written: its name and its attributes' names without a prefix,
// one or more spaces between them, "=" right after a name, and values without an entity, declaring no
// namespace (<c r="B7" s="3" t="s">, <v>), held whole. Sets its name, `end` past it, the attributes in
// attributes_ and whether it is empty; false for any other tag, and for one the bytes held end inside, which
// the general reading reads from its start.
inline bool PlainXml::PlainTag(size_t at, std::string_view& raw, size_t& end, size_t& count, bool& empty) {
    const char* b = buf_.data();
    size_t i = at + 1;
    if (!Is(b[i], kNameStart)) return false;
    ++i;
    while (Is(b[i], kLocalChar)) ++i;
    raw = std::string_view(b + at + 1, i - at - 1);
    count = 0;
    for (;;) {
        const size_t before = i;
        while (Is(b[i], kSpace)) ++i;
        if (b[i] == '>') {
            ++i;
            empty = false;
            break;
        }
        if (b[i] == '/') {
            // The null after the bytes held is no '>'.
            if (b[i + 1] != '>') return false;
            i += 2;
            empty = true;
            break;
        }
        if (i == before || count == kMostAttributes || !Is(b[i], kNameStart)) return false;
        Attribute& a = attributes_[count];
        a.name = i++;
        while (Is(b[i], kLocalChar)) ++i;
        a.nameSize = i - a.name;
        if (b[i] != '=') return false;
        const char quote = b[++i];
        if (quote != '"' && quote != '\'') return false;
        const uint8_t plain = quote == '"' ? kInDoubleQuotes : kInSingleQuotes;
        a.value = ++i;
        while (Is(b[i], plain)) ++i;
        if (b[i] != quote) return false;
        a.valueSize = i - a.value;
        ++i;
        if (a.nameSize == 5 && std::memcmp(b + a.name, "xmlns", 5) == 0) return false;
        a.colon = std::string::npos;
        a.nameAt = a.valueAt = kInPlace;
        a.entities = a.declares = false;
        ++count;
    }
    end = i;
    return true;
}

// Whether two of the first `count` attributes are written with one name.
inline bool PlainXml::NamedTwice(size_t count) const {
    const char* b = buf_.data();
    for (size_t x = 0; count > 1 && x < count; ++x) {
        const Attribute& a = attributes_[x];
        for (size_t y = x + 1; y < count; ++y) {
            const Attribute& other = attributes_[y];
            if (a.nameSize == other.nameSize && SameBytes(b + a.name, b + other.name, a.nameSize))
                return true;
        }
    }
    return false;
}

inline bool PlainXml::OpenName(size_t depth, std::string_view raw, size_t colon, size_t bindings) {
    if (depth == open_.size()) open_.emplace_back();
    Open& open = open_[depth];
    open.bindings = bindings;
    if (open.bindingsSeen == bindingsChanged_ && open.raw.size() == raw.size() &&
        SameBytes(open.raw.data(), raw.data(), raw.size())) {
        return true;
    }
    expanded_.clear();
    if (!Expand(raw, colon, true, expanded_)) return false;
    open.raw.assign(raw);
    open.bindingsSeen = bindingsChanged_;
    open.id = kNoId;
    return true;
}

inline uint32_t PlainXml::IdOf(size_t depth) {
    Open& open = open_[depth];
    if (open.id == kNoId) open.id = sink_.NameId(expanded_);
    return open.id;
}

inline uint32_t PlainXml::OpenPlain(size_t depth, std::string_view raw) {
    OpenName(depth, raw, std::string::npos, 0);  // a name without a prefix is always named
    return IdOf(depth);
}

inline size_t PlainXml::HandedOver(size_t count) {
    char* b = buf_.data();
    size_t n = 0;
    for (size_t x = 0; x < count; ++x) {
        const Attribute& a = attributes_[x];
        if (a.declares) continue;
        b[a.name + a.nameSize] = '\0';
        b[a.value + a.valueSize] = '\0';
        views_[n++] = {a.nameAt == kInPlace ? std::string_view(b + a.name, a.nameSize)
                                            : std::string_view(names_.data() + a.nameAt),
                       a.valueAt == kInPlace ? std::string_view(b + a.value, a.valueSize)
                                             : std::string_view(names_.data() + a.valueAt)};
    }
    return n;
}

// After the start tag [at, i) of an element named `raw`: "<inner>", text without an entity, a "]", a
// control character or a carriage return, "</inner>" and "</raw>", all held. The inner name has no prefix,
// as `raw` has none.
bool PlainXml::WrappedText(size_t& at, size_t i, std::string_view raw, size_t count) {
    const char* b = buf_.data();
    if (b[i] != '<' || !Is(b[i + 1], kNameStart)) return false;
    size_t j = i + 2;
    while (Is(b[j], kLocalChar)) ++j;
    if (b[j] != '>' || j - i > kLongestTag) return false;
    const std::string_view inner(b + i + 1, j - i - 1);
    const size_t text = ++j;
    for (;;) {
        while (Is(b[j], kPlainText)) ++j;
        if (static_cast<unsigned char>(b[j]) < 0x80) break;
        const size_t length = Utf8Letter(reinterpret_cast<const unsigned char*>(b + j), end_ - j);
        if (length == 0 || length == SIZE_MAX) return false;
        j += length;
    }
    const size_t textEnd = j;
    // The null after the bytes held is no '<', and no '/' right after one.
    if (b[j] != '<' || b[j + 1] != '/') return false;
    j += 2;
    if (end_ - j < inner.size() + raw.size() + 4) return false;
    if (!SameBytes(b + j, inner.data(), inner.size()) || b[j + inner.size()] != '>') return false;
    j += inner.size() + 1;
    if (b[j] != '<' || b[j + 1] != '/' || !SameBytes(b + j + 2, raw.data(), raw.size()) ||
        b[j + 2 + raw.size()] != '>') {
        return false;
    }
    j += raw.size() + 3;

    const uint32_t outer = OpenPlain(depth_, raw);
    const uint32_t innerId = OpenPlain(depth_ + 1, inner);
    const size_t n = HandedOver(count);
    at = j;
    if (depth_ == 0) phase_ = Phase::Epilog;
    sink_.WrappedText(outer, views_.data(), n, innerId, std::string_view(b + text, textEnd - text));
    return true;
}

// A start tag, read whole before anything of it is handed over. A plain tag (PlainTag) is read in one pass;
// any other by the general reading, which reads every form and finds every fault. Both check the tag alike
// and hand it over by the same steps.
PlainXml::Step PlainXml::StartTag(size_t& at, bool last) {
    char* b = buf_.data();
    size_t i, count, colon = std::string::npos, declared = 0;
    bool empty;
    std::string_view raw;
    if (PlainTag(at, raw, i, count, empty)) {
        if (i - at > kLongestTag || NamedTwice(count)) return Step::Irregular;
        if (!empty && WrappedText(at, i, raw, count)) return Step::Done;
        return Begin(at, i, raw, colon, count, declared, empty);
    }
    // Where the bytes held end inside the tag, it is read again when more are held.
    const Step cut = last ? Step::Irregular : Step::More;
    i = at + 1;
    if (!Name(i, colon)) return Step::Irregular;
    if (i >= end_) return cut;
    raw = std::string_view(b + at + 1, i - at - 1);
    count = 0;
    bool declares = false;
    bool special = false;  // an attribute declares a namespace, has a prefix or holds an entity
    for (;;) {
        const size_t before = i;
        while (Is(b[i], kSpace)) ++i;
        if (i >= end_) return cut;
        if (b[i] == '>') {
            ++i;
            empty = false;
            break;
        }
        if (b[i] == '/') {
            if (i + 1 >= end_) return cut;
            if (b[i + 1] != '>') return Step::Irregular;
            i += 2;
            empty = true;
            break;
        }
        if (i == before || count == kMostAttributes) return Step::Irregular;
        Attribute& a = attributes_[count];
        a.name = i;
        if (!Name(i, a.colon)) return Step::Irregular;
        if (i >= end_) return cut;
        a.nameSize = i - a.name;
        while (Is(b[i], kSpace)) ++i;
        if (i >= end_) return cut;
        if (b[i] != '=') return Step::Irregular;
        ++i;
        while (Is(b[i], kSpace)) ++i;
        if (i >= end_) return cut;
        const char quote = b[i];
        if (quote != '"' && quote != '\'') return Step::Irregular;
        a.value = ++i;
        a.entities = false;
        const uint8_t plain = quote == '"' ? kInDoubleQuotes : kInSingleQuotes;
        for (;;) {
            while (Is(b[i], plain)) ++i;
            if (i >= end_) return cut;
            if (b[i] == quote) break;
            if (b[i] != '&') return Step::Irregular;
            a.entities = true;
            ++i;
        }
        a.valueSize = i - a.value;
        ++i;
        a.declares =
            a.nameSize >= 5 && std::memcmp(b + a.name, "xmlns", 5) == 0 && (a.nameSize == 5 || a.colon == 5);
        a.nameAt = a.valueAt = kInPlace;
        declares |= a.declares;
        special |= a.declares || a.colon != std::string::npos || a.entities;
        ++count;
    }

    // The whole tag is held: checked and named before anything of it is handed over.
    if (i - at > kLongestTag || NamedTwice(count)) return Step::Irregular;
    const auto nameOf = [b](const Attribute& a) { return std::string_view(b + a.name, a.nameSize); };
    if (declares) {
        for (size_t x = 0; x < count; ++x) {
            const Attribute& a = attributes_[x];
            if (!a.declares) continue;
            Binding binding;
            if (a.nameSize > 5) binding.prefix = std::string(nameOf(a).substr(6));
            if (!Decode(a.value, a.valueSize, binding.uri)) return Step::Irregular;
            if (binding.prefix == "xml" || binding.prefix == "xmlns" || binding.uri.empty() ||
                binding.uri == kXmlUri || binding.uri == kXmlnsUri) {
                return Step::Irregular;
            }
            bindings_.push_back(std::move(binding));
            ++declared;
        }
        ++bindingsChanged_;
    }
    // An attribute without a prefix and entities is handed over where it stands, closed by a null where its
    // "=" or its closing quote stood (once the tag is read whole); any other is written out in names_.
    names_.clear();
    size_t prefixed = 0;
    for (size_t x = 0; special && x < count; ++x) {
        Attribute& a = attributes_[x];
        if (a.declares) continue;
        if (a.colon != std::string::npos) {
            a.nameAt = names_.size();
            if (!Expand(nameOf(a), a.colon, false, names_)) return Step::Irregular;
            names_ += '\0';
            ++prefixed;
        }
        if (a.entities) {
            a.valueAt = names_.size();
            if (!Decode(a.value, a.valueSize, names_)) return Step::Irregular;
            names_ += '\0';
        }
    }
    // Two names of one namespace and local name under two prefixes are one attribute twice.
    if (prefixed > 1) {
        const auto expanded = [this](const Attribute& a) {
            const std::string_view name(names_.data() + a.nameAt);
            return name.substr(0, name.find(kSeparator, name.find(kSeparator) + 1));
        };
        for (size_t x = 0; x < count; ++x) {
            if (attributes_[x].declares || attributes_[x].nameAt == kInPlace) continue;
            for (size_t y = x + 1; y < count; ++y) {
                if (attributes_[y].declares || attributes_[y].nameAt == kInPlace) continue;
                if (expanded(attributes_[x]) == expanded(attributes_[y])) return Step::Irregular;
            }
        }
    }
    return Begin(at, i, raw, colon, count, declared, empty);
}

// The element of the start tag [at, i) begins: named, its prefixes declared and its attributes handed over;
// an empty one ends at once.
PlainXml::Step PlainXml::Begin(size_t& at, size_t i, std::string_view raw, size_t colon, size_t count,
                               size_t declared, bool empty) {
    if (!OpenName(depth_, raw, colon, declared)) return Step::Irregular;
    const size_t n = HandedOver(count);
    PlainPairs::Fill(views_.data(), n, pairs_.data());
    for (size_t d = bindings_.size() - declared; d < bindings_.size(); ++d) {
        if (!bindings_[d].prefix.empty()) sink_.Prefix(bindings_[d].prefix.c_str());
    }
    const uint32_t id = IdOf(depth_);
    ++depth_;
    sink_.Start(id, pairs_.data());
    at = i;
    if (empty) return EndOpenElement(at, at);
    return Step::Done;
}

PlainXml::Step PlainXml::EndTag(size_t& at, bool last) {
    // The end tag written as "</name>" of the element open last, as nearly every one is.
    if (depth_ != 0) {
        const std::string& open = open_[depth_ - 1].raw;
        const size_t close = at + 2 + open.size();
        if (close < end_ && buf_[close] == '>' && SameBytes(buf_.data() + at + 2, open.data(), open.size()))
            return EndOpenElement(at, close + 1);
    }
    const Step cut = last ? Step::Irregular : Step::More;
    size_t i = at + 2, colon;
    if (!Name(i, colon)) return i >= end_ ? cut : Step::Irregular;
    const std::string_view raw(buf_.data() + at + 2, i - at - 2);
    while (Is(buf_[i], kSpace)) ++i;
    if (i >= end_) return cut;
    if (buf_[i] != '>' || depth_ == 0 || open_[depth_ - 1].raw != raw) return Step::Irregular;
    return EndOpenElement(at, i + 1);
}

// The element open last ends; what is read goes on at `next`.
PlainXml::Step PlainXml::EndOpenElement(size_t& at, size_t next) {
    const Open& open = open_[--depth_];
    if (open.bindings != 0) {
        bindings_.resize(bindings_.size() - open.bindings);
        ++bindingsChanged_;
    }
    at = next;
    if (depth_ == 0) phase_ = Phase::Epilog;
    sink_.End(open.id);
    return Step::Done;
}

}  // namespace zentio
