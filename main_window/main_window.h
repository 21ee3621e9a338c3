#pragma once
// frmTimeImport, the program's main window, as a plain model. Every control keeps the name the run, the
// selection step, the layouts and the importers address it by; the Qt view (gui/) binds a widget to each
// control of the same object name. Headless tests drive exactly the code the operator drives.
//
// Groups of controls:
//   1 system list      Label18, PickTC (the 229 systems, importers/registry.h)
//   2 sample panel     cmdShowSample, cmdHideSample, ShowSample, txtSample
//   3 input file       lblInFile, CvInputFile, drvInput, dirInput, filInput
//   4 output folder    Label1, CvOutputPath, drvOutput, dirOutput
//   5 company etc.     labCoNum, CoNum, labLocNum, LocNum, lblLocLook, cmdLookup, labpdEndDate, pdEndDate
//   6 options          lblOver, chkDiv, chkBr, chkDept, chkPayRate, chkTeam, chkJob, chkSSN, chkAll, chkXref,
//                      chkSupEE, Label3, optNewFormat, optOldFormat, lblWG1..3, cmboWG1..3
//   7 buttons          cmdAssEcodes, cmdKv8, cmdTM, cmdInterface
//   8 category rows    lblEarnCode; lbl<Cat>, txt<Cat>DE, txt<Cat> for the 42 rows
//   (main_window/category_rows.h);
//                      lblMinWage, txtMinWage, lblMiscText, txtMiscText
//   9 notices          lblUnavailable, lblStatus, QuendraLogo
//   menus              File ("&File") with Exit ("E&xit"), Help ("&Help") with About ("&About")
//
// Events: the Form setters raise "<control>_Change" / "<control>_Click" like an operator's action; the
// window registers its handlers for them. The view raises "<box>_Validate" when the focus leaves a box.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "main_window/dialog_host.h"
#include "main_window/form.h"
#include "main_window/ui_properties.h"
#include "platform/files/files.h"
#include "runtime/legacy.h"

namespace zentio {

class Prompts;

inline constexpr std::string_view kWindowDesignCaption = "Corvantis Time Import Manager";

// Location profiles: rows of 15 cells (location number, then E/D letter + code of the 14 named rows in
// stored order). The table starts with 100 rows and grows past them: a file of more rows, or a new
// profile when every row is used, adds rows.
inline constexpr size_t kLocationRows = 100;
inline constexpr size_t kLocationCells = 15;
using LocationRow = std::array<std::string, kLocationCells>;
using LocationTableRows = std::vector<LocationRow>;

// Values the settings file keeps on one line of 60 characters.
inline constexpr size_t kSettingsLineWidth = 60;
inline constexpr int kSettingsLines = 102;

class MainWindow : public Form {
  public:
    // `systems`: the entries of the system list PickTC, in list order (importers/registry.h).
    MainWindow(Prompts& prompts, std::vector<std::string> systems);
    ~MainWindow() override;

    Prompts& prompts() { return prompts_; }

    // ---- Seams the program fills (app/program.h wires them)
    // --------------------------------------------------- Lays the window out for the chosen system after the
    // reset; false when the system has no layout.
    std::function<bool(MainWindow&, const std::string& system)> applyLayout;
    // The run behind the Generate button.
    std::function<void(MainWindow&)> runEntry;
    // Opens the earning-code editor (cmdAssEcodes).
    std::function<void(MainWindow&)> assignEcodes;
    // Today's date for the period end date box; defaults to the machine's clock.
    std::function<Date()> today;
    // The secondary windows (none until the program installs its host).
    DialogHost& Dialogs() { return *dialogs_; }
    void SetDialogHost(std::unique_ptr<DialogHost> host);

    // ---- State the window keeps besides its controls ------------------------------------------------------
    std::string INFile;       // the input file: set by a click in filInput, read by the run
    std::string ChosenTC;     // line 1 of the settings file at start-up; the run puts the system text here
    int NumHoursColumns = 6;  // stored on line 6 of the settings file
    std::string quote;        // the double-quote character, set at start-up
    std::string ControlFile;  // "c:\Zentora\Zentio_Control.dat", set at start-up
    std::string LocFile;      // "c:\Zentora\LocFile.dat", set at start-up

    // ---- The category rows
    // ----------------------------------------------------------------------------------
    MainUIProperties& UIProps();  // mainUIProps, created on first use

    // ---- Selection
    // ------------------------------------------------------------------------------------------ Handler of
    // PickTC: reset, then the chosen system's layout, or lblUnavailable when it has none.
    void PickTC_Click();
    // The reset every selection starts with: every control any layout changes goes back to its design
    // state (captions, visibility of the option controls, of the rows and of the period end date); box texts,
    // check-box values and the operator's codes and letters are kept.
    void ResetForSelection();
    // Title label of the department break-out dialog (loads the dialog hidden when needed).
    void SetDeptTitle(const std::string& title);
    // The text of the chosen PickTC entry, "" when none is chosen.
    std::string SelectedSystem() const;

    // ---- Handlers of the window
    // -------------------------------------------------------------------------------
    void cmdInterface_Click();
    void cmdAssEcodes_Click();
    void About_Click();
    void Exit_Click();
    void cmdShowSample_Click();
    void cmdHideSample_Click();
    void ShowSample_Click();
    void drvInput_Change();
    void drvOutput_Change();
    void dirInput_Change();
    void dirOutput_Change();
    void filInput_Click();
    void cmdKv8_Click();
    void cmdTM_Click();
    void cmdLookup_Click();
    // The E/D check of one of the 39 checked E/D boxes (txtRegDE_Validate ...).
    void ValidateED(std::string_view box);

    // The folder of INFile with its trailing backslash; "" when INFile holds no backslash.
    std::string ExtractInputPath() const;

    // ---- Drive, folder and file lists ---------------------------------------------------------------------
    // The drives the program can reach ("c:", "z:"), as the drive lists show them.
    std::vector<std::string> Drives() const;
    // Operator-equivalent changes of the lists; each raises the list's own event.
    void SetDrive(std::string_view driveList, std::string drive);  // raises <list>_Change
    // Moves a folder list; "c:" means that drive's current folder. Returns false (and changes nothing)
    // when the folder cannot be read; a folder named with "?" (a host name the program cannot name) is
    // refused with a message naming it.
    bool SetFolder(std::string_view folderList, std::string folder);  // raises <list>_Change
    // filInput: raises filInput_Click; a name the list shows with "?" gives a message naming it.
    void ClickFile(std::string_view fileName);
    // Fills filInput with the files of its folder matching its pattern ("*.csv;*.txt").
    void RefreshFileList();

    // ---- What the operator types -------------------------------------------------------------------------
    // Text typed or pasted into a box. A value a stored file cannot hold (main_window/stored_values.h: longer
    // than a settings line, a line break, a comma or double quote in a location number or in a named row's
    // code or letter), a second letter in an E/D box, and a "?" added to the input or output path (no file
    // or folder name holds one), are refused with a message saying why, and the box keeps its text; returns
    // false then. The view hands over the whole text the box would hold, so a keystroke past the limit and a
    // paste that would be cut are both refused, never cut.
    bool Enter(std::string_view box, std::string text) override;
    // The focus leaves a box: raises "<box>_Validate" (the E/D check where the box has one).
    void LeaveBox(std::string_view box);

    // ---- Start-up and shut-down --------------------------------------------------------------------------
    void Form_Load();
    void Set_Defaults();
    // Saves the settings and the location profiles; runs once, when the window unloads.
    void Form_Unload();
    // Unloads the window (Form_Unload once); the view calls it when the window closes.
    void Unload();
    bool Unloaded() const { return unloaded_; }
    // The 102 values the settings file stores for the window as it stands, unpadded, as they stand (a value
    // that no line can hold is kept from the file at shut-down, Form_Unload).
    std::vector<std::string> SettingsValues() const;

    // ---- Location profiles
    // ----------------------------------------------------------------------------------
    const LocationTableRows& LocationTable() const { return locationTable_; }
    // Stores the screen into `row` (from 1); the row after the last one adds a row.
    void SaveLocationProfile(size_t row);
    // True when the location-profile file was read whole into the table this session.
    bool LocationTableLoaded() const { return locationState_ == LocationState::Whole; }
    // The line of the location-profile file each row of the table was read from (from 1; 0 for a row added
    // this session), in table order.
    const std::vector<int64_t>& LocationLines() const { return locationLines_; }

  private:
    void BuildControls();
    void WireEvents();
    void SetCvFromFolderList(std::string_view folderList, std::string_view pathBox);
    void RefreshFolderItems(std::string_view folderList);
    // The folder a folder list would show for a path or bare drive, in its Windows form; nothing when it
    // cannot be read.
    std::optional<std::string> ResolveFolder(const std::string& folder) const;
    void DriveChanged(std::string_view driveList, std::string_view folderList);
    // The shut-down step of the location profiles: stores the screen under the location in LocNum and
    // rewrites the file. True when the file was written with the screen's codes under that location. Throws
    // when the file cannot be written (it then keeps what it held).
    bool SaveLocations();
    enum class LocationState { NotRead, Whole, Partial };
    // Reads the location-profile file into the table. A file that cannot be read whole leaves the rows
    // before the line that stopped the reading in the table and names that line in locationProblem_. A
    // missing file is created empty when `createMissing`, and otherwise read as empty.
    void ReadLocationFile(bool createMissing);
    // "line 3 of c:\Zentora\LocFile.dat cannot be read: ..." for the problem of the last reading.
    std::string LocationProblemText() const;
    // The row a profile of `number` (trimmed, not empty) is stored into: the first row of that number, else
    // the first free row, else a new row after the last; from 1.
    size_t LocationRowFor(const std::string& number) const;
    // Why the screen cannot be stored as the profile of the location in LocNum ("the Reg code "5,5" cannot
    // be stored.\r" and the reason); "" when it can.
    std::string ScreenProfileProblem() const;
    // A value of the profile in `row` (from 0) that its box cannot hold: "the profile of location 14, on line
    // 2 of c:\Zentora\LocFile.dat, holds the Reg code "..." (70 characters), which is not used.\r" and the
    // reason; "" when every value can be shown.
    std::string StoredProfileProblem(size_t row) const;
    // The last row of the location table that holds location `number` (rows of one number load one after
    // the other: the last is the profile); none when no row does.
    std::optional<size_t> LastLocationRow(std::string_view number) const;

    Prompts& prompts_;
    std::unique_ptr<DialogHost> dialogs_;
    std::vector<std::string> systems_;
    std::unique_ptr<MainUIProperties> mainUIProps_;
    LocationTableRows locationTable_ = LocationTableRows(kLocationRows);
    std::vector<int64_t> locationLines_ = std::vector<int64_t>(kLocationRows, 0);
    // The location whose stored profile the last Lookup refused to show (its codes are not loaded, and the
    // screen is not stored over them); empty when none.
    std::string refusedLocation_;
    LocationState locationState_ = LocationState::NotRead;
    struct LocationFileProblem {
        int64_t line = 0;  // 0: the file as a whole
        std::string reason;
    };
    std::optional<LocationFileProblem> locationProblem_;
    bool unloaded_ = false;
    struct DesignState {
        std::string caption, tooltip;
        bool visible;
    };
    std::vector<DesignState> design_;                 // per control, in Controls() order
    std::map<std::string, std::string> driveFolder_;  // current folder per drive letter ("C" -> "C:\Data")
};

}  // namespace zentio
