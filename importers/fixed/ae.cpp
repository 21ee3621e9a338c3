// The AE time-keeping exports.
//  - "AE v1.0.27.6": fixed records of 131 characters, one time entry each; the earning type at position 53
//    picks one of five category rows.
//  - "AE v1.0.28.616": a heading line, then 23 comma-delimited fields per time entry; the pay designation is
//  a
//    column of the company's earning-code table, and the three worked work groups go to division, branch,
//    department or team as the work-group boxes cmboWG1..3 say.
#include <array>
#include <memory>

#include "conversion/dispatch.h"
#include "conversion/ecode_data.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/settings_dialogs.h"

namespace zentio {
namespace {

// ---------------------------------------------------------------------------------------------------------
// "AE v1.0.27.6". Widths in order: employee number, name, division, branch, department, -, E/D letter, -,
// earning type, -, hours, -, -, -, line end.
constexpr std::array<int, 15> kAe10276Widths = {6, 25, 1, 2, 3, 13, 1, 1, 1, 9, 8, 12, 9, 38, 2};
// The fields the importer takes; positions 71-129 are not used.
constexpr FixedField kAe10276Fields[] = {
    FieldOfWidths(kAe10276Widths, 0, "employee number"), FieldOfWidths(kAe10276Widths, 2, "division"),
    FieldOfWidths(kAe10276Widths, 3, "branch"),          FieldOfWidths(kAe10276Widths, 4, "department"),
    FieldOfWidths(kAe10276Widths, 6, "E/D letter"),      FieldOfWidths(kAe10276Widths, 8, "earning type"),
    FieldOfWidths(kAe10276Widths, 10, "hours")};
constexpr RecordLayout kAe10276Layout{kAe10276Fields};

struct AE10276Rec {
    std::array<std::string, kAe10276Widths.size()> field;
    const std::string& EmpNo() const { return field[0]; }
    const std::string& Division() const { return field[2]; }
    const std::string& Branch() const { return field[3]; }
    const std::string& Department() const { return field[4]; }
    const std::string& DorE() const { return field[6]; }
    const std::string& Type() const { return field[8]; }
    const std::string& Hours() const { return field[10]; }
};

std::string_view RowOfType(std::string_view type) {
    if (type == "1") return "Reg";
    if (type == "2") return "OT";
    if (type == "V") return "Tips";
    if (type == "H") return "Hol";
    if (type == "S") return "Sales";
    return {};
}

void AEv10276(RunContext& ctx, const AE10276Rec& in) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(Trim(in.EmpNo()));
    r.DorE = Value(in.DorE());
    r.Division = Value(in.Division());
    r.Branch = Value(in.Branch());
    r.Department = Value(in.Department());

    // Every entry is noted in the audit trail by its employee number as it stands in the record.
    ctx.state.B.WriteLine("Employee_num: " + in.EmpNo());

    // Blank hours carry nothing; hours that are no number would be passed over without a word, so the
    // record stops, naming them.
    if (!Numeric(Value(in.Hours()),
                 {"the hours", CharactersFrom(kAe10276Fields[6].start, kAe10276Fields[6].width)}))
        return;
    r.Hours = Value(Format(CDbl(in.Hours()), "0.0#"));
    if (r.Hours.Text() == "0.0") return;
    if (const std::string_view row = RowOfType(in.Type()); !row.empty()) {
        CategoryLine(ctx, row);
        return;
    }
    // An unknown type is reported and its hours are written with earning code "?" under the entry's own E/D
    // letter, so they reach the import file visibly unassigned.
    UnknownCodeLine(
        ctx, UnknownCode::MessageThenQuestion, in.Type(),
        "Unexpected Earning Code: " + in.Type() + " for EE# " + in.EmpNo() + " - " + in.Hours() + " hours");
}

void BranchAEv10276(RunContext& ctx) {
    OpenRunFiles(ctx);
    AE10276Rec& in = ctx.state.Fields<AE10276Rec>();
    std::array<std::string*, kAe10276Widths.size()> targets{};
    for (size_t i = 0; i < targets.size(); ++i) targets[i] = &in.field[i];
    ReadThenImport(
        ctx, 1, [&] { return ReadRecord(ctx, 1, kAe10276Widths, targets, kAe10276Layout); },
        [&] { AEv10276(ctx, in); });
}

// ---------------------------------------------------------------------------------------------------------
// "AE v1.0.28.616". Fields marked as text keep their characters as read; the hours and dollars are written
// as read (08.50 stays 08.50) and are held so too.
struct AE1028616Fields {
    Value AE_Name, AE_ID, AE_SSN, AE_WG1, AE_WG2;
    std::string AE_WG3;
    Value AE_PayRate, AE_Pay_Class, AE_Pay_Designation, AE_Hours, AE_Dollars;
    std::string AE_Effective_Rate;
    Value AE_Worked_WG1, AE_Worked_WG2, AE_Worked_WG3, AE_Period_Start_Date;
    std::string AE_Period_End_Date;
    Value AE_WG1_Code, AE_WG2_Code;
    std::string AE_WG3_Code;
    Value AE_Worked_WG1_Code, AE_Worked_WG2_Code;
    std::string AE_Worked_WG3_Code;
};

// The company's earning-code table. The run loads it once, filtered to the CoNum text as typed; every entry
// looks its pay designation up in it (the file does not change during a run).
ECodeData& CompanyTable(RunContext& ctx) {
    if (!ctx.state.runECodes) {
        auto table = std::make_shared<ECodeData>(ctx.window);
        table->FilterToCompany(ctx.Text("CoNum"));
        ctx.state.runECodes = std::move(table);
    }
    return *ctx.state.runECodes;
}

// A field that must hold a number: anything else (empty included) stops the run naming the field.
double NumberOrStop(const Value& v, const ValueName& what) {
    const std::string t = Trim(TextOf(v));
    const std::optional<double> n = ParseNumber(t);
    if (!n) throw NotANumber(what, TextOf(v));
    return *n;
}

// The window's choices for the entries, read once for the run: the field each worked work group goes to
// (cmboWG1..3, a field whose box is not checked taking none), and whether the SSN and the pay rate are sent.
struct AeChoices {
    enum class Target { None, Division, Branch, Department, Team };
    std::array<Target, 3> workGroups{};
    bool ssn = false, payRate = false;

    explicit AeChoices(RunContext& ctx) : ssn(ctx.Checked("chkSSN")), payRate(ctx.Checked("chkPayRate")) {
        static constexpr std::array<std::string_view, 3> kBoxes = {"cmboWG1", "cmboWG2", "cmboWG3"};
        for (size_t k = 0; k < kBoxes.size(); ++k) {
            const std::string& target = ctx.Text(kBoxes[k]);
            if (target == "Division" && ctx.Checked("chkDiv"))
                workGroups[k] = Target::Division;
            else if (target == "Branch" && ctx.Checked("chkBr"))
                workGroups[k] = Target::Branch;
            else if (target == "Department" && ctx.Checked("chkDept"))
                workGroups[k] = Target::Department;
            else if (target == "Team")
                workGroups[k] = Target::Team;
        }
    }
};

void AEv1028616(RunContext& ctx, AE1028616Fields& f, ECodeData& table, const AeChoices& choices) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_Name = f.AE_Name;
    r.Employee_no = f.AE_ID;

    if (choices.ssn) {
        const std::string ssn = Trim(Format(f.AE_SSN, "000000000"));
        r.SSN = ssn == "000000000" ? Value() : Value(ssn);
    }

    // A worked code "Default" (any case) stands for the worked work group itself.
    const std::array<Value, 3> worked = {
        UCase(Trim(TextOf(f.AE_Worked_WG1_Code))) == "DEFAULT" ? f.AE_Worked_WG1 : f.AE_Worked_WG1_Code,
        UCase(Trim(TextOf(f.AE_Worked_WG2_Code))) == "DEFAULT" ? f.AE_Worked_WG2 : f.AE_Worked_WG2_Code,
        UCase(Trim(f.AE_Worked_WG3_Code)) == "DEFAULT" ? f.AE_Worked_WG3 : Value(f.AE_Worked_WG3_Code),
    };
    f.AE_Worked_WG1_Code = worked[0];
    f.AE_Worked_WG2_Code = worked[1];
    f.AE_Worked_WG3_Code = TextOf(worked[2]);
    for (size_t k = 0; k < worked.size(); ++k) {
        switch (choices.workGroups[k]) {
            case AeChoices::Target::Division:
                r.Division = worked[k];
                break;
            case AeChoices::Target::Branch:
                r.Branch = worked[k];
                break;
            case AeChoices::Target::Department:
                r.Department = worked[k];
                break;
            case AeChoices::Target::Team:
                r.Team = worked[k];
                break;
            case AeChoices::Target::None:
                break;
        }
    }

    // The effective rate goes onto the line when it is a number other than zero (an empty rate is none).
    if (!Trim(f.AE_Effective_Rate).empty()) {
        const double rate = NumberOrStop(Value(f.AE_Effective_Rate), {"Effective Rate", FieldNo(12)});
        if (rate != 0 && choices.payRate) r.PayRate = Value(f.AE_Effective_Rate);
    }

    const std::optional<int64_t> designation = WholeNumber(f.AE_Pay_Designation);
    const ValueName designationName{"Pay Designation", FieldNo(9)};
    if (!designation) NumberOrStop(f.AE_Pay_Designation, designationName);  // names what is no number
    if (!designation || *designation < INT32_MIN || *designation > INT32_MAX)
        throw RunFailure(Fault::NotOfItsKind)
            .Named(designationName)
            .Value(TextOf(f.AE_Pay_Designation))
            .Expected("a column number of the earning codes");
    const int64_t column = *designation;
    std::string dolHrs = "H", skip = "N";
    int32_t shift = 1;
    SetEcodes(table, static_cast<int32_t>(column), r, dolHrs, shift, skip);
    if (skip == "Y") return;
    r.Shift = Value(Str(shift));
    if (dolHrs == "$") {
        r.Amount = f.AE_Dollars;
        r.Hours = Value();
    } else {
        r.Hours = f.AE_Hours;
        r.Amount = Value();
    }
    WriteOutputRec(ctx);
    if (r.Earning_Code.Text() == "?") FlagMissingCode(ctx.state.missingCodeFlags, column);
}

void BranchAEv1028616(RunContext& ctx) {
    OpenRunFiles(ctx);
    SelectTMdeptCompany(ctx);
    AE1028616Fields& f = ctx.state.Fields<AE1028616Fields>();
    ECodeData& table = CompanyTable(ctx);
    const AeChoices choices(ctx);
    if (ReadLine(ctx, 1, ctx.state.Build_String) == ReadResult::EndOfData) return;  // the heading line
    ctx.state.TCcount = 0;
    const std::array<Into, 23> record = {&f.AE_Name,
                                         &f.AE_ID,
                                         &f.AE_SSN,
                                         &f.AE_WG1,
                                         &f.AE_WG2,
                                         &f.AE_WG3,
                                         &f.AE_PayRate,
                                         &f.AE_Pay_Class,
                                         &f.AE_Pay_Designation,
                                         Into::Text(&f.AE_Hours),
                                         Into::Text(&f.AE_Dollars),
                                         &f.AE_Effective_Rate,
                                         &f.AE_Worked_WG1,
                                         &f.AE_Worked_WG2,
                                         &f.AE_Worked_WG3,
                                         &f.AE_Period_Start_Date,
                                         &f.AE_Period_End_Date,
                                         &f.AE_WG1_Code,
                                         &f.AE_WG2_Code,
                                         &f.AE_WG3_Code,
                                         &f.AE_Worked_WG1_Code,
                                         &f.AE_Worked_WG2_Code,
                                         &f.AE_Worked_WG3_Code};
    ReadThenImport(
        ctx, 1, [&] { return ReadFields(ctx, 1, record); }, [&] { AEv1028616(ctx, f, table, choices); });
}

constexpr BranchEntry kBranches[] = {
    {"AE v1.0.27.6", BranchAEv10276, nullptr, &kAe10276Layout},
    {"AE v1.0.28.616", BranchAEv1028616},
};

}  // namespace

BranchTable AeBranches() {
    return kBranches;
}

}  // namespace zentio
