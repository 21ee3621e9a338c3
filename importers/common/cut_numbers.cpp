/*
 * Stops the run on a number field that a cut at every comma tore out of its quotes, told by an odd
 * count of double quotes.
 */
#include "importers/common/cut_numbers.h"

#include <algorithm>

#include "conversion/run_context.h"

namespace zentio {

void RefuseCutQuotedNumber(std::string_view field, std::string_view what) {
    if (std::count(field.begin(), field.end(), '"') % 2 == 0) return;
    throw RunFailure(
        std::string(what) + " \"" + std::string(field) +
        "\" is a quoted number cut at its comma (a thousands separator): write the number without "
        "it");
}

}  // namespace zentio
