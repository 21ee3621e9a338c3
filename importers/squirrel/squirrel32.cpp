// "Squirrel v3.2": a fixed-position text export of the point-of-sale system, one line per employee and job
// with regular hours, overtime hours, pay rate, department (job code), branch and tips.
//
// Columns (1-based, each field trimmed): 5-12 employee number, 43-48 regular hours, 49-54 overtime hours,
// 83-85 department, 86-93 pay rate, 102-104 branch, 137-144 tips. The name (13-42) is not taken.
//
// The location typed in the window chooses a fixed department-to-branch table for the two locations of
// this export, "SW" and "RH"; the text is compared as typed (" SW" or "sw" is neither, and the line keeps
// its own branch). Tipped departments ("1" and "4", and "22" at "SW") write to rows 15, 16 and 18 (captioned
// W-Reg, W-OT and W-Tips) instead of Reg, OT and Tips. Hours and tips that are a number above 0 are written
// with "0.00"; a tips line carries no pay rate.
//
// Lines beginning "0000" are headings, passed over and not counted. A line without an employee number (a
// blank line among the data lines) is passed over too, and the lines after it are still converted. A line
// shorter than a column's start gives that column empty, so a short employee line among the others writes the
// hours it holds. Hours and tips that are neither blank nor a number stop the run naming the line and the
// value. Only the last line of the data, when it lacks its line end, may have been cut short: it must reach
// the tip and sales columns (always printed) and must not end inside the tips; a shorter fragment there, too
// short to show what kind of line it was, stops the run too.
#include <string>
#include <string_view>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/cut_short.h"
#include "importers/common/frame.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

struct BranchOfDepartments {
    std::string_view location;
    std::string_view branch;
    std::initializer_list<std::string_view> departments;
};

const BranchOfDepartments kLocationTables[] = {
    {"SW", "1", {"1", "5", "6", "19", "20"}},
    {"SW", "2", {"4", "22"}},
    {"SW", "3", {"3", "12"}},
    {"SW", "5", {"8", "9", "11", "14", "15", "21"}},
    {"SW", "8", {"2", "7", "10", "13", "17", "18"}},
    {"SW", "9", {"23"}},
    {"SW", "10", {"16"}},
    {"SW", "20", {"30", "31", "32"}},
    {"RH", "1", {"4"}},
    {"RH", "2", {"1", "5", "6", "20", "24"}},
    {"RH", "3", {"8", "9", "12", "13", "15", "21"}},
    {"RH", "4", {"2", "16", "17", "18", "22", "25"}},
    {"RH", "5", {"7", "10"}},
    {"RH", "6", {"3", "14", "33"}},
    {"RH", "20", {"32"}},
};

// The branch of `department` at `location`, or nullptr when the location's table does not hold it.
const std::string_view* TableBranch(const std::string& location, const std::string& department) {
    for (const BranchOfDepartments& t : kLocationTables) {
        if (t.location != location) continue;
        for (std::string_view d : t.departments)
            if (d == department) return &t.branch;
    }
    return nullptr;
}

bool Tipped(const std::string& location, const std::string& department) {
    return department == "1" || department == "4" || (department == "22" && location == "SW");
}

std::string Field(const std::string& line, int from, int width) {
    return Trim(Mid(line, from, width));
}

// A number above 0, written "0.00"; empty when the column is blank or holds no such number. A column that is
// neither blank nor a number stops the line (`what` names it).
std::string Above0(const std::string& text, const ValueName& what) {
    if (!AboveZero(Value(text), what)) return {};
    return Format(CDbl(text), "0.00");
}

struct Squirrel32Rows {
    RowBoxes reg, ot, tips;
};

void Squirrel32(RunContext& ctx, const std::string& line, const Squirrel32Rows& normal,
                const Squirrel32Rows& tipped) {
    OutputRec& r = ctx.rec;
    if (Left(line, 4) == "0000") return;
    // The end of the data without a line end: an employee line carries every column up to the tips (the tip
    // and sales columns always printed), the tips right-aligned. A line that ends sooner, or inside the tips,
    // was cut short; so was a fragment too short to show its employee number.
    const bool lastUnended = LastLineUnended(ctx, 1);
    auto requireWhole = [&] {
        RequireReaches(ctx, 1, line, {"the tip and sales columns", 105, 32});
        RequireNumbersFinished(ctx, 1, line, {{"the tips", 137, 8}});
    };
    const std::string employee = Field(line, 5, 8);
    if (employee.empty()) {
        if (lastUnended) requireWhole();
        return;
    }
    ctx.state.TCcount += 1;
    if (lastUnended) requireWhole();
    const std::string department = Field(line, 83, 3);
    const std::string rate = Field(line, 86, 8);
    r.Employee_no = Value(employee);
    r.PayRate = Value(IsNumeric(rate) ? Trim(Format(CDbl(rate), "0.00")) : rate);
    r.Department = Value(department);
    const std::string& location = ctx.Text("LocNum");
    const std::string_view* branch = TableBranch(location, department);
    r.Branch = Value(branch ? std::string(*branch) : Field(line, 102, 3));
    const Squirrel32Rows& rows = Tipped(location, department) ? tipped : normal;

    static const ValueName kRegular{"the regular hours", CharactersFrom(43, 6)},
        kOvertime{"the overtime hours", CharactersFrom(49, 6)}, kTips{"the tips", CharactersFrom(137, 8)},
        kRate{"the pay rate", CharactersFrom(86, 8)};
    const NamedValues rateNamed(ctx, nullptr, nullptr, &kRate);
    if (const std::string regular = Above0(Field(line, 43, 6), kRegular); !regular.empty())
        RouteHours(ctx, rows.reg, Value(regular), kRegular);
    if (const std::string overtime = Above0(Field(line, 49, 6), kOvertime); !overtime.empty())
        RouteHours(ctx, rows.ot, Value(overtime), kOvertime);
    if (const std::string tips = Above0(Field(line, 137, 8), kTips); !tips.empty()) {
        r.PayRate = Value("");
        RouteAmount(ctx, rows.tips, Value(tips), kTips);
    }
}

void BranchSquirrel32(RunContext& ctx) {
    OpenRunFiles(ctx);
    const Squirrel32Rows normal{Row(ctx, "Reg"), Row(ctx, "OT"), Row(ctx, "Tips")};
    const Squirrel32Rows tipped{Row(ctx, "15"), Row(ctx, "16"), Row(ctx, "18")};
    std::string line;
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, line); }, [&] { Squirrel32(ctx, line, normal, tipped); },
        CountAt::Never);
}

}  // namespace

BranchTable Squirrel32Branches() {
    static const BranchEntry kBranches[] = {
        {"Squirrel v3.2", BranchSquirrel32},
    };
    return kBranches;
}

}  // namespace zentio
