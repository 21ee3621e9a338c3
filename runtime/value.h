#pragma once
// The untyped field of the legacy program: empty, a number or a text. Fields read from an input record
// into untyped variables keep what the reader found: a comma-delimited read gives a number for an unquoted
// numeric field and text otherwise; an unread field stays empty.
#include <cassert>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/number_reader.h"
#include "runtime/plain_number.h"

namespace zentio {

// Copies the n characters from `from` to `to` (n up to 32) with a few overlapping loads and stores, without a
// library call; reads and writes nothing outside the n characters.
[[gnu::always_inline]] inline void CopyShort(char* to, const char* from, size_t n) {
    if (n >= 16) {
        std::memcpy(to, from, 16);
        std::memcpy(to + n - 16, from + n - 16, 16);
    } else if (n >= 8) {
        uint64_t a, b;
        std::memcpy(&a, from, 8);
        std::memcpy(&b, from + n - 8, 8);
        std::memcpy(to, &a, 8);
        std::memcpy(to + n - 8, &b, 8);
    } else if (n >= 4) {
        uint32_t a, b;
        std::memcpy(&a, from, 4);
        std::memcpy(&b, from + n - 4, 4);
        std::memcpy(to, &a, 4);
        std::memcpy(to + n - 4, &b, 4);
    } else if (n > 0) {
        const char a = from[0], b = from[n / 2], c = from[n - 1];
        to[0] = a;
        to[n / 2] = b;
        to[n - 1] = c;
    }
}

// to = s by the library's general assignment: the case AssignChars leaves to it.
void AssignCharsInFull(std::string& to, std::string_view s);

// to = s, for the short texts of the run's fields and lines: copied in place, the length set with the
// string's own inline steps, without a call, where the string has the room and the length changes by little
// (a field's text is mostly as long as the one it held, or one or two characters longer or shorter). `s` may
// lie in `to`.
[[gnu::always_inline]] inline void AssignChars(std::string& to, std::string_view s) {
    const size_t n = s.size();
    const size_t have = to.size();
    char* const d = to.data();
    const bool inside = s.data() >= d && s.data() <= d + to.capacity();
    if (n > 32 || n > have + 2 || n > to.capacity() || inside) [[unlikely]] {
        AssignCharsInFull(to, s);
        return;
    }
    if (n < have) {
        to.erase(n);
    } else {
        while (to.size() < n) to.push_back('\0');
    }
    CopyShort(to.data(), s.data(), n);
}

// A value that cannot be converted as asked (text "abc" used as a number). Callers that stop a run turn it
// into a message naming the file and the record; `value()` is the text that could not be converted, where
// there was one.
class ConversionError : public std::runtime_error {
  public:
    enum class Kind { NotANumber, OutOfRange, Other };
    explicit ConversionError(const std::string& what, Kind kind = Kind::Other, std::string value = {})
        : std::runtime_error(what), kind_(kind), value_(std::move(value)) {}
    Kind kind() const { return kind_; }
    const std::string& value() const { return value_; }

  private:
    Kind kind_;
    std::string value_;
};

class Value {
  public:
    Value() = default;
    Value(double n) : kind_(Kind::Number), number_(n) {}
    Value(int n) : Value(static_cast<double>(n)) {}
    Value(long long n) : Value(static_cast<double>(n)) {}
    Value(std::string s) : kind_(Kind::Text), text_(std::move(s)) {}
    Value(std::string_view s) : kind_(Kind::Text), text_(s) {}
    Value(const char* s) : kind_(Kind::Text), text_(s) {}

    // Copies and assignments take the text only when the value holds one; an assigned text reuses the
    // room of the text the value held before, so the run's fields are refilled without allocating.
    Value(const Value& o) : kind_(o.kind_), asRead_(o.asRead_), number_(o.number_) {
        std::memcpy(asReadText_, o.asReadText_, sizeof asReadText_);
        if (o.kind_ == Kind::Text) text_ = o.text_;
    }
    Value(Value&& o) noexcept : kind_(o.kind_), asRead_(o.asRead_), number_(o.number_) {
        std::memcpy(asReadText_, o.asReadText_, sizeof asReadText_);
        if (o.kind_ == Kind::Text) text_ = std::move(o.text_);
    }
    // A number or an empty value (most copies of a run) is copied in place; a text goes to AssignTextOf.
    [[gnu::always_inline]] Value& operator=(const Value& o) {
        if (o.kind_ == Kind::Text) [[unlikely]]
            return AssignTextOf(o);
        char asRead[kAsReadChars];  // through a copy, so that assigning a value to itself is sound
        std::memcpy(asRead, o.asReadText_, sizeof asRead);
        kind_ = o.kind_;
        asRead_ = o.asRead_;
        std::memcpy(asReadText_, asRead, sizeof asRead);
        number_ = o.number_;
        return *this;
    }
    Value& operator=(Value&& o) noexcept {
        if (this != &o) {
            if (o.kind_ == Kind::Text) text_ = std::move(o.text_);
            kind_ = o.kind_;
            asRead_ = o.asRead_;
            std::memcpy(asReadText_, o.asReadText_, sizeof asReadText_);
            number_ = o.number_;
        }
        return *this;
    }

    bool IsEmpty() const { return kind_ == Kind::Empty; }
    bool IsNumber() const { return kind_ == Kind::Number; }
    bool IsText() const { return kind_ == Kind::Text; }

    // As the legacy number conversion: empty is 0, a number is itself, a numeric text is parsed
    // (blanks around it allowed); anything else throws ConversionError.
    double Number() const;
    // As the legacy text conversion: empty is "", a number is its shortest exact decimal text, text is
    // itself.
    std::string Text() const;
    // The stored text, or "" for empty/number. Cheap access for readers that only hold text.
    const std::string& RawText() const { return kind_ == Kind::Text ? text_ : EmptyText(); }
    // For the run's hot paths (readers, writers): the stored number or text, null when the value holds
    // something else.
    const double* NumberIf() const { return kind_ == Kind::Number ? &number_ : nullptr; }
    const std::string* TextIf() const { return kind_ == Kind::Text ? &text_ : nullptr; }
    // A number read from a text that is exactly the number's own legacy text ("40", "8.5", "-2"; not "08.50"
    // or "1.0"): that text, kept as read in the value itself, so that a writer puts it as it stands instead
    // of turning the number back into a text. Empty for any other value. kAsReadChars characters are
    // readable from its first one, whatever its length.
    static constexpr size_t kAsReadChars = 14;
    std::string_view AsReadText() const { return {asReadText_, asRead_}; }

    // In-place setters for the same hot paths: as assigning Value(text), Value(number) or Value(), without
    // building a value first.
    [[gnu::always_inline]] void SetText(std::string_view s) {
        if (!SameChars(text_, s)) AssignChars(text_, s);  // a field refilled with the same text is left be
        kind_ = Kind::Text;
        asRead_ = 0;
    }
    void SetNumber(double n) {
        number_ = n;
        kind_ = Kind::Number;
        asRead_ = 0;
    }
    void Clear() {
        kind_ = Kind::Empty;
        asRead_ = 0;
    }

    // The value of a delimited field as read (`quoted`: it stood in quotes): empty for an empty field, quoted
    // or not; the number an unquoted field reads as (kFieldNumbers: "0001" gives 1, "8.50" gives 8.5,
    // "$25.00" stays text), kept with its text where that is the number's own (AsReadText); the text for
    // anything else. Every read of a field into an untyped value goes through here, inline, as it runs for
    // every field of every record: an empty field, a plain number and a word are stored without a call.
    [[gnu::always_inline]] void SetRead(std::string_view t, bool quoted) {
        double d;
        bool asRead;
        if (!quoted && PlainNumber(t, d, asRead)) [[likely]] {  // the common case ("40", "8.50")
            if (asRead && t.size() <= kAsReadChars)
                SetNumberAsRead(d, t);  // written as read
            else
                SetNumber(d);
        } else if (t.empty()) {
            Clear();  // "" is the empty value, as an empty field is
        } else if (quoted || (t[0] != ' ' && !MayStartNumber(t[0], kFieldNumbers))) {
            SetText(t);  // a quoted text, or a word ("TNP", "V"): no number
        } else {
            SetReadInFull(t);  // a number in another form (" 5", "1,234"), an amount with its "$", ...
        }
    }

    bool operator==(const Value& o) const {
        if (kind_ != o.kind_) return false;
        if (kind_ == Kind::Number) return number_ == o.number_;
        if (kind_ == Kind::Text) return text_ == o.text_;
        return true;
    }

  private:
    // The number n read from `text`, which must be the number's own legacy text (AsReadText) of 1 to
    // kAsReadChars characters: set by SetRead alone, which knows the text to be so.
    [[gnu::always_inline]] void SetNumberAsRead(double n, std::string_view text) {
        assert(!text.empty() && text.size() <= kAsReadChars && IsOwnText(n, text));
        CopyShort(asReadText_, text.data(), text.size());
        asRead_ = static_cast<unsigned char>(text.size());
        number_ = n;
        kind_ = Kind::Number;
    }
    void SetReadInFull(std::string_view t);                  // SetRead of a text that is not a plain number
    static bool IsOwnText(double n, std::string_view text);  // whether `text` is NumberText(n)
    Value& AssignTextOf(const Value& o);                     // operator= of a text
    static const std::string& EmptyText();
    // The texts of the run's fields are short: compared in place, without a library call.
    static bool SameChars(const std::string& a, std::string_view b) {
        const size_t n = b.size();
        if (a.size() != n) return false;
        if (n > 8) return a.compare(0, n, b) == 0;
        const char* p = a.data();
        for (size_t i = 0; i < n; ++i)
            if (p[i] != b[i]) return false;
        return true;
    }

    enum class Kind : unsigned char { Empty, Number, Text };
    Kind kind_ = Kind::Empty;
    unsigned char asRead_ = 0;            // the length of asReadText_ (AsReadText), 0 for none
    char asReadText_[kAsReadChars] = {};  // a number's text as read
    double number_ = 0;
    std::string text_;  // meaningful only for a text; keeps its room otherwise
};

}  // namespace zentio
