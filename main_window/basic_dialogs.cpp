/*
 * Keeps three secondary windows as in-memory forms, each created when first needed. The department
 * and v8 calls that change something run the matching Load first, which does nothing once the form
 * exists; the About window is built inside its own show call. Loading leaves a form hidden, and
 * showing it sets its visible flag. The selected companies are kept beside the forms, so unloading
 * a window does not clear them.
 */
#include "main_window/basic_dialogs.h"

#include "main_window/main_window.h"
#include "platform/prompts/prompts.h"
#include "zentio_version.h"

namespace zentio {
namespace {

Control Item(std::string name, ControlKind kind, std::string caption) {
    Control c;
    c.name = std::move(name);
    c.kind = kind;
    c.caption = std::move(caption);
    return c;
}

}  // namespace

void BasicDialogs::LoadTMdept() {
    // A repeated load keeps the existing form; a new one would lose the title already set and
    // invalidate pointers handed out by Find.
    if (tmDept_) return;
    tmDept_ = std::make_unique<Form>("frmTMdept", "Customize Time Manager");
    tmDept_->Add(Item("lblTitle", ControlKind::Label, "Customize Time Manager"));
    tmDept_->visible = false;
}

void BasicDialogs::SetTMdeptTitle(const std::string& title) {
    LoadTMdept();
    (*tmDept_)["lblTitle"].caption = title;
}

std::string BasicDialogs::TMdeptTitle() const {
    return tmDept_ ? (*tmDept_)["lblTitle"].caption : std::string();
}

void BasicDialogs::Set_rsTM(const std::string& company) {
    LoadTMdept();
    tmCompany_ = company;
}

void BasicDialogs::ShowTMdept(const std::string& buttonCaption, const std::string& /*system*/) {
    LoadTMdept();
    tmDept_->caption = buttonCaption;
    tmDept_->visible = true;
}

void BasicDialogs::LoadKv8() {
    if (kv8_) return;
    kv8_ = std::make_unique<Form>("frmKv8", "Customize Kronos v8");
    kv8_->visible = false;
}

void BasicDialogs::Set_rsK8(const std::string& company) {
    LoadKv8();
    kv8Company_ = company;
}

void BasicDialogs::ShowKv8() {
    LoadKv8();
    kv8_->visible = true;
}

void BasicDialogs::ShowAbout() {
    if (!about_) {
        const std::string title(kProgramTitle);
        about_ = std::make_unique<Form>("frmAbout", "About " + title);
        about_->Add(Item("lblTitle", ControlKind::Label, title));
        about_->Add(Item("lblVersion", ControlKind::Label,
                         "Version " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) +
                             "." + std::to_string(kVersionRevision)));
        about_->Add(Item("cmdOK", ControlKind::Button, "OK"));
        // Hiding instead of resetting keeps the form alive while its own Raise is still running
        // this handler.
        about_->On("cmdOK_Click", [this] { about_->visible = false; });
    }
    about_->visible = true;
}

Form* BasicDialogs::Find(std::string_view formName) {
    // The pointer is borrowed and dies with the matching Unload call.
    if (formName == "frmTMdept") return tmDept_.get();
    if (formName == "frmKv8") return kv8_.get();
    if (formName == "frmAbout") return about_.get();
    return nullptr;
}

}  // namespace zentio
