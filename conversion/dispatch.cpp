#include "conversion/dispatch.h"

#include <exception>
#include <string>

#include "conversion/run_context.h"

namespace zentio {

const SystemEntry* FindSystem(SystemTable systems, std::string_view text) {
    for (const SystemEntry& e : systems)
        if (e.text == text) return &e;
    return nullptr;
}

const BranchEntry* FindBranch(const SystemEntry& system) {
    if (!system.readers) return nullptr;
    for (const BranchEntry& e : system.readers())
        if (e.text == system.text) return &e;
    return nullptr;
}

DispatchResult Dispatch(RunContext& ctx) {
    const BranchEntry* entry = ctx.system ? FindBranch(*ctx.system) : nullptr;
    if (!entry || !entry->branch) {
        ctx.prompts.MsgBox("Must Choose a Time Clock system from the list", Buttons::Ok, kProgramTitle);
        ctx.state.Ready = false;
        return DispatchResult::NoMatch;
    }
    try {
        entry->branch(ctx);
    } catch (const DispatchLeft&) {
        return DispatchResult::LeftEarly;
    } catch (const std::exception& e) {
        // A failure outside the branch's loops (a header that cannot be read, a side-file loader ...).
        try {
            StopFacts at;
            at.file = ctx.state.INFile;
            StopRun(ctx, e, at);
        } catch (const DispatchLeft&) {
        }
        return DispatchResult::LeftEarly;
    }
    return DispatchResult::Normal;
}

}  // namespace zentio
