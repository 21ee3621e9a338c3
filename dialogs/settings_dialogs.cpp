/*
 * Owns the two settings dialogs and the About window and creates each one when it is first needed.
 * The calls that select a company or show a settings dialog load it first, and loading does
 * nothing when it is already there. Both dialogs get the company through Company(), and the views
 * learn of changes through the changed callback. Pointers handed out by Find or the accessors are
 * good only until that window is unloaded.
 */
#include "dialogs/settings_dialogs.h"

namespace zentio {

SettingsDialogs::SettingsDialogs(const Form& mainWindow, Prompts& prompts, std::unique_ptr<Registry> registry,
                                 std::unique_ptr<ProgramStarter> starter)
    : mainWindow_(mainWindow),
      prompts_(prompts),
      registry_(std::move(registry)),
      starter_(std::move(starter)) {
    // After these two lines neither pointer is null, which ShowAbout relies on when it
    // dereferences them.
    if (!registry_) registry_ = std::make_unique<HostRegistry>();
    if (!starter_) starter_ = std::make_unique<HostProgramStarter>();
}

SettingsDialogs::~SettingsDialogs() = default;

std::string SettingsDialogs::Company() const {
    return mainWindow_.Has("CoNum") ? mainWindow_.Text("CoNum") : std::string();
}

void SettingsDialogs::LoadTMdept() {
    if (tmDept_) return;
    tmDept_ = std::make_unique<TMdeptDialog>(prompts_, [this] { return Company(); });
    // The pointer is set before the file is read, so a call that comes back to LoadTMdept during
    // Form_Load returns at once instead of creating a second dialog.
    tmDept_->Form_Load();
    Changed();
}

void SettingsDialogs::SetTMdeptTitle(const std::string& title) {
    LoadTMdept();
    (*tmDept_)["lblTitle"].caption = title;
}

std::string SettingsDialogs::TMdeptTitle() const {
    return tmDept_ ? (*tmDept_)["lblTitle"].caption : std::string();
}

void SettingsDialogs::Set_rsTM(const std::string& company) {
    LoadTMdept();
    tmDept_->Set_rsTM(company);
    Changed();
}

// Does not load the dialog: nothing is returned both when it is not loaded and when it has no
// unread settings to report.
std::optional<UnreadSettings> SettingsDialogs::TMdeptUnread(const std::string& company) const {
    return tmDept_ ? tmDept_->UnreadFor(company) : std::nullopt;
}

std::optional<UnreadSettings> SettingsDialogs::Kv8Unread(const std::string& company) const {
    return kv8_ ? kv8_->UnreadFor(company) : std::nullopt;
}

void SettingsDialogs::ShowTMdept(const std::string& buttonCaption, const std::string& system) {
    LoadTMdept();
    // Laid out before it becomes visible, so the views are told only of the finished arrangement.
    tmDept_->LayOut(buttonCaption, system);
    tmDept_->visible = true;
    Changed();
}

void SettingsDialogs::UnloadTMdept() {
    if (!tmDept_) return;
    tmDept_->Form_Unload();
    tmDept_.reset();
    Changed();
}

void SettingsDialogs::LoadKv8() {
    if (kv8_) return;
    kv8_ = std::make_unique<Kv8Dialog>(prompts_, [this] { return Company(); });
    kv8_->Form_Load();
    Changed();
}

void SettingsDialogs::Set_rsK8(const std::string& company) {
    LoadKv8();
    kv8_->Set_rsK8(company);
    Changed();
}

void SettingsDialogs::ShowKv8() {
    LoadKv8();
    kv8_->visible = true;
    Changed();
}

void SettingsDialogs::UnloadKv8() {
    if (!kv8_) return;
    kv8_->Form_Unload();
    kv8_.reset();
    Changed();
}

void SettingsDialogs::ShowAbout() {
    // About() is also null for a window that was closed but still exists, so that one is replaced
    // by a fresh window.
    if (!About()) {
        // Help > About after OK loads the window afresh. The old one is dropped here, not inside its own OK
        // handler.
        about_ = std::make_unique<AboutBox>(prompts_, *registry_, *starter_);
        about_->On("cmdOK_Click", [this] {
            about_->visible = false;
            about_->loaded = false;
            Changed();
        });
        about_->Form_Load();
    }
    about_->visible = true;
    Changed();
}

// Marks the window unloaded but keeps the object, as its OK button does; Find no longer returns
// it.
void SettingsDialogs::UnloadAbout() {
    if (!about_) return;
    about_->visible = false;
    about_->loaded = false;
    Changed();
}

// Null for a dialog that is not loaded as well as for an unknown name, so callers load the dialog
// first.
Form* SettingsDialogs::Find(std::string_view formName) {
    if (formName == "frmTMdept") return tmDept_.get();
    if (formName == "frmKv8") return kv8_.get();
    if (formName == "frmAbout") return About();
    return nullptr;
}

std::unique_ptr<DialogHost> MakeSettingsDialogs(const Form& mainWindow, Prompts& prompts) {
    return std::make_unique<SettingsDialogs>(mainWindow, prompts);
}

}  // namespace zentio
