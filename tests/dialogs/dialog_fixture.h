#pragma once
// A temporary drive C: for the dialogs' settings files, scripted prompts and a stand-in main window that has
// the one control the dialogs read (CoNum).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "main_window/form.h"
#include "platform/prompts/prompts.h"

namespace zentio::testing {

class DialogTest : public ::testing::Test {
  protected:
    DialogTest() : window("frmTimeImport") {
        std::string tmpl = (std::filesystem::temp_directory_path() / "zentio-dialogs-XXXXXX").string();
        root = mkdtemp(tmpl.data());
        if (const char* old = std::getenv("ZENTIO_DRIVE_C")) saved_ = old;
        setenv("ZENTIO_DRIVE_C", root.c_str(), 1);
        Control coNum;
        coNum.name = "CoNum";
        coNum.kind = ControlKind::TextBox;
        window.Add(coNum);
    }
    ~DialogTest() override {
        if (saved_) {
            setenv("ZENTIO_DRIVE_C", saved_->c_str(), 1);
        } else {
            unsetenv("ZENTIO_DRIVE_C");
        }
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    std::filesystem::path Host(const std::string& name) const { return root / "Zentora" / name; }
    void WriteFile(const std::string& name, std::string_view bytes) const {
        std::filesystem::create_directories(root / "Zentora");
        std::ofstream out(Host(name), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string ReadFile(const std::string& name) const {
        std::ifstream in(Host(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The company the stand-in main window shows.
    void Company(std::string text) { window["CoNum"].text = std::move(text); }
    std::function<std::string()> CompanySource() {
        return [this] { return window.Text("CoNum"); };
    }
    // The texts of the boxes shown since the last call, one per box.
    std::vector<std::string> Messages() {
        std::vector<std::string> out;
        for (size_t i = seen_; i < prompts.Records().size(); ++i) out.push_back(prompts.Records()[i].text);
        seen_ = prompts.Records().size();
        return out;
    }
    std::string LastTitle() const { return prompts.Records().empty() ? "" : prompts.Records().back().title; }

    std::filesystem::path root;
    ScriptedPrompts prompts;
    Form window;

  private:
    std::optional<std::string> saved_;
    size_t seen_ = 0;
};

}  // namespace zentio::testing
