// Where a refused value stands: a value the import line refuses that came from a workbook cell or a side file
// is named where it stands there (the cell by its worksheet, column and row; the side file by its role, name
// and line), and quoted as it stands there. Each row notes what the shared reads would have met, then words
// the stop the writer or a reader's test made.
#include "conversion/value_places.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "conversion/stop_words.h"
#include "conversion/writers.h"

namespace zentio::test {
namespace {

constexpr std::string_view kInput = "C:\\in\\hours.xlsx";
constexpr std::string_view kEmployees = "C:\\in\\Employee File.txt";
constexpr std::string_view kRates = "C:\\in\\PAYRJOBD.csv";

struct PlaceCase {
    const char* name;
    std::function<void(ValuePlaces&)> note;
    RunFailure failure;
    std::string where, what;
};

RunFailure Refused(Fault fault, const char* subject, std::string value) {
    return RunFailure(fault).Subject(subject).Value(std::move(value));
}

const std::string kInvisible = ", an invisible character that no line of the import file can carry.";

const PlaceCase kCases[] = {
    {"a control character in an hours cell",
     [](ValuePlaces& p) { p.NoteCell(Value("4\x01"), kInput, "Sheet1", "E", 3); },
     Refused(Fault::InvisibleCharacter, "the hours", "4\x01"),
     "cell E3 of the worksheet \"Sheet1\" in the workbook C:\\in\\hours.xlsx",
     "The value \"4[Ctrl-A]\" of the hours holds Ctrl-A" + kInvisible},
    // The rate of an employee's name row, three rows above the row that wrote it.
    {"a rate in exponent form on the row above",
     [](ValuePlaces& p) {
         p.NoteCell(Value("1e3"), kInput, "Sheet1", "F", 4);
         p.NoteCell(Value("Quill, Mara"), kInput, "Sheet1", "A", 4);
     },
     Refused(Fault::NumberNotCarried, "the pay rate", "1e3"),
     "cell F4 of the worksheet \"Sheet1\" in the workbook C:\\in\\hours.xlsx",
     "The value \"1e3\" of the pay rate is written in exponent form, which payroll does not read as the "
     "number "
     "meant."},
    // A number cell of 17 whole digits shows as 1E+16: its digits are refused, not its form, and as it stands
    // in the cell however the rules wrote it (with ".00" after it).
    {"a number cell of 17 digits taken as text",
     [](ValuePlaces& p) { p.NoteCell(Value(1e16), kInput, "Sheet1", "D", 2); },
     Refused(Fault::NumberNotCarried, "the hours", "1E+16"),
     "cell D2 of the worksheet \"Sheet1\" in the workbook C:\\in\\hours.xlsx",
     "The value \"10000000000000000\" of the hours is not a number of at most 15 whole digits, as payroll "
     "reads them."},
    {"a number cell of 17 digits written with two decimals",
     [](ValuePlaces& p) { p.NoteCell(Value(1e16), kInput, "Sheet1", "E", 2); },
     RunFailure(Fault::NotOfItsKind)
         .Subject("the amount")
         .Value("10000000000000000.00")
         .Expected(std::string(kPayrollDigits)),
     "cell E2 of the worksheet \"Sheet1\" in the workbook C:\\in\\hours.xlsx",
     "The value \"10000000000000000\" of the amount is not a number of at most 15 whole digits, as payroll "
     "reads them."},
    // An amount cell the rules formatted with two decimals before the writer refused it: the number shows
    // its 15 significant digits there, and is still found in its cell and quoted as the cell holds it.
    {"an amount cell of 17 digits formatted first",
     [](ValuePlaces& p) { p.NoteCell(Value(12345678901234567.0), kInput, "Sheet1", "F", 6); },
     RunFailure(Fault::NotOfItsKind)
         .Subject("the amount")
         .Value("12345678901234600.00")
         .Expected(std::string(kPayrollDigits)),
     "cell F6 of the worksheet \"Sheet1\" in the workbook C:\\in\\hours.xlsx",
     "The value \"12345678901234600\" of the amount is not a number of at most 15 whole digits, as payroll "
     "reads them."},
    {"an amount cell of 16 digits and a half formatted first",
     [](ValuePlaces& p) { p.NoteCell(Value(1000000000000000.5), kInput, "Sheet1", "F", 7); },
     RunFailure(Fault::NotOfItsKind)
         .Subject("the amount")
         .Value("1000000000000000.00")
         .Expected(std::string(kPayrollDigits)),
     "cell F7 of the worksheet \"Sheet1\" in the workbook C:\\in\\hours.xlsx",
     "The value \"1000000000000000\" of the amount is not a number of at most 15 whole digits, as payroll "
     "reads them."},
    // A reader's own test names the cell's column: the cell of that column.
    {"a reader's stop naming its column",
     [](ValuePlaces& p) {
         p.NoteCell(Value(1e16), kInput, "Sheet1", "M", 3);
         p.NoteCell(Value(1e16), kInput, "Sheet1", "L", 3);
     },
     Refused(Fault::NumberNotCarried, "the overtime hours", "1E+16").At(Column("M")),
     "cell M3 of the worksheet \"Sheet1\" in the workbook C:\\in\\hours.xlsx",
     "The value \"10000000000000000\" of the overtime hours is not a number of at most 15 whole digits, as "
     "payroll reads "
     "them."},
    {"a line break in a cell, the later of two",
     [](ValuePlaces& p) {
         p.NoteCell(Value("7\n5"), kInput, "Sheet1", "E", 2);
         p.NoteCell(Value("7\n5"), kInput, "Sheet1", "E", 5);
     },
     Refused(Fault::LineBreak, "the hours", "7\n5"),
     "cell E5 of the worksheet \"Sheet1\" in the workbook C:\\in\\hours.xlsx",
     "The value \"7[line break]5\" of the hours holds a line break."},
    // A side file's line that its loader cuts at semicolons: the value stands there between them.
    {"an employee number cut from a side file's line",
     [](ValuePlaces& p) {
         p.NoteLine(
             "Marlowe, Tessa;10\x01"
             "42;H",
             kEmployees, "employee file", 4);
     },
     Refused(Fault::InvisibleCharacter, "the employee number",
             "10\x01"
             "42"),
     "line 4 of the employee file C:\\in\\Employee File.txt",
     "The value \"10[Ctrl-A]42\" of the employee number holds Ctrl-A" + kInvisible},
    {"a rate read as a field of a side file's entry",
     [](ValuePlaces& p) {
         p.NoteField(Value("12\x01"
                           "50"),
                     kRates, "pay-rate file", 3);
     },
     Refused(Fault::InvisibleCharacter, "the pay rate",
             "12\x01"
             "50"),
     "line 3 of the pay-rate file C:\\in\\PAYRJOBD.csv",
     "The value \"12[Ctrl-A]50\" of the pay rate holds Ctrl-A" + kInvisible},
    // What is not that value stays where the loop names it.
    {"a value inside a longer one of the line",
     [](ValuePlaces& p) { p.NoteLine("Ann;110e33;H", kEmployees, "employee file", 2); },
     Refused(Fault::NumberNotCarried, "the pay rate", "10e3"), "C:\\in\\a.csv",
     "The value \"10e3\" of the pay rate is written in exponent form, which payroll does not read as the "
     "number "
     "meant."},
    {"a stop that names its line already",
     [](ValuePlaces& p) { p.NoteCell(Value("4\x01"), kInput, "Sheet1", "E", 3); },
     Refused(Fault::InvisibleCharacter, "the hours", "4\x01").OnLine(7), "line 7 of C:\\in\\a.csv",
     "The value \"4[Ctrl-A]\" of the hours holds Ctrl-A" + kInvisible},
    {"another column than the stop names",
     [](ValuePlaces& p) { p.NoteCell(Value("1e3"), kInput, "Sheet1", "F", 3); },
     Refused(Fault::NumberNotCarried, "the hours", "1e3").At(Column("E")), "C:\\in\\a.csv",
     "The value \"1e3\" of the hours (column E) is written in exponent form, which payroll does not read as "
     "the "
     "number meant."},
    // Only what the import line could refuse is noted: an ordinary value is never found.
    {"an ordinary value", [](ValuePlaces& p) { p.NoteCell(Value("n/a"), kInput, "Sheet1", "E", 3); },
     Refused(Fault::NotANumber, "the hours", "n/a"), "C:\\in\\a.csv",
     "The value \"n/a\" of the hours is not a number."},
};

TEST(ValuePlaces, ARefusedValueIsNamedWhereItStandsInItsWorkbookOrSideFile) {
    for (const PlaceCase& c : kCases) {
        SCOPED_TRACE(c.name);
        ValuePlaces places;
        c.note(places);
        RunFailure failure = c.failure;
        places.Place(failure);
        const StopWords words = WordStop(failure, "ADP.csv", "C:\\in\\a.csv");
        EXPECT_EQ(words.where, c.where);
        EXPECT_EQ(words.what, c.what);
    }
}

// The test every cell read is put to: a value the import line could refuse (a comma, a double quote, a
// character that breaks a line, an exponent form, more than fifteen whole digits in a row; a number that
// shows in exponent form or with sixteen whole digits) against ordinary ones that only look near it.
TEST(ValuePlaces, OnlyAValueTheImportLineCouldRefuseIsNoted) {
    const std::pair<std::string_view, bool> texts[] = {
        {"", false},
        {"Quill, Mara", true},
        {"12\"", true},
        {"8.5\n", true},
        {std::string_view("a\0b", 3), true},
        {"\x7f", false},
        {"a\tb", false},  // a tab is carried
        {"1E+16", true},
        {"2.5d3", true},
        {"1e5", true},
        {"Dee 12", false},  // an exponent letter and a digit, but no exponent form
        {"12 Elm", false},
        {"E12", false},
        {"1234567890123456", true},      // sixteen digits in a row
        {"123456789012345", false},      // fifteen
        {"1234-5678-9012-3456", false},  // sixteen digits, no run of them
        {"SSN 0012345678901234", true},
        {"\xe9t\xe9 8", false},  // Windows-1252 letters
        // Texts longer than a few characters: what they hold is found wherever it stands in them.
        {"Regular hours for the week ending", false},
        {"ABCDEFGHIJKLMNOP,Q", true},  // a comma as the 17th character
        {"ABCDEFGHIJKLMNO\nP", true},  // a line break as the 16th
        {"Abcdefghijklmnopqrstuvwxyzabcd\"", true},
        {"Dept 12 Evening shift overtime", false},  // a digit, an "e" and a "d", and no number
        {"R01 Regular", false},
        {"  1.5e3", true},
        {"Employee 12345678901234567", true},  // seventeen digits in a row, past the 16th character
        {"Badge 1234 5678 9012 3456 7890", false},
        {"12345678901234567890", true},
    };
    for (const auto& [text, refused] : texts) {
        EXPECT_EQ(ValuePlaces::MayRefuse(text), refused) << text;
        EXPECT_EQ(ValuePlaces::MayRefuse(Value(text)), refused) << text;
    }
    const std::pair<double, bool> numbers[] = {
        {0, false},       {40, false},  {0.0001, false},          {0.00009, true},
        {-0.00009, true}, {1e15, true}, {999999999999999, false}, {-1e16, true},
        {-7.25, false}};
    for (const auto& [n, refused] : numbers) {
        EXPECT_EQ(ValuePlaces::MayRefuse(n), refused) << n;
        EXPECT_EQ(ValuePlaces::MayRefuse(Value(n)), refused) << n;
    }
    EXPECT_FALSE(ValuePlaces::MayRefuse(Value()));
}

// A run notes many values (a sheet of names written "Last, First" notes one in every row); the latest are
// kept, and a note is named by its own place whatever was noted before it: a cell after many lines of a side
// file, a line after many cells.
TEST(ValuePlaces, TheLatestNotesAreNamedByTheirOwnPlaceAfterManyOthers) {
    {
        ValuePlaces places;
        for (int line = 1; line <= 5000; ++line)
            places.NoteLine("Ann;1e3;H", kEmployees, "employee file", line);
        for (int row = 1; row <= 1000; ++row)
            places.NoteCell(Value("Quill, Mara"), kInput, "Sheet1", "A", row);
        places.NoteCell(Value("4\x01"), kInput, "Sheet1", "E", 1000);
        RunFailure hours = Refused(Fault::InvisibleCharacter, "the hours", "4\x01");
        places.Place(hours);
        const StopWords cell = WordStop(hours, "ADP.csv", "C:\\in\\a.csv");
        EXPECT_EQ(cell.where, "cell E1000 of the worksheet \"Sheet1\" in the workbook C:\\in\\hours.xlsx");
        EXPECT_EQ(cell.what, "The value \"4[Ctrl-A]\" of the hours holds Ctrl-A" + kInvisible);
        RunFailure rate = Refused(Fault::NumberNotCarried, "the pay rate", "1e3");
        places.Place(rate);
        EXPECT_EQ(WordStop(rate, "ADP.csv", "C:\\in\\a.csv").where,
                  "line 5000 of the employee file C:\\in\\Employee File.txt");
    }
    {
        ValuePlaces places;
        for (int row = 1; row <= 5000; ++row)
            places.NoteCell(Value("Quill, Mara"), kInput, "Sheet1", "A", row);
        for (int line = 1; line <= 1000; ++line)
            places.NoteField(Value("12\x01"
                                   "50"),
                             kRates, "pay-rate file", line);
        RunFailure rate = Refused(Fault::InvisibleCharacter, "the pay rate",
                                  "12\x01"
                                  "50");
        places.Place(rate);
        EXPECT_EQ(WordStop(rate, "ADP.csv", "C:\\in\\a.csv").where,
                  "line 1000 of the pay-rate file C:\\in\\PAYRJOBD.csv");
    }
}

}  // namespace
}  // namespace zentio::test
