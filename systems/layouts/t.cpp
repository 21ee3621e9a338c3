// Layouts of the systems whose list text begins with "T", except the Time Manager systems
// (t_time_manager.cpp) and the Timeclock Plus systems (t_timeclock_plus.cpp). Sample lines that would show a
// person's name or number, an address or a business carry made-up values of the export's form.
#include "systems/layouts/tables.h"

namespace zentio {
namespace {

using namespace layout_steps;

// The mask and its echo, then the hiding and the 35 rows, then the lines of the printed check report.
constexpr LayoutStep kTarrowFenmireSteps[] = {
    Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),   Hide("LocNum"),    Hide("cmdAssEcodes"),
    Row("Reg", "RG"),   Row("OT", "OT"),      Row("Dbl", "F"),     Row("Tips", "FI"), Row("Sales", "SA"),
    Row("Hol", "S NE"), Row("Misc", "SD"),    Row("Disb", "SI"),   Row("e15", "EA"),  Row("e16", "EC"),
    Row("e17", "EO"),   Row("e18", "ET"),     Row("e19", "MC"),    Row("e29", "BO"),  Row("e30", "VS"),
    Row("e31", "JD"),   Row("e32", "HD"),     Row("e33", "DF"),    Row("e34", "DP"),  Row("AdjH", "AA"),
    Row("AdjD", "AP"),  Row("WaitReg", "AR"), Row("WaitOT", "AU"), Row("e24", "DD"),  Row("e25", "DI"),
    Row("e26", "DS"),   Row("e27", "DT"),     Row("e28", "DU"),    Row("e38", "FM"),  Row("e39", "LA"),
    Row("e40", "ML"),   Row("e41", "OP"),     Row("e42", "TD"),    Row("e36", "VH"),  Row("e37", "XX")};
// Adjacent literals with no comma between them join into one entry, so a comma after a closing
// quote ends a report line; a dropped comma would merge two lines without a compile error. The
// employee number stands on its own line and the detail lines below do not repeat it, so they
// belong to the last employee line above them. Amounts are hours times rate: 13.75 at 17.000 gives
// 233.75, and the OT line's 4.00 at 17.000 gives 68.00, with no premium added.
constexpr std::string_view kTarrowFenmireLines[] = {
    "GREYSTONE FABRICATORS INC                             PAYROLL CHECK "
    "DATA                                                    PAGE   1",
    "",
    "DATE:  7/24/06      TIME: 15:54:05   COMPANY NUMBER 01",
    "",
    "EMPLOYEE #  EMPLOYEE NAME                        CHECK #  ENT DATE POST DATE  PER  PRI  CODE   "
    "HOURS    RATE/HR  PAY AMOUNT  TYPE",
    "            JOB      SUB JOB     CAT   SUBCAT",
    "",
    "00057       MARLOWE, TESSA",
    "            10101010                000      000              7/22/06   7/22/06    9   A    "
    "RG    13.75     17.000      233.75  NORMAL",
    "            10100010                000      000              7/22/06   7/22/06    9   A    "
    "OT     4.00     17.000       68.00",
};
// The values are positional, and the first three are all strings, so swapping two of them would
// still compile. The steps and sample lines are only referred to by name here, so both arrays must
// be defined above the layout.
constexpr Layout kTarrowFenmire{"Tarrow-Fenmire", "", "*.*", kTarrowFenmireSteps, kTarrowFenmireLines};

// A row's name does not tell its pay kind: the row named Tips carries Vac here, and e29 and e30
// carry Mem1 and Mem2. Read the second argument for the code, and keep the pairs together when
// reordering.
constexpr LayoutStep kTempWizardSteps[] = {
    Hide("lblLocLook"), Hide("cmdLookup"),  Hide("labLocNum"),   Hide("LocNum"),    Hide("cmdAssEcodes"),
    Row("Reg", "Reg"),  Row("OT", "OT"),    Row("AdjD", "Adj$"), Row("Hol", "Hol"), Row("Dbl", "Dbl"),
    Row("Tips", "Vac"), Row("e29", "Mem1"), Row("e30", "Mem2")};
// The empty braces give this layout no sample lines, so code that walks the lines must cope with a
// count of zero.
constexpr Layout kTempWizard{"Temp Wizard", "initTempWizard", "*.csv", kTempWizardSteps, {}};

// The row names and codes cross over: OT carries 4Hol, while the overtime code 8OT sits in the row
// named Tips. Renaming or sorting by row name would attach codes to the wrong rows.
constexpr LayoutStep kTimeGuardianSteps[] = {Hide("cmdAssEcodes"), Hide("lblLocLook"),  Hide("cmdLookup"),
                                             Hide("labLocNum"),    Hide("LocNum"),      Show("lblOver"),
                                             Show("chkDept"),      Show("lblEarnCode"), Row("Reg", "0Reg"),
                                             Row("OT", "4Hol"),    Row("Dbl", "6Per"),  Row("Tips", "8OT")};
// The tenth comma-separated field holds 0 in the first line and 6 in the second, the same digits
// that lead the row codes 0Reg and 6Per. The empty fields before it count: dropping the two after
// the first name would move it to eighth place.
constexpr std::string_view kTimeGuardianLines[] = {
    "26-Dec-2004,08-Jan-2005,6149,1,517224183,MARLOWE,TESSA,,,0,66.67000,,,,,100,,,",
    "26-Dec-2004,08-Jan-2005,6149,11,604382957,QUINTARD,ABEL,,,6,16.00000,,,,,100,,,",
};
constexpr Layout kTimeGuardian{"Time Guardian", "", "*.dat", kTimeGuardianSteps, kTimeGuardianLines};

// Only the location group and cmdAssEcodes are hidden. There is no Row step, so this layout sets
// no row codes of its own, although its sample lines do carry codes such as E1 and EET.
constexpr LayoutStep kTimeManagementSystemsSteps[] = {
    Hide("lblLocLook"), Hide("cmdLookup"), Hide("labLocNum"), Hide("LocNum"), Hide("cmdAssEcodes")};
// These are fixed-width lines without headings. Runs of blanks place the columns, and the last
// number is padded with zeros to eight characters, as in 00080.00, so the blanks must be kept when
// a line is edited.
constexpr std::string_view kTimeManagementSystemsLines[] = {
    "1071-5                                            E1          00080.00",
    "2199-4                                            EET         00008.00",
    "2045-1                                            EET         00008.00",
    "1197-2                                            E1          00073.00",
};
constexpr Layout kTimeManagementSystems{"Time Management Systems", "initTimeManagementSystems", "*.txt",
                                        kTimeManagementSystemsSteps, kTimeManagementSystemsLines};

// The row codes are spelled as they stand in the Pay Code column of the sample lines, for instance
// REGHR and OTHR. VACHR, SICHR, HOLHR and PERHR go to rows whose names say something else.
constexpr LayoutStep kTimeInABoxSteps[] = {Hide("cmdAssEcodes"), Hide("lblLocLook"),    Hide("cmdLookup"),
                                           Hide("labLocNum"),    Hide("LocNum"),        Show("lblEarnCode"),
                                           Row("Reg", "REGHR"),  Row("OT", "OTHR"),     Row("Dbl", "VACHR"),
                                           Row("Tips", "SICHR"), Row("Sales", "HOLHR"), Row("Misc", "PERHR")};
// The first four literals form one heading line, since no comma separates them. An employee gets
// one line for each pay code: the first one shown has REGHR with 40.00 and OTHR with 2.62, which
// makes 42.62 hours over two lines. The pay code is the fifth field and the hours are the ninth.
constexpr std::string_view kTimeInABoxLines[] = {
    "TRX Number,Batch Number,Employee ID,TRX Type,Pay Code,Salary Type,Begin Date,End Date,TRX Hours,"
    "Hrly Pay Rate, Rate Amount,Variable Amt,Variable Pct,Receipts,Days Wrkd,Weeks Worked,Department,"
    "Job Title,State Code,Local Tax,SUTA,Workers Comp,LastUser,LastDate,TRX Source,DocType,Voided,"
    "Note Index",
    "6381,TGE061504,IATGE0004,1,REGHR,,060804,061404,40.00,0.00,,,,,700,,TGE60 ,000000,,,,,,,,0,0,",
    "6382,TGE061504,IATGE0004,1,OTHR,,060804,061404,2.62,0.00,,,,,700,,TGE60 ,000000,,,,,,,,0,0,",
    "6383,TGE061504,IATGE0009,1,REGHR,,060804,061404,40.00,0.00,,,,,700,,TGE50 ,000000,,,,,,,,0,0,",
};
constexpr Layout kTimeInABox{"Time-in-a-Box", "", "*.txt", kTimeInABoxSteps, kTimeInABoxLines};

// No row codes are set here. Instead the steps show lblOver and three check boxes, for department,
// team and job, after hiding the location group.
constexpr LayoutStep kTimeCentreSteps[] = {Hide("cmdAssEcodes"), Hide("lblLocLook"), Hide("cmdLookup"),
                                           Hide("labLocNum"),    Hide("LocNum"),     Show("lblOver"),
                                           Show("chkDept"),      Show("chkTeam"),    Show("chkJob")};
// The inner quotes are escaped because they are part of the exported text: text fields are quoted
// and the number in the fourth field is not. Empty fields keep their commas, so the date stays in
// fifteenth place whether the thirteenth field is empty or, as in the second line, holds 108.
constexpr std::string_view kTimeCentreLines[] = {
    "\"2194\",\"E\",\"E06\",18.50,,,,\"125\",\"PR\",,,,,,\"10/16/2005 00:00:00\"",
    "\"2603\",\"E\",\"E23\",5.65,,,,\"150\",\"CP\",,,,\"108\",,\"10/16/2005 00:00:00\"",
    "\"8002\",\"E\",\"E06\",7.50,,,,\"150\",\"CP\",,,,,,\"10/16/2005 00:00:00\"",
};
constexpr Layout kTimeCentre{"TimeCentre", "", "*.dat", kTimeCentreSteps, kTimeCentreLines};

// The value of chkPayRate is set to 1 before the box is shown, so it already has its value when it
// appears. Unlike most lists here, this one has no step for the location group and leaves those
// controls as it finds them.
constexpr LayoutStep kTimeforceDcogSteps[] = {
    Hide("cmdAssEcodes"),  Show("lblEarnCode"),  Value("chkPayRate", 1), Show("chkPayRate"),
    Row("Reg", "Worked"),  Row("OT", "OT"),      Row("Dbl", "S/F"),      Row("Tips", "S/EE"),
    Row("Sales", "Float"), Row("Hol", "HOL"),    Row("Misc", "PTO"),     Row("Disb", "Funeral"),
    Row("Abs", "FHolW"),   Row("AdjH", "PHolW"), Row("AdjD", "Vac")};
// The name holds a comma inside its quote marks, each made of two single quotes. A plain split on
// commas therefore gives ten pieces for the nine headings and shifts the later fields by one. The
// fourth heading, hourtypename, is where the text Worked stands, matching the code of the Reg row.
constexpr std::string_view kTimeforceDcogLines[] = {
    "EmployeeName,employeeid,hourtype_id,hourtypename,timecard_dt,sumreg,rate,OTLevel,"
    "WorkedDepartment",
    "''Marlowe, Tessa J'',86,1,Worked,3/23/2010,5.75,10.39,0,Receptionist",
    "''Quintard, Abel R'',151,1,Worked,3/23/2010,6,10.5,0,Cook",
    "''Oakes, Lena M'',148,1,Worked,3/24/2010,5.75,10,0,Activities",
};
constexpr Layout kTimeforceDcog{"Timeforce DCOG", "initTimeforceDCOG", "*.csv", kTimeforceDcogSteps,
                                kTimeforceDcogLines};

// Descriptive tooltips are set first; the row calls replace each with the row's short code.
constexpr LayoutStep kTimeTrakSteps[] = {Hide("cmdAssEcodes"),
                                         Show("lblEarnCode"),
                                         Tooltip("txtReg", "Regular"),
                                         Tooltip("txtOT", "Overtime"),
                                         Tooltip("txtDbl", "Sick"),
                                         Tooltip("txtTips", "Vacation"),
                                         Tooltip("txtSales", "Salary"),
                                         Tooltip("txtMisc", "Bereavement"),
                                         Tooltip("txtDisb", "Commission"),
                                         Tooltip("txtAbs", "Bonus"),
                                         Tooltip("txtHol", "Holiday"),
                                         Tooltip("txtAdjH", "Jury Duty"),
                                         Tooltip("txtAdjD", "Charge/Tips"),
                                         Tooltip("txtWaitReg", "Double Time"),
                                         Tooltip("txtWaitOT", "Retro Pay/OTH"),
                                         Tooltip("txtCCtip", "Severance"),
                                         Row("Reg", "REG"),
                                         Row("OT", "OT"),
                                         Row("Dbl", "SIC"),
                                         Row("Tips", "VAC"),
                                         Row("Sales", "SAL"),
                                         Row("Misc", "BER"),
                                         Row("Disb", "COM"),
                                         Row("Abs", "BON"),
                                         Row("Hol", "HOL"),
                                         Row("AdjH", "JUR"),
                                         Row("AdjD", "CHG"),
                                         Row("WaitReg", "DT"),
                                         Row("WaitOT", "RET"),
                                         Row("CCTips", "SEV"),
                                         Row("e15", "INC"),
                                         Row("e16", "RG2"),
                                         Row("e17", "OT2"),
                                         Row("e18", "RG3"),
                                         Row("e19", "OT3"),
                                         Row("e20", "RG4"),
                                         Row("e21", "OT4"),
                                         Row("e22", "RG5"),
                                         Row("e23", "OT5"),
                                         Row("e24", "RG6"),
                                         Row("e25", "OT6"),
                                         Row("e26", "RG7"),
                                         Row("e27", "OT7"),
                                         Row("e28", "RG8"),
                                         Row("e29", "OT8"),
                                         Row("e30", "RG9"),
                                         Row("e31", "OT9"),
                                         Row("e32", "R10"),
                                         Row("e33", "O10"),
                                         Row("e34", "MIS")};
// The pay code takes the three characters just before 110000000000, with no gap: REG, VAC and SAL.
// No row code above is longer than three characters, and the numbered series keeps to that width
// by going from RG9 to R10 and from OT9 to O10. The number at the start of a line comes back
// padded to nine digits, so 6649 reappears as 000006649.
constexpr std::string_view kTimeTrakLines[] = {
    "66300     000066300    20040223H2300           6010           99             REG110000000000 "
    "00000600",
    "66300     000066300    20040224H2300           6010           99             VAC110000000000 "
    "00000690",
    "6649      000006649    20040218H6000           6700           99             SAL110000000000 "
    "00000800",
};
// Fourteen rows get a descriptive tooltip before their code; the rows e15 to e34 get only the
// code. Box and row names do not always match: the tooltip goes to txtCCtip, while the row is
// called CCTips. The pattern * sets no condition on the file's extension.
constexpr Layout kTimeTrak{"TimeTrak", "initTimeTrak", "*", kTimeTrakSteps, kTimeTrakLines};

// The row codes are the heading texts without their Hrs ending: Reg, OT1 and OT2 stand for RegHrs,
// OT1Hrs and OT2Hrs. In this export the pay kind is a column and not a code in the line.
constexpr LayoutStep kTimeTraxSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                         Hide("LocNum"),     Hide("cmdAssEcodes"), Row("Reg", "Reg"),
                                         Row("OT", "OT1"),   Row("Dbl", "OT2")};
// Tab-separated lines (shown with the tabs expanded to every fourth column, "EmpNo   PchDate PchIn ...").
constexpr std::string_view kTimeTraxLines[] = {
    "EmpNo\tPchDate\tPchIn\tPchOut\tRegHrs\tOT1Hrs\tOT2Hrs\tDept",
    "100521\t2012-01-19\t12:30\t16:30\t4.000\t\t\t1",
    "100478\t2012-01-18\t08:34\t12:00\t3.433\t\t\t1",
    "100478\t2012-01-20\t12:30\t16:00\t\t3.500\t\t1",
    "100534\t2012-01-20\t12:30\t15:30\t1.000\t2.000\t\t12",
};
// The pattern holds two masks parted by a semicolon. In the sample lines the hour columns add up
// to the time between the punches: 12:30 to 15:30 is three hours, split into 1.000 and 2.000, and
// 08:34 to 12:00 is 3 hours 26 minutes, written as 3.433. An hour column without hours is empty,
// not zero.
constexpr Layout kTimeTrax{"TimeTrax", "initTimeTrax", "*.txt;*.dat", kTimeTraxSteps, kTimeTraxLines};

// This list does not touch the location group. Its codes differ in length, from S and V up to
// Funeral, so nothing here may assume a fixed code width.
constexpr LayoutStep kTlhSteps[] = {
    Hide("cmdAssEcodes"), Show("lblEarnCode"), Row("Reg", "RG"),   Row("OT", "OT"),   Row("Dbl", "S"),
    Row("Tips", "V"),     Row("Sales", "BAY"), Row("Misc", "BIR"), Row("Hol", "Hol"), Row("Disb", "Funeral")};
// The code field is three characters wide and filled with blanks on the right: RG and OT have one
// blank before 110000000000, while BIR has none. Trim the field before comparing it with a code.
// The blank that ends the first literal of each pair belongs to the line and keeps the last number
// apart.
constexpr std::string_view kTlhLines[] = {
    "2291      517224183NRX 20040914H0100           0501           9999           RG 110000000000 "
    "00000775",
    "2291      517224183NRX 20040915H0100           0501           9999           BIR110000000000 "
    "00000800",
    "2302      604382957NRX 20040906H0400           0501           9999           H  110000000000 "
    "00000800",
    "2302      604382957NRX 20040911H0400           0501           9999           OT 110000000000 "
    "00000625",
};
constexpr Layout kTlh{"TLH", "", "*.txt", kTlhSteps, kTlhLines};

// The e rows are not consecutive: W-Reg and W-OT take e15 and e16, then W-Tips takes e18 and e17
// is passed over. The minimum wage row comes last through its own helper, which takes no arguments
// here.
constexpr LayoutStep kTmxSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                    Hide("LocNum"),     Hide("cmdAssEcodes"), Row("Reg", "Reg"),
                                    Row("OT", "OT"),    Row("Tips", "Tips"),  Row("e15", "W-Reg"),
                                    Row("e16", "W-OT"), Row("e18", "W-Tips"), MinWageRow()};
// After the heading come fixed-width records. An E code may be padded with a blank or a zero, as E
// 1 and E03 show. Records with E 1 or E03 carry a rate and a figure beside it; those with E13
// leave both places blank and put their figure further right, where 233.90 and 38.00 end in the
// same column. Employee 845 has one record of each kind.
constexpr std::string_view kTmxLines[] = {
    "Employee    Regular Hours   Overtime Hours  Double Time Hours   PTO Hours",
    "   845                         101005             E 1   8.2500    "
    "5.48                       3NS     2            ",  // 114 characters
    "   508                         100001             "
    "E13                              233.90    3NS     1            ",  // 114 characters
    "   845                         101005             "
    "E13                               38.00    3NS     2            ",  // 114 characters
    "   656                         106002             E03  16.5000    "
    "1.08                       3NS     7            ",  // 114 characters
};
constexpr Layout kTmx{"TMX", "initTMX", "*.txt", kTmxSteps, kTmxLines};

// The period end label and box are hidden as well as the location group. Here lblEarnCode is
// hidden too, in keeping with a list that sets no row codes; the three layouts that follow show it
// and do set rows.
constexpr LayoutStep kToastSteps[] = {Hide("cmdAssEcodes"), Hide("lblLocLook"), Hide("cmdLookup"),
                                      Hide("labLocNum"),    Hide("LocNum"),     Hide("labpdEndDate"),
                                      Hide("pdEndDate"),    Hide("lblEarnCode")};
// The quoted name contains a comma, so a plain split gives thirteen pieces for twelve headings.
// With the quotes respected, 80, 5 and 10 fall under regular hours, overtime hours and hourly
// rate, and 23 under Employee ID in twelfth place.
constexpr std::string_view kToastLines[] = {
    "Employee,Job Title,Regular Hours,Overtime Hours,Hourly Rate,Regular Pay,Overtime Pay,Total Pay,"
    "Declared Tips,Non-Cash Tips,Total Gratuity,Employee ID",
    "'Marlowe, Tessa',,80,5,10,,,,,,,23",
};
constexpr Layout kToast{"Toast", "", "*.csv", kToastSteps, kToastLines};

// The minimum wage label and box are hidden here, yet the WaitReg and WaitOT rows still get the
// codes W-Reg and W-OT.
constexpr LayoutStep kToastFlySteps[] = {
    Hide("lblLocLook"),   Hide("cmdLookup"),       Hide("labLocNum"),    Hide("LocNum"),
    Hide("labpdEndDate"), Hide("pdEndDate"),       Hide("cmdAssEcodes"), Hide("lblMinWage"),
    Hide("txtMinWage"),   Show("lblEarnCode"),     Row("Reg", "Reg"),    Row("OT", "OT"),
    Row("Tips", "Tips"),  Row("WaitReg", "W-Reg"), Row("WaitOT", "W-OT")};
// The three literals make one heading line of eighteen names, and there is no record below it. The
// first literal ends in a comma and the second in a blank; without that blank the heading Job Code
// would run together. Employee ID is fifteenth here, against twelfth in the layout before, so
// positions cannot be carried over.
constexpr std::string_view kToastFlyLines[] = {
    "Employee,Job Title,Regular Hours,Overtime Hours,Hourly Rate,Regular Pay,Overtime Pay,Total Pay,"
    "Net Sales,Declared Tips,Non-Cash Tips,Total Tips,Tips Withheld,Total Gratuity,Employee ID,Job "
    "Code,Location,Location Code",
};
constexpr Layout kToastFly{"Toast FLY", "", "*.csv", kToastFlySteps, kToastFlyLines};

// Tips are split over two rows: declared tips go to the row named Tips as DecTips, and non-cash
// tips go to the row named Sales as NonCash. No WaitReg or WaitOT row is set.
constexpr LayoutStep kToastV2_21_7Steps[] = {
    Hide("lblLocLook"),     Hide("cmdLookup"),      Hide("labLocNum"),    Hide("LocNum"),
    Hide("labpdEndDate"),   Hide("pdEndDate"),      Hide("cmdAssEcodes"), Hide("lblMinWage"),
    Hide("txtMinWage"),     Show("lblEarnCode"),    Row("Reg", "Reg"),    Row("OT", "OT"),
    Row("Tips", "DecTips"), Row("Sales", "NonCash")};
// The heading names and their order match the eighteen of the layout before, except in thirteenth
// place, where House Tip Share stands instead of Tips Withheld. Code that reads by position would
// take one for the other without noticing.
constexpr std::string_view kToastV2_21_7Lines[] = {
    "Employee    Job Title   Regular Hours   Overtime Hours  Hourly Rate Regular Pay Overtime Pay    "
    "Total Pay   Net Sales   Declared Tips   Non-Cash Tips   Total Tips  House Tip Share Total "
    "Gratuity  Employee ID Job Code    Location    Location Code",
};
// This layout shares the pattern *.csv with the other three of its family, so the file name cannot
// tell them apart. The list text is what separates them and must stay distinct.
constexpr Layout kToastV2_21_7{"Toast v2.21.7", "", "*.csv", kToastV2_21_7Steps, kToastV2_21_7Lines};

// The minimum wage label and box are shown here, where the two layouts before hide them. Of the
// two waiting rows only WaitOT gets a code.
constexpr LayoutStep kToastWhvSteps[] = {
    Hide("lblLocLook"),   Hide("cmdLookup"),     Hide("labLocNum"),       Hide("LocNum"),
    Hide("labpdEndDate"), Hide("pdEndDate"),     Hide("cmdAssEcodes"),    Show("lblEarnCode"),
    Show("lblMinWage"),   Show("txtMinWage"),    Row("Reg", "Reg"),       Row("OT", "OT"),
    Row("Tips", "Tips"),  Row("Misc", "Tipout"), Row("CCTips", "CC-tip"), Row("WaitOT", "W-OT")};
// The record shows how the pay columns hang together. Regular pay is 40 times 12, or 480; overtime
// is 0.687220278 hours at one and a half times 12, or 18, which rounds to 12.37; the total is
// 492.37. One heading holds a comma and an apostrophe, so the heading line cannot simply be cut at
// commas.
constexpr std::string_view kToastWhvLines[] = {
    "Employee    Job Title   Regular Hours   Overtime Hours  Hourly Rate Regular Pay Overtime Pay    "
    "Total Pay   Additional tips to declare. Total Tips to declare.  Tipout to be paid by payroll, "
    "don't tax Total Credit Card Tips to be paid by payroll    Employee ID",
    "Marlowe, Theresa   Kitchen Staff   40  0.687220278 12  480 12.37   492.37      0       0   7648",
};
constexpr Layout kToastWhv{"Toast WHV", "", "*.csv", kToastWhvSteps, kToastWhvLines};

// The rows are set before the location group is hidden.
constexpr LayoutStep kTruQCSteps[] = {Row("Reg", "Reg"),  Row("OT", "OT"),      Hide("labLocNum"),
                                      Hide("LocNum"),     Hide("LocNum"),       Hide("cmdLookup"),
                                      Hide("lblLocLook"), Hide("cmdAssEcodes"), Hide("chkDept"),
                                      Hide("chkDiv"),     Show("lblEarnCode")};
// Several headings are empty but still hold a place, so every record must keep its empty fields
// too. Counted that way Pay Type is fifteenth, Hours is eighteenth with 9.5, and Comp Code is
// twenty-first. Job, cost code and pay type join a number and a text with a dash, as in 1 -
// Regular, so they are not bare codes.
constexpr std::string_view kTruQCLines[] = {
    "Employee Number,Last Name,First Name,Comment,Date,Day,,,Job,,Location,Certified,Phase Code,Cost "
    "Code,Pay Type,Paygroup,Pay Rate,Hours,,,Comp Code,,,Subsistence",
    "50533,Marlowe,Tessa,,2/10/2014,Monday,,,1205 - Harbor Drydock B,,9 - VA,No,,4203.000 - Labor - "
    "Yard,1 - Regular,,,9.5,,,906874 - VA Ship Painting,,,",
};
constexpr Layout kTruQC{"TruQC", "initTruQC", "*.csv", kTruQCSteps, kTruQCLines};

// The row codes Rate1 and Rate2 end in the same digits as the R1 and R2 items of the sample lines.
// The location group is left alone.
constexpr LayoutStep kTruTimeSteps[] = {Hide("cmdAssEcodes"), Show("lblEarnCode"), Row("Reg", "Rate1"),
                                        Row("OT", "Rate2")};
// Items end with a bar, including the last, so a split at bars leaves an empty piece at the end.
// The first two lines have six items, with R1 or R2 in the fifth and the figure, such as 19.60, in
// the sixth. The line starting with FF has only four items and cannot be read by the same
// positions.
constexpr std::string_view kTruTimeLines[] = {
    "01E03 258|E04C|E0501|E061|E09R1|E0A19.60|",
    "01E03  39|E04C|E0501|E061|E09R2|E0A3.50|",
    "FF05B00005|05C00024|05D00003|05E00003|",
};
constexpr Layout kTruTime{"TruTime", "", "*.dat;*.000", kTruTimeSteps, kTruTimeLines};

// The three rows are set with HiddenRow, not Row, which no other layout here uses. They still
// carry codes, so treat them as rows when changing the list.
constexpr LayoutStep kTsvcSteps[] = {Hide("lblLocLook"),       Hide("cmdLookup"),       Hide("labLocNum"),
                                     Hide("LocNum"),           Hide("cmdAssEcodes"),    Hide("lblOver"),
                                     Hide("chkPayRate"),       HiddenRow("Reg", "Reg"), HiddenRow("OT", "OT"),
                                     HiddenRow("Tips", "Tips")};
// The H line fills three fields, and the lines after it leave exactly those three empty. They make
// sense only together with the H line above them, so the order of the entries matters. The last of
// their nine fields holds the figure: 0.5, 0.25 and 5.
constexpr std::string_view kTsvcLines[] = {
    "H,03,13804",
    ",,,L,E,01,299,NE,0.5",
    ",,,L,E,01,421,NE,0.25",
    ",,,L,E,01,278,NE,5",
};
constexpr Layout kTsvc{"TSVC", "initTSVC", "*.txt", kTsvcSteps, kTsvcLines};

}  // namespace

// Gives callers a read-only view of the layouts defined above, which are otherwise unreachable
// because they sit in an unnamed namespace. A new layout therefore has to be added to the array as
// well as defined. The array is static so that the view stays valid after the return; the layouts
// it points to also live for the whole run, so callers own nothing and free nothing.
std::span<const Layout* const> LayoutsT() {
    static constexpr const Layout* kAll[] = {
        &kTarrowFenmire, &kTempWizard,   &kTimeGuardian,  &kTimeManagementSystems,
        &kTimeInABox,    &kTimeCentre,   &kTimeforceDcog, &kTimeTrak,
        &kTimeTrax,      &kTlh,          &kTmx,           &kToast,
        &kToastFly,      &kToastV2_21_7, &kToastWhv,      &kTruQC,
        &kTruTime,       &kTsvc};
    // The span takes its length from the array, eighteen entries now, so adding a pointer needs no
    // count to be changed.
    return kAll;
}

}  // namespace zentio
