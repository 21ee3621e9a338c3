#pragma once
// The untyped field of the legacy program: empty, a number or a text. Fields read from an input record
// into untyped variables keep what the reader found: a comma-delimited read gives a number for an unquoted
// numeric field and text otherwise; an unread field stays empty.
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace zentio {

// A value that cannot be converted as asked (text "abc" used as a number). Callers that stop a run turn it
// into a message naming the file and the record.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Value {
public:
    Value() = default;
    Value(double n) : v_(n) {}
    Value(int n) : v_(static_cast<double>(n)) {}
    Value(long long n) : v_(static_cast<double>(n)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(const char* s) : v_(std::string(s)) {}

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(v_); }
    bool IsNumber() const { return std::holds_alternative<double>(v_); }
    bool IsText() const { return std::holds_alternative<std::string>(v_); }

    // As the legacy number conversion: empty is 0, a number is itself, a numeric text is parsed
    // (blanks around it allowed); anything else throws ConversionError.
    double Number() const;
    // As the legacy text conversion: empty is "", a number is its shortest exact decimal text, text is itself.
    std::string Text() const;
    // The stored text, or "" for empty/number. Cheap access for readers that only hold text.
    const std::string& RawText() const;
    // For the run's hot paths (readers, writers): the stored number or text, null when the value holds
    // something else.
    const double* NumberIf() const { return std::get_if<double>(&v_); }
    const std::string* TextIf() const { return std::get_if<std::string>(&v_); }

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, double, std::string> v_;
};

}  // namespace zentio
