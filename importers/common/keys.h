#pragma once
// The employee number (the key) of a line whose rules pass over it when it is no number (a heading, a title
// or a totals line). A key holding a character below 32 other than tab (a control character typed or
// pasted into the source system) is no heading: passed over, the record would be lost while the run reports
// ready, so the record stops instead, before the test for a number.
#include <string>
#include <string_view>

#include "conversion/stop.h"
#include "runtime/value.h"

namespace zentio {

// Throws RunFailure naming the key when it holds such a character and reads as a number without it (a Ctrl-A
// typed between its digits); the loop names the file and the line. A key that is no number even without such
// characters (a page heading after a form feed) is left to the rules' own test.
void RequireKeyWithoutControl(std::string_view key);
void RequireKeyWithoutControl(const Value& key);
inline void RequireKeyWithoutControl(const std::string& key) {
    RequireKeyWithoutControl(std::string_view(key));
}
// The employee number of a record that a reader keeps to write later (totals written once the input is
// read): one holding such a character is no key the payroll could match, and no line can carry it. Throws
// RunFailure naming it, in the words of the writer's own test, while its line is read, so that the stop names
// the line; the writer meets it only after the reading, where no line is current.
void RequireCarriableKey(std::string_view key);
// The key test of such rules: the test above, then IsNumeric.
bool NumericKey(std::string_view key);
bool NumericKey(const Value& key);
inline bool NumericKey(const std::string& key) {
    return NumericKey(std::string_view(key));
}
// The same for a key that is not the employee number, or whose place the reader knows: the stop names
// `what` ({"the social security number", Column("D")}).
bool NumericKey(const Value& key, const ValueName& what);

}  // namespace zentio
