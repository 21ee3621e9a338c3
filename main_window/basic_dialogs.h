#pragma once
// The secondary windows as the main window first needs them: the department break-out dialog and the
// Kronos v8 dialog as hidden forms (title label, visibility), and the About window in full. The dialogs
// developer replaces this with the full dialogs through MainWindow::SetDialogHost.
#include <memory>
#include <string>

#include "main_window/dialog_host.h"
#include "main_window/form.h"

namespace zentio {

class BasicDialogs : public DialogHost {
  public:
    bool TMdeptLoaded() const override { return tmDept_ != nullptr; }
    void LoadTMdept() override;
    void SetTMdeptTitle(const std::string& title) override;
    std::string TMdeptTitle() const override;
    void Set_rsTM(const std::string& company) override;
    void ShowTMdept(const std::string& buttonCaption, const std::string& system) override;
    void UnloadTMdept() override { tmDept_.reset(); }

    bool Kv8Loaded() const override { return kv8_ != nullptr; }
    void LoadKv8() override;
    void Set_rsK8(const std::string& company) override;
    void ShowKv8() override;
    void UnloadKv8() override { kv8_.reset(); }

    void ShowAbout() override;
    void UnloadAbout() override { about_.reset(); }

    Form* Find(std::string_view formName) override;

    // The company whose settings row each dialog last selected ("" before the first).
    const std::string& TMdeptCompany() const { return tmCompany_; }
    const std::string& Kv8Company() const { return kv8Company_; }

  private:
    std::unique_ptr<Form> tmDept_, kv8_, about_;
    std::string tmCompany_, kv8Company_;
};

}  // namespace zentio
