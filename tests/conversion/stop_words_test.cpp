// The words of a stop: one sentence per kind of fault, built from the facts a reader hands over, with the
// place the operator looks at and the advice of that kind. Each row is one kind (or one form of a kind).
#include "conversion/stop_words.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/files/files.h"
#include "platform/sheets/workbook.h"
#include "runtime/value.h"
#include "support/stop_texts.h"

namespace zentio::test {
namespace {

constexpr std::string_view kInput = "C:\\in\\a.csv";
// The system's name goes into advice that sends the operator back to the right export, such as
// "not the export of ADP.csv" for a NUL character or "Choose the workbook that ADP.csv exports"
// for a file that is no workbook.
constexpr std::string_view kSystem = "ADP.csv";

using testing::kAgain;
using testing::kIncomplete;

// One row of the table: the name only labels a failed check, the failure goes into WordStop, and
// the three texts are compared whole with what comes back. A changed word, blank or full stop in
// the program's sentences therefore has to be changed here as well.
struct WordsCase {
    const char* name;
    // The setters can be chained, so most rows build their failure in one expression. The facts
    // given decide the form of the sentence, not the fault alone: CutShort with counts, with a
    // named range, with a value after a subject or with a bare value gives four different
    // sentences.
    RunFailure failure;
    // The rows fill these by position. All three are strings, so two texts in the wrong order
    // still compile and show up only as failed checks.
    std::string where, what, advice;
};

// The question is set directly in the facts, and such an assignment does not yield the failure, so
// a function builds it and returns it. The place then becomes the question itself, with no mention
// of the input file, and the advice is to answer it in a new run.
RunFailure Question() {
    RunFailure f(Fault::QuestionUnanswered);
    f.facts().question = "How many columns?";
    return f;
}

// FileUnreadable alone says just that the file cannot be read. The system's error number in `have`
// gives the reason: EISDIR means a folder has the file's name, so the advice is to move that
// folder and put the file there, not to correct or export anything.
RunFailure FolderInPlace() {
    RunFailure f(Fault::FileUnreadable);
    // In works on f itself and hands it on, so the facts reached at the end of the chain are those
    // of the failure returned below. The second argument is the kind of file, which the sentence
    // uses: "The pay-type file cannot be read".
    f.In("C:\\in\\ECodes.txt", "pay-type file").facts().have = EISDIR;
    return f;
}

// Here `have` carries the error number of the failed write, and ENOSPC selects the advice about a
// full disk. The place names the whole path of the output file, while the advice names its folder,
// C:\out, because that is where the operator must free space.
RunFailure Output() {
    RunFailure f(Fault::OutputNotWritten);
    f.In("C:\\out\\123_ta.txt", "output file");
    f.facts().have = ENOSPC;
    return f;
}

// Two cells of a workbook row whose values the rules add: each a number payroll reads, their sum none.
RunFailure SumOfCells() {
    // The first value has 15 whole digits, the most payroll reads. Adding 1.5 gives
    // 1000000000000000.5, which has 16, so neither cell is wrong alone and the sentence must show
    // both of them with the name of their sum.
    RunFailure f(Fault::SumTooLong);
    f.Subject("the regular hours").In("C:\\in\\labor.xlsx").InSheet("Hours").InRow(9);
    // Each part pairs a column with the text of its cell. The row is given once, by InRow(9), and
    // is joined to both columns: "cells B9 and H9". The order of the parts is the order of the
    // cells in the place and of the values in the sentence.
    f.facts().parts = {{Column("B"), "999999999999999"}, {Column("H"), "1.5"}};
    return f;
}

// Positions count from 1 and ranges include both ends. CharactersFrom(29, 8) is shown as
// characters 29-36 (29 + 8 - 1), and CharactersFrom(115, 12) as 115-126. Record 4 of a line of
// 1310-character records begins after three whole ones, at 3 * 1310 + 1 = 3931. A held count of
// -1, as in the row on values after the last field, gives no count in the sentence: it speaks only
// of field 11, the last one wanted.
const WordsCase kCases[] = {
    {"cut short, counts", RunFailure(Fault::CutShort).Holds(5, 11, Unit::Fields).OnLine(3),
     "line 3 of C:\\in\\a.csv", "The file ends after 5 of the 11 fields of a record.", kIncomplete},
    // A line written without line ends holds many fixed-length records: the record is found by its number
    // and the character it begins at.
    {"cut short, a record on a line of several",
     RunFailure(Fault::CutShort).Holds(468, 1310, Unit::Characters).OnLine(1).InRecord(4, 3931),
     "record 4, which begins at character 3931 of line 1 of C:\\in\\a.csv",
     "The file ends after 468 of the 1310 characters of a record.", kIncomplete},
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
     "extra column adds values: delete what follows field 11 on every line that holds more, or export the "
     "file "
     "again, " +
         kAgain},
    {"not a number", RunFailure(Fault::NotANumber).Named({"Reg Hours", FieldNo(6)}).Value("n/a").OnLine(2),
     "line 2 of C:\\in\\a.csv", "The value \"n/a\" of Reg Hours (field 6) is not a number.",
     "Correct the value in the file, or export the file again, " + kAgain},
    {"not a number, empty",
     RunFailure(Fault::NotANumber).Named({"the rate", CharactersFrom(115, 12)}).Value("   ").OnLine(6),
     "line 6 of C:\\in\\a.csv",
     "The value of the rate (characters 115-126) is empty, where a number belongs.",
     "Correct the value in the file, or export the file again, " + kAgain},
    // A number but for an invisible character: the character is what to delete, not the value to correct.
    {"not a number for a non-breaking space",
     RunFailure(Fault::NotANumber).Named({"Reg Hours", FieldNo(6)}).Value("8\xA0").OnLine(2),
     "line 2 of C:\\in\\a.csv", "The value \"8[non-breaking space]\" of Reg Hours (field 6) is not a number.",
     "Delete the non-breaking space in the value (most editors do not show it), or export the file again, " +
         kAgain},
    {"not a number for a tab in a side file",
     RunFailure(Fault::NotANumber)
         .In("C:\\in\\tips.csv", "tips file")
         .Subject("the tips amount")
         .Value("\t12.50")
         .OnLine(3),
     "line 3 of the tips file C:\\in\\tips.csv",
     "The value \"[tab]12.50\" of the tips amount is not a number.",
     "Delete the tab in the value (most editors do not show it) in the tips file C:\\in\\tips.csv, " +
         kAgain},
    {"not a number with an invisible character and more",
     RunFailure(Fault::NotANumber).Named({"Reg Hours", FieldNo(6)}).Value("8\xA0h").OnLine(2),
     "line 2 of C:\\in\\a.csv",
     "The value \"8[non-breaking space]h\" of Reg Hours (field 6) is not a number.",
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
    {"not of its kind, empty",
     RunFailure(Fault::NotOfItsKind)
         .Named({"the E/D letter and earning code", FieldNo(3)})
         .Value("")
         .Expected("an E/D letter followed by an earning code (E01)")
         .OnLine(2),
     "line 2 of C:\\in\\a.csv",
     "The value of the E/D letter and earning code (field 3) is empty, where an E/D letter followed by an "
     "earning code (E01) belongs.",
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
    {"lines out of order",
     RunFailure(Fault::LinesOutOfOrder)
         .Named({"the store", FieldNo(1)})
         .Value("1806")
         .Expected("store")
         .Detail("which would write its import file anew and lose its first lines")
         .OnLine(4),
     "line 4 of C:\\in\\a.csv",
     "The store \"1806\" comes back after another store's lines, which would write its import file anew and "
     "lose its first lines.",
     "Sort the lines of the file by store, or export the file again sorted by store, " + kAgain},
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
    {"folder in place of a side file", FolderInPlace(), "the pay-type file C:\\in\\ECodes.txt",
     "The pay-type file cannot be read: a folder of its name stands where the file belongs.",
     "Move or rename the folder C:\\in\\ECodes.txt, and put the pay-type file ECodes.txt in its place, " +
         kAgain},
    {"stored settings line",
     RunFailure(Fault::StoredFileLine)
         .In("c:\\Zentora\\TimeImport_TMsettings.dat", "department break-out settings file")
         .Subject("the department break-out settings of company 123")
         .Detail("\"x\" is not a whole number (the Segment Length of Branch)")
         .OnLine(2),
     "line 2 of the department break-out settings file c:\\Zentora\\TimeImport_TMsettings.dat",
     "The department break-out settings of company 123 may stand on this line or after it, and the line "
     "cannot "
     "be read: \"x\" is not a whole number (the Segment Length of Branch).",
     "Correct or delete the line in a text editor, " + kAgain},
    {"question cancelled", Question(), "the question \"How many columns?\"", "The question was cancelled.",
     "Run the conversion again and answer the question \"How many columns?\"."},
    // A workbook: what the operator can act on, and the way out that fits what the program knows.
    {"not a workbook", RunFailure(Fault::WorkbookWrong).In("C:\\in\\x.xlsx"), "C:\\in\\x.xlsx",
     "The file is not a workbook (neither an Excel nor an OpenDocument spreadsheet).",
     "Choose the workbook that ADP.csv exports, " + kAgain},
    {"side workbook without its worksheet",
     RunFailure(Fault::WorkbookWrong)
         .In("C:\\in\\map.xlsx", "mapping workbook")
         .Expected("worksheet \"Pay Codes\""),
     "the mapping workbook C:\\in\\map.xlsx", "The workbook has no worksheet \"Pay Codes\".",
     "Put the right mapping workbook in the folder C:\\in, as map.xlsx, " + kAgain},
    {"workbook damaged", RunFailure(Fault::WorkbookDamaged).In("C:\\in\\x.xlsx"), "C:\\in\\x.xlsx",
     "The workbook is damaged and cannot be read.",
     "Open the workbook in a spreadsheet program and save it again, or choose the right file, " + kAgain},
    {"error value of a formula",
     [] {
         // The lambda is called on the spot, so the row holds the failure it returns and not the
         // lambda.
         RunFailure f(Fault::ErrorValue);
         // Column, row and worksheet are given separately and joined into one place: column E and
         // row 7 of "Hours" become "cell E7 of the worksheet "Hours"". A failure that has only the
         // worksheet, as in the row after this one, is placed at the worksheet as a whole.
         f.In("C:\\in\\x.xlsx").At(Column("E")).InRow(7).InSheet("Hours").Value("#N/A");
         return f;
     }(),
     "cell E7 of the worksheet \"Hours\" in the workbook C:\\in\\x.xlsx",
     "The cell holds \"#N/A\", the error value its formula gave, where a value belongs.",
     "Correct the formula of the cell, or the values it uses, so that it gives a value, and save the "
     "workbook "
     "again, or export it again, " +
         kAgain},
    {"worksheet damaged", RunFailure(Fault::WorkbookDamaged).In("C:\\in\\x.xlsx").InSheet("Hours"),
     "the worksheet \"Hours\" in the workbook C:\\in\\x.xlsx", "The worksheet is damaged and cannot be read.",
     "Open the workbook in a spreadsheet program and save it again, or choose the right file, " + kAgain},
    {"workbook cut short", RunFailure(Fault::WorkbookCutShort).In("C:\\in\\x.xlsx"), "C:\\in\\x.xlsx",
     "The workbook is cut short: the file ends before the data it lists.",
     "The workbook looks incomplete, as an export or a copy that was interrupted leaves it: export or copy "
     "it "
     "again, " +
         kAgain},
    {"workbook damaged or none", RunFailure(Fault::WorkbookUnknown).In("C:\\in\\x.xls"), "C:\\in\\x.xls",
     "The file cannot be read as a workbook: it is damaged, or it is no workbook at all.",
     "Export the workbook again, or choose the workbook that ADP.csv exports, " + kAgain},
    {"side workbook damaged or none",
     RunFailure(Fault::WorkbookUnknown).In("C:\\in\\map.xls", "mapping workbook"),
     "the mapping workbook C:\\in\\map.xls",
     "The file cannot be read as a workbook: it is damaged, or it is no workbook at all.",
     "Copy the mapping workbook again, or put the right mapping workbook in the folder C:\\in, as map.xls, " +
         kAgain},
    {"workbook protected", RunFailure(Fault::WorkbookProtected).In("C:\\in\\x.xlsx"), "C:\\in\\x.xlsx",
     "The workbook is protected by a password, so the program cannot read it.",
     "Open the workbook with its password in a spreadsheet program and save it without one, or export it "
     "again "
     "without a password, " +
         kAgain},
    {"workbook too large", RunFailure(Fault::WorkbookTooLarge).In("C:\\in\\x.xlsx"), "C:\\in\\x.xlsx",
     "The workbook is too large to read: it holds more than the program reads from one workbook.",
     "Choose the workbook that ADP.csv exports, " + kAgain},
    {"workbook of another form",
     RunFailure(Fault::WorkbookForm).In("C:\\in\\x.xlsb").Detail("an Excel binary workbook (.xlsb)"),
     "C:\\in\\x.xlsb", "The workbook is an Excel binary workbook (.xlsb), a form the program cannot read.",
     "Open the workbook in a spreadsheet program and save it as an Excel workbook (.xlsx), " + kAgain},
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
    {"a sum of cells past 15 whole digits", SumOfCells(),
     "cells B9 and H9 of the worksheet \"Hours\" in the workbook C:\\in\\labor.xlsx",
     "The values \"999999999999999\" and \"1.5\" of these cells add up to the regular hours, and their sum "
     "is not a number of at most 15 whole digits, as payroll reads them.",
     "Correct the values in the workbook, or export the file again, " + kAgain},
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

// The checks do not end the test when they fail, so one run reports every row that is off, and
// each of its three parts on its own.
TEST(StopWords, EachKindHasOneSentenceAndItsAdvice) {
    for (const WordsCase& c : kCases) {
        // All rows pass through the same checks, so a failure's line in this file does not tell
        // which row it belongs to. The trace adds the row's name to each message of this turn of
        // the loop.
        SCOPED_TRACE(c.name);
        const StopWords words = WordStop(c.failure, kSystem, kInput);
        EXPECT_EQ(words.where, c.where);
        // A value is quoted as it stands, but one that is empty or only blanks is called empty,
        // with what belongs there: three blanks for the rate give "is empty, where a number
        // belongs". Quoted blanks would tell the operator nothing.
        EXPECT_EQ(words.what, c.what);
        // The advice can turn on the value and not just on the fault. "8" followed by a
        // non-breaking space is a number once that character is gone, so the advice is to delete
        // it. With an "h" after it the value is still no number, and the advice is to correct it.
        // For a side file the advice names that file, and text set with Advice replaces the usual
        // one.
        EXPECT_EQ(words.advice, c.advice);
        // None of the program's own terms reaches the operator.
        for (const char* term : {"LF", "layout", "chain", "buffer", "(character 0)"}) {
            // The blanks between the parts keep the end of one from forming a term with the start
            // of the next. The search is by exact case and also finds a term inside a longer word,
            // so a new sentence must not hold these letters even there. "(character 0)" would be a
            // position that was never set, since positions count from 1.
            const std::string all = words.where + " " + words.what + " " + words.advice;
            EXPECT_EQ(all.find(term), std::string::npos) << term;
        }
    }
}

// Quoted puts the value in quotation marks and replaces characters that do not show by a name in
// square brackets. A control character is named by its letter, 1 as Ctrl-A and 26 as Ctrl-Z,
// unless it has a name of its own, such as tab, Esc or NUL. A lone CR is a line break just as CR
// LF is, and an empty value gives a bare pair of quotation marks.
TEST(StopWords, AValueIsQuotedAsItStandsWithItsInvisibleCharactersNamed) {
    // Some literals are split because an escape takes in the digits after it: "\x01" written
    // together with "01" would be one escape, and the A of "Ann" is a hex digit too. The value
    // with a NUL is built with its length, 3, because a string made from the bare literal would
    // end at the NUL and hold just "4".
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
    // The message uses the shown form to name the case, since the value itself may hold characters
    // that a terminal does not display.
    for (const auto& [value, shown] : cases) EXPECT_EQ(Quoted(value), shown) << shown;
}

// A failure of the platform or of a value conversion is worded by its kind like a reader's own.
TEST(StopWords, PlatformFailuresAreWordedByTheirKind) {
    // The text "cut" stands for the platform's own message and must not reach the sentence.
    // FailureOf works from the kind, IncompleteRecord, and from the counts added by Counts: 5 of
    // 11 gives the same sentence as the first row of the table above.
    FileReadError cut(FileReadError::Kind::IncompleteRecord, 1, "cut");
    cut.Counts(5, 11);
    EXPECT_EQ(FailureOf(cut).fault(), Fault::CutShort);
    // what() already holds the finished sentence, without a call to WordStop. The system and the
    // input file are needed only for the place and the advice.
    EXPECT_EQ(std::string(FailureOf(cut).what()), "The file ends after 5 of the 11 fields of a record.");

    FileReadError nul(FileReadError::Kind::NulCharacter, 1, "C:\\in\\a.csv", 4, "nul");
    nul.AtColumn(9);
    const RunFailure n = FailureOf(nul);
    EXPECT_EQ(n.fault(), Fault::NulCharacter);
    EXPECT_EQ(n.facts().line, 4);
    EXPECT_EQ(std::string(n.what()), "The line holds a NUL character at character 9.");

    EXPECT_EQ(FailureOf(FileWriteError("C:\\out\\123_ta.txt", "full", ENOSPC)).fault(),
              Fault::OutputNotWritten);
    // The kind NotFound alone leads to SideFileMissing, whatever the path. A missing input file
    // has its own box, which InitFiles shows before anything is read.
    EXPECT_EQ(FailureOf(FileOpenError(FileOpenError::Kind::NotFound, "C:\\in\\x.csv", "gone")).fault(),
              Fault::SideFileMissing);
    // The text that failed to convert must travel into the facts, or the sentence could not quote
    // it. The expected side is an optional that holds "abc", so a value that was not carried over
    // fails the check.
    EXPECT_EQ(
        FailureOf(ConversionError("not a number", ConversionError::Kind::NotANumber, "abc")).facts().value,
        std::optional<std::string>("abc"));

    // A folder where a file belongs is told apart from a file the program may not read.
    const RunFailure folder =
        FailureOf(FileOpenError(FileOpenError::Kind::AccessDenied, "C:\\in\\x.csv", "denied", EISDIR));
    EXPECT_EQ(folder.fault(), Fault::FileUnreadable);
    // The sentence says just "The file", because the platform's error does not know what kind of
    // file it was. FolderInPlace above gives that kind with In and gets "The pay-type file"
    // instead.
    EXPECT_EQ(std::string(folder.what()),
              "The file cannot be read: a folder of its name stands where the file belongs.");
    // The kind is AccessDenied as before, and only the error number differs: with EACCES the
    // reason is that the program may not open the file. A change that looks at the kind alone
    // would give both cases the same words.
    EXPECT_EQ(std::string(FailureOf(FileOpenError(FileOpenError::Kind::AccessDenied, "C:\\in\\x.csv",
                                                  "denied", EACCES))
                              .what()),
              "The file cannot be read: the program may not open it.");
}

// A workbook's failure reaches the operator by its kind and facts, never in the reader's own account of the
// damage (the file format's terms, brackets inside brackets).
TEST(StopWords, WorkbookFailuresAreWordedByTheirKindAndFacts) {
    using K = WorkbookError::Kind;
    const std::string book = "C:\\in\\x.xlsx";
    // Builds an error about the one workbook, with the predicate as the reader's own account of
    // the damage. These accounts are written to differ from the sentences expected below, so a
    // predicate that slipped through would fail the comparison.
    const auto of = [&](std::string predicate, K kind) {
        return WorkbookError::Of(book, std::move(predicate), {}, kind);
    };
    // The account names an XML part, an entity and a line number, none of which may be shown. What
    // the operator needs, the worksheet, is set apart as a fact by InSheet. It moves the place to
    // the worksheet and makes the sentence speak of "The worksheet" instead of "The workbook".
    WorkbookError entity =
        of("cannot be read, worksheet \"Sheet1\" is damaged (its part xl/worksheets/sheet1.xml uses an "
           "entity it does "
           "not define at line 1).",
           K::Damaged);
    entity.InSheet("Sheet1");
    WorkbookError form =
        of("is an Excel binary workbook (.xlsb), a format this program cannot read.", K::OtherForm);
    // The form's name is handed over as a fact because the sentence has to contain it. It is not
    // cut out of the predicate, whose wording differs: "a format this program cannot read" there,
    // "a form the program cannot read" in the sentence.
    form.InForm("an Excel binary workbook (.xlsb)");
    // Here the worksheet's name belongs in the sentence and not in the place: there is no such
    // worksheet to look at, so the place stays the workbook. Without the name, as in a later case,
    // the sentence is "The workbook has no worksheet."
    WorkbookError sheet = of("has no worksheet \"Pay Codes\".", K::NoSuchSheet);
    sheet.InSheet("Pay Codes");
    // The cases hold copies of the errors, so InSheet and InForm must be called before this table
    // is built. The advice has no field here; the rows of kCases cover it for these faults.
    const struct {
        WorkbookError error;
        // Kinds and faults do not match one to one. NotAWorkbook and NoSuchSheet both become
        // WorkbookWrong and are told apart by their sentences, while CannotOpen becomes
        // FileUnreadable, the fault of any file that cannot be read, and gives no reason because
        // no error number came with it.
        Fault fault;
        std::string where, what;
    } cases[] = {
        {entity, Fault::WorkbookDamaged, "the worksheet \"Sheet1\" in the workbook " + book,
         "The worksheet is damaged and cannot be read."},
        {of("is damaged and cannot be read (its table of contents is missing or damaged (the file may be cut "
            "short)).",
            K::CutShort),
         Fault::WorkbookCutShort, book, "The workbook is cut short: the file ends before the data it lists."},
        {of("is damaged or not an Excel workbook (the compound file header is not valid).",
            K::DamagedOrNotAWorkbook),
         Fault::WorkbookUnknown, book,
         "The file cannot be read as a workbook: it is damaged, or it is no workbook at all."},
        {of("is protected by a password and cannot be read.", K::Protected), Fault::WorkbookProtected, book,
         "The workbook is protected by a password, so the program cannot read it."},
        {of("is too large to read: it holds more than 16,777,216 cells, more than the program reads from one "
            "workbook.",
            K::TooLarge),
         Fault::WorkbookTooLarge, book,
         "The workbook is too large to read: it holds more than the program reads from one workbook."},
        {form, Fault::WorkbookForm, book,
         "The workbook is an Excel binary workbook (.xlsb), a form the program cannot read."},
        {of("is not a workbook (a zip file without a spreadsheet).", K::NotAWorkbook), Fault::WorkbookWrong,
         book, "The file is not a workbook (neither an Excel nor an OpenDocument spreadsheet)."},
        {sheet, Fault::WorkbookWrong, book, "The workbook has no worksheet \"Pay Codes\"."},
        {of("has no worksheet.", K::NoSuchSheet), Fault::WorkbookWrong, book,
         "The workbook has no worksheet."},
        {of("cannot be opened (it does not exist or cannot be read).", K::CannotOpen), Fault::FileUnreadable,
         book, "The file cannot be read."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error.what());
        const RunFailure failure = FailureOf(c.error);
        EXPECT_EQ(failure.fault(), c.fault);
        // kInput is a different file from the workbook on purpose of the check: the expected place
        // names x.xlsx, so a path lost on the way from the error to the failure would show up as
        // C:\in\a.csv.
        const StopWords words = WordStop(failure, kSystem, kInput);
        EXPECT_EQ(words.where, c.where);
        EXPECT_EQ(words.what, c.what);
    }
}

}  // namespace
}  // namespace zentio::test
