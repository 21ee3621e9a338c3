#include "conversion/run.h"

#include <exception>

#include "conversion/dispatch.h"
#include "conversion/ecode_data.h"
#include "conversion/writers.h"
#include "main_window/main_window.h"
#include "platform/paths/paths.h"

namespace zentio {
namespace {

constexpr char CR = '\r';
constexpr std::string_view kInputDesign = "Input file (from Time Clock system)";
constexpr std::string_view kOutputDesign = "Output path (folder for Corvantis Import file)";

// A refused check: the message, Ready false, the run ends without its closing step.
void Refuse(RunContext& ctx, std::string_view text) {
    ctx.prompts.MsgBox(text, Buttons::Ok, kProgramTitle);
    ctx.state.Ready = false;
}

std::string SelectedFileInList(const RunContext& ctx) {
    const Control& list = ctx.window["filInput"];
    if (list.listIndex < 0 || list.listIndex >= static_cast<int>(list.items.size())) return {};
    return list.items[static_cast<size_t>(list.listIndex)];
}

// Why a path the operator gave cannot be used: a name holding "?" names no host file or folder (the lists
// show "?" for a character the program cannot use in a name). Empty when every name can be used.
std::string UnusablePathProblem(std::string_view what, const std::string& path) {
    const std::string name = UnusableName(path);
    if (name.empty()) return {};
    return std::string(what) + " cannot be used:" + CR + path + CR + CR + UnusableNameMessage(name);
}

bool DateBefore(const Date& a, const Date& b) {
    return DaysBetween(a, b) > 0;
}

class BusyPointer {
  public:
    explicit BusyPointer(Prompts& p) : p_(p) { p_.Busy(true); }
    ~BusyPointer() { p_.Busy(false); }

  private:
    Prompts& p_;
};

}  // namespace

std::string ImportFileName(const RunContext& ctx) {
    const RunState& st = ctx.state;
    const std::string L = Trim(ctx.Text("LocNum"));
    const std::string& C = ctx.Text("CoNum");
    const OutputFiles files = ctx.Traits().outputFiles;
    if (files == OutputFiles::DatedName) {
        std::string date;
        if (auto d = ParseDate(ctx.Text("pdEndDate"))) date = FormatDate(*d, "mmddyyyy");
        return st.Output_Path + "\\" + "Quendra Import " + C + " " + date + " .txt";
    }
    if (!L.empty()) return st.Output_Path + "\\" + Trim(C) + "_" + L + "_ta.txt";
    if (files == OutputFiles::NamedByBranch || files == OutputFiles::PerLocationRuns) return {};
    return st.Output_Path + "\\" + Trim(C) + "_ta.txt";
}

void ChooseTC(RunContext& ctx) {
    RunState& st = ctx.state;
    Form& w = ctx.window;

    // 1-2. The input file; a typed host path is taken in its Windows form first.
    st.INFile = NormalizeWindowsPath(ctx.Text("CvInputFile"));
    st.Ready = true;
    if (st.INFile.find(':') == std::string::npos || st.INFile.find('.') == std::string::npos) {
        if (SelectedFileInList(ctx).empty()) return Refuse(ctx, "You must enter an input filename");
    }
    if (std::string problem = UnusablePathProblem("The input file", st.INFile); !problem.empty())
        return Refuse(ctx, problem);
    {
        FileSystem fs;
        if (fs.FolderExists(st.INFile))
            return Refuse(ctx, "The input file is a folder, not a file:" + std::string(1, CR) + st.INFile);
        if (!fs.FileExists(st.INFile))
            return Refuse(ctx, "The input file was not found:" + std::string(1, CR) + st.INFile);
    }
    if (auto* mw = dynamic_cast<MainWindow*>(&w)) mw->INFile = st.INFile;

    // 3-4. Output folder and system.
    st.Output_Path = NormalizeWindowsPath(ctx.Text("CvOutputPath"));
    {
        std::string picked = ctx.PickTCText();
        st.ChosenTC = picked.empty() && w["PickTC"].listIndex < 0 ? std::string(kNothing) : picked;
    }
    if (auto* mw = dynamic_cast<MainWindow*>(&w)) mw->ChosenTC = st.ChosenTC;
    ctx.system = FindSystem(ctx.systems, st.ChosenTC);
    const SystemTraits& traits = ctx.Traits();
    if (std::string problem = UnusablePathProblem("The output folder", st.Output_Path); !problem.empty())
        return Refuse(ctx, problem);

    // 5. Company; a company text that would leave the output folder is refused.
    const std::string company = Trim(ctx.Text("CoNum"));
    if (company.empty()) {
        if (!(traits.companyOptionalWithAll && w["chkAll"].value == 1))
            return Refuse(ctx, "Please provide a valid Company Number");
    } else if (std::string why = UnsafeNamePart(company); !why.empty()) {
        return Refuse(ctx, "The Company Number \"" + company + "\" cannot be used in a file name: " + why +
                               ".\rCorrect the Company Number in its box, then run the conversion again.");
    }

    // 6-7. Period end date and its range.
    const std::optional<Date> end = ParseDate(ctx.Text("pdEndDate"));
    if (!end) return Refuse(ctx, "Period Ending Date is not formatted properly.");
    if (!traits.anyPeriodEnd) {
        Date d = *end;
        d.hour = d.minute = d.second = 0;
        Date today = ctx.today ? ctx.today() : Date{};
        today.hour = today.minute = today.second = 0;
        if (DateBefore(today, d)) return Refuse(ctx, "Period Ending Date cannot be in the future.");
        if (DateBefore(d, AddDays(today, -60))) {
            st.Build_String = "Period Ending Date is more than 60 days old.";
            st.Build_String += CR;
            st.Build_String += "Do you want to continue?";
            Answer a = ctx.prompts.MsgBox(st.Build_String, Buttons::YesNo, "OK to Proceed?");
            st.Response = a == Answer::Yes ? kResponseYes : kResponseNo;
            if (a != Answer::Yes) {
                st.Ready = false;
                return;
            }
        }
    }

    // 8. The import file's name; a location text that would leave the output folder is refused.
    const std::string location = Trim(ctx.Text("LocNum"));
    if (std::string why = UnsafeNamePart(location); !location.empty() && !why.empty())
        return Refuse(ctx, "The Location/Store # \"" + location + "\" cannot be used in a file name: " + why +
                               ".\rCorrect the Location/Store # in its box, then run the conversion again.");
    if (location.empty() && !traits.locationRequired.empty()) return Refuse(ctx, traits.locationRequired);
    st.OUTFile = ImportFileName(ctx);
    st.OtherOUTFile.clear();  // named by the "QsrSoft" branch of this run, if at all
    st.ExceptionFile.clear();

    // 9-10. Missing-code flags, then the branch.
    st.missingCodeFlags.clear();
    const DispatchResult result = Dispatch(ctx);
    if (result != DispatchResult::Normal || !st.Ready) return;

    // 11. Each column that produced lines without an earning code, one box each.
    ReportMissingCodes(st.missingCodeFlags, ctx.PickTCText(), ctx.prompts);
}

void Zentio(RunContext& ctx) {
    RunState& st = ctx.state;
    // 1. Guard: the window still shows its design texts, or no system is chosen.
    if (ctx.Text("CvInputFile") == kInputDesign || ctx.Text("CvOutputPath") == kOutputDesign ||
        ctx.window["PickTC"].listIndex < 0)
        return;

    // 2-3. A fresh earning-code table for the company; the counters.
    st.runECodes.reset();
    st.RecCount = 0;
    st.TCcount = 0;
    st.stopped = {};
    st.spread = {};
    st.valuePlaces.Clear();
    st.removedOutputs.clear();
    st.exceptionFileCreated = false;

    {
        BusyPointer busy(ctx.prompts);  // 4 and 6
        try {
            auto table = std::make_shared<ECodeData>(ctx.window);
            table->FilterToCompany(ctx.Text("CoNum"));
            if (table->LoadError()) {
                ctx.prompts.MsgBox(ECodeLoadMessage(*table->LoadError(), true), Buttons::Ok, kProgramTitle);
                return;
            }
            st.runECodes = std::move(table);
        } catch (const std::exception& e) {
            ctx.prompts.MsgBox(std::string("The earning-code table cannot be read:") + CR + e.what(),
                               Buttons::Ok, kProgramTitle);
            return;
        }
        try {
            ChooseTC(ctx);  // 5
        } catch (const DispatchLeft&) {
        } catch (const std::exception& e) {
            ctx.prompts.MsgBox(std::string("The conversion stopped:") + CR + e.what(), Buttons::Ok,
                               kProgramTitle);
            st.Ready = false;
        }
    }

    // 7. The closing step with the summary, only when the run may go on.
    if (st.Ready) {
        try {
            CloseFiles(ctx);
        } catch (const std::exception& e) {
            ctx.prompts.MsgBox(std::string("The run could not be closed:") + CR + e.what(), Buttons::Ok,
                               kProgramTitle);
        }
    }
    // Whatever path the run took, nothing it opened stays open.
    ReleaseRunFiles(ctx);
}

}  // namespace zentio
