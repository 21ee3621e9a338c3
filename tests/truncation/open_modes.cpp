// open_modes: prints, one line per system of the registry, how the run opens its input:
//   <list text> TAB text|byte|record|none TAB <record length, line end included; 0 when not in record mode>
// The truncation check reads it to know which inputs are fixed-length records.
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
        std::printf("%.*s\t%s\t%d\n", static_cast<int>(s.text.size()), s.text.data(), mode, m.recordLength);
    }
    return 0;
}
