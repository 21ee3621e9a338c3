#pragma once
// The secondary windows of the main window as the program runs them: the department break-out dialog
// frmTMdept, the Kronos v8 dialog frmKv8 and the About window frmAbout (main_window/dialog_host.h).
//
// The two settings dialogs are loaded hidden (reading their files) and stay loaded until File > Exit; the
// About window is created by Help > About and unloaded by its OK button. Views (gui/dialog_views.h) follow
// the models: `changed` is called after a window is loaded, shown, hidden or unloaded through this host.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "dialogs/about_box.h"
#include "dialogs/kv8_dialog.h"
#include "dialogs/tm_dept_dialog.h"
#include "main_window/dialog_host.h"
#include "main_window/form.h"
#include "platform/prompts/prompts.h"
#include "platform/sysinfo/process.h"
#include "platform/sysinfo/registry.h"

namespace zentio {

class SettingsDialogs : public DialogHost {
  public:
    // `mainWindow` is read for its CoNum text when a dialog saves or cancels. The registry and the program
    // starter of the About window default to the host's.
    SettingsDialogs(const Form& mainWindow, Prompts& prompts, std::unique_ptr<Registry> registry = nullptr,
                    std::unique_ptr<ProgramStarter> starter = nullptr);
    ~SettingsDialogs() override;

    bool TMdeptLoaded() const override { return tmDept_ != nullptr; }
    void LoadTMdept() override;
    void SetTMdeptTitle(const std::string& title) override;
    std::string TMdeptTitle() const override;
    void Set_rsTM(const std::string& company) override;
    void ShowTMdept(const std::string& buttonCaption, const std::string& system) override;
    void UnloadTMdept() override;
    std::optional<UnreadSettings> TMdeptUnread(const std::string& company) const override;

    bool Kv8Loaded() const override { return kv8_ != nullptr; }
    void LoadKv8() override;
    void Set_rsK8(const std::string& company) override;
    void ShowKv8() override;
    void UnloadKv8() override;
    std::optional<UnreadSettings> Kv8Unread(const std::string& company) const override;

    void ShowAbout() override;
    void UnloadAbout() override;

    Form* Find(std::string_view formName) override;

    // The loaded dialogs; nullptr when not loaded.
    TMdeptDialog* TMdept() { return tmDept_.get(); }
    Kv8Dialog* Kv8() { return kv8_.get(); }
    AboutBox* About() { return about_ && about_->loaded ? about_.get() : nullptr; }

    std::function<void()> changed;

  private:
    void Changed() {
        if (changed) changed();
    }
    std::string Company() const;

    const Form& mainWindow_;
    Prompts& prompts_;
    std::unique_ptr<Registry> registry_;
    std::unique_ptr<ProgramStarter> starter_;
    std::unique_ptr<TMdeptDialog> tmDept_;
    std::unique_ptr<Kv8Dialog> kv8_;
    std::unique_ptr<AboutBox> about_;
};

// The program's dialogs for the main window `mainWindow` (a MainWindow, or any Form with a CoNum box).
std::unique_ptr<DialogHost> MakeSettingsDialogs(const Form& mainWindow, Prompts& prompts);

}  // namespace zentio
