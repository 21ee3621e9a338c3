#include "conversion/value_places.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "conversion/writers.h"
#include "platform/files/files.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

// Notes kept at most: a workbook or side file full of refusable values keeps its latest ones.
constexpr size_t kMostNotes = 4096;

bool IsAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// More whole digits than payroll reads, in a text of digits.
bool LongDigitRun(std::string_view t) {
    int run = 0;
    for (const char c : t) {
        if (c >= '0' && c <= '9') {
            if (++run > 15) return true;
        } else {
            run = 0;
        }
    }
    return false;
}

// What a character tells of a text the import line may refuse: a character no value can hold there (a comma,
// a double quote, one that breaks a line), a digit, or a letter that an exponent form holds.
enum : uint8_t { kRefused = 1, kDigit = 2, kExponentLetter = 4 };
constexpr std::array<uint8_t, 256> kCharKinds = [] {
    std::array<uint8_t, 256> kinds{};
    for (int c = 0; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        if (ch == ',' || ch == '"' || BreaksLine(ch)) kinds[c] |= kRefused;
        if (ch >= '0' && ch <= '9') kinds[c] |= kDigit;
        if (ch == 'e' || ch == 'E' || ch == 'd' || ch == 'D') kinds[c] |= kExponentLetter;
    }
    return kinds;
}();

// Whether the import line could refuse a text as it stands (see the top of writers.h). Every cell read is
// put to this test: one pass over the text says what it holds.
bool Refusable(std::string_view t) {
    unsigned held = 0;
    size_t digits = 0;
    for (const char c : t) {
        const unsigned kind = kCharKinds[static_cast<unsigned char>(c)];
        held |= kind;
        digits += (kind & kDigit) >> 1;
    }
    if (held & kRefused) return true;
    // An exponent form holds a digit and its letter, a run of more digits than payroll reads that many
    // digits: a text without them is tested no further.
    if (!(held & kDigit)) return false;
    return ((held & kExponentLetter) && IsExponentForm(t)) || (digits > 15 && LongDigitRun(t));
}

// Whether a side file's line holds such a value: a character no line can carry, a double quote, a number of
// more whole digits than payroll reads, or a number in exponent form among its values. (Its commas are the
// separators of most side files.)
bool RefusableLine(std::string_view line) {
    for (const char c : line)
        if (c == '"' || BreaksLine(c)) return true;
    if (LongDigitRun(line)) return true;
    for (size_t i = 1; i + 1 < line.size(); ++i) {
        const char c = line[i];
        if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && line[i - 1] >= '0' && line[i - 1] <= '9') {
            const char next = line[i + 1] == '+' || line[i + 1] == '-'
                                  ? (i + 2 < line.size() ? line[i + 2] : ' ')
                                  : line[i + 1];
            if (next >= '0' && next <= '9') return true;
        }
    }
    return false;
}

// A number that shows in exponent form ("1E+16", "1E-05") or with more whole digits than payroll reads.
bool RefusableNumber(double n) {
    const double a = std::fabs(n);
    return a != 0 && (a < 1e-4 || a >= 1e15 || !std::isfinite(a));
}

// The number a refused value's text reads as, exponent forms included.
std::optional<double> NumberOfText(std::string_view t) {
    if (const std::optional<double> n = ParseNumber(t)) return n;
    if (!IsExponentForm(t)) return std::nullopt;
    std::string s(Trim(t));
    for (char& c : s)
        if (c == 'd' || c == 'D') c = 'e';
    return std::strtod(s.c_str(), nullptr);
}

// Where `value` stands inside `line` as a value of its own: not part of a longer number or word.
bool StandsIn(std::string_view line, std::string_view value) {
    for (size_t at = line.find(value); at != std::string_view::npos; at = line.find(value, at + 1)) {
        const size_t end = at + value.size();
        const bool before = at == 0 || (!IsAlnum(line[at - 1]) && line[at - 1] != '.');
        const bool after = end == line.size() || (!IsAlnum(line[end]) && line[end] != '.');
        if (before && after) return true;
    }
    return false;
}

}  // namespace

// The test every cell read is put to, which makes nothing.
bool ValuePlaces::MayRefuse(double n) {
    return RefusableNumber(n);
}

bool ValuePlaces::MayRefuse(std::string_view text) {
    return Refusable(text);
}

bool ValuePlaces::MayRefuse(const Value& v) {
    if (const double* n = v.NumberIf()) return RefusableNumber(*n);
    if (const std::string* t = v.TextIf()) return Refusable(*t);
    return false;
}

ValuePlaces::Noted& ValuePlaces::NextNote() {
    if (noted_.size() >= kMostNotes) noted_.erase(noted_.begin(), noted_.begin() + kMostNotes / 2);
    return noted_.emplace_back();
}

void ValuePlaces::Keep(Noted&& noted) {
    NextNote() = std::move(noted);
}

std::optional<ValuePlaces::Noted> ValuePlaces::RefusableNote(const Value& v) {
    // The note is made only for a value the import line could refuse: an ordinary value costs its test.
    if (const double* n = v.NumberIf()) {
        if (!RefusableNumber(*n)) return std::nullopt;
        std::optional<Noted> noted(std::in_place);
        noted->number = true;
        noted->n = *n;
        noted->text = TextOf(v);
        return noted;
    }
    if (const std::string* t = v.TextIf()) {
        if (!Refusable(*t)) return std::nullopt;
        std::optional<Noted> noted(std::in_place);
        noted->text = *t;
        return noted;
    }
    return std::nullopt;
}

void ValuePlaces::NoteCell(const Value& v, std::string_view file, std::string_view sheet,
                           std::string_view column, int64_t row) {
    // Made where it is kept: a sheet of names written "Last, First" notes one in every row.
    const double* n = v.NumberIf();
    const std::string* t = v.TextIf();
    if (n ? !RefusableNumber(*n) : !(t && Refusable(*t))) return;
    Noted& noted = NextNote();
    if (n) {
        noted.number = true;
        noted.n = *n;
        noted.text = TextOf(v);
    } else {
        noted.text = *t;
    }
    noted.file = file;
    noted.sheet = sheet;
    noted.column = column;
    noted.row = row;
}

void ValuePlaces::NoteField(const Value& v, std::string_view file, std::string_view role, int64_t lineNo) {
    std::optional<Noted> noted = RefusableNote(v);
    if (noted) KeepOnLine(std::move(*noted), file, role, lineNo);
}

void ValuePlaces::NoteField(std::string_view text, std::string_view file, std::string_view role,
                            int64_t lineNo) {
    if (!Refusable(text)) return;
    Noted noted;
    noted.text = std::string(text);
    KeepOnLine(std::move(noted), file, role, lineNo);
}

void ValuePlaces::KeepOnLine(Noted&& noted, std::string_view file, std::string_view role, int64_t lineNo) {
    noted.file = std::string(file);
    noted.role = std::string(role);
    noted.lineNo = lineNo;
    Keep(std::move(noted));
}

void ValuePlaces::NoteLine(std::string_view line, std::string_view file, std::string_view role,
                           int64_t lineNo) {
    if (!RefusableLine(line)) return;
    Noted noted;
    noted.text = std::string(line);
    noted.line = true;
    KeepOnLine(std::move(noted), file, role, lineNo);
}

void ValuePlaces::Place(RunFailure& failure) const {
    StopFacts& f = failure.facts();
    if (!f.value || noted_.empty()) return;
    // A stop that names a cell already (a reader's own test of a cell) may still quote a number that the
    // cell shows in exponent form: it is matched to that cell alone.
    const bool cellNamed = f.row != 0 && f.place.by == Place::By::Column && !f.atEnd && f.line == 0;
    if (!cellNamed && (f.line != 0 || f.atEnd || f.row != 0 || !f.file.empty())) return;
    const std::string shown = Trim(*f.value);
    if (shown.empty()) return;
    const std::optional<double> number = NumberOfText(shown);
    for (auto it = noted_.rbegin(); it != noted_.rend(); ++it) {
        const Noted& n = *it;
        if (n.line) {
            if (!StandsIn(n.text, shown)) continue;
        } else {
            if (cellNamed && (n.sheet.empty() || n.row != f.row || (!f.sheet.empty() && f.sheet != n.sheet) ||
                              (!f.file.empty() && f.file != n.file)))
                continue;
            if (!n.sheet.empty() && f.place.by == Place::By::Column && f.place.column != n.column) continue;
            const bool same = Trim(n.text) == shown || (n.number && number && *number == n.n);
            if (!same) continue;
        }
        f.file = n.file;
        f.role = n.role;
        if (!n.sheet.empty()) {
            f.sheet = n.sheet;
            f.row = n.row;
            f.place = Column(n.column);
        } else {
            f.line = n.lineNo;
        }
        if (!n.line) f.value = n.text;
        // A number cell whose number payroll cannot read shows in exponent form: what is wrong is its
        // digits, not how it was written.
        const bool asExponent = (failure.fault() == Fault::NumberNotCarried &&
                                 f.value->find_first_of(",\"") == std::string::npos && f.detail.empty()) ||
                                failure.fault() == Fault::NotANumber;
        if (n.number && std::fabs(n.n) >= 1e15 && asExponent) {
            StopFacts facts = f;
            failure = RunFailure(Fault::NotOfItsKind, std::move(facts));
            failure.Expected(std::string(kPayrollDigits));
        }
        return;
    }
}

}  // namespace zentio
