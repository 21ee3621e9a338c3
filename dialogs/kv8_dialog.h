#pragma once
// frmKv8, the Kronos v8 mapping dialog: per company, which column of a Kronos v8 record holds the employee
// number, whether its pay rate and department worked are sent, and which output field (Job, Division,
// Branch) receives each of the record's six custom fields.
//
// Table rsK8 and the file c:\Zentora\TimeImport_K8settings.dat hold ten values per company: Company, Emp,
// PayRat, Dept (True/False), Cus1 .. Cus6 (the selected position of List1 .. List6, -1 for none). The
// importer of "Kronos v8" reads rdoEmp, rdoPRyes, rdoDeptYes and the selected position of each list.
#include <string>
#include <string_view>

#include "dialogs/company_settings_dialog.h"

namespace zentio {

inline constexpr std::string_view kK8settingsFile = "c:\\Zentora\\TimeImport_K8settings.dat";

// The targets each custom-field list offers, at the positions the Kronos v8 importer maps: 0 Job,
// 1 Division, 2 Branch.
inline constexpr std::string_view kKv8Targets[] = {"Job", "Division", "Branch"};

class Kv8Dialog : public CompanySettingsDialog {
  public:
    Kv8Dialog(Prompts& prompts, CompanySource company);

    void Set_rsK8(const std::string& company) { SelectCompany(company); }
    Recordset& rsK8() { return Table(); }

  protected:
    void AppendFields(Recordset& table) const override;
    void SetDefaultRow(Recordset& table) const override;
    void ShowDefaults() override;
    void ShowRow(const Recordset& table) override;
    void StoreControls(Recordset& table) override;
    std::string FieldCaption(std::string_view field) const override;

  private:
    void BuildControls();
};

}  // namespace zentio
