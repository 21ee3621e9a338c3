// Aloha cross-reference details the scenario files do not show: a second run in the same window holds only
// its own cross-reference entries, the tables take every line of a long file and every job of an employee,
// and a cross-reference file that is missing is not created.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "conversion/dispatch.h"
#include "conversion/run_frame_fixture.h"
#include "conversion/writers.h"

namespace zentio::test {
namespace {

// Drive C: of the run (the dialogs' and earning-code files) is a temporary folder, set before the window
// loads its dialogs.
class TemporaryDriveC {
  protected:
    TemporaryDriveC()
        : drive_(std::filesystem::temp_directory_path() / ("zentio_aloha_c_" + std::to_string(::getpid()))) {
        if (const char* old = std::getenv("ZENTIO_DRIVE_C")) old_ = old;
        std::filesystem::create_directories(drive_);
        ::setenv("ZENTIO_DRIVE_C", drive_.c_str(), 1);
    }
    ~TemporaryDriveC() {
        if (old_.empty())
            ::unsetenv("ZENTIO_DRIVE_C");
        else
            ::setenv("ZENTIO_DRIVE_C", old_.c_str(), 1);
        std::filesystem::remove_all(drive_);
    }
    std::filesystem::path drive_;
    std::string old_;
};

class AlohaTest : private TemporaryDriveC, public RunFrameTest {
  protected:
    AlohaTest() {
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

    // One run of `system` over `input`; the cross-reference file's name is answered with `xrefName`.
    DispatchResult Run(const std::string& system, const std::string& input, const std::string& xrefName) {
        Choose(system);
        state.INFile = WriteInput("input.txt", input);
        state.Output_Path = folder;
        state.OUTFile = folder + "\\import.txt";
        state.stoppedAt.clear();
        prompts.Push(xrefName);
        DispatchResult result = Dispatch(ctx);
        EndRun(result == DispatchResult::Normal);
        return result;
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
        EXPECT_EQ(state.stoppedAt, "the cross-reference file " + folder + "\\absent.txt");
        EXPECT_EQ(Read("import.txt"), "");
    }
}

}  // namespace
}  // namespace zentio::test
