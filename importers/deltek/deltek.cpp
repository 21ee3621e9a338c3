// "Deltek": a labour report saved as an Excel workbook. Department headings (text in column A, column B
// blank) are followed by one row per employee with hours in columns B to H; a row whose column A is
// "Totals:" ends the report. The report names employees and departments only: two semicolon-separated side
// files give the employee numbers ("Employee File.txt": name;number;pay type) and the department codes
// ("Department File.txt": code;name).
//
// Both tables are emptied before each load and grow as the files need; a lookup searches only what this run
// loaded. A report without its "Totals:" row is read up to its last used row. The regular hours (B + H) must
// be numbers: a cell that is not stops the run with the row named, before a line is written for that row.
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/first_row.h"
#include "importers/common/frame.h"
#include "importers/common/side_entries.h"
#include "importers/common/workbook_input.h"
#include "platform/sheets/workbook.h"

namespace zentio {
namespace {

constexpr int kSideFileNo = 5;
constexpr std::string_view kTryAgainTitle = "Zentio - Deltek - Please Try Again";

struct DeltekEmployee {
    std::string name, number;
    std::string payType;  // one character, kept with the entry; it does not change the output
};
struct DeltekDepartment {
    std::string code, name;
};

// The window's fields of the system: the two side-file paths and the tables loaded from them.
struct DeltekFields {
    std::string DeltekEmpFile, DeltekDeptFile;
    std::vector<DeltekEmployee> DeltekEmpTable;
    std::vector<DeltekDepartment> DeltekDeptTable;
};

// name;number;pay type, up to the file's first blank line - a line without two semicolons takes no entry.
void Deltek_LoadEmps(RunContext& ctx, DeltekFields& f) {
    f.DeltekEmpTable.clear();
    ReadSideLines(
        ctx, kSideFileNo, f.DeltekEmpFile, "employee file",
        [&](const std::string& line, int64_t) {
            const size_t first = line.find(';');
            if (first == std::string::npos) return;
            const size_t second = line.find(';', first + 1);
            if (second == std::string::npos) return;
            f.DeltekEmpTable.push_back({Trim(std::string_view(line).substr(0, first)),
                                        Trim(std::string_view(line).substr(first + 1, second - first - 1)),
                                        line.substr(second + 1, 1)});
        },
        SideLinesEnd::FirstBlankLine);
}

// code;name, up to the file's first blank line - the name is everything after the first semicolon, further
// semicolons included.
void Deltek_LoadDepts(RunContext& ctx, DeltekFields& f) {
    f.DeltekDeptTable.clear();
    ReadSideLines(
        ctx, kSideFileNo, f.DeltekDeptFile, "department file",
        [&](const std::string& line, int64_t) {
            const size_t first = line.find(';');
            if (first == std::string::npos) return;
            f.DeltekDeptTable.push_back({Trim(std::string_view(line).substr(0, first)),
                                         Trim(std::string_view(line).substr(first + 1))});
        },
        SideLinesEnd::FirstBlankLine);
}

// The heading's code; a heading not in the file stays as the report wrote it. The first entry of a name wins
// (`byName`: the department table's index by name).
void Deltek_LookupDept(RunContext& ctx, const DeltekFields& f, auto& byName) {
    if (const auto at = byName.Find(Trim(ctx.rec.Department.Text())))
        ctx.rec.Department = Value(f.DeltekDeptTable[*at].code);
}

// The employee's number, "???" for a name not in the file; the first entry of a name wins (`byName`: the
// employee table's index by name).
void Deltek_LookupEmp(RunContext& ctx, const DeltekFields& f, auto& byName) {
    ctx.rec.Employee_no = Value("???");
    if (const auto at = byName.Find(Trim(ctx.rec.Employee_Name.Text())))
        ctx.rec.Employee_no = Value(f.DeltekEmpTable[*at].number);
}

// A cell that must hold a number (the regular hours are summed), and that number.
struct AddedCell {
    std::string_view column;
    Value cell;
    double n = 0;
};

// The number of such a cell: a number cell gives its number; a blank cell, a text that is no number (one
// holding an invisible character named as such), or a number of more whole digits than payroll reads stops
// the run naming the cell.
AddedCell RequiredNumber(RunContext& ctx, const Worksheet& sheet, std::string_view column, int64_t row) {
    AddedCell added{column, ReadCell(ctx, sheet, column, row)};
    const ValueName what{"the hours", Column(column)};
    if (const double* n = added.cell.NumberIf()) {
        added.n = *n;
    } else {
        const std::string text = Trim(TextOf(added.cell));
        if (text.empty()) throw NotANumber(what, text);
        added.n = CheckedNumberOf(Value(text), what);
    }
    if (std::fabs(added.n) >= 1e15)
        throw RunFailure(Fault::NotOfItsKind)
            .Named(what)
            .Value(added.cell.NumberIf() ? LongNumberText(added.n) : Trim(TextOf(added.cell)))
            .Expected(std::string(kPayrollDigits));
    return added;
}

// The regular hours, B + H: a sum of more whole digits than payroll reads stops the run naming both cells.
double RegularHours(const AddedCell& b, const AddedCell& h) {
    const double sum = b.n + h.n;
    if (std::fabs(sum) < 1e15) return sum;
    RunFailure failure(Fault::SumTooLong);
    failure.Subject("the regular hours");
    for (const AddedCell* c : {&b, &h})
        failure.facts().parts.push_back({Column(c->column), Trim(TextOf(c->cell))});
    throw failure;
}

struct DeltekRows {
    RowBoxes reg, leave, unpaid, bonusE, bonusT;
};

// One employee row: B + H to Reg, C to 15 as it stands, D, E and F negated to 16, 17 and 18. A cell holding
// 0 writes nothing; a blank cell has no hours and writes nothing; any other text goes out as it stands (C) or
// with the minus sign put before it (D, E and F: "8 hrs" gives "-8 hrs").
void Deltek(RunContext& ctx, const Worksheet& sheet, int64_t row, const DeltekRows& rows) {
    // The sum is checked before the first line of the row is written.
    const double regular =
        RegularHours(RequiredNumber(ctx, sheet, "B", row), RequiredNumber(ctx, sheet, "H", row));
    // Hours holding a character no line can carry, or in exponent form, stop the run before the tests
    // below (and before the minus sign is put before them), naming their cell.
    const auto hoursOf = [&](std::string_view column) {
        std::string hours = ReadTrimmed(ctx, sheet, column, row);
        RequireNumberFieldForm(Value(hours), {"the hours", Column(column)});
        return hours;
    };
    const std::string leave = hoursOf("C");
    const std::string negated[3] = {hoursOf("D"), hoursOf("E"), hoursOf("F")};

    OutputRec& r = ctx.rec;
    // The employee of this row and the department of the heading above it.
    ResetRecord(ctx, Keep::EmployeeNo | Keep::Name | Keep::Department);

    r.Hours = Value(NumberText(regular));
    if (r.Hours.Text() != "0") CategoryLine(ctx, rows.reg);

    r.Hours = Value(leave);
    if (leave != "0") CategoryLine(ctx, rows.leave);

    const RowBoxes* targets[3] = {&rows.unpaid, &rows.bonusE, &rows.bonusT};
    static constexpr std::string_view kNegatedColumns[3] = {"D", "E", "F"};
    for (int i = 0; i < 3; ++i) {
        const std::string& hours = negated[i];
        if (hours == "0") continue;
        // Hours the import line cannot carry are named as their cell holds them, before the minus sign is
        // put before them.
        RequireCarriable(Value(hours), NumberField::Hours,
                         ValueName{"the hours", Column(kNegatedColumns[i])});
        r.Hours = hours.empty() ? Value() : Value(Replace("-" + hours, "--", ""));
        CategoryLine(ctx, *targets[i]);
    }
}

// Asks for a side file; a path that names no file shows the system's message and ends the run there, the
// summary saying what happened (no name given, or the file not there).
std::string AskDeltekFile(RunContext& ctx, std::string_view prompt, std::string_view title,
                          std::string_view name, std::string_view notFound, std::string_view role) {
    const std::string path =
        AskSideFile(ctx, prompt, title, SideFileFolder(ctx, SideFolder::InputFolder) + std::string(name));
    if (!SideFileExists(ctx, path)) {
        ctx.prompts.MsgBox(notFound, Buttons::Ok, kTryAgainTitle);
        LeaveWithoutSideFile(ctx, prompt, path, role);
    }
    return path;
}

void BranchDeltek(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    DeltekFields& f = st.Fields<DeltekFields>();
    f.DeltekEmpFile = AskDeltekFile(ctx, "Where is the Employee File?", "Zentio - Deltek - Employees",
                                    "Employee File.txt", "Employee File Not Found", "employee file");
    f.DeltekDeptFile = AskDeltekFile(ctx, "Where is the Department File?", "Zentio - Deltek - Departments",
                                     "Department File.txt", "Department File Not Found", "department file");
    Deltek_LoadEmps(ctx, f);
    Deltek_LoadDepts(ctx, f);
    auto employeeByName = FirstRowBy(f.DeltekEmpTable, &DeltekEmployee::name);
    auto departmentByName = FirstRowBy(f.DeltekDeptTable, &DeltekDepartment::name);

    const InputSheet in = OpenInputSheet(ctx);
    const Worksheet* sheet = in.sheet;
    const DeltekRows rows{Row(ctx, "Reg"), Row(ctx, "15"), Row(ctx, "16"), Row(ctx, "17"), Row(ctx, "18")};

    OutputRec& r = ctx.rec;
    // TCcount is the row being read; it ends as the row at which the walk stopped.
    st.TCcount = 1;
    WalkRows(ctx, *sheet,
             RowWalk(1)
                 .Until([&](int64_t row) { return ReadCell(ctx, *sheet, "A", row).Text() == "Totals:"; })
                 .Counting(RowCount::RowNumber)
                 .PassingEmptyRows(),
             [&](int64_t row) {
                 r.Employee_Name = ReadCell(ctx, *sheet, "A", row);
                 const std::string name = Trim(r.Employee_Name.Text());
                 if (name.empty() || IsNumeric(r.Employee_Name)) return;
                 if (ReadTrimmed(ctx, *sheet, "B", row).empty()) {
                     r.Department = r.Employee_Name;
                     Deltek_LookupDept(ctx, f, departmentByName);
                 } else {
                     Deltek_LookupEmp(ctx, f, employeeByName);
                     Deltek(ctx, *sheet, row, rows);
                 }
             });
}

constexpr BranchEntry kBranches[] = {
    {"Deltek", BranchDeltek},
};

}  // namespace

BranchTable DeltekBranches() {
    return kBranches;
}

}  // namespace zentio
