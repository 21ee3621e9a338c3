// Setup layouts "Aloha v12.3.34" to "Infotronics AE 1.0.3": the later Aloha reports, the workbook and
// fixed-width exports of the A and B systems. Sample lines that would show a person's name or number, a
// user or a business carry made-up values of the export's form.
#include "systems/layouts_a.h"

namespace zentio {

// Builds a fresh list of setup layouts and returns it by value, so the calls share no state and
// the caller owns the result. Each entry goes through MakeLayout with a display name, an init
// name, one or more file patterns, a list of steps on named form controls, and sample lines of the
// export. Entries do not refer to each other, but within one entry the steps are an ordered list:
// a step that sets a tooltip or text for one box stands after the Row step for that box. The list
// keeps the order of the push_back calls, which is not strictly alphabetical.
std::vector<Layout> LayoutsAAlohaToInfotronics() {
    std::vector<Layout> all;

    // Offers separate rows for waiting time, W-Reg and W-OT, beside the plain Reg and OT rows,
    // plus tips and the minimum wage row. The CCTips row gets its caption although it is hidden,
    // so the caption is already in place if the row is shown later. The sample stops at the
    // report's preamble: the third line carries the version that the layout is named after, and
    // the last gives the pay period, 03/28/2016 to 04/10/2016, which is 14 days with both ends
    // counted. No column headings are given here.
    all.push_back(MakeLayout("Aloha v12.3.34", "initAlohav12334", "*.csv",
                             {
                                 Hide("cmdAssEcodes"),
                                 HideLocationGroup(),
                                 Hide("cmdKv8"),
                                 Hide("chkBr"),
                                 Row("Reg", "Reg"),
                                 Row("WaitReg", "W-Reg"),
                                 Row("OT", "OT"),
                                 Row("WaitOT", "W-OT"),
                                 Row("Tips", "Tips"),
                                 HiddenRow("CCTips", "CC-tip"),
                                 MinWageRow(),
                             },
                             {
                                 "1 - Lakeside Tavern 1488 Shore Drive Dunmore, PA ",
                                 "04/12/2016 --   2:34 PM",
                                 "12.3.34",
                                 "Printed by: JANE MARLOWE",
                                 "Labor",
                                 "03/28/2016 -- 04/10/2016",
                             }));

    // Has only the Reg and OT rows; the waiting, tips and minimum wage rows of the entry above are
    // not named here. The sample shows headings split over two lines, so a column's meaning needs
    // both: "Reg." above "Hrs", then "Tot" above "Hrs" and "Tot" above "Pay". The employee number
    // stands on the line "TTL Emp 103:", while the later line with the name and figures leaves its
    // first field blank, so the number must be carried forward. There 15.26 regular hours plus 0
    // overtime give the total of 15.26, and the comma in 'Quill, Mara' belongs to the name.
    all.push_back(MakeLayout("Aloha v12.3.34a", "initAlohav12334a", "*.csv",
                             {
                                 Hide("cmdAssEcodes"),
                                 HideLocationGroup(),
                                 Hide("cmdKv8"),
                                 Hide("chkBr"),
                                 Row("Reg", "Reg"),
                                 Row("OT", "OT"),
                             },
                             {
                                 "'12 - 12 Dunmore PA 8 Shore Drive  ',,,,,,,",
                                 "12/01/2017 --   9:47 AM,,,,,,,",
                                 "12.3.43,,,,,,,",
                                 "Printed by: Jane Marlowe,,,,,,,",
                                 "Labor Report,,,,,,,",
                                 "11/27/2017 -- 11/30/2017,,,,,,,",
                                 ",,,Export,Reg.,OT ,Tot ,Tot",
                                 "Emp #,Employee Name,Job,Job Code,Hrs ,Hrs ,Hrs ,Pay",
                                 "*** Jobcode Cashier(Retail Spec) ***,,,,,,,",
                                 " , , , , , , ,",
                                 " , , , , , , ,",
                                 " , , , , , , ,",
                                 " , , , , , , ,",
                                 "TTL Emp 103:,,,,,,,",
                                 " , , , , , , ,",
                                 " ,'Quill, Mara', , ,15.26,0,15.26,160.22",
                                 " , , , , , , ,",
                                 " , , , , , , ,",
                                 " , , , , , , ,",
                                 " , , , , , , ,",
                             }));

    // Differs from the 12.3.34 entry in its rows: W-OT is offered, but there is no W-Reg row, so
    // waiting time at the regular rate has no box of its own here. Tips, the hidden CC-tip row and
    // the minimum wage row are the same in both. The sample is again only the preamble, with the
    // title "Labor Report" where the 12.3.34 sample has "Labor", so the title line alone does not
    // identify one version. The period line covers 09/30/2019 to 10/13/2019, again 14 days.
    all.push_back(MakeLayout("Aloha v12.3.57", "initAlohav12357", "*.csv",
                             {
                                 Hide("cmdAssEcodes"),
                                 HideLocationGroup(),
                                 Hide("cmdKv8"),
                                 Hide("chkBr"),
                                 Row("Reg", "Reg"),
                                 Row("OT", "OT"),
                                 Row("WaitOT", "W-OT"),
                                 Row("Tips", "Tips"),
                                 HiddenRow("CCTips", "CC-tip"),
                                 MinWageRow(),
                             },
                             {
                                 "1171 - Harbor Lantern Grill 12 Pier Road Seaton ME ",
                                 "10/15/2019 --  10:08 AM",
                                 "12.3.57",
                                 "Printed by: JANE MARLOWE",
                                 "Labor Report",
                                 "09/30/2019 -- 10/13/2019",
                             }));

    // Two rows are reused for other kinds of pay: the control group named Sales is captioned SICK
    // and the one named Misc is captioned VAC. Code that reads these boxes by control name has to
    // keep that mapping in mind. The sample records have no separators, so a field is known only
    // by its column. Each record is written as two adjacent literals that the compiler joins
    // without adding anything, which makes the eight spaces closing the first piece part of the
    // record; dropping one would shift the columns after it. PadTo is given 400 as the record
    // length, far beyond the written text.
    all.push_back(MakeLayout("ADS Custom", "initADSCustom", "*.txt",
                             {
                                 Hide("cmdAssEcodes"),
                                 HideLocationGroup(),
                                 Hide("cmdKv8"),
                                 Row("Reg", "REG"),
                                 Row("OT", "OT"),
                                 Row("Hol", "HOL"),
                                 Row("Sales", "SICK"),
                                 Row("Misc", "VAC"),
                             },
                             {
                                 PadTo("600815000122502120001328000000000000        "
                                       "0000000000000000000000000H00000000000000000000S000000V000000",
                                       400),
                                 PadTo("600815001329500125004000000788000000        "
                                       "0000000000000000000000000H00000000000000000000S000000V000000",
                                       400),
                                 PadTo("600815001856508802004000000851000000        "
                                       "0000000000000000000000000H00000000000000000000S000000V000000",
                                       400),
                                 PadTo("600815002346504118004000002460000000        "
                                       "0000000000000000000000000H00000000000000000000S000000V000000",
                                       400),
                                 PadTo("600815002452500125004000000997000000        "
                                       "0000000000000000000000000H00000000000000000000S000000V000000",
                                       400),
                                 PadTo("600815002513504118004000001364000000        "
                                       "0000000000000000000000000H00000000000000000000S000000V000000",
                                       400),
                             }));

    // The row captions are the report's own type codes, so the OT row reads OTW, for weekly
    // overtime, and the Sales row reads SAL, for salary. The legend in the sample also lists OTD
    // and MSC, for which this layout names no row. One employee takes more than one line: the
    // first has name, number, department, job, type, hours, rate and total, and the masked number
    // follows alone on the next. The figures can be checked: 55.9500 hours at 7.250 make 405.6375,
    // printed as 405.64. The period runs across the year end, from Dec 19, 2011 to Jan 1, 2012.
    all.push_back(MakeLayout("Dairy Queen", "initDQ", "*.txt",
                             {
                                 HideLocationGroup(),
                                 Hide("cmdAssEcodes"),
                                 Row("Reg", "REG"),
                                 Row("OT", "OTW"),
                                 Row("Sales", "SAL"),
                             },
                             {
                                 "",
                                 "MAPLE GROVE DQ #4107                                                       "
                                 "                                                PAGE:   1",
                                 "REPORT DATE: 01/02/2012                                                    "
                                 "                                 REPORT TIME: 20:29:06.84",
                                 "---------------------------------------------------------------------------"
                                 "---------------------------------------------------------",
                                 "                           Payroll Summary Report for the period from Mon "
                                 "Dec 19, 2011 to Sun Jan 1, 2012",
                                 "REG regular   OTW ovt-week   OTD ovt-day   MSC misc pay   SAL salary",
                                 "Employee                      #        Alt # Department      Job           "
                                 "    Tips   Pool Type Hours      Rate            Total  ",
                                 "",
                                 "---------------------------------------------------------------------------"
                                 "---------------------------------------------------------",
                                 "QUILL, MARA                   4321           CREW            GRILL         "
                                 "                REG  55.9500   7.250           405.64",
                                 "                              ###-##-####    ",
                                 "",
                                 "REYBURN, TOMAS                1234           CREW            CASH          "
                                 "                REG  30.9333   7.250           224.27",
                                 "                              ###-##-####    ",
                                 "",
                             }));

    all.push_back(MakeLayout(
        "Generations", "InitGenerations", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Caption("chkDept", "Use Payroll Item Name"),
            Show("chkDept"),
        },
        {
            "AgencyID,AgencyName,SSN,Payroll ID,Last Name,First Name,Start Date,Start Time,EndDate,End "
            "Time,Total Units,RateofPay,Payroll Item Name,AmountToPay,Pay Code,Pay Type,Class,",
            "E751, Brightside Home Care,,3, Quill, Mara, 06/01/2008, 02:00 PM, 06/01/2008, 10:00 PM,8,14, "
            "CNA WK,112,95, REG, ,",
            "E751, Brightside Home Care,,7, Reyburn, Tomas, 06/01/2008, 02:30 PM, 06/01/2008, 09:00 "
            "PM,6.5,14, CNA WK,91,95, REG, ,",
        }));

    // Takes the same export as the Generations entry, down to identical sample lines, so the
    // file's content cannot tell the two apart; only the display name and the init name do. The
    // difference in setup is that chkDept is neither captioned nor shown here. A change in the
    // export's columns therefore has to be made in both entries. The heading names 17 columns and
    // ends with a comma, as the data lines do, so a plain split yields an empty eighteenth field.
    // The SSN column is empty in the sample, which leaves the payroll ID, 3 or 7, as the
    // employee's number.
    all.push_back(MakeLayout(
        "Generations (xRef)", "initGenerationsXREF", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
        },
        {
            "AgencyID,AgencyName,SSN,Payroll ID,Last Name,First Name,Start Date,Start Time,EndDate,End "
            "Time,Total Units,RateofPay,Payroll Item Name,AmountToPay,Pay Code,Pay Type,Class,",
            "E751, Brightside Home Care,,3, Quill, Mara, 06/01/2008, 02:00 PM, 06/01/2008, 10:00 PM,8,14, "
            "CNA WK,112,95, REG, ,",
            "E751, Brightside Home Care,,7, Reyburn, Tomas, 06/01/2008, 02:30 PM, 06/01/2008, 09:00 "
            "PM,6.5,14, CNA WK,91,95, REG, ,",
        }));

    // Only hides controls and names no pay rows. Each sample record is built from three adjacent
    // literals, and the comma after the third is what ends the record: without it the compiler
    // would join both employees into one line and report no error. Names are padded, not
    // delimited, so "Quill" with five spaces and "Reyburn" with three both put the first name ten
    // columns after the last name begins. The runs of spaces are therefore data and must keep
    // their length when the lines are edited. The nine-digit number stands at the far end of the
    // record.
    all.push_back(MakeLayout("Gradience", "initGradience", "*.txt",
                             {
                                 HideLocationGroup(),
                                 Hide("cmdAssEcodes"),
                             },
                             {
                                 "  1034           Quill     Mara                   E S            15.03     "
                                 "                1                                                          "
                                 "                                                      900112233",
                                 "  1036           Reyburn   Tomas                  E R            40.00     "
                                 "                1                                                          "
                                 "                                                      900445566",
                             }));

    // The pattern is *.csv, yet the sample lines hold no commas, so splitting at commas would
    // return the whole line as one field. Splitting at spaces does not work cleanly either,
    // because each date comes with a time, as in "2010-07-11 00:00:00.000", and would fall into
    // two pieces. The pay code is cut to six characters, as in OVERTI and CAFESL, and has to be
    // matched in that form. Zero is printed as .000000 without a leading digit. The CAFESL line
    // shows that the first figure can be zero while the second, 380.77000, still carries a value.
    all.push_back(MakeLayout("Great Plains", "initGreatPlains", "*.csv",
                             {
                                 HideLocationGroup(),
                                 Hide("cmdAssEcodes"),
                             },
                             {
                                 "900112233       HOURLY  2010-07-11 00:00:00.000 2010-07-24 00:00:00.000 "
                                 "18.730000   19.05000    .000000 .000000 RDMETT  TOWERP  VT  VT  INSTRU ",
                                 "900445566       OVERTI  2010-07-11 00:00:00.000 2010-07-24 00:00:00.000 "
                                 "1.050000    24.54000    .000000 .000000 RDMETT  TOWERP  VT  VT  INSTRU ",
                                 "900778899       HOURLY  2010-07-11 00:00:00.000 2010-07-24 00:00:00.000 "
                                 "1.470000    15.45000    .000000 .000000 LOG     TOWERP  VT  VT  INSTRU ",
                                 "900223344       CAFESL  2010-07-11 00:00:00.000 2010-07-24 00:00:00.000 "
                                 ".000000 380.77000   .000000 .000000 MKT     MKTCOD  VT  VT  CLERIC ",
                             }));

    // The mask is set after the hiding; it is still the first sample line.
    all.push_back(
        MakeLayout("Akken", "InitAkken", "*.csv",
                   {
                       Hide("cmdAssEcodes"),
                       HideLocationGroup(),
                       Hide("cmdKv8"),
                       Row("Reg", "Reg"),
                       Row("OT", "OT"),
                       Row("Dbl", "PTO"),
                       Tooltip("txtDbl", "Enter the Earning Code for PTO Hours"),
                       Row("Hol", "Hol"),
                       Row("Misc", "Other"),
                       Tooltip("txtMisc", "Enter the Earning Code for Other Expenses"),
                   },
                   {
                       "Employee ID Payroll Provider ID First Name Middle Name  Last Name Week Ending D Rate "
                       "Type Total Hours Rate Assignment Number Customer # Assign city  Assign State",
                   }));

    // Leaves the location group shown; the department break-out button serves the 018 cross-reference.
    all.push_back(MakeLayout(
        "Aloha v6", "InitAlohav6", "*.txt;*.f3x;*.m2t;extpay*;*.I11;*.K11;*.N11",
        {
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Dbl", "Vac"),
            Tooltip("txtDbl", "Enter the Earning Code for Vacation Hours"),
            Row("Tips", "Tips"),
            Row("Sales", "Sales"),
            Tooltip("txtSales", "Enter the Earning Code for Sales"),
            Row("Misc", "Misc"),
            Tooltip("txtMisc", "Enter the Earning Code for Misc/Bonus"),
            Row("Abs", "Sick"),
            Tooltip("txtAbs", "Enter the Earning Code for Sick Time"),
            Text("txtAbs", "S"),
            Row("Disb", "016 D"),
            Tooltip("lblDisb", "DoubleTime or Bereavement"),
            Tooltip("txtDisb", "Enter the Earning Code for DoubleTime or Bereavement"),
            Row("Hol", "Hol"),
            Row("AdjH", "AdjH"),
            Row("AdjD", "Adj$"),
            Row("WaitReg", "W-Reg"),
            Row("WaitOT", "W-OT"),
            Row("CCTips", "CC-tip"),
            Row("e15", "PTO"),
            MinWageRow(),
            Show("chkBr"),
            Caption("chkBr", "Use 018 xRef?"),
            Show("cmdTM"),
            Caption("cmdTM", "Department Breakout"),
            DeptTitle("Customize Aloha"),
            Hide("cmdAssEcodes"),
        },
        {
            "A0017EN00201z                                                                  6",
            PadTo("B0030005660041008MO07060110077500 0120000300 z", 80),
            PadTo("B0030971080041008MO07350110080000 0120000670 z", 80),
            PadTo("B0030975670041008MO07210110080000 0120000607 020 T0001400 028192 0005160 z", 80),
            PadTo("B0030975670041029195 0000400 z", 80),
            PadTo("C03000000151391 03100000001636 03600000618575 z", 80),
        }));

    // The mask is set after the rows; it is still the first sample line.
    all.push_back(MakeLayout(
        "Aloha Labor Scheduler (5.3.19)", "InitAlohaLaborSched", "*.csv",
        {
            Hide("cmdAssEcodes"),
            HideLocationGroup(),
            Show("lblEarnCode"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Tips", "Tips"),
        },
        {
            "0,1 - The Brass Lantern Pub 119 Canal Street  ,,,,,,,,,,,,",
            "0,06/26/2008 --  10:08 AM,,,,,,,,,,,,",
            "0,5.3.19,,,,,,,,,,,,",
            "0,BRASS LANTERN PUB GREENVILLE PAYROLL,,,,,,,,,,,,",
            "0,06/19/2008 -- 06/25/2008,,,,,,,,,,,,",
            "0,,,,,,Time,Time,Reg.,Reg.,OT ,Tot ,Decl ,",
            "0,Emp #,Employee Name,Emp SS#,Date,Job,In ,Out,Rate,Hrs ,Hrs ,Hrs ,Tips ,",
            "0,*** Emp 3613   Mara, Quill    ***,,,,,,,,,,,",
            "0,3613,\"Quill, Mara\",900-12-3456,6/24/2008,Bartender,9:57,17:14,2.65,7.28,0,7.28,40,",
            "0, , , ,6/23/2008,Bartender,9:54,16:11,2.65,6.28,0,6.28,25,",
            "0, , , ,6/19/2008,Bartender,20:48,2:51,2.65,6.05,0,6.05,110,",
            "0, , , ,6/19/2008,Bartender,10:11,17:10,2.65,6.98,0,6.98,65,",
            "0, , , , , , , , , , , , ,",
            "0, , , , , , , , , , , , ,",
            "0, , , , , , , ,------------,------------,------------,------------,------------,",
            "0, , , , , , , , , , , , ,",
            "0,Total Bartender:,,,,,,,,,,,,",
            "0, , , , , , , ,2.65,26.59,0,26.59,240,",
            "0, , , , , , , , , , , , ,",
            "0, , , , , , , , , , , , ,",
            "0, , , , , , , , , , , , ,",
            "0, , , , , , , ,------------,------------,------------,------------,------------,",
            "0, , , , , , , , , , , , ,",
            "0,TTL Emp 3613:,,,,,,,,,,,,",
            "0, , , , , , , , , , , , ,",
            "0, , ,900-12-3456, ,Bartender, , ,2.65,26.59,0,26.59,240,",
            "0, ,,,,,,,,,,,,",
            "0, , , , , , , , , , , , ,",
            "0, , , , , , , , , , , , ,",
        }));

    // The mask is set after the rows; it is still the first sample line.
    all.push_back(MakeLayout(
        "Aloha WGL", "InitAlohaWGL", "*.csv",
        {
            Hide("cmdAssEcodes"),
            HideLocationGroup(),
            Show("lblEarnCode"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("e15", "Reg-Wait"),
            Row("e16", "OT-Wait"),
            Row("Tips", "Tips"),
            MinWageRow(),
        },
        {
            "6719 - Ember Grill 15 Oak Avenue Troy, NY ",
            "03/29/2012 --  11:53 AM",
            "5.3.45",
            "Labor",
            "03/07/2012 -- 03/20/2012",
            "                                                                            Time               "
            "Time               Reg.               Reg.               OT                 OT                 "
            "Tot                Tot                Decl               Emp                ",
            "Emp #              Employee Name      Date               Job                In                 "
            "Out                Rate               Hrs                Rate               Hrs                "
            "Hrs                Pay                Tips               Tippable Sales     ",
            "*** Emp 9485   Quill, Maria    *** ",
            "9485               Maria, Quill     03/18/2012         HOST               7:58               "
            "14:03              3.00               6.08               0.00               0.00               "
            "6.08               18.24              0.00               0.00               ",
            "                                      03/11/2012         HOST               8:05               "
            "14:06              3.00               6.02               0.00               0.00               "
            "6.02               18.06              0.00               0.00               ",
            "                                                                                                "
            "                  ------------       ------------       ------------       ------------       "
            "------------       ------------       ------------       ------------       ",
            "Total HOST: ",
            "                                                                                                "
            "                  3.00               42.25              0.00               0.00               "
            "42.25              126.75             0.00               0.00               ",
        }));

    // The captions V, D and 11 are codes that also occur in the file's "Hours 3 Code" and
    // "Earnings 3 Code" columns. A code in the hours column belongs to the amount right after it,
    // D with 24 for file number 7554, and one in the earnings column does the same, 11 with 665.38
    // for 2272. Regular earnings come without a code in a column of their own. One employee may
    // have several lines: 371 has 693.27 regular on one, then 277.31 regular and 415.96 under V on
    // the next. The rows jump from e25 to e29, so the numbering must not be treated as continuous.
    all.push_back(MakeLayout(
        "Ampay", "initAmpay", "*.csv",
        {
            HideLocationGroup(), Hide("cmdAssEcodes"), Show("chkDept"),     Caption("chkDept", "Dept/Div/Br"),
            Row("Reg", "Reg"),   Row("OT", "OT"),      Row("e15", "V"),     Row("e16", "D"),
            Row("e17", "B"),     Row("e18", "H"),      Row("e19", "J"),     Row("e20", "L"),
            Row("e21", "M"),     Row("e22", "R"),      Row("e23", "11"),    Row("e24", "12"),
            Row("e25", "AD"),    Row("e29", "Ded-E"),  Row("e30", "Ded-M"), Row("e31", "Ded-B"),
        },
        {
            "Co Code,Batch ID,File #,Temp Rate,Reg Hours,O/T Rate,O/T Hours,Hours 3 Code,Hours 3 "
            "Amount,Earnings 3 Code,Earnings 3 Amount,Reg Earnings,Adjust ded code ,Adjust ded amount,Temp "
            "Dept",
            "p6d,epip6d15,371,,,,,,,,,693.27,,,150165",
            "p6d,epip6d15,371,,,,,,,V,415.96,277.31,,,150165",
            "p6d,epip6d15,2272,7.25,,,,,,11,665.38,,,,150121",
            "p6d,epip6d15,7554,9,,,,D,24,,,,,,150135",
        }));

    // Names no pay rows and hides just the location group and the earning-code button. The figures
    // in the sample run together, as in "1000000.0000080.00", where two decimal points follow each
    // other without a gap, so the values can be cut only at fixed columns. The employee number
    // 000749 has leading zeros, which are lost if it is read as a number and written back. The
    // first and third lines are identical, which shows that a repeated line is normal input here
    // and that the text of a line cannot serve as a unique key.
    all.push_back(MakeLayout(
        "Vivuder Ozud", "initArchaicBeef", "*.txt",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
        },
        {
            "000749                           2000             E 1000000.0000080.00          000000.00",
            "000749                           2000             E 2000000.0000014.45          000000.00",
            "000749                           2000             E 1000000.0000080.00          000000.00",
        }));

    // The export has no heading line, so its 13 fields are known only by position. The name is
    // enclosed in doubled apostrophes and contains a comma, so a plain split at commas gives 14
    // pieces and moves the later fields by one. The ninth field is the sum of the eleventh and
    // twelfth: 33.17 plus 175.81 makes 208.98 in the last line, and 5.29 plus 59.71 makes 65 in
    // the third. Adding up all three would count the same money twice. Whole amounts come without
    // decimals, as 8 or 65.
    all.push_back(MakeLayout(
        "Aspect", "initAspect", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Tips", "Tips"),
        },
        {
            "07/04/2010,172,''Quill, Mara'',1,Cashier,8,29.42,0,0,220.34,0,0,217",
            "07/04/2010,3583,''Reyburn, Tomas'',1,Bartender,3.65,5.98,0,43.65,0,43.65,0,0",
            "07/04/2010,5626,''Ostrander, Lena'',1,Server,3.65,8.77,0,65,624.54,5.29,59.71,586",
            "07/04/2010,2971,''Whitcombe, Dana'',1,Server,3.65,25.85,0,208.98,2095.88,33.17,175.81,1965",
        }));

    // Gives PadTo 220 as the record length, since the written text ends at the last figure.
    // Numbers are aligned to the right, so 444 has one more leading space than 1234, and 7.00 one
    // more than 20.25; the employee number needs trimming before it is compared. An employee gets
    // a line for each code: 5678 appears with E02 and 10.50, then with E03 and 32.75. The two
    // lines belong together, 43.25 in all, and neither replaces the other. The codes are in the
    // file itself, and the layout names no pay rows.
    all.push_back(
        MakeLayout("Quillon", "initQuillon", "*.dat",
                   {
                       HideLocationGroup(),
                       Hide("cmdAssEcodes"),
                   },
                   {
                       PadTo("  1234                            400             E02     0.00   20.25", 220),
                       PadTo("  5678                            300             E02     0.00   10.50", 220),
                       PadTo("  5678                            300             E03     0.00   32.75", 220),
                       PadTo("   444                            100             E11     0.00    7.00", 220),
                   }));

    // Rows shown control by control: their captions and tooltips stay as they are.
    all.push_back(MakeLayout(
        "B2W", "initB2W", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            ShowControls({"txtRegDE", "txtReg", "lblReg", "txtOTDE", "txtOT", "lblOT", "txtDblDE", "txtDbl",
                          "lblDbl"}),
        },
        {
            "Field Log ID,Work Start Date,Work Start Time,Work Stop Date,Work Stop Time,Employee ID,Employee "
            "First Name,Employee Last Name,Employee Nickname,Labor Type ID,Labor Type Name,Alternate Labor "
            "Type ID,Start Time,Stop Time,Work Hours,Notes,Job Number,Tracking ID,Account ID,Regular "
            "Hours,Overtime Hours,Double Time Hours,Total Hours,Overhead Dollars,Labor Rate Class ID,Labor "
            "Rate Class Name,Day of the Week,T&M Alternate Labor Type ID",
        }));

    // Keeps the earning-code button; shows the Reg and OT boxes without their labels.
    all.push_back(MakeLayout(
        "BGS", "initBGS", "*.csv",
        {
            HideLocationGroup(),
            Show("cmdAssEcodes"),
            ShowControls({"txtRegDE", "txtReg", "txtOTDE", "txtOT"}),
        },
        {
            "1 - Burger Barn Lakeview Plaza at North Shore Dunmore, PA ",
            "03/10/2014 --   3:28 PM",
            "6.7.38",
            "Payroll",
            "02/24/2014 -- 03/09/2014",
            "'','','','','Export','Reg.','Reg.','Reg.','OT ','OT ','OT ','Tot ','Tot ','CC ','Decl ',",
            "'Emp #','Employee Name','Emp SS#','Job','Job Code','Rate','Hrs ','Pay ','Rate ','Hrs ','Pay "
            "','Hrs ','Pay ','Tips ','Tips ',",
            "*** Emp 1234   Mara Quill    ***,",
            "' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',",
            "' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',",
            "' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',",
            "' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',",
            "Total Burg Star:,",
            "' ',' ',' ',' ',' "
            "','8.00','13.32','106.56','0.00','0.00','0.00','13.32','106.56','0.00','0.00',",
        }));

    // Hides the general Tips row and spreads tips over rows e15 to e24 instead, one for each
    // source. These follow the order of the export's columns from Auto Grat to Other Tips and then
    // Declared Tips; the two total columns in between, Total Tender Tips and Total Tips, have no
    // row. The sample ends with a total line per employee that repeats the shifts above it: 3.56
    // and 2.35 hours make 5.91, and 29.37 and 19.39 make 48.76. Counting that line as another
    // shift would double the hours. It can be recognised by its missing employee ID and the word
    // Total after the name.
    all.push_back(
        MakeLayout("Breadcrumb", "initBreadcrumb", "*.csv",
                   {
                       HideLocationGroup(),         Hide("cmdAssEcodes"),
                       Row("Reg", "Reg"),           Row("OT", "OT"),
                       HiddenRow("Dbl", "Dbl"),     HiddenRow("Tips", "Tips"),
                       HiddenRow("Sales", "Sales"), HiddenRow("Hol", "Hol"),
                       HiddenRow("Misc", "Misc"),   HiddenRow("Disb", "Disb"),
                       Row("e15", "AutoGr"),        Row("e16", "Cash"),
                       Row("e17", "CCtips"),        Row("e18", "Online"),
                       Row("e19", "Vouchr"),        Row("e20", "Gift"),
                       Row("e21", "House"),         Row("e22", "Event"),
                       Row("e23", "Other"),         Row("e24", "Decl"),
                   },
                   {
                       "Employee ID Last Name   First Name  Role    Date    ShiftStart  ShiftEnd    Reg Hrs "
                       "1.5x Hrs    PayPerHour  Blended Pay/Hr  Total Pay   Net Sales   Net Sales/Hr    Auto "
                       "Grat   Cash Tips   Credit Tips Online Order Tips   Voucher Tips    Gift Card Tips  "
                       "House Account Tips  Event Tips  Other Tips  Total Tender Tips   Total Tips  Declared "
                       "Tips   Cash Sales  Card Sales  Online Order Sales  Voucher Sales   Gift Card Sales "
                       "House Account Sales Event Sales Other Sales Total Tender Sales",
                       "12841124  Quill  Mara  Employee                                                      "
                       "             10/3/2015 10/3/2015 16:31 10/3/2015 20:05 3.56 0 8.25 8.25 29.37 0 0 0 "
                       "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
                       "12841124  Quill  Mara  Employee                                                      "
                       "             10/4/2015 10/4/2015 17:05 10/4/2015 19:26 2.35 0 8.25 8.25 19.39 0 0 0 "
                       "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
                       "                    Quill Mara Total                                         5.91  0 "
                       " 48.76  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0",
                   }));

    // Uses the single Tips row, where the Breadcrumb entry above splits tips by source in rows e15
    // to e24; no such rows are named here. The export is different too: it has no date or shift
    // columns, and its figures stand under the heading "Employee Totals". The column names come
    // only on the fifth line, after the title, the period, a line of bare commas and that heading,
    // so the first line cannot be used as a column heading. The period is written with dashes and
    // the word "to", 09-03-2018 to 09-09-2018, and covers seven days.
    all.push_back(
        MakeLayout("Breadcrumb v2.18.1", "initBreadcrumbV2181", "*.csv",
                   {
                       HideLocationGroup(),
                       Hide("cmdAssEcodes"),
                       Row("Reg", "Reg"),
                       Row("OT", "OT"),
                       HiddenRow("Dbl", "Dbl"),
                       Row("Tips", "Tips"),
                       HiddenRow("Sales", "Sales"),
                       HiddenRow("Hol", "Hol"),
                       HiddenRow("Misc", "Misc"),
                       HiddenRow("Disb", "Disb"),
                   },
                   {
                       "Labor Report - Olive Pit,,,,,,,,,,,,,,",
                       "09-03-2018 to 09-09-2018,,,,,,,,,,,,,,",
                       ",,,,,,,,,,,,,,",
                       "Employee Totals,,,,,,,,,,,,,,",
                       "Employee ID,Last Name,First Name,Role,Reg Hrs,1.5x Hrs,PayPerHour,Total Pay,Net "
                       "Sales,Auto Grat,Cash Tips,Credit Tips,Tender Tips,Total Tips,Declared Tips",
                   }));

    all.push_back(
        MakeLayout("Brioso", "initBrioso", "*.prn",
                   {
                       HideLocationGroup(),
                       Hide("cmdAssEcodes"),
                       Row("Reg", "Reg"),
                       Row("OT", "OT-day"),
                       Row("Dbl", "OT-wk"),
                       Row("Tips", "Tips"),
                       Row("Sales", "ShiftDiff"),
                       Row("Hol", "Hol"),
                       Row("Misc", "Misc"),
                       Row("Disb", "PrevPer"),
                       Row("e15", "OT-day2"),
                       Row("e17", "OT-wk2"),
                       Row("e19", "OT-7th"),
                       Row("e21", "OT-7th2"),
                   },
                   {
                       "00565, 0,''Quill, Mara'','''','''', 58.3000, 0.0000, 0.0000, 125.34, 428.00, 0.00, "
                       "157.95,''H'', 27.76, 0.0000, 0.0000, 0.0000, 0.00, 0.00, 0.00, 0.00",
                       "00565, 1, 003, 002, 1, 58.3000,2.150,125.34, 428.00",
                       "00565, 2, 003, 002,''10/04/10'','' 3:50p'','' 8:18p'',1",
                       "00565, 2, 003, 002,''10/05/10'','' 9:56a'',''12:57p'',1",
                       "00565, 2, 003, 002,''10/06/10'',''10:31a'','' 3:00p'',3,1,7",
                   }));

    // Rows shown control by control; rows 15 and 16 are captioned but keep their tooltips.
    all.push_back(MakeLayout(
        "CTuit Radar", "InitCTuitRadar", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Hide("cmdKv8"),
            Hide("chkBr"),
            ShowControls({"lblReg", "txtRegDE", "txtReg", "lblOT", "txtOTDE", "txtOT", "lblDbl", "txtDblDE",
                          "txtDbl", "lblTips", "txtTipsDE", "txtTips"}),
            Caption("lbl15", "Break"),
            Caption("lbl16", "Split"),
            ShowControls({"lbl15", "lbl16", "txt15DE", "txt16DE", "txt15", "txt16"}),
        },
        {
            "EMP FIRST,EMP LAST,ALOHA ID,PE ID,COMPANY NUM,DEPT CODE,DEPT NAME,PERIOD BEGIN,PERIOD END,REG "
            "HRS,OT HRS,DT HRS,PAY RATE,REG PAY,OT PAY,DT PAY,TOTAL PAY,DECL TIPS,MEAL BREAK PENALTY,SPLIT "
            "PAY",
            "Mara,Quill,305,0,9,180,Busser,4/20/2015,5/3/2015,36.75,0,0,9,330.75,0,0,330.75,0.24,0,0",
        }));

    // Names no pay rows and hides the lblOver and lblEarnCode labels as well, since the pay code
    // arrives in the file next to its hours: E01 with 32.00 in the sample. Each line has one code
    // and one number of hours. The dates are eight digits without separators, month first, so
    // 10092017 to 10152017 means October 9 to 15, 2017. They are best kept as text, because a
    // month before October starts with a zero that is lost when the value is read as a number.
    all.push_back(MakeLayout("Infor Factory", "initInforF", "*.csv",
                             {
                                 Hide("cmdAssEcodes"),
                                 HideLocationGroup(),
                                 Hide("cmdKv8"),
                                 Hide("lblOver"),
                                 Hide("lblEarnCode"),
                             },
                             {
                                 "Emp#,Pay Period Start,Pay Period End,Hours Code,Hours",
                                 "189,10092017,10152017,E01,32.00",
                             }));

    // Four groups hold something other than their control name says: Tips is captioned Vac, Sales
    // is Sal, Misc is Jur and Disb is Ber. The order of the rows is not the order of the columns
    // either: Hol is the third row but the fifth amount in the file, after Vac and Sal, so values
    // must be matched by column and not by counting rows. The name stands in double quotes because
    // it contains a comma, and the backslashes belong to the C++ literal, not to the file. JUR is
    // printed with four decimals, the other amounts with two.
    all.push_back(MakeLayout(
        "Infotronics AE 1.0.3", "initInfotronicsAEv103", "*.csv",
        {
            Hide("cmdAssEcodes"),
            HideLocationGroup(),
            Hide("cmdKv8"),
            Hide("lblOver"),
            Show("lblEarnCode"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Hol", "Hol"),
            Row("Tips", "Vac"),
            Row("Sales", "Sal"),
            Row("Misc", "Jur"),
            Row("Disb", "Ber"),
        },
        {
            "\"Emp Name\",\"Regular\",\"Overtime\",\"Vac\",\"Sal\",\"HOL\",\"JUR\",\"Ber\",\"SSN\"",
            "\"Quill, Mara\",9.03,0.00,0.00,0.00,0.00,0.0000,0.00,900-12-3456",
            "\"Reyburn, Tomas\",76.80,0.00,0.00,0.00,0.00,0.0000,0.00,900-45-6789",
        }));

    // Returning the local vector by name lets the compiler build it in the caller's place or move
    // it, so the layouts are not copied one by one here. A new layout has to be added before this
    // line, at the position where it should appear in the list.
    return all;
}

}  // namespace zentio
