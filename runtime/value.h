#pragma once
// The untyped field of the legacy program: empty, a number or a text. Fields read from an input record
// into untyped variables keep what the reader found: a comma-delimited read gives a number for an unquoted
// numeric field and text otherwise; an unread field stays empty.
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zentio {

// to = s, for the short texts of the run's fields and lines: the new length is set with the string's inline
// steps and the characters copied in place, without the library's general replace. `s` may lie in `to`.
inline void AssignChars(std::string& to, std::string_view s) {
    const size_t n = s.size();
    const char* const d = to.data();
    const bool inside = s.data() >= d && s.data() <= d + to.capacity();
    if (n > to.capacity() || inside || n > 32) {
        to.assign(s);
        return;
    }
    if (n < to.size()) {
        to.erase(n);
    } else {
        while (to.size() < n) to.push_back('\0');  // within the capacity: no allocation
    }
    if (n) std::memcpy(to.data(), s.data(), n);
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
    Value(const Value& o) : kind_(o.kind_), number_(o.number_) {
        if (o.kind_ == Kind::Text) text_ = o.text_;
    }
    Value(Value&& o) noexcept : kind_(o.kind_), number_(o.number_) {
        if (o.kind_ == Kind::Text) text_ = std::move(o.text_);
    }
    Value& operator=(const Value& o) {
        if (this != &o) {
            if (o.kind_ == Kind::Text && !SameChars(text_, o.text_)) AssignChars(text_, o.text_);
            kind_ = o.kind_;
            number_ = o.number_;
        }
        return *this;
    }
    Value& operator=(Value&& o) noexcept {
        if (this != &o) {
            if (o.kind_ == Kind::Text) text_ = std::move(o.text_);
            kind_ = o.kind_;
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
    const std::string& RawText() const;
    // For the run's hot paths (readers, writers): the stored number or text, null when the value holds
    // something else.
    const double* NumberIf() const { return kind_ == Kind::Number ? &number_ : nullptr; }
    const std::string* TextIf() const { return kind_ == Kind::Text ? &text_ : nullptr; }

    // In-place setters for the same hot paths: as assigning Value(text), Value(number) or Value(), without
    // building a value first.
    void SetText(std::string_view s) {
        if (!SameChars(text_, s)) AssignChars(text_, s);  // a field refilled with the same text is left be
        kind_ = Kind::Text;
    }
    void SetNumber(double n) {
        number_ = n;
        kind_ = Kind::Number;
    }
    void Clear() { kind_ = Kind::Empty; }

    bool operator==(const Value& o) const {
        if (kind_ != o.kind_) return false;
        if (kind_ == Kind::Number) return number_ == o.number_;
        if (kind_ == Kind::Text) return text_ == o.text_;
        return true;
    }

  private:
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
    double number_ = 0;
    std::string text_;  // meaningful only for a text; keeps its room otherwise
};

}  // namespace zentio
