// The department break-out of the Kronos layouts: how a combined department code is cut by a company's
// segment lengths and include flags. "Kronos/ADP" cuts branch and department from the "008" value (and the
// characters after it); "Kronos v6 csv" cuts division, branch and department. A segment that is not sent
// still shifts the segments after it.
#include <gtest/gtest.h>

#include <string>

#include "conversion/run_context.h"
#include "importers/common/settings_dialogs.h"

namespace zentio::test {
namespace {

DeptBreakout Settings(std::string divLen, std::string divInc, std::string brLen, std::string brInc,
                      std::string deptLen, std::string deptInc) {
    DeptBreakout s;
    s.DivLen = std::move(divLen);
    s.DivInc = std::move(divInc);
    s.BrLen = std::move(brLen);
    s.BrInc = std::move(brInc);
    s.DeptLen = std::move(deptLen);
    s.DeptInc = std::move(deptInc);
    return s;
}

struct FourCase {
    const char* what;
    DeptBreakout settings;
    const char* code;
    const char* division;
    const char* branch;
    const char* department;
};

TEST(KronosBreakout, FourSegmentsCutDivisionBranchAndDepartment) {
    const FourCase cases[] = {
        {"all sent", Settings("2", "T", "3", "T", "4", "T"), "01ABC1234", "01", "ABC", "1234"},
        {"only the department sent: the shorter segments still shift it",
         Settings("2", "F", "3", "F", "4", "T"), "01ABC1234", "", "", "1234"},
        {"the dialog's defaults send nothing", DeptBreakout{}, "01ABC1234", "", "", ""},
        // The division is cut from the code as read, the later segments from the code without its outer
        // blanks.
        {"leading blank", Settings("2", "T", "3", "T", "4", "T"), " 01ABC1234", " 0", "ABC", "1234"},
        {"a code shorter than its segments", Settings("2", "T", "3", "T", "4", "T"), "01AB", "01", "AB", ""},
        {"flags are exact: lower-case t is not sent", Settings("2", "t", "3", "T", "4", "t"), "01ABC1234", "",
         "ABC", ""},
    };
    for (const FourCase& c : cases) {
        Value division("old"), branch("old"), department("old"), team("kept");
        FourSegmentBreakout(c.settings, c.code, false, division, branch, department, team);
        EXPECT_EQ(division.Text(), c.division) << c.what;
        EXPECT_EQ(branch.Text(), c.branch) << c.what;
        EXPECT_EQ(department.Text(), c.department) << c.what;
        EXPECT_EQ(team.Text(), "kept") << c.what << ": this layout sends no team segment";
    }
}

struct TwoCase {
    const char* what;
    DeptBreakout settings;
    const char* chain;
    const char* branch;
    const char* department;
};

TEST(KronosBreakout, TwoSegmentsCutBranchAndDepartmentFromTheChain) {
    const TwoCase cases[] = {
        {"branch not sent, its length still counts", Settings("0", "F", "2", "F", "3", "T"), "AB1234011", "",
         "123"},
        {"both sent", Settings("0", "F", "2", "T", "3", "T"), "AB1234011", "AB", "123"},
        {"lengths beyond the six characters of the value reach into the next code",
         Settings("0", "F", "2", "T", "6", "T"), "AB1234011008", "AB", "123401"},
        {"a length of 0 sends nothing", Settings("0", "F", "0", "T", "0", "T"), "AB1234", "", ""},
        {"division settings are not used", Settings("3", "T", "0", "F", "2", "T"), "AB1234", "", "AB"},
    };
    for (const TwoCase& c : cases) {
        Value branch("old"), department("old");
        TwoSegmentBreakout(c.settings, c.chain, branch, department);
        EXPECT_EQ(branch.Text(), c.branch) << c.what;
        EXPECT_EQ(department.Text(), c.department) << c.what;
    }
}

TEST(KronosBreakout, ALengthThatIsNoNumberStopsInsteadOfCuttingWrongly) {
    Value a, b, c, d;
    EXPECT_THROW(FourSegmentBreakout(Settings("x", "T", "3", "T", "4", "T"), "01ABC1234", false, a, b, c, d),
                 RunFailure);
    EXPECT_THROW(TwoSegmentBreakout(Settings("0", "F", "2", "F", "?", "T"), "AB1234", a, b), RunFailure);
}

}  // namespace
}  // namespace zentio::test
