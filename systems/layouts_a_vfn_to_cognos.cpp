// Setup layouts "VFN" to "IBM Cognos v10.2" (and the rows of "Tarrow-Fenmire", whose entry adds its own
// mask and sample lines around them). Sample lines that would show a person's name or number or a business
// carry made-up values of the export's form.
#include "systems/layouts_a.h"

namespace zentio {

namespace layout_steps {

// Builds the flat step list for this one layout apart from LayoutsAVfnToCognos, because it hands
// back steps and not a finished Layout. Row keys and codes have no numeric or alphabetical link:
// e29 carries BO while e24 carries DD, and the e keys are listed out of order. When a code is
// added, look up its key in the list first, since e20 to e23 and e35 are the only gaps between e15
// and e42.
std::vector<LayoutStep> InitTarrowFenmire() {
    std::vector<LayoutStep> steps;
    // The list type is spelled out so that each helper's result becomes a StepGroup, whatever type
    // would otherwise be deduced from the braces. The braced elements are const and g is a copy,
    // so the loop changes nothing in the list. Groups go to Add from first to last, which makes
    // the order written here the order in which their steps are collected: the hiding steps come
    // ahead of the rows.
    for (StepGroup g : std::initializer_list<StepGroup>{
             HideLocationGroup(), Hide("cmdAssEcodes"), Row("Reg", "RG"),   Row("OT", "OT"),
             Row("Dbl", "F"),     Row("Tips", "FI"),    Row("Sales", "SA"), Row("Hol", "S NE"),
             Row("Misc", "SD"),   Row("Disb", "SI"),    Row("e15", "EA"),   Row("e16", "EC"),
             Row("e17", "EO"),    Row("e18", "ET"),     Row("e19", "MC"),   Row("e29", "BO"),
             Row("e30", "VS"),    Row("e31", "JD"),     Row("e32", "HD"),   Row("e33", "DF"),
             Row("e34", "DP"),    Row("AdjH", "AA"),    Row("AdjD", "AP"),  Row("WaitReg", "AR"),
             Row("WaitOT", "AU"), Row("e24", "DD"),     Row("e25", "DI"),   Row("e26", "DS"),
             Row("e27", "DT"),    Row("e28", "DU"),     Row("e38", "FM"),   Row("e39", "LA"),
             Row("e40", "ML"),    Row("e41", "OP"),     Row("e42", "TD"),   Row("e36", "VH"),
             Row("e37", "XX"),
         })
        Add(steps, g.steps);
    return steps;
}

}  // namespace layout_steps

// Builds the whole list afresh on each call and shares no state between calls. Each MakeLayout
// call takes, in order, the layout name, the init name, the file mask, the step groups and the
// sample lines. In a sample, a comma between string literals starts a new line, while literals
// with no comma between them join into one, so a lost or added comma silently changes the number
// of lines. Init names are not uniform in case (initVFN, InitYellowDog, Inithooters), so copy them
// exactly when referring to one.
std::vector<Layout> LayoutsAVfnToCognos() {
    std::vector<Layout> all;

    // Each printed line is cut into six literals that join into one long line, so only the sixth
    // ends in a comma. The column of the grant total is 26 characters wide between its bars and
    // the others are 20, so offsets can't be found by multiplying a fixed width. In the data line
    // CTO is 11.5, holiday 7.5 and other 0, the three values that the Tips, Hol and Sales rows are
    // captioned for. The 56.00 appears twice, as the grant total and again under CIS, so adding
    // all the columns would count it double.
    all.push_back(
        MakeLayout("VFN", "initVFN", "*.txt",
                   {
                       HideLocationGroup(),
                       Hide("cmdAssEcodes"),
                       Hide("lblOver"),
                       Hide("chkPayRate"),
                       Row("Reg", "Reg"),
                       Row("Tips", "CTO"),
                       Row("Sales", "Other"),
                       Row("Hol", "Hol"),
                   },
                   {
                       "-------------------------------------------------------------------------------------"
                       "-------------------------------------------------------------------------------------"
                       "-------------------------------------------------------------------------------------"
                       "-------------------------------------------------------------------------------------"
                       "-------------------------------------------------------------------------------------"
                       "-----------------------------------------------------------------",
                       "|       EmpID        |      Employee      |      SumOfCTO      |    SumOfHoliday    "
                       "|     SumOfOther     |      Total Of Grant      |       ACCESS       |       ADMIN   "
                       "     |       AUTISM       |        CIS         |     CSHN-ADMIN     |    CSHN-SIG 11 "
                       "    |      DOE SPDG      |      DOE-BEST      |      DOE-IDEA      |       F2FHIC    "
                       "   |       LAUNCH       |     MEDI-MATCH     |     NAVIGATION     |        PTI       "
                       "  |        SMC         |        VFT         |        VICC        |",
                       "-------------------------------------------------------------------------------------"
                       "-------------------------------------------------------------------------------------"
                       "-------------------------------------------------------------------------------------"
                       "-------------------------------------------------------------------------------------"
                       "-------------------------------------------------------------------------------------"
                       "-----------------------------------------------------------------",
                       "|                115 | Quill, Mara        |               11.5 |                7.5 "
                       "|                  0 |                    56.00 |                    |               "
                       "     |                    |              56.00 |                    |                "
                       "    |                    |                    |                    |                 "
                       "   |                    |                    |                    |                  "
                       "  |                    |                    |                    |",
                       "-------------------------------------------------------------------------------------"
                       "-------------------------------------------------------------------------------------"
                       "-------------------------------------------------------------------------------------"
                       "-------------------------------------------------------------------------------------"
                       "-------------------------------------------------------------------------------------"
                       "-----------------------------------------------------------------",
                   }));

    // The heading has twelve columns and holds the pair Other Code and Other Amount twice, so a
    // lookup by heading text alone finds two matches. In the data line the first pair is empty and
    // the second holds 3000 and 8, after group and department 200. The run of commas after 39.33
    // stands for empty fields and must keep its length, or the later values slide under the wrong
    // headings.
    all.push_back(MakeLayout("WASP", "initWASP", "*.csv",
                             {
                                 HideLocationGroup(),
                                 Hide("cmdAssEcodes"),
                                 Hide("lblOver"),
                                 Hide("chkPayRate"),
                                 Row("Reg", "Reg"),
                                 Row("OT", "OT"),
                             },
                             {
                                 "CO Code,Emp Id,Reg Hours,Reg PayCode,O/T Hours,O/T PayCode,Other "
                                 "Code,Other Amount,Group,Dept,Other Code,Other Amount",
                                 "O1002,86,39.33,,,,,,Hourly Day South,200,3000,8",
                             }));

    // The name in the data line has an unquoted comma, so it fills both the Team Member and the
    // Name column. Quoting it or dropping the comma would move each later field one place to the
    // left. With the split kept, field 10 is 19 regular hours, field 13 is the $7.25 rate and
    // field 16 the total pay: 19 x 7.25 = 137.75. Bonus Pay and Total Tips are the columns that
    // the Misc and Tips rows are captioned after.
    all.push_back(
        MakeLayout("Wizardline", "initWizardline", "*.csv",
                   {
                       HideLocationGroup(),
                       Hide("cmdAssEcodes"),
                       Row("Reg", "Reg"),
                       Row("OT", "OT"),
                       Row("Misc", "Bonus"),
                       Row("Tips", "Tips"),
                       Row("WaitReg", "W-Reg"),
                       Row("WaitOT", "W-OT"),
                   },
                   {
                       "Employee    Regular Hours   Overtime Hours  Double Time Hours   PTO Hours",
                       ",,,,Payroll Summary,,,,,,,,,,,Begin Date: 1/18/2016,",
                       ",Payroll Detail,,,,,,,,,,,,,,,",
                       ",,,,,,,,,,,,,,,End Date: 1/31/2016,",
                       ",,,,,,,,,,,,,,,,",
                       ",,,,,,,,,,,,,,,,",
                       "StoreNo.,SSN,Team Member,Name,,,Position,#Shifts,,Reg Hours,1.50 Hours,2.00 "
                       "Hours,Pay Rate,Bonus Pay,,Total Pay,,Total Tips,,",
                       "1413,900-12-3456,Quillin, Mara,,,CSR,8,I,19,0,0,$7.25 ,$0.00 ,,$137.75 ,,$0.00,,",
                   }));

    // The Tips row is reused for PTO hours, so its key says nothing about the kind of value here.
    // The columns are set apart by runs of two or more spaces of varying length, while a name
    // holds a single space. Splitting at each space would therefore cut the name in two. The first
    // data line reads as 80 regular, 4.08 overtime, 0 double time and 0 PTO.
    all.push_back(MakeLayout("Yellow Dog", "InitYellowDog", "*.txt",
                             {
                                 HideLocationGroup(),
                                 Hide("cmdAssEcodes"),
                                 Row("Reg", "Reg"),
                                 Row("OT", "OT"),
                                 Row("Dbl", "Dbl"),
                                 Row("Tips", "PTO"),
                             },
                             {
                                 "Employee    Regular Hours   Overtime Hours  Double Time Hours   PTO Hours",
                                 "Mara Quill  80  4.08    0   0   ",
                                 "Tomas Reyburn   66.92   0   0   0   ",
                                 "Lena Ostrander  75.45   0   0   0   ",
                             }));

    // A printed report with money in columns, so the standard Reg and OT rows are left out and the
    // amounts go to the e rows. The column heading runs over two lines: "ADVANCES &" sits above
    // "DEDUCTION". Net pay is gross plus reimbursement less deductions and tax, as in 309.34 +
    // 70.80 - 75.75 - .00 = 304.39. Amounts under one are printed without a leading zero (.00).
    // The spacing inside the literals carries the column positions, so an edit must keep each
    // line's width.
    all.push_back(MakeLayout(
        "Vorrel Ascii", "InitVorrelASCII", "*.txt",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Row("e15", "Gross"),
            Row("e16", "Reimb"),
            Row("e17", "Adv/Ded"),
            Row("e18", "A/D 2"),
        },
        {
            "DATE:  3/14/07                                          NORTHWIND STAFFING                      "
            "                          PYRP32",
            "TIME:  9:50:53    RUN GROUP D                  PAYROLL MAIN CALCULATIONS SUMMARY                "
            "                          PAGE   1",
            "                                                REPORT FREQUENCY  WEEKLY",
            "                                                    PAYROLL ENDING  3/21/07",
            "                                                   PAY        GROSS                  ADVANCES &",
            "SIN #        EMPLOYEE NAME                       QUANTITY      PAY    REIMBURSEMENT  DEDUCTION  "
            "    TAX     NET PAY    BENEFITS",
            "------------------------------------------------------------------------------------------------"
            "------------------------------------",
            " 900-12-3456 QUIMA  QUILL               MARA      1180.00     309.34      70.80        75.75    "
            "    .00      304.39         .00",
            " 900-45-6789 REYB   REYBURN             TOMAS     1170.00     327.60      70.20          .00    "
            "    .00      397.80         .00",
        }));

    // Same e15 and e16 captions as the text layout above, but e17 and e18 are worded differently,
    // so the two row lists can't be merged as they stand. The file has eleven comma-separated
    // fields with last and first name apart, and the SS# comes without dashes. The first data line
    // adds up as 570.59 gross + 200.2 reimbursement = 770.79 net, with deductions and tax at 0.
    // Trailing zeros are dropped (200.2), so the number of decimals is not fixed.
    all.push_back(MakeLayout("Vorrel-TMW", "InitVorrelTMW", "*.csv",
                             {
                                 HideLocationGroup(),
                                 Hide("cmdAssEcodes"),
                                 Row("e15", "Gross"),
                                 Row("e16", "Reimb"),
                                 Row("e17", "A/D"),
                                 Row("e18", "A/D-Memo"),
                             },
                             {
                                 "SS#,Code,Last,First,Pay Quantity,Gross Pay,Reimbursement,Advances & "
                                 "Deductions,Tax,Net Pay,Benefits",
                                 "900112233,QUIM,QUILL,MARA,1,570.59,200.2,0,0,770.79,0",
                                 "900445566,REYB,REYBURN,TOMAS,1,336.31,118,0,0,454.31,0",
                                 "900778899,OSTR,OSTRANDER,LENA,1,934.04,320.7,0,0,1254.74,0",
                                 "900223344,WHIT,WHITCOMBE,DANA,1,535.82,188,0,0,723.82,0",
                                 "900556677,BRAN,BRANDVOLD,PETER,1,2388.94,1692.1,0,0,4081.04,0",
                             }));

    // Standard rows are borrowed for other kinds of time: Dbl shows Vac, Tips shows Float, Abs
    // shows Jury and Disb shows Funrl. Most captions come in pairs, a plain one and one with a
    // leading S, such as Reg with SReg and Call In with SCallIN; NP-EX and NP-UNEX have no
    // partner. The two halves of a pair sit under unrelated keys (Hol and e20, AdjH and e24), so a
    // change to one half has to be made by hand in the other. The sample's last line shows several
    // labelled amounts on one line, each label ending in a colon.
    all.push_back(MakeLayout(
        "Kronos Hours Summary", "InitKHS", "*.txt",
        {
            HideLocationGroup(),   Hide("cmdAssEcodes"),     Show("lblEarnCode"),   Row("Reg", "Reg"),
            Row("OT", "OT"),       Row("Dbl", "Vac"),        Row("Hol", "Hol"),     Row("Tips", "Float"),
            Row("Misc", "HolP"),   Row("Abs", "Jury"),       Row("Disb", "Funrl"),  Row("AdjH", "Call In"),
            Row("AdjD", "CallOT"), Row("WaitReg", "CallNO"), Row("e15", "SReg"),    Row("e16", "SOT"),
            Row("e17", "SVac"),    Row("e18", "SFloat"),     Row("e20", "SHol"),    Row("e21", "SHolP"),
            Row("e22", "SFunrl"),  Row("e23", "SJury"),      Row("e24", "SCallIN"), Row("e25", "ScallOT"),
            Row("e26", "ScallNO"), Row("e29", "NP-EX"),      Row("e30", "NP-UNEX"),
        },
        {
            "Hours Summary Report                                                 Page 0001",
            "Previous pay period                                          05/19/2006 10:33a",
            "All accounts, all pay rules, all Timekeeper terminal groups",
            "",
            "",
            "Quill, Mara                      124565     17200",
            "  Days worked : 5",
            "  Acct:17200",
            "                  SHIFTREG:     52.00  SHIFTOT:      7.75   NP-UNEX:     24.00",
        }));

    // The lines have no heading, so a value is known only by its position. Each holds a first
    // field of ten digits and then four of eleven, padded with zeros and with no decimal point.
    // The four values match the four rows in number. A field without a value is written as zeros
    // and not left empty, so each line keeps the same length; the fourth sample line has 2125 in
    // its first value and 2000 in its third.
    all.push_back(MakeLayout("Kronos v2C (Short)", "InitKronosv2cShort", "*.dat",
                             {
                                 HideLocationGroup(),
                                 Hide("cmdAssEcodes"),
                                 Show("lblEarnCode"),
                                 Row("Reg", "Reg"),
                                 Row("OT", "OT"),
                                 Row("Dbl", "Vac"),
                                 Row("Hol", "Hol"),
                             },
                             {
                                 "0000001330,00000004000,00000000625,00000000000,00000000000",
                                 "0000002573,00000003800,00000000000,00000000000,00000000000",
                                 "0000002900,00000004000,00000000475,00000000000,00000000000",
                                 "0000003673,00000002125,00000000000,00000002000,00000000000",
                             }));

    // Rows shown control by control: captions set where the report names them, tooltips untouched.
    all.push_back(MakeLayout(
        "Kronos v3", "InitKronosV3", "*.csv",
        {
            Show("lblOver"),
            Show("chkDept"),
            Value("chkDept", 0),
            Show("chkPayRate"),
            Value("chkPayRate", 1),
            Show("lblEarnCode"),
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            ShowControls({"txtRegDE", "txtReg", "lblReg", "txtOTDE", "txtOT", "lblOT", "txtDblDE", "txtDbl"}),
            Caption("lblDbl", "Prem"),
            Show("lblDbl"),
            ShowControls({"txtTipsDE", "txtTips"}),
            Caption("lblTips", "Pers"),
            Show("lblTips"),
            ShowControls({"txtSalesDE", "txtSales"}),
            Caption("lblSales", "Union"),
            Show("lblSales"),
            ShowControls({"txtHolDE", "txtHol"}),
            Caption("lblHol", "Vac"),
            Show("lblHol"),
        },
        {
            "File #,Name,Pay#,Tax Frequency,Temp Dept,Temp Rate,Reg Hrs,O/T Hrs,Reg Earnings,O/T "
            "Earnings,Personal Hrs,Union Hrs,Premium Hrs,Vaction Hrs,MISC Hrs",
            "5107,\"Quill, Mara J.\",1,,,,40,8,,,,,,,",
        }));

    // No standard row is used, not even for regular time and overtime: REG is on e34 and OT on
    // e30. Code that looks for the "Reg" or "OT" row key finds nothing in this layout. The keys
    // run from e15 to e24 and go on at e29, so e25 to e28 stay unused. In the sample, REG stands
    // directly before its 80. Several codes begin alike (R, RA, RE, REG, RET), so a match has to
    // be on the whole code and not on its first letters.
    all.push_back(MakeLayout(
        "DDMGR", "InitDDMGR", "*.txt",
        {
            HideLocationGroup(), Hide("cmdAssEcodes"), Row("e15", "RE"),  Row("e16", "RET"), Row("e17", "AL"),
            Row("e18", "B"),     Row("e19", "B2"),     Row("e20", "D"),   Row("e21", "DM"),  Row("e22", "F"),
            Row("e23", "H"),     Row("e24", "J"),      Row("e29", "O"),   Row("e30", "OT"),  Row("e31", "P"),
            Row("e32", "R"),     Row("e33", "RA"),     Row("e34", "REG"), Row("e35", "S"),   Row("e36", "T"),
            Row("e37", "V"),     Row("e38", "W"),      Row("e39", "Y"),
        },
        {
            "OAC 972 REG 80  12/10/2006  90000   006 00          270",
            "OAC 17  REG 80  12/10/2006  20040   CLIENT  00          270",
        }));

    // The heading puts a space after each comma and the data lines do not, so names split at the
    // commas keep a leading space until they are trimmed. Both data lines have 31 fields like the
    // heading, with TippableSales as field 28: 160 in the second line and empty in the first.
    // RegHours is rounded but RegularDollars is not worked out from the rounded figure: 4.82 x
    // 3.43 gives 16.5326, while the file says 16.52116666. Don't recompute one from the other and
    // expect them to match.
    all.push_back(
        MakeLayout("Ziviz's DINE", "InitDennysDINE", "*.csv",
                   {
                       Hide("cmdAssEcodes"),
                       HideLocationGroup(),
                       Row("Reg", "Reg"),
                       Row("OT", "OT"),
                       Row("Dbl", "Dbl"),
                       Row("Tips", "Tips"),
                       Row("Hol", "Hol"),
                       Row("Sales", "Sales"),
                   },
                   {
                       "EmpNumber , Jobcode, Rate, Tippable, CreateDate, CreateTime, FirstName, LastName, "
                       "SSN, RegHours, OverTime, DoubleTime, HolidayWorkHours, SplitShifts, Tips, "
                       "PayrollEndDate, PayrollDate, CompanyID, UnitNumber, UnitType, FileType, "
                       "RegularDollars, OTDollars, PrimaryJobCode, PrimaryTipStatus, ReverseTipStatus, "
                       "OTWithHoliday, TippableSales, CorporateID, TipFlag, GCFlag",
                       "12,5,3.43,1,71116,74757,Mara,Quill,xxxxxxxxx,0.02,0,0,0,0,,11/21/2007,11/21/"
                       "2007,,xxxx,Restaurant #xxxx,PAYROLL PERIOD FILE,0.05716666,0,5,1,0,0,,474368,,",
                       "18,5,3.43,1,71116,74757,Tomas,Reyburn,xxxxxxxxx,4.82,0,0,0,0,26.67,11/21/2007,11/21/"
                       "2007,,xxxx,Restaurant #xxxx,PAYROLL PERIOD FILE,16.52116666,0,5,1,0,0,160,54,T,2",
                   }));

    // Same rows as the entry above, with the lblOver and chkPayRate controls shown as well. The
    // file differs in shape: the sample has no heading and 30 fields instead of 31, as the last
    // name is followed directly by the hours with no SSN between. Positions after the name are
    // therefore one lower, for example tips in field 14 and not 15. Dates are written as eight
    // digits without slashes, so a reader made for the other layout can't be reused unchanged.
    all.push_back(MakeLayout("Ziviz's DINE - Dodud", "InitDennysDINErelco", "*.csv",
                             {
                                 Hide("cmdAssEcodes"),
                                 HideLocationGroup(),
                                 Show("lblOver"),
                                 Show("chkPayRate"),
                                 Row("Reg", "Reg"),
                                 Row("OT", "OT"),
                                 Row("Dbl", "Dbl"),
                                 Row("Tips", "Tips"),
                                 Row("Hol", "Hol"),
                                 Row("Sales", "Sales"),
                             },
                             {
                                 "10008,4,12.5,0,15129,74613,MARA,QUILL,0,0,0,0,0,,20150128,20150128,0,8645,"
                                 "RESTAURANT #8645,PAYROLL PERIOD FILE,0,0,0,0,0,0,0,730000167,,",
                             }));

    // The mask holds two patterns joined by a semicolon, so both workbook types are offered.
    // Several title lines come before the column heading, and one staff entry takes three lines:
    // the name with the rate, then payroll ID 84 with the department, then a Total line. The ID is
    // not on the line that bears the name, so the lines have to be read as a group. The Total line
    // repeats the hour and tip columns of the department line, so adding both would count them
    // twice.
    all.push_back(MakeLayout(
        "Digital Dining", "InitDigitalDining", "*.xls;*.xlsx",
        {
            Hide("cmdAssEcodes"),
            HideLocationGroup(),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Dbl", "Dbl"),
            Row("Tips", "Tips"),
        },
        {
            "                            EMBER GRILL TROY                                            ",
            "Operator: JMQ     ",
            "                            DateRange: 6/25/2012 to 7/1/2012                    Page    1   ",
            "Date:   7/6/2012    11:45:53",
            "                            Consolidated T&A                                ",
            "                            Format: Consolidated Fraction                               ",
            "                            Sorted By: Staff Name                               ",
            "                            Filtered By: Manager Overhead                               ",
            "Staff   Payroll ID  Department      Regular     Overtime    Double Time     Tips    Cash Total  "
            "    Sales   Receipts    Receipts    Total",
            "BARTENDER, PM                       Rate    0.00        0.00        0.00                       "
            " ",
            "84                   RR Barte        0.00        0.00        0.00            0.00    0.00       "
            "     0.00 ",
            "                     Total           0.00        0.00        0.00            0.00    0.00       "
            "     0.00    0.00        0.00    0.00    0.00    238.30  238.30 ",
        }));

    // Each data line is one timesheet with its own clock-in and clock-out, so an employee's hours
    // may be spread over several lines. Hours are decimal: 5:02 PM to 11:33 PM is 6 hours 31
    // minutes, written 6.5166667, and times 8.50 that gives the pay of 55.3917. Total_Tips already
    // holds credit plus cash tips (98.26 + 16.00 = 114.26), so adding the three columns would
    // double the amount. The s_employee_payroll_id field is empty in these lines, which leaves
    // i_employee_id, the first field, as the filled-in number.
    all.push_back(MakeLayout(
        "Dinnerware", "InitDinnerware", "*.csv",
        {
            Hide("cmdAssEcodes"),
            HideLocationGroup(),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Tips", "Tips"),
        },
        {
            "i_employee_id,s_job_name,m_pay_rate,f_hours,m_pay,m_credit_tips,m_cash_tips,dt_clock_in,dt_"
            "clock_out,f_timesheet_overtime_hours,m_timesheet_overtime_pay,Total_Hours,Total_Pay,Total_Tips,"
            "s_Group_Name,i_employ_id,s_last,s_first,s_employee_payroll_id,s_name,i_timesheet_id,Chargeback_"
            "Amt,Adjusted_Tips",
            "109,Manager,15.0000,8.2500000,123.7500,0.0000,0.0000,6/25/2012 8:00:00 AM,6/25/2012 4:15:00 "
            "PM,0,0.0000,8.2500000,123.7500,0.0000,All Jobs,0,Quill,Mara,,Mara Q,351,0.0000,0.0000",
            "110,Bartender,8.5000,6.5166667,55.3917,98.2600,16.0000,6/26/2012 5:02:00 PM,6/26/2012 11:33:00 "
            "PM,0,0.0000,6.5166667,55.3917,114.2600,All Jobs,0,Reyburn,Tomas,,Tomas R,439,0.0000,114.2600",
            "129,Bartender,8.5000,4.2500000,36.1250,40.3400,6.0000,6/27/2012 6:00:00 PM,6/27/2012 10:15:00 "
            "PM,0,0.0000,4.2500000,36.1250,46.3400,All Jobs,0,Ostrander,Lena,,Lena O,433,0.0000,46.3400",
            "137,Bartender,8.5000,3.0833333,26.2083,0.0000,0.0000,6/28/2012 11:55:00 AM,6/28/2012 3:00:00 "
            "PM,0,0.0000,3.0833333,26.2083,0.0000,All Jobs,0,Whitcombe,Dana,,Dana W,495,0.0000,0.0000",
            "132,Server,2.1300,7.7500000,16.5075,92.0000,12.0000,6/29/2012 4:00:00 PM,6/29/2012 11:45:00 "
            "PM,0,0.0000,7.7500000,16.5075,104.0000,All Jobs,0,Brandvold,Peter,,Peter B,361,0.0000,104.0000",
        }));

    // The layout mixes units: Regular and Overtime are hours, while the three e rows are money
    // with a dollar sign (40 and 6 against $46.32). Captions are display text and not exact
    // headings, as e16 says Shirts where the column says Shirt, so don't use them to find a
    // column. The bars in the sample only set the columns apart for reading; the mask asks for a
    // workbook, not for text split at bars.
    all.push_back(MakeLayout("Dos Coyote", "InitDosCoyote", "*.xls",
                             {
                                 Hide("cmdAssEcodes"),
                                 HideLocationGroup(),
                                 Row("Reg", "Reg"),
                                 Row("OT", "OT"),
                                 Row("e15", "Shoes"),
                                 Row("e16", "Shirts"),
                                 Row("e17", "Uniform"),
                             },
                             {
                                 "EE Code | Name            | Regular | Overtime | Shoes  | Shirt | Uniform",
                                 "7221963 | Quill, Mara     |      40 |        6 | $46.32 | $9.95 |  $16.55",
                             }));

    // No row is set up here, and lblEarnCode is hidden along with the code button, so the layout
    // asks for no codes. The sample is a heading alone, with 22 names in single quotes. It holds
    // three pairs of start and end times (plain, Rost and Pay), so a lookup needs the full name
    // and not just "StartTime". The first two literals end in the opening quote of the next name,
    // and a new break must not drop or double that quote.
    all.push_back(MakeLayout(
        "EAM", "initEAM", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Hide("lblEarnCode"),
        },
        {
            "'Name','AttendShiftID','EmployeeNumber','StartTime','EndTime','Active','Source','SourceID','"
            "RostStartTime','RostEndTime','PayStartTime','PayEndTime','Authorised','PayHours','Payrate','"
            "EstimatedTotalPay','Salary','EntityID','StoreNumber','Job','LabourPayCategory','BreakHours'",
        }));

    // The lines have no heading, so the captions name spreadsheet columns by letter. The letters
    // hold only while the quoted name counts as one field despite its comma: A is the number, B
    // the code, C the name, D a quantity, E the gross amount. Splitting inside the quotes would
    // push E, F and G one column off. In the first line E + F - G gives column I: 1002.77 + 227.04
    // - 214.75 = 1015.06. One person can have several lines, as the sample shows.
    all.push_back(
        MakeLayout("Vorrel csv", "InitVorrelCsv", "*.csv",
                   {
                       HideLocationGroup(),
                       Hide("cmdAssEcodes"),
                       Show("lblEarnCode"),
                       Row("Reg", "Col E"),
                       Row("OT", "Col F"),
                       Row("Dbl", "Col G"),
                       Row("e17", "Col G"),
                   },
                   {
                       "900112233,QUIM  ,\"QUILL, MARA           \",3784,1002.77,227.04,214.75,0,1015.06,0",
                       "900112233,QUIM  ,\"QUILL, MARA           \",55.92,798.5,0,0,0,798.5,0",
                       "900112233,QUIM  ,\"QUILL, MARA           \",1806,572.11,219.18,270.93,0,520.36,0",
                   }));

    // One row is enough, since only Hours is taken up as a code. Units restate the same time in
    // quarter hours (40.00 hours are 160 units, 87.00 are 348), so adding Units to Hours would
    // count the time twice. The dollar amount follows the units: 160 units give $320.00. Agency
    // IDs have leading zeros, which are lost if the ID is read as a number.
    all.push_back(MakeLayout("HomePro", "InitHomePro", "*.xls;*.xlsx",
                             {
                                 HideLocationGroup(),
                                 Hide("cmdAssEcodes"),
                                 Show("lblEarnCode"),
                                 Row("e15", "Hours"),
                             },
                             {
                                 "Payroll Review-Summary",
                                 "Client  Agency ID   Items   Hours   Units   Amt Supplies    Payor",
                                 "Quill, Mara   000123456   14   40.00   160   $320.00   $0.00 ",
                                 "Reyburn, Tomas   000234567   32   87.00   348   $696.00   $0.00 ",
                                 "Ostrander, Lena   000345678   14   78.00   312   $624.00   $0.00 ",
                             }));

    // The name is written with a dash in place of a comma, which keeps each line at five fields
    // without quotes. One employee can have several lines: number 123 has 0.75 and 9 hours at rate
    // 10, together 9.75. The Caption step comes after the MiscTextRow step for the same label, so
    // the label exists in the step list before its text is set; keep that order. Tips stands for
    // vacation, Sales for sick time and Dbl for PTO, whatever their keys suggest.
    all.push_back(MakeLayout("HomeTrak", "InitHomeTrak", "*.csv",
                             {
                                 HideLocationGroup(),
                                 Hide("cmdAssEcodes"),
                                 Show("lblEarnCode"),
                                 Row("Reg", "Reg"),
                                 Row("OT", "OT"),
                                 Row("Dbl", "PTO"),
                                 Row("Sales", "Sick"),
                                 Row("Hol", "Hol"),
                                 Row("Tips", "Vac"),
                                 Row("Misc", "Other"),
                                 Row("e15", "Mileage"),
                                 Row("e16", "Exp"),
                                 Row("e17", "Errand"),
                                 Row("e18", "Other"),
                                 Row("e29", "Rate"),
                                 Row("e30", "CallTyp"),
                                 Row("e31", "Agncy"),
                                 Row("e32", "AgRate"),
                                 Row("e33", "Indiv"),
                                 MiscTextRow("lblMiscText"),
                                 Caption("lblMiscText", "Per Payroll Hours"),
                             },
                             {
                                 "EE ID ,Name,Hours,Rate,Type",
                                 "123,Quill- Mara,0.75,10,1 - Call type",
                                 "123,Quill- Mara,9,10,1 - Call type",
                                 "456,Reyburn- Tomas,8,18.72,1 - Call type",
                                 "789,Ostrander- Lena,1,17,1 - Call type",
                             }));

    // The kind of line is told by a letter and a number that stand apart, such as E 1 or D 4. The
    // E lines carry two amounts (10.000 and 75.000), but the D line has one and leaves a gap where
    // the other would be. Split at runs of spaces, an E line gives seven parts and the D line six,
    // so a value can't be found by counting parts without looking at the letter first.
    all.push_back(MakeLayout("Homewatch", "InitHomewatch", "*.txt",
                             {
                                 HideLocationGroup(),
                                 Hide("cmdAssEcodes"),
                                 Show("lblEarnCode"),
                                 Show("chkDept"),
                                 Row("Reg", "Reg"),
                                 Row("OT", "OT"),
                                 Row("Hol", "Hol"),
                                 Row("e15", "Mile"),
                                 Row("e16", "Exp"),
                                 Row("e17", "TR"),
                             },
                             {
                                 "226     CC      1   E   1   10.000  75.000                      ",
                                 "169     CMIN        1   E   1   21.000  1.000                       ",
                                 "190     PC      1   E   1   10.000  96.000                      ",
                                 "167     CC      1   D   4       8.325                       ",
                             }));

    // The row keys are not the same as in the entry above: e16 is TR here but Exp there, where TR
    // sits on e17. Codes can't be carried over from one to the other by key. This layout also has
    // no OT row and adds the minimum wage row. In the sample, letter pair and number are joined
    // (DD60, EE05); the DD line has zeros in its first two amounts and 4.44 in the last, while the
    // EE lines have it the other way round.
    all.push_back(MakeLayout("Homewatch 2", "InitHomewatch2", "*.txt",
                             {
                                 HideLocationGroup(),
                                 Hide("cmdAssEcodes"),
                                 Show("lblEarnCode"),
                                 Row("Reg", "Reg"),
                                 Row("Hol", "Hol"),
                                 Row("e15", "Mile"),
                                 Row("e16", "TR"),
                                 MinWageRow(),
                             },
                             {
                                 "   202                            CC              DD60    0.000   0.000    "
                                 "             4.44                                            ",
                                 "   185                            CC              EE05   15.000   3.000    "
                                 "             0.00                                            ",
                                 "   190                            CC              EE01   10.750  44.000    "
                                 "             0.00                                            ",
                                 "   160                            CC              EE01   10.750  59.500    "
                                 "             0.00                                            ",
                             }));

    // The mask and sample lines are the same as in the entry before, so neither tells the two
    // layouts apart; only the names and the steps do. This one shows no rows and hides
    // lblEarnCode, where the other shows the label and a set of rows. If the sample form changes,
    // both copies have to be edited, as each entry holds its own.
    all.push_back(MakeLayout("Homewatch 3", "InitHomewatch3", "*.txt",
                             {
                                 HideLocationGroup(),
                                 Hide("cmdAssEcodes"),
                                 Hide("lblEarnCode"),
                             },
                             {
                                 "   202                            CC              DD60    0.000   0.000    "
                                 "             4.44                                            ",
                                 "   185                            CC              EE05   15.000   3.000    "
                                 "             0.00                                            ",
                                 "   190                            CC              EE01   10.750  44.000    "
                                 "             0.00                                            ",
                                 "   160                            CC              EE01   10.750  59.500    "
                                 "             0.00                                            ",
                             }));

    // The tooltip steps for txtTips and lblTips are listed ahead of the Tips row, so the row's own
    // steps come after them. Two amounts follow the hours, each led by its code: in the first data
    // line code 2 brings 471.33 in server sales, and code T brings 90 in declared tips. The second
    // person has no T, and the gap is left blank, so splitting at runs of spaces gives that line
    // fewer parts. Only the tips have a row here; the sales amount has none.
    all.push_back(
        MakeLayout("Hooters", "Inithooters", "*.txt",
                   {
                       HideLocationGroup(),
                       Hide("cmdAssEcodes"),
                       Show("lblEarnCode"),
                       Tooltip("txtTips", "Tips"),
                       Tooltip("lblTips", "Tips"),
                       Row("Reg", "Reg"),
                       Row("OT", "OT"),
                       Row("Tips", "Tips"),
                   },
                   {
                       "Employee Name   SSNO    Job Temp Rate   Reg Hours   O/T Hours   Memo Code   Memo "
                       "Amount(Server Sales)   Earnings 3 Code Earnings 3 Amount(Tips Declared)",
                       "Mara Quill   900112233   Hooters Girl   3.72   13.28   0   2   471.33   T   90",
                       "Lena Ostrander   900445566   Hooters Girl   3.72   10.67   0   0   0       0",
                       "Dana Whitcombe   900778899   Hooters Girl   3.79   6.57   0   2   638.02   T   64",
                   }));

    // Three heading lines have to be read together. After number and name come thirteen Regular
    // and Overtime pairs in columns 3 to 28, then the total in column 29. The job name for columns
    // 3 to 10 is in the second line and from column 11 on in the first, so the commas at the start
    // of each line fix the positions. The name is given twice for each pair, at times with
    // different spacing ("GRANITE STATE DOT " and "GRANITE STATE DOT"), so trim before comparing.
    // Tips is listed as a hidden row.
    all.push_back(MakeLayout(
        "HUG5", "InitHUG5", "*.csv",
        {
            HideLocationGroup(),
            Hide("cmdAssEcodes"),
            Show("lblEarnCode"),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            HiddenRow("Tips", "Tips"),
        },
        {
            ",,,,,,,,,,NORTH QUARRY,NORTH QUARRY,RIDGE QUARRY,RIDGE QUARRY,HALE & MOSS OVERHEAD ,HALE & MOSS "
            "OVERHEAD ,SMALL PROJECTS,SMALL PROJECTS,ADMIN,ADMIN,MATERIALS,MATERIALS,CONCRETE,CONCRETE,CEDAR "
            "GRAVEL PIT,CEDAR GRAVEL PIT,MAINT.  SHOP,MAINT. SHOP,TOTAL",
            ",,GRANITE STATE DOT ,GRANITE STATE DOT,TOWN OF ELDON ,TOWN OF ELDON ,BAYSIDE HOMES ,BAYSIDE "
            "HOMES,Sites,Sites,,,,,,,,,,,,,,,,,,,",
            "Employee "
            "#,Name,Regular,Overtime,Regular,Overtime,Regular,Overtime,Regular,Overtime,Regular,Overtime,"
            "Regular,Overtime,Regular,Overtime,Regular,Overtime,Regular,Overtime,Regular,Overtime,Regular,"
            "Overtime,Regular,Overtime,Regular,Overtime,",
        }));

    // The three standard rows are hidden ones, and the visible rows are e rows captioned with
    // numbers. These are text: "65" and "650" are simply different strings, and nothing here sorts
    // or adds them. The keys skip e26 to e28 and e36, so the next number does not always go on the
    // next key. The name in the sample has an unquoted comma and so takes two fields, which moves
    // each later field one place to the right of where a quoted name would leave it.
    all.push_back(MakeLayout(
        "IBM Cognos v10.2", "InitIBMCognosV102", "*.csv",
        {
            HideLocationGroup(),   Hide("cmdAssEcodes"),      Show("lblEarnCode"), HiddenRow("Reg", "Reg"),
            HiddenRow("OT", "OT"), HiddenRow("Tips", "Tips"), Row("e15", "1"),     Row("e16", "65"),
            Row("e17", "70"),      Row("e18", "80"),          Row("e19", "95"),    Row("e20", "125"),
            Row("e21", "205"),     Row("e22", "206"),         Row("e23", "207"),   Row("e24", "208"),
            Row("e25", "220"),     Row("e29", "224"),         Row("e30", "226"),   Row("e31", "251"),
            Row("e32", "254"),     Row("e33", "367"),         Row("e34", "400"),   Row("e35", "401"),
            Row("e37", "500"),     Row("e38", "530"),         Row("e39", "603"),   Row("e40", "604"),
        },
        {
            "122000,122030,43511,1,29257,21HA03,QUILL, MARA "
            "J,146,691,146,691,1,Rg,25-Jun-17,12.5,441.33,216558,",
        }));

    // The entries come back in the order they were pushed, with no sorting and no check for
    // repeated names. A new layout therefore belongs at the place where it should appear in the
    // list, and its name and init name have to be kept distinct by hand.
    return all;
}

}  // namespace zentio
