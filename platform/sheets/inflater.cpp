// Inflating a deflated part of a zip package (inflater.h), through ISA-L's inflate: raw deflate as a zip
// stores it, with the CRC-32 of what it gives.
#include "platform/sheets/inflater.h"

#include <dlfcn.h>
#include <isa-l/igzip_lib.h>

#include <algorithm>
#include <cassert>
#include <limits>

namespace zentio {

namespace {

constexpr size_t kCompressedChunk = 64 * 1024;

// ISA-L's two calls of inflating, from the library of its 2.x interface (the one igzip_lib.h declares).
struct Isal {
    void (*init)(inflate_state*) = nullptr;
    int (*inflate)(inflate_state*) = nullptr;
};

const Isal& LoadedIsal() {
    static const Isal isal = [] {
        Isal calls;
        void* library = dlopen("libisal.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!library) return calls;
        calls.init = reinterpret_cast<void (*)(inflate_state*)>(dlsym(library, "isal_inflate_init"));
        calls.inflate = reinterpret_cast<int (*)(inflate_state*)>(dlsym(library, "isal_inflate"));
        if (!calls.init || !calls.inflate) calls = Isal{};
        return calls;
    }();
    return isal;
}

}  // namespace

bool Inflater::Available() {
    return LoadedIsal().inflate != nullptr;
}

Inflater::Inflater(uint32_t crc, ReadCompressed read, void* source)
    : crc_(crc),
      read_(read),
      source_(source),
      state_(std::make_unique_for_overwrite<inflate_state>()),
      in_(std::make_unique_for_overwrite<uint8_t[]>(kCompressedChunk)) {
    assert(Available());
    LoadedIsal().init(state_.get());
    state_->crc_flag = ISAL_GZIP_NO_HDR;  // no header or trailer: the CRC-32 of the output alone
}

Inflater::~Inflater() = default;

int64_t Inflater::Inflate(void* out, size_t n) {
    inflate_state& s = *state_;
    s.next_out = static_cast<uint8_t*>(out);
    s.avail_out = static_cast<uint32_t>(std::min<size_t>(n, std::numeric_limits<uint32_t>::max()));
    const uint32_t asked = s.avail_out;
    while (s.avail_out > 0 && s.block_state != ISAL_BLOCK_FINISH) {
        if (s.avail_in == 0 && !inputEnded_) {
            const int64_t got = read_(source_, in_.get(), kCompressedChunk);
            if (got < 0) return -1;
            inputEnded_ = got == 0;
            s.next_in = in_.get();
            s.avail_in = static_cast<uint32_t>(got);
        }
        const uint32_t outBefore = s.avail_out, inBefore = s.avail_in;
        if (LoadedIsal().inflate(&s) < 0) return -1;
        // A step that neither takes nor gives a byte goes no further (fed as it was, its input read to the
        // end or not): the part ends there.
        if (s.avail_out == outBefore && s.avail_in == inBefore) break;
    }
    const uint32_t given = asked - s.avail_out;
    if (given == 0 && asked > 0 && s.crc != crc_) return -1;
    return given;
}

}  // namespace zentio
