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
constexpr std::string_view kYellowDogLines[] = {
    "Employee    Regular Hours   Overtime Hours  Double Time Hours   PTO Hours",
    "Mara Quill  80  4.08    0   0   ",      // 32 characters
    "Tomas Reyburn   66.92   0   0   0   ",  // 36 characters
    "Lena Ostrander  75.45   0   0   0   ",  // 36 characters
};
constexpr Layout kYellowDog{"Yellow Dog", "InitYellowDog", "*.txt", kYellowDogSteps, kYellowDogLines};

}  // namespace

std::span<const Layout* const> LayoutsY() {
    static constexpr const Layout* kAll[] = {&kYellowDog};
    return kAll;
}

}  // namespace zentio
