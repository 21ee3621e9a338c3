#pragma once
// The dispatch: runs the reader branch of the chosen system's registry row (conversion/system_entry.h).
// A system without a branch gives the no-match message, as a text outside the list does.
#include "conversion/system_entry.h"

namespace zentio {

struct RunContext;

enum class DispatchResult {
    Normal,     // the branch ran to its end: the missing-code report follows
    LeftEarly,  // the branch left the dispatch (a message, a stop): no missing-code report
    NoMatch,    // no branch for the text: "Must Choose a Time Clock system from the list" was shown
};
// Runs the branch of ctx.system, the row the run chose for state.ChosenTC.
DispatchResult Dispatch(RunContext& ctx);

}  // namespace zentio
