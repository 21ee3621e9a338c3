// The lines of the output record, built where the record's fields stand, straight into the streams' buffers
// (the streams hand their full blocks to a writer thread of their own).
#include "conversion/line_writer.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "conversion/writers.h"
#include "runtime/plain_number.h"

namespace zentio {
namespace {

// ---- lines built in place ----
// The import line and its audit lines are written straight into the streams' buffers with a plain cursor. A
// line takes room for kNumberChars characters a field first: a number never takes more (the longest legacy
// text is "-0.0000000001234567890123456" style), nor does a text of up to 16 characters (nearly every field);
// a longer text takes room of its own first (LineRoom::Take).
// The helpers below are put inline into the line builders: a line of 29 fields calls them some forty times.
constexpr size_t kNumberChars = LineWriterState::kNumberChars;
constexpr size_t kSpare = LineWriterState::kSpare;  // room beyond a line's bound that PutText may write over
constexpr size_t kLineRoom = 29 * kNumberChars + 64 + kSpare;  // every field, the separators and line end

// The room of a line being built in `stream`, up to `end`.
struct LineRoom {
    TextStream& stream;
    char* end;

    // Room for `n` characters more at `p` than the line's fields take: the line so far is kept. Returns
    // where `p` now stands.
    char* Take(char* p, size_t n) {
        if (static_cast<size_t>(end - p) < n + kLineRoom) {
            p = stream.Grow(p, n + kLineRoom);
            end = p + n + kLineRoom;
        }
        return p;
    }
};

// The room for a line in `stream`.
[[gnu::always_inline]] inline LineRoom RoomFor(TextStream& stream, char*& p) {
    p = stream.Room(kLineRoom);
    return {stream, p + kLineRoom};
}

[[gnu::always_inline]] inline char* Put(char* p, std::string_view s) {
    std::memcpy(p, s.data(), s.size());
    return p + s.size();
}

// A value's text. Texts of up to 16 characters (nearly every field) go as one 16-byte block: a std::string
// of that size always has 16 readable bytes (its own short buffer, or room of its own), and every line's room
// has kSpare bytes to spare.
static_assert(kSpare >= 16, "a 16-byte block copy stays inside a line's room");
[[gnu::always_inline]] inline char* PutText(char* p, const std::string& s) {
    // A string holds its characters and a NUL in room for at least 15 (its own buffer, the shortest).
    assert(s.capacity() + 1 >= 16);
    if (s.size() <= 16) {
        std::memcpy(p, s.data(), 16);
        return p + s.size();
    }
    return Put(p, s);
}

// A whole number of fewer than 16 digits, written from its last digit, two at a time.
char* PutWhole(char* p, long long n) {
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    if (n < 0) *p++ = '-';
    unsigned long long u =
        n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    int digits = 1;
    for (unsigned long long t = 10; digits < 20 && u >= t; t *= 10) ++digits;
    char* const end = p + digits;
    char* q = end;
    while (u >= 100) {
        q -= 2;
        std::memcpy(q, kPairs + (u % 100) * 2, 2);
        u /= 100;
    }
    if (u >= 10) {
        std::memcpy(q - 2, kPairs + u * 2, 2);
    } else {
        q[-1] = static_cast<char>('0' + u);
    }
    return end;
}

// A short decimal (ShortDecimal: n / 10^decimals, decimals > 0) as its text: "8.25", "-0.075".
char* PutShortDecimal(char* p, bool negative, int64_t n, int decimals) {
    char digits[24];
    const auto len = static_cast<int>(PutWhole(digits, n) - digits);
    if (negative) *p++ = '-';
    if (len > decimals) {
        p = Put(p, std::string_view(digits, static_cast<size_t>(len - decimals)));
        *p++ = '.';
    } else {
        *p++ = '0';
        *p++ = '.';
        for (int z = len; z < decimals; ++z) *p++ = '0';
    }
    return Put(p, std::string_view(digits + std::max(len - decimals, 0),
                                   static_cast<size_t>(std::min(len, decimals))));
}

// A number's legacy text (NumberText: 15 significant digits, so a sum such as 45.3 - 40 reads 5.3) without
// building a string for the common cases: whole numbers, and fractions in the plain notation.
char* PutNumber(char* p, double d) {
    const double a = std::fabs(d);
    if (d == std::trunc(d) && a < 1e15) return PutWhole(p, static_cast<long long>(d));
    // Up to the numbers that 15 digits round to 10^15, which NumberText writes as "1E+15".
    if (a >= 1e-4 && a < 999999999999999.5) {
        // Hours and amounts of a few decimals, as %.15g writes them.
        int64_t n = 0;
        int decimals = 0;
        if (ShortDecimal(a, n, decimals)) return PutShortDecimal(p, d < 0, n, decimals);
        // %.15g: 15 significant digits, trailing zeros dropped, plain notation in this range.
        auto r = std::to_chars(p, p + kNumberChars, d, std::chars_format::general, 15);
        if (r.ec == std::errc()) return r.ptr;
    }
    return Put(p, NumberText(d));
}

// A number read as the text it writes as (Value::AsReadText) is put as that text, as one block of the
// characters the value keeps: digits, a sign and a point, nothing a line cannot carry.
[[gnu::always_inline]] inline char* PutAsRead(char* p, std::string_view t) {
    static_assert(Value::kAsReadChars <= kSpare);
    std::memcpy(p, t.data(), Value::kAsReadChars);
    return p + t.size();
}

[[gnu::always_inline]] inline char* PutValue(char* p, const Value& v) {
    if (const std::string* t = v.TextIf()) return PutText(p, *t);
    if (const std::string_view t = v.AsReadText(); !t.empty()) return PutAsRead(p, t);
    if (const double* d = v.NumberIf()) return PutNumber(p, *d);
    return p;
}

// The text of the number a field held on the line before. The lines of one record repeat its employee,
// department and shift, and an audit line repeats the hours or amount of its import line, so a number is put
// from that text when it is the same number (the same bits: the text depends on nothing else).
using NumberCache = LineWriterState::NumberCache;

[[gnu::noinline]] void FillCache(NumberCache& c, double d, uint64_t bits) {
    c.len = static_cast<size_t>(PutNumber(c.text, d) - c.text);
    c.bits = bits;
    c.set = true;
}

[[gnu::always_inline]] inline char* PutNumberCached(char* p, double d, NumberCache& c) {
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    if (!c.set || c.bits != bits) [[unlikely]]
        FillCache(c, d, bits);
    std::memcpy(p, c.text, 16);
    if (c.len > 16) [[unlikely]]
        std::memcpy(p + 16, c.text + 16, c.len - 16);
    return p + c.len;
}

// What a field of a line cannot carry, written as a blank in its place: in every field each character that
// BreaksLine (a line break, NUL, Ctrl-Z: the line would split or carry a control character); in the import
// line's two quoted fields (employee number and name) a double quote as well, in its other fields a comma or
// a double quote.
enum class Mend { AuditField, QuotedField, PlainField };

[[gnu::always_inline]] inline bool Mended(char c, Mend mend) {
    return BreaksLine(c) || (mend != Mend::AuditField && c == '"') || (mend == Mend::PlainField && c == ',');
}

[[gnu::noinline]] char* PutMendedLong(char* p, std::string_view t, Mend mend, LineRoom& room) {
    p = room.Take(p, t.size());
    for (const char c : t) *p++ = Mended(c, mend) ? ' ' : c;
    return p;
}

// 16 bytes as one vector: the test and the blanks take a few instructions for the whole block.
using Block = unsigned char __attribute__((vector_size(16)));

// A field's text. A short text goes as one 16-byte block (as PutText) and is mended where it landed, the
// block whole: the bytes past the text are written over by what follows.
[[gnu::always_inline]] inline char* PutMended(char* p, const std::string& t, Mend mend, LineRoom& room) {
    const size_t n = t.size();
    if (n > 16) [[unlikely]]
        return PutMendedLong(p, t, mend, room);
    Block v;
    std::memcpy(&v, t.data(), 16);
    Block bad = reinterpret_cast<Block>(BreaksLineWhere(v));
    if (mend != Mend::AuditField) bad |= reinterpret_cast<Block>(v == '"');
    if (mend == Mend::PlainField) bad |= reinterpret_cast<Block>(v == ',');
    v = (v & ~bad) | (bad & ' ');
    std::memcpy(p, &v, 16);
    return p + n;
}

// A field: a text (mended), nothing for an empty value (most fields of a line), a number as read or in its
// legacy text.
[[gnu::always_inline]] inline char* PutField(char* p, const Value& v, Mend mend, LineRoom& room) {
    if (const std::string* t = v.TextIf()) return PutMended(p, *t, mend, room);
    if (v.IsEmpty()) return p;
    if (const std::string_view t = v.AsReadText(); !t.empty()) return PutAsRead(p, t);
    return PutNumber(p, *v.NumberIf());
}

[[gnu::always_inline]] inline char* PutFieldCached(char* p, const Value& v, Mend mend, NumberCache& c,
                                                   LineRoom& room) {
    if (const std::string* t = v.TextIf()) return PutMended(p, *t, mend, room);
    if (v.IsEmpty()) return p;
    if (const std::string_view t = v.AsReadText(); !t.empty()) return PutAsRead(p, t);
    return PutNumberCached(p, *v.NumberIf(), c);
}

void AppendValue(std::string& out, const Value& v) {
    char buf[kNumberChars];
    if (const std::string* t = v.TextIf())
        out += *t;
    else if (v.NumberIf())
        out.append(buf, PutValue(buf, v));
}

// The fields 17 to 29 that a line of the layout puts (Team where the format says, State but on the management
// line, the work dates' Start and End for "Generations") are all empty, as on most lines: they are written as
// their commas alone.
[[gnu::always_inline]] inline bool TailEmpty(const LineLayout& layout, const OutputRec& r) {
    const bool team = layout.team23 || layout.team29;
    return r.Division.IsEmpty() & r.Branch.IsEmpty() & (layout.other || r.State.IsEmpty()) & r.SSN.IsEmpty() &
           r.WorkersComp.IsEmpty() & r.RateNumber.IsEmpty() & (!team || r.Team.IsEmpty()) &
           (!layout.generations || (r.Start.IsEmpty() && r.End.IsEmpty()));
}

// The 29-field line of `r` into `stream`.
void PutImportLine(const LineLayout& layout, const OutputRec& r, TextStream& stream, LineWriterState& n) {
    const bool other = layout.other;
    const bool dates = layout.dates;
    const bool generations = layout.generations;
    const bool team23 = layout.team23;
    const bool team29 = layout.team29;

    constexpr Mend P = Mend::PlainField;
    char* p;
    LineRoom room = RoomFor(stream, p);
    *p++ = '"';
    p = PutFieldCached(p, r.Employee_no, Mend::QuotedField, n.employee, room);  // 1
    p = Put(p, "\",\"");
    p = PutField(p, r.Employee_Name, Mend::QuotedField, room);  // 2
    p = Put(p, "\",");
    p = PutFieldCached(p, r.Department, P, n.department, room);  // 3
    *p++ = ',';
    p = PutField(p, r.Job, P, room);  // 4
    *p++ = ',';
    p = PutFieldCached(p, r.Shift, P, n.shift, room);  // 5
    *p++ = ',';
    p = PutField(p, r.DorE, P, room);  // 6
    *p++ = ',';
    p = PutField(p, r.Earning_Code, P, room);  // 7
    *p++ = ',';
    p = PutField(p, r.PayRate, P, room);  // 8
    *p++ = ',';
    p = PutFieldCached(p, r.Hours, P, n.hours, room);  // 9
    if (dates) {                                       // 10 to 12
        *p++ = ',';
        p = PutField(p, r.CvYear, P, room);
        *p++ = ',';
        p = PutField(p, r.CvMonth, P, room);
        *p++ = ',';
        p = PutField(p, r.CvDay, P, room);
        p = Put(p, ",,,");  // 13, 14
    } else {
        p = Put(p, ",,,,,,");
    }
    p = PutFieldCached(p, r.Amount, P, n.amount, room);  // 15
    *p++ = ',';
    p = PutField(p, r.Seq, P, room);  // 16
    if (TailEmpty(layout, r)) {
        p = Put(p, ",,,,,,,,,,,,,\r\n");  // 17 to 29
        stream.Commit(p);
        return;
    }
    *p++ = ',';
    p = PutField(p, r.Division, P, room);  // 17
    *p++ = ',';
    p = PutField(p, r.Branch, P, room);  // 18
    *p++ = ',';
    if (!other) p = PutField(p, r.State, P, room);  // 19
    p = Put(p, ",,,,");                             // 20, 21, 22
    if (team23) p = PutField(p, r.Team, P, room);   // 23
    *p++ = ',';
    p = PutField(p, r.SSN, P, room);  // 24
    *p++ = ',';
    p = PutField(p, r.WorkersComp, P, room);  // 25
    *p++ = ',';
    p = PutField(p, r.RateNumber, P, room);  // 26
    *p++ = ',';
    if (generations) p = PutField(p, r.Start, P, room);  // 27
    *p++ = ',';
    if (generations) p = PutField(p, r.End, P, room);  // 28
    *p++ = ',';
    if (team29) p = PutField(p, r.Team, P, room);  // 29
    p = Put(p, "\r\n");
    stream.Commit(p);
}

using AuditEmployee = LineWriterState::AuditEmployee;

std::string_view Shown(const AuditEmployee& c) {
    return c.length <= AuditEmployee::kShown ? std::string_view(c.shown, c.length)
                                             : std::string_view(c.longShown);
}

void Show(AuditEmployee& c, std::string_view s) {
    c.length = s.size();
    if (c.length <= 32)
        CopyShort(c.shown, s.data(), c.length);  // nearly every employee number, without a library call
    else if (c.length <= AuditEmployee::kShown)
        std::memcpy(c.shown, s.data(), c.length);
    else
        c.longShown.assign(s);
}

// Digits alone, the first not a zero, at most 15 of them: a text AuditEmpNo reads as that whole number and
// writes back as it stands.
bool IsPlainWhole(std::string_view t) {
    if (t.empty() || t.size() > 15 || t[0] == '0') return false;
    uint64_t n = 0;
    return DigitRun(t.data(), t.data() + t.size(), n) == t.data() + t.size();
}

// AuditEmpNoCached for a value that is not the last one shown (or not a number): shows it and keeps it.
[[gnu::noinline]] std::string_view AuditEmpNoShown(const Value& v, AuditEmployee& c) {
    if (const double* d = v.NumberIf()) {
        uint64_t bits;
        std::memcpy(&bits, d, sizeof bits);
        if (c.key != AuditEmployee::Key::Number || c.bits != bits) {
            const std::string_view read = v.AsReadText();
            if (!read.empty() && read != "0" && read.find('.') == std::string_view::npos) {
                Show(c, read);  // a whole number as read is its own "######"
            } else if (std::fabs(*d) < 1e15) {
                const double r = std::round(*d);  // halves away from zero, as AuditEmpNo rounds
                char buf[kNumberChars];
                Show(c, std::string_view(buf, r == 0 ? 0 : PutWhole(buf, static_cast<long long>(r)) - buf));
            } else {
                Show(c, AuditEmpNo(Value(*d)));
            }
            c.key = AuditEmployee::Key::Number;
            c.bits = bits;
        }
        return Shown(c);
    }
    if (const auto* t = v.TextIf()) {
        if (c.key != AuditEmployee::Key::Text || c.text != *t) {
            if (IsPlainWhole(*t)) {
                Show(c, *t);  // a whole number as AuditEmpNo writes it already
            } else {
                std::string shown = AuditEmpNo(Value(std::string_view(*t)));
                BlankLineBreakers(shown.data(), shown.data() + shown.size());
                Show(c, shown);
            }
            c.key = AuditEmployee::Key::Text;
            c.text = *t;
        }
        return Shown(c);
    }
    return std::string_view(c.shown, 0);  // no employee: still 16 readable bytes for the block copy
}

// The "######" of employee number `v`: the number of the line before (the record's further lines) at once.
[[gnu::always_inline]] inline std::string_view AuditEmpNoCached(const Value& v, AuditEmployee& c) {
    if (const double* d = v.NumberIf(); d && c.key == AuditEmployee::Key::Number) {
        uint64_t bits;
        std::memcpy(&bits, d, sizeof bits);
        if (c.bits == bits) return Shown(c);
    }
    return AuditEmpNoShown(v, c);
}

bool IsEmptyValue(const Value& v) {
    const std::string* t = v.TextIf();
    return t ? t->empty() : !v.NumberIf();
}

// The two audit lines of `r` into `b`: employee, name, department and shift; then the category and the hours
// or the amount, a line also left in `line` (the run's line buffer holds the last line written, as it always
// has).
void PutAuditLines(const OutputRec& r, TextStream& b, std::string& line, LineWriterState& n) {
    const std::string_view emp = AuditEmpNoCached(r.Employee_no, n.auditEmployee);
    const bool hours = !IsEmptyValue(r.Hours);
    constexpr std::string_view kEmpNo = "Emp_no: ", kName = ", Emp_Name: ", kDept = ", Dept: ",
                               kShift = ", Shift: ";
    constexpr Mend A = Mend::AuditField;
    char* p;
    LineRoom room = RoomFor(b, p);
    p = Put(p, kEmpNo);
    if (emp.size() <= 16) {
        std::memcpy(p, emp.data(), 16);
        p += emp.size();
    } else {
        p = Put(room.Take(p, emp.size()), emp);
    }
    p = Put(p, kName);
    p = PutField(p, r.Employee_Name, A, room);
    p = Put(p, kDept);
    p = PutFieldCached(p, r.Department, A, n.department, room);
    p = Put(p, kShift);
    p = PutFieldCached(p, r.Shift, A, n.shift, room);
    p = Put(p, "\r\n");
    char* const text = p;
    *p++ = ' ';
    p = PutField(p, r.DorE, A, room);
    p = PutField(p, r.Earning_Code, A, room);
    p = Put(p, " - ");
    p = hours ? Put(PutFieldCached(p, r.Hours, A, n.hours, room), " Hours")
              : Put(PutFieldCached(p, r.Amount, A, n.amount, room), " Dollars");
    AssignChars(line, std::string_view(text, static_cast<size_t>(p - text)));
    p = Put(p, "\r\n");
    b.Commit(p);
}

}  // namespace

void WriteLines(RunContext& ctx, TextStream* line, TextStream* audit, const LineLayout& layout) {
    const OutputRec& r = ctx.rec;
    if (line) PutImportLine(layout, r, *line, ctx.lineWriter);
    if (audit) PutAuditLines(r, *audit, ctx.state.Build_String, ctx.lineWriter);
}

std::string TextOf(const Value& v) {
    std::string out;
    AppendValue(out, v);
    return out;
}

}  // namespace zentio
