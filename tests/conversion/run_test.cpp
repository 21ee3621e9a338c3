// The run entry's naming and refusals, the dispatch, the reader loops, InitFiles and the
// importer frame's tipped-employee rule.
#include "conversion/run.h"

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/registry.h"
#include "run_frame_fixture.h"

namespace zentio::test {
namespace {

// "ADP.CSV" differs from the system "ADP.csv" of the other tests only in its letter case, so this
// also pins that a name must match exactly. A name that no branch takes ends with one box and
// Ready false, and Dispatch reports NoMatch by its result instead of throwing.
TEST_F(RunFrameTest, NoBranchGivesTheNoMatchMessage) {
    Choose("ADP.CSV");
    EXPECT_EQ(Dispatch(ctx), DispatchResult::NoMatch);
    EXPECT_FALSE(state.Ready);
    ASSERT_EQ(prompts.Records().size(), 1u);
    EXPECT_EQ(prompts.Records()[0].text, "Must Choose a Time Clock system from the list");
    EXPECT_EQ(prompts.Records()[0].title, "Zentio");
}

// One row of window input with the path ImportFileName must build from it. An empty expected path
// means that no name can be given from the window alone.
struct NameCase {
    const char* system;
    const char* company;
    const char* location;
    const char* folder;
    const char* expected;
};

class ImportFileNameTest : public RunFrameTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ImportFileNameTest, NamesTheImportFile) {
    const NameCase& c = GetParam();
    Choose(c.system);
    state.Output_Path = c.folder;
    window.SetText("CoNum", c.company);
    window.SetText("LocNum", c.location);
    // The date is the same for every row, but only the Maitre'D name holds it, as mmddyyyy:
    // 12/1/2026 gives 12012026, with month and day filled to two digits.
    window.SetText("pdEndDate", "12/1/2026");
    EXPECT_EQ(ImportFileName(ctx), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ImportFileNameTest,
    ::testing::Values(NameCase{"ADP.csv", "123", "7", "C:\\out", "C:\\out\\123_7_ta.txt"},
                      NameCase{"ADP.csv", " 123", "", "C:\\out", "C:\\out\\123_ta.txt"},
                      NameCase{"ADP.csv", "123", "   ", "C:\\out", "C:\\out\\123_ta.txt"},
                      NameCase{"ADP.csv", "123", "", "C:\\", "C:\\\\123_ta.txt"},
                      NameCase{"Squirrel v3.2", "123", "RH", "C:\\out", "C:\\out\\123_RH_ta.txt"},
                      NameCase{"Maitre'D", "123", "", "C:\\out", "C:\\out\\Quendra Import 123 12012026 .txt"},
                      NameCase{"QsrSoft", "123", "", "C:\\out", ""},
                      NameCase{"Ampay", "123", "", "C:\\out", ""},
                      NameCase{"Ampay", "123", "4", "C:\\out", "C:\\out\\123_4_ta.txt"}));

// Both lambdas share `line`: the reader fills it and the importer takes it from there. The read
// that meets the end of the file must neither import the old line again nor count, so three lines
// give three imports, a result of 3 and a TCcount of 3.
TEST_F(RunFrameTest, ImportThenReadOnATextFilePassesTheLastLine) {
    const std::string path = WriteInput("t.txt", "one\r\ntwo\r\nthree\r\n");
    files.Open(1, path, OpenMode::Text);
    std::string line;
    std::vector<std::string> seen;
    const int64_t n = ImportThenRead(
        ctx, 1, [&] { return ReadLine(ctx, 1, line); }, [&] { seen.push_back(line); });
    EXPECT_EQ(n, 3);
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(state.TCcount, 3);
}

// The end of the file closes the last record as a line end would: "b,2" is imported and counted
// like "a,1". ReadFields fills the two values through the pointers it is given, so the importer
// must use them before the next read overwrites them.
TEST_F(RunFrameTest, ReadThenImportTakesALastRecordWithoutItsLineEnd) {
    const std::string path = WriteInput("f.csv", "a,1\r\nb,2");
    files.Open(1, path, OpenMode::Byte);
    Value name, hours;
    std::vector<std::string> seen;
    ReadThenImport(
        ctx, 1,
        [&] {
            return ReadFields(ctx, 1, {&name, &hours});
        },
        [&] { seen.push_back(name.Text() + "=" + hours.Text()); }, CountAt::AfterImport);
    EXPECT_EQ(seen, (std::vector<std::string>{"a=1", "b=2"}));
    EXPECT_EQ(state.TCcount, 2);
}

// A RunFailure thrown by an importer does not leave the loop as such: it is turned into one box
// and into state.stopped, and the caller sees DispatchLeft. No later record is imported, so r3 is
// not reached.
TEST_F(RunFrameTest, AFailureInTheImporterStopsTheRunNamingFileRecordAndLine) {
    const std::string path = WriteInput("f.csv", "h\r\nr1\r\nr2\r\nr3\r\n");
    files.Open(1, path, OpenMode::Byte);
    Choose("ADP.csv");
    std::string line;
    ReadLine(ctx, 1, line);  // heading
    int imported = 0;
    EXPECT_THROW(ReadThenImport(
                     ctx, 1, [&] { return ReadLine(ctx, 1, line); },
                     [&] {
                         if (line == "r2")
                             throw RunFailure(Fault::NotANumber).Subject("Reg Hours").Value("x");
                         ++imported;
                     }),
                 DispatchLeft);
    EXPECT_EQ(imported, 1);
    EXPECT_EQ(state.TCcount, 2);  // record 2 was counted before its importer failed
    // The stop names the line the record stands on, as an editor counts it (the heading is line 1).
    const std::string where = "line 3 of " + path;
    EXPECT_EQ(state.stopped.where, where);
    ASSERT_EQ(prompts.Records().size(), 1u);
    EXPECT_EQ(prompts.Records()[0].title, "Zentio - ADP.csv - Conversion stopped");
    EXPECT_NE(prompts.Records()[0].text.find(where), std::string::npos);
    EXPECT_NE(prompts.Records()[0].text.find("The value \"x\" of Reg Hours is not a number."),
              std::string::npos);
}

TEST_F(RunFrameTest, InitFilesNamesTheAuditTrailAndCreatesTheStreams) {
    Choose("ADP.csv");
    state.INFile = WriteInput("adp.csv", "x\r\n");
    state.Output_Path = folder + "\\out";  // its parent exists: it is created
    state.OUTFile = state.Output_Path + "\\123_7_ta.txt";
    window.SetText("CoNum", " 123");
    window.SetText("LocNum", "7 ");
    // A value left from an earlier run, to show that InitFiles resets the record: the employee
    // number must come out empty, and the earning code as "?". The company and the location are
    // typed with blanks, which must not reach the audit trail's name.
    ctx.rec.Employee_no = Value("stale");
    InitFiles(ctx);
    EXPECT_EQ(state.AuditFile, folder + "\\out\\Zentio_Audit_123_7.txt");
    EXPECT_TRUE(state.A.IsOpen());
    EXPECT_TRUE(state.B.IsOpen());
    EXPECT_TRUE(files.IsOpen(1));
    EXPECT_TRUE(ctx.rec.Employee_no.IsEmpty());
    EXPECT_EQ(ctx.rec.Earning_Code.Text(), "?");
    ReleaseRunFiles(ctx);
    EXPECT_FALSE(files.IsOpen(1));
    EXPECT_FALSE(state.A.IsOpen());
}

// Ready starts as true so that the test sees it cleared. The missing input must leave no trace in
// the folder: neither an empty missing.csv nor an import file may exist after the stop.
TEST_F(RunFrameTest, InitFilesNeverCreatesAMissingInputAndEndsTheRun) {
    Choose("ADP.csv");
    state.INFile = folder + "\\missing.csv";
    state.Output_Path = folder;
    state.OUTFile = folder + "\\123_ta.txt";
    state.Ready = true;
    window.SetText("CoNum", "123");
    EXPECT_THROW(InitFiles(ctx), DispatchLeft);
    EXPECT_FALSE(state.Ready);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "missing.csv"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "123_ta.txt"));
    ASSERT_EQ(prompts.Records().size(), 1u);
    EXPECT_EQ(prompts.Records()[0].text, "The input file was not found:\r" + state.INFile);
}

// OUTFile is empty and AuditFile still holds an older name, as a branch that names its files from
// the data finds them. InitFiles must leave both streams closed, since opening the audit trail
// here would create a file under the old name.
TEST_F(RunFrameTest, InitFilesCreatesNoStreamUnderANameThisRunDidNotSet) {
    Choose("Ampay");
    state.INFile = WriteInput("amp.csv", "x\r\n");
    state.Output_Path = folder;
    state.OUTFile.clear();  // the branch names it from the data
    state.AuditFile = folder + "\\Zentio_Audit_OLD.txt";
    window.SetText("CoNum", "123");
    InitFiles(ctx);
    EXPECT_FALSE(state.A.IsOpen());
    EXPECT_FALSE(state.B.IsOpen());
    EXPECT_FALSE(std::filesystem::exists(dir_ / "Zentio_Audit_OLD.txt"));
}

// By default a rate is tipped when it is strictly below the minimum wage, so 5.0 against 6.75 is
// and 6.75 is not. With AtOrBelow the equal rate counts too. If either side is empty or no number,
// the employee is not tipped; blanks around a number do no harm. The answer also picks the rows:
// WaitReg or Reg for regular hours, and "16" or OT for overtime.
TEST_F(RunFrameTest, TippedEmployeeRuleComparesOnlyNumbers) {
    struct Case {
        const char* minWage;
        Value rate;
        bool tipped;
    };
    const Case cases[] = {
        {"6.75", Value(5.0), true},  {"6.75", Value(6.75), false},     {"6.75", Value("7.10"), false},
        {"6.75", Value(), false},    {"6.75", Value("abc"), false},    {"", Value(2.13), false},
        {"abc", Value(2.13), false}, {" 6.75 ", Value(" 2.13"), true},
    };
    for (const Case& c : cases) {
        window.SetText("txtMinWage", c.minWage);
        EXPECT_EQ(IsTipped(ctx, c.rate), c.tipped) << c.minWage << " / " << c.rate.Text();
        EXPECT_EQ(RegRowFor(ctx, c.rate), c.tipped ? "WaitReg" : "Reg");
        EXPECT_EQ(OtRowFor(ctx, c.rate, {"15", "16"}), c.tipped ? "16" : "OT");
    }
    window.SetText("txtMinWage", "6.75");
    EXPECT_TRUE(IsTipped(ctx, Value(6.75), TipCompare::AtOrBelow));
}

// The line is still written when column 12 has no earning code, with "?" in the code's place and
// 8.0 formatted as 8.00. The flag is kept under the column's own number, so entry 12 is set and
// its neighbour 11 stays empty.
TEST_F(RunFrameTest, ColumnWithoutACodeIsWrittenWithAQuestionMarkAndFlagged) {
    Choose("ADP.csv");
    OpenStreams();
    ctx.rec.Reset();
    ctx.rec.Employee_no = 7.0;
    ColumnLine(ctx, 12, Value(8.0),
               "###.#0");  // no earning-code table: "E", "?", hours, shift " 1" (emptied by the writer)
    ReleaseStreams();
    EXPECT_EQ(Read("import.txt"), "\"7\",\"\",,,,E,?,,8.00,,,,,,,1,,,,,,,,,,,,,\r\n");
    EXPECT_EQ(state.missingCodeFlags[12], "X");
    EXPECT_EQ(state.missingCodeFlags[11], "");
}

// Blanks around a field are dropped, a comma inside quotes does not cut, and two commas in a row
// give an empty field. The six commas of this line therefore make five fields, one comma being
// text in "b,c" and... the rest separators.
TEST(SplitFields, CutsALineByTheDelimitedRules) {
    const std::vector<Field> f = SplitFields(R"(a, "b,c" ,  d ,,"e")");
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[0].text, "a");
    EXPECT_EQ(f[1].text, "b,c");
    EXPECT_TRUE(f[1].quoted);
    EXPECT_EQ(f[2].text, "d");
    EXPECT_EQ(f[3].text, "");
    EXPECT_EQ(f[4].text, "e");
}

}  // namespace
}  // namespace zentio::test
