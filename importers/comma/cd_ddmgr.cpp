// "DDMGR": a tab-separated export, one line per employee, day and type of hours. The type selects a
// numbered category row; some types carry hours, others an amount. Commas are ordinary characters in this
// export: a line is read whole.
#include <array>
#include <string>
#include <string_view>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

struct DDMGRType {
    std::string_view type, row;
    bool amount;
};
constexpr std::array<DDMGRType, 21> kTypes = {{
    {"RE", "15", true},   {"RET", "16", true}, {"AL", "17", false}, {"B", "18", true},  {"B2", "19", true},
    {"D", "20", false},   {"DM", "21", false}, {"F", "22", false},  {"H", "23", false}, {"J", "24", false},
    {"O", "29", false},   {"OT", "30", false}, {"P", "31", false},  {"R", "32", true},  {"RA", "33", true},
    {"REG", "34", false}, {"S", "35", false},  {"T", "36", false},  {"V", "37", false}, {"W", "38", false},
    {"Y", "39", false},
}};

struct DDMGRFields {
    std::string line;
};

void DDMGR(RunContext& ctx, std::string_view line) {
    OutputRec& r = ctx.rec;
    // Fields 2 to 10 run from tab to tab; field 11 (the department) is the rest after the tenth tab, its own
    // tabs removed. Field 1 is not kept.
    std::array<std::string_view, 11> f{};
    size_t pos = line.find('\t');
    int tabs = pos == std::string_view::npos ? 0 : 1;
    for (size_t i = 1; i < 10 && tabs == static_cast<int>(i); ++i) {
        const size_t next = line.find('\t', pos + 1);
        if (next == std::string_view::npos) break;
        f[i] = line.substr(pos + 1, next - pos - 1);
        pos = next;
        ++tabs;
    }
    // Eleven fields: a line that ends before its tenth tab (cut short, or split by a line break) cannot be
    // cut into them.
    if (tabs < 10) throw ShortRecord(ctx, 1, tabs + 1, 11, Unit::Fields);
    const std::string dept = Replace(line.substr(pos + 1), "\t", "");

    ResetRecord(ctx);
    r.Employee_no = Value(f[1]);
    r.Department = Value(dept);
    r.Branch = Value(f[5]);
    r.Shift = Value(f[7]);

    const std::string type = UCase(Trim(f[2]));
    for (const DDMGRType& t : kTypes) {
        if (t.type != type) continue;
        (t.amount ? r.Amount : r.Hours) = Value(f[3]);
        CategoryLine(ctx, t.row);
        return;
    }
    r.Hours = Value(f[3]);
    UnknownCodeLine(
        ctx, UnknownCode::MessageThenInputCode, type,
        "Unexpected DDMGR Type of Hours: " + type + "\r\r" + "Corvantis Earning Code set to E" + type,
        "Zentio - DDMGR");
}

void BranchDDMGR(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    st.TCcount = 0;
    DDMGRFields& f = st.Fields<DDMGRFields>();
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, f.line); },
        [&] {
            if (Trim(f.line).empty()) return;  // a blank line carries nothing
            ++st.TCcount;
            st.inRec = f.line;
            DDMGR(ctx, f.line);
        },
        CountAt::Never);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable CdDdmgrBranches() {
    static const BranchEntry kBranches[] = {
        {"DDMGR", BranchDDMGR},
    };
    return kBranches;
}

}  // namespace zentio
