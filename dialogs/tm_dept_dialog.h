#pragma once
// frmTMdept, the department break-out dialog: per company, how the importers of the Time Manager systems,
// "Kronos/ADP", "Kronos v6 csv" and "Aloha v6" cut a combined department code into Division, Branch,
// Department and Team segments, and for Time Manager which column holds the employee number, whether its
// pay rate is sent and whether the department worked replaces the home department.
//
// Table rsTM and the file c:\Zentora\TimeImport_TMsettings.dat hold twelve values per company:
// Company, Emp, PayRat, Dept (True/False), then DivLen, DivInc, BrLen, BrInc, DeptLen, DeptInc, TeamLen,
// TeamInc (lengths and "T"/"F" flags). The importers read the controls: rdoEmp, rdoPRyes, rdoDeptYes and the
// texts of the eight segment boxes.
#include <string>
#include <string_view>

#include "dialogs/company_settings_dialog.h"

namespace zentio {

inline constexpr std::string_view kTMsettingsFile = "c:\\Zentora\\TimeImport_TMsettings.dat";

class TMdeptDialog : public CompanySettingsDialog {
  public:
    TMdeptDialog(Prompts& prompts, CompanySource company);

    // Set_rsTM for the company given (the text of CoNum).
    void Set_rsTM(const std::string& company) { SelectCompany(company); }
    Recordset& rsTM() { return Table(); }

    // cmdTM: captions the dialog and shows or hides its parts by the caption of the main window's cmdTM and
    // the chosen system; the company's row is not reloaded.
    void LayOut(const std::string& buttonCaption, const std::string& system);
    // A segment's length and its flag are one character each: a keystroke past it, or a paste that would be
    // cut, is refused with a message, the box keeping what it held.
    bool Enter(std::string_view box, std::string text) override;

  protected:
    void AppendFields(Recordset& table) const override;
    void SetDefaultRow(Recordset& table) const override;
    void ShowDefaults() override;
    void ShowRow(const Recordset& table) override;
    void StoreControls(Recordset& table) override;
    std::string FieldCaption(std::string_view field) const override;

  private:
    void BuildControls();
    // DivLen_Change .. TeamLen_Change and DivInc_Change .. TeamInc_Change.
    void LengthChanged(std::string_view box);
    void FlagChanged(std::string_view box);
};

}  // namespace zentio
