// "PXP-Radavu Vuzava", "Q-quest ETC 200" and "RapidPay": fixed-length records (the record length counts the
// line end). PXP writes hundredths from its detail records; Q-quest is a printed column report with its own
// audit lines per employee; RapidPay records carry their own E/D letter and earning code.
#include <string>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/comma/prevail_rapidpay.h"

namespace zentio {
namespace {

// Reads one record (without its line end) into `rec`.
ReadResult ReadWhole(RunContext& ctx, int length, std::string& rec) {
    const int widths[] = {length - 2};
    std::string* fields[] = {&rec};
    return ReadRecord(ctx, 1, widths, fields);
}

// A field of the record by its 1-based position and width.
std::string At(const std::string& rec, int from, int width) {
    return Mid(rec, from, width);
}

// A number field; blanks or other text cannot be converted.
double NumberField(const std::string& rec, int from, int width, std::string_view what) {
    const std::string t = Trim(At(rec, from, width));
    if (!IsNumeric(t))
        throw RunFailure(std::string(what) + " (positions " + std::to_string(from) + "-" +
                         std::to_string(from + width - 1) + ") holds \"" + t + "\", which is not a number");
    return CDbl(t);
}

// ---- PXP-Radavu Vuzava ----
constexpr int kPxpLength = 215;

struct PxpRows {
    RowBoxes reg, ot, tips, dbl, sales, hol, misc, disb;
};

void ImportPxp(RunContext& ctx, const PxpRows& rows, const std::string& rec) {
    OutputRec& r = ctx.rec;
    r.Employee_Name = r.Job = r.Department = r.Branch = r.Shift = r.Team = r.RateNumber = Value("");
    r.DorE = Value("E");
    r.Seq = Value("1");
    r.Employee_no = Value(Format(Value(Trim(At(rec, 13, 15))), "#"));
    r.SSN = Value(Format(Value(Trim(At(rec, 28, 15))), "000000000"));
    r.Division = Value(Format(Value(Trim(At(rec, 43, 15))), "#"));
    r.PayRate = Value(Format(NumberField(rec, 58, 15, "the pay rate") / 100, ".00"));
    const auto hundredths = [&](int from, std::string_view what) { return NumberField(rec, from, 15, what); };
    const auto hours = [&](const RowBoxes& row, double n) {
        r.Hours = Value(Format(n / 100, ".00"));
        r.Amount = Value("");
        CategoryLine(ctx, row);
    };
    const auto amount = [&](const RowBoxes& row, double n) {
        r.Amount = Value(Format(n / 100, ".00"));
        r.Hours = Value("");
        CategoryLine(ctx, row);
    };
    if (const double n = hundredths(73, "regular hours"); n != 0) hours(rows.reg, n);
    if (const double n = hundredths(88, "overtime hours"); n != 0) {
        if (TextOf(r.Division) == "63") {
            // Division 63's overtime has a code of its own; the E/D letter is still the OT row's.
            r.Hours = Value(Format(n / 100, ".00"));
            r.Amount = Value("");
            r.DorE = Value(rows.ot.ed->text);
            r.Earning_Code = Value("29");
            WriteOutputRec(ctx);
        } else {
            hours(rows.ot, n);
        }
    }
    if (const double n = hundredths(118, "tips"); n != 0) amount(rows.tips, n);
    if (const double n = hundredths(133, "Dbl hours"); n != 0) hours(rows.dbl, n);
    if (const double n = hundredths(148, "Sales hours"); n != 0) hours(rows.sales, n);
    if (const double n = hundredths(163, "holiday hours"); n != 0) hours(rows.hol, n);
    if (const double n = hundredths(193, "Misc amount"); n != 0) amount(rows.misc, n);
    if (const double n = hundredths(178, "Disb amount"); n > 0) amount(rows.disb, n);
}

void PxpBranch(RunContext& ctx) {
    ctx.state.Ready = true;
    InitFiles(ctx);
    const PxpRows rows{Row(ctx, "Reg"),   Row(ctx, "OT"),  Row(ctx, "Tips"), Row(ctx, "Dbl"),
                       Row(ctx, "Sales"), Row(ctx, "Hol"), Row(ctx, "Misc"), Row(ctx, "Disb")};
    std::string rec;
    ReadThenImport(
        ctx, 1, [&] { return ReadWhole(ctx, kPxpLength, rec); },
        [&] {
            if (Left(rec, 1) == "D") ImportPxp(ctx, rows, rec);  // batch and other records only count
        });
}

// ---- Q-quest ETC 200 ----
constexpr int kQquestLength = 211;

struct QquestColumn {
    std::string_view row;
    int hoursAt, rateAt;
};
constexpr QquestColumn kQquestColumns[] = {
    {"Reg", 50, 56}, {"OT", 82, 88}, {"Tips", 114, 120}, {"Sales", 130, 136}, {"Misc", 146, 152},
};

void ImportQquest(RunContext& ctx, const std::string& rec) {
    OutputRec& r = ctx.rec;
    RunState& st = ctx.state;
    r.Employee_no = Value(Trim(At(rec, 1, 10)));
    r.Employee_Name = r.PayRate = r.Amount = r.Division = r.Branch = r.Department = r.Job = r.Shift = r.Team =
        Value("");
    r.DorE = Value("E");
    r.Seq = Value("1");
    r.SSN = Value(ctx.Checked("chkSSN") ? Trim(Replace(At(rec, 21, 11), "-", "")) : std::string());
    st.B.WriteLine("Employee_num: " + At(rec, 1, 10) + ", Pay_Date: " + At(rec, 11, 10));
    st.B.WriteLine("reg_hours: " + NumberText(NumberField(rec, 50, 6, "RegHrs")));
    st.B.WriteLine("reg_rate: " + NumberText(NumberField(rec, 56, 10, "Reg Rate")));
    st.B.WriteLine("Tot_hours: " + NumberText(NumberField(rec, 204, 6, "TotHrs")));
    const bool withRate = ctx.Checked("chkPayRate");
    for (const QquestColumn& c : kQquestColumns) {
        const std::string h = Trim(At(rec, c.hoursAt, 6));
        if (!IsNumeric(h) || CDbl(h) <= 0) continue;
        r.Hours = Value(Format(CDbl(h), "####.00"));
        r.PayRate = Value("");
        if (withRate) {
            const double rate = NumberField(rec, c.rateAt, 10, "the rate");
            if (rate > 0) r.PayRate = Value(Format(rate, "###.00"));
        }
        CategoryLine(ctx, c.row);
    }
    const std::string d = Trim(At(rec, 194, 10));
    if (IsNumeric(d) && CDbl(d) > 0) {
        r.Hours = Value("");
        r.Amount = Value(Format(CDbl(d), "####.00"));
        r.PayRate = Value("");
        CategoryLine(ctx, "Disb");
    }
}

void QquestBranch(RunContext& ctx) {
    ctx.state.Ready = true;
    InitFiles(ctx);
    std::string rec;
    // The column heading and the rule line under it.
    for (int k = 0; k < 2; ++k) {
        bool more = false;
        StopOnFailure(ctx, ReadPosition(ctx, 1),
                      [&] { more = ReadWhole(ctx, kQquestLength, rec) == ReadResult::Record; });
        if (!more) return;
    }
    ReadThenImport(
        ctx, 1, [&] { return ReadWhole(ctx, kQquestLength, rec); }, [&] { ImportQquest(ctx, rec); });
}

// ---- RapidPay ----
constexpr int kRapidPayLength = 129;

void ImportRapidPay(RunContext& ctx, const std::string& rec) {
    OutputRec& r = ctx.rec;
    r.Employee_no = Value(Right(At(rec, 1, 6), 5));
    r.Employee_Name = Value(Trim(At(rec, 7, 25)));
    r.DorE = Value(At(rec, 51, 1));
    r.Earning_Code = Value(At(rec, 52, 2));
    const std::string rate = At(rec, 54, 9), hours = At(rec, 63, 8), amount = At(rec, 81, 9);
    r.PayRate = Value(rate != "000000000" ? Format(Value(rate), "######.00") : std::string());
    r.Hours = Value(hours != "00000.00" ? Format(Value(hours), ".00") : std::string());
    r.Amount = Value(amount != "000000.00" ? Format(Value(amount), "######.00") : std::string());
    const std::string seq = At(rec, 90, 1), shift = At(rec, 50, 1);
    r.Seq = Value(seq > "0" ? seq : std::string());
    r.Shift = Value(shift > "1" ? shift : std::string());
    const auto segment = [&](int from) {
        const std::string s = At(rec, from, 6);
        return Value(s == "000000" ? std::string() : Trim(s));
    };
    r.Division = segment(91);
    r.Branch = segment(97);
    r.Department = segment(32);
    const std::string job = At(rec, 38, 12);
    r.Job =
        Value(job == std::string(12, ' ') || job == "000000000000" ? std::string() : Format(Value(job), "#"));
    r.Team = r.SSN = r.RateNumber = Value("");
    if (!Trim(TextOf(r.Hours)).empty() || !Trim(TextOf(r.Amount)).empty()) WriteOutputRec(ctx);
}

void RapidPayBranch(RunContext& ctx) {
    ctx.state.Ready = true;
    InitFiles(ctx);
    std::string rec;
    ReadThenImport(
        ctx, 1, [&] { return ReadWhole(ctx, kRapidPayLength, rec); }, [&] { ImportRapidPay(ctx, rec); });
}

}  // namespace

namespace prevail_rapidpay {
void BranchPxp(RunContext& ctx) {
    PxpBranch(ctx);
}
void BranchQquest(RunContext& ctx) {
    QquestBranch(ctx);
}
void BranchRapidPay(RunContext& ctx) {
    RapidPayBranch(ctx);
}
}  // namespace prevail_rapidpay

}  // namespace zentio

namespace zentio {

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable FixedPayRecordsBranches() {
    static const BranchEntry kBranches[] = {
        {"PXP-Radavu Vuzava", prevail_rapidpay::BranchPxp},
        {"Q-quest ETC 200", prevail_rapidpay::BranchQquest},
        {"RapidPay", prevail_rapidpay::BranchRapidPay},
    };
    return kBranches;
}

}  // namespace zentio
