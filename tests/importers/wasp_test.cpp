// WASP writes through failures of single statements no longer: an import file that cannot be written stops
// the run with a message naming it, instead of running on through the rest of the input.
#include <unistd.h>

#include <filesystem>

#include "conversion/dispatch.h"
#include "conversion/run_frame_fixture.h"
#include "conversion/writers.h"

namespace zentio::test {
namespace {

class WaspTest : public RunFrameTest {};

TEST_F(WaspTest, AnImportFileThatCannotBeWrittenStopsTheRunNamingIt) {
    if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    window.SetText("txtReg", "01");
    window.SetText("txtRegDE", "E");
    // Enough lines that the writer hands blocks to the device while the input is still being read.
    constexpr int kRecords = 80000;
    std::string input =
        "CO Code,Emp Id,Reg Hours,Reg PayCode,O/T Hours,O/T PayCode,Other Code,Other Amount,"
        "Group,Dept,Other Code,Other Amount\r\n";
    for (int k = 0; k < kRecords; ++k)
        input += "O1002," + std::to_string(100000 + k) + ",39.33,,,,,,Day,200,,\r\n";
    Choose("WASP");
    state.INFile = WriteInput("wasp.csv", input);
    // The import file is a device that is always full, standing in the output folder under the file's name
    // (a run creates no file outside its output folder).
    state.Output_Path = folder;
    std::filesystem::create_symlink("/dev/full", dir_ / "full");
    state.OUTFile = folder + "\\full";

    EXPECT_EQ(Dispatch(ctx), DispatchResult::LeftEarly);
    ReleaseRunFiles(ctx);
    ASSERT_FALSE(prompts.Records().empty());
    const PromptRecord& stop = prompts.Records().back();
    EXPECT_EQ(stop.title, "Zentio - WASP - Conversion stopped");
    // The box names the import file by its role and says what to do about a full disk, in its folder.
    const std::string file = folder + "\\full";
    EXPECT_EQ(
        stop.text,
        "The conversion stopped at the output file " + file +
            ":\rThe output file could not be written.\r\rThe output could not be written because the disk "
            "is full: free space on the disk of " +
            folder + ", then run the conversion again. No import file is kept from a run that stopped.");
    EXPECT_TRUE(state.Stopped());
    EXPECT_EQ(state.stopped.where, "the output file " + file);
    EXPECT_LT(state.TCcount, kRecords + 1);
}

}  // namespace
}  // namespace zentio::test
