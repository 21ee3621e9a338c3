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
#include "importers/common/record_places.h"

namespace zentio {
namespace {

// ---------------------------------------------------------------------------------------------------------
// "OnePOS": field 3 employee number, 4 kind, 9 regular hours, 10 overtime hours, 13 pay rate, 14 tips,
// 15 sales (text), 20 first name, 21 last name.
struct OnePosFields {
    std::array<Value, 21> rec;
};

// The values tested, by their field.
constexpr NamedField kOnePosValues[] = {
    {9, "the regular hours"}, {10, "the overtime hours"}, {14, "the tips"}, {15, "the sales"}};

void OnePOS(RunContext& ctx, const OnePosFields& f) {
    OutputRec& r = ctx.rec;
    const auto& v = f.rec;
    ResetRecord(ctx);
    r.Employee_no = v[2];
    r.Employee_Name = Value(TextOf(v[20]) + ", " + TextOf(v[19]));
    const std::string kind = TextOf(v[3]);
    if (kind == "TIME") {
        const double reg = NumberOf(v[8], kOnePosValues[0].subject),
                     ot = NumberOf(v[9], kOnePosValues[1].subject);
        r.PayRate = v[12];
        if (reg > 0) RouteHours(ctx, "Reg", Value(Format(reg, "0.00")));
        if (ot > 0) RouteHours(ctx, "OT", Value(Format(ot, "0.00")));
    } else if (kind == "TIPS") {
        const double tips = NumberOf(v[13], kOnePosValues[2].subject),
                     sales = NumberOf(v[14], kOnePosValues[3].subject);
        if (tips > 0) RouteAmount(ctx, "Tips", Value(Format(tips, "0.00")));
        if (sales > 0) RouteAmount(ctx, "Sales", Value(Format(sales, "0.00")));
    }
}

// ---------------------------------------------------------------------------------------------------------
// "Zavezoru Vovarore": field 2 name, 3 social security number (text), 5 pay rate, 7 regular hours,
// 9 overtime hours, 11 credit-card tips, 12 tips (text).
struct ZavezoruFields {
    std::array<Value, 12> rec;
    std::string ssn, tips;
};

// The values are compared with "0" as texts: an untyped field read from "0.00" is the number 0, whose text is
// "0", while the tips field keeps "0.00" as written and gives its line. Any other text, one that is no number
// included, is written as it stands.
void Zavezoru(RunContext& ctx, const ZavezoruFields& f) {
    OutputRec& r = ctx.rec;
    const auto& v = f.rec;
    if (IsNumeric(v[1])) return;  // a total line
    const std::string reg = Trim(TextOf(v[6])), ot = Trim(TextOf(v[8])), ccTips = Trim(TextOf(v[10])),
                      tips = Trim(f.tips);
    r.Employee_Name = v[1];
    r.SSN = Value(f.ssn);
    r.PayRate = Trim(TextOf(v[4])) == "0" ? Value("") : v[4];
    r.Amount = Value("");
    if (reg != "0") RouteHours(ctx, "Reg", Value(reg));
    if (ot != "0") RouteHours(ctx, "OT", Value(ot));
    if (ccTips != "0") RouteAmount(ctx, "CCtip", Value(ccTips));
    if (tips != "0") RouteAmount(ctx, "Tips", Value(tips));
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
    // Records are read wherever the lines break; a record that ends inside a line stops the run.
    if (ReadRecordOverLines(ctx, 1, into) == ReadResult::EndOfData) return;  // the heading
    RecordPlaces places;
    ReadThenImport(
        ctx, 1, [&] { return places.Read(ctx, 1, into); },
        [&] { places.Import(kOnePosValues, [&] { OnePOS(ctx, f); }); });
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
    // Fields 1, 4, 6, 8 and 10 are read and dropped.
    std::array<Into, 12> into = {Skip,      &f.rec[1], &f.ssn,    Skip, &f.rec[4],  Skip,
                                 &f.rec[6], Skip,      &f.rec[8], Skip, &f.rec[10], &f.tips};
    ReadThenImport(
        ctx, 1,
        [&] {
            return ReadLineRecord(ctx, 1, into, LineRest::Dropped, line, RestRule::MayBeAbsent,
                                  ShortLine::ReadsOn);
        },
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
