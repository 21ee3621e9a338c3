// sample_lines: prints every system's sample as the window shows it, for the samples check.
//   S TAB <list text> TAB <file mask> TAB <number of sample lines>
//   L TAB <sample line>          once per sample line, in the window's order (the mask line left out)
// The lines are printed byte for byte, tabs and trailing blanks included.
#include <cstdio>
#include <string_view>

#include "systems/layout.h"

namespace {

void Print(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

}  // namespace

int main() {
    using namespace zentio;
    for (const Layout* layout : AllLayouts()) {
        Print("S\t");
        Print(layout->system);
        Print("\t");
        Print(layout->mask.empty() ? std::string_view("*.*") : layout->mask);
        std::printf("\t%zu\n", layout->sample.size());
        for (std::string_view line : layout->sample) {
            Print("L\t");
            Print(line);
            Print("\n");
        }
    }
    return 0;
}
