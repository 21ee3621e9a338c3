#pragma once
// A main window on a drive C: of its own (a fresh temporary folder), with a fixed day and prompts that
// answer OK and remember every box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "main_window/main_window.h"
#include "platform/prompts/prompts.h"

namespace zentio::testing {

class RecordingPrompts : public Prompts {
  public:
    Answer MsgBox(std::string_view text, Buttons, std::string_view title) override {
        messages.emplace_back(text);
        titles.emplace_back(title);
        return Answer::Ok;
    }
    std::optional<std::string> InputBox(std::string_view, std::string_view, std::string_view d) override {
        return std::string(d);
    }
    std::vector<std::string> messages;
    std::vector<std::string> titles;
};

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            "zentio_mw_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');  // a parametrised test: "Prefix/Suite_Test/Param"
        drive = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(drive);
        std::filesystem::create_directories(drive);
        ::setenv("ZENTIO_DRIVE_C", drive.c_str(), 1);
    }
    void TearDown() override {
        program.reset();
        std::error_code ec;
        std::filesystem::remove_all(drive, ec);
    }
    // A new window whose layouts are left out (the layout of a system is not what these tests are about):
    // every system "has" a layout that changes nothing.
    MainWindow& NewWindow(bool plainLayouts = true) {
        program.reset();
        prompts = std::make_unique<RecordingPrompts>();
        program = std::make_unique<Program>(*prompts);
        MainWindow& window = program->window;
        if (plainLayouts) window.applyLayout = [](MainWindow&, const std::string&) { return true; };
        window.today = [] { return Date{2026, 3, 7}; };
        return window;
    }
    std::filesystem::path Host(const std::string& rel) const { return drive / rel; }
    void WriteFile(const std::string& rel, const std::string& bytes) const {
        std::filesystem::create_directories(Host(rel).parent_path());
        std::ofstream(Host(rel), std::ios::binary) << bytes;
    }
    std::string ReadFile(const std::string& rel) const {
        std::ifstream in(Host(rel), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path drive;
    std::unique_ptr<RecordingPrompts> prompts;
    std::unique_ptr<Program> program;  // the window with the program's wiring
};

}  // namespace zentio::testing
