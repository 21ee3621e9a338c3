// "Prevail Pay" and "Prevail Pay 2": lines already laid out as import lines. Each input line is copied to the
// import file field by field (fields are cut at every comma, quotes and all, and trimmed), with the
// department, division and branch emptied and the job's short name placed in the Team field of the layout
// the operator chose ("Old": position 23, and the line ends with the rest of the input from field 24;
// "New 'Tollwyn'": position 29). These lines bypass the category rows and the audit trail.
//
// A value in double quotes holding a comma ("Baker, Bob") is one field: cut at its comma, every field after
// it would move one place (the rate in the hours position). A doubled quote inside it is one double quote.
// Since these lines bypass the writers, the reader holds them to the writer's rule itself: inside a quoted
// text the writer's blanks stand for a double quote, and for a comma outside the employee number and the
// name, so that each import line stays one CSV record; a pay rate, hours or amount (positions 8, 9 and 15)
// that the import line cannot carry (a comma, a double quote, a control character: a quoted "1,250.00")
// stops the run naming the record, the field and the value; `""` there is the empty value, elsewhere it is
// copied as it stands. A line whose double quotes do not pair up holds a quoted value that runs over the line
// end (a name holding a line break) or never closes: copied as it stands, it would split one record over two
// import lines with an open quote, so it stops the run too. Empty lines at the end of the input carry nothing
// and write no line.
#include <algorithm>
#include <string>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/comma_cut.h"
#include "importers/common/cut_short.h"
#include "importers/common/frame.h"

namespace zentio {
namespace {

// A field as the line goes out: a value in double quotes of its own keeps its quotes, each doubled quote
// read as one; inside, the writer's mends (a blank for a double quote; for a comma too, outside the employee
// number and the name) keep the import line one CSV record. A double quote in the input stays in the output:
// `""` goes out as `""` (only a number field takes it as the empty value).
struct OutField {
    std::string value;
    bool quoted = false;
    std::string Text() const { return quoted ? '"' + value + '"' : value; }
};

OutField ReadOutField(std::string_view raw, size_t n) {
    OutField f;
    if (!QuotedValue(raw, f.value)) return {Trim(raw), false};
    f.quoted = true;
    for (char& c : f.value)
        if (c == '"' || (c == ',' && n > 2)) c = ' ';
    return f;
}

// The next line to copy. Empty lines at the end of the input carry nothing and are no records: an empty line
// is held back until a line with text follows it. The source knows the number of the line it handed on last,
// which may lie before the line read last.
class LineSource {
  public:
    ReadResult Next(RunContext& ctx, std::string& line) {
        if (held_ > 0) {
            --held_;
            ++lineNo_;
            line.clear();
            pendingText_ = held_ == 0;
            return ReadResult::Record;
        }
        if (pendingText_) {
            pendingText_ = haveNext_ = false;
            lineNo_ = nextNo_;
            line = std::move(next_);
            return ReadResult::Record;
        }
        if (ReadLine(ctx, 1, line) == ReadResult::EndOfData) return ReadResult::EndOfData;
        lineNo_ = ctx.files.LastReadLine(1);
        if (!Trim(line).empty()) return ReadResult::Record;
        size_t empties = 1;
        while (ReadLine(ctx, 1, next_) == ReadResult::Record) {
            if (!Trim(next_).empty()) {
                haveNext_ = true;
                nextNo_ = ctx.files.LastReadLine(1);
                break;
            }
            ++empties;
        }
        if (!haveNext_) return ReadResult::EndOfData;
        held_ = empties - 1;
        pendingText_ = held_ == 0;
        line.clear();
        return ReadResult::Record;
    }
    // The line handed on last, as an editor counts lines.
    int64_t Line() const { return lineNo_; }

  private:
    size_t held_ = 0;
    bool haveNext_ = false, pendingText_ = false;
    std::string next_;
    int64_t lineNo_ = 0, nextNo_ = 0;
};

void CopyLines(RunContext& ctx, bool second) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    const bool newFormat = ctx.Checked("optNewFormat");
    // The layout reads fields 1 to 24 ("Old") or 1 to 28 ("New 'Tollwyn'").
    const size_t needed = newFormat ? 28 : 24;
    std::string line;
    std::vector<CommaField> raw;
    LineSource source;
    ReadThenImport(
        ctx, 1, [&] { return source.Next(ctx, line); },
        [&] {
            // A stop about the line names the line the source handed on (the read may have gone past it).
            OnItsLine(source.Line(), [&] {
                // Cut at every comma, a quoted value ("Baker, Bob") kept whole.
                CutKeepingQuotedValues(line, raw);
                // A line that ends before the fields the layout reads still gives its line, with the fields
                // it does not reach empty. Only the last line of the data, without its line end, can have
                // been cut short there: copying it would lose its values.
                if (raw.size() < needed && !line.empty() && LastLineUnended(ctx, 1))
                    throw ShortRecord(ctx, 1, static_cast<int64_t>(raw.size()), static_cast<int64_t>(needed),
                                      Unit::Fields);
                const auto field = [&](size_t n) {
                    return n <= raw.size() ? ReadOutField(raw[n - 1].raw, n) : OutField{};
                };
                const auto text = [&](size_t n) { return field(n).Text(); };
                // Double quotes that do not pair up: the value opened by the last quote runs over the line
                // end (a name holding a line break) or, at the end of the data, was cut off. It is the line's
                // last field as read, shown as its line holds it. Copied as it stands, the line would carry
                // the quote into the import line.
                if (std::count(line.begin(), line.end(), '"') % 2 != 0) {
                    const std::string_view open = raw.back().raw;
                    throw OpenQuoteStop(ctx, 1, {"", FieldNo(static_cast<int64_t>(raw.size()))},
                                        open.substr(open.find('"') + 1), false);
                }
                // A number field is copied as it stands: a quoted number keeps its quotes and stops here.
                const auto number = [&](size_t n) {
                    std::string v;
                    if (n <= raw.size() && QuotedValue(raw[n - 1].raw, v) && v.empty()) return Value(v);
                    return Value(n <= raw.size() ? Trim(raw[n - 1].raw) : std::string());
                };
                // A number field the import line cannot carry stops the record naming its field.
                RequireCarriable(number(8), NumberField::PayRate, FieldNo(8));
                RequireCarriable(number(9), NumberField::Hours, FieldNo(9));
                RequireCarriable(number(15), NumberField::Amount, FieldNo(15));
                // The employee number is the key of the line: one holding a control character stops the run,
                // as in the writer of every other system.
                RequireNoLineBreaker(Value(field(1).value), {"the employee number", FieldNo(1)});
                // A line whose employee number is empty (or written "") is keyed by its social security
                // number, field 24.
                if (field(1).value.empty())
                    RequireNoLineBreaker(Value(field(24).value), {"the social security number", FieldNo(24)});
                OutField job = field(4);
                OutField job2 = job;
                if (second) job2.value = Replace(job.value, "-A", "");
                const OutField shortName{Left(job2.value, 6), job2.quoted};
                std::string& out = st.Build_String;
                out.clear();
                const auto put = [&](std::string_view t) {
                    out += t;
                    out += ',';
                };
                put(text(1));
                put(text(2));
                put(second ? job2.Text() : std::string());
                put(job.Text());
                for (size_t n = 5; n <= 16; ++n)
                    put(n == 8 || n == 9 || n == 15 ? TextOf(number(n)) : text(n));
                put("");
                put("");
                for (size_t n = 19; n <= 22; ++n) put(text(n));
                if (newFormat) {
                    for (size_t n = 23; n <= 28; ++n) put(text(n));
                    out += second ? job2.Text() : shortName.Text();
                } else {
                    put(shortName.Text());
                    if (raw.size() >= 24) out += std::string_view(line).substr(raw[23].start);
                }
                st.A.WriteLine(out);
                st.RecCount += 1;
                out.clear();
            });
        });
}

void PrevPayBranch(RunContext& ctx) {
    CopyLines(ctx, false);
}
void PrevPay2Branch(RunContext& ctx) {
    CopyLines(ctx, true);
}

void BranchPrevailPay(RunContext& ctx) {
    PrevPayBranch(ctx);
}
void BranchPrevailPay2(RunContext& ctx) {
    PrevPay2Branch(ctx);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable PrevailPayBranches() {
    static const BranchEntry kBranches[] = {
        {"Prevail Pay", BranchPrevailPay},
        {"Prevail Pay 2", BranchPrevailPay2},
    };
    return kBranches;
}

}  // namespace zentio
