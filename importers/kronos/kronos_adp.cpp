// "Kronos/ADP": fixed-length records of 82 characters (line end included). Each record holds one employee
// and a chain of three-digit transaction codes, each followed by its value; the chain ends at a code that
// begins with "z". Values carry implied decimals. The "008" transaction holds the combined department code,
// cut by the company's department break-out settings; regular and overtime hours of an employee paid below
// the minimum wage go to the tipped rows.
#include <array>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/cut_short.h"
#include "importers/common/frame.h"
#include "importers/common/settings_dialogs.h"

namespace zentio {
namespace {

// Fields: not used (1), not used (4), employee number (5), not used (4), first code (3), the chain (65: the
// first code's value, then code, value, code, value ..., and the record's line end).
constexpr std::array<int, 6> kWidths = {1, 4, 5, 4, 3, 65};
// The fields at fixed positions; the chain after the first code, from its value at character 18 on, is read
// up to its closing "z" code, wherever that stands (RequireWholeChain).
constexpr FixedField kFields[] = {FieldOfWidths(kWidths, 2, "employee number"),
                                  FieldOfWidths(kWidths, 4, "first code")};
constexpr RecordLayout kLayout{kFields, 0, FieldOfWidths(kWidths, 5, "").start};

struct KronosADPRec {
    std::array<std::string, kWidths.size()> field;
};

// How a code's value is read and where its line goes. `step` is the distance from the start of the value
// to the next code, so the value takes step - 1 characters.
enum class Kind { Department, Rate, RegHours, OtHours, LetterHours, Tips, LetterDollars, Misc };
struct Transaction {
    std::string_view code;
    int step;
    Kind kind;
};
constexpr Transaction kTransactions[] = {
    {"008", 7, Kind::Department}, {"011", 9, Kind::Rate},           {"012", 9, Kind::RegHours},
    {"013", 9, Kind::OtHours},    {"016", 11, Kind::LetterHours},   {"018", 11, Kind::LetterHours},
    {"020", 11, Kind::Tips},      {"022", 11, Kind::LetterDollars}, {"024", 11, Kind::Misc},
};

// The kind letter (second character of the value) of the hours codes "016"/"018" and of the dollars
// code "022".
std::string_view HoursLetterRow(std::string_view letter) {
    if (letter == "A") return "AdjH";
    if (letter == "D") return "Disb";
    if (letter == "S") return "Abs";
    if (letter == "H") return "Hol";
    if (letter == "V") return "Dbl";
    return {};
}
std::string_view DollarsLetterRow(std::string_view letter) {
    if (letter == "A") return "AdjD";
    if (letter == "B") return "Sales";
    return {};
}

// The first code's value stands right after it: characters 18 on.
constexpr int64_t kChainStart = 18;

// Seven digits of the value as a number (implied decimals applied by the caller), standing at character
// `start` of the record's line. Digits that are not a number cannot be converted: the run stops at this
// record, naming the transaction and the characters the digits stand at.
double Digits(std::string_view digits, std::string_view code, int64_t start) {
    const std::optional<double> n = ParseNumber(digits);
    if (!n) throw NotANumber({"transaction " + std::string(code), CharactersFrom(start, 7)}, digits);
    return *n;
}

// The chain without the record's line end.
std::string_view ChainData(const std::string& chain) {
    std::string_view s = chain;
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}

// A record's line holds every code up to the closing "z" (only padding blanks may be missing): a line that
// ends early whose walk ends at another code (a blank one where the chain runs out) was cut or split inside
// its chain (RequireClosedChain).
void RequireWholeChain(RunContext& ctx, const std::string& code) {
    RequireClosedChain(ctx, 1, [&] { return code[0] == 'z'; });
}

void KronosADP(RunContext& ctx, const KronosADPRec& in, const DeptBreakout& dept) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(Trim(in.field[2]));

    std::string code = in.field[4];
    std::string chain(ChainData(in.field[5]));
    int64_t at = kChainStart;  // the character of the line the chain's current value starts at
    // A chain used up without a "z" code (nothing but blanks from the code on) ends the walk quietly; a blank
    // code with data after it is an unexpected code like any other.
    auto usedUp = [&] { return Trim(code).empty() && Trim(chain).empty(); };
    while (!usedUp() && code[0] != 'z') {
        const Transaction* t = nullptr;
        for (const Transaction& candidate : kTransactions)
            if (candidate.code == code) t = &candidate;
        if (!t) {
            RequireWholeChain(ctx, code);
            ctx.prompts.MsgBox("unexpected transaction type found: " + code, Buttons::Ok, kProgramTitle);
            return;
        }
        const std::string value = Mid(chain, 1, t->step - 1);
        const std::string letter = Mid(value, 2, 1);
        // A value whose digits the line does not hold to their last one (blanks, the record's padding, from
        // there to the end of the chain), on a line that ended early, was cut or split inside the chain
        // (RequireWholeChain), not a value of another form.
        auto held = [&](size_t last) {
            const size_t end = chain.find_last_not_of(' ');
            if (end == std::string::npos || end + 1 < last) RequireWholeChain(ctx, code);
        };
        auto rateDigits = [&] {
            held(7);
            return Digits(Mid(value, 1, 7), code, at);
        };
        auto amountDigits = [&] {
            held(9);
            return Digits(Mid(value, 3, 7), code, at + 2);
        };
        switch (t->kind) {
            case Kind::Department:
                TwoSegmentBreakout(dept, chain, r.Branch, r.Department);
                r.Hours = Value();
                r.Amount = Value();
                break;
            case Kind::Rate:
                r.PayRate = Value(Format(rateDigits() / 10000, "###.00##"));
                r.Hours = Value();
                r.Amount = Value();
                break;
            case Kind::RegHours:
            case Kind::OtHours: {
                const Value hours(Format(rateDigits() / 100, "####.00"));
                // Only a "011" earlier in this record sets the pay rate the tipped-employee rule compares.
                const std::string_view row =
                    t->kind == Kind::RegHours ? RegRowFor(ctx, r.PayRate) : OtRowFor(ctx, r.PayRate);
                RouteHours(ctx, row, hours);
                break;
            }
            case Kind::LetterHours: {
                r.Hours = Value(Format(amountDigits() / 100, "####.00"));
                r.Amount = Value();
                if (const std::string_view row = HoursLetterRow(letter); !row.empty()) {
                    CategoryLine(ctx, row);
                } else {
                    // The program has always named "018" in this message, for both hours codes.
                    r.DorE = Value("E");
                    UnknownCodeLine(ctx, UnknownCode::MessageThenQuestion, letter,
                                    "Unexpected Hours Code 018 : " + letter);
                }
                break;
            }
            case Kind::Tips:
                RouteAmount(ctx, "Tips", Value(Format(amountDigits() / 100, "####.00")));
                break;
            case Kind::LetterDollars: {
                r.Amount = Value(Format(amountDigits() / 100, "####.00"));
                r.Hours = Value();
                if (const std::string_view row = DollarsLetterRow(letter); !row.empty()) {
                    CategoryLine(ctx, row);
                } else {
                    r.DorE = Value("E");
                    UnknownCodeLine(ctx, UnknownCode::MessageThenQuestion, letter,
                                    "Unexpected Dollars Code 022 : " + letter);
                }
                break;
            }
            case Kind::Misc:
                RouteAmount(ctx, "Misc", Value(Format(amountDigits() / 100, "####.00")));
                break;
        }
        // The next code stands right after the value.
        code = Mid(chain, t->step, 3);
        chain = Mid(chain, t->step + 3);
        at += t->step + 2;
    }
    RequireWholeChain(ctx, code);
}

void BranchKronosADP(RunContext& ctx) {
    OpenRunFiles(ctx);
    const DeptBreakout dept = LoadDeptBreakout(ctx);
    KronosADPRec& in = ctx.state.Fields<KronosADPRec>();
    std::array<std::string*, kWidths.size()> targets{};
    for (size_t i = 0; i < targets.size(); ++i) targets[i] = &in.field[i];
    // A record is read once its first code is there; the chain after it ends at its "z" code.
    auto read = [&] { return ReadRecord(ctx, 1, kWidths, targets, kLayout); };
    // The first record heads the file and is dropped.
    ReadResult first = ReadResult::EndOfData;
    StopOnFailure(ctx, PlaceOf(ctx, 1), [&] { first = read(); });
    if (first == ReadResult::EndOfData) return;
    ReadThenImport(ctx, 1, read, [&] { KronosADP(ctx, in, dept); });
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable KronosAdpBranches() {
    static const BranchEntry kBranches[] = {
        {"Kronos/ADP", BranchKronosADP, nullptr, &kLayout},
    };
    return kBranches;
}

}  // namespace zentio
