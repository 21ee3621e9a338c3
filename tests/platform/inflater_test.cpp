// The inflater of a workbook's deflated parts: what it gives, asked any number of bytes at a time and fed its
// compressed bytes in any pieces, and where it stops, against zlib's deflate and CRC-32.
#include "platform/sheets/inflater.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <string>

namespace zentio {
namespace {

// Negative window bits make zlib write a raw deflate stream, without its header and checksum,
// which is the form a zip archive stores. The buffer is sized by deflateBound, so one deflate call
// with Z_FINISH can reach the end of the stream.
std::string Deflated(const std::string& data, int level) {
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY), Z_OK);
    std::string out(deflateBound(&z, data.size()) + 64, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

uint32_t Crc(const std::string& data) {
    return static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
}

// The compressed bytes of a part, handed over at most `piece` at a time; -1 once `failAt` bytes are given.
struct Source {
    std::string bytes;
    size_t piece;
    // The default is never reached by `at`, so a source fails only when a test sets this.
    size_t failAt = std::string::npos;
    size_t at = 0;

    // The read callback given to the inflater, with the Source as its `self`. It answers with the
    // count of bytes copied, 0 once all are given, or -1 for a failed read.
    static int64_t Read(void* self, void* buf, size_t n) {
        auto& s = *static_cast<Source*>(self);
        // Checked before a read and not used to shorten it: with failAt 8192 and reads of 4096,
        // two succeed and the third gives -1.
        if (s.at >= s.failAt) return -1;
        const size_t take = std::min({n, s.piece, s.bytes.size() - s.at});
        std::memcpy(buf, s.bytes.data() + s.at, take);
        s.at += take;
        return static_cast<int64_t>(take);
    }
};

struct Inflated {
    std::string bytes;  // what the inflater gave
    bool failed;        // whether it ended in -1 (the part does not unpack) rather than 0
};

// Everything the inflater gives for `source`, asked `ask` bytes at a time, to its end.
Inflated InflateAll(Source source, uint32_t crc, size_t ask) {
    // The inflater reads through a pointer to `source`, which is this function's own copy. It
    // outlives the inflater, and the caller's bytes are always read from the start.
    Inflater inflater(crc, &Source::Read, &source);
    Inflated result{{}, false};
    std::string buf(ask, '\0');
    bool shortGiven = false;
    for (;;) {
        const int64_t got = inflater.Inflate(buf.data(), ask);
        if (got <= 0) {
            result.failed = got < 0;
            return result;
        }
        // Fewer bytes than asked only at the end.
        EXPECT_FALSE(shortGiven) << "bytes given after a short answer";
        EXPECT_LE(static_cast<size_t>(got), ask);
        // Set after the check, so a short answer is accepted once and any bytes after it fail the
        // test. Ten bytes asked 7 at a time come as 7, 3, 0.
        shortGiven = static_cast<size_t>(got) < ask;
        result.bytes.append(buf.data(), static_cast<size_t>(got));
    }
}

TEST(Inflater, GivesThePartWhateverItIsAskedAndFedAtATime) {
    ASSERT_TRUE(Inflater::Available()) << "ISA-L (libisal.so.2) cannot be loaded";
    std::string rows, noise, mixed;
    for (int r = 1; rows.size() < 300000; ++r) {
        rows += "<row r=\"" + std::to_string(r) + "\"><c r=\"A" + std::to_string(r) + "\" t=\"s\"><v>" +
                std::to_string(r % 97) + "</v></c><c r=\"B" + std::to_string(r) + "\"><v>7.5</v></c></row>";
    }
    // A fixed start value gives the same noise on every run. The unsigned product wraps around by
    // definition, and the top byte is taken because the low bits of such a generator repeat after
    // a short period.
    uint32_t x = 12345;
    for (int i = 0; i < 100000; ++i) {
        x = x * 1103515245 + 12345;
        noise += static_cast<char>(x >> 24);
    }
    // Data that packs well, then data that hardly packs, then the first again, so one stream has
    // to cope with both kinds.
    mixed = rows.substr(0, 70000) + noise.substr(0, 40000) + rows.substr(0, 90000);
    const struct {
        const char* what;
        std::string data;
    } parts[] = {{"nothing", ""},
                 {"one letter", "a"},
                 {"rows of a sheet", rows},
                 {"noise", noise},
                 {"rows and noise", mixed}};
    for (const auto& part : parts) {
        for (const int level : {0, 1, 6, 9}) {  // 0: stored blocks only
            const std::string compressed = Deflated(part.data, level);
            // Small asks make the inflater hold back output between calls, and small pieces make
            // it resume in the middle of a code. Both must give the same bytes as one large read.
            for (const size_t ask : {size_t{1}, size_t{7}, size_t{4096}, size_t{65537}}) {
                for (const size_t piece : {size_t{1}, size_t{3}, size_t{65536}}) {
                    if (ask == 1 && piece == 3) continue;  // slow, and nothing the others do not try
                    SCOPED_TRACE(std::string(part.what) + ", level " + std::to_string(level) + ", asked " +
                                 std::to_string(ask) + ", fed " + std::to_string(piece));
                    const Inflated got = InflateAll(Source{compressed, piece}, Crc(part.data), ask);
                    EXPECT_FALSE(got.failed);
                    // Compared inside EXPECT_TRUE so that a mismatch prints the two sizes below
                    // and not hundreds of thousands of bytes.
                    EXPECT_TRUE(got.bytes == part.data)
                        << got.bytes.size() << " bytes of " << part.data.size();
                }
            }
        }
    }
}

TEST(Inflater, StopsWhereThePartDoesNotUnpack) {
    ASSERT_TRUE(Inflater::Available());
    std::string data;
    for (int r = 0; r < 20000; ++r)
        data += "<c r=\"A" + std::to_string(r) + "\"><v>" + std::to_string(r * 7) + "</v></c>";
    const std::string compressed = Deflated(data, 6);
    const uint32_t crc = Crc(data);
    {
        SCOPED_TRACE("another CRC-32 than the directory states: every byte, then the refusal");
        // Flipping one bit of the sum is enough. The mismatch can show only after the last byte,
        // so all data comes out before the -1: callers must not take the bytes as good until they
        // see 0.
        const Inflated got = InflateAll(Source{compressed, 4096}, crc ^ 0x100, 4096);
        EXPECT_TRUE(got.failed);
        EXPECT_TRUE(got.bytes == data);
    }
    {
        SCOPED_TRACE("the compressed bytes cut at half: what they hold, then the refusal");
        const Inflated got = InflateAll(Source{compressed.substr(0, compressed.size() / 2), 4096}, crc, 4096);
        EXPECT_TRUE(got.failed);
        EXPECT_LT(got.bytes.size(), data.size());
        // What came out before the refusal must be a true beginning of the data, with no invented
        // bytes at its end.
        EXPECT_EQ(data.compare(0, got.bytes.size(), got.bytes), 0);
    }
    {
        SCOPED_TRACE("bytes after the end of the stream are not read");
        // A deflate stream marks its own last block, so the end is found there and not where the
        // source runs out.
        const Inflated got = InflateAll(Source{compressed + "PK\x07\x08 more", 4096}, crc, 4096);
        EXPECT_FALSE(got.failed);
        EXPECT_TRUE(got.bytes == data);
    }
    {
        SCOPED_TRACE("a block of the reserved type: no deflate stream");
        // The first byte, 7, has its three low bits set: the last-block flag is 1 and the block
        // type is 3, which deflate reserves. The length 4 is passed because the string holds zero
        // bytes.
        const Inflated got =
            InflateAll(Source{std::string("\x07\x00\x00\x00", 4) + compressed, 4096}, crc, 4096);
        EXPECT_TRUE(got.failed);
        EXPECT_TRUE(got.bytes.empty());
    }
    {
        SCOPED_TRACE("compressed bytes that cannot be read");
        // The source gives -1 once 8192 bytes are handed over. A failed read must end in a refusal
        // and not pass for the end of the data.
        const Inflated got = InflateAll(Source{compressed, 4096, 8192}, crc, 4096);
        EXPECT_TRUE(got.failed);
        EXPECT_LT(got.bytes.size(), data.size());
    }
}

}  // namespace
}  // namespace zentio
