// The OLE2 compound file of a legacy .xls workbook: header, allocation tables (FAT, mini FAT), directory and
// the streams of the root storage. A compound file is a file of equal sectors (512 bytes in version 3, 4096
// in version 4) after a header; a stream is a chain of sectors linked through the allocation table, and a
// stream below the cutoff (4096 bytes) lies in 64-byte mini sectors inside the root entry's own stream.
#include "platform/sheets/compound_file.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/paths/paths.h"  // SameNameIgnoringCase: stream names compare as file names do
#include "platform/sheets/file_ends_early.h"

namespace zentio {

namespace {

constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kNoEntry = 0xFFFFFFFF;
constexpr uint32_t kMiniShift = 6;  // 64-byte mini sectors
constexpr size_t kEntrySize = 128;

uint16_t U16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t U32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

[[noreturn]] void Damaged(const std::string& what) {
    throw std::runtime_error(what);
}

uint64_t SectorsFor(uint64_t bytes, uint32_t shift) {
    return (bytes + (uint64_t{1} << shift) - 1) >> shift;
}

}  // namespace

CompoundFile::CompoundFile(const std::string& path) : in_(path, std::ios::binary) {
    if (!in_) Damaged("the file cannot be read");
    in_.seekg(0, std::ios::end);
    const std::streamoff end = in_.tellg();
    if (end < 512) EndsEarly("the file is shorter than its header");
    fileSize_ = static_cast<uint64_t>(end);

    unsigned char h[512];
    ReadAt(0, h, sizeof h);
    if (U16(h + 28) != 0xFFFE) Damaged("the compound file header is not valid");
    shift_ = U16(h + 30);
    if (shift_ != 9 && shift_ != 12) Damaged("the compound file has an unknown sector size");
    if (U16(h + 32) != kMiniShift) Damaged("the compound file has an unknown mini sector size");
    miniCutoff_ = U32(h + 56);
    // Sector n lies at (n + 1) * sector size; the sectors that start inside the file are the only ones a
    // chain may name.
    sectorsInFile_ = SectorsFor(fileSize_, shift_) - 1;
    const bool version3 = U16(h + 26) == 3;

    // The allocation table's own sectors: 109 listed in the header, the rest in a chain of list sectors.
    const uint32_t fatCount = U32(h + 44);
    if (fatCount > sectorsInFile_) EndsEarly("the allocation table is larger than the file");
    std::vector<uint32_t> fatSectors;
    for (size_t i = 0; i < 109 && fatSectors.size() < fatCount; ++i)
        fatSectors.push_back(U32(h + 76 + 4 * i));
    std::vector<unsigned char> buf;
    const uint32_t perList = SectorSize() / 4 - 1;
    uint32_t list = U32(h + 68);
    while (fatSectors.size() < fatCount) {  // each list sector adds at least one, so this ends
        if (list >= sectorsInFile_) EndsEarly("the list of allocation-table sectors points outside the file");
        ReadSector(list, buf);
        for (uint32_t i = 0; i < perList && fatSectors.size() < fatCount; ++i)
            fatSectors.push_back(U32(&buf[4 * i]));
        list = U32(&buf[4 * perList]);
    }
    fat_.reserve(static_cast<size_t>(fatCount) * (SectorSize() / 4));
    for (const uint32_t s : fatSectors) {
        if (s >= sectorsInFile_) EndsEarly("an allocation-table sector lies outside the file");
        ReadSector(s, buf);
        for (uint32_t i = 0; i < SectorSize() / 4; ++i) fat_.push_back(U32(&buf[4 * i]));
    }
    firstMiniFat_ = U32(h + 60);
    miniFatSectors_ = U32(h + 64);

    // The directory: 128-byte entries in the chain of its sectors; entry 0 is the root storage.
    for (const uint32_t s : Chain(fat_, U32(h + 48), sectorsInFile_)) {
        ReadSector(s, buf);
        for (size_t off = 0; off + kEntrySize <= buf.size(); off += kEntrySize) {
            const unsigned char* e = &buf[off];
            Entry entry;
            const size_t chars = std::min<size_t>(U16(e + 64) / 2, 32);
            for (size_t i = 0; i + 1 < chars; ++i) {
                const uint16_t ch = U16(e + 2 * i);
                entry.name.push_back(ch < 0x100 ? static_cast<char>(ch) : '?');
            }
            entry.type = e[66];
            entry.left = U32(e + 68);
            entry.right = U32(e + 72);
            entry.child = U32(e + 76);
            entry.start = U32(e + 116);
            // Version 3 files keep a 32-bit size; some writers leave garbage in the upper half.
            entry.size = version3 ? U32(e + 120) : U32(e + 120) | (static_cast<uint64_t>(U32(e + 124)) << 32);
            entries_.push_back(std::move(entry));
        }
    }
    if (entries_.empty() || entries_[0].type != 5) Damaged("the compound file has no root entry");
}

CompoundFile::~CompoundFile() = default;

void CompoundFile::ReadAt(uint64_t offset, void* out, size_t n) {
    if (offset > fileSize_ || n > fileSize_ - offset) EndsEarly("a read runs past the end of the file");
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(offset));
    if (!in_.read(static_cast<char*>(out), static_cast<std::streamsize>(n)))
        Damaged("the file cannot be read");
}

// A sector as far as the file holds it; a last sector that the file cuts short is filled with zeros, and
// Stream::Read refuses any byte of a stream that lies in that part.
void CompoundFile::ReadSector(uint32_t sector, std::vector<unsigned char>& out) {
    out.assign(SectorSize(), 0);
    const uint64_t offset = SectorOffset(sector);
    if (offset >= fileSize_) EndsEarly("a sector lies outside the file");
    ReadAt(offset, out.data(), static_cast<size_t>(std::min<uint64_t>(SectorSize(), fileSize_ - offset)));
}

std::vector<uint32_t> CompoundFile::Chain(const std::vector<uint32_t>& table, uint32_t start,
                                          uint64_t sectorsInSpace, uint64_t limit) const {
    std::vector<uint32_t> chain;
    std::vector<bool> seen(static_cast<size_t>(std::min<uint64_t>(sectorsInSpace, table.size())), false);
    for (uint32_t s = start; s != kEndOfChain && chain.size() < limit; s = table[s]) {
        if (s >= seen.size()) EndsEarly("a sector chain points outside the file");
        if (seen[s]) Damaged("a sector chain runs in a loop");
        seen[s] = true;
        chain.push_back(s);
    }
    return chain;
}

void CompoundFile::ReadSmall(const Entry& e, std::vector<unsigned char>& out) {
    const Entry& root = entries_[0];
    const uint64_t rootSectors = SectorsFor(root.size, shift_);
    if (rootSectors > sectorsInFile_) EndsEarly("the mini stream is larger than the file");
    const std::vector<uint32_t> rootChain = Chain(fat_, root.start, sectorsInFile_, rootSectors);
    if (rootChain.size() < rootSectors) Damaged("the mini stream is shorter than its size");

    std::vector<uint32_t> miniFat;
    std::vector<unsigned char> buf;
    for (const uint32_t s : Chain(fat_, firstMiniFat_, sectorsInFile_, miniFatSectors_)) {
        ReadSector(s, buf);
        for (uint32_t i = 0; i < SectorSize() / 4; ++i) miniFat.push_back(U32(&buf[4 * i]));
    }
    const uint64_t miniSectors = SectorsFor(root.size, kMiniShift);
    const uint64_t needed = SectorsFor(e.size, kMiniShift);
    const std::vector<uint32_t> chain = Chain(miniFat, e.start, miniSectors, needed);
    if (chain.size() < needed) Damaged("a stream is shorter than its size");

    out.resize(static_cast<size_t>(e.size));
    size_t done = 0;
    for (const uint32_t m : chain) {
        const uint64_t pos = static_cast<uint64_t>(m) << kMiniShift;  // inside the mini stream
        const size_t take = static_cast<size_t>(std::min<uint64_t>(64, e.size - done));
        const uint64_t sector = rootChain[static_cast<size_t>(pos >> shift_)];
        const uint64_t offset = SectorOffset(static_cast<uint32_t>(sector)) + (pos & (SectorSize() - 1));
        ReadAt(offset, out.data() + done, take);
        done += take;
    }
}

const CompoundFile::Entry* CompoundFile::FindStream(const std::vector<std::string_view>& names) const {
    // The root's children form a tree through their left and right links; a link that points back into
    // the tree is damage and is not followed twice.
    std::vector<bool> seen(entries_.size(), false);
    std::vector<uint32_t> todo = {entries_[0].child};
    std::vector<const Entry*> found(names.size(), nullptr);
    while (!todo.empty()) {
        const uint32_t id = todo.back();
        todo.pop_back();
        if (id == kNoEntry || id >= entries_.size() || seen[id]) continue;
        seen[id] = true;
        const Entry& e = entries_[id];
        for (size_t i = 0; i < names.size(); ++i)
            if (e.type == 2 && !found[i] && SameNameIgnoringCase(e.name, names[i])) found[i] = &e;
        todo.push_back(e.left);
        todo.push_back(e.right);
    }
    const auto it = std::find_if(found.begin(), found.end(), [](const Entry* e) { return e != nullptr; });
    return it == found.end() ? nullptr : *it;
}

bool CompoundFile::Has(std::string_view name) const {
    return FindStream({name}) != nullptr;
}

std::unique_ptr<CompoundFile::Stream> CompoundFile::OpenStream(const std::vector<std::string_view>& names) {
    const Entry* found = FindStream(names);
    if (!found) return nullptr;
    const Entry& e = *found;

    auto stream = std::make_unique<Stream>();
    stream->file_ = this;
    stream->size_ = e.size;
    if (e.size < miniCutoff_) {
        ReadSmall(e, stream->small_);
    } else {
        const uint64_t needed = SectorsFor(e.size, shift_);
        if (needed > sectorsInFile_) EndsEarly("a stream is larger than the file");
        stream->sectors_ = Chain(fat_, e.start, sectorsInFile_, needed);
        if (stream->sectors_.size() < needed) Damaged("a stream is shorter than its size");
    }
    return stream;
}

void CompoundFile::Stream::Read(uint64_t pos, void* out, size_t n) {
    if (pos > size_ || n > size_ - pos) Damaged("a record runs past the end of the workbook stream");
    auto* dest = static_cast<unsigned char*>(out);
    if (sectors_.empty()) {
        if (n > 0) std::memcpy(dest, small_.data() + pos, n);
        return;
    }
    const uint32_t size = file_->SectorSize();
    while (n > 0) {
        const auto index = static_cast<int64_t>(pos >> file_->shift_);
        const auto within = static_cast<size_t>(pos & (size - 1));
        const size_t take = std::min<size_t>(n, size - within);
        const uint32_t sector = sectors_[static_cast<size_t>(index)];
        if (file_->SectorOffset(sector) + within + take > file_->fileSize_)
            EndsEarly("a stream runs past the end of the file");
        if (cached_ != index) {
            file_->ReadSector(sector, cache_);
            cached_ = index;
        }
        std::memcpy(dest, cache_.data() + within, take);
        dest += take;
        pos += take;
        n -= take;
    }
}

bool IsEncryptedPackage(const std::string& path) {
    try {
        CompoundFile file(path);
        return file.Has("EncryptionInfo") && file.Has("EncryptedPackage");
    } catch (const std::exception&) {
        return false;  // damage, which the .xls reader reports
    }
}

}  // namespace zentio
