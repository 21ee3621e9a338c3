// Two small exports:
//  - "ADS Custom": fixed records of 106 characters with up to five hours fields of the form HHHHhh (four
//    digits of hours, two of hundredths; "000000" is none) for REG, OT, HOL, SICK and VAC.
//  - "Akken": a comma-separated timesheet with four heading lines; one entry per line, its rate type naming
//    the row. The importer reads the file itself.
#include <array>
#include <cmath>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/fixed_fields.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"

namespace zentio {
namespace {

// ---------------------------------------------------------------------------------------------------------
// "ADS Custom". Widths in order: -, -, employee number, -, regular hours, overtime hours, -, "H", holiday
// hours, vacation flag, -, "S", sick hours, "V", vacation hours, line end.
constexpr std::array<int, 16> kAdsWidths = {2, 4, 6, 6, 6, 6, 39, 1, 6, 1, 13, 1, 6, 1, 6, 2};

struct ADSCustomRec {
    std::array<std::string, kAdsWidths.size()> field;
};

// An hours field: its place among the widths, and its name as the layout gives it.
struct AdsHoursField {
    size_t index;
    std::string_view name;
};
// The hours fields in the order their lines are written.
constexpr AdsHoursField kAdsHours[] = {
    {4, "regular hours"}, {5, "overtime hours"},  {8, "holiday hours"},
    {12, "sick hours"},   {14, "vacation hours"},
};
constexpr FixedField HoursField(const AdsHoursField& h) {
    return FieldOfWidths(kAdsWidths, h.index, h.name);
}

constexpr FixedField kAdsFields[] = {FieldOfWidths(kAdsWidths, 2, "employee number"),
                                     HoursField(kAdsHours[0]),
                                     HoursField(kAdsHours[1]),
                                     HoursField(kAdsHours[2]),
                                     FieldOfWidths(kAdsWidths, 9, "vacation flag"),
                                     HoursField(kAdsHours[3]),
                                     HoursField(kAdsHours[4])};
constexpr RecordLayout kAdsLayout{kAdsFields};

void ADSCustom(RunContext& ctx, const ADSCustomRec& in) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(Format(Value(in.field[2]), "######"));

    // "V" at position 77 marks the regular hours as vacation.
    const bool regularIsVacation = in.field[9] == "V";
    for (const AdsHoursField& h : kAdsHours) {
        const std::string& text = in.field[h.index];
        // "000000" and a blank field hold no hours.
        if (text == "000000" || Trim(text).empty()) continue;
        const std::string joined = text.substr(0, 4) + "." + text.substr(4, 2);
        if (!IsNumeric(joined)) {
            throw RunFailure(Fault::NotOfItsKind)
                .Named(NameOf(HoursField(h), "the " + std::string(h.name)))
                .Value(text)
                .Expected("six digits, four of hours and two of hundredths (000850 for 8.50 hours)");
        }
        r.Hours = Value(Format(CDbl(joined), "0.00"));
        std::string_view row = "Reg";
        switch (h.index) {
            case 4:
                row = regularIsVacation ? "Misc" : "Reg";
                break;
            case 5:
                row = "OT";
                break;
            case 8:
                row = "Hol";
                break;
            case 12:
                row = "Sales";
                break;
            default:
                row = "Misc";
                break;
        }
        CategoryLine(ctx, row);
    }
}

void BranchADSCustom(RunContext& ctx) {
    OpenRunFiles(ctx);
    ADSCustomRec& in = ctx.state.Fields<ADSCustomRec>();
    std::array<std::string*, kAdsWidths.size()> targets{};
    for (size_t i = 0; i < targets.size(); ++i) targets[i] = &in.field[i];
    ReadThenImport(
        ctx, 1, [&] { return ReadRecord(ctx, 1, kAdsWidths, targets, kAdsLayout); },
        [&] { ADSCustom(ctx, in); });
}

// ---------------------------------------------------------------------------------------------------------
// "Akken": Employee ID, Payroll Provider ID, First Name, Middle Name, Last Name, Week Ending Date, Rate Type,
// Total Hours, Rate; the rest of the line (assignment and customer columns) is dropped. The employee ID, the
// total and the rate are written as read (a rate of 09.50 stays 09.50). The nine fields are read wherever
// the lines break: an entry whose line ends before them goes on in the next line.
struct AkkenFields {
    Value ProviderId, FirstName, MiddleName, LastName, WeekEnding, RateType, Total;
};

// Rate types, compared exactly after trimming; anything else is an amount on Misc.
std::string_view HoursRowOfRateType(std::string_view type) {
    if (type == "Regular") return "Reg";
    if (type == "Overtime") return "OT";
    if (type == "Holiday") return "Hol";
    if (type == "PTO") return "Dbl";
    return {};
}

void Akken(RunContext& ctx) {
    AkkenFields& f = ctx.state.Fields<AkkenFields>();
    OutputRec& r = ctx.rec;
    for (int heading = 0; heading < 4; ++heading)
        if (ReadLine(ctx, 1, ctx.state.inRec) == ReadResult::EndOfData) return;
    const std::array<Into, 9> entry = {Into::Text(&r.Employee_no),
                                       &f.ProviderId,
                                       &f.FirstName,
                                       &f.MiddleName,
                                       &f.LastName,
                                       &f.WeekEnding,
                                       &f.RateType,
                                       Into::Text(&f.Total),
                                       Into::Text(&r.PayRate)};
    ReadThenImport(
        // Every entry carries its assignment columns after the nine that are read: data that ends with the
        // rate, without a line end, was cut short inside it.
        ctx, 1,
        [&] {
            return ReadLineRecord(ctx, 1, entry, LineRest::Dropped, ctx.state.inRec, RestRule::Required,
                                  ShortLine::ReadsOn);
        },
        [&] {
            r.Employee_Name = Value(TextOf(f.LastName) + ", " + TextOf(f.FirstName));
            r.Amount = Value();
            // A rate written "0", or of 200 dollars or more, is no hourly rate: it is not written. A rate
            // "0.00" is not the text "0" and stays. A rate the import line cannot carry ("1,250.00") stops
            // before that test could drop it.
            static const ValueName kTotal{"Total Hours", FieldNo(8)}, kRate{"Rate", FieldNo(9)};
            RequireCarriable(r.PayRate, NumberField::PayRate, kRate);
            if (r.PayRate.Text() == "0") {
                r.PayRate = Value();
            } else if (!Trim(r.PayRate.Text()).empty()) {
                constexpr Currency kLimit = Currency::FromUnits(200 * Currency::kUnitsPerOne);
                if (AmountOf(r.PayRate, kRate) >= kLimit) r.PayRate = Value();
            }
            const NamedValues named(ctx, &kTotal, &kTotal);
            const std::string_view row = HoursRowOfRateType(Trim(TextOf(f.RateType)));
            if (!row.empty())
                RouteHours(ctx, row, f.Total);
            else
                RouteAmount(ctx, "Misc", f.Total);
        });
}

void BranchAkken(RunContext& ctx) {
    OpenRunFiles(ctx);
    Akken(ctx);
}

constexpr BranchEntry kBranches[] = {
    {"ADS Custom", BranchADSCustom, nullptr, &kAdsLayout},
    {"Akken", BranchAkken},
};

}  // namespace

BranchTable AdsAkkenBranches() {
    return kBranches;
}

}  // namespace zentio
