// Layouts of the systems whose list text begins with "R".
// Sample lines that would show a person's name or number, an address or a business carry made-up values
// of the export's form.
#include "systems/layouts/tables.h"

namespace zentio {
namespace {

using namespace layout_steps;

// The five Hide steps here recur in most of the layouts below. Instead of earning-code rows, this
// layout shows the minimum-wage label and box, and both need their own Show because they are
// separate controls.
constexpr LayoutStep kRPowerSteps[] = {Hide("cmdAssEcodes"), Hide("lblLocLook"), Hide("cmdLookup"),
                                       Hide("labLocNum"),    Hide("LocNum"),     Show("lblMinWage"),
                                       Show("txtMinWage")};
// There is no heading row, so a field is known only by its position. Each row splits at commas
// into twelve fields, with the code in the sixth. TEM and OTT fill the tenth and twelfth (5.46 and
// 2.5 in the first row), while TPC fills only the eleventh (10.37). Dropping an empty field would
// shift the numbers after it.
constexpr std::string_view kRPowerLines[] = {
    "517224183,,8/28/2016,,,TEM,,,,5.46,,2.5",
    "517224183,,8/28/2016,,,TPC,,,,,10.37,",
    "604382957,,8/28/2016,,,OTT,,,,0.45,,13.5",
};
// Being constexpr, this object needs its step and line arrays as constants declared above it. The
// same order holds for each layout that follows.
constexpr Layout kRPower{"R-Power", "", "*.csv", kRPowerSteps, kRPowerLines};

// Only the shared Hide steps are listed, with no Show or Row, so this layout names no earning
// codes of its own.
constexpr LayoutStep kRapidPaySteps[] = {Hide("cmdAssEcodes"), Hide("lblLocLook"), Hide("cmdLookup"),
                                         Hide("labLocNum"), Hide("LocNum")};
// Adjacent literals join into one string, so this array holds three records and not six. A comma
// added between two halves would cut a record inside its last run of digits. The records have no
// separators, and fields can touch: a blank follows E1 in the first record, but in the third a 2
// stands there and the digits run straight on. Columns must therefore keep their exact width,
// blanks included.
constexpr std::string_view kRapidPayLines[] = {
    "000903                         000049             E1 00000000000069.880000000000000000.000000001"
    "000101",
    "000903                         000049             E5 00000000000005.780000000000000000.000000001"
    "000101",
    "000903                         000049             E1200000000000013.900000000000000000.000000001"
    "000101",
};
constexpr Layout kRapidPay{"RapidPay", "", "*.txt", kRapidPaySteps, kRapidPayLines};

// Rows shown control by control; five labels get captions of their own first.
constexpr LayoutStep kRbiSteps[] = {Hide("lblLocLook"),
                                    Hide("cmdLookup"),
                                    Hide("labLocNum"),
                                    Hide("LocNum"),
                                    Hide("cmdAssEcodes"),
                                    Caption("lbl15", "Break"),
                                    Caption("lbl16", "Split"),
                                    Caption("lbl18", "IndTips"),
                                    Caption("lbl29", "Deds"),
                                    Caption("lbl30", "AdjDed"),
                                    Show("lblReg"),
                                    Show("txtRegDE"),
                                    Show("txtReg"),
                                    Show("lblOT"),
                                    Show("txtOTDE"),
                                    Show("txtOT"),
                                    Show("lblDbl"),
                                    Show("txtDblDE"),
                                    Show("txtDbl"),
                                    Show("lblTips"),
                                    Show("txtTipsDE"),
                                    Show("txtTips"),
                                    Show("lbl15"),
                                    Show("lbl16"),
                                    Show("lbl18"),
                                    Show("lbl29"),
                                    Show("lbl30"),
                                    Show("txt15DE"),
                                    Show("txt16DE"),
                                    Show("txt18DE"),
                                    Show("txt29DE"),
                                    Show("txt30DE"),
                                    Show("txt15"),
                                    Show("txt16"),
                                    Show("txt18"),
                                    Show("txt29"),
                                    Show("txt30"),
                                    Hide("chkBr"),
                                    Hide("cmdKv8")};
// The first four literals join into one heading of seventeen columns. The data row has the same
// seventeen, each wrapped in single quotes that the heading lacks, so '9.00' under Hourly Rate
// includes its quotes until they are stripped. The captions Break, Split, IndTips, Deds and AdjDed
// in the steps above correspond to the twelfth, thirteenth, fifteenth, sixteenth and seventeenth
// columns.
constexpr std::string_view kRbiLines[] = {
    "Site Code,Start Date,Export End Date,File Creation Date,Company Payroll Export Code-ID,Employee "
    "Payroll Code,Jobcode,Hourly Rate,Hours-Regular Pay,Hours-Overtime Pay,Hours-DoubleOvertime,"
    "Hours-Break Penalty,Hours-Split Shift Penalty,Declared Tips-Directly Tipped Job,Declared "
    "Tips-Indirectly Tipped Job,Deductions,Adjust Deduction Amount",
    "'1002','20140714','20140727','20140814','','812','170','9.00','56.83','','','','','','','',''",
};
constexpr Layout kRbi{"RBI", "InitRBI", "*.csv", kRbiSteps, kRbiLines};

// Unlike the RBI steps, which hide chkBr, these show it. No earning-code row is set up here.
constexpr LayoutStep kResourceSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                         Hide("LocNum"),     Hide("cmdAssEcodes"), Show("chkBr"),
                                         Hide("cmdKv8")};
// Three strings result: the heading and two rows. Blank cells are only spaces, as under Salary in
// the hourly row, so splitting at runs of spaces would move later values to the left. Pay Method
// also occurs twice, once with DD and once with salary or hourly, so that heading alone does not
// identify a column. In the hourly row, Total Pay is Pay plus Extra Pay 1: 1,212.40 + 25.00 =
// 1,237.40.
constexpr std::string_view kResourceLines[] = {
    "Name            Check Date    Employee ID    Salary       Classification    Pay Code    "
    "Regular    Overtime    CTO Hours    Holiday Hours    Bonus    Pay Method    Cost Center    "
    "Extra Pay 1    Extra Pay 2    Extra Pay 3    Comment    Deduction 1    Deduction 2    Deduction "
    "3    Pay Method    Pay          Total Pay",
    "MarloweTessa    06-Mar-15     1042           $2,500.00    Salary            E01         "
    "0.00       0.00        0.00         0.00             $0.00    DD            CC410          "
    "$0.00          $0.00          $0.00                     $45.00         $12.50         "
    "$0.00          salary        $2,500.00    $2,500.00",
    "QuintardAbel    06-Mar-15     1120                        Hourly            E02         "
    "0.00       0.00        0.00         0.00             $0.00    DD            CC410          "
    "$25.00         $0.00          $0.00                     $30.00         $0.00          "
    "$0.00          hourly        $1,212.40    $1,237.40",
};
// The pattern text holds two patterns parted by a semicolon, covering both workbook extensions.
constexpr Layout kResource{"Resource", "InitResource", "*.xls;*.xlsx", kResourceSteps, kResourceLines};

// In each Row the first text names the row and the second is the code given to it. The two can
// differ, as with WaitReg and W-Reg, so they must not be swapped.
constexpr LayoutStep kRestaurantMagicSteps[] = {
    Hide("lblLocLook"),    Hide("cmdLookup"), Hide("labLocNum"),       Hide("LocNum"),
    Hide("cmdAssEcodes"),  Row("Reg", "Reg"), Row("WaitReg", "W-Reg"), Row("OT", "OT"),
    Row("WaitOT", "W-OT"), Hide("cmdKv8")};
// The heading ends in a comma, which makes an empty eleventh field, and the data rows have eleven
// fields too. One employee number fills two rows, T at 3.65 and N at 5.50, so the number alone
// does not identify a row. Values such as 0001 and 0461 lose their leading zeros if read as
// numbers.
constexpr std::string_view kRestaurantMagicLines[] = {
    "Employee_Number,Unit,Tipped,Pay_Department,Pay_Rate,Reg_Hours,Overtime_Rate,Overtime_Hours,"
    "Pay_Memo_Code,Pay_Memo_Amount,",
    "535,0001,T,0461,3.65,57.72,,,,,",
    "535,0001,N,0491,5.50,6.92,,,,,",
};
constexpr Layout kRestaurantMagic{"Restaurant Magic", "InitRestaurantMagic", "*.pay", kRestaurantMagicSteps,
                                  kRestaurantMagicLines};

// The codes T and SVC on rows e15 and e16 are the same codes that the sample row below carries in
// its two earnings code columns.
constexpr LayoutStep kRestaurantManagerSteps[] = {
    Hide("lblLocLook"), Hide("cmdLookup"), Hide("labLocNum"), Hide("LocNum"),    Hide("cmdAssEcodes"),
    Row("Reg", "Reg"),  Row("OT", "OT"),   Row("e15", "T"),   Row("e16", "SVC"), Hide("cmdKv8")};
// The heading names Earnings 3 Code and Earnings 3 Amount twice, so a lookup by column name is
// ambiguous and position must decide. Fields nine and ten give T with 103.80, and fields eleven
// and twelve give SVC with 283.52.
constexpr std::string_view kRestaurantManagerLines[] = {
    "Co Code,Batch ID,File #,Temp Dept,Temp Rate,Pay #,Reg Hours,O/T Hours,Earnings 3 Code,Earnings "
    "3 Amount,Earnings 3 Code,Earnings 3 Amount",
    "500,09072018,4694,BQ SRV,5.00,1,4.30,,T,103.80,SVC,283.52",
};
constexpr Layout kRestaurantManager{"Restaurant Manager", "InitRestaurantManager", "*.csv",
                                    kRestaurantManagerSteps, kRestaurantManagerLines};

// The three rows match the regular, overtime and doubletime hour columns of the export.
constexpr LayoutStep kRevelSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                      Hide("LocNum"),     Hide("cmdAssEcodes"), Row("Reg", "Reg"),
                                      Row("OT", "OT"),    Row("Dbl", "Dbl"),    Hide("cmdKv8")};
// The name contains an unquoted comma, so a plain split gives fifteen fields against fourteen
// headings, and everything after the name sits one place further right. In the second data row,
// 7.25 x 6.50 = 47.125 appears as 47.13. The first data row has no department or wage, and its
// 32.00 hours come with 0.00 pay.
constexpr std::string_view kRevelLines[] = {
    "Employee,Department,ID,Ext. ID,Is Active,Wage,Regular h.,Overtime h.,Doubletime h.,RegularPay,"
    "OvertimePay,DoubletimePay,Total HoursWorked,TotalPay",
    "Marlowe, Tessa,,1042,10417042,True,,32.00,0.00,0.00,0.00,0.00,0.00,32.00,0.00",
    "Marlowe, Tessa,Kitchen,1042,10417042,True,7.25,6.50,0.00,0.00,47.13,0.00,0.00,6.50,47.13",
};
constexpr Layout kRevel{"Revel", "InitRevel", "*.csv", kRevelSteps, kRevelLines};

// Rows such as e15 and e16 have no fixed meaning across layouts: here they are Tip Sales and Ind
// Tip, while Restaurant Manager uses them for T and SVC.
constexpr LayoutStep kRomSteps[] = {Hide("lblLocLook"),  Hide("cmdLookup"),       Hide("labLocNum"),
                                    Hide("LocNum"),      Hide("cmdAssEcodes"),    Row("Reg", "Reg"),
                                    Row("OT", "OT"),     Row("WaitReg", "W-Reg"), Row("WaitOT", "W-OT"),
                                    Row("Tips", "TIPS"), Row("e15", "Tip Sales"), Row("e16", "Ind Tip"),
                                    MinWageRow(),        Hide("cmdKv8")};
// This is a printed report, so an employee's data spans several lines: the number stands in the
// line with asterisks, the figures come under a job total, and a TTL line repeats the number
// before the closing figures. The total hours are the sum of both hour columns: 30.17 + 1.50 =
// 31.67. In the first line the trailing blank is the 54th character, so trimming it changes the
// length.
constexpr std::string_view kRomLines[] = {
    "412 - Millbrook Grill 220 Birch Rd Millbrook OH 43001 ",  // 54 characters
    "03/08/2013 --   4:00 PM",
    "6.5.30",
    "Labor Report",
    "03/04/2013 -- 03/07/2013",
    "                 Export    Reg.    Reg.    OT    OT    Tot    CC    Decl    Emp",
    "Emp #    Employee Name    Emp Code    Rate    Hrs    Rate    Hrs    Hrs    Tips    Tips    "
    "Tippable Sales",
    "*** Emp # 103  Tessa Marlowe  ***",
    "",
    "Total Night Server:",
    "        2.13    30.17    3.20    1.50    31.67    64.27    12.00    1593.19",
    "",
    "TTL Emp 103:",
    "        Marlowe, Tessa    2.13    30.17    3.20    1.50    31.67    64.27    12.00    1593.19",
    "",
};
constexpr Layout kRom{"ROM", "InitROM", "*.csv", kRomSteps, kRomLines};

// The division option is offered as "Use EE Num?".
constexpr LayoutStep kRoroDizeSteps[] = {Hide("lblLocLook"),   Hide("cmdLookup"),
                                         Hide("labLocNum"),    Hide("LocNum"),
                                         Hide("cmdAssEcodes"), Show("lblEarnCode"),
                                         Row("Reg", "Reg"),    Row("OT", "OT"),
                                         Row("e15", "Bonus"),  Caption("chkDiv", "Use EE Num?"),
                                         Show("chkDiv")};
// Store totals come first, then the employee's block. The same Labor Week line opens a part of the
// store summary, the employee summary and the daily detail, so its meaning depends on the lines
// before it. The figures agree: 412.50 + 398.00 = 810.50 regular, plus 6.25 overtime = 816.75, and
// the three days of 8.00 make 24.00. Trailing blanks are part of the strings.
constexpr std::string_view kRoroDizeLines[] = {
    "Pay Summary Report",
    "Pay Period: 03/02/2015 12:00 AM - 03/15/2015 11:59 PM",
    "Report Data Last Updated: 03/16/2015 06:12 AM",
    "                 1042 Millbrook, OH                 ",  // 52 characters
    "Pay Category Summary: 1042 Millbrook, OH",
    "Pay Category    Hours       ",  // 28 characters
    "Labor Week 03/02/2015 - 03/08/2015",
    "Regular    412.50",
    "Overtime    6.25",
    "Labor Week Total    418.75",
    "Labor Week 03/09/2015 - 03/15/2015",
    "Regular    398.00",
    "Labor Week Total    398.00",
    "Labor Period 03/02/2015 - 03/15/2015",
    "BU Total Regular    810.50",
    "BU Total Overtime    6.25",
    "BU Totals for Pay Period    816.75",
    "    Marlowe, Tessa",
    "SSN: 517224183    Pay Group Id: 1    Payroll Id: 10417    Pay Rule: Hourly Crew",
    "Pay Category Summary",
    "Pay Category    Pay Adjustment  Hours   Overlap Hours",
    "Labor Week 03/02/2015 - 03/08/2015",
    "Regular        24.00",
    "Labor Week Total        24.00   0.00",
    "...",
    "Date    Job Category Definition Hours",
    "Labor Week 03/02/2015 - 03/08/2015",
    "03/02/2015    Crew    Regular    8.00",
    "03/03/2015    Crew    Regular    8.00",
    "03/04/2015    Crew    Regular    8.00",
    "Labor Week Total    24.00",
};
// The second text does not follow from the list text here, so it cannot be derived from the
// system's name and has to be kept as written.
constexpr Layout kRoroDize{"Roro Dize", "InitFiveGuys", "*.xls;*.xlsx", kRoroDizeSteps, kRoroDizeLines};

// Many rows carry a code unrelated to their name: Dbl holds OT2, Sales holds SCK and Misc holds
// VAC. Go by the second text when matching an export, since the sample rows below use REG and OT1,
// the texts of Reg and OT.
constexpr LayoutStep kRuskaneEsSteps[] = {
    Hide("cmdAssEcodes"), Hide("lblLocLook"),    Hide("cmdLookup"),    Hide("labLocNum"),
    Hide("LocNum"),       Show("lblEarnCode"),   Row("Reg", "REG"),    Row("OT", "OT1"),
    Row("Dbl", "OT2"),    Row("Tips", "DTH"),    Row("Sales", "SCK"),  Row("Hol", "HOL"),
    Row("Misc", "VAC"),   Row("Disb", "BON"),    Row("Abs", "HW"),     Row("AdjH", "JRY"),
    Row("AdjD", "4KD"),   Row("WaitReg", "REF"), Row("WaitOT", "PPY"), Row("CCTips", "TRVL"),
    Row("e15", "REGS"),   Row("e16", "PRKG"),    Row("e17", "ADV"),    Row("e18", "CAR"),
    Row("e19", "BER"),    Row("e20", "VAU")};
// The name field contains a comma and single blanks, so neither can part the fields. The gaps
// between fields are three or four blanks wide.
constexpr std::string_view kRuskaneEsLines[] = {
    "1    MARLOWE, TESSA J    62800    517224183    REG   8.00   13.20   20051030   188640   F6921105",
    "1    QUINTARD, ABEL    62816    604382957   OT1   9.00   24.00   20051030   188500   F2871105",
};
constexpr Layout kRuskaneEs{"Ruskane ES", "InitRuskaneES", "*.xls", kRuskaneEsSteps, kRuskaneEsLines};

}  // namespace

// The layouts above have internal linkage, so this function is how code outside this source file
// reaches them. A new layout stays out of reach until its address is added to the array below.
std::span<const Layout* const> LayoutsR() {
    // The array must be static because the returned span only points at it; a plain local array
    // would be gone once the function returned. Its entries are addresses, so the layouts
    // themselves are not copied.
    static constexpr const Layout* kAll[] = {&kRPower,          &kRapidPay,          &kRbi,   &kResource,
                                             &kRestaurantMagic, &kRestaurantManager, &kRevel, &kRom,
                                             &kRoroDize,        &kRuskaneEs};
    // The span takes its length from the array type, so adding an entry needs no separate count.
    return kAll;
}

}  // namespace zentio
