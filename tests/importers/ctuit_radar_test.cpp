// "CTuit Radar" takes departments from the job cross-reference in the folder shown in the input folder list,
// which the scenario cases cannot point anywhere but the drive's root.
#include "conversion/dispatch.h"
#include "conversion/run_frame_fixture.h"
#include "conversion/writers.h"

namespace zentio::test {
namespace {

class CTuitRadarTest : public RunFrameTest {
  protected:
    DispatchResult Run(const std::string& xref, const std::string& records) {
        for (const auto& [box, text] : {std::pair{"txtReg", "REG"},
                                        {"txtRegDE", "E"},
                                        {"txtOT", "OT"},
                                        {"txtOTDE", "E"},
                                        {"txtDbl", "DBL"},
                                        {"txtDblDE", "E"},
                                        {"txt15", "BRK"},
                                        {"txt15DE", "E"},
                                        {"txt16", "SPL"},
                                        {"txt16DE", "E"},
                                        {"txtTips", "TIP"},
                                        {"txtTipsDE", "E"},
                                        {"CoNum", "123"}})
            window.SetText(box, text);
        window["dirInput"].path = folder;
        WriteInput("RBIjobXref.csv", xref);
        Choose("CTuit Radar");
        state.INFile =
            WriteInput("ctuit.csv",
                       "First,Last,Aloha,PE,Comp,Dept,DeptName,Begin,End,Reg,OT,Dbl,Rate,RegPay,OTPay,"
                       "DblPay,TotPay,Tips,Break,Split\r\n" +
                           records);
        state.Output_Path = folder;
        state.OUTFile = folder + "\\import.txt";
        DispatchResult result = Dispatch(ctx);
        EndRun(result == DispatchResult::Normal);
        return result;
    }
};

// Company 123's entries only, the first entry of a job wins, "n/a" and a job without an entry give no
// department; hours to Reg/OT/Dbl, break/split/declared tips as amounts to 15/16/Tips; a rate of 0 is not
// written; names trimmed.
TEST_F(CTuitRadarTest, DepartmentsFromTheJobCrossReferenceAndOneLinePerNonZeroColumn) {
    ASSERT_EQ(
        Run("456,10,x,x,Other,x\r\n123,10,x,x,Kitchen,x\r\n123,20,x,x,n/a,x\r\n123,10,x,x,Second,x\r\n",
            "\" Ann \",\" Smith \",A1,5001,123,10,Cooks,12/01/2026,12/07/2026,40,2.5,0,12.00,480,45,0,525,"
            "15.25,12.50,0\r\n"
            "\"Bo\",\"Jones\",A2,5002,123,20,Front,12/01/2026,12/07/2026,30,0,0,0,300,0,0,300,0,0,0\r\n"
            "\"Cy\",\"Lee\",A3,5003,123,99,Bar,12/01/2026,12/07/2026,8,0,1,10.5,84,0,21,105,0,0,0\r\n"),
        DispatchResult::Normal);
    EXPECT_EQ(Read("import.txt"),
              "\"5001\",\"Ann Smith\",Kitchen,,,E,REG,12,40,,,,,,,1,,,,,,,,,,,,,\r\n"
              "\"5001\",\"Ann Smith\",Kitchen,,,E,OT,12,2.5,,,,,,,1,,,,,,,,,,,,,\r\n"
              "\"5001\",\"Ann Smith\",Kitchen,,,E,BRK,12,,,,,,,12.5,1,,,,,,,,,,,,,\r\n"
              "\"5001\",\"Ann Smith\",Kitchen,,,E,TIP,12,,,,,,,15.25,1,,,,,,,,,,,,,\r\n"
              "\"5002\",\"Bo Jones\",,,,E,REG,,30,,,,,,,1,,,,,,,,,,,,,\r\n"
              "\"5003\",\"Cy Lee\",,,,E,REG,10.5,8,,,,,,,1,,,,,,,,,,,,,\r\n"
              "\"5003\",\"Cy Lee\",,,,E,DBL,10.5,1,,,,,,,1,,,,,,,,,,,,,\r\n");
    EXPECT_EQ(state.TCcount, 3);
}

// Each run loads the cross-reference anew: an entry of an earlier run's file is not found any more.
TEST_F(CTuitRadarTest, AnEarlierRunsEntriesAreNotKept) {
    const std::string record = "\"Ann\",\"Smith\",A1,5001,123,10,Cooks,b,e,8,0,0,12,0,0,0,0,0,0,0\r\n";
    ASSERT_EQ(Run("123,10,x,x,Kitchen,x\r\n", record), DispatchResult::Normal);
    EXPECT_EQ(Read("import.txt"), "\"5001\",\"Ann Smith\",Kitchen,,,E,REG,12,8,,,,,,,1,,,,,,,,,,,,,\r\n");
    ASSERT_EQ(Run("123,11,x,x,Front,x\r\n", record), DispatchResult::Normal);
    EXPECT_EQ(Read("import.txt"), "\"5001\",\"Ann Smith\",,,,E,REG,12,8,,,,,,,1,,,,,,,,,,,,,\r\n");
}

}  // namespace
}  // namespace zentio::test
