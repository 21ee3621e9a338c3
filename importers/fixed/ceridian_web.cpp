// "Ceridian Web": fixed-width records of 131 characters (line end included), one pay item per record. The
// two-digit pay code picks the category row; an unknown code is reported and written with the code itself.
#include <array>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/fixed_fields.h"
#include "importers/common/frame.h"

namespace zentio {
namespace {

// Field widths in order: not used, not used, employee number, not used, pay code, not used, hours, not used,
// amount, not used, line end.
constexpr std::array<int, 11> kWidths = {3, 29, 9, 42, 2, 6, 13, 12, 12, 1, 2};
constexpr FixedField kFields[] = {FieldOfWidths(kWidths, 2, "employee number"),
                                  FieldOfWidths(kWidths, 4, "pay code"), FieldOfWidths(kWidths, 6, "hours"),
                                  FieldOfWidths(kWidths, 8, "amount")};
constexpr RecordLayout kLayout{kFields};

struct CeridianRec {
    std::array<std::string, kWidths.size()> field;
    std::string& EmpNo() { return field[2]; }
    std::string& PayCode() { return field[4]; }
    std::string& Hours() { return field[6]; }
    std::string& Amount() { return field[8]; }
};

// Pay codes "01" to "14" follow the stored order of the named rows, "15" to "26" the numbered rows of the
// same number; "45" and "46" go to rows 27 and 28.
std::string_view RowOfPayCode(std::string_view code) {
    static constexpr std::array<std::string_view, 14> kNamed = {"Reg",  "OT",      "Dbl",    "Tips", "Sales",
                                                                "Misc", "Disb",    "Abs",    "Hol",  "AdjH",
                                                                "AdjD", "WaitReg", "WaitOT", "CCtip"};
    static constexpr std::array<std::string_view, 12> kNumbered = {"15", "16", "17", "18", "19", "20",
                                                                   "21", "22", "23", "24", "25", "26"};
    if (code.size() != 2 || code[0] < '0' || code[0] > '9' || code[1] < '0' || code[1] > '9') return {};
    const int n = (code[0] - '0') * 10 + (code[1] - '0');
    if (n >= 1 && n <= 14) return kNamed[static_cast<size_t>(n - 1)];
    if (n >= 15 && n <= 26) return kNumbered[static_cast<size_t>(n - 15)];
    if (n == 45) return "27";
    if (n == 46) return "28";
    return {};
}

void CeridianWeb(RunContext& ctx, CeridianRec& in) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(Trim(in.EmpNo()));

    if (AboveZero(Value(Trim(in.Hours())), NameOf(kFields[2], "the hours")))
        r.Hours = Value(Format(CDbl(in.Hours()), "####.##"));
    // The amount goes to the import line exactly as it stands in its 12 characters, blanks included.
    if (AboveZero(Value(Trim(in.Amount())), NameOf(kFields[3], "the amount"))) r.Amount = Value(in.Amount());
    if (r.Hours.IsEmpty() && r.Amount.IsEmpty()) return;

    const std::string& code = in.PayCode();
    if (const std::string_view row = RowOfPayCode(code); !row.empty()) {
        CategoryLine(ctx, row);
        return;
    }
    r.DorE = Value("E");
    UnknownCodeLine(
        ctx, UnknownCode::MessageThenInputCode, code,
        "Unexpected Ceridian Web PayCode: " + code + "\r\rCorvantis Earning Code set to E" + code);
}

void BranchCeridianWeb(RunContext& ctx) {
    OpenRunFiles(ctx);
    CeridianRec& in = ctx.state.Fields<CeridianRec>();
    std::array<std::string*, kWidths.size()> targets{};
    for (size_t i = 0; i < targets.size(); ++i) targets[i] = &in.field[i];
    ReadThenImport(
        ctx, 1, [&] { return ReadRecord(ctx, 1, kWidths, targets, kLayout); },
        [&] {
            // The employee number is stored back left-aligned; a record without one is passed over uncounted.
            in.EmpNo() = FixedWidth(Trim(in.EmpNo()), 9);
            if (Trim(in.EmpNo()).empty()) return;
            ctx.state.TCcount += 1;
            CeridianWeb(ctx, in);
        },
        CountAt::Never);
}

constexpr BranchEntry kBranches[] = {
    {"Ceridian Web", BranchCeridianWeb, nullptr, &kLayout},
};

}  // namespace

BranchTable CeridianWebBranches() {
    return kBranches;
}

}  // namespace zentio
