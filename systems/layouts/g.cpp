// Layouts of the systems whose list text begins with "G".
// Sample lines that would show a person's name or number, an address or a business carry made-up values
// of the export's form.
#include "systems/layouts/tables.h"

namespace zentio {
namespace {

using namespace layout_steps;

// Describes the payroll exports whose list text starts with G as constants: screen steps, sample
// lines, and a Layout that ties both to a list text and a file pattern. LayoutsG hands out
// pointers to those layouts as a span. The constants sit in an anonymous namespace, so a layout
// missing from that table cannot be reached from other files.
constexpr LayoutStep kGenerationsSteps[] = {Hide("lblLocLook"),   Hide("cmdLookup"),
                                            Hide("labLocNum"),    Hide("LocNum"),
                                            Hide("cmdAssEcodes"), Caption("chkDept", "Use Payroll Item Name"),
                                            Show("chkDept")};
// Adjacent literals join into one string, so a comma, not the end of a source line, ends a sample;
// dropping one would merge two samples without a compile error. The figures agree with each other:
// 02:00 PM to 10:00 PM is 8 units, and 8 times 14 gives the 112 under AmountToPay.
constexpr std::string_view kGenerationsLines[] = {
    "AgencyID,AgencyName,SSN,Payroll ID,Last Name,First Name,Start Date,Start Time,EndDate,End Time,"
    "Total Units,RateofPay,Payroll Item Name,AmountToPay,Pay Code,Pay Type,Class,",
    "E751, Brightside Home Care,,3, Quill, Mara, 06/01/2008, 02:00 PM, 06/01/2008, 10:00 PM,8,14, "
    "CNA WK,112,95, REG, ,",
    "E751, Brightside Home Care,,7, Reyburn, Tomas, 06/01/2008, 02:30 PM, 06/01/2008, 09:00 PM,6.5,"
    "14, CNA WK,91,95, REG, ,",
};
constexpr Layout kGenerations{"Generations", "InitGenerations", "*.csv", kGenerationsSteps,
                              kGenerationsLines};

// Leaves chkDept alone, whereas the Generations steps retitle and show it. The sample text is the
// same for both but held in two arrays, so an edit to one does not reach the other.
constexpr LayoutStep kGenerationsXRefSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"), Hide("labLocNum"),
                                                Hide("LocNum"), Hide("cmdAssEcodes")};
constexpr std::string_view kGenerationsXRefLines[] = {
    "AgencyID,AgencyName,SSN,Payroll ID,Last Name,First Name,Start Date,Start Time,EndDate,End Time,"
    "Total Units,RateofPay,Payroll Item Name,AmountToPay,Pay Code,Pay Type,Class,",
    "E751, Brightside Home Care,,3, Quill, Mara, 06/01/2008, 02:00 PM, 06/01/2008, 10:00 PM,8,14, "
    "CNA WK,112,95, REG, ,",
    "E751, Brightside Home Care,,7, Reyburn, Tomas, 06/01/2008, 02:30 PM, 06/01/2008, 09:00 PM,6.5,"
    "14, CNA WK,91,95, REG, ,",
};
constexpr Layout kGenerationsXRef{"Generations (xRef)", "initGenerationsXREF", "*.csv", kGenerationsXRefSteps,
                                  kGenerationsXRefLines};

constexpr LayoutStep kGradienceSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"), Hide("labLocNum"),
                                          Hide("LocNum"), Hide("cmdAssEcodes")};
// Columns are set by position, without a heading line: a five-letter surname is followed by five
// blanks and a seven-letter one by three, so the first name starts at the same place. Trimming
// blanks at the seams between literals would shift everything behind them.
constexpr std::string_view kGradienceLines[] = {
    "  1034           Quill     Mara                   E S            15.03                     "
    "1                                                                                               "
    "                 900112233",
    "  1036           Reyburn   Tomas                  E R            40.00                     "
    "1                                                                                               "
    "                 900445566",
};
constexpr Layout kGradience{"Gradience", "initGradience", "*.txt", kGradienceSteps, kGradienceLines};

constexpr LayoutStep kGreatPlainsSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"), Hide("labLocNum"),
                                            Hide("LocNum"), Hide("cmdAssEcodes")};
// The last line is four characters shorter because its first amount, .000000, takes 8 columns
// where 18.730000 or 1.050000 takes 12; 143 less 4 gives 139.
constexpr std::string_view kGreatPlainsLines[] = {
    "900112233       HOURLY  2010-07-11 00:00:00.000 2010-07-24 00:00:00.000 "
    "18.730000   19.05000    .000000 .000000 RDMETT  TOWERP  VT  VT  INSTRU ",  // 143 characters
    "900445566       OVERTI  2010-07-11 00:00:00.000 2010-07-24 00:00:00.000 "
    "1.050000    24.54000    .000000 .000000 RDMETT  TOWERP  VT  VT  INSTRU ",  // 143 characters
    "900778899       HOURLY  2010-07-11 00:00:00.000 2010-07-24 00:00:00.000 "
    "1.470000    15.45000    .000000 .000000 LOG     TOWERP  VT  VT  INSTRU ",  // 143 characters
    "900223344       CAFESL  2010-07-11 00:00:00.000 2010-07-24 00:00:00.000 "
    ".000000 380.77000   .000000 .000000 MKT     MKTCOD  VT  VT  CLERIC ",  // 139 characters
};
constexpr Layout kGreatPlains{"Great Plains", "initGreatPlains", "*.csv", kGreatPlainsSteps,
                              kGreatPlainsLines};

}  // namespace

std::span<const Layout* const> LayoutsG() {
    // Static storage is needed because the returned span only points at this array; an automatic
    // array would be gone once the function returns. The entries run in list text order.
    static constexpr const Layout* kAll[] = {&kGenerations, &kGenerationsXRef, &kGradience, &kGreatPlains};
    return kAll;
}

}  // namespace zentio
