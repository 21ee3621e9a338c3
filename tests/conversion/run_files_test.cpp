// The exception files of the four systems that keep one, the import-file names of the systems with their own
// naming, and the location check of "Squirrel v3.2" through the whole run entry.
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>

#include "conversion/run.h"
#include "conversion/writers.h"
#include "importers/registry.h"
#include "run_frame_fixture.h"

namespace zentio::test {
namespace {

struct ExceptionCase {
    const char* system;
    const char* file;
    const char* first;   // line of the first call (without CR LF)
    const char* second;  // line of the second call
};

// Employee 000123 "Doe, Jo" of department 5 with 8.00 hours; the calls pass "ZZ" then 90 (a number).
const ExceptionCase kExceptions[] = {
    {"Sage (Mas90)", "Zentio_Exception_123.txt",
     "Sage Mas90 code 'ZZ' not found.\t\tEmp_no: 123 Hours: 8.00  not written.",
     "Sage Mas90 code '90' not found.\t\tEmp_no: 123 Hours: 8.00  not written."},
    {"ADP/Aspect", "Zentio_Exception_123.txt",
     "ADP/Aspect code 'ZZ' unrecognized.\tEmp_no: 00456 - 12.50 dollars not written.",
     "ADP/Aspect code '90' unrecognized.\tEmp_no: 00456 - 12.50 dollars not written."},
    {"HomeTrak", "E02_Exception.txt",
     "Employee: 000123 - Doe, Jo\t E02 Hours: ZZ exceeds the Per Payroll Hours.",
     "Employee: 000123 - Doe, Jo\t E02 Hours: 90 exceeds the Per Payroll Hours."},
    {"Digital Dining", "DD_Employee_Check.txt", "Employee: 000123 - Doe, Jo\tDepartment: 5\t",
     "Employee: 000123 - Doe, Jo\tDepartment: 5\t"},
};

class ExceptionFileTest : public RunFrameTest, public ::testing::WithParamInterface<ExceptionCase> {};

TEST_P(ExceptionFileTest, OneLinePerCallInTheSystemsFileAndASecondRunReplacesIt) {
    const ExceptionCase& c = GetParam();
    Choose(c.system);
    state.Output_Path = folder;
    window.SetText("CoNum", " 123 ");
    window.SetText("LocNum", "7");  // no location part in an exception file's name
    std::ofstream(dir_ / c.file, std::ios::binary) << "a file of an earlier day\r\n";
    ctx.rec.Reset();
    ctx.rec.Employee_no = Value("000123");
    ctx.rec.Employee_Name = Value("Doe, Jo");
    ctx.rec.Department = Value("5");
    ctx.rec.Hours = Value("8.00");
    const Value aspectEmp("00456"), aspectAmount("12.50");

    WriteExceptionRec(ctx, Value("ZZ"), aspectEmp, aspectAmount);
    WriteExceptionRec(ctx, Value(90.0), aspectEmp, aspectAmount);
    ReleaseStreams();
    EXPECT_EQ(state.ExceptionFile, folder + "\\" + c.file);
    EXPECT_EQ(Read(c.file), std::string(c.first) + "\r\n" + c.second + "\r\n");

    // The next run's first call starts the file anew.
    state.exceptionFileCreated = false;
    WriteExceptionRec(ctx, Value(90.0), aspectEmp, aspectAmount);
    ReleaseStreams();
    EXPECT_EQ(Read(c.file), std::string(c.second) + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Systems, ExceptionFileTest, ::testing::ValuesIn(kExceptions), [](const auto& info) {
    std::string n = info.param.system;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST_F(RunFrameTest, OtherSystemsKeepNoExceptionFile) {
    Choose("ADP.csv");
    state.Output_Path = folder;
    window.SetText("CoNum", "123");
    ctx.rec.Reset();
    WriteExceptionRec(ctx, Value("ZZ"));
    EXPECT_EQ(state.ExceptionFile, "");
    EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

// Fields 10 to 12 belong to "B2W" and "Ziviz's DINE - Dodud", fields 27 and 28 to "Generations".
TEST_F(RunFrameTest, DatePartsAndGenerationsTimesOnlyForTheirSystems) {
    struct Case {
        const char* system;
        const char* line;
    };
    const Case cases[] = {
        {"Ziviz's DINE - Dodud", R"("12","",,,,E,01,,8,2020,04,22,,,,1,,,,,,,,,,,,,)"},
        {"Ziviz's DINE", R"("12","",,,,E,01,,8,,,,,,,1,,,,,,,,,,,,,)"},
        {"Generations", R"("12","",,,,E,01,,8,,,,,,,1,,,,,,,,,,,8:00,16:30,)"},
        {"Generations (xRef)", R"("12","",,,,E,01,,8,,,,,,,1,,,,,,,,,,,,,)"},
    };
    for (const Case& c : cases) {
        OpenStreams();
        Choose(c.system);
        ctx.rec.Reset();
        ctx.rec.Start = Value("8:00");
        ctx.rec.End = Value("16:30");
        ctx.rec.Employee_no = 12.0;
        ctx.rec.Earning_Code = Value("01");
        ctx.rec.CvYear = 2020.0;
        ctx.rec.CvMonth = Value("04");
        ctx.rec.CvDay = Value("22");
        ctx.rec.Hours = 8.0;
        WriteOutputRec(ctx);
        ReleaseStreams();
        EXPECT_EQ(Read("import.txt"), std::string(c.line) + "\r\n") << c.system;
    }
}

TEST_F(RunFrameTest, ImportFileNamesOfMaitreDAndQsrSoftWithALocation) {
    state.Output_Path = "C:\\out";
    window.SetText("pdEndDate", "3/7/2026");
    window.SetText("CoNum", " 123");
    window.SetText("LocNum", " 7 ");
    Choose("Maitre'D");  // the company as typed, the date as mmddyyyy, a blank before ".txt"
    EXPECT_EQ(ImportFileName(ctx), "C:\\out\\Quendra Import  123 03072026 .txt");
    Choose("QsrSoft");
    EXPECT_EQ(ImportFileName(ctx), "C:\\out\\123_7_ta.txt");
}

// The step every importer creates its files through keeps them in the output folder, whatever built the
// name: a path that leaves it stops the run naming the file, and nothing is created anywhere.
TEST_F(RunFrameTest, ARunFileWhosePathLeavesTheOutputFolderIsNeverCreated) {
    std::filesystem::create_directories(dir_ / "out");
    state.Output_Path = folder + "\\out";
    for (const std::string name : {"\\out\\..\\918_ta.txt", "\\918_ta.txt", "\\out\\a\\b_ta.txt"}) {
        try {
            CreateRunFile(ctx, folder + name);
            ADD_FAILURE() << name << " was created";
        } catch (const RunFailure& e) {
            EXPECT_EQ(std::string(e.what()), "The file " + folder + name +
                                                 " is not created: it does not lie in the folder " + folder +
                                                 "\\out.");
        }
    }
    EXPECT_THROW(CreateRunFile(ctx, folder + "\\out\\LPT1"), RunFailure);
    EXPECT_TRUE(state.outputs.Empty());
    EXPECT_FALSE(std::filesystem::exists(dir_ / "918_ta.txt"));
    EXPECT_TRUE(std::filesystem::is_empty(dir_ / "out"));
    // A file of the output folder is created as always.
    TextStream s = CreateRunFile(ctx, folder + "\\out\\918_ta.txt");
    s.Close();
    EXPECT_FALSE(state.outputs.Empty());
}

// Drive C: of the run in the test's folder, for the earning-code table that the run entry loads.
class RunEntryTest : public RunFrameTest {
  protected:
    RunEntryTest() {
        if (const char* old = std::getenv("ZENTIO_DRIVE_C")) oldDrive_ = old;
        ::setenv("ZENTIO_DRIVE_C", dir_.c_str(), 1);
        std::filesystem::create_directories(dir_ / "Zentora");
    }
    ~RunEntryTest() override {
        if (oldDrive_)
            ::setenv("ZENTIO_DRIVE_C", oldDrive_->c_str(), 1);
        else
            ::unsetenv("ZENTIO_DRIVE_C");
    }
    void Choose(const std::string& system) {
        const auto& list = SystemList();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] == system) window.SetListIndex("PickTC", static_cast<int>(i));
        ASSERT_EQ(ctx.PickTCText(), system);
    }
    std::optional<std::string> oldDrive_;
};

TEST_F(RunEntryTest, SquirrelWithoutALocationIsRefusedBeforeAnyFileIsOpened) {
    Choose("Squirrel v3.2");
    window.SetText("CvInputFile", WriteInput("sq.csv", "x\r\n"));
    window.SetText("CvOutputPath", folder + "\\out");
    window.SetText("CoNum", "123");
    window.SetText("pdEndDate", "12/12/2026");
    window.SetText("LocNum", "   ");  // blanks only count as no location
    Zentio(ctx);
    EXPECT_FALSE(state.Ready);
    ASSERT_EQ(prompts.Records().size(), 1u);
    EXPECT_EQ(prompts.Records()[0].text, "Please enter a location (e.g. 'RH' or 'SW').");
    EXPECT_EQ(prompts.Records()[0].title, "Zentio");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "out"));
    EXPECT_FALSE(files.IsOpen(1));
}

// A disk that fills up while the run writes: the run stops, both boxes say that the output, not the input,
// is at fault and what to do about it, naming the output folder, and no file of the run is left. With room
// for part of the first block the failure reaches the run while it is still reading (the stop message and the
// summary); with room for all but the last lines it reaches the closing step (the summary).
class FullDiskTest : public RunEntryTest, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(FullDiskTest, TheBoxesAdviseAboutTheOutputAndNoFileIsLeft) {
    constexpr int kRecords = 60000;
    std::string input =
        "Co Code, Batch ID, File #, Temp Dept, Shift, Reg Hours, O/T Hours, Hours 3 Code, Hours 3 Amount, "
        "Hours 4 Code, Hours 4 Amount\r\n";
    for (int k = 0; k < kRecords; ++k) input += "TNP,," + std::to_string(100000 + k) + ",410,1,40,,,,,\r\n";
    Choose("ADP.csv");
    window.SetText("CvInputFile", WriteInput("adp.csv", input));
    const std::string out = folder + "\\out";
    std::filesystem::create_directories(dir_ / "out");
    window.SetText("CvOutputPath", out);
    window.SetText("CoNum", "123");
    window.SetText("pdEndDate", "12/12/2026");
    window.SetText("txtReg", "01");
    window.SetText("txtRegDE", "E");
    state.outputs.SetRoom(std::make_shared<DiskRoom>(GetParam()));
    Zentio(ctx);

    const std::string advice =
        "The output could not be written because the disk is full: free space on the disk of " + out +
        ", then run the conversion again.";
    const auto& boxes = prompts.Records();
    ASSERT_FALSE(boxes.empty());
    const PromptRecord& summary = boxes.back();
    EXPECT_EQ(summary.title, "Zentio - Conversion stopped");
    EXPECT_NE(summary.text.find("The file is NOT ready for import into Corvantis. " + advice),
              std::string::npos)
        << summary.text;
    for (const PromptRecord& box : boxes)
        EXPECT_EQ(box.text.find("correct the input"), std::string::npos) << box.text;
    if (GetParam() < 1000000) {
        ASSERT_EQ(boxes.size(), 2u);
        const PromptRecord& stop = boxes.front();
        EXPECT_EQ(stop.title, "Zentio - ADP.csv - Conversion stopped");
        // The box names the output file, not a line of the input, which is sound.
        EXPECT_NE(stop.text.find("The conversion stopped at the output file " + out + "\\"),
                  std::string::npos)
            << stop.text;
        EXPECT_NE(stop.text.find(":\rThe output file could not be written.\r\r" + advice +
                                 " No import file is kept from a run that stopped."),
                  std::string::npos)
            << stop.text;
        EXPECT_LT(state.TCcount, kRecords);
    } else {
        EXPECT_EQ(boxes.size(), 1u);
        EXPECT_NE(summary.text.find("The conversion stopped at the output file " + out + "\\"),
                  std::string::npos)
            << summary.text;
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir_ / "out"));
}

// Room for part of the first block of the import file; room for all but the last 100 bytes of both files
// (60,000 lines of 46 bytes in the import file, 60,000 pairs of 61 bytes in the audit trail).
INSTANTIATE_TEST_SUITE_P(Room, FullDiskTest,
                         ::testing::Values(uint64_t{500000}, uint64_t{60000 * (46 + 61) - 100}));

TEST(OutputAdviceTest, NamesTheFolderAndWhatToDoForEachCause) {
    const struct {
        int error;
        const char* advice;
    } cases[] = {
        {ENOSPC,
         " because the disk is full: free space on the disk of C:\\out, then run the conversion again."},
        {EDQUOT,
         " because the disk is full: free space on the disk of C:\\out, then run the conversion again."},
        {EACCES,
         " because writing in C:\\out is not allowed: get the right to write there, or choose another output "
         "folder, then run the conversion again."},
        {EROFS,
         " because the disk of C:\\out is read-only: choose another output folder, then run the conversion "
         "again."},
        {ENOENT,
         " because the folder C:\\out is gone: create it again, or choose another output folder, then run "
         "the "
         "conversion again."},
        {EISDIR,
         " because a folder stands in the place of C:\\out\\123_ta.txt: move or rename that folder, or "
         "choose "
         "another output folder, then run the conversion again."},
        {EIO, " (Input/output error): check the disk of C:\\out, then run the conversion again."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OutputAdvice("C:\\out\\123_ta.txt", c.error),
                  std::string("The output could not be written") + c.advice)
            << c.error;
    // A file in the root of a drive: the folder is the drive's root.
    EXPECT_EQ(
        OutputAdvice("C:\\123_ta.txt", ENOSPC),
        "The output could not be written because the disk is full: free space on the disk of C:\\, then "
        "run the conversion again.");
}

}  // namespace
}  // namespace zentio::test
