#include "app/program.h"

#include <string>
#include <string_view>

#include "conversion/run.h"
#include "dialogs/settings_dialogs.h"
#include "importers/registry.h"
#include "systems/layouts.h"

namespace zentio {

Program::Program(Prompts& prompts) : window(prompts, SystemList()) {
    window.SetDialogHost(MakeSettingsDialogs(window, prompts));
    window.applyLayout = [](MainWindow& w, const std::string& system) {
        return ApplyLayout(static_cast<Form&>(w), system,
                           [&w](std::string_view title) { w.SetDeptTitle(std::string(title)); });
    };
    window.runEntry = [this](MainWindow& w) {
        RunContext ctx(
            w, w.prompts(), state, files, [&w] { return w.today(); }, Registry());
        Zentio(ctx);
    };
}

}  // namespace zentio
