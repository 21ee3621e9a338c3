// The lines of the output record. The run queues each record's fields in a compact form (QueueLines); the
// queue's thread rebuilds the record and writes its import line and audit lines (TakeJobs). The second
// audit line is built by the run itself: the run's line buffer holds it as soon as the line is queued.
#include "conversion/line_writer.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>

#include "conversion/line_queue.h"
#include "conversion/writers.h"

namespace zentio {
namespace {

// ---- lines built in place ----
// The import line and its audit lines are written straight into the streams' buffers: each line's length is
// bounded first (MaxChars, plus kSpare), then its characters are put with a plain cursor. A number
// never takes more than kNumberChars characters (the longest legacy text is "-0.0000000001234567890123456"
// style).
// The helpers below are put inline into the line builders: a line of 29 fields calls them some forty times.
constexpr size_t kNumberChars = 48;
constexpr size_t kSpare = 16;  // room beyond a line's bound that PutText may write over

// The helpers take the record's own values (Value) and the fields as the queue holds them (Queued, below):
// both tell a text (TextIf) from a number (NumberIf).
template <class V>
[[gnu::always_inline]] inline size_t MaxChars(const V& v) {
    if (const auto* t = v.TextIf()) return t->size();
    return v.NumberIf() ? kNumberChars : 0;
}

[[gnu::always_inline]] inline char* Put(char* p, std::string_view s) {
    std::memcpy(p, s.data(), s.size());
    return p + s.size();
}

// A value's text. Texts of up to 16 characters (nearly every field) go as one 16-byte block: a std::string
// of that size always has 16 readable bytes, and every line's room has kSpare bytes to spare.
// (A queued text has 16 readable bytes too: every job keeps room beyond its last field.)
template <class S>
[[gnu::always_inline]] inline char* PutText(char* p, const S& s) {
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

// A number's legacy text (NumberText: 15 significant digits, so a sum such as 45.3 - 40 reads 5.3) without
// building a string for the common cases: whole numbers, and fractions in the plain notation.
char* PutNumber(char* p, double d) {
    const double a = std::fabs(d);
    if (d == std::trunc(d) && a < 1e15) return PutWhole(p, static_cast<long long>(d));
    if (a >= 1e-4 && a < 1e15) {
        // %.15g: 15 significant digits, trailing zeros dropped, plain notation in this range.
        auto r = std::to_chars(p, p + kNumberChars, d, std::chars_format::general, 15);
        if (r.ec == std::errc()) return r.ptr;
    }
    return Put(p, NumberText(d));
}

template <class V>
[[gnu::always_inline]] inline char* PutValue(char* p, const V& v) {
    if (const auto* t = v.TextIf()) return PutText(p, *t);
    if (const double* d = v.NumberIf()) return PutNumber(p, *d);
    return p;
}

// The text of the number a field held on the line before. The lines of one record repeat its employee,
// department and shift, and an audit line repeats the hours or amount of its import line, so a number is put
// from that text when it is the same number (the same bits: the text depends on nothing else).
struct NumberCache {
    uint64_t bits = 0;
    size_t len = 0;
    bool set = false;
    char text[kNumberChars + kSpare];
};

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

[[gnu::noinline]] char* PutMendedLong(char* p, std::string_view t, Mend mend) {
    for (const char c : t) *p++ = Mended(c, mend) ? ' ' : c;
    return p;
}

// 16 bytes as one vector: the test and the blanks take a few instructions for the whole block.
using Block = unsigned char __attribute__((vector_size(16)));

// A field's text. A short text goes as one 16-byte block (as PutText) and is mended where it landed, the
// block whole: the bytes past the text are written over by what follows.
template <class S>
[[gnu::always_inline]] inline char* PutMended(char* p, const S& t, Mend mend) {
    const size_t n = t.size();
    if (n > 16) [[unlikely]]
        return PutMendedLong(p, t, mend);
    Block v;
    std::memcpy(&v, t.data(), 16);
    Block bad = reinterpret_cast<Block>(BreaksLineWhere(v));
    if (mend != Mend::AuditField) bad |= reinterpret_cast<Block>(v == '"');
    if (mend == Mend::PlainField) bad |= reinterpret_cast<Block>(v == ',');
    v = (v & ~bad) | (bad & ' ');
    std::memcpy(p, &v, 16);
    return p + n;
}

template <class V>
[[gnu::always_inline]] inline char* PutField(char* p, const V& v, Mend mend) {
    if (const auto* t = v.TextIf()) return PutMended(p, *t, mend);
    if (const double* d = v.NumberIf()) [[unlikely]]
        return PutNumber(p, *d);
    return p;
}

template <class V>
[[gnu::always_inline]] inline char* PutFieldCached(char* p, const V& v, Mend mend, NumberCache& c) {
    if (const auto* t = v.TextIf()) return PutMended(p, *t, mend);
    if (const double* d = v.NumberIf()) return PutNumberCached(p, *d, c);
    return p;
}

// The numbers of the fields that repeat from line to line, kept per thread (a cache is keyed by the number
// itself, so it never gives another number's text).
struct LineNumbers {
    NumberCache employee, department, shift, hours, amount;
};
LineNumbers& Numbers() {
    static thread_local LineNumbers n;
    return n;
}

void AppendValue(std::string& out, const Value& v) {
    char buf[kNumberChars];
    if (const std::string* t = v.TextIf())
        out += *t;
    else if (v.NumberIf())
        out.append(buf, PutValue(buf, v));
}

// The 29-field line of `r` into `stream`.
template <class R>
void PutImportLine(const LineLayout& layout, const R& r, TextStream& stream) {
    const bool other = layout.other;
    const bool dates = layout.dates;
    const bool generations = layout.generations;
    const bool team23 = layout.team23;
    const bool team29 = layout.team29;

    size_t room = 64 + kSpare + MaxChars(r.Employee_no) + MaxChars(r.Employee_Name) + MaxChars(r.Department) +
                  MaxChars(r.Job) + MaxChars(r.Shift) + MaxChars(r.DorE) + MaxChars(r.Earning_Code) +
                  MaxChars(r.PayRate) + MaxChars(r.Hours) + MaxChars(r.Amount) + MaxChars(r.Seq) +
                  MaxChars(r.Division) + MaxChars(r.Branch) + MaxChars(r.SSN) + MaxChars(r.WorkersComp) +
                  MaxChars(r.RateNumber);
    if (dates) room += MaxChars(r.CvYear) + MaxChars(r.CvMonth) + MaxChars(r.CvDay);
    if (!other) room += MaxChars(r.State);
    if (team23 || team29) room += MaxChars(r.Team);
    if (generations) room += MaxChars(r.Start) + MaxChars(r.End);

    constexpr Mend P = Mend::PlainField;
    LineNumbers& n = Numbers();
    char* p = stream.Room(room);
    *p++ = '"';
    p = PutFieldCached(p, r.Employee_no, Mend::QuotedField, n.employee);  // 1
    p = Put(p, "\",\"");
    p = PutField(p, r.Employee_Name, Mend::QuotedField);  // 2
    p = Put(p, "\",");
    p = PutFieldCached(p, r.Department, P, n.department);  // 3
    *p++ = ',';
    p = PutField(p, r.Job, P);  // 4
    *p++ = ',';
    p = PutFieldCached(p, r.Shift, P, n.shift);  // 5
    *p++ = ',';
    p = PutField(p, r.DorE, P);  // 6
    *p++ = ',';
    p = PutField(p, r.Earning_Code, P);  // 7
    *p++ = ',';
    p = PutField(p, r.PayRate, P);  // 8
    *p++ = ',';
    p = PutFieldCached(p, r.Hours, P, n.hours);  // 9
    if (dates) {                                 // 10 to 12
        *p++ = ',';
        p = PutField(p, r.CvYear, P);
        *p++ = ',';
        p = PutField(p, r.CvMonth, P);
        *p++ = ',';
        p = PutField(p, r.CvDay, P);
        p = Put(p, ",,,");  // 13, 14
    } else {
        p = Put(p, ",,,,,,");
    }
    p = PutFieldCached(p, r.Amount, P, n.amount);  // 15
    *p++ = ',';
    p = PutField(p, r.Seq, P);  // 16
    *p++ = ',';
    p = PutField(p, r.Division, P);  // 17
    *p++ = ',';
    p = PutField(p, r.Branch, P);  // 18
    *p++ = ',';
    if (!other) p = PutField(p, r.State, P);  // 19
    p = Put(p, ",,,,");                       // 20, 21, 22
    if (team23) p = PutField(p, r.Team, P);   // 23
    *p++ = ',';
    p = PutField(p, r.SSN, P);  // 24
    *p++ = ',';
    p = PutField(p, r.WorkersComp, P);  // 25
    *p++ = ',';
    p = PutField(p, r.RateNumber, P);  // 26
    *p++ = ',';
    if (generations) p = PutField(p, r.Start, P);  // 27
    *p++ = ',';
    if (generations) p = PutField(p, r.End, P);  // 28
    *p++ = ',';
    if (team29) p = PutField(p, r.Team, P);  // 29
    p = Put(p, "\r\n");
    stream.Commit(p);
}

// "######" of the audit trail's employee number, kept for the record's next line: the last value's text (a
// number by its bits, a text by its characters) and what it gave.
struct AuditEmployee {
    enum class Key { None, Number, Text } key = Key::None;
    uint64_t bits = 0;
    std::string text;
    std::string shown;
};

template <class V>
const std::string& AuditEmpNoCached(const V& v) {
    static thread_local AuditEmployee c;
    static const std::string empty;
    if (const double* d = v.NumberIf()) {
        uint64_t bits;
        std::memcpy(&bits, d, sizeof bits);
        if (c.key != AuditEmployee::Key::Number || c.bits != bits) {
            if (std::fabs(*d) < 1e15) {
                const double r = std::round(*d);  // halves away from zero, as AuditEmpNo rounds
                char buf[kNumberChars];
                c.shown.assign(buf, r == 0 ? buf : PutWhole(buf, static_cast<long long>(r)));
            } else {
                c.shown = AuditEmpNo(Value(*d));
            }
            c.key = AuditEmployee::Key::Number;
            c.bits = bits;
        }
        return c.shown;
    }
    if (const auto* t = v.TextIf()) {
        if (c.key != AuditEmployee::Key::Text || c.text != *t) {
            c.shown = AuditEmpNo(Value(std::string_view(*t)));
            BlankLineBreakers(c.shown.data(), c.shown.data() + c.shown.size());
            c.key = AuditEmployee::Key::Text;
            c.text = *t;
        }
        return c.shown;
    }
    return empty;
}

// The first audit line of `r` into `b`: employee, name, department and shift.
template <class R>
void PutAuditHead(const R& r, TextStream& b) {
    LineNumbers& n = Numbers();
    const std::string& emp = AuditEmpNoCached(r.Employee_no);
    constexpr std::string_view kEmpNo = "Emp_no: ", kName = ", Emp_Name: ", kDept = ", Dept: ",
                               kShift = ", Shift: ";
    char* p = b.Room(emp.size() + MaxChars(r.Employee_Name) + MaxChars(r.Department) + MaxChars(r.Shift) +
                     64 + kSpare);
    p = Put(p, kEmpNo);
    p = PutText(p, emp);
    p = Put(p, kName);
    p = PutField(p, r.Employee_Name, Mend::AuditField);
    p = Put(p, kDept);
    p = PutFieldCached(p, r.Department, Mend::AuditField, n.department);
    p = Put(p, kShift);
    p = PutFieldCached(p, r.Shift, Mend::AuditField, n.shift);
    p = Put(p, "\r\n");
    b.Commit(p);
}

// ---- the queued jobs ----
// A job: a flags byte, the import line's stream and the audit trail (each when its flag is set), the fields
// (employee, name, department and shift always, the import line's other fields with the line), then the
// second audit line as it was built. A field: a kind byte, then 8 bytes of a number or 4 bytes of length and
// the characters of a text.
enum JobFlag : uint8_t {
    kLine = 1,
    kAudit = 2,
    kOther = 4,
    kDates = 8,
    kGenerations = 16,
    kTeam23 = 32,
    kTeam29 = 64,
};
enum FieldKind : char { kEmpty, kNumber, kText };
// Room for a job's fields but the texts longer than 16 characters (each asks for its own room).
constexpr size_t kJobRoom = 1024;

bool IsEmptyValue(const Value& v) {
    const std::string* t = v.TextIf();
    return t ? t->empty() : !v.NumberIf();
}

[[gnu::always_inline]] inline char* PutCompact(LineQueue& q, char* p, const Value& v) {
    if (const std::string* t = v.TextIf()) {
        const uint32_t n = static_cast<uint32_t>(t->size());
        if (n > 16) [[unlikely]]
            p = q.Room(n + kJobRoom, p);
        *p++ = kText;
        std::memcpy(p, &n, sizeof n);
        return PutText(p + sizeof n, *t);
    }
    if (const double* d = v.NumberIf()) {
        *p++ = kNumber;
        std::memcpy(p, d, sizeof *d);
        return p + sizeof *d;
    }
    *p++ = kEmpty;
    return p;
}

// A field as the queue holds it, seen where it lies in the block (valid while the block's jobs are taken).
class Queued {
  public:
    const std::string_view* TextIf() const { return kind_ == kText ? &text_ : nullptr; }
    const double* NumberIf() const { return kind_ == kNumber ? &number_ : nullptr; }

    [[gnu::always_inline]] const char* Read(const char* p) {
        kind_ = static_cast<FieldKind>(*p++);
        if (kind_ == kNumber) {
            std::memcpy(&number_, p, sizeof number_);
            return p + sizeof number_;
        }
        if (kind_ == kText) {
            uint32_t n;
            std::memcpy(&n, p, sizeof n);
            p += sizeof n;
            text_ = std::string_view(p, n);
            return p + n;
        }
        return p;
    }

  private:
    FieldKind kind_ = kEmpty;
    double number_ = 0;
    std::string_view text_;
};

// The output record's fields of one job, named as OutputRec names them.
struct QueuedRec {
    Queued Employee_no, Employee_Name, DorE, Earning_Code, Hours, Amount, Division, Branch, Department, Job,
        PayRate, Shift, Seq, Team, SSN, WorkersComp, RateNumber, State, CvYear, CvMonth, CvDay, Start, End;
};

template <class T>
const char* ReadPointer(const char* p, T*& out) {
    std::memcpy(&out, p, sizeof out);
    return p + sizeof out;
}

// The queue's thread: the jobs of one block, in order.
void TakeJobs(LineQueue& q, const char* p, const char* end) {
    QueuedRec r;
    while (p < end) {
        const uint8_t flags = static_cast<uint8_t>(*p++);
        TextStream* line = nullptr;
        TextStream* audit = nullptr;
        if (flags & kLine) p = ReadPointer(p, line);
        if (flags & kAudit) p = ReadPointer(p, audit);
        p = r.Employee_no.Read(p);
        p = r.Employee_Name.Read(p);
        p = r.Department.Read(p);
        p = r.Shift.Read(p);
        if (line) {
            for (Queued* v : {&r.Job, &r.DorE, &r.Earning_Code, &r.PayRate, &r.Hours, &r.Amount, &r.Seq,
                              &r.Division, &r.Branch, &r.SSN, &r.WorkersComp, &r.RateNumber})
                p = v->Read(p);
            if (!(flags & kOther)) p = r.State.Read(p);
            if (flags & (kTeam23 | kTeam29)) p = r.Team.Read(p);
            if (flags & kDates) {
                p = r.CvYear.Read(p);
                p = r.CvMonth.Read(p);
                p = r.CvDay.Read(p);
            }
            if (flags & kGenerations) {
                p = r.Start.Read(p);
                p = r.End.Read(p);
            }
        }
        std::string_view auditTail;
        if (audit) {
            uint32_t n;
            std::memcpy(&n, p, sizeof n);
            auditTail = std::string_view(p + sizeof n, n);
            p += sizeof n + n;
        }
        if (q.Dropping()) continue;
        if (line) {
            const LineLayout layout{(flags & kOther) != 0, (flags & kDates) != 0, (flags & kGenerations) != 0,
                                    (flags & kTeam23) != 0, (flags & kTeam29) != 0};
            try {
                PutImportLine(layout, r, *line);
            } catch (...) {
                q.Fail(*line, std::current_exception());
                continue;
            }
        }
        if (audit) {
            try {
                PutAuditHead(r, *audit);
                char* a = audit->Room(auditTail.size() + 2);
                a = Put(a, auditTail);
                a = Put(a, "\r\n");
                audit->Commit(a);
            } catch (...) {
                q.Fail(*audit, std::current_exception());
            }
        }
    }
}

LineQueue& QueueOf(RunState& st) {
    if (!st.lineQueue) st.lineQueue = std::make_shared<LineQueue>(TakeJobs);
    return *st.lineQueue;
}

}  // namespace

void QueueLines(RunContext& ctx, TextStream* line, TextStream* audit, const LineLayout& layout) {
    RunState& st = ctx.state;
    LineQueue& q = QueueOf(st);
    q.ThrowIfFailed();
    const OutputRec& r = ctx.rec;
    const uint8_t flags =
        static_cast<uint8_t>((line ? kLine : 0) | (audit ? kAudit : 0) | (layout.other ? kOther : 0) |
                             (layout.dates ? kDates : 0) | (layout.generations ? kGenerations : 0) |
                             (layout.team23 ? kTeam23 : 0) | (layout.team29 ? kTeam29 : 0));
    char* p = q.Room(kJobRoom);
    *p++ = static_cast<char>(flags);
    if (line) {
        q.Feed(*line);
        std::memcpy(p, &line, sizeof line);
        p += sizeof line;
    }
    if (audit) {
        q.Feed(*audit);
        std::memcpy(p, &audit, sizeof audit);
        p += sizeof audit;
    }
    p = PutCompact(q, p, r.Employee_no);
    p = PutCompact(q, p, r.Employee_Name);
    p = PutCompact(q, p, r.Department);
    p = PutCompact(q, p, r.Shift);
    if (line) {
        p = PutCompact(q, p, r.Job);
        p = PutCompact(q, p, r.DorE);
        p = PutCompact(q, p, r.Earning_Code);
        p = PutCompact(q, p, r.PayRate);
        p = PutCompact(q, p, r.Hours);
        p = PutCompact(q, p, r.Amount);
        p = PutCompact(q, p, r.Seq);
        p = PutCompact(q, p, r.Division);
        p = PutCompact(q, p, r.Branch);
        p = PutCompact(q, p, r.SSN);
        p = PutCompact(q, p, r.WorkersComp);
        p = PutCompact(q, p, r.RateNumber);
        if (!layout.other) p = PutCompact(q, p, r.State);
        if (layout.team23 || layout.team29) p = PutCompact(q, p, r.Team);
        if (layout.dates) {
            p = PutCompact(q, p, r.CvYear);
            p = PutCompact(q, p, r.CvMonth);
            p = PutCompact(q, p, r.CvDay);
        }
        if (layout.generations) {
            p = PutCompact(q, p, r.Start);
            p = PutCompact(q, p, r.End);
        }
    }
    if (audit) {
        // The second audit line, built here: the run's line buffer holds the last line written, as it always
        // has.
        const bool hours = !IsEmptyValue(r.Hours);
        p = q.Room(sizeof(uint32_t) + MaxChars(r.DorE) + MaxChars(r.Earning_Code) +
                       MaxChars(hours ? r.Hours : r.Amount) + 32 + kSpare,
                   p);
        LineNumbers& n = Numbers();
        char* const text = p + sizeof(uint32_t);
        char* e = text;
        *e++ = ' ';
        constexpr Mend A = Mend::AuditField;
        e = PutField(e, r.DorE, A);
        e = PutField(e, r.Earning_Code, A);
        e = Put(e, " - ");
        e = hours ? Put(PutFieldCached(e, r.Hours, A, n.hours), " Hours")
                  : Put(PutFieldCached(e, r.Amount, A, n.amount), " Dollars");
        const uint32_t len = static_cast<uint32_t>(e - text);
        std::memcpy(p, &len, sizeof len);
        AssignChars(st.Build_String, std::string_view(text, len));
        p = e;
    }
    q.Commit(p);
}

std::string TextOf(const Value& v) {
    std::string out;
    AppendValue(out, v);
    return out;
}

}  // namespace zentio
