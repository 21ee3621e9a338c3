// "Roro Dize": a pay summary report saved as a workbook. From row 6 on, each employee has a name row, the row
// below it with "Pay Group Id" and "SSN: <nine digits>" in column A, and total rows "Employee Total Regular"
// and "Employee Total Overtime" with the hours in column C; the report ends with its "Legal Disclaimer" row.
// A cross-reference file (employee number, last name, first name, bonus amount) beside the input gives, when
// "Use EE Num?" (chkDiv) is ticked, the employee number in place of the SSN and a bonus line under row 15.
#include <memory>
#include <string>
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

constexpr int kXrefFileNo = 3;
constexpr int64_t kFirstRow = 6;

constexpr std::string_view kXrefRole = "cross-reference file";

struct XrefRow {
    std::string empNo;   // trimmed
    std::string name;    // last name, comma, blank, first name; trimmed
    std::string amount;  // trimmed
    int64_t line = 0;    // the entry's line, for a message about its amount
};

// One entry a line (four comma-separated fields, quotes allowed); blank lines carry nothing. The table holds
// this run's entries, as many as the file has; a line with fewer fields stops the run naming it.
std::vector<XrefRow> LoadXref(RunContext& ctx, const std::string& path) {
    std::vector<XrefRow> table;
    ReadSideEntries(ctx, kXrefFileNo, path, kXrefRole,
                    {4, LineRest::Stops, "employee number, last name, first name, amount"},
                    [&](const std::vector<Field>& f, int64_t line) {
                        table.push_back({Trim(TextOf(f[0].ToValue())),
                                         Trim(TextOf(f[1].ToValue()) + ", " + TextOf(f[2].ToValue())),
                                         Trim(TextOf(f[3].ToValue())), line});
                    });
    return table;
}

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// Totals and bonus amounts give a line when they are a number above 0; blank, zero and negative values give
// none, and a value that is no number stops the run naming it.
bool PositiveNumber(const std::string& t, const ValueName& what) {
    return AboveZero(Value(Trim(t)), what);
}

// The bonus amount of a cross-reference entry, in the reader's stops and in the writer's.
const ValueName kBonusName{"the bonus amount", FieldNo(4)};

// Whether the bonus amount of a cross-reference entry gives a line; an amount that is no number stops the run
// naming the entry's line of the file `path`.
bool BonusPaid(const XrefRow& entry, const std::string& path) {
    try {
        return PositiveNumber(entry.amount, kBonusName);
    } catch (RunFailure& f) {
        throw f.In(path, std::string(kXrefRole)).OnLine(entry.line);
    }
}

// The employee the total rows belong to, set by the SSN row.
struct Identity {
    bool known = false;
    std::string ssn;
    Value name;
    std::string empNo;
};

void Identify(OutputRec& r, const Identity& who) {
    r.SSN = Value(who.ssn);
    r.Employee_Name = who.name;
    r.Employee_no = Value(who.empNo);
}

void BranchRoroDize(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    OpenRunFiles(ctx);

    const std::string folder = SideFileFolder(ctx, SideFolder::InputFileText);
    const std::string path = AskSideFileName(ctx, "What is the name of your cross reference file?", "",
                                             folder, "Ostmere Street.csv");
    RequireSideFile(ctx, path, "cross-reference file");
    const std::vector<XrefRow> xref = LoadXref(ctx, path);
    auto entryByName = FirstRowBy(xref, &XrefRow::name);

    const InputSheet in = OpenInputSheet(ctx);
    const Worksheet* sheet = in.sheet;
    const bool useEmpNo = ctx.Checked("chkDiv");
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT"), bonus = Row(ctx, "15");

    Identity who;
    bool ended = false;
    auto total = [&](int64_t row, const std::string& a, const RowBoxes& box, std::string_view what) {
        const Value hours = ReadCell(ctx, *sheet, "C", row);
        const ValueName hoursName{what, Column("C")};
        if (!PositiveNumber(TextOf(hours), hoursName)) return;
        if (!who.known)
            throw RunFailure(Fault::UnexpectedLine)
                .Subject("the total row")
                .At(Column("A"))
                .Value(Trim(a))
                .Detail("comes before the row of any employee (the row with \"Pay Group Id\")");
        Identify(r, who);
        r.Hours = hours;
        r.Amount = Value("");
        const NamedValues named(ctx, &hoursName);
        CategoryLine(ctx, box);
    };
    // TCcount is the row walked; it ends as the "Legal Disclaimer" row. A report without that row stops at
    // its last used row.
    st.TCcount = kFirstRow - 1;
    WalkRows(ctx, *sheet,
             RowWalk(kFirstRow).Until([&](int64_t) { return ended; }).ClosedBy("\"Legal Disclaimer\" row"),
             [&](int64_t row) {
                 st.TCcount = row;
                 const std::string a = TextOf(ReadCell(ctx, *sheet, "A", row));
                 if (Trim(a) == "Legal Disclaimer") ended = true;
                 if (Contains(a, "Pay Group Id")) {
                     who.known = true;
                     if (Contains(a, "SSN")) {
                         who.ssn = Mid(a, 6, 9);
                         who.name = ReadCell(ctx, *sheet, "A", row - 1);
                         who.empNo.clear();
                         const XrefRow* entry = nullptr;  // the cross-reference entry of the bonus
                         if (useEmpNo) {
                             if (const auto at = entryByName.Find(Trim(TextOf(who.name)))) {
                                 entry = &xref[*at];
                                 who.ssn.clear();
                                 who.empNo = entry->empNo;
                             }
                         }
                         // The bonus amount is the entry's: one that is no number is named in the
                         // cross-reference file, on the entry's line.
                         if (entry && BonusPaid(*entry, path)) {
                             Identify(r, who);
                             r.Hours = Value("");
                             r.Amount = Value(entry->amount);
                             const NamedValues named(ctx, nullptr, &kBonusName);
                             CategoryLine(ctx, bonus);
                         }
                     } else {
                         who.ssn = "NO SSN";
                         who.name = Value("NO SSN");
                         who.empNo = "NO SSN";
                     }
                 }
                 if (Contains(a, "Employee Total Regular")) total(row, a, reg, "the regular hours total");
                 if (Contains(a, "Employee Total Overtime")) total(row, a, ot, "the overtime hours total");
             });
}

constexpr BranchEntry kBranches[] = {
    {"Roro Dize", BranchRoroDize},
};

}  // namespace

BranchTable RoroDizeBranches() {
    return kBranches;
}

}  // namespace zentio
