// Layouts of the Aloha systems: every list text that begins with "Aloha".
// Sample lines that would show a person's name or number, an address or a business carry made-up values
// of the export's form.
#include "systems/layouts/tables.h"

namespace zentio {
namespace {

using namespace layout_steps;

// The CC-Tip caption sits on the Dbl row and Cash-Tip on the Tips row, and e15 to e17 carry the
// sales and gratuity columns. Code that handles Dbl as double time would therefore misread credit
// card tips in this layout.
constexpr LayoutStep kAlohaEnterpriseSteps[] = {
    Hide("lblLocLook"),      Hide("cmdLookup"),    Hide("labLocNum"),     Hide("LocNum"),
    Hide("cmdAssEcodes"),    Show("lblEarnCode"),  Show("chkPayRate"),    Value("chkPayRate", 1),
    Show("lblOver"),         Row("Reg", "Reg"),    Row("OT", "OT"),       Row("Dbl", "CC-Tip"),
    Row("Tips", "Cash-Tip"), Row("e15", "T-Sale"), Row("e16", "CC-Sale"), Row("e17", "Grat")};
// Each employee takes three lines: the number alone, the detail and an SSN Total that repeats the
// detail. Adding up both of the last two would turn 38.74 hours into 77.48. Money has a dollar
// sign and a thousands comma, as in $2,068.62, so both must go before conversion, and a split on
// commas would cut such an amount in two.
constexpr std::string_view kAlohaEnterpriseLines[] = {
    "Emp #    Employee Name       Employee SSN    Job Code    Rate    Export ID   Reg Hours   Reg "
    "Pay OT Hours    OT Premium  CC Tips     Cash Tips   Tipped Sales    CC Sales    Auto Grat",
    "900112233",
    "1234     Quill, Mara         900112233       Prep        8.00    0           38.74       "
    "$309.92 0.00        $0.00       $0.00       $10.00      $0.00           $2,068.62   $0.00",
    "                             SSN Total                                       38.74       "
    "$309.92 0.00        $0.00       $0.00       $10.00      $0.00           $2,068.62   $0.00",
    "900445566",
    "5678     Reyburn, Tomas      900445566       Cashier     9.75    0           47.43       "
    "$452.21 0.00        $0.00       $0.00       $0.00       $0.00           $0.00       $0.00",
    "                             SSN Total                                       47.43       "
    "$452.21 0.00        $0.00       $0.00       $0.00       $0.00           $0.00       $0.00",
};
// This is the only Aloha layout whose pattern is *.xls; the sample shows the content as text
// columns.
constexpr Layout kAlohaEnterprise{"Aloha Enterprise", "InitAlohaEnterprise", "*.xls", kAlohaEnterpriseSteps,
                                  kAlohaEnterpriseLines};

// The mask is set after the rows; it is still the first sample line.
constexpr LayoutStep kAlohaLaborScheduler5_3_19Steps[] = {
    Hide("cmdAssEcodes"), Hide("lblLocLook"), Hide("cmdLookup"), Hide("labLocNum"),  Hide("LocNum"),
    Show("lblEarnCode"),  Row("Reg", "Reg"),  Row("OT", "OT"),   Row("Tips", "Tips")};
// Every line starts with an extra 0 field, so the employee number is the second field. It is given
// on the first shift only; the blank ones after it belong to the same employee. The four shifts
// add up to 7.28 + 6.28 + 6.05 + 6.98 = 26.59 hours, a figure the job total and the employee total
// both repeat, so only one level may be summed. The shift from 20:48 to 2:51 crosses midnight: a
// plain subtraction turns negative, while the export gives 6.05. The quoted name holds a comma.
constexpr std::string_view kAlohaLaborScheduler5_3_19Lines[] = {
    "0,1 - The Brass Lantern Pub 119 Canal Street  ,,,,,,,,,,,,",
    "0,06/26/2008 --  10:08 AM,,,,,,,,,,,,",
    "0,5.3.19,,,,,,,,,,,,",
    "0,BRASS LANTERN PUB GREENVILLE PAYROLL,,,,,,,,,,,,",
    "0,06/19/2008 -- 06/25/2008,,,,,,,,,,,,",
    "0,,,,,,Time,Time,Reg.,Reg.,OT ,Tot ,Decl ,",
    "0,Emp #,Employee Name,Emp SS#,Date,Job,In ,Out,Rate,Hrs ,Hrs ,Hrs ,Tips ,",
    "0,*** Emp 3613   Mara, Quill    ***,,,,,,,,,,,",
    "0,3613,\"Quill, Mara\",900-12-3456,6/24/2008,Bartender,9:57,17:14,2.65,7.28,0,7.28,40,",
    "0, , , ,6/23/2008,Bartender,9:54,16:11,2.65,6.28,0,6.28,25,",
    "0, , , ,6/19/2008,Bartender,20:48,2:51,2.65,6.05,0,6.05,110,",
    "0, , , ,6/19/2008,Bartender,10:11,17:10,2.65,6.98,0,6.98,65,",
    "0, , , , , , , , , , , , ,",
    "0, , , , , , , , , , , , ,",
    "0, , , , , , , ,------------,------------,------------,------------,------------,",
    "0, , , , , , , , , , , , ,",
    "0,Total Bartender:,,,,,,,,,,,,",
    "0, , , , , , , ,2.65,26.59,0,26.59,240,",
    "0, , , , , , , , , , , , ,",
    "0, , , , , , , , , , , , ,",
    "0, , , , , , , , , , , , ,",
    "0, , , , , , , ,------------,------------,------------,------------,------------,",
    "0, , , , , , , , , , , , ,",
    "0,TTL Emp 3613:,,,,,,,,,,,,",
    "0, , , , , , , , , , , , ,",
    "0, , ,900-12-3456, ,Bartender, , ,2.65,26.59,0,26.59,240,",
    "0, ,,,,,,,,,,,,",
    "0, , , , , , , , , , , , ,",
    "0, , , , , , , , , , , , ,",
};
constexpr Layout kAlohaLaborScheduler5_3_19{"Aloha Labor Scheduler (5.3.19)", "InitAlohaLaborSched", "*.csv",
                                            kAlohaLaborScheduler5_3_19Steps, kAlohaLaborScheduler5_3_19Lines};

// The CCTips row is set up with its caption but stays hidden, unlike in v5.3.17, where it is a
// visible row. Waiting time has separate rows for regular and overtime hours.
constexpr LayoutStep kAlohaV12_3_34Steps[] = {Hide("cmdAssEcodes"),
                                              Hide("lblLocLook"),
                                              Hide("cmdLookup"),
                                              Hide("labLocNum"),
                                              Hide("LocNum"),
                                              Hide("cmdKv8"),
                                              Hide("chkBr"),
                                              Row("Reg", "Reg"),
                                              Row("WaitReg", "W-Reg"),
                                              Row("OT", "OT"),
                                              Row("WaitOT", "W-OT"),
                                              Row("Tips", "Tips"),
                                              HiddenRow("CCTips", "CC-tip"),
                                              MinWageRow()};
// The first line ends in a blank that is part of the sample, and the 49 characters noted beside it
// include that blank. An editor that trims text inside literals would break the count. The same
// holds for the other counts in these tables.
constexpr std::string_view kAlohaV12_3_34Lines[] = {
    "1 - Lakeside Tavern 1488 Shore Drive Dunmore, PA ",  // 49 characters
    "04/12/2016 --   2:34 PM",
    "12.3.34",
    "Printed by: JANE MARLOWE",
    "Labor",
    "03/28/2016 -- 04/10/2016",
};
constexpr Layout kAlohaV12_3_34{"Aloha v12.3.34", "initAlohav12334", "*.csv", kAlohaV12_3_34Steps,
                                kAlohaV12_3_34Lines};

// Only the two hour rows are set up, with no tips, waiting or minimum-wage row. That fits the
// sample, whose columns end with hours and pay and show no tips. The plain v12.3.34 layout has all
// of those rows, so the two lists are not interchangeable.
constexpr LayoutStep kAlohaV12_3_34ASteps[] = {Hide("cmdAssEcodes"), Hide("lblLocLook"), Hide("cmdLookup"),
                                               Hide("labLocNum"),    Hide("LocNum"),     Hide("cmdKv8"),
                                               Hide("chkBr"),        Row("Reg", "Reg"),  Row("OT", "OT")};
// Column names are spread over two lines and mean something only together: "Hrs " occurs three
// times, under Reg., OT and Tot. The employee number stands in the "TTL Emp 103:" line and the
// hours two lines further down, in a line with the name but no number, so the number must be
// remembered until then. The name is in single quotes and holds a comma, so a reader that honours
// only double quotes finds one field too many.
constexpr std::string_view kAlohaV12_3_34ALines[] = {
    "'12 - 12 Dunmore PA 8 Shore Drive  ',,,,,,,",
    "12/01/2017 --   9:47 AM,,,,,,,",
    "12.3.43,,,,,,,",
    "Printed by: Jane Marlowe,,,,,,,",
    "Labor Report,,,,,,,",
    "11/27/2017 -- 11/30/2017,,,,,,,",
    ",,,Export,Reg.,OT ,Tot ,Tot",
    "Emp #,Employee Name,Job,Job Code,Hrs ,Hrs ,Hrs ,Pay",
    "*** Jobcode Cashier(Retail Spec) ***,,,,,,,",
    " , , , , , , ,",
    " , , , , , , ,",
    " , , , , , , ,",
    " , , , , , , ,",
    "TTL Emp 103:,,,,,,,",
    " , , , , , , ,",
    " ,'Quill, Mara', , ,15.26,0,15.26,160.22",
    " , , , , , , ,",
    " , , , , , , ,",
    " , , , , , , ,",
    " , , , , , , ,",
};
constexpr Layout kAlohaV12_3_34A{"Aloha v12.3.34a", "initAlohav12334a", "*.csv", kAlohaV12_3_34ASteps,
                                 kAlohaV12_3_34ALines};

// This list has the visible rows of v12.3.34 except WaitReg: waiting overtime can get a code here,
// waiting regular time cannot.
constexpr LayoutStep kAlohaV12_3_57Steps[] = {
    Hide("cmdAssEcodes"), Hide("lblLocLook"),    Hide("cmdLookup"),   Hide("labLocNum"),
    Hide("LocNum"),       Hide("cmdKv8"),        Hide("chkBr"),       Row("Reg", "Reg"),
    Row("OT", "OT"),      Row("WaitOT", "W-OT"), Row("Tips", "Tips"), HiddenRow("CCTips", "CC-tip"),
    MinWageRow()};
// The place line has no comma here, while the one in the v12.3.34 sample has one before the state.
// Split on commas, it gives one field in this sample and two in the other, so later header lines
// should be found by line and not by counting fields.
constexpr std::string_view kAlohaV12_3_57Lines[] = {
    "1171 - Harbor Lantern Grill 12 Pier Road Seaton ME ",  // 51 characters
    "10/15/2019 --  10:08 AM",
    "12.3.57",
    "Printed by: JANE MARLOWE",
    "Labor Report",
    "09/30/2019 -- 10/13/2019",
};
constexpr Layout kAlohaV12_3_57{"Aloha v12.3.57", "initAlohav12357", "*.csv", kAlohaV12_3_57Steps,
                                kAlohaV12_3_57Lines};

// The minimum-wage row is shown control by control after its text is preset.
constexpr LayoutStep kAlohaV5_3_13Steps[] = {Hide("cmdAssEcodes"),
                                             Hide("lblLocLook"),
                                             Hide("cmdLookup"),
                                             Hide("labLocNum"),
                                             Hide("LocNum"),
                                             Show("lblEarnCode"),
                                             Row("WaitOT", "W-OT"),
                                             Row("WaitReg", "W-Reg"),
                                             Row("Tips", "Tips"),
                                             Row("OT", "OT"),
                                             Row("Reg", "Reg"),
                                             Show("lblMinWage"),
                                             Text("txtMinWage", "5.15"),
                                             Show("txtMinWage")};
// The two heading lines have to be read together: the fifth and sixth columns are regular rate and
// hours, the seventh and eighth overtime rate and hours. The detail line has 16.27 hours at rate
// 0.00 and so no pay, which means a zero rate or zero pay must not be taken as a sign of an empty
// line. The name is quoted because it holds a comma.
constexpr std::string_view kAlohaV5_3_13Lines[] = {
    "1171 - Harbor Lantern Grill 12 Pier Road Seaton, ME 04101 ",  // 58 characters
    "03/08/2005 --   5:15 PM",
    "5.2.5.118",
    "Export Report 02/14/2005 -- 02/27/2005    ",    // 42 characters
    ", , , ,Reg.,Reg.,OT,OT,Tot ,Tot ,Decl ,,    ",  // 44 characters
    "Emp #,Employee Name,Date,Job,Rate,Hrs ,Rate ,Hrs ,Hrs ,Pay ,Tips , ,",
    "*** Emp 100   Quimby, Dara    ***,",
    "100,\"Quimby, Dara\",02/21/2005,MGR,0.00,16.27,0.00,0.00,16.27,0.00,0.00, ,",
};
constexpr Layout kAlohaV5_3_13{"Aloha v5.3.13", "", "*.csv", kAlohaV5_3_13Steps, kAlohaV5_3_13Lines};

// These steps are the same, in the same order, as those of v6.2.12 and v6.2.27. The samples
// differ, so the lists are kept apart; a change to one should be weighed for the other two.
constexpr LayoutStep kAlohaV5_3_17Steps[] = {
    Hide("lblLocLook"),  Hide("cmdLookup"),       Hide("labLocNum"), Hide("LocNum"),  Hide("cmdAssEcodes"),
    Hide("cmdKv8"),      Show("chkBr"),           Row("Reg", "Reg"), Row("OT", "OT"), Row("WaitOT", "W-OT"),
    Row("Tips", "Tips"), Row("CCTips", "CC-tip"), MinWageRow()};
// There are no commas in these lines in spite of the *.csv pattern, so a split on commas returns
// each line whole. Tabs set the place of the figures: four of them come before the 10 in the job
// total. The employee number stands after the name in the line with the asterisks, and the "TTL
// Emp" line gives only the name, so the number has to be carried down from the first to the
// second.
constexpr std::string_view kAlohaV5_3_17Lines[] = {
    "\t\t\t\tReg     Reg     Reg OT      OT      OT  Tot     Tot CC      Decl",
    "Emp#  Employee Name  EmpSSN  Job Rate    Hours   Pay Rate    Hours   Pay "
    "Hours   Pay Tips    Tips    ",  // 101 characters
    "***  Tomas  Reyburn  Emp # 2870 ***",
    "Total Line Cook:",
    "\t\t\t\t10   40.8    400.8   0   0   0   40.8    400.8   0   0",
    "TTL Emp Tomas Reyburn",
    "\t\t000-00-0000  Line Cook   10  40.8    400.8   0   0   0   40.8    400.8   0   0",
};
constexpr Layout kAlohaV5_3_17{"Aloha v5.3.17", "InitAloha5317", "*.csv", kAlohaV5_3_17Steps,
                               kAlohaV5_3_17Lines};

constexpr LayoutStep kAlohaV5_3_20Steps[] = {Hide("lblLocLook"),    Hide("cmdLookup"),    Hide("labLocNum"),
                                             Hide("LocNum"),        Hide("cmdAssEcodes"), Hide("cmdKv8"),
                                             Row("Reg", "Reg"),     Row("OT", "OT"),      Row("Tips", "Tips"),
                                             Row("WaitOT", "W-OT"), MinWageRow()};
constexpr std::string_view kAlohaV5_3_20Lines[] = {
    "                                                         Reg.               Reg.               "
    "OT                 OT                 Tot                Tot                Decl               "
    "Emp",
    "Emp #              Employee Name      Job                Rate               Hrs                "
    "Rate               Hrs                Hrs                Pay                Tips               "
    "Tippable Sales",
    "*** Emp 983   REYBURN, TOMAS    ***",
    "Total LINE COOK:",
    "                                                     10.00              56.57              "
    "0.00               0.00               56.57              565.70             0.00               "
    "0.00",
};
constexpr Layout kAlohaV5_3_20{"Aloha v5.3.20", "InitAloha5320", "*.txt", kAlohaV5_3_20Steps,
                               kAlohaV5_3_20Lines};

// This is the one Aloha layout that hides lblEarnCode. OWH and OW$ are separate rows since the
// export has an hours column and an amount column under OW. Credit card tips go to e16 here and
// not to the CCTips row, so code that looks for CCTips will not find them in this layout.
constexpr LayoutStep kAlohaV5_3_26Steps[] = {Hide("lblLocLook"),  Hide("cmdLookup"),    Hide("labLocNum"),
                                             Hide("LocNum"),      Hide("cmdAssEcodes"), Hide("lblEarnCode"),
                                             Row("Reg", "Reg"),   Row("OT", "OT"),      Row("Dbl", "OWH"),
                                             Row("e15", "Decl$"), Row("e16", "CC-tip"), Row("e17", "OW$")};
// Each employee is one line with no name and no job. In the sample line for 204 the rate, 15.75,
// comes before the hours, 38.59; swapping them gives the same product, so a check on pay would not
// reveal the mistake. The blank lines still hold commas and spaces, so a test for an empty string
// does not catch them.
constexpr std::string_view kAlohaV5_3_26Lines[] = {
    "SUMMARY,",
    " , , , , , , ,",
    " ,Reg.,Reg.,OT ,OW,OW,CC ,Decl",
    "Emp #,Rate,Hrs ,Hrs ,Hrs,Amount,Tips ,Tips",
    " , , , , , , ,",
    " , , , , , , ,",
    " , , , , , , ,",
    " , , , , , , ,",
    " , , , , , , ,",
    "204,15.75,38.59,0,0,0,0,0",
    " ,",
};
constexpr Layout kAlohaV5_3_26{"Aloha v5.3.26", "InitAloha5326", "*.csv", kAlohaV5_3_26Steps,
                               kAlohaV5_3_26Lines};

// The Hol row has nothing to do with holidays here: its caption, 8%Sales, stands for the last
// column of the export, headed "8.00% of" over "Sales".
constexpr LayoutStep kAlohaV5_3_46Steps[] = {
    Hide("lblLocLook"),      Hide("cmdLookup"),   Hide("labLocNum"),     Hide("LocNum"),
    Hide("cmdAssEcodes"),    Show("lblEarnCode"), Row("Reg", "Reg"),     Row("OT", "OT"),
    Row("CCTips", "CC-tip"), Row("Tips", "Tips"), Row("Sales", "Sales"), Row("Hol", "8%Sales")};
// The last column is worked out from the one before it: 8% of 686.25 is 54.90, shown as 54.9.
// Trailing zeros are dropped throughout, so the number of decimals varies. The five shifts add up
// to 6.47 + 6.08 + 4.27 + 7.83 + 8.35 = 33.00 hours, and the employee total shows 33. Adding that
// line to the shifts would double the hours. Both kinds of tips are separate columns, 483.04 and
// 486 in the total.
constexpr std::string_view kAlohaV5_3_46Lines[] = {
    "0,0 - Copper Kettle Tavern   ,,,,,,,,,,,,,,,",
    "0,07/17/2009 --  10:40 AM,,,,,,,,,,,,,,,",
    "0,5.3.46,,,,,,,,,,,,,,,",
    "0,Labor,,,,,,,,,,,,,,,",
    "0,07/06/2009 -- 07/12/2009,,,,,,,,,,,,,,,",
    "0,,,,,Export,Time,Time,Reg.,Reg.,OT ,Tot ,Tot ,CC ,Decl ,Emp ,8.00% of",
    "0,Emp #,Employee Name,Date,Job,Emp Code,In ,Out,Rate,Hrs ,Hrs ,Hrs ,Pay ,Tips ,Tips ,Tippable "
    "Sales ,Sales",
    "0,*** Jobcode Server ***,,,,,,,,,,,,,,,",
    "0,123,\"Quill, Mara\",7/12/2009,Server,0,13:00,19:28,3.27,6.47,0,6.47,21.16,85.35,86,686.25,54.9",
    "0, , ,7/11/2009,Server,0,10:32,16:37,3.27,6.08,0,6.08,19.88,76.25,77,526.3,42.1",
    "0, , ,7/10/2009,Server,0,14:59,19:15,3.27,4.27,0,4.27,13.96,79.05,80,363.45,29.08",
    "0, , ,7/9/2009,Server,0,12:02,19:52,3.27,7.83,0,7.83,25.6,158.54,159,1077.49,86.2",
    "0, , ,7/6/2009,Server,0,11:01,19:22,3.27,8.35,0,8.35,27.3,83.85,84,573.05,45.84",
    "0, , , , , , , , , , , , , , , ,",
    "0, , , , , , , , , , , , , , , ,",
    "0, , , , , , , ,------------,------------,------------,------------,------------,------------,"
    "------------,------------,------------",
    "0, , , , , , , , , , , , , , , ,",
    "0,TTL Emp 123:,,,,,,,,,,,,,,,",
    "0, , , , , , , , , , , , , , , ,",
    "0, , , , , , , ,3.27,33,0,33,107.9,483.04,486,3226.54,258.12",
};
// The second string has a small a, unlike InitAloha5326 above. A lookup that respects case must
// use exactly this spelling.
constexpr Layout kAlohaV5_3_46{"Aloha v5.3.46", "Initaloha5346", "*.csv", kAlohaV5_3_46Steps,
                               kAlohaV5_3_46Lines};

// Leaves the location group shown; the department break-out button serves the 018 cross-reference.
constexpr LayoutStep kAlohaV6Steps[] = {
    Row("Reg", "Reg"),
    Row("OT", "OT"),
    Row("Dbl", "Vac"),
    Tooltip("txtDbl", "Enter the Earning Code for Vacation Hours"),
    Row("Tips", "Tips"),
    Row("Sales", "Sales"),
    Tooltip("txtSales", "Enter the Earning Code for Sales"),
    Row("Misc", "Misc"),
    Tooltip("txtMisc", "Enter the Earning Code for Misc/Bonus"),
    Row("Abs", "Sick"),
    Tooltip("txtAbs", "Enter the Earning Code for Sick Time"),
    Text("txtAbs", "S"),
    Row("Disb", "016 D"),
    Tooltip("lblDisb", "DoubleTime or Bereavement"),
    Tooltip("txtDisb", "Enter the Earning Code for DoubleTime or Bereavement"),
    Row("Hol", "Hol"),
    Row("AdjH", "AdjH"),
    Row("AdjD", "Adj$"),
    Row("WaitReg", "W-Reg"),
    Row("WaitOT", "W-OT"),
    Row("CCTips", "CC-tip"),
    Row("e15", "PTO"),
    MinWageRow(),
    Show("chkBr"),
    Caption("chkBr", "Use 018 xRef?"),
    Show("cmdTM"),
    Caption("cmdTM", "Department Breakout"),
    DeptTitle("Customize Aloha"),
    Hide("cmdAssEcodes")};
// Records are padded to 80 characters, and the short second literals supply the end of that
// padding, so they must not be dropped as empty text. The z is no fixed column: it is character 46
// in the first B record and 74 in the one with the 020 group. Two records begin with B003097567,
// so one employee prefix can spread over several records. The first letter, A, B or C, tells the
// kinds of line apart.
constexpr std::string_view kAlohaV6Lines[] = {
    "A0017EN00201z                                                                  6",
    "B0030005660041008MO07060110077500 0120000300 z                                "
    "  ",  // 80 characters
    "B0030971080041008MO07350110080000 0120000670 z                                "
    "  ",  // 80 characters
    "B0030975670041008MO07210110080000 0120000607 020 T0001400 028192 0005160 "
    "z      ",  // 80 characters
    "B0030975670041029195 0000400 z                                                "
    "  ",  // 80 characters
    "C03000000151391 03100000001636 03600000618575 z                               "
    "  ",  // 80 characters
};
// The pattern is a list of seven parts split by semicolons. Most go by extension, but extpay* goes
// by the start of the file name, so code that cuts one extension out of this string would not work
// for this layout.
constexpr Layout kAlohaV6{"Aloha v6", "InitAlohav6", "*.txt;*.f3x;*.m2t;extpay*;*.I11;*.K11;*.N11",
                          kAlohaV6Steps, kAlohaV6Lines};

// The visible rows are those of v5.3.20 in a slightly different order, although the two exports
// differ: this one is split by commas, that one by runs of blanks.
constexpr LayoutStep kAlohaV6_1_1_3Steps[] = {
    Hide("lblLocLook"),    Hide("cmdLookup"),   Hide("labLocNum"), Hide("LocNum"),
    Hide("cmdAssEcodes"),  Hide("cmdKv8"),      Row("Reg", "Reg"), Row("OT", "OT"),
    Row("WaitOT", "W-OT"), Row("Tips", "Tips"), MinWageRow()};
// The name is not quoted, so its comma adds a field: in the first shift line the date is the
// fourth field, while in the next line, where number and name are blank, it is the third. Reading
// from the right-hand end avoids the shift. The two shifts give 4.17 + 4.60 = 8.77 hours, 55.25 +
// 29.15 = 84.40 card tips and 383.03 + 241.69 = 624.72 sales, as the job total shows.
constexpr std::string_view kAlohaV6_1_1_3Lines[] = {
    "\"1171 - Harbor Lantern Grill Elm St & 3rd Ave Seaton, ME \"",
    "11/12/2008 --   3:08 PM",
    "6.2.14",
    "Labor",
    "10/22/2008 -- 11/04/2008",
    ",,,,Time,Time,Reg.,OT ,Tot ,CC ,Decl ,Emp ,",
    "Emp #,Employee Name,Date,Job,In ,Out,Hrs ,Hrs ,Hrs ,Tips ,Tips ,Tippable Sales ,",
    "*** Emp 1234   Mara Quill    ***,",
    "1234,Quill, Mara,10/30/2008,PM Server,18:05,22:15,4.17,0.00,4.17,55.25,0.00,383.03,",
    " , ,10/27/2008,PM Server,16:54,21:30,4.60,0.00,4.60,29.15,0.00,241.69,",
    " , , , , , , , , , , , ,",
    " , , , , , , , , , , , ,",
    " , , , , , ,------------,------------,------------,------------,------------,------------,",
    " , , , , , , , , , , , ,",
    "Total PM Server:,",
    " , , , , , ,8.77,0.00,8.77,84.40,0.00,624.72,",
};
constexpr Layout kAlohaV6_1_1_3{"Aloha v6.1.1.3", "InitAlohav6113", "*.csv", kAlohaV6_1_1_3Steps,
                                kAlohaV6_1_1_3Lines};

constexpr LayoutStep kAlohaV6_2Steps[] = {Hide("lblLocLook"),    Hide("cmdLookup"),    Hide("labLocNum"),
                                          Hide("LocNum"),        Hide("cmdAssEcodes"), Hide("cmdKv8"),
                                          Show("chkBr"),         Row("Reg", "Reg"),    Row("OT", "OT"),
                                          Row("WaitOT", "W-OT"), Row("Tips", "Tips"),  MinWageRow()};
// The report has two tables, hours first and tips after, and both use the headings "Total SERVER:"
// and "TTL Emp 1234:". The heading alone does not tell what the next line holds; that depends on
// which column heading came last. After the first it is 5.00 x 8.10 = 40.50 in pay, after the
// second 40.18 in tips and 354.22 in sales. Matching only the heading text would read tips as a
// rate.
constexpr std::string_view kAlohaV6_2Lines[] = {
    "*** Emp 1234   Quill, Mara    ***",
    "               Time   Time    Reg.      Reg.     OT      OT       Tot        Tot",
    "Date            In     Out    Rate      Hrs    Rate     Hrs       Hrs        Pay   Edited",
    "Total SERVER:",
    "                              5.00      8.10    0.00    0.00      8.10      40.50",
    "TTL Emp 1234:",
    "                              5.00      8.10    0.00    0.00      8.10      40.50",
    "                              Edited      Decl                Emp",
    "Date                            By        Tips     Tippable Sales",
    "Total SERVER:",
    "                                           40.18             354.22",
    "TTL Emp 1234:",
    "                                           40.18             354.22",
};
constexpr Layout kAlohaV6_2{"Aloha v6.2", "InitAlohav62", "*.csv", kAlohaV6_2Steps, kAlohaV6_2Lines};

constexpr LayoutStep kAlohaV6_2_12Steps[] = {
    Hide("lblLocLook"),  Hide("cmdLookup"),       Hide("labLocNum"), Hide("LocNum"),  Hide("cmdAssEcodes"),
    Hide("cmdKv8"),      Show("chkBr"),           Row("Reg", "Reg"), Row("OT", "OT"), Row("WaitOT", "W-OT"),
    Row("Tips", "Tips"), Row("CCTips", "CC-tip"), MinWageRow()};
// The employee total starts with a name and a number before its figures, while the job total
// starts straight with the rate, so the same figure has a different position in each. The rate in
// the employee total is a rounded average: 4.59 x 58.47 gives 268.38, but the pay shown is 268.56.
// Take pay from its own column and do not work it out again from this line.
constexpr std::string_view kAlohaV6_2_12Lines[] = {
    "*** Emp 1234   Quill, Mara    ***",
    "                     Export  Reg.    Reg.    Reg.    OT  OT  OT  Tot     "
    "Tot     CC  Decl ",  // 90 characters
    "Emp #    Employee Name   Emp SS# Job Emp Code    Rate    Hrs     Pay     "
    "Rate    Hrs     Pay     Hrs     Pay     Tips    Tips ",  // 126 characters
    "Total SERVER:",
    "                     4   23.79   95.16   0   0   0   23.79   95.16   0   298.76",
    "TTL Emp 1234:",
    "    Quill, Mara    000-00-0000         4.59    58.47   268.56  0   0   0   58.47   268.56  0   "
    "449.49",
};
constexpr Layout kAlohaV6_2_12{"Aloha v6.2.12", "InitAlohav6212", "*.csv", kAlohaV6_2_12Steps,
                               kAlohaV6_2_12Lines};

constexpr LayoutStep kAlohaV6_2_27Steps[] = {
    Hide("lblLocLook"),  Hide("cmdLookup"),       Hide("labLocNum"), Hide("LocNum"),  Hide("cmdAssEcodes"),
    Hide("cmdKv8"),      Show("chkBr"),           Row("Reg", "Reg"), Row("OT", "OT"), Row("WaitOT", "W-OT"),
    Row("Tips", "Tips"), Row("CCTips", "CC-tip"), MinWageRow()};
// Compared with the v5.3.17 sample there is an extra Emp Code column, and the figures move with
// it: five tabs come before the 10 in the job total, not four, and three before the number in the
// employee total, not two. A tab index taken from one layout is off by one in the other.
constexpr std::string_view kAlohaV6_2_27Lines[] = {
    "1-",
    "09/06/2010 --   2:08 PM",
    "6.2.27",
    "Labor Report",
    "08/23/2010 -- 09/05/2010",
    "\t\t\t\tReg     Export   Reg     Reg OT      OT      OT  Tot     Tot CC      Decl",
    "Emp#  Employee Name  EmpSSN  Job Rate    Emp Code    Hours   Pay Rate    "
    "Hours   Pay Hours   Pay Tips    Tips    ",  // 113 characters
    "***  Tomas  Reyburn  Emp # 2870 ***",
    "Total Line Cook:",
    "\t\t\t\t\t10   40.8    400.8   0   0   0   40.8    400.8   0   0",
    "TTL Emp Tomas Reyburn",
    "\t\t\t000-00-0000  Line Cook   10  40.8    400.8   0   0   0   40.8    400.8   0   0",
};
constexpr Layout kAlohaV6_2_27{"Aloha v6.2.27", "InitAlohav6227", "*.csv", kAlohaV6_2_27Steps,
                               kAlohaV6_2_27Lines};

// Waiting time is held in e15 and e16 here, not in the WaitReg and WaitOT rows that other Aloha
// layouts use, so code that reads waiting codes by those keys has to treat this layout apart. e17
// adds a row for average overtime.
constexpr LayoutStep kAlohaV6_5_42Steps[] = {
    Hide("lblLocLook"),      Hide("cmdLookup"),     Hide("labLocNum"),    Hide("LocNum"),
    Hide("cmdAssEcodes"),    Show("lblEarnCode"),   Row("Reg", "Reg"),    Row("OT", "OT"),
    Row("e15", "Wait-Reg"),  Row("e16", "Wait-OT"), Row("e17", "Avg OT"), Row("Tips", "Tips"),
    Row("CCTips", "CC-tip"), MinWageRow()};
// The shift from 16:14 to 19:45 is 3.52 hours, and 3.27 x 3.52 gives the pay of 11.51. The last
// figure is the tip threshold, 14% of 93.80 in sales, or 13.13. The total lines leave out the
// "Global 14.00%" text, so the threshold has another position there than in the shift line. "TTL
// Emp" is followed by a surname without a number, so the number must come from the line with the
// asterisks.
constexpr std::string_view kAlohaV6_5_42Lines[] = {
    "2 - Copper Kettle Tavern 410 Mill Street East Brandon, VT 05733 ",  // 64 characters
    "01/10/2014 --   3:02 PM",
    "6.5.42 ",  // 7 characters
    "Labor",
    "12/30/2013 -- 01/05/2014",
    "",
    "                Export  Time    Time    Reg.    Reg.    OT  Tot     Tot     CC  Decl    "
    "Emp         Tip",
    "Emp #   Employee Name   Date    Job Emp Code    In  Out Rate    Hrs     Hrs     Hrs     Pay     "
    "Tips    Tips    Tippable Sales  Threshold Type  Threshold",
    "***  Mara Quill  Emp # 270 ***",
    "270 Quill, Mara  1/3/2014    Cocktail    0   16:14   19:45   3.27    3.52    0   3.52    "
    "11.51   0   10  93.8    Global 14.00%   13.13",
    "                            ------------    ------------    ------------    ------------    "
    "------------    ------------    ------------    ------------        ------------",
    "Total Cocktail:",
    "                            3.27    3.52    0   3.52    11.51   0   10  93.8        13.13",
    "                            ------------    ------------    ------------    ------------    "
    "------------    ------------    ------------    ------------        ------------",
    "TTL Emp Quill",
    "                            3.27    3.52    0   3.52    11.51   0   10  93.8        13.13",
};
constexpr Layout kAlohaV6_5_42{"Aloha v6.5.42", "InitAlohav6542", "*.csv", kAlohaV6_5_42Steps,
                               kAlohaV6_5_42Lines};

// Rows shown control by control: each label keeps the caption it holds.
constexpr LayoutStep kAlohaV6_5_44Steps[] = {
    Hide("lblLocLook"),  Hide("cmdLookup"),  Hide("labLocNum"),  Hide("LocNum"),     Hide("cmdAssEcodes"),
    Show("lblEarnCode"), Show("lblMinWage"), Show("txtMinWage"), Show("lblReg"),     Show("txtReg"),
    Show("txtRegDE"),    Show("lblOT"),      Show("txtOT"),      Show("txtOTDE"),    Show("lblTips"),
    Show("txtTips"),     Show("txtTipsDE"),  Show("lblWaitReg"), Show("txtWaitReg"), Show("txtWaitRegDE"),
    Show("lblWaitOT"),   Show("txtWaitOT"),  Show("txtWaitOTDE")};
// The heading is plain but the data lines put each field in single quotes, so these have to be
// removed before 20.54 can be read as a number. There are eleven fields in both, with the rate
// last. Department 006300 has leading zeros that a conversion to integer would lose.
constexpr std::string_view kAlohaV6_5_44Lines[] = {
    "Co Code,Batch ID,File #,Temp Dept,Reg Hours,O/T Hours,Earnings 3 Code,Earnings 3 Amount,Memo "
    "Code,Memo Amount,Temp Rate",
    "'LPA','','440','006300','20.54','','','','','','9'",
    "'LPA','','1989','006200','34.46','','','','','','3.27'",
};
constexpr Layout kAlohaV6_5_44{"Aloha v6.5.44", "InitAlohav6544", "*.csv", kAlohaV6_5_44Steps,
                               kAlohaV6_5_44Lines};

// This is a short list: regular, overtime and tips only, with no waiting, card tips or
// minimum-wage row.
constexpr LayoutStep kAlohaV6_7_22Steps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                             Hide("LocNum"),     Hide("cmdAssEcodes"), Show("lblEarnCode"),
                                             Row("Reg", "Reg"),  Row("OT", "OT"),      Row("Tips", "Tips")};
// Fields are found by position in lines of 127 characters. Splitting on blanks fails twice: in
// "10007.250000012.95" the values touch without a gap, and the third record has no job name, so
// its later words would move up by one. An employee can have several records, as 016050 has one
// with T and one with S after the E. The blanks at the end belong to the record.
constexpr std::string_view kAlohaV6_7_22Lines[] = {
    "016831                         KITCHE             E "
    "10007.250000012.95                                                         ",  // 127 characters
    "016050                         Server             E "
    "T0002.1300                  000065.00                                      ",  // 127 characters
    "016050                                            E "
    "S                           000382.65                                      ",  // 127 characters
    "090033                         Manage             E "
    "10000.000000040.00                                                         ",  // 127 characters
    "090033                         Manage             E "
    "20000.000000000.30                                                         ",  // 127 characters
};
constexpr Layout kAlohaV6_7_22{"Aloha v6.7.22", "InitAlohav6722", "*.txt", kAlohaV6_7_22Steps,
                               kAlohaV6_7_22Lines};

// The rows are the same as in v12.3.34, with CCTips again set up but hidden; the difference is
// that chkBr is shown here and hidden there.
constexpr LayoutStep kAlohaV6_7_38Steps[] = {Hide("lblLocLook"),
                                             Hide("cmdLookup"),
                                             Hide("labLocNum"),
                                             Hide("LocNum"),
                                             Hide("cmdAssEcodes"),
                                             Hide("cmdKv8"),
                                             Show("chkBr"),
                                             Row("Reg", "Reg"),
                                             Row("WaitReg", "W-Reg"),
                                             Row("OT", "OT"),
                                             Row("WaitOT", "W-OT"),
                                             Row("Tips", "Tips"),
                                             HiddenRow("CCTips", "CC-tip"),
                                             MinWageRow()};
// Apart from the version line the text matches the v6.2.27 sample, including its five tabs before
// the job figures. What holds for the positions there holds here too.
constexpr std::string_view kAlohaV6_7_38Lines[] = {
    "1-",
    "09/06/2010 --   2:08 PM",
    "6.7.38",
    "Labor Report",
    "08/23/2010 -- 09/05/2010",
    "\t\t\t\tReg     Export   Reg     Reg OT      OT      OT  Tot     Tot CC      Decl",
    "Emp#  Employee Name  EmpSSN  Job Rate    Emp Code    Hours   Pay Rate    "
    "Hours   Pay Hours   Pay Tips    Tips    ",  // 113 characters
    "***  Tomas  Reyburn  Emp # 2870 ***",
    "Total Line Cook:",
    "\t\t\t\t\t10   40.8    400.8   0   0   0   40.8    400.8   0   0",
    "TTL Emp Tomas Reyburn",
    "\t\t\t000-00-0000  Line Cook   10  40.8    400.8   0   0   0   40.8    400.8   0   0",
};
constexpr Layout kAlohaV6_7_38{"Aloha v6.7.38", "InitAlohav6738", "*.csv", kAlohaV6_7_38Steps,
                               kAlohaV6_7_38Lines};

// The mask is set after the rows; it is still the first sample line.
constexpr LayoutStep kAlohaWglSteps[] = {Hide("cmdAssEcodes"),  Hide("lblLocLook"),  Hide("cmdLookup"),
                                         Hide("labLocNum"),     Hide("LocNum"),      Show("lblEarnCode"),
                                         Row("Reg", "Reg"),     Row("OT", "OT"),     Row("e15", "Reg-Wait"),
                                         Row("e16", "OT-Wait"), Row("Tips", "Tips"), MinWageRow()};
// Headings are built from 14 columns of 19 characters, 266 in all. The first shift line has only
// 264, because its name column is two characters short, so from the date onward each value sits
// two places to the left of its heading. The figures agree by line: 7:58 to 14:03 is 6.08 hours,
// and 3.00 x 6.08 = 18.24. The two parts of the name change places between the line with the
// asterisks and the shift line, so match on the number 9485, not on the name.
constexpr std::string_view kAlohaWglLines[] = {
    "6719 - Ember Grill 15 Oak Avenue Troy, NY ",  // 42 characters
    "03/29/2012 --  11:53 AM",
    "5.3.45",
    "Labor",
    "03/07/2012 -- 03/20/2012",
    "                                                                            "
    "Time               Time               Reg.               Reg.               "
    "OT                 OT                 Tot                Tot                "
    "Decl               Emp                ",  // 266 characters
    "Emp #              Employee Name      Date               Job                "
    "In                 Out                Rate               Hrs                "
    "Rate               Hrs                Hrs                Pay                "
    "Tips               Tippable Sales     ",  // 266 characters
    "*** Emp 9485   Quill, Maria    *** ",     // 35 characters
    "9485               Maria, Quill     03/18/2012         HOST               "
    "7:58               14:03              3.00               6.08               "
    "0.00               0.00               6.08               18.24              "
    "0.00               0.00               ",  // 264 characters
    "                                      03/11/2012         HOST               "
    "8:05               14:06              3.00               6.02               "
    "0.00               0.00               6.02               18.06              "
    "0.00               0.00               ",  // 266 characters
    "                                                                             "
    "                                     ------------       ------------       "
    "------------       ------------       ------------       ------------       "
    "------------       ------------       ",  // 266 characters
    "Total HOST: ",                            // 12 characters
    "                                                                             "
    "                                     3.00               42.25              "
    "0.00               0.00               42.25              126.75             "
    "0.00               0.00               ",  // 266 characters
};
constexpr Layout kAlohaWgl{"Aloha WGL", "InitAlohaWGL", "*.csv", kAlohaWglSteps, kAlohaWglLines};

}  // namespace

// As in the ADP table, a layout counts only once it is entered here, and the array has to be
// static because the returned span does not own it. Entries are sorted by list text as characters,
// ignoring case: that puts v12 before v5, and WGL after all the versions. A new version goes where
// its text falls in that order, not where its number would.
std::span<const Layout* const> LayoutsAAloha() {
    static constexpr const Layout* kAll[] = {&kAlohaEnterprise, &kAlohaLaborScheduler5_3_19,
                                             &kAlohaV12_3_34,   &kAlohaV12_3_34A,
                                             &kAlohaV12_3_57,   &kAlohaV5_3_13,
                                             &kAlohaV5_3_17,    &kAlohaV5_3_20,
                                             &kAlohaV5_3_26,    &kAlohaV5_3_46,
                                             &kAlohaV6,         &kAlohaV6_1_1_3,
                                             &kAlohaV6_2,       &kAlohaV6_2_12,
                                             &kAlohaV6_2_27,    &kAlohaV6_5_42,
                                             &kAlohaV6_5_44,    &kAlohaV6_7_22,
                                             &kAlohaV6_7_38,    &kAlohaWgl};
    return kAll;
}

}  // namespace zentio
