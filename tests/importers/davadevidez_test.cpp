// "Davadevidez" reads its job cross-reference "DavadEvidez_XRef.txt" from the folder of the input-file box:
// a missing one stops the run and is not created there, and each run reads the file anew.
#include <filesystem>

#include "conversion/dispatch.h"
#include "conversion/run_frame_fixture.h"
#include "conversion/writers.h"

namespace zentio::test {
namespace {

// Fixture for both tests: Run fills the boxes and hands the report to the system, while each test
// decides beforehand whether a cross-reference file is in the folder. The tests then compare the
// dispatch result, the stop texts and the import file.
class DavadevidezTest : public RunFrameTest {
  protected:
    DispatchResult Run(const std::string& report) {
        for (const auto& [box, text] : {std::pair{"txtReg", "REG"},
                                        {"txtRegDE", "E"},
                                        {"txtOT", "OT"},
                                        {"txtOTDE", "E"},
                                        {"txtWaitOT", "WOT"},
                                        {"txtWaitOTDE", "E"},
                                        {"txtTips", "TIP"},
                                        {"txtTipsDE", "E"},
                                        {"txtMinWage", "7.25"},
                                        {"CoNum", "123"}})
            window.SetText(box, text);
        return RunSystem("Davadevidez", "labor.txt", report);
    }
    bool XrefExists() { return std::filesystem::exists(dir_ / "DavadEvidez_XRef.txt"); }
};

// One employee with one job, SERVER. The first two amounts, 8.00 and 30.00, come out side by side
// in the import line, and the zero amounts add no line of their own.
const std::string kReport =
    "*** Emp 573   Marlowe, Tessa    ***\r\nTotal SERVER:\r\n"
    "     8.00     30.00     0.00     0.00     30.00     240.00     0.00     0.00\r\n";

TEST_F(DavadevidezTest, AMissingCrossReferenceStopsTheRunAndIsNotCreated) {
    EXPECT_EQ(Run(kReport), DispatchResult::LeftEarly);
    EXPECT_FALSE(XrefExists());
    EXPECT_EQ(state.stopped.where, "the cross-reference file " + folder + "\\DavadEvidez_XRef.txt");
    EXPECT_EQ(state.stopped.what,
              "The cross-reference file DavadEvidez_XRef.txt is not in the folder " + folder + ".");
    // rfind with position 0 can match only at the start, so this checks how the advice begins and
    // leaves the rest of its wording free.
    EXPECT_EQ(state.stopped.advice.rfind(
                  "Put the cross-reference file DavadEvidez_XRef.txt in the folder " + folder + ",", 0),
              0u);
    EXPECT_EQ(Read("import.txt"), "");
}

TEST_F(DavadevidezTest, EachRunReadsTheCrossReferenceAnew) {
    WriteInput("DavadEvidez_XRef.txt", "SERVER=10\r\n");
    ASSERT_EQ(Run(kReport), DispatchResult::Normal);
    // SERVER=10 puts 10 in the third field; E and REG come from the boxes txtRegDE and txtReg.
    EXPECT_EQ(Read("import.txt"),
              "\"573\",\"Marlowe, Tessa\",10,,,E,REG,8.00,30.00,,,,,,,1,1,1,,,,,,,,,,,\r\n");
    // The new file has no SERVER row, so a 10 kept from the first run would show up below.
    WriteInput("DavadEvidez_XRef.txt", "HOST=20\r\n");
    ASSERT_EQ(Run(kReport), DispatchResult::Normal);
    // A job without a row does not stop the run: the line is still written, with its third field
    // empty.
    EXPECT_EQ(Read("import.txt"),
              "\"573\",\"Marlowe, Tessa\",,,,E,REG,8.00,30.00,,,,,,,1,1,1,,,,,,,,,,,\r\n");
}

}  // namespace
}  // namespace zentio::test
