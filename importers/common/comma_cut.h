#pragma once
// Lines that a system's rules cut at every comma, quotes and all. An export writes a value holding a comma in
// double quotes ("Baker, Bob", "1,250.00"); cut at every comma, that value would become two fields and every
// field after it would move one place to the right. These steps keep such a value whole where a reader copies
// it, or stop the record where it cannot.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/stop.h"

namespace zentio {

struct RunContext;

// One field of such a line: its text as the line holds it (blanks and quotes kept) and where it starts.
struct CommaField {
    std::string_view raw;
    size_t start = 0;
};
// The line cut at every comma, except that a value opening with a double quote (blanks before it aside)
// runs to its closing quote, its commas and doubled quotes ("") kept inside it. A quote that never closes
// keeps the rest of the line in its field.
std::vector<CommaField> CutKeepingQuotedValues(std::string_view line);
// The same into `out`, whose room a reader of many lines keeps from line to line.
void CutKeepingQuotedValues(std::string_view line, std::vector<CommaField>& out);
// The value of a field in double quotes of its own (blanks around it aside): the text between them, each
// doubled quote one double quote; `""` is the empty value. A field that is not quoted gives false.
bool QuotedValue(std::string_view field, std::string& value);
// For readers that cut at every comma and cannot keep a quoted value whole: a text field holding an odd
// number of double quotes is a piece of a quoted value cut at a comma inside it ("Baker, Bob" cut into "Baker
// and Bob"); read as it stands, it and every field after it would be taken for another field's value, so it
// throws RunFailure naming the piece (the loop names the file and the record). Number fields have their own
// test, which names the field (RefuseCutQuotedNumber in importers/common/frame.h).
void RefuseCutQuotedText(std::string_view field);
// A text field of such a line whose rules drop its double quotes: the value of a field in quotes of its own
// (QuotedValue: "O""Neil" gives O"Neil), any other field without its quotes, after RefuseCutQuotedText.
std::string UnquotedTextField(std::string_view field);
// The same test over a whole line, for readers that take their fields by position from the line: a quoted
// value holding a comma throws RunFailure naming it. A quoted value that reads as a number, its commas
// thousands separators ("1,250.00"), is left to the test of its number field, which names the field; one
// whose comma is no thousands separator ("7,5") is no number and stops here, as a number the import line
// cannot carry (its comma taken out, it would be another number).
void RefuseQuotedComma(std::string_view line);

// Fields counted at every comma: where the rules cut a line at every comma, a value in double quotes that
// holds a comma spans two fields or more, and the fields after it are counted on from its pieces.
// The value in double quotes that opens at field `n` (1-based) of such a line, between its quotes, a doubled
// quote read as one: the number that a piece cut at every comma came from ("1,250.00" for the piece "1).
// Empty where no value in quotes of its own opens there (one that does not close on the line included).
std::string QuotedValueAtField(std::string_view line, size_t n);
// A value in double quotes that does not close on its line: the field it opens at, counted at every comma,
// and its text after the opening quote, to the end of the line, as the file holds it.
struct OpenQuote {
    size_t field = 0;
    std::string_view text;
};
std::optional<OpenQuote> OpenQuoteOf(std::string_view line);
// The stop for such a value on the line last read from file `fileNo`: it runs over its line end (a line
// break inside it splits the record; the value is shown with its line break, or without it where
// `showBreak` is false), or the data ends inside it, which cut it short (EndsEarly tells the two apart).
// `what` names its field; a field without a name of its own (a place only) is called a value in double
// quotes where the file ends inside it.
RunFailure OpenQuoteStop(RunContext& ctx, int fileNo, const ValueName& what, std::string_view text,
                         bool showBreak = true);
// A number field of a line of file `fileNo` that the rules cut at every comma, quotes and all: field `n`,
// `piece` as cut, named `what`. A piece holding an odd number of double quotes is part of a value in
// quotes: one that opens there and does not close on the line stops as OpenQuoteStop says; any other is a
// number cut at a comma inside it ("1,250.00" cut into "1 and 250.00", which shifts every field after it),
// which stops the line naming the number as the file holds it, whole (RefuseCutQuotedNumber in
// importers/common/frame.h, with QuotedValueAtField).
void RefuseCutNumber(RunContext& ctx, int fileNo, std::string_view line, size_t n, std::string_view piece,
                     const ValueName& what);

// A layout whose last field is the rest of the line, from `start` (after the separator that ends the field
// before it): a `separator` in it begins values after the line's last field, `fields` (the empty fields a
// spreadsheet program pads at the end of every line, or one more column), which would be read as part of
// that field. It throws RunFailure naming them, the line from that separator on. Where the export ends the
// last field with one separator of its own (`closed`), the line may end with it.
void RefuseValuesInLastField(std::string_view line, size_t start, size_t fields, char separator = ',',
                             bool closed = false);

// Lines that a system's rules cut at every comma where the layout counts the one comma of a quoted value: a
// name written "SMITH, JOHN" arrives as the last name in field `pair` and the first name in field `pair` + 1,
// and the fields after it stand where the layout reads them. Any other comma inside a quoted value (a second
// one in the name, "MARLOWE, TE,SA", or one in another field) moves every field after it one place: a quoted
// value that opens at one of the fields the layout reads (1 to `last`) and holds such a comma throws
// RunFailure naming it (the loop names the file and the line). `pair` is 0 where the line holds no such
// value; a value that opens past `last` moves nothing that is read.
void RefuseUncountedQuotedComma(std::string_view line, size_t pair, size_t last);
// The two values of the quoted value that opens at field `pair` of such a line and holds its one comma
// (after RefuseUncountedQuotedComma): each side of the comma trimmed, a doubled quote read as one ("SMITH,
// JOHN" gives SMITH and JOHN). False, and both left as they were, where that field is no such value (the
// two written as fields of their own, "SMITH","JOHN").
bool QuotedPair(std::string_view line, size_t pair, std::string& first, std::string& second);
// A field of such a line whose rules drop its double quotes, once the line has passed
// RefuseUncountedQuotedComma: the value of a field in quotes of its own (a doubled quote read as one), any
// other field with its quotes removed.
std::string QuotesRemoved(std::string_view field);

}  // namespace zentio
