// The zip container and the XML parts of .xlsx, .xlsm and .ods workbooks (zip_package.h).
#include "platform/sheets/zip_package.h"

#include <expat.h>
#include <zip.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <unordered_set>

#include "platform/sheets/file_ends_early.h"
#include "platform/sheets/inflater.h"
#include "platform/sheets/plain_xml.h"

namespace zentio {

namespace {

// Expat joins a namespace and a local name with this character; XML 1.0 allows it in neither. The scanner
// of plain XML names them alike.
constexpr char kNsSeparator = '\x01';
static_assert(kNsSeparator == PlainXml::kSeparator);

// What a part may inflate to at most, however its header reads: deflate cannot expand data more than about
// 1032 times, so more than that for the whole file is damage, or a file made to exhaust memory.
uint64_t InflateLimit(uint64_t fileSize) {
    return fileSize * 1100 + 65536;
}

// The namespace of `uri`; `known` is set to the program's own copy of a namespace it knows.
XmlNs NamespaceOf(std::string_view uri, std::string_view* known = nullptr) {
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
        if (k.uri == uri) {
            if (known) *known = k.uri;
            return k.ns;
        }
    }
    return XmlNs::Other;
}

// Expat names a name in a namespace "uri<sep>local<sep>prefix" (without "<sep>prefix" when it has none), so
// that names of one namespace under two prefixes are two names, as they are in its own tables.
XmlName SplitName(std::string_view full, std::string_view* known = nullptr) {
    const size_t sep = full.find(kNsSeparator);
    if (sep == std::string_view::npos) return {XmlNs::None, full};
    const std::string_view rest = full.substr(sep + 1);
    return {NamespaceOf(full.substr(0, sep), known), rest.substr(0, rest.find(kNsSeparator))};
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
struct Session final : PlainXmlSink {
    XML_Parser parser = nullptr;
    XmlHandler* handler = nullptr;
    std::string_view part;
    Allowance* allowance = nullptr;
    std::exception_ptr error;
    // The distinct names the parser has met (it keeps each in its tables until the part is read), and what
    // they have taken from the allowance, given back when the part is read.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_set<std::string, NameHash, std::equal_to<>> names;
    uint64_t namesHeld = 0, nameBytesHeld = 0;
    uint64_t depth = 0;      // elements begun and not ended
    uint64_t depthRoom = 0;  // the levels the allowance lets this part nest (checked there past them)
    uint64_t lastEvent = 0;  // where the last thing the parser reported began, in bytes of the part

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
    // A part names nearly every element in one namespace: the one of the element before is tried first.
    std::string_view lastUri;
    XmlNs lastNs = XmlNs::None;
    // Compared where expat's text stands, without measuring it first: a local name is a few letters.
    XmlName Split(const char* full) {
        const size_t n = lastUri.size();
        if (n != 0 && std::strncmp(full, lastUri.data(), n) == 0 && full[n] == kNsSeparator) {
            const char* local = full + n + 1;
            size_t size = 0;
            while (local[size] != '\0' && local[size] != kNsSeparator) ++size;
            return {lastNs, std::string_view(local, size)};
        }
        return SplitKnown(full);
    }
    XmlName SplitKnown(std::string_view full) {
        std::string_view known;
        const XmlName name = SplitName(full, &known);
        if (!known.empty()) {
            lastUri = known;
            lastNs = name.ns;
        }
        return name;
    }
    // A part repeats a few names over and over: the last met in each of a few slots is compared first.
    const std::string* recent[64] = {};
    // The names of one letter met (r, s and t of every cell), told at once.
    bool letters[128] = {};
    void Name(std::string_view name) {
        if (name.empty()) return;
        const auto first = static_cast<unsigned char>(name[0]);
        const bool letter = name.size() == 1 && first < std::size(letters);
        if (letter && letters[first]) return;
        const size_t slot = (name.size() * 31 + static_cast<unsigned char>(name.back()) * 7 +
                             static_cast<unsigned char>(name[name.size() / 2])) %
                            std::size(recent);
        if (recent[slot] && *recent[slot] == name) return;
        auto it = names.find(name);
        if (it == names.end()) {
            allowance->Take(Held::XmlNames);
            ++namesHeld;
            allowance->Take(Held::NameBytes, name.size());
            nameBytesHeld += name.size();
            it = names.emplace(name).first;
        }
        recent[slot] = &*it;
        if (letter) letters[first] = true;
    }
    void Name(const char* name) {
        const auto first = static_cast<unsigned char>(name[0]);
        if (first != 0 && first < std::size(letters) && name[1] == '\0' && letters[first]) return;
        Name(std::string_view(name));
    }
    ~Session() override {
        allowance->Give(Held::XmlNames, namesHeld);
        allowance->Give(Held::NameBytes, nameBytesHeld);
    }

    // The events.
    void Prefix(const char* prefix) override { Name("xmlns:" + std::string(prefix)); }
    // The name of the element begun last at each depth, as it was handed over and as it reads; the end of
    // an element reads the name of its beginning, and an element of the same name after it at its depth
    // (the scanner of plain XML tells) reads it again.
    struct Named {
        const char* full = nullptr;
        XmlName name;
    };
    std::vector<Named> named;
    void Start(const char* name, const char** attributes, bool again) override {
        if (++depth > depthRoom) allowance->Check(Held::Depth, depth);
        if (named.size() < depth) named.resize(depth);
        Named& n = named[depth - 1];
        if (!again || n.full != name) {
            Name(name);
            n = {name, Split(name)};
        }
        for (const char** a = attributes; a && a[0] && a[1]; a += 2) Name(a[0]);
        handler->Start(n.name, XmlAttributes(attributes));
    }
    void End(const char* name) override {
        const Named& n = named[--depth];
        if (n.full == name) {
            handler->End(n.name);
        } else {
            handler->End(Split(name));
        }
    }
    void Text(std::string_view text) override { handler->Text(text); }
    // Taken at once where the inner name was met at its depth before (so that it adds nothing to the names
    // held) and both depths are within the allowance's room; otherwise event by event, so that whatever is
    // refused is refused where it would be.
    void Unit(const char* outer, const PlainAttribute* attributes, size_t count, bool outerAgain,
              const char* inner, bool innerAgain, std::string_view text) override {
        if (depth + 2 > depthRoom || named.size() < depth + 2 || !innerAgain ||
            named[depth + 1].full != inner) {
            PlainXmlSink::Unit(outer, attributes, count, outerAgain, inner, innerAgain, text);
            return;
        }
        Named& n = named[depth];
        if (!outerAgain || n.full != outer) {
            Name(outer);
            n = {outer, Split(outer)};
        }
        for (size_t i = 0; i < count; ++i) Name(attributes[i].name.data());
        handler->Unit(n.name, XmlAttributes(attributes, count), named[depth + 1].name, text);
    }
};

void Install(Session& s) {
    XML_SetUserData(s.parser, &s);
    XML_SetElementHandler(
        s.parser,
        [](void* data, const XML_Char* name, const XML_Char** attributes) {
            Session::Guarded(data, [&](Session& s) { s.Start(name, attributes, false); });
        },
        [](void* data, const XML_Char* name) { Session::Guarded(data, [&](Session& s) { s.End(name); }); });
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

// A part's name as the package compares it: without case, and with a backslash taken for the slash between
// folders (some Windows tools write xl\worksheets\sheet1.xml, and spreadsheet programs open it).
std::string PartKey(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c == '\\') c = '/';
    }
    return out;
}

// A file that holds two whole packages one after the other (a copy or a download appended to an older
// file): the directory at the end of the file is the second package's, and its positions count from where
// that package begins, not from the start of the file; the bytes before it are the first package. Readers
// differ in which of the two they read, and which one was meant cannot be known: that is damage. Found
// from the record that ends the file: where the directory it names would stand if its positions counted
// from the start of the file, and where it does stand, right before that record.
void RefuseTwoPackages(const std::string& path, uint64_t fileSize) {
    constexpr uint64_t kEnd = 22, kLocator = 20, kEnd64 = 56;  // the end records of a package
    constexpr uint64_t kMostComment = 65535;
    const uint64_t tail = std::min(fileSize, kEnd + kMostComment + kLocator + kEnd64);
    std::string bytes(static_cast<size_t>(tail), '\0');
    std::ifstream in(path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(fileSize - tail));
    if (!in.read(bytes.data(), static_cast<std::streamsize>(tail))) return;  // libzip says what is wrong
    const auto u16 = [&](size_t at) {
        return static_cast<uint64_t>(static_cast<unsigned char>(bytes[at]) |
                                     (static_cast<unsigned char>(bytes[at + 1]) << 8));
    };
    const auto u32 = [&](size_t at) { return u16(at) | (u16(at + 2) << 16); };
    const auto u64 = [&](size_t at) { return u32(at) | (u32(at + 4) << 32); };
    const auto is = [&](size_t at, const char* signature) { return bytes.compare(at, 4, signature, 4) == 0; };
    // The end record whose comment runs to the end of the file.
    size_t end = std::string::npos;
    for (size_t at = bytes.size() >= kEnd ? bytes.size() - kEnd + 1 : 0; at-- > 0;) {
        if (is(at, "PK\5\6") && at + kEnd + u16(at + 20) == bytes.size()) {
            end = at;
            break;
        }
    }
    if (end == std::string::npos) return;
    uint64_t directory = u32(end + 16), directorySize = u32(end + 12);
    size_t directoryEnd = end;  // where the directory ends: at the end record, or at the Zip64 one
    if ((directory == 0xFFFFFFFF || directorySize == 0xFFFFFFFF) && end >= kLocator + kEnd64 &&
        is(end - kLocator, "PK\6\7") && is(end - kLocator - kEnd64, "PK\6\6")) {
        directoryEnd = end - kLocator - kEnd64;
        directorySize = u64(directoryEnd + 40);
        directory = u64(directoryEnd + 48);
    }
    const uint64_t stands = fileSize - tail + directoryEnd;  // where the directory ends in the file
    if (directory > UINT64_MAX - directorySize || directory + directorySize >= stands) return;
    // Bytes before the package: a second package only where both begin with an entry and the directory
    // stands where its positions, moved by those bytes, put it.
    const uint64_t before = stands - (directory + directorySize);
    char head[4] = {}, first[4] = {}, listed[4] = {};
    in.clear();
    in.seekg(0);
    in.read(head, 4);
    in.seekg(static_cast<std::streamoff>(before));
    in.read(first, 4);
    in.seekg(static_cast<std::streamoff>(before + directory));
    in.read(listed, 4);
    if (in && std::memcmp(head, "PK\3\4", 4) == 0 && std::memcmp(first, "PK\3\4", 4) == 0 &&
        (directorySize == 0 || std::memcmp(listed, "PK\1\2", 4) == 0)) {
        throw std::runtime_error("it holds two zip packages, one after the other");
    }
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

// ---- the container ----

// One part, inflated in chunks. It may give no more than the size its header declares, and that size no
// more than InflateLimit; a compressed size beyond the file itself is damage too. A deflated part of some
// size (a worksheet of more than a few hundred cells) is read as its compressed bytes and inflated by the
// Inflater, which checks its end as libzip checks a part it inflates; any other part, and every part where
// the Inflater is not available, is read through libzip.
class ZipPackage::PartStream {
  public:
    PartStream(zip* archive, uint64_t index, uint64_t fileSize, Allowance& allowance, std::string_view part,
               PartHolds holds)
        : part_(part), allowance_(allowance), holds_(holds) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive, index, 0, &st) != 0) Unpacks();
        const uint64_t wanted = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD;
        if ((st.valid & wanted) != wanted) Unpacks();
        if (st.comp_size > fileSize || st.size > InflateLimit(fileSize))
            throw std::runtime_error("a part of the file declares a size its data cannot hold");
        Inflate([&] { allowance_.Check(Held::Inflated, st.size); });
        // Spreadsheet programs store parts as they are or deflated; other methods are no workbook's.
        if (st.comp_method != ZIP_CM_STORE && st.comp_method != ZIP_CM_DEFLATE)
            throw std::runtime_error("its part " + part_ +
                                     " is compressed in a way no spreadsheet program uses");
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
            throw std::runtime_error("its part " + part_ + " is encrypted");
        left_ = st.size;
        const bool deflated = st.comp_method == ZIP_CM_DEFLATE && (st.valid & ZIP_STAT_CRC) &&
                              st.size >= Inflater::kLeastPart && Inflater::Available();
        file_ = zip_fopen_index(archive, index, deflated ? ZIP_FL_COMPRESSED : 0);
        if (!file_) Unpacks();
        if (deflated) inflater_ = std::make_unique<Inflater>(st.crc, &ReadCompressed, file_);
    }
    ~PartStream() { zip_fclose(file_); }
    PartStream(const PartStream&) = delete;
    PartStream& operator=(const PartStream&) = delete;

    // Up to `n` bytes into `buf`; 0 at the end of the part.
    size_t Read(void* buf, size_t n) {
        // One byte more than the part may still give tells a part that inflates beyond its size.
        const uint64_t ask = std::min<uint64_t>(n, left_ + 1);
        const int64_t got = inflater_ ? inflater_->Inflate(buf, ask) : zip_fread(file_, buf, ask);
        if (got < 0) Unpacks();
        if (static_cast<uint64_t>(got) > left_)
            throw std::runtime_error("its part " + part_ + " unpacks to more than its size says");
        Inflate([&] { allowance_.Take(Held::Inflated, static_cast<uint64_t>(got)); });
        left_ -= static_cast<uint64_t>(got);
        return static_cast<size_t>(got);
    }

  private:
    // Runs `take` (what the part inflates to, taken from the allowance): past the allowance, a part that
    // holds no sheets is named.
    template <typename F>
    void Inflate(F&& take) {
        try {
            take();
        } catch (const AllowanceExceeded&) {
            if (holds_ == PartHolds::Sheets) throw;
            throw AllowanceExceeded("its part " + part_ +
                                    " holds more XML than the program reads from one workbook (" +
                                    std::to_string(Allowance::Most(Held::Inflated) >> 30) + " GB)");
        }
    }

    // What libzip, zlib or the Inflater report of a part that does not inflate (a data error, a checksum that
    // differs, a stream cut short) is one thing to the operator.
    [[noreturn]] void Unpacks() const { throw std::runtime_error("its part " + part_ + " does not unpack"); }

    static int64_t ReadCompressed(void* file, void* buf, size_t n) {
        return zip_fread(static_cast<zip_file_t*>(file), buf, n);
    }

    std::string part_;
    Allowance& allowance_;
    PartHolds holds_;
    zip_file_t* file_ = nullptr;
    std::unique_ptr<Inflater> inflater_;
    uint64_t left_ = 0;
};

ZipPackage::ZipPackage(const std::string& path) {
    std::error_code ec;
    fileSize_ = std::filesystem::file_size(path, ec);
    if (ec) throw std::runtime_error(ec.message());
    RefuseTwoPackages(path, fileSize_);
    int code = 0;
    zip_ = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!zip_) {
        if (code == ZIP_ER_MEMORY) throw std::bad_alloc();
        if (code == ZIP_ER_OPEN || code == ZIP_ER_READ || code == ZIP_ER_SEEK)
            throw std::runtime_error("the file cannot be read");
        // A package lists its parts at its end: a file that begins as one and has no such list was cut short.
        constexpr std::string_view kToc =
            "its table of contents is missing or damaged (the file may be cut short)";
        if (code == ZIP_ER_NOZIP) EndsEarly(std::string(kToc));
        throw std::runtime_error(std::string(kToc));
    }
    try {
        IndexNames();
    } catch (...) {
        zip_discard(zip_);
        throw;
    }
}

void ZipPackage::IndexNames() {
    // The names of all entries (each at least 46 bytes of the file's central directory), as PartKey compares
    // them: two that differ only in case or in their slashes are two parts of one name.
    const zip_int64_t count = zip_get_num_entries(zip_, 0);
    index_.reserve(static_cast<size_t>(std::max<zip_int64_t>(count, 0)));
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(zip_, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (!name) throw std::runtime_error("its table of contents is damaged");
        index_.emplace_back(PartKey(name), static_cast<uint64_t>(i));
    }
    std::sort(index_.begin(), index_.end());
    const auto same = std::adjacent_find(index_.begin(), index_.end(),
                                         [](const auto& a, const auto& b) { return a.first == b.first; });
    if (same != index_.end()) {
        const char* name = zip_get_name(zip_, same->second, ZIP_FL_ENC_RAW);
        throw std::runtime_error("it holds two parts named \"" + std::string(name ? name : "") + "\"");
    }
}

ZipPackage::~ZipPackage() {
    zip_discard(zip_);
}

std::optional<uint64_t> ZipPackage::IndexOf(std::string_view part) const {
    const std::string key = PartKey(part);
    const auto it = std::lower_bound(index_.begin(), index_.end(), key,
                                     [](const auto& entry, const std::string& k) { return entry.first < k; });
    if (it == index_.end() || it->first != key) return std::nullopt;
    return it->second;
}

bool ZipPackage::Has(std::string_view part) const {
    return IndexOf(part).has_value();
}

std::optional<std::string> ZipPackage::ReadSmall(std::string_view part, size_t most) {
    const auto index = IndexOf(part);
    if (!index) return std::nullopt;
    PartStream in(zip_, *index, fileSize_, *allowance_, part, PartHolds::Other);
    std::string bytes(most + 1, '\0');
    size_t size = 0;
    while (size < bytes.size()) {
        const size_t got = in.Read(bytes.data() + size, bytes.size() - size);
        if (got == 0) break;
        size += got;
    }
    if (size > most) return std::nullopt;
    bytes.resize(size);
    return bytes;
}

bool ZipPackage::ParseXml(std::string_view part, XmlHandler& handler, PartHolds holds) {
    const auto index = IndexOf(part);
    if (!index) return false;
    PartStream in(zip_, *index, fileSize_, *allowance_, part, holds);
    const std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(
        XML_ParserCreateNS(nullptr, kNsSeparator), XML_ParserFree);
    if (!parser) throw std::bad_alloc();
    Session session;
    session.parser = parser.get();
    session.handler = &handler;
    session.part = part;
    session.allowance = allowance_.get();
    session.depthRoom = allowance_->Room(Held::Depth);
    Install(session);
    // Expat scans a tag, comment or instruction it has not seen the end of again from its beginning on each
    // call, so a long one fed in small pieces takes time that grows with the square of its length. While
    // the parser has not reported what it was fed, it is fed as much again (as far as Held::Token allows
    // one such piece), so each byte is scanned a few times at most.
    constexpr uint64_t kChunk = 64 * 1024;
    uint64_t fed = 0;
    for (;;) {
        const uint64_t pending = fed - std::min(fed, session.lastEvent);
        allowance_->Check(Held::Token, pending);
        const uint64_t room = allowance_->Room(Held::Token) - pending;  // to feed before the check refuses
        const auto chunk = static_cast<int>(std::max(kChunk, std::min(pending, room)));
        void* buf = XML_GetBuffer(parser.get(), chunk);
        if (!buf) throw std::bad_alloc();
        const size_t got = in.Read(buf, static_cast<size_t>(chunk));
        fed += got;
        const bool last = got == 0;
        if (XML_ParseBuffer(parser.get(), static_cast<int>(got), last) != XML_STATUS_OK) {
            if (session.error) std::rethrow_exception(session.error);
            throw std::runtime_error("its part " + std::string(part) + " " +
                                     XmlDamage(XML_GetErrorCode(parser.get())) + " at line " +
                                     std::to_string(XML_GetCurrentLineNumber(parser.get())));
        }
        if (session.error) std::rethrow_exception(session.error);
        if (last) return true;
    }
}

ZipPackage::PlainRead ZipPackage::ParsePlainXml(std::string_view part, XmlHandler& handler, PartHolds holds) {
    const auto index = IndexOf(part);
    if (!index) return PlainRead::Missing;
    PartStream in(zip_, *index, fileSize_, *allowance_, part, holds);
    Session session;
    session.handler = &handler;
    session.part = part;
    session.allowance = allowance_.get();
    session.depthRoom = allowance_->Room(Held::Depth);
    PlainXml scanner(session);
    constexpr size_t kChunk = 64 * 1024;  // as expat is fed
    for (;;) {
        const size_t got = in.Read(scanner.Room(kChunk), kChunk);
        switch (scanner.Scan(got, got == 0)) {
            case PlainXml::State::Done:
                return PlainRead::Read;
            case PlainXml::State::Irregular:
                return PlainRead::Irregular;
            case PlainXml::State::More:
                if (got == 0) return PlainRead::Irregular;
                break;
        }
    }
}

}  // namespace zentio
