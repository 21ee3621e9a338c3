// The QsrSoft labour summaries: "QsrSoft" (20 fields, one company or one import file per store, job code 647
// to the management file when asked), "QSRSoft v2" (68 fields cut at their commas) and "QSRsoft-DiZediduv"
// (the 20-field layout, store into Branch). Employees reach payroll by their SSN or badge number.
#include <cmath>
#include <set>
#include <string>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/comma_cut.h"
#include "importers/common/cut_short.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "importers/common/record_places.h"
#include "platform/files/files.h"
#include "platform/paths/paths.h"

namespace zentio {
namespace {

// ---- QsrSoft ----
struct QsrFields {
    Value compId, dept, name, ot, hol, prem, miscH, miscD;
    std::string ssn, reg;
};

std::vector<Into> QsrTargets(QsrFields& f) {
    std::vector<Into> t{&f.compId, Skip,  Skip,   &f.dept, &f.ssn,   &f.name,
                        &f.reg,    &f.ot, &f.hol, &f.prem, &f.miscH, &f.miscD};
    t.resize(20, Skip);
    return t;
}

// The values tested, by their field and the export's heading.
constexpr NamedField kQsrValues[] = {{7, "regularhrs"},  {8, "overtimehrs"}, {9, "holidayhrs"},
                                     {10, "premiumhrs"}, {11, "mischrs"},    {12, "miscamt"}};

// `management`: the record goes to the management file.
void ImportQsrSoft(RunContext& ctx, const QsrFields& f, bool management) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_Name = f.name;
    r.SSN = Value(Trim(Format(Value(f.ssn), "000000000")));
    if (ctx.Checked("chkDept")) r.Department = Value(Trim(TextOf(f.dept)));
    const std::string reg = Trim(f.reg);
    if (!IsNumeric(reg)) throw NotANumber(kQsrValues[0].subject, reg);
    const struct {
        Value value;
        std::string_view row;
    } values[] = {{Value(reg), "Reg"}, {f.ot, "OT"},      {f.hol, "Hol"},
                  {f.prem, "Sales"},   {f.miscH, "Misc"}, {f.miscD, "Disb"}};
    for (size_t k = 0; k < std::size(values); ++k) {
        const auto& v = values[k];
        if (NumberOf(v.value, kQsrValues[k].subject) == 0) continue;
        // The E/D boxes are not read: every line is an earning; the misc amount travels in Hours.
        r.DorE = Value("E");
        r.Earning_Code = Value(ctx.Text(CodeBox(v.row)));
        r.Hours = Value(Trim(TextOf(v.value)));
        r.Amount = Value("");
        if (management)
            WriteOutputRecOther(ctx);
        else
            WriteOutputRec(ctx);
    }
}

bool DroppedJob(const Value& dept) {
    const std::string d = Trim(TextOf(dept));
    return d == "645" || d == "644" || d == "45";
}

void QsrSoftBranch(RunContext& ctx) {
    RunState& st = ctx.state;
    st.Ready = true;
    int QsrOUTFileCount = 0;  // the calls of InitFiles in this run; each opens the input under its number
    const bool management = ctx.Checked("chkBr");
    if (management) st.OtherOUTFile = st.Output_Path + "\\Management.txt";
    QsrFields f;
    const std::vector<Into> targets = QsrTargets(f);
    // Records are read wherever the lines break; a record that ends inside a line stops the run.
    RecordPlaces places;
    const auto read = [&] { return places.Read(ctx, 1, targets); };
    const auto import = [&] {
        if (DroppedJob(f.dept)) return;
        places.Import(kQsrValues,
                      [&] { ImportQsrSoft(ctx, f, management && Trim(TextOf(f.dept)) == "647"); });
    };
    if (!ctx.Checked("chkAll")) {
        const std::string company = Trim(ctx.Text("CoNum"));
        st.OUTFile = st.Output_Path + "\\" + company + "_ta.txt";
        InitFiles(ctx, ++QsrOUTFileCount);
        bool heading = false;
        StopOnFailure(ctx, PlaceOf(ctx, 1),
                      [&] { heading = ReadLine(ctx, 1, st.Build_String) == ReadResult::Record; });
        if (!heading) return;
        ReadThenImport(
            ctx, 1, read,
            [&] {
                if (Trim(TextOf(f.compId)) != company)
                    return;  // another location: not converted, not counted
                st.TCcount += 1;
                import();
            },
            CountAt::Never);
        return;
    }
    // Every store: the first InitFiles call only opens the input; the second creates the first store's import
    // file, the run's audit trail and the management file. Each later store gets an import file of its own.
    InitFiles(ctx, ++QsrOUTFileCount);
    if (!ReadNextLine(ctx, 1, st.Build_String)) return;
    std::string store;
    std::set<std::string> started;
    bool opened = false;
    ReadThenImport(
        ctx, 1, read,
        [&] {
            const std::string here = TextOf(f.compId);
            if (!opened || here != store) {
                // The store names its import file: a store that would put it outside the output folder, or
                // that no file name can hold, stops the run before any file of the store is created.
                if (std::string why = UnsafeNamePart(here); !why.empty())
                    throw RunFailure(Fault::NameRefused)
                        .Named({"the store", FieldNo(1)})
                        .Value(here)
                        .Detail(why);
                // A store whose lines come back after another store's would replace its own import file.
                if (started.count(here))
                    throw RunFailure(Fault::LinesOutOfOrder)
                        .Named({"the store", FieldNo(1)})
                        .Value(here)
                        .Expected("store")
                        .Detail("which would write its import file anew and lose its first lines");
                store = here;
                started.insert(store);
                st.OUTFile = st.Output_Path + "\\" + store + "_ta.txt";
                if (!opened) {
                    InitFiles(ctx, ++QsrOUTFileCount);
                    opened = true;
                } else {
                    st.A.Close();
                    st.A = CreateRunFile(ctx, st.OUTFile);
                }
            }
            st.TCcount += 1;
            import();
        },
        CountAt::Never);
}

// ---- QSRSoft v2 ----
constexpr int kV2Fields = 68;
// Fields 63 to 68, as the heading names them.
constexpr std::string_view kV2HoursNames[] = {"regularhrs", "overtimehrs", "holidayhrs",
                                              "premiumhrs", "mischrs",     "miscamt"};

void QsrSoftV2Branch(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    OpenRunFiles(ctx);
    std::string line;
    if (!ReadNextLine(ctx, 1, line)) return;
    const RowBoxes rows[] = {Row(ctx, "Reg"), Row(ctx, "OT"),   Row(ctx, "Sales"),
                             Row(ctx, "Hol"), Row(ctx, "Misc"), Row(ctx, "Disb")};
    std::vector<std::string> field(kV2Fields + 1);
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, line); },
        [&] {
            if (line.find_first_not_of('"') == std::string::npos) {  // nothing but quotes
                // A blank line holds nothing and the lines after it are still converted; at the very end of
                // the data, without its line end, it is a line cut off before anything of it could be read.
                if (LastLineUnended(ctx, 1)) throw RunFailure(Fault::CutShort).Value(line);
                return;
            }
            st.TCcount += 1;
            ResetRecord(ctx);
            size_t from = 0;
            for (int n = 1; n <= kV2Fields; ++n) {
                const size_t comma = n == kV2Fields ? std::string::npos : line.find(',', from);
                if (n < kV2Fields && comma == std::string::npos)
                    throw ShortRecord(ctx, 1, n, kV2Fields, Unit::Fields);
                field[n] = std::string(std::string_view(line).substr(
                    from, comma == std::string::npos ? std::string::npos : comma - from));
                if (n < kV2Fields) from = comma + 1;
            }
            // The line is cut at every comma and its fields lose their quotes: a pay rate or hours field
            // holding one quote of a quoted "1,250.00" was cut at its comma, and stops naming that number.
            RefuseCutNumber(ctx, 1, line, 61, field[61], {"hourlyrate", FieldNo(61)});
            for (int n = 63; n <= kV2Fields; ++n)
                RefuseCutNumber(ctx, 1, line, static_cast<size_t>(n), field[n],
                                {kV2HoursNames[n - 63], FieldNo(n)});
            for (int n = 1; n < kV2Fields; ++n) field[n] = Trim(UnquotedTextField(field[n]));
            // The misc amount is the rest of the line (from `from`): a comma there, once no quoted value cut
            // at its comma explains it, follows the line's last field.
            RefuseValuesInLastField(line, from, kV2Fields);
            field[kV2Fields] = Trim(UnquotedTextField(field[kV2Fields]));
            r.Employee_no = Value(field[3]);
            r.Department = Value(ctx.Checked("chkDept") ? field[54] : std::string());
            r.PayRate = Value(field[61]);
            // Only the texts "0" and "0.00" give no line; any other text, one that is no number included, is
            // written as it stands (an empty field gives a line that carries nothing, which the writer
            // drops).
            for (int n = 63; n <= 68; ++n) {
                const std::string& h = field[n];
                if (h == "0" || h == "0.00") continue;
                r.Employee_Name = Value(field[7] + ", " + field[5]);
                r.Hours = Value(h);
                r.Amount = Value("");
                try {
                    CategoryLine(ctx, rows[n - 63]);
                } catch (RunFailure& failure) {
                    // A value the import line refuses is named by its heading, as the stops above name it.
                    NameRefused(failure, "the hours", {kV2HoursNames[n - 63], FieldNo(n)});
                    NameRefused(failure, "the pay rate", {"hourlyrate", FieldNo(61)});
                    throw;
                }
            }
        },
        CountAt::Never);
}

// ---- QSRsoft-DiZediduv ----
void DiZediduvBranch(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    st.TCcount = 0;
    OpenRunFiles(ctx);
    // The rules take line feeds out of the branch: a line break typed into it is read there, one in any
    // other value stops the run.
    KeepBreaksInFirstField(ctx, 1);
    Value reg, ot, hol, miscH, miscD;
    std::string ssn;
    std::vector<Into> targets{&r.Branch, Skip, Skip, Skip, &ssn,   &r.Employee_Name,
                              &reg,      &ot,  &hol, Skip, &miscH, &miscD};
    targets.resize(20, Skip);
    bool heading = false;
    StopOnFailure(ctx, PlaceOf(ctx, 1), [&] {
        heading = ReadRecordOverLines(ctx, 1, std::vector<Into>(20, Skip)) == ReadResult::Record;
        RefuseBreaksBeyond(ctx, 1, 0);
    });
    if (!heading) return;
    const RowBoxes rows[] = {Row(ctx, "Reg"), Row(ctx, "OT"), Row(ctx, "Hol"), Row(ctx, "Misc"),
                             Row(ctx, "Disb")};
    // The values tested, by their field and the export's heading.
    static constexpr NamedField kValues[] = {
        {7, "regularhrs"}, {8, "overtimehrs"}, {9, "holidayhrs"}, {11, "mischrs"}, {12, "miscamt"}};
    RecordPlaces places;
    ReadThenImport(
        ctx, 1,
        [&] {
            const ReadResult got = places.Read(ctx, 1, targets);
            RefuseBreaksBeyond(ctx, 1, LineFeedsIn(TextOf(r.Branch)));
            return got;
        },
        [&] {
            places.Import(kValues, [&] {
                st.TCcount += 1;
                r.SSN = Value(ssn);
                r.Branch = Value(Replace(TextOf(r.Branch), "\n", ""));
                const Value* values[] = {&reg, &ot, &hol, &miscH, &miscD};
                for (int k = 0; k < 5; ++k) {
                    const std::string v = Trim(TextOf(*values[k]));
                    // A value of exactly 0 is not written; any other number is, 0.4 included. A text that is
                    // no number would be passed over by the numeric test: it stops the run, named.
                    if (!NonZero(Value(v), kValues[k].subject)) continue;
                    if (k == 4) {
                        r.Hours = Value("");
                        r.Amount = Value(v);
                    } else {
                        r.Amount = Value("");
                        r.Hours = Value(v);
                    }
                    CategoryLine(ctx, rows[k]);
                }
            });
        },
        CountAt::Never);
}

void BranchQsrSoft(RunContext& ctx) {
    QsrSoftBranch(ctx);
}
void BranchQsrSoftV2(RunContext& ctx) {
    QsrSoftV2Branch(ctx);
}
void BranchQsrSoftDiZediduv(RunContext& ctx) {
    DiZediduvBranch(ctx);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable QsrsoftBranches() {
    static const BranchEntry kBranches[] = {
        {"QsrSoft", BranchQsrSoft},
        {"QSRSoft v2", BranchQsrSoftV2},
        {"QSRsoft-DiZediduv", BranchQsrSoftDiZediduv},
    };
    return kBranches;
}

}  // namespace zentio
