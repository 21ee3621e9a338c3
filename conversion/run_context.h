#pragma once
// What every reader branch and importer receives: the main window (controls by name), the prompts, the run
// state with the output record and streams, the numbered input files and today's date.
//
// Importers of the documented program took no arguments and talked through the window's fields; here they
// take `RunContext& ctx` and talk through it: `ctx.rec.Hours = ...`, `ctx.Text("txtReg")`,
// `ctx.state.TCcount += 1`, `WriteOutputRec(ctx)`.
//
// Failures. A failure in the middle of the input (a record that cannot be read or converted, a side file that
// cannot be opened, Cancel on a required prompt) throws RunFailure (or runtime's ConversionError); the reader
// loops of conversion/reader_loops.h catch it, name the file and record, and stop the run (StopRun). Code
// outside a loop calls StopRun itself. A branch that meets a condition it cannot work with shows its
// documented message and leaves the dispatch with LeaveDispatch. Both end in the closing step with a summary
// that says where the conversion stopped; neither is ever reported as "ready for import".
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "conversion/run_state.h"
#include "conversion/system_entry.h"
#include "main_window/form.h"
#include "platform/files/files.h"
#include "platform/prompts/prompts.h"
#include "runtime/legacy.h"

namespace zentio {

// A failure in the middle of a run. `what()` says what went wrong in the operator's words ("Reg Hours 'abc'
// is not a number"); the loop that catches it adds the file and the record.
class RunFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Thrown to leave the dispatch at once (after the message was shown). Not a std::exception, so that the
// loops' failure handlers let it pass. Caught only by the dispatch.
struct DispatchLeft {};

struct RunContext {
    RunContext(Form& window_, Prompts& prompts_, RunState& state_, FileNumbers& files_,
               std::function<Date()> today_, SystemTable systems_)
        : window(window_),
          prompts(prompts_),
          state(state_),
          rec(state_.rec),
          files(files_),
          today(std::move(today_)),
          systems(systems_) {}

    Form& window;        // the main window: every control by its documented name
    Prompts& prompts;    // message boxes, input boxes, the hourglass pointer
    RunState& state;     // run state, streams and the output record
    OutputRec& rec;      // == state.rec
    FileNumbers& files;  // numbered files; #1 is the input opened by InitFiles
    std::function<Date()> today;
    SystemTable systems;                  // every system of the list (importers/registry.h)
    const SystemEntry* system = nullptr;  // the chosen system's row, set by the run's checks

    // The chosen system's own facts; the defaults when no row was chosen.
    const SystemTraits& Traits() const {
        static constexpr SystemTraits kNone{};
        return system ? system->traits : kNone;
    }

    // What the writers look up once per run rather than once per line (filled on first use).
    struct WriterCache {
        const SystemEntry* system = nullptr;  // the system the flags below were taken for
        bool eWorks = false, dates = false, generations = false;
        const Control* optOld = nullptr;
        const Control* optNew = nullptr;
    } writerCache;

    // Control shortcuts: a box's current text exactly as typed; a check box counts only when its value is 1.
    const std::string& Text(std::string_view control) const { return window.Text(control); }
    bool Checked(std::string_view control) const { return window[control].value == 1; }
    // The text of the selected system-list entry ("" when none).
    std::string PickTCText() const;
    // The folder of INFile with its trailing backslash ("" when the path has none).
    std::string ExtractInputPath() const;
};

// Shows the stop message (OK, title "Zentio - <system> - Conversion stopped"), records where the run stopped
// for the summary and leaves the dispatch. `where` names the file and record or line ("record 7 (line 8) of
// C:\in\adp.csv"), `why` the failure. Called while a failure is being handled, it looks at that failure: an
// output file that could not be written (FileWriteError) is no fault of the input, and the message and the
// summary then tell the operator what to do about the output (OutputAdvice) instead of "correct the input";
// a NUL character in a text file (FileReadError NulCharacter) says what kind of file it shows (NulAdvice).
[[noreturn]] void StopRun(RunContext& ctx, std::string_view where, std::string_view why);

// What to do about an output file that could not be written, by the host's reason, naming the file's folder:
// "The output could not be written because the disk is full: free space on the disk of C:\out, then run it
// again."
std::string OutputAdvice(const FileWriteError& e);
// What a NUL character in the file `path` says about it, for the input or a side file of `system`:
// "A text export holds no NUL character: C:\in\adp.csv may be a Unicode text saved without its byte-order
// mark, or not the export of ADP.csv. Save the export again as text, or choose the right file, then run it
// again."
std::string NulAdvice(std::string_view path, bool isInput, std::string_view system);
// Records the advice of a failure for the stop message and the summary: OutputAdvice for a FileWriteError,
// NulAdvice for a NUL character; nothing for any other failure. The first advice of a run holds.
void NoteStopCause(RunContext& ctx, const std::exception& e);
// The end of the stop message and of the summary's stop line, after `lead` ("No import file is kept from a
// run that stopped"): ": correct the input and run it again.", or the output advice recorded for the run.
std::string WithStopAdvice(const RunContext& ctx, std::string_view lead);

// Leaving the dispatch early after a message that the branch shows itself (its own text, buttons and title):
// records `where` for the summary and leaves the dispatch. The missing-code report is skipped, `Ready` stays
// as it is, so the closing step still runs and its summary says the conversion stopped.
[[noreturn]] void LeaveDispatch(RunContext& ctx, std::string_view where);

}  // namespace zentio
