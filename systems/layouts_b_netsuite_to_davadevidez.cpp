// Layouts that the selection applies itself, "NetSuite" to "Davadevidez" (the list entries from
// "Made2Manage v6.01" to "Yellow Dog" that have no setup routine of their own).
// Sample lines that would show a person's name, an identification number, an address or a business
// carry made-up values of the export's form.
#include "systems/layouts_b.h"

namespace zentio {
namespace {

// Builds the layouts of one stretch of the system list, each a fixed record of a display name, a
// file mask, the steps that set up the form's controls and sample lines of the export. One builder
// function makes each record through MakeLayout from literals alone, so no state is shared and no
// builder depends on another. The steps come from small helpers such as Hide, Show, Row and
// Caption, which name form controls by string, so a misspelt name still compiles. The builders are
// local to this source file, and the collecting function at the end calls them one by one and
// fixes their order.
Layout NetSuite() {
    // The arguments run in a fixed order: name, a string left empty throughout this list, mask,
    // steps, samples. Row takes the row's key first and its wording second, and the two may
    // differ: here the Dbl row reads "Vac" and the Sales row "Float", following the vacation and
    // floating holiday columns. The samples add up across: employee 11 has 64.00 + 4.00 + 8.00 +
    // 4.00 = 80.00, with "-" holding the place of an empty column.
    return MakeLayout(
        "NetSuite", "", "*.xls",
        {
            Hide("cmdAssEcodes"),
            Show("lblEarnCode"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Dbl", "Vac"),
            Row("Sales", "Float"),
            Row("Hol", "Hol"),
        },
        {
            "ID  Last Name   First Name   Regular    Overtime    Vacation/Sick/Leave Holiday Floating "
            "Holiday    Total Hours",
            "1   Marlowe Tessa   64.00   -       8.00    8.00    -       80.00",
            "2   Quintar Abel    40.00   -       32.00   8.00    -       80.00",
            "10  Oakes   Lena    48.00   -       24.00   8.00    -       80.00",
            "11  Vance   Orrin   64.00   -       4.00    8.00    4.00    80.00",
            "12  Pelham  Ruth    72.00   10.00   -       8.00    -       90.00",
        });
}

// Only the Reg and OT rows are set up, and neither the location group nor cmdKv8 is touched, so
// both are left to whatever state the form gives them.
Layout OmniChrome() {
    // The sample lines have two shapes: the first has eight comma-separated fields, while the two
    // after it have six and begin with a quoted number. Keep one line of each shape if the samples
    // are changed, or the mix is no longer visible.
    return MakeLayout("OmniChrome", "", "*.txt",
                      {
                          Hide("cmdAssEcodes"),
                          Show("lblEarnCode"),
                          Row("Reg", "Reg"),
                          Row("OT", "OT"),
                      },
                      {
                          "03,09,21,113,370243,20509,000,000",
                          "\"021\",C,4000,005,000,000",
                          "\"164\",G,3600,350,000,000",
                      });
}

// The SSN box is offered as the "Job" option here.
Layout PayChoice() {
    // chkSSN is reused under another caption, so its control name no longer tells what the user is
    // asked. Anything that reads that box has to take the chosen layout into account. The boxes
    // start differently: chkDept and chkPayRate are set to 1, the relabelled one to 0. Each of the
    // three is given its value explicitly, so none depends on what an earlier selection left in
    // it.
    return MakeLayout("PayChoice", "", "*.*",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Hide("cmdKv8"),
                          Show("lblOver"),
                          Show("chkDept"),
                          Show("chkPayRate"),
                          Show("chkSSN"),
                          Value("chkDept", 1),
                          Value("chkPayRate", 1),
                          Caption("chkSSN", "Job"),
                          Value("chkSSN", 0),
                      },
                      {
                          "D0030001  02H0000000.83+010.50000100              QUINTARD, TESSA",
                          "D0030031  01H0000080.00+008.50000100              OAKES, LENA",
                      });
}

// The function name drops the space of the display name "Quendra 2868". The string is what the
// layout carries, so renaming the function changes nothing in the record, while editing the string
// does.
Layout Quendra2868() {
    // The Misc row is worded "Hrs3" after the heading's "Hours 3" pair, a code followed by an
    // amount. In the first sample the seven fields give 26.75 regular hours, 0 overtime hours, and
    // then code V with amount 40.
    return MakeLayout("Quendra 2868", "", "*.csv",
                      {
                          Hide("cmdAssEcodes"),
                          Hide("cmdKv8"),
                          Show("lblEarnCode"),
                          Row("Reg", "Reg"),
                          Row("OT", "OT"),
                          Row("Misc", "Hrs3"),
                      },
                      {
                          "Co Code,Batch ID,File #,Reg Hours,O/T Hours,Hours 3 Code,Hours 3 Amount",
                          "9DK,MACH,102785,26.75,0,V,40",
                          "9DK,MFG FLR,3338,20,0,V,18.25",
                      });
}

// A layout with no pay rows at all: its three steps only hide things, and lblEarnCode is not shown
// because there are no rows for it to go with.
Layout PaySuite() {
    // The semicolon joins two patterns in one mask, so files ending in .asc or .txt both match.
    // The runs of blanks in the samples belong to the fixed-width record; closing them up would
    // shift what follows.
    return MakeLayout("PaySuite", "", "*.asc;*.txt",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Hide("cmdKv8"),
                      },
                      {
                          "ACT101160301H0000054.00+009.250080333       002518MARLOWE         ALEXANDRA",
                          "ACT130620301H0000030.00+009.250080333       007856QUINTARD        ABEL",
                      });
}

// Two layouts share the same product name and differ by the extension in brackets. The bracketed
// part is therefore needed to tell the entries apart, and each has its own mask and its own set of
// rows.
Layout POSiTouchCsv() {
    // txtMinWage is filled with 5.15 ahead of MinWageRow(), so this layout supplies a starting
    // figure where Davadevidez uses the same row without one. The OT row reads "OTw" here but "OT"
    // in most other builders, which makes the wording unfit as a key; use the first argument of
    // Row. In the samples the name is quoted because it contains a comma: "MARLOWE, TESSA" is one
    // field, not two.
    return MakeLayout(
        "POSiTouch (.csv)", "", "*.csv",
        {
            Hide("cmdAssEcodes"),
            Hide("cmdKv8"),
            Show("lblEarnCode"),
            Text("txtMinWage", "5.15"),
            MinWageRow(),
            Row("Reg", "Reg"),
            Row("WaitReg", "W-Reg"),
            Row("OT", "OTw"),
            Row("WaitOT", "W-OT"),
            Row("Hol", "Hol"),
            Row("Tips", "Tips"),
        },
        {
            "4001,6/28/2004,7/4/2004,85,,\"MARLOWE, TESSA\",517-22-4183,H,30.4833,0.0000,0.0000,0.0000,"
            "0.0000,0.0000,64.93,166.71,0.00,154.69,0.00,1450.51,0.0000,0.0000,0.0000,0.0000",
            "4001,6/28/2004,7/4/2004,38,,\"QUINTARD, ABEL\",604-38-2957,H,40.0000,0.0000,5.5000,0.0000,"
            "0.0000,0.0000,458.38,0.00,0.00,0.00,0.00,0.00,0.0000,0.0000,0.0000,0.0000",
        });
}

// Unlike the .csv variant, this one has no waiter rows, no Hol row and no minimum wage, but adds
// Dbl, Sales and Misc.
Layout POSiTouchFlt() {
    // Each record is one string written as two adjacent literals, which the compiler joins with
    // nothing between them. The break falls inside a number: "+000000" and "00+" become
    // "+00000000+". A comma added at the break would turn one record into two sample lines.
    return MakeLayout(
        "POSiTouch (.flt)", "", "*.flt",
        {
            Hide("cmdAssEcodes"),
            Hide("cmdKv8"),
            Show("lblEarnCode"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Dbl", "Dbl"),
            Row("Tips", "Tips"),
            Row("Sales", "Sales"),
            Row("Misc", "Misc"),
        },
        {
            "TT000000000002062502070100004002350+008000+000000+000000+00000000+00000000+00000000+000000"
            "00+00000000+00000000+00000000+",
            "TT000000000002062502070100003002265+003440+000000+000000+00021802+00181680+00000000+000000"
            "00+00000000+00000000+00000000+",
        });
}

// Rows shown control by control keep the captions they have.
Layout POSiTouchOTB() {
    // Minimum wage and waiter overtime are shown as separate controls, a label with its boxes, and
    // chkTeam is given a new question and set to 0. The samples show how the lines relate: 46.2667
    // x 7 = 323.87 and 19.5333 x 7 = 136.73, and the employee line above them carries the sums,
    // 65.8 and 460.60. Changing one figure means recalculating the others.
    return MakeLayout(
        "POSiTouch OTB", "", "*.prn",
        {
            Hide("cmdAssEcodes"),
            HideLocationGroup(),
            Show("chkPayRate"),
            Show("chkTeam"),
            Show("txtMinWage"),
            Show("lblMinWage"),
            Show("txtWaitOTDE"),
            Show("txtWaitOT"),
            Show("lblWaitOT"),
            Value("chkPayRate", 0),
            Caption("chkTeam", "Use additional Tips?"),
            Value("chkTeam", 0),
        },
        {
            "7   0   \"MARLOWE, TESSA\"    7      517-22-4183 65.8    0   0       460.6   0   0   0   "
            "H   0   0   0   0   0   0   0   0",
            "7   1   33              007    1           46.2667 7   323.87  0",
            "7   1   34              008    1           19.5333 7   136.73  0",
        });
}

// The shortest setup among the layouts that hide cmdAssEcodes: that is its single step, and
// everything else on the form stays as it was.
Layout PRC() {
    // The heading names ten columns and the samples fill all ten. The last one holds amounts of
    // different kinds, such as $5.00 on a BONUS1 line and a plain 80 on a REGHR line. "$1,061.88"
    // has to stay in escaped quotes, because its own comma would otherwise read as an eleventh
    // field.
    return MakeLayout(
        "PRC", "", "*.txt",
        {
            Hide("cmdAssEcodes"),
        },
        {
            "PRCNumber,BatchNumber,EmployeeID,PRCType,PayCode,SalaryType,Hourly Rate,BeginDate,EndDate,"
            "BonusB",
            "1,PRC073104,NEPRC004741,1,P,BONUS1,1,073104,081304,$5.00",
            "2,PRC073104,NEPRC000119,1,P,PIECWK,1,073104,081304,$296.60",
            "1270,PRC073104,NEPRC001441,1,H,REGHR,20,073104,081304,80",
            "1271,PRC073104,NEPRC000108,1,H,TRANS,1,073104,081304,\"$1,061.88\"",
            "1272,PRC073104,NEPRC000336,1,H,PTOHR,15,073104,081304,15",
        });
}

// Eight rows are set up, and several carry a wording unrelated to their key: Dbl reads "Vac",
// Sales reads "Sic" and Disb reads "MiscD". Search by the key, not the wording, when following a
// row to the code that uses it.
Layout PXPRadavuVuzava() {
    // There are three sample records, one starting with B and two with D, each split over three
    // literals that join into an unbroken run of digits. Only the commas after the third, sixth
    // and ninth literals separate records. The positions of the digits carry the meaning here,
    // since nothing separates the fields, so an edit must replace digits one for one.
    return MakeLayout(
        "PXP-Radavu Vuzava", "", "*.txt",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Show("lblEarnCode"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Dbl", "Vac"),
            Row("Tips", "Tips"),
            Row("Sales", "Sic"),
            Row("Hol", "Hol"),
            Row("Misc", "MiscE"),
            Row("Disb", "MiscD"),
        },
        {
            "B00525210900000000002000000000000000000000000000000000000000000000000000000000000000000000"
            "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
            "000000000000000000000000008011205",
            "D00525210900517224183004000000250000000000000000000000000080000000000000000000000000000000"
            "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
            "000000000000000000000000000011205",
            "D00525210900604382957003200000000000800000000000000000000064000000000000000000000000000000"
            "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
            "000000000000000000000000000011205",
        });
}

// Besides the pay rows this layout shows chkPayRate and chkSSN with no Value step, so it does not
// decide whether they start ticked, unlike PayChoice.
Layout QQuestETC200() {
    return MakeLayout(
        "Q-quest ETC 200", "", "*.dat",
        {
            Hide("cmdAssEcodes"),
            Hide("cmdKv8"),
            Show("lblOver"),
            Show("chkPayRate"),
            Show("chkSSN"),
            Show("lblEarnCode"),
            Row("Reg", "Reg"),
            Row("OT", "OT1"),
            Row("Tips", "Hol"),
            Row("Sales", "Sick"),
            Row("Misc", "Vac"),
            Row("Disb", "Disburs"),
        },
        {
            "Employee  Pay PeriodSSN          Type    Base PayRegHrs  Reg RateUnpaid    UnusedOT1Hrs  "
            "OT1 RateOT2Hrs  OT2 RateHolHrs Hol. Rate  Sick Sick RateVacHrs Vac. Rate  Comp Comp "
            "RateAbsHrs Abs. Rate  DisburseTotHrs",
            std::string(209, '='),
            "100       05/10/2003517-22-4183  HOURLY0000000.00080.000000000.00000.000000000.00000.67000"
            "0000.00000.000000000.00000.000000000.00000.000000000.00000.000000000.00000.000000000.00000"
            ".000000000.000000000.00080.67",
            "101       05/10/2003604-38-2957  HOURLY0000000.00080.000000000.00000.000000000.00001.92000"
            "0000.00000.000000000.00000.000000000.00000.000000000.00000.000000000.00000.000000000.00000"
            ".000000000.000000000.00081.92",
        });
}

// This layout explicitly hides chkPayRate and chkSSN, the boxes that PayChoice and QQuestETC200
// show, while still showing lblOver.
Layout Qwest() {
    // Ten rows are used, and from Sales on they are reworded for job-related codes, such as
    // "BARTND" on the Sales row. The wording need not equal the text in the export: BARTND appears
    // in the first sample exactly as captioned, while the second sample has REGHR and the Reg row
    // reads "Reg".
    return MakeLayout("Qwest", "", "*.txt",
                      {
                          Hide("cmdAssEcodes"),
                          Hide("cmdKv8"),
                          Hide("chkPayRate"),
                          Hide("chkSSN"),
                          Show("lblOver"),
                          Show("lblEarnCode"),
                          Row("Reg", "Reg"),
                          Row("OT", "OT"),
                          Row("Dbl", "Dbl"),
                          Row("Tips", "Tips"),
                          Row("Sales", "BARTND"),
                          Row("Hol", "MGRW"),
                          Row("Misc", "BAROT"),
                          Row("Disb", "MGR"),
                          Row("Abs", "MGROT"),
                          Row("AdjH", "MGRWOT"),
                      },
                      {
                          "NEMAX517224183,MAX200,,8/2/2004,8/15/2004,BARTND,6.40,NE,14,2.80",
                          "NEMAX000235,MAX300,,8/2/2004,8/15/2004,REGHR,6.2,NE,14,2.8",
                      });
}

// Shows the minimum wage label and box without a Text or Caption step, so their content and
// wording are not set by this layout.
Layout RPower() {
    return MakeLayout("R-Power", "", "*.csv",
                      {
                          Hide("cmdAssEcodes"),
                          HideLocationGroup(),
                          Show("lblMinWage"),
                          Show("txtMinWage"),
                      },
                      {
                          "517224183,,8/28/2016,,,TEM,,,,5.46,,2.5",
                          "517224183,,8/28/2016,,,TPC,,,,,10.37,",
                          "604382957,,8/28/2016,,,OTT,,,,0.45,,13.5",
                      });
}

// No rows and no option boxes are offered; the steps only hide cmdAssEcodes and the location
// group.
Layout RapidPay() {
    // The E codes fill three places. "E1 " and "E5 " end in a blank where "E12" has its last
    // digit, so the number after the code starts in the same column on all three lines. Without
    // the blank, E1 followed by zeros would run together with the amount.
    return MakeLayout(
        "RapidPay", "", "*.txt",
        {
            Hide("cmdAssEcodes"),
            HideLocationGroup(),
        },
        {
            "000903                         000049             E1 00000000000069.880000000000000000.000"
            "000001000101",
            "000903                         000049             E5 00000000000005.780000000000000000.000"
            "000001000101",
            "000903                         000049             E1200000000000013.900000000000000000.000"
            "000001000101",
        });
}

// The minimum-wage box takes the tip credit: emptied and relabelled.
Layout SAILORPoll() {
    // The box is emptied with Text and relabelled with Caption ahead of the two Show steps, so
    // with the steps taken in order it appears already in its new role. Code that reads txtMinWage
    // must therefore expect an empty string and, for this layout, a tip credit in place of a wage.
    // In the samples the run of bars is split over two literals: six and two make the same eight
    // bars that the second record has in one piece, which is seven empty fields.
    return MakeLayout(
        "SAILOR Poll", "", "*.txt",
        {
            Hide("cmdAssEcodes"),
            Hide("cmdKv8"),
            Show("lblEarnCode"),
            Show("chkJob"),
            Text("txtMinWage", ""),
            Caption("lblMinWage", "Tip Credit Amt"),
            Show("txtMinWage"),
            Show("lblMinWage"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Tips", "Tips"),
        },
        {
            "5533340|1830|2003-09-29 00:00:00.000|517224183|9271|1|2|007|46.98|9.5000|0.0|14.2500||||||"
            "||11|2",
            "5533340|1830|2003-09-29 00:00:00.000|517224183|9271|0|2|008|5.5|9.5000|0.0|14.2500||||||||"
            "0|0",
        });
}

// Offers two pay rows, Reg and OT, although each sample line ends in three figures.
Layout Wextan() {
    // The samples are columns lined up with blanks, and the blanks at the end of each first
    // literal are part of the line: they set the distance to the first figure, 32.00 or 40.00, in
    // the second literal. Trimming them would pull the figures out of line.
    return MakeLayout("Wextan", "", "*.txt",
                      {
                          Hide("cmdAssEcodes"),
                          HideLocationGroup(),
                          Show("lblEarnCode"),
                          Row("Reg", "Reg"),
                          Row("OT", "OT"),
                      },
                      {
                          "TMA1042              Tessa Marlowe                     517-22-4183           "
                          "32.00            0.00            0.00",
                          "AQU1120              Abel Quintard                     604-38-2957           "
                          "40.00            8.25            0.00",
                      });
}

// The rows are Reg and Tips, without OT, which sets this layout apart from nearly all others that
// use Row.
Layout Zavodas() {
    // The third field repeats the last four digits of the eleventh: 7178 goes with 517227178, 4037
    // with 604384037 and 2505 with 731602505. Change both together when a sample is edited, so
    // that the lines stay consistent.
    return MakeLayout("Zavodas", "", "*.csv",
                      {
                          Hide("cmdAssEcodes"),
                          HideLocationGroup(),
                          Show("lblEarnCode"),
                          Row("Reg", "Reg"),
                          Row("Tips", "Tips"),
                      },
                      {
                          "332565,CR,7178,9/26/2005,7:00,7:00,18:55,18:55,7211,95610,517227178,0",
                          "332565,CR,4037,9/26/2005,8:33,8:33,13:24,13:24,8321,213,604384037,3500",
                          "332565,BR,2505,9/26/2005,9:08,9:08,8:38,8:38,8351,600,731602505,0",
                      });
}

// The Sales row is shown control by control under its reset caption.
Layout ZavodasSales() {
    // The three controls shown, txtSalesDE, txtSales and lblSales, make up the Sales row; all
    // three are needed, as one left out would give an incomplete row. No Row call is made, so no
    // wording is supplied. The sample totals contain thousands separators, and the extra blank
    // before 8,758.38 keeps it right-aligned under 18,628.73.
    return MakeLayout("Zavoda's Sales", "", "*.xls",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Show("txtSalesDE"),
                          Show("txtSales"),
                          Show("lblSales"),
                      },
                      {
                          "Name           SS#          Total Sales",
                          "Tessa Marlowe  517-22-4183  18,628.73",
                          "Abel Quintard  604-38-2957   8,758.38",
                      });
}

// Three boxes are shown, chkDept, chkTeam and chkJob, with neither a value nor a caption. Contrast
// POSiTouchOTB, which turns chkTeam into a question about tips.
Layout TimeCentre() {
    // The records have fifteen fields, many of them empty, and the date is always the last. The
    // second sample shows why the commas count: its "108" is the thirteenth field, and the first
    // and third samples leave that place empty but keep its comma, so the date does not move.
    return MakeLayout("TimeCentre", "", "*.dat",
                      {
                          Hide("cmdAssEcodes"),
                          HideLocationGroup(),
                          Show("lblOver"),
                          Show("chkDept"),
                          Show("chkTeam"),
                          Show("chkJob"),
                      },
                      {
                          "\"2194\",\"E\",\"E06\",18.50,,,,\"125\",\"PR\",,,,,,\"10/16/2005 00:00:00\"",
                          "\"2603\",\"E\",\"E23\",5.65,,,,\"150\",\"CP\",,,,\"108\",,\"10/16/2005 00:00:00\"",
                          "\"8002\",\"E\",\"E06\",7.50,,,,\"150\",\"CP\",,,,,,\"10/16/2005 00:00:00\"",
                      });
}

// The rows here are worded with the export's own pay codes, so a sample line can be matched to its
// row by eye.
Layout TimeclockPlus() {
    // The code is the fifth field: "4015,OMC,1,000,REGHR,3200,..." belongs to the Reg row and the
    // OTHR line to the OT row. The remaining keys only lend their place, with Dbl carrying VACHR,
    // Tips carrying SICHR and Sales carrying HOLHR. The fourth field can hold the same text as the
    // fifth, as on the HOLHR line, so the two must not be confused.
    return MakeLayout("Timeclock Plus", "", "*.txt",
                      {
                          Hide("cmdAssEcodes"),
                          HideLocationGroup(),
                          Show("lblEarnCode"),
                          Row("Reg", "REGHR"),
                          Row("OT", "OTHR"),
                          Row("Dbl", "VACHR"),
                          Row("Tips", "SICHR"),
                          Row("Sales", "HOLHR"),
                          Row("Misc", "HOLOT"),
                          Row("Disb", "BRVHR"),
                          Row("Abs", "OJI"),
                      },
                      {
                          "4015,OMC,1,000,REGHR,3200,05/30/2004,06/05/2004",
                          "4015,OMC,1,HOLHR,HOLHR,800,05/30/2004,06/05/2004",
                          "1015,OMC,3,010,REGHR,4000,05/30/2004,06/05/2004",
                          "1101,OMC,1,015,REGHR,3200,05/30/2004,06/05/2004",
                          "1101,OMC,1,015,OTHR,750,05/30/2004,06/05/2004",
                      });
}

// The buttons are hidden before the mask is set.
Layout TimeclockPlusPelwick() {
    // Although the name continues that of the previous layout, none of its rows are taken over.
    // The export differs as well: instead of one code per line, each line has a column per kind of
    // hours, and the sample has 8.00 regular hours and 0.00 in both overtime columns.
    return MakeLayout("Timeclock Plus Pelwick", "", "*.txt",
                      {
                          Hide("cmdAssEcodes"),
                          HideLocationGroup(),
                      },
                      {
                          "Number,Export Code,SSN,Job Code,Regular,Overtime #1,Overtime #2",
                          "5,1,517224183,20,8.00,0.00,0.00",
                      });
}

// Nearly the same rows as TimeclockPlus, but not a superset that can be swapped in: VACHR has
// moved from the Dbl row to AdjH, and Dbl now reads "OT2".
Layout TimeclockPlusProV50() {
    // Because of that move, anything tied to the Dbl key means vacation in one layout and second
    // overtime in the other. The code is again the fifth field, after an empty quoted one: the
    // line starting 18105 has VACHR with 8.00 and goes with the AdjH row. The inner quotes are
    // escaped, so \"\" is an empty field in the sample and not the end of the string.
    return MakeLayout("Timeclock Plus Pro v5.0", "", "*.txt",
                      {
                          Hide("cmdAssEcodes"),
                          HideLocationGroup(),
                          Show("lblEarnCode"),
                          Row("Reg", "REGHR"),
                          Row("OT", "OTHR"),
                          Row("Dbl", "OT2"),
                          Row("Tips", "SICHR"),
                          Row("Sales", "HOLHR"),
                          Row("Misc", "HOLOT"),
                          Row("Disb", "BRVHR"),
                          Row("Abs", "OJI"),
                          Row("AdjH", "VACHR"),
                      },
                      {
                          "13101,\"MARLOWE T\",517224183,\"\",OTHR,6.00,0.00,0.00,0,0,0",
                          "14101,\"MARLOWE T\",517224183,\"\",SICHR,17.5,3.25,0.00,0,0,0",
                          "15107,\"QUINTARD A\",604382957,\"\",REGHR,40.00,4.25,0.00,0,0,0",
                          "17105,\"OAKES L\",731605248,\"\",HOLHR,21.50,0.00,0.00,6,0,0",
                          "18105,\"OAKES L\",731605248,\"\",VACHR,8.00,0.00,0.00,0,0,0",
                      });
}

// Despite the longer version number in its name, this layout shares neither the mask nor the rows
// of TimeclockPlusProV50: it takes *.dat and sets up no rows.
Layout TimeclockPlusProV502189() {
    // The number in quotes is padded with three blanks to twelve characters, so a comparison with
    // an unpadded number needs the blanks removed first. Each line ends with a comma, which leaves
    // an empty field after the last figure.
    return MakeLayout("Timeclock Plus Pro v5.0.2.189", "", "*.dat",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                      },
                      {
                          "71189,\"\",\"517224183   \",E01,40.00,0.00,0.00,",
                          "9858700,\"\",\"517224183   \",E02,40.00,2.00,0.00,",
                          "90180,\"\",\"517224183   \",E02,40.00,0.50,0.00,",
                          "82897,\"\",\"517224183   \",E01,40.00,0.00,0.00,",
                      });
}

// The row keys mislead most here: the OT row reads "4Hol", while overtime, "8OT", sits on the Tips
// row.
Layout TimeGuardian() {
    // The captions start with a digit, and the tenth field of the samples holds such digits: 0
    // next to 66.67000 and 6 next to 16.00000, the digits that begin "0Reg" and "6Per". Keep the
    // digit when changing a caption, as the word alone would lose that link.
    return MakeLayout("Time Guardian", "", "*.dat",
                      {
                          Hide("cmdAssEcodes"),
                          HideLocationGroup(),
                          Show("lblOver"),
                          Show("chkDept"),
                          Show("lblEarnCode"),
                          Row("Reg", "0Reg"),
                          Row("OT", "4Hol"),
                          Row("Dbl", "6Per"),
                          Row("Tips", "8OT"),
                      },
                      {
                          "26-Dec-2004,08-Jan-2005,6149,1,517224183,MARLOWE,TESSA,,,0,66.67000,,,,,100,,,",
                          "26-Dec-2004,08-Jan-2005,6149,11,604382957,QUINTARD,ABEL,,,6,16.00000,,,,,100,,,",
                      });
}

// The captions are the pay codes of the export, in the order of TimeclockPlus for the first five
// rows, with the Misc row carrying PERHR.
Layout TimeInABox() {
    return MakeLayout(
        "Time-in-a-Box", "", "*.txt",
        {
            Hide("cmdAssEcodes"),
            HideLocationGroup(),
            Show("lblEarnCode"),
            Row("Reg", "REGHR"),
            Row("OT", "OTHR"),
            Row("Dbl", "VACHR"),
            Row("Tips", "SICHR"),
            Row("Sales", "HOLHR"),
            Row("Misc", "PERHR"),
        },
        {
            "TRX Number,Batch Number,Employee ID,TRX Type,Pay Code,Salary Type,Begin Date,End Date,TRX "
            "Hours,Hrly Pay Rate, Rate Amount,Variable Amt,Variable Pct,Receipts,Days Wrkd,Weeks "
            "Worked,Department,Job Title,State Code,Local Tax,SUTA,Workers Comp,LastUser,LastDate,TRX "
            "Source,DocType,Voided,Note Index",
            "6381,TGE061504,IATGE0004,1,REGHR,,060804,061404,40.00,0.00,,,,,700,,TGE60 ,000000,,,,,,,,"
            "0,0,",
            "6382,TGE061504,IATGE0004,1,OTHR,,060804,061404,2.62,0.00,,,,,700,,TGE60 ,000000,,,,,,,,0,"
            "0,",
            "6383,TGE061504,IATGE0009,1,REGHR,,060804,061404,40.00,0.00,,,,,700,,TGE50 ,000000,,,,,,,,"
            "0,0,",
        });
}

// The five Time Manager layouts offer the department break-out dialog in its Time Manager form.
Layout TimeManagerV28Csv() {
    // A single step: cmdTM is shown and nothing is hidden, not even cmdAssEcodes, which the
    // layouts outside this group do hide. The mask is *.txt although the name says csv. The only
    // sample is the heading, which mixes commas with blank-padded names.
    return MakeLayout(
        "Time Manager v2.8 csv", "", "*.txt",
        {
            Show("cmdTM"),
        },
        {
            "empl,lname,badge,dept,wage,dept1,wage1,dept2,wage2,dept3,wage3,dept4,wage4,dept5,wage5,"
            "dept6,wage6,dept7,wage7,dept8,wage8   dept9          wage9   pr_rule   clock     "
            "restrict  schedule  auto      user1                            "
            "user2                            user3                            "
            "user4                            user5                            user6,user7,user8,user9,"
            "user10,user11,user12,dept,dept_1,dept_2,dept_3,r,h1,h2,h3,...h50",
        });
}

// Same step and mask as the csv variant; what differs is the name and the samples, which here are
// fixed-width with a heading and two full records.
Layout TimeManagerV28() {
    // Columns are held by blanks alone. "empl" is padded to ten characters and the number
    // 0000000001 is ten digits long, so the name starts directly after it, under "lname". The
    // literals made only of blanks are part of the record and cannot be dropped: they carry the
    // empty user columns and keep the closing hours, 40.00 and 32.5000, in their place.
    return MakeLayout(
        "Time Manager v2.8", "", "*.txt",
        {
            Show("cmdTM"),
        },
        {
            "empl      lname                         badge     dept           wage    dept1          "
            "wage1   dept2          wage2   dept3          wage3   dept4          wage4   "
            "dept5          wage5   dept6          wage6   dept7          wage7   dept8          "
            "wage8   dept9          wage9   pr_rule   clock     restrict  schedule  auto      "
            "user1                            user2                            "
            "user3                            user4                            "
            "user5                            user6                            "
            "user7                            user8                            "
            "user9                            user10                           "
            "user11                           user12                           dept           "
            "dept_1      dept_2      dept_3      r       h1      h2      h3      h4      h5      "
            "h6      h7      h8      h9      h10     h11     h12     h13     h14     h15     h16     "
            "h17     h18     h19     h20     h21     h22     h23     h24     h25     h26     h27     "
            "...h50",
            "0000000001Marlowe, Tessa                1         2100           0.0000                 "
            "0.0000                 0.0000                 0.0000                 "
            "0.0000                 0.0000                 0.0000                 "
            "0.0000                 0.0000                 0.0000  HOURLY    "
            "CLOCK01                                 0000000001                       "
            "517-22-4183                      14 Linden Ct                     "
            "03/15/1998                                                                                "
            "                                                                                          "
            "                                                                                          "
            "                           2100           2100                                0.0000  "
            "40.00                                                                                     "
            "                                                                                          "
            "                            40.00",
            "0000000002Quintard, Abel                2         2100           0.0000                 "
            "0.0000                 0.0000                 0.0000                 "
            "0.0000                 0.0000                 0.0000                 "
            "0.0000                 0.0000                 0.0000  HOURLY    "
            "CLOCK01                                 0000000002                       "
            "604-38-2957                      220 Birch Rd                     "
            "11/02/2001                                                                                "
            "                                                                                          "
            "                                                                                          "
            "                           2100           2100                                0.0000  "
            "40.00                                                                                     "
            "                                                                                          "
            "                            32.5000",
        });
}

// Covers the 2.x form, whose columns are wider than those of TimeManagerV28, so the samples of the
// two cannot be exchanged.
Layout TimeManagerV2X() {
    // In this heading WAGE and H1 take ten characters each, against eight in the v2.8 heading. The
    // three hour figures of the first record, 40.00, 22.60 and 6.07, therefore stand ten
    // characters apart. A changed figure must keep its width, or the ones after it move out of
    // their columns.
    return MakeLayout(
        "Time Manager v2.x", "", "*.txt",
        {
            Show("cmdTM"),
        },
        {
            "EMPL      LNAME                         BADGE      DEPT           WAGE      "
            "DEPT1          WAGE1     DEPT2          WAGE2     DEPT3          WAGE3     DEPT4          "
            "WAGE4     DEPT5          WAGE5     DEPT6          WAGE6     DEPT7          WAGE7     "
            "DEPT8          WAGE8     DEPT9          WAGE9     PR_RULE   CLOCK     RESTRICT  SCHEDULE  "
            "AUTO      USER1                            USER2                            "
            "USER3                            USER4                            "
            "USER5                            USER6                            "
            "USER7                            USER8                            "
            "USER9                            USER10                           "
            "USER11                           USER12                           WRKDEPT        "
            "DEPT_1      DEPT_2      DEPT_3      R         H1        H2        H3        H4        "
            "H5        H6        H7        H8        H9        H10       H11       H12       H13       "
            "H14       H15       H16       H17       H18...H50",
            "0000000055Marlowe, Tessa                55         9000           "
            "0.0000                   0.0000                   0.0000                   "
            "0.0000                   0.0000                   0.0000                   "
            "0.0000                   0.0000                   0.0000                   0.0000    "
            "OFFICE    CLOCK01                                 0000000055                              "
            "                                                                                          "
            "                                                                                          "
            "                                                                                          "
            "                                                                                      "
            "9000           9000                                0.0000    40.00     22.60     6.07",
            "0000000060Quintard, Abel                60         9000           "
            "0.0000                   0.0000                   0.0000                   "
            "0.0000                   0.0000                   0.0000                   "
            "0.0000                   0.0000                   0.0000                   0.0000    "
            "STAFF     CLOCK01                                 0000000060                       Oakes, "
            "Lena                      Vance, Orrin                                                    "
            "                                                                                          "
            "                                                                                          "
            "                                                                                      "
            "9000           9000                                0.0000    40.00     5.75",
        });
}

// Shows the same two employees and the same hours as TimeManagerV2X, but without the column
// heading. The texts are separate copies, so an edit to one has to be repeated in the other if
// they are to agree.
Layout TimeManagerV20() {
    // The sample list has three entries, and the first one contains no text. It still counts as a
    // line, so the records are the second and third entries.
    return MakeLayout(
        "Time Manager v2.0", "", "*.txt",
        {
            Show("cmdTM"),
        },
        {
            "",
            "0000000055Marlowe, Tessa                55         9000           "
            "0.0000                   0.0000                   0.0000                   "
            "0.0000                   0.0000                   0.0000                   "
            "0.0000                   0.0000                   0.0000                   0.0000    "
            "OFFICE    CLOCK01                                 0000000055                              "
            "                                                                                          "
            "                                                                                          "
            "                                                                                          "
            "                                                                                      "
            "9000           9000                                0.0000    40.00     22.60     6.07",
            "0000000060Quintard, Abel                60         9000           "
            "0.0000                   0.0000                   0.0000                   "
            "0.0000                   0.0000                   0.0000                   "
            "0.0000                   0.0000                   0.0000                   0.0000    "
            "STAFF     CLOCK01                                 0000000060                       Oakes, "
            "Lena                      Vance, Orrin                                                    "
            "                                                                                          "
            "                                                                                          "
            "                                                                                      "
            "9000           9000                                0.0000    40.00     5.75",
        });
}

// The oldest version number of the group comes last, and its heading uses the narrower columns of
// v2.8 with names in capitals.
Layout TimeManagerV18() {
    // Two patterns are accepted here, .sdf as well as .txt; the other four layouts of the group
    // take .txt alone. In the records "CLOCK " and "01" are split over two literals and join to
    // "CLOCK 01", so the blank before the break belongs to the value.
    return MakeLayout(
        "Time Manager v1.8", "", "*.sdf;*.txt",
        {
            Show("cmdTM"),
        },
        {
            "EMPL      LNAME                         BADGE     DEPT           WAGE    DEPT1          "
            "WAGE1   DEPT2          WAGE2   DEPT3          WAGE3   DEPT4          WAGE4   "
            "DEPT5          WAGE5   DEPT6          WAGE6   DEPT7          WAGE7   DEPT8          "
            "WAGE8   DEPT9          WAGE9   PR_RULE   CLOCK     RESTRICT  SCHEDULE  AUTO      "
            "USER1                            USER2                            "
            "USER3                            USER4                            "
            "USER5                            USER6                            "
            "USER7                            USER8                            "
            "USER9                            USER10                           "
            "USER11                           USER12                           WRKDEPT        "
            "DEPT_1      DEPT_2      DEPT_3      R       H1      H2      H3      H4      H5      "
            "H6      H7      H8      H9      H10     H11     H12     H13     H14     H15     H16     "
            "H17     H18     H19     H20     H21     H22     H23     H24     H25...H50",
            "0000000003Marlowe, Tessa                3         100            0.0000                 "
            "0.0000                 0.0000                 0.0000                 "
            "0.0000                 0.0000                 0.0000                 "
            "0.0000                 0.0000                 0.0000  NOLUNCH   CLOCK "
            "01                                1ST SHIFT                                               "
            "                                                                                          "
            "                                                                                          "
            "                                                                                          "
            "                                                                      100            "
            "100                     0.0000      40.00       6.33",
            "0000000004Quintard, Abel                4         100            0.0000                 "
            "0.0000                 0.0000                 0.0000                 "
            "0.0000                 0.0000                 0.0000                 "
            "0.0000                 0.0000                 0.0000  PRECI     CLOCK "
            "01                                EARLY                                                   "
            "                                                                                          "
            "                                                                                          "
            "                                                                                          "
            "                                                                      100            "
            "100                                 0.0000  40.00   7.50",
        });
}

// Takes its captions partly from codes, as RG, BIR and BAY, and partly from words, as "Funeral" on
// the Disb row.
Layout TLH() {
    // The code stands in a field three characters wide, filled up with blanks: "RG ", "OT " and "H
    // " take the same room as "BIR", so the digits after it line up. That is why some literals end
    // in blanks. A caption need not equal the code: the holiday line has H, while the Hol row
    // reads "Hol".
    return MakeLayout("TLH", "", "*.txt",
                      {
                          Hide("cmdAssEcodes"),
                          Show("lblEarnCode"),
                          Row("Reg", "RG"),
                          Row("OT", "OT"),
                          Row("Dbl", "S"),
                          Row("Tips", "V"),
                          Row("Sales", "BAY"),
                          Row("Misc", "BIR"),
                          Row("Hol", "Hol"),
                          Row("Disb", "Funeral"),
                      },
                      {
                          "2291      517224183NRX 20040914H0100           0501           9999           RG "
                          "110000000000 00000775",
                          "2291      517224183NRX 20040915H0100           0501           9999           "
                          "BIR110000000000 00000800",
                          "2302      604382957NRX 20040906H0400           0501           9999           H  "
                          "110000000000 00000800",
                          "2302      604382957NRX 20040911H0400           0501           9999           OT "
                          "110000000000 00000625",
                      });
}

// Hides the end date label and box as well as lblEarnCode, and sets up no rows. The three layouts
// that follow also hide the end date but do show lblEarnCode with rows of their own.
Layout Toast() {
    // The sample lines up with the twelve headings once the quoted name is taken as one field: 80
    // regular hours, 5 overtime hours and rate 10 are fields three to five. Six empty fields
    // follow, and the employee ID 23 is the twelfth. Splitting at the comma inside the name would
    // shift every value by one.
    return MakeLayout(
        "Toast", "", "*.csv",
        {
            Hide("cmdAssEcodes"),
            HideLocationGroup(),
            Hide("labpdEndDate"),
            Hide("pdEndDate"),
            Hide("lblEarnCode"),
        },
        {
            "Employee,Job Title,Regular Hours,Overtime Hours,Hourly Rate,Regular Pay,Overtime Pay,"
            "Total Pay,Declared Tips,Non-Cash Tips,Total Gratuity,Employee ID",
            "'Marlowe, Tessa',,80,5,10,,,,,,,23",
        });
}

// The minimum wage label and box are hidden explicitly, so an earlier selection that showed them
// leaves nothing behind in this layout.
Layout ToastV2217() {
    // Two kinds of tips get a row each: Tips reads "DecTips" for the declared tips, and Sales
    // reads "NonCash" for the non-cash tips, not for the "Net Sales" column that the heading also
    // has. The sample is the heading only, split at blanks that must stay, as in "Overtime " and
    // "Pay".
    return MakeLayout(
        "Toast v2.21.7", "", "*.csv",
        {
            HideLocationGroup(),
            Hide("labpdEndDate"),
            Hide("pdEndDate"),
            Hide("cmdAssEcodes"),
            Hide("lblMinWage"),
            Hide("txtMinWage"),
            Show("lblEarnCode"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Tips", "DecTips"),
            Row("Sales", "NonCash"),
        },
        {
            "Employee    Job Title   Regular Hours   Overtime Hours  Hourly Rate Regular Pay Overtime "
            "Pay    Total Pay   Net Sales   Declared Tips   Non-Cash Tips   Total Tips  House Tip "
            "Share Total Gratuity  Employee ID Job Code    Location    Location Code",
        });
}

// Adds the waiter rows WaitReg and WaitOT to the usual three and has no row for non-cash tips.
Layout ToastFLY() {
    // The columns are not those of the Toast layout, though the names begin alike: Net Sales,
    // Total Tips and Tips Withheld are extra, so Employee ID is the fifteenth column here and the
    // twelfth there. Column positions cannot be carried over between these layouts.
    return MakeLayout(
        "Toast FLY", "", "*.csv",
        {
            HideLocationGroup(),
            Hide("labpdEndDate"),
            Hide("pdEndDate"),
            Hide("cmdAssEcodes"),
            Hide("lblMinWage"),
            Hide("txtMinWage"),
            Show("lblEarnCode"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Tips", "Tips"),
            Row("WaitReg", "W-Reg"),
            Row("WaitOT", "W-OT"),
        },
        {
            "Employee,Job Title,Regular Hours,Overtime Hours,Hourly Rate,Regular Pay,Overtime Pay,"
            "Total Pay,Net Sales,Declared Tips,Non-Cash Tips,Total Tips,Tips Withheld,Total Gratuity,"
            "Employee ID,Job Code,Location,Location Code",
        });
}

// The one layout of this group that shows the minimum wage controls, where ToastV2217 and ToastFLY
// hide them. It is also the only one in the list to use the CCTips row.
Layout ToastWHV() {
    // Tips are split over three rows: "Tips", "Tipout" on the Misc row and "CC-tip" on CCTips,
    // matching separate columns of the heading. The sample can be recalculated: 40 x 12 = 480
    // regular pay, 0.687220278 x 12 x 1.5 = 12.37 overtime pay, and 492.37 in total. Waiter
    // overtime has a row, but waiter regular time does not.
    return MakeLayout(
        "Toast WHV", "", "*.csv",
        {
            HideLocationGroup(),
            Hide("labpdEndDate"),
            Hide("pdEndDate"),
            Hide("cmdAssEcodes"),
            Show("lblEarnCode"),
            Show("lblMinWage"),
            Show("txtMinWage"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Tips", "Tips"),
            Row("Misc", "Tipout"),
            Row("CCTips", "CC-tip"),
            Row("WaitOT", "W-OT"),
        },
        {
            "Employee    Job Title   Regular Hours   Overtime Hours  Hourly Rate Regular Pay Overtime "
            "Pay    Total Pay   Additional tips to declare. Total Tips to declare.  Tipout to be paid "
            "by payroll, don't tax Total Credit Card Tips to be paid by payroll    Employee ID",
            "Marlowe, Theresa   Kitchen Staff   40  0.687220278 12  480 12.37   492.37      0       "
            "0   7648",
        });
}

// The Reg and OT rows are worded "Rate1" and "Rate2", so here the rows stand for rate numbers and
// not for named kinds of hours.
Layout TruTime() {
    // The mask accepts .000 beside .dat, an extension made of digits that a filter for usual text
    // files would miss. The first two samples carry R1 and R2, the same numbers as the two
    // captions. The third line has another shape, starting with FF instead of 01, so the lines of
    // such a file are not all built alike.
    return MakeLayout("TruTime", "", "*.dat;*.000",
                      {
                          Hide("cmdAssEcodes"),
                          Show("lblEarnCode"),
                          Row("Reg", "Rate1"),
                          Row("OT", "Rate2"),
                      },
                      {
                          "01E03 258|E04C|E0501|E061|E09R1|E0A19.60|",
                          "01E03  39|E04C|E0501|E061|E09R2|E0A3.50|",
                          "FF05B00005|05C00024|05D00003|05E00003|",
                      });
}

// The only layout that sets up pay rows without showing lblEarnCode; MinWageRow() closes the steps
// with no starting figure.
Layout Davadevidez() {
    // The samples come from a printed report, not a table of records, so one line does not hold a
    // complete entry. The heading takes two lines that are read together: "Reg." stands above
    // "Rate" and above "Hrs". The employee is named on a line of its own between asterisks, and
    // the figures follow on the total line further down. There 30.17 regular and 0.00 overtime
    // hours give the total of 30.17.
    return MakeLayout(
        "Davadevidez", "", "*.txt",
        {
            Hide("cmdAssEcodes"),
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Hide("cmdKv8"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("WaitOT", "W-OT"),
            Row("Tips", "Tips"),
            MinWageRow(),
        },
        {
            "                                                                 Time               "
            "Time               Reg.               Reg.               OT                 "
            "OT                 Tot                Tot                                   "
            "Edited             Decl               Emp",
            "Emp #              Employee Name      Date               In                 "
            "Out                Rate               Hrs                Rate               "
            "Hrs                Hrs                Pay                Edited             "
            "By                 Tips               Tippable Sales",
            "*** Emp 573   Marlowe, Tessa    ***",
            "Total SERVER:",
            "                                                                                          "
            "     2.13               30.17              0.00               0.00               "
            "30.17              64.27                                                    "
            "196.14             1593.19",
        });
}

}  // namespace

// The one function here that other source files can call, as the builders sit in an unnamed
// namespace. Each call builds the whole list anew, so a caller owns its copy and may change it
// without affecting later calls.
std::vector<Layout> LayoutsBInlineNetSuiteToDavadevidez() {
    // Starts empty and has no size reserved; the vector grows as the entries are added, so no
    // pointer or reference to an element should be kept while the list is being built.
    std::vector<Layout> all;
    // Push order is list order: this entry gets index 0. A new layout needs both a builder and a
    // line here, since a builder that is not called adds nothing to the list and cannot be reached
    // from elsewhere.
    all.push_back(NetSuite());
    all.push_back(OmniChrome());
    all.push_back(PayChoice());
    all.push_back(Quendra2868());
    all.push_back(PaySuite());
    all.push_back(POSiTouchCsv());
    all.push_back(POSiTouchFlt());
    all.push_back(POSiTouchOTB());
    all.push_back(PRC());
    all.push_back(PXPRadavuVuzava());
    all.push_back(QQuestETC200());
    all.push_back(Qwest());
    all.push_back(RPower());
    all.push_back(RapidPay());
    all.push_back(SAILORPoll());
    all.push_back(Wextan());
    all.push_back(Zavodas());
    all.push_back(ZavodasSales());
    // The order is not strictly alphabetical: the entries beginning with T come after the Wextan
    // and Zavodas ones. Sorting the calls would change the order of the returned list, so a search
    // must not assume sorted names.
    all.push_back(TimeCentre());
    all.push_back(TimeclockPlus());
    all.push_back(TimeclockPlusPelwick());
    all.push_back(TimeclockPlusProV50());
    all.push_back(TimeclockPlusProV502189());
    all.push_back(TimeGuardian());
    all.push_back(TimeInABox());
    // The five layouts that show cmdTM stay together, at indexes 25 to 29. Each is still an
    // independent entry, and its step is repeated in each builder, so a change to the shared setup
    // has to be made five times.
    all.push_back(TimeManagerV28Csv());
    all.push_back(TimeManagerV28());
    all.push_back(TimeManagerV2X());
    all.push_back(TimeManagerV20());
    all.push_back(TimeManagerV18());
    all.push_back(TLH());
    all.push_back(Toast());
    all.push_back(ToastV2217());
    all.push_back(ToastFLY());
    all.push_back(ToastWHV());
    all.push_back(TruTime());
    // The last entry, at index 36, which makes 37 layouts in all.
    all.push_back(Davadevidez());
    // Returning the local vector by name lets it be moved or built in place, so the long sample
    // strings are not copied on the way out.
    return all;
}

}  // namespace zentio
