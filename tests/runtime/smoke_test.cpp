/*
 * Checks that a two-decimal pattern prints 0.5 without a leading zero.
 */
#include <gtest/gtest.h>

#include "runtime/legacy.h"

namespace zentio {
namespace {

TEST(RuntimeSmoke, FormatsTwoDecimals) { EXPECT_EQ(Format(0.5, ".00"), ".50"); }

}  // namespace
}  // namespace zentio
