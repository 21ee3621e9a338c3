/*
 * Tells whether a line's key is a number, after first stopping on a key that only control
 * characters keep from being one. NumericKey runs that check before IsNumeric, so false marks a
 * line the rules may pass over.
 */
#include "importers/common/keys.h"

#include <algorithm>
#include <string>

#include "conversion/run_context.h"
#include "conversion/writers.h"
#include "platform/files/files.h"
#include "runtime/legacy.h"

namespace zentio {

namespace {

void RequireKeyWithoutControl(std::string_view key, const ValueName& what) {
    const auto control = std::find_if(key.begin(), key.end(), BreaksLine);
    if (control == key.end()) return;
    // A line whose key is no number even without such characters (a page heading after a form feed) is
    // what the rules pass over.
    std::string rest;
    // "12", Ctrl-A, "34" leaves 1234 and stops; a form feed before "Page" leaves "Page" and
    // returns.
    for (const char c : key)
        if (!BreaksLine(c)) rest += c;
    if (!IsNumeric(rest)) return;
    RequireNoLineBreaker(Value(std::string(key)), what);
}

}  // namespace

void RequireKeyWithoutControl(std::string_view key) {
    RequireKeyWithoutControl(key, "the employee number");
}

void RequireCarriableKey(std::string_view key) {
    // No number test here: a kept key stops even when it holds letters.
    if (std::find_if(key.begin(), key.end(), BreaksLine) != key.end())
        RequireNoLineBreaker(Value(std::string(key)), "the employee number");
}

void RequireKeyWithoutControl(const Value& key) {
    // Only a text can hold such characters, so other values pass.
    if (const std::string* t = key.TextIf()) RequireKeyWithoutControl(std::string_view(*t));
}

bool NumericKey(std::string_view key) {
    RequireKeyWithoutControl(key);
    return IsNumeric(key);
}

bool NumericKey(const Value& key) {
    RequireKeyWithoutControl(key);
    return IsNumeric(key);
}

bool NumericKey(const Value& key, const ValueName& what) {
    // Passes `what` on, since the one-argument check would name the employee number.
    if (const std::string* t = key.TextIf()) RequireKeyWithoutControl(std::string_view(*t), what);
    return IsNumeric(key);
}

}  // namespace zentio
