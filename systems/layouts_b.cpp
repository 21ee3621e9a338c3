// Layouts of the second half of the system list: inline layouts "ChronoTek" to "Quorvik" and "NetSuite" to
// "Davadevidez", and the setup layouts "Insperity" to "VBP" and "Deltek v6.15" to "Sage vX" (see
// layouts_b_*.cpp for the parts).
#include "systems/layouts_b.h"

namespace zentio {

std::span<const Layout> LayoutsB() {
    static const std::vector<Layout> table = [] {
        std::vector<Layout> all;
        for (auto part : {LayoutsBChronoTekToQuorvik, LayoutsBInlineNetSuiteToDavadevidez,
                          LayoutsBInsperityToProcede, LayoutsBQsrSoftToVbp, LayoutsBDeltekToSage}) {
            std::vector<Layout> p = part();
            for (Layout& l : p) all.push_back(std::move(l));
        }
        return all;
    }();
    return table;
}

}  // namespace zentio
