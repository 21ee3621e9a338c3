// "Varevev Idude": a summary report exported as comma-separated lines (cost-centre path, employee number,
// first name, last name, total hours, amount). Every line whose first two characters are a number gives one
// amount line with E/D letter "M" and earning code "01"; headings, titles and empty lines are passed over.
// A converted line needs its five commas: one without them stops the run naming it rather than ending the
// conversion early as if the file were done.
#include <string>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"

namespace zentio {
namespace {

void BranchVarevevIdude(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    OutputRec& r = ctx.rec;
    std::string line;
    int64_t lineNo = 0;
    while (true) {
        ReadResult got = ReadResult::EndOfData;
        StopOnFailure(ctx, ReadPosition(ctx, 1), [&] { got = ReadLine(ctx, 1, line); });
        if (got != ReadResult::Record) break;
        ++lineNo;
        // Named by the line just read.
        StopOnFailure(ctx, "line " + std::to_string(lineNo) + " of " + st.INFile, [&] {
            std::erase(line, '"');
            if (!IsNumeric(line.substr(0, 2))) return;
            size_t commas[5];
            size_t at = 0;
            for (int k = 0; k < 5; ++k) {
                at = line.find(',', k == 0 ? 0 : at + 1);
                if (at == std::string::npos)
                    throw RunFailure("the line has " + std::to_string(k) +
                                     " of the 5 commas before its amount");
                commas[k] = at;
            }
            r.DorE = Value("M");
            r.Earning_Code = Value("01");
            r.Employee_no = Value(line.substr(commas[0] + 1, commas[1] - commas[0] - 1));
            r.Amount = Value(line.substr(commas[4] + 1));
            st.TCcount += 1;
            WriteOutputRec(ctx);
        });
    }
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable VarevevIdudeBranches() {
    static const BranchEntry kBranches[] = {
        {"Varevev Idude", BranchVarevevIdude},
    };
    return kBranches;
}

}  // namespace zentio
