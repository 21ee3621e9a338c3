// Layouts of the systems whose list text begins with "D".
// Sample lines that would show a person's name or number, an address or a business carry made-up values
// of the export's form.
#include "systems/layouts/tables.h"

namespace zentio {
namespace {

using namespace layout_steps;

// The captions are the type codes of the report's own legend line. SAL, which the legend explains
// as salary, sits on the Sales row. The legend's OTD and MSC codes have no row.
constexpr LayoutStep kDairyQueenSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                           Hide("LocNum"),     Hide("cmdAssEcodes"), Row("Reg", "REG"),
                                           Row("OT", "OTW"),   Row("Sales", "SAL")};
// A printed page, so the blank lines, rules and padding belong to the form. Each employee takes
// two lines: the name with type, hours, rate and total, then a line with a masked number. For the
// first employee 55.9500 hours at 7.250 give 405.6375, printed as 405.64. The trailing blanks are
// part of the lines; trimming them would break the lengths noted beside them.
constexpr std::string_view kDairyQueenLines[] = {
    "",
    "MAPLE GROVE DQ #4107                                                                            "
    "                           PAGE:   1",
    "REPORT DATE: 01/02/2012                                                                         "
    "            REPORT TIME: 20:29:06.84",
    "------------------------------------------------------------------------------------------------"
    "------------------------------------",
    "                           Payroll Summary Report for the period from Mon Dec 19, 2011 to Sun "
    "Jan 1, 2012",
    "REG regular   OTW ovt-week   OTD ovt-day   MSC misc pay   SAL salary",
    "Employee                      #        Alt # Department      "
    "Job               Tips   Pool Type Hours      Rate            Total  ",  // 130 characters
    "",
    "------------------------------------------------------------------------------------------------"
    "------------------------------------",
    "QUILL, MARA                   4321           CREW            GRILL                         REG  "
    "55.9500   7.250           405.64",
    "                              ###-##-####    ",  // 45 characters
    "",
    "REYBURN, TOMAS                1234           CREW            CASH                          REG  "
    "30.9333   7.250           224.27",
    "                              ###-##-####    ",  // 45 characters
    "",
};
constexpr Layout kDairyQueen{"Dairy Queen", "initDQ", "*.txt", kDairyQueenSteps, kDairyQueenLines};

// The location controls lblLocLook, cmdLookup, labLocNum and LocNum get no step here, unlike in
// the other layouts of this file, so they keep whatever state they had. Dbl, Tips and Sales are
// captioned as vacation, personal and bereavement time.
constexpr LayoutStep kDarwinSteps[] = {Hide("cmdAssEcodes"),  Show("lblEarnCode"), Row("Reg", "Reg"),
                                       Row("OT", "OT"),       Row("Dbl", "Vaca"),  Row("Tips", "Pers"),
                                       Row("Sales", "Berev"), Row("Misc", "Misc"), Row("Hol", "Hol")};
constexpr std::string_view kDarwinLines[] = {
    "TRX Number,Batch Number,Employee ID,TRX Type,Pay Code,Salary Type,Begin Date,End Date,TRX Hours,"
    "Hrly Pay Rate,Rate Amount,Variable Amount,Variable Pct,Receipts,Days Wrkd,Weeks Worked,"
    "Department,Job Title,State Code,Local Tax,SUTA,Workers Comp,LastUser,LastDate,TRX Source,"
    "DocType,Voided,Note Index",
    ",PAYRL,DARWN0417,1,REG,,08022004,21022004,79.30,,,,,,,,,,,,,,,,,,,",
    ",PAYRL,DARWN0562,1,REG,,08022004,21022004,79.72,,,,,,,,,,,,,,,,,,,",
};
// The mask asks for text files although the fields are separated by commas; the extension does not
// tell the format.
constexpr Layout kDarwin{"Darwin", "", "*.txt", kDarwinSteps, kDarwinLines};

// Only labels and code boxes are shown; the E/D boxes of these rows stay hidden.
constexpr LayoutStep kDataSIGNSteps[] = {Hide("lblLocLook"),
                                         Hide("cmdLookup"),
                                         Hide("labLocNum"),
                                         Hide("LocNum"),
                                         Hide("cmdAssEcodes"),
                                         Show("lblEarnCode"),
                                         Show("txtReg"),
                                         Show("lblReg"),
                                         Show("txtOT"),
                                         Caption("lblOT", "OT"),
                                         Show("lblOT"),
                                         Show("txtMisc"),
                                         Caption("lblMisc", "Misc"),
                                         Show("lblMisc"),
                                         Show("txtTips"),
                                         Caption("lblTips", "Vac"),
                                         Show("lblTips"),
                                         Show("txtSales"),
                                         Caption("lblSales", "Sick"),
                                         Show("lblSales"),
                                         Show("txtHol"),
                                         Caption("lblHol", "Hol"),
                                         Show("lblHol"),
                                         Tooltip("txtTips", "Vacation"),
                                         Tooltip("txtSales", "Sick")};
// An employee has one line per earnings code, so the hours of one person must be gathered over
// several lines. Employee 100050 has 48.25 under O, 56.25 under R and 32 under V, together 136.5.
// The hours come with or without decimals.
constexpr std::string_view kDataSIGNLines[] = {
    "Date,Emp No,Name,Branch,Department,Earnings Code,Hours Amount",
    "12/22/2007,100050,Dana R Whitcombe,100,11,O,48.25",
    "12/22/2007,100050,Dana R Whitcombe,100,11,R,56.25",
    "12/22/2007,100050,Dana R Whitcombe,100,11,V,32",
};
// The list text begins with a small "d" but is grouped under "D", so a lookup by first letter has
// to ignore case.
constexpr Layout kDataSIGN{"dataSIGN", "initdataSIGN", "*.csv", kDataSIGNSteps, kDataSIGNLines};

// The captions follow the report's columns from left to right, not the names of the rows. ITC
// therefore sits on the OT row, while the overtime columns OT1 and OT2 sit on Dbl and Tips.
// Reading the OT row as overtime would pick up the wrong column. The report's TOTAL column has no
// row.
constexpr LayoutStep kDataTrakSteps[] = {
    Hide("lblLocLook"),  Hide("cmdLookup"),    Hide("labLocNum"),   Hide("LocNum"),     Hide("cmdAssEcodes"),
    Row("Reg", "Reg"),   Row("OT", "ITC"),     Row("Dbl", "OT1"),   Row("Tips", "OT2"), Row("Sales", "Prem1"),
    Row("Hol", "Prem2"), Row("Misc", "Prem3"), Row("Disb", "Prem4")};
constexpr std::string_view kDataTrakLines[] = {
    "DataTrakSystem                              PAYROLL SUMMARY                                "
    "02/02/2005 10:54   Page:   1",
    "                                       DEPT#: 400 MANUFACTURING                                 "
    "01/09/2005   01/22/2005",
    "",
    "ID# / NAME                         REG       ITC       OT1       OT2     PREM1     PREM2     "
    "PREM3     PREM4     TOTAL",
    "================================================================================================"
    "=======================",
    "",
    "1015                 HOURS       76.00      0.00      8.00      0.00     48.00      0.00      "
    "0.00      0.00     84.00",
    "MARLOWE TESSA        DOLLARS    790.40      0.00    124.80      0.00     16.80      0.00      "
    "0.00      0.00    932.00",
};
constexpr Layout kDataTrak{"DataTrak", "", "*.txt", kDataTrakSteps, kDataTrakLines};

// Besides the usual Reg, OT and Tips, the WaitOT row is shown with the caption "W-OT". MinWageRow
// takes no arguments, so unlike the Row steps it gets no caption from this list.
constexpr LayoutStep kDavadevidezSteps[] = {Hide("cmdAssEcodes"),  Hide("lblLocLook"),  Hide("cmdLookup"),
                                            Hide("labLocNum"),     Hide("LocNum"),      Hide("cmdAssEcodes"),
                                            Hide("cmdKv8"),        Row("Reg", "Reg"),   Row("OT", "OT"),
                                            Row("WaitOT", "W-OT"), Row("Tips", "Tips"), MinWageRow()};
constexpr std::string_view kDavadevidezLines[] = {
    "                                                                 Time               "
    "Time               Reg.               Reg.               OT                 OT                 "
    "Tot                Tot                                   Edited             Decl               "
    "Emp",
    "Emp #              Employee Name      Date               In                 Out                "
    "Rate               Hrs                Rate               Hrs                Hrs                "
    "Pay                Edited             By                 Tips               Tippable Sales",
    "*** Emp 573   Marlowe, Tessa    ***",
    "Total SERVER:",
    "                                                                                               "
    "2.13               30.17              0.00               0.00               30.17              "
    "64.27                                                    196.14             1593.19",
};
constexpr Layout kDavadevidez{"Davadevidez", "", "*.txt", kDavadevidezSteps, kDavadevidezLines};

// The ordinary Reg and OT rows get no step; all 21 codes go to numbered rows, so "REG" is on e34
// and "OT" on e30. The numbers jump from e24 to e29, and e25 to e28 get no step. The captions are
// the short codes the export has in its third field, as "REG" in the samples.
constexpr LayoutStep kDdmgrSteps[] = {
    Hide("lblLocLook"), Hide("cmdLookup"), Hide("labLocNum"), Hide("LocNum"),  Hide("cmdAssEcodes"),
    Row("e15", "RE"),   Row("e16", "RET"), Row("e17", "AL"),  Row("e18", "B"), Row("e19", "B2"),
    Row("e20", "D"),    Row("e21", "DM"),  Row("e22", "F"),   Row("e23", "H"), Row("e24", "J"),
    Row("e29", "O"),    Row("e30", "OT"),  Row("e31", "P"),   Row("e32", "R"), Row("e33", "RA"),
    Row("e34", "REG"),  Row("e35", "S"),   Row("e36", "T"),   Row("e37", "V"), Row("e38", "W"),
    Row("e39", "Y")};
// Tab-separated lines (shown with the tabs expanded to every fourth column, they read "OAC 972 REG 80  ...").
constexpr std::string_view kDdmgrLines[] = {
    "OAC\t972\tREG\t80\t12/10/2006\t90000\t006\t00\t\t\t270",
    "OAC\t17\tREG\t80\t12/10/2006\t20040\tCLIENT\t00\t\t\t270",
};
// In the samples two empty fields lie between "00" and "270", marked only by three tabs in a row.
// Treating a run of tabs as one separator would move the last field from eleventh to ninth place.
constexpr Layout kDdmgr{"DDMGR", "InitDDMGR", "*.txt", kDdmgrSteps, kDdmgrLines};

// Leave, unpaid time and the two bonus kinds go to the numbered rows e15 to e18; apart from Reg,
// none of the named rows is used.
constexpr LayoutStep kDeltekSteps[] = {Hide("lblLocLook"),  Hide("cmdLookup"),    Hide("labLocNum"),
                                       Hide("LocNum"),      Hide("cmdAssEcodes"), Row("Reg", "Reg"),
                                       Row("e15", "Leave"), Row("e16", "Unpaid"), Row("e17", "BonusE"),
                                       Row("e18", "BonusT")};
// The first line is the firm's name and there are no column headings, so the figures are known by
// position. The first five add up to the sixth, and the sixth plus the seventh gives the eighth:
// 22.00 + 16.00 = 38.00, then 38.00 + 10.00 = 48.00. The first percentage is the seventh figure's
// share of the eighth, 10.00 / 48.00 = 20.8%.
constexpr std::string_view kDeltekLines[] = {
    "Halvorsen Marine Supply, Inc. ",  // 30 characters
    "Tessa J. Marlowe      22.00   16.00   0.00    0.00    0.00    38.00   10.00   48.00   37  "
    "20.8%   77%",
    "Abel R. Quintard      73.25   0.00    0.00    0.00    0.00    73.25   12.75   86.00   20  "
    "14.8%   25%",
};
// The mask asks for workbooks, so the sample lines show cells as text, and the blanks between them
// are no separators to search for.
constexpr Layout kDeltek{"Deltek", "", "*.xls", kDeltekSteps, kDeltekLines};

// Also hides lblEarnCode, the heading that several other layouts show, because no pay row is shown
// beneath it.
constexpr LayoutStep kDeltekDurnseySteps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                              Hide("LocNum"),     Hide("cmdAssEcodes"), Hide("lblEarnCode")};
// Fixed-width lines, one per employee and code. The hours are right-aligned: "6.50" has one more
// blank before it than "80.00", so the decimal points stand in one column. Employee numbers keep
// their leading zeros and should be handled as text, since 00417 read as a number becomes 417. The
// blanks at the end bring each line to its full length.
constexpr std::string_view kDeltekDurnseyLines[] = {
    " 00417                                            E 1            "
    "80.00                                                           ",  // 129 characters
    " 00417                                            E 2             "
    "6.50                                                           ",  // 129 characters
    " 00562                                            E 1            "
    "72.00                                                           ",  // 129 characters
    " 00562                                            E 4             "
    "8.00                                                           ",  // 129 characters
};
constexpr Layout kDeltekDurnsey{"Deltek (Durnsey)", "initDTDurn", "*.txt", kDeltekDurnseySteps,
                                kDeltekDurnseyLines};

// No mask of its own: the file list keeps "*.*", which is also the first sample line.
constexpr LayoutStep kDeltekV6_15Steps[] = {Hide("lblLocLook"), Hide("cmdLookup"), Hide("labLocNum"),
                                            Hide("LocNum"), Hide("cmdAssEcodes")};
// Two tables follow each other, each with its own heading: a three-column one for date, time and
// firm, then, after an empty line, one of 13 columns. Doubled apostrophes enclose values with
// commas in them, such as ''1,840.00'', which would otherwise split into 1 and 840.00. The
// employee's number and name share one field, ''1042 Marlowe,  Tessa'', so the number has to be
// cut off at the first blank.
constexpr std::string_view kDeltekV6_15Lines[] = {
    "body_Date , body_Time, body_FirmName",
    "''Monday, June 5, 2017'',10:42:17 AM,Greystone Fabricators Inc",
    "",
    "groupHeader1_GroupColumn,groupHeader3_GroupColumn,detail_GroupColumn,detail_lineType,"
    "detail_Col1,detail_Col3,detail_Col4,detail_Col5,detail_Col6,detail_Col7,detail_Dir,detail_Indir,"
    "detail_Total",
    "1000-1999 Fabrication,''1042 Marlowe,  Tessa'',,Periods,80.00,,,,,,72.00,''1,840.00'',''2,"
    "024.00''",
    "1000-1999 Fabrication,''1120 Quintard,  Abel'',,Periods,76.50,,,,,,70.25,''1,615.75'',''1,"
    "776.50''",
};
constexpr Layout kDeltekV6_15{"Deltek v6.15", "initDeltek615", "", kDeltekV6_15Steps, kDeltekV6_15Lines};

// Absence kinds take over named rows: Dbl is bereavement, Tips jury duty, Sales personal time,
// Misc sick time and Disb vacation. The row name alone therefore says little; the caption decides.
constexpr LayoutStep kDeltekV8_3Steps[] = {
    Hide("lblLocLook"), Hide("cmdLookup"),   Hide("labLocNum"),    Hide("LocNum"),      Hide("cmdAssEcodes"),
    Row("Reg", "Reg"),  Row("OT", "OT"),     Row("Dbl", "Bereav"), Row("Tips", "Jury"), Row("Sales", "Prsnl"),
    Row("Hol", "Hol"),  Row("Misc", "Sick"), Row("Disb", "Vac")};
// The pay type is R on each line, leave included, so it cannot tell the kinds of hours apart. The
// difference lies in the labor code: LV1.SCK.000 and LV1.HOL.000 mark sick and holiday time, as
// the wording in kDeltekV8_3FixedLines confirms. Employee 10417 thus has 8 + 24.5 = 32.5 hours of
// work and 8 of sick time. The name contains a comma, though the samples part their columns with
// blanks.
constexpr std::string_view kDeltekV8_3Lines[] = {
    "PPE Emp ID  Name     Pay Type   Hours   Labor Code",
    "6/30/2012   10417   Marlowe, T   R   8   101.204.007",
    "6/30/2012   10417   Marlowe, T   R   24.5   101.206.011",
    "6/30/2012   10417   Marlowe, T   R   8   LV1.SCK.000",
    "6/30/2012   11208   Quintard, A   R   32   101.204.007",
    "6/30/2012   11208   Quintard, A   R   8   LV1.HOL.000",
};
constexpr Layout kDeltekV8_3{"Deltek v8.3", "initDeltek83", "*.csv", kDeltekV8_3Steps, kDeltekV8_3Lines};

// A separate copy of the list in kDeltekV8_3Steps, equal step for step. Nothing ties the two
// together, so a caption changed in one must be changed in the other if both versions are to look
// alike.
constexpr LayoutStep kDeltekV8_3FixedSteps[] = {
    Hide("lblLocLook"), Hide("cmdLookup"),   Hide("labLocNum"),    Hide("LocNum"),      Hide("cmdAssEcodes"),
    Row("Reg", "Reg"),  Row("OT", "OT"),     Row("Dbl", "Bereav"), Row("Tips", "Jury"), Row("Sales", "Prsnl"),
    Row("Hol", "Hol"),  Row("Misc", "Sick"), Row("Disb", "Vac")};
// Each record is one line joined from nine literals, and only the last of them ends with a comma.
// The fields run together without separators, as in "2012-06-3010417", where the date meets the
// employee number, so they can be cut only by column; one blank too few in any literal shifts all
// that follows. The counter from 1 to 6 runs on across employees. Hours are left-aligned, and the
// labor codes end in two digits where kDeltekV8_3Lines has three, so the codes of the two forms do
// not match as text.
constexpr std::string_view kDeltekV8_3FixedLines[] = {
    "063012H   10417       2012-13-BWK      1        2012-06-3010417       "
    "R                       R        A000000000000.00      8.00            "
    "101.2.7                            101.204.07                    "
    "LABOR                                                                        "
    "                        1                                                    "
    "                                                                             "
    "                                                                             "
    "                                                                             "
    "                                     ",  // 628 characters
    "063012H   10417       2012-13-BWK      2        2012-06-3010417       "
    "R                       R        A000000000000.00      24.50           "
    "101.2.7                            101.206.11                    "
    "LABOR                                                                        "
    "                        1                                                    "
    "                                                                             "
    "                                                                             "
    "                                                                             "
    "                                     ",  // 628 characters
    "063012H   10417       2012-13-BWK      3        2012-06-3010417       "
    "R                       R        A000000000000.00      8.00            "
    "900.1.1                            LV1.SCK.00                    "
    "SICK                                                                         "
    "                        1                                                    "
    "                                                                             "
    "                                                                             "
    "                                                                             "
    "                                     ",  // 628 characters
    "063012H   11208       2012-13-BWK      4        2012-06-3011208       "
    "R                       R        A000000000000.00      32.00           "
    "101.2.7                            101.204.07                    "
    "LABOR                                                                        "
    "                        1                                                    "
    "                                                                             "
    "                                                                             "
    "                                                                             "
    "                                     ",  // 628 characters
    "063012H   11208       2012-13-BWK      5        2012-06-3011208       "
    "R                       R        A000000000000.00      8.00            "
    "900.1.2                            LV1.HOL.00                    "
    "HOLIDAY                                                                      "
    "                        1                                                    "
    "                                                                             "
    "                                                                             "
    "                                                                             "
    "                                     ",  // 628 characters
    "063012H   11532       2012-13-BWK      6        2012-06-3011532       "
    "R                       R        A000000000000.00      40.00           "
    "101.2.7                            101.204.07                    "
    "LABOR                                                                        "
    "                        1                                                    "
    "                                                                             "
    "                                                                             "
    "                                                                             "
    "                                     ",  // 628 characters
};
// Two patterns share one mask, parted by a semicolon, so files of either extension are offered.
constexpr Layout kDeltekV8_3Fixed{"Deltek v8.3 Fixed", "initDeltek83Fix", "*.txt;*.ets",
                                  kDeltekV8_3FixedSteps, kDeltekV8_3FixedLines};

// Vacation is on the Tips row and sick time on Sales, whereas kDeltekV8_3Steps has them on Disb
// and Misc. Settings for one Deltek layout cannot be carried over to another by row name.
constexpr LayoutStep kDeltekVisionV7_2Steps[] = {
    Hide("lblLocLook"), Hide("cmdLookup"), Hide("labLocNum"), Hide("LocNum"),     Hide("cmdAssEcodes"),
    Row("Reg", "Reg"),  Row("OT", "OT"),   Row("Hol", "Hol"), Row("Tips", "Vac"), Row("Sales", "Sick")};
// Single apostrophes enclose the name here, not the doubled ones of kDeltekV6_15Lines. With them
// respected, the record has 16 fields and the seventh is Regular, 8 hours. A split at each comma
// would give 17 fields and put the state, CT, in the seventh place.
constexpr std::string_view kDeltekVisionV7_2Lines[] = {
    "Posted,RecordPeriodGroup,EmployeeName,FirstName,LastName,State,Regular,Overtime,Vacation,Sick,"
    "Holiday,Processed,Period,dStartDate,dEndDate,CustPRID",
    "9/23/2016,9/10/2016,'Marlowe, Tessa',Tessa,Marlowe,CT,8,0,0,0,0,Unprocessed,Sep-16,9/20/2016,"
    "10/3/2016,293",
};
constexpr Layout kDeltekVisionV7_2{"Deltek Vision v7.2", "", "*.csv", kDeltekVisionV7_2Steps,
                                   kDeltekVisionV7_2Lines};

// Each row keeps its ordinary meaning here, with the caption equal to the row name.
constexpr LayoutStep kDigitalDiningSteps[] = {Hide("cmdAssEcodes"), Hide("lblLocLook"), Hide("cmdLookup"),
                                              Hide("labLocNum"),    Hide("LocNum"),     Row("Reg", "Reg"),
                                              Row("OT", "OT"),      Row("Dbl", "Dbl"),  Row("Tips", "Tips")};
// Eight lines of page heading come before the column heading, and the operator, date range and
// sort order differ from run to run. A staff member takes three lines: the name, a line with the
// staff number and department, and a "Total" line. The number 84 is therefore found one line below
// the name it belongs to. The lengths noted beside the lines include the trailing blanks.
constexpr std::string_view kDigitalDiningLines[] = {
    "                            EMBER GRILL TROY                                  "
    "          ",          // 88 characters
    "Operator: JMQ     ",  // 18 characters
    "                            DateRange: 6/25/2012 to "
    "7/1/2012                    Page    1   ",  // 92 characters
    "Date:   7/6/2012    11:45:53",
    "                            Consolidated T&A                                ",  // 76 characters
    "                            Format: Consolidated "
    "Fraction                               ",  // 88 characters
    "                            Sorted By: Staff Name                             "
    "  ",  // 80 characters
    "                            Filtered By: Manager "
    "Overhead                               ",  // 88 characters
    "Staff   Payroll ID  Department      Regular     Overtime    Double Time     Tips    Cash "
    "Total      Sales   Receipts    Receipts    Total",
    "BARTENDER, PM                       Rate    0.00        0.00        "
    "0.00                        ",  // 96 characters
    "84                   RR Barte        0.00        0.00        0.00            "
    "0.00    0.00            0.00 ",  // 106 characters
    "                     Total           0.00        0.00        0.00            "
    "0.00    0.00            0.00    0.00        0.00    0.00    0.00    238.30  "
    "238.30 ",  // 160 characters
};
// The semicolon joins the masks for the older and the newer workbook format.
constexpr Layout kDigitalDining{"Digital Dining", "InitDigitalDining", "*.xls;*.xlsx", kDigitalDiningSteps,
                                kDigitalDiningLines};

// The export has credit, cash and total tips, but only one Tips row is shown for them.
constexpr LayoutStep kDinnerwareSteps[] = {Hide("cmdAssEcodes"), Hide("lblLocLook"), Hide("cmdLookup"),
                                           Hide("labLocNum"),    Hide("LocNum"),     Row("Reg", "Reg"),
                                           Row("OT", "OT"),      Row("Tips", "Tips")};
// One record per shift, so an employee can appear more than once. In the first, 8:00 AM to 4:15 PM
// is 8.25 hours, and at 15.0000 that makes 123.7500. Total_Tips is the sum of the credit and cash
// tips, 98.2600 + 16.0000 = 114.2600 in the second. Two headings are easily confused:
// i_employee_id holds the number, 109 for example, while i_employ_id is 0 in all the samples. The
// payroll ID is empty in each of them.
constexpr std::string_view kDinnerwareLines[] = {
    "i_employee_id,s_job_name,m_pay_rate,f_hours,m_pay,m_credit_tips,m_cash_tips,dt_clock_in,"
    "dt_clock_out,f_timesheet_overtime_hours,m_timesheet_overtime_pay,Total_Hours,Total_Pay,"
    "Total_Tips,s_Group_Name,i_employ_id,s_last,s_first,s_employee_payroll_id,s_name,i_timesheet_id,"
    "Chargeback_Amt,Adjusted_Tips",
    "109,Manager,15.0000,8.2500000,123.7500,0.0000,0.0000,6/25/2012 8:00:00 AM,6/25/2012 4:15:00 PM,"
    "0,0.0000,8.2500000,123.7500,0.0000,All Jobs,0,Quill,Mara,,Mara Q,351,0.0000,0.0000",
    "110,Bartender,8.5000,6.5166667,55.3917,98.2600,16.0000,6/26/2012 5:02:00 PM,6/26/2012 11:33:00 "
    "PM,0,0.0000,6.5166667,55.3917,114.2600,All Jobs,0,Reyburn,Tomas,,Tomas R,439,0.0000,114.2600",
    "129,Bartender,8.5000,4.2500000,36.1250,40.3400,6.0000,6/27/2012 6:00:00 PM,6/27/2012 10:15:00 "
    "PM,0,0.0000,4.2500000,36.1250,46.3400,All Jobs,0,Ostrander,Lena,,Lena O,433,0.0000,46.3400",
    "137,Bartender,8.5000,3.0833333,26.2083,0.0000,0.0000,6/28/2012 11:55:00 AM,6/28/2012 3:00:00 PM,"
    "0,0.0000,3.0833333,26.2083,0.0000,All Jobs,0,Whitcombe,Dana,,Dana W,495,0.0000,0.0000",
    "132,Server,2.1300,7.7500000,16.5075,92.0000,12.0000,6/29/2012 4:00:00 PM,6/29/2012 11:45:00 PM,"
    "0,0.0000,7.7500000,16.5075,104.0000,All Jobs,0,Brandvold,Peter,,Peter B,361,0.0000,104.0000",
};
constexpr Layout kDinnerware{"Dinnerware", "InitDinnerware", "*.csv", kDinnerwareSteps, kDinnerwareLines};

// CC tips and declared tips are separate columns in the report, but the screen has the one Tips
// row for both.
constexpr LayoutStep kDodozAzazizSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                            Hide("LocNum"),     Hide("cmdAssEcodes"), Row("Reg", "Reg"),
                                            Row("OT", "OT"),    Row("Tips", "Tips")};
// The employee number stands in the "*** Emp" line and on the first shift only, so later shifts
// must take it from above. Hours are decimal: 10:01 to 16:02 is six hours and one minute, written
// 6.02. The threshold is 10% of the tippable sales, 294.5 giving 29.45. Trailing zeros are
// dropped, as in 2.7 and 31. The total of 39.1 hours is more than the 12.27 of the three shifts
// listed, so these lines cannot serve to check a sum.
constexpr std::string_view kDodozAzazizLines[] = {
    "2 - Taste 1420 Linden Ct Loveland CO 80537 ",  // 43 characters
    "11/20/2012 --   9:32 AM",
    "6.5.30 ",  // 7 characters
    "Labor",
    "10/29/2012 -- 11/11/2012",
    "            Time    Time    Reg.    Reg.    OT  OT  Tot     Tot     CC  Decl    Emp         Tip",
    "Emp #   Employee Name   Date    In  Out Rate    Hrs     Rate    Hrs     Hrs     Pay     Tips    "
    "Tips    Tippable Sales  Threshold Type  Threshold",
    "*** Emp 105   Lia Oakes    ***     ",  // 35 characters
    "105 Oakes, Lia  11/10/2012  10:01   16:02   0   6.02    0   0   6.02    0   49.9    49.9    "
    "294.5   Global 10.00%   29.45",
    "        11/9/2012   10:30   14:03   0   3.55    0   0   3.55    0   60.56   0   379.75  Global "
    "10.00%   37.98",
    "        10/29/2012  10:30   13:12   0   2.7 0   0   2.7 0   31  0   206.6   Global 10.00%   "
    "20.66",
    "",
    "                    ------------    ------------    ------------    ------------    "
    "------------    ------------    ------------    ------------    ------------        ------------",
    "",
    "Total SERVER:",
    "                    0   39.1    0   0   39.1    0   531.88  440.32  3346.1      334.64",
};
// The init name does not resemble the list text, so it cannot be worked out from it; anything that
// looks it up needs this exact spelling.
constexpr Layout kDodozAzaziz{"Dodoz Azaziz", "initVurarEruror", "*.csv", kDodozAzazizSteps,
                              kDodozAzazizLines};

// Rows e15 to e17 carry amounts of money for clothing, next to hours on the Reg and OT rows.
constexpr LayoutStep kDosCoyoteSteps[] = {Hide("cmdAssEcodes"), Hide("lblLocLook"),  Hide("cmdLookup"),
                                          Hide("labLocNum"),    Hide("LocNum"),      Row("Reg", "Reg"),
                                          Row("OT", "OT"),      Row("e15", "Shoes"), Row("e16", "Shirts"),
                                          Row("e17", "Uniform")};
// The columns are parted by upright bars and padded with blanks, so each value needs trimming
// after the split. Regular and Overtime are plain hours, 40 and 6, while the last three columns
// have dollar signs to remove before reading a number. The export's heading says "Shirt" where the
// caption says "Shirts", so the two do not match as text.
constexpr std::string_view kDosCoyoteLines[] = {
    "EE Code | Name            | Regular | Overtime | Shoes  | Shirt | Uniform",
    "7221963 | Quill, Mara     |      40 |        6 | $46.32 | $9.95 |  $16.55",
};
constexpr Layout kDosCoyote{"Dos Coyote", "InitDosCoyote", "*.xls", kDosCoyoteSteps, kDosCoyoteLines};

}  // namespace

// Returns a view of constants fixed at compile time; calling it builds nothing and may be repeated
// at will.
std::span<const Layout* const> LayoutsD() {
    // Sorted by list text with case ignored, which places "dataSIGN" between "Darwin" and
    // "DataTrak". "Deltek Vision v7.2" comes after the v6.15 and v8.3 entries because a digit
    // sorts before a letter. Each entry must be the address of a constant with static storage, or
    // the array could not be constexpr.
    static constexpr const Layout* kAll[] = {
        &kDairyQueen,    &kDarwin,        &kDataSIGN,    &kDataTrak,   &kDavadevidez,     &kDdmgr,
        &kDeltek,        &kDeltekDurnsey, &kDeltekV6_15, &kDeltekV8_3, &kDeltekV8_3Fixed, &kDeltekVisionV7_2,
        &kDigitalDining, &kDinnerware,    &kDodozAzaziz, &kDosCoyote};
    // The conversion to a span passes on all 16 pointers as read-only, so a caller can change
    // neither the order nor the layouts.
    return kAll;
}

}  // namespace zentio
