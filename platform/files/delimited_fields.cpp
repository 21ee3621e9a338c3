#include "platform/files/delimited_fields.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <optional>

#include "platform/files/file_numbers.h"
#include "platform/files/line_end_step.h"
#include "runtime/legacy.h"
#include "runtime/plain_number.h"

namespace zentio {

namespace {

// The bytes at which a field cut looks twice before it searches for the field's end: a blank, a quote, a
// line end (an empty line, or a line end after a comma) and the stop byte, which is an LF.
constexpr std::array<bool, 256> kFieldLead = [] {
    std::array<bool, 256> t{};
    for (const char c : {' ', '"', '\r', '\n'}) t[static_cast<unsigned char>(c)] = true;
    return t;
}();

// An unquoted field's characters from `start` up to its separator at `stop`, blanks before it dropped.
FieldView Unquoted(const char* start, const char* stop) {
    while (stop > start && stop[-1] == ' ') --stop;
    return {std::string_view(start, static_cast<size_t>(stop - start)), false};
}

}  // namespace

// One field cut where it lies, from p, into `field`, and what ended it: the rules of ReadOneField for an
// unquoted field, and for a quoted one whose closing quote stands right before its separator, with no line
// end and no doubled quote inside ("Smith, John"). Anything else, and anything the data read so far does not
// decide (a line end that LineEndAt leaves undecided, the end of the data read while more may follow), is
// LongWay, `field` then of no meaning. Reads nothing, moves nothing. `search` finds the separators; every cut
// of a record shares it.
[[gnu::always_inline]] inline DelimitedFields::Cut DelimitedFields::CutField(const char* p, bool afterComma,
                                                                             FieldEndSearch& search,
                                                                             FieldView& field) {
    // The reader's place and the end of the data are loaded only where a field needs them: at a comma, the
    // field of nearly every cut, neither is.
    if (kFieldLead[static_cast<unsigned char>(*p)]) [[unlikely]] {
        while (*p == ' ') ++p;  // the stop byte ends the blanks at the latest
        // The end of the data read, or a line end where a record begins (an empty line).
        if (p == StopByte() || (!afterComma && IsLineEnd(*p))) return {nullptr, Ender::LongWay};
        if (*p == '"') {
            const char* const open = p + 1;
            const char* close = open;
            while (*close != '"' && !IsLineEnd(*close)) ++close;  // the stop byte ends the look at the latest
            if (*close != '"' || close + 1 >= StopByte()) return {nullptr, Ender::LongWay};
            field = {std::string_view(open, static_cast<size_t>(close - open)), true};
            p = close + 1;
            if (*p == ',') return {p + 1, Ender::Comma};
            // A doubled quote, or characters after the closing quote.
            if (!IsLineEnd(*p)) return {nullptr, Ender::LongWay};
            const LineEnd e = LineEndAt<LineEndLook::ReadSoFar>(static_cast<size_t>(p - Unread()));
            if (e.kind != LineEndKind::Ends) return {nullptr, Ender::LongWay};
            return {p + e.length, Ender::LineEnd};
        }
    }
    const char* const start = p;
    for (;;) {
        p = search.Next(p);
        if (*p == ',') {
            field = Unquoted(start, p);
            return {p + 1, Ender::Comma};
        }
        if (p == StopByte()) break;  // the end of the data held
        const LineEnd e = LineEndAt<LineEndLook::ReadSoFar>(static_cast<size_t>(p - Unread()));
        if (e.kind == LineEndKind::Ends) {
            field = Unquoted(start, p);
            return {p + e.length, Ender::LineEnd};
        }
        if (e.kind != LineEndKind::NoEnd) return {nullptr, Ender::LongWay};
        p += e.length;  // CRs alone are characters of the field
    }
    // The field runs to the end of the data read so far, which may go on.
    if (!AllDataHeld()) return {nullptr, Ender::LongWay};
    field = Unquoted(start, p);
    return {p, Ender::DataEnd};
}

// For a cut that passed the line end ending right before p: where it is the first CR LF the cut passes,
// `crLf` notes it; false where it is an LF alone after one (the long way judges it).
bool DelimitedFields::NoteCutLineEnd(const char* p, const char*& crLf) const {
    if (p[-1] != '\n') return true;  // CRs that end the data, or a CR of a file without LF
    if (p - 1 > Unread() && p[-2] == '\r') {
        if (crLf == nullptr) crLf = p - 2;
        return true;
    }
    return crLf == nullptr;
}

// The next out.size() fields cut where they lie (CutField), the reader then standing where reading each of
// them leaves it. With Reach::OneLine every field but the last must end at a comma; with Reach::OverLines
// line ends separate fields as a record read takes them, and the fields that begin a further line are noted
// (NoteLineStart; the caller has begun a record read, and a cut that gives up leaves them for the long way
// to note anew). False where any field goes the long way: the reader is untouched, the views hold nothing
// of meaning.
// Until a CR LF line end is noted (`noting`), the cut notes the first it passes, and an LF alone after it
// goes the long way; after one, the line-end step sends every LF alone the long way itself, and the cut has
// nothing to note: the one body serves both, chosen once a record.
bool DelimitedFields::CutRecord(std::span<FieldView> out, Reach reach) {
    return CrLfNoted() ? CutRecordNoting<false>(out, reach) : CutRecordNoting<true>(out, reach);
}

template <bool noting>
bool DelimitedFields::CutRecordNoting(std::span<FieldView> out, Reach reach) {
    assert(StopByteStands());
    if (out.empty() || longWayOnly_) return false;
    const char* p = Unread();
    FieldEndSearch search(p);
    int64_t line = CurrentLine();
    bool afterComma = LineGoesOn();
    Ender ender = Ender::Comma;
    FieldView* const last = out.data() + out.size() - 1;
    [[maybe_unused]] const char* crLf = nullptr;  // the first CR LF line end the cut passes
    for (FieldView* f = out.data();; ++f) {
        const Cut cut = CutField(p, afterComma, search, *f);
        ender = cut.ender;
        if (ender == Ender::LongWay) return false;
        p = cut.next;
        afterComma = ender == Ender::Comma;
        if (f == last) break;
        if (ender == Ender::LineEnd) [[unlikely]] {
            if (reach == Reach::OneLine) return false;
            if constexpr (noting)
                if (!NoteCutLineEnd(p, crLf)) return false;
            NoteLineStart({static_cast<size_t>(f - out.data()) + 1, ++line, true});
        }
    }
    if (ender == Ender::LineEnd) {
        ++line;
        if constexpr (noting)
            if (!NoteCutLineEnd(p, crLf)) return false;
    }
    EndRead(p, line, ReadEndOf(ender), crLf);
    return true;
}

bool DelimitedFields::ReadField(Field& out) {
    RequireStream();
    BeginRead(ReadKind::Field);
    if (!ReadOneField(out)) return Fail();
    return true;
}

template <typename Store>
bool DelimitedFields::ReadRecord(size_t count, Store&& store) {
    RequireStream();
    BeginRead(ReadKind::Record);
    int64_t line = CurrentLine();
    for (size_t i = 0; i < count; ++i) {
        if (i > 0 && CurrentLine() != line) NoteLineStart({i, line = CurrentLine(), !LineGoesOn()});
        if (!ReadOneField(scratch_)) {
            Fail();
            if (i == 0) return false;
            FileReadError cut(FileReadError::Kind::IncompleteRecord, Number(),
                              "The data of file " + path() + " ends inside a record (line " +
                                  std::to_string(CurrentLine()) + ", " + std::to_string(i) + " of " +
                                  std::to_string(count) + " fields read)");
            throw cut.Counts(static_cast<int64_t>(i), static_cast<int64_t>(count));
        }
        store(i, scratch_);
    }
    return true;
}

// ReadFields with the fields as views. A record that lies wholly in the read buffer (nearly every record of
// a large export) is cut where it lies; anything else (quotes the cut does not take, blank lines, the end of
// the data or of the buffer) is read field by field into storage of the file's own.
inline bool DelimitedFields::ReadViews(std::span<FieldView> out) {
    RequireStream();
    BeginRead(ReadKind::Record);
    KeepLookAhead();
    if (CutRecord(out, Reach::OverLines)) return true;
    if (held_.size() < out.size()) held_.resize(out.size());
    if (!ReadRecord(out.size(), [&](size_t i, Field& f) { std::swap(held_[i], f); })) return false;
    for (size_t i = 0; i < out.size(); ++i) out[i] = {held_[i].text, held_[i].quoted};
    return true;
}

std::span<const FieldView> DelimitedFields::FieldsOnLine(size_t count) {
    RequireStream();
    if (views_.size() < count) views_.resize(count);
    const std::span<FieldView> out(views_.data(), count);
    if (!CutRecord(out, Reach::OneLine)) return {};
    BeginRead(ReadKind::Field);
    return out;
}

std::span<const FieldView> DelimitedFields::ViewsOnLine(size_t count) {
    RequireStream();
    if (count < 2) return {};
    if (views_.size() < count) views_.resize(count);
    const std::span<FieldView> out(views_.data(), count);
    if (CutRecord(out, Reach::OneLine)) {
        BeginRead(ReadKind::Record);
        return out;
    }
    // Fields on this line that need more than a cut (the end of the data read so far): read at once.
    constexpr size_t kLook = size_t{1} << 14;
    if (!CommasAhead(count - 1, kLook)) return {};
    if (!ReadViews(out)) return {};  // never: the commas ahead hold the fields
    return out;
}

bool DelimitedFields::CommasAhead(size_t commas, size_t most) {
    assert(commas > 0 && StopByteStands());
    // Where the data read so far holds the answer (nearly always): the commas before the first quote, CR or
    // LF (the stop byte at the latest).
    const char* p = Unread();
    const char* const limit = p + std::min(Held(), most);
    ByteSearch<',', '"', '\r', '\n'> search(p);
    size_t seen = 0;
    for (;; ++p) {
        p = search.Next(p);
        if (p >= limit) break;
        // A quote, or a line end or a CR alone: a field after it is quoted or may begin a further line.
        if (*p != ',') return false;
        if (++seen == commas) return true;
    }
    if (Held() >= most) return false;  // the first `most` characters hold too few
    // The data read so far ends first: the look reads on.
    size_t counted = 0;
    for (const char c : PeekRestOfLine(most)) {
        if (c == '"' || c == '\r') return false;
        if (c == ',' && ++counted == commas) return true;
    }
    return false;
}

// After a field: drops anything up to the separator and consumes it.
void DelimitedFields::ConsumeSeparator() {
    for (;;) {
        const int c = Peek();
        if (c < 0) return EndRead(Unread(), CurrentLine(), ReadEnd::DataEnd);  // the field ran to the end
        if (c == ',') return EndRead(Unread() + 1, CurrentLine(), ReadEnd::Comma);
        if (!IsLineEnd(static_cast<char>(c))) {
            Pass(1);  // anything before the separator
            continue;
        }
        const LineEnd e = LineEndAt<LineEndLook::ReadsOn>(0);
        if (e.kind == LineEndKind::Ends)
            return EndRead(Unread() + e.length, CurrentLine() + 1, ReadEnd::LineEnd);
        // CRs alone, or a line break kept, among what stands before the separator: a kept break begins a
        // line as an editor counts them, as inside a value.
        if (e.kind != LineEndKind::Break) {
            Pass(e.length);
            continue;
        }
        KeepBreak(0);
        PassOverLines(e.length);
    }
}

bool DelimitedFields::ReadOneField(Field& out) {
    out.text.clear();
    out.quoted = false;
    int c;
    while ((c = Peek()) == ' ') Pass(1);
    if (!LineGoesOn()) {
        if (c < 0) return false;
        if (IsLineEnd(static_cast<char>(c)) && OnlyBlanksRemain()) {
            PassToDataEnd();
            return false;
        }
    }
    BeginField();
    if (c < 0) {
        EndRead(Unread(), CurrentLine(), ReadEnd::DataEnd);
        return true;  // the empty field after a last comma
    }
    if (c == '"') {
        // A quoted field runs to its closing double quote, commas and line ends included; a doubled
        // double quote inside it is one double quote of the value.
        out.quoted = true;
        Pass(1);
        for (;;) {
            if (Held() == 0 && !Fill()) break;
            const char* s = Unread();
            const size_t n = Held();
            const char* hit = static_cast<const char*>(std::memchr(s, '"', n));
            const size_t take = hit ? static_cast<size_t>(hit - s) : n;
            out.text.append(s, take);
            PassOverLines(take);
            if (hit) {
                Pass(1);
                if (!(Reaches(0) && At(0) == '"')) break;
                out.text += '"';
                Pass(1);
            }
        }
        ConsumeSeparator();
        return true;
    }
    // The field of nearly every line: cut where it lies, its characters copied once.
    if (!longWayOnly_) {
        const char* const here = Unread();
        FieldEndSearch search(here);
        FieldView field;
        const Cut cut = CutField(here, true, search, field);
        if (cut.ender != Ender::LongWay) {
            out.text.assign(field.text);
            const char* crLf = nullptr;
            if (cut.ender == Ender::LineEnd && !CrLfNoted() && cut.next[-1] == '\n' && cut.next - 1 > here &&
                cut.next[-2] == '\r')
                crLf = cut.next - 2;
            EndRead(cut.next, CurrentLine() + (cut.ender == Ender::LineEnd ? 1 : 0), ReadEndOf(cut.ender),
                    crLf);
            return true;
        }
    }
    for (;;) {
        if (Held() == 0 && !Fill()) break;
        const char* const s = Unread();
        const size_t k = static_cast<size_t>(FieldEndSearch(s).Next(s) - s);
        out.text.append(s, k);
        Pass(k);
        if (Held() == 0) continue;  // the stop byte: read on
        if (s[k] == ',') break;
        const LineEnd e = LineEndAt<LineEndLook::ReadsOn>(0);
        if (e.kind == LineEndKind::Ends) break;
        // CRs alone are characters of the field; so is a line break kept, on the editor's next line.
        if (e.kind == LineEndKind::Break) KeepBreak(0);
        out.text.append(Unread(), e.length);
        PassOverLines(e.length);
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
    OpenFile& f = Get(n);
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
