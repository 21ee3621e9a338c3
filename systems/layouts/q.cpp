// Layouts of the systems whose list text begins with "Q".
// Sample lines that would show a person's name or number, an address or a business carry made-up values
// of the export's form.
#include "systems/layouts/tables.h"

namespace zentio {
namespace {

using namespace layout_steps;

// The Hol, Sick and Vac captions go on the Tips, Sales and Misc rows, and OT reads OT1 because the
// report has a second overtime column. That OT2 column gets no row here, nor do Comp and Abs.
constexpr LayoutStep kQQuestEtc200Steps[] = {
    Hide("cmdAssEcodes"), Hide("cmdKv8"),       Show("lblOver"),    Show("chkPayRate"),
    Show("chkSSN"),       Show("lblEarnCode"),  Row("Reg", "Reg"),  Row("OT", "OT1"),
    Row("Tips", "Hol"),   Row("Sales", "Sick"), Row("Misc", "Vac"), Row("Disb", "Disburs")};
// Fields touch without a blank, as in "05/10/2003517-22-4183", where a ten-character date runs
// into the number, so the line has to be cut by position. The last value is the sum of the hours:
// 80.00 + 0.67 = 80.67 on the first record and 80.00 + 1.92 = 81.92 on the second. The heading and
// the line of equal signs come before the data and hold no record.
constexpr std::string_view kQQuestEtc200Lines[] = {
    "Employee  Pay PeriodSSN          Type    Base PayRegHrs  Reg RateUnpaid    UnusedOT1Hrs  OT1 "
    "RateOT2Hrs  OT2 RateHolHrs Hol. Rate  Sick Sick RateVacHrs Vac. Rate  Comp Comp RateAbsHrs Abs. "
    "Rate  DisburseTotHrs",
    "================================================================================================"
    "================================================================================================"
    "=================",
    "100       05/10/2003517-22-4183  HOURLY0000000.00080.000000000.00000.000000000.00000.670000000.0"
    "0000.000000000.00000.000000000.00000.000000000.00000.000000000.00000.000000000.00000.000000000.0"
    "00000000.00080.67",
    "101       05/10/2003604-38-2957  HOURLY0000000.00080.000000000.00000.000000000.00001.920000000.0"
    "0000.000000000.00000.000000000.00000.000000000.00000.000000000.00000.000000000.00000.000000000.0"
    "00000000.00081.92",
};
constexpr Layout kQQuestEtc200{"Q-quest ETC 200", "", "*.dat", kQQuestEtc200Steps, kQQuestEtc200Lines};

// The boxes chkDept and chkAll get their value, and chkBr its caption, before the step that shows
// them, so they appear in their final state. chkBr has no Value step and keeps the state it had.
// "Misc H" and "Misc $" keep miscellaneous hours apart from the miscellaneous amount.
constexpr LayoutStep kQsrSoftSteps[] = {Hide("cmdAssEcodes"),
                                        Hide("lblLocLook"),
                                        Hide("cmdLookup"),
                                        Hide("labLocNum"),
                                        Hide("LocNum"),
                                        Show("lblOver"),
                                        Value("chkDept", 1),
                                        Show("chkDept"),
                                        Value("chkAll", 0),
                                        Show("chkAll"),
                                        Caption("chkBr", "Management"),
                                        Show("chkBr"),
                                        Row("Reg", "Reg"),
                                        Row("OT", "OT"),
                                        Row("Sales", "Prem"),
                                        Row("Hol", "Hol"),
                                        Row("Misc", "Misc H"),
                                        Row("Disb", "Misc $")};
// An employee without hours still has a line, as badge 2 shows with zeros throughout. Column 13 is
// pay, not hours, and agrees with the hours in column 7: 6.7 hours at 7.30 make 48.91.
constexpr std::string_view kQsrSoftLines[] = {
    "locationid,bocDate,badgenumber,jtc,ssn,employeename,regularhrs,overtimehrs,holidayhrs,"
    "premiumhrs,mischrs,miscamt,totalgrosspay,daysworked,regularhrschg,overtimehrschg,holidayhrschg,"
    "premiumhrschg,mischrschg,miscamtchg",
    "1806,5/6/2010,1,650,517224183,TESSA MARLOWE,6.7,0,0,0,0,0,48.91,2,0,0,0,0,0,0",
    "1806,5/6/2010,2,647,604382957,ABEL QUINTARD,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
    "1806,5/6/2010,4,650,731605248,LENA OAKES,8.55,0,0,0,0,0,64.13,3,0,0,0,0,0,0",
};
constexpr Layout kQsrSoft{"QsrSoft", "initQsrSoft", "*.csv", kQsrSoftSteps, kQsrSoftLines};

// The rows are the same as for QsrSoft, but there are no steps for chkAll and chkBr, so this list
// leaves those two boxes as they are.
constexpr LayoutStep kQSRSoftV2Steps[] = {
    Hide("cmdAssEcodes"), Hide("lblLocLook"),  Hide("cmdLookup"),     Hide("labLocNum"),    Hide("LocNum"),
    Show("lblOver"),      Value("chkDept", 1), Show("chkDept"),       Row("Reg", "Reg"),    Row("OT", "OT"),
    Row("Sales", "Prem"), Row("Hol", "Hol"),   Row("Misc", "Misc H"), Row("Disb", "Misc $")};
// The heading has a blank after each comma and the data lines have none, so a search for a column
// by name has to allow for the blank. The payroll values are the last seven columns, from
// payrolldate to miscamt, behind a long run of personal data. Optional fields are left empty, and
// a phone number may come with seven digits instead of ten.
constexpr std::string_view kQSRSoftV2Lines[] = {
    "storenumber, badgetype, badgenum, ssn, firstname, initial, lastname, addr1, addr2, city, state, "
    "zipcode, phonenumber, birthdate, gender, studentindicator, jobstatcode, maritalstatcode, "
    "citizenindicator, natlorigcode, vettypecode, vetdiabledindicator, i9docstatcode, eligdoccode, "
    "orientationdate, fuporientationdate, companystartdate, companyenddate, companyendreasoncode, "
    "loastartdate, loaprojectedenddate, loaactualenddate, loatypecode, emrgfirstname, emrglastname, "
    "emrghomenumber, emrgworknumber, fedmaritalstat, stmaritalstat, locmaritalstat, fedexemptind, "
    "stexemptind, locexemptind, fednumexmpt, stnumexmpt, locnumexmpt, feddollaramt, stdollaramt, "
    "locdollaramt, emsssn, mcdstartdate, jobtitleeffdate, jobtitleenddate, jobtitlecode, reviewdate, "
    "reviewratingcode, reviewtype, reviewgivendate, reviewduedate, payrateeffdate, hourlyrate, "
    "payrolldate, regularhrs, overtimehrs, holidayhrs, premiumhrs, mischrs, miscamt",
    "2205,P,1,517224183,TESSA,J,MARLOWE,1420 LINDEN CT,,LOVELAND,CO,80537,9705550142,1988-04-17,F,N,"
    "1,2,Y,3,1,,C,,2009-06-01,2009-06-15,2009-06-01,,,,,,,RUTH,MARLOWE,9705550199,9705550123,2,2,2,N,"
    "N,N,1,1,0,20.00,0.00,0.00,,2009-06-01,2009-06-01,,00647,,,,,,2010-01-04,12.82,2010-08-01,0.00,"
    "0.00,0.00,0.00,0.00,0.00",
    "2205,P,2,604382957,ABEL,R,QUINTARD,220 BIRCH RD,,GREELEY,CO,80631,5550177,1992-11-02,M,N,1,1,Y,"
    "3,1,,C,,2010-02-08,2010-02-22,2010-02-08,,,,,,,ORRIN,QUINTARD,9705550188,,1,1,1,N,N,N,0,0,0,"
    "0.00,0.00,0.00,,2010-02-08,2010-02-08,,00671,,,,,,2010-02-08,8.75,2010-08-01,64.53,0.00,0.00,"
    "0.00,0.00,0.00",
    "2205,P,8,731605248,LENA,M,OAKES,77 HARBOR DR,,LOVELAND,CO,80538,9705550163,1990-07-23,F,N,1,1,Y,"
    "3,1,,C,,2008-09-02,2008-09-16,2008-09-02,,,,,,,PAUL,OAKES,9705550111,9705550166,1,1,1,N,N,N,1,1,"
    "1,0.00,0.00,0.00,,2008-09-02,2009-03-01,,00647,,,,,,2009-03-01,9.25,2010-08-01,85.57,0.00,0.00,"
    "0.00,0.00,0.00",
};
// The three related list texts differ in letter case as well as wording: QsrSoft, QSRSoft v2 and
// QSRsoft-DiZediduv. An exact comparison needs the spelling given here.
constexpr Layout kQSRSoftV2{"QSRSoft v2", "initQSRSoftv2", "*.csv", kQSRSoftV2Steps, kQSRSoftV2Lines};

// Here chkDept and chkBr are hidden, while QsrSoft shows both. The heading has a premiumhrs
// column, but no row is set up for it.
constexpr LayoutStep kQSRsoftDiZediduvSteps[] = {
    Hide("lblLocLook"), Hide("cmdLookup"), Hide("labLocNum"),   Hide("LocNum"),        Hide("cmdAssEcodes"),
    Hide("lblOver"),    Hide("chkBr"),     Hide("chkDept"),     Hide("chkPayRate"),    Row("Reg", "Reg"),
    Row("OT", "OT"),    Row("Hol", "Hol"), Row("Misc", "Misc"), Row("Disb", "MiscAmt")};
// The heading is word for word that of QsrSoft, so it cannot tell the two exports apart. The date
// form does differ: 2016-03-13 here against 5/6/2010 there.
constexpr std::string_view kQSRsoftDiZediduvLines[] = {
    "locationid,bocDate,badgenumber,jtc,ssn,employeename,regularhrs,overtimehrs,holidayhrs,"
    "premiumhrs,mischrs,miscamt,totalgrosspay,daysworked,regularhrschg,overtimehrschg,holidayhrschg,"
    "premiumhrschg,mischrschg,miscamtchg",
    "23403,2016-03-13,1,647,517224183,TESSA MARLOWE,80.00,12.87,0.00,0.00,0.00,0.00,1141.95,8,0,0,0,"
    "0,0,0",
};
constexpr Layout kQSRsoftDiZediduv{"QSRsoft-DiZediduv", "initQSRsoftDiZediduv", "*.csv",
                                   kQSRsoftDiZediduvSteps, kQSRsoftDiZediduvLines};

constexpr LayoutStep kQuendra2868Steps[] = {Hide("cmdAssEcodes"), Hide("cmdKv8"),  Show("lblEarnCode"),
                                            Row("Reg", "Reg"),    Row("OT", "OT"), Row("Misc", "Hrs3")};
// The third kind of hours takes two columns, a code and an amount: "V,40" is 40 hours under code
// V. A batch ID may contain a blank, as in "MFG FLR", so only the commas part the fields.
constexpr std::string_view kQuendra2868Lines[] = {
    "Co Code,Batch ID,File #,Reg Hours,O/T Hours,Hours 3 Code,Hours 3 Amount",
    "9DK,MACH,102785,26.75,0,V,40",
    "9DK,MFG FLR,3338,20,0,V,18.25",
};
constexpr Layout kQuendra2868{"Quendra 2868", "", "*.csv", kQuendra2868Steps, kQuendra2868Lines};

constexpr LayoutStep kQuickBooksSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                           Hide("LocNum"),     Hide("cmdAssEcodes"), Show("lblEarnCode"),
                                           Row("Reg", "Reg"),  Row("OT", "OT")};
// The name has a comma but no quotes, so a data line splits into one piece more than the heading.
// Whatever follows the name moves one place to the right: Qty is the seventh heading, but its
// value 32 is the eighth piece.
constexpr std::string_view kQuickBooksLines[] = {
    "Date,Num,Source Name,Name Account #,SSN/Tax ID,Payroll Item,Qty,,,,,,",
    "1/12/2007,3003,Marlowe, Tessa,200,517-22-4183,Office Manager,32,,,,,,",
};
constexpr Layout kQuickBooks{"QuickBooks", "initQuickBooks", "*.csv", kQuickBooksSteps, kQuickBooksLines};

constexpr LayoutStep kQuillonSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"), Hide("labLocNum"),
                                        Hide("LocNum"), Hide("cmdAssEcodes")};
// Numbers are aligned to the right, so "20.25" after three blanks and "7.00" after four end in the
// same column. A person has one line per code: 5678 appears with 10.50 under E02 and 32.75 under
// E03, 43.25 together. The trailing blanks fill the record and must be kept.
constexpr std::string_view kQuillonLines[] = {
    "  1234                            400             E02     0.00   "
    "20.25                                                                        "
    "                                                                             "
    " ",  // 220 characters
    "  5678                            300             E02     0.00   "
    "10.50                                                                        "
    "                                                                             "
    " ",  // 220 characters
    "  5678                            300             E03     0.00   "
    "32.75                                                                        "
    "                                                                             "
    " ",  // 220 characters
    "   444                            100             E11     0.00    "
    "7.00                                                                         "
    "                                                                             ",  // 220 characters
};
constexpr Layout kQuillon{"Quillon", "initQuillon", "*.dat", kQuillonSteps, kQuillonLines};

// No mask of its own: the file list keeps "*.*", which is also the first sample line.
constexpr LayoutStep kQuorvikSteps[] = {Hide("cmdAssEcodes"), Hide("lblLocLook"), Hide("cmdLookup"),
                                        Hide("labLocNum"), Hide("LocNum")};
// The equal signs give the column widths: 11, 6, 11, 21, 11 and 8, with a blank after each, make
// 74 characters. A value can exceed its width, as the seven-digit 5089709 does under the six-wide
// PAY_ID. CODE may be blank, and amounts are negative with or without decimals.
constexpr std::string_view kQuorvikLines[] = {
    "DRIVER_ID   PAY_ID CONTRACT_ID SIN_NUMBER            CODE             AMT ",  // 74 characters
    "=========== ====== =========== ===================== =========== ======== ",  // 74 characters
    " ",
    "1449        5089709           1 517224183                         -7746906",
    "1500        5087513           1 604382957                          -1200.5",
    "1526        360166            1 731605248             OWE-USD        -1155",
};
constexpr Layout kQuorvik{"Quorvik", "", "", kQuorvikSteps, kQuorvikLines};

// Six rows take captions unrelated to their keys; for example, Sales reads BARTND and AdjH reads
// MGRWOT. BARTND is also the code in the first sample line, so a changed caption no longer matches
// the text of the export.
constexpr LayoutStep kQwestSteps[] = {
    Hide("cmdAssEcodes"), Hide("cmdKv8"),      Hide("chkPayRate"),     Hide("chkSSN"),
    Show("lblOver"),      Show("lblEarnCode"), Row("Reg", "Reg"),      Row("OT", "OT"),
    Row("Dbl", "Dbl"),    Row("Tips", "Tips"), Row("Sales", "BARTND"), Row("Hol", "MGRW"),
    Row("Misc", "BAROT"), Row("Disb", "MGR"),  Row("Abs", "MGROT"),    Row("AdjH", "MGRWOT")};
// The first field joins a prefix and a number of varying length, nine digits in one line and six
// in the other, so the number cannot be cut out by a fixed length. The third field is empty but
// holds its place.
constexpr std::string_view kQwestLines[] = {
    "NEMAX517224183,MAX200,,8/2/2004,8/15/2004,BARTND,6.40,NE,14,2.80",
    "NEMAX000235,MAX300,,8/2/2004,8/15/2004,REGHR,6.2,NE,14,2.8",
};
constexpr Layout kQwest{"Qwest", "", "*.txt", kQwestSteps, kQwestLines};

}  // namespace

// Returns the nine layouts above; one that is defined but not entered in kAll is not part of the
// result. The span refers to constant data, so callers can read the entries but not replace them.
std::span<const Layout* const> LayoutsQ() {
    static constexpr const Layout* kAll[] = {&kQQuestEtc200,     &kQsrSoft,     &kQSRSoftV2,
                                             &kQSRsoftDiZediduv, &kQuendra2868, &kQuickBooks,
                                             &kQuillon,          &kQuorvik,     &kQwest};
    return kAll;
}

}  // namespace zentio
