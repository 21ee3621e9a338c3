#pragma once
// The parts of the second half of the layout table (internal to systems/).
#include <vector>

#include "systems/layout.h"

namespace zentio {

using namespace layout_steps;  // the table builders of systems/layout.h

std::vector<Layout> LayoutsBChronoTekToQuorvik();           // inline layouts "ChronoTek" to "Quorvik"
std::vector<Layout> LayoutsBInlineNetSuiteToDavadevidez();  // inline layouts "NetSuite" to "Davadevidez"
std::vector<Layout> LayoutsBInsperityToProcede();           // setup layouts "Insperity" to "Procede"
std::vector<Layout> LayoutsBQsrSoftToVbp();                 // setup layouts "QsrSoft" to "VBP"
std::vector<Layout>
LayoutsBDeltekToSage();  // setup layouts "Deltek v6.15" to "VIZ Eradu", POSiTouch, "RBI" to "Sage vX"

}  // namespace zentio
