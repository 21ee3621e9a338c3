// Setup layouts "Deltek v6.15" to "VIZ Eradu", the two POSiTouch .prn reports and "RBI" to "Sage vX".
// Sample lines that would show a person's name, an identification number, an address or a business
// carry made-up values of the export's form.
#include "systems/layouts_b.h"

namespace zentio {
namespace {

// No mask of its own: the file list keeps "*.*", which is also the first sample line.
Layout DeltekV615() {
    // The empty third argument is the mask. No earning rows are set up, so the list only hides the
    // location group and the cmdAssEcodes button. In the samples a pair of single quotes stands
    // around each value that holds commas, so ''1,840.00'' is one field, not two. Adjacent
    // literals join without a separator: ''2, and 024.00'' become ''2,024.00''. Read that way, the
    // first detail record has 13 fields like its header, with 80.00 under detail_Col1 and 72.00
    // under detail_Dir. A comma dropped or added between literals would merge or split sample
    // lines.
    return MakeLayout(
        "Deltek v6.15", "initDeltek615", "",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
        },
        {
            "body_Date , body_Time, body_FirmName",
            "''Monday, June 5, 2017'',10:42:17 AM,Greystone Fabricators Inc",
            "",
            "groupHeader1_GroupColumn,groupHeader3_GroupColumn,detail_GroupColumn,detail_lineType,"
            "detail_Col1,detail_Col3,detail_Col4,detail_Col5,detail_Col6,detail_Col7,detail_Dir,"
            "detail_Indir,detail_Total",
            "1000-1999 Fabrication,''1042 Marlowe,  Tessa'',,Periods,80.00,,,,,,72.00,''1,840.00'',''2,"
            "024.00''",
            "1000-1999 Fabrication,''1120 Quintard,  Abel'',,Periods,76.50,,,,,,70.25,''1,615.75'',''1,"
            "776.50''",
        });
}

// The first argument of a Row names the screen row and the second the pay code put on it, and the
// two need not agree: here the Dbl row carries Bereav, Tips carries Jury and Misc carries Sick.
// Look up a code by the second argument, not by the row name. The eight rows and two hides are the
// same as in DeltekV83Fixed, so a code changed here has to be changed there too if both forms are
// to stay alike.
Layout DeltekV83() {
    // Leave is told apart only by the labor code, because Pay Type is R on leave lines as well.
    // Employee 10417 has 8 and 24.5 hours on 101.x codes and 8 on LV1.SCK.000, 40.5 in all.
    // Employee 11208 has 32 worked hours and 8 on LV1.HOL.000. Adding up by Pay Type alone would
    // turn the 8 sick and 8 holiday hours into regular time.
    return MakeLayout("Deltek v8.3", "initDeltek83", "*.csv",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Row("Reg", "Reg"),
                          Row("OT", "OT"),
                          Row("Dbl", "Bereav"),
                          Row("Tips", "Jury"),
                          Row("Sales", "Prsnl"),
                          Row("Hol", "Hol"),
                          Row("Misc", "Sick"),
                          Row("Disb", "Vac"),
                      },
                      {
                          "PPE Emp ID  Name     Pay Type   Hours   Labor Code",
                          "6/30/2012   10417   Marlowe, T   R   8   101.204.007",
                          "6/30/2012   10417   Marlowe, T   R   24.5   101.206.011",
                          "6/30/2012   10417   Marlowe, T   R   8   LV1.SCK.000",
                          "6/30/2012   11208   Quintard, A   R   32   101.204.007",
                          "6/30/2012   11208   Quintard, A   R   8   LV1.HOL.000",
                      });
}

// Fixed-width twin of DeltekV83: the same hides and rows, but another init name and a mask of two
// patterns parted by a semicolon, so both *.txt and *.ets files are offered. The labor codes are
// written shorter here, 101.204.07 against 101.204.007 in the csv form, so a table of codes made
// for one form does not match the other.
Layout DeltekV83Fixed() {
    // Each record is one string built from many adjacent literals; only the comma after the last
    // piece ends it, which gives six records. The blanks are part of the data. The date and the
    // employee number touch, as in 2012-06-3010417, so fields can be found by position alone. That
    // is why 8.00 is followed by one more blank than 24.50: the code after it starts in the same
    // column either way. Trimming or re-aligning a piece would shift everything behind it.
    return MakeLayout(
        "Deltek v8.3 Fixed", "initDeltek83Fix", "*.txt;*.ets",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Dbl", "Bereav"),
            Row("Tips", "Jury"),
            Row("Sales", "Prsnl"),
            Row("Hol", "Hol"),
            Row("Misc", "Sick"),
            Row("Disb", "Vac"),
        },
        {
            "063012H   10417       2012-13-BWK      1        2012-06-3010417       "
            "R                       R        A000000000000.00      8.00            "
            "101.2.7                            101.204.07                    "
            "LABOR                                                                                     "
            "           1                                                                              "
            "                                                                                          "
            "                                                                                          "
            "                                                              ",
            "063012H   10417       2012-13-BWK      2        2012-06-3010417       "
            "R                       R        A000000000000.00      24.50           "
            "101.2.7                            101.206.11                    "
            "LABOR                                                                                     "
            "           1                                                                              "
            "                                                                                          "
            "                                                                                          "
            "                                                              ",
            "063012H   10417       2012-13-BWK      3        2012-06-3010417       "
            "R                       R        A000000000000.00      8.00            "
            "900.1.1                            LV1.SCK.00                    "
            "SICK                                                                                      "
            "           1                                                                              "
            "                                                                                          "
            "                                                                                          "
            "                                                              ",
            "063012H   11208       2012-13-BWK      4        2012-06-3011208       "
            "R                       R        A000000000000.00      32.00           "
            "101.2.7                            101.204.07                    "
            "LABOR                                                                                     "
            "           1                                                                              "
            "                                                                                          "
            "                                                                                          "
            "                                                              ",
            "063012H   11208       2012-13-BWK      5        2012-06-3011208       "
            "R                       R        A000000000000.00      8.00            "
            "900.1.2                            LV1.HOL.00                    "
            "HOLIDAY                                                                                   "
            "           1                                                                              "
            "                                                                                          "
            "                                                                                          "
            "                                                              ",
            "063012H   11532       2012-13-BWK      6        2012-06-3011532       "
            "R                       R        A000000000000.00      40.00           "
            "101.2.7                            101.204.07                    "
            "LABOR                                                                                     "
            "           1                                                                              "
            "                                                                                          "
            "                                                                                          "
            "                                                              ",
        });
}

// No Row is listed and the earning-code label is hidden, so this layout puts no pay codes on the
// screen. The records themselves carry a number after the E, here 1, 2 or 4, and an employee has
// one record for each of them: 00417 has 80.00 under 1 and 6.50 under 2.
Layout DeltekDurnsey() {
    // The amount is right-aligned, so the decimal point stays in one column: 80.00 has one blank
    // fewer before it than 6.50. Each record is split between two literals inside that run of
    // blanks, and the blanks on both sides of the split count. The employee number starts after a
    // leading blank and keeps its zeros.
    return MakeLayout("Deltek (Durnsey)", "initDTDurn", "*.txt",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Hide("lblEarnCode"),
                      },
                      {
                          " 00417                                            E 1            "
                          "80.00                                                           ",
                          " 00417                                            E 2             "
                          "6.50                                                           ",
                          " 00562                                            E 1            "
                          "72.00                                                           ",
                          " 00562                                            E 4             "
                          "8.00                                                           ",
                      });
}

// Only the Reg and OT rows get codes, matching the Reg Hours and O/T Hours columns of the file.
// The Earnings 3 and Memo columns have no row of their own in this list.
Layout ERestaurant() {
    // In the sample record 32.50 is the regular hours, the empty fifth field means no overtime was
    // given, 000412 is the department and 9.75 the rate. An empty field still holds its place;
    // dropping it would move the department into the overtime column. File number and department
    // have leading zeros, which are lost if the values are handled as numbers.
    return MakeLayout(
        "eRestaurant", "IniteRestaurant", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Show("lblEarnCode"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
        },
        {
            "CO CODE, Batch ID, File #, Reg Hours, O/T Hours, Temp Dept, Temp Rate,Earnings 3 Code,"
            "Earnings 3 Amount,Memo Code,Memo Amount,Shift,",
            "TRD,20180907,004187,32.50,,000412,9.75,,,,,",
        });
}

// After the rows, the code boxes and labels of 15 rows get the long names of the pay codes as tooltips.
Layout EWorks() {
    // Eighteen rows get codes, and all but Reg, OT and Hol also get a tooltip on box and label.
    // Tooltips go by control name while rows go by row key, and these differ: row e15 has the
    // controls txt15 and lbl15, row CCTips has txtCCtip and lblCCtip. When a code moves to another
    // row its tooltip pair must move along. The file repeats the headings Hours 3 Code and Hours 3
    // Amount, so columns go by position. In the third record code 11, the WaitReg row, has 4.00 in
    // the second hours pair and 150.00 as Earnings 4 Amount.
    return MakeLayout(
        "eWorks", "IniteWorks", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Show("lblEarnCode"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Dbl", "D"),
            Row("Tips", "Vac"),
            Row("Sales", "Sal"),
            Row("Hol", "Hol"),
            Row("AdjH", "R"),
            Row("AdjD", "20"),
            Row("Misc", "S"),
            Row("Disb", "A"),
            Row("Abs", "J"),
            Row("WaitReg", "11"),
            Row("e15", "C"),
            Row("e16", "X"),
            Row("e17", "E"),
            Row("e18", "P"),
            Row("WaitOT", "12"),
            Row("CCTips", "95"),
            Tooltip("txtDbl", "Double Time"),
            Tooltip("lblDbl", "Double Time"),
            Tooltip("txtTips", "Vacation"),
            Tooltip("lblTips", "Vacation"),
            Tooltip("txtSales", "Salary"),
            Tooltip("lblSales", "Salary"),
            Tooltip("txtAdjH", "Retro"),
            Tooltip("lblAdjH", "Retro"),
            Tooltip("txtAdjD", "Expense Reimbursment"),
            Tooltip("lblAdjD", "Expense Reimbursment"),
            Tooltip("txtMisc", "Sick"),
            Tooltip("lblMisc", "Sick"),
            Tooltip("txtDisb", "PTO, Adjustment, Regular Special, Special Pay"),
            Tooltip("lblDisb", "PTO, Adjustment, Regular Special, Special Pay"),
            Tooltip("txtAbs", "Jury Duty"),
            Tooltip("lblAbs", "Jury Duty"),
            Tooltip("txtWaitReg", "Bonus"),
            Tooltip("lblWaitReg", "Bonus"),
            Tooltip("txt15", "Commission"),
            Tooltip("lbl15", "Commission"),
            Tooltip("txt16", "Flex Pay"),
            Tooltip("lbl16", "Flex Pay"),
            Tooltip("txt17", "Severence"),
            Tooltip("lbl17", "Severence"),
            Tooltip("txt18", "Project Pay"),
            Tooltip("lbl18", "Project Pay"),
            Tooltip("txtWaitOT", "Retention Bonus"),
            Tooltip("lblWaitOT", "Retention Bonus"),
            Tooltip("txtCCtip", "1099"),
            Tooltip("lblCCtip", "1099"),
        },
        {
            "Co Code,Batch ID,File #,Reg Hours,Temp Rate,O/T Hours,Hours 3 Code,Hours 3 Amount,Hours 3 "
            "Code,Hours 3 Amount,Earnings 4 Code,Earnings 4 Amount,Pay #,Tax Frequency,Adjust Ded Code,"
            "Adjust Ded Amount",
            "EWK,0907AB,10417,40.00,18.50,2.50,,,,,,,1,1,,",
            "EWK,0907AB,11208,32.00,16.25,0.00,,,,,,,1,1,,",
            "EWK,0907AB,10417,,,,,,11,4.00,11,150.00,1,1,,",
            "EWK,0907AB,11208,,,,,,20,2.00,20,42.80,1,1,,",
        });
}

// Regular time goes by code 61 here, and the Dbl, Tips, Sales and Hol rows carry 6A to 6D; only
// the OT row keeps its own name as code. Unlike RoroDize, which puts a new caption on the division
// box and shows it, this list hides chkDiv.
Layout FileMaker() {
    // The samples have no heading line, so the fields are known by position only. The second is
    // the pay code, the third the hours, the fifth the rate and the sixth their product: 40.00
    // times 18.50 is 740.00, and for code 6D, the Hol row, 8.00 times 16.25 is 130.00. The closing
    // comma leaves one more empty field at the end.
    return MakeLayout("File Maker", "InitFileMaker", "*.csv",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Show("lblEarnCode"),
                          Row("Reg", "61"),
                          Row("OT", "OT"),
                          Row("Dbl", "6A"),
                          Row("Tips", "6B"),
                          Row("Sales", "6C"),
                          Row("Hol", "6D"),
                          Hide("chkDiv"),
                      },
                      {
                          "10417,61,40.00,0,18.50,740.00,",
                          "11208,6D,8.00,0,16.25,130.00,",
                      });
}

// The division option is offered as "Use EE Num?".
Layout RoroDize() {
    // The report gives totals for the whole site before the first employee, and the same words,
    // such as Regular and Labor Week Total, occur in both parts. The site weeks of 412.50 and
    // 398.00 make the 810.50 regular hours, and 6.25 overtime brings them to 816.75. The employee
    // part begins with the indented name and the line holding the Payroll Id; there three days of
    // 8.00 make 24.00, given once in the summary and again under the daily lines. Counting a total
    // as well as its parts would double the hours.
    return MakeLayout("Roro Dize", "InitFiveGuys", "*.xls;*.xlsx",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Show("lblEarnCode"),
                          Row("Reg", "Reg"),
                          Row("OT", "OT"),
                          Row("e15", "Bonus"),
                          Caption("chkDiv", "Use EE Num?"),
                          Show("chkDiv"),
                      },
                      {
                          "Pay Summary Report",
                          "Pay Period: 03/02/2015 12:00 AM - 03/15/2015 11:59 PM",
                          "Report Data Last Updated: 03/16/2015 06:12 AM",
                          "                 1042 Millbrook, OH                 ",
                          "Pay Category Summary: 1042 Millbrook, OH",
                          "Pay Category    Hours       ",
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
                      });
}

// The question above the input file names the hourly pay file.
Layout Freight() {
    // The four samples are heading lines of four different sheets, and only Empl # is common to
    // all. A column with the same title does not keep its place: Hazmat Hours is tenth in the
    // first sheet and seventh in the second, and Training is fourth and then second. Columns
    // therefore have to be found by title within the sheet at hand, not by a fixed number. No Row
    // is listed, so the layout sets no pay codes.
    return MakeLayout(
        "Freight", "InitFreight", "*.xls",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Caption("lblInFile", "What is the HOURLY PAY file called?"),
        },
        {
            "Empl #  Coordinator  Load Waiting  Training  Orientation  Meetings  Driving Pay  Shuttle "
            "Pay  Drayage Base  Hazmat Hours  Performance Bonus  Harbison Day  Harbison Night  "
            "Overtime  Double Time  Safety Mtg OT",
            "Empl #  Training  Harbison Shuttle  Meeting  Non-Drayage Hours  Base Pay Hours  Hazmat "
            "Hours  Trainer Hours  Performance Bonus",
            "Empl #  PTO Hours   PSL Hours   Bereavement Hours",
            "Empl #  Regular - Load  Safety Bonus    Referral/ Sign Pay  Bonus",
        });
}

// Neither rows nor pay codes are set, and the earning-code label is hidden along with the usual
// two items, which leaves nothing about earnings on the screen from this list.
Layout FWA() {
    // The samples show the block of report settings that stands before the pay data, so they help
    // to recognise the report but say nothing about its pay columns. Each setting is a title and a
    // value parted by a colon, not by a comma. From and Thru both read 201414, so this report
    // covers a single batch.
    return MakeLayout("FWA", "InitFWA", "*.csv",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Hide("lblEarnCode"),
                      },
                      {
                          "Pre-Payroll Batch Verification,,,,,,,,,Unit Name: Millbrook Care Center",
                          "Payroll Group: <not specified>",
                          "Show SSN: Always",
                          "Show Flags: Never",
                          "Payroll Batch From: 201414",
                          "Payroll Batch Thru: 201414",
                          "Mask SSN Data: Unchecked",
                          "Unit Group: All Groups",
                      });
}

// The Reg and OT rows are made visible control by control instead of through Row, which means this
// list gives them no pay code. Each row needs all three parts, the label, the box ending in DE and
// the plain box; leaving one out would show an incomplete row.
Layout KronosTimeKeeper3() {
    // A report to be read from top to bottom: the employee number 100417 is on the name line,
    // while the hours come several lines later at REGULAR, here 64.00 for 8 days worked. The
    // account text wraps in the middle of a word, so Lin and e Operators belong together and the
    // second line is no new employee. The rulers are built with round brackets on purpose of
    // meaning: std::string(79, '-') is 79 dashes, whereas curly brackets would take the two values
    // as two characters.
    return MakeLayout("Kronos TimeKeeper 3", "InitKTK3", "*.txt",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Show("lblEarnCode"),
                          Show("lblReg"),
                          Show("txtRegDE"),
                          Show("txtReg"),
                          Show("lblOT"),
                          Show("txtOTDE"),
                          Show("txtOT"),
                      },
                      {
                          " Greystone Fabricators Inc",
                          "Hours Summary Report                                                 Page 0001",
                          "Current pay period                                            02/16/2006 08:45",
                          "All accounts, all pay rules, all Timekeeper terminal groups",
                          "",
                          std::string(79, '-'),
                          "",
                          "For acct            001 : 226 Manufacturing",
                          "",
                          "MARLOWE, TESSA JANE              100417     001 : 226 Manufacturing,Assembly,Lin",
                          "                                                                     e Operators",
                          "  Days worked : 8",
                          "  Acct:226 Manufacturing",
                          "                   REGULAR:     64.00",
                          "",
                          std::string(79, '-'),
                      });
}

// The Dbl, Tips, Sales and Hol rows carry the one-letter codes S, V, F and H, so the row names say
// nothing about the kind of pay. S and V are the codes seen in the samples.
Layout VIZEradu() {
    // Hours other than regular and overtime come as pairs of code and amount, and both pairs have
    // the same heading, so they are told apart by position and by the code inside. Employee 11532
    // has 24.00 regular hours, then S with 8.00 and V with 8.00, 40.00 in all. Employee 11208
    // fills only the first pair, and the empty second one keeps its two commas.
    return MakeLayout(
        "VIZ Eradu", "initPCIPaper", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Row("Reg", "REG"),
            Row("OT", "OT"),
            Row("Dbl", "S"),
            Row("Tips", "V"),
            Row("Sales", "F"),
            Row("Hol", "H"),
        },
        {
            "Co Code,Batch ID,File #,Shift,Temp Rate,Reg Hours,O/T Hours,Hours 3 Code,Hours 3 Amount,"
            "Hours 3 Code,Hours 3 Amount",
            "PCI,0907A,10417,,,40.00,,,,,",
            "PCI,0907A,11208,,,32.00,,S,8.00,,",
            "PCI,0907A,11532,,,24.00,,S,8.00,V,8.00",
        });
}

// initPOSiTouch: rows shown control by control, some with captions of their own; the long report adds
// 13 rows and three tip-pool amounts to the employee record.
Layout POSiTouchPrn() {
    // Eleven rows are shown as label, DE box and plain box, with no codes set. Control names must
    // be typed as they are: most boxes end in DE, but txtAdjDde and txtAdjHde end in de. The
    // second field of a record gives its kind: 0 has the employee and totals, 1 a rate with hours
    // and pay, 2 a date with two clock times, and the shared 00127 ties them together. The name is
    // quoted because it contains a comma; splitting without regard to quotes would push every
    // later field one place on.
    return MakeLayout(
        "POSiTouch (.prn)", "initPOSiTouch", "*.prn",
        {
            Show("chkPayRate"),
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Hide("cmdKv8"),
            Text("txtMinWage", "5.15"),
            Show("txtMinWage"),
            Show("lblMinWage"),
            Show("lblEarnCode"),
            Show("lblReg"),
            Show("txtRegDE"),
            Show("txtReg"),
            Show("lblWaitReg"),
            Show("txtWaitRegDE"),
            Show("txtWaitReg"),
            Caption("lblOT", "OTw"),
            Show("lblOT"),
            Show("txtOTDE"),
            Show("txtOT"),
            Show("lblWaitOT"),
            Show("txtWaitOTDE"),
            Show("txtWaitOT"),
            Caption("lblDbl", "Diff"),
            Show("lblDbl"),
            Show("txtDblDE"),
            Show("txtDbl"),
            Show("lblTips"),
            Show("txtTipsDE"),
            Show("txtTips"),
            Show("lblSales"),
            Show("txtSalesDE"),
            Show("txtSales"),
            Show("lblHol"),
            Show("txtHolDE"),
            Show("txtHol"),
            Show("lblCCtip"),
            Show("txtCCtipDE"),
            Show("txtCCtip"),
            Show("lblAdjD"),
            Show("txtAdjDde"),
            Show("txtAdjD"),
            Caption("lblAdjH", "AdjTip"),
            Show("lblAdjH"),
            Show("txtAdjHde"),
            Show("txtAdjH"),
        },
        {
            "00127, 0,\"MARLOWE, TESSA\",\"\",\"517-22-4183\", 47.1500, 0.0000, 330.06, 0.00, 41.75, 0.00, "
            "0.00,\"H\", 0.00, 0.00, 0.00, 0.00, 0.00",
            "00127, 1, 004, 002, 1, 47.1500,7.000,330.06, 0.00",
            "00127, 2, 004, 002,\"01/03/07\",\"4:45p\",\"10:57p\",1",
        });
}

// The selection shows and sets four option boxes before initPOSiTouch runs.
Layout POSiTouchLongPrn() {
    // From chkPayRate to txtAdjH the list repeats POSiTouchPrn step by step, so a change to the
    // common rows belongs in both. It uses the same init name too, so that name alone does not
    // tell the two reports apart. The captions of the numbered rows are not a plain offset: lbl15
    // to lbl22 read 1 to 8, but 9 is skipped and lbl23 and lbl24 read 10 and 11. The 0 record has
    // 21 fields instead of 18, ending in 12.25, 4.10 and 0.00. In the 1 record 55.3333 times 7.700
    // gives the 426.07.
    return MakeLayout(
        "POSiTouch (long .prn)", "initPOSiTouch", "*.prn",
        {
            Show("lblOver"),
            Value("chkDiv", 0),
            Show("chkDiv"),
            Value("chkBr", 0),
            Show("chkBr"),
            Value("chkDept", 1),
            Show("chkDept"),
            Show("chkPayRate"),
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Hide("cmdKv8"),
            Text("txtMinWage", "5.15"),
            Show("txtMinWage"),
            Show("lblMinWage"),
            Show("lblEarnCode"),
            Show("lblReg"),
            Show("txtRegDE"),
            Show("txtReg"),
            Show("lblWaitReg"),
            Show("txtWaitRegDE"),
            Show("txtWaitReg"),
            Caption("lblOT", "OTw"),
            Show("lblOT"),
            Show("txtOTDE"),
            Show("txtOT"),
            Show("lblWaitOT"),
            Show("txtWaitOTDE"),
            Show("txtWaitOT"),
            Caption("lblDbl", "Diff"),
            Show("lblDbl"),
            Show("txtDblDE"),
            Show("txtDbl"),
            Show("lblTips"),
            Show("txtTipsDE"),
            Show("txtTips"),
            Show("lblSales"),
            Show("txtSalesDE"),
            Show("txtSales"),
            Show("lblHol"),
            Show("txtHolDE"),
            Show("txtHol"),
            Show("lblCCtip"),
            Show("txtCCtipDE"),
            Show("txtCCtip"),
            Show("lblAdjD"),
            Show("txtAdjDde"),
            Show("txtAdjD"),
            Caption("lblAdjH", "AdjTip"),
            Show("lblAdjH"),
            Show("txtAdjHde"),
            Show("txtAdjH"),
            Caption("lblMisc", "TipPool"),
            Show("lblMisc"),
            Show("txtMiscDE"),
            Show("txtMisc"),
            Caption("lblDisb", "TipPdis"),
            Show("lblDisb"),
            Show("txtDisbDE"),
            Show("txtDisb"),
            Caption("lblAbs", "TipPadj"),
            Show("lblAbs"),
            Show("txtAbsDE"),
            Show("txtAbs"),
            Caption("lbl15", "1"),
            Show("lbl15"),
            Show("txt15DE"),
            Show("txt15"),
            Caption("lbl16", "2"),
            Show("lbl16"),
            Show("txt16DE"),
            Show("txt16"),
            Caption("lbl17", "3"),
            Show("lbl17"),
            Show("txt17DE"),
            Show("txt17"),
            Caption("lbl18", "4"),
            Show("lbl18"),
            Show("txt18DE"),
            Show("txt18"),
            Caption("lbl19", "5"),
            Show("lbl19"),
            Show("txt19DE"),
            Show("txt19"),
            Caption("lbl20", "6"),
            Show("lbl20"),
            Show("txt20DE"),
            Show("txt20"),
            Caption("lbl21", "7"),
            Show("lbl21"),
            Show("txt21DE"),
            Show("txt21"),
            Caption("lbl22", "8"),
            Show("lbl22"),
            Show("txt22DE"),
            Show("txt22"),
            Caption("lbl23", "10"),
            Show("lbl23"),
            Show("txt23DE"),
            Show("txt23"),
            Caption("lbl24", "11"),
            Show("lbl24"),
            Show("txt24DE"),
            Show("txt24"),
        },
        {
            "00755, 0,\"OAKES, LENA\",\"\",\"731-60-5248\", 55.3333, 0.0000, 426.07, 0.00, 38.50, 0.00, 0.00,"
            "\"H\", 0.00, 0.00, 0.00, 0.00, 0.00, 12.25, 4.10, 0.00",
            "00755, 1, 004, 001, 1, 55.3333,7.700,426.07, 0.00",
            "00755, 2, 004, 001,\"05/19/08\",\"8:42a\",\"2:02p\",1",
        });
}

// Rows shown control by control; five labels get captions of their own first.
Layout RBI() {
    // The numbered rows have no telling name of their own, so captions come first in the list: 15
    // is Break, 16 Split, 18 IndTips, 29 Deds and 30 AdjDed, in step with the break, split,
    // indirect-tip and two deduction columns of the file. Each such row needs its label, DE box
    // and plain box shown, and these stand in three separate groups, so a new row means an entry
    // in each group. Every value in the record is in single quotes and an empty one is '', which
    // must still be counted: after 56.83 regular hours eight empty fields complete the 17 columns.
    return MakeLayout(
        "RBI", "InitRBI", "*.csv",
        {
            HideLocationGroup(),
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
            Hide("cmdKv8"),
        },
        {
            "Site Code,Start Date,Export End Date,File Creation Date,Company Payroll Export Code-ID,"
            "Employee Payroll Code,Jobcode,Hourly Rate,Hours-Regular Pay,Hours-Overtime Pay,"
            "Hours-DoubleOvertime,Hours-Break Penalty,Hours-Split Shift Penalty,Declared Tips-Directly "
            "Tipped Job,Declared Tips-Indirectly Tipped Job,Deductions,Adjust Deduction Amount",
            "'1002','20140714','20140727','20140814','','812','170','9.00','56.83','','','','','','',"
            "'',''",
        });
}

// No rows or codes are set; besides the usual hides, this list shows the chkBr box and hides
// cmdKv8. RBI hides both of them.
Layout Resource() {
    // Two columns are called Pay Method, the first holding DD and the second salary or hourly, so
    // a search by title has to say which one it means. Total Pay is Pay plus the extra pay, with
    // the deductions not taken off: for employee 1120, 1,212.40 and 25.00 make 1,237.40 although
    // 30.00 stands under Deduction 1. Money values carry a dollar sign and thousands commas that
    // must go before they are read as numbers. Salary is blank for the hourly employee.
    return MakeLayout(
        "Resource", "InitResource", "*.xls;*.xlsx",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Show("chkBr"),
            Hide("cmdKv8"),
        },
        {
            "Name            Check Date    Employee ID    Salary       Classification    Pay Code    "
            "Regular    Overtime    CTO Hours    Holiday Hours    Bonus    Pay Method    Cost "
            "Center    Extra Pay 1    Extra Pay 2    Extra Pay 3    Comment    Deduction 1    "
            "Deduction 2    Deduction 3    Pay Method    Pay          Total Pay",
            "MarloweTessa    06-Mar-15     1042           $2,500.00    Salary            E01         "
            "0.00       0.00        0.00         0.00             $0.00    DD            "
            "CC410          $0.00          $0.00          $0.00                     $45.00         "
            "$12.50         $0.00          salary        $2,500.00    $2,500.00",
            "QuintardAbel    06-Mar-15     1120                        Hourly            E02         "
            "0.00       0.00        0.00         0.00             $0.00    DD            "
            "CC410          $25.00         $0.00          $0.00                     $30.00         "
            "$0.00          $0.00          hourly        $1,212.40    $1,237.40",
        });
}

// Regular and overtime each get two rows, the plain one and a Wait one coded W-Reg or W-OT, the
// same pairing of names and codes as in ROM. The order in the list differs between the two, but
// each entry addresses its row by name.
Layout RestaurantMagic() {
    // One employee can have several records, one for each department and rate: 535 has 57.72 hours
    // at 3.65 marked T under Tipped and 6.92 hours at 5.50 marked N, 64.64 in all. Keeping only
    // the last record for a number would lose the first 57.72. The comma at the end of heading and
    // records alike makes an empty eleventh field after the ten named ones.
    return MakeLayout("Restaurant Magic", "InitRestaurantMagic", "*.pay",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Row("Reg", "Reg"),
                          Row("WaitReg", "W-Reg"),
                          Row("OT", "OT"),
                          Row("WaitOT", "W-OT"),
                          Hide("cmdKv8"),
                      },
                      {
                          "Employee_Number,Unit,Tipped,Pay_Department,Pay_Rate,Reg_Hours,Overtime_Rate,"
                          "Overtime_Hours,Pay_Memo_Code,Pay_Memo_Amount,",
                          "535,0001,T,0461,3.65,57.72,,,,,",
                          "535,0001,N,0491,5.50,6.92,,,,,",
                      });
}

// The rows e15 and e16 take the codes T and SVC, which are the texts found in the earnings code
// fields of the sample, so here the row code and the file agree letter for letter.
Layout RestaurantManager() {
    // The two earnings pairs share the heading Earnings 3 Code and Earnings 3 Amount. A lookup by
    // title would find the first pair twice, so the second has to be reached by position: T has
    // 103.80 in fields nine and ten, SVC has 283.52 in eleven and twelve. The empty eighth field
    // is the missing overtime, and the department BQ SRV contains a blank.
    return MakeLayout(
        "Restaurant Manager", "InitRestaurantManager", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("e15", "T"),
            Row("e16", "SVC"),
            Hide("cmdKv8"),
        },
        {
            "Co Code,Batch ID,File #,Temp Dept,Temp Rate,Pay #,Reg Hours,O/T Hours,Earnings 3 Code,"
            "Earnings 3 Amount,Earnings 3 Code,Earnings 3 Amount",
            "500,09072018,4694,BQ SRV,5.00,1,4.30,,T,103.80,SVC,283.52",
        });
}

// Three rows keep their own names as codes, one for each kind of hours in the file: regular,
// overtime and doubletime.
Layout Revel() {
    // The employee name contains a comma but has no quotes, so a record splits into 15 pieces
    // against 14 headings, and everything after the name lies one place further on than its title.
    // The wage, sixth in the heading, is the seventh piece. The first record has 32.00 hours but
    // no department, no wage and zero pay, whereas the second has 7.25 times 6.50, which is 47.13
    // after rounding. An empty wage is therefore a normal case and not the end of the data.
    return MakeLayout(
        "Revel", "InitRevel", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Dbl", "Dbl"),
            Hide("cmdKv8"),
        },
        {
            "Employee,Department,ID,Ext. ID,Is Active,Wage,Regular h.,Overtime h.,Doubletime h.,"
            "RegularPay,OvertimePay,DoubletimePay,Total HoursWorked,TotalPay",
            "Marlowe, Tessa,,1042,10417042,True,,32.00,0.00,0.00,0.00,0.00,0.00,32.00,0.00",
            "Marlowe, Tessa,Kitchen,1042,10417042,True,7.25,6.50,0.00,0.00,47.13,0.00,0.00,6.50,47.13",
        });
}

// Tips are spread over three rows: the Tips row with code TIPS, e15 with Tip Sales and e16 with
// Ind Tip. The minimum-wage controls come from the shared MinWageRow helper, not from single
// entries as in the two POSiTouch layouts.
Layout ROM() {
    // The headings take two lines, with Reg. or OT above and Rate or Hrs below, so neither line is
    // enough to name a column. An employee starts at the *** line, then come a line for each job
    // and a TTL line that repeats the sums. With a single job both hold the same figures: 30.17
    // regular and 1.50 overtime hours make 31.67. Adding the TTL line to the job line would count
    // 63.34.
    return MakeLayout(
        "ROM", "InitROM", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("WaitReg", "W-Reg"),
            Row("WaitOT", "W-OT"),
            Row("Tips", "TIPS"),
            Row("e15", "Tip Sales"),
            Row("e16", "Ind Tip"),
            MinWageRow(),
            Hide("cmdKv8"),
        },
        {
            "412 - Millbrook Grill 220 Birch Rd Millbrook OH 43001 ",
            "03/08/2013 --   4:00 PM",
            "6.5.30",
            "Labor Report",
            "03/04/2013 -- 03/07/2013",
            "                 Export    Reg.    Reg.    OT    OT    Tot    CC    Decl    Emp",
            "Emp #    Employee Name    Emp Code    Rate    Hrs    Rate    Hrs    Hrs    Tips    "
            "Tips    Tippable Sales",
            "*** Emp # 103  Tessa Marlowe  ***",
            "",
            "Total Night Server:",
            "        2.13    30.17    3.20    1.50    31.67    64.27    12.00    1593.19",
            "",
            "TTL Emp 103:",
            "        Marlowe, Tessa    2.13    30.17    3.20    1.50    31.67    64.27    12.00    "
            "1593.19",
            "",
        });
}

// The minimum-wage label names the week-2 code; the misc-text box is shown without its label.
Layout SaasHR() {
    // The three rows go through HiddenRow, which takes the same key and code as Row, so their
    // codes are part of the layout although the earning-code label is hidden as well. The samples
    // have no headings and go by position: E is the sixth field, the code the seventh and the
    // amount the ninth, 6.00 for code 01 and 12.00 for code 21. The third field may be empty, as
    // in the first record, or filled with 500608, and its comma is there in both cases.
    return MakeLayout("SaasHR", "initSaasHR", "*.txt",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Hide("lblEarnCode"),
                          HiddenRow("Reg", "Reg"),
                          HiddenRow("OT", "OT"),
                          HiddenRow("Dbl", "Dbl"),
                          Show("txtMiscText"),
                          Caption("lblMinWage", "Week 2 Code"),
                          Show("lblMinWage"),
                      },
                      {
                          "1,'',,,,E,01,0.0000,6.00,16,05,16,,,,,,,,,,,,,,,,",
                          "32,'',500608,,,E,21,0.0000,12.00,16,05,19,,,,,,,,,,,,,,,,",
                      });
}

// Keeps the location group and the earning-code button.
Layout SageMas90() {
    // Row names mislead most here: the OT row carries BR, while the code OT sits on row e18. The
    // numbering also jumps from e27 to e29, so a loop over the numbers would not give this list.
    // RH, the code in all three samples, is on row e21. Each record ends with hours times rate and
    // a free text: 8 at 18.50 is 148.00, and 7.5 at 21.25 is 159.38 after rounding. The text may
    // contain commas, which does no harm to the columns in front of it, but it cannot be taken as
    // a single field by a plain split.
    return MakeLayout(
        "Sage (Mas90)", "initSageMas90", "*.csv",
        {
            Row("Reg", "01"),   Row("OT", "BR"),    Row("Dbl", "BS"),   Row("Tips", "PI"),
            Row("Sales", "CL"), Row("Hol", "EB"),   Row("Misc", "FC"),  Row("Disb", "FM"),
            Row("e15", "ID"),   Row("e16", "JU"),   Row("e17", "ML"),   Row("e18", "OT"),
            Row("e19", "P"),    Row("e20", "QA"),   Row("e21", "RH"),   Row("e22", "RR"),
            Row("e23", "SB"),   Row("e24", "SV"),   Row("e25", "TM"),   Row("e26", "TW"),
            Row("e27", "TX"),   Row("e29", "OCTO"), Row("e30", "FMLA"), Row("e31", "BERE"),
            Row("e32", "MILI"), Show("chkPayRate"),
        },
        {
            "517224183,0,20150309,3/9/2015 7:42,20150315,2,,,RH,0,1,FAB,4120,5100-0410,L,,0,8,8,,0,,,,,"
            ",10417,HR,18.50,148.00,3/9/2015 - Marlowe, Tessa (1004187) - replaced conveyor belt",
            "517224183,0,20150310,3/10/2015 7:38,20150315,2,,,RH,0,1,FAB,4120,5100-0410,L,,0,6,6,,0,,,,"
            ",,10417,HR,18.50,111.00,3/10/2015 - Marlowe, Tessa (1004187)",
            "604382957,0,20150310,3/10/2015 6:55,20150315,3,,,RH,0,1,MNT,4380,5200-0220,L,,0,7.5,7.5,,"
            "0,,,,,,11208,HR,21.25,159.38,3/10/2015 - Quintard, Abel (1004302) - serviced press 4",
        });
}

// Hides the period end date.
Layout SageVX() {
    // Several rows serve another purpose than their name: Hol carries Vac, Misc carries Ded, and
    // the bonuses come in pairs of hours and money, FBonH with FBon$ and BBonH with BBon$. Every
    // record brings its own period end date in the fourth field. An employee has one record for
    // each rate: MAR10417 has 32.50 hours at 2.13 and 6.00 at 9.50. The long runs of commas hold
    // the places of empty columns; the 18.40 in the last record, with four columns after it, falls
    // under TipAmountIndirect, which the IndTip code on row e19 answers to.
    return MakeLayout(
        "Sage vX", "initSageVx", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Tips", "Tips"),
            Row("Sales", "Sales"),
            Row("Hol", "Vac"),
            Row("Misc", "Ded"),
            Row("AdjH", "FBonH"),
            Row("AdjD", "FBon$"),
            Row("e24", "BBonH"),
            Row("e25", "BBon$"),
            Row("e18", "ShrTip"),
            Row("e19", "IndTip"),
            HiddenRow("Dbl", "Dbl"),
            Hide("pdEndDate"),
            Hide("labpdEndDate"),
        },
        {
            "EmployeeCode , SiteID, JobCode, PayPeriodEndDate, RegularRate, RegularHours, "
            "OverTimeRate, OverTimeHours, DoubleTimeRate, DoubleTimeHours, TipAmount, SalesAmount, "
            "DeductionAmount, FOHBonusHours, FOHBonusAmount, FOHCorrectionHours, FOHCorrectionAmount, "
            "BOHBonusHours, BOHBonusAmount, BOHCorrectionHours, BOHCorrectionAmount, VacationHours, "
            "TipShareAmount, ShowUpPayBOH, ShowUpPayFOH, ShowUpPayMISC, SpanShiftHours, "
            "SplitShiftHours, CTSick, TipAmountIndirect, SpanShiftRate, SplitShiftRate, "
            "MinDailyHoursPenaltyHours, MinDailyHoursPenaltyRate",
            "MAR10417,00412,00101,20150315,2.13,32.50,0,,0,,145.20,1210.75,,,,,,,,,,,,,,,,,,,,,,",
            "MAR10417,00412,00101,20150315,9.50,6.00,0,,0,,,,,,,,,,,,,,,,,,,,,,,,,",
            "QUI11208,00412,00101,20150315,2.13,40.00,3.20,2.50,0,,188.40,1630.10,,,,,,,,,,,,,,,,,,,,,,",
            "OAK11532,00412,00101,20150315,10.25,38.00,0,,0,,,,,,,,,,,,,,,,,,,,,,,,,",
            "VAN11604,00412,00101,20150315,2.13,24.00,0,,0,,96.00,802.55,,,,,,,,,,,,,,,,,,18.40,,,,",
        });
}

}  // namespace

// The one function of this source that callers outside can reach, since the builders are in an
// unnamed namespace. Each call runs all 23 builders again and returns a fresh list, so a caller
// that changes its copy does not affect another. A new builder stays without effect until it has a
// line here.
std::vector<Layout> LayoutsBDeltekToSage() {
    std::vector<Layout> all;
    // The entries go in one after another, and their position in the result is the order of these
    // lines. Moving a line changes the index of every layout after it, which matters wherever a
    // position instead of a name is kept.
    all.push_back(DeltekV615());
    all.push_back(DeltekV83());
    all.push_back(DeltekV83Fixed());
    all.push_back(DeltekDurnsey());
    all.push_back(ERestaurant());
    all.push_back(EWorks());
    all.push_back(FileMaker());
    all.push_back(RoroDize());
    all.push_back(Freight());
    all.push_back(FWA());
    all.push_back(KronosTimeKeeper3());
    all.push_back(VIZEradu());
    // This entry and the next have the same init name and mask. A search by init name that stops
    // at the first hit would find this short report and never the long one, so the layout name has
    // to be used to choose between them.
    all.push_back(POSiTouchPrn());
    all.push_back(POSiTouchLongPrn());
    all.push_back(RBI());
    all.push_back(Resource());
    all.push_back(RestaurantMagic());
    all.push_back(RestaurantManager());
    all.push_back(Revel());
    all.push_back(ROM());
    all.push_back(SaasHR());
    all.push_back(SageMas90());
    all.push_back(SageVX());
    // The local list is returned by name, so it is handed over by elision or move and the 23
    // layouts are not copied. Wrapping it in std::move would gain nothing and would rule out the
    // elision.
    return all;
}

}  // namespace zentio
