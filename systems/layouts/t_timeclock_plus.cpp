// Layouts of the Timeclock Plus systems: every list text that begins with "Timeclock Plus".
// Sample lines that would show a person's name or number, an address or a business carry made-up values
// of the export's form.
#include "systems/layouts/tables.h"

namespace zentio {
namespace {

using namespace layout_steps;

// Defines one vendor's layout entries as compile-time constants and hands them out as a span of
// pointers. An entry joins a list text, an init name and a file pattern to two arrays declared
// just above it, the control steps and a few sample lines. The entries refer to those arrays
// instead of holding copies, so the arrays must stay at namespace scope and come first. An entry
// reaches callers only when its address stands in the array of LayoutsTTimeclockPlus.
constexpr LayoutStep kTimeclockPlusSteps[] = {
    Hide("cmdAssEcodes"), Hide("lblLocLook"),   Hide("cmdLookup"),     Hide("labLocNum"),
    Hide("LocNum"),       Show("lblEarnCode"),  Row("Reg", "REGHR"),   Row("OT", "OTHR"),
    Row("Dbl", "VACHR"),  Row("Tips", "SICHR"), Row("Sales", "HOLHR"), Row("Misc", "HOLOT"),
    Row("Disb", "BRVHR"), Row("Abs", "OJI")};
// The fifth field is the pay code that the steps name. Leading number 1101 has two lines, REGHR
// with 3200 and OTHR with 750, so one number's hours are spread over a line per code. The HOLHR
// line repeats its code in the fourth field, where the others have a number.
constexpr std::string_view kTimeclockPlusLines[] = {
    "4015,OMC,1,000,REGHR,3200,05/30/2004,06/05/2004", "4015,OMC,1,HOLHR,HOLHR,800,05/30/2004,06/05/2004",
    "1015,OMC,3,010,REGHR,4000,05/30/2004,06/05/2004", "1101,OMC,1,015,REGHR,3200,05/30/2004,06/05/2004",
    "1101,OMC,1,015,OTHR,750,05/30/2004,06/05/2004",
};
constexpr Layout kTimeclockPlus{"Timeclock Plus", "", "*.txt", kTimeclockPlusSteps, kTimeclockPlusLines};

// Row names do not tell the pay type here: Sales goes with Vac, Misc with WC and Disb with Sick.
constexpr LayoutStep kTimeclockPlusDarOraSteps[] = {
    Hide("cmdAssEcodes"), Hide("lblLocLook"),    Hide("cmdLookup"),      Hide("labLocNum"),
    Hide("LocNum"),       Show("lblEarnCode"),   Row("Reg", "Reg"),      Row("OT", "OT1"),
    Row("e16", "OT2"),    Row("Hol", "Hol"),     Row("Sales", "Vac"),    Row("Misc", "WC"),
    Row("Disb", "Sick"),  Row("Abs", "Funeral"), Row("e19", "jd"),       Row("e20", "loa"),
    Row("e21", "sus"),    Row("e22", "off"),     Row("e23", "unex off"), Row("e37", "nc off")};
// Neighbouring literals without a comma join, so the heading is one element although it is cut
// inside "Overtime 2". The last line has an empty name and SSN and cannot be tied to a person by
// itself.
constexpr std::string_view kTimeclockPlusDarOraLines[] = {
    "\"Export Code\",\"Full Name\",\"SSN\",\"Job Code\",\"Rate\",\"Reg\",\"Overtime 1\",\"Overtime "
    "2\",\"Track1\"",
    "\"\",\"Tessa Marlowe\",\"517224183\",\"20800\",18.61,80.00,0.00,0.00,0",
    "\"\",\"Abel Quintard\",\"604382957\",\"V\",21.18,4.00,0.00,0.00,0",
    "\"\",\"\",\"\",\"20200\",21.92,76.00,1.00,0.00,0",
};
// The init name spells the site differently from the list text, so a search for one does not find
// the other.
constexpr Layout kTimeclockPlusDarOra{"Timeclock Plus (Dar-Ora)", "initTimeclockPlusDorEdu", "*.txt",
                                      kTimeclockPlusDarOraSteps, kTimeclockPlusDarOraLines};

// The buttons are hidden before the mask is set.
constexpr LayoutStep kTimeclockPlusPelwickSteps[] = {Hide("cmdAssEcodes"), Hide("lblLocLook"),
                                                     Hide("cmdLookup"), Hide("labLocNum"), Hide("LocNum")};
// Read against the heading, the second line gives job code 20 and 8.00 regular hours.
constexpr std::string_view kTimeclockPlusPelwickLines[] = {
    "Number,Export Code,SSN,Job Code,Regular,Overtime #1,Overtime #2",
    "5,1,517224183,20,8.00,0.00,0.00",
};
constexpr Layout kTimeclockPlusPelwick{"Timeclock Plus Pelwick", "", "*.txt", kTimeclockPlusPelwickSteps,
                                       kTimeclockPlusPelwickLines};

// Close to kTimeclockPlusSteps, but Dbl goes with OT2 and VACHR has moved to AdjH. Copying the Dbl
// row from one list to the other would change which code it stands for.
constexpr LayoutStep kTimeclockPlusProV5_0Steps[] = {
    Hide("cmdAssEcodes"), Hide("lblLocLook"),   Hide("cmdLookup"),     Hide("labLocNum"),
    Hide("LocNum"),       Show("lblEarnCode"),  Row("Reg", "REGHR"),   Row("OT", "OTHR"),
    Row("Dbl", "OT2"),    Row("Tips", "SICHR"), Row("Sales", "HOLHR"), Row("Misc", "HOLOT"),
    Row("Disb", "BRVHR"), Row("Abs", "OJI"),    Row("AdjH", "VACHR")};
// The code is again the fifth field, but three decimal figures follow it: the SICHR line has 17.5,
// 3.25 and 0.00.
constexpr std::string_view kTimeclockPlusProV5_0Lines[] = {
    "13101,\"MARLOWE T\",517224183,\"\",OTHR,6.00,0.00,0.00,0,0,0",
    "14101,\"MARLOWE T\",517224183,\"\",SICHR,17.5,3.25,0.00,0,0,0",
    "15107,\"QUINTARD A\",604382957,\"\",REGHR,40.00,4.25,0.00,0,0,0",
    "17105,\"OAKES L\",731605248,\"\",HOLHR,21.50,0.00,0.00,6,0,0",
    "18105,\"OAKES L\",731605248,\"\",VACHR,8.00,0.00,0.00,0,0,0",
};
constexpr Layout kTimeclockPlusProV5_0{"Timeclock Plus Pro v5.0", "", "*.txt", kTimeclockPlusProV5_0Steps,
                                       kTimeclockPlusProV5_0Lines};

constexpr LayoutStep kTimeclockPlusProV5_0_2_189Steps[] = {
    Hide("lblLocLook"), Hide("cmdLookup"), Hide("labLocNum"), Hide("LocNum"), Hide("cmdAssEcodes")};
// The SSN is quoted and padded with three blanks to twelve characters, so it needs trimming before
// a comparison. The closing comma leaves an empty eighth field.
constexpr std::string_view kTimeclockPlusProV5_0_2_189Lines[] = {
    "71189,\"\",\"517224183   \",E01,40.00,0.00,0.00,",
    "9858700,\"\",\"517224183   \",E02,40.00,2.00,0.00,",
    "90180,\"\",\"517224183   \",E02,40.00,0.50,0.00,",
    "82897,\"\",\"517224183   \",E01,40.00,0.00,0.00,",
};
constexpr Layout kTimeclockPlusProV5_0_2_189{"Timeclock Plus Pro v5.0.2.189", "", "*.dat",
                                             kTimeclockPlusProV5_0_2_189Steps,
                                             kTimeclockPlusProV5_0_2_189Lines};

// OT, Dbl and Tips use HiddenRow, while Sales and Disb take the codes Private and Request, which
// occur in the samples.
constexpr LayoutStep kTimeclockPlusV4_2Steps[] = {
    Hide("lblLocLook"),    Hide("cmdLookup"),       Hide("labLocNum"),         Hide("LocNum"),
    Hide("cmdAssEcodes"),  Hide("chkDiv"),          Show("lblEarnCode"),       Row("Reg", "Reg"),
    HiddenRow("OT", "OT"), HiddenRow("Dbl", "Dbl"), HiddenRow("Tips", "Tips"), Row("Sales", "Private"),
    Row("Disb", "Request")};
// Names stand in single quotes and contain a comma. Cutting the first line at each comma gives six
// pieces, not five, and moves Reg from the fourth place to the fifth.
constexpr std::string_view kTimeclockPlusV4_2Lines[] = {
    "140043,'Marlowe, Tessa',,Reg,8",
    "130120,'Quintard, Abel',,Private,2",
    "368,'Oakes, Lena',,Request,3",
};
constexpr Layout kTimeclockPlusV4_2{"Timeclock Plus v4.2", "initTimeclockPlusV42", "*.csv",
                                    kTimeclockPlusV4_2Steps, kTimeclockPlusV4_2Lines};

// The location number box is offered as the department.
constexpr LayoutStep kTimeclockPlusV4_2_2_206Steps[] = {
    Hide("cmdAssEcodes"), Hide("lblLocLook"), Hide("cmdLookup"),
    Hide("labLocNum"),    Hide("LocNum"),     Caption("labLocNum", "Department"),
    Show("labLocNum"),    Show("LocNum"),     Show("lblEarnCode"),
    Row("Reg", "Reg"),    Row("OT", "OT"),    Row("e29", "S"),
    Row("e30", "P"),      Row("e31", "H"),    Row("e32", "J"),
    Row("e33", "N"),      Row("e34", "D"),    Row("e35", "19"),
    Row("e36", "A"),      Row("e37", "F")};
// "Hours 3 Code" occurs four times in the heading, so position and not name tells the pairs apart.
// In the first data line P,10 fills columns 11 and 12 and S,10 columns 13 and 14, which belong to
// rows e30 and e29.
constexpr std::string_view kTimeclockPlusV4_2_2_206Lines[] = {
    "Co Code,Batch Id,File #,Pay #,Shift,Rate Code,Tax Frequency,Special Action,Reg Hours,O/T Hours,"
    "Hours 3 Code,Hours 3 Amount,Hours 3 Code,Hours 3 Amount,Hours 3 Code,Hours 3 Amount,Hours 3 "
    "Code,Hours 3 Amount,Hours 4 Code,Hours 4 Amount,Hours 4 Code,Hours 4 Amount,Hours 4 Code,Hours "
    "4 Amount,Hours 4 Code,Hours 4 Amount,Reg Earnings,O/T Earnings,Earnings 3 Code,Earnings 3 "
    "Amount,Earnings 3 Code,Earnings 3 Amount,Earnings 3 Code,Earnings 3 Amount,Earnings 3 Code,"
    "Earnings 3 Amount,Earnings 4 Code,Earnings 4 Amount,Earnings 4 Code,Earnings 4 Amount,Earnings "
    "4 Code,Earnings 4 Amount,Earnings 4 Code,Earnings 4 Amount,Earnings 5 Code,Earnings 5 Amount,"
    "Memo Code,Memo Amount,Repl Ded Code,Repl Ded Amount,Adjust Ded Code,Adjust Ded Amount,",
    "AR0,80,3814,1,,,,,,,P,10,S,10,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,",
    "AR0,80,3846,1,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,A,51.07,,,,,",
};
constexpr Layout kTimeclockPlusV4_2_2_206{"Timeclock Plus v4.2.2.206", "initTCPlusV422206", "*.csv",
                                          kTimeclockPlusV4_2_2_206Steps, kTimeclockPlusV4_2_2_206Lines};

}  // namespace

std::span<const Layout* const> LayoutsTTimeclockPlus() {
    // Static storage is required because the returned span points into this array; as a plain
    // local it would be gone after the return.
    static constexpr const Layout* kAll[] = {
        &kTimeclockPlus,          &kTimeclockPlusDarOra,        &kTimeclockPlusPelwick,
        &kTimeclockPlusProV5_0,   &kTimeclockPlusProV5_0_2_189, &kTimeclockPlusV4_2,
        &kTimeclockPlusV4_2_2_206};
    return kAll;
}

}  // namespace zentio
