// Setup layouts "ADP-AS400" to "Aloha v6.7.38": the ADP exports, the Aloha labour reports and their
// neighbours. Sample lines that would show a person's name, number or a restaurant carry made-up values of
// the export's form.
#include "systems/layouts_a.h"

namespace zentio {

// Builds the setup layouts for payroll import files and restaurant labour reports, and returns
// them by value as one vector. Each block passes MakeLayout a list text, an init name, a file
// pattern, the control steps and sample lines of the export, and appends the result. The blocks do
// not depend on each other, but their order is the order of the returned vector. LayoutsA calls
// this builder as the second of its four parts and moves the entries into a table that it builds
// once.
std::vector<Layout> LayoutsAAdpAloha() {
    // Filled from top to bottom, so moving a block moves its entry in the final table. Inside a
    // block, neighbouring string literals without a comma join into one sample line; a comma
    // dropped between two samples would silently merge them. In the first block file 1104 has two
    // lines, one with 80.00 regular hours and one with code T and 276.93 in the last two columns.
    // The second belongs to row e18, so one file number can bring both hours and an amount on
    // separate lines.
    std::vector<Layout> all;

    // ADP exports and the systems that write ADP import files.
    all.push_back(MakeLayout("ADP-AS400", "initADPas400", "*.csv",
                             {
                                 HideLocationGroup(),
                                 Hide("cmdAssEcodes"),
                                 Show("lblEarnCode"),
                                 Row("Reg", "Reg"),
                                 Row("OT", "OT"),
                                 Row("e15", "V"),
                                 Row("e16", "S"),
                                 Row("e17", "F"),
                                 Row("e18", "T"),
                                 Row("e19", "B"),
                                 Row("e20", "P"),
                                 Row("e21", "H"),
                                 Row("e22", "O"),
                                 Row("e23", "BN"),
                                 Row("e24", "C"),
                             },
                             {
                                 "CO CODE,BATCH ID,FILE #,REG HOURS,O/T HOURS,HOURS 3 CODE,HOURS 3 "
                                 "AMOUNT,MEMO CODE,MEMO AMOUNT,EARNINGS 3 CODE,EARNINGS 3 AMOUNT",
                                 "AK1,1,1100,80.00,,,,,,,",
                                 "AK1,1,1101,80.00,,,,,,,",
                                 "AK1,1,1104,80.00,,,,,,,",
                                 "AK1 , 1, 1104, , , , , , , T, 276.93",
                             }));

    // Department and rate matter here, which is why both check boxes are shown and also given the
    // value 1. File 000156 has one line for department 050 at 8.00 with 16.91 hours and another
    // for department 020 at 2.63 with 12.17 hours. Merged by file number alone, they would become
    // 29.08 hours without a single rate. Texts are wrapped in two apostrophes, not in a double
    // quote, while most figures stand bare. Code T, row e15, may come with an empty amount, as in
    // the third data line.
    all.push_back(
        MakeLayout("ADP/Aspect", "initADPAspect", "*.txt",
                   {
                       HideLocationGroup(),
                       Hide("cmdAssEcodes"),
                       Show("lblEarnCode"),
                       Show("chkDept"),
                       Value("chkDept", 1),
                       Show("chkPayRate"),
                       Value("chkPayRate", 1),
                       Row("Reg", "Reg"),
                       Row("OT", "OT"),
                       Row("e15", "T"),
                   },
                   {
                       "''Co Code'',''Batch ID'',''File #'',''Temp Dept'',''Earnings 3 Code'',''Earnings 3 "
                       "Amount'',''Temp Rate'',''Reg Hours'',''O/T Hours'',''Memo Code'',''Memo Amount''",
                       "''YB9'',''50'',''000053'',''100'',,,17.00,10.64,0.00,''2'',1343",
                       "''YB9'',''50'',''000156'',''050'',,,8.00,16.91,0.00,''2'',0",
                       "''YB9'',''50'',''000156'',''020'',''T'',,2.63,12.17,0.00,''2'',17",
                       "''YB9'',''50'',''000142'',''020'',''T'',189.00,2.63,26.46,0.00,''2'',2056",
                   }));

    // The box chkBr gets the caption "Shift" to match the fifth column of this export; the caption
    // changes, the control name does not. Codes D and V come on each data line even when their
    // amount is 0, so a code being present does not mean that there are hours. File 1116, for
    // example, has 32 regular hours, D with 0 and V with 8, together 40. D belongs to row Dbl and
    // V to row Tips, and the rows e15 to e18 hold second and third pairs of regular and overtime
    // hours.
    all.push_back(MakeLayout("ADP.csv", "initADPcsv", "*.csv",
                             {
                                 HideLocationGroup(),
                                 Hide("cmdAssEcodes"),
                                 Show("lblEarnCode"),
                                 Show("chkDept"),
                                 Show("chkBr"),
                                 Caption("chkBr", "Shift"),
                                 Row("Reg", "Reg"),
                                 Row("OT", "OT"),
                                 Row("Dbl", "D"),
                                 Row("Tips", "V"),
                                 Row("e15", "Reg2"),
                                 Row("e16", "OT2"),
                                 Row("e17", "Reg3"),
                                 Row("e18", "OT3"),
                             },
                             {
                                 "Co Code, Batch ID, File #, Temp Dept, Shift, Reg Hours, O/T Hours, Hours 3 "
                                 "Code, Hours 3 Amount, Hours 4 Code, Hours 4 Amount",
                                 "TNP,,1027,,2,40,0,D,0,V,0",
                                 "TNP,,1116,,,32,0,D,0,V,8",
                                 "TNP,,1226,,,16,0,D,0,V,24",
                                 "TNP,,1505,,,40,1,D,0,V,0",
                             }));

    // Data lines end after their last filled field, so they are shorter than the heading of 14
    // columns: 30024 has six fields, 10080 eight and 30125 ten. A reader has to check the field
    // count before it reaches for a pair. The same code can also occur twice on one line: 30125
    // has U with 10.00 and again U with 12.00, which add up to 22.00. Keeping just one pair per
    // code would lose hours. Blanks surround the values, so "FY3 " needs trimming.
    all.push_back(MakeLayout(
        "ADP (BST)", "initADPBST", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Show("lblEarnCode"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Tips", "PTO (U)"),
        },
        {
            "Co Code,Batch ID,File #,Temp Rate,Reg Hours,O/T Hours,Hours 3 Code,Hours 3 Amount,Hours 3 "
            "Code,Hours 3 Amount,Hours 3 Code,Hours 3 Amount,Hours 3 Code,Hours 3 Amount",
            "FY3 , 2, 10080, , 71.00, 0.00, U, 10.00",
            "FY3 , 2, 30024, , 80.00, 0.00",
            "FY3 , 2, 10120, , 70.00, 0.00, U, 10.00",
            "FY3 , 2, 30125, , 70.00, 0.00, U, 10.00, U, 12.00",
            "FY3 , 2, 30138, , 76.00, 0.00",
        }));

    // A Temp Dept column stands before the hours, which puts Reg Hours in column 10; in the "ADP
    // v11.2.3" heading, which has no such column, it is column 9. Column numbers can therefore not
    // be carried over between these two, although most of the headings agree. In the first data
    // line columns 10 to 13 read 55.25, 0.5, H and 16: regular hours, overtime hours and one code
    // with its amount. One line may thus feed several rows.
    all.push_back(MakeLayout(
        "ADP/EZ Labor", "initADPEZLabor", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Show("lblEarnCode"),
            Show("chkDept"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Dbl", "Dbl"),
            Row("Hol", "Hol"),
            Row("Sales", "Vaca"),
            Row("e15", "S"),
            Row("e16", "I"),
            Row("e17", "P"),
            Row("e18", "J"),
            Row("e19", "Z"),
        },
        {
            "Co Code,Batch Id,File #,Pay #,Shift,Rate Code,Tax Frequency,Special Action,Temp Dept,Reg "
            "Hours,O/T Hours,Hours 3 Code,Hours 3 Amount,Hours 3 Code,Hours 3 Amount,Hours 3 Code,Hours 3 "
            "Amount,Hours 3 Code,Hours 3 Amount,Hours 4 Code,Hours 4 Amount,Hours 4 Code,Hours 4 "
            "Amount,Hours 4 Code,Hours 4 Amount,Hours 4 Code,Hours 4 Amount,Reg Earnings,O/T "
            "Earnings,Earnings 3 Code,Earnings 3 Amount,Earnings 3 Code,Earnings 3 Amount,Earnings 3 "
            "Code,Earnings 3 Amount,Earnings 3 Code,Earnings 3 Amount,Earnings 4 Code,Earnings 4 "
            "Amount,Earnings 4 Code,Earnings 4 Amount,Earnings 4 Code,Earnings 4 Amount,Earnings 4 "
            "Code,Earnings 4 Amount,Earnings 5 Code,Earnings 5 Amount,Memo Code,Memo Amount,Repl Ded "
            "Code,Repl Ded Amount,Adjust Ded Code,Adjust Ded Amount",
            "Z97,90,000105,1,,,,,,55.25,0.5,H,16,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,",
            "Z97,90,000136,1,,,,,,62,8.5,H,16,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,",
        }));

    // Regular hours and coded hours come on different lines. File 455 has 35.15 in Reg Hours and
    // no code, while file 261 leaves both hour columns empty and has h with 20 in columns 7 and 8.
    // An empty Reg Hours field is therefore normal and no reason to drop the line. The codes are
    // in lower case, which matters to a comparison that minds case. In the heading " File #"
    // begins with a blank, so an exact match on the name needs trimming first. The Dbl row uses
    // HiddenRow.
    all.push_back(
        MakeLayout("ADP TimeForce1 v2.1.8.20", "initADPTF1v21820", "*.csv",
                   {
                       HideLocationGroup(),
                       Hide("cmdAssEcodes"),
                       Hide("chkDept"),
                       Show("lblEarnCode"),
                       Row("Reg", "Reg"),
                       Row("OT", "OT"),
                       HiddenRow("Dbl", "Dbl"),
                       Row("Hol", "Hol"),
                       Row("Misc", "Misc"),
                   },
                   {
                       "Co Code,Batch ID, File #,Temp Dept,Reg Hours,O/T Hours,Hours 3 Code,Hours 3 "
                       "Amount,Hours 4 Code,Hours 4 Amount,Earnings 3 Code,Earnings 3 Amount,Earnings 4 "
                       "Code,Earnings 4 Amount,Earnings 5 Code,Earnings 5 Amount,Shift",
                       "8B1,1,455,,35.15,,,,,,,,,,,,",
                       "8B1,1,261,,,,h,20,,,,,,,,,",
                       "8B1,1,432,,,,o,1.5,,,,,,,,,",
                   }));

    // All hours in the samples arrive under a code. Reg Hours and O/T Hours, columns 9 and 10, are
    // empty, and file 0 0377 has code 01 with 80.2 in columns 11 and 12. The file writes the code
    // as 01 while the rows are labelled 1, 2, 3 and so on: equal as numbers but not as text. The
    // row labels do not run in sequence either, since Tips has 10 and AdjH has 14. The file number
    // contains a blank, so blanks cannot be used to cut the line.
    all.push_back(
        MakeLayout("Vevid Uroz EZLabor", "initCostaViewEZLabor", "*.csv",
                   {
                       HideLocationGroup(),
                       Hide("cmdAssEcodes"),
                       Show("lblEarnCode"),
                       Row("Reg", "Reg"),
                       Row("OT", "OT"),
                       Row("Dbl", "1"),
                       Row("Tips", "10"),
                       Row("Sales", "2"),
                       Row("Hol", "3"),
                       Row("Misc", "4"),
                       Row("Disb", "5"),
                       Row("Abs", "6"),
                       Row("AdjH", "14"),
                   },
                   {
                       "Co Code,Batch Id,File #,Pay #,Shift,Rate Code,Tax Frequency,Special Action,Reg "
                       "Hours,O/T Hours,Hours 3 Code,Hours 3 Amount,Hours 3 Code,Hours 3 Amount,Hours 3 "
                       "Code,Hours 3 Amount,Hours 3 Code,Hours 3 Amount,Hours 4 Code,Hours 4 Amount,Hours 4 "
                       "Code,Hours 4 Amount,Hours 4 Code,Hours 4 Amount,Hours 4 Code,Hours 4 Amount,Reg "
                       "Earnings,O/T Earnings,Earnings 3 Code,Earnings 3 Amount,Earnings 3 Code,Earnings 3 "
                       "Amount,Earnings 3 Code,Earnings 3 Amount,Earnings 3 Code,Earnings 3 Amount,Earnings "
                       "4 Code,Earnings 4 Amount,Earnings 4 Code,Earnings 4 Amount,Earnings 4 Code,Earnings "
                       "4 Amount,Earnings 4 Code,Earnings 4 Amount,Earnings 5 Code,Earnings 5 Amount,Memo "
                       "Code,Memo Amount,Repl Ded Code,Repl Ded Amount,Adjust Ded Code,Adjust Ded Amount",
                       "IVA,90,0 0377,1,,,,,,,01,80.2,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,",
                       "IVA,90,0 0380,1,,,,,,,01,123.9,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,",
                       "IVA,90,0 0388,1,,,,,,,01,162.7,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,",
                       "IVA,90,0 0452,1,,,,,,,01,88.4,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,",
                   }));

    // The same figures appear three times in this report: on the shift line, under "Total
    // Cocktail:" and under "TTL Emp Quill". Adding them all up would turn 3.52 hours into 10.56,
    // so a reader must settle on one level. The figures can be checked against each other: 16:14
    // to 19:45 is 3.52 hours, at 3.27 that pays 11.51, and 14 percent of the sales of 93.8 is the
    // threshold of 13.13. A totals label and its figures are on separate lines, so the label has
    // to be remembered.
    all.push_back(MakeLayout(
        "Aloha v6.5.42", "InitAlohav6542", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Show("lblEarnCode"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("e15", "Wait-Reg"),
            Row("e16", "Wait-OT"),
            Row("e17", "Avg OT"),
            Row("Tips", "Tips"),
            Row("CCTips", "CC-tip"),
            MinWageRow(),
        },
        {
            "2 - Copper Kettle Tavern 410 Mill Street East Brandon, VT 05733 ",
            "01/10/2014 --   3:02 PM",
            "6.5.42 ",
            "Labor",
            "12/30/2013 -- 01/05/2014",
            "",  // an empty line
            "                Export  Time    Time    Reg.    Reg.    OT  Tot     Tot     CC  Decl    Emp     "
            "    Tip",
            "Emp #   Employee Name   Date    Job Emp Code    In  Out Rate    Hrs     Hrs     Hrs     Pay     "
            "Tips    Tips    Tippable Sales  Threshold Type  Threshold",
            "***  Mara Quill  Emp # 270 ***",
            "270 Quill, Mara  1/3/2014    Cocktail    0   16:14   19:45   3.27    3.52    0   3.52    11.51  "
            " 0   10  93.8    Global 14.00%   13.13",
            "                            ------------    ------------    ------------    ------------    "
            "------------    ------------    ------------    ------------        ------------",
            "Total Cocktail:",
            "                            3.27    3.52    0   3.52    11.51   0   10  93.8        13.13",
            "                            ------------    ------------    ------------    ------------    "
            "------------    ------------    ------------    ------------        ------------",
            "TTL Emp Quill",
            "                            3.27    3.52    0   3.52    11.51   0   10  93.8        13.13",
        }));

    // Rows shown control by control: each label keeps the caption it holds.
    all.push_back(
        MakeLayout("Aloha v6.5.44", "InitAlohav6544", "*.csv",
                   {
                       HideLocationGroup(),
                       Hide("cmdAssEcodes"),
                       Show("lblEarnCode"),
                       ShowControls({"lblMinWage", "txtMinWage", "lblReg", "txtReg", "txtRegDE", "lblOT",
                                     "txtOT", "txtOTDE", "lblTips", "txtTips", "txtTipsDE", "lblWaitReg",
                                     "txtWaitReg", "txtWaitRegDE", "lblWaitOT", "txtWaitOT", "txtWaitOTDE"}),
                   },
                   {
                       "Co Code,Batch ID,File #,Temp Dept,Reg Hours,O/T Hours,Earnings 3 Code,Earnings 3 "
                       "Amount,Memo Code,Memo Amount,Temp Rate",
                       "'LPA','','440','006300','20.54','','','','','','9'",
                       "'LPA','','1989','006200','34.46','','','','','','3.27'",
                   }));

    // A fixed-width export without a heading, where figures touch each other and only the position
    // separates them. With the width seen in T0002.1300, the run 10007.250000012.95 falls apart
    // into 1, 0007.2500 and 00012.95. Splitting at blanks fails in two ways: it leaves that run
    // whole, and on the third line, where the job name is blank, it moves the later parts one
    // place forward. The blanks inside and between the joined literals are therefore part of the
    // data and must keep their exact number.
    all.push_back(MakeLayout("Aloha v6.7.22", "InitAlohav6722", "*.txt",
                             {
                                 HideLocationGroup(),
                                 Hide("cmdAssEcodes"),
                                 Show("lblEarnCode"),
                                 Row("Reg", "Reg"),
                                 Row("OT", "OT"),
                                 Row("Tips", "Tips"),
                             },
                             {
                                 "016831                         KITCHE             E 10007.250000012.95     "
                                 "                                                    ",
                                 "016050                         Server             E T0002.1300             "
                                 "     000065.00                                      ",
                                 "016050                                            E S                      "
                                 "     000382.65                                      ",
                                 "090033                         Manage             E 10000.000000040.00     "
                                 "                                                    ",
                                 "090033                         Manage             E 20000.000000000.30     "
                                 "                                                    ",
                             }));

    // Two heading lines have to be read together: the upper one says Reg, OT, Tot, CC or Decl, and
    // the lower one says Rate, Hours, Pay or Tips. Ten figures follow the job name. In the sample
    // the first two are the rate 10 and 40.8 regular hours, and the seventh repeats 40.8 as total
    // hours. The job total starts with four tabs, but the employee total has two tabs, then an SSN
    // and the job name, so the two lines need different handling even though their figures agree.
    all.push_back(
        MakeLayout("Aloha v5.3.17", "InitAloha5317", "*.csv",
                   {
                       HideLocationGroup(),
                       Hide("cmdAssEcodes"),
                       Hide("cmdKv8"),
                       Show("chkBr"),
                       Row("Reg", "Reg"),
                       Row("OT", "OT"),
                       Row("WaitOT", "W-OT"),
                       Row("Tips", "Tips"),
                       Row("CCTips", "CC-tip"),
                       MinWageRow(),
                   },
                   {
                       "\t\t\t\tReg     Reg     Reg OT      OT      OT  Tot     Tot CC      Decl",
                       "Emp#  Employee Name  EmpSSN  Job Rate    Hours   Pay Rate    Hours   Pay Hours   Pay "
                       "Tips    Tips    ",  // 101 characters, ending with four blanks
                       "***  Tomas  Reyburn  Emp # 2870 ***",
                       "Total Line Cook:",
                       "\t\t\t\t10   40.8    400.8   0   0   0   40.8    400.8   0   0",
                       "TTL Emp Tomas Reyburn",
                       "\t\t000-00-0000  Line Cook   10  40.8    400.8   0   0   0   40.8    400.8   0   0",
                   }));

    // The label "Total LINE COOK:" stands on a line of its own and its eight figures follow on the
    // next, so the two must be read as a pair. Under the stacked headings they are regular rate
    // 10.00, regular hours 56.57, overtime rate and hours 0.00, total hours 56.57, pay 565.70,
    // declared tips and tippable sales. Rate times hours confirms the reading: 10.00 by 56.57 is
    // 565.70. The heading has a single tips column, and the steps accordingly set up Tips but no
    // CCTips row.
    all.push_back(MakeLayout(
        "Aloha v5.3.20", "InitAloha5320", "*.txt",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Hide("cmdKv8"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Tips", "Tips"),
            Row("WaitOT", "W-OT"),
            MinWageRow(),
        },
        {
            "                                                         Reg.               Reg.               "
            "OT                 OT                 Tot                Tot                Decl               "
            "Emp",
            "Emp #              Employee Name      Job                Rate               Hrs                "
            "Rate               Hrs                Hrs                Pay                Tips               "
            "Tippable Sales",
            "*** Emp 983   REYBURN, TOMAS    ***",
            "Total LINE COOK:",
            "                                                     10.00              56.57              0.00 "
            "              0.00               56.57              565.70             0.00               0.00",
        }));

    // A summary with one line per employee number and no names. The column meaning comes from two
    // heading lines: OW over Hrs is the fifth column and belongs to Dbl, labelled OWH, while OW
    // over Amount is the sixth and belongs to e17, labelled OW$. The rows are not in column order,
    // since declared tips, the last column, come before card tips in the steps. In the sample, 204
    // has the rate 15.75 and 38.59 regular hours. Lines of blanks and commas surround the data and
    // have to be skipped, and lblEarnCode is hidden.
    all.push_back(MakeLayout("Aloha v5.3.26", "InitAloha5326", "*.csv",
                             {
                                 HideLocationGroup(),
                                 Hide("cmdAssEcodes"),
                                 Hide("lblEarnCode"),
                                 Row("Reg", "Reg"),
                                 Row("OT", "OT"),
                                 Row("Dbl", "OWH"),
                                 Row("e15", "Decl$"),
                                 Row("e16", "CC-tip"),
                                 Row("e17", "OW$"),
                             },
                             {
                                 "SUMMARY,",
                                 " , , , , , , ,",
                                 " ,Reg.,Reg.,OT ,OW,OW,CC ,Decl",
                                 "Emp #,Rate,Hrs ,Hrs ,Hrs,Amount,Tips ,Tips",
                                 " , , , , , , ,",
                                 " , , , , , , ,",
                                 " , , , , , , ,",
                                 " , , , , , , ,",
                                 " , , , , , , ,",
                                 "204,15.75,38.59,0,0,0,0,0",
                                 " ,",
                             }));

    // Each line starts with an extra 0, so the employee number is the second field. Only the first
    // shift line carries number and name; the four below it leave both blank and belong to the
    // same person. The closing line already holds their sum: 6.47, 6.08, 4.27, 7.83 and 8.35 make
    // the 33 hours shown, so adding it to the shifts would count 66. The Hol row takes the last
    // column, 8 percent of tippable sales: 686.25 gives 54.9. The quoted name contains a comma.
    all.push_back(
        MakeLayout("Aloha v5.3.46", "Initaloha5346", "*.csv",
                   {
                       HideLocationGroup(),
                       Hide("cmdAssEcodes"),
                       Show("lblEarnCode"),
                       Row("Reg", "Reg"),
                       Row("OT", "OT"),
                       Row("CCTips", "CC-tip"),
                       Row("Tips", "Tips"),
                       Row("Sales", "Sales"),
                       Row("Hol", "8%Sales"),
                   },
                   {
                       "0,0 - Copper Kettle Tavern   ,,,,,,,,,,,,,,,",
                       "0,07/17/2009 --  10:40 AM,,,,,,,,,,,,,,,",
                       "0,5.3.46,,,,,,,,,,,,,,,",
                       "0,Labor,,,,,,,,,,,,,,,",
                       "0,07/06/2009 -- 07/12/2009,,,,,,,,,,,,,,,",
                       "0,,,,,Export,Time,Time,Reg.,Reg.,OT ,Tot ,Tot ,CC ,Decl ,Emp ,8.00% of",
                       "0,Emp #,Employee Name,Date,Job,Emp Code,In ,Out,Rate,Hrs ,Hrs ,Hrs ,Pay ,Tips ,Tips "
                       ",Tippable Sales ,Sales",
                       "0,*** Jobcode Server ***,,,,,,,,,,,,,,,",
                       "0,123,\"Quill, "
                       "Mara\",7/12/2009,Server,0,13:00,19:28,3.27,6.47,0,6.47,21.16,85.35,86,686.25,54.9",
                       "0, , ,7/11/2009,Server,0,10:32,16:37,3.27,6.08,0,6.08,19.88,76.25,77,526.3,42.1",
                       "0, , ,7/10/2009,Server,0,14:59,19:15,3.27,4.27,0,4.27,13.96,79.05,80,363.45,29.08",
                       "0, , ,7/9/2009,Server,0,12:02,19:52,3.27,7.83,0,7.83,25.6,158.54,159,1077.49,86.2",
                       "0, , ,7/6/2009,Server,0,11:01,19:22,3.27,8.35,0,8.35,27.3,83.85,84,573.05,45.84",
                       "0, , , , , , , , , , , , , , , ,",
                       "0, , , , , , , , , , , , , , , ,",
                       "0, , , , , , , "
                       ",------------,------------,------------,------------,------------,------------,------"
                       "------,------------,------------",
                       "0, , , , , , , , , , , , , , , ,",
                       "0,TTL Emp 123:,,,,,,,,,,,,,,,",
                       "0, , , , , , , , , , , , , , , ,",
                       "0, , , , , , , ,3.27,33,0,33,107.9,483.04,486,3226.54,258.12",
                   }));

    // Each person takes three lines: the SSN alone, a job line, and an "SSN Total" line that
    // repeats the figures here because there is one job. Reading both of the last two would double
    // the 38.74 hours. The pay confirms the columns, as 38.74 at 8.00 is $309.92. Amounts carry a
    // dollar sign and may have a thousands comma, as in $2,068.62, so both must be removed before
    // the conversion. Dbl and Tips hold card and cash tips, and e15 to e17 hold sales and
    // gratuity.
    all.push_back(MakeLayout(
        "Aloha Enterprise", "InitAlohaEnterprise", "*.xls",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Show("lblEarnCode"),
            Show("chkPayRate"),
            Value("chkPayRate", 1),
            Show("lblOver"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Dbl", "CC-Tip"),
            Row("Tips", "Cash-Tip"),
            Row("e15", "T-Sale"),
            Row("e16", "CC-Sale"),
            Row("e17", "Grat"),
        },
        {
            "Emp #    Employee Name       Employee SSN    Job Code    Rate    Export ID   Reg Hours   Reg "
            "Pay OT Hours    OT Premium  CC Tips     Cash Tips   Tipped Sales    CC Sales    Auto Grat",
            "900112233",
            "1234     Quill, Mara         900112233       Prep        8.00    0           38.74       "
            "$309.92 0.00        $0.00       $0.00       $10.00      $0.00           $2,068.62   $0.00",
            "                             SSN Total                                       38.74       "
            "$309.92 0.00        $0.00       $0.00       $10.00      $0.00           $2,068.62   $0.00",
            "900445566",
            "5678     Reyburn, Tomas      900445566       Cashier     9.75    0           47.43       "
            "$452.21 0.00        $0.00       $0.00       $0.00       $0.00           $0.00       $0.00",
            "                             SSN Total                                       47.43       "
            "$452.21 0.00        $0.00       $0.00       $0.00       $0.00           $0.00       $0.00",
        }));

    // The samples show two forms of the export. The first line is tight and has trailing commas
    // for the unused columns; the others put blanks around the values, write the company code as
    // "5 JU " and stop after the last filled field. Both need the same result, so values must be
    // trimmed and short lines accepted. Reg Hours is empty, and the hours come as code 22 in
    // column 11 with the amount after it, 15.5 on the first line. Codes 21, 35 and 36 follow as
    // pairs whose heading names are identical, so their order tells them apart.
    all.push_back(MakeLayout(
        "ADP v11.2.3", "initADPv1123", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Show("lblEarnCode"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Dbl", "Hrs3"),
            Row("Tips", "Earn3A"),
            Row("Sales", "Earn3B"),
        },
        {
            "Co Code,Batch Id,File #,Pay #,Shift,Rate Code,Tax Frequency,Special Action,Reg Hours,O/T "
            "Hours,Hours 3 Code,Hours 3 Amount,Hours 3 Code,Hours 3 Amount,Hours 3 Code,Hours 3 Amount,Hours "
            "3 Code,Hours 3 Amount,Hours 4 Code,Hours 4 Amount,Hours 4 Code,Hours 4 Amount,Hours 4 "
            "Code,Hours 4 Amount,Hours 4 Code,Hours 4 Amount,Reg Earnings,O/T Earnings,Earnings 3 "
            "Code,Earnings 3 Amount,Earnings 3 Code,Earnings 3 Amount,Earnings 3 Code,Earnings 3 "
            "Amount,Earnings 3 Code,Earnings 3 Amount,Earnings 4 Code,Earnings 4 Amount,Earnings 4 "
            "Code,Earnings 4 Amount,Earnings 4 Code,Earnings 4 Amount,Earnings 4 Code,Earnings 4 "
            "Amount,Earnings 5 Code,Earnings 5 Amount,Memo Code,Memo Amount,Repl Ded Code,Repl Ded "
            "Amount,Adjust Ded Code,Adjust Ded Amount",
            "5JU,1,10039,1,,,,,,,22,15.5,,,,,,,,,,,,,,,,,21,124.78,35,8.1,36,0,,,,,,,,,,,,,,,,,,",
            "5 JU , 1, 10842, 1, , , , , , , 22, 6, , , , , , , , , , , , , , , , , 21, 45, 35, 0, 36, 0",
            "5 JU , 1, 10848, 1, , , , , , , 22, 135, , , , , , , , , , , , , , , , , 21, 658.75, 35, 20.7, "
            "36, 0",
        }));

    // Rows shown control by control; only lblOT is captioned.
    all.push_back(
        MakeLayout("SEI", "initSEI", "*.txt",
                   {
                       HideLocationGroup(),
                       Hide("cmdAssEcodes"),
                       Show("lblEarnCode"),
                       ShowControls({"txtRegDE", "txtReg", "lblReg", "txtOTDE", "txtOT", "lblOT"}),
                       Caption("lblOT", "OT"),
                   },
                   {
                       "RUN DATE: 11/13/07                             STORE MANAGER'S BUSINESS SYSTEM       "
                       "              0927            STORE: 1870",
                       "RUN TIME: 13:54                                                                      "
                       "                              PAGE:  1",
                       "",  // an empty line
                       "                                                         PAY PERIOD REPORT",
                       "                                                   FOR PAY PERIOD ENDING 11/15/07",
                       "                                                          NO DAILY DETAIL",
                       "                                                       REPORTED BY EMPLOYEE",
                       "                                                           All EMPLOYEES",
                       "",  // an empty line
                       "                              ------------------ HOURS -----------------  ------- "
                       "MISCELLANEOUS -------            HOURS   HOURS",
                       "  ID#    NAME        PERIOD     REG      OVT      DBL      PRM      VAC   CD    "
                       "HOURS    DOLLARS   PER    BONUS   WORKED   SCHED",
                       "",  // an empty line
                       "  066  Marta   Qui  !PERIOD:   54.65     1.72                                        "
                       "                              56.37   63.50",
                       "",  // an empty line
                       "                   GROSS PAY:   $437.77     PAY RATE:  $7.65   SSN: 900-12-3456",
                       "",  // an empty line
                       "  069  Nadia   Vor  !PERIOD:   50.10     0.03                                        "
                       "                              50.13   53.50",
                   }));

    // Only labels and code boxes are shown; the E/D boxes of these rows stay hidden.
    all.push_back(MakeLayout("dataSIGN", "initdataSIGN", "*.csv",
                             {
                                 HideLocationGroup(),
                                 Hide("cmdAssEcodes"),
                                 Show("lblEarnCode"),
                                 ShowControls({"txtReg", "lblReg", "txtOT"}),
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
                                 Tooltip("txtSales", "Sick"),
                             },
                             {
                                 "Date,Emp No,Name,Branch,Department,Earnings Code,Hours Amount",
                                 "12/22/2007,100050,Dana R Whitcombe,100,11,O,48.25",
                                 "12/22/2007,100050,Dana R Whitcombe,100,11,R,56.25",
                                 "12/22/2007,100050,Dana R Whitcombe,100,11,V,32",
                             }));

    // The name is not quoted, so its comma adds a piece: cut at commas, the line of 10/30/2008 has
    // the date in fourth place, while the next line, with number and name blank, has it in third.
    // Regular hours move from seventh to eighth place in the same way. A blank number means that
    // the employee of the lines above still applies. The total under "Total PM Server:" is the sum
    // of the shifts: 4.17 and 4.60 give 8.77 hours, and 55.25 and 29.15 give 84.40 in tips.
    all.push_back(MakeLayout(
        "Aloha v6.1.1.3", "InitAlohav6113", "*.csv",
        {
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
            "\"1171 - Harbor Lantern Grill Elm St & 3rd Ave Seaton, ME \"",
            "11/12/2008 --   3:08 PM",
            "6.2.14",
            "Labor",
            "10/22/2008 -- 11/04/2008",
            ",,,,Time,Time,Reg.,OT ,Tot ,CC ,Decl ,Emp ,",
            "Emp #,Employee Name,Date,Job,In ,Out,Hrs ,Hrs ,Hrs ,Tips ,Tips ,Tippable Sales ,",
            "*** Emp 1234   Mara Quill    ***,",
            "1234,Quill, Mara,10/30/2008,PM Server,18:05,22:15,4.17,0.00,4.17,55.25,0.00,383.03,",
            " , ,10/27/2008,PM Server,16:54,21:30,4.60,0.00,4.60,29.15,0.00,241.69,",
            " , , , , , , , , , , , ,",
            " , , , , , , , , , , , ,",
            " , , , , , ,------------,------------,------------,------------,------------,------------,",
            " , , , , , , , , , , , ,",
            "Total PM Server:,",
            " , , , , , ,8.77,0.00,8.77,84.40,0.00,624.72,",
        }));

    // The report gives an employee in two sections, hours first and tips later, and "Total
    // SERVER:" and "TTL Emp 1234:" occur in both. The label alone does not say what the figures
    // below it are; the heading passed last does. In the first section they are rate 5.00, regular
    // hours 8.10, overtime rate and hours, total hours and pay, with 5.00 by 8.10 giving 40.50. In
    // the second they are declared tips 40.18 and tippable sales 354.22. Reading the second with
    // the columns of the first would turn tips into a rate.
    all.push_back(MakeLayout(
        "Aloha v6.2", "InitAlohav62", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Hide("cmdKv8"),
            Show("chkBr"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("WaitOT", "W-OT"),
            Row("Tips", "Tips"),
            MinWageRow(),
        },
        {
            "*** Emp 1234   Quill, Mara    ***",
            "               Time   Time    Reg.      Reg.     OT      OT       Tot        Tot",
            "Date            In     Out    Rate      Hrs    Rate     Hrs       Hrs        Pay   Edited",
            "Total SERVER:",
            "                              5.00      8.10    0.00    0.00      8.10      40.50",
            "TTL Emp 1234:",
            "                              5.00      8.10    0.00    0.00      8.10      40.50",
            "                              Edited      Decl                Emp",
            "Date                            By        Tips     Tippable Sales",
            "Total SERVER:",
            "                                           40.18             354.22",
            "TTL Emp 1234:",
            "                                           40.18             354.22",
        }));

    // Here the employee total is not a copy of the job total shown. The server line has 23.79
    // hours at 4, which is 95.16, while the employee line has 58.47 hours and 268.56 in pay. Its
    // rate of 4.59 is rounded: multiplied by the hours it gives 268.38, so the pay cannot be
    // rebuilt from it exactly. The job line is the one whose rate and hours agree. In the employee
    // line the name, itself with a comma, and the SSN come before the figures.
    all.push_back(MakeLayout(
        "Aloha v6.2.12", "InitAlohav6212", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Hide("cmdKv8"),
            Show("chkBr"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("WaitOT", "W-OT"),
            Row("Tips", "Tips"),
            Row("CCTips", "CC-tip"),
            MinWageRow(),
        },
        {
            "*** Emp 1234   Quill, Mara    ***",
            "                     Export  Reg.    Reg.    Reg.    OT  OT  OT  Tot     Tot     CC  Decl ",
            "Emp #    Employee Name   Emp SS# Job Emp Code    Rate    Hrs     Pay     Rate    Hrs     Pay    "
            " Hrs     Pay     Tips    Tips ",
            "Total SERVER:",
            "                     4   23.79   95.16   0   0   0   23.79   95.16   0   298.76",
            "TTL Emp 1234:",
            "    Quill, Mara    000-00-0000         4.59    58.47   268.56  0   0   0   58.47   268.56  0   "
            "449.49",
        }));

    // Takes the same steps as "Aloha v6.2.12", but the report is laid out with tabs. Five lines
    // come before the heading: a store line, the print time, the version, the title and the
    // period. The heading has an Emp Code column between Rate and Hours, and the totals line
    // starts with five tabs where the one of "Aloha v5.3.17" has four. The figures after the tabs
    // are in the same order in both, so the count of leading tabs must not be taken over from one
    // to the other.
    all.push_back(
        MakeLayout("Aloha v6.2.27", "InitAlohav6227", "*.csv",
                   {
                       HideLocationGroup(),
                       Hide("cmdAssEcodes"),
                       Hide("cmdKv8"),
                       Show("chkBr"),
                       Row("Reg", "Reg"),
                       Row("OT", "OT"),
                       Row("WaitOT", "W-OT"),
                       Row("Tips", "Tips"),
                       Row("CCTips", "CC-tip"),
                       MinWageRow(),
                   },
                   {
                       "1-",
                       "09/06/2010 --   2:08 PM",
                       "6.2.27",
                       "Labor Report",
                       "08/23/2010 -- 09/05/2010",
                       "\t\t\t\tReg     Export   Reg     Reg OT      OT      OT  Tot     Tot CC      Decl",
                       "Emp#  Employee Name  EmpSSN  Job Rate    Emp Code    Hours   Pay Rate    Hours   Pay "
                       "Hours   Pay Tips    Tips    ",  // 113 characters, ending with four blanks
                       "***  Tomas  Reyburn  Emp # 2870 ***",
                       "Total Line Cook:",
                       "\t\t\t\t\t10   40.8    400.8   0   0   0   40.8    400.8   0   0",
                       "TTL Emp Tomas Reyburn",
                       "\t\t\t000-00-0000  Line Cook   10  40.8    400.8   0   0   0   40.8    400.8   0   0",
                   }));

    // The sample differs from that of "Aloha v6.2.27" in the version line alone, so the text of
    // the report does not otherwise tell the two apart. The steps do differ: this entry adds a
    // WaitReg row, labelled W-Reg, next to Reg, and sets up CCTips with HiddenRow instead of Row.
    // A change to the shared report form has to be made in both blocks, while a change to the rows
    // belongs to one of them.
    all.push_back(
        MakeLayout("Aloha v6.7.38", "InitAlohav6738", "*.csv",
                   {
                       HideLocationGroup(),
                       Hide("cmdAssEcodes"),
                       Hide("cmdKv8"),
                       Show("chkBr"),
                       Row("Reg", "Reg"),
                       Row("WaitReg", "W-Reg"),
                       Row("OT", "OT"),
                       Row("WaitOT", "W-OT"),
                       Row("Tips", "Tips"),
                       HiddenRow("CCTips", "CC-tip"),
                       MinWageRow(),
                   },
                   {
                       "1-",
                       "09/06/2010 --   2:08 PM",
                       "6.7.38",
                       "Labor Report",
                       "08/23/2010 -- 09/05/2010",
                       "\t\t\t\tReg     Export   Reg     Reg OT      OT      OT  Tot     Tot CC      Decl",
                       "Emp#  Employee Name  EmpSSN  Job Rate    Emp Code    Hours   Pay Rate    Hours   Pay "
                       "Hours   Pay Tips    Tips    ",  // 113 characters, ending with four blanks
                       "***  Tomas  Reyburn  Emp # 2870 ***",
                       "Total Line Cook:",
                       "\t\t\t\t\t10   40.8    400.8   0   0   0   40.8    400.8   0   0",
                       "TTL Emp Tomas Reyburn",
                       "\t\t\t000-00-0000  Line Cook   10  40.8    400.8   0   0   0   40.8    400.8   0   0",
                   }));

    // Returned by value, so the caller owns the entries and may move from them, as LayoutsA does;
    // nothing here keeps a reference to the vector.
    return all;
}

}  // namespace zentio
