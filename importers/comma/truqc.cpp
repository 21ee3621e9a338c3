// "TruQC": a construction time-sheet export, comma-separated, one heading line of 24 columns. Several columns
// come either as one text or as a number followed by a name in the next field (job, location, pay group,
// comp code), so a record's field count varies and the reader decides from the values already read how many
// fields belong to it. The pay type arrives as its number and its name ("- Regular", "- Overtime"); only
// regular and overtime hours are converted, to rows Reg and OT; other pay types are left out.
// A record's fields are read wherever the lines break; its last field (Subsistence) must end its line, since
// a line holding fields after it would shift every record after it (the run stops naming the line).
#include <array>
#include <string>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"

namespace zentio {
namespace {

struct TruQcFields {
    Value EmpNo, Last, First, Date, Day, b1, b2, Job, JobNum, b3, LocNum, Location, Certified, PhaseCode,
        CostCodeNum, CostCode, PayTypeNum, PayType, PayGroup, PayGroupNum, PayRate, Hours, b4, b5,
        CompCodeNum, CompCode, b6, b7, Subsistence;
    std::string Comment;
};

bool Empty(const Value& v) {
    return TextOf(v).empty();
}

// One record by the export's rules. The end of the data before a record's first field ends the input; the
// end of the data inside a record stops the run, so a cut-off last record is never passed over quietly.
ReadResult ReadTruQcRecord(RunContext& ctx, TruQcFields& f, bool firstRecord) {
    if (ReadRecordPart(ctx, 1, {&f.EmpNo}) == ReadResult::EndOfData) return ReadResult::EndOfData;
    const int64_t firstLine = ctx.files.LastReadLine(1);
    // Field by field, so a cut-off record is reported with the number of fields it has.
    size_t fields = 1;
    auto more = [&](std::initializer_list<Into> targets) {
        const size_t got = ReadEachField(ctx, 1, std::span<const Into>(targets.begin(), targets.size()));
        fields += got;
        if (got < targets.size())
            throw RunFailure(Fault::CutShort)
                .Subject("field " + std::to_string(fields) + " of a record")
                .Expected("its last column (Subsistence)")
                .OnLine(ctx.files.LastReadLine(1));
    };
    more({&f.Last, &f.First, &f.Comment});
    if (firstRecord) {
        if (!f.Comment.empty() && f.Comment.front() == '"') more({&f.Comment});
    } else {
        const std::string first = TextOf(f.First);
        if (!first.empty() && first.back() == ' ') more({&f.Comment, &f.Comment});
    }
    more({&f.Date, &f.Day, &f.b1, &f.b2, &f.Job});
    if (IsNumeric(f.Job)) {
        f.JobNum = f.Job;
        more({&f.Job});
    }
    more({&f.b3, &f.LocNum});
    if (Empty(f.LocNum)) {
        f.Location = f.LocNum;
        more({&f.Certified, &f.PhaseCode, &f.CostCodeNum, &f.CostCode, &f.PayTypeNum, &f.PayType});
    } else {
        more({&f.Location, &f.Certified, &f.PhaseCode, &f.CostCodeNum, &f.CostCode, &f.PayTypeNum,
              &f.PayType});
    }
    more({&f.PayGroup});
    if (!Empty(f.PayGroup) && IsNumeric(f.PayGroup)) {
        f.PayGroupNum = f.PayGroup;
        more({&f.PayGroup});
    }
    more({&f.PayRate, &f.Hours, &f.b4, &f.b5, &f.CompCodeNum});
    if (Empty(f.CompCodeNum)) {
        f.CompCode = f.CompCodeNum;
        more({&f.b6, &f.b7, &f.Subsistence});
    } else {
        more({&f.CompCode, &f.b6, &f.b7, &f.Subsistence});
    }
    // A line going on after the last column would shift every later record.
    EndRecord(ctx, 1, fields, firstLine);
    return ReadResult::Record;
}

void TruQC(RunContext& ctx, const TruQcFields& f, const RowBoxes& reg, const RowBoxes& ot) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(Format(f.EmpNo, "00000"));
    r.Employee_Name = Value(TextOf(f.Last) + ", " + TextOf(f.First));
    r.Hours = f.Hours;
    const std::string payType = TextOf(f.PayType);
    const RowBoxes* row = payType == "- Regular" ? &reg : payType == "- Overtime" ? &ot : nullptr;
    if (row == nullptr) return;
    r.DorE = Value(row->ed->text);
    r.Earning_Code = Value(row->code->text);
    WriteOutputRec(ctx);
}

void BranchTruQC(RunContext& ctx) {
    OpenRunFiles(ctx);
    TruQcFields& f = ctx.state.Fields<TruQcFields>();
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT");
    // The heading names the columns; its values are not used.
    const std::array<Into, 24> heading = {&f.EmpNo,    &f.Last,      &f.First,     &f.Comment,    &f.Date,
                                          &f.Day,      &f.b1,        &f.b2,        &f.Job,        &f.b3,
                                          &f.Location, &f.Certified, &f.PhaseCode, &f.CostCode,   &f.PayType,
                                          &f.PayGroup, &f.PayRate,   &f.Hours,     &f.b4,         &f.b5,
                                          &f.CompCode, &f.b6,        &f.b7,        &f.Subsistence};
    StopOnFailure(ctx, PlaceOf(ctx, 1), [&] { ReadRecordOverLines(ctx, 1, heading); });
    bool first = true;
    ImportThenRead(
        ctx, 1,
        [&] {
            const ReadResult got = ReadTruQcRecord(ctx, f, first);
            first = false;
            return got;
        },
        [&] { TruQC(ctx, f, reg, ot); });
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable TruqcBranches() {
    static const BranchEntry kBranches[] = {
        {"TruQC", BranchTruQC},
    };
    return kBranches;
}

}  // namespace zentio
