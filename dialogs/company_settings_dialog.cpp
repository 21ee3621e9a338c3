/*
 * Keeps one row of settings per company in a table in memory, loaded from a text file by Form_Load
 * and written back by Save. SelectCompany filters the table to one company and fills the controls,
 * adding a default row where there is none; Save stores the controls in that row and then writes
 * the file. Two pieces of state steer this: tableAvailable_ says whether there is a table to work
 * on, and loadProblem_ blocks saving after an incomplete load. Form_Load must therefore run before
 * the other steps.
 */
#include "dialogs/company_settings_dialog.h"

#include <exception>
#include <memory>

#include "platform/files/files.h"
#include "platform/files/text_file_stream.h"

namespace zentio {
namespace {

constexpr std::string_view kSettingsFolder = "c:\\Zentora";

}  // namespace

Control MakeControl(std::string name, ControlKind kind, std::string caption, std::string tooltip) {
    Control c;
    c.name = std::move(name);
    c.kind = kind;
    c.caption = std::move(caption);
    c.tooltip = std::move(tooltip);
    return c;
}

// fileName_ is copied from the member texts_, because the parameter has already been moved from.
// This needs texts_ to be declared before fileName_ in the class, as members are initialised in
// declaration order.
CompanySettingsDialog::CompanySettingsDialog(std::string formName, std::string caption, Texts texts,
                                             Prompts& prompts, CompanySource company)
    : Form(std::move(formName), std::move(caption)),
      texts_(std::move(texts)),
      fileName_(texts_.fileName),
      prompts_(prompts),
      company_(std::move(company)) {
    visible = false;
}

void CompanySettingsDialog::AddOption(std::string name, std::string caption, std::string tooltip,
                                      std::string group, bool chosen) {
    // The name is passed as a copy, not moved, because SetOptionGroup needs it again below, once
    // the control has been added.
    Control c = MakeControl(name, ControlKind::OptionButton, std::move(caption), std::move(tooltip));
    c.value = chosen ? 1 : 0;
    Add(std::move(c));
    SetOptionGroup(name, std::move(group));
}

void CompanySettingsDialog::Form_Load() {
    table_.Close();
    AppendFields(table_);
    table_.Open();
    // These are reset so that a second load carries over no problem and no company from the one
    // before.
    tableAvailable_ = false;
    loadProblem_.reset();
    companiesRead_.clear();

    std::unique_ptr<TextFileStream> in;
    try {
        in = std::make_unique<TextFileStream>(fileName_);
    } catch (const FileOpenError& e) {
        // Only a missing file or folder counts as a first start. Any other open error returns with
        // an empty table that still counts as available, so companies can be selected with default
        // settings while loadProblem_ makes Save refuse.
        if (e.kind() != FileOpenError::Kind::NotFound && e.kind() != FileOpenError::Kind::PathNotFound) {
            // The file is there but cannot be read: it is never replaced by an empty one.
            tableAvailable_ = true;
            loadProblem_ = SettingsLoadProblem{0, e.what()};
            prompts_.MsgBox(fileName_ + " cannot be opened: " + e.what() + "\rThe " + texts_.settingsName +
                                " start empty, and they will not be saved over the file.",
                            Buttons::Ok, texts_.messageTitle);
            return;
        }
        // First start: the folder and an empty file are created. When that fails the dialog has no table.
        try {
            const FileSystem fs;
            if (!fs.FolderExists(kSettingsFolder)) fs.CreateFolder(kSettingsFolder);
            // The overwrite flag can replace nothing here, since this point is reached only when
            // the file was not found. The new file is closed at once and reopened for reading, so
            // a first start takes the same path below as a later one.
            fs.CreateTextFile(fileName_, true).Close();
            in = std::make_unique<TextFileStream>(fileName_);
        } catch (const std::exception&) {
            // Leaves tableAvailable_ false without a message here; SelectCompany then shows its
            // warning and Save explains the refusal.
            return;
        }
    }
    tableAvailable_ = true;
    loadProblem_ =
        ReadSettingsRows(*in, table_, [this](std::string_view field) { return FieldCaption(field); });
    in.reset();
    // Records the companies that came from the file before SelectCompany can add default rows,
    // which would otherwise pass for rows that had been read. UnreadFor depends on this
    // difference.
    for (table_.MoveFirst(); !table_.Eof(); table_.MoveNext()) companiesRead_.insert(table_.Text("Company"));
    table_.MoveFirst();
    if (loadProblem_) {
        prompts_.MsgBox("Line " + std::to_string(loadProblem_->line) + " of " + fileName_ +
                            " cannot be read: " + loadProblem_->reason + ".\rThe " + texts_.settingsName +
                            " of the lines before it are loaded. They will not be saved over the file until "
                            "it is mended or removed, so that the companies after that line are not lost.",
                        Buttons::Ok, texts_.messageTitle);
    }
}

// Gives the reader of the rows the wording for its messages; a field not listed here goes by its
// own name.
std::string CompanySettingsDialog::FieldCaption(std::string_view field) const {
    if (field == "Company") return "the company number";
    if (field == "Emp") return "the Employee # choice";
    if (field == "PayRat") return "the Override Pay Rate choice";
    if (field == "Dept") return "the Department Worked choice";
    return std::string(field);
}

std::optional<UnreadSettings> CompanySettingsDialog::UnreadFor(const std::string& company) const {
    if (!loadProblem_ || companiesRead_.contains(company)) return std::nullopt;
    return UnreadSettings{fileName_, loadProblem_->line, loadProblem_->reason, texts_.settingsName, caption};
}

void CompanySettingsDialog::Form_Unload() {
    table_.Close();
    tableAvailable_ = false;
}

void CompanySettingsDialog::SelectCompany(const std::string& company) {
    try {
        // Thrown only to reach the catch below, so that a missing table, a bad company number and
        // a table error give the same warning.
        if (!tableAvailable_ || !CompanyNumberProblem(company).empty())
            throw TableError("no settings row for this company");
        table_.ClearFilter();
        table_.SetFilter("Company", Value(company));
        // A company without a row gets its default row at once, in memory only; the file does not
        // change until Save.
        if (table_.RecordCount() == 0) {
            table_.AddNew();
            table_.Set("Company", Value(company));
            SetDefaultRow(table_);
            table_.Update();
            ShowDefaults();
        } else {
            table_.MoveFirst();
            ShowRow(table_);
        }
    } catch (const std::exception&) {
        prompts_.MsgBox(texts_.selectWarning + company, Buttons::Ok, kProgramTitle);
    }
}

void CompanySettingsDialog::Refuse(const std::string& why) {
    prompts_.MsgBox("The " + texts_.settingsName + " were not saved: " + why, Buttons::Ok,
                    texts_.messageTitle);
}

bool CompanySettingsDialog::Save() {
    if (!tableAvailable_) {
        Refuse(std::string("the folder ") + std::string(kSettingsFolder) + " or the file " + fileName_ +
               " could not be created when the program started.");
        return false;
    }
    if (loadProblem_) {
        const std::string where = loadProblem_->line > 0
                                      ? "line " + std::to_string(loadProblem_->line) + " of " + fileName_
                                      : fileName_;
        Refuse(where + " could not be read when the program started (" + loadProblem_->reason +
               "), and saving would lose the companies that were not loaded. Mend or remove the file, then "
               "start the program again.");
        return false;
    }
    const std::string company = CurrentCompany();
    if (const std::string problem = CompanyNumberProblem(company); !problem.empty()) {
        Refuse(problem);
        return false;
    }
    try {
        // The row is looked up again by the company current now, not taken from the last
        // selection, so the choices cannot land in another company's row.
        table_.ClearFilter();
        table_.SetFilter("Company", Value(company));
        if (table_.RecordCount() == 0) {
            // The company was changed since its row was selected: it gets a row of its own now.
            table_.AddNew();
            table_.Set("Company", Value(company));
            SetDefaultRow(table_);
        } else {
            table_.MoveFirst();
        }
        StoreControls(table_);
        table_.Update();
    } catch (const TableError& e) {
        Refuse(std::string(e.what()) + ".");
        return false;
    }
    try {
        // The table already holds the new choices at this point. If writing fails, the dialog is
        // not hidden, and another Save finds the row and tries again.
        WriteSettingsFile(table_, fileName_);
    } catch (const std::exception& e) {
        Refuse(std::string(e.what()) + ".\rThe file keeps the settings it had before.");
        return false;
    }
    // The filter is lifted so that the table is not left narrowed to the saved company. The dialog
    // is hidden only on this path; each refusal above returns false and leaves it as it was.
    table_.ClearFilter();
    table_.MoveFirst();
    visible = false;
    return true;
}

// Selecting the current company again refills the controls from its row, so choices that were not
// stored do not reappear when the dialog is next shown.
void CompanySettingsDialog::Cancel() {
    SelectCompany(CurrentCompany());
    visible = false;
}

}  // namespace zentio
