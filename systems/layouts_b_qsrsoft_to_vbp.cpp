// Setup layouts "QsrSoft" to "VBP" (initQsrSoft ... initVBP).
// Sample lines that would show a person's name, an identification number, an address or a business
// carry made-up values of the export's form.
#include "systems/layouts_b.h"

namespace zentio {
namespace {

Layout QsrSoft() {
    // chkDept is set to 1 and chkAll to 0 before each is shown, so both appear with a known state
    // and not with whatever an earlier layout left in them. Neighbouring string literals join into
    // one string, so the three header pieces are a single sample line, and a comma lost at a seam
    // would merge two column names.
    return MakeLayout(
        "QsrSoft", "initQsrSoft", "*.csv",
        {
            Hide("cmdAssEcodes"),
            HideLocationGroup(),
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
            Row("Disb", "Misc $"),
        },
        {
            "locationid,bocDate,badgenumber,jtc,ssn,employeename,regularhrs,overtimehrs,holidayhrs,"
            "premiumhrs,mischrs,miscamt,totalgrosspay,daysworked,regularhrschg,overtimehrschg,"
            "holidayhrschg,premiumhrschg,mischrschg,miscamtchg",
            "1806,5/6/2010,1,650,517224183,TESSA MARLOWE,6.7,0,0,0,0,0,48.91,2,0,0,0,0,0,0",
            "1806,5/6/2010,2,647,604382957,ABEL QUINTARD,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
            "1806,5/6/2010,4,650,731605248,LENA OAKES,8.55,0,0,0,0,0,64.13,3,0,0,0,0,0,0",
        });
}

// The hours sit in the last six columns of a wide personnel export, after payrolldate: regular,
// overtime, holiday, premium, miscellaneous hours and miscellaneous amount. The second employee's
// line ends with rate 8.75, date 2010-08-01 and 64.53 regular hours. Many fields before them are
// empty, so each comma counts. The header has a space after its commas and the data lines do not,
// so names compared exactly need trimming.
Layout QSRSoftV2() {
    // This setup has no step for chkAll or chkBr, unlike the plain QsrSoft one. It leaves those
    // controls untouched and does not hide them.
    return MakeLayout(
        "QSRSoft v2", "initQSRSoftv2", "*.csv",
        {
            Hide("cmdAssEcodes"),
            HideLocationGroup(),
            Show("lblOver"),
            Value("chkDept", 1),
            Show("chkDept"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Sales", "Prem"),
            Row("Hol", "Hol"),
            Row("Misc", "Misc H"),
            Row("Disb", "Misc $"),
        },
        {
            "storenumber, badgetype, badgenum, ssn, firstname, initial, lastname, addr1, addr2, city, "
            "state, zipcode, phonenumber, birthdate, gender, studentindicator, jobstatcode, "
            "maritalstatcode, citizenindicator, natlorigcode, vettypecode, vetdiabledindicator, "
            "i9docstatcode, eligdoccode, orientationdate, fuporientationdate, companystartdate, "
            "companyenddate, companyendreasoncode, loastartdate, loaprojectedenddate, "
            "loaactualenddate, loatypecode, emrgfirstname, emrglastname, emrghomenumber, "
            "emrgworknumber, fedmaritalstat, stmaritalstat, locmaritalstat, fedexemptind, stexemptind, "
            "locexemptind, fednumexmpt, stnumexmpt, locnumexmpt, feddollaramt, stdollaramt, "
            "locdollaramt, emsssn, mcdstartdate, jobtitleeffdate, jobtitleenddate, jobtitlecode, "
            "reviewdate, reviewratingcode, reviewtype, reviewgivendate, reviewduedate, payrateeffdate, "
            "hourlyrate, payrolldate, regularhrs, overtimehrs, holidayhrs, premiumhrs, mischrs, miscamt",
            "2205,P,1,517224183,TESSA,J,MARLOWE,1420 LINDEN CT,,LOVELAND,CO,80537,9705550142,"
            "1988-04-17,F,N,1,2,Y,3,1,,C,,2009-06-01,2009-06-15,2009-06-01,,,,,,,RUTH,MARLOWE,"
            "9705550199,9705550123,2,2,2,N,N,N,1,1,0,20.00,0.00,0.00,,2009-06-01,2009-06-01,,00647,,,,,"
            ",2010-01-04,12.82,2010-08-01,0.00,0.00,0.00,0.00,0.00,0.00",
            "2205,P,2,604382957,ABEL,R,QUINTARD,220 BIRCH RD,,GREELEY,CO,80631,5550177,1992-11-02,M,N,"
            "1,1,Y,3,1,,C,,2010-02-08,2010-02-22,2010-02-08,,,,,,,ORRIN,QUINTARD,9705550188,,1,1,1,N,N,"
            "N,0,0,0,0.00,0.00,0.00,,2010-02-08,2010-02-08,,00671,,,,,,2010-02-08,8.75,2010-08-01,"
            "64.53,0.00,0.00,0.00,0.00,0.00",
            "2205,P,8,731605248,LENA,M,OAKES,77 HARBOR DR,,LOVELAND,CO,80538,9705550163,1990-07-23,F,N,"
            "1,1,Y,3,1,,C,,2008-09-02,2008-09-16,2008-09-02,,,,,,,PAUL,OAKES,9705550111,9705550166,1,1,"
            "1,N,N,N,1,1,1,0.00,0.00,0.00,,2008-09-02,2009-03-01,,00647,,,,,,2009-03-01,9.25,"
            "2010-08-01,85.57,0.00,0.00,0.00,0.00,0.00",
        });
}

// The column header is the same as for QsrSoft, but no row is set up for premiumhrs and the
// department and branch boxes are hidden instead of shown. The bocDate column holds 2016-03-13
// here and 5/6/2010 there, so the header alone does not tell which date form a file uses.
Layout QSRsoftDiZediduv() {
    return MakeLayout(
        "QSRsoft-DiZediduv", "initQSRsoftDiZediduv", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Hide("lblOver"),
            Hide("chkBr"),
            Hide("chkDept"),
            Hide("chkPayRate"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Hol", "Hol"),
            Row("Misc", "Misc"),
            Row("Disb", "MiscAmt"),
        },
        {
            "locationid,bocDate,badgenumber,jtc,ssn,employeename,regularhrs,overtimehrs,holidayhrs,"
            "premiumhrs,mischrs,miscamt,totalgrosspay,daysworked,regularhrschg,overtimehrschg,"
            "holidayhrschg,premiumhrschg,mischrschg,miscamtchg",
            "23403,2016-03-13,1,647,517224183,TESSA MARLOWE,80.00,12.87,0.00,0.00,0.00,0.00,1141.95,8,"
            "0,0,0,0,0,0",
        });
}

// Each line carries one payroll item and one quantity, here Office Manager with 32. The name holds
// a comma without quotes, so a plain split on commas yields one field more than the header
// suggests: Qty is the seventh heading, but 32 is the eighth piece.
Layout QuickBooks() {
    return MakeLayout("QuickBooks", "initQuickBooks", "*.csv",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Show("lblEarnCode"),
                          Row("Reg", "Reg"),
                          Row("OT", "OT"),
                      },
                      {
                          "Date,Num,Source Name,Name Account #,SSN/Tax ID,Payroll Item,Qty,,,,,,",
                          "1/12/2007,3003,Marlowe, Tessa,200,517-22-4183,Office Manager,32,,,,,,",
                      });
}

// The export puts one earnings code on each line, and the row labels are those codes. A line with
// REG 8.00 13.20 belongs to the row "Reg", and one with OT1 9.00 24.00 to the row "OT". Row keys
// do not describe their content: "Tips" carries DTH, "Sales" carries SCK and "Misc" carries VAC.
// The name is followed by an initial in one sample and by none in the other, so splitting on
// single spaces would shift the later fields.
Layout RuskaneES() {
    return MakeLayout(
        "Ruskane ES", "InitRuskaneES", "*.xls",
        {
            Hide("cmdAssEcodes"),  HideLocationGroup(), Show("lblEarnCode"),   Row("Reg", "REG"),
            Row("OT", "OT1"),      Row("Dbl", "OT2"),   Row("Tips", "DTH"),    Row("Sales", "SCK"),
            Row("Hol", "HOL"),     Row("Misc", "VAC"),  Row("Disb", "BON"),    Row("Abs", "HW"),
            Row("AdjH", "JRY"),    Row("AdjD", "4KD"),  Row("WaitReg", "REF"), Row("WaitOT", "PPY"),
            Row("CCTips", "TRVL"), Row("e15", "REGS"),  Row("e16", "PRKG"),    Row("e17", "ADV"),
            Row("e18", "CAR"),     Row("e19", "BER"),   Row("e20", "VAU"),
        },
        {
            "1    MARLOWE, TESSA J    62800    517224183    REG   8.00   13.20   20051030   188640   "
            "F6921105",
            "1    QUINTARD, ABEL    62816    604382957   OT1   9.00   24.00   20051030   188500   "
            "F2871105",
        });
}

// Vacation and paid time off have no row keys of their own, so they borrow "Tips" and "Sales", and
// business calls use "Misc". In the sample, 16 is vacation, the two empty fields after it are sick
// and paid time off, and 8 is holiday. The comma in the last column comes after all the hours, so
// it cannot shift them.
Layout SECB() {
    return MakeLayout(
        "SECB", "initSECB", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Hide("lblOver"),
            Hide("chkBr"),
            Hide("chkDept"),
            Hide("chkPayRate"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Hol", "Hol"),
            Row("Tips", "Vac"),
            Row("Sales", "PTO"),
            Row("Misc", "BizCall"),
        },
        {
            "EmployeeID,FName,Lname,SocialSecurity,FileNumber,Reg Hours,O/T Hours,Vacation,Sick,Paid "
            "Time Off,Holiday,Business Call,Mystery PTO,Unpaid Time Off,Extra PTO,Division,Department,"
            "SubDepartment",
            "253,Tessa,Marlowe,000-00-0000,4066,54.35,0.55,16,,,8,,,,,Retail Banking,Deposits,Marlowe, "
            "Tessa",
        });
}

Layout SicomCsv() {
    return MakeLayout("Sicom (.csv)", "initSicomCsv", "*.csv",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Show("lblOver"),
                          Show("chkBr"),
                          Show("chkDept"),
                          Show("chkPayRate"),
                          Row("Reg", "Reg"),
                          Row("OT", "OT"),
                      },
                      {
                          "Co Code,Batch ID,File #,Temp Dept,Temp Rate,Reg Hours,O/T Hours,,,,",
                          "123,1035,10417,1035,8.07,32.50,,517--22-4183,Tessa,Marlowe,256.22",
                          "123,1035,1120,1035,7.95,59.47,,604--38-2957,Abel,Quintard,472.79",
                          "123,1042,731605,1042,8.07,28.84,,731--60-5248,Lena,Oakes,232.7",
                          "123,1042,11604,1042,7.95,0.00,,822-41-7730,Orrin,Vance,0",
                          "123,1042,2218,1042,,16.43,,905--17-3364,Ruth,Pelham,130.62",
                      });
}

Layout Sonic() {
    return MakeLayout("Sonic", "initSonic", "*.csv",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Row("Reg", "Reg"),
                          Row("OT", "OT"),
                          Row("Tips", "Cash Tips"),
                      },
                      {
                          "TESSA,517-22-4183,N/A,$11.00 ,27.917,0,307.09,0,0,0,0,$0.00",
                          "ABEL,604-38-2957,N/A,$8.50 ,4.6,0,39.1,0,0,0,0,$39.10",
                          "LENA,731-60-5248,N/A,$7.25 ,13.367,0,96.92,0,0,0,0,$96.91 ",
                      });
}

// The export gives regular hours and regular pay but no regular rate; 81.56 over 7.25 hours comes
// to 11.25. The employee's number and name stand near the end of the line, in columns 21 to 23,
// after all the amounts. The Date column holds the plain number 42765 and not a date with slashes.
// Several tip columns exist in the header, while the form gets a single tips row labelled "Amt".
Layout SonicMicrosV8() {
    return MakeLayout(
        "Sonic Micros v8", "initSonicMicrosV8", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Tips", "Amt"),
        },
        {
            "Sonic Pay ID,Date,Job Code,Job Name,Regular Hours,Regular Pay,Overtime Hours,Overtime Pay,"
            "Other Overtime Hours,Other Overtime Pay,Other Pay Type,Other Pay Hours,Other Pay,Other "
            "Pay Rate,Food & Bev Receipts,Tips Paid,Charged Receipts,Charged Tips,Indirect Tips,"
            "Declared Tips,SSN,Last Name,First Name,Store #",
            "624153,42765,2,Crew,7.25,81.56,0,0,0,0,,0,0,0,0,0,0,0,0,0,517-22-4183,Marlowe,Tessa,4252",
        });
}

// The rows e15 and e16 share the label "UVac", so only the key tells them apart, and a search by
// label would find two. The code box text "D" is set for e15 and Dbl alone. In the sample, "D" is
// the Hours 3 code, and the same amount appears once as earnings and once as a deduction under
// "U": 24.5 hours and 96.04, or 3.92 an hour, a ratio that holds for all four lines.
Layout Ilvane() {
    return MakeLayout("Ilvane", "initIlvane", "*.csv",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Show("chkPayRate"),
                          Row("Reg", "Reg"),
                          Row("OT", "OT"),
                          Row("Dbl", "UDues"),
                          Row("e15", "UVac"),
                          Row("e16", "UVac"),
                          Row("e17", "Sust."),
                          Text("txt15DE", "D"),
                          Text("txtDblDE", "D"),
                      },
                      {
                          "Co Code,Batch Id,File #,Temp Rate,Reg Hours,O/T Hours,Hours 3 Code,Hours 3 Amount,"
                          "Earnings 4 Code,Earnings 4 Amount,Adjust Ded Code,Adjust Ded Amount",
                          "VSV,Field1,1195,33,24.5,0,D,0,U,96.04,U,96.04",
                          "VSV,Field1,1514,33,4.5,0,D,0,U,17.64,U,17.64",
                          "VSV,Field1,1548,33,25,0,D,0,U,98,U,98",
                          "VSV,Field1,1720,33,5,0,D,0,U,19.6,U,19.6",
                      });
}

// There are no Row steps here. The tips label and its two boxes are shown directly, so their text
// is not set by this layout. Names are in double quotes because they contain a comma, so the
// reader has to honour quotes: only then is 23.52 the sixth field, Regular, and 187.59 the eighth,
// ReportedTips.
Layout SquirrelPOS145() {
    return MakeLayout("Squirrel POS 1.45", "initSquirrel145", "*.csv",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Show("txtTipsDE"),
                          Show("txtTips"),
                          Show("lblTips"),
                      },
                      {
                          "PeriodEndDate , LocationName, EmpNumber, textbox14, JobName_2, Regular, Overtime, "
                          "ReportedTips",
                          "1/11/2009,Millbrook,473,\"Marlowe, Tessa\",Server,23.52,0,187.59",
                          "1/11/2009,Millbrook,562,\"Quintard, Abel\",Cook,63.88,0,0",
                          "1/11/2009,Millbrook,1088,\"Oakes, Lena\",Manager,16.37,0,490.85",
                      });
}

// Keeps the location number box and its label, without the lookup.
Layout SquirrelV32() {
    // The lines are fixed width and neighbouring fields may touch, so they can be cut by character
    // position only. The run 10:0017:00007.00000.0001/11/09 holds a start of 10:00, an end of
    // 17:00, 7.00 hours, 0.00 and the date. The second line runs from 11:14 to 16:00, which is
    // 4.77 hours. The spaces inside the sample strings are therefore data, and tidying them would
    // move the columns.
    return MakeLayout(
        "Squirrel v3.2", "initSquirrel32", "*.ccc",
        {
            Hide("lblLocLook"),
            Hide("cmdLookup"),
            Hide("cmdAssEcodes"),
            Show("labLocNum"),
            Show("LocNum"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Tips", "Tips"),
            Row("e15", "W-Reg"),
            Row("e16", "W-OT"),
            Row("e18", "W-Tips"),
        },
        {
            "0000",
            "1 1      360MARLOWE             10:0017:00007.00000.0001/11/091  1     7.00    15.75  "
            "0     0.00     0.00  0     0.00     0.00 15.75  0.00180.00",
            "1 1      652QUINTARD            11:1416:00004.77000.0001/11/090  2     4.77     0.00  "
            "0     0.00     0.00  0     0.00     0.00  0.00 12.00 61.00",
            "1 1      947OAKES               06:0508:00001.90000.0001/11/090  1     1.90     4.05  "
            "0     0.00     0.00  0     0.00     0.00  4.05  0.00  0.00",
        });
}

Layout SquirrelV8() {
    return MakeLayout(
        "Squirrel v8", "initSquirrelV8", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Tips", "Tips"),
        },
        {
            "1,'Date Range (2016,50): 7/19/2017 - 7/25/2017',WEEKLY/52 Payroll,,,8012,Whitcombe,Tessa,"
            "7/19/2017,Banquet Serve,Banquet,5,, 3:27:00PM- 8:36:00PM,,5.15,,25.75,8012,Whitcombe,"
            "Tessa,Banquet Serve,28.42,0.07,142.63,Banquet Serve Total,28.42,0.07,142.63,Tessa Total,"
            "40.01,6.45,329.56,8012,Whitcombe,Tessa,40.01,6.45,329.56,,1623.91,62,14498.51",
        });
}

// This layout only hides controls and sets up no rows, because the export has one total of hours
// and no regular and overtime split. Five report lines come before the column header, so the first
// employee is on the seventh line. The pay period appears only in the "Filtered By" line. Data
// fields have spaces around the commas and need trimming before "82123" can match an employee
// number.
Layout VarevevIdude() {
    // The display name and the init name have nothing in common here, so neither can be worked out
    // from the other. Both strings have to be kept as a pair.
    return MakeLayout(
        "Varevev Idude", "initRoviduzUvave", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
        },
        {
            "Report: Summary Hours By Cost Center: Student Aid Export,,,,,",
            "Filtered By: Employee Filter: All Employees; Timesheet Dates: 09/21/2014-10/04/2014; COID "
            "Full Path starts with 290b,,,,,",
            "Report Date & Time: 10/02/2014 10:42a,,,,,",
            "Generated By: System Administrator,,,,,",
            ",,,,,",
            " COID Full Path,Employee ID,First Name,Last Name,Total Hours,Total Rate Table 1 Amount",
            "290B , 82123, TESSA, MARLOWE, 34, 282.8",
        });
}

Layout DodozAzaziz() {
    return MakeLayout(
        "Dodoz Azaziz", "initVurarEruror", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Tips", "Tips"),
        },
        {
            "2 - Taste 1420 Linden Ct Loveland CO 80537 ",
            "11/20/2012 --   9:32 AM",
            "6.5.30 ",
            "Labor",
            "10/29/2012 -- 11/11/2012",
            "            Time    Time    Reg.    Reg.    OT  OT  Tot     Tot     CC  Decl    "
            "Emp         Tip",
            "Emp #   Employee Name   Date    In  Out Rate    Hrs     Rate    Hrs     Hrs     Pay     "
            "Tips    Tips    Tippable Sales  Threshold Type  Threshold",
            "*** Emp 105   Lia Oakes    ***     ",
            "105 Oakes, Lia  11/10/2012  10:01   16:02   0   6.02    0   0   6.02    0   49.9    "
            "49.9    294.5   Global 10.00%   29.45",
            "        11/9/2012   10:30   14:03   0   3.55    0   0   3.55    0   60.56   0   379.75  "
            "Global 10.00%   37.98",
            "        10/29/2012  10:30   13:12   0   2.7 0   0   2.7 0   31  0   206.6   Global "
            "10.00%   20.66",
            "",
            "                    ------------    ------------    ------------    ------------    "
            "------------    ------------    ------------    ------------    ------------        "
            "------------",
            "",
            "Total SERVER:",
            "                    0   39.1    0   0   39.1    0   531.88  440.32  3346.1      334.64",
        });
}

// The sample list is empty, so code that shows or tests samples has to cope with a layout that has
// none. Vacation takes the "Tips" row, and the two memo rows use the numbered keys e29 and e30.
Layout TempWizard() {
    return MakeLayout("Temp Wizard", "initTempWizard", "*.csv",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Row("Reg", "Reg"),
                          Row("OT", "OT"),
                          Row("AdjD", "Adj$"),
                          Row("Hol", "Hol"),
                          Row("Dbl", "Dbl"),
                          Row("Tips", "Vac"),
                          Row("e29", "Mem1"),
                          Row("e30", "Mem2"),
                      },
                      {});
}

// The third visible row is "Disb" with the label "Request", and the codes in the lines equal the
// labels: Private with 2 belongs to "Sales", Request with 3 to "Disb". Overtime, double time and
// tips still get their labels through HiddenRow, though they are not offered to the user. Names
// stand in single quotes and contain a comma, so a reader that knows double quotes only would
// split them.
Layout TimeclockPlusV42() {
    return MakeLayout("Timeclock Plus v4.2", "initTimeclockPlusV42", "*.csv",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Hide("chkDiv"),
                          Show("lblEarnCode"),
                          Row("Reg", "Reg"),
                          HiddenRow("OT", "OT"),
                          HiddenRow("Dbl", "Dbl"),
                          HiddenRow("Tips", "Tips"),
                          Row("Sales", "Private"),
                          Row("Disb", "Request"),
                      },
                      {
                          "140043,'Marlowe, Tessa',,Reg,8",
                          "130120,'Quintard, Abel',,Private,2",
                          "368,'Oakes, Lena',,Request,3",
                      });
}

// The location number box is offered as the department.
Layout TimeclockPlusV422206() {
    // Order matters: the whole location group is hidden first, and then the label and the box are
    // shown again. With HideLocationGroup placed after them, both would disappear. The header
    // repeats names such as "Hours 3 Code" four times, so a column cannot be found by its name
    // alone; code and amount have to be read as neighbours. In the first data line P with 10 goes
    // to e30 and S with 10 to e29, while A with 51.07 in the second belongs to e36.
    return MakeLayout(
        "Timeclock Plus v4.2.2.206", "initTCPlusV422206", "*.csv",
        {
            Hide("cmdAssEcodes"),
            HideLocationGroup(),
            Caption("labLocNum", "Department"),
            Show("labLocNum"),
            Show("LocNum"),
            Show("lblEarnCode"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("e29", "S"),
            Row("e30", "P"),
            Row("e31", "H"),
            Row("e32", "J"),
            Row("e33", "N"),
            Row("e34", "D"),
            Row("e35", "19"),
            Row("e36", "A"),
            Row("e37", "F"),
        },
        {
            "Co Code,Batch Id,File #,Pay #,Shift,Rate Code,Tax Frequency,Special Action,Reg Hours,O/T "
            "Hours,Hours 3 Code,Hours 3 Amount,Hours 3 Code,Hours 3 Amount,Hours 3 Code,Hours 3 Amount,"
            "Hours 3 Code,Hours 3 Amount,Hours 4 Code,Hours 4 Amount,Hours 4 Code,Hours 4 Amount,Hours "
            "4 Code,Hours 4 Amount,Hours 4 Code,Hours 4 Amount,Reg Earnings,O/T Earnings,Earnings 3 "
            "Code,Earnings 3 Amount,Earnings 3 Code,Earnings 3 Amount,Earnings 3 Code,Earnings 3 "
            "Amount,Earnings 3 Code,Earnings 3 Amount,Earnings 4 Code,Earnings 4 Amount,Earnings 4 "
            "Code,Earnings 4 Amount,Earnings 4 Code,Earnings 4 Amount,Earnings 4 Code,Earnings 4 "
            "Amount,Earnings 5 Code,Earnings 5 Amount,Memo Code,Memo Amount,Repl Ded Code,Repl Ded "
            "Amount,Adjust Ded Code,Adjust Ded Amount,",
            "AR0,80,3814,1,,,,,,,P,10,S,10,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,",
            "AR0,80,3846,1,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,A,51.07,,,,,",
        });
}

// Second-level overtime goes to e16 and not to "Dbl", which gets no row here. The lines are comma
// separated with quoted text despite the *.txt mask. The Job Code column can hold a number such as
// 20800 or a letter such as V, so it has to stay text. The last sample line has an empty name and
// number but 76.00 regular and 1.00 overtime hours, so a blank employee does not mean a blank
// line.
Layout TimeclockPlusDarOra() {
    return MakeLayout("Timeclock Plus (Dar-Ora)", "initTimeclockPlusDorEdu", "*.txt",
                      {
                          Hide("cmdAssEcodes"),
                          HideLocationGroup(),
                          Show("lblEarnCode"),
                          Row("Reg", "Reg"),
                          Row("OT", "OT1"),
                          Row("e16", "OT2"),
                          Row("Hol", "Hol"),
                          Row("Sales", "Vac"),
                          Row("Misc", "WC"),
                          Row("Disb", "Sick"),
                          Row("Abs", "Funeral"),
                          Row("e19", "jd"),
                          Row("e20", "loa"),
                          Row("e21", "sus"),
                          Row("e22", "off"),
                          Row("e23", "unex off"),
                          Row("e37", "nc off"),
                      },
                      {
                          "\"Export Code\",\"Full Name\",\"SSN\",\"Job Code\",\"Rate\",\"Reg\",\"Overtime "
                          "1\",\"Overtime 2\",\"Track1\"",
                          "\"\",\"Tessa Marlowe\",\"517224183\",\"20800\",18.61,80.00,0.00,0.00,0",
                          "\"\",\"Abel Quintard\",\"604382957\",\"V\",21.18,4.00,0.00,0.00,0",
                          "\"\",\"\",\"\",\"20200\",21.92,76.00,1.00,0.00,0",
                      });
}

// The label "Worked" on the regular row is the text found in the hourtypename column, which gives
// the kind of hours for a line. Only one column, sumreg, holds the hours: 5.75 of type Worked at
// rate 10.39 in the first line. That export has a rate on each sample line, and chkPayRate is set
// to 1 before it is shown. No step here hides the location group.
Layout TimeforceDCOG() {
    return MakeLayout("Timeforce DCOG", "initTimeforceDCOG", "*.csv",
                      {
                          Hide("cmdAssEcodes"),
                          Show("lblEarnCode"),
                          Value("chkPayRate", 1),
                          Show("chkPayRate"),
                          Row("Reg", "Worked"),
                          Row("OT", "OT"),
                          Row("Dbl", "S/F"),
                          Row("Tips", "S/EE"),
                          Row("Sales", "Float"),
                          Row("Hol", "HOL"),
                          Row("Misc", "PTO"),
                          Row("Disb", "Funeral"),
                          Row("Abs", "FHolW"),
                          Row("AdjH", "PHolW"),
                          Row("AdjD", "Vac"),
                      },
                      {
                          "EmployeeName,employeeid,hourtype_id,hourtypename,timecard_dt,sumreg,rate,OTLevel,"
                          "WorkedDepartment",
                          "''Marlowe, Tessa J'',86,1,Worked,3/23/2010,5.75,10.39,0,Receptionist",
                          "''Quintard, Abel R'',151,1,Worked,3/23/2010,6,10.5,0,Cook",
                          "''Oakes, Lena M'',148,1,Worked,3/24/2010,5.75,10,0,Activities",
                      });
}

// No rows are set up. Each line is an employee number, a code and a zero-padded quantity in fixed
// columns: E1 with 00080.00 is 80 and EET with 00008.00 is 8. The code is two or three characters
// long and padded, so the quantity starts at the same position either way.
Layout TimeManagementSystems() {
    return MakeLayout("Time Management Systems", "initTimeManagementSystems", "*.txt",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                      },
                      {
                          "1071-5                                            E1          00080.00",
                          "2199-4                                            EET         00008.00",
                          "2045-1                                            EET         00008.00",
                          "1197-2                                            E1          00073.00",
                      });
}

// Descriptive tooltips are set first; the row calls replace each with the row's short code.
Layout TimeTrak() {
    // The mask "*" lets the user pick a file with any extension. Row keys and meanings drift apart
    // here: "Dbl" is sick pay, while double time sits in "WaitReg". From e16 on, regular and
    // overtime codes alternate in pairs, RG2 with OT2 up to RG9 with OT9; the next pair is R10 and
    // O10, which keeps the codes at three characters. In the sample the code touches the digits
    // after it, as in REG110000000000, so it has to be cut out by width.
    return MakeLayout("TimeTrak", "initTimeTrak", "*",
                      {
                          Hide("cmdAssEcodes"),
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
                          Row("e34", "MIS"),
                      },
                      {
                          "66300     000066300    20040223H2300           6010           99             "
                          "REG110000000000 00000600",
                          "66300     000066300    20040224H2300           6010           99             "
                          "VAC110000000000 00000690",
                          "6649      000006649    20040218H6000           6700           99             "
                          "SAL110000000000 00000800",
                      });
}

// The two masks are separated by a semicolon, so either extension is listed. An empty hours column
// is just blanks: on the third line the shift from 12:30 to 16:00 has its 3.500 under OT1Hrs, and
// splitting on white space would take it for regular hours. The last line divides the three hours
// from 12:30 to 15:30 into 1.000 regular and 2.000 first-level overtime.
Layout TimeTrax() {
    return MakeLayout("TimeTrax", "initTimeTrax", "*.txt;*.dat",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Row("Reg", "Reg"),
                          Row("OT", "OT1"),
                          Row("Dbl", "OT2"),
                      },
                      {
                          "EmpNo   PchDate PchIn   PchOut  RegHrs  OT1Hrs  OT2Hrs  Dept",
                          "100521  2012-01-19  12:30   16:30   4.000           1",
                          "100478  2012-01-18  08:34   12:00   3.433           1",
                          "100478  2012-01-20  12:30   16:00       3.500       1",
                          "100534  2012-01-20  12:30   15:30   1.000   2.000       12",
                      });
}

// An employee can have several lines, as 845 does, so values have to be collected and not
// overwritten. The code field may contain a blank, "E 1" beside "E13", and the E13 lines leave the
// rate empty, so cutting on white space would give different field counts. The row keys skip e17,
// as in the Squirrel v3.2 layout, and MinWageRow adds its row after the labelled ones.
Layout TMX() {
    return MakeLayout(
        "TMX", "initTMX", "*.txt",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Tips", "Tips"),
            Row("e15", "W-Reg"),
            Row("e16", "W-OT"),
            Row("e18", "W-Tips"),
            MinWageRow(),
        },
        {
            "Employee    Regular Hours   Overtime Hours  Double Time Hours   PTO Hours",
            "   845                         101005             E 1   8.2500    "
            "5.48                       3NS     2            ",
            "   508                         100001             E13                              "
            "233.90    3NS     1            ",
            "   845                         101005             E13                               "
            "38.00    3NS     2            ",
            "   656                         106002             E03  16.5000    "
            "1.08                       3NS     7            ",
        });
}

// The rows are set before the location group is hidden.
Layout TruQC() {
    // The export has a single Hours column, and the Pay Type beside it says what the hours are: "1
    // - Regular" with 9.5 belongs to the regular row. Coded fields are a number, a dash and a
    // text, but the text may hold a dash itself, as in "4203.000 - Labor - Yard", so only the
    // first dash separates the two parts.
    return MakeLayout(
        "TruQC", "initTruQC", "*.csv",
        {
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Hide("labLocNum"),
            Hide("LocNum"),
            Hide("LocNum"),
            Hide("cmdLookup"),
            Hide("lblLocLook"),
            Hide("cmdAssEcodes"),
            Hide("chkDept"),
            Hide("chkDiv"),
            Show("lblEarnCode"),
        },
        {
            "Employee Number,Last Name,First Name,Comment,Date,Day,,,Job,,Location,Certified,Phase "
            "Code,Cost Code,Pay Type,Paygroup,Pay Rate,Hours,,,Comp Code,,,Subsistence",
            "50533,Marlowe,Tessa,,2/10/2014,Monday,,,1205 - Harbor Drydock B,,9 - VA,No,,4203.000 - "
            "Labor - Yard,1 - Regular,,,9.5,,,906874 - VA Ship Painting,,,",
        });
}

// A line starting with H fills the first three fields, and the detail lines below leave those
// three empty. A detail line is therefore tied to 13804 only by standing under it, and sorting the
// lines would lose that link. The quantity is the last field: 0.5, 0.25 and 5. All three rows are
// labelled but hidden.
Layout TSVC() {
    return MakeLayout("TSVC", "initTSVC", "*.txt",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Hide("lblOver"),
                          Hide("chkPayRate"),
                          HiddenRow("Reg", "Reg"),
                          HiddenRow("OT", "OT"),
                          HiddenRow("Tips", "Tips"),
                      },
                      {
                          "H,03,13804",
                          ",,,L,E,01,299,NE,0.5",
                          ",,,L,E,01,421,NE,0.25",
                          ",,,L,E,01,278,NE,5",
                      });
}

// The second mask has no dot before its extension, exactly as the export folder needs.
Layout VBP() {
    // The row "Hol" is used for mileage, not for holiday hours. The unit column decides how a line
    // is read: HR with 40 hours at 7.25 gives 290, while WK has 0 hours and a flat 769.24, so zero
    // hours does not mean zero pay. One employee may have several lines, and the third sample has
    // an extra 7.25 before the name, which shifts the later fields in a plain split.
    return MakeLayout(
        "VBP", "initVBP", "*.xls;*xlsx",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Show("lblOver"),
            Show("chkPayRate"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Tips", "Tips"),
            Row("Hol", "Mileage"),
        },
        {
            "100  0  3690  517-22-4183  0  4/14/2013  4/6/2013   683   Tessa Marlowe  HR  18.59  "
            "0      152.97 0      0      0      80.01  0.81   3690  DV DV 7.25    0",
            "100  0  3690  517-22-4183  0  4/14/2013  4/6/2013   683   Tessa Marlowe  HR  4.5    "
            "0      37.03  0      0      0      19.37  0.2    3690  DV DR 5       0",
            "100  0  3690  604-38-2957  0  4/14/2013  4/6/2013   7331  7.25  Abel Quintard  HR  12     "
            "1.5    98.75  0      0      0      51.6   0.52   3690  DV DV 5       0",
            "100  0  3744  731-60-5248  0  4/14/2013  4/5/2013   3971  Lena Oakes     HR  40     "
            "0      290    0      0      0      151.7  1.52   3744  IN IN 7.25    0",
            "100  0  3744  822-41-7730  0  4/14/2013  4/14/2013  8130  Orrin Vance    WK  0      "
            "0      769.24 0      0      0      402.31 4.05   3744  MG MG 769.24  0",
        });
}

}  // namespace

// The builders above are local to this source file, so this list is the only way for other code to
// reach them. A new layout needs its own push_back here, or it is never offered.
std::vector<Layout> LayoutsBQsrSoftToVbp() {
    // Each call builds a fresh vector from scratch and returns it by value, so the caller owns the
    // result and can reorder or change it without affecting a later call. A caller that needs the
    // list often should keep it.
    std::vector<Layout> all;
    // The entries follow the order of the functions above, and that order is what the caller
    // receives. It is not strictly alphabetical, Ilvane coming after the Sonic pair for example,
    // so a binary search by name would not work on it.
    all.push_back(QsrSoft());
    all.push_back(QSRSoftV2());
    all.push_back(QSRsoftDiZediduv());
    all.push_back(QuickBooks());
    all.push_back(RuskaneES());
    all.push_back(SECB());
    all.push_back(SicomCsv());
    all.push_back(Sonic());
    all.push_back(SonicMicrosV8());
    all.push_back(Ilvane());
    all.push_back(SquirrelPOS145());
    all.push_back(SquirrelV32());
    all.push_back(SquirrelV8());
    all.push_back(VarevevIdude());
    all.push_back(DodozAzaziz());
    all.push_back(TempWizard());
    all.push_back(TimeclockPlusV42());
    all.push_back(TimeclockPlusV422206());
    all.push_back(TimeclockPlusDarOra());
    all.push_back(TimeforceDCOG());
    all.push_back(TimeManagementSystems());
    all.push_back(TimeTrak());
    all.push_back(TimeTrax());
    all.push_back(TMX());
    all.push_back(TruQC());
    all.push_back(TSVC());
    all.push_back(VBP());
    return all;
}

}  // namespace zentio
