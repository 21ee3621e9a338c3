// "Sage (Mas90)": one comma-separated record of 32 values per time entry, no heading record. The import file
// gets one line per employee, pay code and pay rate, with the hours of the employee's entries added up.
//
// The branch reads the records and sums one employee's entries while that employee's records follow one
// another; at each change of employee (and at the end of the data) SAGEMAS90 turns the collected entries into
// lines through a fixed table of pay codes. A code the table does not hold goes to the run's exception file.
// An employee whose records are interrupted by another employee's gets a second set of lines.
//
// A record is the next 32 values wherever the lines break, so a record written over two lines is one record;
// a line holding values after a record's 32nd would shift every record after it and stops the run, as does
// data that ends inside a record or hours that are neither blank nor a number. Employee numbers and pay rates
// are kept and compared as the export wrote them ("0105" and "18.50" stay so).
#include <array>
#include <charconv>
#include <string_view>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "importers/common/record_places.h"
#include "importers/reader_tables.h"

namespace zentio {
namespace {

// The record's values that the conversion uses; the others are read and dropped. The pay codes are codes,
// so they are kept as typed ("01" stays "01").
struct SageFields {
    Value SAGEHours, SageEmpNum, SagePayRate;
    std::string SageCode, SAGECode2;
};

// One employee's sum for one pay code and pay rate.
struct SageEntry {
    std::string EmpNum;
    std::string Rate;
    std::string HoursSum;  // the summed hours in their shortest decimal form
    std::string Code;
    RecordPlaces
        places;  // where the record that started it stands (Kept), named when its line cannot be written
};

// The values a stop names, by their field (there is no heading).
constexpr NamedField kSageValues[] = {{7, "the hours"}, {12, "the employee number"}, {30, "the pay rate"}};

// Pay codes and the rows they go to. The window's captions of rows 15 to 17 read "ID", "JU" and "ML" and row
// 29's "OCTO"; the codes go where this table sends them ("ID" to Sales, nothing to rows 17 and 28).
struct SageCodeRow {
    std::string_view code;
    std::string_view row;
};
constexpr SageCodeRow kSageCodes[] = {
    {"01", "Reg"},   {"BR", "OT"},   {"BS", "Dbl"},  {"PI", "Tips"}, {"CL", "Sales"},
    {"ID", "Sales"}, {"EB", "Hol"},  {"FC", "Misc"}, {"FM", "Disb"}, {"JU", "15"},
    {"ML", "16"},    {"OT", "18"},   {"P", "19"},    {"QA", "20"},   {"RH", "21"},
    {"RR", "22"},    {"SB", "23"},   {"SV", "24"},   {"TM", "25"},   {"TW", "26"},
    {"TX", "27"},    {"0CTO", "29"}, {"FMLA", "30"}, {"BERE", "31"}, {"MILI", "32"},
};

// Leave codes in characters 3 to 6 of the second code replace the pay code.
constexpr std::string_view kLeaveCodes[] = {"0CTO", "FMLA", "BERE", "MILI"};

void HideStatus(RunContext& ctx) {
    Control& status = ctx.window["lblStatus"];
    status.caption.clear();
    status.visible = false;
}

// One employee's entries, turned into import lines. A line that cannot be written (a pay rate the import line
// cannot carry) stops the run naming the value in the record that started its entry.
void SAGEMAS90(RunContext& ctx, const std::vector<SageEntry>& entries) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    const bool payRate = ctx.Checked("chkPayRate");
    for (const SageEntry& e : entries) {
        r.Employee_no = Value(e.EmpNum);
        if (payRate) r.PayRate = Value(e.Rate);
        r.Hours = Value(e.HoursSum);
        if (e.Code.empty()) continue;
        const SageCodeRow* hit = nullptr;
        for (const SageCodeRow& c : kSageCodes)
            if (c.code == e.Code) hit = &c;
        try {
            if (hit)
                CategoryLine(ctx, hit->row);
            else
                WriteExceptionRec(ctx, Value(e.Code));
        } catch (const std::exception& ex) {
            HideStatus(ctx);
            RunFailure failure = FailureOf(ex);
            e.places.Place(failure, kSageValues);
            StopRun(ctx, failure, PlaceOf(ctx, 1, e.places.Line()));
        }
    }
}

// The sums of the current employee: the entries stored so far and the pending one, which collects the
// records while their code and pay rate stay the same.
class SageSums {
  public:
    explicit SageSums(RunContext& ctx) : ctx_(ctx) {}

    // The record read last, whose fields stand at `places`.
    void Add(const SageFields& f, double hours, const RecordPlaces& places) {
        places_ = &places;
        const std::string emp = f.SageEmpNum.Text(), rate = f.SagePayRate.Text();
        if (!seen_) Start(emp, rate, f.SageCode, 0);
        if (emp != pending_.EmpNum) {
            Flush();
            Start(emp, rate, f.SageCode, 0);
        }
        if (f.SageCode == pending_.Code && rate == pending_.Rate) {
            pendingHours_ += hours;
            return;
        }
        for (SageEntry& e : stored_) {
            if (e.Code == f.SageCode && e.Rate == rate) {
                e.HoursSum = NumberText(CDbl(e.HoursSum) + hours);
                return;
            }
        }
        Store();
        Start(emp, rate, f.SageCode, hours);
    }

    // Hands the employee's entries to the importer and starts again.
    void Flush() {
        Store();
        SAGEMAS90(ctx_, stored_);
        stored_.clear();
    }

  private:
    void Start(const std::string& emp, const std::string& rate, const std::string& code, double hours) {
        seen_ = true;
        pending_ = {emp, rate, {}, code, places_->Kept()};
        pendingHours_ = hours;
    }
    void Store() {
        pending_.HoursSum = NumberText(pendingHours_);
        stored_.push_back(pending_);
    }

    RunContext& ctx_;
    const RecordPlaces* places_ = nullptr;  // the record being added
    bool seen_ = false;
    SageEntry pending_;
    double pendingHours_ = 0;
    std::vector<SageEntry> stored_;  // no limit on one employee's entries
};

void BranchSageMas90(RunContext& ctx) {
    OpenRunFiles(ctx);
    SageFields& f = ctx.state.Fields<SageFields>();
    std::array<Into, 32> record;
    record.fill(Skip);
    record[6] = &f.SAGEHours;
    record[9] = &f.SageCode;
    record[11] = Into::Text(&f.SageEmpNum);
    record[14] = &f.SAGECode2;
    record[29] = Into::Text(&f.SagePayRate);

    SageSums sums(ctx);
    RecordPlaces places;
    // The status shown for every record, its number written in place.
    constexpr std::string_view kStatus = "Processing line - ";
    std::array<char, kStatus.size() + 20> status{};
    kStatus.copy(status.data(), kStatus.size());
    for (int64_t n = 1;; ++n) {
        const char* end = std::to_chars(status.data() + kStatus.size(), status.data() + status.size(), n).ptr;
        StatusText(ctx, std::string_view(status.data(), static_cast<size_t>(end - status.data())));
        const int64_t line = ctx.files.LineNumber(1);
        try {
            if (places.Read(ctx, 1, record) == ReadResult::EndOfData) break;
            ctx.state.TCcount += 1;
            places.Import(kSageValues, [&] {
                // Before the sums and the grouping by pay rate: a value no line can carry stops the record.
                RequireNoLineBreaker(f.SAGEHours, kSageValues[0].subject);
                RequireNoLineBreaker(f.SagePayRate, kSageValues[2].subject);
                const double hours = NumberOf(f.SAGEHours, kSageValues[0].subject);
                const std::string leave = Mid(f.SAGECode2, 3, 4);
                for (std::string_view code : kLeaveCodes)
                    if (leave == code) f.SageCode = leave;
                sums.Add(f, hours, places);
            });
        } catch (const std::exception& e) {
            // The entries collected before the record go out first, then the run stops there.
            try {
                sums.Flush();
            } catch (const std::exception&) {
            }
            HideStatus(ctx);
            StopRun(ctx, e, PlaceOf(ctx, 1, line));
        }
    }
    sums.Flush();
    HideStatus(ctx);
}

constexpr BranchEntry kBranches[] = {
    {"Sage (Mas90)", BranchSageMas90},
};

}  // namespace

BranchTable SageMas90Branches() {
    return kBranches;
}

void SageMas90ExceptionLine(RunContext& ctx, const Value& value, const Value&, const Value&,
                            std::string& fileName, std::string& line) {
    const OutputRec& r = ctx.rec;
    fileName = "Zentio_Exception_" + Trim(ctx.Text("CoNum")) + ".txt";
    line = "Sage Mas90 code '" + value.Text() + "' not found.\t\tEmp_no: " + AuditEmpNo(r.Employee_no) +
           " Hours: " + r.Hours.Text() + "  not written.";
}

}  // namespace zentio
