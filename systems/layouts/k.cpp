// Layouts of the systems whose list text begins with "K", except the Kronos systems (k_kronos.cpp).
// Sample lines that would show a person's name or number, an address or a business carry made-up values
// of the export's form.
#include "systems/layouts/tables.h"

namespace zentio {
namespace {

using namespace layout_steps;

// The division and branch options are shown under the captions they have.
constexpr LayoutStep kKanTimeSteps[] = {
    Hide("lblLocLook"), Hide("cmdLookup"),  Hide("labLocNum"), Hide("LocNum"),    Hide("cmdAssEcodes"),
    Show("chkDiv"),     Show("chkBr"),      Show("chkDept"),   Row("Reg", "Reg"), Row("OT", "OT"),
    Row("Hol", "Hol"),  Row("e15", "Mile"), Row("e16", "Exp"), Row("e17", "TR"),  Text("txt15DE", "D")};
// The kind of work is padded to 12 columns, so CC, TRAN and PTMS leave the next code at the same
// place. The TRAN line has no rate, and its 8.8 stands farther right than the hours of the others.
// The blanks at the end of each line, even the separate literal of three, belong to the 129
// characters.
constexpr std::string_view kKanTimeLines[] = {
    "134                                  CC          1E1 10.0000  "
    "13.00               0                                              ",  // 129 characters
    "168                                  TRAN        "
    "1D4                              8.8                                         "
    "   ",  // 129 characters
    "107                                  PTMS        1E1 12.0000  "
    "2.00                0                                              ",  // 129 characters
    "154                                  CC          1E3 15.0000  "
    "3.00                0                                              ",  // 129 characters
};
constexpr Layout kKanTime{"KanTime", "initKanTime", "*.txt", kKanTimeSteps, kKanTimeLines};

// Hides the division, branch and department options, which the KanTime steps show. Vaca and Sick
// sit on the Misc and Sales rows, and Training on Abs.
constexpr LayoutStep kKarmakSteps[] = {Hide("lblLocLook"),  Hide("cmdLookup"),    Hide("labLocNum"),
                                       Hide("LocNum"),      Hide("cmdAssEcodes"), Hide("chkDiv"),
                                       Hide("chkBr"),       Hide("chkDept"),      Row("Reg", "Reg"),
                                       Row("OT", "OT"),     Row("Hol", "Hol"),    Row("Sales", "Sick"),
                                       Row("Misc", "Vaca"), Row("Disb", "Berev"), Row("Abs", "Training")};
// Four lines of period and branch data come before the headings, so the columns are named only in
// the fifth line. Total is the sum of the hour columns: 80.00 and 2.42 make 82.42. The last
// column, Column1, is empty in the data line.
constexpr std::string_view kKarmakLines[] = {
    "Employee Time Report,,,,,,,,,",
    "Start Date:,,11/30/14,,Labor Branch:,,,, ,",
    "End Date:,,12/13/14,,  ,,,,,",
    "11/17/2014,,,,,,,,,",
    "Employee #,Name,Regular Time,Overtime,Vacation,Sick,Holiday,Bereavement/Jury,Total,Column1",
    "11,Tessa J Marlowe,80.00,2.42,0.00,0.00,0.00,0.00,82.42,",
};
constexpr Layout kKarmak{"Karmak", "initKarmak", "*.csv", kKarmakSteps, kKarmakLines};

// The Hol row is captioned Vac, so its contents are vacation and not holiday hours.
constexpr LayoutStep kKevSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                    Hide("LocNum"),     Hide("cmdAssEcodes"), Hide("chkDiv"),
                                    Hide("chkBr"),      Hide("chkDept"),      Row("Reg", "Reg"),
                                    Row("OT", "OT"),    Row("Hol", "Vac")};
// Values stand in single quotes and the money amounts carry a dollar sign, so both must come off
// before a figure can be read as a number. The pay total is hours times rate: 15.62 at $10.00 is
// $156.20.
constexpr std::string_view kKevLines[] = {
    "'Last Name','First Name','Employee Number,'Pay Type','Supervisor','Account Code','Standard "
    "Hours','Overtime Hours','Doubletime Hours','Sick Hours','Vacation Hours','PTO Hours','Holiday "
    "Hours','Other1 Hours','Other2 Hours','Unpayable/Salaried Hours','Fixed Hourly Pay Rate',"
    "'Variable Hourly Pay Rate','Fixed Pay Total','Variable Pay Total'",
    "'Marlowe','Tessa','517224183','HOURLY','Lena Oakes','Web Development','15.62','0.00','0.00',"
    "'0.00','0.00','0.00','0.00','0.00','0.00','0.00','$10.00','$10.00','$156.20','$156.20',",
};
constexpr Layout kKev{"KEV", "initKEV", "*.csv", kKevSteps, kKevLines};

constexpr LayoutStep kKinnserSteps[] = {
    Hide("lblLocLook"), Hide("cmdLookup"), Hide("labLocNum"), Hide("LocNum"),    Hide("cmdAssEcodes"),
    Hide("chkDiv"),     Hide("chkBr"),     Hide("chkDept"),   Row("Reg", "Reg"), Row("OT", "OT")};
// Memo codes and amounts come in five pairs at the end, each code before its amount. In the sample
// only Q has an amount other than 0, and its 1.5 equals the regular hours.
constexpr std::string_view kKinnserLines[] = {
    "Co Code,Batch ID,File #,flsa workweek,Schedule Date,Employee Name,Reg Hours,O/T Hours,Temp Rate,"
    "Batch Description,Memo Code,Memo Amount,Memo Code1,Memo Amount1,Memo Code2,Memo Amount2,Memo "
    "Code3,Memo Amount3,Memo Code4,Memo Amount4",
    "999,99,83,1,6/1/2018 0:00,MARLOWE TESSA,1.5,0,12.5,05/27 - 06/02,M,0,E,0,R,0,Q,1.5,H,0",
};
constexpr Layout kKinnser{"Kinnser", "initKinnser", "*.csv", kKinnserSteps, kKinnserLines};

// This single step hides cmdAssEcodes; the location controls that the other layouts here hide are
// left as they are.
constexpr LayoutStep kKonetixV4_1Steps[] = {Hide("cmdAssEcodes")};
// The employee number is right-aligned in six columns and the name follows with no gap, so 723 has
// three blanks before it and 1064 has two. Removing the leading blanks would move the start of the
// name.
constexpr std::string_view kKonetixV4_1Lines[] = {
    "  1064Marlowe, Tessa J.          7780             EE1         00040.00          000000.001",
    "   723Quintard, Abel                7860             EE1         00032.00          000000.001",
    "  1065Oakhurst, Lena               7780             EE1         00040.00          000000.001",
};
constexpr Layout kKonetixV4_1{"Konetix v4.1", "", "*.rap", kKonetixV4_1Steps, kKonetixV4_1Lines};

}  // namespace

std::span<const Layout* const> LayoutsK() {
    // Static, because the caller gets a view of this array and not a copy. Kronos systems are
    // returned by LayoutsKKronos instead.
    static constexpr const Layout* kAll[] = {&kKanTime, &kKarmak, &kKev, &kKinnser, &kKonetixV4_1};
    return kAll;
}

}  // namespace zentio
