// Layouts of the systems whose list text begins with "I".
// Sample lines that would show a person's name or number, an address or a business carry made-up values
// of the export's form.
#include "systems/layouts/tables.h"

namespace zentio {
namespace {

using namespace layout_steps;

// Describes the exports whose list text starts with I: for each one, steps that arrange the
// screen's controls, sample lines of the file, and a Layout that binds the two to a list text and
// file pattern. Steps are listed in the order they take effect, which matters where two of them
// touch the same row. LayoutsI returns the layouts as a span of pointers to constants that live
// for the whole run.
constexpr LayoutStep kIbmCognosV10_2Steps[] = {
    Hide("lblLocLook"),        Hide("cmdLookup"),   Hide("labLocNum"),       Hide("LocNum"),
    Hide("cmdAssEcodes"),      Show("lblEarnCode"), HiddenRow("Reg", "Reg"), HiddenRow("OT", "OT"),
    HiddenRow("Tips", "Tips"), Row("e15", "1"),     Row("e16", "65"),        Row("e17", "70"),
    Row("e18", "80"),          Row("e19", "95"),    Row("e20", "125"),       Row("e21", "205"),
    Row("e22", "206"),         Row("e23", "207"),   Row("e24", "208"),       Row("e25", "220"),
    Row("e29", "224"),         Row("e30", "226"),   Row("e31", "251"),       Row("e32", "254"),
    Row("e33", "367"),         Row("e34", "400"),   Row("e35", "401"),       Row("e37", "500"),
    Row("e38", "530"),         Row("e39", "603"),   Row("e40", "604")};
// The name is not quoted, so its comma adds a field when the line is split on commas: 25-Jun-17 is
// the 15th item, not the 14th. The source line is broken after 441.33 only for width; both
// literals form one sample.
constexpr std::string_view kIbmCognosV10_2Lines[] = {
    "122000,122030,43511,1,29257,21HA03,QUILL, MARA J,146,691,146,691,1,Rg,25-Jun-17,12.5,441.33,"
    "216558,",
};
constexpr Layout kIbmCognosV10_2{"IBM Cognos v10.2", "InitIBMCognosV102", "*.csv", kIbmCognosV10_2Steps,
                                 kIbmCognosV10_2Lines};

// The minimum-wage row is shown control by control, after its amount is preset.
constexpr LayoutStep kIhop8Steps[] = {Hide("cmdAssEcodes"),       Hide("lblLocLook"), Hide("cmdLookup"),
                                      Hide("labLocNum"),          Hide("LocNum"),     Show("lblEarnCode"),
                                      Text("txtMinWage", "5.85"), Show("txtMinWage"), Show("lblMinWage"),
                                      Row("Reg", "Reg"),          Row("OT", "OT"),    Row("Dbl", "MTG"),
                                      Row("WaitOT", "13"),        Row("Tips", "15")};
// Each employee has a detail line and a Total line with the same figures, so adding up both would
// count the hours twice. With the quoted name taken as one field, Reg Hours is the 11th field in
// either line. The first employee's amounts follow from the rate: 12.34 at 2.50 is 30.85, 56.78 at
// 2.50 is 141.95, and together they make 172.80. The empty string is a blank line between
// employees and must stay an element of its own.
constexpr std::string_view kIhop8Lines[] = {
    "Location,Employee,ID,Business Date,Clock In,Clock Out,ID,Job Code,LD,Rate $,Reg Hours,OT Hours,"
    "Total Hours,Reg $,OT $,Total $,Tip $,Server Sales $,Adjusted By,Adjusted Reason,Not Used,,1",
    "\"Marlowe, Tessa  - 000-00-0000\",1200 Harbor Blvd,1464,,,,123,SERVER,2000,2.50,12.34,56.78,"
    "69.12,30.85,141.95,172.80,90.09,1000.00,,,\"Marlowe, Tessa  - 000-00-00001200 Harbor "
    "Blvd000-00-0000\",1",
    "\"Marlowe, Tessa  - 000-00-0000\",,,\"Marlowe, Tessa  - 000-00-0000\",1200 Harbor Blvd,Total,"
    "1464,,,,12.34,56.78,69.12,30.85,141.95,172.80,90.09,1000.00,,,\"Marlowe, Tessa  - "
    "000-00-00001200 Harbor Blvd000-00-0000\",1",
    "",
    "\"Quintard, Abel  - 000-00-0000\",1200 Harbor Blvd,1464,,,,123,SERVER,2000,8.50,12.34,56.78,"
    "69.12,30.85,141.95,172.80,90.09,1000.00,,,\"Quintard, Abel  - 000-00-00001200 Harbor "
    "Blvd000-00-0000\",1",
    "\"Quintard, Abel  - 000-00-0000\",,,\"Quintard, Abel  - 000-00-0000\",1200 Harbor Blvd,Total,"
    "1464,,,,12.34,56.78,69.12,30.85,141.95,172.80,90.09,1000.00,,,\"Quintard, Abel  - "
    "000-00-00001200 Harbor Blvd000-00-0000\",1",
};
constexpr Layout kIhop8{"IHOP8", "", "*.csv", kIhop8Steps, kIhop8Lines};

// Both e15 and e16 read UVac, so the caption alone does not identify the row. The D is preset only
// in the DE boxes of rows e15 and Dbl, not in those of e16 and e17, and each preset comes after
// the row it belongs to.
constexpr LayoutStep kIlvaneSteps[] = {
    Hide("lblLocLook"), Hide("cmdLookup"),   Hide("labLocNum"),    Hide("LocNum"),       Hide("cmdAssEcodes"),
    Show("chkPayRate"), Row("Reg", "Reg"),   Row("OT", "OT"),      Row("Dbl", "UDues"),  Row("e15", "UVac"),
    Row("e16", "UVac"), Row("e17", "Sust."), Text("txt15DE", "D"), Text("txtDblDE", "D")};
// Both amounts in a line are the regular hours times 3.92: 24.5 gives 96.04 and 25 gives 98. The
// Temp Rate of 33 plays no part in them. Each data line has a value for all twelve headings.
constexpr std::string_view kIlvaneLines[] = {
    "Co Code,Batch Id,File #,Temp Rate,Reg Hours,O/T Hours,Hours 3 Code,Hours 3 Amount,Earnings 4 "
    "Code,Earnings 4 Amount,Adjust Ded Code,Adjust Ded Amount",
    "VSV,Field1,1195,33,24.5,0,D,0,U,96.04,U,96.04",
    "VSV,Field1,1514,33,4.5,0,D,0,U,17.64,U,17.64",
    "VSV,Field1,1548,33,25,0,D,0,U,98,U,98",
    "VSV,Field1,1720,33,5,0,D,0,U,19.6,U,19.6",
};
constexpr Layout kIlvane{"Ilvane", "initIlvane", "*.csv", kIlvaneSteps, kIlvaneLines};

// Besides the location controls this hides cmdKv8, lblOver and lblEarnCode, and it sets up no
// rows.
constexpr LayoutStep kInforFactorySteps[] = {Hide("cmdAssEcodes"), Hide("lblLocLook"), Hide("cmdLookup"),
                                             Hide("labLocNum"),    Hide("LocNum"),     Hide("cmdKv8"),
                                             Hide("lblOver"),      Hide("lblEarnCode")};
// Dates are month, day, year without separators: 10152017 can only be October 15, as there is no
// month 15. The hours code is a field of its own, E01 with 32.00 hours here.
constexpr std::string_view kInforFactoryLines[] = {
    "Emp#,Pay Period Start,Pay Period End,Hours Code,Hours",
    "189,10092017,10152017,E01,32.00",
};
constexpr Layout kInforFactory{"Infor Factory", "initInforF", "*.csv", kInforFactorySteps,
                               kInforFactoryLines};

// Only cmdAssEcodes is hidden; the location controls are not mentioned, so this layout leaves them
// as they are. The rows follow the order of the first seven names in the sample, with Sick on the
// Tips row, Hol on Sales, Vac on Misc and Salary on Disb.
constexpr LayoutStep kInfotronicsSteps[] = {Hide("cmdAssEcodes"), Show("lblEarnCode"), Row("Reg", "Reg"),
                                            Row("OT", "OT"),      Row("Dbl", "Dbl"),   Row("Tips", "Sick"),
                                            Row("Sales", "Hol"),  Row("Misc", "Vac"),  Row("Disb", "Salary")};
// The first line has no employee: it gives a number, two dates and the names of the hour columns.
// The employee line has no such names, so its figures can be read only by matching their order to
// that first line; the first one after the 60, 58.27, falls under REGULAR.
constexpr std::string_view kInfotronicsLines[] = {
    "0039,\"11/01/99\",\"11/15/99\",\"REGULAR\",\"OVERTIME\",\"DBL-TIME\",\"SICK\",\"HOLIDAY\","
    "\"VACATION\",\"SALARY\",\"PD08\",\"PD09\",\"PD10\",\"PD11\",\"PD12\",\"PD13\",\"PD14\",\"PD15\","
    "\"PD16\",\"PD17\",\"PD18\",\"PD19\",\"PD20\",\"PD21\",\"PD22\",\"PD23\",\"PD24\",\"PD25\","
    "\"PD26\",\"PD27\",\"PD28\",\"PD29\",\"PD30\"",
    "\"MARLOWE, TESSA              \",\"     1042\",60,58.27,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,"
    "0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,"
    "0.00,0.00",
};
constexpr Layout kInfotronics{"Infotronics", "", "*.csv", kInfotronicsSteps, kInfotronicsLines};

constexpr LayoutStep kInfotronics2Steps[] = {Hide("cmdAssEcodes"), Hide("lblLocLook"), Hide("cmdLookup"),
                                             Hide("labLocNum"), Hide("LocNum")};
// Fixed columns without separators: the rate 0012.630 runs straight into the pay name, which is
// padded to 11 characters, so REGULAR takes four blanks and WEEKEND3 three. There is one line for
// each kind of pay; employee 120551 has three, 24.00, 2.28 and 5.75, which make 32.03 hours.
constexpr std::string_view kInfotronics2Lines[] = {
    "120170      00020060325                0012.630WEEKEND3   0008.25",
    "120551      00020060325                0014.060REGULAR    0024.00",
    "120551      00020060325                0014.060WELLNESS   0002.28",
    "120551      00020060325                0014.060VACATION   0005.75",
    "120989      00020060325                0015.560WEEKEND2   0008.00",
};
constexpr Layout kInfotronics2{"Infotronics 2", "", "*.1T2", kInfotronics2Steps, kInfotronics2Lines};

// The Hol row comes third here although HOL is the sixth heading in the sample, so the order of
// the rows is not the order of the columns.
constexpr LayoutStep kInfotronicsAe1_0_3Steps[] = {
    Hide("cmdAssEcodes"), Hide("lblLocLook"), Hide("cmdLookup"),   Hide("labLocNum"),  Hide("LocNum"),
    Hide("cmdKv8"),       Hide("lblOver"),    Show("lblEarnCode"), Row("Reg", "Reg"),  Row("OT", "OT"),
    Row("Hol", "Hol"),    Row("Tips", "Vac"), Row("Sales", "Sal"), Row("Misc", "Jur"), Row("Disb", "Ber")};
// Quoting keeps the comma inside the name, so a data line has nine fields like the heading. JUR is
// written with four decimals and the other hour columns with two.
constexpr std::string_view kInfotronicsAe1_0_3Lines[] = {
    "\"Emp Name\",\"Regular\",\"Overtime\",\"Vac\",\"Sal\",\"HOL\",\"JUR\",\"Ber\",\"SSN\"",
    "\"Quill, Mara\",9.03,0.00,0.00,0.00,0.00,0.0000,0.00,900-12-3456",
    "\"Reyburn, Tomas\",76.80,0.00,0.00,0.00,0.00,0.0000,0.00,900-45-6789",
};
constexpr Layout kInfotronicsAe1_0_3{"Infotronics AE 1.0.3", "initInfotronicsAEv103", "*.csv",
                                     kInfotronicsAe1_0_3Steps, kInfotronicsAe1_0_3Lines};

// Sets up its rows without a step for lblEarnCode, which many of the layouts here show or hide.
// Two captions, 15 and 18, are numbers on rows e15 and e16, so a caption must not be taken for a
// row name.
constexpr LayoutStep kInsperitySteps[] = {
    Hide("lblLocLook"),   Hide("cmdLookup"),   Hide("labLocNum"),   Hide("LocNum"),
    Hide("cmdAssEcodes"), Row("Reg", "REG"),   Row("OT", "OT"),     Row("Hol", "HOL"),
    Row("Dbl", "DBL"),    Row("Sales", "VAC"), Row("Tips", "JURY"), Row("e15", "15"),
    Row("e16", "18"),     Row("e17", "BERV"),  Row("e18", "PT"),    Row("e19", "SVAC")};
// Hours and date run together in the last 16 characters: 00049.3020120910 is 00049.30 followed by
// 20120910. They can be parted only by width, eight characters each. The second employee has two
// lines, 5.40 under EOT00 and 8.00 under EVA00.
constexpr std::string_view kInsperityLines[] = {
    "100417   MARLOWE, TESSA J.        67                0ERE00       00049.3020120910",
    "100562   QUINTARD, ABEL           67                0EOT00       00005.4020120914",
    "100562   QUINTARD, ABEL           67                0EVA00       00008.0020120914",
    "100731   OAKES, LENA              67                0ERE00       00048.2020120910",
};
constexpr Layout kInsperity{"Insperity", "initInsperity", "*.txt", kInsperitySteps, kInsperityLines};

constexpr LayoutStep kInterlinkSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                          Hide("LocNum"),     Hide("cmdAssEcodes"), Row("Reg", "Reg"),
                                          Row("OT", "OT"),    Row("Misc", "GAS")};
// Twenty headings, and the data line keeps to them through empty fields: seven stand between the 0
// of Temp Rate and the workerid 26989 in the 14th place. Names are written without a comma, so
// they need no quotes.
constexpr std::string_view kInterlinkLines[] = {
    "CO Code,Batch ID,File #,Temp Dept,Reg hours,Temp Rate,O/T hours,Earnings 3 Code,Earnings 3 "
    "Amount,Adjust Ded Code,Adjust Ded Amount,Hours 3 Code,Hours 3 Amount,workerid,Client Fac Name,"
    "ScheduleStarttime,WorkerName,WorkersCompCode,scheduleserviceid,STATE",
    "1,20160527,517224183,,0.5,0,,,,,,,,26989,OAKES LENA,5/23/2016 11:25,Marlowe Tessa,,44020857,NH",
};
constexpr Layout kInterlink{"Interlink", "initInterlink", "*.csv", kInterlinkSteps, kInterlinkLines};

}  // namespace

std::span<const Layout* const> LayoutsI() {
    // Kept static so that the span stays valid after the return. A new layout has to be added to
    // this table as well as defined above.
    static constexpr const Layout* kAll[] = {&kIbmCognosV10_2,     &kIhop8,       &kIlvane,
                                             &kInforFactory,       &kInfotronics, &kInfotronics2,
                                             &kInfotronicsAe1_0_3, &kInsperity,   &kInterlink};
    return kAll;
}

}  // namespace zentio
