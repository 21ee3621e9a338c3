#include "platform/files/delimited_fields.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <optional>

#include "platform/files/file_numbers.h"
#include "runtime/legacy.h"
#include "runtime/plain_number.h"

namespace zentio {

namespace {

// The bytes that end an unquoted field.
constexpr std::array<bool, 256> kFieldEnd = [] {
    std::array<bool, 256> t{};
    t[static_cast<unsigned char>(',')] = t[static_cast<unsigned char>('\r')] =
        t[static_cast<unsigned char>('\n')] = true;
    return t;
}();

// The bytes that may begin a field that CutOneLine does not cut by its separator search alone: a comma (an
// empty field), a blank and a quote.
constexpr std::array<bool, 256> kFieldLead = [] {
    std::array<bool, 256> t{};
    t[static_cast<unsigned char>(',')] = t[static_cast<unsigned char>(' ')] =
        t[static_cast<unsigned char>('"')] = true;
    return t;
}();

}  // namespace

bool DelimitedFields::ReadField(Field& out) {
    RequireStream();
    lineStart_ = kNoLine;
    lastWasLine_ = false;
    if (!ReadOneField(out)) return Fail();
    return true;
}

template <typename Store>
bool DelimitedFields::ReadRecord(size_t count, Store&& store) {
    RequireStream();
    lineStart_ = kNoLine;
    lastWasLine_ = false;
    lineStarts_.clear();
    int64_t line = line_;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0 && line_ != line) lineStarts_.push_back({i, line = line_, !afterComma_});
        if (!ReadOneField(scratch_)) {
            Fail();
            if (i == 0) return false;
            FileReadError cut(FileReadError::Kind::IncompleteRecord, number_,
                              "The data of file " + path_ + " ends inside a record (line " +
                                  std::to_string(line_) + ", " + std::to_string(i) + " of " +
                                  std::to_string(count) + " fields read)");
            throw cut.Counts(static_cast<int64_t>(i), static_cast<int64_t>(count));
        }
        store(i, scratch_);
    }
    return true;
}

// ReadFields with the fields as views. A record of unquoted fields that lies wholly in the read buffer
// (nearly every record of a large export) is cut where it lies; anything else (quotes, blank lines, the
// end of the data or of the buffer) is read field by field into storage of the file's own.
inline bool DelimitedFields::ReadViews(std::span<FieldView> out) {
    RequireStream();
    lineStart_ = kNoLine;
    lastWasLine_ = false;
    if (!hostEnd_ && end_ - pos_ < kViewRoom) More();
    lineStarts_.clear();
    if (out.size() == 1 && CutViewHere(out[0])) return true;
    if (CutOneLine(out) || CutInPlace(out)) return true;
    if (held_.size() < out.size()) held_.resize(out.size());
    if (!ReadRecord(out.size(), [&](size_t i, Field& f) { std::swap(held_[i], f); })) return false;
    for (size_t i = 0; i < out.size(); ++i) out[i] = {held_[i].text, held_[i].quoted};
    return true;
}

bool DelimitedFields::CutRecordOnLine(std::span<FieldView> out) {
    RequireStream();
    if (!CutOneLine(out)) return false;
    lineStart_ = kNoLine;
    lastWasLine_ = false;
    return true;
}

bool DelimitedFields::CommasAhead(size_t commas, size_t most) {
#if defined(__SSE2__)
    // Where the data read so far holds the answer (nearly always), 16 characters at a time: the buffer's
    // scan room lets the last look run past the stop byte.
    const char* p = buf_.get() + pos_;
    const size_t look = std::min(end_ - pos_, most);
    const char* const limit = p + look;
    size_t seen = 0;
    for (;; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        uint32_t stops = static_cast<uint32_t>(_mm_movemask_epi8(_mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\r'))),
            _mm_cmpeq_epi8(v, _mm_set1_epi8('\n')))));
        const uint32_t found =
            static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(','))));
        if (const ptrdiff_t left = limit - p; left < 16) stops |= ~0u << left;  // the end of the look
        const uint32_t before = stops != 0 ? found & ((1u << std::countr_zero(stops)) - 1) : found;
        seen += static_cast<size_t>(std::popcount(before));
        if (seen >= commas) return true;
        if (stops == 0) continue;
        // A quote, a CR or the line's LF before them; or the first `most` characters without them.
        if (p + std::countr_zero(stops) < limit || look == most) return false;
        break;  // the data read so far ends first: the look below reads on
    }
#endif
    size_t counted = 0;
    for (const char c : PeekRestOfLine(most)) {
        if (c == '"' || c == '\r') return false;
        if (c == ',' && ++counted == commas) return true;
    }
    return false;
}

// Past the separator at p that ends an unquoted field cut in place: a comma, or a line end (an LF, or CRs
// before an LF in a file that holds LFs). False, touching nothing, for a CR that ends the line otherwise,
// which the long way judges.
[[gnu::always_inline]] inline bool DelimitedFields::PassSeparator(const char*& p, const char* end) {
    const char* q = p;
    const char c = *q++;
    if (c == ',') {
        afterComma_ = true;
    } else {
        if (c == '\r') {
            if (lineFeeds_ != LineFeeds::Some) return false;
            while (*q == '\r') ++q;  // stops at the stop byte at the latest
            if (q == end || *q != '\n') return false;
            ++q;
        }
        ++line_;
        afterComma_ = false;
    }
    p = q;
    return true;
}

// The end of a cut in place whose last field ends at p: past its separator (PassSeparator), the file then
// stands after it. False, touching nothing, where the long way judges the separator.
[[gnu::always_inline]] inline bool DelimitedFields::EndCut(const char* p, const char* end) {
    if (!PassSeparator(p, end)) return false;
    pos_ = static_cast<size_t>(p - buf_.get());
    unended_ = false;
    return true;
}

// The cut of CutOneLine for a record of one field (a reader that reads its fields one by one): an unquoted
// field that ends in the buffer at a comma, an LF or CRs before an LF. The same rules and results; anything
// else returns false, touching nothing.
inline bool DelimitedFields::CutViewHere(FieldView& out) {
    const char* const b = buf_.get();
    const char* const end = b + end_;
    const char* p = b + pos_;
    while (*p == ' ') ++p;
    // A quote, or a line end where a record begins (an empty line), goes the long way.
    if (*p == '"' || (!afterComma_ && IsLineEnd(*p))) return false;
    const char* const start = p;
    while (!kFieldEnd[static_cast<unsigned char>(*p)]) ++p;
    if (p == end) return false;  // the field runs to the end of the data read
    const char* stop = p;
    while (stop > start && stop[-1] == ' ') --stop;
    if (!EndCut(p, end)) return false;
    out.text = std::string_view(start, static_cast<size_t>(stop - start));
    out.quoted = false;
    return true;
}

// After a field: drops anything up to the separator and consumes it.
void DelimitedFields::ConsumeSeparator() {
    for (;;) {
        const int c = Peek();
        if (c < 0) {
            unended_ = true;  // the field ran to the end of the data
            return;
        }
        unended_ = false;
        if (c == ',') {
            ++pos_;
            afterComma_ = true;
            return;
        }
        size_t crs = 0;
        if (IsLineEnd(static_cast<char>(c))) {
            if (const size_t length = LineEndHere(crs)) {
                pos_ += length;
                ++line_;
                return;
            }
        }
        pos_ += std::max<size_t>(crs, 1);  // anything before the separator, CRs alone among it
    }
}

#if defined(__SSE2__)
// The commas, CRs and LFs among the 16 characters from `p`, one bit each (bit i for p[i]).
inline uint32_t DelimitedFields::Separators(const char* p) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hits = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(',')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\r'))),
        _mm_cmpeq_epi8(v, _mm_set1_epi8('\n')));
    return static_cast<uint32_t>(_mm_movemask_epi8(hits));
}

// The cut of CutInPlace for the record of nearly every line of a large export: unquoted fields on one
// line, the line ended after the last field by an LF (CRs before it, in a file that holds LFs), or the
// last field followed by a comma. The same rules and results as CutInPlace, the separators found 16
// characters at a time (the buffer's scan room lets the last look run past the stop byte); any other
// record returns false, touching nothing, and goes to CutInPlace.
bool DelimitedFields::CutOneLine(std::span<FieldView> out) {
    const char* const b = buf_.get();
    const char* const end = b + end_;
    const char* p = b + pos_;
    // A line end where a record begins (no comma before it, blanks aside): an empty line, left to
    // CutInPlace.
    if (out.empty() || (!afterComma_ && IsLineEnd(*p))) return false;
    const char* block = p;  // the 16 characters whose separators `found` holds, those before p cleared
    uint32_t found = Separators(block);
    FieldView* const last = out.data() + out.size() - 1;
    for (FieldView* f = out.data();; ++f) {
        if (kFieldLead[static_cast<unsigned char>(*p)]) [[unlikely]] {
            if (*p == ',') {
                if (f != last) {
                    // An empty field before the record's last (most fields of a wide, sparse row): its comma
                    // right here.
                    f->text = std::string_view(p, 0);
                    f->quoted = false;
                    ++p;
                    continue;
                }
            } else {
                while (*p == ' ') ++p;
                if (f == out.data() && !afterComma_ && IsLineEnd(*p)) return false;
                if (*p == '"') {
                    // A quoted field ("Smith, John") whose closing quote stands right before its separator,
                    // with no line end and no doubled quote inside: its characters between the quotes.
                    const char* const open = p + 1;
                    const char* close = open;
                    while (*close != '"' && !IsLineEnd(*close))
                        ++close;  // the stop byte ends the look at the latest
                    if (*close != '"' || close + 1 >= end) return false;
                    p = close + 1;
                    if (*p != ',' && !(f == last && IsLineEnd(*p)))
                        return false;  // a doubled quote, or others
                    f->text = std::string_view(open, static_cast<size_t>(close - open));
                    f->quoted = true;
                    if (f == last) return EndCut(p, end);
                    ++p;  // past the comma
                    continue;
                }
            }
        }
        const char* const start = p;
        // The next separator at or after p; the stop byte after the data is one.
        for (;;) {
            if (p - block >= 16) {
                block = p;
                found = Separators(block);
            } else {
                found &= ~0u << (p - block);
            }
            if (found != 0) break;
            p = block + 16;
        }
        p = block + std::countr_zero(found);
        if (p == end) return false;  // the field runs to the end of the data read
        const char* stop = p;
        while (stop > start && stop[-1] == ' ') --stop;
        f->text = std::string_view(start, static_cast<size_t>(stop - start));
        f->quoted = false;
        if (f == last) return EndCut(p, end);  // a comma after it: the line goes on (LineGoesOn)
        if (*p++ != ',') return false;         // a line end inside the record
    }
}
#else
bool DelimitedFields::CutOneLine(std::span<FieldView>) {
    return false;
}
#endif

// The in-place cut of ReadViews: the rules of ReadOneField for unquoted fields, touching nothing (and
// returning false) when the record needs more than that. The byte after the data is always a line feed
// (see Fill), so the scans stop there without testing for the end of the data at every byte.
bool DelimitedFields::CutInPlace(std::span<FieldView> out) {
    const char* const b = buf_.get();
    const char* const end = b + end_;
    const char* p = b + pos_;
    int64_t line = line_;
    bool afterComma = afterComma_;
    bool unended = false;
    for (FieldView& f : out) {
        while (*p == ' ') ++p;
        if (p == end) return false;
        const char first = *p;
        if (first == '"' || (!afterComma && IsLineEnd(first))) return false;
        const char* const start = p;
        while (!kFieldEnd[static_cast<unsigned char>(*p)]) ++p;
        if (p == end && !hostEnd_) return false;
        const char* stop = p;
        while (stop > start && stop[-1] == ' ') --stop;
        f.text = std::string_view(start, static_cast<size_t>(stop - start));
        f.quoted = false;
        afterComma = false;
        if (p == end) {  // the last field of the data
            unended = true;
            continue;
        }
        unended = false;
        const char c = *p++;
        if (c == ',') {
            afterComma = true;
            continue;
        }
        // CR LF as a rule; a CR alone is left to ReadOneField, and so is a CR before any LF was seen.
        if (c == '\r' && lineFeeds_ != LineFeeds::None) {
            if (lineFeeds_ == LineFeeds::Unknown) return false;
            const char* q = p;
            while (*q == '\r') ++q;  // stops at the line feed after the data at the latest
            if (q == end) {
                if (!hostEnd_) return false;
                p = q;  // CRs that end the data end its last line
            } else if (*q == '\n') {
                p = q + 1;
            } else {
                return false;
            }
        }
        ++line;
        const size_t next = static_cast<size_t>(&f - out.data()) + 1;
        if (next < out.size()) lineStarts_.push_back({next, line, true});
    }
    pos_ = static_cast<size_t>(p - b);
    line_ = line;
    afterComma_ = afterComma;
    unended_ = unended;
    return true;
}

// The unquoted field at the unread character when it ends in the buffer at a comma, an LF or CR LF (the
// field of nearly every line): the rules of ReadOneField and ConsumeSeparator in one look, the field's
// characters copied once. False, touching nothing, for anything else (CRs alone, the end of the data read).
// The byte after the data is always a line feed (see Fill), so the scan needs no test for the end.
inline bool DelimitedFields::CutFieldHere(std::string& text) {
    const char* const b = buf_.get();
    const char* const end = b + end_;
    const char* const start = b + pos_;
    const char* p = start;
    while (!kFieldEnd[static_cast<unsigned char>(*p)]) ++p;
    if (p == end) return false;
    size_t separator = 1;
    if (*p == '\r') {
        if (lineFeeds_ != LineFeeds::Some || p + 1 == end || p[1] != '\n') return false;
        separator = 2;
    }
    const char* stop = p;
    while (stop > start && stop[-1] == ' ') --stop;
    text.assign(start, static_cast<size_t>(stop - start));
    if (*p == ',')
        afterComma_ = true;
    else
        ++line_;
    pos_ = static_cast<size_t>(p - b) + separator;
    unended_ = false;
    return true;
}

bool DelimitedFields::ReadOneField(Field& out) {
    out.text.clear();
    out.quoted = false;
    int c;
    while ((c = Peek()) == ' ') ++pos_;
    if (!afterComma_) {
        if (c < 0) return false;
        if (IsLineEnd(static_cast<char>(c)) && OnlyBlanksRemain()) {
            pos_ = end_;
            return false;
        }
    }
    afterComma_ = false;
    if (c < 0) {
        unended_ = true;
        return true;  // the empty field after a last comma
    }
    if (c == '"') {
        // A quoted field runs to its closing double quote, commas and line ends included; a doubled
        // double quote inside it is one double quote of the value.
        out.quoted = true;
        ++pos_;
        for (;;) {
            if (pos_ == end_ && !Fill()) break;
            const char* s = buf_.get() + pos_;
            const size_t n = end_ - pos_;
            const char* hit = static_cast<const char*>(std::memchr(s, '"', n));
            const size_t take = hit ? static_cast<size_t>(hit - s) : n;
            line_ += std::count(s, s + take, '\n');
            out.text.append(s, take);
            pos_ += take;
            if (hit) {
                ++pos_;
                if (!((pos_ < end_ || More()) && buf_[pos_] == '"')) break;
                out.text += '"';
                ++pos_;
            }
        }
        ConsumeSeparator();
        return true;
    }
    if (CutFieldHere(out.text)) return true;
    for (;;) {
        if (pos_ == end_ && !Fill()) break;
        const char* s = buf_.get() + pos_;
        const size_t n = end_ - pos_;
        size_t k = 0;
        while (k < n && !kFieldEnd[static_cast<unsigned char>(s[k])]) ++k;
        out.text.append(s, k);
        pos_ += k;
        if (k == n) continue;
        size_t crs = 0;
        if (s[k] != '\r' || LineEndHere(crs) != 0) break;
        out.text.append(crs, '\r');  // CRs alone are characters of the field
        pos_ += crs;
    }
    const size_t keep = out.text.find_last_not_of(' ');
    out.text.resize(keep == std::string::npos ? 0 : keep + 1);
    ConsumeSeparator();
    return true;
}

// The reader of fields of file n. Throws FileReadError (NotOpen; WrongMode for a file of records).
// Inline, as ReadViews and Separators are: they run for every record and every 16 characters of it, and
// are compiled into the table's reads below.
inline DelimitedFields& FileNumbers::Fields(int n) const {
    LineEnds& f = Get(n);
    f.RequireStream();
    return static_cast<DelimitedFields&>(f);
}

DelimitedFields& FileNumbers::FieldReader(int n) const {
    return Fields(n);
}

bool FileNumbers::ReadField(int n, Field& out) {
    return Fields(n).ReadField(out);
}

bool FileNumbers::ReadFields(int n, std::span<Field> out) {
    return Fields(n).ReadRecord(out.size(), [&](size_t i, Field& f) { std::swap(out[i], f); });
}

bool FileNumbers::ReadFieldViews(int n, std::span<FieldView> out) {
    return Fields(n).ReadViews(out);
}

bool FileNumbers::ReadValues(int n, std::span<Value> out) {
    return Fields(n).ReadRecord(out.size(), [&](size_t i, const Field& f) { out[i] = f.ToValue(); });
}

bool FileNumbers::SkipFields(int n, size_t count) {
    return Fields(n).ReadRecord(count, [](size_t, const Field&) {});
}

}  // namespace zentio
