#pragma once
// The expected windows of the second half of the system list, kept as data (layouts_second_half.txt) and
// read when the tests run.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace zentio::testing {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// What a system's layout leaves on the window, as its documentation gives it.
struct ExpectedLayout {
    std::vector<std::string> systems;  // the list texts that share this layout
    std::string mask;                  // filInput pattern, also the first sample line
    size_t lines = 0;                  // sample lines after the mask line
    std::vector<std::string> hidden;   // controls the layout hides
    std::vector<std::string> shown;    // controls the layout shows one by one
    Pairs rows;                        // rows shown under a caption
    Pairs hiddenRows;                  // rows left hidden that still take a caption
    bool minWage = false;              // the minimum-wage row shown as a row
    Pairs props;                       // "control.caption|tooltip|text|value" or "title" -> value
    std::vector<std::pair<size_t, std::string>>
        exact;  // sample lines given exactly (1 = first after the mask)
};

// Reads the table; a line it cannot read throws std::runtime_error naming the file and the line.
std::vector<ExpectedLayout> ReadExpectedLayouts(const std::string& path);

// The table of the second half (tests/systems/layouts_second_half.txt), read once.
const std::vector<ExpectedLayout>& SecondHalf();

}  // namespace zentio::testing
