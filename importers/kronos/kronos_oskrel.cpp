// "Kronos Oskrel": a workbook of one row per employee and pay code whose pay, division, branch and department
// codes are translated through the mapping workbook "Kronos Oskrel Mapping.xls" in the input's folder.
#include <memory>
#include <string>
#include <unordered_map>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/workbook_input.h"
#include "platform/sheets/workbook.h"

namespace zentio {
namespace {

constexpr std::string_view kMappingName = "Kronos Oskrel Mapping.xls";

// A cell as text, blanks around it removed; input cells also lose every double quote.
std::string CellText(RunContext& ctx, const Worksheet& sheet, std::string_view column, int64_t row,
                     bool dropQuotes) {
    std::string t = ReadTrimmed(ctx, sheet, column, row);
    if (dropQuotes) std::erase(t, '"');
    return t;
}

// One mapping sheet: code -> translation, the topmost row of a code winning. Every used row counts, a
// heading row included.
using CodeMap = std::unordered_map<std::string, std::string>;

struct Mapping {
    CodeMap payCodes, divisions, branches, departments;
};

// The pay-code names and the category row each one selects.
struct PayName {
    std::string_view name, row;
};
constexpr PayName kPayNames[] = {{"OT", "OT"},    {"REG", "Reg"},  {"HOL", "Hol"},  {"REG2", "15"},
                                 {"OTSD", "16"},  {"BRV", "Dbl"},  {"BON", "Tips"}, {"JURY", "Sales"},
                                 {"TOT", "Misc"}, {"TRN", "Disb"}, {"WSC", "Abs"},  {"WSLOT", "AdjH"}};

constexpr std::string_view kMappingRole = "mapping workbook";

// The system's own message, then the stop: the summary says what was really wrong.
[[noreturn]] void Fail(RunContext& ctx, const std::string& message, const RunFailure& why) {
    ctx.prompts.MsgBox(message, Buttons::Ok);
    StatusText(ctx, "Finished");
    LeaveDispatch(ctx, why);
}

Mapping ReadMapping(RunContext& ctx, const std::string& mappingPath) {
    std::unique_ptr<Workbook> book;
    try {
        book = std::make_unique<Workbook>(Workbook::OpenWindowsPath(mappingPath));
    } catch (const std::exception& e) {
        RunFailure why = SideFileExists(ctx, mappingPath) ? FailureOf(e) : RunFailure(Fault::SideFileMissing);
        Fail(ctx,
             "An employee mapping file was not found.  Please make sure it is in the same directory as your "
             "input file and try again.",
             why.In(mappingPath, std::string(kMappingRole)));
    }
    Mapping m;
    struct SheetPart {
        std::string_view sheet, status, translation;
        CodeMap* map;
    };
    const SheetPart parts[] = {{"Pay Codes", "Reading in Pay Code mappings...", "C", &m.payCodes},
                               {"Division", "Reading in Division mappings...", "B", &m.divisions},
                               {"Branch", "Reading in Branch mappings...", "B", &m.branches},
                               {"Department", "Reading in Department mappings...", "B", &m.departments}};
    int64_t counter = 0;  // the mapping row being read, for the failure message
    for (const SheetPart& part : parts) {
        try {
            const Worksheet& sheet = book->Sheet(part.sheet);
            StatusText(ctx, part.status);
            const int64_t rows = sheet.UsedRowCount();
            int64_t r = 1;
            for (; r <= rows; ++r) {
                counter = r;
                const std::string code = CellText(ctx, sheet, "A", r, false);
                part.map->try_emplace(code, CellText(ctx, sheet, part.translation, r, false));
            }
            counter = r;
        } catch (const std::exception& e) {
            book->Close();
            // The system's own message names no cell; the summary says what was wrong: a worksheet the
            // mapping workbook lacks (named by the workbook alone), a cell that cannot be read (a formula
            // saved without its result, named by its worksheet, column and row).
            Fail(ctx,
                 "There was an error reading the mapping data in your mapping file on the " +
                     (counter > 0 ? std::to_string(counter) : std::string()) + " record.",
                 FailureOf(e).In(mappingPath, std::string(kMappingRole)));
        }
    }
    book->Close();
    return m;
}

void KronOskrel(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    const size_t slash = st.INFile.rfind('\\');
    const std::string folder = slash == std::string::npos ? std::string() : st.INFile.substr(0, slash + 1);
    StatusText(ctx, "Reading in paycode mappings...");
    const Mapping m = ReadMapping(ctx, folder + std::string(kMappingName));

    StatusText(ctx, "Reading in employee data...");
    std::unique_ptr<Workbook> book;
    Worksheet* sheet = nullptr;
    try {
        book = std::make_unique<Workbook>(Workbook::OpenWindowsPath(st.INFile));
        sheet = &book->Sheet(1);
    } catch (const std::exception& e) {
        // The system's message says "not found" for any file that does not open as a workbook; the summary
        // keeps the real reason.
        Fail(ctx, "Your input file was not found.  Please verify your input file location and try again.",
             FailureOf(e).In(st.INFile));
    }
    std::unordered_map<std::string, RowBoxes> rows;
    for (const PayName& p : kPayNames) rows.emplace(std::string(p.name), Row(ctx, p.row));

    // Each row is converted as it is read: the employee rows run from row 1 to the first row whose column A
    // is empty (or past the last used row). TCcount is the row cursor: it ends at the row after the last one
    // read, one above the number of rows, and the summary reports that number.
    OutputRec& r = ctx.rec;
    st.TCcount = 1;
    StatusText(ctx, "Writing data...");
    const ValueName rateName{"the pay rate", Column("F")}, hoursName{"the hours", Column("D")};
    WalkRows(ctx, *sheet,
             RowWalk(1)
                 .Until([&](int64_t row) { return CellText(ctx, *sheet, "A", row, true).empty(); })
                 .Counting(RowCount::RowNumber),
             [&](int64_t row) {
                 auto cell = [&](std::string_view column) {
                     return CellText(ctx, *sheet, column, row, true);
                 };
                 r.Employee_no = Value(cell("B"));
                 r.Hours = Value(cell("D"));
                 r.Team = Value(cell("K"));
                 // A code without a mapping leaves its field empty, never the previous row's value.
                 auto lookUp = [](const CodeMap& map, const std::string& code) {
                     const auto it = map.find(code);
                     return it == map.end() ? Value() : Value(it->second);
                 };
                 r.Division = lookUp(m.divisions, cell("H"));
                 r.Branch = lookUp(m.branches, cell("I"));
                 r.Department = lookUp(m.departments, cell("J"));
                 // A rate holding a character no line can carry, or in exponent form, is not "no number, so
                 // empty": it stops the run before the test.
                 const std::string rate = cell("F");
                 RequireNumberFieldForm(Value(rate), rateName);
                 r.PayRate = IsNumeric(rate) && CDbl(rate) > 0 ? Value(rate) : Value();
                 r.Job = Value();
                 r.Shift = Value(cell("L"));
                 // Hours that are no number are not dropped without a word: the run stops naming them.
                 if (!AboveZero(r.Hours, hoursName)) return;
                 const auto code = m.payCodes.find(cell("E"));
                 const auto row_ = code == m.payCodes.end() ? rows.end() : rows.find(UCase(code->second));
                 if (row_ != rows.end()) {
                     CategoryLine(ctx, row_->second);
                 } else {
                     // A pay code without a mapping, or mapped to no known name: the line carries "?".
                     r.DorE = Value("E");
                     r.Earning_Code = Value("?");
                     WriteOutputRec(ctx);
                 }
             });
    book->Close();
    StatusText(ctx, "Finished");
}

void BranchKronOskrel(RunContext& ctx) {
    KronOskrel(ctx);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable KronosOskrelBranches() {
    static const BranchEntry kBranches[] = {
        {"Kronos Oskrel", BranchKronOskrel},
    };
    return kBranches;
}

}  // namespace zentio
