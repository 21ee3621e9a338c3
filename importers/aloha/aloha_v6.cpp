// "Aloha v6": a text file whose "B" lines each hold one employee and a chain of transactions. From position
// 15 the line is a sequence of three-character codes, each followed at once by its data, whose length depends
// on the code; a code beginning with "z" ends the chain. Hours, amounts and pay rates are digit strings with
// implied decimals. The "008" transaction holds the combined branch and department code, cut by the
// company's department break-out settings; "018" hours codes take their earning code from a cross-reference
// file when "Use 018 xRef?" (chkBr) is checked; regular and overtime hours of an employee paid below the
// minimum wage go to the tipped rows. The data that ends inside a chain (the file's last line, without its
// line end, before its closing code) was cut short and stops the run.
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/stop_words.h"
#include "conversion/writers.h"
#include "importers/common/cross_reference.h"
#include "importers/common/cut_short.h"
#include "importers/common/frame.h"
#include "importers/common/settings_dialogs.h"
#include "importers/common/side_entries.h"

namespace zentio {
namespace {

// One input line cut into its fields: record type (position 1), employee number (5-10), the first
// transaction code (15-17) and the rest of the chain (18-82), each padded with blanks to its width.
struct Aloha6Rec {
    std::string A6RecType, A6EmpNo, A6Code, A6Data;
};

// One entry of the 018 cross-reference file: hours code, E/D letter, earning code.
struct Aloha6XRefEntry {
    std::string xrCode, xrDorE, xrEarnCode;
};

// The family's fields kept with the window: the last line cut and the cross-reference table of the last run
// (emptied before each load).
struct Aloha6Fields {
    Aloha6Rec rec;
    std::vector<Aloha6XRefEntry> aloha6XRef;
};

// The rows "Aloha v6" writes, looked up once per run.
struct Aloha6Rows {
    RowBoxes reg, ot, waitReg, waitOT, adjH, disb, abs, hol, pto, dbl, tips, adjD, misc, sales, ccTip;
};

Aloha6Rows RowsOf(const RunContext& ctx) {
    return {Row(ctx, "Reg"),  Row(ctx, "OT"),   Row(ctx, "WaitReg"), Row(ctx, "WaitOT"), Row(ctx, "AdjH"),
            Row(ctx, "Disb"), Row(ctx, "Abs"),  Row(ctx, "Hol"),     Row(ctx, "15"),     Row(ctx, "Dbl"),
            Row(ctx, "Tips"), Row(ctx, "AdjD"), Row(ctx, "Misc"),    Row(ctx, "Sales"),  Row(ctx, "CCtip")};
}

// The hours row of a type letter (second data character of "016", "017" and "018").
const RowBoxes* HoursLetterRow(const Aloha6Rows& rows, std::string_view letter) {
    if (letter == "A") return &rows.adjH;
    if (letter == "D") return &rows.disb;
    if (letter == "S") return &rows.abs;
    if (letter == "H") return &rows.hol;
    if (letter == "P") return &rows.pto;
    if (letter == "V") return &rows.dbl;
    return nullptr;
}

enum class Kind {
    Breakout,
    Shift,
    Rate,
    RegHours,
    OtHours,
    LetterHours,
    XRefHours,
    Tips,
    Dollars,
    Sales,
    Sales028,
    CCTip
};

struct Transaction {
    std::string_view code;
    int length;  // data characters after the code ("028": 12 or 11, see DataLength)
    Kind kind;
};

constexpr Transaction kTransactions[] = {
    {"008", 6, Kind::Breakout},     {"010", 1, Kind::Shift},      {"011", 8, Kind::Rate},
    {"012", 8, Kind::RegHours},     {"013", 8, Kind::OtHours},    {"016", 10, Kind::LetterHours},
    {"017", 10, Kind::LetterHours}, {"018", 10, Kind::XRefHours}, {"020", 10, Kind::Tips},
    {"022", 10, Kind::Dollars},     {"024", 10, Kind::Sales},     {"028", 12, Kind::Sales028},
    {"029", 12, Kind::CCTip},
};

const Transaction* FindTransaction(std::string_view code) {
    for (const Transaction& t : kTransactions)
        if (t.code == code) return &t;
    return nullptr;
}

int DataLength(const Transaction& t, std::string_view data) {
    // "028" with a blank fourth character carries its amount one place further on.
    if (t.kind == Kind::Sales028) return Mid(data, 4, 1) == " " ? 12 : 11;
    return t.length;
}

// A digit string as a number divided by `divisor` (its implied decimals), formatted; a field of blanks
// holds no value (""). Letters where digits belong cannot be converted: the run stops at this line, naming
// the transaction and, where `what` gives them, the digits' positions in the line.
std::string Implied(std::string_view digits, double divisor, std::string_view pattern,
                    const ValueName& what) {
    if (Trim(digits).empty()) return {};
    const std::optional<double> n = ParseNumber(digits);
    if (!n) throw NotANumber(what, digits);
    return Format(*n / divisor, pattern);
}

std::string Hundredths(std::string_view digits, const ValueName& what) {
    return Implied(digits, 100, "####.00", what);
}

// DorE and Earning_Code from a row's boxes, as typed.
void SetRow(OutputRec& r, const RowBoxes& row) {
    r.DorE = Value(row.ed->text);
    r.Earning_Code = Value(row.code->text);
}

// A line whose code the program cannot place carries "E" and "?", never the code of the line before.
void SetUnknown(OutputRec& r) {
    r.DorE = Value("E");
    r.Earning_Code = Value("?");
}

struct AlohaRun {
    RunContext& ctx;
    const Aloha6Rows rows;
    const DeptBreakout dept;
    const std::vector<Aloha6XRefEntry>& xref;
    bool useXRef;
};

void Aloha(AlohaRun& run, const Aloha6Rec& in, int64_t lineNo) {
    RunContext& ctx = run.ctx;
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(Trim(in.A6EmpNo));
    auto where = [&] { return "Employee " + Trim(in.A6EmpNo) + ", line " + std::to_string(lineNo) + ": "; };

    std::string code = in.A6Code;
    std::string rest = in.A6Data;
    int64_t restAt = 18;  // the position of `rest` in the line
    // The `width` digits from character `from` of the transaction's data, by their place in the line.
    auto digits = [&](int64_t from, int64_t width) {
        return ValueName("transaction " + code, CharactersFrom(restAt + from - 1, width));
    };
    while (code.empty() || code[0] != 'z') {
        // The chain gives no further code: it was used up without its closing code.
        if (Trim(code).empty() || code.size() < 3) {
            ctx.prompts.MsgBox(where() + "the transactions end without a closing code beginning with \"z\".",
                               Buttons::Ok, kProgramTitle);
            return;
        }
        const Transaction* t = FindTransaction(code);
        if (!t) {
            // An unknown code gives no length for its data: the rest of the line cannot be read.
            ctx.prompts.MsgBox("unexpected transaction type found: " + code, Buttons::Ok, kProgramTitle);
            return;
        }
        const int len = DataLength(*t, rest);
        if (static_cast<int>(rest.size()) < len) {
            ctx.prompts.MsgBox(where() + "transaction " + code + " runs past the end of the line.",
                               Buttons::Ok, kProgramTitle);
            return;
        }
        const std::string letter = Mid(rest, 2, 1);
        r.Hours = Value();
        r.Amount = Value();
        switch (t->kind) {
            case Kind::Breakout:
                // Both segments are cut from the chain as it stands from here on.
                TwoSegmentBreakout(run.dept, rest, r.Branch, r.Department);
                break;
            case Kind::Shift:
                r.Shift = Value(Mid(rest, 1, 1));
                break;
            case Kind::Rate:
                r.PayRate = Value(Implied(Mid(rest, 1, 7), 10000, "###.00##", digits(1, 7)));
                break;
            case Kind::RegHours: {
                std::string hours = Hundredths(Mid(rest, 1, 7), digits(1, 7));
                if (!hours.empty() && InStr(Mid(rest, 3, 8), "-") > 0) hours = "-" + hours;
                // Only a "011" earlier in this chain sets the pay rate the tipped-employee rule compares.
                SetRow(r, IsTipped(ctx, r.PayRate, TipCompare::Below, TipValues::Currency) ? run.rows.waitReg
                                                                                           : run.rows.reg);
                r.Hours = Value(hours);
                break;
            }
            case Kind::OtHours: {
                std::string hours = Hundredths(Mid(rest, 1, 7), digits(1, 7));
                if (!hours.empty() && Mid(rest, 8, 1) == "-") hours = "-" + hours;
                SetRow(r, IsTipped(ctx, r.PayRate, TipCompare::Below, TipValues::Currency) ? run.rows.waitOT
                                                                                           : run.rows.ot);
                r.Hours = Value(hours);
                break;
            }
            case Kind::XRefHours:
                if (run.useXRef) {
                    const std::string hoursCode = Trim(Mid(rest, 1, 2));
                    const Aloha6XRefEntry* found = nullptr;
                    for (const Aloha6XRefEntry& e : run.xref) {
                        if (Trim(e.xrCode) == hoursCode) {
                            found = &e;
                            break;
                        }
                    }
                    if (found) {
                        r.DorE = Value(found->xrDorE);
                        r.Earning_Code = Value(found->xrEarnCode);
                    } else {
                        ctx.prompts.MsgBox("Code: " + hoursCode + " not found in xRef file.", Buttons::Ok,
                                           kProgramTitle);
                        SetUnknown(r);
                    }
                    // The hours are read from the chain without its signs and "z" characters.
                    const std::string seven = Mid(Replace(Replace(rest, "-", ""), "z", ""), 3, 7);
                    if (!Trim(seven).empty()) {
                        std::string hours = Hundredths(seven, "transaction " + code);
                        if (InStr(Mid(rest, 3, 8), "-") > 0) hours = "-" + hours;
                        r.Hours = Value(hours);
                    }
                    break;
                }
                [[fallthrough]];
            case Kind::LetterHours:
                if (const RowBoxes* row = HoursLetterRow(run.rows, letter)) {
                    SetRow(r, *row);
                } else {
                    ctx.prompts.MsgBox("Unexpected Hours Code " + code + ": " + letter, Buttons::Ok,
                                       kProgramTitle);
                    SetUnknown(r);
                }
                r.Hours = Value(Hundredths(Mid(rest, 3, 7), digits(3, 7)));
                break;
            case Kind::Tips:
                SetRow(r, run.rows.tips);
                r.Amount = Value(Hundredths(Mid(rest, 3, 7), digits(3, 7)));
                break;
            case Kind::Dollars:
                if (letter == "A") {
                    SetRow(r, run.rows.adjD);
                } else if (letter == "B") {
                    SetRow(r, run.rows.misc);
                } else {
                    ctx.prompts.MsgBox("Unexpected Dollars Code 022 : " + letter, Buttons::Ok, kProgramTitle);
                    SetUnknown(r);
                }
                r.Amount = Value(Hundredths(Mid(rest, 3, 7), digits(3, 7)));
                break;
            case Kind::Sales:
                SetRow(r, run.rows.sales);
                r.Amount = Value(Hundredths(Mid(rest, 3, 7), digits(3, 7)));
                break;
            case Kind::Sales028:
                SetRow(r, run.rows.sales);
                r.Amount = Value(Hundredths(Mid(rest, len == 12 ? 5 : 4, 7), digits(len == 12 ? 5 : 4, 7)));
                break;
            case Kind::CCTip:
                SetRow(r, run.rows.ccTip);
                r.Amount = Value(Hundredths(Mid(rest, 5, 7), digits(5, 7)));
                break;
        }
        if (!r.Hours.Text().empty() || !r.Amount.Text().empty()) WriteOutputRec(ctx);
        code = Mid(rest, len + 1, 3);
        rest = Mid(rest, len + 4);
        restAt += len + 3;
    }
}

// The 018 cross-reference file: three comma-separated fields per entry (hours code, E/D letter, earning
// code), every entry of the file. The table holds only what this run loaded.
void LoadAloha6XRef(RunContext& ctx, std::vector<Aloha6XRefEntry>& table) {
    constexpr std::string_view kRole = "cross-reference file";
    table.clear();
    const std::string path = OpenCrossReference(ctx, 3, "What is the name of your cross reference file?",
                                                kProgramTitle, "018 Aloha xref.txt", kRole);
    Aloha6XRefEntry e;
    ReadSideRecords(ctx, 3, path, kRole, {&e.xrCode, &e.xrDorE, &e.xrEarnCode}, LineRest::Stops,
                    [&] { table.push_back(e); });
}

// True when the chain of a "B" line, as far as the line's characters go, reaches its closing "z" code (or a
// code whose length the program does not know, which the walk reports itself).
bool ChainReachesItsEnd(std::string_view line) {
    size_t at = 14;  // position 15
    for (;;) {
        if (line.size() < at + 1) return false;
        if (line[at] == 'z') return true;
        if (line.size() < at + 3) return false;
        const std::string code(line.substr(at, 3));
        const Transaction* t = FindTransaction(code);
        if (!t) return true;
        const std::string_view rest = line.substr(at + 3);
        const size_t len = static_cast<size_t>(DataLength(*t, rest));
        if (rest.size() < len) return false;
        at += 3 + len;
    }
}

void Cut(const std::string& line, Aloha6Rec& rec) {
    rec.A6RecType = FixedWidth(Mid(line, 1, 1), 1);
    rec.A6EmpNo = FixedWidth(Mid(line, 5, 6), 6);
    rec.A6Code = FixedWidth(Mid(line, 15, 3), 3);
    rec.A6Data = FixedWidth(Mid(line, 18, 65), 65);
}

void BranchAlohaV6(RunContext& ctx) {
    OpenRunFiles(ctx);
    AlohaRun run{ctx, RowsOf(ctx), LoadDeptBreakout(ctx), ctx.state.Fields<Aloha6Fields>().aloha6XRef,
                 ctx.Checked("chkBr")};
    Aloha6Fields& f = ctx.state.Fields<Aloha6Fields>();
    LoadAloha6XRef(ctx, f.aloha6XRef);
    std::string& line = ctx.state.Build_String;
    // The first line heads the file and is dropped, whatever it holds.
    if (ReadLine(ctx, 1, line) == ReadResult::EndOfData) return;
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, line); },
        [&] {
            Cut(line, f.rec);
            if (f.rec.A6RecType != "B") return;
            ctx.state.TCcount += 1;
            // The data that ends inside a transaction chain was cut short: nothing of that chain is written.
            if (LastLineUnended(ctx, 1) && !ChainReachesItsEnd(line))
                throw RunFailure(Fault::CutShort)
                    .Subject("the transactions of employee " + Trim(f.rec.A6EmpNo))
                    .Expected("their closing code beginning with \"z\"");
            Aloha(run, f.rec, ctx.files.LineNumber(1) - 1);
        },
        CountAt::Never);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable AlohaV6Branches() {
    static const BranchEntry kBranches[] = {
        {"Aloha v6", BranchAlohaV6},
    };
    return kBranches;
}

}  // namespace zentio
