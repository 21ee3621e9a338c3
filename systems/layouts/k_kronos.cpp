// Layouts of the Kronos systems: every list text that begins with "Kronos".
// Sample lines that would show a person's name or number, an address or a business carry made-up values
// of the export's form.
#include "systems/layouts/tables.h"

namespace zentio {
namespace {

using namespace layout_steps;

// Describes the Kronos exports as constants: steps that hide, show, caption or preset controls,
// sample lines, and a Layout that holds both with a list text and a file pattern. The steps are an
// ordered list, and where two of them set the same control the later one decides. Some layouts
// have no steps or no samples and pass empty braces in that place. LayoutsKKronos returns pointers
// to the layouts in list text order, as a span over a static table.
constexpr LayoutStep kKronos14ColumnsSteps[] = {Row("Reg", "Reg"),  Row("OT", "OT"),   Hide("cmdAssEcodes"),
                                                Hide("lblLocLook"), Hide("cmdLookup"), Hide("labLocNum"),
                                                Hide("LocNum")};
// The heading has 14 columns, but the data lines stop at the 12th, Temp Dept, so a reader cannot
// count on the last two being there. Employee 1016 has two lines because the hours are split by
// department: 29.33 in 460200 and 7.32 in 460800, 36.65 in all. Blanks stand after the commas and
// need trimming before a field is tested for being empty.
constexpr std::string_view kKronos14ColumnsLines[] = {
    "Co Code,Batch ID,File #,Reg Hours,O/T Hours,Hours 3 Code,Hours 3 Amount,Hours 4 Code,Hours 4 "
    "Amount,Earnings 3 Code,Earnings 3 Amount,Temp Dept,Adjust Ded Code,Adjust Ded Amount",
    "DODO , 1, 101, 17.00, , , , , , , , 230400",
    "DODO , 1, 1016, 29.33, , , , , , , , 460200",
    "DODO , 1, 1016, 7.32, , , , , , , , 460800",
    "DODO , 1, 1019, 80.00, , , , , , , , 660002",
};
constexpr Layout kKronos14Columns{"Kronos (14 Columns)", "", "*.csv", kKronos14ColumnsSteps,
                                  kKronos14ColumnsLines};

// The row names only select a place on the screen; the captions give it its meaning for this
// report, as Float on Tips or Call In on AdjH. The numbered rows are not continuous: e19, e27 and
// e28 are not used. A new row must take a name that is still free, or it would set up the same row
// twice.
constexpr LayoutStep kKronosHoursSummarySteps[] = {
    Hide("lblLocLook"),       Hide("cmdLookup"),     Hide("labLocNum"),      Hide("LocNum"),
    Hide("cmdAssEcodes"),     Show("lblEarnCode"),   Row("Reg", "Reg"),      Row("OT", "OT"),
    Row("Dbl", "Vac"),        Row("Hol", "Hol"),     Row("Tips", "Float"),   Row("Misc", "HolP"),
    Row("Abs", "Jury"),       Row("Disb", "Funrl"),  Row("AdjH", "Call In"), Row("AdjD", "CallOT"),
    Row("WaitReg", "CallNO"), Row("e15", "SReg"),    Row("e16", "SOT"),      Row("e17", "SVac"),
    Row("e18", "SFloat"),     Row("e20", "SHol"),    Row("e21", "SHolP"),    Row("e22", "SFunrl"),
    Row("e23", "SJury"),      Row("e24", "SCallIN"), Row("e25", "ScallOT"),  Row("e26", "ScallNO"),
    Row("e29", "NP-EX"),      Row("e30", "NP-UNEX")};
// A printed report, not a table: an employee takes a name line, a line of days worked, an account
// line and then the hours as name and value pairs. One line can hold several pairs, here 52.00,
// 7.75 and 24.00, together 83.75. The two empty strings are blank lines of the report and keep the
// name line at its place, the sixth.
constexpr std::string_view kKronosHoursSummaryLines[] = {
    "Hours Summary Report                                                 Page 0001",
    "Previous pay period                                          05/19/2006 10:33a",
    "All accounts, all pay rules, all Timekeeper terminal groups",
    "",
    "",
    "Quill, Mara                      124565     17200",
    "  Days worked : 5",
    "  Acct:17200",
    "                  SHIFTREG:     52.00  SHIFTOT:      7.75   NP-UNEX:     24.00",
};
constexpr Layout kKronosHoursSummary{"Kronos Hours Summary", "InitKHS", "*.txt", kKronosHoursSummarySteps,
                                     kKronosHoursSummaryLines};

// REG2 and OTSD are on the numbered rows e15 and e16, placed among the named rows. The captions
// BRV, BON and TRN sit on Dbl, Tips and Disb, so reading the row name as the kind of pay would be
// wrong.
constexpr LayoutStep kKronosOskrelSteps[] = {
    Hide("lblLocLook"),  Hide("cmdLookup"), Hide("labLocNum"),    Hide("LocNum"),     Hide("cmdAssEcodes"),
    Show("lblEarnCode"), Row("Reg", "Reg"), Row("OT", "OT"),      Row("e15", "REG2"), Row("Dbl", "BRV"),
    Row("Tips", "BON"),  Row("Hol", "Hol"), Row("Sales", "JURY"), Row("e16", "OTSD"), Row("Misc", "TOT"),
    Row("Disb", "TRN"),  Row("Abs", "WSC"), Row("AdjH", "WSLOT")};
// The empty braces at the end leave the sample list without elements, so code that shows samples
// must not expect a first line.
constexpr Layout kKronosOskrel{"Kronos Oskrel", "InitKronosOskrel", "*.xls", kKronosOskrelSteps, {}};

// Vacation goes on the Tips row and sick time on the Sales row; the other two rows keep the names
// they have.
constexpr LayoutStep kKronosSummarySteps[] = {
    Hide("lblLocLook"),  Hide("cmdLookup"), Hide("labLocNum"), Hide("LocNum"),     Hide("cmdAssEcodes"),
    Show("lblEarnCode"), Row("Reg", "Reg"), Row("OT", "OT"),   Row("Tips", "Vac"), Row("Sales", "Sick")};
// The account is cut at the page edge in the name line, after Con, and is given in full only in
// the Acct line. The hours appear twice, once for the account and once under Totals; adding both
// would turn 80.00 into 160.00. Account names contain commas, so a comma does not part fields in
// this report.
constexpr std::string_view kKronosSummaryLines[] = {
    "Hours Summary Report                                                 Page 0001",
    "Current pay period                                            02/16/2006 08:45",
    "All accounts, all pay rules, all Timekeeper terminal groups",
    "",
    "-------------------------------------------------------------------------------",
    "",
    "Marlowe, Tessa                   1063       Bulk Paste Operations,Processing,Con",
    "1",
    "  Days worked : 7",
    "  Acct:Bulk Paste Operations,Processing,Control Room Runner",
    "                       REG:     80.00",
    "  Totals:              REG:     80.00",
    "",
    "-------------------------------------------------------------------------------",
};
constexpr Layout kKronosSummary{"Kronos Summary", "", "*.txt", kKronosSummarySteps, kKronosSummaryLines};

// Reg and OT are shown control by control, label, DE box and code box, with no caption step. The
// text of the two labels is therefore left as it was.
constexpr LayoutStep kKronosTimeKeeper3Steps[] = {
    Hide("lblLocLook"),   Hide("cmdLookup"),   Hide("labLocNum"), Hide("LocNum"),
    Hide("cmdAssEcodes"), Show("lblEarnCode"), Show("lblReg"),    Show("txtRegDE"),
    Show("txtReg"),       Show("lblOT"),       Show("txtOTDE"),   Show("txtOT")};
// A long account runs on to the next line, broken in the middle of a word: Lin and e Operators
// make Line Operators. Such a line starts with many blanks and must not be taken for a new
// employee. The hours stand under the name REGULAR, where the Kronos Summary sample has REG, and
// no Totals line follows.
constexpr std::string_view kKronosTimeKeeper3Lines[] = {
    " Greystone Fabricators Inc",
    "Hours Summary Report                                                 Page 0001",
    "Current pay period                                            02/16/2006 08:45",
    "All accounts, all pay rules, all Timekeeper terminal groups",
    "",
    "-------------------------------------------------------------------------------",
    "",
    "For acct            001 : 226 Manufacturing",
    "",
    "MARLOWE, TESSA JANE              100417     001 : 226 Manufacturing,Assembly,Lin",
    "                                                                     e Operators",
    "  Days worked : 8",
    "  Acct:226 Manufacturing",
    "                   REGULAR:     64.00",
    "",
    "-------------------------------------------------------------------------------",
};
constexpr Layout kKronosTimeKeeper3{"Kronos TimeKeeper 3", "InitKTK3", "*.txt", kKronosTimeKeeper3Steps,
                                    kKronosTimeKeeper3Lines};

// Shows the department option unticked.
constexpr LayoutStep kKronosTimeKeeper3ASteps[] = {
    Hide("lblLocLook"),       Hide("cmdLookup"),     Hide("labLocNum"),   Hide("LocNum"),
    Hide("cmdAssEcodes"),     Show("lblOver"),       Value("chkDept", 0), Show("chkDept"),
    Show("lblEarnCode"),      Row("Reg", "Reg"),     Row("OT", "OT"),     Row("Dbl", "Dbl"),
    Row("Tips", "Vac"),       Row("Sales", "P Hol"), Row("Hol", "Hol"),   Row("Misc", "Jury"),
    Row("Disb", "Bereav"),    Row("e15", "oprA1"),   Row("e16", "oprA2"), Row("e17", "oprA3"),
    Row("e18", "Mopr1"),      Row("e19", "Mopr2"),   Row("e20", "Mopr3"), Row("e21", "MH1"),
    Row("e22", "MH2"),        Row("e23", "MH3"),     Row("e24", "Ship1"), Row("e25", "Ship2"),
    Row("e26", "Ship3"),      Row("e29", "OT A1"),   Row("e30", "OT A2"), Row("e31", "OT A3"),
    Row("e32", "OT M1"),      Row("e33", "OT M2"),   Row("e34", "OT M3"), Row("e35", "otMH1"),
    Row("e36", "otMH2"),      Row("e37", "otMH3"),   Row("e39", "Train"), Row("e40", "TrainOT"),
    Row("WaitReg", "L-Ship"), Row("WaitOT", "L-Cut")};
// Hours are written with a colon, as in 32:00, so a line such as the one with REG and VACATION has
// two kinds of colon: one that ends a name and one inside a value. A name may also contain a
// blank, as SICK UNP does, so splitting on blanks would break it. The first subtotal heading comes
// twice in a row, and both copies are separate sample lines.
constexpr std::string_view kKronosTimeKeeper3ALines[] = {
    "MARLOWE, TESSA J.                4187       022 1",
    "23136                                                    BLDG 7",
    "  Days worked : 4",
    "",
    "Subtotals for Department  022 : NYLON CELL 3-11",
    "Subtotals for Department  022 : NYLON CELL 3-11",
    "                   REG:      32:00 VACATION:       8:00",
    "                   REG:      20:00 SICK UNP:      24:00",
    "                   REG:      32:00       OT:       8:00",
};
// The numbered rows of its steps leave out e27, e28 and e38. The regular and overtime rows of a
// group lie far apart, as with oprA1 on e15 and OT A1 on e29.
constexpr Layout kKronosTimeKeeper3A{"Kronos TimeKeeper 3a", "initKTK3a", "*.txt", kKronosTimeKeeper3ASteps,
                                     kKronosTimeKeeper3ALines};

// These steps only show controls. Nothing is hidden, and no row is set up or captioned, so the
// rows stay as they were before.
constexpr LayoutStep kKronosV2CSteps[] = {Show("lblOver"), Show("chkDept"), Show("chkPayRate"),
                                          Show("chkSSN")};
// Numbers are filled with zeros to a fixed width and are also parted by commas; the fifth field is
// 004323 in one line and 000000 in the other. No field has a decimal point. Three literals make up
// each sample, and the last of them holds just the final field.
constexpr std::string_view kKronosV2CLines[] = {
    "0335300059,517224183,00000100,0000000,004323,000000,000000,000000,000000,000000,000000,000000,"
    "000000,000000,002400,000000,0000000,0000000,0000000,001600,0000000,0000000,0000000,0000000,"
    "0000000",
    "0335305309,604382957,00000100,0000000,000000,000000,000000,000000,000000,000000,000000,000000,"
    "000000,000000,000000,000000,0000000,0000000,0000000,000000,0000000,0000000,0000000,0000000,"
    "0000000",
};
constexpr Layout kKronosV2C{"Kronos v2c", "", "*.dat", kKronosV2CSteps, kKronosV2CLines};

// Hides the location controls and sets up four rows, while the longer v2c layout hides nothing and
// has no rows. Vacation is on the Dbl row.
constexpr LayoutStep kKronosV2CShortSteps[] = {
    Hide("lblLocLook"),  Hide("cmdLookup"), Hide("labLocNum"), Hide("LocNum"),    Hide("cmdAssEcodes"),
    Show("lblEarnCode"), Row("Reg", "Reg"), Row("OT", "OT"),   Row("Dbl", "Vac"), Row("Hol", "Hol")};
// A number of ten digits is followed by four figures of eleven digits each, without a heading or a
// decimal point. The zeros in front are part of the fixed width, so the lines stay equally long
// whatever the figures are.
constexpr std::string_view kKronosV2CShortLines[] = {
    "0000001330,00000004000,00000000625,00000000000,00000000000",
    "0000002573,00000003800,00000000000,00000000000,00000000000",
    "0000002900,00000004000,00000000475,00000000000,00000000000",
    "0000003673,00000002125,00000000000,00000002000,00000000000",
};
// The list text differs from Kronos v2c in more than the added word, as the C is a capital here; a
// comparison that respects case would not find one as the start of the other.
constexpr Layout kKronosV2CShort{"Kronos v2C (Short)", "InitKronosv2cShort", "*.dat", kKronosV2CShortSteps,
                                 kKronosV2CShortLines};

// Rows shown control by control: captions set where the report names them, tooltips untouched.
constexpr LayoutStep kKronosV3Steps[] = {
    Show("lblOver"),        Show("chkDept"),     Value("chkDept", 0),  Show("chkPayRate"),
    Value("chkPayRate", 1), Show("lblEarnCode"), Hide("lblLocLook"),   Hide("cmdLookup"),
    Hide("labLocNum"),      Hide("LocNum"),      Hide("cmdAssEcodes"), Show("txtRegDE"),
    Show("txtReg"),         Show("lblReg"),      Show("txtOTDE"),      Show("txtOT"),
    Show("lblOT"),          Show("txtDblDE"),    Show("txtDbl"),       Caption("lblDbl", "Prem"),
    Show("lblDbl"),         Show("txtTipsDE"),   Show("txtTips"),      Caption("lblTips", "Pers"),
    Show("lblTips"),        Show("txtSalesDE"),  Show("txtSales"),     Caption("lblSales", "Union"),
    Show("lblSales"),       Show("txtHolDE"),    Show("txtHol"),       Caption("lblHol", "Vac"),
    Show("lblHol")};
// The quoted name counts as one field, which puts 40 in the seventh place, Reg Hrs, and 8 in the
// eighth, O/T Hrs. The commas behind them keep the seven remaining columns present but empty, so
// the data line has the same 15 fields as the heading.
constexpr std::string_view kKronosV3Lines[] = {
    "File #,Name,Pay#,Tax Frequency,Temp Dept,Temp Rate,Reg Hrs,O/T Hrs,Reg Earnings,O/T Earnings,"
    "Personal Hrs,Union Hrs,Premium Hrs,Vaction Hrs,MISC Hrs",
    "5107,\"Quill, Mara J.\",1,,,,40,8,,,,,,,",
};
// Its steps preset the two options differently: chkDept gets 0 and chkPayRate gets 1. The captions
// Prem, Pers, Union and Vac go on the Dbl, Tips, Sales and Hol labels.
constexpr Layout kKronosV3{"Kronos v3", "InitKronosV3", "*.csv", kKronosV3Steps, kKronosV3Lines};

// A multi-line export: period header, counters, rates, then per employee a name line, a totals line and the
// hour buckets.
constexpr std::string_view kKronosV5ALines[] = {
    "\"09/28/2004\",\"01:01\",0,0,2",
    "99,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
    "0,0,0,0,0",
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
    "0,0,0",
    "1.00,1.50,2.00,1.00,1.50,2.00,1.00,1.50,2.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,"
    "1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,"
    "1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,"
    "1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,"
    "1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,"
    "1.00,1.00,1.00,1.00",
    "\"Marlowe, Tessa\",\"0000003236\",\"200134\",\"Machine Attendant\",4,5",
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2332360,0.00,\"Greystone "
    "Fabricators\",\"OPEN\",\"3236\",\"01/01/1993\",\"01:01\",-1,2",
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
    "    0.00,\" \",    0.00,\" \",    0.00,\" \",    0.00,\" \",    0.00,\" \",    0.00,\" \" ,    "
    "0.00,\" \",    0.00,\" \",    0.00,\" \",    0.00,\" \",    0.00",
    "\"\",\"\",\"\",\"\",\"\",\"\"",
    "\"100\",72.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,"
    "0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,"
    "0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,"
    "0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,"
    "0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,"
    "0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00",
    "\"Quintard, Abel\",\"0000002936\",\"200134\",\"Machine Attendant\",4,5",
};
// The empty braces stand where the steps go: this layout changes no control, and only its sample
// lines and pattern set it apart. The sample ends with the name line of a second employee, which
// shows where one block stops and the next begins.
constexpr Layout kKronosV5A{"Kronos v5a", "", "*.dat", {}, kKronosV5ALines};

// Follows the build of the v5a sample, with three differences that matter to a reader. The name
// line has one more field, the shift, before the closing 4,5. An hours line starts with a code and
// a description, not a code alone. There are two hours lines for the one employee, the first all
// zeros. In the second, 40.00 stands as the fourth figure and once more farther on, so adding up
// the whole line would give 80.00.
constexpr std::string_view kKronosV6Lines[] = {
    "\"01/01/1993\",\"01:01\",0,0,2",
    "99,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
    "0,0,0,0,0",
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
    "0,0,0",
    "1.00,1.50,2.00,1.00,1.50,2.00,1.00,1.50,2.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,"
    "1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,"
    "1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,"
    "1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,"
    "1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,"
    "1.00,1.00,1.00,1.00",
    "\"Marlowe,Tessa\",\"0000003236\",\"200134\",\"Machine Attendant\",\"Shift 2\",4,5",
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2332360,0.00,\"Greystone "
    "Fabricators\",\"OPEN\",\"3236\",\"01/01/1993\",\"01:01\",-1,2",
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
    "    0.00,\" \",    0.00,\" \",    0.00,\" \",    0.00,\" \",    0.00,\" \",    0.00,\" \" ,    "
    "0.00,\" \",    0.00,\" \",    0.00,\" \",    0.00,\" \",    0.00",
    "\"\",\"\",\"\",\"\",\"\",\"\"",
    "\"200\",\"200-Production\",  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
    "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
    "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
    "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
    "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
    "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
    "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
    "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00",
    "\"200\",\"200-Production\",  0.00,  0.00,  0.00, 40.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
    "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
    "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00, 40.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
    "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
    "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
    "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
    "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
    "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00",
    "\"Quintard, Abel\",\"0000002936\",\"200134\",\"Machine Attendant\",\"Shift 1\",4,5",
};
// Has no steps either, like v5a, so choosing it sets up no rows and hides nothing.
constexpr Layout kKronosV6{"Kronos v6", "", "*.dat", {}, kKronosV6Lines};

// The two captions are not names of hours: read one below the other they spell Column M, the end
// of this layout's list text.
constexpr LayoutStep kKronosV6ColumnMSteps[] = {Row("Reg", "Column"), Row("OT", "M")};
// The opening records and the hours lines match the v6 sample. The name line has HOURLY where v6
// has a shift, and the record after it carries 7.65 and a blank text where v6 has 0.00 and 3236.
// The text is a copy and not shared, so a change to the v6 sample has to be repeated here if both
// are to stay alike.
constexpr std::string_view kKronosV6ColumnMLines[] = {
    "\"01/01/1993\",\"01:01\",0,0,2",
    "99,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
    "0,0,0,0,0",
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
    "0,0,0",
    "1.00,1.50,2.00,1.00,1.50,2.00,1.00,1.50,2.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,"
    "1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,"
    "1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,"
    "1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,"
    "1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,1.00,"
    "1.00,1.00,1.00,1.00",
    "\"Marlowe, Tessa\",\"0000003236\",\"200134\",\"Front Desk Room Clerks\",\"HOURLY\",4,5",
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,7848382,7.65,\"Kitchen\","
    "\"OPEN\",\" \",\"01/01/1993\",\"01:01\",-1,2",
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
    "    0.00,\" \",    0.00,\" \",    0.00,\" \",    0.00,\" \",    0.00,\" \",    0.00,\" \" ,    "
    "0.00,\" \",    0.00,\" \",    0.00,\" \",    0.00,\" \",    0.00",
    "\"\",\"\",\"\",\"\",\"\",\"\"",
    "\"200\",\"200-Production\",  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
    "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
    "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
    "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
    "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
    "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
    "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
    "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00",
    "\"200\",\"200-Production\",  0.00,  0.00,  0.00, 40.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
    "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
    "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00, 40.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
    "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
    "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
    "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
    "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  "
    "0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00",
    "\"Quintard, Abel\",\"0000002936\",\"200134\",\"Machine Attendant\",\"HOURLY\",4,5",
};
// The pattern *.dat is shared with v2c, v2C (Short), v5a and v6, so a file's extension does not
// tell which of these layouts fits it.
constexpr Layout kKronosV6ColumnM{"Kronos v6 Column M", "", "*.dat", kKronosV6ColumnMSteps,
                                  kKronosV6ColumnMLines};

// The department break-out button opens the dialog in its Kronos/ADP form.
constexpr LayoutStep kKronosV6CsvSteps[] = {Show("lblEarnCode"),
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
                                            DeptTitle("Customize Kronos/ADP")};
// Five pairs of columns have the same headings, Hours 3 Code and Hours 3 Amount, so a lookup by
// heading finds only one of them and position must decide. V stands in the second pair and P in
// the third, each with 8.00. Both codes have a blank in front. Regular time and overtime of
// employee 099996 are on separate lines, 79.25 and 1.25, with different job numbers in the 16th
// column.
constexpr std::string_view kKronosV6CsvLines[] = {
    "Co Code,Batch ID,File #,Reg Hours,O/T Hours,Hours 3 Code,Hours 3 Amount,Hours 3 Code,Hours 3 "
    "Amount,Hours 3 Code,Hours 3 Amount,Hours 3 Code,Hours 3 Amount,Hours 3 Code,Hours 3 Amount,Job "
    "Cost#",
    "L1J,1,099996,79.25,,,,,,,,,,,,000000000",
    "L1J,1,099996,,1.25,,,,,,,,,,,000611030",
    "L1J,1,000249,64.00,,,,,, P,8.00,,,,,110611050",
    "L1J,1,000249,,,,, V,8.00,,,,,,,000214090",
};
constexpr Layout kKronosV6Csv{"Kronos v6 csv", "", "*.csv", kKronosV6CsvSteps, kKronosV6CsvLines};

// The only system that offers the Kronos v8 mapping dialog.
constexpr LayoutStep kKronosV8Steps[] = {Show("cmdKv8")};
// There is no heading, so fields are known only by their place. The five empty quoted fields after
// CIN hold those places; leaving them out would move the figures. The comma in the name is
// protected by the quotes. Of the figures after the two 100C fields, the first employee has 10.00,
// 40.00 and 0.00, the second 8.00, 40.00 and 8.00.
constexpr std::string_view kKronosV8Lines[] = {
    "\"0000004187\",\"2041187\",\"MARLOWE, TESSA\",5,\"CIN\",\"\",\"\",\"\",\"\",\"\",\"100C\","
    "\"100C\",10.00,40.00,0.00,0.00,0.00,0.00,0.00,0.00",
    "\"0000004231\",\"2041231\",\"QUINTARD, ABEL\",6,\"CIN\",\"\",\"\",\"\",\"\",\"\",\"100C\","
    "\"100C\",8.00,40.00,8.00,0.00,0.00,0.00,0.00,0.00",
};
constexpr Layout kKronosV8{"Kronos v8", "", "*.txt", kKronosV8Steps, kKronosV8Lines};

// Each of the four rows is captioned with its own row name, so none is used for another kind of
// pay here. Nothing is set for cmdKv8, the button that the Kronos v8 steps show.
constexpr LayoutStep kKronosV8DSteps[] = {
    Hide("cmdAssEcodes"), Hide("lblLocLook"), Hide("cmdLookup"), Hide("labLocNum"), Hide("LocNum"),
    Show("lblEarnCode"),  Row("Reg", "Reg"),  Row("OT", "OT"),   Row("Dbl", "Dbl"), Row("Hol", "Hol")};
// Dates are written year first, as 20050516, and stand in the second and the twelfth field. The
// seventh field has decimals only when needed, 39.02 in one line and 40 in the other, so its width
// varies and the commas have to be used to find it.
constexpr std::string_view kKronosV8DLines[] = {
    "32,20050516,1,111,4520,900,39.02,0,0,0,0,20050514,1",
    "500,20050516,1,120,4600,5100,40,0,0,0,0,20050514,1",
};
constexpr Layout kKronosV8D{"Kronos v8D", "", "*.csv", kKronosV8DSteps, kKronosV8DLines};

// The department break-out button opens the dialog in its Kronos/ADP form; the code-box tooltips set after
// the rows replace the row captions there.
constexpr LayoutStep kKronosAdpSteps[] = {Row("Reg", "Reg"),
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
                                          Hide("cmdAssEcodes")};
// The first line starts with A and the rest with B. The B lines differ in length and in the number
// of blank-separated parts, so a part cannot be found by counting from the end of the line. The
// long run of blanks in the first line is part of the sample and keeps its closing 6 in place.
constexpr std::string_view kKronosAdpLines[] = {
    "A001M2T00201z                                                                  6",
    "B00300162100410120002073 022 B0000605 z",
    "B00300167400410120007875 0130000145 022 B0000908 z",
    "B00300139100410120004242 022 B0001351 z",
    "B00300139100410080801850120000823 z",
};
// Five code boxes get a longer tooltip in its steps: txtDbl, txtSales, txtMisc, txtAbs and
// txtDisb. Those steps must stay behind the Row steps, or the row captions would replace them.
// Only txtAbs also gets a preset code, S, which means that the sick row starts filled in.
constexpr Layout kKronosAdp{"Kronos/ADP", "", "*.m2t", kKronosAdpSteps, kKronosAdpLines};

}  // namespace

std::span<const Layout* const> LayoutsKKronos() {
    // Being static, the table outlives the call, which the returned span depends on. The order
    // follows the list texts, with Kronos/ADP last because a slash sorts after a blank. A layout
    // that is defined above but not entered here is never offered to the caller.
    static constexpr const Layout* kAll[] = {
        &kKronos14Columns,   &kKronosHoursSummary, &kKronosOskrel, &kKronosSummary,
        &kKronosTimeKeeper3, &kKronosTimeKeeper3A, &kKronosV2C,    &kKronosV2CShort,
        &kKronosV3,          &kKronosV5A,          &kKronosV6,     &kKronosV6ColumnM,
        &kKronosV6Csv,       &kKronosV8,           &kKronosV8D,    &kKronosAdp};
    return kAll;
}

}  // namespace zentio
