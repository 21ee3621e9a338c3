/*
 * Turns the kind and facts of a stop into the texts the operator reads: the place, one sentence on
 * the fault and the advice. FailureOf comes first, mapping an exception of the file, workbook,
 * number or name code to a RunFailure; WordStop then takes that failure and calls Where, What and
 * Advice, each working from the same StopFacts. The builders keep no state of their own and choose
 * their wording by which facts are set, so a fact left at its default (an empty text, 0, -1, no
 * value) means not known. What returns sentences that begin in lower case, and Sentence finishes
 * them for WordStop and RunFailure::what.
 */
#include "conversion/stop_words.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <optional>

#include "conversion/writers.h"
#include "main_window/stored_values.h"
#include "platform/files/files.h"
#include "platform/paths/paths.h"
#include "platform/sheets/workbook.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

// The shared end of the advice texts. It begins in lower case and brings its own full stop, so the
// text before it has to end with a comma and a blank, and nothing may follow it.
constexpr std::string_view kAgain = "then run the conversion again.";

// Capitalises here, once, so that the builders can begin in lower case and be used inside longer
// sentences. The full stop is added only where no end mark stands: the formula stop's detail
// already ends with one and does not get a second. An empty text stays empty.
std::string Sentence(std::string s) {
    s = Capitalised(std::move(s));
    if (!s.empty() && s.back() != '.' && s.back() != '?' && s.back() != '!') s += '.';
    return s;
}

std::string Count(int64_t n) {
    return std::to_string(n);
}

// "fields", "characters" ... and the singular for one.
std::string UnitWord(Unit unit, int64_t n) {
    // Only exactly 1 takes the singular, so 0 reads "0 fields". Callers pass the number that
    // stands right before the word, which is the count needed: "1 of the 11 fields", not "1 of the
    // 11 field".
    const bool one = n == 1;
    switch (unit) {
        case Unit::Fields:
            return one ? "field" : "fields";
        case Unit::Characters:
            return one ? "character" : "characters";
        case Unit::Values:
            return one ? "value" : "values";
        case Unit::Columns:
            return one ? "column" : "columns";
        case Unit::Lines:
            return one ? "line" : "lines";
    }
    return {};
}

// "characters 29-36", "character 12", "field 5", "column E".
std::string PlaceWords(const Place& p) {
    // An unknown place gives an empty text, which callers test for to leave out the brackets.
    switch (p.by) {
        case Place::By::None:
            return {};
        case Place::By::Characters:
            // A range of one character is not written as a range: CharactersFrom(12, 1) gives 12
            // to 12 and reads "character 12". A last character before the first, as a width of 0
            // gives, reads the same way.
            if (p.last <= p.first) return "character " + Count(p.first);
            return "characters " + Count(p.first) + "-" + Count(p.last);
        case Place::By::Field:
            return "field " + Count(p.first);
        case Place::By::Column:
            return "column " + p.column;
    }
    return {};
}

// The value's subject with its place: "the regular hours (characters 29-36)", "field 5", "Reg Hours".
std::string SubjectWords(const StopFacts& f) {
    // A column of a workbook row is named by the cell the place names already.
    const bool cellNamed = f.place.by == Place::By::Column && f.row > 0;
    // For column E in row 7 the place is dropped here, because Where already says "cell E7". With
    // no subject either, the result is empty, and callers must be ready for that.
    const std::string place = cellNamed ? std::string() : PlaceWords(f.place);
    if (f.subject.empty()) return place;
    if (place.empty()) return f.subject;
    return f.subject + " (" + place + ")";
}

// "The value "abc" of the regular hours (characters 29-36)", "The value "abc"".
std::string ValueOf(const StopFacts& f) {
    // A value that was never set is quoted as an empty text. The callers that word an empty value
    // differently test Blank before they come here.
    std::string s = "the value " + Quoted(f.value.value_or(""));
    if (const std::string subject = SubjectWords(f); !subject.empty()) s += " of " + subject;
    return s;
}

// The file in a sentence: "the file", "the cross-reference file".
std::string FileNoun(const StopFacts& f) {
    // The role wins over everything else. Without one, a sheet or row is the sign of a workbook,
    // so a workbook stop that knows neither reads "the file"; WorkbookNoun is for the kinds that
    // are about a workbook in any case.
    if (!f.role.empty()) return "the " + f.role;
    return f.sheet.empty() && f.row == 0 ? "the file" : "the workbook";
}

// A workbook in a sentence: "the workbook", "the mapping workbook".
std::string WorkbookNoun(const StopFacts& f) {
    return f.role.empty() ? std::string("the workbook") : "the " + f.role;
}

// The first character of a value that no line of the import file can carry (the one an InvisibleCharacter
// stop is about: a tab or a non-breaking space before it goes into the line).
std::optional<char> FirstInvisible(std::string_view v) {
    for (const char c : v)
        if (BreaksLine(c)) return c;
    return std::nullopt;
}

// The invisible character that keeps a value from being a number, where the value without such characters is
// one ("8" and a non-breaking space): the character to delete, not the value to correct.
std::optional<char> InvisibleInNumber(std::string_view v) {
    // Collects the value without its invisible characters and remembers the first of them.
    // Ordinary blanks stay in the rest, so IsNumeric judges them as it would in any value.
    std::optional<char> first;
    std::string rest;
    for (const char c : v) {
        if (c != ' ' && !InvisibleName(c).empty()) {
            if (!first) first = c;
        } else {
            rest += c;
        }
    }
    // Both conditions count. "8" and a non-breaking space leaves "8" and returns that space; "8x"
    // has nothing invisible and "x" with such a space leaves no number, so both return nothing and
    // get the advice to correct the value. With several invisible characters, all are taken out
    // for the test but the first one is named.
    if (first && IsNumeric(rest)) return first;
    return std::nullopt;
}

// Whether a value is empty or blanks only.
bool Blank(const std::optional<std::string>& v) {
    // A value that was not set is not blank: only a reader that saw an empty value may have it
    // reported as empty.
    return v && v->find_first_not_of(' ') == std::string::npos;
}

// Whether a text holds only separators and blanks: a spreadsheet's padding of empty fields.
bool OnlyPadding(std::string_view text) {
    // An empty text counts as padding too, since no other character is found in it. A reader that
    // has no text to show must therefore leave the value unset rather than set it to an empty
    // text.
    return text.find_first_not_of(", \t;|") == std::string_view::npos;
}

std::string WithDetail(std::string s, const StopFacts& f) {
    if (!f.detail.empty()) s += ": " + f.detail;
    return s;
}

// ---- the sentence of each kind ----

std::string CutShortWhat(const StopFacts& f) {
    // The tests run from the facts that say most to those that say least, and the first that fits
    // words the stop. Moving a general case up would hide the counts or the place from the
    // operator.
    const std::string file = FileNoun(f);
    if (f.have >= 0 && f.need > 0 && f.place.Known() && f.unit == Unit::Characters) {
        // `have` is the number of characters present, so the value was begun once it reaches the
        // value's first character. For characters 29-36, a line of 30 characters ends "inside" the
        // value and one of 20 ends "before" it.
        const bool inside = f.place.by == Place::By::Characters && f.have >= f.place.first;
        return file + " ends at character " + Count(f.have) + " of the line" +
               (inside ? ", inside " : ", before ") + SubjectWords(f);
    }
    // Holds(5, 11, Unit::Fields) with nothing else reads "the file ends after 5 of the 11 fields
    // of a record". A needed count of 0 or less is taken as not known and falls through to the
    // cases below.
    if (f.have >= 0 && f.need > 0) {
        std::string s = file + " ends after " + Count(f.have) + " of the " + Count(f.need) + " " +
                        UnitWord(f.unit, f.need) + " of " + (f.subject.empty() ? "a record" : f.subject);
        if (!f.expected.empty()) s += ", before " + f.expected;
        return s;
    }
    // A value without a subject or an expected text is the last line itself, cut before its kind
    // could be told. Blanks are described in words, as quoted blanks would tell the operator
    // nothing.
    if (f.value && f.subject.empty() && f.expected.empty()) {
        const bool blanks = f.value->find_first_not_of(' ') == std::string::npos;
        return file + " ends with " + (blanks ? std::string("a line of blanks") : Quoted(*f.value)) +
               ", too short to show what kind of line it is";
    }
    if (!f.expected.empty())
        return file + " ends" + (f.subject.empty() ? std::string() : " after " + SubjectWords(f) + ",") +
               " before " + f.expected;
    // This also words a Unicode file cut inside its last character: FailureOf sets just the
    // subject for it, so the sentence reads "the file ends inside a character" with the
    // explanation in brackets.
    if (!f.subject.empty())
        return file + " ends inside " + SubjectWords(f) +
               (f.value ? ", after " + Quoted(*f.value) : std::string());
    return file + " ends in the middle of a record";
}

// As in CutShortWhat, the order of the tests decides the wording. The shared explanation of a
// split record is added only to the cases where the line ends too early.
std::string LineBreakWhat(const StopFacts& f) {
    const std::string split =
        "a line break inside a value (a name typed over two lines, say) splits the record";
    // Has to come first. Such a stop also sets `value`, but to the text before the break, and the
    // next test would take it for a value that itself holds the break.
    if (f.breakInLine)
        return "a line break stands inside the line after character " + Count(f.have) + " (" +
               Quoted(f.value.value_or("")) +
               "), where the file's other lines end with another kind of line end";
    if (f.value) {
        return ValueOf(f) + " holds a line break";
    }
    if (f.have >= 0 && f.place.Known()) {
        // Same rule as in CutShortWhat: having reached the value's first character means that the
        // line ends inside it.
        const bool inside = f.place.by == Place::By::Characters && f.have >= f.place.first;
        return "the line ends at character " + Count(f.have) + (inside ? ", inside " : ", before ") +
               SubjectWords(f) + ": " + split;
    }
    // A fixed-length record of 80 characters whose line ends after 60 arrives here from FailureOf
    // with no place: "the line ends after 60 of the 80 characters of its record", then the
    // explanation.
    if (f.have >= 0 && f.need > 0) {
        return "the line ends after " + Count(f.have) + " of the " + Count(f.need) + " " +
               UnitWord(f.unit, f.need) + " of " +
               (f.subject.empty() ? std::string("its record") : f.subject) + ": " + split;
    }
    return "the line ends before its record does: " + split;
}

// The sentence is built on `need`, the number of the record's last field or character; how many
// the line really holds is not said. With a need of 11 and the value ",," it reads "the line holds
// empty fields after field 11, the last field of its record", then the quoted text.
std::string ValuesAfterWhat(const StopFacts& f) {
    const bool characters = f.unit == Unit::Characters;
    const std::string unit = characters ? "character" : "field";
    // Separators mean empty fields only in a delimited line. In a fixed-length record a comma or
    // semicolon is a character like any other, so that case keeps the plain "holds more".
    const bool padding = f.value && OnlyPadding(*f.value) && !characters;
    std::string s =
        std::string(padding ? "the line holds empty fields after " : "the line holds more after ") + unit +
        " " + Count(f.need) + ", the last " + unit + " of its record";
    if (f.value && !f.value->empty()) s += ": " + Quoted(*f.value);
    // Why the line holds more, where the reader can tell (a comma in a name that is not in quotes).
    if (!f.detail.empty()) s += "; " + f.detail;
    return s;
}

// A detail takes the place of the whole reason, so it must be written to follow the value
// directly, as in "holds ...". Without a detail, a value with neither comma nor quote is reported
// as exponent form; a stop for another reason has to bring its detail.
std::string NumberNotCarriedWhat(const StopFacts& f) {
    const std::string v = f.value.value_or("");
    if (!f.detail.empty()) return ValueOf(f) + " " + f.detail;
    // The comma is tested before the quote, so a value that holds both is reported for its comma.
    if (v.find(',') != std::string::npos)
        return ValueOf(f) + " holds a comma, which no number of the import file can carry";
    if (v.find('"') != std::string::npos)
        return ValueOf(f) + " holds a double quote, which no number of the import file can carry";
    return ValueOf(f) + " is written in exponent form, which payroll does not read as the number meant";
}

// Decides by the value alone, as the detail is not looked at. Comma and quote share one advice
// because writing the plain number cures both. Advice calls this only when the facts bring no
// advice of their own.
std::string NumberNotCarriedAdvice(const StopFacts& f) {
    const std::string v = f.value.value_or("");
    if (v.find(',') != std::string::npos || v.find('"') != std::string::npos)
        return "Write the number without thousands separators and quotes, with a decimal point (1250.00 for "
               "1,250.00), or export the file again, " +
               std::string(kAgain);
    return "Write the number in full, without an exponent (1000 for 1e3), or export the file again, " +
           std::string(kAgain);
}

// "the values "999999999999999" and "1.5" of these cells add up to the regular hours, ...".
std::string SumTooLongWhat(const StopFacts& f) {
    // Joins the values with commas and puts "and" before the last: two read "a" and "b", three
    // read "a", "b" and "c". Where joins the cells of the same parts in the same order, so the
    // values and the cells can be matched one to one.
    std::string values;
    for (size_t i = 0; i < f.parts.size(); ++i) {
        if (i > 0) values += i + 1 == f.parts.size() ? " and " : ", ";
        values += Quoted(f.parts[i].value);
    }
    const std::string these = f.row > 0 ? "these cells" : "these values";
    return "the values " + values + " of " + these + " add up to " +
           (f.subject.empty() ? std::string("one value") : f.subject) + ", and their sum is not " +
           std::string(kPayrollDigits);
}

// Names the first character that BreaksLine reports. If the value is missing or holds none, the
// general words keep the sentence whole.
std::string InvisibleWhat(const StopFacts& f) {
    const std::optional<char> c = FirstInvisible(f.value.value_or(""));
    return ValueOf(f) + " holds " + (c ? InvisibleName(*c) : std::string("an invisible character")) +
           ", an invisible character that no line of the import file can carry";
}

std::string SideFileName(const StopFacts& f) {
    return WindowsFileName(f.file);
}

std::string SideFileFolder(const StopFacts& f) {
    // The folder is shown without its closing backslash, "C:\in\" as "C:\in". A text of three
    // characters or fewer is left alone so that the root "C:\" keeps the backslash it needs.
    std::string folder = ExtractInputPath(f.file);
    if (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
    return folder;
}

// "put the right mapping workbook in the folder C:\in, as map.xlsx, ".
std::string RightSideFile(const StopFacts& f) {
    // Needs a role, or the sentence would have a gap, so Advice calls it only for side files. It
    // begins in lower case because one caller puts it in the middle of a sentence; the other
    // capitalises it.
    return "put the right " + f.role + " in the folder " + SideFileFolder(f) + ", as " + SideFileName(f) +
           ", ";
}

// Gives the fault without the place, in lower case and without a full stop. How `detail` must be
// worded depends on the kind: a clause after a colon where WithDetail is used, words that follow
// the value directly for NumberNotCarried and CommaInQuotedValue, a noun for WorkbookForm, and the
// full sentence for FormulaWithoutResult. The switch has no default, so a compiler that warns
// about unhandled enumerators points out a new kind.
std::string What(Fault fault, const StopFacts& f) {
    switch (fault) {
        case Fault::CutShort:
            return CutShortWhat(f);
        case Fault::ClosingLineMissing:
            return WithDetail(
                FileNoun(f) + " ends without " + (f.expected.empty() ? "its closing line" : f.expected), f);
        case Fault::LineBreak:
            return LineBreakWhat(f);
        case Fault::ValuesAfterLastField:
            return ValuesAfterWhat(f);
        case Fault::NotANumber:
            // An empty value where the rules want a number says so, not that "" is no number.
            if (Blank(f.value) && !SubjectWords(f).empty())
                return "the value of " + SubjectWords(f) + " is empty, where a number belongs";
            // A blank value also ends here when neither subject nor place is known, as there would
            // be nothing to call empty.
            return ValueOf(f) + " is not a number";
        case Fault::NotOfItsKind:
            // So does an empty value where the rules want a value of another kind.
            if (Blank(f.value) && !SubjectWords(f).empty() && !f.expected.empty())
                return WithDetail(
                    "the value of " + SubjectWords(f) + " is empty, where " + f.expected + " belongs", f);
            // `expected` has to carry its own article, since it is used after both "is not" and
            // "where": FailureOf's "a number the program can hold" fits either sentence.
            return WithDetail(
                ValueOf(f) + " is not " + (f.expected.empty() ? "a value it can hold" : f.expected), f);
        case Fault::NumberNotCarried:
            return NumberNotCarriedWhat(f);
        case Fault::CommaInQuotedValue:
            if (!f.detail.empty()) return ValueOf(f) + " " + f.detail;
            return ValueOf(f) +
                   " holds a comma, and this export is read at every comma: each field after it would move "
                   "one place";
        case Fault::InvisibleCharacter:
            return InvisibleWhat(f);
        case Fault::NulCharacter:
            return "the line holds a NUL character" +
                   (f.place.Known() ? " at " + PlaceWords(f.place) : std::string());
        // `expected` also decides how the detail is joined on. With it, the detail explains and
        // follows a colon; without it, the detail is the verb of the sentence. FailureOf relies on
        // the second form: its detail "cannot be read: ..." gives "the line cannot be read: ...".
        case Fault::UnexpectedLine: {
            std::string s = f.subject.empty() ? std::string("the line") : f.subject;
            if (f.value) s += " " + Quoted(*f.value);
            if (!f.expected.empty()) s += " stands where " + f.expected + " belongs";
            if (!f.detail.empty()) s += (f.expected.empty() ? " " : ": ") + f.detail;
            return s;
        }
        // With subject "the store", value "1806" and expected "store" it reads: the store "1806"
        // comes back after another store's lines.
        case Fault::LinesOutOfOrder: {
            std::string s = (f.subject.empty() ? std::string("the line") : f.subject) +
                            (f.value ? " " + Quoted(*f.value) : std::string()) +
                            " comes back after another " +
                            (f.expected.empty() ? std::string("record") : f.expected) + "'s lines";
            if (!f.detail.empty()) s += ", " + f.detail;
            return s;
        }
        case Fault::SideFileMissing:
            return FileNoun(f) + " " + SideFileName(f) + " is not in the folder " + SideFileFolder(f);
        case Fault::FileUnreadable:
            // For this kind `have` is not a count but the system's error number, which FailureOf
            // puts there. Its default of -1 matches no error, so an unset one goes on to the
            // general sentence.
            if (f.have == EISDIR)
                return FileNoun(f) + " cannot be read: a folder of its name stands where the file belongs";
            return WithDetail(FileNoun(f) + " cannot be read", f);
        case Fault::SideFileLine: {
            // Counts come first, then the value, then the bare statement; each falls back to the
            // next when its facts are missing. The detail is added to whichever was chosen.
            std::string s;
            if (f.have >= 0 && f.need > 0)
                s = "the line holds " + Count(f.have) + " of the " + Count(f.need) + " " +
                    UnitWord(f.unit, f.need) + " of " +
                    (f.subject.empty() ? std::string("an entry") : f.subject);
            else if (f.value)
                s = ValueOf(f) + " cannot be read";
            else
                s = "the line cannot be read";
            return WithDetail(s, f);
        }
        case Fault::StoredFileLine:
            // The settings the run needs (`subject`) may stand on the damaged line or after it.
            if (!f.subject.empty() && f.line > 0)
                return f.subject + " may stand on this line or after it, and the line cannot be read" +
                       (f.detail.empty() ? std::string() : ": " + f.detail);
            // Without a line number the sentence says that the file cannot be opened. A reader
            // that did open the file and met a damaged line must therefore give the line.
            if (!f.subject.empty())
                return f.subject + " could not be read: the file cannot be opened" +
                       (f.detail.empty() ? std::string() : " (" + f.detail + ")");
            return f.detail.empty() ? "the line cannot be read" : f.detail;
        case Fault::QuestionUnanswered:
            return f.detail.empty() ? "the question was cancelled" : f.detail;
        case Fault::WorkbookDamaged:
            // The place names the worksheet where the damage lies in one.
            return std::string(f.sheet.empty() ? "the workbook" : "the worksheet") +
                   " is damaged and cannot be read";
        case Fault::WorkbookWrong:
            // Three forms from one kind: a reader's own sentence, a workbook that lacks something,
            // and no workbook at all. FailureOf picks between the last two by setting `expected`
            // for a missing worksheet and nothing for a file that is no workbook.
            if (!f.detail.empty()) return f.detail;
            if (!f.expected.empty()) return "the workbook has no " + f.expected;
            return "the file is not a workbook (neither an Excel nor an OpenDocument spreadsheet)";
        case Fault::WorkbookCutShort:
            return "the workbook is cut short: the file ends before the data it lists";
        case Fault::WorkbookUnknown:
            return "the file cannot be read as a workbook: it is damaged, or it is no workbook at all";
        case Fault::WorkbookProtected:
            return "the workbook is protected by a password, so the program cannot read it";
        case Fault::WorkbookTooLarge:
            return "the workbook is too large to read: it holds more than the program reads from one "
                   "workbook";
        case Fault::WorkbookForm:
            return "the workbook is " + f.detail + ", a form the program cannot read";
        case Fault::FormulaWithoutResult:
            return f.detail;
        case Fault::ErrorValue:
            return "the cell holds " + Quoted(f.value.value_or("")) +
                   ", the error value its formula gave, where a value belongs";
        case Fault::OutputNotWritten:
            return f.detail.empty() ? FileNoun(f) + " could not be written" : f.detail;
        case Fault::NameRefused:
            // A refusal that comes without its value has the detail as its whole sentence.
            // FailureOf builds both of its name stops that way, so without a value the detail must
            // not be empty.
            if (!f.value) return f.detail;
            return ValueOf(f) +
                   " cannot name a file: " + (f.detail.empty() ? "no file name may hold it" : f.detail);
        case Fault::SumTooLong:
            return SumTooLongWhat(f);
        case Fault::WindowValue:
            // WordStop gives the subject as the place of this stop as well, so an empty box is
            // named both as the place and in the sentence.
            if (f.value && f.value->find_first_not_of(' ') == std::string::npos)
                return WithDetail(f.subject + " is empty", f);
            return WithDetail(
                ValueOf(f) + " is not " + (f.expected.empty() ? "what the box asks for" : f.expected), f);
    }
    // The cases above cover each kind of Fault, so this is reached only by a number that is none
    // of them.
    return f.detail;
}

// ---- the advice of each kind ----

std::string Advice(Fault fault, const StopFacts& f, std::string_view system, std::string_view input) {
    // Advice that the reader gave is returned unchanged, even without the closing words, so it has
    // to tell the operator itself to run the conversion again.
    const std::string again(kAgain);
    // A role marks a file that is not the input. For those files the advice speaks of correcting
    // or copying the file, since the time system does not export it.
    const bool side = !f.role.empty();
    const std::string noun = FileNoun(f);
    if (!f.advice.empty()) return f.advice;
    switch (fault) {
        case Fault::CutShort:
        case Fault::ClosingLineMissing:
            return Capitalised(noun) +
                   " looks incomplete, as an export or a copy that was interrupted leaves it: " +
                   (side ? "copy it again, " : "export or copy it again, ") + again;
        case Fault::LineBreak:
            if (!f.sheet.empty() || f.row > 0)
                return "Delete the line break in the cell (typed with Alt+Enter), or export the workbook "
                       "again, " +
                       again;
            // The program cannot tell a value typed over two lines from lines written apart: both causes.
            if (f.breakInLine)
                return "A value holds a line break, or the file's lines were written apart: join the two "
                       "lines "
                       "into one line " +
                       (side
                            ? "in " + noun + " " + f.file
                            : std::string("in a text editor, or remove the line break in the time system and "
                                          "export the file again")) +
                       "; for lines written apart, save the file again with one kind of line end; " + again;
            // A side file is kept by the operator: its lines are joined, not exported again.
            if (side) return "Join the record's lines into one line in " + noun + " " + f.file + ", " + again;
            return "Join the record's lines into one line in a text editor, or export the file again, " +
                   again;
        case Fault::ValuesAfterLastField: {
            // Uses the same unit and number as the sentence from ValuesAfterWhat, so that the
            // operator deletes exactly what stands after the field or character named there.
            const std::string last =
                f.unit == Unit::Characters ? "character " + Count(f.need) : "field " + Count(f.need);
            return "A spreadsheet program that saved " + noun +
                   " again adds empty fields at the end of every line, and an extra column adds values: "
                   "delete what "
                   "follows " +
                   last + " on every line that holds more" +
                   (side ? std::string(", ") : std::string(", or export the file again, ")) + again;
        }
        case Fault::NotANumber:
            // A number but for a character the operator cannot see: that character is what to delete.
            if (const std::optional<char> c = InvisibleInNumber(f.value.value_or(""))) {
                std::string name = InvisibleName(*c);  // without its article: "the non-breaking space"
                // The advice supplies its own "the", so "a tab" must become "tab" first, or the
                // text would read "Delete the a tab".
                if (name.starts_with("a ")) name.erase(0, 2);
                const std::string del = "Delete the " + name + " in the value (most editors do not show it)";
                if (side) return del + " in " + noun + " " + f.file + ", " + again;
                return del + ", or export the file again, " + again;
            }
            // With no invisible character to blame, the value itself is wrong and the advice is
            // the same as for any other kind of value.
            [[fallthrough]];
        case Fault::NotOfItsKind:
            if (side) return "Correct the value in " + noun + " " + f.file + ", " + again;
            return "Correct the value in " + noun + ", or export the file again, " + again;
        case Fault::SumTooLong:
            return "Correct the values in " + noun + ", or export the file again, " + again;
        case Fault::NumberNotCarried:
            return NumberNotCarriedAdvice(f);
        case Fault::CommaInQuotedValue:
            return "Take the comma out of the value in the file (\"Baker Bob\" for \"Baker, Bob\"), or "
                   "export the file "
                   "again without it, " +
                   again;
        case Fault::InvisibleCharacter:
            return "Delete the character in the file (most editors do not show it), or export the file "
                   "again, " +
                   again;
        case Fault::NulCharacter: {
            // A stop that does not name its file is about the input. The input wording is then
            // used only if the file has no role and its name matches the input in any letter case;
            // any other file gets the wording for a text file the system reads.
            const std::string_view file = f.file.empty() ? input : std::string_view(f.file);
            return NulAdvice(file, !side && SameNameIgnoringCase(file, input), system);
        }
        case Fault::LinesOutOfOrder: {
            const std::string by = f.expected.empty() ? std::string("record") : f.expected;
            return "Sort the lines of the file by " + by + ", or export the file again sorted by " + by +
                   ", " + again;
        }
        case Fault::UnexpectedLine:
            // A side file is kept by the operator: its line is corrected, not exported again.
            if (side) return "Correct the line in " + noun + " " + f.file + ", " + again;
            return "The file may have been changed by hand, or may not be the export of " +
                   std::string(system) + ": export the file again, or choose the right file, " + again;
        case Fault::SideFileMissing:
            return "Put " + noun + " " + SideFileName(f) + " in the folder " + SideFileFolder(f) + ", " +
                   again;
        case Fault::FileUnreadable:
            if (f.have == EISDIR)
                return "Move or rename the folder " + f.file + ", and put " + noun + " " + SideFileName(f) +
                       " in its place, " + again;
            return "Close the file in any program that holds it open, and make sure you may read it, " +
                   again;
        case Fault::SideFileLine:
            return "Correct the line in " + noun + " " + f.file + ", " + again;
        case Fault::StoredFileLine:
            return "Correct or delete the line in a text editor, " + again;
        // The closing words are not used, as the sentence already begins with running the
        // conversion again. A question that ends with a full stop brings its own end mark, so no
        // second one is set after the quotes.
        case Fault::QuestionUnanswered:
            return "Run the conversion again and answer the question" +
                   (f.question.empty() ? std::string(".")
                                       : " \"" + f.question + "\"" + (f.question.ends_with('.') ? "" : "."));
        case Fault::WorkbookDamaged:
        // Reached by a formula stop only when its advice is empty, because advice from the facts
        // is returned before the switch.
        case Fault::FormulaWithoutResult:  // its stop carries the advice that names the cell
            return "Open the workbook in a spreadsheet program and save it again, or choose the right "
                   "file, " +
                   again;
        case Fault::ErrorValue:
            return "Correct the formula of the cell, or the values it uses, so that it gives a value, and "
                   "save "
                   "the workbook again, or export it again, " +
                   again;
        case Fault::WorkbookWrong:
        case Fault::WorkbookTooLarge:
            if (side) return Capitalised(RightSideFile(f)) + again;
            return "Choose the workbook that " + std::string(system) + " exports, " + again;
        case Fault::WorkbookCutShort:
            return Capitalised(WorkbookNoun(f)) +
                   " looks incomplete, as an export or a copy that was interrupted leaves it: " +
                   (side ? "copy it again, " : "export or copy it again, ") + again;
        case Fault::WorkbookUnknown:
            // Damaged, it is exported or copied again; no workbook, the right file is chosen.
            if (side) return "Copy " + WorkbookNoun(f) + " again, or " + RightSideFile(f) + again;
            return "Export the workbook again, or choose the workbook that " + std::string(system) +
                   " exports, " + again;
        case Fault::WorkbookProtected:
            return "Open the workbook with its password in a spreadsheet program and save it without one, "
                   "or export it again without a password, " +
                   again;
        case Fault::WorkbookForm:
            return "Open the workbook in a spreadsheet program and save it as an Excel workbook (.xlsx), " +
                   again;
        case Fault::NameRefused:
            return "Correct the value in the file, " + again;
        case Fault::OutputNotWritten:
            // `have` carries the error number of the failed write, as set by FailureOf. Its
            // default of -1 becomes 0, which OutputAdvice takes as no known error.
            return OutputAdvice(f.file, static_cast<int>(f.have > 0 ? f.have : 0));
        case Fault::WindowValue:
            return "Type it in its box as the box asks" +
                   (f.expected.empty() ? std::string() : " (" + f.expected + ")") + ", " + again;
    }
    return "Correct the input, " + again;
}

// ---- where ----

std::string Where(const StopFacts& f, std::string_view input) {
    // A question is the place only when no file is named; if the facts name a file, the operator
    // is sent to the file instead.
    if (!f.question.empty() && f.file.empty()) return "the question \"" + f.question + "\"";
    const std::string file = f.file.empty() ? std::string(input) : f.file;
    const std::string named = f.role.empty() ? file : "the " + f.role + " " + file;
    // A sheet or a row is enough to speak of a workbook, and this must be settled before the line
    // tests below, which would name a line where the operator sees rows.
    if (!f.sheet.empty() || f.row > 0) {
        std::string book = " in the workbook " + file;
        if (!f.role.empty()) book = " in the " + f.role + " " + file;
        const std::string sheet = f.sheet.empty() ? std::string() : " of the worksheet \"" + f.sheet + "\"";
        if (f.atEnd) {
            const std::string end = "the end" + sheet + book;
            return f.row > 0 ? end + ", after its last row (row " + Count(f.row) + ")"
                             : end + ", which holds no row";
        }
        // Comes before the single cell because a sum has no one cell to blame. Columns F and G in
        // row 7 read "cells F7 and G7", which requires each part's place to be a spreadsheet
        // column.
        if (f.row > 0 && !f.parts.empty()) {
            std::string cells = "cells ";
            for (size_t i = 0; i < f.parts.size(); ++i) {
                if (i > 0) cells += i + 1 == f.parts.size() ? " and " : ", ";
                cells += f.parts[i].place.column + Count(f.row);
            }
            return cells + sheet + book;
        }
        if (f.row > 0 && f.place.by == Place::By::Column)
            return "cell " + f.place.column + Count(f.row) + sheet + book;
        if (f.row > 0) return "row " + Count(f.row) + sheet + book;
        // The row is not known here, so the test that led into this block guarantees a sheet name.
        return "the worksheet \"" + f.sheet + "\"" + book;
    }
    if (f.atEnd) {
        if (f.line <= 0) return "the end of " + named + ", which holds no line";
        return "the end of " + named + ", after its last line (line " + Count(f.line) + ")";
    }
    if (f.line > 0 && f.record > 0)
        return "record " + Count(f.record) + ", which begins at character " + Count(f.recordColumn) +
               " of line " + Count(f.line) + " of " + named;
    if (f.line > 0) return "line " + Count(f.line) + " of " + named;
    // With neither line nor row known, the file alone is the place.
    return named;
}

}  // namespace

Place Characters(int64_t first, int64_t last) {
    return Place{Place::By::Characters, first, last, {}};
}

// Both ends are included, hence the minus 1: 8 characters from 29 are 29 to 29 + 8 - 1 = 36.
Place CharactersFrom(int64_t start, int64_t width) {
    return Characters(start, start + width - 1);
}

Place FieldNo(int64_t n) {
    return Place{Place::By::Field, n, n, {}};
}

// The letters are copied, so the place may outlive the text it was made from. The two numbers stay
// 0, as a column is found by its letters alone.
Place Column(std::string_view letters) {
    return Place{Place::By::Column, 0, 0, std::string(letters)};
}

// Puts one sentence together from a fixed beginning and the reason and remedy that fit the
// system's error number. An error of 0 means that the cause is not known.
std::string OutputAdvice(std::string_view path, int error) {
    // The folder of the file: its path up to its last backslash (a drive's root keeps its backslash).
    std::string folder(path);
    if (const size_t slash = folder.find_last_of('\\'); slash != std::string::npos) folder.erase(slash);
    // "C:\pay.txt" is cut to "C:" above. On Windows that means the drive's current folder, not its
    // root, so the backslash is put back.
    if (folder.size() == 2 && folder[1] == ':') folder += '\\';
    const std::string then = ", " + std::string(kAgain);
    std::string advice = "The output could not be written";
    switch (error) {
        case ENOSPC:
        // A used-up quota is told as a full disk, since freeing space helps with both.
        case EDQUOT:
            advice += " because the disk is full: free space on the disk of " + folder + then;
            break;
        case EACCES:
        case EPERM:
            advice += " because writing in " + folder +
                      " is not allowed: get the right to write there, or choose another output folder" + then;
            break;
        case EROFS:
            advice += " because the disk of " + folder + " is read-only: choose another output folder" + then;
            break;
        case EISDIR:
            advice += " because a folder stands in the place of " + std::string(path) +
                      ": move or rename that folder, or choose another output folder" + then;
            break;
        case ENOENT:
        // This error means that a part of the path is not a folder. For the operator that is the
        // same as a missing folder, with the same remedy.
        case ENOTDIR:
            advice += " because the folder " + folder +
                      " is gone: create it again, or choose another output folder" + then;
            break;
        default:
            // Any other error is shown in the system's own words in brackets. For error 0 the
            // brackets are left out, as strerror would only report success or no error.
            advice += (error ? std::string(" (") + std::strerror(error) + ")" : std::string()) +
                      ": check the disk of " + folder + then;
    }
    return advice;
}

// A NUL is typical of UTF-16 text, which stores each ASCII character with a zero byte beside it;
// without the mark at its beginning the file is taken for single-byte text. That is why the advice
// names this cause before a wrong file.
std::string NulAdvice(std::string_view path, bool isInput, std::string_view system) {
    std::string advice =
        isInput ? "A text export holds no NUL character: " : "A text file holds no NUL character: ";
    advice += path;
    advice += " may be a Unicode text saved without its byte-order mark, or not ";
    // This choice and the one after the system's name form a pair: "the export of" stands alone,
    // while "the file that" needs the "reads there" that follows. Changing one means changing the
    // other.
    advice += isInput ? "the export of " : "the file that ";
    advice += system;
    advice += isInput ? ". Save the export again as text" : " reads there. Save it again as text";
    advice += ", or choose the right file, ";
    advice += kAgain;
    return advice;
}

// The facts should be complete when this is called, as `input` stands in only for a missing file
// name. It must not be empty for a stop that names no file, question or window value: the place
// would come out empty, and RunState::Stopped tells a stop by its place.
StopWords WordStop(const RunFailure& failure, std::string_view system, std::string_view input) {
    const StopFacts& f = failure.facts();
    // A value of the window lies in its box, whatever line of the input needed it.
    const std::string where =
        failure.fault() == Fault::WindowValue && !f.subject.empty() ? f.subject : Where(f, input);
    return {where, Sentence(What(failure.fault(), f)), Advice(failure.fault(), f, system, input)};
}

// Words the failure anew on every call, because the loop that catches it may still add facts. The
// text is kept in the object so that the returned pointer stays valid after the function ends; a
// later call replaces the text, so copy it if it is needed longer.
const char* RunFailure::what() const noexcept {
    try {
        what_ = Sentence(What(fault_, facts_));
    } catch (...) {
        // Building the text can itself fail for lack of memory. An exception leaving a noexcept
        // function would end the program, so a literal, which needs no memory, is returned
        // instead.
        return "the conversion stopped";
    }
    return what_.c_str();
}

// Tries the known exception types one after another, and the first that fits decides. A RunFailure
// is returned as a copy with the facts it has gathered. What no type explains becomes an
// unexpected line whose detail is the exception's own text.
RunFailure FailureOf(const std::exception& e) {
    if (const auto* r = dynamic_cast<const RunFailure*>(&e)) return *r;
    if (const auto* w = dynamic_cast<const FileWriteError*>(&e)) {
        RunFailure out(Fault::OutputNotWritten);
        out.In(w->path(), "output file");
        // Not a count here: Advice passes this number on to OutputAdvice, which chooses the remedy
        // by it.
        out.facts().have = w->error();
        return out;
    }
    if (const auto* r = dynamic_cast<const FileReadError*>(&e)) {
        using K = FileReadError::Kind;
        // A starting value that most cases replace. Each assignment of a new RunFailure discards
        // all facts set so far, so the setters in a case must come after it, and the path and line
        // are added after the switch.
        RunFailure out(Fault::FileUnreadable);
        switch (r->kind()) {
            case K::NulCharacter:
                out = RunFailure(Fault::NulCharacter);
                // Without a known column no place is set, and the sentence then says only that the
                // line holds a NUL character.
                if (r->column() > 0) out.At(Characters(r->column(), r->column()));
                break;
            case K::CutCharacter:
                out = RunFailure(Fault::CutShort);
                out.Subject("a character (the file is a Unicode text whose last character is cut in half)");
                break;
            case K::IncompleteRecord:
                out = RunFailure(Fault::CutShort);
                out.Holds(static_cast<int64_t>(r->fieldsRead()), r->need(), Unit::Fields);
                break;
            case K::LineBreak:
                out = RunFailure(Fault::LineBreak);
                // The number of characters before the break, with no needed count to compare it
                // to. The wording hangs on `breakInLine`, set below, without which the value would
                // be read as one that holds a break.
                out.Holds(r->column(), -1, Unit::Characters);
                out.Value(r->beyond());
                out.facts().breakInLine = true;
                break;
            case K::EndsInsideLine:
                out = RunFailure(Fault::ValuesAfterLastField);
                out.Holds(r->have(), r->need(), Unit::Fields);
                // An empty rest is left unset, not set to an empty text: ValuesAfterWhat would
                // take the empty text for padding and tell the operator of empty fields.
                if (!r->beyond().empty()) out.Value(r->beyond());
                break;
            case K::RecordLength:
                // A record of the wrong length has two causes, and the reader's flag tells them
                // apart: the line ended too early, or it goes on after the record. The counts are
                // in characters for both, as these records have no fields to count.
                if (r->lineBreak()) {
                    out = RunFailure(Fault::LineBreak);
                    out.Holds(r->have(), r->need(), Unit::Characters);
                } else {
                    out = RunFailure(Fault::ValuesAfterLastField);
                    out.Holds(r->have(), r->need(), Unit::Characters);
                    if (!r->beyond().empty()) out.Value(r->beyond());
                }
                break;
            default:
                out.Detail(r->what());
        }
        // Only what the reader knew is written. An empty path or a line of 0 stays unset, for the
        // loop that catches the failure to fill in.
        if (!r->path().empty()) out.facts().file = r->path();
        if (r->line() > 0) out.OnLine(r->line());
        return out;
    }
    if (const auto* o = dynamic_cast<const FileOpenError*>(&e)) {
        using K = FileOpenError::Kind;
        switch (o->kind()) {
            case K::NotFound:
            case K::PathNotFound:
                // The exception does not say what the file is to the run, so the role stays empty
                // and the words are "the file" until the catching code sets one.
                return RunFailure(Fault::SideFileMissing).In(o->path());
            case K::OutsideFolder:
                // No value is set, so What gives this detail as the whole sentence.
                return RunFailure(Fault::NameRefused).Detail(o->what());
            case K::AccessDenied:
                // A folder in the place of the file is reported here as denied access. Passing the
                // error number on in `have` makes What and Advice speak of the folder, where the
                // general advice to close the file in other programs would not help.
                if (o->error() == EISDIR) {
                    RunFailure out(Fault::FileUnreadable);
                    out.In(o->path()).facts().have = EISDIR;
                    return out;
                }
                return RunFailure(Fault::FileUnreadable).In(o->path()).Detail("the program may not open it");
            default:
                return RunFailure(Fault::FileUnreadable).In(o->path());
        }
    }
    if (const auto* b = dynamic_cast<const WorkbookError*>(&e)) {
        // The kind and the facts, never the reader's own account of the damage (the file format's terms).
        using K = WorkbookError::Kind;
        // As with the read errors, a case that makes a new RunFailure drops the facts, so the file
        // name is set after the switch.
        RunFailure out(Fault::WorkbookDamaged);
        switch (b->kind()) {
            case K::Damaged:
                // An empty sheet name is fine: What then calls the workbook damaged instead of one
                // worksheet.
                out.InSheet(b->Sheet());
                break;
            case K::CutShort:
                out = RunFailure(Fault::WorkbookCutShort);
                break;
            case K::DamagedOrNotAWorkbook:
                out = RunFailure(Fault::WorkbookUnknown);
                break;
            case K::Protected:
                out = RunFailure(Fault::WorkbookProtected);
                break;
            case K::TooLarge:
                out = RunFailure(Fault::WorkbookTooLarge);
                break;
            case K::OtherForm:
                out = RunFailure(Fault::WorkbookForm).Detail(b->Form());
                break;
            case K::NotAWorkbook:
                // Sets neither expected nor detail, which is how What knows to say that the file
                // is no workbook.
                out = RunFailure(Fault::WorkbookWrong);
                break;
            case K::NoSuchSheet:
                out = RunFailure(Fault::WorkbookWrong)
                          .Expected(b->Sheet().empty() ? "worksheet" : "worksheet \"" + b->Sheet() + "\"");
                break;
            case K::CannotOpen:
                out = RunFailure(Fault::FileUnreadable);
                break;
            case K::FormulaWithoutResult:
                out = RunFailure(Fault::FormulaWithoutResult);
                // A cell that cannot be read is named by its place; the advice names the workbook and the
                // cell.
                out.At(Column(b->Column())).InSheet(b->Sheet()).InRow(b->Row());
                // Both texts are used as they are. What returns the detail unchanged and Advice
                // returns this advice before its switch, so the detail is a full sentence with its
                // own full stop.
                out.Detail("The cell holds a formula saved without its result.").Advice(b->Advice());
                break;
        }
        if (!b->File().empty()) out.facts().file = b->File();
        return out;
    }
    if (const auto* c = dynamic_cast<const ConversionError*>(&e)) {
        if (c->kind() == ConversionError::Kind::NotANumber)
            return RunFailure(Fault::NotANumber).Value(c->value());
        RunFailure out(Fault::NotOfItsKind);
        // An empty value is left unset, so that Blank does not take a value the exception did not
        // give for one that is empty in the file.
        if (!c->value().empty()) out.Value(c->value());
        out.Expected("a number the program can hold");
        return out;
    }
    if (const auto* n = dynamic_cast<const UnusableNameError*>(&e)) {
        return RunFailure(Fault::NameRefused).Detail(n->what());
    }
    if (dynamic_cast<const std::bad_alloc*>(&e)) {
        // Told as a file that cannot be read, with the lack of memory as its detail, so the
        // operator learns the cause and not just the failure.
        return RunFailure(Fault::FileUnreadable).Detail("there is not enough memory to read it");
    }
    // A failure of no kind the readers know: the line cannot be read, and the failure says why.
    return RunFailure(Fault::UnexpectedLine).Detail(std::string("cannot be read: ") + e.what());
}

}  // namespace zentio
