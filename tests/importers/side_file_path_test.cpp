// The side file an answer to a name prompt names: a name is appended to the folder, a full path is taken as
// it stands.
#include <gtest/gtest.h>

#include "importers/common/frame.h"

namespace zentio::test {
namespace {

struct SideFileCase {
    const char* answer;
    const char* path;
};

TEST(SideFilePathTest, NamesJoinTheFolderFullPathsStand) {
    const SideFileCase cases[] = {
        {"Micros XRef.txt", "C:\\in\\Micros XRef.txt"},  // the name the box offers
        {"store 12 xref.txt", "C:\\in\\store 12 xref.txt"},
        {"sub\\rates.csv", "C:\\in\\sub\\rates.csv"},  // a name with a folder below the input's folder
        {"C:\\other\\rates.csv", "C:\\other\\rates.csv"},
        {"z:\\tmp\\rates.csv", "z:\\tmp\\rates.csv"},
        {"\\other\\rates.csv", "\\other\\rates.csv"},  // from the root of the drive
        {"\\\\server\\share\\rates.csv", "\\\\server\\share\\rates.csv"},
        {"/home/ann/rates.csv", "/home/ann/rates.csv"},  // a host path
        {"", "C:\\in\\"},  // nothing typed names the folder, which the caller reports
    };
    for (const SideFileCase& c : cases) EXPECT_EQ(SideFilePath("C:\\in\\", c.answer), c.path) << c.answer;
}

}  // namespace
}  // namespace zentio::test
