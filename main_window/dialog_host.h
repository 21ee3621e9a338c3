#pragma once
// The secondary windows the main window opens: the department break-out dialog frmTMdept, the Kronos v8
// dialog frmKv8, the About window frmAbout and the earning-code editor frmECode. The main window reaches
// them only through this interface, so their models (dialogs/) and views (gui/) can be built on their own.
//
// The program runs with SettingsDialogs (dialogs/settings_dialogs.h). BasicDialogs
// (main_window/basic_dialogs.h) is a small stand-in that keeps the dialogs as hidden forms, for tests that
// watch the calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zentio {

class Form;

// A settings dialog's file that was not read to its end at start-up, where a company has no row among the
// lines read: its settings may stand on the damaged line or after it, so the dialog shows its defaults.
struct UnreadSettings {
    std::string file;          // c:\Zentora\TimeImport_TMsettings.dat
    int64_t line = 0;          // the damaged line (0: the file could not be opened at all)
    std::string reason;        // why it cannot be read
    std::string settingsName;  // "department break-out settings"
    std::string dialogName;    // the dialog's caption, "Time Manager Customization"
};

class DialogHost {
  public:
    virtual ~DialogHost() = default;

    // frmTMdept. Loading it runs its own start-up (it reads its settings file) and keeps it hidden.
    virtual bool TMdeptLoaded() const = 0;
    virtual void LoadTMdept() = 0;
    // Title label lblTitle of frmTMdept; setting it loads the dialog, hidden, when it is not loaded yet.
    virtual void SetTMdeptTitle(const std::string& title) = 0;
    virtual std::string TMdeptTitle() const = 0;
    // Selects (or adds) the dialog's settings row of the company; loads the dialog first when needed.
    virtual void Set_rsTM(const std::string& company) = 0;
    // cmdTM: lays the dialog out by the button's caption and the chosen system, then shows it (modeless).
    virtual void ShowTMdept(const std::string& buttonCaption, const std::string& system) = 0;
    virtual void UnloadTMdept() = 0;
    // Where the department break-out settings of `company` could not be read; none when its row was read
    // (or the file was read to its end, a company without a row taking the defaults as a new company does).
    virtual std::optional<UnreadSettings> TMdeptUnread(const std::string&) const { return std::nullopt; }

    // frmKv8.
    virtual bool Kv8Loaded() const = 0;
    virtual void LoadKv8() = 0;
    virtual void Set_rsK8(const std::string& company) = 0;
    virtual void ShowKv8() = 0;  // modeless
    virtual void UnloadKv8() = 0;
    virtual std::optional<UnreadSettings> Kv8Unread(const std::string&) const { return std::nullopt; }

    // frmAbout: loads it when needed and shows it (modeless).
    virtual void ShowAbout() = 0;
    virtual void UnloadAbout() = 0;

    // frmECode, the earning-code editor (opened by cmdAssEcodes through MainWindow::assignEcodes).
    virtual void UnloadECode() {}

    // The model of a loaded secondary window by its form name ("frmTMdept", "frmKv8", "frmAbout"), for the
    // views; nullptr when that window is not loaded.
    virtual Form* Find(std::string_view formName) = 0;
};

}  // namespace zentio
