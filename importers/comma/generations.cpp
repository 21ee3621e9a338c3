// The visit export of a home-care agency system, one line per visit, cut at commas (quotes have no meaning):
// AgencyID, AgencyName, SSN, Payroll ID, Last Name, First Name, Start Date, Start Time, EndDate, End Time,
// Total Units, RateofPay, Payroll Item Name, AmountToPay, Pay Code, Pay Type, Class.
//  - "Generations": one line per visit with the visit's pay code as earning code and its start and end as
//    stamps (yyyyMMddHHMM00) in two extra fields of the import line.
//  - "Generations (xRef)": the visits of one employee (consecutive lines of one SSN) summed per pay type, the
//    pay type translated through a cross-reference file beside the input.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/cross_reference.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "importers/common/side_entries.h"
#include "platform/files/files.h"

namespace zentio {
namespace {

// Column k (1-based) of the line just read, cut at every comma; a line needs `commas` commas: one with fewer
// was cut short, or split by a line break.
// The vector is the reader's own, kept from line to line.
const std::vector<std::string_view>& Columns(RunContext& ctx, std::string_view line, size_t commas) {
    static thread_local std::vector<std::string_view> columns;
    columns.clear();
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            columns.push_back(line.substr(start));
            break;
        }
        columns.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    if (columns.size() <= commas)
        throw ShortRecord(ctx, 1, static_cast<int64_t>(columns.size()), static_cast<int64_t>(commas) + 1,
                          Unit::Fields);
    return columns;
}

// `v` in at least `width` digits, zeros before them (a minus before those).
void PutDigits(std::string& out, int64_t v, int width) {
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, v < 0 ? -v : v);
    if (v < 0) out += '-';
    for (int n = static_cast<int>(res.ptr - buf); n < width; ++n) out += '0';
    out.append(buf, res.ptr);
}

// The stamp yyyyMMddHHMM00 of a date and time of day, written without reading that pattern again for every
// line: the year in four digits, then month, day, hour (0 to 23) and minute in two each, and zero seconds.
std::string StampText(const Date& d) {
    std::string out;
    out.reserve(16);
    PutDigits(out, d.year, 4);
    PutDigits(out, d.month, 2);
    PutDigits(out, d.day, 2);
    PutDigits(out, d.hour, 2);
    PutDigits(out, d.minute, 2);
    out += "00";
    return out;
}

// A date and a time of day (columns `dateColumn` and the one after it, named by the heading's column names)
// as a stamp yyyyMMddHHMM00. A date that is none, or a time that makes none with it, stops the record, naming
// that value as the file holds it.
std::string Stamp(std::string_view date, std::string_view time, std::string_view dateName,
                  std::string_view timeName, int64_t dateColumn) {
    if (const std::optional<Date> d = ParseDate(Trim(date) + " " + Trim(time))) return StampText(*d);
    if (!ParseDate(Trim(date)))
        throw RunFailure(Fault::NotOfItsKind)
            .Named({dateName, FieldNo(dateColumn)})
            .Value(std::string(date))
            .Expected("a date (6/1/2008)");
    throw RunFailure(Fault::NotOfItsKind)
        .Named({timeName, FieldNo(dateColumn + 1)})
        .Value(std::string(time))
        .Expected("a time of day (2:00 PM)");
}

// ---------------------------------------------------------------------------------------------------------
// "Generations"
void Generations(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    const bool heading = ReadNextLine(ctx, 1, st.inRec);
    st.TCcount = 0;
    if (!heading) return;
    const bool useItemName = ctx.Checked("chkDept");  // "Use Payroll Item Name"
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, st.inRec); },
        [&] {
            const std::vector<std::string_view>& c = Columns(ctx, st.inRec, 15);
            auto col = [&](size_t k) { return std::string(c[k - 1]); };
            r.Employee_no = Value(col(4));
            const std::string lastName = Trim(col(5)), firstName = Trim(Replace(col(6), "\"", ""));
            const std::string units = col(11);
            r.PayRate = Value(col(12));
            r.Department = useItemName ? Value(Trim(col(13))) : Value();
            r.Employee_Name = Value(lastName + ", " + firstName);
            const std::string code = Trim(col(15));
            if (IsNumeric(code)) {
                r.DorE = Value("E");
                r.Earning_Code = Value(code);
            } else if (code.empty()) {
                r.DorE = Value("E");  // no pay code: the line is marked for the operator
                r.Earning_Code = Value("?");
            } else {
                const std::string letter = code.substr(0, 1);
                r.DorE = Value(letter);
                r.Earning_Code = Value(Replace(code, letter, ""));
            }
            // Units that are empty or "0" write nothing; units that are no number would write nothing
            // either, and stop the run naming them instead of dropping the visit.
            RequireNumberOrBlank(Value(units), {"Total Units", FieldNo(11)});
            if (units.empty() || !IsNumeric(units) || units == "0") return;
            if (r.Employee_no.Text().empty()) return;
            r.Start = Value(Stamp(c[6], c[7], "Start Date", "Start Time", 7));  // Generations_Start
            r.End = Value(Stamp(c[8], c[9], "EndDate", "End Time", 9));         // Generations_End
            r.Hours = Value(CDbl(units));
            WriteOutputRec(ctx);
        });
}

// ---------------------------------------------------------------------------------------------------------
// "Generations (xRef)"
struct PayTypeRow {
    Value payType, dorE;
    std::string earningCode;
};

struct PayTypeGroup {
    std::string name, payType;
    double units = 0, amount = 0;
};

// The sum to 15 significant digits. The number's text has those digits already, and a text of 15 digits
// reads back as the same 15 digits; only a sum at the edges of the range of numbers goes through the printed
// form.
std::string SumText(double sum) {
    if (std::fabs(sum) < 1e300 && (sum == 0 || std::fabs(sum) > 1e-300)) return NumberText(sum);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", sum);
    return NumberText(std::strtod(buffer, nullptr));
}

// Writes one employee's groups through the cross-reference; pay types not in it write nothing.
void GenerationsXREF(RunContext& ctx, const std::string& key, const std::vector<PayTypeGroup>& groups,
                     const std::vector<PayTypeRow>& xref) {
    OutputRec& r = ctx.rec;
    for (const PayTypeGroup& g : groups) {
        const PayTypeRow* row = nullptr;
        for (const PayTypeRow& x : xref) {
            if (x.payType.Text() == g.payType) {
                row = &x;
                break;
            }
        }
        if (!row) continue;
        ResetRecord(ctx);
        r.DorE = row->dorE;
        r.Earning_Code = Value(row->earningCode);
        r.Employee_Name = Value(g.name);
        r.SSN = Value(key);
        if (g.payType != "EXP") {
            r.Hours = Value(SumText(g.units));
            r.Amount = Value();
        } else {
            r.Amount = Value(SumText(g.amount));
            r.Hours = Value();
        }
        WriteOutputRec(ctx);
    }
}

void BranchGenerations(RunContext& ctx) {
    OpenRunFiles(ctx);
    Generations(ctx);
}

void BranchGenerationsXref(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    constexpr std::string_view kXrefRole = "cross-reference file";
    const std::string path = OpenCrossReference(ctx, 3, "What is the name of your cross reference file?",
                                                kProgramTitle, "Generations xRef.txt", kXrefRole);
    std::vector<PayTypeRow> xref;
    PayTypeRow row;
    ReadSideRecords(ctx, 3, path, kXrefRole, {&row.payType, &row.dorE, &row.earningCode}, LineRest::Stops,
                    [&] { xref.push_back(row); });

    const bool heading = ReadNextLine(ctx, 1, st.inRec);
    st.TCcount = 0;
    if (!heading) return;

    // The groups of the current employee (consecutive lines of one SSN), one per pay type in order of
    // opening. Every group starts with its first line's units and amount; later lines add their amount when
    // their pay code begins with "Mile", else their units.
    std::string currentKey;
    std::vector<PayTypeGroup> groups;
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, st.inRec); },
        [&] {
            const std::vector<std::string_view>& c = Columns(ctx, st.inRec, 17);
            auto col = [&](size_t k) { return Trim(c[k - 1]); };
            const std::string key = Format(Value(col(3)), "000000000");
            const double units = NumberOf(Value(col(11)), {"Total Units", FieldNo(11)});
            const double amount = NumberOf(Value(col(14)), {"AmountToPay", FieldNo(14)});
            const std::string payCode = col(15), payType = col(16);
            if (groups.empty() || key != currentKey) {
                if (!groups.empty()) GenerationsXREF(ctx, currentKey, groups, xref);
                groups.clear();
                currentKey = key;
            }
            for (PayTypeGroup& g : groups) {
                if (g.payType != payType) continue;
                if (Left(payCode, 4) == "Mile")
                    g.amount += amount;
                else
                    g.units += units;
                return;
            }
            groups.push_back({col(5) + ", " + col(6), payType, units, amount});
        });
    if (!groups.empty()) GenerationsXREF(ctx, currentKey, groups, xref);
}

void ClearGenerations(RunContext& ctx) {
    ctx.rec.Start = Value();
    ctx.rec.End = Value();
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable GenerationsBranches() {
    static const BranchEntry kBranches[] = {
        {"Generations", BranchGenerations, ClearGenerations},
        {"Generations (xRef)", BranchGenerationsXref},
    };
    return kBranches;
}

}  // namespace zentio
