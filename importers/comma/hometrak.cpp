// "HomeTrak": the comma-separated export of a home-care scheduling system. One employee has many records
// per pay type and rate; the importer merges the records of one employee, rate and pay type into one total,
// writes one line per total at the place of its first record, then checks per employee the hours booked
// under pay types it does not know ("E02") against the Per Payroll Hours in txtMiscText. Every employee
// above that limit gets one line in the exception file "E02_Exception.txt".
//
// A record is 16 items: 1 employee number, 4 name ("Last- First"), 5 quantity, 11 alternative quantity,
// 14 pay rate, 16 pay type; the others are not used. The quantity is item 11 unless that is zero ("0" or
// "0.00"), then item 5. The first record is the heading; a repeated heading ("Emp Num" in item 1) is dropped.
//
// There is no limit on the number of records. Only the totals are kept, one per employee, rate and type.
// A record whose quantity or pay rate is not a number, whose employee number holds a control character, or
// that has hours but no employee number, stops the run naming the record before any line is written; so
// does an incomplete last record. A failure to write the exception file stops the run with a message.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/stop_words.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/keys.h"
#include "importers/reader_tables.h"

namespace zentio {
namespace {

// The items of one record that the importer uses, as read (text).
struct HomeTrakRecord {
    std::string empNum, name, item5, item11, rate, payType;
};

// One total: the employee, name, rate and type of its first record and the sum of its quantities.
struct HomeTrakGroup {
    std::string empNum, name, rate, payType;
    double total = 0;
    bool hasQuantity = false;  // a group whose records all lack a quantity writes nothing
    bool e02 = false;          // written under an unknown pay type
};

struct PayTypeRow {
    std::string_view payType, row;
};
constexpr PayTypeRow kPayTypes[] = {
    {"Regular", "Reg"},
    {"Overtime", "OT"},
    {"PTO", "Dbl"},
    {"Sick", "Sales"},
    {"Vacation", "Tips"},
    {"Holiday", "Hol"},
    {"Other", "Misc"},
    {"Mileage", "15"},
    {"Expenses", "16"},
    {"Errand Miles", "17"},
    {"Rate", "29"},
    {"Call Type Rate", "30"},
    {"Agency Call Type Rate", "31"},
    {"Agency Rate", "32"},
    {"Individual-Specific Rate", "33"},
};
constexpr std::string_view kUnknownTypeRow = "18";

// "Last- First" as "Last, First".
std::string ListName(std::string_view name) {
    return Replace(name, "- ", ", ");
}

class HomeTrakImport {
  public:
    explicit HomeTrakImport(RunContext& ctx) : ctx_(ctx) {}

    void Run(double limit) {
        Read();
        Write();
        Exceptions(limit);
        StatusText(ctx_, "Done!");
    }

  private:
    void Read() {
        HomeTrakRecord rec;
        const std::array<Into, 16> items = {&rec.empNum, Skip,      Skip, &rec.name,   &rec.item5,  Skip,
                                            Skip,        Skip,      Skip, Skip,        &rec.item11, Skip,
                                            Skip,        &rec.rate, Skip, &rec.payType};
        bool heading = false;
        StopOnFailure(ctx_, PlaceOf(ctx_, 1),
                      [&] { heading = ReadFields(ctx_, 1, items) == ReadResult::Record; });
        if (heading) {
            ReadThenImport(
                ctx_, 1, [&] { return ReadFields(ctx_, 1, items); }, [&] { Store(rec); }, CountAt::Never);
        }
        ctx_.files.Close(1);
    }

    // One record into its group; the group is opened by the first record of its employee, rate and type.
    void Store(const HomeTrakRecord& rec) {
        if (rec.empNum == "Emp Num") return;  // a repeated heading
        // The employee number keys the totals written once the input is read: one holding a control character
        // stops the run here, naming its record.
        RequireCarriableKey(rec.empNum);
        // An alternative quantity of zero, however the export writes it ("0", "0.00"), gives way to item 5.
        const std::string alternative = Trim(rec.item11);
        const bool alternativeZero = alternative == "0" || (IsNumeric(alternative) && CDbl(alternative) == 0);
        const std::string quantity = alternativeZero ? rec.item5 : alternative;
        const bool hasQuantity = !Trim(quantity).empty();
        // A stop names the item by the heading's column name, as the file holds it.
        if (hasQuantity && !IsNumeric(quantity))
            throw alternativeZero ? NotANumber({"Hours", FieldNo(5)}, rec.item5)
                                  : NotANumber({"Units", FieldNo(11)}, rec.item11);
        const std::string rate = Trim(rec.rate);
        if (!rate.empty() && !IsNumeric(rate)) throw NotANumber({"Pay Rate", FieldNo(14)}, rec.rate);
        const std::string emp = Trim(rec.empNum);
        if (hasQuantity && emp.empty())
            throw RunFailure(Fault::NotOfItsKind)
                .Named({"Emp Num", FieldNo(1)})
                .Value(rec.empNum)
                .Expected("an employee number")
                .Detail("the record has hours, which no line can carry without one");

        ctx_.state.TCcount += 1;
        StatusText(ctx_, "Reading line - " + std::to_string(ctx_.state.TCcount));

        std::string key = emp;
        key += '\x1f';
        key += rate;
        key += '\x1f';
        key += Trim(rec.payType);
        auto [it, added] = index_.try_emplace(std::move(key), groups_.size());
        if (added) groups_.push_back({rec.empNum, rec.name, rec.rate, rec.payType});
        HomeTrakGroup& g = groups_[it->second];
        if (hasQuantity) {
            // The total is kept as the shortest decimal text of the sum, as it always was.
            g.total = CDbl(NumberText(g.total + CDbl(quantity)));
            g.hasQuantity = true;
        }
    }

    void Write() {
        std::unordered_map<std::string_view, RowBoxes> rows;
        for (const PayTypeRow& p : kPayTypes) rows.emplace(p.payType, Row(ctx_, p.row));
        const RowBoxes unknown = Row(ctx_, kUnknownTypeRow);

        OutputRec& r = ctx_.rec;
        int64_t slot = 0;
        for (HomeTrakGroup& g : groups_) {
            ++slot;
            if (g.hasQuantity) {
                ResetRecord(ctx_);
                r.Employee_no = Value(g.empNum);
                r.Employee_Name = Value(ListName(g.name));
                r.PayRate = Trim(g.rate).empty() ? Value() : Value(Format(CDbl(g.rate), "0.00"));
                r.Hours = Value(Format(g.total, "0.00"));
                auto row = rows.find(g.payType);
                if (row == rows.end()) g.e02 = true;
                CategoryLine(ctx_, row == rows.end() ? unknown : row->second);
            }
            StatusText(ctx_, "Writing line - " + std::to_string(slot));
        }
    }

    // Each employee once, at the first of the employee's totals: the sum of the unknown-type totals, when it
    // is above the limit, goes to the exception file.
    void Exceptions(double limit) {
        std::unordered_map<std::string, double> e02;
        for (const HomeTrakGroup& g : groups_)
            if (g.hasQuantity && g.e02) e02[Trim(g.empNum)] += g.total;

        std::unordered_set<std::string> checked;
        OutputRec& r = ctx_.rec;
        int64_t slot = 0;
        for (const HomeTrakGroup& g : groups_) {
            ++slot;
            if (g.hasQuantity && checked.insert(Trim(g.empNum)).second) {
                auto sum = e02.find(Trim(g.empNum));
                const double hours = sum == e02.end() ? 0 : sum->second;
                if (limit < hours) {
                    r.Employee_no = Value(g.empNum);
                    r.Employee_Name = Value(ListName(g.name));
                    WriteExceptionRec(ctx_, Value(hours));
                }
            }
            StatusText(ctx_, "Writing exception - " + std::to_string(slot));
        }
    }

    RunContext& ctx_;
    std::vector<HomeTrakGroup> groups_;
    std::unordered_map<std::string, size_t> index_;
};

void BranchHomeTrak(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    st.TCcount = 0;
    const std::string& limit = ctx.Text("txtMiscText");
    if (!IsNumeric(limit)) {
        ctx.prompts.MsgBox("Please enter the Max Payroll Hours as a number", Buttons::Ok, kProgramTitle);
        LeaveDispatch(ctx, RunFailure(Fault::WindowValue)
                               .Subject("the Max Payroll Hours (the Per Payroll Hours box)")
                               .Value(limit)
                               .Expected("a number"));
    }
    HomeTrakImport(ctx).Run(CDbl(limit));
}

constexpr BranchEntry kBranches[] = {
    {"HomeTrak", BranchHomeTrak},
};

}  // namespace

BranchTable HomeTrakBranches() {
    return kBranches;
}

void HomeTrakExceptionLine(RunContext& ctx, const Value& value, const Value&, const Value&,
                           std::string& fileName, std::string& line) {
    const OutputRec& r = ctx.rec;
    fileName = "E02_Exception.txt";
    line = "Employee: " + r.Employee_no.Text() + " - " + r.Employee_Name.Text() +
           "\t E02 Hours: " + value.Text() + " exceeds the Per Payroll Hours.";
}

}  // namespace zentio
