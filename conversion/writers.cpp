#include "conversion/writers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/plain_number.h"
#include "platform/paths/paths.h"

namespace zentio {

void OutputRec::Reset() {
    Employee_no = Value();
    Employee_Name = Value();
    PayRate = Value();
    DorE = Value("E");
    Earning_Code = Value("?");
    Amount = Value();
    Hours = Value();
    Division = Value();
    Branch = Value();
    Department = Value();
    Job = Value();
    Shift = Value();
    Seq = Value("1");
    Team = Value();
    SSN = Value();
    WorkersComp = Value();
    RateNumber = Value();
    State = Value();
}

namespace {

constexpr char CR = '\r';

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// ---- lines built in place ----
// The import line and its two audit lines are written straight into the streams' buffers: each line's
// length is bounded first (MaxChars, plus kSpare), then its characters are put with a plain cursor. A number
// never takes more than kNumberChars characters (the longest legacy text is "-0.0000000001234567890123456"
// style).
// The helpers below are put inline into the line builders: a line of 29 fields calls them some forty times.
constexpr size_t kNumberChars = 48;
constexpr size_t kSpare = 16;  // room beyond a line's bound that PutText may write over

[[gnu::always_inline]] inline size_t MaxChars(const Value& v) {
    if (const std::string* t = v.TextIf()) return t->size();
    return v.NumberIf() ? kNumberChars : 0;
}

[[gnu::always_inline]] inline char* Put(char* p, std::string_view s) {
    std::memcpy(p, s.data(), s.size());
    return p + s.size();
}

// A value's text. Texts of up to 16 characters (nearly every field) go as one 16-byte block: a std::string
// of that size always has 16 readable bytes, and every line's room has kSpare bytes to spare.
[[gnu::always_inline]] inline char* PutText(char* p, const std::string& s) {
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

[[gnu::always_inline]] inline char* PutValue(char* p, const Value& v) {
    if (const std::string* t = v.TextIf()) return PutText(p, *t);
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

[[gnu::always_inline]] inline char* PutValueCached(char* p, const Value& v, NumberCache& c) {
    if (const std::string* t = v.TextIf()) return PutText(p, *t);
    if (const double* d = v.NumberIf()) return PutNumberCached(p, *d, c);
    return p;
}

enum class Mend { QuotedField, PlainField };

// A field of the import line: a character the line cannot carry becomes a blank. A short text goes as one
// 16-byte block (as PutText) and is mended where it landed.
[[gnu::noinline]] char* PutMendedLong(char* p, const std::string& t, Mend mend) {
    const bool plain = mend == Mend::PlainField;
    for (const char c : t) *p++ = (c == '"' || (plain && c == ',')) ? ' ' : c;
    return p;
}

[[gnu::always_inline]] inline char* PutMended(char* p, const std::string& t, Mend mend) {
    const size_t n = t.size();
    if (n > 16) [[unlikely]]
        return PutMendedLong(p, t, mend);
    std::memcpy(p, t.data(), 16);
    for (size_t i = 0; i < n; ++i)
        if (p[i] == '"' || (mend == Mend::PlainField && p[i] == ',')) p[i] = ' ';
    return p + n;
}

[[gnu::always_inline]] inline char* PutField(char* p, const Value& v, Mend mend) {
    if (const std::string* t = v.TextIf()) return PutMended(p, *t, mend);
    if (const double* d = v.NumberIf()) [[unlikely]]
        return PutNumber(p, *d);
    return p;
}

[[gnu::always_inline]] inline char* PutFieldCached(char* p, const Value& v, Mend mend, NumberCache& c) {
    if (const std::string* t = v.TextIf()) return PutMended(p, *t, mend);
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

// The number a value holds or reads as, for the writer's tests; false for empty and non-numeric values.
bool NumberIn(const Value& v, double& d) {
    if (const double* n = v.NumberIf()) {
        d = *n;
        return true;
    }
    const std::string* t = v.TextIf();
    if (!t) return false;
    if (PlainNumber(*t, d)) return true;
    if (!IsNumeric(*t)) return false;
    d = CDbl(*t);
    return true;
}

bool IsEmptyText(const Value& v) {
    const std::string* t = v.TextIf();
    return t ? t->empty() : !v.NumberIf();
}

bool IsXCode(const Value& code) {
    const std::string* t = code.TextIf();
    if (!t) return false;
    std::string_view c = TrimBlanks(*t);
    return c.size() == 1 && (c[0] == 'X' || c[0] == 'x');
}

const RunContext::WriterCache& Cache(RunContext& ctx) {
    RunContext::WriterCache& c = ctx.writerCache;
    if (!c.optOld || c.system != ctx.system) {
        const SystemTraits& traits = ctx.Traits();
        c.system = ctx.system;
        c.eWorks = traits.exportsXCategory;
        c.dates = traits.lineStyle == LineStyle::WorkDates;
        c.generations = traits.lineStyle == LineStyle::Generations;
        c.optOld = &ctx.window["optOldFormat"];
        c.optNew = &ctx.window["optNewFormat"];
    }
    return c;
}

void ApplyShiftRule(OutputRec& rec) {
    if (const double* d = rec.Shift.NumberIf()) {
        if (*d == 0 || *d == 1) rec.Shift = Value();  // written "0" or "1"
        return;
    }
    const std::string* t = rec.Shift.TextIf();
    if (!t) return;
    std::string_view s = TrimBlanks(*t);
    if (s == "0" || s == "00" || s == "1") rec.Shift = Value();
}

TextStream& OpenStream(TextStream& stream, const char* what) {
    if (!stream.IsOpen()) throw RunFailure(std::string("the ") + what + " was not created");
    return stream;
}

// The 29-field line into `stream`.
void PutImportLine(const RunContext::WriterCache& cache, const RunContext& ctx, bool other,
                   TextStream& stream) {
    const OutputRec& r = ctx.rec;
    const RunState& st = ctx.state;
    const bool dates = !other && cache.dates;
    const bool generations = cache.generations;
    // Fields 23 and 29: Team goes to 23 with the old format, to 29 with the new one (the buttons as they are
    // now).
    const bool oldFmt = cache.optOld->value == 1;
    const bool newFmt = cache.optNew->value == 1;
    const bool team23 = oldFmt && !newFmt;
    const bool team29 = newFmt && !oldFmt;

    size_t room = 64 + kSpare + MaxChars(r.Employee_no) + MaxChars(r.Employee_Name) + MaxChars(r.Department) +
                  MaxChars(r.Job) + MaxChars(r.Shift) + MaxChars(r.DorE) + MaxChars(r.Earning_Code) +
                  MaxChars(r.PayRate) + MaxChars(r.Hours) + MaxChars(r.Amount) + MaxChars(r.Seq) +
                  MaxChars(r.Division) + MaxChars(r.Branch) + MaxChars(r.SSN) + MaxChars(r.WorkersComp) +
                  MaxChars(r.RateNumber);
    if (dates) room += MaxChars(r.CvYear) + MaxChars(r.CvMonth) + MaxChars(r.CvDay);
    if (!other) room += MaxChars(r.State);
    if (team23 || team29) room += MaxChars(r.Team);
    if (generations) room += MaxChars(st.Generations_Start) + MaxChars(st.Generations_End);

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
    if (generations) p = PutField(p, st.Generations_Start, P);  // 27
    *p++ = ',';
    if (generations) p = PutField(p, st.Generations_End, P);  // 28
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

const std::string& AuditEmpNoCached(const Value& v) {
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
                c.shown = AuditEmpNo(v);
            }
            c.key = AuditEmployee::Key::Number;
            c.bits = bits;
        }
        return c.shown;
    }
    if (const std::string* t = v.TextIf()) {
        if (c.key != AuditEmployee::Key::Text || c.text != *t) {
            c.shown = AuditEmpNo(v);
            c.key = AuditEmployee::Key::Text;
            c.text = *t;
        }
        return c.shown;
    }
    return empty;
}

void WriteRecord(RunContext& ctx, bool other) {
    OutputRec& r = ctx.rec;
    const RunContext::WriterCache& cache = Cache(ctx);
    // "X" marks a category that is not exported ("eWorks" exports it, on the import file only).
    if (IsXCode(r.Earning_Code) && (other || !cache.eWorks)) return;
    // A line that carries nothing: both values zero, or both empty.
    if (FormatsToZero(r.Hours) && FormatsToZero(r.Amount)) return;
    if (IsEmptyText(r.Hours) && IsEmptyText(r.Amount)) return;
    ApplyShiftRule(r);
    TextStream& out =
        other ? OpenStream(ctx.state.x, "management file") : OpenStream(ctx.state.A, "import file");
    PutImportLine(cache, ctx, other, out);
    ctx.state.RecCount += 1;
    WriteAuditRec(ctx);
}

std::string CompanyTrimmed(const RunContext& ctx) {
    return Trim(ctx.Text("CoNum"));
}
std::string LocationTrimmed(const RunContext& ctx) {
    return Trim(ctx.Text("LocNum"));
}

[[noreturn]] void EndRunAfterMessage(RunContext& ctx) {
    ctx.state.Ready = false;
    ReleaseRunFiles(ctx);
    throw DispatchLeft{};
}

std::string Describe(const std::exception& e) {
    return e.what();
}

}  // namespace

bool FormatsToZero(const Value& v) {
    double d;
    if (!NumberIn(v, d)) return false;
    // ".00" rounds halves away from zero: 0.005 gives .01, anything smaller gives .00.
    return std::fabs(d) < 0.005;
}

std::string AuditEmpNo(const Value& v) {
    double d;
    if (NumberIn(v, d)) {
        if (std::fabs(d) < 1e15) {
            double r = std::round(d);  // halves away from zero, as display rounding does
            if (r == 0) return {};
            char buf[24];
            auto res = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(r));
            return std::string(buf, res.ptr);
        }
        return Format(d, "######");
    }
    return v.Text();
}

std::string TextOf(const Value& v) {
    std::string out;
    AppendValue(out, v);
    return out;
}

void WriteOutputRec(RunContext& ctx) {
    WriteRecord(ctx, false);
}
void WriteOutputRecOther(RunContext& ctx) {
    WriteRecord(ctx, true);
}

void WriteAuditRec(RunContext& ctx) {
    const OutputRec& r = ctx.rec;
    TextStream& b = OpenStream(ctx.state.B, "audit trail");
    LineNumbers& n = Numbers();
    const std::string& emp = AuditEmpNoCached(r.Employee_no);

    constexpr std::string_view kEmpNo = "Emp_no: ", kName = ", Emp_Name: ", kDept = ", Dept: ",
                               kShift = ", Shift: ";
    char* p = b.Room(emp.size() + MaxChars(r.Employee_Name) + MaxChars(r.Department) + MaxChars(r.Shift) +
                     64 + kSpare);
    p = Put(p, kEmpNo);
    p = PutText(p, emp);
    p = Put(p, kName);
    p = PutValue(p, r.Employee_Name);
    p = Put(p, kDept);
    p = PutValueCached(p, r.Department, n.department);
    p = Put(p, kShift);
    p = PutValueCached(p, r.Shift, n.shift);
    p = Put(p, "\r\n");
    b.Commit(p);

    const bool hours = !IsEmptyText(r.Hours);
    p = b.Room(MaxChars(r.DorE) + MaxChars(r.Earning_Code) + MaxChars(hours ? r.Hours : r.Amount) + 32 +
               kSpare);
    char* const line = p;
    *p++ = ' ';
    p = PutValue(p, r.DorE);
    p = PutValue(p, r.Earning_Code);
    p = Put(p, " - ");
    p = hours ? Put(PutValueCached(p, r.Hours, n.hours), " Hours")
              : Put(PutValueCached(p, r.Amount, n.amount), " Dollars");
    // The run's line buffer holds the last line written, as it always has.
    AssignChars(ctx.state.Build_String, std::string_view(line, static_cast<size_t>(p - line)));
    p = Put(p, "\r\n");
    b.Commit(p);
}

void InitFiles(RunContext& ctx) {
    RunState& st = ctx.state;
    ctx.rec.Reset();
    st.exceptionFileCreated = false;

    // The audit trail's name.
    const std::string loc = LocationTrimmed(ctx);
    const std::string co = CompanyTrimmed(ctx);
    const OutputFiles files = ctx.Traits().outputFiles;
    const bool qsr = files == OutputFiles::PerLocationRuns;
    const bool processAll = ctx.Checked("chkAll");
    if (loc.empty() && qsr && processAll) {
        st.AuditFile = st.Output_Path + "\\Zentio_Audit_QsrSoft.txt";
    } else if (loc.empty() && files == OutputFiles::NamedByBranch) {
        st.AuditFile.clear();  // the branch names it from its data
    } else if (loc.empty()) {
        st.AuditFile = st.Output_Path + "\\Zentio_Audit_" + co + ".txt";
    } else {
        st.AuditFile = st.Output_Path + "\\Zentio_Audit_" + co + "_" + loc + ".txt";
    }

    // The input as file 1 ("QsrSoft": under the number of this InitFiles call).
    const InputOpenMode mode = ctx.system ? ctx.system->open : InputOpenMode::NotOpened();
    if (mode.opened) {
        const int n = qsr ? static_cast<int>(st.QsrOUTFileCount) : 1;
        const OpenMode how = qsr ? OpenMode::Byte : mode.mode;
        try {
            ctx.files.Close(n);
            ctx.files.Open(n, st.INFile, how, mode.recordLength);
        } catch (const FileOpenError& e) {
            std::string text;
            if (e.kind() == FileOpenError::Kind::NotFound || e.kind() == FileOpenError::Kind::PathNotFound)
                text = "The input file was not found:\r" + st.INFile;
            else
                text = "The input file cannot be opened:\r" + st.INFile + "\r\r" + Describe(e);
            ctx.prompts.MsgBox(text, Buttons::Ok, kProgramTitle);
            EndRunAfterMessage(ctx);
        } catch (const std::exception& e) {
            ctx.prompts.MsgBox("The input file cannot be opened:\r" + st.INFile + "\r\r" + Describe(e),
                               Buttons::Ok, kProgramTitle);
            EndRunAfterMessage(ctx);
        }
        if (qsr && processAll && st.QsrOUTFileCount == 1) return;
    }

    // The output folder and streams. A name this run did not set (systems whose branches name their files,
    // before they do) creates nothing, so no earlier run's file is replaced.
    FileSystem fs;
    try {
        if (!fs.FolderExists(st.Output_Path)) fs.CreateFolder(st.Output_Path);
        st.A.Close();
        st.B.Close();
        // A system whose branch names its files from its data creates its streams itself; the names from the
        // location box (hidden for such a system) would only leave empty files behind.
        const bool byBranch = files == OutputFiles::NamedByBranch;
        if (!st.OUTFile.empty() && !byBranch) st.A = fs.CreateTextFile(st.OUTFile, true);
        if (!st.AuditFile.empty() && !byBranch) st.B = fs.CreateTextFile(st.AuditFile, true);
        if (qsr) {
            st.x.Close();
            if (!st.OtherOUTFile.empty()) st.x = fs.CreateTextFile(st.OtherOUTFile, true);
        }
    } catch (const std::exception& e) {
        st.Build_String = std::string("Trouble creating output path to store your Corvantis Import file.") +
                          CR + CR + Describe(e) + CR + CR + st.OUTFile;
        Answer a = ctx.prompts.MsgBox(st.Build_String, Buttons::Ok, "Check your Output Path");
        st.Response = a == Answer::Ok ? kResponseOk : kResponseCancel;
        EndRunAfterMessage(ctx);
    }
}

void WriteExceptionRec(RunContext& ctx, const Value& value, const Value& aspectEmpNum,
                       const Value& aspectE3Amount) {
    RunState& st = ctx.state;
    const ExceptionLineFn exceptionLine = ctx.Traits().exceptionLine;
    if (!exceptionLine) return;  // the system keeps no exception file
    std::string name;
    std::string& line = st.Build_String;
    exceptionLine(ctx, value, aspectEmpNum, aspectE3Amount, name, line);
    // A failure to create the file or write the line goes to the importer, for "HomeTrak" too: a lost
    // exception line is reported, never ignored.
    st.ExceptionFile = st.Output_Path + "\\" + name;
    if (!st.exceptionFileCreated) {
        st.x.Close();
        st.x = FileSystem().CreateTextFile(st.ExceptionFile, true);
        st.exceptionFileCreated = true;
    }
    st.x.WriteLine(line);
}

std::string RunSummary(const RunContext& ctx) {
    const RunState& st = ctx.state;
    const std::string& S = st.ChosenTC;
    const bool stopped = st.Stopped();
    std::vector<std::string> lines = {
        stopped ? "Import from " + S + " stopped before the end of the input."
                : "Import from " + S + " Complete.",
        "",
        std::to_string(st.TCcount) + " " + S + " records processed.",
        std::to_string(st.RecCount) + " Corvantis records created.",
        ctx.Traits().summaryLine ? ctx.Traits().summaryLine(ctx) : std::string(),
        "",
        stopped ? "The conversion stopped at " + st.stoppedAt +
                      ". The file is NOT ready for import into Corvantis: correct the input and run it again."
                : std::string("The file is now ready for import into Corvantis."),
        "",
        st.OUTFile,
        "",
        "An audit trail of the input transactions has also been prepared:",
        "",
        st.AuditFile,
        "",
    };
    lines.emplace_back(ctx.Traits().summaryNote);
    std::string t;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) t += CR;
        t += lines[i];
    }
    return t;
}

void CloseFiles(RunContext& ctx) {
    RunState& st = ctx.state;
    // Close the streams first: a last block that cannot be written means the file is not complete.
    for (TextStream* s : {&st.A, &st.B, &st.x}) {
        try {
            s->Close();
        } catch (const std::exception& e) {
            if (!st.Stopped()) st.stoppedAt = "writing " + s->Path() + " (" + e.what() + ")";
        }
    }
    ctx.files.Close(1);
    ctx.files.Close(9);
    st.runECodes.reset();
    ctx.prompts.MsgBox(RunSummary(ctx), Buttons::Ok, kProgramTitle);
    ClearData(ctx);
}

void ClearData(RunContext& ctx) {
    const BranchEntry* e = ctx.system ? FindBranch(*ctx.system) : nullptr;
    if (e && e->clearData) e->clearData(ctx);
}

void ReleaseRunFiles(RunContext& ctx) {
    RunState& st = ctx.state;
    for (TextStream* s : {&st.A, &st.B, &st.x}) {
        try {
            s->Close();
        } catch (const std::exception&) {
        }
    }
    for (int n = 1; n <= 6; ++n) ctx.files.Close(n);
    ctx.files.Close(9);
    for (int64_t n = 7; n <= st.QsrOUTFileCount && n <= FileNumbers::kMaxFileNumber; ++n)
        if (n != 7 && n != 8) ctx.files.Close(static_cast<int>(n));
}

}  // namespace zentio
