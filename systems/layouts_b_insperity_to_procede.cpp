// Setup layouts "Insperity" to "Procede" (initInsperity ... initProcede).
// Sample lines that would show a person's name, an identification number, an address or a business
// carry made-up values of the export's form.
#include "systems/layouts_b.h"

namespace zentio {
namespace {

// The row keys are slot names, not meanings. Here Sales carries VAC and Tips carries JURY, so
// judge a slot by the text paired with it. The sample report has one line per earning, so 100562
// appears twice, once with OT and 5.40 and once with VA and 8.00.
Layout Insperity() {
    // The arguments run in a fixed order: caption, routine name, file pattern, setup steps, sample
    // lines. In the samples the hours and the date touch without a separator, so 00049.3020120910
    // reads as 00049.30 followed by 20120910. Spacing inside these strings is part of the column
    // positions and must survive reformatting.
    return MakeLayout("Insperity", "initInsperity", "*.txt",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Row("Reg", "REG"),
                          Row("OT", "OT"),
                          Row("Hol", "HOL"),
                          Row("Dbl", "DBL"),
                          Row("Sales", "VAC"),
                          Row("Tips", "JURY"),
                          Row("e15", "15"),
                          Row("e16", "18"),
                          Row("e17", "BERV"),
                          Row("e18", "PT"),
                          Row("e19", "SVAC"),
                      },
                      {
                          "100417   MARLOWE, TESSA J.        67                0ERE00       00049.3020120910",
                          "100562   QUINTARD, ABEL           67                0EOT00       00005.4020120914",
                          "100562   QUINTARD, ABEL           67                0EVA00       00008.0020120914",
                          "100731   OAKES, LENA              67                0ERE00       00048.2020120910",
                      });
}

// Misc is the slot that carries GAS here. The other two rows keep slot names and texts alike.
Layout Interlink() {
    // Adjacent string literals without a comma between them join into one sample line, so the list
    // holds two lines, a header and a record. A comma added inside the header would split it in
    // two. Both have 20 fields: the record has 0.5 under Reg hours and blanks from O/T hours
    // through Hours 3 Amount, which puts 26989 under workerid.
    return MakeLayout(
        "Interlink", "initInterlink", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Misc", "GAS"),
        },
        {
            "CO Code,Batch ID,File #,Temp Dept,Reg hours,Temp Rate,O/T hours,Earnings 3 Code,Earnings "
            "3 Amount,Adjust Ded Code,Adjust Ded Amount,Hours 3 Code,Hours 3 Amount,workerid,Client "
            "Fac Name,ScheduleStarttime,WorkerName,WorkersCompCode,scheduleserviceid,STATE",
            "1,20160527,517224183,,0.5,0,,,,,,,,26989,OAKES LENA,5/23/2016 11:25,Marlowe Tessa,,"
            "44020857,NH",
        });
}

// The division and branch options are shown under the captions they have.
Layout KanTime() {
    // Mileage is set up in two places, the e15 row with the text Mile and the separate txt15DE
    // field with the text D. The samples have both letters: lines with 1E1 or 1E3 fill the two
    // middle figures and end in 0, while the 1D4 line leaves those blank and has 8.8 in the last
    // column. The padding inside the literals keeps these columns aligned.
    return MakeLayout("KanTime", "initKanTime", "*.txt",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Show("chkDiv"),
                          Show("chkBr"),
                          Show("chkDept"),
                          Row("Reg", "Reg"),
                          Row("OT", "OT"),
                          Row("Hol", "Hol"),
                          Row("e15", "Mile"),
                          Row("e16", "Exp"),
                          Row("e17", "TR"),
                          Text("txt15DE", "D"),
                      },
                      {
                          "134                                  CC          1E1 10.0000  13.00               "
                          "0                                              ",
                          "168                                  TRAN        1D4                              "
                          "8.8                                            ",
                          "107                                  PTMS        1E1 12.0000  2.00                "
                          "0                                              ",
                          "154                                  CC          1E3 15.0000  3.00                "
                          "0                                              ",
                      });
}

// Sales carries Sick and Misc carries Vaca, while the report prints Vacation before Sick. Match
// rows to report columns by text, not by position. Bereavement and jury time share one report
// column, and Disb carries the text Berev.
Layout Karmak() {
    // The column header is the fifth sample line and the first employee the sixth, after a title,
    // the date range and a lone date. The Total column is the sum of the hour columns: 80.00
    // regular plus 2.42 overtime gives 82.42.
    return MakeLayout(
        "Karmak", "initKarmak", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Hide("chkDiv"),
            Hide("chkBr"),
            Hide("chkDept"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Hol", "Hol"),
            Row("Sales", "Sick"),
            Row("Misc", "Vaca"),
            Row("Disb", "Berev"),
            Row("Abs", "Training"),
        },
        {
            "Employee Time Report,,,,,,,,,",
            "Start Date:,,11/30/14,,Labor Branch:,,,, ,",
            "End Date:,,12/13/14,,  ,,,,,",
            "11/17/2014,,,,,,,,,",
            "Employee #,Name,Regular Time,Overtime,Vacation,Sick,Holiday,Bereavement/Jury,Total,Column1",
            "11,Tessa J Marlowe,80.00,2.42,0.00,0.00,0.00,0.00,82.42,",
        });
}

// The slot named Hol carries Vac here, although the export has separate columns for vacation and
// holiday hours. Changing the text to match the slot name would change what the row stands for.
Layout KEV() {
    // Values are wrapped in single quotes, numbers included, and money also has a dollar sign, so
    // neither can be read as a plain number until those are removed. The record agrees with
    // itself: 15.62 standard hours at $10.00 give the $156.20 under Fixed Pay Total. The header
    // and the record are each one line built from several joined literals.
    return MakeLayout(
        "KEV", "initKEV", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Hide("chkDiv"),
            Hide("chkBr"),
            Hide("chkDept"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Hol", "Vac"),
        },
        {
            "'Last Name','First Name','Employee Number,'Pay Type','Supervisor','Account Code',"
            "'Standard Hours','Overtime Hours','Doubletime Hours','Sick Hours','Vacation Hours','PTO "
            "Hours','Holiday Hours','Other1 Hours','Other2 Hours','Unpayable/Salaried Hours','Fixed "
            "Hourly Pay Rate','Variable Hourly Pay Rate','Fixed Pay Total','Variable Pay Total'",
            "'Marlowe','Tessa','517224183','HOURLY','Lena Oakes','Web Development','15.62','0.00',"
            "'0.00','0.00','0.00','0.00','0.00','0.00','0.00','0.00','$10.00','$10.00','$156.20',"
            "'$156.20',",
        });
}

// Rows are set up for regular and overtime hours alone. The five memo code and amount pairs at the
// end of the export have no row in this layout.
Layout Kinnser() {
    // The header and the record both have 20 fields. The record has 1.5 under Reg Hours and 12.5
    // under Temp Rate, then the memo pairs M 0, E 0, R 0, Q 1.5 and H 0. The 1.5 after Q is
    // therefore a memo amount and not a second regular hours figure.
    return MakeLayout(
        "Kinnser", "initKinnser", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Hide("chkDiv"),
            Hide("chkBr"),
            Hide("chkDept"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
        },
        {
            "Co Code,Batch ID,File #,flsa workweek,Schedule Date,Employee Name,Reg Hours,O/T Hours,"
            "Temp Rate,Batch Description,Memo Code,Memo Amount,Memo Code1,Memo Amount1,Memo Code2,Memo "
            "Amount2,Memo Code3,Memo Amount3,Memo Code4,Memo Amount4",
            "999,99,83,1,6/1/2018 0:00,MARLOWE TESSA,1.5,0,12.5,05/27 - 06/02,M,0,E,0,R,0,Q,1.5,H,0",
        });
}

// Shows the department option unticked.
Layout KronosTimeKeeper3a() {
    // Slots are addressed by name, so gaps are harmless: the e rows run from e15 to e40 but leave
    // out e27, e28 and e38. The texts do not follow the slot names, for instance Tips is Vac and
    // WaitReg is L-Ship. In the samples, hours are written as 32:00 rather than as a decimal, and
    // one line can hold two earnings, such as REG 32:00 and VACATION 8:00.
    return MakeLayout(
        "Kronos TimeKeeper 3a", "initKTK3a", "*.txt",
        {
            HideLocationGroup(),   Hide("cmdAssEcodes"),     Show("lblOver"),        Value("chkDept", 0),
            Show("chkDept"),       Show("lblEarnCode"),      Row("Reg", "Reg"),      Row("OT", "OT"),
            Row("Dbl", "Dbl"),     Row("Tips", "Vac"),       Row("Sales", "P Hol"),  Row("Hol", "Hol"),
            Row("Misc", "Jury"),   Row("Disb", "Bereav"),    Row("e15", "oprA1"),    Row("e16", "oprA2"),
            Row("e17", "oprA3"),   Row("e18", "Mopr1"),      Row("e19", "Mopr2"),    Row("e20", "Mopr3"),
            Row("e21", "MH1"),     Row("e22", "MH2"),        Row("e23", "MH3"),      Row("e24", "Ship1"),
            Row("e25", "Ship2"),   Row("e26", "Ship3"),      Row("e29", "OT A1"),    Row("e30", "OT A2"),
            Row("e31", "OT A3"),   Row("e32", "OT M1"),      Row("e33", "OT M2"),    Row("e34", "OT M3"),
            Row("e35", "otMH1"),   Row("e36", "otMH2"),      Row("e37", "otMH3"),    Row("e39", "Train"),
            Row("e40", "TrainOT"), Row("WaitReg", "L-Ship"), Row("WaitOT", "L-Cut"),
        },
        {
            "MARLOWE, TESSA J.                4187       022 1",
            "23136                                                    BLDG 7",
            "  Days worked : 4",
            "",
            "Subtotals for Department  022 : NYLON CELL 3-11",
            "Subtotals for Department  022 : NYLON CELL 3-11",
            "                   REG:      32:00 VACATION:       8:00",
            "                   REG:      20:00 SICK UNP:      24:00",
            "                   REG:      32:00       OT:       8:00",
        });
}

// The rows do not follow slot order: e15 with REG2 sits between OT and Dbl, and e16 with OTSD
// between Sales and Misc. Look a slot up by its name before adding a row, so that the same slot is
// not given two texts.
Layout KronosOskrel() {
    // The routine name starts with a capital I, unlike the other names in this list of layouts,
    // and a case-sensitive comparison would tell the two spellings apart. The last argument is an
    // empty list, so this layout has no sample lines.
    return MakeLayout("Kronos Oskrel", "InitKronosOskrel", "*.xls",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Show("lblEarnCode"),
                          Row("Reg", "Reg"),
                          Row("OT", "OT"),
                          Row("e15", "REG2"),
                          Row("Dbl", "BRV"),
                          Row("Tips", "BON"),
                          Row("Hol", "Hol"),
                          Row("Sales", "JURY"),
                          Row("e16", "OTSD"),
                          Row("Misc", "TOT"),
                          Row("Disb", "TRN"),
                          Row("Abs", "WSC"),
                          Row("AdjH", "WSLOT"),
                      },
                      {});
}

// Lathem and Lathem v6 show the same period totals report.
Layout Lathem() {
    // Dbl, Hol and Tips carry Sick, Hol and Vac, which is the order of those columns in the
    // report. The report splits overtime into OT 1, OT 2 and OT 3, while the layout has a single
    // OT row; the first employee has 80.00 regular and 14.33 under OT 1. Long report lines are
    // joined from two literals, so a comma between the halves would break the line.
    return MakeLayout(
        "Lathem", "initLathem", "*.txt",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Show("lblEarnCode"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Dbl", "Sick"),
            Row("Hol", "Hol"),
            Row("Tips", "Vac"),
        },
        {
            "Period Totals Report                                                                 "
            "12/20/11 Tue 05:06 PM",
            "Greystone Fabricators Inc.",
            "                           12/04/11 Sun - 12/17/11 Sat",
            "All Employees                                                                             "
            "                 ? Exception",
            " Employee Name           Id          Reg         OT 1       OT 2        OT 3       "
            "Sick        Hol         Vac        Pay",
            "Marlowe, Tessa           517224183   80.00       14.33      0.00        0.00       "
            "0.00        0.00        0.00       $0.00",
            "Quintard, Abel           604382957   80.00       9.87       0.00        0.00       "
            "0.00        0.00        0.00       $0.00",
            "Oakes, Lena              731605248   5.00        0.00       0.00        0.00       "
            "0.00        0.00        0.00       $0.00",
        });
}

// Differs from Lathem in its caption, its routine name and the extra Sales row with Bereav. The
// steps and samples are written out again here, so a change meant for both layouts has to be made
// twice.
Layout LathemV6() {
    // The sample header has Sick, Hol and Vac but no bereavement column, so the Sales row has no
    // counterpart in these lines.
    return MakeLayout(
        "Lathem v6", "initLathem6", "*.txt",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Show("lblEarnCode"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Dbl", "Sick"),
            Row("Hol", "Hol"),
            Row("Tips", "Vac"),
            Row("Sales", "Bereav"),
        },
        {
            "Period Totals Report                                                                 "
            "12/20/11 Tue 05:06 PM",
            "Greystone Fabricators Inc.",
            "                           12/04/11 Sun - 12/17/11 Sat",
            "All Employees                                                                             "
            "                 ? Exception",
            " Employee Name           Id          Reg         OT 1       OT 2        OT 3       "
            "Sick        Hol         Vac        Pay",
            "Marlowe, Tessa           517224183   80.00       14.33      0.00        0.00       "
            "0.00        0.00        0.00       $0.00",
            "Quintard, Abel           604382957   80.00       9.87       0.00        0.00       "
            "0.00        0.00        0.00       $0.00",
            "Oakes, Lena              731605248   5.00        0.00       0.00        0.00       "
            "0.00        0.00        0.00       $0.00",
        });
}

// The name ends in "rn" and is a different layout from Lathem, with its own routine and a
// different file format. The two are easy to mix up when searching or editing.
Layout Lathern() {
    // Regular and overtime use HiddenRow, and the lblEarnCode label is hidden along with them. The
    // samples run figures together: in E 100000.00000040.00 the digit after E is 1 and the last
    // nine characters are 000040.00. The next line for 000078 has 2 in that place and ends in
    // 000007.25.
    return MakeLayout("Lathern", "initLathern", "*.txt",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Hide("lblEarnCode"),
                          HiddenRow("Reg", "Reg"),
                          HiddenRow("OT", "OT"),
                      },
                      {
                          "000078                              0             E 100000.00000040.00            "
                          "000000.00",
                          "000078                              0             E 200000.00000007.25            "
                          "000000.00",
                          "000014                             12             E 100000.00000040.00            "
                          "000000.00",
                      });
}

// Hides the period end date.
Layout Made2ManageV601() {
    // The date field and its label are two controls, so both need a Hide step; leaving one out
    // would strand the other on the screen. The samples are comma separated despite the txt
    // pattern. In the second one the clock runs from 05:29 to 11:16, which is 5 hours 47 minutes,
    // or the 347 shown, and 347 times 60 gives the 20820 beside it.
    return MakeLayout(
        "Made2Manage v6.01", "initMade2Manage", "*.txt",
        {
            Hide("cmdAssEcodes"),
            HideLocationGroup(),
            Hide("pdEndDate"),
            Hide("labpdEndDate"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
        },
        {
            "Lena,LENA, ,Oaks,OAKS,80,HR,999.0000000000,06/22/2015 00:00:00,173,H, ,P, ,0.00000,"
            "I1627-0000, ,F,10,F, ,,0.00000,06/22/2015 05:29:00,06/22/2015 05:29:00,I1627-0000  10,"
            "0.0000,,80,0.0000,0, 5:29AM,05:29, 5:29AM,05:29,,06/27/2015 00:00:00",
            "Lena,LENA, ,Oaks,OAKS,80,HR,0.0001000000,06/22/2015 00:00:00,173,P, ,P, ,0.00000,"
            "I2319-0000, ,F,10,F, ,ID,0.00000,06/22/2015 11:16:00,06/22/2015 05:29:00,I2319-0000  10,"
            "0.0000,0001,80,20820.0000,347, 5:29AM,05:29,11:16AM,11:16,,06/27/2015 00:00:00",
        });
}

// Relabels the company number and the period end date.
Layout MaitreD() {
    // The two Caption steps change text only; the controls keep the names labpdEndDate and
    // labCoNum, and those are the names to search for. In the samples an employee has one line per
    // rate: 000056 has 4.48 hours at 12.71 and 25.13 at 12.35, together 29.61. Overtime may be
    // blank, and the 10 after it is the Hours 3 Code, not hours.
    return MakeLayout(
        "Maitre'D", "initMaitreD", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("WaitReg", "W-Reg"),
            Row("WaitOT", "W-OT"),
            MinWageRow(),
            Caption("labpdEndDate", "Check End Date"),
            Caption("labCoNum", "Branch Number"),
        },
        {
            "Co Code,Batch ID,File #,Reg Hours,O/T Hours,Hours 3 Code,Hours 3 Amount,Temp Rate,Temp "
            "Dept,Shift",
            "CKH,452,000056,004.48,,10,000.00,12.71,000,28",
            "CKH,452,000056,025.13,,10,000.00,12.35,000,39",
            "CKH,452,000057,014.28,,10,000.00,3.91,000,1",
            "CKH,452,010015,014.73,003.90,10,000.00,13.86,000,12",
        });
}

// The two Micros texts share one routine; the Br export carries a 14th field.
Layout Micros3700V41() {
    // The minimum wage takes two steps, MinWageRow for the row and a Text step that puts 5.85 into
    // txtMinWage. The amount is a string, so a new value is typed with its decimals as it should
    // appear. Sample lines have 13 fields, with text and dates in single quotes and numbers bare.
    return MakeLayout(
        "Micros 3700 v4.1", "initMicros3700v41", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Tips", "Tips"),
            Row("CCTips", "CC-tip"),
            Row("WaitOT", "W-OT"),
            MinWageRow(),
            Text("txtMinWage", "5.85"),
            Show("chkXref"),
        },
        {
            "'517-22-4183','Marlowe','Tessa',10,'BOH',5.99,0,'2008-03-27 00:00:00.000',7,10.5,0,0,0",
            "'604-38-2957','Quintard','Abel',10,'BOH',6.37,0,'2008-03-14 00:00:00.000',7,12,0,0,0",
        });
}

// Routine name and file pattern equal those of Micros3700V41, so the caption is what tells the two
// entries apart.
Layout Micros3700V41Br() {
    // The steps repeat those of Micros3700V41 one for one and are not shared through a helper, so
    // a new minimum wage or an added row must be entered in both functions. The samples end in
    // four zeros instead of three, which makes the 14 fields.
    return MakeLayout(
        "Micros 3700 v4.1Br", "initMicros3700v41", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Tips", "Tips"),
            Row("CCTips", "CC-tip"),
            Row("WaitOT", "W-OT"),
            MinWageRow(),
            Text("txtMinWage", "5.85"),
            Show("chkXref"),
        },
        {
            "'517-22-4183','Marlowe','Tessa',10,'BOH',5.99,0,'2008-03-27 00:00:00.000',7,10.5,0,0,0,0",
            "'604-38-2957','Quintard','Abel',10,'BOH',6.37,0,'2008-03-14 00:00:00.000',7,12,0,0,0,0",
        });
}

// There are no Row steps, so this layout assigns no slot texts of its own. It consists of the two
// hide steps and the samples.
Layout Millennium() {
    // An employee has one line per code: number 13 has 51.4333 under code 1 and 0.5167 under code
    // 2. The fractions have four decimals because they stand for minutes, .4333 being 26/60 and
    // .5167 being 31/60. The quotes belong to the file and are therefore escaped.
    return MakeLayout("Millennium", "initMillennium", "*.txt",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                      },
                      {
                          "\"13\",\"E\",\"1\",51.4333",
                          "\"13\",\"E\",\"2\",0.5167",
                          "\"410\",\"E\",\"1\",54.0333",
                          "\"410\",\"E\",\"2\",0.0833",
                          "\"117\",\"E\",\"1\",70.3667",
                          "\"117\",\"E\",\"2\",3.0000",
                      });
}

// Each earning row here is a HiddenRow, and lblEarnCode is hidden as well. The texts are still set
// and differ from the slot names, such as OVTB for OT and ONCAL for Tips, so they have to be kept
// correct even though the rows are hidden.
Layout MillenniumSoneto() {
    // The two samples fill different fields: code 01 has 9.17 in the fourth and 21.0000 in the
    // sixth, while code 02 has 0.00 in the fourth and 115.50 in the fifth. The trailing commas are
    // empty fields and belong to the line length.
    return MakeLayout("Millennium Soneto", "initMillenniumSoneto", "*.csv",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Hide("lblEarnCode"),
                          HiddenRow("Reg", "1REG"),
                          HiddenRow("OT", "OVTB"),
                          HiddenRow("Dbl", "Dbl"),
                          HiddenRow("Misc", "ORIEN"),
                          HiddenRow("Disb", "MEETING"),
                          HiddenRow("Hol", "Hol"),
                          HiddenRow("Tips", "ONCAL"),
                          HiddenRow("Sales", "VISIT"),
                          HiddenRow("e15", "MILES"),
                          HiddenRow("e16", "5BNS"),
                      },
                      {
                          "991,E,01,9.17,0.00,21.0000,,,,,,,,,,,,,,,",
                          "991,E,02,0.00,115.50,0.0000,,,,,,,,,,,,,,,",
                      });
}

// Same setup steps as Millennium but a separate routine, because the line format differs.
Layout MillenniumV2() {
    // The figures match those of the Millennium samples, and the difference is the run of empty
    // fields after the number. A line therefore has more than four fields here, and the number is
    // no longer the last one.
    return MakeLayout("Millennium v2", "initMillenniumv2", "*.txt",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                      },
                      {
                          "\"13\",\"E\",\"1\",51.4333,,,,,,,,,,",
                          "\"13\",\"E\",\"2\",0.5167,,,,,,,,,,",
                          "\"410\",\"E\",\"1\",54.0333,,,,,,,,,,",
                          "\"410\",\"E\",\"2\",0.0833,,,,,,,,,,",
                          "\"117\",\"E\",\"1\",70.3667,,,,,,,,,,",
                          "\"117\",\"E\",\"2\",3.0000,,,,,,,,,,",
                      });
}

// Besides the usual two steps this hides cmdKv8, lblOver and lblEarnCode. It sets no rows, so
// there are no slot texts to keep in step with the export.
Layout MNP() {
    // The header has seven columns, and a record reaches seven only when split at each comma: 43,
    // a lone quote, a lone quote, 10, 77.90, 1.93, 0.00. A reader that honours quotes would take
    // the quoted comma as one value, get six fields and shift the hours one column to the left.
    return MakeLayout("MNP", "initMNP", "*.txt",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Hide("cmdKv8"),
                          Hide("lblOver"),
                          Hide("lblEarnCode"),
                      },
                      {
                          "Number,Export Code,SSN,Job Code,Regular,Overtime #1,Overtime #2",
                          "43,\",\",10,77.90,1.93,0.00",
                          "43,\",\",1000,2.10,0.00,0.00",
                      });
}

// The chkTeam option is reused under the text Use Rate Number?, so code that reads chkTeam for
// this layout is reading the answer to that question. The Caption step sets the text and a
// separate Show step displays the option.
Layout Monolith() {
    // The letter or sign after the two-digit code separates hours from money: 61H0000023.95+ has
    // an H and 63$0000144.00+ a dollar sign. The plus follows the number, so the sign has to be
    // taken from the end.
    return MakeLayout("Monolith", "initMonolith", "*.txt",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Show("chkXref"),
                          Caption("chkTeam", "Use Rate Number?"),
                          Show("chkTeam"),
                      },
                      {
                          "V120      61H0000023.95+       100417001          517-22-4183",
                          "V120      63$0000144.00+       100417001          517-22-4183",
                          "V120      01H0000004.93+       100562002          604-38-2957",
                      });
}

// The field and label of the period end date are hidden as a pair, and the export has its own Pay
// Period Start and Pay Period End columns. Unlike the Micros and Monolith layouts, this one hides
// chkXref.
Layout Namely() {
    // The sample is a header alone, joined from two literals into one line of 15 columns. It lists
    // Other before Time Off, while the rows give PTO in Hol first and Other in Misc second.
    return MakeLayout(
        "Namely", "initNamely", "*.xlsx",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Hide("labpdEndDate"),
            Hide("pdEndDate"),
            Hide("chkXref"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Hol", "PTO"),
            Row("Misc", "Other"),
        },
        {
            "Last Name,First Name,Employee ID,Employee Number,Job Title,Department,Date From,Date To,"
            "Pay Period Start,Pay Period End,Pay Date,Regular,Overtime,Other,Time Off",
        });
}

// Five of the seven slots carry a text unlike their name, among them Dbl with PTO, Hol with VAC
// and Tips with Swng. Moving a text to the slot it resembles would attach it to another earning.
Layout NovaTime() {
    // The samples are spaced out rather than comma separated although the pattern is csv, and the
    // one comma in a record sits inside the name. The earning is given as words in the Category
    // column: Overtime is followed by 0 and 2, Swing Sh by 20 and 40.
    return MakeLayout(
        "NovaTime", "initNovaTime", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Dbl", "PTO"),
            Row("Hol", "VAC"),
            Row("Tips", "Swng"),
            Row("Sales", "Sick"),
            Row("Misc", "Sal"),
        },
        {
            "RecordType  ClientName  ClientTag   EmployeeCode    EmployeeName    EmployeeSSN "
            "Category    CategoryCode    Hours   PayRateUnmultiplied PayRate Department  JobNumber   "
            "PromptZ PayAmount",
            "SUM3    Greystone Fab    1603    2222    MARLOWE,TESSA    Overtime    0    2",
            "SUM3    Greystone Fab    1603    1313    QUINTARD,ABEL    Swing Sh    20    40",
            "SUM3    Greystone Fab    1603    5555    OAKES,LENA    Salary    0    40",
            "SUM3    Greystone Fab    1603    7777    VANCE,ORRIN    Vacation    4    24",
        });
}

// The hidden rows use texts equal to their slot names, so this layout gives no slot a new meaning.
Layout OFI() {
    return MakeLayout(
        "OFI", "initOFI", "*.xls",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Hide("lblEarnCode"),
            HiddenRow("Reg", "Reg"),
            HiddenRow("OT", "OT"),
            HiddenRow("Dbl", "Dbl"),
            HiddenRow("Hol", "Hol"),
            HiddenRow("Tips", "Tips"),
            HiddenRow("Sales", "Sales"),
            HiddenRow("Misc", "Misc"),
        },
        {
            "Ticket Date Employee ID Unit Duration   Item Description    Unit Duration   Total Unit "
            "Duration",
            "4/4/16    MARLOWE TESSA    06    7.50    01    Moving Labor on Jobs    7.50",
            "4/4/16    MARLOWE TESSA    06    4.00    06    Paid Time Off    4.00",
            "4/5/16    MARLOWE TESSA    06    7.00    01    Moving Labor on Jobs    7.00",
            "4/6/16    MARLOWE TESSA    06    7.00    01    Moving Labor on Jobs    7.00",
            "4/6/16    MARLOWE TESSA    06    0.75    01    Warehouse Labor Billable    0.75    ;",
            "4/7/16    MARLOWE TESSA    06    3.50    01    Moving Labor on Jobs    3.50",
            "4/7/16    MARLOWE TESSA    06    4.50    01    Reconfigure Labor    4.50",
            "4/8/16    MARLOWE TESSA    06    4.00    01    Installation Labor    4.00",
            "4/8/16    MARLOWE TESSA    06    4.00    01    Moving Labor on Jobs    4.00",
            "",
            "                    42.25",
        });
}

// Tips and card tips take the slots Tips and Sales here, so Sales does not hold a sales figure in
// this layout; its text is CRTips.
Layout OnePOS() {
    // The pay columns have two meanings, chosen by the Type field. On a TIME line the 14th field
    // is pay, 4 hours at 3.7 giving 14.8; on a TIPS line the same field is tips, such as 50, and
    // the hours are blank. Lena's TIPS line has 0 there and 271.97 in the next field, the one
    // headed RegPay-CRTips.
    return MakeLayout(
        "OnePOS", "initOnePOS", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Tips", "Tips"),
            Row("Sales", "CRTips"),
        },
        {
            "Date,CoCode,EmpID,Type,Code,PayCatg,EarnCode,TTLHours,RegHours,OTHours,OTHours1,OTHours2,"
            "Rate,TTLPay-Tips,RegPay-CRTips,OTPay-Sales,OTPay1-CRSales,OTPay2-CRTipSales,CardID,"
            "FirstName,LastName",
            ",abc,1111,TIME,,5,100,4,4,0,0,0,3.7,14.8,14.8,0,0,0,2106,Tessa,Marlowe",
            ",abc,1111,TIPS,,,,,,,,,,50,0,0,0,0,2106,Tessa,Marlowe",
            ",abc,2222,TIME,,3,100,14.07,14.07,0,0,0,3.7,52.05,52.05,0,0,0,4054,Abel,Quintard",
            ",abc,3333,TIPS,,,,,,,,,,0,271.97,1618.93,1237.96,1128.94,93,Lena,Oakes",
        });
}

// The routine name cannot be worked out from the caption here, so keep the pair together when
// editing and search for both strings.
Layout ZavezoruVovarore() {
    // Cash tips go with Tips and card tips with CCTips, and the report has them in separate
    // columns with CC Tips first. The lines are not uniform: a title, the store, the date range,
    // the column names, the store again, and then a line holding nothing but an employee's number.
    return MakeLayout(
        "Zavezoru Vovarore", "initDirovazuDavavari", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Tips", "Cash"),
            Row("CCTips", "CC-tip"),
        },
        {
            "Payroll Report By Employee SSN  Summary By Store",
            "Store: 0412 Millbrook, OH(F)(O - 7 / 13 / 2009)",
            "Report Range: 9/24/2018 - 10/7/2018",
            "Emp #   Employee Name   Emp SSN Job Code    Rate    Export ID   Reg Hrs Reg Pay OT Hrs  "
            "OT Premium  CC Tips Cash Tips   Tipped Sales    CC Sales    Auto Grat",
            "0412 Millbrook, OH(F)(O - 7 / 13 / 2009)",
            "517224183",
        });
}

// The two Prevail Pay texts share one routine and one layout.
Layout PrevailPay() {
    // No rows are set, and the end date and its label are hidden together. The samples spread the
    // date over three fields, 2008,12,28. The field before the employee number holds at most six
    // characters of the job name here, so Private Job becomes Privat while Test1 stays whole.
    return MakeLayout("Prevail Pay", "initPrevPay", "*.csv",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Hide("pdEndDate"),
                          Hide("labpdEndDate"),
                      },
                      {
                          ",,,Private Job,,E,7,15,8,2008,12,28,,,,,,,,,,,Privat,517224183",
                          ",,,Private Job,,E,22,3,8,2008,12,28,,,,,,,,,,,Privat,517224183",
                          ",,,Test1,,E,3,25,8,2008,12,28,,,,,,,,,,,Test1,517224183",
                          ",,,Test1,,E,20,15,8,2008,12,28,,,,,,,,,,,Test1,517224183",
                      });
}

// Repeats PrevailPay rather than calling it, so an edit there does not reach this function. The
// caption is the one argument that differs, and it has to stay different for the two entries to be
// told apart.
Layout PrevailPay2() {
    return MakeLayout("Prevail Pay 2", "initPrevPay", "*.csv",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Hide("pdEndDate"),
                          Hide("labpdEndDate"),
                      },
                      {
                          ",,,Private Job,,E,7,15,8,2008,12,28,,,,,,,,,,,Privat,517224183",
                          ",,,Private Job,,E,22,3,8,2008,12,28,,,,,,,,,,,Privat,517224183",
                          ",,,Test1,,E,3,25,8,2008,12,28,,,,,,,,,,,Test1,517224183",
                          ",,,Test1,,E,20,15,8,2008,12,28,,,,,,,,,,,Test1,517224183",
                      });
}

// Five slots carry other texts than their names: Dbl is Vac, Tips is Pers, Sales is Sick, Misc is
// OnCall, and Hol alone of the leave slots keeps its own.
Layout Procede() {
    // The one sample line is a description and not a record, so it gives no column order to check
    // the rows against.
    return MakeLayout("Procede", "initProcede", "*.xls",
                      {
                          HideLocationGroup(),
                          Hide("cmdAssEcodes"),
                          Row("Reg", "Reg"),
                          Row("OT", "OT"),
                          Row("Dbl", "Vac"),
                          Row("Hol", "Hol"),
                          Row("Tips", "Pers"),
                          Row("Sales", "Sick"),
                          Row("Misc", "OnCall"),
                      },
                      {
                          "Custom Excel Workbook",
                      });
}

}  // namespace

// The builders above have internal linkage, so this function is how their layouts leave the file.
// A new builder has no effect until it is added here. Each call builds the 28 entries afresh and
// hands the caller its own vector, with no state kept between calls.
std::vector<Layout> LayoutsBInsperityToProcede() {
    std::vector<Layout> all;
    // The result keeps the order of these calls, and nothing sorts it afterwards. Inserting a call
    // in the middle shifts the index of the entries behind it, which matters to a caller that
    // stores positions.
    all.push_back(Insperity());
    all.push_back(Interlink());
    all.push_back(KanTime());
    all.push_back(Karmak());
    all.push_back(KEV());
    all.push_back(Kinnser());
    all.push_back(KronosTimeKeeper3a());
    all.push_back(KronosOskrel());
    // Lathem, LathemV6 and Lathern are three separate entries despite the similar names, and
    // dropping one as a duplicate would lose a layout.
    all.push_back(Lathem());
    all.push_back(LathemV6());
    all.push_back(Lathern());
    all.push_back(Made2ManageV601());
    all.push_back(MaitreD());
    all.push_back(Micros3700V41());
    // This entry and the one before it name the same routine, so a lookup by routine name finds
    // two matches. The same holds for the two Prevail Pay entries further down.
    all.push_back(Micros3700V41Br());
    all.push_back(Millennium());
    all.push_back(MillenniumSoneto());
    all.push_back(MillenniumV2());
    all.push_back(MNP());
    all.push_back(Monolith());
    all.push_back(Namely());
    all.push_back(NovaTime());
    all.push_back(OFI());
    all.push_back(OnePOS());
    // This entry stands between OnePOS and Prevail Pay, so the list is not strictly alphabetical
    // and a binary search by caption would not work on it.
    all.push_back(ZavezoruVovarore());
    all.push_back(PrevailPay());
    all.push_back(PrevailPay2());
    all.push_back(Procede());
    return all;
}

}  // namespace zentio
