// Layouts that the selection applies itself, "ABRA" to "Ceridian Web". Sample lines that would show a
// person's name or number carry made-up values of the export's form.
#include "systems/layouts_a.h"

namespace zentio {
namespace {

// One line of the Ceridian Web pay-code export (129 columns): record type "03", the employee number in
// columns 33-41, the pay code in 84-85, the hours right-aligned to column 104, "0.00" and the E flag.
std::string CeridianLine(std::string_view employee, std::string_view code, std::string_view hours) {
    // The record type is the starting text, and the gap up to column 32 is filled with blanks. The
    // number is placed by its left edge, so it must come with its leading zeros: "000000064" ends
    // at column 41, while a bare "64" would stop at 34.
    std::string line = AtColumn("03", 33, employee);
    // AtColumn changes its own copy, so each result has to be assigned back or the field is lost.
    // Nothing limits the code to two characters; a third would spill into column 86.
    line = AtColumn(line, 84, code);
    // The start is worked back from the column after the field, so the last digit lands on 104
    // whatever the length. "8.000000" has 8 characters and starts at 97; "80.000004" has 9 and
    // starts at 96. Text of 20 characters or more would reach back over the pay code.
    line = AtColumn(line, 105 - hours.size(), hours);
    // Columns 105 to 124 stay blank. The amount fills 125 to 128 exactly, so a fifth character
    // would be overwritten by the flag placed next.
    line = AtColumn(line, 125, "0.00");
    // The flag is the last character and brings the line to its full 129 columns, so no padding is
    // needed after it.
    return AtColumn(line, 129, "E");
}

}  // namespace

// Each entry gives the layout's name, a file mask, the list of control changes and the sample
// lines, in that order. Fixed-width samples depend on exact blanks: in "ADI" the number part takes
// 9 characters, so a name padded to 40 puts REG at column 50 and one padded to 44 puts it at 54.
// In "Ceridian Web" the row keys e15 to e26 match their captions, but e27 and e28 carry "45" and
// "46", so a caption cannot be worked out from its key.
std::vector<Layout> LayoutsAInline() {
    // The list is local and built afresh on every call, so callers share no state through it.
    // Entries keep the order in which they are pushed, and nothing here sorts them or checks for a
    // repeated name.
    std::vector<Layout> all;

    // The report prints code, name and figures; the button is hidden before the mask is set.
    all.push_back(MakeLayout("ABRA", "", "*.xls", {Hide("cmdAssEcodes")},
                             {
                                 "E01 Marlowe, Jane Q  265 21  $231.00  10",
                                 "D11 Tennant, Rick A  397   $450.67  20",
                             }));

    // The first argument of Row picks a fixed set of controls and the second is the caption it
    // gets in this layout. The key therefore says little about the content: here the Dbl row holds
    // Salary, Tips holds CTO and Disb holds Mile. To rename a row, change the second argument;
    // changing the first moves it to other controls. The empty last list means that this layout
    // has no sample lines.
    all.push_back(MakeLayout("Access", "", "*.csv",
                             {
                                 Hide("cmdAssEcodes"),
                                 HideLocationGroup(),
                                 Show("lblEarnCode"),
                                 Row("Reg", "Reg"),
                                 Row("OT", "OT"),
                                 Row("Dbl", "Salary"),
                                 Row("Tips", "CTO"),
                                 Row("Sales", "Bonus"),
                                 Row("Hol", "Hol"),
                                 Row("Misc", "Cell"),
                                 Row("Disb", "Mile"),
                                 Row("Abs", "Other"),
                             },
                             {}));

    // The same keys take other captions here than in "Access": Dbl becomes OT2 instead of Salary,
    // and Tips becomes Vac instead of CTO. A key's meaning must be read per layout and not carried
    // over from a neighbour. The location group is not hidden in this list, and there are no
    // entries for Disb or Abs.
    all.push_back(MakeLayout("AccroPrint v2.0", "", "*.txt",
                             {
                                 Hide("cmdAssEcodes"),
                                 Show("lblEarnCode"),
                                 Row("Reg", "Reg"),
                                 Row("OT", "OT1"),
                                 Row("Dbl", "OT2"),
                                 Row("Tips", "Vac"),
                                 Row("Sales", "Sick"),
                                 Row("Hol", "Hol"),
                                 Row("Misc", "Othr"),
                             },
                             {}));

    // A printed report: number and name, then six code/hours pairs (code in 7, hours in 5) and a dollar
    // amount; the name column is as wide as the name needs, so the two lines differ in length.
    all.push_back(MakeLayout(
        "ADI", "", "*.txt", {},
        {
            "    10234" + PadTo("Hollis Anne Marie", 40) +
                "REG    40.00OT     22.07SI     00.00VA     00.00HO     00.00DB     00.00$$0000.00",
            "    10871" + PadTo("Brandvold Peter James", 44) +
                "REG    35.50OT     00.00SI     00.00VA     00.00HO     00.00DB     00.00$$0248.50",
        }));

    // This name begins with the whole of the previous one, "ADI", so the two can only be told
    // apart by comparing full names. The first sample is two adjacent literals that the compiler
    // joins; a comma between them would turn the trailing blanks into a sample line of their own.
    // 3.75 has one more blank in front than 71.25, which keeps the decimal points in one column.
    all.push_back(
        MakeLayout("ADI v9.4.1", "", "*.txt", {Hide("cmdAssEcodes"), HideLocationGroup()},
                   {
                       "  0455                            100             E S             3.75050531         "
                       "                                          ",
                       "  1222                            700             E 1            71.25050531",
                   }));

    // Rows shown control by control: they keep the reset captions and tooltips.
    all.push_back(
        MakeLayout("ADP (extpaydt)", "", "*.lpm",
                   {
                       Hide("cmdAssEcodes"),
                       Show("lblOver"),
                       Show("chkDept"),
                       Show("chkPayRate"),
                       Show("lblEarnCode"),
                       ShowControls({"txtRegDE", "txtReg", "txtOTDE", "txtOT", "txtTipsDE", "txtTips",
                                     "txtSalesDE", "txtSales", "lblReg", "lblOT", "lblTips", "lblSales"}),
                   },
                   {
                       "A001LPM00226z 6",
                       "B00326072700410082601000110065000 0120001617 0130000000 z",
                       "B00326057400410082605300110077500 0120004000 0130000000 z",
                       "B00326052700410082605000110095000 0120003653 0130000000 z",
                       "B00326074300410082604000110033000 0120002685 0130000000 020 T0019205 028192 0001",
                       "B347 z",
                       "B00326072600410082604000110033000 0120002600 0130000000 020 T0016002 028192 0001",
                       "B941 z",
                   }));

    // Vacation and sick time borrow the Tips and Sales rows, so both rows get a caption and then a
    // tooltip that names the new use. The Tooltip entries stand after the Row entries for the same
    // controls; keep them last so that their wording is the one that remains. The samples show
    // that one number can fill several lines: 1007 appears three times, with H, 2 and 1 after the
    // E.
    all.push_back(MakeLayout(
        "AE v1.0.27.6", "", "*.txt",
        {
            Hide("cmdAssEcodes"),
            HideLocationGroup(),
            Row("Reg", "Reg"),
            Row("OT", "OT"),
            Row("Tips", "Vac"),
            Row("Sales", "Sick"),
            Row("Hol", "Hol"),
            Tooltip("txtTips", "Enter the Earning Code for Vacation Time"),
            Tooltip("txtSales", "Enter the Earning Code for Sick Time"),
        },
        {
            "  1006                         100600             E V000000.0000016.00            000000.00",
            "  1007                         000801             E H000000.0000008.00            000000.00",
            "  1007                         000801             E 2000000.0000022.93            000000.00",
            "  1007                         000801             E 1000000.0000072.00            000000.00",
        }));

    // The work-group export: options and work-group lists, no category rows; the check boxes keep their
    // values.
    all.push_back(MakeLayout(
        "AE v1.0.28.616", "", "*.csv",
        {
            HideLocationGroup(),
            Show("lblOver"),
            Show("chkDept"),
            Show("chkPayRate"),
            Show("chkSSN"),
            Show("chkDiv"),
            Show("chkBr"),
            Show("lblWG1"),
            Show("lblWG2"),
            Show("lblWG3"),
            Show("cmboWG1"),
            Show("cmboWG2"),
            Show("cmboWG3"),
        },
        {
            "Name,ID,SSN,Home WG1,Home WG2,Home WG3,Home Rate,Pay Class,Pay Des,Hours,Dollars,Effective "
            "Rate,Worked "
            "WG1,Worked WG2,Worked WG3,Period Start Date,Period End Date,WG1 Code,WG2 Code,WG3 Code,Worked "
            "WG1 "
            "Code,Worked WG2 Code,Worked WG3 Code",
            "\"Ostrander, Lena\",\"224\",000000000 "
            ",1,7,1,0.0000,5,1,40.00,0.0000,0.0000,1,7,1,\"09/26/2005\","
            "\"10/09/2005\",\"01\",\"07\",\"Default\",\"01\",\"07\",\"Default\"",
            "\"Ostrander, Lena\",\"224\",000000000 ,1,7,1,0.0000,5,2,3.00,0.0000,0.0000,1,7,1,\"09/26/2005\","
            "\"10/09/2005\",\"01\",\"07\",\"Default\",\"01\",\"07\",\"Default\"",
        }));

    // The minimum-wage row is shown control by control after its text is preset.
    all.push_back(
        MakeLayout("Aloha v5.3.13", "", "*.csv",
                   {
                       Hide("cmdAssEcodes"),
                       HideLocationGroup(),
                       Show("lblEarnCode"),
                       Row("WaitOT", "W-OT"),
                       Row("WaitReg", "W-Reg"),
                       Row("Tips", "Tips"),
                       Row("OT", "OT"),
                       Row("Reg", "Reg"),
                       Show("lblMinWage"),
                       Text("txtMinWage", "5.15"),
                       Show("txtMinWage"),
                   },
                   {
                       "1171 - Harbor Lantern Grill 12 Pier Road Seaton, ME 04101 ",
                       "03/08/2005 --   5:15 PM",
                       "5.2.5.118",
                       "Export Report 02/14/2005 -- 02/27/2005    ",
                       ", , , ,Reg.,Reg.,OT,OT,Tot ,Tot ,Decl ,,    ",
                       "Emp #,Employee Name,Date,Job,Rate,Hrs ,Rate ,Hrs ,Hrs ,Pay ,Tips , ,",
                       "*** Emp 100   Quimby, Dara    ***,",
                       "100,\"Quimby, Dara\",02/21/2005,MGR,0.00,16.27,0.00,0.00,16.27,0.00,0.00, ,",
                   }));

    // The sample lines come before the hiding; the Reg row is shown control by control.
    all.push_back(MakeLayout("Angel Fire", "", "*.csv",
                             {
                                 Show("lblEarnCode"),
                                 ShowControls({"txtRegDE", "txtReg", "lblReg"}),
                                 Hide("cmdAssEcodes"),
                                 HideLocationGroup(),
                             },
                             {
                                 "Co Code,Batch ID,File #,Temp Dept,Reg Earnings",
                                 "vfs,so1,20307,SKISO3,13",
                                 "vfs,so1,21164,SKISO2,48.75",
                             }));

    // Rows captioned with the payroll's own pay-code numbers.
    all.push_back(
        MakeLayout("Ceridian Web", "", "*.dat",
                   {
                       Hide("cmdAssEcodes"), HideLocationGroup(), Show("lblEarnCode"),  Row("Reg", "01"),
                       Row("OT", "02"),      Row("Dbl", "03"),    Row("Tips", "04"),    Row("Sales", "05"),
                       Row("Misc", "06"),    Row("Disb", "07"),   Row("Abs", "08"),     Row("Hol", "09"),
                       Row("AdjH", "10"),    Row("AdjD", "11"),   Row("WaitReg", "12"), Row("WaitOT", "13"),
                       Row("CCTips", "14"),  Row("e15", "15"),    Row("e16", "16"),     Row("e17", "17"),
                       Row("e18", "18"),     Row("e19", "19"),    Row("e20", "20"),     Row("e21", "21"),
                       Row("e22", "22"),     Row("e23", "23"),    Row("e24", "24"),     Row("e25", "25"),
                       Row("e26", "26"),     Row("e27", "45"),    Row("e28", "46"),
                   },
                   {
                       CeridianLine("000000064", "23", "8.000000"),
                       CeridianLine("000000153", "06", "80.000004"),
                       CeridianLine("000000153", "21", "1.600000"),
                       CeridianLine("000000171", "06", "79.750004"),
                   }));

    // The whole list goes to the caller by value, so it stays valid after this function ends and
    // can be changed without affecting a later call.
    return all;
}

}  // namespace zentio
