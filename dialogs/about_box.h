#pragma once
// frmAbout, the About window: the program's title and version, the maker, and a button that starts the
// system's information viewer. Help > About creates it and shows it (modeless); its OK button unloads it.
#include <string>

#include "main_window/form.h"
#include "platform/prompts/prompts.h"
#include "platform/sysinfo/process.h"
#include "platform/sysinfo/registry.h"

namespace zentio {

inline constexpr std::string_view kSysInfoUnavailable = "System Information Is Unavailable At This Time";

// "Version " and the major, minor and revision numbers of this build, each without leading zeros.
std::string VersionCaption();

class AboutBox : public Form {
  public:
    // The registry and the program starter are only borrowed; they outlive the box.
    AboutBox(Prompts& prompts, const Registry& registry, ProgramStarter& starter);

    // Form_Load: caption "About Zentio", lblTitle "Zentio", lblVersion "Version 1.0.0".
    void Form_Load();
    // cmdSysInfo: finds the viewer through the registry and starts it, or says it is unavailable.
    void StartSysInfo();

  private:
    Prompts& prompts_;
    const Registry& registry_;
    ProgramStarter& starter_;
};

}  // namespace zentio
