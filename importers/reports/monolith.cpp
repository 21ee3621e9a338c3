// "Monolith": a fixed-column text file, one line per employee and earning code (the layout below; the pay
// rate runs from column 62 to the end of the line, and may be missing; positions a line does not reach are
// blank, and only a last line without its line end that ends before the end of the SSN was cut short). An
// optional job-to-department cross-reference ("job, department" per line) gives
// the department; on request every overtime line (codes 02 and 62) is followed
// by the same value, negated, on the regular code (01 and 61).
#include <optional>
#include <string>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/cut_short.h"
#include "importers/common/fixed_fields.h"
#include "importers/common/frame.h"
#include "importers/common/side_entries.h"

namespace zentio {
namespace {

constexpr int kXrefFile = 5;

constexpr FixedField kCode{"earning code", 11, 2};
constexpr FixedField kKind{"kind", 13, 1};  // "$" an amount, else hours
constexpr FixedField kValue{"value", 15, 9};
constexpr FixedField kSign{"sign", 24, 1};  // "-"
constexpr FixedField kRateNumber{"rate number", 32, 1};
constexpr FixedField kDivision{"division", 34, 5};  // also the branch
constexpr FixedField kJob{"job", 39, 4};
constexpr FixedField kSsn{"SSN", 51, 11};  // with dashes

struct JobDepartment {
    std::string job, department;
};

std::string Formatted(const std::string& text, std::string_view pattern) {
    return IsNumeric(text) ? Format(Value(CDbl(text)), pattern) : text;
}

// Every "job, department" line of the cross-reference (the table starts empty each run); lines without a
// comma and blank lines are passed over, so no entry after a blank line is lost.
std::vector<JobDepartment> LoadJobXref(RunContext& ctx, const std::string& path) {
    std::vector<JobDepartment> rows;
    ReadSideLines(ctx, kXrefFile, path, "cross-reference file", [&](const std::string& line, int64_t) {
        const size_t comma = line.find(',');
        if (Trim(line).empty() || comma == std::string::npos) return;
        rows.push_back({Trim(line.substr(0, comma)), Trim(line.substr(comma + 1))});
    });
    return rows;
}

// Negates a value written with a trailing minus: "12.50" gives "12.50-", "12.50-" gives "12.50".
Value Negated(const Value& v) {
    std::string text = TextOf(v) + "-";
    for (size_t at; (at = text.find("--")) != std::string::npos;) text.erase(at, 2);
    return Value(text);
}

void BranchMonolith(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    OpenRunFiles(ctx);
    const bool useXref = ctx.window["chkXref"].value == 1;
    std::vector<JobDepartment> jobs;
    if (useXref) {
        st.xRefFile = SideFileFolder(ctx, SideFolder::InputFolder) + "xRef.txt";
        constexpr std::string_view kQuestion = "Where is the Job > Department Cross Reference File?";
        const std::optional<std::string> answer =
            ctx.prompts.InputBox(kQuestion, "Zentio - Monolith - xRef file", st.xRefFile);
        st.xRefFile = answer ? *answer : std::string();
        if (!SideFileExists(ctx, st.xRefFile)) {
            ctx.prompts.MsgBox("Cross Reference File Not Found", Buttons::Ok,
                               "Zentio - Monolith - Please Try Again");
            // The summary says what happened: the question cancelled, or no name given, or the file not
            // there.
            if (!answer) LeaveDispatch(ctx, Unanswered(kQuestion));
            LeaveWithoutSideFile(ctx, kQuestion, st.xRefFile, "cross-reference file");
        }
        jobs = LoadJobXref(ctx, st.xRefFile);
    }
    const std::optional<std::string> response =
        ctx.prompts.InputBox("Should we subtract OT from Regular? (Y/N)", "Zentio - Monolith", "Y");
    const bool subtractOt = UCase(Trim(response.value_or(""))) == "Y";
    const bool useRateNumber = ctx.window["chkTeam"].value != 0;

    std::string line;
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, line); },
        [&] {
            // A complete line reaches the end of its SSN (position 61); only the pay rate after it may be
            // missing. A line in the middle of the data gives the values it reaches; the last line, without
            // its line end, may have been cut short before its SSN was whole.
            if (LastLineUnended(ctx, 1)) RequireReaches(ctx, 1, line, {"the SSN", 51, 11});
            ResetRecord(ctx);
            r.SSN = Without(Value(Take(line, kSsn)), "-");
            r.Earning_Code = Value(Take(line, kCode));
            std::string value = Formatted(Take(line, kValue), ".00");
            if (value == ".00") return;
            if (Take(line, kSign) == "-") value += "-";
            const bool amount = Take(line, kKind) == "$";
            (amount ? r.Amount : r.Hours) = Value(value);
            if (!useRateNumber) {
                r.RateNumber = Value(Take(line, kRateNumber));
                r.PayRate = Value("");
            } else {
                r.PayRate =
                    Value(Formatted(Trim(line.size() >= 62 ? line.substr(61) : std::string()), "#0.00"));
                r.RateNumber = Value("");
            }
            r.Division = r.Branch = Value(Take(line, kDivision));
            r.Job = Value(TakeTrimmed(line, kJob));
            if (useXref) {
                for (const JobDepartment& entry : jobs) {
                    if (entry.job == TextOf(r.Job)) {
                        r.Department = Value(entry.department);
                        break;
                    }
                }
            }
            // A value the import line refuses is named by the characters that hold it: the pay rate runs from
            // position 62 to the end of the line.
            static const ValueName kHoursName = NameOf(kValue, "the hours"),
                                   kAmountName = NameOf(kValue, "the amount");
            const auto write = [&] {
                try {
                    WriteOutputRec(ctx);
                } catch (RunFailure& failure) {
                    if (line.size() >= 62)
                        NameRefused(
                            failure, "the pay rate",
                            {"the pay rate", CharactersFrom(62, static_cast<int64_t>(line.size()) - 61)});
                    throw;
                }
            };
            const NamedValues named(ctx, &kHoursName, &kAmountName);
            write();
            const std::string code = TextOf(r.Earning_Code);
            if (subtractOt && (code == "02" || code == "62")) {
                r.Earning_Code = Value(code.substr(0, 1) + "1");
                Value& v = amount ? r.Amount : r.Hours;
                v = Negated(v);
                write();
            }
        });
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable MonolithBranches() {
    static const BranchEntry kBranches[] = {
        {"Monolith", BranchMonolith},
    };
    return kBranches;
}

}  // namespace zentio
