// open_modes: prints, one line per system of the registry, how the run opens its input:
//   <list text> TAB text|byte|record|none TAB <record length, line end included; 0 when not in record mode>
//   TAB opening|<empty> ("opening": each fixed-length record opens with the line end of the line before)
//   TAB <the last position the reader reads of a record, worked out from its layout's fields (counted over
//   the record with a leading line end); 0 when not in record mode or for a record of values separated by
//   blanks> TAB <the number of values separated by blanks of such a record; 0 for any other>
//   TAB chain|<empty> ("chain": the record holds a chain of codes closed by a "z" code, where its line may
//   end) TAB <the first position of the field read that begins last: a line that reaches it holds every
//   field read; 0 where no position tells (not in record mode, values separated by blanks, a chain)>
// The truncation and mutated values checks read it to know which inputs are fixed-length records.
#include <cstdio>

#include "importers/registry.h"

int main() {
    using namespace zentio;
    for (const SystemEntry& s : Registry()) {
        const InputOpenMode m = s.open;
        const char* mode = !m.opened                    ? "none"
                           : m.mode == OpenMode::Record ? "record"
                           : m.mode == OpenMode::Text   ? "text"
                                                        : "byte";
        const char* opening = m.recordLineEnd == RecordLineEnd::First ? "opening" : "";
        const BranchEntry* branch = FindBranch(s);
        const RecordLayout* layout = m.mode == OpenMode::Record && branch ? branch->records : nullptr;
        std::printf("%.*s\t%s\t%d\t%s\t%zu\t%d\t%s\t%zu\n", static_cast<int>(s.text.size()), s.text.data(),
                    mode, m.recordLength, opening, layout ? layout->LastRead() : 0,
                    layout ? layout->blankSeparatedValues : 0, layout && layout->chainFrom > 0 ? "chain" : "",
                    layout ? layout->Whole().from : 0);
    }
    return 0;
}
