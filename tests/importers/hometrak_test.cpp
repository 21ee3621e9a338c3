// HomeTrak details the scenario files do not show: the progress label, and that a total takes the name of its
// first record and groups rates by their trimmed text.
#include "conversion/dispatch.h"
#include "conversion/run_frame_fixture.h"
#include "conversion/writers.h"

namespace zentio::test {
namespace {

// Run puts this line ahead of the records, so a test passes only data rows, each with these
// sixteen columns in this order.
constexpr const char* kHeading =
    "Emp Num,Status,Client,Employee Name,Hours,Visit Date,Start,End,Service,Payor,Units,Bill Rate,Bill Amt,"
    "Pay Rate,Pay Amt,Pay Type\r\n";

class HomeTrakTest : public RunFrameTest {
  protected:
    // The boxes, the chosen system and the file paths are all set before Dispatch, and EndRun
    // comes before the return, so a test reads import.txt only after the run has ended.
    DispatchResult Run(const std::string& records) {
        window.SetText("txtReg", "01");
        window.SetText("txtRegDE", "E");
        window.SetText("txtMiscText", "80");
        Choose("HomeTrak");
        state.INFile = WriteInput("hometrak.csv", kHeading + records);
        state.Output_Path = folder;
        state.OUTFile = folder + "\\import.txt";
        DispatchResult result = Dispatch(ctx);
        EndRun(result == DispatchResult::Normal);
        return result;
    }
};

TEST_F(HomeTrakTest, ATotalTakesTheFirstRecordsNameAndTrimmedRateAndTheLabelEndsWithDone) {
    ASSERT_EQ(Run("101,A,C1,Quill- Mara,4,d,,,v,,0,0,0,15,0,Regular\r\n"
                  "101,A,C1,Quill- M.,4,d,,,v,,0,0,0,\" 15 \",0,Regular\r\n"),
              DispatchResult::Normal);
    // Both rows share employee 101 and, once trimmed, rate 15, so 4 + 4 gives one line of 8.00
    // hours; 01 and E come from the txtReg and txtRegDE boxes.
    EXPECT_EQ(Read("import.txt"), "\"101\",\"Quill, Mara\",,,,E,01,15.00,8.00,,,,,,,1,,,,,,,,,,,,,\r\n");
    // Counts the two records read, not the single line written.
    EXPECT_EQ(state.TCcount, 2);
    EXPECT_EQ(window["lblStatus"].caption, "Done!");
    EXPECT_TRUE(window["lblStatus"].visible);
}

TEST_F(HomeTrakTest, AnEmptyInputAfterTheHeadingWritesNothingAndShowsDone) {
    ASSERT_EQ(Run(""), DispatchResult::Normal);
    // Read also gives "" here, so no heading or blank line may reach the output.
    EXPECT_EQ(Read("import.txt"), "");
    EXPECT_EQ(state.TCcount, 0);
    EXPECT_EQ(window["lblStatus"].caption, "Done!");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "E02_Exception.txt"));
}

}  // namespace
}  // namespace zentio::test
