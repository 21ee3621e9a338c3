// Two payroll exports keyed by social security number:
//  - "Great Plains": payroll transactions cut at commas (no quoting), one per line; three mapping files
//  beside
//    the input give the employee number, the E/D letter and earning code of each file code, and the
//    division, branch, department and team of each department code. The lines of one employee and file code
//    are summed into one line.
//  - "FWA": a pre-payroll verification report; "SSN:," headings start each employee, time lines carry
//    regular and overtime hours with the pay rate, tip lines carry amounts; fixed earning codes.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/cut_short.h"
#include "importers/common/first_row.h"
#include "importers/common/frame.h"
#include "importers/common/keys.h"
#include "importers/common/side_entries.h"
#include "platform/files/files.h"

namespace zentio {
namespace {

// The columns of a line cut at every comma (quotes have no meaning): column 1 before the first comma.
std::vector<std::string_view> CutAtCommas(std::string_view line) {
    std::vector<std::string_view> columns;
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            columns.push_back(line.substr(start));
            return columns;
        }
        columns.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

// The text of a sum as a person would write it (8 + 7.5 gives 15.5, 0.1 + 0.2 gives 0.3).
std::string SumText(double sum) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", sum);
    return NumberText(std::strtod(buffer, nullptr));
}

std::string NineDigits(std::string_view ssn) {
    return Format(Value(std::string(ssn)), "000000000");
}

// A mapping file: the question that names it, its default path and what it is to the run ("employee number
// mapping file"), which names it in a stop.
struct MappingFile {
    std::string_view prompt;
    std::string defaultPath;
    std::string_view role;
};

// Asks for a mapping file by its full path in an input box (default title) and loads every entry of `items`
// fields; Cancel, no name, a file that cannot be opened or an entry cut short stops the run naming the file
// by its role (and the line). Where the entries give employee numbers (item `keyItem`, counted from 0), one
// holding a control character stops the run naming its entry: the lines it keys are written only once the
// input is read, where no line of the mapping file is current.
std::vector<std::vector<std::string>> LoadMap(RunContext& ctx, int fileNo, const MappingFile& map,
                                              size_t items, size_t keyItem = std::string::npos) {
    const std::string path = AskFileNameRequired(ctx, map.prompt, kProgramTitle, map.defaultPath);
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> entry(items);
    std::vector<Into> targets;
    for (std::string& s : entry) targets.emplace_back(&s);
    ReadSideRecords(ctx, fileNo, path, map.role, targets, LineRest::Stops, [&] {
        if (keyItem < items) RequireCarriableKey(entry[keyItem]);
        rows.push_back(entry);
    });
    return rows;
}

struct GreatPlainsGroup {
    std::string key, fileCode, department;
    double hours = 0, amount = 0;
};

void GreatPlains(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    const std::string folder = SideFileFolder(ctx, SideFolder::InputPath);
    const auto employees = LoadMap(ctx, 2,
                                   {"Please enter the name of the Employee Number Mapping file.",
                                    folder + "EE Map.txt", "employee number mapping file"},
                                   2, 1);
    const auto codes = LoadMap(ctx, 3,
                               {"Please enter the name of the Earning Code Mapping file.",
                                folder + "File Code Map.txt", "earning code mapping file"},
                               3);
    const auto departments = LoadMap(ctx, 4,
                                     {"Please enter the name of the Department Code Mapping file.",
                                      folder + "Dept Map.txt", "department code mapping file"},
                                     5);

    // Each mapping's first entry of a key: a file code, an employee's nine digits, a department code.
    const auto mapping = [](const std::vector<std::vector<std::string>>& rows, auto keyOf) {
        return FirstRow(rows.size(), [table = &rows, keyOf](size_t i) -> std::optional<std::string> {
            return keyOf((*table)[i][0]);
        });
    };
    auto codeByFileCode = mapping(codes, [](const std::string& s) { return Trim(s); });
    auto employeeByKey = mapping(employees, [](const std::string& s) { return NineDigits(s); });
    auto departmentByCode = mapping(departments, [](const std::string& s) { return Trim(s); });
    auto codeOf = [&](const std::string& fileCode) -> const std::vector<std::string>* {
        const auto at = codeByFileCode.Find(fileCode);
        return at ? &codes[*at] : nullptr;
    };

    // Groups of one employee and file code, in the order of their first line (the whole file is summed before
    // anything is written; memory grows with the number of groups, not of lines).
    std::vector<GreatPlainsGroup> groups;
    std::map<std::pair<std::string, std::string>, size_t> groupOf;
    int64_t lines = 0;
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, st.inRec); },
        [&] {
            ++lines;
            st.TCcount = lines;  // every line read counts, the heading too
            RejectEndFragment(ctx, 1, st.inRec);
            if (Trim(st.inRec).empty()) return;  // a blank line carries nothing
            const std::vector<std::string_view> f = CutAtCommas(st.inRec);
            // Ten fields: a line that ends before them was cut short, or split by a line break.
            const auto shortLine = [&] {
                return ShortRecord(ctx, 1, static_cast<int64_t>(f.size()), 10, Unit::Fields);
            };
            // The last line, when the data ends without its line end, may have been cut: it must be whole.
            if (f.size() < 10 && LastLineUnended(ctx, 1)) throw shortLine();
            // The file code is the text after the first comma (up to the second). Lines whose file code is
            // not mapped (the heading among them, and a line without any comma) give nothing; their values
            // are not read.
            const std::string fileCode = f.size() >= 2 ? Trim(f[1]) : std::string();
            const std::vector<std::string>* code = codeOf(fileCode);
            if (!code || Trim((*code)[2]).empty()) return;
            // A line of a mapped code that ends before its ninth comma cannot be cut into its fields: its
            // hours, amount and department would be lost.
            if (f.size() < 10) throw shortLine();
            const std::string key = NineDigits(f[0]);
            auto [it, added] = groupOf.try_emplace({key, fileCode}, groups.size());
            if (added) groups.push_back({key, fileCode, {}, 0, 0});
            GreatPlainsGroup& g = groups[it->second];
            g.department = std::string(f[8]);
            if (!f[4].empty()) g.hours += NumberOf(Value(std::string(f[4])), {"the hours", FieldNo(5)});
            if (!f[5].empty()) g.amount += NumberOf(Value(std::string(f[5])), {"the amount", FieldNo(6)});
        },
        CountAt::Never);

    for (const GreatPlainsGroup& g : groups) {
        Value employee;
        if (const auto at = employeeByKey.Find(g.key)) employee = Value(employees[*at][1]);
        std::string division, branch, department, team;
        if (const auto at = departmentByCode.Find(Trim(g.department))) {
            const std::vector<std::string>& d = departments[*at];
            division = Trim(d[1]), branch = Trim(d[2]), department = Trim(d[3]), team = Trim(d[4]);
        }
        const std::vector<std::string>& code = *codeOf(g.fileCode);
        ResetRecord(ctx);
        r.SSN = Value(g.key);
        r.Employee_no = employee;
        r.DorE = Value(Trim(code[1]));
        r.Earning_Code = Value(Trim(code[2]));
        r.Division = Value(division);
        r.Branch = Value(branch);
        r.Department = Value(department);
        r.Team = Value(team);
        const std::string hours = SumText(g.hours);
        if (hours != "0") {
            r.Hours = Value(hours);
            r.Amount = Value();
        } else {
            r.Amount = Value(SumText(g.amount));
            r.Hours = Value();
        }
        WriteOutputRec(ctx);
    }
}

// ---------------------------------------------------------------------------------------------------------
// "FWA". Detail columns (1-based): 1 label, 3 regular hours ("8.00 x"), 4 pay rate ("= 2.13") or tip amount,
// 6 overtime hours.
constexpr std::string_view kHeading = "SSN:,";

// The 11 characters after "SSN:," with the dashes removed; an SSN written without dashes ends at its comma
// (the next cell is not part of it).
std::string SsnOf(const std::string& line) {
    const size_t at = line.find(kHeading);
    std::string ssn = Mid(line, static_cast<int64_t>(at + kHeading.size()) + 1, 11);
    if (const size_t comma = ssn.find(','); comma != std::string::npos) ssn.resize(comma);
    return Trim(Replace(ssn, "-", ""));
}

constexpr std::pair<std::string_view, std::string_view> kTipLabels[] = {
    {"CC tips", "14"}, {"Declared Tips", "15"}, {"Tip Share Earned", "17"}};
constexpr std::string_view kIgnoredLabels[] = {"CC Sales with tips", "Tipped CC Sales with Tips", "Net Sales",
                                               "Gross Sales", "Memo/Other Earnings:"};

// `rateLine`: the line the employee's pay rate was read from; a tip line carries it on.
void FwaDetail(RunContext& ctx, const std::string& line, int64_t& rateLine) {
    OutputRec& r = ctx.rec;
    // A value the import line refuses is named by its field, the pay rate on the line it was read from.
    const auto write = [&](const char* label, const ValueName& name) {
        try {
            WriteOutputRec(ctx);
        } catch (RunFailure& failure) {
            NameRefused(failure, label, name);
            NameRefused(failure, "the pay rate", {"the pay rate", FieldNo(4)}, rateLine);
            throw;
        }
    };
    const std::vector<std::string_view> cut = CutAtCommas(line);
    auto column = [&](size_t k) { return k <= cut.size() ? std::string(cut[k - 1]) : std::string(); };
    const std::string label = column(1);
    // Sales and memo lines write nothing, however many cells they have.
    const bool ignored =
        std::find(std::begin(kIgnoredLabels), std::end(kIgnoredLabels), label) != std::end(kIgnoredLabels);
    if (ignored) return;
    // The report writes every time and tip line with its ten commas, empty cells included
    // ("CC tips,,,25.00,,,,,,,"): one with fewer cannot be cut into its columns.
    if (!Trim(line).empty() && std::count(line.begin(), line.end(), ',') < 10)
        throw ShortRecord(ctx, 1, static_cast<int64_t>(cut.size()), 11, Unit::Fields, "a time or tip line");
    r.Hours = Value();
    r.Amount = Value();
    for (const auto& [tipLabel, code] : kTipLabels) {
        if (label == tipLabel) {
            r.Earning_Code = Value(code);
            r.Amount = Value(column(4));
            write("the amount", {"the amount", FieldNo(4)});
            return;
        }
    }
    r.PayRate = Value(Trim(Replace(column(4), "=", "")));
    rateLine = ctx.files.LastReadLine(1);
    const std::string regular = Trim(Replace(column(3), "x", ""));
    r.Hours = Value(regular);
    if (regular != "0.00") {
        r.Earning_Code = Value("01");
        write("the hours", {"the hours", FieldNo(3)});
    }
    const std::string overtime = Trim(Replace(column(6), "x", ""));
    r.Hours = Value(overtime);
    if (overtime != "0.00") {
        r.Earning_Code = Value(IsTipped(ctx, r.PayRate) ? "13" : "02");
        write("the hours", {"the hours", FieldNo(6)});
    }
}

void FWA(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    st.TCcount = 0;
    bool employees = false, summary = false;
    int64_t rateLine = 0;
    ReadThenImport(
        ctx, 1, [&] { return summary ? ReadResult::EndOfData : ReadLine(ctx, 1, st.inRec); },
        [&] {
            const std::string& line = st.inRec;
            if (line.find(kHeading) != std::string::npos) {
                // Every employee heading starts the next employee, also one that follows another directly;
                // the first finds the record as InitFiles left it.
                employees = true;
                r.SSN = Value(SsnOf(line));
                r.PayRate = Value();  // no rate of the employee before
                return;
            }
            if (!employees) return;  // report headings before the first employee
            if (Left(line, 18) == "Department Summary") {
                summary = true;
                return;
            }
            RejectEndFragment(ctx, 1, line);
            FwaDetail(ctx, line, rateLine);
        });
    if (!employees)
        StopRun(ctx, RunFailure(Fault::UnexpectedLine)
                         .Subject("the report")
                         .Detail("holds no employee heading line (\"SSN:\")")
                         .AtEnd(LastLineOf(ctx, 1)));
}

void BranchGreatPlains(RunContext& ctx) {
    OpenRunFiles(ctx);
    GreatPlains(ctx);
}

void BranchFWA(RunContext& ctx) {
    OpenRunFiles(ctx);
    FWA(ctx);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable GreatPlainsFwaBranches() {
    static const BranchEntry kBranches[] = {
        {"Great Plains", BranchGreatPlains},
        {"FWA", BranchFWA},
    };
    return kBranches;
}

}  // namespace zentio
