/*
 * Supplies what is particular to the Kronos v8 dialog: its controls, the ten fields of its table,
 * a new company's values, and the copying between the controls and the table's current row. The
 * constructor builds the controls and connects their events; the base class then runs loading,
 * Save and Cancel and reaches this code through the overrides. A custom field is stored as the
 * selected position of its list, so the order of the list's items is part of what the file means.
 */
#include "dialogs/kv8_dialog.h"

namespace zentio {
namespace {

// One count drives the lists, their number labels and the Cus fields. It also sets the row length
// of the file, 4 + 6 = 10 values, so changing it makes existing files read with their rows out of
// step.
constexpr int kLists = 6;

std::string ListName(int n) {
    return "List" + std::to_string(n);
}
// Field n belongs to the list ListName(n); both count from 1.
std::string CusField(int n) {
    return "Cus" + std::to_string(n);
}

}  // namespace

Kv8Dialog::Kv8Dialog(Prompts& prompts, CompanySource company)
    : CompanySettingsDialog("frmKv8", "Custom Settings for Kronos v8",
                            Texts{std::string(kK8settingsFile), "Kronos v8 settings", "Zentio - Kronos v8",
                                  "Warning - error occurred with gathering Kronos 8 data for "},
                            prompts, std::move(company)) {
    BuildControls();
    for (int n = 1; n <= kLists; ++n) {
        const std::string list = ListName(n);
        // The handler holds its own copy of the name, since it runs long after the loop variable
        // is gone.
        On(list + "_DblClick", [this, list] { SetListIndex(list, -1); });
    }
    On("cmdClose_Click", [this] { Save(); });
    On("cmdCancel_Click", [this] { Cancel(); });
}

void Kv8Dialog::BuildControls() {
    Add(MakeControl("lblTitle", ControlKind::Label, "Kronos v8 Custom Mapping"));
    Add(MakeControl("empnoframe", ControlKind::Label, "Employee #",
                    "Which column (in Kronos) stores your Employee Numbers?"));
    // The option chosen at design in each group is the one a True field selects, so the dialog
    // agrees with SetDefaultRow before any row is shown.
    AddOption("rdoEmp", "Emp #", "The 1st column stores the employee number.", "emp", true);
    AddOption("rdoBadge", "Badge#", "The 2nd column (badge#) stores our Employee numbers.", "emp", false);
    Add(MakeControl("PayRateFrame", ControlKind::Label, "Override Pay Rate"));
    AddOption("rdoPRyes", "Yes", "Yes to use the Pay Rates in Kronos (not Payroll).", "payrate", true);
    AddOption("rdoPRno", "No", "No, use the Pay Rates from Payroll (not Kronos).", "payrate", false);
    Add(MakeControl("Frame1", ControlKind::Label, "Department Worked",
                    "Map Department Worked to Override the Department code in Payroll?"));
    AddOption("rdoDeptYes", "Yes",
              "Yes, override the home Department stored in Payroll with Department Worked.", "dept", true);
    AddOption("rdoDeptNo", "No", "No, use the home department stored in Payroll.", "dept", false);
    Add(MakeControl("Label7", ControlKind::Label, "Custom Fields"));
    for (int n = 1; n <= kLists; ++n) {
        Add(MakeControl("Label" + std::to_string(n), ControlKind::Label, std::to_string(n) + "."));
        Control list = MakeControl(ListName(n), ControlKind::ListBox, {},
                                   "Select the item to be mapped to custom field " + std::to_string(n) +
                                       ". (Double-Click to unselect)");
        // Added in array order, so listIndex 1 is Division. Reordering the targets would change
        // the meaning of positions already stored.
        for (std::string_view target : kKv8Targets) list.items.emplace_back(target);
        Add(std::move(list));
    }
    Add(MakeControl("cmdClose", ControlKind::Button, "Save"));
    Add(MakeControl("cmdCancel", ControlKind::Button, "Cancel"));
}

std::string Kv8Dialog::FieldCaption(std::string_view field) const {
    for (int n = 1; n <= kLists; ++n)
        if (field == CusField(n)) return "Custom Field " + std::to_string(n);
    return CompanySettingsDialog::FieldCaption(field);
}

// The order of these calls is the order of the values on a line of the file.
void Kv8Dialog::AppendFields(Recordset& table) const {
    table.AppendField("Company", FieldType::Text, 0);  // kept whole, as in the department dialog
    table.AppendField("Emp", FieldType::Boolean);
    table.AppendField("PayRat", FieldType::Boolean);
    table.AppendField("Dept", FieldType::Boolean);
    for (int n = 1; n <= kLists; ++n) table.AppendField(CusField(n), FieldType::Integer);
}

void Kv8Dialog::SetDefaultRow(Recordset& table) const {
    table.SetBool("Emp", true);
    table.SetBool("PayRat", true);
    table.SetBool("Dept", true);
    // No selection is -1, not 0, because 0 is the position of Job.
    for (int n = 1; n <= kLists; ++n) table.Set(CusField(n), Value(-1));
}

void Kv8Dialog::ShowDefaults() {
    SetValue("rdoEmp", 1);
    SetValue("rdoPRyes", 1);
    SetValue("rdoDeptYes", 1);
    for (int n = 1; n <= kLists; ++n) SetListIndex(ListName(n), -1);
}

void Kv8Dialog::ShowRow(const Recordset& table) {
    SetValue(table.Bool("Emp") ? "rdoEmp" : "rdoBadge", 1);
    SetValue(table.Bool("PayRat") ? "rdoPRyes" : "rdoPRno", 1);
    SetValue(table.Bool("Dept") ? "rdoDeptYes" : "rdoDeptNo", 1);
    for (int n = 1; n <= kLists; ++n) {
        const std::string list = ListName(n);
        const double stored = table.Get(CusField(n)).Number();
        // Reading the file accepts any 32-bit whole number, so the range is checked here. With
        // three targets, -1 to 2 pass and 3 is refused. The size is cast to double because
        // comparing -1 with an unsigned size could turn it into a huge number.
        if (stored < -1 || stored >= static_cast<double>((*this)[list].items.size()))
            throw TableError(list + " has no position " + table.Text(CusField(n)));
        SetListIndex(list, static_cast<int>(stored));
    }
}

// Reads only the first option of each pair; when it is not chosen, False stands for the second.
void Kv8Dialog::StoreControls(Recordset& table) {
    table.SetBool("Emp", Checked("rdoEmp"));
    table.SetBool("PayRat", Checked("rdoPRyes"));
    table.SetBool("Dept", Checked("rdoDeptYes"));
    for (int n = 1; n <= kLists; ++n) table.Set(CusField(n), Value((*this)[ListName(n)].listIndex));
}

}  // namespace zentio
