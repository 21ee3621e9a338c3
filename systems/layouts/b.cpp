// Layouts of the systems whose list text begins with "B".
// Sample lines that would show a person's name or number, an address or a business carry made-up values
// of the export's form.
#include "systems/layouts/tables.h"

namespace zentio {
namespace {

using namespace layout_steps;

// Rows shown control by control: their captions and tooltips stay as they are.
constexpr LayoutStep kB2WSteps[] = {
    Hide("lblLocLook"), Hide("cmdLookup"), Hide("labLocNum"), Hide("LocNum"),  Hide("cmdAssEcodes"),
    Show("txtRegDE"),   Show("txtReg"),    Show("lblReg"),    Show("txtOTDE"), Show("txtOT"),
    Show("lblOT"),      Show("txtDblDE"),  Show("txtDbl"),    Show("lblDbl")};
// Adjacent literals with no comma between them join into one string, so this array holds a single
// heading line of 28 column names. A comma added at a line break would split the heading into two
// sample lines. Regular, Overtime and Double Time Hours, columns 20 to 22, match the three rows
// the steps show.
constexpr std::string_view kB2WLines[] = {
    "Field Log ID,Work Start Date,Work Start Time,Work Stop Date,Work Stop Time,Employee ID,Employee "
    "First Name,Employee Last Name,Employee Nickname,Labor Type ID,Labor Type Name,Alternate Labor "
    "Type ID,Start Time,Stop Time,Work Hours,Notes,Job Number,Tracking ID,Account ID,Regular Hours,"
    "Overtime Hours,Double Time Hours,Total Hours,Overhead Dollars,Labor Rate Class ID,Labor Rate "
    "Class Name,Day of the Week,T&M Alternate Labor Type ID",
};
// The values go in by position: list text, init name, file mask, steps, sample lines. The first
// three are all string literals, so keep their order when copying an entry.
constexpr Layout kB2W{"B2W", "initB2W", "*.csv", kB2WSteps, kB2WLines};

// Keeps the earning-code button; shows the Reg and OT boxes without their labels.
constexpr LayoutStep kBgsSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                    Hide("LocNum"),     Show("cmdAssEcodes"), Show("txtRegDE"),
                                    Show("txtReg"),     Show("txtOTDE"),      Show("txtOT")};
constexpr std::string_view kBgsLines[] = {
    "1 - Burger Barn Lakeview Plaza at North Shore Dunmore, PA ",  // 58 characters
    "03/10/2014 --   3:28 PM",
    "6.7.38",
    "Payroll",
    "02/24/2014 -- 03/09/2014",
    "'','','','','Export','Reg.','Reg.','Reg.','OT ','OT ','OT ','Tot ','Tot ','CC ','Decl ',",
    "'Emp #','Employee Name','Emp SS#','Job','Job Code','Rate','Hrs ','Pay ','Rate ','Hrs ','Pay ',"
    "'Hrs ','Pay ','Tips ','Tips ',",
    "*** Emp 1234   Mara Quill    ***,",
    "' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',",
    "' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',",
    "' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',",
    "' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',",
    "Total Burg Star:,",
    "' ',' ',' ',' ',' ','8.00','13.32','106.56','0.00','0.00','0.00','13.32','106.56','0.00','0.00',",
};
constexpr Layout kBgs{"BGS", "initBGS", "*.csv", kBgsSteps, kBgsLines};

// The single Tips row is hidden because the export splits tips by kind. Rows e15 to e24 follow its
// column order from Auto Grat to Other Tips, pass over the two total columns and end with Declared
// Tips.
constexpr LayoutStep kBreadcrumbSteps[] = {Hide("lblLocLook"),        Hide("cmdLookup"),
                                           Hide("labLocNum"),         Hide("LocNum"),
                                           Hide("cmdAssEcodes"),      Row("Reg", "Reg"),
                                           Row("OT", "OT"),           HiddenRow("Dbl", "Dbl"),
                                           HiddenRow("Tips", "Tips"), HiddenRow("Sales", "Sales"),
                                           HiddenRow("Hol", "Hol"),   HiddenRow("Misc", "Misc"),
                                           HiddenRow("Disb", "Disb"), Row("e15", "AutoGr"),
                                           Row("e16", "Cash"),        Row("e17", "CCtips"),
                                           Row("e18", "Online"),      Row("e19", "Vouchr"),
                                           Row("e20", "Gift"),        Row("e21", "House"),
                                           Row("e22", "Event"),       Row("e23", "Other"),
                                           Row("e24", "Decl")};
// Each shift has its own line, and a name line with "Total" closes the employee. Here 3.56 hours
// at 8.25 give 29.37 and 2.35 hours give 19.39, which add up to the total line's 5.91 hours and
// 48.76. The total line has no ID, date or rate, so its figures stand at other positions than in a
// shift line.
constexpr std::string_view kBreadcrumbLines[] = {
    "Employee ID Last Name   First Name  Role    Date    ShiftStart  ShiftEnd    Reg Hrs 1.5x Hrs    "
    "PayPerHour  Blended Pay/Hr  Total Pay   Net Sales   Net Sales/Hr    Auto Grat   Cash Tips   "
    "Credit Tips Online Order Tips   Voucher Tips    Gift Card Tips  House Account Tips  Event Tips  "
    "Other Tips  Total Tender Tips   Total Tips  Declared Tips   Cash Sales  Card Sales  Online "
    "Order Sales  Voucher Sales   Gift Card Sales House Account Sales Event Sales Other Sales Total "
    "Tender Sales",
    "12841124  Quill  Mara  Employee                                                                 "
    "  10/3/2015 10/3/2015 16:31 10/3/2015 20:05 3.56 0 8.25 8.25 29.37 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
    "0 0 0 0 0 0 0 0 0",
    "12841124  Quill  Mara  Employee                                                                 "
    "  10/4/2015 10/4/2015 17:05 10/4/2015 19:26 2.35 0 8.25 8.25 19.39 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
    "0 0 0 0 0 0 0 0 0",
    "                    Quill Mara Total                                         5.91  0  48.76  0  "
    "0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0",
};
constexpr Layout kBreadcrumb{"Breadcrumb", "initBreadcrumb", "*.csv", kBreadcrumbSteps, kBreadcrumbLines};

// Tips is one visible row here, and none of the e15 to e24 rows of kBreadcrumbSteps is used.
constexpr LayoutStep kBreadcrumbV2_18_1Steps[] = {
    Hide("lblLocLook"),       Hide("cmdLookup"),           Hide("labLocNum"),       Hide("LocNum"),
    Hide("cmdAssEcodes"),     Row("Reg", "Reg"),           Row("OT", "OT"),         HiddenRow("Dbl", "Dbl"),
    Row("Tips", "Tips"),      HiddenRow("Sales", "Sales"), HiddenRow("Hol", "Hol"), HiddenRow("Misc", "Misc"),
    HiddenRow("Disb", "Disb")};
// The column heading is only the fifth line, after the title, the period, a row of bare commas and
// a section title. Hours are totals per employee, with no shift dates among the columns.
constexpr std::string_view kBreadcrumbV2_18_1Lines[] = {
    "Labor Report - Olive Pit,,,,,,,,,,,,,,",
    "09-03-2018 to 09-09-2018,,,,,,,,,,,,,,",
    ",,,,,,,,,,,,,,",
    "Employee Totals,,,,,,,,,,,,,,",
    "Employee ID,Last Name,First Name,Role,Reg Hrs,1.5x Hrs,PayPerHour,Total Pay,Net Sales,Auto Grat,"
    "Cash Tips,Credit Tips,Tender Tips,Total Tips,Declared Tips",
};
constexpr Layout kBreadcrumbV2_18_1{"Breadcrumb v2.18.1", "initBreadcrumbV2181", "*.csv",
                                    kBreadcrumbV2_18_1Steps, kBreadcrumbV2_18_1Lines};

// Several captions differ from the row they sit on: Dbl carries weekly overtime, Sales the shift
// differential and Disb the previous period. The extra rows take odd numbers only, e15 to e21, so
// e16, e18 and e20 get no step.
constexpr LayoutStep kBriosoSteps[] = {
    Hide("lblLocLook"),     Hide("cmdLookup"),         Hide("labLocNum"),    Hide("LocNum"),
    Hide("cmdAssEcodes"),   Row("Reg", "Reg"),         Row("OT", "OT-day"),  Row("Dbl", "OT-wk"),
    Row("Tips", "Tips"),    Row("Sales", "ShiftDiff"), Row("Hol", "Hol"),    Row("Misc", "Misc"),
    Row("Disb", "PrevPer"), Row("e15", "OT-day2"),     Row("e17", "OT-wk2"), Row("e19", "OT-7th"),
    Row("e21", "OT-7th2")};
// The second field gives the record kind: 0 for the employee's totals, 1 for a job with its rate,
// 2 for a pair of clock times. In the kind 1 line, 58.3000 hours at 2.150 make the 125.34 that
// follows. The name has a comma inside its doubled apostrophes, so splitting at each comma would
// shift the fields after it.
constexpr std::string_view kBriosoLines[] = {
    "00565, 0,''Quill, Mara'','''','''', 58.3000, 0.0000, 0.0000, 125.34, 428.00, 0.00, 157.95,"
    "''H'', 27.76, 0.0000, 0.0000, 0.0000, 0.00, 0.00, 0.00, 0.00",
    "00565, 1, 003, 002, 1, 58.3000,2.150,125.34, 428.00",
    "00565, 2, 003, 002,''10/04/10'','' 3:50p'','' 8:18p'',1",
    "00565, 2, 003, 002,''10/05/10'','' 9:56a'',''12:57p'',1",
    "00565, 2, 003, 002,''10/06/10'',''10:31a'','' 3:00p'',3,1,7",
};
constexpr Layout kBrioso{"Brioso", "initBrioso", "*.prn", kBriosoSteps, kBriosoLines};

}  // namespace

// The layouts above have internal linkage, so other source files reach them through this function.
// A new layout must also be entered in kAll, or it stays out of the result.
std::span<const Layout* const> LayoutsB() {
    // The array is static because the returned span holds only a pointer and a length; an ordinary
    // local array would be gone once the function returns.
    static constexpr const Layout* kAll[] = {&kB2W, &kBgs, &kBreadcrumb, &kBreadcrumbV2_18_1, &kBrioso};
    return kAll;
}

}  // namespace zentio
