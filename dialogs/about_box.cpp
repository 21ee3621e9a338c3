/*
 * Builds a small information window and fills its title and version texts when it loads. Its one
 * wired button looks up the system information viewer in the registry, first under the viewer's
 * own value and then under a shared folder, and starts it through the borrowed starter. A lookup
 * or start that does not succeed ends in one message box.
 */
#include "dialogs/about_box.h"

#include <exception>

#include "dialogs/company_settings_dialog.h"
#include "platform/files/files.h"
#include "platform/paths/paths.h"
#include "zentio_version.h"

namespace zentio {

std::string VersionCaption() {
    return "Version " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
           std::to_string(kVersionRevision);
}

// The label captions set here are placeholders until Form_Load replaces them. Form_Load finds its
// labels by these names, so a renamed control must be renamed there too. The click handler holds
// this box's address, so it must not run after the box is gone.
AboutBox::AboutBox(Prompts& prompts, const Registry& registry, ProgramStarter& starter)
    : Form("frmAbout", "About"), prompts_(prompts), registry_(registry), starter_(starter) {
    Add(MakeControl("picIcon", ControlKind::PictureBox, {}, "Tessaly Computing, Inc."));
    Add(MakeControl("lblTitle", ControlKind::Label, "Application Title"));
    Add(MakeControl("lblVersion", ControlKind::Label, "Version"));
    Add(MakeControl("lblDescription", ControlKind::Label, {}));
    Add(MakeControl("cmdOK", ControlKind::Button, "OK"));
    Add(MakeControl("cmdSysInfo", ControlKind::Button, "&System Info..."));
    On("cmdSysInfo_Click", [this] { StartSysInfo(); });
    visible = false;
}

void AboutBox::Form_Load() {
    const std::string title(kProgramTitle);
    caption = "About " + title;
    (*this)["lblVersion"].caption = VersionCaption();
    (*this)["lblTitle"].caption = title;
}

void AboutBox::StartSysInfo() {
    try {
        std::string path;
        if (!GetKeyValue(registry_, RegistryRoot::LocalMachine, kMsinfoKey, kMsinfoPathValue, path)) {
            // The fallback value is used as a folder: a value of "C:\Tools" becomes
            // "C:\Tools\MSINFO32.EXE". That name is put together here, so it is kept only if the
            // file exists; otherwise the path is emptied and no start is tried.
            if (!GetKeyValue(registry_, RegistryRoot::LocalMachine, kSharedToolsKey, kSharedToolsMsinfoValue,
                             path))
                path.clear();
            else if (path += "\\MSINFO32.EXE"; !FileSystem().FileExists(path))
                path.clear();
        }
        // The path read from the viewer's own value is not tested beforehand: a failed start says it.
        if (!path.empty() && starter_.Start(ToHostPath(path))) return;
    } catch (const std::exception&) {
    }
    // Reached when no path was found, when Start returned false, and when the lookup or the start
    // threw, since the empty catch falls through to here.
    prompts_.MsgBox(kSysInfoUnavailable, Buttons::Ok, kProgramTitle);
}

}  // namespace zentio
