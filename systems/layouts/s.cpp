// Layouts of the systems whose list text begins with "S".
// Sample lines that would show a person's name or number, an address or a business carry made-up values
// of the export's form.
#include "systems/layouts/tables.h"

namespace zentio {
namespace {

using namespace layout_steps;

// The minimum-wage label names the week-2 code; the misc-text box is shown without its label.
constexpr LayoutStep kSaasHRSteps[] = {Hide("lblLocLook"),
                                       Hide("cmdLookup"),
                                       Hide("labLocNum"),
                                       Hide("LocNum"),
                                       Hide("cmdAssEcodes"),
                                       Hide("lblEarnCode"),
                                       HiddenRow("Reg", "Reg"),
                                       HiddenRow("OT", "OT"),
                                       HiddenRow("Dbl", "Dbl"),
                                       Show("txtMiscText"),
                                       Caption("lblMinWage", "Week 2 Code"),
                                       Show("lblMinWage")};
// The code is the seventh field and 6.00 or 12.00 the ninth. The third field is empty in the first
// row and filled in the second, so the empty places must be counted. Values such as 01 and 05 need
// to stay text to keep their leading zero.
constexpr std::string_view kSaasHRLines[] = {
    "1,'',,,,E,01,0.0000,6.00,16,05,16,,,,,,,,,,,,,,,,",
    "32,'',500608,,,E,21,0.0000,12.00,16,05,19,,,,,,,,,,,,,,,,",
};
// The second text starts with a lower-case i, as do the others in this list, where the R list uses
// a capital. Ordinary string comparison tells the two apart, so keep the spelling.
constexpr Layout kSaasHR{"SaasHR", "initSaasHR", "*.txt", kSaasHRSteps, kSaasHRLines};

// Keeps the location group and the earning-code button.
constexpr LayoutStep kSageMas90Steps[] = {
    Row("Reg", "01"),  Row("OT", "BR"),    Row("Dbl", "BS"),   Row("Tips", "PI"),  Row("Sales", "CL"),
    Row("Hol", "EB"),  Row("Misc", "FC"),  Row("Disb", "FM"),  Row("e15", "ID"),   Row("e16", "JU"),
    Row("e17", "ML"),  Row("e18", "OT"),   Row("e19", "P"),    Row("e20", "QA"),   Row("e21", "RH"),
    Row("e22", "RR"),  Row("e23", "SB"),   Row("e24", "SV"),   Row("e25", "TM"),   Row("e26", "TW"),
    Row("e27", "TX"),  Row("e29", "OCTO"), Row("e30", "FMLA"), Row("e31", "BERE"), Row("e32", "MILI"),
    Show("chkPayRate")};
// The ninth field, RH, is the code that the steps give to row e21. Hours times rate gives the
// amount: 8 x 18.50 = 148.00, and 7.5 x 21.25 = 159.375, shown as 159.38. The closing remark
// contains an unquoted comma inside the name, so a plain split yields one field too many at the
// end, while the fields before it keep their places.
constexpr std::string_view kSageMas90Lines[] = {
    "517224183,0,20150309,3/9/2015 7:42,20150315,2,,,RH,0,1,FAB,4120,5100-0410,L,,0,8,8,,0,,,,,,"
    "10417,HR,18.50,148.00,3/9/2015 - Marlowe, Tessa (1004187) - replaced conveyor belt",
    "517224183,0,20150310,3/10/2015 7:38,20150315,2,,,RH,0,1,FAB,4120,5100-0410,L,,0,6,6,,0,,,,,,"
    "10417,HR,18.50,111.00,3/10/2015 - Marlowe, Tessa (1004187)",
    "604382957,0,20150310,3/10/2015 6:55,20150315,3,,,RH,0,1,MNT,4380,5200-0220,L,,0,7.5,7.5,,0,,,,,,"
    "11208,HR,21.25,159.38,3/10/2015 - Quintard, Abel (1004302) - serviced press 4",
};
constexpr Layout kSageMas90{"Sage (Mas90)", "initSageMas90", "*.csv", kSageMas90Steps, kSageMas90Lines};

// Hides the period end date.
constexpr LayoutStep kSageVXSteps[] = {
    Hide("lblLocLook"),    Hide("cmdLookup"),       Hide("labLocNum"),   Hide("LocNum"),
    Hide("cmdAssEcodes"),  Row("Reg", "Reg"),       Row("OT", "OT"),     Row("Tips", "Tips"),
    Row("Sales", "Sales"), Row("Hol", "Vac"),       Row("Misc", "Ded"),  Row("AdjH", "FBonH"),
    Row("AdjD", "FBon$"),  Row("e24", "BBonH"),     Row("e25", "BBon$"), Row("e18", "ShrTip"),
    Row("e19", "IndTip"),  HiddenRow("Dbl", "Dbl"), Hide("pdEndDate"),   Hide("labpdEndDate")};
// The heading has blanks around its commas, so a name cut out of it must be trimmed before it is
// compared. Each data row brings its own period end, 20150315, in the fourth field, while the
// steps hide the pdEndDate control. One employee may have several rows, as with rates 2.13 and
// 9.50. In the row with overtime, 40.00 regular hours are followed by rate 3.20 and 2.50 hours.
constexpr std::string_view kSageVXLines[] = {
    "EmployeeCode , SiteID, JobCode, PayPeriodEndDate, RegularRate, RegularHours, OverTimeRate, "
    "OverTimeHours, DoubleTimeRate, DoubleTimeHours, TipAmount, SalesAmount, DeductionAmount, "
    "FOHBonusHours, FOHBonusAmount, FOHCorrectionHours, FOHCorrectionAmount, BOHBonusHours, "
    "BOHBonusAmount, BOHCorrectionHours, BOHCorrectionAmount, VacationHours, TipShareAmount, "
    "ShowUpPayBOH, ShowUpPayFOH, ShowUpPayMISC, SpanShiftHours, SplitShiftHours, CTSick, "
    "TipAmountIndirect, SpanShiftRate, SplitShiftRate, MinDailyHoursPenaltyHours, "
    "MinDailyHoursPenaltyRate",
    "MAR10417,00412,00101,20150315,2.13,32.50,0,,0,,145.20,1210.75,,,,,,,,,,,,,,,,,,,,,,",
    "MAR10417,00412,00101,20150315,9.50,6.00,0,,0,,,,,,,,,,,,,,,,,,,,,,,,,",
    "QUI11208,00412,00101,20150315,2.13,40.00,3.20,2.50,0,,188.40,1630.10,,,,,,,,,,,,,,,,,,,,,,",
    "OAK11532,00412,00101,20150315,10.25,38.00,0,,0,,,,,,,,,,,,,,,,,,,,,,,,,",
    "VAN11604,00412,00101,20150315,2.13,24.00,0,,0,,96.00,802.55,,,,,,,,,,,,,,,,,,18.40,,,,",
};
// The second text writes Vx where the list text has vX, so neither can be copied from the other.
constexpr Layout kSageVX{"Sage vX", "initSageVx", "*.csv", kSageVXSteps, kSageVXLines};

// The minimum-wage box takes the tip credit: emptied and relabelled.
constexpr LayoutStep kSailorPollSteps[] = {
    Hide("cmdAssEcodes"), Hide("cmdKv8"),         Show("lblEarnCode"),
    Show("chkJob"),       Text("txtMinWage", ""), Caption("lblMinWage", "Tip Credit Amt"),
    Show("txtMinWage"),   Show("lblMinWage"),     Row("Reg", "Reg"),
    Row("OT", "OT"),      Row("Tips", "Tips")};
// Fields are parted by vertical bars and there is no heading, so runs of bars mark empty fields
// that hold the later positions. The two rows agree in the first five fields and differ in the
// eighth (007 and 008) and ninth (46.98 and 5.5). The twelfth field is one and a half times the
// tenth: 9.5000 x 1.5 = 14.2500.
constexpr std::string_view kSailorPollLines[] = {
    "5533340|1830|2003-09-29 00:00:00.000|517224183|9271|1|2|007|46.98|9.5000|0.0|14.2500||||||||11|2",
    "5533340|1830|2003-09-29 00:00:00.000|517224183|9271|0|2|008|5.5|9.5000|0.0|14.2500||||||||0|0",
};
constexpr Layout kSailorPoll{"SAILOR Poll", "", "*.txt", kSailorPollSteps, kSailorPollLines};

// Rows are reused for leave here: Tips carries Vac, Sales carries PTO and Misc carries BizCall.
// Reading these rows as tips or sales would be wrong for this layout. The steps also hide lblOver,
// chkBr, chkDept and chkPayRate, which the Sicom layout shows.
constexpr LayoutStep kSecbSteps[] = {
    Hide("lblLocLook"), Hide("cmdLookup"), Hide("labLocNum"),  Hide("LocNum"),      Hide("cmdAssEcodes"),
    Hide("lblOver"),    Hide("chkBr"),     Hide("chkDept"),    Hide("chkPayRate"),  Row("Reg", "Reg"),
    Row("OT", "OT"),    Row("Hol", "Hol"), Row("Tips", "Vac"), Row("Sales", "PTO"), Row("Misc", "BizCall")};
// Three literals form one heading of eighteen columns. The last data field holds an unquoted
// comma, so a plain split gives nineteen fields, but the extra one falls at the end and the hours
// are not moved: Vacation is still the eighth field with 16 and Holiday the eleventh with 8.
constexpr std::string_view kSecbLines[] = {
    "EmployeeID,FName,Lname,SocialSecurity,FileNumber,Reg Hours,O/T Hours,Vacation,Sick,Paid Time "
    "Off,Holiday,Business Call,Mystery PTO,Unpaid Time Off,Extra PTO,Division,Department,"
    "SubDepartment",
    "253,Tessa,Marlowe,000-00-0000,4066,54.35,0.55,16,,,8,,,,,Retail Banking,Deposits,Marlowe, Tessa",
};
constexpr Layout kSecb{"SECB", "initSECB", "*.csv", kSecbSteps, kSecbLines};

// Rows shown control by control; only lblOT is captioned.
constexpr LayoutStep kSeiSteps[] = {
    Hide("lblLocLook"),  Hide("cmdLookup"), Hide("labLocNum"),     Hide("LocNum"), Hide("cmdAssEcodes"),
    Show("lblEarnCode"), Show("txtRegDE"),  Show("txtReg"),        Show("lblReg"), Show("txtOTDE"),
    Show("txtOT"),       Show("lblOT"),     Caption("lblOT", "OT")};
// One employee takes more than one line: hours stand on the PERIOD line, while pay rate and social
// security number follow on the GROSS PAY line, so the two must be read together. Worked hours are
// regular plus overtime: 54.65 + 1.72 = 56.37, and 50.10 + 0.03 = 50.13. Empty columns such as DBL
// are only blanks, so the column position tells which figure is which. Long report lines are built
// from two literals each.
constexpr std::string_view kSeiLines[] = {
    "RUN DATE: 11/13/07                             STORE MANAGER'S BUSINESS "
    "SYSTEM                     0927            STORE: 1870",
    "RUN TIME: 13:54                                                                                 "
    "                   PAGE:  1",
    "",
    "                                                         PAY PERIOD REPORT",
    "                                                   FOR PAY PERIOD ENDING 11/15/07",
    "                                                          NO DAILY DETAIL",
    "                                                       REPORTED BY EMPLOYEE",
    "                                                           All EMPLOYEES",
    "",
    "                              ------------------ HOURS -----------------  ------- MISCELLANEOUS "
    "-------            HOURS   HOURS",
    "  ID#    NAME        PERIOD     REG      OVT      DBL      PRM      VAC   CD    HOURS    "
    "DOLLARS   PER    BONUS   WORKED   SCHED",
    "",
    "  066  Marta   Qui  !PERIOD:   54.65     1.72                                                   "
    "                   56.37   63.50",
    "",
    "                   GROSS PAY:   $437.77     PAY RATE:  $7.65   SSN: 900-12-3456",
    "",
    "  069  Nadia   Vor  !PERIOD:   50.10     0.03                                                   "
    "                   50.13   53.50",
};
constexpr Layout kSei{"SEI", "initSEI", "*.txt", kSeiSteps, kSeiLines};

// lblOver, chkBr, chkDept and chkPayRate are shown explicitly, the opposite of the SECB steps.
constexpr LayoutStep kSicomCsvSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                         Hide("LocNum"),     Hide("cmdAssEcodes"), Show("lblOver"),
                                         Show("chkBr"),      Show("chkDept"),      Show("chkPayRate"),
                                         Row("Reg", "Reg"),  Row("OT", "OT")};
// The heading names seven columns and ends in four unnamed ones, which hold the social security
// number, first name, last name and an amount in the data rows. Four of the five numbers have a
// doubled hyphen and one does not, so a fixed pattern would miss some. The rate can be blank, as
// in the last row, though an amount is present. Where both are given they can be checked: 59.47 x
// 7.95 = 472.79.
constexpr std::string_view kSicomCsvLines[] = {
    "Co Code,Batch ID,File #,Temp Dept,Temp Rate,Reg Hours,O/T Hours,,,,",
    "123,1035,10417,1035,8.07,32.50,,517--22-4183,Tessa,Marlowe,256.22",
    "123,1035,1120,1035,7.95,59.47,,604--38-2957,Abel,Quintard,472.79",
    "123,1042,731605,1042,8.07,28.84,,731--60-5248,Lena,Oakes,232.7",
    "123,1042,11604,1042,7.95,0.00,,822-41-7730,Orrin,Vance,0",
    "123,1042,2218,1042,,16.43,,905--17-3364,Ruth,Pelham,130.62",
};
constexpr Layout kSicomCsv{"Sicom (.csv)", "initSicomCsv", "*.csv", kSicomCsvSteps, kSicomCsvLines};

// The Tips row takes the code Cash Tips, while the Micros v8 layout below gives the same row Amt.
constexpr LayoutStep kSonicSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"),       Hide("labLocNum"),
                                      Hide("LocNum"),     Hide("cmdAssEcodes"),    Row("Reg", "Reg"),
                                      Row("OT", "OT"),    Row("Tips", "Cash Tips")};
constexpr std::string_view kSonicLines[] = {
    "TESSA,517-22-4183,N/A,$11.00 ,27.917,0,307.09,0,0,0,0,$0.00",
    "ABEL,604-38-2957,N/A,$8.50 ,4.6,0,39.1,0,0,0,0,$39.10",
    "LENA,731-60-5248,N/A,$7.25 ,13.367,0,96.92,0,0,0,0,$96.91 ",  // 58 characters
};
constexpr Layout kSonic{"Sonic", "initSonic", "*.csv", kSonicSteps, kSonicLines};

constexpr LayoutStep kSonicMicrosV8Steps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                              Hide("LocNum"),     Hide("cmdAssEcodes"), Row("Reg", "Reg"),
                                              Row("OT", "OT"),    Row("Tips", "Amt")};
// Four literals make one heading of twenty-four columns, and the data row has the same number,
// with an empty Other Pay Type in eleventh place. The Date column holds a bare number, 42765, and
// not text with day, month and year. No column gives the regular rate; it follows from pay and
// hours: 81.56 / 7.25 = 11.25.
constexpr std::string_view kSonicMicrosV8Lines[] = {
    "Sonic Pay ID,Date,Job Code,Job Name,Regular Hours,Regular Pay,Overtime Hours,Overtime Pay,Other "
    "Overtime Hours,Other Overtime Pay,Other Pay Type,Other Pay Hours,Other Pay,Other Pay Rate,Food "
    "& Bev Receipts,Tips Paid,Charged Receipts,Charged Tips,Indirect Tips,Declared Tips,SSN,Last "
    "Name,First Name,Store #",
    "624153,42765,2,Crew,7.25,81.56,0,0,0,0,,0,0,0,0,0,0,0,0,0,517-22-4183,Marlowe,Tessa,4252",
};
constexpr Layout kSonicMicrosV8{"Sonic Micros v8", "initSonicMicrosV8", "*.csv", kSonicMicrosV8Steps,
                                kSonicMicrosV8Lines};

// The three tips controls are shown one by one, without a Row step, so no code text is set for
// them here. Nothing is said about regular or overtime rows, although the export has both columns.
constexpr LayoutStep kSquirrelPos1_45Steps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                                Hide("LocNum"),     Hide("cmdAssEcodes"), Show("txtTipsDE"),
                                                Show("txtTips"),    Show("lblTips")};
// The name is in double quotes because it contains a comma. A split that ignores the quotes gives
// nine fields in place of eight and moves the regular hours, 23.52, from sixth to seventh place.
// The name sits under the heading textbox14, so that heading must not be taken for an unused
// column.
constexpr std::string_view kSquirrelPos1_45Lines[] = {
    "PeriodEndDate , LocationName, EmpNumber, textbox14, JobName_2, Regular, Overtime, ReportedTips",
    "1/11/2009,Millbrook,473,\"Marlowe, Tessa\",Server,23.52,0,187.59",
    "1/11/2009,Millbrook,562,\"Quintard, Abel\",Cook,63.88,0,0",
    "1/11/2009,Millbrook,1088,\"Oakes, Lena\",Manager,16.37,0,490.85",
};
constexpr Layout kSquirrelPos1_45{"Squirrel POS 1.45", "initSquirrel145", "*.csv", kSquirrelPos1_45Steps,
                                  kSquirrelPos1_45Lines};

// Keeps the location number box and its label, without the lookup.
constexpr LayoutStep kSquirrelV3_2Steps[] = {Hide("lblLocLook"), Hide("cmdLookup"),   Hide("cmdAssEcodes"),
                                             Show("labLocNum"),  Show("LocNum"),      Row("Reg", "Reg"),
                                             Row("OT", "OT"),    Row("Tips", "Tips"), Row("e15", "W-Reg"),
                                             Row("e16", "W-OT"), Row("e18", "W-Tips")};
// The first line holds only 0000 and no employee. The others are fixed-width, and neighbouring
// fields touch: 10:0017:00007.00 is a start at 10:00, an end at 17:00 and 7.00 hours, and the tail
// 0.00180.00 is two amounts. Likewise 11:14 to 16:00 is 4 hours 46 minutes, or 4.77. The run of
// blanks that ends each first literal is part of the record, so shortening it would shift the
// second half.
constexpr std::string_view kSquirrelV3_2Lines[] = {
    "0000",
    "1 1      360MARLOWE             10:0017:00007.00000.0001/11/091  1     7.00    15.75  0     "
    "0.00     0.00  0     0.00     0.00 15.75  0.00180.00",
    "1 1      652QUINTARD            11:1416:00004.77000.0001/11/090  2     4.77     0.00  0     "
    "0.00     0.00  0     0.00     0.00  0.00 12.00 61.00",
    "1 1      947OAKES               06:0508:00001.90000.0001/11/090  1     1.90     4.05  0     "
    "0.00     0.00  0     0.00     0.00  4.05  0.00  0.00",
};
// The files use the extension ccc, which no other layout in this list has.
constexpr Layout kSquirrelV3_2{"Squirrel v3.2", "initSquirrel32", "*.ccc", kSquirrelV3_2Steps,
                               kSquirrelV3_2Lines};

constexpr LayoutStep kSquirrelV8Steps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                           Hide("LocNum"),     Hide("cmdAssEcodes"), Row("Reg", "Reg"),
                                           Row("OT", "OT"),    Row("Tips", "Tips")};
// The four literals form a single record. Its second field is in single quotes and contains a
// comma, so a split must honour those quotes. The employee is repeated at three levels: the shift,
// the job total of 28.42 hours and the employee total of 40.01, so adding up all the hours would
// count some more than once. For the shift, 3:27 PM to 8:36 PM is 5.15 hours, and at 5 that gives
// 25.75.
constexpr std::string_view kSquirrelV8Lines[] = {
    "1,'Date Range (2016,50): 7/19/2017 - 7/25/2017',WEEKLY/52 Payroll,,,8012,Whitcombe,Tessa,"
    "7/19/2017,Banquet Serve,Banquet,5,, 3:27:00PM- 8:36:00PM,,5.15,,25.75,8012,Whitcombe,Tessa,"
    "Banquet Serve,28.42,0.07,142.63,Banquet Serve Total,28.42,0.07,142.63,Tessa Total,40.01,6.45,"
    "329.56,8012,Whitcombe,Tessa,40.01,6.45,329.56,,1623.91,62,14498.51",
};
constexpr Layout kSquirrelV8{"Squirrel v8", "initSquirrelV8", "*.csv", kSquirrelV8Steps, kSquirrelV8Lines};

}  // namespace

// Code outside this source file gets these layouts through this span, since the objects have
// internal linkage. The caller receives pointers to constant objects and has nothing to free.
std::span<const Layout* const> LayoutsS() {
    // Static storage keeps the array alive after the return, as the span does not own it. A layout
    // defined above but left out of this array would not be offered to callers.
    static constexpr const Layout* kAll[] = {
        &kSaasHR,   &kSageMas90, &kSageVX,        &kSailorPoll,      &kSecb,         &kSei,
        &kSicomCsv, &kSonic,     &kSonicMicrosV8, &kSquirrelPos1_45, &kSquirrelV3_2, &kSquirrelV8};
    return kAll;
}

}  // namespace zentio
