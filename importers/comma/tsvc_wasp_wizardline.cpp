// Three comma-separated exports read record by record. A line end separates fields as a comma does, so a
// record is the next N fields wherever its lines break: a record written over two lines is one record.
//
// "TSVC": header records (first field starting with "H": division, employee number; 3 fields) and detail
// records (an empty or other first field, three unused fields, E/D letter, earning code, job, state, hours;
// 9 fields). The E/D letter and earning code come from the file, not from the window's rows. A header's
// division and employee number hold until the next header; division and earning code are padded with "0" to
// two characters (code "7" is written "07", code "X" becomes "0X" and is written). Only details are counted.
//
// "WASP": one record of 12 fields per employee: regular hours (row Reg), overtime hours (row OT) and one
// coded other-pay item, written with a fixed earning code from its table (a code outside the table as read)
// and its value in Hours as the export wrote it. Employee number and department go out as the export wrote
// them (0086 stays 0086). A record whose employee number is not a number (the heading) is counted and
// writes nothing.
//
// "Wizardline": a payroll summary of seven title lines, then one record of 19 fields per team member (the
// name "Last, First" one quoted field). Pay type "I" (exactly) sends regular and time-and-a-half hours to
// rows Reg and OT, any other type (a lower-case "i" too) to rows WaitReg and WaitOT; tips (row Tips) and
// bonus (row Misc) lose their "$". The lines carry the social security number without its dashes, the name
// and the store as department (as written); employee number and pay rate stay empty. A value other than 0 is
// written as read, so hours of 0.4 are kept; a value that is neither blank nor a number stops the run
// naming the record, the column and the value. A record without a store is passed over and not counted; a
// file of fewer than seven lines converts nothing.
//
// Values read without quotes as plain numbers into the exports' general fields are held as numbers (01 is
// 1, 0.50 is 0.5); the texts named above keep their characters.
//
// A record must end its line: a line holding fields after the record's last would shift every later
// record, and stops the run naming the line; so do data that end inside a record. Blank lines before a
// record carry nothing and are passed over; blank lines after the last record are the end of the data.
#include <string>
#include <string_view>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/keys.h"
#include "importers/common/line_records.h"
#include "importers/common/record_places.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

// Puts "0" in front of the value's text until it has two characters.
void PadTo2(Value& v) {
    const std::string t = v.Text();
    if (t.size() < 2) v = Value(std::string(2 - t.size(), '0') + t);
}

// The loop of the three: the next record of the fields `countOf` gives for its first field, read wherever
// the lines break; a stop about one of the `values` names the line and field that hold it. The importers
// count.
template <class CountOf, class Import>
void Records(RunContext& ctx, std::span<const NamedField> values, CountOf countOf, Import import) {
    std::vector<Field> fields;
    RecordPlaces places;
    ReadThenImport(
        ctx, 1, [&] { return places.Read(ctx, 1, countOf, fields); },
        [&] { places.Import(values, [&] { import(fields); }); }, CountAt::Never);
}

// ---- TSVC ----
bool IsHeader(const std::vector<Field>& f) {
    return !f[0].text.empty() && f[0].text[0] == 'H';
}

void TSVC(RunContext& ctx, const std::vector<Field>& f) {
    OutputRec& r = ctx.rec;
    if (IsHeader(f)) {
        r.Division = f[1].ToValue();
        r.Employee_no = f[2].ToValue();
        PadTo2(r.Division);
        return;
    }
    r.DorE = f[4].ToValue();
    r.Earning_Code = f[5].ToValue();
    r.Job = f[6].ToValue();
    r.State = Value(f[7].text);
    r.Hours = f[8].ToValue();
    PadTo2(r.Earning_Code);
    ctx.state.TCcount += 1;
    WriteOutputRec(ctx);
}

void BranchTsvc(RunContext& ctx) {
    OpenRunFiles(ctx);
    ctx.state.TCcount = 0;
    // A detail's hours are field 9 (a header holds no value tested).
    static constexpr NamedField kValues[] = {{9, "the hours"}};
    Records(
        ctx, kValues,
        [](const Field& first) {
            return !first.text.empty() && first.text[0] == 'H' ? size_t{3} : size_t{9};
        },
        [&](const std::vector<Field>& f) { TSVC(ctx, f); });
}

// ---- WASP ----
constexpr size_t kWaspFields = 12;

struct OtherPayCode {
    std::string_view code, earningCode;
};
constexpr OtherPayCode kOtherPayCodes[] = {
    {"7000", "04"}, {"7100", "13"}, {"7200", "06"}, {"7300", "14"}, {"7400", "05"}, {"8000", "15"},
};

std::string EarningCodeOf(const std::string& code) {
    for (const OtherPayCode& c : kOtherPayCodes)
        if (c.code == code) return std::string(c.earningCode);
    return code;
}

void WASP(RunContext& ctx, const std::vector<Field>& f, const RowBoxes& reg, const RowBoxes& ot) {
    OutputRec& r = ctx.rec;
    r.Employee_no = Value(f[1].text);
    r.Department = Value(f[9].text);
    const Value regular = f[2].ToValue();
    const Value overtime = f[4].ToValue();
    const std::string otherCode = Trim(f[10].ToValue().Text());
    ctx.state.TCcount += 1;
    r.Amount = Value("");
    if (!NumericKey(r.Employee_no)) return;
    if (!Trim(regular.Text()).empty()) {
        r.Hours = regular;
        CategoryLine(ctx, reg);
    }
    if (!Trim(overtime.Text()).empty()) {
        r.Hours = overtime;
        CategoryLine(ctx, ot);
    }
    if (!otherCode.empty()) {
        r.DorE = Value("E");
        r.Hours = Value(f[11].text);
        r.Earning_Code = Value(EarningCodeOf(otherCode));
        WriteOutputRec(ctx);
    }
}

void BranchWasp(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    st.TCcount = 0;
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT");
    // The employee number (regular, overtime and other hours all go out as "the hours": not told apart).
    static constexpr NamedField kValues[] = {{2, "the employee number"}};
    Records(
        ctx, kValues, [](const Field&) { return kWaspFields; },
        [&](const std::vector<Field>& f) { WASP(ctx, f, reg, ot); });
}

// ---- Wizardline ----
constexpr int kWizardlineTitleLines = 7;
constexpr size_t kWizardlineFields = 19;

struct WizardlineRows {
    RowBoxes reg, ot, waitReg, waitOt, tips, misc;
};

// The values tested, by their field.
constexpr NamedField kWizardlineValues[] = {{9, "the regular hours"},
                                            {10, "the time-and-a-half hours"},
                                            {17, "the total tips"},
                                            {13, "the bonus pay"}};

void Wizardline(RunContext& ctx, const std::vector<Field>& f, const WizardlineRows& rows) {
    OutputRec& r = ctx.rec;
    r.Department = Value(f[0].text);
    r.Employee_Name = Value(f[2].text);
    if (Trim(f[0].text).empty()) return;
    ctx.state.TCcount += 1;
    r.SSN = Value(Replace(f[1].text, "-", ""));
    const bool normal = f[7].text == "I";
    const std::string regular = Trim(f[8].ToValue().Text());
    const std::string timeAndHalf = Trim(f[9].ToValue().Text());
    if (NonZero(Value(regular), kWizardlineValues[0].subject))
        RouteHours(ctx, normal ? rows.reg : rows.waitReg, Value(regular));
    if (NonZero(Value(timeAndHalf), kWizardlineValues[1].subject))
        RouteHours(ctx, normal ? rows.ot : rows.waitOt, Value(timeAndHalf));
    // Tips and bonus lose their "$": "$12.00" keeps its decimals, an unquoted 12.50 goes out as 12.5. One
    // that is then no number is named as the file holds it, "$" and all.
    const std::string tips = Trim(TextOf(DollarAmount(f[16].ToValue(), kWizardlineValues[2].subject)));
    if (NonZero(Value(tips), kWizardlineValues[2].subject)) RouteAmount(ctx, rows.tips, Value(tips));
    const std::string bonus = Trim(TextOf(DollarAmount(f[12].ToValue(), kWizardlineValues[3].subject)));
    if (NonZero(Value(bonus), kWizardlineValues[3].subject)) RouteAmount(ctx, rows.misc, Value(bonus));
}

void BranchWizardline(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    st.TCcount = 0;

    // The report's titles, period dates and column heading. A file that ends among them holds no records.
    bool titles = true;
    StopOnFailure(ctx, PlaceOf(ctx, 1), [&] {
        std::string line;
        for (int k = 0; k < kWizardlineTitleLines && titles; ++k)
            titles = ReadLine(ctx, 1, line) == ReadResult::Record;
    });
    if (!titles) return;

    const WizardlineRows rows{Row(ctx, "Reg"),    Row(ctx, "OT"),   Row(ctx, "WaitReg"),
                              Row(ctx, "WaitOT"), Row(ctx, "Tips"), Row(ctx, "Misc")};
    Records(
        ctx, kWizardlineValues, [](const Field&) { return kWizardlineFields; },
        [&](const std::vector<Field>& f) { Wizardline(ctx, f, rows); });
}

}  // namespace

BranchTable TsvcWaspWizardlineBranches() {
    static const BranchEntry kBranches[] = {
        {"TSVC", BranchTsvc},
        {"WASP", BranchWasp},
        {"Wizardline", BranchWizardline},
    };
    return kBranches;
}

}  // namespace zentio
