#pragma once
// What the department break-out dialog (frmTMdept) and the Kronos v8 dialog (frmKv8) share: a settings table
// of every company (one row each) loaded from the dialog's own file, the controls as the working copy of one
// company's row, Save writing the whole table back and Cancel reloading the company's stored row.
//
// Both dialogs are created hidden at start-up and stay loaded until the program ends; the importers read
// their controls, never the table or the file. The company is the text of the main window's CoNum, read
// when it is needed (the dialogs are modeless: the operator may change the company while one is open).
//
// Unlike the settings files of old, a file is never saved over when it could not be read to its end (the
// operator is told which line is damaged when the dialog loads), and any save that fails says so. The file
// is written to a temporary file and renamed over the old one, so a failed save keeps the old file whole.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "dialogs/settings_format.h"
#include "main_window/dialog_host.h"
#include "main_window/form.h"
#include "platform/prompts/prompts.h"
#include "platform/table/table.h"

namespace zentio {

class CompanySettingsDialog : public Form {
  public:
    using CompanySource = std::function<std::string()>;

    // Form_Load: builds the table and reads the file (creating c:\Zentora and an empty file when they are
    // missing); the controls stay at their design values until the company's row is selected.
    void Form_Load();
    // Form_Unload: closes the table; nothing is saved.
    void Form_Unload();

    // Selects the row of `company` (adding its default row when it has none) and loads it into the controls
    // (Set_rsTM / Set_rsK8). On a failure shows the dialog's warning naming the company.
    void SelectCompany(const std::string& company);
    // Save (cmdClose): stores the controls into the row of the company now in CoNum (adding the row when the
    // company has none) and writes the whole table to the file; hides the dialog. When the settings cannot
    // be saved the operator is told why, the file stays as it was and the dialog stays open. True when saved.
    bool Save();
    // Cancel (cmdCancel): the company's stored row replaces the edits, then the dialog hides.
    void Cancel();

    Recordset& Table() { return table_; }
    const Recordset& Table() const { return table_; }
    // The damaged row that ended the loading, when the file could not be read to its end.
    const std::optional<SettingsLoadProblem>& LoadProblem() const { return loadProblem_; }
    // Where the settings of `company` could not be read: the file was not read to its end and the company
    // has no row among the lines that were (see UnreadSettings).
    std::optional<UnreadSettings> UnreadFor(const std::string& company) const;
    // False when the folder or the file could not be created at load: the dialog then has no table.
    bool TableAvailable() const { return tableAvailable_; }
    const std::string& FileName() const { return fileName_; }

  protected:
    struct Texts {
        std::string fileName;       // c:\Zentora\TimeImport_..settings.dat
        std::string settingsName;   // "department break-out settings", for messages
        std::string messageTitle;   // "Zentio - Time Manager"
        std::string selectWarning;  // "Warning - error occurred with gathering ... data for "
    };
    CompanySettingsDialog(std::string formName, std::string caption, Texts texts, Prompts& prompts,
                          CompanySource company);

    // The fields of the table, appended in file order.
    virtual void AppendFields(Recordset& table) const = 0;
    // Sets the fields of a new company's row (the current row of the table), Company excepted.
    virtual void SetDefaultRow(Recordset& table) const = 0;
    // Sets the controls to a new company's defaults / to the current row of the table.
    virtual void ShowDefaults() = 0;
    virtual void ShowRow(const Recordset& table) = 0;
    // A field of the table as the dialog shows it, for the messages about the file: "the company number",
    // "the Employee # choice"; each dialog names its own fields.
    virtual std::string FieldCaption(std::string_view field) const;
    // Stores the controls into the current row, Company excepted. Throws TableError (with a reason the
    // operator can act on) when a control holds a value the row cannot take.
    virtual void StoreControls(Recordset& table) = 0;

    // The three frames every dialog has at the top (employee-number column, pay rate, department worked):
    // option buttons by group, the first of each chosen at design.
    void AddOption(std::string name, std::string caption, std::string tooltip, std::string group,
                   bool chosen);
    // The operator's company as the main window shows it now.
    std::string CurrentCompany() const { return company_ ? company_() : std::string(); }
    Prompts& prompts() { return prompts_; }

  private:
    void Refuse(const std::string& why);

    Texts texts_;
    std::string fileName_;
    Prompts& prompts_;
    CompanySource company_;
    Recordset table_;
    bool tableAvailable_ = false;
    std::optional<SettingsLoadProblem> loadProblem_;
    std::set<std::string> companiesRead_;  // the companies whose rows the file gave
};

// Control helpers for the dialogs' designs.
Control MakeControl(std::string name, ControlKind kind, std::string caption, std::string tooltip = {});

}  // namespace zentio
