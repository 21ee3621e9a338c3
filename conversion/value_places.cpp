#include "conversion/value_places.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "conversion/writers.h"
#include "platform/files/files.h"
#include "runtime/legacy.h"
#include "runtime/number_reader.h"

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

// Whether a text may be a number in exponent form by its first character that is not a blank. Names and
// codes holding a digit and an "e" or a "d" ("R01 Regular", "DOE JANE 06") are turned away here, without the
// scan of a number.
bool MayBeExponentForm(std::string_view t) {
    const size_t first = t.find_first_not_of(' ');
    return first != std::string_view::npos && MayStartNumber(t[first], kTypedNumbers);
}

// 16 characters as one vector: a text is tested a block at a time.
using Block = unsigned char __attribute__((vector_size(16)));

// Whether any character of a block was found.
bool AnyOf(Block found) {
    uint64_t halves[2];
    std::memcpy(halves, &found, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

// Whether the import line could refuse a text as it stands (see the top of writers.h): a character no value
// can hold there (a comma, a double quote, one that breaks a line), a number in exponent form, or a run of
// more whole digits than payroll reads. Every cell read is put to this test: one pass over the text, 16
// characters at a time, says which of them it holds.
bool Refusable(std::string_view t) {
    Block refused{}, letters{}, digits{};
    const auto take = [&](Block v) {
        refused |= reinterpret_cast<Block>(BreaksLineWhere(v)) | reinterpret_cast<Block>(v == ',') |
                   reinterpret_cast<Block>(v == '"');
        const Block lower = v | 0x20;
        letters |= reinterpret_cast<Block>(lower == 'e') | reinterpret_cast<Block>(lower == 'd');
        digits |= reinterpret_cast<Block>(static_cast<Block>(v - '0') < 10);
    };
    const char* p = t.data();
    size_t left = t.size();
    for (; left >= sizeof(Block); p += sizeof(Block), left -= sizeof(Block)) {
        Block v;
        std::memcpy(&v, p, sizeof v);
        take(v);
    }
    if (left > 0) {
        // The last characters, blanks after them (a blank tells nothing of a text).
        char last[sizeof(Block)];
        std::memset(last, ' ', sizeof last);
        CopyShort(last, p, left);
        Block v;
        std::memcpy(&v, last, sizeof v);
        take(v);
    }
    if (AnyOf(refused)) return true;
    // An exponent form holds a digit and its letter, a run of more digits than payroll reads that many
    // digits: a text without them is tested no further.
    if (!AnyOf(digits)) return false;
    return (AnyOf(letters) && MayBeExponentForm(t) && IsExponentForm(t)) ||
           (t.size() > 15 && LongDigitRun(t));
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
bool ValuePlaces::MayRefuse(std::string_view text) {
    return Refusable(text);
}

bool ValuePlaces::MayRefuse(const Value& v) {
    if (const double* n = v.NumberIf()) return MayRefuse(*n);
    if (const std::string* t = v.TextIf()) return Refusable(*t);
    return false;
}

ValuePlaces::Noted& ValuePlaces::NextNote() {
    if (count_ >= kMostNotes) {
        oldest_ = (oldest_ + kMostNotes / 2) % kMostNotes;
        count_ -= kMostNotes / 2;
    }
    const size_t at = (oldest_ + count_) % kMostNotes;
    ++count_;
    if (at == notes_.size()) return notes_.emplace_back();
    return notes_[at];
}

const ValuePlaces::Noted& ValuePlaces::Latest(size_t back) const {
    return notes_[(oldest_ + count_ - 1 - back) % kMostNotes];
}

size_t ValuePlaces::CellPlaceOf(std::string_view file, std::string_view sheet) {
    // Most runs note the cells of one worksheet: the place noted last is tried first.
    for (size_t i = cellPlaces_.size(); i > 0; --i) {
        const CellPlace& p = cellPlaces_[i - 1];
        if (p.file == file && p.sheet == sheet) return i;
    }
    cellPlaces_.push_back(CellPlace{std::string(file), std::string(sheet)});
    return cellPlaces_.size();
}

void ValuePlaces::Keep(Noted&& noted) {
    NextNote() = std::move(noted);
}

std::optional<ValuePlaces::Noted> ValuePlaces::RefusableNote(const Value& v) {
    // The note is made only for a value the import line could refuse: an ordinary value costs its test.
    if (const double* n = v.NumberIf()) {
        if (!MayRefuse(*n)) return std::nullopt;
        std::optional<Noted> noted(std::in_place);
        noted->number = true;
        noted->n = *n;
        noted->text = LongNumberText(*n);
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
    if (n ? !MayRefuse(*n) : !(t && Refusable(*t))) return;
    const size_t place = CellPlaceOf(file, sheet);
    Noted& noted = NextNote();  // a slot dropped is filled again in place: its texts keep their room
    noted.number = n != nullptr;
    noted.n = n ? *n : 0;
    if (n) {
        noted.text = LongNumberText(*n);
    } else {
        noted.text.assign(*t);
    }
    noted.line = false;
    noted.file.clear();
    noted.role.clear();
    noted.cellPlace = place;
    noted.column.assign(column);
    noted.lineNo = 0;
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
    if (!f.value || count_ == 0) return;
    // A stop that names a cell already (a reader's own test of a cell) may still quote a number that the
    // cell shows in exponent form: it is matched to that cell alone.
    const bool cellNamed = f.row != 0 && f.place.by == Place::By::Column && !f.atEnd && f.line == 0;
    if (!cellNamed && (f.line != 0 || f.atEnd || f.row != 0 || !f.file.empty())) return;
    const std::string shown = Trim(*f.value);
    if (shown.empty()) return;
    const std::optional<double> number = NumberOfText(shown);
    for (size_t back = 0; back < count_; ++back) {
        const Noted& n = Latest(back);
        const std::string& sheet = SheetOf(n);
        if (n.line) {
            if (!StandsIn(n.text, shown)) continue;
        } else {
            if (cellNamed && (sheet.empty() || n.row != f.row || (!f.sheet.empty() && f.sheet != sheet) ||
                              (!f.file.empty() && f.file != FileOf(n))))
                continue;
            if (!sheet.empty() && f.place.by == Place::By::Column && f.place.column != n.column) continue;
            // A number the rules formatted first (with two decimals, say) shows its 15 significant digits.
            const bool same = Trim(n.text) == shown || (n.number && number && SameShownNumber(*number, n.n));
            if (!same) continue;
        }
        f.file = FileOf(n);
        f.role = n.role;
        if (!sheet.empty()) {
            f.sheet = sheet;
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
