// The zip container and the XML parts of .xlsx, .xlsm and .ods workbooks (zip_package.h).
#include "platform/sheets/zip_package.h"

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

#include "platform/sheets/file_ends_early.h"
#include "platform/sheets/inflater.h"

namespace zentio {

namespace {

// What a part may inflate to at most, however its header reads: deflate cannot expand data more than about
// 1032 times, so more than that for the whole file is damage, or a file made to exhaust memory.
uint64_t InflateLimit(uint64_t fileSize) {
    return fileSize * 1100 + 65536;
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
        if (zip_stat_index(archive, index, 0, &st) != 0) RefuseUnpacking();
        const uint64_t wanted = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD;
        if ((st.valid & wanted) != wanted) RefuseUnpacking();
        if (st.comp_size > fileSize || st.size > InflateLimit(fileSize))
            throw std::runtime_error("a part of the file declares a size its data cannot hold");
        ChargeInflated([&] { allowance_.Check(Held::Inflated, st.size); });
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
        if (!file_) RefuseUnpacking();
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
        if (got < 0) RefuseUnpacking();
        if (static_cast<uint64_t>(got) > left_)
            throw std::runtime_error("its part " + part_ + " unpacks to more than its size says");
        ChargeInflated([&] { allowance_.Take(Held::Inflated, static_cast<uint64_t>(got)); });
        left_ -= static_cast<uint64_t>(got);
        return static_cast<size_t>(got);
    }

  private:
    // Runs `take`, which charges what the part inflates to on the allowance: past the allowance, a part
    // that holds no sheets is named.
    template <typename F>
    void ChargeInflated(F&& take) {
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
    [[noreturn]] void RefuseUnpacking() const {
        throw std::runtime_error("its part " + part_ + " does not unpack");
    }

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
    ReadXmlByLibrary(
        part, [&in](void* buf, size_t n) { return in.Read(buf, n); }, handler, *allowance_);
    return true;
}

ZipPackage::PlainRead ZipPackage::ParsePlainXml(std::string_view part, XmlHandler& handler, PartHolds holds) {
    const auto index = IndexOf(part);
    if (!index) return PlainRead::Missing;
    PartStream in(zip_, *index, fileSize_, *allowance_, part, holds);
    return ReadXmlByScanner(
               part, [&in](void* buf, size_t n) { return in.Read(buf, n); }, handler, *allowance_)
               ? PlainRead::Read
               : PlainRead::Irregular;
}

}  // namespace zentio
