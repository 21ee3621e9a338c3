#include "conversion/run_context.h"

#include "platform/paths/paths.h"

namespace zentio {

std::string RunContext::PickTCText() const {
    const Control& pick = window["PickTC"];
    if (pick.listIndex < 0 || pick.listIndex >= static_cast<int>(pick.items.size())) return {};
    return pick.items[static_cast<size_t>(pick.listIndex)];
}

std::string RunContext::ExtractInputPath() const {
    return zentio::ExtractInputPath(state.INFile);
}

namespace {

void RecordStop(RunContext& ctx, std::string_view where) {
    if (ctx.state.stoppedAt.empty()) ctx.state.stoppedAt = std::string(where);
}

}  // namespace

void StopRun(RunContext& ctx, std::string_view where, std::string_view why) {
    std::string text = "The conversion stopped at ";
    text += where;
    text += ":\r";
    text += why;
    text += "\r\rNo import file is kept from a run that stopped: correct the input and run it again.";
    std::string title = "Zentio - ";
    title += ctx.state.ChosenTC;
    title += " - Conversion stopped";
    ctx.prompts.MsgBox(text, Buttons::Ok, title);
    RecordStop(ctx, where);
    throw DispatchLeft{};
}

void LeaveDispatch(RunContext& ctx, std::string_view where) {
    RecordStop(ctx, where);
    throw DispatchLeft{};
}

}  // namespace zentio
