// The zip container and the XML parts of .xlsx, .xlsm and .ods workbooks (zip_package.h).
#include "platform/sheets/zip_package.h"

#include <expat.h>
#include <zip.h>

#include <algorithm>
#include <charconv>
#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace zentio {

namespace {

// Expat joins a namespace and a local name with this character; XML 1.0 allows it in neither.
constexpr char kNsSeparator = '\x01';

// What a part may inflate to at most, however its header reads: deflate cannot expand data more than about
// 1032 times, so more than that for the whole file is damage, or a file made to exhaust memory.
uint64_t InflateLimit(uint64_t fileSize) {
    return fileSize * 1100 + 65536;
}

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
    };
    for (const Known& k : kKnown) {
        if (k.uri == uri) return k.ns;
    }
    return XmlNs::Other;
}

XmlName SplitName(const char* expatName) {
    const std::string_view full(expatName);
    const size_t sep = full.rfind(kNsSeparator);
    if (sep == std::string_view::npos) return {XmlNs::None, full};
    return {NamespaceOf(full.substr(0, sep)), full.substr(sep + 1)};
}

// libzip's messages begin with a capital ("Not a zip archive"); inside a sentence of ours they do not. A
// word in capitals ("CRC error") stays as it is.
std::string LowerFirst(std::string s) {
    const auto upper = [&](size_t i) { return i < s.size() && s[i] >= 'A' && s[i] <= 'Z'; };
    if (upper(0) && !upper(1)) s[0] = static_cast<char>(s[0] - 'A' + 'a');
    return s;
}

// One parse of one part. The handlers run inside expat's C code, which no exception may cross: a handler's
// exception is kept, the parser stopped, and the exception thrown again once expat has returned.
struct Session {
    XML_Parser parser;
    XmlHandler* handler;
    std::string_view part;
    std::exception_ptr error;

    template <typename F>
    static void Guarded(void* data, F&& f) {
        auto* s = static_cast<Session*>(data);
        if (s->error) return;  // expat may call on for an element it has begun
        try {
            f(*s);
        } catch (...) {
            s->error = std::current_exception();
            XML_StopParser(s->parser, XML_FALSE);
        }
    }
    void Refuse(const std::string& what) { throw std::runtime_error(std::string(part) + " " + what); }
};

void Install(Session& s) {
    XML_SetUserData(s.parser, &s);
    XML_SetElementHandler(
        s.parser,
        [](void* data, const XML_Char* name, const XML_Char** attributes) {
            Session::Guarded(
                data, [&](Session& s) { s.handler->Start(SplitName(name), XmlAttributes(attributes)); });
        },
        [](void* data, const XML_Char* name) {
            Session::Guarded(data, [&](Session& s) { s.handler->End(SplitName(name)); });
        });
    XML_SetCharacterDataHandler(s.parser, [](void* data, const XML_Char* text, int length) {
        Session::Guarded(data, [&](Session& s) {
            s.handler->Text(std::string_view(text, static_cast<size_t>(std::max(length, 0))));
        });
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
    for (const char** p = pairs_; p && p[0] && p[1]; p += 2) {
        const XmlName name = SplitName(p[0]);
        if (name.ns == ns && name.local == local) return std::string_view(p[1]);
    }
    return std::nullopt;
}

// ---- the container ----

// One part, inflated in chunks. It may give no more than the size its header declares, and that size no
// more than InflateLimit; a compressed size beyond the file itself is damage too.
class ZipPackage::PartStream {
  public:
    PartStream(zip* archive, zip_int64_t index, uint64_t fileSize, std::string_view part) : part_(part) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &st) != 0)
            throw std::runtime_error(part_ + ": " + LowerFirst(zip_strerror(archive)));
        const uint64_t wanted = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD;
        if ((st.valid & wanted) != wanted) throw std::runtime_error(part_ + " has no sizes");
        if (st.comp_size > fileSize || st.size > InflateLimit(fileSize))
            throw std::runtime_error("a part of the file declares a size its data cannot hold");
        // Spreadsheet programs store parts as they are or deflated; other methods are no workbook's.
        if (st.comp_method != ZIP_CM_STORE && st.comp_method != ZIP_CM_DEFLATE)
            throw std::runtime_error(part_ + " is compressed by a method no spreadsheet program uses");
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
            throw std::runtime_error(part_ + " is encrypted");
        left_ = st.size;
        file_ = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
        if (!file_) throw std::runtime_error(part_ + ": " + LowerFirst(zip_strerror(archive)));
    }
    ~PartStream() { zip_fclose(file_); }
    PartStream(const PartStream&) = delete;
    PartStream& operator=(const PartStream&) = delete;

    // Up to `n` bytes into `buf`; 0 at the end of the part.
    size_t Read(void* buf, size_t n) {
        // One byte more than the part may still give tells a part that inflates beyond its size.
        const uint64_t ask = std::min<uint64_t>(n, left_ + 1);
        const zip_int64_t got = zip_fread(file_, buf, ask);
        if (got < 0) throw std::runtime_error(part_ + ": " + LowerFirst(zip_file_strerror(file_)));
        if (static_cast<uint64_t>(got) > left_)
            throw std::runtime_error(part_ + " inflates to more than its declared size");
        left_ -= static_cast<uint64_t>(got);
        return static_cast<size_t>(got);
    }

  private:
    std::string part_;
    zip_file_t* file_ = nullptr;
    uint64_t left_ = 0;
};

ZipPackage::ZipPackage(const std::string& path) {
    std::error_code ec;
    fileSize_ = std::filesystem::file_size(path, ec);
    if (ec) throw std::runtime_error(ec.message());
    int code = 0;
    zip_ = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!zip_) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string what = LowerFirst(zip_error_strerror(&error));
        zip_error_fini(&error);
        throw std::runtime_error(what);
    }
}

ZipPackage::~ZipPackage() {
    zip_discard(zip_);
}

bool ZipPackage::Has(std::string_view part) const {
    return zip_name_locate(zip_, std::string(part).c_str(), ZIP_FL_ENC_RAW) >= 0;
}

std::optional<std::string> ZipPackage::ReadSmall(std::string_view part, size_t most) {
    const zip_int64_t index = zip_name_locate(zip_, std::string(part).c_str(), ZIP_FL_ENC_RAW);
    if (index < 0) return std::nullopt;
    PartStream in(zip_, index, fileSize_, part);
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

bool ZipPackage::ParseXml(std::string_view part, XmlHandler& handler) {
    const zip_int64_t index = zip_name_locate(zip_, std::string(part).c_str(), ZIP_FL_ENC_RAW);
    if (index < 0) return false;
    PartStream in(zip_, index, fileSize_, part);
    const std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(
        XML_ParserCreateNS(nullptr, kNsSeparator), XML_ParserFree);
    if (!parser) throw std::bad_alloc();
    Session session{parser.get(), &handler, part, nullptr};
    Install(session);
    constexpr int kChunk = 64 * 1024;
    for (;;) {
        void* buf = XML_GetBuffer(parser.get(), kChunk);
        if (!buf) throw std::bad_alloc();
        const size_t got = in.Read(buf, kChunk);
        const bool last = got == 0;
        if (XML_ParseBuffer(parser.get(), static_cast<int>(got), last) != XML_STATUS_OK) {
            if (session.error) std::rethrow_exception(session.error);
            throw std::runtime_error(std::string(part) + ", line " +
                                     std::to_string(XML_GetCurrentLineNumber(parser.get())) + ": " +
                                     XML_ErrorString(XML_GetErrorCode(parser.get())));
        }
        if (session.error) std::rethrow_exception(session.error);
        if (last) return true;
    }
}

}  // namespace zentio
