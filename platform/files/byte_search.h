#pragma once
// The search of the read buffer for the next byte of a small set: the bytes that may end an unquoted field
// (a comma, a CR, an LF), or a line (a CR, an LF). It only finds places; what the byte there means (a
// separator, a line end, a CR that is a character of its line) the readers decide.
//
// The scans rely on two facts of the read buffer (OpenFile): the byte right after the data is an LF, the
// stop byte, which every set holds, so a search ends there at the latest without testing for the end of the
// data; and 16 bytes of room follow the stop byte, so a 16-byte look that starts at or before it stays in
// the buffer.
//
// Two variants of one search: a table look byte by byte, and with SSE2 a look at 16 bytes at a time that
// keeps the hits of the last 16 it looked at, so the short fields of one line cost one look between them.
// ByteSearch is the second where the compiler offers SSE2, the first elsewhere.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zentio {

// The bytes after the stop byte that a 16-byte look may read.
inline constexpr size_t kScanRoom = 16;

template <char... Bytes>
class PortableByteSearch {
  public:
    explicit PortableByteSearch(const char*) {}
    // The first byte of the set at or after p (the stop byte at the latest).
    const char* Next(const char* p) const {
        while (!kInSet[static_cast<unsigned char>(*p)]) ++p;
        return p;
    }

  private:
    static constexpr std::array<bool, 256> kInSet = [] {
        std::array<bool, 256> t{};
        ((t[static_cast<unsigned char>(Bytes)] = true), ...);
        return t;
    }();
};

#if defined(__SSE2__)
template <char... Bytes>
class Sse2ByteSearch {
  public:
    explicit Sse2ByteSearch(const char* from) : block_(from), found_(Hits(from)) {}
    // The first byte of the set at or after p (the stop byte at the latest). Searches go forward: p never
    // lies before the place of the search before.
    const char* Next(const char* p) {
        for (;;) {
            if (p - block_ >= 16) {
                block_ = p;
                found_ = Hits(p);
            } else {
                found_ &= ~0u << (p - block_);
            }
            if (found_ != 0) return block_ + std::countr_zero(found_);
            p = block_ + 16;
        }
    }

  private:
    // The bytes of the set among the 16 from p, one bit each (bit i for p[i]).
    static uint32_t Hits(const char* p) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i hits = _mm_setzero_si128();
        ((hits = _mm_or_si128(hits, _mm_cmpeq_epi8(v, _mm_set1_epi8(Bytes)))), ...);
        return static_cast<uint32_t>(_mm_movemask_epi8(hits));
    }

    const char* block_;  // the 16 bytes whose hits found_ holds, those before the last place cleared
    uint32_t found_;
};

template <char... Bytes>
using ByteSearch = Sse2ByteSearch<Bytes...>;
#else
template <char... Bytes>
using ByteSearch = PortableByteSearch<Bytes...>;
#endif

// The bytes that may end an unquoted field, and those that may end a line.
using FieldEndSearch = ByteSearch<',', '\r', '\n'>;
using LineEndSearch = ByteSearch<'\r', '\n'>;

}  // namespace zentio
