/*
 * Holds the steps that importer loops share between reading a line and writing output. Fields are
 * split and checked as numbers, the values go into the one shared record ctx.rec, and the routing
 * functions add the earning code from the window's boxes and call WriteOutputRec. Because ctx.rec
 * keeps its values from line to line, a loop has to reset or overwrite what the next line must not
 * inherit. The rest asks for side files, reads lines whose quoted values hold line breaks, and
 * stops the run with failures that name the value.
 */
#include "importers/common/frame.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <optional>
#include <utility>

#include "conversion/ecode_data.h"
#include "conversion/writers.h"
#include "main_window/category_rows.h"
#include "platform/paths/paths.h"
#include "runtime/currency.h"
#include "runtime/plain_number.h"

namespace zentio {

// A row missing from the category table falls back to a name built from its own: "Foo" gives the
// code box "txtFoo", and EdBox gives "txtFooDE".
std::string CodeBox(std::string_view row) {
    const CategoryRow* r = FindCategoryRow(row);
    return r ? r->code : "txt" + std::string(row);
}

std::string EdBox(std::string_view row) {
    const CategoryRow* r = FindCategoryRow(row);
    return r ? r->ed : "txt" + std::string(row) + "DE";
}

// Finds the two boxes of a row and remembers them in ctx.rowBoxes, so the names are built and
// looked up once per row and not once per line. The cache holds plain pointers, so the window's
// controls must stay where they are for as long as it is used.
RowBoxes Row(const RunContext& ctx, std::string_view row) {
    // The cache key is the name's bytes packed into eight, the rest left zero. A longer name would
    // not fit, so its boxes are looked up afresh on every call.
    if (row.size() > sizeof(uint64_t)) return {&ctx.window[EdBox(row)], &ctx.window[CodeBox(row)]};
    uint64_t key = 0;
    std::memcpy(&key, row.data(), row.size());
    std::vector<RunContext::RowBoxCache::Entry>& rows = ctx.rowBoxes.entries;
    for (const RunContext::RowBoxCache::Entry& e : rows)
        if (e.key == key) return {e.ed, e.code};
    const RowBoxes boxes{&ctx.window[EdBox(row)], &ctx.window[CodeBox(row)]};
    rows.push_back({key, boxes.ed, boxes.code});
    return boxes;
}

// Writes ctx.rec with the row's code, so hours, amount and the employee's fields must be set
// beforehand. The boxes' texts are read at each line; only their addresses are cached.
void CategoryLine(RunContext& ctx, const RowBoxes& row) {
    ctx.rec.DorE.SetText(row.ed->text);
    ctx.rec.Earning_Code.SetText(row.code->text);
    WriteOutputRec(ctx);
}

void CategoryLine(RunContext& ctx, std::string_view row) {
    CategoryLine(ctx, Row(ctx, row));
}

void RouteHours(RunContext& ctx, const RowBoxes& row, const Value& hours) {
    ctx.rec.Hours = hours;
    // The other value is cleared so that an amount left from an earlier line is not written beside
    // these hours; RouteAmount does the same the other way round.
    ctx.rec.Amount.Clear();
    CategoryLine(ctx, row);
}

void RouteAmount(RunContext& ctx, const RowBoxes& row, const Value& amount) {
    ctx.rec.Amount = amount;
    ctx.rec.Hours.Clear();
    CategoryLine(ctx, row);
}

void RouteHours(RunContext& ctx, const RowBoxes& row, const Value& hours, const ValueName& name) {
    // This has to be a named variable: it must live until the write below is done, and a temporary
    // would end with its own statement.
    const NamedValues named(ctx, &name);
    RouteHours(ctx, row, hours);
}

void RouteAmount(RunContext& ctx, const RowBoxes& row, const Value& amount, const ValueName& name) {
    const NamedValues named(ctx, nullptr, &name);
    RouteAmount(ctx, row, amount);
}

void RouteHours(RunContext& ctx, std::string_view row, const Value& hours) {
    RouteHours(ctx, Row(ctx, row), hours);
}

void NameRefused(RunFailure& failure, std::string_view label, const ValueName& name, int64_t line) {
    const StopFacts& f = failure.facts();
    // Adds a place only to a failure about this very label that has a value but no place yet. Any
    // other failure keeps what it already says.
    if (f.subject != label || f.place.Known() || !f.value) return;
    failure.Named(name);
    if (line != 0) failure.facts().line = line;
}

// Finds word `k`, counted from 0, of a line separated by blanks, and names its characters. In "
// AB 12" with k = 1, the search goes from index 2 to the blank at 4 and on to 5, giving position 6
// and width 2. A line with fewer words leaves the failure as it was.
void NameRefusedWord(RunFailure& failure, std::string_view label, std::string_view line, size_t k) {
    size_t at = line.find_first_not_of(' ');
    for (size_t n = 0; n < k && at != std::string_view::npos; ++n)
        at = line.find_first_not_of(' ', line.find(' ', at));
    if (at == std::string_view::npos) return;
    // The last word may have no blank after it; find then gives npos, which min brings back to the
    // line's length.
    const size_t end = std::min(line.find(' ', at), line.size());
    NameRefused(failure, label,
                {label, CharactersFrom(static_cast<int64_t>(at) + 1, static_cast<int64_t>(end - at))});
}

void RouteHours(RunContext& ctx, std::string_view row, const Value& hours, const ValueName& name) {
    RouteHours(ctx, Row(ctx, row), hours, name);
}

void RouteAmount(RunContext& ctx, std::string_view row, const Value& amount, const ValueName& name) {
    RouteAmount(ctx, Row(ctx, row), amount, name);
}
void RouteAmount(RunContext& ctx, std::string_view row, const Value& amount) {
    RouteAmount(ctx, Row(ctx, row), amount);
}

namespace {

bool Kept(Keep set, Keep field) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(field)) != 0;
}

}  // namespace

// Puts every field not named in `keep` back to its starting state: "E" for DorE, "?" for the
// earning code, "1" for Seq and empty for the others. The table and the direct branch below it
// must list the same fields with the same starting texts, or a record would start differently
// depending on `keep`.
void ResetRecord(RunContext& ctx, Keep keep) {
    struct Reset {
        Keep field;
        Value OutputRec::*member;
        std::string_view text;  // the text it starts from, or empty for an empty value
    };
    static constexpr Reset kFields[] = {
        {Keep::EmployeeNo, &OutputRec::Employee_no, {}},
        {Keep::Name, &OutputRec::Employee_Name, {}},
        {Keep::DorE, &OutputRec::DorE, "E"},
        {Keep::EarningCode, &OutputRec::Earning_Code, "?"},
        {Keep::Hours, &OutputRec::Hours, {}},
        {Keep::Amount, &OutputRec::Amount, {}},
        {Keep::Division, &OutputRec::Division, {}},
        {Keep::Branch, &OutputRec::Branch, {}},
        {Keep::Department, &OutputRec::Department, {}},
        {Keep::Job, &OutputRec::Job, {}},
        {Keep::PayRate, &OutputRec::PayRate, {}},
        {Keep::Shift, &OutputRec::Shift, {}},
        {Keep::Seq, &OutputRec::Seq, "1"},
        {Keep::Team, &OutputRec::Team, {}},
        {Keep::SSN, &OutputRec::SSN, {}},
        {Keep::WorkersComp, &OutputRec::WorkersComp, {}},
        {Keep::RateNumber, &OutputRec::RateNumber, {}},
        {Keep::State, &OutputRec::State, {}},
    };
    if (keep == Keep::None) {  // most records: every field from its empty state, without the table
        OutputRec& r = ctx.rec;
        r.Employee_no.Clear();
        r.Employee_Name.Clear();
        r.Hours.Clear();
        r.Amount.Clear();
        r.Division.Clear();
        r.Branch.Clear();
        r.Department.Clear();
        r.Job.Clear();
        r.PayRate.Clear();
        r.Shift.Clear();
        r.Team.Clear();
        r.SSN.Clear();
        r.WorkersComp.Clear();
        r.RateNumber.Clear();
        r.State.Clear();
        r.DorE.SetText("E");
        r.Earning_Code.SetText("?");
        r.Seq.SetText("1");
        return;
    }
    for (const Reset& f : kFields) {
        if (Kept(keep, f.field)) continue;
        Value& v = ctx.rec.*f.member;
        if (!f.text.empty())
            v.SetText(f.text);
        else
            v.Clear();
    }
}

void OpenRunFiles(RunContext& ctx) {
    ctx.state.Ready = true;
    InitFiles(ctx);
}

// A pay rate or minimum wage that is not numeric, a blank one included, is not tipped and does not
// stop the run. With both at 7.25 the answer is false for TipCompare::Below and true for the other
// comparison.
bool IsTipped(const RunContext& ctx, const Value& payRate, TipCompare compare, TipValues values) {
    const std::string& minWage = ctx.Text("txtMinWage");
    if (!IsNumeric(minWage) || !IsNumeric(payRate)) return false;
    // Compared as currency amounts, both sides are brought to the same fixed precision first. If
    // either has no such amount, control falls through to the comparison as doubles.
    if (values == TipValues::Currency) {
        // A number beyond every currency amount keeps the plain order below.
        const std::optional<Currency> rate = ToCurrency(payRate);
        const std::optional<Currency> min = Currency::Parse(minWage);
        if (rate && min) return compare == TipCompare::Below ? *rate < *min : *rate <= *min;
    }
    const double rate = CDbl(payRate);
    const double min = CDbl(minWage);
    return compare == TipCompare::Below ? rate < min : rate <= min;
}

// Gives the name of a category row for the routing functions: the tipped row where IsTipped holds,
// else "Reg". OtRowFor makes the same choice for overtime, so both need the same compare and
// values arguments to agree on one employee.
std::string_view RegRowFor(const RunContext& ctx, const Value& payRate, TippedRows rows, TipCompare compare,
                           TipValues values) {
    return IsTipped(ctx, payRate, compare, values) ? rows.reg : std::string_view("Reg");
}

std::string_view OtRowFor(const RunContext& ctx, const Value& payRate, TippedRows rows, TipCompare compare,
                          TipValues values) {
    return IsTipped(ctx, payRate, compare, values) ? rows.ot : std::string_view("OT");
}

// Writes one column's value as hours or as an amount. SetEcodes fills the record's codes and
// decides the kind, the shift and whether the column is skipped; without a code table the value
// goes out as hours with shift 1 and the code "?". An empty format leaves the value as it stands.
void ColumnLine(RunContext& ctx, int column, const Value& value, std::string_view hoursFormat,
                std::string_view amountFormat) {
    std::string dolHrs = "H", skip = "N";
    int32_t shift = 1;
    if (ctx.state.runECodes) {
        SetEcodes(*ctx.state.runECodes, column, ctx.rec, dolHrs, shift, skip);
    } else {
        ctx.rec.DorE = Value("E");
        ctx.rec.Earning_Code = Value("?");
    }
    // A skipped column writes nothing and is not flagged as missing a code, though SetEcodes has
    // already been given the record by then.
    if (skip == "Y") return;
    ctx.rec.Shift = Value(Str(shift));
    if (dolHrs == "$") {
        ctx.rec.Amount = amountFormat.empty() ? value : Value(Format(value, amountFormat));
        ctx.rec.Hours = Value();
    } else {
        ctx.rec.Hours = hoursFormat.empty() ? value : Value(Format(value, hoursFormat));
        ctx.rec.Amount = Value();
    }
    WriteOutputRec(ctx);
    // A line without a code is still written with its "?"; the column is noted as well, in the
    // run's missing-code flags.
    if (ctx.rec.Earning_Code.Text() == "?") FlagMissingCode(ctx.state.missingCodeFlags, column);
}

// Sets nothing but the earning code, so the caller must have filled the rest of ctx.rec. The two
// behaviours that write no line leave the record untouched.
void UnknownCodeLine(RunContext& ctx, UnknownCode behaviour, std::string_view code, std::string_view message,
                     std::string_view title) {
    const std::string_view boxTitle = title.empty() ? kProgramTitle : title;
    switch (behaviour) {
        case UnknownCode::MessageThenInputCode:
            ctx.prompts.MsgBox(message, Buttons::Ok, boxTitle);
            ctx.rec.Earning_Code = Value(code);
            WriteOutputRec(ctx);
            return;
        case UnknownCode::MessageThenNoLine:
            ctx.prompts.MsgBox(message, Buttons::Ok, boxTitle);
            return;
        case UnknownCode::MessageThenQuestion:
            ctx.prompts.MsgBox(message, Buttons::Ok, boxTitle);
            ctx.rec.Earning_Code = Value("?");
            WriteOutputRec(ctx);
            return;
        case UnknownCode::QuestionSilently:
            ctx.rec.Earning_Code = Value("?");
            WriteOutputRec(ctx);
            return;
        case UnknownCode::DropSilently:
            return;
    }
}

std::string SideFileFolder(const RunContext& ctx, SideFolder folder) {
    switch (folder) {
        case SideFolder::InputPath:
            return ExtractInputPath(ctx.state.INFile);
        case SideFolder::InputFolder: {
            std::string p = ctx.window["dirInput"].path;
            // SideFilePath joins folder and name without a separator, so the backslash has to be
            // here: "C:\In" becomes "C:\In\". An empty folder stays empty, since a lone backslash
            // would point to the root of the drive.
            if (!p.empty() && p.back() != '\\') p += '\\';
            return p;
        }
        case SideFolder::InputFileText:
            return ExtractInputPath(ctx.Text("CvInputFile"));
    }
    return {};
}

std::string AskSideFile(RunContext& ctx, std::string_view prompt, std::string_view title,
                        std::string_view defaultPath) {
    std::optional<std::string> answer =
        ctx.prompts.InputBox(prompt, title.empty() ? kProgramTitle : title, defaultPath);
    // Only a cancelled box stops the run here; a blank answer is returned, and callers that cannot
    // use one test it themselves, as AskFileNameRequired does. The dereference below relies on
    // StopRun not returning.
    if (!answer) StopRun(ctx, Unanswered(prompt));
    return *answer;
}

// An answer with a drive letter or a leading slash stands alone, and any other is put after the
// folder: with "C:\In\", "rates.txt" gives "C:\In\rates.txt" while "\rates.txt" stays as typed.
// Blanks are not trimmed, so one typed before the drive letter makes it an ordinary name.
std::string SideFilePath(std::string_view folder, std::string_view answer) {
    const bool drive = answer.size() >= 2 && answer[1] == ':' &&
                       ((answer[0] >= 'A' && answer[0] <= 'Z') || (answer[0] >= 'a' && answer[0] <= 'z'));
    const bool rooted = !answer.empty() && (answer[0] == '\\' || answer[0] == '/');
    if (drive || rooted) return std::string(answer);
    return std::string(folder) + std::string(answer);
}

std::string AskSideFileName(RunContext& ctx, std::string_view prompt, std::string_view title,
                            std::string_view folder, std::string_view defaultName) {
    return SideFilePath(folder, AskSideFile(ctx, prompt, title, defaultName));
}

bool SideFileExists(const RunContext&, std::string_view windowsPath) {
    return FileSystem().FileExists(windowsPath);
}

void RequireSideFile(RunContext& ctx, std::string_view windowsPath, std::string_view role) {
    if (SideFileExists(ctx, windowsPath)) return;
    StopRun(ctx, RunFailure(Fault::SideFileMissing).In(std::string(windowsPath), std::string(role)));
}

RunFailure Unanswered(std::string_view question, std::string_view how) {
    RunFailure f(Fault::QuestionUnanswered);
    f.facts().question = std::string(question);
    if (!how.empty()) f.Detail(std::string(how));
    return f;
}

RunFailure NoFileName(std::string_view question) {
    return Unanswered(question, "No file name was given.");
}

// A blank path is reported as an unanswered question and any other as a missing side file. The
// first call must not return, or the second would report a missing file without a name.
void LeaveWithoutSideFile(RunContext& ctx, std::string_view question, const std::string& path,
                          std::string_view role) {
    if (Trim(path).empty()) LeaveDispatch(ctx, NoFileName(question));
    LeaveDispatch(ctx, RunFailure(Fault::SideFileMissing).In(path, std::string(role)));
}

std::string AskFileNameRequired(RunContext& ctx, std::string_view prompt, std::string_view title,
                                std::string_view defaultText) {
    const std::string answer = AskSideFile(ctx, prompt, title, defaultText);
    if (Trim(answer).empty()) StopRun(ctx, NoFileName(prompt));
    return answer;
}

void StatusText(RunContext& ctx, std::string_view text) {
    // The label is looked up once and its pointer kept in ctx for later calls.
    if (!ctx.statusLabel) ctx.statusLabel = &ctx.window["lblStatus"];
    ctx.statusLabel->caption.assign(text);  // its room reused: readers show a status for every line
    ctx.statusLabel->visible = true;
}

// Gives false when the statement throws a ConversionError; any other exception passes through.
// What the statement changed before it threw stays changed.
bool Try(const std::function<void()>& statement) {
    try {
        statement();
        return true;
    } catch (const ConversionError&) {
    }
    return false;
}

// Reads the quoted value whose opening quote is at `open` and returns the index after its closing
// quote. A value never closed gives line.size() + 1, which callers can tell from a quote that
// closes on the last character. For "a""b" in its six characters, the doubled quote at 2 and 3
// adds one quote, the text becomes a"b and the result is 6. Text is appended, so `text` should
// start empty.
size_t QuotedValue(std::string_view line, size_t open, std::string* text) {
    size_t i = open + 1;
    for (;;) {
        const size_t close = line.find('"', i);
        if (close == std::string_view::npos) {
            if (text) text->append(line.substr(i));
            return line.size() + 1;
        }
        if (text) text->append(line.substr(i, close - i));
        if (close + 1 < line.size() && line[close + 1] == '"') {
            if (text) *text += '"';
            i = close + 2;
            continue;
        }
        return close + 1;
    }
}

std::string WithoutOuterQuotes(std::string_view field) {
    if (field.size() < 2 || field.front() != '"' || field.back() != '"') return std::string(field);
    std::string text;
    // The closing quote is left off, so QuotedValue runs to the end of the text and only doubled
    // quotes are turned into single ones on the way.
    QuotedValue(field.substr(0, field.size() - 1), 0, &text);
    return text;
}

namespace {

// The end of the field that begins at `i` of `line` (the comma after it, or the line's end), its text put
// into `f` where given.
size_t FieldEnd(std::string_view line, size_t i, Field* f) {
    const size_t n = line.size();
    while (i < n && line[i] == ' ') ++i;
    // A quote opens a quoted value only as the first character after the field's blanks; one
    // further in, as in 5" pipe, is ordinary text and does not protect a comma.
    if (i < n && line[i] == '"') {
        if (f) f->quoted = true;
        i = QuotedValue(line, i, f ? &f->text : nullptr);
        // Whatever stands between the closing quote and the next comma is passed over. An unclosed
        // value returned n + 1, brought back to n here, so the field takes the rest of the line.
        const size_t comma = line.find(',', std::min(i, n));
        return comma == std::string_view::npos ? n : comma;
    }
    const size_t comma = line.find(',', i);
    const size_t stop = comma == std::string_view::npos ? n : comma;
    if (f) {
        std::string_view t = line.substr(std::min(i, n), stop - std::min(i, n));
        while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
        f->text.assign(t);
    }
    return stop;
}

}  // namespace

// Always gives at least one field: an empty line is one empty field, and "a," is two, the second
// empty, because the comma is stepped over before the end is tested again.
std::vector<Field> SplitFields(std::string_view line) {
    std::vector<Field> out;
    out.reserve(static_cast<size_t>(std::count(line.begin(), line.end(), ',')) +
                1);  // room for them all at once
    size_t i = 0;
    const size_t n = line.size();
    for (;;) {
        Field f;
        i = FieldEnd(line, i, &f);
        out.push_back(std::move(f));
        if (i >= n) break;
        ++i;  // the comma
    }
    return out;
}

// The result begins with the comma that follows the last field passed, not after it: two fields of
// "a,b,c" leave ",c". A line with no more than `fields` fields leaves an empty text, and zero
// fields leave the whole line.
std::string_view AfterFields(std::string_view line, size_t fields) {
    size_t i = 0;
    for (size_t k = 0; k < fields; ++k) {
        if (k > 0) {
            if (i >= line.size()) return {};
            ++i;  // the comma
        }
        i = FieldEnd(line, i, nullptr);
    }
    return i >= line.size() ? std::string_view() : line.substr(i);
}

namespace {

// True when a double-quoted value of `line` is still open at its end (the rule of ReadLineKeepingQuotes).
bool EndsInsideQuotes(std::string_view line) {
    // Walks from field to field by the same rule as FieldEnd, so a quote in the middle of a field
    // does not count as open. The two must stay alike, or lines would be joined that SplitFields
    // then cuts differently.
    for (size_t i = 0;;) {
        i = line.find_first_not_of(' ', i);
        if (i == std::string_view::npos) return false;
        if (line[i] == '"') {
            i = QuotedValue(line, i, nullptr);
            if (i > line.size()) return true;
        }
        const size_t comma = line.find(',', i);
        if (comma == std::string_view::npos) return false;
        i = comma + 1;
    }
}

}  // namespace

// Joins lines while a quoted value is open at the end, putting back the line end that was read
// between them, so `line` may span several lines of the file. Breaks inside a line are collected
// on the way and judged only at the end, when the whole text shows which of them stand in quotes.
ReadResult ReadLineKeepingQuotes(RunContext& ctx, int fileNo, std::string& line) {
    // A line feed typed inside a line of CR LF text is a character of a quoted value here; anywhere else in
    // the line it stops the run as it does in every reader.
    struct KeepBreaks {
        // The destructor turns the setting off on every way out, a thrown failure included, so
        // that later reads of the file treat line breaks as usual.
        FileNumbers& files;
        int n;
        KeepBreaks(FileNumbers& f, int fileNo) : files(f), n(fileNo) { files.SetKeepLineBreaks(n, true); }
        ~KeepBreaks() { files.SetKeepLineBreaks(n, false); }
    } keep(ctx.files, fileNo);
    ctx.files.ClearKeptBreaks(fileNo);
    if (ReadLine(ctx, fileNo, line) == ReadResult::EndOfData) return ReadResult::EndOfData;
    const int64_t first = ctx.files.LastReadLine(fileNo);  // a line that holds a line break kept spans two
    // Copied because the file's own list is cleared before each further line is read.
    std::vector<KeptBreak> breaks(ctx.files.KeptBreaks(fileNo).begin(), ctx.files.KeptBreaks(fileNo).end());
    std::string next;
    while (EndsInsideQuotes(line)) {
        const std::string_view end = ctx.files.LastLineEnd(fileNo);
        // No line end means the data is finished and there is nothing to join; the value is still
        // open, so the test after the loop stops the run.
        if (end.empty()) break;  // the value runs to the end of the data: told below
        ctx.files.LastLineEndInsideQuotes(fileNo);
        const size_t joined = line.size() + end.size();
        line += end;
        ctx.files.ClearKeptBreaks(fileNo);
        if (ReadLine(ctx, fileNo, next) == ReadResult::EndOfData) break;
        for (KeptBreak b : ctx.files.KeptBreaks(fileNo)) {
            // A break's position counts from the start of its own line, so it is moved by what
            // stands before it: after ten characters and a CR LF, a break at 3 becomes 15.
            b.at += joined;
            breaks.push_back(std::move(b));
        }
        line += next;
    }
    for (const KeptBreak& b : breaks)
        if (!EndsInsideQuotes(std::string_view(line).substr(0, b.at))) ctx.files.RefuseBreak(fileNo, b);
    if (EndsInsideQuotes(line))
        throw RunFailure(Fault::CutShort)
            .Subject("a value in double quotes begun on line " + std::to_string(first))
            .OnLine(ctx.files.LineNumber(fileNo) - 1);  // the last line read, as an editor counts lines
    return ReadResult::Record;
}

// Unlike the guard in ReadLineKeepingQuotes, this leaves the setting on. RefuseBreaksBeyond then
// clears the noted breaks after its test but does not turn the setting off.
void KeepBreaksInFirstField(RunContext& ctx, int fileNo) {
    ctx.files.SetKeepLineBreaks(fileNo, true);
    ctx.files.ClearKeptBreaks(fileNo);
}

void RefuseBreaksBeyond(RunContext& ctx, int fileNo, size_t inFirstField) {
    const std::span<const KeptBreak> kept = ctx.files.KeptBreaks(fileNo);
    // `inFirstField` is how many breaks the first field holds. With 2 of them and 3 kept, kept[2]
    // is the first beyond that field and is refused; this relies on the breaks being listed in
    // line order.
    if (kept.size() > inFirstField) ctx.files.RefuseBreak(fileNo, kept[inFirstField]);
    ctx.files.ClearKeptBreaks(fileNo);
}

void RefuseCutQuotedNumber(std::string_view field, const ValueName& what, std::string_view whole) {
    if (std::count(field.begin(), field.end(), '"') % 2 == 0) return;
    // The value as the file holds it: the quoted number the cut came from, where the reader knows it, else
    // the piece, which is all the reader has.
    RunFailure f(Fault::NumberNotCarried);
    f.Named(what).Value(std::string(whole.empty() ? field : whole));
    if (whole.empty())
        f.Detail(
            "is part of a number in double quotes that holds a comma (a thousands separator), and this "
            "export is read at every comma");
    throw f;
}

// The test for a cut number has to come before the quotes are removed, since they are its only
// evidence. "8.00" in quotes passes with its pair and gives 8.00, while a lone opening quote
// before 1 stops the run.
std::string UnquotedNumberField(std::string_view field, const ValueName& what, std::string_view whole) {
    RequireNoLineBreaker(Value(field), what);
    RefuseCutQuotedNumber(field, what, whole);
    return Replace(field, "\"", "");
}

// Text that is no number is simply not above zero here, without a stop. The overload that takes a
// name stops the run on such text.
bool AboveZero(const Value& v) {
    return IsNumeric(v) && CDbl(v) > 0;
}

std::string ThousandsSeparatorsRemoved(std::string_view text) {
    // Commas go only from a text that reads as a number with them in place: "1,250.00" becomes
    // "1250.00", and "Smith, J" is returned unchanged.
    if (text.find(',') == std::string_view::npos || !IsNumeric(text)) return std::string(text);
    return Replace(text, ",", "");
}

// Passes a number, an empty value, a blank text and a text that reads as a number; any other text
// stops the run. A caller must therefore still expect a blank after this returns.
void RequireNumberOrBlank(const Value& v, const ValueName& what) {
    if (!v.IsText()) return;
    RequireNoLineBreaker(v, what);
    const std::string& t = v.RawText();
    double d;
    if (PlainNumber(t, d) || IsNumeric(t) || Trim(t).empty()) return;
    throw NotANumber(what, t);
}

RunFailure NotANumber(const ValueName& what, std::string_view text) {
    // A value holding a comma or a double quote that is no number is most often a number written with a
    // thousands separator, or one cut at it: the import line could not carry it as it stands anyway.
    // A number in exponent form ("1e3") is one payroll would not read as meant either.
    const bool carried = text.find_first_of(",\"") == std::string_view::npos && !IsExponentForm(text);
    return RunFailure(carried ? Fault::NotANumber : Fault::NumberNotCarried)
        .Named(what)
        .Value(std::string(text));
}

// False means empty or blank only, since any other text that is no number has already stopped the
// run. NonZero and the amount tests rely on this before they convert the value.
bool Numeric(const Value& v, const ValueName& what) {
    RequireNumberOrBlank(v, what);
    return IsNumeric(v);
}

bool NonZero(const Value& v, const ValueName& what) {
    return Numeric(v, what) && CDbl(v) != 0;
}

bool AboveZero(const Value& v, const ValueName& what) {
    RequireNumberOrBlank(v, what);
    return AboveZero(v);
}

namespace {

// The amount of a value that passed RequireNumberOrBlank and is numeric: a number has one unless it lies
// beyond every currency amount.
Currency NumericAmount(const Value& v, const ValueName& what) {
    // Called only once the value is known to be numeric, so a failed conversion means that the
    // number is out of range, not that it is text.
    if (std::optional<Currency> c = ToCurrency(v)) return *c;
    // A number of more whole digits than payroll reads is refused in the writer's words.
    const std::optional<double> n =
        v.NumberIf() ? std::optional<double>(*v.NumberIf()) : ParseNumber(TextOf(v));
    // 1e15 is the smallest number with sixteen whole digits; from there on the message speaks of
    // the digits and below it of the amount. The size is tested without the sign, so large
    // negative numbers are told the same way.
    const bool digits = n && std::fabs(*n) >= 1e15;
    throw RunFailure(Fault::NotOfItsKind)
        .Named(what)
        .Value(v.NumberIf() ? LongNumberText(*v.NumberIf()) : TextOf(v))
        .Expected(digits ? std::string(kPayrollDigits) : std::string("an amount payroll can hold"));
}

}  // namespace

// Decides on the currency amount where NonZero decides on the double, and so also stops the run on
// a number too large to be an amount.
bool NonZeroAmount(const Value& v, const ValueName& what) {
    return Numeric(v, what) && !NumericAmount(v, what).IsZero();
}

bool AboveZeroAmount(const Value& v, const ValueName& what) {
    return Numeric(v, what) && NumericAmount(v, what) > Currency();
}

Currency AmountOf(const Value& v, const ValueName& what) {
    RequireNumberOrBlank(v, what);
    if (!IsNumeric(v)) return Currency();  // empty or blank
    return NumericAmount(v, what);
}

Value Without(const Value& v, std::string_view chars) {
    if (v.IsEmpty()) return v;
    const std::string text = TextOf(v);
    // A value with nothing to remove is returned as it is, so a number stays a number; otherwise
    // the result is text, and "$1250" without "$" becomes the text "1250".
    if (text.find_first_of(chars) == std::string::npos) return v;
    std::string kept;
    for (char c : text)
        if (chars.find(c) == std::string_view::npos) kept += c;
    return Value(std::move(kept));
}

// Never stops the run: a text that does not parse as a number is just not zero. "0" is answered at
// once, and forms such as "0.00" are parsed.
bool ReadsAsZero(const Value& v) {
    if (const double* n = v.NumberIf()) return *n == 0;
    const std::string& t = v.RawText();
    if (t == "0") return true;
    const std::optional<double> n = ParseNumber(t);
    return n && *n == 0;
}

void RefuseNoNumber(const Value& v, const ValueName& what) {
    RequireNoLineBreaker(v, what);
    throw NotANumber(what, TextOf(v));
}

// NumberOf does not look for line breakers itself, so they are refused here before the value is
// converted.
double CheckedNumberOf(const Value& v, const ValueName& what) {
    RequireNoLineBreaker(v, what);
    return NumberOf(v, what);
}

int64_t WholeNumberOf(std::string_view text, const ValueName& what, std::string_view expected) {
    if (const std::optional<int64_t> n = WholeNumber(text)) return *n;
    const Value v{std::string(text)};
    // RefuseNoNumber throws in every case, so the lines below see only text that is numeric but
    // not accepted as a whole number, such as "7.5", and report it with the caller's `expected`.
    if (!IsNumeric(text)) RefuseNoNumber(v, what);
    RequireNoLineBreaker(v, what);
    throw RunFailure(Fault::NotOfItsKind)
        .Named(what)
        .Value(std::string(text))
        .Expected(std::string(expected));
}

Value DollarAmount(const Value& v, const ValueName& what) {
    const Value amount = Without(v, "$");
    try {
        RequireNumberOrBlank(amount, what);
    } catch (RunFailure& failure) {
        // The failure was raised for the text without its dollar sign, so the value is set back to
        // what the input holds. It is caught by reference and thrown on, which keeps the change.
        if (failure.facts().value) failure.Value(TextOf(v));
        throw;
    }
    return amount;
}

namespace {

// A text that is no plain number: blank (0), another numeric form, or a stop naming the value.
template <class Name>
[[gnu::noinline]] double NumberOfText(const std::string& t, const Name& what) {
    if (Trim(t).empty()) return 0;
    // `what` becomes a ValueName only when the run stops, so callers that pass a plain text pay
    // nothing for the name on values that convert.
    if (!IsNumeric(t)) throw NotANumber(ValueName(what), t);
    return CDbl(t);
}

// A number and a plain number's text (nearly every value tested) are told without the slow path's frame.
template <class Name>
[[gnu::always_inline]] inline double NumberOfValue(const Value& v, const Name& what) {
    if (const double* n = v.NumberIf()) return *n;
    const std::string* t = v.TextIf();
    // Neither a number nor a text means an empty value, which counts as 0 just as a blank text
    // does.
    if (!t) return 0;
    double d;
    if (PlainNumber(*t, d)) return d;
    return NumberOfText(*t, what);
}

}  // namespace

double NumberOf(const Value& v, const ValueName& what) {
    return NumberOfValue(v, what);
}

double NumberOf(const Value& v, const char* what) {
    return NumberOfValue(v, what);
}

}  // namespace zentio
