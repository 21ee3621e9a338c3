// "Digital Dining": the consolidated time and attendance report of the point-of-sale system, saved as a
// workbook. Below a heading block of 16 rows each staff member has a name row (column A a name, F the rate,
// J the tips) and one detail row per department worked (A the payroll id, C the department, E regular, G
// overtime and I double-time hours). The report ends with "*** End of Report ***" in column H. Departments
// are renamed through a cross-reference file beside the input (two comma-separated fields a line), and every
// detail row that follows a detail row of the same employee is listed in "DD_Employee_Check.txt" for review.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/cross_reference.h"
#include "importers/common/frame.h"
#include "importers/common/keys.h"
#include "importers/common/side_entries.h"
#include "importers/common/workbook_input.h"
#include "importers/reader_tables.h"
#include "platform/sheets/workbook.h"

namespace zentio {
namespace {

constexpr int kXrefFileNo = 2;
constexpr int64_t kFirstRow = 17;  // rows 1-16 are the report's heading block
constexpr std::string_view kEndText = "*** End of Report ***";

using DeptXref = std::vector<std::pair<std::string, std::string>>;  // as written -> to write, both trimmed

// The cross-reference file: one entry per line, two fields; blank lines carry nothing. The table holds this
// run's entries only, as many as the file has.
DeptXref LoadDeptXref(RunContext& ctx, const std::string& path) {
    DeptXref table;
    ReadSideEntries(
        ctx, kXrefFileNo, path, "cross-reference file",
        {2, LineRest::Stops, "department as written, department to write"},
        [&](const std::vector<Field>& f) { table.emplace_back(Trim(f[0].text), Trim(f[1].text)); });
    return table;
}

// Every entry is tried in file order with the department as renamed so far, so a later entry can rename the
// result of an earlier one.
void RenameDepartment(OutputRec& r, const DeptXref& table) {
    std::string dept = Trim(TextOf(r.Department));
    bool renamed = false;
    for (const auto& [from, to] : table) {
        if (from == dept) {
            dept = to;
            renamed = true;
        }
    }
    if (renamed) r.Department = Value(dept);
}

// Hours and tips give a line when they are a number above 0; blank, zero and negative values give none, and a
// value that is no number stops the run naming its cell (in `row` where that is not the row being read).
bool PositiveNumber(const Value& v, const ValueName& what, int64_t row = 0) {
    try {
        return AboveZero(Value(Trim(TextOf(v))), what);
    } catch (RunFailure& f) {
        if (row > 0) f.InRow(row);
        throw;
    }
}

// The staff member's name row: its rate (F) and tips (J) are read by the detail rows that use them.
struct NameRow {
    Value name = Value("start");  // the name of detail rows before any name row
    int64_t row = 0;              // 0: no name row yet, so no rate and no tips
};

struct DdRows {
    RowBoxes reg, ot, dbl, tips;
};

void DetailRow(RunContext& ctx, const Worksheet& sheet, int64_t row, const NameRow& staff,
               const DeptXref& xref, const DdRows& rows, std::string& previousEmpNum) {
    OutputRec& r = ctx.rec;
    const Value regular = ReadCell(ctx, sheet, "E", row), overtime = ReadCell(ctx, sheet, "G", row),
                doubled = ReadCell(ctx, sheet, "I", row);
    const Value rate = staff.row > 0 ? ReadCell(ctx, sheet, "F", staff.row) : Value();
    const std::string tips = staff.row > 0 ? TextOf(ReadCell(ctx, sheet, "J", staff.row)) : std::string();
    r.Employee_Name = staff.name;
    r.Employee_no = ReadCell(ctx, sheet, "A", row);
    r.PayRate = rate;
    r.Department = ReadCell(ctx, sheet, "C", row);
    RenameDepartment(r, xref);

    const struct {
        const Value* value;
        const RowBoxes* box;
        ValueName what;
    } hours[] = {{&regular, &rows.reg, {"the regular hours", Column("E")}},
                 {&overtime, &rows.ot, {"the overtime hours", Column("G")}},
                 {&doubled, &rows.dbl, {"the double-time hours", Column("I")}}};
    for (const auto& [value, box, what] : hours) {
        if (!PositiveNumber(*value, what)) continue;
        r.Hours = *value;
        r.Amount = Value();
        const NamedValues named(ctx, &what);
        CategoryLine(ctx, *box);
    }
    // The tips belong to the name row, so each detail row of the staff member writes them again; tips that
    // are no number are named in their own cell, on the name row.
    const ValueName tipsName{"the tips", Column("J")};
    if (PositiveNumber(Value(tips), tipsName, staff.row)) {
        r.Hours = Value();
        r.PayRate = Value();
        r.Amount = Value(tips);
        const NamedValues named(ctx, nullptr, &tipsName);
        CategoryLine(ctx, rows.tips);
    }
    const std::string empNum = Trim(TextOf(r.Employee_no));
    if (previousEmpNum == empNum) WriteExceptionRec(ctx, r.Employee_no);
    previousEmpNum = empNum;
}

void BranchDigitalDining(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);

    const InputSheet in = OpenInputSheet(ctx);
    const Worksheet* sheet = in.sheet;

    const std::string path =
        AskCrossReferenceBesideInput(ctx, "DDxRef.txt", "Cross-reference", "cross-reference file");
    const DeptXref xref = LoadDeptXref(ctx, path);

    const DdRows rows{Row(ctx, "Reg"), Row(ctx, "OT"), Row(ctx, "Dbl"), Row(ctx, "Tips")};
    NameRow staff;
    std::string previousEmpNum;
    // Column H of the row before is tested for the end text, so the row holding it is examined too; TCcount
    // ends as that row's number. A report whose end text is missing stops at its last used row.
    st.TCcount = kFirstRow - 1;
    WalkRows(ctx, *sheet,
             RowWalk(kFirstRow)
                 .Until([&](int64_t row) { return ReadTrimmed(ctx, *sheet, "H", row - 1) == kEndText; })
                 .ClosedBy("\"" + std::string(kEndText) + "\" row"),
             [&](int64_t row) {
                 st.TCcount = row;
                 const Value a = ReadCell(ctx, *sheet, "A", row);
                 if (Trim(TextOf(a)).empty()) return;
                 if (!NumericKey(a, {"the employee number", Column("A")})) {
                     staff.name = a;
                     staff.row = row;
                     return;
                 }
                 DetailRow(ctx, *sheet, row, staff, xref, rows, previousEmpNum);
             });
}

constexpr BranchEntry kBranches[] = {
    {"Digital Dining", BranchDigitalDining},
};

}  // namespace

BranchTable DigitalDiningBranches() {
    return kBranches;
}

void DigitalDiningExceptionLine(RunContext& ctx, const Value&, const Value&, const Value&,
                                std::string& fileName, std::string& line) {
    const OutputRec& r = ctx.rec;
    fileName = "DD_Employee_Check.txt";
    line = "Employee: " + r.Employee_no.Text() + " - " + r.Employee_Name.Text() +
           "\tDepartment: " + r.Department.Text() + "\t";
}

}  // namespace zentio
