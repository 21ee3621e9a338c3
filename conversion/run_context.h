#pragma once
// What every reader branch and importer receives: the main window (controls by name), the prompts, the run
// state with the output record and streams, the numbered input files and today's date.
//
// Importers of the documented program took no arguments and talked through the window's fields; here they
// take `RunContext& ctx` and talk through it: `ctx.rec.Hours = ...`, `ctx.Text("txtReg")`,
// `ctx.state.TCcount += 1`, `WriteOutputRec(ctx)`.
//
// Failures. A failure in the middle of the input (a record that cannot be read or converted, a side file that
// cannot be opened, Cancel on a required prompt) throws RunFailure with its kind and facts
// (conversion/stop.h; or runtime's ConversionError, a platform's failure); the reader loops of
// conversion/reader_loops.h catch it, add the file and the line, and stop the run (StopRun). Code outside a
// loop calls StopRun itself. A branch that meets a condition it cannot work with shows its documented message
// and leaves the dispatch with LeaveDispatch. Both end in the closing step with a summary that says where the
// conversion stopped; neither is ever reported as "ready for import".
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/line_writer_state.h"
#include "conversion/run_state.h"
#include "conversion/stop.h"
#include "conversion/system_entry.h"
#include "main_window/form.h"
#include "platform/files/files.h"
#include "platform/prompts/prompts.h"
#include "runtime/legacy.h"

namespace zentio {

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
    // What the import-line writer keeps from one line to the next.
    LineWriterState lineWriter;

    // The boxes of the category rows that the importers name this run (importers/common/frame.h: Row), each
    // looked up by its name once per run rather than once per line. A row's name, up to 8 characters, is
    // its key (its characters in the key's bytes, the rest zero).
    struct RowBoxCache {
        struct Entry {
            uint64_t key;
            const Control* ed;
            const Control* code;
        };
        std::vector<Entry> entries;
    };
    mutable RowBoxCache rowBoxes;
    // The names the reader handed with the hours, amount and pay rate of the lines it writes now
    // (importers/common/frame.h: NamedValues), for a stop of the writer: its field's name and place, as the
    // reader's own stops name it. None outside such a write.
    struct WriterNames {
        const ValueName* hours = nullptr;
        const ValueName* amount = nullptr;
        const ValueName* payRate = nullptr;
    } writerNames;
    // The status label (importers/common/frame.h: StatusText), looked up on first use.
    Control* statusLabel = nullptr;

    // Control shortcuts: a box's current text exactly as typed; a check box counts only when its value is 1.
    const std::string& Text(std::string_view control) const { return window.Text(control); }
    bool Checked(std::string_view control) const { return window[control].value == 1; }
    // The text of the selected system-list entry ("" when none).
    std::string PickTCText() const;
    // The folder of INFile with its trailing backslash ("" when the path has none).
    std::string ExtractInputPath() const;
};

// Stops the run for `failure`: shows the stop message (OK, title "Zentio - <system> - Conversion stopped"),
// which says where the fault is, what is wrong there and what to do (conversion/stop_words.h), records the
// same for the summary and leaves the dispatch.
[[noreturn]] void StopRun(RunContext& ctx, const RunFailure& failure);
// The same for any failure (FailureOf gives its kind and facts), the facts of `at` filling in where the
// failure says nothing of its place: the file a loop reads, the line its record began on, the worksheet
// and row of a workbook walk. A failure that names another file keeps its own place. A value that the import
// line refuses and that came from a workbook cell or a side file is named where it stands there
// (conversion/value_places.h).
[[noreturn]] void StopRun(RunContext& ctx, const std::exception& e, const StopFacts& at);

// The words of a stop (conversion/stop_words.h), recorded for the summary where the run has no stop recorded
// yet (the first stop of a run is the one the summary gives).
StopWords RecordStop(RunContext& ctx, const RunFailure& failure);

// Leaving the dispatch early after a message that the branch shows itself (its own text, buttons and title):
// records `why` (its place, what was wrong and what to do) for the summary and leaves the dispatch. The
// missing-code report is skipped, `Ready` stays as it is, so the closing step still runs and its summary
// says the conversion stopped, where and why.
[[noreturn]] void LeaveDispatch(RunContext& ctx, const RunFailure& why);

}  // namespace zentio
