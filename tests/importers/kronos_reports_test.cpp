// The last line of a printed Kronos report, read without its line end: where it holds a category's name and
// ends before that category's hours, the end of the data cut it between the two and the run stops naming
// the line; where it reaches the hours it reads what it holds, as a line with its line end would be read.
// Lines that hold no category (a "Days worked" or account line, a totals line, a closing "Summary" line with
// its caption alone) are never taken as cut; a fragment too short to show what kind of line it is always is.
#include <string>
#include <utility>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/run_frame_fixture.h"

namespace zentio::test {
namespace {

class KronosReportsTest : public RunFrameTest {
  protected:
    // Runs `system` over `report`; the stop's text when the run stopped, else "".
    std::string Run(const char* system, const std::string& report) {
        for (const auto& [box, text] : {std::pair{"txtReg", "01"},
                                        {"txtRegDE", "E"},
                                        {"txtOT", "02"},
                                        {"txtOTDE", "E"},
                                        {"txtTips", "07"},
                                        {"txtTipsDE", "E"},
                                        {"CoNum", "123"}})
            window.SetText(box, text);
        window.SetValue("chkDept", 0);  // TimeKeeper 3a: no department
        Choose(system);
        state.INFile = WriteInput("report.txt", report);
        window.SetText("CvInputFile", state.INFile);
        state.stopped = {};
        const size_t shown = prompts.Records().size();
        state.Output_Path = folder;
        state.OUTFile = folder + "\\import.txt";
        const DispatchResult result = Dispatch(ctx);
        EndRun(result == DispatchResult::Normal);
        if (!state.Stopped()) return "";
        for (size_t k = shown; k < prompts.Records().size(); ++k)
            if (prompts.Records()[k].title.ends_with("Conversion stopped")) return prompts.Records()[k].text;
        return "(stopped without a message)";
    }
};

struct LastLine {
    const char* system;
    const char* report;  // the report, its last line without its line end
    const char* stop;    // what the stop says is wrong on the line ("" when the run reads the line)
    const char* lines;   // the import file of a run that reads the line (without the fields after the hours)
};

constexpr const char* kTk3 = "Kronos TimeKeeper 3";
constexpr const char* kTk3a = "Kronos TimeKeeper 3a";
constexpr const char* kHs = "Kronos Hours Summary";
constexpr const char* kKs = "Kronos Summary";

// Each report's lines before its last one: a heading and an employee line.
#define TK3_HEAD "Kronos TimeKeeper Hours Summary\r\nLast, Five                       5002       226 SHOP\r\n"
#define TK3A_HEAD "Kronos TimeKeeper 3a Hours Summary\r\nReyburn, Tomas                   2002       12 A\r\n"
#define HS_HEAD "Quill, Mara                   1001          22600\r\nDays worked  5\r\nAccount 226-00\r\n"
#define KS_HEAD "   Hours Summary report\r\nQuill, Mara                   1001\r\n"

const LastLine kLastLines[] = {
    // ---- cut between a category and its hours: stop ----
    {kTk3, TK3_HEAD "                   OVERTIME  ",
     "The file ends at character 29 of the line, before the hours of \"OVERTIME\" (characters 30-38).", ""},
    {kTk3, TK3_HEAD "                   OVER",
     "The file ends at character 23 of the line, before the hours of \"OVER\" (characters 30-38).", ""},
    // The first column whole, the second cut: a line with a decimal point is a category line, so an unknown
    // name is a category too (its hours would be written with "?").
    {kTk3, TK3_HEAD "                   REGULAR:      40.00 SI",
     "The file ends at character 41 of the line, before the hours of \"SI\" (characters 50-58).", ""},
    {kTk3a, TK3A_HEAD "              VA",
     "The file ends at character 16 of the line, before the hours of \"VA\" (characters 25-34).", ""},
    {kTk3a, TK3A_HEAD "              REG     :",
     "The file ends at character 23 of the line, before the hours of \"REG\" (characters 25-34).", ""},
    {kTk3a, TK3A_HEAD "              REG     : 32:00      BOG",
     "The file ends at character 38 of the line, before the hours of \"BOG\" (characters 46-55).", ""},
    {kHs, HS_HEAD "                  REGULAR       24.00 OVERT",
     "The file ends at character 43 of the line, before the hours of \"OVERT\" (characters 50-57).", ""},
    // Every line of the block is a category line: an unknown name is one too (it would be told).
    {kHs, HS_HEAD "                  BOGUS    ",
     "The file ends at character 27 of the line, before the hours of \"BOGUS\" (characters 30-37).", ""},
    {kKs, KS_HEAD "                       RE",
     "The file ends at character 25 of the line, before the hours of \"RE\" (characters 32-37).", ""},
    {kKs, KS_HEAD "                       REG:    40.00   OT:",
     "The file ends at character 42 of the line, before the hours of \"OT:\" (characters 53-58).", ""},

    // The closing "Summary" line is read as every line is: one that holds a category whose hours its rules
    // would write (99.00 below) and ends before them was cut.
    {kKs, KS_HEAD "Summary                 REG:",
     "The file ends at character 28 of the line, before the hours of \"REG:\" (characters 32-37).", ""},

    // A fragment shorter than the closing line's caption "Summary" cannot show its kind: it may be that line
    // cut, its figures lost.
    {kKs, KS_HEAD "S", "The file ends with \"S\", too short to show what kind of line it is.", ""},
    {kKs, KS_HEAD "Sum", "The file ends with \"Sum\", too short to show what kind of line it is.", ""},
    {kKs, KS_HEAD "Summar", "The file ends with \"Summar\", too short to show what kind of line it is.", ""},
    {kKs, KS_HEAD "  Tot", "The file ends with \"  Tot\", too short to show what kind of line it is.", ""},

    // ---- the line reaches the hours, or holds no category: read ----
    {kTk3, TK3_HEAD "                   REGULAR:      40.00", "",
     "\"5002\",\"Last, Five\",226,,,E,01,,40.00"},
    // A category without hours in a line that goes on past them was written so, not cut.
    {kTk3, TK3_HEAD "                   REGULAR:            OVERTIME       2.50", "",
     "\"5002\",\"Last, Five\",226,,,E,02,,2.50"},
    // Cut inside its hours, the line has no decimal point left: a line that is no category line, passed over.
    {kTk3, TK3_HEAD "                   REGULAR:      4", "", ""},
    // "Days worked" and account lines hold text at a category's positions that is no category.
    {kTk3, TK3_HEAD "     Days worked   5", "", ""},
    {kTk3, TK3_HEAD "  Acct:226 Manufacturing", "", ""},
    // A line in the middle of the data is as written, whatever it holds.
    {kTk3, TK3_HEAD "                   OVERTIME  \r\n-----", "", ""},
    {kTk3a, TK3A_HEAD "              REG     : 2:30", "", "\"2002\",\"Reyburn, Tomas\",,,,E,01,,2.50"},
    {kTk3a, TK3A_HEAD "  Days worked : 4", "", ""},
    {kHs, HS_HEAD "                  REGULAR       4.00", "", "\"1001\",\"Quill, Mara\",,,,E,01,,4.00"},
    {kKs, KS_HEAD "                       REG:    4.00", "", "\"1001\",\"Quill, Mara\",,,,E,01,,4.00"},
    // The closing "Summary" line is handed to the importer as every line is: whole, it reads what it holds;
    // with its caption alone or "Totals:" it holds no category.
    {kKs, KS_HEAD "Summary                 REG:    99.00", "", "\"1001\",\"Quill, Mara\",,,,E,01,,99.00"},
    {kKs, KS_HEAD "Summary                 Totals:", "", ""},
    {kKs, KS_HEAD "Summary", "", ""},
    // A short line in the middle of the data is read as written.
    {kKs, KS_HEAD "Sum\r\n                       REG:    4.00", "", "\"1001\",\"Quill, Mara\",,,,E,01,,4.00"},
    {kKs, KS_HEAD "  Totals:              REG:", "", ""},
};

TEST_F(KronosReportsTest, ALastLineCutBeforeItsHoursStopsAndOneThatReachesThemReads) {
    for (const LastLine& c : kLastLines) {
        const std::string stop = Run(c.system, c.report);
        const std::string what = std::string(c.system) + ": " + c.report;
        if (*c.stop) {
            // The message names the last line, where the report ends, and says what it ends inside of.
            int lines = 1;
            for (const char* p = c.report; *p; ++p) lines += *p == '\n';
            const std::string named = "The conversion stopped at line " + std::to_string(lines) + " of " +
                                      state.INFile + ":\r" + c.stop + "\r\r";
            EXPECT_NE(stop.find(named), std::string::npos) << what << "\n" << stop;
            EXPECT_EQ(Read("import.txt"), "") << what << ": a run that stops keeps no import file";
        } else {
            EXPECT_EQ(stop, "") << what;
            const std::string expected =
                *c.lines ? std::string(c.lines) + ",,,,,,,1,,,,,,,,,,,,,\r\n" : std::string();
            EXPECT_EQ(Read("import.txt"), expected) << what;
        }
    }
}

}  // namespace
}  // namespace zentio::test
