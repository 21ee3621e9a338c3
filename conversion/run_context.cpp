/*
 * Turns a failure into the words the operator reads and the summary repeats, then leaves the
 * dispatch by throwing DispatchLeft. Both ways out go through RecordStop before they throw, so the
 * run state already holds a stop when the closing step runs. A caught exception first has its
 * place completed, then takes the same path as a RunFailure.
 */
#include "conversion/run_context.h"

#include <exception>

#include "platform/paths/paths.h"

namespace zentio {

std::string RunContext::PickTCText() const {
    const Control& pick = window["PickTC"];
    // Both bounds are tested before the cast, as -1 would become a huge size_t index.
    if (pick.listIndex < 0 || pick.listIndex >= static_cast<int>(pick.items.size())) return {};
    return pick.items[static_cast<size_t>(pick.listIndex)];
}

std::string RunContext::ExtractInputPath() const {
    return zentio::ExtractInputPath(state.INFile);
}

// The words returned are those of this failure even when an earlier stop stays recorded.
StopWords RecordStop(RunContext& ctx, const RunFailure& failure) {
    StopWords words = WordStop(failure, ctx.state.ChosenTC, ctx.state.INFile);
    if (!ctx.state.Stopped()) ctx.state.stopped = words;
    return words;
}

namespace {

// Fills the place of `f` from `at` where `f` says nothing of it (see StopRun).
void FillPlace(StopFacts& f, const StopFacts& at) {
    const bool sameFile = f.file.empty() || f.file == at.file;
    if (!sameFile) return;
    if (f.file.empty()) f.file = at.file;
    if (f.role.empty()) f.role = at.role;
    if (f.line == 0 && !f.atEnd) f.line = at.line;
    if (f.sheet.empty()) f.sheet = at.sheet;
    if (f.row == 0) f.row = at.row;
    if (f.question.empty()) f.question = at.question;
}

}  // namespace

void StopRun(RunContext& ctx, const RunFailure& failure) {
    const StopWords words = RecordStop(ctx, failure);
    std::string text = "The conversion stopped at ";
    text += words.where;
    text += ":\r";
    text += words.what;
    text += "\r\r";
    text += words.advice;
    text += " No import file is kept from a run that stopped.";
    std::string title = "Zentio - ";
    title += ctx.state.ChosenTC;
    title += " - Conversion stopped";
    ctx.prompts.MsgBox(text, Buttons::Ok, title);
    throw DispatchLeft{};
}

void StopRun(RunContext& ctx, const std::exception& e, const StopFacts& at) {
    RunFailure failure = FailureOf(e);
    // A refused value that came from a workbook cell or a side file is named where it stands there.
    ctx.state.valuePlaces.Place(failure);
    // Follows the value lookup, so that a file named there keeps out the loop's line and row.
    FillPlace(failure.facts(), at);
    StopRun(ctx, failure);
}

void LeaveDispatch(RunContext& ctx, const RunFailure& why) {
    RecordStop(ctx, why);
    throw DispatchLeft{};
}

}  // namespace zentio
