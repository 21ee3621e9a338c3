// Layouts of the first half of the system list: inline layouts "ABRA" to "Ceridian Web" and the setup
// layouts of the ADP, Aloha and neighbouring systems (see layouts_a_*.cpp for the parts).
#include "systems/layouts_a.h"

namespace zentio {

std::span<const Layout> LayoutsA() {
    static const std::vector<Layout> table = [] {
        std::vector<Layout> all;
        for (auto part :
             {LayoutsAInline, LayoutsAAdpAloha, LayoutsAAlohaToInfotronics, LayoutsAVfnToCognos}) {
            std::vector<Layout> p = part();
            for (Layout& l : p) all.push_back(std::move(l));
        }
        return all;
    }();
    return table;
}

}  // namespace zentio
