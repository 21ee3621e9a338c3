// "PXP-Radavu Vuzava", "Q-quest ETC 200" and "RapidPay": fixed-length records (the record length counts the
// line end). PXP writes hundredths from its detail records; Q-quest is a printed column report with its own
// audit lines per employee; RapidPay records carry their own E/D letter and earning code.
#include <optional>
#include <string>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/fixed_fields.h"
#include "importers/common/frame.h"

namespace zentio {
namespace {

// Reads one record (without its line end) into `rec`, its fields those of `layout`.
ReadResult ReadWhole(RunContext& ctx, int length, std::string& rec, const RecordLayout& layout) {
    // The length constants count the two characters of the line end, which the reader leaves out:
    // 211 for Q-quest asks for 209 characters, and its last field, 6 wide from 204, ends exactly
    // there.
    return ReadFixedRecord(ctx, 1, length - 2, rec, layout);
}

// A number field; blanks or other text cannot be converted.
double NumberField(const std::string& rec, const FixedField& field) {
    // The text is tested before CDbl converts it, so a bad field is reported under its own name
    // and position together with the trimmed text that was found.
    const std::string t = TakeTrimmed(rec, field);
    if (!IsNumeric(t)) throw NotANumber(NameOf(field), t);
    return CDbl(t);
}

// A field of digits taken as a whole number (a half to the even neighbour: "12.5" is 12); blanks or other
// text cannot be converted.
double WholeNumberField(const std::string& rec, const FixedField& field) {
    const std::string t = TakeTrimmed(rec, field);
    const std::optional<int64_t> n = WholeNumber(t);
    if (!n) throw NotANumber(NameOf(field), t);
    // The whole number goes back as a double so that a caller's division by 100 keeps the cents:
    // 1250 gives 12.5, where integer division would give 12.
    return static_cast<double>(*n);
}

// ---- PXP-Radavu Vuzava ----
constexpr int kPxpLength = 215;

// The detail record ("D" in position 1); values are hundredths.
constexpr FixedField kPxpEmpNo{"employee number", 13, 15};
constexpr FixedField kPxpSsn{"SSN", 28, 15};
constexpr FixedField kPxpDivision{"division", 43, 15};
constexpr FixedField kPxpPayRate{"the pay rate", 58, 15};
constexpr FixedField kPxpRegular{"regular hours", 73, 15};
constexpr FixedField kPxpOvertime{"overtime hours", 88, 15};
// Overtime ends at position 102 and tips start at 118, so the 15 characters from 103 to 117 are
// not taken.
constexpr FixedField kPxpTips{"tips", 118, 15};
constexpr FixedField kPxpDbl{"Dbl hours", 133, 15};
constexpr FixedField kPxpSales{"Sales hours", 148, 15};
constexpr FixedField kPxpHoliday{"holiday hours", 163, 15};
constexpr FixedField kPxpDisb{"Disb amount", 178, 15};
constexpr FixedField kPxpMisc{"Misc amount", 193, 15};
constexpr FixedField kPxpType{"record type", 1, 1};
constexpr FixedField kPxpFields[] = {kPxpType,    kPxpEmpNo,    kPxpSsn,  kPxpDivision, kPxpPayRate,
                                     kPxpRegular, kPxpOvertime, kPxpTips, kPxpDbl,      kPxpSales,
                                     kPxpHoliday, kPxpDisb,     kPxpMisc};
constexpr RecordLayout kPxpLayout{kPxpFields};

// The boxes of the category rows, looked up once before the first record and shared by all detail
// records. ImportPxp needs the boxes and not just row names, because it reads the OT row's E/D
// letter directly.
struct PxpRows {
    RowBoxes reg, ot, tips, dbl, sales, hol, misc, disb;
};

// Turns one detail record into up to eight lines. Employee, SSN, division and pay rate are set
// once and stay in the shared output record, while each line replaces the hours and amount. A zero
// column gives no line, but a blank one throws, since every column must convert to a number.
void ImportPxp(RunContext& ctx, const PxpRows& rows, const std::string& rec) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(Format(Value(TakeTrimmed(rec, kPxpEmpNo)), "#"));
    r.SSN = Value(Format(Value(TakeTrimmed(rec, kPxpSsn)), "000000000"));
    // The "#" format drops the leading zeros, so 000000000000063 becomes "63". The overtime test
    // below compares with that short text and would miss a padded division.
    r.Division = Value(Format(Value(TakeTrimmed(rec, kPxpDivision)), "#"));
    // Rates, hours and amounts are whole numbers of hundredths.
    r.PayRate = Value(Format(WholeNumberField(rec, kPxpPayRate) / 100, ".00"));
    // Values stay in undivided hundredths until they are formatted, so the tests against zero
    // compare whole numbers.
    const auto hundredths = [&](const FixedField& field) { return WholeNumberField(rec, field); };
    // Writes an hours line: 4050 becomes "40.50". The amount has to be emptied because the output
    // record is reused, and a tips amount from the line before would otherwise go out with these
    // hours.
    const auto hours = [&](const RowBoxes& row, double n) {
        r.Hours = Value(Format(n / 100, ".00"));
        r.Amount = Value("");
        CategoryLine(ctx, row);
    };
    // The counterpart for money columns (tips, Misc and Disb), which empties the hours left by the
    // line before.
    const auto amount = [&](const RowBoxes& row, double n) {
        r.Amount = Value(Format(n / 100, ".00"));
        r.Hours = Value("");
        CategoryLine(ctx, row);
    };
    // The test is for anything but zero, so a negative value also gives a line: -800 goes out as
    // -8.00. Disb, the last column, is the exception and needs a value above zero.
    if (const double n = hundredths(kPxpRegular); n != 0) hours(rows.reg, n);
    if (const double n = hundredths(kPxpOvertime); n != 0) {
        // This line is filled in and written directly, since CategoryLine would take the earning
        // code from the OT row instead of the fixed "29".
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
    if (const double n = hundredths(kPxpTips); n != 0) amount(rows.tips, n);
    if (const double n = hundredths(kPxpDbl); n != 0) hours(rows.dbl, n);
    if (const double n = hundredths(kPxpSales); n != 0) hours(rows.sales, n);
    if (const double n = hundredths(kPxpHoliday); n != 0) hours(rows.hol, n);
    if (const double n = hundredths(kPxpMisc); n != 0) amount(rows.misc, n);
    if (const double n = hundredths(kPxpDisb); n > 0) amount(rows.disb, n);
}

void PxpBranch(RunContext& ctx) {
    OpenRunFiles(ctx);
    // The initializers follow the member order of PxpRows. All members have the same type, so a
    // swapped pair would still compile and send hours or amounts to the wrong row.
    const PxpRows rows{Row(ctx, "Reg"),   Row(ctx, "OT"),  Row(ctx, "Tips"), Row(ctx, "Dbl"),
                       Row(ctx, "Sales"), Row(ctx, "Hol"), Row(ctx, "Misc"), Row(ctx, "Disb")};
    std::string rec;
    ReadThenImport(
        ctx, 1, [&] { return ReadWhole(ctx, kPxpLength, rec, kPxpLayout); },
        [&] {
            if (Left(rec, 1) == "D") ImportPxp(ctx, rows, rec);  // batch and other records only count
        });
}

// ---- Q-quest ETC 200 ----
constexpr int kQquestLength = 211;

constexpr FixedField kQquestEmpNo{"employee number", 1, 10};
constexpr FixedField kQquestPayDate{"pay date", 11, 10};
constexpr FixedField kQquestSsn{"SSN", 21, 11};
constexpr FixedField kQquestRegHours{"RegHrs", 50, 6};
// These are the same ten characters as the rate of the "Reg" column below. The audit lines convert
// them first, so a bad regular rate is reported under this name.
constexpr FixedField kQquestRegRate{"Reg Rate", 56, 10};
constexpr FixedField kQquestDisb{"Disburse", 194, 10};
constexpr FixedField kQquestTotHours{"TotHrs", 204, 6};

// The hours columns, each with the rate after it.
struct QquestColumn {
    std::string_view row;
    FixedField hours, rate;
};
// The row names are the import's categories, not the report's headings: holiday hours go to
// "Tips", sick hours to "Sales" and vacation hours to "Misc".
constexpr QquestColumn kQquestColumns[] = {
    {"Reg", kQquestRegHours, {"the rate", 56, 10}},      {"OT", {"OT1Hrs", 82, 6}, {"the rate", 88, 10}},
    {"Tips", {"HolHrs", 114, 6}, {"the rate", 120, 10}}, {"Sales", {"Sick", 130, 6}, {"the rate", 136, 10}},
    {"Misc", {"VacHrs", 146, 6}, {"the rate", 152, 10}},
};

// The table's columns are listed from index 1 because the regular hours and rate, column 0,
// already stand here under their own names.
constexpr FixedField kQquestFields[] = {kQquestEmpNo,
                                        kQquestPayDate,
                                        kQquestSsn,
                                        kQquestRegHours,
                                        kQquestRegRate,
                                        kQquestColumns[1].hours,
                                        kQquestColumns[1].rate,
                                        kQquestColumns[2].hours,
                                        kQquestColumns[2].rate,
                                        kQquestColumns[3].hours,
                                        kQquestColumns[3].rate,
                                        kQquestColumns[4].hours,
                                        kQquestColumns[4].rate,
                                        kQquestDisb,
                                        kQquestTotHours};
constexpr RecordLayout kQquestLayout{kQquestFields};

void ImportQquest(RunContext& ctx, const std::string& rec) {
    OutputRec& r = ctx.rec;
    RunState& st = ctx.state;
    ResetRecord(ctx);
    r.Employee_no = Value(TakeTrimmed(rec, kQquestEmpNo));
    r.SSN = Value(ctx.Checked("chkSSN") ? Trim(Replace(Take(rec, kQquestSsn), "-", "")) : std::string());
    st.B.WriteLine("Employee_num: " + Take(rec, kQquestEmpNo) + ", Pay_Date: " + Take(rec, kQquestPayDate));
    // The three audit figures must be numbers. A blank in regular hours, regular rate or total
    // hours therefore stops the run here, before a line is made for this employee, although a
    // blank in the other hours columns is accepted.
    st.B.WriteLine("reg_hours: " + NumberText(NumberField(rec, kQquestRegHours)));
    st.B.WriteLine("reg_rate: " + NumberText(NumberField(rec, kQquestRegRate)));
    st.B.WriteLine("Tot_hours: " + NumberText(NumberField(rec, kQquestTotHours)));
    const bool withRate = ctx.Checked("chkPayRate");
    // A column gives a line when it holds a number above 0; a blank column none. A text that is no number
    // cannot be tested: the run stops, naming the column and the value.
    for (const QquestColumn& c : kQquestColumns) {
        const std::string h = TakeTrimmed(rec, c.hours);
        if (!AboveZero(Value(h), NameOf(c.hours))) continue;
        r.Hours = Value(Format(CDbl(h), "####.00"));
        // The rate is emptied for each column, or the rate of the column before would stay on a
        // line whose own rate is zero. A column's rate is converted only when the pay rate is
        // wanted and the column has hours.
        r.PayRate = Value("");
        if (withRate) {
            const double rate = NumberField(rec, c.rate);
            if (rate > 0) r.PayRate = Value(Format(rate, "###.00"));
        }
        CategoryLine(ctx, c.row);
    }
    // The disbursement comes after the hours columns on purpose: they do not empty the amount, so
    // setting it earlier would carry it onto their lines. The hours and rate left by the last
    // column are emptied here.
    const std::string d = TakeTrimmed(rec, kQquestDisb);
    if (AboveZero(Value(d), NameOf(kQquestDisb))) {
        r.Hours = Value("");
        r.Amount = Value(Format(CDbl(d), "####.00"));
        r.PayRate = Value("");
        CategoryLine(ctx, "Disb");
    }
}

void QquestBranch(RunContext& ctx) {
    OpenRunFiles(ctx);
    std::string rec;
    // The column heading and the rule line under it.
    for (int k = 0; k < 2; ++k) {
        // Headings hold no pay fields, so they are read with kUnreadRecord instead of the report's
        // layout. These reads happen outside ReadThenImport and get their own StopOnFailure. The
        // flag carries the result out of the lambda, and a file that ends within the headings
        // imports nothing.
        bool more = false;
        StopOnFailure(ctx, PlaceOf(ctx, 1), [&] {
            more = ReadWhole(ctx, kQquestLength, rec, kUnreadRecord) == ReadResult::Record;
        });
        if (!more) return;
    }
    ReadThenImport(
        ctx, 1, [&] { return ReadWhole(ctx, kQquestLength, rec, kQquestLayout); },
        [&] { ImportQquest(ctx, rec); });
}

// ---- RapidPay ----
constexpr int kRapidPayLength = 129;

constexpr FixedField kRapidEmpNo{"employee number", 1, 6};
constexpr FixedField kRapidName{"name", 7, 25};
constexpr FixedField kRapidDepartment{"department", 32, 6};
constexpr FixedField kRapidJob{"job", 38, 12};
constexpr FixedField kRapidShift{"shift", 50, 1};
constexpr FixedField kRapidDorE{"E/D letter", 51, 1};
constexpr FixedField kRapidCode{"earning code", 52, 2};
constexpr FixedField kRapidRate{"pay rate", 54, 9};
constexpr FixedField kRapidHours{"hours", 63, 8};
// Hours end at position 70, so positions 71 to 80 are not taken.
constexpr FixedField kRapidAmount{"amount", 81, 9};
constexpr FixedField kRapidSeq{"sequence", 90, 1};
constexpr FixedField kRapidDivision{"division", 91, 6};
constexpr FixedField kRapidBranch{"branch", 97, 6};
// The fields the importer takes; positions 103-127 are not used.
constexpr FixedField kRapidFields[] = {
    kRapidEmpNo, kRapidName,  kRapidDepartment, kRapidJob, kRapidShift,    kRapidDorE,  kRapidCode,
    kRapidRate,  kRapidHours, kRapidAmount,     kRapidSeq, kRapidDivision, kRapidBranch};
constexpr RecordLayout kRapidLayout{kRapidFields};

// There is no ResetRecord here, and the output record outlives each call. Every field below is
// therefore assigned on every path, with an empty string when the record has nothing for it; a
// conditional assignment would let the previous employee's value through.
void ImportRapidPay(RunContext& ctx, const std::string& rec) {
    OutputRec& r = ctx.rec;
    // The field is six characters wide and the first is dropped: "012345" gives "12345".
    r.Employee_no = Value(Right(Take(rec, kRapidEmpNo), 5));
    r.Employee_Name = Value(TakeTrimmed(rec, kRapidName));
    r.DorE = Value(Take(rec, kRapidDorE));
    r.Earning_Code = Value(Take(rec, kRapidCode));
    const std::string rate = Take(rec, kRapidRate), hours = Take(rec, kRapidHours),
                      amount = Take(rec, kRapidAmount);
    // Zero is recognized by its exact characters, and the patterns differ: the rate's has no
    // decimal point, while those of hours and amount do. Hours of "00008.50" are formatted to
    // "8.50".
    r.PayRate = Value(rate != "000000000" ? Format(Value(rate), "######.00") : std::string());
    r.Hours = Value(hours != "00000.00" ? Format(Value(hours), ".00") : std::string());
    r.Amount = Value(amount != "000000.00" ? Format(Value(amount), "######.00") : std::string());
    const std::string seq = Take(rec, kRapidSeq), shift = Take(rec, kRapidShift);
    // These are comparisons of single characters. A blank sorts below the digits, so blank and "0"
    // give no sequence, and blank, "0" and "1" give no shift; shift "2" is written.
    r.Seq = Value(seq > "0" ? seq : std::string());
    r.Shift = Value(shift > "1" ? shift : std::string());
    // Six zeros mean no segment. Any other value keeps its leading zeros, so "000120" stays as it
    // is, while blanks trim to an empty text.
    const auto segment = [&](const FixedField& field) {
        const std::string s = Take(rec, field);
        return Value(s == "000000" ? std::string() : Trim(s));
    };
    r.Division = segment(kRapidDivision);
    r.Branch = segment(kRapidBranch);
    r.Department = segment(kRapidDepartment);
    const std::string job = Take(rec, kRapidJob);
    // Unlike the segments, a job loses its leading zeros: "000000000450" becomes "450". Blank and
    // all-zero jobs are caught before the formatting.
    r.Job =
        Value(job == std::string(12, ' ') || job == "000000000000" ? std::string() : Format(Value(job), "#"));
    r.Team = r.SSN = r.RateNumber = Value("");
    // Hours and amount can share one line. A record with neither writes nothing, even if it has a
    // pay rate.
    if (!Trim(TextOf(r.Hours)).empty() || !Trim(TextOf(r.Amount)).empty()) WriteOutputRec(ctx);
}

void RapidPayBranch(RunContext& ctx) {
    OpenRunFiles(ctx);
    std::string rec;
    ReadThenImport(
        ctx, 1, [&] { return ReadWhole(ctx, kRapidPayLength, rec, kRapidLayout); },
        [&] { ImportRapidPay(ctx, rec); });
}

void BranchPxp(RunContext& ctx) {
    PxpBranch(ctx);
}
void BranchQquest(RunContext& ctx) {
    QquestBranch(ctx);
}
void BranchRapidPay(RunContext& ctx) {
    RapidPayBranch(ctx);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable FixedPayRecordsBranches() {
    // The array is static so that a table referring to it stays valid after the return. Each entry
    // names the same layout that its branch passes to the reader, so the two have to change
    // together.
    static const BranchEntry kBranches[] = {
        {"PXP-Radavu Vuzava", BranchPxp, nullptr, &kPxpLayout},
        {"Q-quest ETC 200", BranchQquest, nullptr, &kQquestLayout},
        {"RapidPay", BranchRapidPay, nullptr, &kRapidLayout},
    };
    return kBranches;
}

}  // namespace zentio
