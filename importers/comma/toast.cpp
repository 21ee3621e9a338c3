// The payroll export of the "Toast" restaurant point-of-sale system, in four layouts: a comma-separated
// file with one heading line and one record per employee and job (name, job title, regular and overtime
// hours, hourly rate, tip amounts, employee ID).
//  - "Toast" (12 fields): regular and overtime hours with the fixed earning codes "01" and "02".
//  - "Toast v2.21.7" (15 fields, then further columns): the job title gives the division; hours to Reg and
//    OT, declared and non-cash tips to Tips and Sales.
//  - "Toast FLY" (15 fields, then further columns, every record preceded by a line that carries nothing
//    used): servers' hours go to the tipped rows; owners and the back-of-house general manager are left out.
//  - "Toast WHV" (13 fields): the job title gives the branch ("?" for a title the table lacks); overtime of
//    employees paid below the minimum wage goes to the tipped overtime row; up to four amount lines.
// The importer reads the file itself. A line end separates fields as a comma does, so a record is the next
// 12, 13 or 15 fields wherever its lines break (a record written over two lines is one record). A record
// must end its line: a line holding fields after the record's last would shift every later record, and
// stops the run naming it; so do data that end inside a record, a last line of "Toast v2.21.7" or "Toast
// FLY" that ends with its 15th field, without a line end, before the further columns, and data that end
// inside the line before a "Toast FLY" record. The further
// columns of those two are dropped; a line that ends with its 15th field has none. Blank lines before a
// record carry nothing and are passed over. Job titles are trimmed and compared exactly, case included.
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/cut_short.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "importers/common/record_places.h"

namespace zentio {
namespace {

using Fields = std::vector<Field>;

// Field n (1-based) as the export's general value: an unquoted number is that number (8.00 reads as 8),
// anything else its text, an empty field empty.
Value At(const Fields& f, size_t n) {
    return f[n - 1].ToValue();
}

// The layouts' "differs from 0": the value's text against "0" (a number 0 is "0"; an empty field is not).
bool NotZero(const Value& v) {
    return TextOf(v) != "0";
}

// Tip columns whose trimmed text is empty count as "0", so they write no line.
Value ZeroIfBlank(const Value& v) {
    return Trim(TextOf(v)).empty() ? Value("0") : v;
}

std::string TitleOf(const Fields& f) {
    return Trim(f[1].text);
}

struct TitleCode {
    std::string_view title, code;
};

std::string_view CodeOf(std::span<const TitleCode> table, std::string_view title,
                        std::string_view otherwise) {
    for (const TitleCode& t : table)
        if (t.title == title) return t.code;
    return otherwise;
}

// ---- "Toast" ----
void Toast(RunContext& ctx, const Fields& f) {
    OutputRec& r = ctx.rec;
    for (const auto& [field, code] : {std::pair{size_t{3}, "01"}, {size_t{4}, "02"}}) {
        const Value hours = At(f, field);
        if (TextOf(hours).empty()) continue;
        r.Hours = hours;
        r.Earning_Code = Value(code);
        WriteOutputRec(ctx);
    }
}

// ---- "Toast v2.21.7" ----
constexpr TitleCode kV2217Divisions[] = {
    {"Bartender", "5030"},    {"Host", "5020"},       {"Hostess", "5020"},      {"Hourly Manager", "5000"},
    {"Supervisor", "5000"},   {"Server", "5010"},     {"FOH Training", "5010"}, {"BOH Training", "5040"},
    {"Cook", "5040"},         {"dishwasher", "5040"}, {"Food Runner", "5040"},  {"kitchen line", "5040"},
    {"kitchen prep", "5040"},
};

void ToastV2217(RunContext& ctx, const Fields& f) {
    OutputRec& r = ctx.rec;
    r.Branch = Value("");
    r.Division = Value(CodeOf(kV2217Divisions, TitleOf(f), ""));
    if (Trim(f[0].text).empty()) return;
    r.Amount = Value("");
    if (const Value reg = At(f, 3); NotZero(reg)) RouteHours(ctx, "Reg", reg);
    if (const Value ot = At(f, 4); NotZero(ot)) RouteHours(ctx, "OT", ot);
    r.Hours = Value("");
    if (const Value declared = ZeroIfBlank(At(f, 10)); NotZero(declared))
        RouteAmount(ctx, "Tips", Value(TextOf(declared)));
    if (const Value nonCash = ZeroIfBlank(At(f, 11)); NotZero(nonCash))
        RouteAmount(ctx, "Sales", Value(TextOf(nonCash)));
}

// ---- "Toast FLY" ----
void ToastFLY(RunContext& ctx, const Fields& f) {
    OutputRec& r = ctx.rec;
    r.Branch = Value("");
    const std::string title = TitleOf(f);
    if (title == "Owner" || title == "BOH General Manager") return;
    const bool tipped = title == "Server";
    r.Amount = Value("");
    if (const Value reg = At(f, 3); NotZero(reg)) RouteHours(ctx, tipped ? "WaitReg" : "Reg", reg);
    if (const Value ot = At(f, 4); NotZero(ot)) RouteHours(ctx, tipped ? "WaitOT" : "OT", ot);
    r.Hours = Value("");
    // An empty non-cash tips field stays empty: its line carries nothing and is not written.
    if (const Value nonCash = At(f, 11); NotZero(nonCash)) RouteAmount(ctx, "Tips", Value(TextOf(nonCash)));
}

// ---- "Toast WHV" ----
constexpr TitleCode kWhvBranches[] = {
    {"Bartender", "2"},       {"Host", "6"},        {"Expo", "12"},
    {"Hourly Manager", "13"}, {"Supervisor", "13"}, {"Janitorial", "10"},
    {"Kitchen Staff", "10"},  {"Server", "1"},      {"Trainee", "1"},
};

// The money columns as the export's fixed-point amounts (four decimals); an empty value counts as 0.
Currency Money(const Value& v, std::string_view what) {
    return AmountOf(v, what);
}

void ToastWHV(RunContext& ctx, const Fields& f) {
    OutputRec& r = ctx.rec;
    r.Branch = Value(CodeOf(kWhvBranches, TitleOf(f), "?"));
    r.Amount = Value("");
    if (const Value reg = At(f, 3); NotZero(reg)) RouteHours(ctx, "Reg", reg);
    if (const Value ot = At(f, 4); NotZero(ot)) {
        // Compared with the minimum wage only when both are numbers (an empty rate tips nobody), but a rate
        // that is there and is no number cannot be placed.
        const std::string rate = TextOf(r.PayRate);
        if (!Trim(rate).empty() && !IsNumeric(r.PayRate)) throw NotANumber("the hourly rate", rate);
        RouteHours(
            ctx, OtRowFor(ctx, r.PayRate, {"WaitReg", "WaitOT"}, TipCompare::Below, TipValues::Currency), ot);
    }
    r.Hours = Value("");
    const Value additional = ZeroIfBlank(At(f, 9)), totalTips = At(f, 10), tipout = ZeroIfBlank(At(f, 11)),
                creditCard = ZeroIfBlank(At(f, 12));
    if (NotZero(additional)) RouteAmount(ctx, "Tips", Value(TextOf(additional)));
    if (NotZero(tipout)) RouteAmount(ctx, "Misc", Value(TextOf(tipout)));
    if (NotZero(creditCard)) RouteAmount(ctx, "CCtip", Value(TextOf(creditCard)));
    // The tips to declare that the tip-out does not already pay.
    const Currency rest = Money(totalTips, "the total tips to declare") - Money(tipout, "the tip-out");
    if (rest > Currency()) RouteAmount(ctx, "Tips", Value(rest.Text()));
}

// ---- the frame of the four ----
struct ToastLayout {
    std::string_view text;
    size_t fields;      // the record's fields
    bool moreColumns;   // further columns follow the record's fields on its line; they are dropped
    bool lineBefore;    // every record is preceded by a line that is read and dropped
    size_t employeeId;  // the employee ID's field, kept as text
    void (*import)(RunContext&, const Fields&);
    std::span<const NamedField> values;  // the values a stop names, by their field
};

// Every layout's pay rate is field 5; the employee ID is the record's last field.
constexpr NamedField kToastValues[] = {{5, "the pay rate"}, {12, "the employee number"}};
constexpr NamedField kToast15Values[] = {{5, "the pay rate"}, {15, "the employee number"}};
constexpr NamedField kWhvValues[] = {{5, "the pay rate"},
                                     {5, "the hourly rate"},
                                     {10, "the total tips to declare"},
                                     {11, "the tip-out"},
                                     {13, "the employee number"}};

constexpr ToastLayout kLayouts[] = {
    {"Toast", 12, false, false, 12, Toast, kToastValues},
    {"Toast v2.21.7", 15, true, false, 15, ToastV2217, kToast15Values},
    {"Toast FLY", 15, true, true, 15, ToastFLY, kToast15Values},
    {"Toast WHV", 13, false, false, 13, ToastWHV, kWhvValues},
};

void ReadToast(RunContext& ctx, const ToastLayout& layout) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    OutputRec& r = ctx.rec;
    r.DorE = Value("E");
    st.TCcount = 0;
    std::string line;
    if (!ReadNextLine(ctx, 1, line)) return;  // the heading
    Fields f;
    std::string rest;
    std::string* further = layout.moreColumns ? &rest : nullptr;
    RecordPlaces places;
    ReadThenImport(
        ctx, 1,
        [&] {
            if (layout.lineBefore) {
                if (ReadLine(ctx, 1, line) == ReadResult::EndOfData) return ReadResult::EndOfData;
                // The line before a record, cut at the very end of the data: its record was lost.
                if (!line.empty() && LastLineUnended(ctx, 1))
                    throw RunFailure(Fault::CutShort)
                        .Subject("the line before a record")
                        .OnLine(ctx.files.LastReadLine(1));
            }
            if (places.Read(
                    ctx, 1, [&](const Field&) { return layout.fields; }, f,
                    further ? LineRest::Dropped : LineRest::Stops, further) == ReadResult::EndOfData)
                return ReadResult::EndOfData;
            // The employee ID ends the record's fields: where the data end right after it, the ID may have
            // been cut.
            if (further && rest.empty() && ctx.files.LastReadUnended(1))
                throw RunFailure(Fault::CutShort)
                    .Named({"the employee ID", FieldNo(static_cast<int64_t>(layout.employeeId))})
                    .Expected("the columns that follow it on its line")
                    .OnLine(ctx.files.LastReadLine(1));
            return ReadResult::Record;
        },
        [&] {
            places.Import(layout.values, [&] {
                r.Employee_Name = At(f, 1);
                r.Employee_no = Value(f[layout.employeeId - 1].text);
                r.PayRate = At(f, 5);
                layout.import(ctx, f);
            });
        });
}

template <size_t N>
void ToastBranch(RunContext& ctx) {
    ReadToast(ctx, kLayouts[N]);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable ToastBranches() {
    static constexpr BranchEntry kBranches[] = {
        {kLayouts[0].text, ToastBranch<0>},
        {kLayouts[1].text, ToastBranch<1>},
        {kLayouts[2].text, ToastBranch<2>},
        {kLayouts[3].text, ToastBranch<3>},
    };
    return kBranches;
}

}  // namespace zentio
