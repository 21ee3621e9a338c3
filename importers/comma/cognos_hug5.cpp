// Four small exports of payroll reports and restaurant labour:
//  - "IBM Cognos v10.2": a comma-separated report, one pay item per record (19 values); the numeric pay code
//    picks a numbered row, the state number becomes the two-letter state.
//  - "HUG5": an hours matrix, one row per employee with 13 (regular, overtime) pairs, one per job site; two
//    heading lines name each pair's site (department and team, job).
//  - "Hooters": a tab-separated export, one line per employee: regular and overtime hours, declared tips.
//  - "IHOP8": a comma-separated labour export, one line per employee: tips, regular hours (division 932 is
//    meetings, row Dbl), overtime under the tipped-employee rule; codes written with at least two digits.
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/comma_cut.h"
#include "importers/common/cut_short.h"
#include "importers/common/frame.h"
#include "importers/common/keys.h"
#include "importers/common/line_records.h"

namespace zentio {
namespace {

// ---------------------------------------------------------------------------------------------------------
// "IBM Cognos v10.2". Values (1-based): 5 employee number, 7 name, 12 pay code, 15 hours, 16 pay rate,
// 17 amount, 19 state number; the others are not used.
constexpr std::pair<std::string_view, std::string_view> kCognosPayCodes[] = {
    {"1", "15"},   {"65", "16"},  {"70", "17"},  {"80", "18"},  {"95", "19"},  {"125", "20"},
    {"205", "21"}, {"206", "22"}, {"207", "23"}, {"208", "24"}, {"220", "25"}, {"224", "29"},
    {"226", "30"}, {"251", "31"}, {"254", "32"}, {"367", "33"}, {"400", "34"}, {"401", "35"},
    {"500", "37"}, {"530", "38"}, {"603", "39"}, {"604", "40"}};

std::string_view CognosState(const Value& number) {
    const std::string n = Trim(TextOf(number));
    if (n == "1") return "MA";
    if (n == "2") return "RI";
    if (n == "3") return "NH";
    if (n == "4") return "VT";
    return "ME";
}

void BranchIBMCognos(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    OutputRec& r = ctx.rec;
    st.TCcount = 0;
    // Employee number, name, hours, pay rate and amount go straight into the output record: digits as
    // written.
    std::string empNo, name, hours, amount;
    Value payCode, stateNo;
    // A record cut short by the end of the file is not a record: the run stops naming it.
    ReadThenImport(
        ctx, 1,
        [&] {
            return ReadFields(ctx, 1,
                              {Skip, Skip, Skip, Skip, &empNo, Skip, &name, Skip, Skip, Skip, Skip, &payCode,
                               Skip, Skip, &hours, Into::Text(&r.PayRate), &amount, Skip, &stateNo});
        },
        [&] {
            r.Employee_no = Value(empNo);
            r.Employee_Name = Value(name);
            r.State = Value(CognosState(stateNo));
            if (!NumericKey(empNo)) return;  // headings and totals
            // Hours of zero (0, 0.00) make an amount line, and so do empty hours, so that an amount reported
            // without hours still arrives; any other hours make an hours line.
            const std::string h = Trim(hours);
            const bool amountLine = h.empty() || (IsNumeric(h) && CDbl(h) == 0);
            r.Hours = amountLine ? Value() : Value(hours);
            r.Amount = amountLine ? Value(amount) : Value();
            const std::string code = Trim(TextOf(payCode));
            for (const auto& [c, row] : kCognosPayCodes)
                if (c == code) {
                    CategoryLine(ctx, row);
                    return;
                }
            // Any other pay code writes nothing.
        });
}

// ---------------------------------------------------------------------------------------------------------
// "HUG5". Lines 1-3 titles, 4 and 5 the site headings of each pair (values 3, 5, ... 27), 6 column titles,
// then employee rows: 1 employee number (text), 2 name, 3 + 2(k-1) regular and 4 + 2(k-1) overtime hours of
// pair k, 29 not used. The heading lines and the rows are read as the next 29 values wherever the lines
// break, so a row an export wrapped is one row; a row that is short because a value is missing leaves the
// next line's values after the row's last, which stops the run there. Values after the 29th on a line of
// its own are not read.
constexpr size_t kHug5Values = 29;
constexpr int kHug5Pairs = 13;

void BranchHUG5(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    OutputRec& r = ctx.rec;
    st.TCcount = 0;
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT");
    std::array<Value, kHug5Pairs> siteA, siteB;
    std::vector<Field> fields;
    const auto readRow = [&] { return ReadRecordOverLines(ctx, 1, kHug5Values, fields); };
    bool headed = false;
    StopOnFailure(ctx, PlaceOf(ctx, 1), [&] {
        for (int i = 0; i < 3; ++i)
            if (ReadLine(ctx, 1, st.inRec) != ReadResult::Record) return;
        for (auto* site : {&siteA, &siteB}) {
            if (readRow() != ReadResult::Record)
                throw EndsAfter(
                    ctx, 1, site == &siteA ? "its three title lines" : "its first site heading line",
                    site == &siteA ? "its two site heading lines" : "its second site heading line");
            for (int k = 0; k < kHug5Pairs; ++k) (*site)[k] = fields[2 + 2 * k].ToValue();
        }
        if (ReadLine(ctx, 1, st.inRec) != ReadResult::Record) return;  // column titles, no employee rows
        headed = true;
    });
    if (!headed || !st.Ready) return;
    ReadThenImport(
        ctx, 1, readRow,
        [&] {
            if (fields[0].text == "TOTALS") return;
            st.TCcount += 1;
            r.Employee_Name = Value(fields[1].text);
            r.Employee_no = Value(fields[0].text);
            r.Branch = Value();
            r.Amount = Value();
            for (int k = 0; k < kHug5Pairs; ++k) {
                r.Department = siteA[k];
                r.Team = r.Department;
                r.Job = siteB[k];
                // Hours are written as read ("08.50" stays "08.50").
                const Value regular(fields[2 + 2 * k].text), overtime(fields[3 + 2 * k].text);
                const std::string pair = " of pair " + std::to_string(k + 1);
                // Any hours that are not exactly zero are written, fractions of an hour included.
                const ValueName regularName{"the regular hours" + pair, FieldNo(3 + 2 * k)},
                    overtimeName{"the overtime hours" + pair, FieldNo(4 + 2 * k)};
                if (NumberOf(regular, regularName) != 0) RouteHours(ctx, reg, regular, regularName);
                if (NumberOf(overtime, overtimeName) != 0) RouteHours(ctx, ot, overtime, overtimeName);
            }
        },
        CountAt::Never);
}

// ---------------------------------------------------------------------------------------------------------
// "Hooters": ten tab-separated fields: 1 name, 2 social security number, 3 job (not written), 4 pay rate,
// 5 regular hours, 6 overtime hours, 7-9 not used, 10 declared tips. Fields are taken as they stand (not
// trimmed); a field wrapped in double quotes loses them (a doubled quote inside is one). A name with a comma
// stays one name.
std::string HootersField(std::string_view f) {
    return WithoutOuterQuotes(f);
}

void HootersLine(RunContext& ctx, const RowBoxes& reg, const RowBoxes& ot, const RowBoxes& tips) {
    OutputRec& r = ctx.rec;
    const std::string& line = ctx.state.inRec;
    ResetRecord(ctx);
    std::array<std::string, 10> field;
    size_t start = 0;
    for (size_t k = 0; k < 9; ++k) {
        const size_t tab = line.find('\t', start);
        if (tab == std::string::npos)  // ten fields: the line ends before its ninth tab
            throw ShortRecord(ctx, 1, static_cast<int64_t>(k) + 1, 10, Unit::Fields);
        field[k] = HootersField(std::string_view(line).substr(start, tab - start));
        start = tab + 1;
    }
    std::string rest = line.substr(start);
    std::erase(rest, '\t');
    field[9] = HootersField(rest);

    r.Employee_Name = Value(field[0]);
    r.SSN = Value(field[1]);
    r.PayRate = Value(field[3]);
    const Value regular(field[4]), overtime(field[5]), tipsDeclared(field[9]);
    // Every value is checked before the first line of the employee is written.
    // Named by the heading's column names.
    static const ValueName kReg{"Reg Hours", FieldNo(5)}, kOT{"O/T Hours", FieldNo(6)},
        kTips{"Earnings 3 Amount(Tips Declared)", FieldNo(10)};
    const double regN = NumberOf(regular, kReg);
    const double otN = NumberOf(overtime, kOT);
    const double tipsN = NumberOf(tipsDeclared, kTips);
    if (regN > 0) RouteHours(ctx, reg, regular, kReg);
    if (otN > 0) RouteHours(ctx, ot, overtime, kOT);
    r.Hours = Value();
    if (tipsN > 0) RouteAmount(ctx, tips, tipsDeclared, kTips);
}

void BranchHooters(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT"), tips = Row(ctx, "Tips");
    const bool heading = ReadNextLine(ctx, 1, st.inRec);
    st.TCcount = 0;
    if (!heading || !st.Ready) return;
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, st.inRec); },
        [&] {
            RejectEndFragment(ctx, 1, st.inRec);
            if (Trim(st.inRec).empty()) return;  // a blank line carries nothing
            st.TCcount += 1;
            HootersLine(ctx, reg, ot, tips);
        },
        CountAt::Never);
}

// ---------------------------------------------------------------------------------------------------------
// "IHOP8": the line is cut at every comma (quotes do not protect commas). 1 last name (quotes removed, not
// trimmed), 2 first name " - " further text, 3 must be set and not "ID" (the heading), 8 employee number,
// 9 job code (not used), 10 division, 11 pay rate, 12 regular hours, 13 overtime hours, 18 tips; fields 2 to
// 18 trimmed. Fields 1 to 18 each end with a comma; anything after the eighteenth comma is ignored.
constexpr size_t kIhopFields = 18;

std::string TwoDigitCode(const RowBoxes& row) {
    return Format(Value(row.code->text), "00");
}

void IhopLine(RunContext& ctx, const std::string& line, const std::array<RowBoxes, 5>& rows) {
    const auto& [tips, reg, dbl, ot, waitOt] = rows;
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    std::vector<std::string> field;
    size_t start = 0;
    for (size_t comma; field.size() < kIhopFields && (comma = line.find(',', start)) != std::string::npos;
         start = comma + 1) {
        field.push_back(line.substr(start, comma - start));
    }
    // Every line of the export, the heading and the totals included, carries its eighteen commas: a line with
    // fewer was cut short (or split by a line break), even one that has not reached its third field yet.
    if (field.size() < kIhopFields) {
        const int64_t held = static_cast<int64_t>(field.size()) + (start < line.size() ? 1 : 0);
        throw ShortRecord(ctx, 1, held, static_cast<int64_t>(kIhopFields), Unit::Fields);
    }
    const std::string third = Trim(field[2]);
    if (third.empty() || third == "ID") return;  // the heading, or a line that names nobody
    for (size_t k = 1; k < kIhopFields; ++k) field[k] = Trim(field[k]);

    // "Last, First - more": the first name is the text before its first "-" (all of it when there is none).
    const std::string& first = field[1];
    const size_t dash = first.find('-');
    std::string lastName = field[0];
    std::erase(lastName, '"');
    r.Employee_Name =
        Value(lastName + ", " + Trim(dash == std::string::npos ? first : first.substr(0, dash)));
    const std::string& division = field[9];
    r.Division = Value(division);
    r.Employee_no = Value(field[7]);
    r.PayRate = Value(field[10]);
    const std::string &regular = field[11], &overtime = field[12], &tipsAmount = field[17];
    // A number field holding one quote is half of a quoted "1,250.00" cut at its comma, which also shifts
    // every field after it: named as the file holds the number, whole.
    const ValueName rateName{"the pay rate", FieldNo(11)}, regularName{"the regular hours", FieldNo(12)},
        overtimeName{"the overtime hours", FieldNo(13)}, tipsName{"the tips", FieldNo(18)};
    RefuseCutNumber(ctx, 1, line, 11, field[10], rateName);
    RefuseCutNumber(ctx, 1, line, 12, regular, regularName);
    RefuseCutNumber(ctx, 1, line, 13, overtime, overtimeName);
    RefuseCutNumber(ctx, 1, line, 18, tipsAmount, tipsName);
    // The name is one quoted value cut at its one comma into fields 1 and 2; a field after them holding a
    // quote is a piece of a value cut at a further comma.
    for (size_t k = 2; k < kIhopFields; ++k) RefuseCutQuotedText(field[k]);

    // Every value is checked before the first line of the employee is written.
    const double tipsN = tipsAmount.empty() ? 0 : NumberOf(Value(tipsAmount), tipsName);
    const double regN = regular.empty() ? 0 : NumberOf(Value(regular), regularName);
    const double otN = NumberOf(Value(overtime), overtimeName);

    // A value the import line refuses is named by its field as the line is cut, as the checks above name it.
    auto line_ = [&](const RowBoxes& row, std::string code, const ValueName* hours = nullptr) {
        r.DorE = Value(row.ed->text);
        r.Earning_Code = Value(std::move(code));
        const NamedValues named(ctx, hours, &tipsName, &rateName);
        WriteOutputRec(ctx);
    };
    // A value written 0.00 is neither "0" nor empty: it reaches the writer as zero.
    if (tipsAmount != "0" && !tipsAmount.empty()) {
        r.Hours = Value();
        r.Amount = Value(tipsN);
        line_(tips, TwoDigitCode(tips));
    }
    if (regular != "0" && !regular.empty()) {
        r.Hours = Value(regN);
        r.Amount = Value();
        if (division == "932" || division == "932 - Meetings")
            line_(dbl, dbl.code->text, &regularName);
        else
            line_(reg, TwoDigitCode(reg), &regularName);
    }
    r.Amount = Value();
    if (IsTipped(ctx, r.PayRate) && otN > 0) {
        r.Hours = Value(overtime);
        line_(waitOt, TwoDigitCode(waitOt), &overtimeName);
    } else if (otN != 0) {
        r.Hours = Value(otN);
        line_(ot, TwoDigitCode(ot), &overtimeName);
    }
}

void BranchIHOP8(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    st.TCcount = 0;
    const std::array<RowBoxes, 5> rows = {Row(ctx, "Tips"), Row(ctx, "Reg"), Row(ctx, "Dbl"), Row(ctx, "OT"),
                                          Row(ctx, "WaitOT")};
    std::string line;
    // Every line is counted, empty ones too; the last line of the file is converted like the others.
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, line); },
        [&] {
            if (!line.empty()) IhopLine(ctx, line, rows);
        });
}

}  // namespace

}  // namespace zentio

namespace zentio {

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable CognosHug5Branches() {
    static const BranchEntry kBranches[] = {
        {"IBM Cognos v10.2", BranchIBMCognos},
        {"HUG5", BranchHUG5},
        {"Hooters", BranchHooters},
        {"IHOP8", BranchIHOP8},
    };
    return kBranches;
}

}  // namespace zentio
