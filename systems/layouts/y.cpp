// Layouts of the systems whose list text begins with "Y".
// Sample lines that would show a person's name or number, an address or a business carry made-up values
// of the export's form.
#include "systems/layouts/tables.h"

namespace zentio {
namespace {

using namespace layout_steps;

constexpr LayoutStep kYellowDogSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                          Hide("LocNum"),     Hide("cmdAssEcodes"), Row("Reg", "Reg"),
                                          Row("OT", "OT"),    Row("Dbl", "Dbl"),    Row("Tips", "PTO")};
// The export writes a tab after every column, the last included (the heading's last column has none).
constexpr std::string_view kYellowDogLines[] = {
    "Employee\tRegular Hours\tOvertime Hours\tDouble Time Hours\tPTO Hours",
    "Mara Quill\t80\t4.08\t0\t0\t",
    "Tomas Reyburn\t66.92\t0\t0\t0\t",
    "Lena Ostrander\t75.45\t0\t0\t0\t",
};
constexpr Layout kYellowDog{"Yellow Dog", "InitYellowDog", "*.txt", kYellowDogSteps, kYellowDogLines};

}  // namespace

std::span<const Layout* const> LayoutsY() {
    static constexpr const Layout* kAll[] = {&kYellowDog};
    return kAll;
}

}  // namespace zentio
