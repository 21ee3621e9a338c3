#pragma once
// A main window, scripted prompts and a run context over a temporary folder, for the run-frame tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "conversion/dispatch.h"
#include "conversion/run_context.h"
#include "conversion/writers.h"
#include "importers/registry.h"
#include "main_window/main_window.h"
#include "platform/files/files.h"
#include "platform/paths/paths.h"
#include "platform/prompts/prompts.h"

namespace zentio::test {

class RunFrameTest : public ::testing::Test {
  protected:
    RunFrameTest()
        : dir_(std::filesystem::temp_directory_path() /
               ("zentio_run_frame_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++))),
          window(prompts, SystemList()),
          ctx(
              window, prompts, state, files,
              [] {
                  return Date{2026, 12, 14};
              },
              Registry()) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        folder = ToWindowsPath(dir_);
    }
    ~RunFrameTest() override {
        ReleaseStreams();
        std::filesystem::remove_all(dir_);
    }

    // The system the run has chosen, as the run's checks set it.
    void Choose(std::string_view system) {
        state.ChosenTC = system;
        ctx.system = FindSystem(ctx.systems, system);
    }

    // Creates A, B and x in the temporary folder.
    void OpenStreams() {
        FileSystem fs;
        state.A = fs.CreateTextFile(folder + "\\import.txt");
        state.B = fs.CreateTextFile(folder + "\\audit.txt");
        state.x = fs.CreateTextFile(folder + "\\other.txt");
    }
    // Closes the streams and gives the run's output files their final names, as the end of a run does.
    void ReleaseStreams() {
        state.A.Close();
        state.B.Close();
        state.x.Close();
        state.outputs.Commit();
    }
    // The end of a dispatched run: a run that reached its end keeps its files, any other removes them.
    void EndRun(bool reachedEnd) {
        if (reachedEnd && !state.Stopped()) ReleaseStreams();
        ReleaseRunFiles(ctx);
    }
    // Runs `system` over the input file `name` holding `bytes`, with the boxes as the test set them, into the
    // temporary folder (import.txt), as the window runs it once its checks pass; the end of the run keeps or
    // removes its files.
    DispatchResult RunSystem(std::string_view system, const std::string& name, const std::string& bytes) {
        Choose(system);
        state.INFile = WriteInput(name, bytes);
        window.SetText("CvInputFile", state.INFile);
        state.Output_Path = folder;
        state.OUTFile = folder + "\\import.txt";
        const DispatchResult result = Dispatch(ctx);
        EndRun(result == DispatchResult::Normal);
        return result;
    }
    std::string Read(const std::string& name) {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string WriteInput(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return folder + "\\" + name;
    }

    static inline int counter_ = 0;
    std::filesystem::path dir_;
    std::string folder;  // Windows form of the temporary folder
    ScriptedPrompts prompts;
    MainWindow window;
    RunState state;
    FileNumbers files;
    RunContext ctx;
};

// A system's name as a test's name: its letters and digits ("Jantek v9.0" gives "Jantekv90").
inline std::string SystemTestName(std::string_view system) {
    std::string name;
    for (char ch : system)
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
    return name;
}

}  // namespace zentio::test
