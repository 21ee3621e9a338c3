#pragma once
// Number fields of lines that a system's rules cut at every comma without honouring quotes. An export that
// writes a number with a thousands comma puts it in quotes ("1,250.00"); cut at every comma, it becomes two
// fields, "1 and 250.00", each holding one double quote. Read with its quote stripped, the first would give
// hours of 1 and the second would shift every value after it: such a field stops the run instead.
#include <string>
#include <string_view>

namespace zentio {

// A number field cut from such a line: a field that holds an odd number of double quotes is a quoted value
// cut at its comma, and throws RunFailure naming `what` and the field as read (the loop names the file and
// the record). A field in quotes of its own ("8.00") passes, and so does any field without a quote.
void RefuseCutQuotedNumber(std::string_view field, std::string_view what);

}  // namespace zentio
