// A deflated part of a zip package inflated in pieces, and checked at its end as libzip checks a part it
// inflates: what it gave has the CRC-32 that the package's directory states. It inflates through ISA-L, in
// well under half the instructions zlib takes (a worksheet's 450 KB: 2.5 against 6.4 million), loaded on
// first use so that a run that reads no workbook does not pay for one more library in every symbol look-up at
// its start; where ISA-L cannot be loaded, libzip inflates the part as before. Loading it costs about what
// inflating 27 KB through it saves, so a small part is left to libzip.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

struct inflate_state;

namespace zentio {

class Inflater {
  public:
    // The compressed bytes of the part, in order: up to `n` of them into `buf`; the bytes given, 0 at their
    // end, below 0 where they cannot be read.
    using ReadCompressed = int64_t (*)(void* source, void* buf, size_t n);

    // The least size of a part that is worth loading ISA-L for.
    static constexpr uint64_t kLeastPart = 64 * 1024;
    // Whether ISA-L is loaded (on the first call): an Inflater may be made only then (its constructor
    // asserts it).
    static bool Available();

    // A part whose directory entry states the CRC-32 `crc`, its compressed bytes read from `source`.
    Inflater(uint32_t crc, ReadCompressed read, void* source);
    ~Inflater();
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // Up to `n` bytes of the part into `out`: the bytes given, as many as `n` wherever the part has them;
    // 0 at its end; -1 where it does not unpack: its compressed bytes cannot be read or are no deflate
    // stream, or, asked for more at its end, what it gave has another CRC-32 than the directory states (a
    // stream cut short has). As libzip reports such an end once all the bytes before it are given, they are
    // given first. (A part that gives more than its size says is the caller's to refuse; one that gives
    // less, libzip reads, and so does this.)
    int64_t Inflate(void* out, size_t n);

  private:
    uint32_t crc_;
    ReadCompressed read_;
    void* source_;
    std::unique_ptr<inflate_state> state_;
    std::unique_ptr<uint8_t[]> in_;
    bool inputEnded_ = false;
};

}  // namespace zentio
