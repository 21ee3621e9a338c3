// How a run reaches the dialogs: through the main window it works on, with the program's dialogs installed.
#include "dialogs/dialog_access.h"

#include "app/program.h"
#include "dialog_fixture.h"
#include "dialogs/settings_dialogs.h"

namespace zentio::testing {
namespace {

using DialogAccessTest = DialogTest;

TEST_F(DialogAccessTest, RunReadsTheCompanysStoredSettingsThroughTheMainWindow) {
    // The first field is the company number, by which the row is found; the texts "True", "T" and
    // "F" become the states checked below.
    WriteFile("TimeImport_TMsettings.dat",
              "\"42\",\"False\",\"True\",\"False\",\"2\",\"T\",\"3\",\"F\",\"4\",\"T\",\"0\",\"F\"\r\n");
    WriteFile("TimeImport_K8settings.dat",
              "\"42\",\"True\",\"False\",\"True\",\"2\",\"-1\",\"0\",\"-1\",\"1\",\"-1\"\r\n");
    Program program(prompts);
    MainWindow& main = program.window;
    // The host must be installed before DialogsOf is called: a form without one throws, as the end
    // of the test shows.
    main.SetDialogHost(MakeSettingsDialogs(main, prompts));
    main["CoNum"].text = "42";

    DialogsOf(main).Set_rsTM(main.Text("CoNum"));
    const Form& tm = frmTMdept(main);
    EXPECT_FALSE(tm.Checked("rdoEmp"));
    EXPECT_TRUE(tm.Checked("rdoPRyes"));
    EXPECT_FALSE(tm.Checked("rdoDeptYes"));
    EXPECT_EQ(tm.Text("BrLen"), "3");
    EXPECT_EQ(tm.Text("BrInc"), "F");
    EXPECT_EQ(tm.Text("DeptInc"), "T");
    // Loading the settings fills the form without showing it, so a run can read them unseen.
    EXPECT_FALSE(tm.visible);

    // The click, by contrast, loads the row of company 42 and shows the dialog.
    main.cmdKv8_Click();
    Form& kv8 = frmKv8(main);
    EXPECT_TRUE(kv8.visible);
    EXPECT_EQ(kv8["List1"].listIndex, 2);
    EXPECT_EQ(kv8["List3"].listIndex, 0);
    EXPECT_EQ(kv8["List5"].listIndex, 1);
    EXPECT_FALSE(kv8.Checked("rdoPRyes"));

    Form plain("frmOther");
    EXPECT_THROW(DialogsOf(plain), std::logic_error);
}

}  // namespace
}  // namespace zentio::testing
