#pragma once
// Words the stops of every kind share, as the tests of the stop words and of the readers' stops expect them.
#include <string>

namespace zentio::testing {

inline const std::string kAgain = "then run the conversion again.";
// The advice of a file cut short or without its closing line.
inline const std::string kIncomplete =
    "The file looks incomplete, as an export or a copy that was interrupted leaves it: export or copy it "
    "again, " +
    kAgain;

}  // namespace zentio::testing
