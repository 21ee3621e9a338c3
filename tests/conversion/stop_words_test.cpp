// The words of a stop: one sentence per kind of fault, built from the facts a reader hands over, with the
// place the operator looks at and the advice of that kind. Each row is one kind (or one form of a kind).
#include "conversion/stop_words.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/files/files.h"
#include "runtime/value.h"
#include "support/stop_texts.h"

namespace zentio::test {
namespace {

constexpr std::string_view kInput = "C:\\in\\a.csv";
constexpr std::string_view kSystem = "ADP.csv";

using testing::kAgain;
using testing::kIncomplete;

struct WordsCase {
    const char* name;
    RunFailure failure;
    std::string where, what, advice;
};

RunFailure Question() {
    RunFailure f(Fault::QuestionUnanswered);
    f.facts().question = "How many columns?";
    return f;
}

RunFailure InWorkbook(Fault fault, std::string_view detail) {
    RunFailure f(fault);
    f.In("C:\\in\\x.xlsx").Detail(std::string(detail)).At(Column("E")).InRow(7);
    f.facts().sheet = "Hours";
    return f;
}

RunFailure Output() {
    RunFailure f(Fault::OutputNotWritten);
    f.In("C:\\out\\123_ta.txt", "output file");
    f.facts().have = ENOSPC;
    return f;
}

const WordsCase kCases[] = {
    {"cut short, counts", RunFailure(Fault::CutShort).Holds(5, 11, Unit::Fields).OnLine(3),
     "line 3 of C:\\in\\a.csv", "The file ends after 5 of the 11 fields of a record.", kIncomplete},
    {"cut short, characters",
     RunFailure(Fault::CutShort)
         .Named({"the hours", CharactersFrom(29, 8)})
         .Holds(31, 36, Unit::Characters)
         .OnLine(9),
     "line 9 of C:\\in\\a.csv",
     "The file ends at character 31 of the line, inside the hours (characters 29-36).", kIncomplete},
    {"cut short inside a value", RunFailure(Fault::CutShort).Subject("the hours").Value(".").OnLine(7),
     "line 7 of C:\\in\\a.csv", "The file ends inside the hours, after \".\".", kIncomplete},
    {"cut short, a fragment", RunFailure(Fault::CutShort).Value("Su").OnLine(12), "line 12 of C:\\in\\a.csv",
     "The file ends with \"Su\", too short to show what kind of line it is.", kIncomplete},
    {"closing line missing",
     RunFailure(Fault::ClosingLineMissing).Expected("its closing line \"TOTALS:\"").AtEnd(41),
     "the end of C:\\in\\a.csv, after its last line (line 41)",
     "The file ends without its closing line \"TOTALS:\".", kIncomplete},
    {"line break", RunFailure(Fault::LineBreak).Holds(2, 11, Unit::Fields).OnLine(4),
     "line 4 of C:\\in\\a.csv",
     "The line ends after 2 of the 11 fields of its record: a line break inside a value (a name typed over "
     "two "
     "lines, say) splits the record.",
     "Join the record's lines into one line in a text editor, or export the file again, " + kAgain},
    {"values after the last field",
     RunFailure(Fault::ValuesAfterLastField).Holds(-1, 11, Unit::Fields).Value(",,"), "C:\\in\\a.csv",
     "The line holds empty fields after field 11, the last field of its record: \",,\".",
     "A spreadsheet program that saved the file again adds empty fields at the end of every line, and an "
     "extra "
     "column adds values: delete what follows field 11 on the line, or export the file again, " +
         kAgain},
    {"not a number", RunFailure(Fault::NotANumber).Named({"Reg Hours", FieldNo(6)}).Value("n/a").OnLine(2),
     "line 2 of C:\\in\\a.csv", "The value \"n/a\" of Reg Hours (field 6) is not a number.",
     "Correct the value in the file, or export the file again, " + kAgain},
    {"not a number, empty",
     RunFailure(Fault::NotANumber).Named({"the rate", CharactersFrom(115, 12)}).Value("   ").OnLine(6),
     "line 6 of C:\\in\\a.csv",
     "The value of the rate (characters 115-126) is empty, where a number belongs.",
     "Correct the value in the file, or export the file again, " + kAgain},
    {"advice of the reader",
     RunFailure(Fault::UnexpectedLine)
         .Detail("holds 15 of the 16 fields of a record")
         .OnLine(1)
         .Advice("Answer the column count the export holds."),
     "line 1 of C:\\in\\a.csv", "The line holds 15 of the 16 fields of a record.",
     "Answer the column count the export holds."},
    {"not of its kind",
     RunFailure(Fault::NotOfItsKind)
         .Subject("the work date")
         .Value("13/45/2026")
         .Expected("a date (M/D/YYYY)"),
     "C:\\in\\a.csv", "The value \"13/45/2026\" of the work date is not a date (M/D/YYYY).",
     "Correct the value in the file, or export the file again, " + kAgain},
    {"number with a comma", RunFailure(Fault::NumberNotCarried).Subject("the hours").Value("1,250.00"),
     "C:\\in\\a.csv",
     "The value \"1,250.00\" of the hours holds a comma, which no number of the import file can carry.",
     "Write the number without thousands separators and quotes, with a decimal point (1250.00 for 1,250.00), "
     "or "
     "export the file again, " +
         kAgain},
    {"number in exponent form", RunFailure(Fault::NumberNotCarried).Subject("the amount").Value("1e3"),
     "C:\\in\\a.csv",
     "The value \"1e3\" of the amount is written in exponent form, which payroll does not read as the number "
     "meant.",
     "Write the number in full, without an exponent (1000 for 1e3), or export the file again, " + kAgain},
    {"comma in a quoted value", RunFailure(Fault::CommaInQuotedValue).At(FieldNo(3)).Value("Baker, Bob"),
     "C:\\in\\a.csv",
     "The value \"Baker, Bob\" of field 3 holds a comma, and this export is read at every comma: each field "
     "after "
     "it would move one place.",
     "Take the comma out of the value in the file (\"Baker Bob\" for \"Baker, Bob\"), or export the file "
     "again "
     "without it, " +
         kAgain},
    {"invisible character",
     RunFailure(Fault::InvisibleCharacter)
         .Subject("the employee number")
         .Value("1\x01"
                "01"),
     "C:\\in\\a.csv",
     "The value \"1[Ctrl-A]01\" of the employee number holds Ctrl-A, an invisible character that no line of "
     "the "
     "import file can carry.",
     "Delete the character in the file (most editors do not show it), or export the file again, " + kAgain},
    // A tab goes into the line (as a blank): the character named is the one that cannot.
    {"invisible character after a tab",
     RunFailure(Fault::InvisibleCharacter).Subject("the hours").Value("8.00\t\x01"), "C:\\in\\a.csv",
     "The value \"8.00[tab][Ctrl-A]\" of the hours holds Ctrl-A, an invisible character that no line of the "
     "import file can carry.",
     "Delete the character in the file (most editors do not show it), or export the file again, " + kAgain},
    {"NUL", RunFailure(Fault::NulCharacter).At(Characters(7, 7)).OnLine(4), "line 4 of C:\\in\\a.csv",
     "The line holds a NUL character at character 7.",
     "A text export holds no NUL character: C:\\in\\a.csv may be a Unicode text saved without its byte-order "
     "mark, "
     "or not the export of ADP.csv. Save the export again as text, or choose the right file, " +
         kAgain},
    {"unexpected line",
     RunFailure(Fault::UnexpectedLine)
         .Subject("the employee line of 2002")
         .Expected("the name line of employee 1001"),
     "C:\\in\\a.csv", "The employee line of 2002 stands where the name line of employee 1001 belongs.",
     "The file may have been changed by hand, or may not be the export of ADP.csv: export the file again, or "
     "choose the right file, " +
         kAgain},
    {"unexpected line in a side file",
     RunFailure(Fault::UnexpectedLine)
         .In("C:\\in\\xref.csv", "cross-reference file")
         .Detail("holds 1 of the 3 fields of a record, and the record cannot be completed from the lines "
                 "after it")
         .OnLine(4),
     "line 4 of the cross-reference file C:\\in\\xref.csv",
     "The line holds 1 of the 3 fields of a record, and the record cannot be completed from the lines after "
     "it.",
     "Correct the line in the cross-reference file C:\\in\\xref.csv, " + kAgain},
    {"line break in a side file",
     RunFailure(Fault::LineBreak)
         .In("C:\\in\\xref.csv", "cross-reference file")
         .Holds(1, 3, Unit::Fields)
         .Subject("an entry (pay type, E/D letter, code)")
         .OnLine(4),
     "line 4 of the cross-reference file C:\\in\\xref.csv",
     "The line ends after 1 of the 3 fields of an entry (pay type, E/D letter, code): a line break inside a "
     "value (a name typed over two lines, say) splits the record.",
     "Join the record's lines into one line in the cross-reference file C:\\in\\xref.csv, " + kAgain},
    {"side file missing", RunFailure(Fault::SideFileMissing).In("C:\\in\\xref.csv", "cross-reference file"),
     "the cross-reference file C:\\in\\xref.csv",
     "The cross-reference file xref.csv is not in the folder C:\\in.",
     "Put the cross-reference file xref.csv in the folder C:\\in, " + kAgain},
    {"side file line",
     RunFailure(Fault::SideFileLine)
         .In("C:\\in\\xref.csv", "cross-reference file")
         .Holds(2, 3, Unit::Fields)
         .Subject("an entry (division, a field not used, store number)")
         .OnLine(5),
     "line 5 of the cross-reference file C:\\in\\xref.csv",
     "The line holds 2 of the 3 fields of an entry (division, a field not used, store number).",
     "Correct the line in the cross-reference file C:\\in\\xref.csv, " + kAgain},
    {"question cancelled", Question(), "the question \"How many columns?\"", "The question was cancelled.",
     "Run the conversion again and answer the question \"How many columns?\"."},
    {"workbook wrong",
     InWorkbook(Fault::WorkbookWrong, "The workbook \"C:\\in\\x.xlsx\" has no worksheet \"Pay Codes\"."),
     "cell E7 of the worksheet \"Hours\" in the workbook C:\\in\\x.xlsx",
     "The workbook \"C:\\in\\x.xlsx\" has no worksheet \"Pay Codes\".",
     "Choose the workbook that ADP.csv exports, " + kAgain},
    {"workbook damaged",
     InWorkbook(Fault::WorkbookDamaged, "The workbook \"C:\\in\\x.xlsx\" is damaged and cannot be read."),
     "cell E7 of the worksheet \"Hours\" in the workbook C:\\in\\x.xlsx",
     "The workbook \"C:\\in\\x.xlsx\" is damaged and cannot be read.",
     "Open the workbook in a spreadsheet program and save it again, or choose the right file, " + kAgain},
    {"error value of a formula",
     [] {
         RunFailure f(Fault::ErrorValue);
         f.In("C:\\in\\x.xlsx").At(Column("E")).InRow(7).InSheet("Hours").Value("#N/A");
         return f;
     }(),
     "cell E7 of the worksheet \"Hours\" in the workbook C:\\in\\x.xlsx",
     "The cell holds \"#N/A\", the error value its formula gave, where a value belongs.",
     "Correct the formula of the cell, or the values it uses, so that it gives a value, and save the "
     "workbook "
     "again, or export it again, " +
         kAgain},
    {"name refused",
     RunFailure(Fault::NameRefused)
         .Subject("the store")
         .Value("A:B")
         .Detail("it holds \":\", which no file name may hold"),
     "C:\\in\\a.csv",
     "The value \"A:B\" of the store cannot name a file: it holds \":\", which no file name may hold.",
     "Correct the value in the file, " + kAgain},
    {"output not written", Output(), "the output file C:\\out\\123_ta.txt",
     "The output file could not be written.",
     "The output could not be written because the disk is full: free space on the disk of C:\\out, " +
         kAgain},
    {"window value",
     RunFailure(Fault::WindowValue)
         .Subject("the Segment Length of Branch in the Time Manager Customization dialog")
         .Value("x")
         .Expected("a whole number of characters"),
     "the Segment Length of Branch in the Time Manager Customization dialog",
     "The value \"x\" of the Segment Length of Branch in the Time Manager Customization dialog is not a "
     "whole "
     "number of characters.",
     "Type it in its box as the box asks (a whole number of characters), " + kAgain},
};

TEST(StopWords, EachKindHasOneSentenceAndItsAdvice) {
    for (const WordsCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const StopWords words = WordStop(c.failure, kSystem, kInput);
        EXPECT_EQ(words.where, c.where);
        EXPECT_EQ(words.what, c.what);
        EXPECT_EQ(words.advice, c.advice);
        // None of the program's own terms reaches the operator.
        for (const char* term : {"LF", "layout", "chain", "buffer", "(character 0)"}) {
            const std::string all = words.where + " " + words.what + " " + words.advice;
            EXPECT_EQ(all.find(term), std::string::npos) << term;
        }
    }
}

TEST(StopWords, AValueIsQuotedAsItStandsWithItsInvisibleCharactersNamed) {
    const std::pair<std::string, std::string> cases[] = {
        {"8.00", "\"8.00\""},
        {"8.00\t", "\"8.00[tab]\""},
        {"1\x01"
         "01",
         "\"1[Ctrl-A]01\""},
        {"Smith\r\nJones", "\"Smith[line break]Jones\""},  // CR LF is one line break
        {"Smith\rJones", "\"Smith[line break]Jones\""},
        {"Jo\xA0"
         "Ann",
         "\"Jo[non-breaking space]Ann\""},
        {std::string("4\0"
                     "2",
                     3),
         "\"4[NUL]2\""},
        {"\x1A", "\"[Ctrl-Z]\""},
        {"20\x1B"
         "2",
         "\"20[Esc]2\""},
        {"\x7F", "\"[Del]\""},
        {"", "\"\""},
    };
    for (const auto& [value, shown] : cases) EXPECT_EQ(Quoted(value), shown) << shown;
}

// A failure of the platform or of a value conversion is worded by its kind like a reader's own.
TEST(StopWords, PlatformFailuresAreWordedByTheirKind) {
    FileReadError cut(FileReadError::Kind::IncompleteRecord, 1, "cut");
    cut.Counts(5, 11);
    EXPECT_EQ(FailureOf(cut).fault(), Fault::CutShort);
    EXPECT_EQ(std::string(FailureOf(cut).what()), "The file ends after 5 of the 11 fields of a record.");

    FileReadError nul(FileReadError::Kind::NulCharacter, 1, "C:\\in\\a.csv", 4, "nul");
    nul.AtColumn(9);
    const RunFailure n = FailureOf(nul);
    EXPECT_EQ(n.fault(), Fault::NulCharacter);
    EXPECT_EQ(n.facts().line, 4);
    EXPECT_EQ(std::string(n.what()), "The line holds a NUL character at character 9.");

    EXPECT_EQ(FailureOf(FileWriteError("C:\\out\\123_ta.txt", "full", ENOSPC)).fault(),
              Fault::OutputNotWritten);
    EXPECT_EQ(FailureOf(FileOpenError(FileOpenError::Kind::NotFound, "C:\\in\\x.csv", "gone")).fault(),
              Fault::SideFileMissing);
    EXPECT_EQ(
        FailureOf(ConversionError("not a number", ConversionError::Kind::NotANumber, "abc")).facts().value,
        std::optional<std::string>("abc"));
}

}  // namespace
}  // namespace zentio::test
