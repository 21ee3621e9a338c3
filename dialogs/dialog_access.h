#pragma once
// How the reader branches and importers reach the department break-out and Kronos v8 dialogs during a run:
// the window of a RunContext is the main window, which holds the dialogs.
//
//   DialogsOf(ctx.window).Set_rsTM(ctx.Text("CoNum"));           // once, before the first record
//   const Form& tm = frmTMdept(ctx.window);                        // per record
//   tm.Checked("rdoEmp"); tm.Text("DivLen"); tm.Text("DivInc");
//   frmKv8(ctx.window)["List1"].listIndex;                         // -1 none, 0 Job, 1 Division, 2 Branch
#include <stdexcept>

#include "main_window/dialog_host.h"
#include "main_window/form.h"
#include "main_window/main_window.h"

namespace zentio {

inline DialogHost& DialogsOf(Form& window) {
    auto* main = dynamic_cast<MainWindow*>(&window);
    if (!main) throw std::logic_error(window.Name() + " holds no settings dialogs");
    return main->Dialogs();
}

// The dialog's model, loaded (hidden) first when it is not loaded yet.
inline Form& frmTMdept(Form& window) {
    DialogHost& host = DialogsOf(window);
    if (!host.TMdeptLoaded()) host.LoadTMdept();
    return *host.Find("frmTMdept");
}

inline Form& frmKv8(Form& window) {
    DialogHost& host = DialogsOf(window);
    if (!host.Kv8Loaded()) host.LoadKv8();
    return *host.Find("frmKv8");
}

}  // namespace zentio
