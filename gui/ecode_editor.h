#pragma once
// frmECode, "Assign Time Categories to Earning Codes": the grid where the operator maps, for the company in
// CoNum, each time category or input column number to an E/D letter and earning code. Opened modeless by the
// main window's button cmdAssEcodes; every opening reads the file afresh, "Save Changes" normalises and
// rewrites the whole file, "Cancel" only hides the window. Rows are added with the Insert key (or the grid's
// context menu) and deleted by selecting them and pressing Delete.
#include <QWidget>
#include <memory>
#include <string>

class QLabel;
class QTableView;

namespace zentio {

class ECodeData;
class ECodeTableModel;
class Form;
class Prompts;

class ECodeEditor : public QWidget {
    Q_OBJECT
  public:
    ECodeEditor(QWidget* parent, Prompts& prompts);
    ~ECodeEditor() override;

    // cmdAssEcodes: loads a new table for the company (its own, independent of the run's), binds the grid,
    // lays out the columns and shows the window. `system` is the chosen PickTC entry's text.
    void Open(const std::string& coNum, const std::string& system);

    // The table the grid is bound to (editECodes); none before the first opening and after a save.
    ECodeData* Table() { return editECodes_.get(); }
    ECodeTableModel* Model() { return model_; }

    // Adds a row for the company and makes it current; removes the rows of the selected cells.
    void AddRow();
    void DeleteSelectedRows();

  public slots:
    void cmdCloseForm_Click();  // Save Changes
    void cndCancel_Click();     // Cancel

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void LayOutColumns(const std::string& system);
    void FitWidthToColumns();
    void Unbind();

    Prompts& prompts_;
    std::unique_ptr<ECodeData> editECodes_;
    ECodeTableModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
    QLabel* gridCaption_ = nullptr;
};

// The main window's cmdAssEcodes: opens the editor for the CoNum text and the chosen PickTC entry of
// `window`, reusing the editor window that is a child of `parent` or creating it.
ECodeEditor* OpenEarningCodeEditor(QWidget* parent, const Form& window, Prompts& prompts);

}  // namespace zentio
