/*
 * Builds the main window's controls in memory, binds events to handlers, and carries out what the
 * operator does with the system list, the drive, folder and file lists and the boxes. A system
 * choice resets the window, lets the applyLayout hook arrange it, then lists the input files
 * again. A drive change moves a folder list, whose own change event updates the path box and, on
 * the input side, the file list; a file click then sets INFile. The design state recorded at the
 * end of construction is what each reset returns to, so the controls must be complete before it is
 * taken. Running the import and editing earning codes are left to hooks, and secondary windows to
 * a replaceable dialog host.
 */
#include "main_window/main_window.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "main_window/category_rows.h"
#include "main_window/stored_values.h"
#include "platform/clock/clock.h"
#include "platform/paths/file_mask.h"
#include "platform/paths/paths.h"
#include "platform/prompts/prompts.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

// The choices of cmboWG1 to cmboWG3. BuildControls copies them into each control, so the three
// lists are independent of one another.
const char* const kWorkGroups[] = {"None", "Division", "Branch", "Department", "Team"};

// The controls whose state belongs to the operator or to the sample panel: the selection leaves their
// captions, tooltips and visibility to the steps that name them.
bool KeptBySelection(std::string_view name) {
    // Only the caption, tooltip and visibility are spared. ResetForSelection still empties
    // ShowSample and blanks txtSample, so an open sample panel stays open but loses the last
    // system's lines.
    return name == "cmdShowSample" || name == "cmdHideSample" || name == "ShowSample" ||
           name == "txtSample" || name == "lblStatus" || name == "File" || name == "Exit" || name == "Help" ||
           name == "About";
}

// Folder paths as the folder lists show them: "C:\" for a drive's root, "C:\Data" below it.
std::string FolderForm(std::string p) {
    while (p.size() > 3 && p.back() == '\\') p.pop_back();
    // The loop above stops at three characters, so "C:\Data\" becomes "C:\Data" while "C:\" keeps
    // its backslash. A bare "C:" gains one here, because without it the text would mean the
    // drive's current folder and not its root.
    if (p.size() == 2 && p[1] == ':') p += '\\';
    return p;
}

// The secondary windows until the program installs its own (app/program.h): none of them opens.
class NoDialogs : public DialogHost {
  public:
    bool TMdeptLoaded() const override { return false; }
    void LoadTMdept() override {}
    // The title is kept although no window shows it, so a title set through SetDeptTitle can still
    // be read back from this host.
    void SetTMdeptTitle(const std::string& title) override { title_ = title; }
    std::string TMdeptTitle() const override { return title_; }
    void Set_rsTM(const std::string&) override {}
    void ShowTMdept(const std::string&, const std::string&) override {}
    void UnloadTMdept() override {}
    bool Kv8Loaded() const override { return false; }
    void LoadKv8() override {}
    void Set_rsK8(const std::string&) override {}
    void ShowKv8() override {}
    void UnloadKv8() override {}
    void ShowAbout() override {}
    void UnloadAbout() override {}
    // No form is found under any name, so a caller has to be ready for null.
    Form* Find(std::string_view) override { return nullptr; }

  private:
    std::string title_;
};

}  // namespace

// The handlers are wired after the controls are built. They capture this window's address, and so
// does the object UIProps creates, so the window has to stay where it was constructed.
MainWindow::MainWindow(Prompts& prompts, std::vector<std::string> systems)
    : Form("frmTimeImport", std::string(kWindowDesignCaption)),
      prompts_(prompts),
      dialogs_(std::make_unique<NoDialogs>()),
      systems_(std::move(systems)) {
    // Kept as a replaceable function so that a caller can supply a fixed date; the clock is read
    // at each call, not once at construction.
    today = [] { return SystemClock().Today(); };
    BuildControls();
    WireEvents();
}

MainWindow::~MainWindow() = default;

// A null host is ignored, which keeps dialogs_ non-null for the handlers that use it without a
// check. Installing a new host destroys the previous one, so references obtained from Dialogs()
// before that must not be used afterwards.
void MainWindow::SetDialogHost(std::unique_ptr<DialogHost> host) {
    if (host) dialogs_ = std::move(host);
}

// Created on first use and then kept, so later calls return the same object, bound to this window.
MainUIProperties& MainWindow::UIProps() {
    if (!mainUIProps_) mainUIProps_ = std::make_unique<MainUIProperties>(*this);
    return *mainUIProps_;
}

// Adds the controls group by group and finishes by recording their design state. Values are
// written straight into the controls, not through the raising setters, since no handler is wired
// yet.
void MainWindow::BuildControls() {
    auto label = [this](std::string name, std::string caption, bool visible = true, std::string tip = {}) {
        Control c;
        c.name = std::move(name);
        c.kind = ControlKind::Label;
        c.caption = std::move(caption);
        c.tooltip = std::move(tip);
        c.visible = visible;
        Add(std::move(c));
    };
    auto textBox = [this](std::string name, std::string text, bool visible = true, std::string tip = {}) {
        Control c;
        c.name = std::move(name);
        c.kind = ControlKind::TextBox;
        c.text = std::move(text);
        c.tooltip = std::move(tip);
        c.visible = visible;
        Add(std::move(c));
    };
    auto button = [this](std::string name, std::string caption, bool visible = true, std::string tip = {}) {
        Control c;
        c.name = std::move(name);
        c.kind = ControlKind::Button;
        c.caption = std::move(caption);
        c.tooltip = std::move(tip);
        c.visible = visible;
        Add(std::move(c));
    };
    auto check = [this](std::string name, std::string caption, bool visible, int value,
                        std::string tip = {}) {
        Control c;
        c.name = std::move(name);
        c.kind = ControlKind::CheckBox;
        c.caption = std::move(caption);
        c.tooltip = std::move(tip);
        c.visible = visible;
        c.value = value;
        Add(std::move(c));
    };
    // Returns the control as stored in the form, so the caller can fill in its path, pattern or
    // items after it has been added.
    auto list = [this](std::string name, ControlKind kind, bool visible = true) -> Control& {
        Control c;
        c.name = std::move(name);
        c.kind = kind;
        c.visible = visible;
        return Add(std::move(c));
    };
    auto menu = [this](std::string name, std::string caption) {
        Control c;
        c.name = std::move(name);
        c.kind = ControlKind::MenuItem;
        c.caption = std::move(caption);
        Add(std::move(c));
    };

    menu("File", "&File");
    menu("Exit", "E&xit");
    menu("Help", "&Help");
    menu("About", "&About");

    // Group 1: system list.
    label("Label18", "Pick a Time Clock layout");
    // Copies the list of systems into the control. SelectedSystem reads its answer from these
    // items, not from systems_.
    list("PickTC", ControlKind::ListBox).items = systems_;

    // Group 2: sample panel.
    button("cmdShowSample", "Show Sample");
    button("cmdHideSample", "Hide Sample", false);
    list("ShowSample", ControlKind::ListBox, false);
    textBox("txtSample", "", false);

    // Group 3: input file. The lists start on the root of drive C:.
    const std::string root = "C:\\";
    label("lblInFile", "What is the Time Clock output file called?");
    textBox("CvInputFile", "Input file (from Time Clock system)");
    list("drvInput", ControlKind::DriveList).path = "c:";
    // The folder list starts on "C:\" with its backslash, the form FolderForm gives a root, while
    // the drive list holds the bare "c:".
    list("dirInput", ControlKind::FolderList).path = root;
    {
        Control& f = list("filInput", ControlKind::FileList);
        f.path = root;
        f.pattern = "*.*";
    }

    // Group 4: output folder.
    label("Label1", "Where should we put the Corvantis Import file?");
    textBox("CvOutputPath", "Output path (folder for Corvantis Import file)");
    list("drvOutput", ControlKind::DriveList).path = "c:";
    list("dirOutput", ControlKind::FolderList).path = root;

    // Group 5: company, location and period.
    label("labCoNum", "Company Number");
    textBox("CoNum", "Company Number", true, "Enter the Company Number you would like to process.");
    label("labLocNum", "Location/Store #");
    textBox("LocNum", "", true, "Enter the Location Code or Store Number you would like to process.");
    label("lblLocLook", "Location");
    button("cmdLookup", "Lookup");
    label("labpdEndDate", "Period Ending Date");
    textBox("pdEndDate", "Period End Date", true, "Enter the Ending Date for the pay period.");

    // Group 6: options.
    label("lblOver", "Use Overrides?", false);
    // A hidden check box still has a value: chkDiv, for one, starts at 1 without being shown.
    check("chkDiv", "Division", false, 1);
    check("chkBr", "Branch", false, 1);
    check("chkDept", "Department", false, 1,
          "Check to use the Department found in the Input file.  Uncheck to use the \"Home\" department in "
          "Corvantis.");
    check("chkPayRate", "Pay Rate", true, 0,
          "Check to use the Pay Rate found in the Input file.  Uncheck to use the Pay Rate found in "
          "Corvantis.");
    check("chkTeam", "Team", false, 1);
    check("chkJob", "Job Code", true, 1, "Check to use the Job Code found in the Time Clock file.");
    check(
        "chkSSN", "SSN", true, 1,
        "Check to use the Social Security Number found in the Kronos file.  Uncheck to use the SSN found in "
        "Corvantis.");
    check("chkAll", "Process All?", false, 1);
    check("chkXref", "use xRef?", false, 1);
    check("chkSupEE", "Supress Leading Zeroes (EE#)", false, 0);
    label("Label3", "Output Format to use:");
    {
        Control c;
        c.name = "optNewFormat";
        c.kind = ControlKind::OptionButton;
        c.caption = "New 'Tollwyn'";
        c.value = 1;
        Add(std::move(c));
        // The control was moved from, so it is replaced by a fresh one before reuse; this also
        // drops the value 1, leaving the second option unselected.
        c = Control{};
        c.name = "optOldFormat";
        c.kind = ControlKind::OptionButton;
        c.caption = "Old";
        Add(std::move(c));
    }
    for (int i = 1; i <= 3; ++i) label("lblWG" + std::to_string(i), "WG" + std::to_string(i), false);
    for (int i = 1; i <= 3; ++i) {
        Control& c = list("cmboWG" + std::to_string(i), ControlKind::ComboBox, false);
        // The starting text "WG1" to "WG3" is a placeholder and not one of the items, so no entry
        // is chosen yet.
        c.text = "WG" + std::to_string(i);
        c.items.assign(std::begin(kWorkGroups), std::end(kWorkGroups));
    }

    // Group 7: buttons.
    button("cmdAssEcodes", "Assign Earning Codes");
    button("cmdKv8", "Customize Kronos v8", false);
    button("cmdTM", "Customize Time Manager", false,
           "Click here to describe Department breakout and other custom features.");
    button("cmdInterface", "Generate Corvantis Import File");

    // Group 8: category rows and the two value rows.
    label("lblEarnCode", "------- Assign Earning Codes ---------", false);
    // Each category row yields three controls, a label, an E/D letter box and a code box, named by
    // the table. The label starts hidden even where the table shows the boxes.
    for (const CategoryRow& r : CategoryRowsInRowOrder()) {
        label(r.label, r.designCaption, false, r.designLabelTooltip);
        textBox(r.ed, "E", r.boxesVisibleAtDesign, std::string(kEdTooltip));
        textBox(r.code, r.designCodeText, r.boxesVisibleAtDesign, r.designCodeTooltip);
    }
    label("lblMinWage", "Min Wage", false);
    textBox("txtMinWage", "6.75", false);
    label("lblMiscText", "Misc Text", false);
    textBox("txtMiscText", "80", false);

    // Group 9: notices.
    label("lblUnavailable", "Time Clock Layout Unavailable", false);
    label("lblStatus", "", false);
    {
        Control c;
        c.name = "QuendraLogo";
        c.kind = ControlKind::PictureBox;
        Add(std::move(c));
    }

    // The three lists are filled by direct calls, so no change event runs and the two path boxes
    // keep their prompt texts.
    RefreshFolderItems("dirInput");
    RefreshFolderItems("dirOutput");
    RefreshFileList();

    // Must stay the last step. ResetForSelection pairs design_[i] with the control at position i,
    // so a control added after this would have no entry there, and a change of order would give
    // controls each other's captions.
    for (const auto& c : Controls()) design_.push_back({c->caption, c->tooltip, c->visible});
}

void MainWindow::WireEvents() {
    // The string has to match the control name and event suffix exactly, because events are looked
    // up by that text.
    On("PickTC_Click", [this] { PickTC_Click(); });
    On("cmdInterface_Click", [this] { cmdInterface_Click(); });
    On("cmdAssEcodes_Click", [this] { cmdAssEcodes_Click(); });
    On("About_Click", [this] { About_Click(); });
    On("Exit_Click", [this] { Exit_Click(); });
    On("cmdShowSample_Click", [this] { cmdShowSample_Click(); });
    On("cmdHideSample_Click", [this] { cmdHideSample_Click(); });
    On("ShowSample_Click", [this] { ShowSample_Click(); });
    On("drvInput_Change", [this] { drvInput_Change(); });
    On("drvOutput_Change", [this] { drvOutput_Change(); });
    On("dirInput_Change", [this] { dirInput_Change(); });
    On("dirOutput_Change", [this] { dirOutput_Change(); });
    On("filInput_Click", [this] { filInput_Click(); });
    // A new pattern only needs the file names filtered again, so no separate handler exists for
    // it.
    On("filInput_PatternChange", [this] { RefreshFileList(); });
    On("cmdKv8_Click", [this] { cmdKv8_Click(); });
    On("cmdTM_Click", [this] { cmdTM_Click(); });
    On("cmdLookup_Click", [this] { cmdLookup_Click(); });
    for (const CategoryRow& r : CategoryRowsInRowOrder()) {
        if (!r.edChecked) continue;
        // The name is copied into a string that the handler owns, so each handler keeps its own
        // box name after the loop has moved on.
        const std::string box = r.ed;
        On(box + "_Validate", [this, box] { ValidateED(box); });
    }
}

// ---- Selection
// ----------------------------------------------------------------------------------------------

std::string MainWindow::SelectedSystem() const {
    // The index is checked at both ends, since -1 means nothing is chosen. The handlers pass the
    // resulting empty string on as the system name.
    const Control& pick = (*this)["PickTC"];
    if (pick.listIndex < 0 || pick.listIndex >= static_cast<int>(pick.items.size())) return {};
    return pick.items[static_cast<size_t>(pick.listIndex)];
}

void MainWindow::SetDeptTitle(const std::string& title) {
    dialogs_->SetTMdeptTitle(title);
}

// The reset has to come before the layout, which only states how it differs from the reset state.
// The file list is refreshed last because the reset assigns filInput's pattern without raising an
// event, and the layout may have put its own pattern there.
void MainWindow::PickTC_Click() {
    ResetForSelection();
    const std::string system = SelectedSystem();
    // With no applyLayout hook installed, each choice counts as having no layout and shows the
    // unavailable notice.
    const bool laidOut = applyLayout ? applyLayout(*this, system) : false;
    if (!laidOut) {
        // No layout for this entry: say so, and keep only the earning-code button.
        (*this)["lblUnavailable"].visible = true;
        (*this)["cmdAssEcodes"].visible = true;
        (*this)["cmdKv8"].visible = false;
        (*this)["lblEarnCode"].visible = false;
        MainUIProperties& ui = UIProps();
        ui.RegUIVisible(false, "Reg");
        ui.OTUIVisible(false, "OT");
        ui.DblUIVisible(false, "Dbl");
        ui.TipsUIVisible(false, "Tips");
        ui.SalesUIVisible(false, "Sales");
        ui.MiscUIVisible(false, "Misc");
        (*this)["cmdTM"].visible = false;
    }
    RefreshFileList();
}

// Works in two passes. The first puts back the recorded design state; the second applies the
// neutral state for a selection, which differs in places. chkPayRate, chkSSN and chkJob, for
// example, are visible by design, so the first pass shows them and the second hides them until a
// layout asks for them.
void MainWindow::ResetForSelection() {
    Form& w = *this;
    auto hide = [&w](std::initializer_list<const char*> names) {
        for (const char* n : names) w[n].visible = false;
    };
    auto hideRow = [&w](const CategoryRow& r) {
        w[r.ed].visible = false;
        w[r.code].visible = false;
        w[r.label].visible = false;
    };

    // Whatever a layout captioned, retitled or showed goes back to the window's design first, so nothing of
    // the last system's layout shows under the next one (the period end date included). Box texts, check
    // values and list contents stay: they are the operator's.
    const auto& controls = Controls();
    // Walks by index because design_ holds no names: entry i belongs to control i.
    for (size_t i = 0; i < controls.size(); ++i) {
        Control& c = *controls[i];
        if (KeptBySelection(c.name)) continue;
        c.caption = design_[i].caption;
        c.tooltip = design_[i].tooltip;
        c.visible = design_[i].visible;
    }

    for (const char* n : {"lblLocLook", "cmdLookup", "labLocNum", "LocNum"}) w[n].visible = true;
    // Items and index are cleared directly, so ShowSample_Click does not run. The index goes to -1
    // because an old one could point at a line of the next sample.
    w["ShowSample"].items.clear();
    w["ShowSample"].listIndex = -1;
    w["txtSample"].text = " ";
    hide({"lblWG1", "lblWG2", "lblWG3", "cmboWG1", "cmboWG2", "cmboWG3", "chkDiv", "chkBr", "lblOver"});
    // Four checks are given a fixed value at each selection, the same as at construction: chkDept
    // 1, chkPayRate 0, chkSSN 1 and chkJob 1. The other check boxes keep the value they have.
    SetValue("chkDept", 1);
    hide({"chkDept"});
    SetValue("chkPayRate", 0);
    hide({"chkPayRate"});
    w["chkSSN"].caption = "SSN";
    SetValue("chkSSN", 1);
    hide({"chkSSN"});
    SetValue("chkJob", 1);
    hide({"chkJob", "chkTeam"});
    // The lookup result is dereferenced at once, so each key used in this method must exist in the
    // category table. Renaming a row there means changing it here too.
    for (const char* k : {"Hol", "AdjH", "AdjD", "WaitReg", "WaitOT"}) hideRow(*FindCategoryRow(k));
    w["lblMinWage"].visible = false;
    w["lblMinWage"].caption = "Min Wage";
    hide({"txtMinWage"});
    hideRow(*FindCategoryRow("CCtip"));
    hide({"lblEarnCode"});
    for (const char* k : {"Reg", "OT", "Dbl", "Tips", "Sales", "Misc"}) hideRow(*FindCategoryRow(k));
    // For these seven rows the key itself becomes the caption, replacing the design caption
    // restored above: lblReg reads "Reg".
    for (const char* k : {"Reg", "OT", "Dbl", "Tips", "Sales", "Misc", "Hol"})
        w[std::string("lbl") + k].caption = k;
    for (const char* k : {"Abs", "Disb"}) hideRow(*FindCategoryRow(k));
    hide({"chkAll"});
    w["cmdAssEcodes"].visible = true;
    hide({"cmdKv8"});
    w["cmdTM"].caption = "Customize Time Manager";
    hide({"cmdTM"});
    // The box goes back to naming the input folder, replacing a file path shown there. INFile is
    // not touched by this.
    SetText("CvInputFile", w["dirInput"].path);
    // Assigned directly, so the list is not refreshed yet; PickTC_Click does that once the layout
    // has had its chance to narrow the pattern.
    w["filInput"].pattern = "*.*";
    hide({"lblUnavailable"});
    SetDeptTitle("Customize Time Manager");
    // The rows from 15 on are keyed by their number as text, "15" to "42", which makes 28 rows.
    for (int n = 15; n <= 42; ++n) hideRow(*FindCategoryRow(std::to_string(n)));
    hide({"lblMiscText", "txtMiscText"});
    // Has to follow the first pass, which restored the design tooltips. A row with an empty
    // neutral tooltip keeps its design one.
    for (const CategoryRow& r : CategoryRowsInRowOrder())
        if (!r.neutralCodeTooltip.empty()) w[r.code].tooltip = r.neutralCodeTooltip;
    hide({"chkXref"});
    w["chkTeam"].caption = "Team";
    w["chkDept"].caption = "Department";
    w["lblInFile"].caption = "What is the Time Clock output file called?";
}

// ---- Handlers
// -----------------------------------------------------------------------------------------------

void MainWindow::cmdInterface_Click() {
    // Without a hook the button does nothing.
    if (runEntry) runEntry(*this);
}

void MainWindow::cmdAssEcodes_Click() {
    if (assignEcodes) assignEcodes(*this);
}

void MainWindow::About_Click() {
    dialogs_->ShowAbout();
}

// The secondary windows are unloaded before the main window, whose own unloading saves the
// settings and marks it as no longer loaded.
void MainWindow::Exit_Click() {
    dialogs_->UnloadECode();
    dialogs_->UnloadKv8();
    dialogs_->UnloadTMdept();
    Unload();
}

void MainWindow::Unload() {
    if (unloaded_) return;
    // Set before Form_Unload runs, so a second call returns at once, even one made while the first
    // is still saving. Exit and the closing of the view can therefore both end here.
    unloaded_ = true;
    Form_Unload();
    visible = false;
    loaded = false;
}

// The two sample buttons replace each other, so one of them is visible at a time. KeptBySelection
// exempts both, which lets the panel stay open or closed across a change of system.
void MainWindow::cmdShowSample_Click() {
    (*this)["cmdShowSample"].visible = false;
    (*this)["cmdHideSample"].visible = true;
    (*this)["ShowSample"].visible = true;
    (*this)["txtSample"].visible = true;
}

void MainWindow::cmdHideSample_Click() {
    (*this)["cmdHideSample"].visible = false;
    (*this)["ShowSample"].visible = false;
    (*this)["cmdShowSample"].visible = true;
    (*this)["txtSample"].visible = false;
}

void MainWindow::ShowSample_Click() {
    const Control& s = (*this)["ShowSample"];
    // Clearing the list leaves the index at -1, and in that case txtSample keeps its text.
    if (s.listIndex < 0 || s.listIndex >= static_cast<int>(s.items.size())) return;
    SetText("txtSample", s.items[static_cast<size_t>(s.listIndex)]);
}

void MainWindow::cmdKv8_Click() {
    // The company number goes to the dialog host first, so that it is set by the time the window
    // is shown.
    dialogs_->Set_rsK8(Text("CoNum"));
    dialogs_->ShowKv8();
}

void MainWindow::cmdTM_Click() {
    // Passes the button's present caption, which a layout may have changed, together with the
    // chosen system.
    dialogs_->ShowTMdept((*this)["cmdTM"].caption, SelectedSystem());
}

// Upper-cases the box first, so "d" is stored as "D" and accepted. Other text, an empty box
// included, brings the message and is replaced by a default: "D" for txtDisbDE and "E" for the
// other boxes.
void MainWindow::ValidateED(std::string_view box) {
    SetText(box, UCase(Text(box)));
    const std::string& t = Text(box);
    for (const char* ok : {"D", "E", "S", "M", "H"})
        if (t == ok) return;
    prompts_.MsgBox("Please enter E for Earnings, D for Deductions, H, M or S.", Buttons::Ok, kProgramTitle);
    SetText(box, box == "txtDisbDE" ? "D" : "E");
}

std::string MainWindow::ExtractInputPath() const {
    // The qualified name selects the free function; unqualified, the name would find this member,
    // which takes no argument.
    return zentio::ExtractInputPath(INFile);
}

// ---- Drive, folder and file lists
// -----------------------------------------------------------------------------

std::vector<std::string> MainWindow::Drives() const {
    return AvailableDrives();
}

void MainWindow::SetDrive(std::string_view driveList, std::string drive) {
    SetPath(driveList, std::move(drive));
}

void MainWindow::drvInput_Change() {
    DriveChanged("drvInput", "dirInput");
}
void MainWindow::drvOutput_Change() {
    DriveChanged("drvOutput", "dirOutput");
}

// The drive list holds a bare drive such as "d:", which SetFolder turns into that drive's current
// folder. If the fallback to drive C fails as well, the folder list stays where it was, because
// SetFolder changes nothing on failure.
void MainWindow::DriveChanged(std::string_view driveList, std::string_view folderList) {
    const std::string drive = (*this)[driveList].path;
    if (SetFolder(folderList, drive)) return;
    // The drive list keeps showing the drive that failed.
    prompts_.MsgBox("That Drive is not available", Buttons::Ok, kProgramTitle);
    SetFolder(folderList, "c:");
}

// Normalizes the path, expands a bare drive, then tests the folder on the host. Each failure,
// including an exception from converting the path, ends as no value, so callers have a single case
// to handle.
std::optional<std::string> MainWindow::ResolveFolder(const std::string& folder) const {
    std::string f = NormalizeWindowsPath(folder);
    if (f.size() == 2 && f[1] == ':') {
        // A bare drive means that drive's current folder.
        const std::string letter(1, static_cast<char>(std::toupper(static_cast<unsigned char>(f[0]))));
        // Keys are upper-case letters. If "D" was last on "D:\Data", then "d:" gives "D:\Data"; a
        // drive not visited yet gives "D:\".
        auto it = driveFolder_.find(letter);
        f = it != driveFolder_.end() ? it->second : letter + ":\\";
    }
    try {
        const std::filesystem::path host = ToHostPath(f);
        std::error_code ec;
        if (!std::filesystem::is_directory(host, ec)) return std::nullopt;
        // Opening the folder is the real test: one that exists but may not be listed passes the
        // directory check and fails here. The error-code forms are used so that an ordinary
        // refusal does not throw.
        std::filesystem::directory_iterator probe(host, ec);
        if (ec) return std::nullopt;
        // The case the names have on disk.
        return FolderForm(ToWindowsPath(host));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The checks come first and the control is changed only once the folder is known to be readable,
// so a false result leaves list, index and remembered drive folder as they were.
bool MainWindow::SetFolder(std::string_view folderList, std::string folder) {
    // A name the list shows with "?" cannot be opened: the operator is told which, and the list stays.
    if (const std::string name = UnusableName(folder); !name.empty()) {
        prompts_.MsgBox(UnusableNameMessage(name), Buttons::Ok, kProgramTitle);
        return false;
    }
    const std::optional<std::string> resolved = ResolveFolder(folder);
    if (!resolved) return false;
    Control& c = (*this)[folderList];
    // Cleared before the event is raised: SetCvFromFolderList prefers a highlighted subfolder to
    // the path, and an old index would put one of the new folder's subfolders into the path box.
    c.listIndex = -1;
    // Remembers the folder under its drive letter, "C:\Data" under "C". The map is shared by both
    // folder lists, so moving dirInput to "D:\In" also makes "D:\In" the folder dirOutput opens
    // when its drive changes to "d:".
    driveFolder_[std::string(
        1, static_cast<char>(std::toupper(static_cast<unsigned char>((*resolved)[0]))))] = *resolved;
    c.path = *resolved;
    RefreshFolderItems(folderList);
    // The path was assigned directly, so the event is raised by hand, and only after path and
    // items agree, because the handlers read both.
    Raise(std::string(folderList) + "_Change");
    return true;
}

// Items are full paths, not bare names, so a highlighted entry can go into a path box unchanged.
void MainWindow::RefreshFolderItems(std::string_view folderList) {
    Control& c = (*this)[folderList];
    c.items.clear();
    try {
        for (const FolderEntry& e : ListFolder(c.path)) {
            // A name that begins with a dot is a hidden folder on Linux (drive C:, the home folder, holds
            // dozens); the list leaves hidden folders out, as it always did on Windows.
            if (e.folder && !e.name.starts_with('.')) c.items.push_back(JoinWindowsPath(c.path, e.name));
        }
    } catch (const std::exception&) {
        // An unreadable folder shows no subfolders.
    }
}

// Filters the names in filInput's folder by its pattern and drops the selection, since an old
// index would point at another file. Raises no event, so INFile and the input box are unaffected.
void MainWindow::RefreshFileList() {
    Control& f = (*this)["filInput"];
    f.items.clear();
    f.listIndex = -1;
    try {
        for (const FolderEntry& e : ListFolder(f.path))
            if (e.file && MaskMatches(f.pattern, e.name)) f.items.push_back(e.name);
    } catch (const std::exception&) {
        // An unreadable folder lists no files.
    }
}

void MainWindow::SetCvFromFolderList(std::string_view folderList, std::string_view pathBox) {
    const Control& d = (*this)[folderList];
    // A highlighted subfolder wins over the folder the list stands in; with no valid index the
    // list's own path is used.
    const bool highlighted = d.listIndex >= 0 && d.listIndex < static_cast<int>(d.items.size());
    SetText(pathBox, highlighted ? d.items[static_cast<size_t>(d.listIndex)] : d.path);
}

// The path is handed to filInput first, because RefreshFileList reads the folder from that
// control.
void MainWindow::dirInput_Change() {
    (*this)["filInput"].path = (*this)["dirInput"].path;
    RefreshFileList();
    // The box now names a folder; INFile keeps the file clicked last until another file is clicked.
    SetCvFromFolderList("dirInput", "CvInputFile");
}

void MainWindow::dirOutput_Change() {
    SetCvFromFolderList("dirOutput", "CvOutputPath");
}

// Finds the name without regard to case and selects it by index, which raises the click event just
// as an operator's click would. A name that is not listed throws, so a caller cannot carry on with
// the previous file by mistake.
void MainWindow::ClickFile(std::string_view fileName) {
    const Control& f = (*this)["filInput"];
    for (size_t i = 0; i < f.items.size(); ++i) {
        if (SameNameIgnoringCase(f.items[i], fileName)) {
            SetListIndex("filInput", static_cast<int>(i));
            return;
        }
    }
    throw std::invalid_argument("filInput does not list " + std::string(fileName));
}

void MainWindow::filInput_Click() {
    const Control& f = (*this)["filInput"];
    if (f.listIndex < 0 || f.listIndex >= static_cast<int>(f.items.size())) return;
    // Folder and name refer to text inside the control, so nothing called below may refill
    // filInput before their last use.
    const std::string& folder = f.path;
    const std::string& name = f.items[static_cast<size_t>(f.listIndex)];
    // In a drive's root the folder already ends with its backslash.
    const std::string path =
        (!folder.empty() && folder.back() == '\\') ? folder + name : folder + "\\" + name;
    // "C:\" and "a.txt" give "C:\a.txt"; "C:\Data" and "a.txt" give "C:\Data\a.txt". INFile is
    // then read back from the box, so the run gets the text the operator sees.
    SetText("CvInputFile", path);
    INFile = Text("CvInputFile");
    // A name the list shows with "?" is not the file's name: the box names what was chosen, and the run
    // refuses it as well, so no other file is ever read in its place.
    if (const std::string bad = UnusableName(name); !bad.empty())
        prompts_.MsgBox(UnusableNameMessage(bad), Buttons::Ok, kProgramTitle);
}

// ---- Typing
// ---------------------------------------------------------------------------------------------------

bool MainWindow::Enter(std::string_view box, std::string text) {
    std::string problem = TypedValueProblem(box, text);
    // A "?" typed or pasted into a path box (a pasted character the program cannot hold arrives as "?")
    // names no file or folder; one the box already holds may still be edited away.
    if (problem.empty() && (box == "CvInputFile" || box == "CvOutputPath") &&
        std::count(text.begin(), text.end(), '?') > std::count(Text(box).begin(), Text(box).end(), '?'))
        problem = UnusableNameMessage(UnusableName(text));
    else if (!problem.empty())
        problem += "\rThe box keeps what it held.";
    if (!problem.empty()) {
        prompts_.MsgBox(problem, Buttons::Ok, kProgramTitle);
        return false;
    }
    // Reached only when no problem was found, so a refused value never touches the box and raises
    // no change event.
    SetText(box, std::move(text));
    return true;
}

void MainWindow::LeaveBox(std::string_view box) {
    // Only raises the event; for a checked E/D box this leads to ValidateED, which may rewrite the
    // text just left.
    Raise(std::string(box) + "_Validate");
}

}  // namespace zentio
