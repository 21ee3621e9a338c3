#pragma once
// Inside the workbook layer: the OLE2 compound file that holds a legacy .xls workbook, read only as far as
// the workbook needs it (one stream of the root storage, read in place).
//
// The file comes from outside and may be damaged or made to mislead: every sector number is checked against
// the file before it is read, every chain is checked against the allocation table and may not run longer
// than the file has sectors (a loop in a chain is damage, never a hang), and no read goes past a stream's end
// or the file's end. Damage throws std::runtime_error saying what is wrong; the workbook reader names the
// file.
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zentio {

class CompoundFile {
  public:
    // Reads the header, the allocation tables and the directory of the compound file at `path`.
    explicit CompoundFile(const std::string& path);
    ~CompoundFile();
    CompoundFile(const CompoundFile&) = delete;
    CompoundFile& operator=(const CompoundFile&) = delete;

    // A stream of the root storage, read in place.
    class Stream {
      public:
        uint64_t Size() const { return size_; }
        // Copies `n` bytes from `pos`; throws when they are not all inside the stream.
        void Read(uint64_t pos, void* out, size_t n);

      private:
        friend class CompoundFile;
        CompoundFile* file_ = nullptr;
        uint64_t size_ = 0;
        std::vector<uint32_t> sectors_;     // the stream's sectors in order (regular sectors)
        std::vector<unsigned char> small_;  // a stream below the mini-stream cutoff, read whole
        // One sector kept from the last read: records are read in order, most of them inside one sector.
        int64_t cached_ = -1;
        std::vector<unsigned char> cache_;
    };

    // The first stream of the root storage whose name is one of `names` (compared without case), in the
    // order of `names`; nullptr when there is none.
    std::unique_ptr<Stream> OpenStream(const std::vector<std::string_view>& names);
    // Whether the root storage holds a stream of that name (compared without case).
    bool Has(std::string_view name) const;

  private:
    struct Entry {
        std::string name;  // the name's characters below U+0100 as bytes, others as '?'
        uint8_t type = 0;  // 1 storage, 2 stream, 5 root
        uint32_t left = 0, right = 0, child = 0, start = 0;
        uint64_t size = 0;
    };

    const Entry* FindStream(const std::vector<std::string_view>& names) const;
    void ReadAt(uint64_t offset, void* out, size_t n);
    uint32_t SectorSize() const { return 1u << shift_; }
    uint64_t SectorOffset(uint32_t sector) const { return (static_cast<uint64_t>(sector) + 1) << shift_; }
    // The sectors of the chain that starts at `start` in `table`; at most `limit` of them when given.
    std::vector<uint32_t> Chain(const std::vector<uint32_t>& table, uint32_t start, uint64_t sectorsInSpace,
                                uint64_t limit = UINT64_MAX) const;
    void ReadSector(uint32_t sector, std::vector<unsigned char>& out);
    void ReadSmall(const Entry& e, std::vector<unsigned char>& out);

    std::ifstream in_;
    uint64_t fileSize_ = 0;
    uint32_t shift_ = 9;
    uint32_t miniCutoff_ = 4096;
    uint64_t sectorsInFile_ = 0;  // sectors that start inside the file
    std::vector<uint32_t> fat_;
    uint32_t firstMiniFat_ = 0, miniFatSectors_ = 0;
    std::vector<Entry> entries_;
};

// Whether the compound file at `path` is an Office Open XML workbook protected by a password: spreadsheet
// programs encrypt the whole package into the stream EncryptedPackage, described by EncryptionInfo.
bool IsEncryptedPackage(const std::string& path);

}  // namespace zentio
