// Two comma-separated exports that the importer reads to their end itself:
//  - "OnePOS": a heading record, then records of 21 fields; "TIME" records give regular and overtime hours
//    at the record's rate, "TIPS" records tips and sales.
//  - "Zavezoru Vovarore": six heading lines, then records of 12 fields (the rest of each line dropped); only
//    records whose social security number has nine characters are employees; a numeric name marks a total.
#include <array>
#include <string>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"

namespace zentio {
namespace {

// ---------------------------------------------------------------------------------------------------------
// "OnePOS": field 3 employee number, 4 kind, 9 regular hours, 10 overtime hours, 13 pay rate, 14 tips,
// 15 sales (text), 20 first name, 21 last name.
struct OnePosFields {
    std::array<Value, 21> rec;
};

void OnePOS(RunContext& ctx, const OnePosFields& f) {
    OutputRec& r = ctx.rec;
    const auto& v = f.rec;
    ResetRecord(ctx);
    r.Employee_no = v[2];
    r.Employee_Name = Value(TextOf(v[20]) + ", " + TextOf(v[19]));
    const std::string kind = TextOf(v[3]);
    if (kind == "TIME") {
        const double reg = NumberOf(v[8], "Regular hours"), ot = NumberOf(v[9], "Overtime hours");
        r.PayRate = v[12];
        if (reg > 0) RouteHours(ctx, "Reg", Value(Format(reg, "0.00")));
        if (ot > 0) RouteHours(ctx, "OT", Value(Format(ot, "0.00")));
    } else if (kind == "TIPS") {
        const double tips = NumberOf(v[13], "Tips"), sales = NumberOf(v[14], "Sales");
        if (tips > 0) RouteAmount(ctx, "Tips", Value(Format(tips, "0.00")));
        if (sales > 0) RouteAmount(ctx, "Sales", Value(Format(sales, "0.00")));
    }
}

// ---------------------------------------------------------------------------------------------------------
// "Zavezoru Vovarore": field 2 name, 3 social security number (text), 5 pay rate, 7 regular hours,
// 9 overtime hours, 11 credit-card tips, 12 tips (text).
struct ZavezoruFields {
    std::array<Value, 12> rec;
    std::string ssn, tips, rest;
};

// A value written when its number is not 0; an empty field counts as 0, text that is not a number stops the
// run naming the field.
bool NotZero(const Value& v, std::string_view what) {
    return NumberOf(v, what) != 0;
}

void Zavezoru(RunContext& ctx, const ZavezoruFields& f) {
    OutputRec& r = ctx.rec;
    const auto& v = f.rec;
    if (IsNumeric(v[1])) return;  // a total line
    const bool reg = NotZero(v[6], "Regular hours"), ot = NotZero(v[8], "Overtime hours"),
               ccTips = NotZero(v[10], "Credit-card tips"), tips = NotZero(Value(f.tips), "Tips");
    r.Employee_Name = v[1];
    r.SSN = Value(f.ssn);
    r.PayRate = Trim(TextOf(v[4])) == "0" ? Value("") : v[4];
    r.Amount = Value("");
    if (reg) RouteHours(ctx, "Reg", Value(Trim(TextOf(v[6]))));
    if (ot) RouteHours(ctx, "OT", Value(Trim(TextOf(v[8]))));
    if (ccTips) RouteAmount(ctx, "CCtip", Value(Trim(TextOf(v[10]))));
    if (tips) RouteAmount(ctx, "Tips", Value(Trim(f.tips)));
}

void BranchOnePos(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    st.TCcount = 0;
    OnePosFields& f = st.Fields<OnePosFields>();
    f = OnePosFields{};
    std::array<Into, 21> into;
    for (size_t i = 0; i < into.size(); ++i) into[i] = &f.rec[i];
    into[14] = Into::Text(&f.rec[14]);
    if (ReadFields(ctx, 1, into) == ReadResult::EndOfData) return;  // the heading
    ReadThenImport(
        ctx, 1, [&] { return ReadFields(ctx, 1, into); }, [&] { OnePOS(ctx, f); });
}

void BranchZavezoru(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    st.TCcount = 0;
    ZavezoruFields& f = st.Fields<ZavezoruFields>();
    f = ZavezoruFields{};
    std::string line;
    for (int k = 0; k < 6; ++k)
        if (ReadLine(ctx, 1, line) == ReadResult::EndOfData) return;
    std::array<Into, 12> into;
    for (size_t i = 0; i < into.size(); ++i) into[i] = &f.rec[i];
    into[2] = &f.ssn;
    into[11] = &f.tips;
    ReadThenImport(
        ctx, 1, [&] { return ReadFieldsDropRest(ctx, 1, into, f.rest); },
        [&] {
            if (f.ssn.size() != 9) return;  // not an employee record: neither counted nor converted
            ++st.TCcount;
            Zavezoru(ctx, f);
        },
        CountAt::Never);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable OneposZavezoruBranches() {
    static const BranchEntry kBranches[] = {
        {"OnePOS", BranchOnePos},
        {"Zavezoru Vovarore", BranchZavezoru},
    };
    return kBranches;
}

}  // namespace zentio
