// Aloha details the scenario files do not show: a second run in the same window holds only its own
// cross-reference entries, the tables take every line of a long file and every job of an employee, a
// cross-reference file that is missing is not created; and, across the Aloha reports, what a line in the
// middle of the data means, records written over two lines, where only the end of the data stops a run, and
// where a stop points: the line that holds the value, the end of a file without its closing line.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "conversion/dispatch.h"
#include "conversion/run_frame_fixture.h"
#include "conversion/temporary_drive_c.h"
#include "conversion/writers.h"

namespace zentio::test {
namespace {

// A report run of the tests below: the system, its cross-reference file (name and lines; no name for a
// system that asks for none), the report.
struct ReportRun {
    const char* system;
    const char* xrefName;
    const char* xref;
    std::string input;
};

class AlohaTest : private TemporaryDriveC, public RunFrameTest {
  protected:
    AlohaTest() : TemporaryDriveC("aloha") {
        window.SetText("CoNum", "123");
        window.SetText("txtMinWage", "6.75");
        for (const auto& [box, text] : {std::pair{"txtRegDE", "E"},
                                        {"txtReg", "01"},
                                        {"txtOTDE", "E"},
                                        {"txtOT", "02"},
                                        {"txtWaitOTDE", "E"},
                                        {"txtWaitOT", "04"},
                                        {"txtHolDE", "E"},
                                        {"txtHol", "08"}})
            window.SetText(box, text);
    }

    // One run of `system` over `input`; the cross-reference file's name is answered with `xrefName` (none is
    // given for a system that asks for no name: leave it empty).
    DispatchResult Run(const std::string& system, const std::string& input, const std::string& xrefName) {
        Choose(system);
        state.INFile = WriteInput("input.txt", input);
        window.SetText("CvInputFile", state.INFile);
        state.Output_Path = folder;
        state.OUTFile = folder + "\\import.txt";
        state.stopped = {};
        state.TCcount = 0;
        if (!xrefName.empty()) prompts.Push(xrefName);
        DispatchResult result = Dispatch(ctx);
        EndRun(result == DispatchResult::Normal);
        return result;
    }

    // A report run: its cross-reference file written where it names one, then the run.
    DispatchResult Run(const ReportRun& run) {
        if (*run.xrefName) WriteInput(run.xrefName, run.xref);
        return Run(run.system, run.input, run.xrefName);
    }

    // The codes of the rows the report tests below write.
    void MoreCodes() {
        window.SetValue("chkBr", 0);  // no branch
        for (const auto& [box, text] : {std::pair{"txtWaitRegDE", "E"},
                                        {"txtWaitReg", "03"},
                                        {"txtTipsDE", "E"},
                                        {"txtTips", "11"},
                                        {"txtCCtipDE", "E"},
                                        {"txtCCtip", "15"}})
            window.SetText(box, text);
    }

    // An "Aloha v6" file: the header line, then one "B" line per chain (from position 15).
    static std::string V6File(std::initializer_list<std::string> chains) {
        std::string s = "A0017EN00201z\r\n";
        for (const std::string& c : chains) s += "B0030001230041" + c + "\r\n";
        return s;
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const PromptRecord& r : prompts.Records())
            if (r.kind == PromptRecord::Kind::Message) out.push_back(r.text);
        return out;
    }
};

TEST_F(AlohaTest, ASecondRunHoldsOnlyTheCrossReferenceEntriesItLoaded) {
    window.SetValue("chkBr", 1);
    const std::string input = V6File({"018RP0000350 z"});
    WriteInput("first.txt", "RP,D,30\r\nQX,E,31\r\n");
    WriteInput("second.txt", "QX,E,31\r\n");

    ASSERT_EQ(Run("Aloha v6", input, "first.txt"), DispatchResult::Normal);
    EXPECT_EQ(Read("import.txt"), "\"000123\",\"\",,,,D,30,,3.50,,,,,,,1,,,,,,,,,,,,,\r\n");
    EXPECT_TRUE(Messages().empty());

    // The entry RP of the first file is gone: the code is reported and the line carries "?".
    ASSERT_EQ(Run("Aloha v6", input, "second.txt"), DispatchResult::Normal);
    EXPECT_EQ(Read("import.txt"), "\"000123\",\"\",,,,E,?,,3.50,,,,,,,1,,,,,,,,,,,,,\r\n");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Code: RP not found in xRef file."});
}

TEST_F(AlohaTest, ALongCrossReferenceFileIsReadToItsEnd) {
    window.SetValue("chkBr", 1);
    // 60 entries; the code of the chain is entry 55.
    std::string xref;
    for (int i = 1; i <= 60; ++i)
        xref += i == 55 ? "R5,E,77\r\n" : "C" + std::to_string(i) + ",E," + std::to_string(100 + i) + "\r\n";
    WriteInput("long.txt", xref);
    ASSERT_EQ(Run("Aloha v6", V6File({"018R50000100 z"}), "long.txt"), DispatchResult::Normal);
    EXPECT_EQ(Read("import.txt"), "\"000123\",\"\",,,,E,77,,1.00,,,,,,,1,,,,,,,,,,,,,\r\n");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(AlohaTest, AnEmployeeWithManyJobsGetsAllOfThemAndLateCrossReferenceLinesCount) {
    // 30 cross-reference lines, 27 jobs of one employee: the last job's name is on line 30. No branch.
    window.SetValue("chkBr", 0);
    std::string xref;
    for (int j = 1; j <= 30; ++j) xref += "Job" + std::to_string(j) + "=D" + std::to_string(j) + "\r\n";
    WriteInput("jobs.txt", xref);
    std::string report = "***  Ana Ruiz  Emp # 1 ***\r\n";
    std::string expected;
    for (int j = 4; j <= 30; ++j) {
        report += "Total Job" + std::to_string(j) + ":\r\n,,,,,\"9.00\",\"1.00\",,,,,,,,\r\n";
        expected +=
            "\"\",\"Ana Ruiz\",,,,E,01,9.00,1.00,,,,,,,1,D" + std::to_string(j) + ",,,,,,,123456789,,,,,\r\n";
    }
    report += "TTL Emp Ana Ruiz\r\n,,,\r\n,,,123-45-6789\r\n";
    ASSERT_EQ(Run("Aloha v6.2.27", report, "jobs.txt"), DispatchResult::Normal);
    EXPECT_EQ(Read("import.txt"), expected);
    EXPECT_EQ(state.TCcount, 27);
}

TEST_F(AlohaTest, AMissingCrossReferenceFileStopsTheRunAndIsNotCreated) {
    for (const char* system : {"Aloha v6", "Aloha v6.2", "Aloha v6.2.12", "Aloha v6.2.27"}) {
        SCOPED_TRACE(system);
        EXPECT_EQ(Run(system, V6File({"0120000100 z"}), "absent.txt"), DispatchResult::LeftEarly);
        EXPECT_FALSE(std::filesystem::exists(dir_ / "absent.txt"));
        EXPECT_EQ(state.stopped.where, "the cross-reference file " + folder + "\\absent.txt");
        EXPECT_EQ(Read("import.txt"), "");
    }
}

// ---- records and lines of the Aloha reports ----

// The stop message of the last run: the text of the last message box shown.
std::string StopMessage(const std::vector<std::string>& messages) {
    return messages.empty() ? std::string() : messages.back();
}

// Seven heading lines, as the reports that begin with them have them.
const std::string kSevenHeadings = "H1\r\nH2\r\nH3\r\nH4\r\nH5\r\nH6\r\nH7\r\n";

TEST_F(AlohaTest, ARecordWrittenOverTwoLinesIsOneRecord) {
    MoreCodes();
    struct Case {
        ReportRun run;
        std::string expected;
    };
    const Case cases[] = {
        // 14 fields: the line ends after the regular hours, the next line holds the other seven.
        {{"Aloha v5.3.13", "", "",
          kSevenHeadings + "1234,Quill Mara,000-12-3456,11/30/2026,COOK,8.00,6.00\r\n"
                           "0.00,0.00,6.00,48.00,0.00,,\r\n"
                           "TOTALS:,,,,,,6.00,,0.00,,,0.00,,\r\n"},
         "\"1234\",\"Quill Mara\",COOK,COOK,,E,01,8.00,6.00,,,,,,,1,,,,,,,,000123456,,,,,\r\n"},
        // 14 fields, every record beginning with "0": the employee's record breaks after the rate.
        {{"Aloha Labor Scheduler (5.3.19)", "", "",
          "L1\r\nL2\r\nL3\r\nL4\r\nL5\r\nL6\r\n0,SUMMARY,,,,,,,,,,,,\r\nEmp,Name\r\n,,\r\n,,\r\n"
          "0,1234,Quill Mara ,,,,,2.13\r\n23.79,1.25,,15.50,,\r\n"},
         "\"1234\",\"Quill Mara\",,,,E,01,2.13,23.79,,,,,,,1,,,,,,,,,,,,,\r\n"
         "\"1234\",\"Quill Mara\",,,,E,02,2.13,1.25,,,,,,,1,,,,,,,,,,,,,\r\n"
         "\"1234\",\"Quill Mara\",,,,E,11,2.13,,,,,,,15.50,1,,,,,,,,,,,,,\r\n"},
        // 17 fields: the employee total breaks after its total hours.
        {{"Aloha v5.3.46", "jobs.txt", "Server,20\r\n",
          kSevenHeadings +
              "0,101,\"Quill, Mara\",12/1/2026,Server,S1,9:00,17:00,2.13,8.00,0,8.00,17.04,0,5.00,0,0\r\n"
              "0,TTL Emp 101,,,,,,,,,,,,,,,\r\n"
              "0,,,,,,,,2.13,8.00,0,8.00\r\n17.04,0,5.00,0,0\r\n"},
         "\"101\",\"Quill, Mara\",20,,,E,01,2.13,8.00,,,,,,,1,,,,,,,,,,,,,\r\n"
         "\"101\",\"Quill, Mara\",20,,,E,11,2.13,,,,,,,5.00,1,,,,,,,,,,,,,\r\n"},
        // 11 fields: the batch record breaks after the overtime hours.
        {{"Aloha v6.5.44", "", "",
          "Co Code,Batch ID,File #,Temp Dept,Reg Hours,O/T Hours,Earnings 3 Code,Earnings 3 Amount,Memo "
          "Code,Memo Amount,Temp Rate\r\n"
          "ABC,1,2870,200,40.00,2.50\r\nT,15.25,,,9.00\r\n"},
         "\"2870\",\"\",200,,,E,01,9.00,40,,,,,,,1,1,,,,,,,,,,,,\r\n"
         "\"2870\",\"\",200,,,E,02,9.00,2.5,,,,,,,1,1,,,,,,,,,,,,\r\n"
         "\"2870\",\"\",200,,,E,11,9.00,,,,,,,15.25,1,1,,,,,,,,,,,,\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run.system);
        ASSERT_EQ(Run(c.run), DispatchResult::Normal) << StopMessage(Messages());
        EXPECT_EQ(Read("import.txt"), c.expected);
    }
}

TEST_F(AlohaTest, ARecordThatEndsInsideALineStopsTheRunNamingTheLine) {
    MoreCodes();
    // Each report has one record holding a field more than a record has; read on, that field would begin
    // the next record and shift every record after it.
    struct Case {
        ReportRun run;
        int line;    // the line of that record
        int fields;  // the fields of a record
    };
    const Case cases[] = {
        {{"Aloha v5.3.13", "", "",
          kSevenHeadings +
              "1234,Quill Mara,000-12-3456,11/30/2026,COOK,8.00,6.00,0.00,0.00,6.00,48.00,0.00,,\r\n"
              ",,,11/30/2026,BAR,8.00,2.00,0.00,0.00,2.00,16.00,0.00,,,X\r\n"
              "TOTALS:,,,,,,8.00,,0.00,,,0.00,,\r\n"},
         9,
         14},
        {{"Aloha Labor Scheduler (5.3.19)", "", "",
          "L1\r\nL2\r\nL3\r\nL4\r\nL5\r\nL6\r\n0,Labor,,,,,,,,,,,,\r\n"
          "0,1111,Early Entry,,,,,8.00,9.00,0,,0,,,X\r\n0,SUMMARY,,,,,,,,,,,,\r\n"},
         8,
         14},
        {{"Aloha v5.3.46", "jobs.txt", "Server,20\r\n",
          kSevenHeadings +
              "0,101,Quill Mara,12/1/2026,Server,S1,9:00,17:00,2.13,8.00,0,8.00,17.04,0,5.00,0,0\r\n"
              "0,TTL Emp 101,,,,,,,,,,,,,,,,X\r\n0,,,,,,,,2.13,8.00,0,8.00,17.04,0,5.00,0,0\r\n"},
         9,
         17},
        {{"Aloha v6.5.44", "", "",
          "Co Code,Batch ID,File #,Temp Dept,Reg Hours,O/T Hours,Earnings 3 Code,Earnings 3 Amount,Memo "
          "Code,Memo Amount,Temp Rate\r\n"
          "ABC,1,2870,200,40.00,,,,,,9.00,X\r\nABC,1,2871,200,8.00,,,,,,9.00\r\n"},
         2,
         11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run.system);
        ASSERT_EQ(Run(c.run), DispatchResult::LeftEarly);
        EXPECT_EQ(state.stopped.where, "line " + std::to_string(c.line) + " of " + state.INFile);
        EXPECT_EQ(state.stopped.what, "The line holds more after field " + std::to_string(c.fields) +
                                          ", the last field of its record: \",X\".");
        EXPECT_EQ(Read("import.txt"), "");
    }
}

TEST_F(AlohaTest, ATotalsLineInTheMiddleThatEndsEarlyGivesTheValuesItReaches) {
    MoreCodes();
    struct Case {
        ReportRun run;
        std::string expected;
    };
    const Case cases[] = {
        // Rate 2.13 and regular hours 4.00, nothing after them; HOST's full line follows (rate 8.00: OT).
        {{"Aloha v6.2.12", "jobs.txt", "SERVER=10\r\n",
          "*** Emp 1234   Quill, Mara    ***\r\nTotal SERVER:\r\n,,,,,2.13,4.00\r\n"
          "Total HOST:\r\n,,,,,8.00,5.00,,,1.00,,,,2.00,3.00\r\n"},
         "\"1234\",\"Quill Mara\",,,,E,01,2.13,4.00,,,,,,,1,10,,,,,,,,,,,,\r\n"
         "\"1234\",\"Quill Mara\",,,,E,01,8.00,5.00,,,,,,,1,,,,,,,,,,,,,\r\n"
         "\"1234\",\"Quill Mara\",,,,E,02,8.00,1.00,,,,,,,1,,,,,,,,,,,,,\r\n"
         "\"1234\",\"Quill Mara\",,,,E,15,,,,,,,,2.00,1,,,,,,,,,,,,,\r\n"
         "\"1234\",\"Quill Mara\",,,,E,11,,,,,,,,3.00,1,,,,,,,,,,,,,\r\n"},
        // Rate 2.13 (below the minimum wage: W-Reg) and regular hours 4.00; the job name is the department.
        {{"Aloha v6.7.38", "", "",
          "***  Quill, Mara  Emp # 1234 ***,,,,,,,,,,,,,,\r\nTotal Server:,,,,,,,,,,,,,,\r\n,,,,2.13,4.00\r\n"
          "TTL Emp 1234,,,,,,,,,,,,,,\r\n,,,,,,,,,,,,,,\r\n,,,123-45-6789,,,,,,,,,,,\r\n"},
         "\"1234\",\"Quill, Mara\",Server,,,E,03,2.13,4.00,,,,,,,1,,,,,,,,,,,,,\r\n"},
        // Fixed columns: SERVER's figures line ends at position 144, one before the end of the regular hours'
        // column (134-145), and holds no overtime or tips; BAR's full line follows.
        {{"Aloha WGL", "", "",
          "Aloha WGL Labor Report\r\n*** Emp 001234 Quill Mara\r\nTotal SERVER:\r\n" + std::string(122, ' ') +
              "8.00" + std::string(14, ' ') + "5.00\r\nTotal BAR:\r\n" + std::string(122, ' ') + "9.00" +
              std::string(15, ' ') + "2.00" + std::string(37, ' ') + "0" + std::string(56, ' ') +
              "0\r\n   End of Report\r\n"},
         "\"001234\",\"\",,,,E,01,8.00,5.00,,,,,,,1,,,,,,,,,,,,,\r\n"
         "\"001234\",\"\",,,,E,01,9.00,2.00,,,,,,,1,,,,,,,,,,,,,\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run.system);
        ASSERT_EQ(Run(c.run), DispatchResult::Normal) << StopMessage(Messages());
        EXPECT_EQ(Read("import.txt"), c.expected);
    }
}

TEST_F(AlohaTest, AReportThatEndsAfterAJobTotalStopsTheRun) {
    // Each report ends right after a job total line (the per-job layouts also after blank lines that may
    // stand before a totals line): the job's totals never came. The stop names the end of the file, after its
    // last line.
    struct Case {
        ReportRun run;
        int lastLine;
    };
    const Case cases[] = {
        {{"Aloha v6.2.12", "jobs.txt", "SERVER=10\r\n",
          "*** Emp 1234   Quill, Mara    ***\r\nTotal SERVER:\r\n,,,,,8.00,5.00,,,,,,,,\r\nTotal BAR:\r\n ,, "
          "\r\n"},
         5},
        {{"Aloha v6.2.27", "jobs.txt", "SERVER=10\r\n",
          "***  Kim Oh  Emp # 3001 ***,,,,,,,,,,,,,,\r\nTotal BAR:,,,,,,,,,,,,,,\r\n"},
         2},
        {{"Aloha v5.3.17", "jobs.txt", "SERVER=10\r\n",
          "***  Tomas Reyburn  Emp # 2870 ***,,,,,,,,,,,,,\r\nTotal BAR:,,,,,,,,,,,,,\r\n"},
         2},
        {{"Aloha v6.7.38", "", "",
          "***  Quill, Mara  Emp # 1234 ***,,,,,,,,,,,,,,\r\nTotal BAR:,,,,,,,,,,,,,,\r\n"},
         2},
        // The line after the job total is empty: the file ends after it.
        {{"Aloha v5.3.20", "Vanterlow_XRef.txt", "SERVER=10\r\n",
          "*** Emp 1234   Quill, Mara    ***\r\nTotal BAR:\r\n\r\n"},
         3},
        {{"Aloha WGL", "", "", "Aloha WGL Labor Report\r\n*** Emp 001234 Quill Mara\r\nTotal BAR:\r\n"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run.system);
        WriteInput(*c.run.xrefName ? c.run.xrefName : "unused.txt", c.run.xref);
        // "Aloha v5.3.20" reads its cross-reference file by its fixed name and asks for none.
        const bool asks = *c.run.xrefName && std::string_view(c.run.system) != "Aloha v5.3.20";
        ASSERT_EQ(Run(c.run.system, c.run.input, asks ? c.run.xrefName : ""), DispatchResult::LeftEarly);
        EXPECT_EQ(state.stopped.where, "the end of " + state.INFile + ", after its last line (line " +
                                           std::to_string(c.lastLine) + ")");
        EXPECT_EQ(state.stopped.what,
                  "The file ends after the job total line of BAR, before the job's totals line.");
        EXPECT_EQ(Read("import.txt"), "");
    }
}

TEST_F(AlohaTest, AnHoursOrAmountValueThatIsNoNumberStopsTheRunNamingIt) {
    MoreCodes();
    struct Case {
        ReportRun run;
        int line;          // the line that holds the value
        std::string what;  // the value and its field, as the stop names them
    };
    const Case cases[] = {
        {{"Aloha v6.2", "jobs.txt", "SERVER=10\r\n",
          "*** Emp 1234   Quill, Mara    ***\r\nTotal SERVER:\r\n,,,8.00,abc,,,1.00,,,,2.00\r\n"},
         3,
         "The value \"abc\" of the regular hours (field 5) is not a number."},
        {{"Aloha v6.2.27", "jobs.txt", "SERVER=10\r\n",
          "***  Kim Oh  Emp # 3001 ***,,,,,,,,,,,,,,\r\nTotal SERVER:,,,,,,,,,,,,,,\r\n"
          ",,,,,8.00,5.00,,,8h,,,,,\r\n"},
         3,
         "The value \"8h\" of the overtime hours (field 10) is not a number."},
        {{"Aloha v5.3.17", "jobs.txt", "SERVER=10\r\n",
          "***  Tomas Reyburn  Emp # 2870 ***,,,,,,,,,,,,,\r\nTotal SERVER:,,,,,,,,,,,,,\r\n"
          ",,,,8.00,5.00,,,,,,,n/a,2.00\r\n"},
         3,
         "The value \"n/a\" of the CC tips (field 13) is not a number."},
        {{"Aloha v6.7.38", "", "",
          "***  Quill, Mara  Emp # 1234 ***,,,,,,,,,,,,,,\r\nTotal Server:,,,,,,,,,,,,,,\r\n"
          ",,,,8.00,5.00,,,,,,,,six,\r\n"},
         3,
         "The value \"six\" of the tips (field 14) is not a number."},
        {{"Aloha v5.3.46", "jobs.txt", "Server,20\r\n",
          kSevenHeadings +
              "0,101,Quill Mara,12/1/2026,Server,S1,9:00,17:00,2.13,8.00,0,8.00,17.04,0,5.00,0,0\r\n"
              "0,TTL Emp 101,,,,,,,,,,,,,,,\r\n0,,,,,,,,2.13,8.00,0,8.00,17.04,0,n/a,0,0\r\n"},
         10,
         "The value \"n/a\" of the declared tips (field 15) is not a number."},
        {{"Aloha v5.3.26", "", "",
          "SUMMARY\r\nH1\r\nH2\r\nH3\r\n1234,2.13,8.00,abc,0,0,0,0,x\r\nTOTALS,,8.00,0,0,0,0,0,\r\n"},
         5,
         "The value \"abc\" of the overtime hours (field 4) is not a number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run.system);
        ASSERT_EQ(Run(c.run), DispatchResult::LeftEarly);
        EXPECT_EQ(state.stopped.where, "line " + std::to_string(c.line) + " of " + state.INFile);
        EXPECT_EQ(state.stopped.what, c.what);
        EXPECT_EQ(Read("import.txt"), "");
    }
}

TEST_F(AlohaTest, ANumberLineThatTheEndOfTheDataCutStopsTheRun) {
    MoreCodes();
    // The employee's jobs are written at the number line: the last line, without its line end, must hold the
    // whole social security number.
    const ReportRun runs[] = {
        {"Aloha v6.2.27", "jobs.txt", "SERVER=10\r\n",
         "***  Kim Oh  Emp # 3001 ***,,,,,,,,,,,,,,\r\nTotal "
         "SERVER:,,,,,,,,,,,,,,\r\n,,,,,8.00,5.00,,,,,,,,\r\n"
         "TTL Emp Kim Oh,,,,,,,,,,,,,,\r\n,,,,,,,,,,,,,,\r\n,,,"},
        {"Aloha v5.3.17", "jobs.txt", "SERVER=10\r\n",
         "***  Tomas Reyburn  Emp # 2870 ***,,,,,,,,,,,,,\r\nTotal SERVER:,,,,,,,,,,,,,\r\n"
         ",,,,8.00,5.00,,,,,,,,\r\nTTL Emp Tomas Reyburn,,,,,,,,,,,,,\r\n,,,,,,,,,,,,,\r\n,,123-4"},
    };
    const char* why[] = {"The file ends after 3 of the 4 fields of the line with the social security number.",
                         "The file ends inside the social security number (field 3)."};
    for (size_t i = 0; i < std::size(runs); ++i) {
        SCOPED_TRACE(runs[i].system);
        WriteInput(runs[i].xrefName, runs[i].xref);
        ASSERT_EQ(Run(runs[i].system, runs[i].input, runs[i].xrefName), DispatchResult::LeftEarly);
        EXPECT_EQ(state.stopped.where, "line 6 of " + state.INFile);
        EXPECT_EQ(state.stopped.what, why[i]);
        EXPECT_EQ(Read("import.txt"), "");
    }
    // The same line with its line end was written so: the SSN is empty and the job is written.
    ASSERT_EQ(Run("Aloha v6.2.27",
                  "***  Kim Oh  Emp # 3001 ***,,,,,,,,,,,,,,\r\nTotal SERVER:,,,,,,,,,,,,,,\r\n"
                  ",,,,,8.00,5.00,,,,,,,,\r\nTTL Emp Kim Oh,,,,,,,,,,,,,,\r\n,,,,,,,,,,,,,,\r\n,,,\r\n",
                  "jobs.txt"),
              DispatchResult::Normal);
    EXPECT_EQ(Read("import.txt"), "\"\",\"Kim Oh\",,,,E,01,8.00,5.00,,,,,,,1,10,,,,,,,,,,,,\r\n");
}

// ---- where a stop points ----

// The eight heading lines of the v12 reports.
const std::string kEightHeadings = kSevenHeadings + "H8\r\n";

TEST_F(AlohaTest, AFaultNamesTheLineThatHoldsIt) {
    MoreCodes();
    // A value on a line the record's reading reached after its first: the totals line after a job total, or
    // the second line of a record read over two lines.
    struct Case {
        ReportRun run;
        int line;          // the line that holds the value
        std::string what;  // the value, as the stop names it
    };
    const Case cases[] = {
        // The totals line (5) after the job total (4).
        {{"Aloha v6.5.42", "", "",
          "Labor Report v6.5.42,,,\r\n***  Quill Mara,,,\r\n"
          "1234,\"Quill, Mara\",11/30/2026,HOST,4,10:00,18:00,8.00,8.00,0.00,8.00,17.04,0,0\r\n"
          "Total HOST:,,,\r\n,,,,,,,8.00,n/a,,,,,\r\nTOTALS:,,,\r\n"},
         5,
         "The value \"n/a\" of the regular hours (field 9) is not a number."},
        // The figures line (4) after the job total (3).
        {{"Aloha WGL", "", "",
          "Aloha WGL Labor Report\r\n*** Emp 001234 Quill Mara\r\nTotal BAR:\r\n" + std::string(122, ' ') +
              "9.00" + std::string(15, ' ') + "2.00" + std::string(35, ' ') + "n/a\r\n   End of Report\r\n"},
         4,
         "The value \"n/a\" of the overtime hours (characters 172-183) is not a number."},
        // The totals record runs over lines 11 and 12; its regular hours (field 8) stand on line 12.
        {{"Aloha v12.3.57", "", "",
          kEightHeadings + "*** Emp 1234 Quill Mara ***,\r\nTotal SERVER:,\r\n,,,,,,2.13\r\n"
                           "\"1,250.00\",1.25,,,,15.00,\r\n"},
         12,
         "The value \"1,250.00\" of the hours (field 1) holds a comma, which no number of the import file "
         "can "
         "carry."},
        // The record runs over lines 8 and 9; its regular hours (field 7) stand on line 9.
        {{"Aloha v5.3.13", "", "",
          kSevenHeadings +
              "1234,Quill Mara,000-12-3456,11/30/2026,COOK,8.00\r\n"
              "\"1,250.00\",0.00,0.00,6.00,48.00,0.00,,\r\nTOTALS:,,,,,,6.00,,0.00,,,0.00,,\r\n"},
         9,
         "The value \"1,250.00\" of Hrs (field 1) holds a comma, which no number of the import file can "
         "carry."},
        // The employee total runs over lines 10 and 11: its declared tips, field 15 of the record, are the
        // third field of line 11.
        {{"Aloha v5.3.46", "jobs.txt", "Server,20\r\n",
          kSevenHeadings +
              "0,101,Quill Mara,12/1/2026,Server,S1,9:00,17:00,2.13,8.00,0,8.00,17.04,0,5.00,0,0\r\n"
              "0,TTL Emp 101,,,,,,,,,,,,,,,\r\n0,,,,,,,,2.13,8.00,0,8.00\r\n17.04,0,n/a,0,0\r\n"},
         11,
         "The value \"n/a\" of the declared tips (field 3) is not a number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run.system);
        ASSERT_EQ(Run(c.run), DispatchResult::LeftEarly);
        EXPECT_EQ(state.stopped.where, "line " + std::to_string(c.line) + " of " + state.INFile);
        EXPECT_EQ(state.stopped.what, c.what);
        EXPECT_EQ(Read("import.txt"), "");
    }
}

TEST_F(AlohaTest, AMissingClosingLineIsNamedAtTheEndOfTheFile) {
    // The report's last line (5) is a totals line; "TOTALS:" never comes, with or without a line end after
    // that line.
    const std::string report =
        "Labor Report v6.5.42,,,\r\n***  Quill Mara,,,\r\n"
        "1234,\"Quill, Mara\",11/30/2026,HOST,4,10:00,18:00,8.00,8.00,0.00,8.00,17.04,0,0\r\n"
        "Total HOST:,,,\r\n,,,,,,,8.00,5.00,1.00,6.00,46.00,0,0";
    for (const std::string& input : {report + "\r\n", report}) {
        SCOPED_TRACE(input.ends_with("\n") ? "with its line end" : "without its line end");
        ASSERT_EQ(Run("Aloha v6.5.42", input, ""), DispatchResult::LeftEarly);
        EXPECT_EQ(state.stopped.where, "the end of " + state.INFile + ", after its last line (line 5)");
        EXPECT_EQ(state.stopped.what, "The file ends without its closing line \"TOTALS:\".");
        EXPECT_EQ(Read("import.txt"), "");
    }
}

TEST_F(AlohaTest, ALineBreakAndPaddingAreCalledSo) {
    MoreCodes();
    struct Case {
        ReportRun run;
        std::string what;  // the stop at the report's totals line, line 3
    };
    const Case cases[] = {
        // A quoted value that does not close on its line holds a line break (the next line begins with its
        // closing quote): no number cut at a comma.
        {{"Aloha v6.2.27", "jobs.txt", "SERVER=10\r\n",
          "***  Kim Oh  Emp # 3001 ***,,,,,,,,,,,,,,\r\nTotal SERVER:,,,,,,,,,,,,,,\r\n"
          ",,,,,\"9.00\",\"5.00\r\n\",,,,,,,,\r\n"},
         "The value \"5.00[line break]\" of field 7 holds a line break."},
        {{"Aloha v6.2", "jobs.txt", "SERVER=10\r\n",
          "*** Emp 1234   Quill, Mara    ***\r\nTotal SERVER:\r\n,,,8.00,\"5.00\r\n\",,,1.00,,,,2.00\r\n"},
         "The value \"5.00[line break]\" of field 5 holds a line break."},
        // The empty fields a spreadsheet program pads after the tips, which these reports read to the end of
        // the line (v6.2) or by their width (v6.2.12, v6.2.27).
        {{"Aloha v6.2", "jobs.txt", "SERVER=10\r\n",
          "*** Emp 1234   Quill, Mara    ***\r\nTotal SERVER:\r\n,,,5.00,8.10,,,1.50,,,,40.18,,\r\n"},
         "The line holds empty fields after field 12, the last field of its record: \",,\"."},
        {{"Aloha v6.2.12", "jobs.txt", "SERVER=10\r\n",
          "*** Emp 1234   Quill, Mara    ***\r\nTotal SERVER:\r\n"
          ",,,,,2.13,23.79,50.67,3.20,1.25,4.00,25.04,54.67,15.50,298.76,,\r\n"},
         "The line holds empty fields after field 15, the last field of its record: \",,\"."},
        {{"Aloha v6.2.27", "jobs.txt", "SERVER=10\r\n",
          "***  Kim Oh  Emp # 3001 ***,,,,,,,,,,,,,,\r\nTotal SERVER:,,,,,,,,,,,,,,\r\n"
          ",,,,,\"9.00\",\"5.00\",,,,,,,,\"2.00\",,\r\n"},
         "The line holds empty fields after field 15, the last field of its record: \",,\"."},
        // One more column after the tips.
        {{"Aloha v6.2.12", "jobs.txt", "SERVER=10\r\n",
          "*** Emp 1234   Quill, Mara    ***\r\nTotal SERVER:\r\n,,,,,2.13,23.79,,,1.25,,,,15.50,2.76,X\r\n"},
         "The line holds more after field 15, the last field of its record: \",X\"."},
        // Tips written with a thousands comma and no quotes are no padding: the value is read whole, and the
        // import line cannot carry its comma; the stop names them as the report's own stops name the tips.
        {{"Aloha v6.2", "jobs.txt", "SERVER=10\r\n",
          "*** Emp 1234   Quill, Mara    ***\r\nTotal SERVER:\r\n,,,5.00,8.10,,,1.50,,,,1,040.18\r\n"},
         "The value \"1,040.18\" of the tips (field 12) holds a comma, which no number of the import file "
         "can "
         "carry."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run.system + (": " + c.what));
        ASSERT_EQ(Run(c.run), DispatchResult::LeftEarly);
        EXPECT_EQ(state.stopped.where, "line 3 of " + state.INFile);
        EXPECT_EQ(state.stopped.what, c.what);
        EXPECT_EQ(Read("import.txt"), "");
    }
}

}  // namespace
}  // namespace zentio::test
