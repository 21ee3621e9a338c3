#pragma once
// The frame every importer family shares: category lines, the output record's reset, the tipped-employee
// rule, the column lookup, unknown input codes, side files beside the input, status texts and statements
// whose failure an importer skips.
//
// A category row is named as the window names it: "Reg", "OT", "Dbl", "Tips", "Sales", "Misc", "Disb", "Abs",
// "Hol", "AdjH", "AdjD", "WaitReg", "WaitOT", "CCtip" or "15" .. "42". Its earning-code box is txt<Row>, its
// E/D box txt<Row>DE ("txtAdjHde" and "txtAdjDde" for the two adjustment rows). Boxes are read at the moment
// a line is written, exactly as typed (not trimmed, not upper-cased).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/run_context.h"
#include "runtime/currency.h"

namespace zentio {

// ---- category rows ----
std::string CodeBox(std::string_view row);  // "txtReg", "txt15"
std::string EdBox(std::string_view row);    // "txtRegDE", "txt15DE", "txtAdjHde"

// The two boxes of a row, looked up by the row's name once per run (the run keeps them, so a reader may name
// its rows on every line); their texts are still read at the moment each line is written.
struct RowBoxes {
    const Control* ed = nullptr;
    const Control* code = nullptr;
};
RowBoxes Row(const RunContext& ctx, std::string_view row);

// Category line for row R: DorE := txt<R>DE, Earning_Code := txt<R>, then WriteOutputRec. Hours and Amount as
// the importer left them.
void CategoryLine(RunContext& ctx, std::string_view row);
void CategoryLine(RunContext& ctx, const RowBoxes& row);
// Route a value to row R: Hours := hours, Amount := empty (RouteHours) or Amount := amount, Hours := empty
// (RouteAmount), then the category line.
void RouteHours(RunContext& ctx, std::string_view row, const Value& hours);
void RouteAmount(RunContext& ctx, std::string_view row, const Value& amount);
void RouteHours(RunContext& ctx, const RowBoxes& row, const Value& hours);
void RouteAmount(RunContext& ctx, const RowBoxes& row, const Value& amount);
// The same with the name the reader gives the value in its own stops ("Reg Hours", field 6): a stop of the
// writer names it so.
void RouteHours(RunContext& ctx, const RowBoxes& row, const Value& hours, const ValueName& name);
void RouteAmount(RunContext& ctx, const RowBoxes& row, const Value& amount, const ValueName& name);
void RouteHours(RunContext& ctx, std::string_view row, const Value& hours, const ValueName& name);
void RouteAmount(RunContext& ctx, std::string_view row, const Value& amount, const ValueName& name);

// A value the import line refused under the writer's label `label` ("the hours", "the pay rate") is named
// `name`, as the reader's own stops name it: for a reader that knows the name only from its data (a column's
// heading), which it makes only for the stop, in the handler of the writer's failure.
// With `line`, for a value the reader read from that line, an earlier one than the line it writes at: the
// stop names that line.
void NameRefused(RunFailure& failure, std::string_view label, const ValueName& name, int64_t line = 0);
// The same for a value that is word `k` (from 0) of a line of figures separated by runs of blanks: named
// `label` with the characters the word holds in `line`.
void NameRefusedWord(RunFailure& failure, std::string_view label, std::string_view line, size_t k);

// Hands the writer the names the reader gives the hours, amount and pay rate of the lines written while it
// lives (a null name: the writer's own), so that a value the import line refuses is named as the reader's
// own stops name it, by its field's name and place. The names must outlive it.
class NamedValues {
  public:
    NamedValues(RunContext& ctx, const ValueName* hours, const ValueName* amount = nullptr,
                const ValueName* payRate = nullptr)
        : ctx_(ctx), before_(ctx.writerNames) {
        if (hours) ctx.writerNames.hours = hours;
        if (amount) ctx.writerNames.amount = amount;
        if (payRate) ctx.writerNames.payRate = payRate;
    }
    ~NamedValues() { ctx_.writerNames = before_; }
    NamedValues(const NamedValues&) = delete;
    NamedValues& operator=(const NamedValues&) = delete;

  private:
    RunContext& ctx_;
    RunContext::WriterNames before_;
};

// ---- the output record's reset ----
// The fields of the output record that an importer keeps from one record to the next.
enum class Keep : uint32_t {
    None = 0,
    EmployeeNo = 1u << 0,
    Name = 1u << 1,
    DorE = 1u << 2,
    EarningCode = 1u << 3,
    Hours = 1u << 4,
    Amount = 1u << 5,
    Division = 1u << 6,
    Branch = 1u << 7,
    Department = 1u << 8,
    Job = 1u << 9,
    PayRate = 1u << 10,
    Shift = 1u << 11,
    Seq = 1u << 12,
    Team = 1u << 13,
    SSN = 1u << 14,
    WorkersComp = 1u << 15,
    RateNumber = 1u << 16,
    State = 1u << 17,
};
constexpr Keep operator|(Keep a, Keep b) {
    return static_cast<Keep>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
// Starts an output record from its empty state, as the run's reset leaves it: DorE "E", Earning_Code "?",
// Seq "1", every other field from Employee_no to State empty. The fields named in `keep` hold what they
// held (a system that carries the employee from a heading to its lines keeps Keep::EmployeeNo | Keep::Name);
// the date parts are never touched. A system whose records start from another value sets that field after
// the call.
void ResetRecord(RunContext& ctx, Keep keep = Keep::None);

// ---- the run's files ----
// Opens the run for a reader branch: Ready := true, then InitFiles (the input as file 1, the import file and
// the audit trail, the output record from its empty state). A file that cannot be opened ends the run after
// its message (InitFiles leaves the dispatch), so the call returns only with the run ready.
void OpenRunFiles(RunContext& ctx);

// ---- the tipped-employee rule ----
// A record's pay rate is compared with the minimum wage in txtMinWage only when both are numbers: an empty or
// non-numeric minimum wage means nobody is tipped, and a record without a (numeric) pay rate is not tipped.
enum class TipCompare {
    Below,      // pay rate < minimum wage (the rule as most systems state it)
    AtOrBelow,  // pay rate <= minimum wage
};
// What the two values are compared as; each system's rules say which.
enum class TipValues {
    Numbers,   // the plain numbers
    Currency,  // currency amounts of four places: 7.24996 is not below 7.25, 7.25 is not below 7.25004
};
bool IsTipped(const RunContext& ctx, const Value& payRate, TipCompare compare = TipCompare::Below,
              TipValues values = TipValues::Numbers);
// The rows a tipped employee's regular and overtime hours go to instead of Reg and OT.
struct TippedRows {
    std::string_view reg = "WaitReg";
    std::string_view ot = "WaitOT";
};
// Reg or its tipped row, OT or its tipped row.
std::string_view RegRowFor(const RunContext& ctx, const Value& payRate, TippedRows rows = {},
                           TipCompare compare = TipCompare::Below, TipValues values = TipValues::Numbers);
std::string_view OtRowFor(const RunContext& ctx, const Value& payRate, TippedRows rows = {},
                          TipCompare compare = TipCompare::Below, TipValues values = TipValues::Numbers);

// ---- column lookup through the earning-code table ----
// For column N: SetEcodes on the run's table; unless its skip flag is "Y": Shift := the shift number with its
// leading blank (" 2"), the value to Amount ("$") or Hours, a line; a code still "?" marks column N in
// missingCodeFlags. `format` is applied to the value when not empty ("###.#0" for hours and so on).
// Needs conversion/ecode_data.h; until the table exists every column gives "E" and "?".
void ColumnLine(RunContext& ctx, int column, const Value& value, std::string_view hoursFormat = {},
                std::string_view amountFormat = {});

// ---- unknown input codes ----
// What a system does with a code it cannot place (each importer says which).
enum class UnknownCode {
    MessageThenInputCode,  // message box, then the line with the input code as its earning code
    MessageThenNoLine,     // message box, nothing written
    MessageThenQuestion,   // message box, then the line with earning code "?"
    QuestionSilently,      // the line with "?", no message
    DropSilently,          // nothing written, no message
};
// Applies the behaviour to the record as it stands (Hours or Amount already set). Earning code "?" lines keep
// DorE as the caller set it (ruling: never the code or letter of the line before). `message` and `title` are
// the system's own texts (title "" = the program's title).
void UnknownCodeLine(RunContext& ctx, UnknownCode behaviour, std::string_view code,
                     std::string_view message = {}, std::string_view title = {});

// ---- side files ----
enum class SideFolder {
    InputPath,      // INFile up to and including its last backslash
    InputFolder,    // the folder shown by the input folder list dirInput, with a trailing backslash
    InputFileText,  // the text of CvInputFile up to and including its last backslash
};
std::string SideFileFolder(const RunContext& ctx, SideFolder folder);
// Asks for a side file's path in an input box whose default is a full path (folder + name); Cancel on this
// required prompt stops the run. Returns the answer as typed (a full path).
std::string AskSideFile(RunContext& ctx, std::string_view prompt, std::string_view title,
                        std::string_view defaultPath);
// The side file an answer to a name prompt names: the answer appended to `folder`, or the answer itself when
// it is already a full path (a drive letter and colon, a name from the drive's root or a network name
// starting with a backslash, a host path starting with "/").
std::string SideFilePath(std::string_view folder, std::string_view answer);
// Asks for a side file's name in an input box whose default is the bare name; the answer is appended to
// `folder` (a full path typed instead is taken as it stands). Cancel on this required prompt stops the run.
std::string AskSideFileName(RunContext& ctx, std::string_view prompt, std::string_view title,
                            std::string_view folder, std::string_view defaultName);
// True when the side file exists (the Windows path goes through platform/paths).
bool SideFileExists(const RunContext& ctx, std::string_view windowsPath);
// A side file that must be there: when missing, the run stops naming it by its role ("cross-reference
// file") and saying where to put it.
void RequireSideFile(RunContext& ctx, std::string_view windowsPath, std::string_view role);
// The stop of a question the run needs answered: cancelled, or answered as `how` says.
RunFailure Unanswered(std::string_view question, std::string_view how = {});
// The stop of a question for a file's name answered with blanks only.
RunFailure NoFileName(std::string_view question);
// Leaves the run (LeaveDispatch) of a system that has shown its own message for a side file (`role`) that is
// not there, named `path` in answer to `question`: the summary says what happened, no name given (a blank
// answer) or no file of that name.
[[noreturn]] void LeaveWithoutSideFile(RunContext& ctx, std::string_view question, const std::string& path,
                                       std::string_view role);
// Asks for a side file's name or path in an input box (default `defaultText`, the program's title where
// `title` is empty); Cancel and an answer of blanks only both stop the run, as the file must be named.
// Returns the answer as typed.
std::string AskFileNameRequired(RunContext& ctx, std::string_view prompt, std::string_view title,
                                std::string_view defaultText);

// ---- status texts ----
// The progress text of a long import in lblStatus: caption set and the label shown at once.
void StatusText(RunContext& ctx, std::string_view text);

// ---- statements whose failure the importer skips ----
// Runs `statement`; a failure that the system's own rules meet there (a value that cannot be converted as
// asked: ConversionError) is swallowed and the importer goes on with the next statement. Only for importers
// whose layout says failing statements are skipped. A stop the program orders is never swallowed: a value
// the import line cannot carry, hours that are no number, a record cut short (RunFailure), a failed write
// and the end of the run pass on to the loop, which stops the run naming the record.
bool Try(const std::function<void()>& statement);

// ---- comma-separated lines cut by the importer ----
// The fields of one line by the delimited-field rules (commas separate, a quoted field keeps its commas and
// loses its quotes, leading blanks dropped): for layouts that an importer cuts itself after a whole-line
// read.
std::vector<Field> SplitFields(std::string_view line);
// What `line` holds after its first `fields` fields as SplitFields cuts it, from the comma that ends the last
// of them ("" when the line holds no more).
std::string_view AfterFields(std::string_view line, size_t fields);
// The value in double quotes that opens at `open` of `line`, appended to `text` when given (a doubled double
// quote inside it is one double quote, as spreadsheet programs write a quote); returns the position after its
// closing quote, or one past the line's end when the value is still open there. For readers that cut a line
// themselves.
size_t QuotedValue(std::string_view line, size_t open, std::string* text);
// A field cut out by the reader (at tabs, say) that stands wholly in double quotes, without them and with
// each doubled double quote inside as one; any other field as it stands.
std::string WithoutOuterQuotes(std::string_view field);
// The next line of file `fileNo` for a report whose rules honour double quotes (a value opens with a double
// quote at the start of its field, blanks before it aside, and closes at the next one), read on while such a
// value runs over the line end (a name typed over two lines and saved with its line break). The line ends
// inside the value are kept as the file holds them, so that the writers write a blank in place of each and
// the record stays whole, on one line. Data that ends inside the value cut the record short: RunFailure.
// EndOfData when no line is left.
ReadResult ReadLineKeepingQuotes(RunContext& ctx, int fileNo, std::string& line);

// For a reader whose rules take line feeds out of one value of each record (its first field): a line feed
// typed inside a line of CR LF text is handed on in that value (KeepBreaksInFirstField, once after opening),
// and after each record read RefuseBreaksBeyond stops the run at the first such line break beyond the
// `inFirstField` first ones kept since the last call (those in the first field): a break in any other value
// stops as in every reader.
void KeepBreaksInFirstField(RunContext& ctx, int fileNo);
void RefuseBreaksBeyond(RunContext& ctx, int fileNo, size_t inFirstField);
inline size_t LineFeedsIn(std::string_view value) {
    return static_cast<size_t>(std::count(value.begin(), value.end(), '\n'));
}
// A number field of a line that the system's rules cut at every comma without honouring quotes. An export
// that writes a number with a thousands comma puts it in quotes ("1,250.00"); cut at every comma, it becomes
// two fields, "1 and 250.00", each holding one double quote. Read with its quote stripped, the first would
// give hours of 1 and the second would shift every value after it: a field that holds an odd number of
// double quotes throws RunFailure naming `what` and the value as the file holds it: `whole`, the quoted value
// the piece was cut from where the reader knows it ("1,250.00" in its quotes), else the piece (the loop names
// the file and the line). A field in quotes of its own ("8.00") passes, and so does any field without a
// quote.
void RefuseCutQuotedNumber(std::string_view field, const ValueName& what, std::string_view whole = {});
// A number field (hours, amount, pay rate) of a line that the system's rules cut at every comma, quotes and
// all, and whose double quotes those rules drop: the field without them ("8.00" quoted gives 8.00). A piece
// of a quoted value cut at a comma inside it ("1,250.00" cut into "1 and 250.00") stops the record
// (RefuseCutQuotedNumber, naming `whole` where the reader knows it), and so does a field holding a character
// no line can carry (RequireNoLineBreaker): read without its quote, it would be another number.
std::string UnquotedNumberField(std::string_view field, const ValueName& what, std::string_view whole = {});

// ---- values ----
// The number of an untyped field for a numeric test in which empty counts as 0; a text that is no number
// throws RunFailure naming `what` ("the value "abc" of Reg Hours is not a number").
double NumberOf(const Value& v, const ValueName& what);
// The same for a name written as a literal, which is made into a ValueName only when the value is no number.
double NumberOf(const Value& v, const char* what);
// For a number field that no test of the writer's reaches first: a text holding a character no line can carry
// is named as such (RequireNoLineBreaker) before it could be called no number. RefuseNoNumber is the stop of
// a value the reader's own test found to be no number, named so (any other text: NotANumber); CheckedNumberOf
// is NumberOf with that stop.
[[noreturn]] void RefuseNoNumber(const Value& v, const ValueName& what);
double CheckedNumberOf(const Value& v, const ValueName& what);
// A text field read as a whole number, as WholeNumber takes it ("0046.5" is 46): a text that is no number
// stops as RefuseNoNumber says, a number payroll cannot hold as a whole number stops naming `what` and
// saying what the field holds (`expected`: "a number payroll can hold").
int64_t WholeNumberOf(std::string_view text, const ValueName& what, std::string_view expected);
// A value that carries an amount or hours above zero: a number (or numeric text) greater than 0. Blank, 0, a
// negative number and text that is no number are not.
bool AboveZero(const Value& v);
// Where a system's rules remove the commas of a number value: the text without its thousands separators when
// it is a number by them ("1,250.00" gives 1250.00), any other text as it stands. A comma that is no
// thousands separator ("7,5") stays, so that the value is no number and its test or the import line stops
// on it; it never becomes 75.
std::string ThousandsSeparatorsRemoved(std::string_view text);
// Hours and amounts that are no number. Where a system's rules test an hours or amount value and would write
// nothing for a text that is no number ("n/a", "8h"), the value is not dropped without a word: the record
// stops (RunFailure: `the value "n/a" of <what> is not a number`, the loop names the file and the record).
// A text holding a character no line can carry stops first, in the writer's words (RequireNoLineBreaker).
// Empty and blank values and numbers pass. Lines the rules name as carrying no values (headings, titles, page
// and totals lines) are passed over before this test; values the rules write as they stand are not tested at
// all.
void RequireNumberOrBlank(const Value& v, const ValueName& what);
// The stop of a text in a number field that is no number: `what` and the text as it stands (one holding a
// comma or a double quote is a number the import line could not carry).
RunFailure NotANumber(const ValueName& what, std::string_view text);
// The tests of such a value, each after RequireNumberOrBlank: a number at all (Numeric), a number other than
// 0 (NonZero: 0.4 counts, a negative number too), a number above 0 (AboveZero). Blank and empty values give
// false.
bool Numeric(const Value& v, const ValueName& what);
bool NonZero(const Value& v, const ValueName& what);
bool AboveZero(const Value& v, const ValueName& what);
// The same tests where the rules take the value as a currency amount (four places, an exact half to the
// even digit): 0.00004 is zero there, -0.00005 too, 0.00006 is not. A number too large for a currency
// amount throws RunFailure naming `what`.
bool NonZeroAmount(const Value& v, const ValueName& what);
bool AboveZeroAmount(const Value& v, const ValueName& what);
// A value taken as a currency amount where empty and blank count as 0: a text that is no number, or a
// number too large for an amount, throws RunFailure naming `what`.
Currency AmountOf(const Value& v, const ValueName& what);
// Every one of `chars` taken out of a value: the "$" of an amount, the dashes of a social security number.
// A text loses them and keeps the rest as written ("$25.00" gives 25.00). A value the reader took as a
// number (an unquoted 12.50 is 12.5) stays that number and goes out in its own form, 12.5: it holds no
// currency sign or separator, and a character its text does hold (the sign of -12.5) is taken from that
// text. Empty stays empty.
Value Without(const Value& v, std::string_view chars);
// An amount written with a "$" ("$150.00"), without it (Without): one that is then no number stops the record
// (RequireNumberOrBlank), naming `what` and the value as the file holds it, "$" and all.
Value DollarAmount(const Value& v, const ValueName& what);
// A value kept as the export wrote it (08.50) where the rules compare it with "0": any zero is "0" there
// (0, 0.00 and 00 alike), as it was when such a field was read as a number.
bool ReadsAsZero(const Value& v);

}  // namespace zentio
