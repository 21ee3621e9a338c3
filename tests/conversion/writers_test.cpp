// The import line, its audit lines and the writer's drop rules.
#include "conversion/writers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>

#include "importers/reader_tables.h"
#include "run_frame_fixture.h"

namespace zentio::test {
namespace {

// One row of the writer's table. WriteOutputRecTest prepares a record, lets the row change it
// through set, writes it once and compares both output files with line and audit.
struct LineCase {
    const char* name;
    const char* system;
    // Runs after the shared defaults are in place, so a row states just what differs from them. It
    // also gets the window, because the old and new format options are read from there and not
    // from the record.
    std::function<void(OutputRec&, MainWindow&)> set;
    const char* line;   // expected import line without CR LF; nullptr: no line
    // The "|" stands for the CR LF between the two audit lines; the blank after it belongs to the
    // second line. A dropped record has an empty text here, since it must leave no audit trail
    // either.
    const char* audit;  // expected audit lines joined with "|"
};

// The record starts as the run leaves it after InitFiles, with employee 12, code E/01.
const LineCase kLines[] = {
    {"hours line", "ADP.csv", [](OutputRec& r, MainWindow&) { r.Hours = Value("8.00"); },
     R"("12","",,,,E,01,,8.00,,,,,,,1,,,,,,,,,,,,,)",
     "Emp_no: 12, Emp_Name: , Dept: , Shift: | E01 - 8.00 Hours"},
    {"amount line", "ADP.csv", [](OutputRec& r, MainWindow&) { r.Amount = Value("12.50"); },
     R"("12","",,,,E,01,,,,,,,,12.50,1,,,,,,,,,,,,,)",
     "Emp_no: 12, Emp_Name: , Dept: , Shift: | E01 - 12.50 Dollars"},
    {"zero hours with empty amount is written", "ADP.csv",
     [](OutputRec& r, MainWindow&) { r.Hours = Value("0"); }, R"("12","",,,,E,01,,0,,,,,,,1,,,,,,,,,,,,,)",
     "Emp_no: 12, Emp_Name: , Dept: , Shift: | E01 - 0 Hours"},
    {"both zero", "ADP.csv",
     [](OutputRec& r, MainWindow&) {
         // A zero counts the same as a number and as the text "0.00". Unlike the row above, where
         // an empty amount lets the zero hours through, two zeros drop the record.
         r.Hours = 0.0;
         r.Amount = Value("0.00");
     },
     nullptr, ""},
    {"both round to zero", "ADP.csv",
     [](OutputRec& r, MainWindow&) {
         // The zero test works on the rounded value: 0.004 becomes 0.00 at two decimals, so
         // together with the zero amount nothing is left to import.
         r.Hours = 0.004;
         r.Amount = Value("0");
     },
     nullptr, ""},
    {"0.005 is not zero", "ADP.csv",
     [](OutputRec& r, MainWindow&) {
         // The counterpart of 0.004: this value no longer rounds to zero, so the record stays. The
         // line carries 0.005 itself, which shows that the rounding serves the drop test and does
         // not change what is written.
         r.Hours = 0.005;
         r.Amount = Value("0");
     },
     R"("12","",,,,E,01,,0.005,,,,,,0,1,,,,,,,,,,,,,)",
     "Emp_no: 12, Emp_Name: , Dept: , Shift: | E01 - 0.005 Hours"},
    {"a computed number is written in its 15-digit text", "ADP.csv",
     [](OutputRec& r, MainWindow&) { r.Hours = 45.3 - 40.0; }, R"("12","",,,,E,01,,5.3,,,,,,,1,,,,,,,,,,,,,)",
     "Emp_no: 12, Emp_Name: , Dept: , Shift: | E01 - 5.3 Hours"},
    {"a read number is cut to 15 digits", "ADP.csv",
     [](OutputRec& r, MainWindow&) { r.Amount = 8.1234567890123456; },
     R"("12","",,,,E,01,,,,,,,,8.12345678901235,1,,,,,,,,,,,,,)",
     "Emp_no: 12, Emp_Name: , Dept: , Shift: | E01 - 8.12345678901235 Dollars"},
    {"both empty carries nothing", "ADP.csv", [](OutputRec&, MainWindow&) {}, nullptr, ""},
    {"x with blanks is not exported", "ADP.csv",
     [](OutputRec& r, MainWindow&) {
         // The code is compared without its blanks and without regard to case. The hours are set
         // to 8 so that the code alone can be the reason for the drop.
         r.Earning_Code = Value(" x ");
         r.Hours = 8.0;
     },
     nullptr, ""},
    {"eWorks exports x", "eWorks",
     [](OutputRec& r, MainWindow&) {
         // The same record as in the row above, so the system alone makes the difference. The
         // blanks around the code are ignored for the drop test but kept in the line and in the
         // audit.
         r.Earning_Code = Value(" x ");
         r.Hours = 8.0;
     },
     R"("12","",,,,E, x ,,8,,,,,,,1,,,,,,,,,,,,,)",
     "Emp_no: 12, Emp_Name: , Dept: , Shift: | E x  - 8 Hours"},
    {"XX is a code", "ADP.csv",
     [](OutputRec& r, MainWindow&) {
         // The drop rule compares the whole code, so a code that merely begins with X must still
         // be exported.
         r.Earning_Code = Value("XX");
         r.Hours = 8.0;
     },
     R"("12","",,,,E,XX,,8,,,,,,,1,,,,,,,,,,,,,)", "Emp_no: 12, Emp_Name: , Dept: , Shift: | EXX - 8 Hours"},
    {"shift 1 with a blank is emptied", "ADP.csv",
     [](OutputRec& r, MainWindow&) {
         // The blank is ignored when the shift is compared with 1. The shift is then empty in the
         // import line and in the audit line, so the emptying happens before either is built.
         r.Shift = Value(" 1");
         r.Hours = 8.0;
     },
     R"("12","",,,,E,01,,8,,,,,,,1,,,,,,,,,,,,,)", "Emp_no: 12, Emp_Name: , Dept: , Shift: | E01 - 8 Hours"},
    {"shift 00 is emptied", "ADP.csv",
     [](OutputRec& r, MainWindow&) {
         r.Shift = Value("00");
         r.Hours = 8.0;
     },
     R"("12","",,,,E,01,,8,,,,,,,1,,,,,,,,,,,,,)", "Emp_no: 12, Emp_Name: , Dept: , Shift: | E01 - 8 Hours"},
    {"shift 2 keeps its blank", "ADP.csv",
     [](OutputRec& r, MainWindow&) {
         // Blanks are trimmed for the comparison only: a shift that is kept goes out as it stands,
         // here as " 2" in field 5 and in the audit.
         r.Shift = Value(" 2");
         r.Hours = 8.0;
     },
     R"("12","",,, 2,E,01,,8,,,,,,,1,,,,,,,,,,,,,)",
     "Emp_no: 12, Emp_Name: , Dept: , Shift:  2| E01 - 8 Hours"},
    {"comma in a name stays, quote becomes a blank", "ADP.csv",
     [](OutputRec& r, MainWindow&) {
         // The name is written between quotes, so a comma inside it cannot split the field, while
         // a quote would end it early. Each quote becomes one blank, which gives two blanks after
         // the comma. The audit is plain text and keeps the name unchanged.
         r.Employee_Name = Value("Doe, \"Jo\"");
         r.Hours = 8.0;
     },
     R"("12","Doe,  Jo ",,,,E,01,,8,,,,,,,1,,,,,,,,,,,,,)",
     "Emp_no: 12, Emp_Name: Doe, \"Jo\", Dept: , Shift: | E01 - 8 Hours"},
    {"comma in another field becomes a blank", "ADP.csv",
     [](OutputRec& r, MainWindow&) {
         // The department is written without quotes, so its comma would push the later fields one
         // place to the right. The audit line has no such fields and shows 4,1.
         r.Department = Value("4,1");
         r.Hours = 8.0;
     },
     R"("12","",4 1,,,E,01,,8,,,,,,,1,,,,,,,,,,,,,)",
     "Emp_no: 12, Emp_Name: , Dept: 4,1, Shift: | E01 - 8 Hours"},
    {"employee number as written, audit without leading zeros", "ADP.csv",
     [](OutputRec& r, MainWindow&) {
         // The import line must keep the leading zeros of a number held as text; the audit shows
         // the number behind it, 123.
         r.Employee_no = Value("000123");
         r.Hours = 8.0;
     },
     R"("000123","",,,,E,01,,8,,,,,,,1,,,,,,,,,,,,,)",
     "Emp_no: 123, Emp_Name: , Dept: , Shift: | E01 - 8 Hours"},
    {"employee number read as the text 123: the audit shows it as it stands", "ADP.csv",
     [](OutputRec& r, MainWindow&) {
         r.Employee_no = Value("123");
         r.Hours = 8.0;
     },
     R"("123","",,,,E,01,,8,,,,,,,1,,,,,,,,,,,,,)",
     "Emp_no: 123, Emp_Name: , Dept: , Shift: | E01 - 8 Hours"},
    {"employee number read as the text 0 shows empty in the audit", "ADP.csv",
     [](OutputRec& r, MainWindow&) {
         // The import line still carries the 0. Only the audit treats a zero employee number as
         // none.
         r.Employee_no = Value("0");
         r.Hours = 8.0;
     },
     R"("0","",,,,E,01,,8,,,,,,,1,,,,,,,,,,,,,)", "Emp_no: , Emp_Name: , Dept: , Shift: | E01 - 8 Hours"},
    {"employee number read as the text 12.5: the audit shows the whole number, halves away from zero",
     "ADP.csv",
     [](OutputRec& r, MainWindow&) {
         // The import line keeps 12.5, while the audit rounds it to 13. Rounding halves to the
         // even neighbour would give 12, so the row pins down the direction.
         r.Employee_no = Value("12.5");
         r.Hours = 8.0;
     },
     R"("12.5","",,,,E,01,,8,,,,,,,1,,,,,,,,,,,,,)",
     "Emp_no: 13, Emp_Name: , Dept: , Shift: | E01 - 8 Hours"},
    {"employee number 0 shows empty in the audit", "ADP.csv",
     [](OutputRec& r, MainWindow&) {
         // The same outcome as for the text 0 above: the audit rule looks at the value and not at
         // how it is held.
         r.Employee_no = 0.0;
         r.Hours = 8.0;
     },
     R"("0","",,,,E,01,,8,,,,,,,1,,,,,,,,,,,,,)", "Emp_no: , Emp_Name: , Dept: , Shift: | E01 - 8 Hours"},
    {"B2W writes the date parts", "B2W",
     [](OutputRec& r, MainWindow&) {
         // The year is a number, but month and day are texts: as a number, 04 would lose its zero.
         // The three parts land in fields 10 to 12, right after the hours.
         r.CvYear = 2020.0;
         r.CvMonth = Value("04");
         r.CvDay = Value("22");
         r.Hours = 8.0;
     },
     R"("12","",,,,E,01,,8,2020,04,22,,,,1,,,,,,,,,,,,,)",
     "Emp_no: 12, Emp_Name: , Dept: , Shift: | E01 - 8 Hours"},
    {"other systems leave the date parts empty", "ADP.csv",
     [](OutputRec& r, MainWindow&) {
         // The same date parts as in the B2W row, so the chosen system alone decides whether
         // fields 10 to 12 are filled.
         r.CvYear = 2020.0;
         r.CvMonth = Value("04");
         r.CvDay = Value("22");
         r.Hours = 8.0;
     },
     R"("12","",,,,E,01,,8,,,,,,,1,,,,,,,,,,,,,)", "Emp_no: 12, Emp_Name: , Dept: , Shift: | E01 - 8 Hours"},
    {"old format: team in field 23", "ADP.csv",
     [](OutputRec& r, MainWindow& w) {
         // The team follows the 1 of field 16 after seven commas, which makes it field 23. Six
         // empty fields come after it, so the line keeps its 29 fields.
         w.SetValue("optOldFormat", 1);
         r.Team = Value("T9");
         r.Hours = 8.0;
     },
     R"("12","",,,,E,01,,8,,,,,,,1,,,,,,,T9,,,,,,)",
     "Emp_no: 12, Emp_Name: , Dept: , Shift: | E01 - 8 Hours"},
    {"new format: team in field 29", "ADP.csv",
     [](OutputRec& r, MainWindow& w) {
         // Here thirteen commas separate the team from the 1 of field 16, which makes it field 29,
         // the last one. Field 23 stays empty, so the team is written once.
         w.SetValue("optNewFormat", 1);
         r.Team = Value("T9");
         r.Hours = 8.0;
     },
     R"("12","",,,,E,01,,8,,,,,,,1,,,,,,,,,,,,,T9)",
     "Emp_no: 12, Emp_Name: , Dept: , Shift: | E01 - 8 Hours"},
};

class WriteOutputRecTest : public RunFrameTest, public ::testing::WithParamInterface<LineCase> {
  protected:
    // Returns a reference into the run context, so what a row sets is what WriteOutputRec(ctx)
    // reads.
    OutputRec& rec() { return ctx.rec; }
};

TEST_P(WriteOutputRecTest, WritesTheLineAndItsAuditOrDropsIt) {
    const LineCase& c = GetParam();
    Choose(c.system);
    OpenStreams();
    // The order matters: the reset comes first, then the defaults, then the row's own changes, so
    // that a row can replace the employee number or the code.
    rec().Reset();
    rec().Employee_no = 12.0;
    rec().Earning_Code = Value("01");
    c.set(rec(), window);
    WriteOutputRec(ctx);
    // The streams are released before the files are read, because output still held in a buffer
    // would be missing from the comparison.
    ReleaseStreams();
    std::string audit = Read("audit.txt");
    // Turns the file into the table's form: "A\r\nB\r\n" becomes "A|B|", and the next line takes
    // off the last "|". The loop ends because the replacement contains no CR LF.
    for (size_t p; (p = audit.find("\r\n")) != std::string::npos;) audit.replace(p, 2, "|");
    // The check for an empty text is needed for dropped records: pop_back on an empty string is
    // undefined.
    if (!audit.empty()) audit.pop_back();
    if (c.line) {
        EXPECT_EQ(Read("import.txt"), std::string(c.line) + "\r\n");
        EXPECT_EQ(state.RecCount, 1);
    } else {
        // A dropped record must leave no trace in the import file and must not be counted, or the
        // summary would report more records than the file holds.
        EXPECT_EQ(Read("import.txt"), "");
        EXPECT_EQ(state.RecCount, 0);
    }
    EXPECT_EQ(audit, c.audit);
}

INSTANTIATE_TEST_SUITE_P(Lines, WriteOutputRecTest, ::testing::ValuesIn(kLines), [](const auto& info) {
    std::string n = info.param.name;
    // GoogleTest does not accept blanks or punctuation in these names, so "0.005 is not zero"
    // becomes "0_005_is_not_zero". Names must also be unique, so two rows may not differ in
    // punctuation alone. The cast is needed because isalnum is undefined for negative char values.
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

// Hours, amounts and pay rates that the import cannot carry as the number meant stop the run (the record is
// named by the loop that catches the failure); the line is not written. Values that can be written stay as
// they are.
TEST_F(RunFrameTest, NumbersInExponentFormOrWithMoreThan15WholeDigitsAreRefused) {
    state.ChosenTC = "ADP.csv";
    OpenStreams();
    constexpr const char* kExponent =
        "is written in exponent form, which payroll does not read as the number meant.";
    constexpr const char* kDigits = "is not a number of at most 15 whole digits, as payroll reads them.";
    // A text in exponent form names its form. A number of more than 15 whole digits (thousands separators
    // aside) says how many payroll reads, also where its text shows it in exponent form (a number read from
    // a workbook cell, 1E+16): its digits are what payroll cannot read, however it shows. Such a number is
    // quoted in plain digits, its 15 significant digits with zeros after them, up to 20 whole digits; past
    // that as a spreadsheet shows it. A very small number shows in exponent form only.
    const struct {
        Value value;
        // The value as the message quotes it. For 12345678901234567 the 15 significant digits are
        // 123456789012346, rounded up, and two zeros fill the lost places: 12345678901234600. A
        // text is quoted exactly as it was given.
        const char* shown;
        const char* why;
    } refused[] = {
        {Value(1e308), "1E+308", kDigits},
        {Value(1e20), "1E+20", kDigits},
        {Value(1e15), "1000000000000000", kDigits},
        {Value(-2e16), "-20000000000000000", kDigits},
        {Value(12345678901234567.0), "12345678901234600", kDigits},
        {Value(1000000000000000.5), "1000000000000000", kDigits},
        {Value(12345678901234567890.0), "12345678901234600000", kDigits},
        {Value(-99999999999999990000.0), "-1E+20", kDigits},
        {Value(1e-20), "1E-20", kExponent},
        {Value("1e3"), "1e3", kExponent},
        {Value("1234567890123456"), "1234567890123456", kDigits},
        {Value("-$1,234,567,890,123,456.00"), "-$1,234,567,890,123,456.00", kDigits},
    };
    for (const auto& [value, shown, why] : refused) {
        for (const char* field : {"hours", "amount", "pay rate"}) {
            // Clears what the previous field's turn left behind, so that a refusal comes from the
            // field under test.
            ctx.rec.Reset();
            const std::string name = field;
            // A record with a pay rate but neither hours nor amount carries nothing to import, so
            // 8 hours accompany the rate. For the amount the next line empties them again, leaving
            // the amount alone in the record.
            ctx.rec.Hours = name == "hours" ? value : Value("8");
            if (name == "amount") ctx.rec.Hours = Value();
            ctx.rec.Amount = name == "amount" ? value : Value();
            ctx.rec.PayRate = name == "pay rate" ? value : Value();
            try {
                WriteOutputRec(ctx);
                // Reached only when the write did not throw, so a value that slips through is
                // reported with its field and the loop goes on.
                ADD_FAILURE() << "written: " << TextOf(value) << " as the " << field;
            } catch (const RunFailure& e) {
                EXPECT_EQ(std::string(e.what()),
                          "The value \"" + std::string(shown) + "\" of the " + name + " " + why);
            }
        }
    }
    // A refusal must come before the record is counted; otherwise the count would include lines
    // that are not in the file.
    EXPECT_EQ(state.RecCount, 0);
    // Values at the edge of what is accepted: 15 whole digits, where leading zeros, sign, dollar
    // sign and decimals do not count, the small number 0.0001 that still shows in plain form, and
    // a text that is no number.
    for (const Value& fine :
         {Value(999999999999999.0), Value(123456789012345.5), Value("0000000000000000008.00"), Value("n/a"),
          Value(0.0001), Value("-$999999999999999.99")}) {
        ctx.rec.Reset();
        ctx.rec.Amount = fine;
        EXPECT_NO_THROW(WriteOutputRec(ctx)) << fine.Text();
    }
    ReleaseStreams();
    // The refused values have left nothing in the file. No employee or code was set, hence the
    // empty quotes and the "?" in field 7. 123456789012345.5 is cut to 15 significant digits and
    // so reads 123456789012346, while texts pass unchanged.
    EXPECT_EQ(Read("import.txt"),
              "\"\",\"\",,,,E,?,,,,,,,,999999999999999,1,,,,,,,,,,,,,\r\n"
              "\"\",\"\",,,,E,?,,,,,,,,123456789012346,1,,,,,,,,,,,,,\r\n"
              "\"\",\"\",,,,E,?,,,,,,,,0000000000000000008.00,1,,,,,,,,,,,,,\r\n"
              "\"\",\"\",,,,E,?,,,,,,,,n/a,1,,,,,,,,,,,,,\r\n"
              "\"\",\"\",,,,E,?,,,,,,,,0.0001,1,,,,,,,,,,,,,\r\n"
              "\"\",\"\",,,,E,?,,,,,,,,-$999999999999999.99,1,,,,,,,,,,,,,\r\n");
}

TEST_F(RunFrameTest, ShiftRuleEmptiesTheRecordsShiftForLaterLines) {
    Choose("ADP.csv");
    OpenStreams();
    ctx.rec.Reset();
    ctx.rec.Shift = Value("1");
    ctx.rec.Hours = 8.0;
    WriteOutputRec(ctx);
    // The writer changes the caller's record and not just the line. A loop that writes several
    // lines from one record must set the shift again if a later line needs it.
    EXPECT_TRUE(ctx.rec.Shift.IsEmpty());
}

TEST_F(RunFrameTest, TheSameRecordTwiceGivesTwoLinesAndFourAuditLines) {
    Choose("ADP.csv");
    OpenStreams();
    ctx.rec.Reset();
    ctx.rec.Hours = 8.0;
    WriteOutputRec(ctx);
    // Writing neither clears the record nor filters repeats: a second call gives a second line, a
    // second count and two more audit lines.
    WriteOutputRec(ctx);
    ReleaseStreams();
    EXPECT_EQ(state.RecCount, 2);
    std::string audit = Read("audit.txt");
    EXPECT_EQ(std::count(audit.begin(), audit.end(), '\n'), 4);
}

TEST_F(RunFrameTest, ManagementLinesGoToTheSecondFileWithoutDateOrState) {
    Choose("eWorks");  // even eWorks does not export X to the second file
    OpenStreams();
    ctx.rec.Reset();
    ctx.rec.Employee_no = 5.0;
    ctx.rec.Earning_Code = Value("X");
    ctx.rec.Hours = 8.0;
    WriteOutputRecOther(ctx);
    // The X was dropped here although WriteOutputRec exports it for eWorks, so the exception
    // belongs to the main file alone.
    EXPECT_EQ(state.RecCount, 0);
    Choose("B2W");
    // There is no reset in between: employee 5 and the 8 hours stay from the first call, and only
    // the code changes to one that is exported.
    ctx.rec.Earning_Code = Value("07");
    // B2W would write the year to the main file. Year and state are filled here so that their
    // absence from the line means something.
    ctx.rec.CvYear = 2020.0;
    ctx.rec.State = Value("NY");
    WriteOutputRecOther(ctx);
    ReleaseStreams();
    EXPECT_EQ(Read("other.txt"), "\"5\",\"\",,,,E,07,,8,,,,,,,1,,,,,,,,,,,,,\r\n");
    EXPECT_EQ(Read("import.txt"), "");
    // Both writers share the audit file and RecCount. The import file stays empty, yet the audit
    // shows this line and the count is 1.
    EXPECT_EQ(Read("audit.txt"), "Emp_no: 5, Emp_Name: , Dept: , Shift: \r\n E07 - 8 Hours\r\n");
    EXPECT_EQ(state.RecCount, 1);
}

TEST_F(RunFrameTest, AWriteWithoutAnImportFileFailsInsteadOfLosingTheLine) {
    Choose("ADP.csv");
    // OpenStreams is left out on purpose, so there is a path but no open file. The path is set
    // because the failure has to report it.
    state.OUTFile = "C:\\out\\123_ta.txt";
    ctx.rec.Reset();
    ctx.rec.Hours = 8.0;
    try {
        WriteOutputRec(ctx);
        ADD_FAILURE() << "the line was written without an import file";
    } catch (const RunFailure& f) {
        // The stop names the import file the line was for, not the input file the loop reads.
        EXPECT_EQ(f.fault(), Fault::OutputNotWritten);
        EXPECT_EQ(f.facts().file, "C:\\out\\123_ta.txt");
        EXPECT_EQ(f.facts().role, "output file");
    }
    // The count goes up only for a line that was written.
    EXPECT_EQ(state.RecCount, 0);
}

TEST_F(RunFrameTest, SummaryLinesPerSystem) {
    state.TCcount = 3;
    state.RecCount = 0;
    state.OUTFile = "C:\\out\\123_ta.txt";
    state.AuditFile = "C:\\out\\Zentio_Audit_123.txt";
    Choose("Digital Dining");
    EXPECT_EQ(
        RunSummary(ctx),
        "Import from Digital Dining Complete.\r\r3 Digital Dining records processed.\r0 Corvantis records "
        "created.\r\r\rThe file is now ready for import into Corvantis.\r\rC:\\out\\123_ta.txt\r\rAn audit "
        "trail of the input transactions has also been prepared:\r\rC:\\out\\Zentio_Audit_123.txt\r\rAny "
        "employees with multiple departments have been prepared for your review: \r\rDD_Employee_Check.txt");
    Choose("HomePro");
    // HomePro keeps a total of its own in the run state, and the summary adds a line for it.
    state.Fields<HomeProTotal>().TotHomeProHours = 41.5;
    EXPECT_NE(RunSummary(ctx).find("\r41.5 hours converted.\r"), std::string::npos);
    Choose("ADP.csv");
    // Filling stopped turns the summary into that of a stopped run. Its three texts are the place,
    // the cause and the advice, and they appear in the message in that order around the NOT ready
    // sentence.
    state.stopped = {"line 4 of C:\\in\\adp.csv", "The file ends after 5 of the 11 fields of a record.",
                     "The file looks incomplete: export it again, then run the conversion again."};
    const std::string s = RunSummary(ctx);
    // The search is for "now ready" because the stop message itself contains "NOT ready for
    // import"; a shorter search text would match there.
    EXPECT_EQ(s.find("now ready for import"), std::string::npos);
    // The stop line says where, what and what to do.
    EXPECT_NE(
        s.find("The conversion stopped at line 4 of C:\\in\\adp.csv. The file ends after 5 of the 11 fields "
               "of a record. The file is NOT ready for import into Corvantis. The file looks incomplete: "
               "export it again, then run the conversion again."),
        std::string::npos);
    // A stopped run offers no file: it names the files it removed.
    EXPECT_EQ(s.find("has also been prepared"), std::string::npos);
    // OUTFile is still set in the state, so the summary has to leave the path out by itself. It
    // may appear again only in the list of removed files, tested next.
    EXPECT_EQ(s.find("C:\\out\\123_ta.txt"), std::string::npos);
    state.removedOutputs = {"C:\\out\\123_ta.txt", "C:\\out\\Zentio_Audit_123.txt"};
    EXPECT_NE(RunSummary(ctx).find(
                  "no incomplete import file is left:\r\rC:\\out\\123_ta.txt\rC:\\out\\Zentio_Audit_"
                  "123.txt\r"),
              std::string::npos);
}

// A number a line carries is written with 15 significant digits and without trailing zeros (a sum such as
// 0.1 + 0.2 reads 0.3). Between 0.0001 and 10^15 that is the plain %.15g text: hours and amounts of a few
// decimals, the doubles next to them (a sum's last bit off), and numbers of more digits than a double keeps.
TEST(NumberWritten, FifteenSignificantDigitsInThePlainNotation) {
    // The reference text comes from the C library, independent of the code under test.
    const auto printed = [](double d) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.15g", d);
        return std::string(buf);
    };
    std::vector<double> values = {8.5,
                                  0.25,
                                  -0.075,
                                  0.1 + 0.2,
                                  45.3 - 40,
                                  0.0001,
                                  0.00012345,
                                  99999999.99999999,
                                  1234567.891,
                                  1.0 / 3.0,
                                  2.0 / 3.0,
                                  -1e-4,
                                  12.345678901234567,
                                  999999999999999.5,
                                  0.1 + 0.7,
                                  1e-4 * 3};
    // A fixed seed gives the same values in each run, so a reported difference can be reproduced.
    std::mt19937_64 random(20261217);
    constexpr double kTens[] = {1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    for (int i = 0; i < 200000; ++i) {
        // A decimal of up to 15 digits and 1 to 9 decimals, and the doubles on either side of it.
        const auto digits = static_cast<int>(1 + random() % 15);
        // The bound is at most 10^15, below 2^53, so the whole number is held exactly. With 4
        // digits, 1234 divided by 100 gives 12.34.
        const auto n = static_cast<double>(random() % static_cast<uint64_t>(std::pow(10.0, digits)));
        double d = n / kTens[random() % 9];
        if (random() % 2 == 0) d = -d;
        values.push_back(d);
        // The neighbouring doubles stand for sums whose last bit is off; they must still be
        // written as the short decimal.
        values.push_back(std::nextafter(d, 1e300));
        values.push_back(std::nextafter(d, -1e300));
        // Any double of the range.
        values.push_back(
            std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 90) - 80));
    }
    int checked = 0, differing = 0;
    for (const double d : values) {
        const double a = std::fabs(d);
        // Whole numbers and values outside 0.0001 to 10^15 do not follow the plain rule tested
        // here. The random doubles above reach beyond both ends, so many of them are skipped.
        if (a < 1e-4 || a >= 1e15 || d == std::trunc(d)) continue;
        ++checked;
        const std::string want = printed(d);
        // 999999999999999.5 from the list comes here: at 15 digits it rounds up to 1e+15, for
        // which TextOf writes a capital E.
        if (want.find('e') != std::string::npos) {
            // Rounded up to 10^15: the legacy text's exponent form.
            EXPECT_EQ(TextOf(Value(d)), d < 0 ? "-1E+15" : "1E+15") << want;
            continue;
        }
        if (TextOf(Value(d)) != want || NumberText(d) != want) {
            // The first five differences are printed and the rest only counted, so one broken rule
            // does not flood the log.
            if (++differing <= 5)
                ADD_FAILURE() << want << " written as " << TextOf(Value(d)) << ", " << NumberText(d);
        }
    }
    // Guards the filter above: if it skipped nearly everything, the test would pass without having
    // compared much. About 800,000 values go in.
    EXPECT_GT(checked, 500000);
    EXPECT_EQ(differing, 0);
}

// Hours, amounts and rates that a system's own rule tests before the writer sees them: a text that is no
// number only because of its commas, or in exponent form, stops there, quoted as it stands; a text that is
// no number at all, or a number by its thousands separators, is left to the rule.
TEST(NumberFieldForm, CommasPayrollCannotReadAndExponentFormsStopOtherTextIsLeftToTheRule) {
    const std::string kComma = " holds a comma, which no number of the import file can carry.";
    const std::string kExponent =
        " is written in exponent form, which payroll does not read as the number meant.";
    // Where both faults apply, as in "1,5e3", the comma is the one reported. Misplaced separators
    // such as "1,23,456" count as commas and not as thousands groups.
    const struct {
        const char* text;
        std::string why;
    } refused[] = {
        {"12,34", kComma},  {"0,5", kComma},    {"1,2345", kComma},     {"1,23,456", kComma},
        {",5", kComma},     {"5,", kComma},     {"12.5,", kComma},      {"1.234,50", kComma},
        {"$12,34", kComma}, {"-12,34", kComma}, {"1,5e3", kComma},      {" 12,34 ", kComma},
        {"1e3", kExponent}, {"2e2", kExponent}, {"-2.5E-1", kExponent},
    };
    for (const auto& [text, why] : refused) {
        try {
            RequireNumberFieldForm(Value(text), "the hours");
            ADD_FAILURE() << "passed: " << text;
        } catch (const RunFailure& e) {
            // The quote keeps the text as given, including the outer blanks of " 12,34 ", so the
            // user can find it in the input.
            EXPECT_EQ(std::string(e.what()), "The value \"" + std::string(text) + "\" of the hours" + why);
        }
    }
    for (const char* left : {"TOTAL", "TOTAL 1,234", "Hours,Reg", "Hours, Reg", "12, 5", "(12,34)", "1,2x",
                             ",", "", "   ", "x2.5", "8.5", "1,234.50", "12,345", "1,500", "$1,234,567.00"}) {
        EXPECT_NO_THROW(RequireNumberFieldForm(Value(left), "the hours")) << left;
        // The stricter check for compared numbers must let the same texts through, so that a
        // heading such as "TOTAL 1,234" reaches the system's own rule.
        EXPECT_NO_THROW(RequireComparableNumber(Value(left), "the rate")) << left;
    }
    EXPECT_NO_THROW(RequireNumberFieldForm(Value(12.34), "the hours"));
}

// A value compared as a number: the refusals above, and more whole digits than payroll reads, each quoting
// the value as written (never as the number reformatted).
TEST(NumberFieldForm, AComparedNumberOfMoreThan15WholeDigitsStopsAsWritten) {
    // "12\x01.5" shows that an invisible character is made readable in the message, as [Ctrl-A];
    // quoted raw, it could not be seen.
    const struct {
        const char* text;
        const char* message;
    } refused[] = {
        {"1000000000000000",
         "The value \"1000000000000000\" of the rate is not a number of at most 15 whole digits, as payroll "
         "reads them."},
        {"1,000,000,000,000,000.00",
         "The value \"1,000,000,000,000,000.00\" of the rate is not a number of at most 15 whole digits, as "
         "payroll reads them."},
        {"12,5",
         "The value \"12,5\" of the rate holds a comma, which no number of the import file can carry."},
        {"12\x01.5",
         "The value \"12[Ctrl-A].5\" of the rate holds Ctrl-A, an invisible character that no line of the "
         "import "
         "file can carry."},
    };
    for (const auto& [text, message] : refused) {
        try {
            RequireComparableNumber(Value(text), "the rate");
            ADD_FAILURE() << "passed: " << text;
        } catch (const RunFailure& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
    // The limit counts whole digits only: decimals, leading zeros, the sign and proper thousands
    // separators do not use up any of the 15.
    for (const char* fine : {"999999999999999.99", "0000000000000000012.50", "12.5", "-999,999,999,999,999"})
        EXPECT_NO_THROW(RequireComparableNumber(Value(fine), "the rate")) << fine;
}

}  // namespace
}  // namespace zentio::test
