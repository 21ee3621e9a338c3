#include "conversion/run_context.h"

#include <cerrno>
#include <cstring>
#include <exception>

#include "platform/paths/paths.h"
#include "platform/sheets/workbook.h"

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

std::string OutputAdvice(const FileWriteError& e) {
    // The folder of the file: its path up to its last backslash (a drive's root keeps its backslash).
    std::string folder = e.path();
    if (const size_t slash = folder.find_last_of('\\'); slash != std::string::npos) folder.erase(slash);
    if (folder.size() == 2 && folder[1] == ':') folder += '\\';
    const std::string then = ", then run it again.";
    std::string advice = "The output could not be written";
    switch (e.error()) {
        case ENOSPC:
        case EDQUOT:
            advice += " because the disk is full: free space on the disk of " + folder + then;
            break;
        case EACCES:
        case EPERM:
            advice += " because writing in " + folder +
                      " is not allowed: get the right to write there, or choose another output folder" + then;
            break;
        case EROFS:
            advice += " because the disk of " + folder + " is read-only: choose another output folder" + then;
            break;
        case EISDIR:
            advice += " because a folder stands in the place of " + e.path() +
                      ": move or rename that folder, or choose another output folder" + then;
            break;
        case ENOENT:
        case ENOTDIR:
            advice += " because the folder " + folder +
                      " is gone: create it again, or choose another output folder" + then;
            break;
        default:
            advice += std::string(" (") + (e.error() ? std::strerror(e.error()) : e.what()) +
                      "): check the disk of " + folder + then;
    }
    return advice;
}

std::string NulAdvice(std::string_view path, bool isInput, std::string_view system) {
    std::string advice =
        isInput ? "A text export holds no NUL character: " : "A text file holds no NUL character: ";
    advice += path;
    advice += " may be a Unicode text saved without its byte-order mark, or not ";
    advice += isInput ? "the export of " : "the file that ";
    advice += system;
    advice += isInput ? ". Save the export again as text" : " reads there. Save it again as text";
    advice += ", or choose the right file, then run it again.";
    return advice;
}

void NoteStopCause(RunContext& ctx, const std::exception& e) {
    if (!ctx.state.stopAdvice.empty()) return;
    if (const auto* w = dynamic_cast<const FileWriteError*>(&e)) {
        ctx.state.stopAdvice = OutputAdvice(*w);
    } else if (const auto* r = dynamic_cast<const FileReadError*>(&e);
               r && r->kind() == FileReadError::Kind::NulCharacter) {
        const bool isInput = SameNameIgnoringCase(r->path(), ctx.state.INFile);
        ctx.state.stopAdvice = NulAdvice(r->path(), isInput, ctx.state.ChosenTC);
    } else if (const auto* b = dynamic_cast<const WorkbookError*>(&e)) {
        // A workbook that is sound but must be saved again (a formula saved without its result).
        ctx.state.stopAdvice = b->Advice();
    }
}

std::string WithStopAdvice(const RunContext& ctx, std::string_view lead) {
    std::string text(lead);
    if (ctx.state.stopAdvice.empty()) return text + ": correct the input and run it again.";
    return text + ". " + ctx.state.stopAdvice;
}

void StopRun(RunContext& ctx, std::string_view where, std::string_view why) {
    // The failure being handled, when there is one, says whether the input or the output is at fault.
    if (const std::exception_ptr failure = std::current_exception()) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            NoteStopCause(ctx, e);
        } catch (...) {
        }
    }
    std::string text = "The conversion stopped at ";
    text += where;
    text += ":\r";
    text += why;
    text += "\r\r";
    text += WithStopAdvice(ctx, "No import file is kept from a run that stopped");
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
