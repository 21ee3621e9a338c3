// Layouts that the selection applies itself, "ChronoTek" to "Quorvik" (with "Tarrow-Fenmire", which
// adds its mask and its sample lines around the rows of InitTarrowFenmire).
// Sample lines that would show a person's name, an identification number, an address or a business
// carry made-up values of the export's form.
#include "systems/layouts_b.h"

namespace zentio {
namespace {

// The first argument of a row names a fixed slot of the dialog and the second is the caption shown
// beside it, so this layout offers code boxes for regular and overtime hours only. The export also
// has salary and 1099 columns, and those get no row here.
Layout ChronoTek() {
    // The steps apply in list order, and the last list holds the sample lines. Neighbouring string
    // literals without a comma between them join into one sample line, so the first two literals
    // are a single heading of 7 columns. A comma added between them would turn the heading into
    // two lines. The data line also has 7 fields: an empty employee number, 55.75 regular hours
    // and 0 overtime.
    return MakeLayout(
        "ChronoTek", "", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Show("lblEarnCode"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
        },
        {
            "Employee Name,Employee ID #,Regular Hours,OT Hours,Salary Amt,1099 Hrs,Notes Changes "
            "Comments",
            "Tessa  Marlowe,,55.75,0,,,",
        });
}

// Hides two parts of the dialog and adds no rows, so no code boxes are captioned for this system.
// The empty last list means the layout has no sample lines, and code that shows them must cope
// with an empty list.
Layout CleaningAuthority() {
    return MakeLayout("Cleaning Authority", "", "*.csv",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                      },
                      {});
}

// Has no code rows; the layout only hides controls and shows what the export looks like.
Layout ClearView() {
    // All the literals join into one heading line of 48 columns, from empcode to culturecode, and
    // no data line follows. Each literal but the last ends with its comma inside the quotes.
    // Dropping one would fuse two column names, such as payrate and otrate, and shift every later
    // column by one.
    return MakeLayout(
        "ClearView", "", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
        },
        {
            "empcode,empname,psdate,pedate,btprojectcode,workhrs,billhrs,ispremium,ottype,payrate,"
            "otrate,jcrate,billrate,billbaseregrate,billbasepremrate,extpayamountrnd,extjcamountrnd,"
            "extbillamountrnd,billstatuscode,billstatusname,laborcode,laborname,jtcode,jtname,"
            "homeorgcode,homeorgpath,homeorgname,chargeorgcode,chargeorgpath,chargeorgname,ishourly,"
            "picempcode,picempname,pmempcode,pmempname,paempcode,paempname,firmcode,firmname,"
            "pmcomments,loccode,locname,issysadj,iscurrent,reporttypename,currencyid,currencycode,"
            "culturecode",
        });
}

// Several slots carry a meaning other than their name: Dbl is captioned as vacation, Tips as bonus
// and Disb as bereavement. Code that reads the boxes of this system has to go by the caption,
// because the slot name alone would put vacation hours under double time.
Layout CLI() {
    // The export has no heading line. Each sample line has 10 fields: name, number, an empty
    // field, six figures and a dollar amount, and the six figures equal the number of rows above.
    // The second line has zeros in its first four figures and 56.00 and 24.00 in the last two, so
    // a line may hold hours without any in the leading columns.
    return MakeLayout("CLI", "", "*.txt",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Show("lblEarnCode"),
                          Row("Reg", "Reg"),
                          Row("OT", "OT"),
                          Row("Dbl", "Vac"),
                          Row("Tips", "Bon"),
                          Row("Hol", "Hol"),
                          Row("Disb", "Bereav"),
                      },
                      {
                          "MARLOWE TESSA,69,,75.75,1.25,0.00,0.00,0.00,0.00,$0.00",
                          "QUINTARD ABEL,19,,0.00,0.00,0.00,0.00,56.00,24.00,$0.00",
                      });
}

// Unlike most layouts of this part, this one leaves the location group alone. Dbl, Tips and Sales
// are reused for vacation, personal and bereavement time, while Hol and Misc keep their own
// meaning.
Layout Darwin() {
    // The three heading literals break inside column names, so the space at the end of "TRX " must
    // stay or the joined heading would read "TRXHours". In the data lines the pay code is the 5th
    // field and the hours the 9th, for example REG with 79.30. The dates put the day first:
    // 08022004 to 21022004 can only be 8 to 21 February 2004, as there is no month 21.
    return MakeLayout(
        "Darwin", "", "*.txt",
        {
            Hide("cmdAssEcodes"),
            Show("lblEarnCode"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Dbl", "Vaca"),
            Row("Tips", "Pers"),
            Row("Sales", "Berev"),
            Row("Misc", "Misc"),
            Row("Hol", "Hol"),
        },
        {
            "TRX Number,Batch Number,Employee ID,TRX Type,Pay Code,Salary Type,Begin Date,End Date,TRX "
            "Hours,Hrly Pay Rate,Rate Amount,Variable Amount,Variable Pct,Receipts,Days Wrkd,Weeks "
            "Worked,Department,Job Title,State Code,Local Tax,SUTA,Workers Comp,LastUser,LastDate,TRX "
            "Source,DocType,Voided,Note Index",
            ",PAYRL,DARWN0417,1,REG,,08022004,21022004,79.30,,,,,,,,,,,,,,,,,,,",
            ",PAYRL,DARWN0562,1,REG,,08022004,21022004,79.72,,,,,,,,,,,,,,,,,,,",
        });
}

// The rows follow the column order of the printed report, not the meaning of the slots. The OT
// slot therefore stands for the ITC column, while the two overtime columns OT1 and OT2 sit in Dbl
// and Tips. Reordering the rows by slot name would break the match with the report. The TOTAL
// column has no row.
Layout DataTrak() {
    // Each employee takes two lines, hours first with the number and then dollars with the name.
    // The totals are built differently: 76.00 + 8.00 gives 84.00 hours without the 48.00 premium
    // hours, while 790.40 + 124.80 + 16.80 gives 932.00 dollars with the premium. The rule line
    // needs round brackets, since std::string{119, '='} would be a string of two characters
    // instead of 119 equals signs.
    return MakeLayout(
        "DataTrak", "", "*.txt",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Row("Reg", "Reg"),
            Row("OT", "ITC"),
            Row("Dbl", "OT1"),
            Row("Tips", "OT2"),
            Row("Sales", "Prem1"),
            Row("Hol", "Prem2"),
            Row("Misc", "Prem3"),
            Row("Disb", "Prem4"),
        },
        {
            "DataTrakSystem                              PAYROLL SUMMARY                               "
            " 02/02/2005 10:54   Page:   1",
            "                                       DEPT#: 400 MANUFACTURING                           "
            "      01/09/2005   01/22/2005",
            "",
            "ID# / NAME                         REG       ITC       OT1       OT2     PREM1     "
            "PREM2     PREM3     PREM4     TOTAL",
            std::string(119, '='),
            "",
            "1015                 HOURS       76.00      0.00      8.00      0.00     48.00      "
            "0.00      0.00      0.00     84.00",
            "MARLOWE TESSA        DOLLARS    790.40      0.00    124.80      0.00     16.80      "
            "0.00      0.00      0.00    932.00",
        });
}

// Uses the slots e15 to e18 for leave, unpaid time and two bonus kinds, next to the ordinary Reg
// slot. These keys have to match the control names of the dialog exactly, because they are plain
// strings that the compiler can't check.
Layout Deltek() {
    // The figures of a line build on each other: 22.00 + 16.00 gives 38.00, adding 10.00 gives
    // 48.00, and 10.00 of 48.00 is the 20.8% near the end. The second line works the same way,
    // with 73.25 + 12.75 = 86.00 and 12.75 of 86.00 as 14.8%. Adding up all figures of a line
    // would therefore count the same hours several times.
    return MakeLayout(
        "Deltek", "", "*.xls",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Row("Reg", "Reg"),
            Row("e15", "Leave"),
            Row("e16", "Unpaid"),
            Row("e17", "BonusE"),
            Row("e18", "BonusT"),
        },
        {
            "Halvorsen Marine Supply, Inc. ",
            "Tessa J. Marlowe      22.00   16.00   0.00    0.00    0.00    38.00   10.00   48.00   37  "
            "20.8%   77%",
            "Abel R. Quintard      73.25   0.00    0.00    0.00    0.00    73.25   12.75   86.00   20  "
            "14.8%   25%",
        });
}

// Vacation goes into the Tips slot and sick time into Sales. The rows are not in the order of the
// export, which lists regular, overtime, vacation, sick and holiday, so a column can't be found by
// counting rows.
Layout DeltekVisionV72() {
    // The employee name stands in single quotes and contains a comma. The heading has 16 columns,
    // but cutting the data line at each comma gives 17 parts, and the 8 regular hours land in the
    // 8th part instead of the 7th. A reader has to treat the single quotes as delimiters or allow
    // for the extra part.
    return MakeLayout(
        "Deltek Vision v7.2", "", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Hol", "Hol"),
            Row("Tips", "Vac"),
            Row("Sales", "Sick"),
        },
        {
            "Posted,RecordPeriodGroup,EmployeeName,FirstName,LastName,State,Regular,Overtime,Vacation,"
            "Sick,Holiday,Processed,Period,dStartDate,dEndDate,CustPRID",
            "9/23/2016,9/10/2016,'Marlowe, Tessa',Tessa,Marlowe,CT,8,0,0,0,0,Unprocessed,Sep-16,"
            "9/20/2016,10/3/2016,293",
        });
}

// The mask and its echo, then the hiding and the 35 rows of InitTarrowFenmire, then the lines of the
// printed check report.
Layout TarrowFenmire() {
    // The list holds a single step, so a change to the rows of this system belongs in
    // InitTarrowFenmire and not here. In the sample the employee number and name stand on a line
    // of their own, and the detail lines below don't repeat them, so the employee has to be
    // carried forward. Pay is hours times rate: 13.75 x 17.000 = 233.75 and 4.00 x 17.000 = 68.00.
    // The second detail line ends without a type.
    return MakeLayout(
        "Tarrow-Fenmire", "", "*.*",
        {
            InitTarrowFenmire(),
        },
        {
            "GREYSTONE FABRICATORS INC                             PAYROLL CHECK "
            "DATA                                                    PAGE   1",
            "",
            "DATE:  7/24/06      TIME: 15:54:05   COMPANY NUMBER 01",
            "",
            "EMPLOYEE #  EMPLOYEE NAME                        CHECK #  ENT DATE POST DATE  PER  PRI  "
            "CODE   HOURS    RATE/HR  PAY AMOUNT  TYPE",
            "            JOB      SUB JOB     CAT   SUBCAT",
            "",
            "00057       MARLOWE, TESSA",
            "            10101010                000      000              7/22/06   7/22/06    9   "
            "A    RG    13.75     17.000      233.75  NORMAL",
            "            10100010                000      000              7/22/06   7/22/06    9   "
            "A    OT     4.00     17.000       68.00",
        });
}

// Adds no code rows; the export names the pay code itself in the 5th field, as REGHR, HOLHR and
// PRSHR.
Layout ESI() {
    // An employee has one line per pay code, with the hours in the 9th field, so the three lines
    // of SDESI1578 add up to 31.00 + 8.00 + 2.00 = 41.00. The batch name in the 2nd field ends
    // with the same digits as the second date, 091204.
    return MakeLayout("ESI", "", "*.txt",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                      },
                      {
                          "1,ESI091204,SDESI1578,1,REGHR,,090604,091204,31.00,,,,,,700,,ESI007,0,,,,,,,,0,0,",
                          "2,ESI091204,SDESI1578,1,HOLHR,,090604,091204,8.00,,,,,,700,,ESI007,0,,,,,,,,0,0,",
                          "3,ESI091204,SDESI1578,1,PRSHR,,090604,091204,2.00,,,,,,700,,ESI007,0,,,,,,,,0,0,",
                      });
}

// Has no row for regular or overtime hours: the four slots e15 to e18 stand for gross pay,
// reimbursement and two advance or deduction amounts, which are money and not hours.
Layout Vorrel() {
    // The headings are cut in the middle of words, as in "EMPLOYE E NAME", and the sample keeps
    // those breaks, so a search for a whole heading word can fail. The amounts show the signs: net
    // pay is gross plus reimbursement less deduction, 623.68 + 146.63 - 246.63 = 523.68 and 960.14
    // + 373.34 - 158 = 1175.48. The deduction is printed as a positive number.
    return MakeLayout(
        "Vorrel", "", "*.xls",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Row("e15", "Gross"),
            Row("e16", "Reimb"),
            Row("e17", "Adv/Ded"),
            Row("e18", "A/D 2"),
        },
        {
            "DATE:  9/12/    5           NORTHGATE CARTAGE LTD               PYRP32",
            "TIME:  9:13:    37    RU    N GROUP D   P   AYROLL MAIN CALCULATI   ONS "
            "SUMMARY             PAGE   1",
            "                REPORT FREQ UENCY  WEE  KLY",
            "                PAYROLL ENDING  9   /14/05",
            "                PAY GROSS       ADVANCES &",
            "SIN #   EMPLOYE E NAME      QUANTITY    PAY REIMBURSEMENT   DEDUCTION   TAX NET PAY "
            "BENEFITS",
            "------------    --------    --------------------    --------    ----------- ----------  "
            "--------------  -----------------   --- ------------    -----------------",
            "517-22-4183 TMAR    MARLOWE TESSA   1040   623.68  146.63  246.63   0   523.68  0",
            "604-38-2957 AQUI    QUINTAR ABEL    1120   960.14  373.34  158   0  1175.48 0",
        });
}

// The minimum-wage row is shown control by control, after its amount is preset.
Layout IHOP8() {
    return MakeLayout(
        "IHOP8", "", "*.csv",
        {
            Hide("cmdAssEcodes"),
            HideLocationGroup(),
            Show("lblEarnCode"),
            Text("txtMinWage", "5.85"),
            Show("txtMinWage"),
            Show("lblMinWage"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Dbl", "MTG"),
            Row("WaitOT", "13"),
            Row("Tips", "15"),
        },
        {
            "Location,Employee,ID,Business Date,Clock In,Clock Out,ID,Job Code,LD,Rate $,Reg Hours,OT "
            "Hours,Total Hours,Reg $,OT $,Total $,Tip $,Server Sales $,Adjusted By,Adjusted Reason,Not "
            "Used,,1",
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
        });
}

// The rows follow the order of the named columns in the export: regular, overtime, double time,
// sick, holiday, vacation and salary. Holiday therefore sits in the Sales slot, although other
// layouts use the Hol slot for it, and vacation and salary are in Misc and Disb. The location
// group stays as it is.
Layout Infotronics() {
    // The heading carries its own figures first, a number and the two period dates, and the column
    // names start at the 4th field. The data line also starts its hours at the 4th field, so 58.27
    // belongs to REGULAR. The columns PD08 to PD30 have no row. Where a literal ends inside a
    // date, as at "11/15/", the next one continues it to "11/15/99".
    return MakeLayout(
        "Infotronics", "", "*.csv",
        {
            Hide("cmdAssEcodes"),
            Show("lblEarnCode"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Dbl", "Dbl"),
            Row("Tips", "Sick"),
            Row("Sales", "Hol"),
            Row("Misc", "Vac"),
            Row("Disb", "Salary"),
        },
        {
            "0039,\"11/01/99\",\"11/15/"
            "99\",\"REGULAR\",\"OVERTIME\",\"DBL-TIME\",\"SICK\",\"HOLIDAY\",\"VACATION\","
            "\"SALARY\",\"PD08\",\"PD09\",\"PD10\",\"PD11\",\"PD12\",\"PD13\",\"PD14\",\"PD15\",\"PD16\","
            "\"PD17\",\"PD18\","
            "\"PD19\",\"PD20\",\"PD21\",\"PD22\",\"PD23\",\"PD24\",\"PD25\",\"PD26\",\"PD27\",\"PD28\","
            "\"PD29\",\"PD30\"",
            "\"MARLOWE, TESSA              \",\"     1042\",60,58.27,0.00,0.00,0.00,0.00,0.00,0.00,0.00,"
            "0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,"
            "0.00,0.00,0.00,0.00",
        });
}

// Adds no rows, because each line already names its kind of pay in words such as REGULAR or
// VACATION.
Layout Infotronics2() {
    // The rate runs straight into the pay name, as in 0014.060REGULAR, so the line must be cut by
    // position and not at spaces. Pay names are padded to a width of 11, which keeps the hours in
    // one place; trimming the spaces in a literal would move them. Employee 120551 has three
    // lines, 24.00 + 2.28 + 5.75 = 32.03 hours.
    return MakeLayout("Infotronics 2", "", "*.1T2",
                      {
                          Hide("cmdAssEcodes"),
                          HideLocationGroup(),
                      },
                      {
                          "120170      00020060325                0012.630WEEKEND3   0008.25",
                          "120551      00020060325                0014.060REGULAR    0024.00",
                          "120551      00020060325                0014.060WELLNESS   0002.28",
                          "120551      00020060325                0014.060VACATION   0005.75",
                          "120989      00020060325                0015.560WEEKEND2   0008.00",
                      });
}

// Hides the period end date and shows the company number instead.
Layout JantekV90() {
    // Each sample line starts with two dates run together, 20140928 and 20141004, so the period of
    // 28 September to 4 October 2014 can be read from the file. The literals of one employee join
    // into one fixed-width line, and the runs of spaces at their ends are part of it. Removing one
    // space would shift all columns after it.
    return MakeLayout(
        "Jantek v9.0", "", "*.txt",
        {
            Hide("cmdAssEcodes"),
            HideLocationGroup(),
            Hide("pdEndDate"),
            Hide("labpdEndDate"),
            Show("CoNum"),
            Show("labCoNum"),
        },
        {
            "2014092820141004W    1    4   10000001               MARLOWE                  "
            "TESSA                          0T 9999 1      40.00     1.15     0.00    0.000    "
            "0.000    0.000 1    0.000    0.000    0.000    0.000    0.000    0.000     0.00        "
            "0        0",
            "2014092820141004W    1   20   10000002               QUINTARD                 "
            "ABEL                           0T   97 1      40.00    11.95     0.00    0.000    "
            "0.000    0.000 1    0.000    0.000    0.000    0.000    0.000    0.000     0.00        "
            "0        0",
        });
}

// Code boxes shown without their labels.
Layout JobSource() {
    // Each Show handles one control, so a code box and its DE partner need a step of their own;
    // removing one of the two leaves half of the pair on screen. The other layouts get both
    // through Row, which also brings a caption. In the sample the total is the sum of both kinds
    // of hours, 40.00 + 30.00 = 70.00.
    return MakeLayout(
        "Job Source", "", "*.xls",
        {
            Hide("cmdAssEcodes"),
            HideLocationGroup(),
            Show("lblEarnCode"),
            Show("txtRegDE"),
            Show("txtReg"),
            Show("txtOTDE"),
            Show("txtOT"),
        },
        {
            "Department  Home Department Full Name   ID Number   Rate of Pay Regular     Overtime    "
            "Total",
            "AM Production   AM Production   Marlowe, Tessa   4587    8.5 40.00   30.00   70.00 ",
        });
}

// Takes just one step, so all other controls, the location group among them, stay as the dialog
// has them.
Layout KonetixV41() {
    // The employee number is right-aligned in the first six characters and the name follows
    // without a gap, as in "  1064Marlowe" and "   723Quintard". The leading spaces in the
    // literals are therefore needed: without them the number could not be cut off at a fixed
    // width.
    return MakeLayout(
        "Konetix v4.1", "", "*.rap",
        {
            Hide("cmdAssEcodes"),
        },
        {
            "  1064Marlowe, Tessa J.          7780             EE1         00040.00          000000.001",
            "   723Quintard, Abel                7860             EE1         00032.00          "
            "000000.001",
            "  1065Oakhurst, Lena               7780             EE1         00040.00          "
            "000000.001",
        });
}

// The department break-out button opens the dialog in its Kronos/ADP form; the code-box tooltips set
// after the rows replace the row captions there.
Layout KronosADP() {
    // The five tooltips belong to slots whose caption differs from their name, such as Dbl for
    // vacation and Abs for sick time. Whoever gives one of these rows a new caption has to change
    // the tooltip too, or the two will contradict each other. The sick code is preset to S, and
    // the other boxes get no preset here. The spaces in the sample records are part of their form,
    // including the long run before the closing 6 of the first line.
    return MakeLayout("Kronos/ADP", "", "*.m2t",
                      {
                          Row("Reg", "Reg"),
                          Row("OT", "OT"),
                          Row("Dbl", "Vac"),
                          Row("Tips", "Tips"),
                          Row("Sales", "Bonus"),
                          Row("Misc", "Grat"),
                          Row("Abs", "Sick"),
                          Row("Disb", "Bereav"),
                          Row("Hol", "Hol"),
                          Row("AdjH", "AdjH"),
                          Row("AdjD", "Adj$"),
                          Row("WaitReg", "W-Reg"),
                          Row("WaitOT", "W-OT"),
                          MinWageRow(),
                          Tooltip("txtDbl", "Enter the Earning Code for Vacation Hours"),
                          Tooltip("txtSales", "Enter the Earning Code for Bonus Dollars"),
                          Tooltip("txtMisc", "Enter the Earning Code for Gratuity"),
                          Tooltip("txtAbs", "Enter the Earning Code for Sick Time"),
                          Text("txtAbs", "S"),
                          Tooltip("txtDisb", "Enter the Earning Code for Bereavement"),
                          DeptTitle("Customize Kronos/ADP"),
                          Caption("cmdTM", "Department Breakout"),
                          Show("cmdTM"),
                          Hide("cmdAssEcodes"),
                      },
                      {
                          "A001M2T00201z                                                                  6",
                          "B00300162100410120002073 022 B0000605 z",
                          "B00300167400410120007875 0130000145 022 B0000908 z",
                          "B00300139100410120004242 022 B0001351 z",
                          "B00300139100410080801850120000823 z",
                      });
}

// Vacation uses the Tips slot and sick time the Sales slot; the Dbl slot that other Kronos layouts
// use for vacation has no row here.
Layout KronosSummary() {
    // An employee takes a block of lines: name and number, days worked, account, hours of the
    // account and totals. The 80.00 hours appear under the account and again in the totals line,
    // so a reader must use one of them, as both together would give 160.00. The account is cut off
    // in the name line and is complete only in the line that starts with Acct. The rules are built
    // with a count and a character, 79 hyphens each.
    return MakeLayout("Kronos Summary", "", "*.txt",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Show("lblEarnCode"),
                          Row("Reg", "Reg"),
                          Row("OT", "OT"),
                          Row("Tips", "Vac"),
                          Row("Sales", "Sick"),
                      },
                      {
                          "Hours Summary Report                                                 Page 0001",
                          "Current pay period                                            02/16/2006 08:45",
                          "All accounts, all pay rules, all Timekeeper terminal groups",
                          "",
                          std::string(79, '-'),
                          "",
                          "Marlowe, Tessa                   1063       Bulk Paste Operations,Processing,Con",
                          "1",
                          "  Days worked : 7",
                          "  Acct:Bulk Paste Operations,Processing,Control Room Runner",
                          "                       REG:     80.00",
                          "  Totals:              REG:     80.00",
                          "",
                          std::string(79, '-'),
                      });
}

// Regular and overtime hours are the only rows, although the heading also has code and amount
// columns for other hours and earnings.
Layout Kronos14Columns() {
    // The heading has 14 columns, but the data lines stop at the 12th, the temporary department,
    // so a reader can't expect all 14 fields. Unused fields hold a space and are not empty, which
    // matters to a test for an empty string. An employee has one line per department: file number
    // 1016 has 29.33 in 460200 and 7.32 in 460800, together 36.65 hours.
    return MakeLayout(
        "Kronos (14 Columns)", "", "*.csv",
        {
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Hide("cmdAssEcodes"),
            HideLocationGroup(),
        },
        {
            "Co Code,Batch ID,File #,Reg Hours,O/T Hours,Hours 3 Code,Hours 3 Amount,Hours 4 Code,"
            "Hours 4 Amount,Earnings 3 Code,Earnings 3 Amount,Temp Dept,Adjust Ded Code,Adjust Ded "
            "Amount",
            "DODO , 1, 101, 17.00, , , , , , , , 230400",
            "DODO , 1, 1016, 29.33, , , , , , , , 460200",
            "DODO , 1, 1016, 7.32, , , , , , , , 460800",
            "DODO , 1, 1019, 80.00, , , , , , , , 660002",
        });
}

// Adds no rows and hides nothing; it shows a label and three check boxes for department, pay rate
// and SSN. The choice of what to use from the file thus rests with the user rather than with the
// layout.
Layout KronosV2c() {
    // The numbers are padded with zeros to fixed widths and also separated by commas, and they
    // have no decimal point. The widths differ between fields, with 6 digits in some and 7 in
    // others, so the zeros in the literals have to be kept as they are.
    return MakeLayout(
        "Kronos v2c", "", "*.dat",
        {
            Show("lblOver"),
            Show("chkDept"),
            Show("chkPayRate"),
            Show("chkSSN"),
        },
        {
            "0335300059,517224183,00000100,0000000,004323,000000,000000,000000,000000,000000,000000,"
            "000000,000000,000000,002400,000000,0000000,0000000,0000000,001600,0000000,0000000,0000000,"
            "0000000,0000000",
            "0335305309,604382957,00000100,0000000,000000,000000,000000,000000,000000,000000,000000,"
            "000000,000000,000000,000000,000000,0000000,0000000,0000000,000000,0000000,0000000,0000000,"
            "0000000,0000000",
        });
}

// A multi-line export: period header, counters, rates, then per employee a name line, a totals line
// and the hour buckets.
Layout KronosV5a() {
    // The empty first list means that selecting this system changes no controls through steps. The
    // sample ends with the name line of the next employee, which shows where the block of the
    // first one stops. One pair of literals splits a quoted space, the first ending after the
    // opening quote and its space and the second starting with the closing quote; they only make
    // sense joined. In the bucket line the 72.00 hours follow directly after the quoted "100".
    return MakeLayout(
        "Kronos v5a", "", "*.dat", {},
        {
            "\"09/28/2004\",\"01:01\",0,0,2",
            "99,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
            "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
            "0,0,0,0,0,0,0,0,0,0,0",
            "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
            "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
            "0,0,0,0,0,0,0,0,0",
            "1.00,1.50,2.00,1.00,1.50,2.00,1.00,1.50,2.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,"
            "1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,"
            "1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,"
            "1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,"
            "1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,"
            "1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00",
            "\"Marlowe, Tessa\",\"0000003236\",\"200134\",\"Machine Attendant\",4,5",
            "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2332360,0.00,"
            "\"Greystone Fabricators\",\"OPEN\",\"3236\",\"01/01/1993\",\"01:01\",-1,2",
            "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
            "    0.00,\" \",    0.00,\" \",    0.00,\" \",    0.00,\" \",    0.00,\" \",    0.00,\" \" ,    "
            "0.00,\" "
            "\",    0.00,\" \",    0.00,\" \",    0.00,\" \",    0.00",
            "\"\",\"\",\"\",\"\",\"\",\"\"",
            "\"100\",72.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,"
            "0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,"
            "0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,"
            "0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,"
            "0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,"
            "0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00",
            "\"Quintard, Abel\",\"0000002936\",\"200134\",\"Machine Attendant\",4,5",
        });
}

// Differs from the v5a form in ways that matter to a parser. The name line has an extra field,
// "Shift 2", before the closing 4,5, and the bucket line starts with two quoted fields, "200" and
// "200-Production", instead of one. Code written for v5a would read one field too early on both.
Layout KronosV6() {
    // The first employee has two bucket lines before the next name line, so their number isn't
    // fixed and reading has to go on until a new name appears. The first of them is all zeros. The
    // second holds 40.00 as its 4th figure and once more further along, so adding up the whole
    // line would give 80.00 instead of 40.00.
    return MakeLayout(
        "Kronos v6", "", "*.dat", {},
        {
            "\"01/01/1993\",\"01:01\",0,0,2",
            "99,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
            "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
            "0,0,0,0,0,0,0,0,0,0,0",
            "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
            "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
            "0,0,0,0,0,0,0,0,0",
            "1.00,1.50,2.00,1.00,1.50,2.00,1.00,1.50,2.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,"
            "1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,"
            "1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,"
            "1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,"
            "1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,"
            "1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00",
            "\"Marlowe,Tessa\",\"0000003236\",\"200134\",\"Machine Attendant\",\"Shift 2\",4,5",
            "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2332360,0.00,"
            "\"Greystone Fabricators\",\"OPEN\",\"3236\",\"01/01/1993\",\"01:01\",-1,2",
            "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
            "    0.00,\" \",    0.00,\" \",    0.00,\" \",    0.00,\" \",    0.00,\" \",    0.00,\" \" ,    "
            "0.00,\" "
            "\",    0.00,\" \",    0.00,\" \",    0.00,\" \",    0.00",
            "\"\",\"\",\"\",\"\",\"\",\"\"",
            "\"200\",\"200-Production\",  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00",
            "\"200\",\"200-Production\",  0.00,  0.00,  0.00, 40.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00, 40.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00",
            "\"Quintard, Abel\",\"0000002936\",\"200134\",\"Machine Attendant\",\"Shift 1\",4,5",
        });
}

// The two captions are meant to be read together across the rows as "Column" and "M". They don't
// say regular and overtime, even though the Reg and OT slots carry them, and changing or moving
// one of them alone would leave a caption without sense.
Layout KronosV6ColumnM() {
    // The lines have the same order as in the Kronos v6 sample, but the field before the closing
    // 4,5 holds "HOURLY" instead of a shift. The totals line shows 7.65 in the place where the v6
    // sample has 0.00. Here too 40.00 stands twice in the second bucket line.
    return MakeLayout(
        "Kronos v6 Column M", "", "*.dat",
        {
            Row("Reg", "Column"),
            Row("OT", "M"),
        },
        {
            "\"01/01/1993\",\"01:01\",0,0,2",
            "99,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
            "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
            "0,0,0,0,0,0,0,0,0,0,0",
            "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
            "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
            "0,0,0,0,0,0,0,0,0",
            "1.00,1.50,2.00,1.00,1.50,2.00,1.00,1.50,2.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,"
            "1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,"
            "1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,"
            "1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,"
            "1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,"
            "1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00",
            "\"Marlowe, Tessa\",\"0000003236\",\"200134\",\"Front Desk Room Clerks\",\"HOURLY\",4,5",
            "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,7848382,7.65,"
            "\"Kitchen\",\"OPEN\",\" \",\"01/01/1993\",\"01:01\",-1,2",
            "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
            "    0.00,\" \",    0.00,\" \",    0.00,\" \",    0.00,\" \",    0.00,\" \",    0.00,\" \" ,    "
            "0.00,\" "
            "\",    0.00,\" \",    0.00,\" \",    0.00,\" \",    0.00",
            "\"\",\"\",\"\",\"\",\"\",\"\"",
            "\"200\",\"200-Production\",  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00",
            "\"200\",\"200-Production\",  0.00,  0.00,  0.00, 40.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00, 40.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
            "0.00,  0.00,  0.00,  0.00,  0.00,  0.00",
            "\"Quintard, Abel\",\"0000002936\",\"200134\",\"Machine Attendant\",\"HOURLY\",4,5",
        });
}

// The department break-out button opens the dialog in its Kronos/ADP form.
Layout KronosV6Csv() {
    // The caption of the button is set before the button is shown, so it appears with the right
    // text. In the export the heading "Hours 3 Code" and its amount occur five times, so these
    // columns can be told apart by position only. Employee 000249 has P with 8.00 in the 3rd pair
    // and V with 8.00 in the 2nd; the pair doesn't tell the kind of hours, the letter does. A
    // space precedes the letter and has to be trimmed before comparing.
    return MakeLayout(
        "Kronos v6 csv", "", "*.csv",
        {
            Show("lblEarnCode"),
            Caption("cmdTM", "Department Breakout"),
            Show("cmdTM"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Dbl", "Vaca"),
            Row("Tips", "Pers"),
            Row("Sales", "Sick"),
            Row("Hol", "Hol"),
            Row("Misc", "Earn"),
            Row("Disb", "Bereav"),
            Row("Abs", "Jury"),
            Row("AdjH", "Milit'y"),
            Hide("cmdAssEcodes"),
            DeptTitle("Customize Kronos/ADP"),
        },
        {
            "Co Code,Batch ID,File #,Reg Hours,O/T Hours,Hours 3 Code,Hours 3 Amount,Hours 3 Code,"
            "Hours 3 Amount,Hours 3 Code,Hours 3 Amount,Hours 3 Code,Hours 3 Amount,Hours 3 Code,Hours "
            "3 Amount,Job Cost#",
            "L1J,1,099996,79.25,,,,,,,,,,,,000000000",
            "L1J,1,099996,,1.25,,,,,,,,,,,000611030",
            "L1J,1,000249,64.00,,,,,, P,8.00,,,,,110611050",
            "L1J,1,000249,,,,, V,8.00,,,,,,,000214090",
        });
}

// The only system that offers the Kronos v8 mapping dialog.
Layout KronosV8() {
    // Showing the button is the only step, so this layout sets no captions or preset codes. The
    // literals break inside the quoted name, and the space after "MARLOWE, " belongs to it. The
    // employee numbers are quoted and start with zeros, so turning them into numbers would lose
    // part of the text.
    return MakeLayout("Kronos v8", "", "*.txt",
                      {
                          Show("cmdKv8"),
                      },
                      {
                          "\"0000004187\",\"2041187\",\"MARLOWE, "
                          "TESSA\",5,\"CIN\",\"\",\"\",\"\",\"\",\"\",\"100C\",\"100C\",10.00,40.00,"
                          "0.00,0.00,0.00,0.00,0.00,0.00",
                          "\"0000004231\",\"2041231\",\"QUINTARD, "
                          "ABEL\",6,\"CIN\",\"\",\"\",\"\",\"\",\"\",\"100C\",\"100C\",8.00,40.00,"
                          "8.00,0.00,0.00,0.00,0.00,0.00",
                      });
}

// All four slots carry their own meaning here: regular, overtime, double time and holiday. That
// makes it different from the Kronos layouts that use Dbl for vacation, so rows can't be copied
// between them unread.
Layout KronosV8D() {
    // The export has no heading line and each line has 13 fields. The 7th holds the hours, 39.02
    // and 40, followed by four zeros. The dates in the 2nd and 12th fields are written year first,
    // so 20050516 is 16 May 2005.
    return MakeLayout("Kronos v8D", "", "*.csv",
                      {
                          Hide("cmdAssEcodes"),
                          HideLocationGroup(),
                          Show("lblEarnCode"),
                          Row("Reg", "Reg"),
                          Row("OT", "OT"),
                          Row("Dbl", "Dbl"),
                          Row("Hol", "Hol"),
                      },
                      {
                          "32,20050516,1,111,4520,900,39.02,0,0,0,0,20050514,1",
                          "500,20050516,1,120,4600,5100,40,0,0,0,0,20050514,1",
                      });
}

// The two code boxes are preset with the export's fixed codes and shown without labels.
Layout LakeAustin() {
    // Each text is set before its box is shown, so the box appears already filled with 98 or 99.
    // The data lines stand one field to the left of the heading: the letter E is the 6th field
    // while "Earning Code Letter" is the 7th column, and the amount 16.1 is the 15th while its
    // heading is the 16th. Looking up a value by the position of its heading would miss it by one.
    return MakeLayout(
        "Lake Austin", "", "*.txt",
        {
            Hide("cmdAssEcodes"),
            HideLocationGroup(),
            Show("lblEarnCode"),
            Text("txt15", "98"),
            Show("txt15"),
            Show("txt15DE"),
            Text("txt16", "99"),
            Show("txt16"),
            Show("txt16DE"),
        },
        {
            "ADPnumber,,,,,,Earning Code Letter,Earnings 5 Code #,,,,,,,,Earnings 5 Amount,,,,,,,,,,,",
            "\"10927\",\"\",,,,E,40,,,,,,,,16.1,1,,,,,,,,,,",
            "\"10841\",\"\",,,,E,40,,,,,,,,3.5,1,,,,,,,,,,",
            "\"10795\",\"\",,,,E,40,,,,,,,,434.3,1,,,,,,,,,,",
        });
}

// The captions are the bare numbers 1 to 6 and not names of pay kinds. The slots are not
// consecutive, since number 6 is in Hol and Misc isn't used.
Layout LathemPayclockPro() {
    // After the letter E comes one digit and then figures that run together without a separator,
    // as in 1000000.0000074.87, so the line must be cut by position. The first sample line has the
    // digit 2 and ends this group with 0.05, the second has 1 and 74.87.
    return MakeLayout(
        "Lathem Payclock Pro", "", "*.txt",
        {
            Hide("cmdAssEcodes"),
            HideLocationGroup(),
            Show("lblEarnCode"),
            Row("Reg", "1"),
            Row("OT", "2"),
            Row("Dbl", "3"),
            Row("Tips", "4"),
            Row("Sales", "5"),
            Row("Hol", "6"),
        },
        {
            "000734                           2000             E 2000000.0000000.05          000000.00",
            "000736                           2000             E 1000000.0000074.87          000000.00",
        });
}

// No mask of its own: the file list keeps "*.*", which is also the first sample line.
Layout Quorvik() {
    // The CODE column may be blank, so cutting a line at its spaces gives five parts for 1449 and
    // 1500 but six for 1526, which has OWE-USD. The amount is the last part in each case. Amounts
    // here are negative and vary in form, with -7746906 and -1155 without decimals and -1200.5
    // with one.
    return MakeLayout("Quorvik", "", "",
                      {
                          Hide("cmdAssEcodes"),
                          HideLocationGroup(),
                      },
                      {
                          "DRIVER_ID   PAY_ID CONTRACT_ID SIN_NUMBER            CODE             AMT ",
                          "=========== ====== =========== ===================== =========== ======== ",
                          " ",
                          "1449        5089709           1 517224183                         -7746906",
                          "1500        5087513           1 604382957                          -1200.5",
                          "1526        360166            1 731605248             OWE-USD        -1155",
                      });
}

}  // namespace

// Collects the 30 layouts above in the order of the system list. LayoutsB puts this part first in
// its table, so the order here sets the start of that table. The layout functions are local to
// this file, which means that a new one has no effect until it is added below. Each call builds
// all layouts anew; LayoutsB calls it once and keeps the result in a static table.
std::vector<Layout> LayoutsBChronoTekToQuorvik() {
    // Holds the layouts by value, so the caller owns them and can move them out one by one, as
    // LayoutsB does.
    std::vector<Layout> all;
    all.push_back(ChronoTek());
    all.push_back(CleaningAuthority());
    all.push_back(ClearView());
    all.push_back(CLI());
    all.push_back(Darwin());
    all.push_back(DataTrak());
    all.push_back(Deltek());
    all.push_back(DeltekVisionV72());
    // Calling this also calls InitTarrowFenmire, so the rows of that system are prepared while the
    // table is being built and not when a user selects it.
    all.push_back(TarrowFenmire());
    all.push_back(ESI());
    all.push_back(Vorrel());
    all.push_back(IHOP8());
    all.push_back(Infotronics());
    all.push_back(Infotronics2());
    all.push_back(JantekV90());
    all.push_back(JobSource());
    all.push_back(KonetixV41());
    // Starts the run of ten Kronos layouts. Several of their names begin alike, such as "Kronos
    // v6", "Kronos v6 Column M" and "Kronos v6 csv", so a search by name needs the full text: a
    // match on the beginning would stop at the first one.
    all.push_back(KronosADP());
    all.push_back(KronosSummary());
    all.push_back(Kronos14Columns());
    all.push_back(KronosV2c());
    all.push_back(KronosV5a());
    all.push_back(KronosV6());
    all.push_back(KronosV6ColumnM());
    all.push_back(KronosV6Csv());
    all.push_back(KronosV8());
    all.push_back(KronosV8D());
    all.push_back(LakeAustin());
    all.push_back(LathemPayclockPro());
    // Ends this part; in the full table the layouts of the "NetSuite" part follow directly after
    // it.
    all.push_back(Quorvik());
    return all;
}

}  // namespace zentio
