// "Varevev Idude" takes the amount as everything after the fifth comma once a line's double quotes are gone.
// An amount so cut that holds a comma stops the run at its line, saying what the file holds there, as it
// holds it: a quoted value with a comma before the amount (which moved every field after it), a quoted amount
// with a thousands comma, or values after the amount (a spreadsheet program's padding, one more column) -
// never the pieces the cut joined ("8,1,200.50").
#include "conversion/dispatch.h"
#include "conversion/run_frame_fixture.h"

namespace zentio::test {
namespace {

class VarevevIdudeTest : public RunFrameTest {
  protected:
    DispatchResult Run(const std::string& data) {
        window.SetText("CoNum", "123");
        return RunSystem(
            "Varevev Idude", "vi.csv",
            "COID Full Path,Employee ID,First Name,Last Name,Total Hours,Total Rate Table 1 Amount\r\n" +
                data);
    }
};

TEST_F(VarevevIdudeTest, AnAmountCutWithACommaIsNamedByWhatTheFileHoldsThere) {
    const struct {
        const char* line;
        const char* what;
    } cases[] = {
        {"\"290B\",\"82124\",\"Ann, Jr.\",\"Ray\",\"8\",\"1,200.50\"\r\n",
         "The value \"Ann, Jr.\" of First Name (field 3) holds a comma, and this export is read at every "
         "comma: "
         "each field after it would move one place."},
        {"\"290B\",\"82124\",\"Ann\",\"Ray\",\"8\",\"1,200.50\"\r\n",
         "The value \"1,200.50\" of Total Rate Table 1 Amount (field 6) holds a comma, which no number of "
         "the "
         "import file can carry."},
        {"12,345,a,b,c,10.5,,\r\n",
         "The line holds empty fields after field 6, the last field of its record: \",,\"."},
        {"12,345,a,b,c,10,20\r\n",
         "The line holds more after field 6, the last field of its record: \",20\"."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.line), DispatchResult::LeftEarly) << c.line;
        EXPECT_EQ(state.stopped.where, "line 2 of " + folder + "\\vi.csv") << c.line;
        EXPECT_EQ(state.stopped.what, c.what) << c.line;
        EXPECT_EQ(Read("import.txt"), "") << c.line;
        state.stopped = {};
    }
}

}  // namespace
}  // namespace zentio::test
