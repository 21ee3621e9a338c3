// Every kind of stop, met by a real reader in a small file: the box names the place, says what is wrong there
// in the operator's words and gives the advice of that kind. One row per kind; the place of a value inside a
// record read over lines is pinned per reader by the scenario cases, as are the kinds a small file here does
// not reach (a formula saved without its result, a stored file's damaged line, an import file or audit trail
// that cannot be written, which the run-file tests meet on a full disk).
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/run_frame_fixture.h"
#include "support/stop_texts.h"

namespace zentio::test {
namespace {

using testing::kAgain;
using testing::kIncomplete;
// The advice for values after a record's last field `n`.
std::string kPadded(int n) {
    return "A spreadsheet program that saved the file again adds empty fields at the end of every line, and "
           "an "
           "extra column adds values: delete what follows field " +
           std::to_string(n) + " on every line that holds more, or export the file again, " + kAgain;
}
const std::string kAdpHeading =
    "Co Code, Batch ID, File #, Temp Dept, Shift, Reg Hours, O/T Hours, Hours 3 Code, Hours 3 Amount, Hours "
    "4 "
    "Code, Hours 4 Amount\r\n";
const std::string kWaspHeading =
    "CO Code,Emp Id,Reg Hours,Reg PayCode,O/T Hours,O/T PayCode,Other Code,Other Amount,Group,Dept,Other "
    "Code,Other Amount\r\n";

struct KindCase {
    const char* kind;
    const char* system;
    std::vector<std::pair<std::string, std::string>> boxes;  // window boxes the run reads
    std::string input, bytes;                                // the input file's name and bytes
    std::vector<std::pair<std::string, std::string>> sides;  // further files beside it
    std::vector<std::string> answers;                        // the answers to the run's questions
    // The stop's words; "{in}" stands for the input file, "{dir}" for its folder.
    std::string where, what, advice;
    std::vector<std::string> folders = {};  // folders made where a file of the run belongs
};

void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.kind;
}

std::string Filled(std::string text, const std::string& in, const std::string& dir) {
    for (const auto& [mark, by] : {std::pair<std::string, std::string>{"{in}", in}, {"{dir}", dir}})
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
            text.replace(at, mark.size(), by);
    return text;
}

const KindCase kCases[] = {
    {"cut short",
     "WASP",
     {{"txtReg", "01"}, {"txtRegDE", "E"}},
     "wasp.csv",
     kWaspHeading + "O1002,86,39.33,,,,,,Day,200,,\r\nO1002,88,32,,,",
     {},
     {},
     "line 3 of {in}",
     "The file ends after 6 of the 12 fields of a record.",
     kIncomplete},
    {"closing line missing",
     "Aloha v6.5.42",
     {{"txtMinWage", "6.75"}, {"txtReg", "01"}, {"txtRegDE", "E"}, {"txtOT", "02"}, {"txtOTDE", "E"}},
     "labor.csv",
     "Labor Report v6.5.42,,,\r\n***  Quill Mara,,,\r\n"
     "1234,\"Quill, Mara\",11/30/2026,HOST,4,10:00,18:00,8.00,8.00,0.00,8.00,17.04,0,0\r\n"
     "Total HOST:,,,\r\n,,,,,,,8.00,5.00,1.00,6.00,46.00,0,0\r\n",
     {},
     {},
     "the end of {in}, after its last line (line 5)",
     "The file ends without its closing line \"TOTALS:\".",
     kIncomplete},
    {"values after the last field",
     "Angel Fire",
     {{"txtReg", "10"}, {"txtRegDE", "E"}},
     "angelfire.csv",
     "Co Code,Batch ID,File #,Temp Dept,Reg Earnings,,\r\nvfs,so1,20307,SKISO3,13,,\r\n",
     {},
     {},
     "line 2 of {in}",
     "The line holds empty fields after field 5, the last field of its record: \",,\".",
     kPadded(5)},
    {"line break",
     "ADP-AS400",
     {{"txtReg", "01"}, {"txtRegDE", "E"}},
     "as400.csv",
     "CO CODE,BATCH ID,FILE #,REG HOURS,O/T HOURS,HOURS 3 CODE,HOURS 3 AMOUNT,MEMO CODE,MEMO AMOUNT,"
     "EARNINGS 3 CODE,EARNINGS 3 AMOUNT\r\n\"AK1\",\"1\",\"1105\",\"8.00\r\n\",\"5.5\",,,,,,\r\n",
     {},
     {},
     "line 2 of {in}",
     "The value \"8.00[line break]\" of REG HOURS (field 4) holds a line break.",
     "Join the record's lines into one line in a text editor, or export the file again, " + kAgain},
    {"not a number",
     "ADP.csv",
     {{"txtReg", "01"}, {"txtRegDE", "E"}},
     "adp.csv",
     kAdpHeading + "TNP,,6001,,,n/a,,,,,\r\n",
     {},
     {},
     "line 2 of {in}",
     "The value \"n/a\" of Reg Hours (field 6) is not a number.",
     "Correct the value in the file, or export the file again, " + kAgain},
    {"a number the import line cannot carry",
     "ADP.csv",
     {{"txtReg", "01"}, {"txtRegDE", "E"}},
     "adp.csv",
     kAdpHeading + "TNP,,6001,,,4e1,,,,,\r\n",
     {},
     {},
     "line 2 of {in}",
     "The value \"4e1\" of Reg Hours (field 6) is written in exponent form, which payroll does not read as "
     "the number "
     "meant.",
     "Write the number in full, without an exponent (1000 for 1e3), or export the file again, " + kAgain},
    {"a comma in a quoted value",
     "Varevev Idude",
     {},
     "vi.csv",
     "\"Summary Report\"\r\nCOID Full Path,Employee ID,First Name,Last Name,Total Hours,"
     "Total Rate Table 1 Amount\r\n\"290B\",\"82124\",\"Ann, Jr.\",\"Ray\",\"8\",\"12\"\r\n",
     {},
     {},
     "line 3 of {in}",
     "The value \"Ann, Jr.\" of First Name (field 3) holds a comma, and this export is read at every comma: "
     "each field after it would move one place.",
     "Take the comma out of the value in the file (\"Baker Bob\" for \"Baker, Bob\"), or export the file "
     "again without it, " +
         kAgain},
    {"invisible character",
     "WASP",
     {{"txtReg", "01"}, {"txtRegDE", "E"}},
     "wasp.csv",
     kWaspHeading + "O1002,8\x01"
                    "7,40,,,,,,Day,210,,\r\n",
     {},
     {},
     "line 2 of {in}",
     "The value \"8[Ctrl-A]7\" of the employee number (field 2) holds Ctrl-A, an invisible character that no "
     "line of the import file can carry.",
     "Delete the character in the file (most editors do not show it), or export the file again, " + kAgain},
    {"NUL",
     "WASP",
     {{"txtReg", "01"}, {"txtRegDE", "E"}},
     "wasp.csv",
     kWaspHeading + "O1002,8" + '\0' + "7,40,,,,,,Day,210,,\r\n",
     {},
     {},
     "line 2 of {in}",
     "The line holds a NUL character at character 8.",
     "A text export holds no NUL character: {in} may be a Unicode text saved without its byte-order mark, "
     "or not the export of WASP. Save the export again as text, or choose the right file, " +
         kAgain},
    // Line 2 ends after 9 fields and the record runs on into line 3, which holds a record of its own: the
    // record does not end where a line ends, so line 2's line end is a line break inside the record.
    {"a record broken over two lines",
     "WASP",
     {{"txtReg", "01"}, {"txtRegDE", "E"}},
     "wasp.csv",
     kWaspHeading + "O1002,86,39.33,,,,,,Day\r\nO1002,88,32,,,,,,Day,220,,\r\n",
     {},
     {},
     "line 2 of {in}",
     "The line ends after 9 of the 12 fields of its record: a line break inside a value (a name typed over "
     "two lines, say) splits the record.",
     "Join the record's lines into one line in a text editor, or export the file again, " + kAgain},
    {"side file missing",
     "Squirrel POS 1.45",
     {{"txtTips", "08"}, {"txtTipsDE", "E"}},
     "squirrel.csv",
     "PeriodEndDate , LocationName, EmpNumber, textbox14, JobName_2, Regular, Overtime, ReportedTips\r\n"
     "12/12/2026,Bellevue,101,\"Ferro, Nadia\",Server,30,2,45.50\r\n",
     {},
     {},
     "the Squirrel cross-reference file {dir}\\Squirrel Cross Ref.txt",
     "The Squirrel cross-reference file Squirrel Cross Ref.txt is not in the folder {dir}.",
     "Put the Squirrel cross-reference file Squirrel Cross Ref.txt in the folder {dir}, " + kAgain},
    {"side file line",
     "Infotronics 2",
     {},
     "itron.txt",
     "1001                                   0012.63 REGULAR    0008.25  END\r\n",
     {{"ECodes.txt", "REGULAR,E,01\r\nHOLIDAY,E\r\nOVERTIME,E,02\r\n"}},
     {},
     "line 2 of the pay-type file {dir}\\ECodes.txt",
     "The line holds 2 of the 3 fields of an entry (pay-type name, E/D letter, earning code).",
     "Correct the line in the pay-type file {dir}\\ECodes.txt, " + kAgain},
    {"question cancelled",
     "Kronos v8",
     {},
     "k8.csv",
     "1001,77,\"DOE, JANE\",5,C1,C2,C3,C4,C5,C6,HOME,WRK1,12.5,8\r\n",
     {},
     {std::string(kCancelAnswer)},
     "the question \"How many columns?\"",
     "The question was cancelled.",
     "Run the conversion again and answer the question \"How many columns?\"."},
    {"not a workbook",
     "NetSuite",
     {{"txtReg", "01"}, {"txtRegDE", "E"}},
     "hours.xls",
     "Employee,Hours\r\nQuill,8\r\n",
     {},
     {},
     "{in}",
     "The file is not a workbook (neither an Excel nor an OpenDocument spreadsheet).",
     "Choose the workbook that NetSuite exports, " + kAgain},
    {"damaged workbook",
     "NetSuite",
     {{"txtReg", "01"}, {"txtRegDE", "E"}},
     "hours.xlsx",
     std::string("PK\x03\x04", 4) + "not the rest of a workbook",
     {},
     {},
     "{in}",
     "The workbook is cut short: the file ends before the data it lists.",
     "The workbook looks incomplete, as an export or a copy that was interrupted leaves it: export or copy "
     "it "
     "again, " +
         kAgain},
    // An Excel file whose compound file cannot be read: damaged, or no workbook at all; both ways out.
    {"damaged workbook or none",
     "NetSuite",
     {{"txtReg", "01"}, {"txtRegDE", "E"}},
     "hours.xls",
     std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") + std::string(600, '\0'),
     {},
     {},
     "{in}",
     "The file cannot be read as a workbook: it is damaged, or it is no workbook at all.",
     "Export the workbook again, or choose the workbook that NetSuite exports, " + kAgain},
    {"name refused",
     "QsrSoft",
     {{"chkAll", "1"}, {"txtReg", "01"}, {"txtRegDE", "E"}, {"txtOT", "02"}, {"txtOTDE", "E"}},
     "qsr.csv",
     "locationid,bocDate,badgenumber,jtc,ssn,employeename,regularhrs,overtimehrs,holidayhrs,premiumhrs,"
     "mischrs,miscamt,totalgrosspay,daysworked,regularhrschg,overtimehrschg,holidayhrschg,premiumhrschg,"
     "mischrschg,miscamtchg\r\n91:9,12/12/2026,12,100,222222222,Bo,4,0,0,0,0,0,0,1,0,0,0,0,0,0\r\n",
     {},
     {},
     "line 2 of {in}",
     "The value \"91:9\" of the store (field 1) cannot name a file: it holds \":\", which no file name may "
     "hold.",
     "Correct the value in the file, " + kAgain},
    {"window value",
     "HomeTrak",
     {{"txtMiscText", "eighty"}, {"txtReg", "01"}, {"txtRegDE", "E"}},
     "hometrak.csv",
     "Emp Num,Status,Client,Employee Name,Hours,Visit Date,Start,End,Service,Payor,Units,Bill Rate,Bill Amt,"
     "Pay Rate,Pay Amt,Pay Type\r\n101,A,C1,Quill- Mara,4,12/01/2026,,,Visit,,0,0,0,15,60,Regular\r\n",
     {},
     {},
     "the Max Payroll Hours (the Per Payroll Hours box)",
     "The value \"eighty\" of the Max Payroll Hours (the Per Payroll Hours box) is not a number.",
     "Type it in its box as the box asks (a number), " + kAgain},
    {"file unreadable",
     "Infotronics 2",
     {},
     "itron.txt",
     "1001                                   0012.63 REGULAR    0008.25  END\r\n",
     {},
     {},
     "the pay-type file {dir}\\ECodes.txt",
     "The pay-type file cannot be read: a folder of its name stands where the file belongs.",
     "Move or rename the folder {dir}\\ECodes.txt, and put the pay-type file ECodes.txt in its place, " +
         kAgain,
     {"ECodes.txt"}},  // a folder where the file belongs
    // An output file named by its role: the exception file of an unknown pay code.
    {"exception file not written",
     "Sage (Mas90)",
     {},
     "time.csv",
     "517224183,0,20150309,3/9/2015 "
     "7:42,20150315,2,8,,,ZZ,1,1001,4120,5100-0410,L,,,,,,,,,,,,,,,18.50,148.00,"
     "week 11\r\n",
     {},
     {},
     "the exception file {dir}\\Zentio_Exception_123.txt",
     "The exception file could not be written.",
     "The output could not be written because a folder stands in the place of "
     "{dir}\\Zentio_Exception_123.txt: move or rename that folder, or choose another output folder, " +
         kAgain,
     {"Zentio_Exception_123.txt"}},  // a folder where the file belongs
};

class StopKinds : public RunFrameTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(StopKinds, NameThePlaceTheFaultAndWhatToDo) {
    const KindCase& c = GetParam();
    for (const auto& [box, text] : c.boxes) window.SetText(box, text);
    window.SetText("CoNum", "123");
    window.SetText("pdEndDate", "12/12/2026");
    for (const std::string& answer : c.answers) prompts.Push(answer);
    for (const auto& [name, bytes] : c.sides) WriteInput(name, bytes);
    for (const std::string& name : c.folders) std::filesystem::create_directories(dir_ / name);
    window["dirInput"].path = folder;  // the folder the side files of some systems are looked for in
    RunSystem(c.system, c.input, c.bytes);

    ASSERT_TRUE(state.Stopped()) << c.kind;
    EXPECT_EQ(state.stopped.where, Filled(c.where, state.INFile, folder));
    EXPECT_EQ(state.stopped.what, Filled(c.what, state.INFile, folder));
    EXPECT_EQ(state.stopped.advice, Filled(c.advice, state.INFile, folder));
    // The program's own terms never reach the operator.
    for (const char* term : {"LF", "layout", "RunFailure", "std::", "(character 0)"})
        EXPECT_EQ(state.stopped.what.find(term), std::string::npos) << term;
}

std::string CaseName(const ::testing::TestParamInfo<KindCase>& info) {
    std::string name;
    for (const char ch : std::string(info.param.kind))
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, StopKinds, ::testing::ValuesIn(kCases), CaseName);

// A value of a record written over two lines (its line broken after a few fields) is named on the line that
// holds it, by its field number on that line, whichever shared read took the record.
const std::string kAgainCorrect = "Correct the value in the file, or export the file again, " + kAgain;
const KindCase kOverLines[] = {
    {"Kronos v6 csv",
     "Kronos v6 csv",
     {{"txtReg", "01"}, {"txtRegDE", "E"}},
     "k6.csv",
     "Co Code,Batch,File #,Reg Hours,OT Hours,Code 1,Hours 1,Code 2,Hours 2,Code 3,Hours 3,Code 4,Hours "
     "4,Code "
     "5,Hours 5,Div Branch Dept\r\n123,B1,1002\r\nn/a,,H,4,,,,,,,,,02DEF5678\r\n",
     {},
     {},
     "line 3 of {in}",
     "The value \"n/a\" of the regular hours (field 1) is not a number.",
     kAgainCorrect},
    {"Access",
     "Access",
     {{"txtReg", "01"}, {"txtRegDE", "E"}},
     "access.csv",
     "Name,Date,EmpID,Salary,Class,REG,OT,CTO,Holiday,Bonus,Method,Dept,Cell,Mile,Other,Note,Garnish,HSA,"
     "HSAer,"
     "PayMeth,Pay\r\n\"Ruiz, Ana\",12/01/2026,502,,S,8,,,\r\nn/a,DD,200,,,,,,,,,\r\n",
     {},
     {},
     "line 3 of {in}",
     "The value \"n/a\" of Bonus (field 1) is not a number.",
     kAgainCorrect},
    {"Ziviz's DINE",
     "Ziviz's DINE",
     {{"txtHol", "HOL"}, {"txtHolDE", "E"}},
     "dine.csv",
     "EmpNumber,Jobcode,Rate,Tippable,CreateDate,CreateTime,FirstName,LastName,SSN,RegHours,OverTime,"
     "DoubleTime,HolidayWorkHours,SplitShifts,Tips,h16,h17,h18,h19,h20,h21,h22,h23,h24,h25,h26,h27,"
     "TippableSales,CorporateID,TipFlag,GCFlag\r\n12,7,10.00,Y,20150126,0800,Tomas,Reyburn,123-45-6789,8.50,"
     "1.25\r\n0,9x,0,,x16,x17,x18,x19,x20,x21,x22,x23,x24,x25,x26,x27,,1234567,N,N,z\r\n",
     {},
     {},
     "line 3 of {in}",
     "The value \"9x\" of HolidayWorkHours (field 2) is not a number.",
     kAgainCorrect},
};

INSTANTIATE_TEST_SUITE_P(RecordsOverLines, StopKinds, ::testing::ValuesIn(kOverLines), CaseName);

// An entry of a side file written over two lines (its line broken after its first field): a value of it is
// named on the line that holds it, by its field number on that line where the stop names one.
const KindCase kSideEntriesOverLines[] = {
    {"Micros 3700 division on the second line of its entry",
     "Micros 3700 v4.1",
     {{"chkXref", "1"}, {"txtReg", "01"}, {"txtRegDE", "E"}},
     "labor.csv",
     "\"123-45-6789\",Quill,Mara,5,x,8,0,x,7,9.00,x,0,0\r\n",
     {{"Micros XRef.txt", "5,7\r\n6\r\nSeven\r\n"}},
     {},
     "line 3 of the cross-reference file {dir}\\Micros XRef.txt",
     "The value \"Seven\" of the division (field 1) is not a number.",
     "Correct the value in the cross-reference file {dir}\\Micros XRef.txt, " + kAgain},
    {"Great Plains employee number on the second line of its entry",
     "Great Plains",
     {},
     "gp.csv",
     "SSN,FileCode,c3,c4,Hours,Amount,c7,c8,Dept,Rest\r\n123456789,HOURLY,x,x,8,,x,x,100,rest\r\n",
     {{"EE Map.txt",
       "\"123456789\",\"1001\"\r\n\"023456789\"\r\n10\x01"
       "2\r\n"},
      {"File Code Map.txt", "HOURLY,E,01\r\n"},
      {"Dept Map.txt", "100,D1,B1,100,T1\r\n"}},
     {},
     "line 3 of the employee number mapping file {dir}\\EE Map.txt",
     "The value \"10[Ctrl-A]2\" of the employee number holds Ctrl-A, an invisible character that no line of "
     "the "
     "import file can carry.",
     "Delete the character in the file (most editors do not show it), or export the file again, " + kAgain},
};

INSTANTIATE_TEST_SUITE_P(SideEntriesOverLines, StopKinds, ::testing::ValuesIn(kSideEntriesOverLines),
                         CaseName);

// A system that shows its own message for a side file that is not there leaves the run saying what happened:
// the question cancelled, or answered with no name.
const KindCase kNoSideFile[] = {
    {"Deltek v6.15 cross-reference named by blanks",
     "Deltek v6.15",
     {},
     "deltek.csv",
     "Deltek report\r\n",
     {},
     {"   "},
     "the question \"Please enter the name of cross reference file.\"",
     "No file name was given.",
     // A question that ends in a full stop ends the advice.
     "Run the conversion again and answer the question \"Please enter the name of cross reference file.\""},
    {"Monolith cross-reference question cancelled",
     "Monolith",
     {{"chkXref", "1"}},
     "monolith.txt",
     "Monolith report\r\n",
     {},
     {std::string(kCancelAnswer)},
     "the question \"Where is the Job > Department Cross Reference File?\"",
     "The question was cancelled.",
     "Run the conversion again and answer the question \"Where is the Job > Department Cross Reference "
     "File?\"."},
};

INSTANTIATE_TEST_SUITE_P(NoSideFile, StopKinds, ::testing::ValuesIn(kNoSideFile), CaseName);

// A file that ends where its rules read on is named at its end, after its last line, also where that line
// lacks its line end.
const KindCase kEnds[] = {
    {"Ampay heading alone",
     "Ampay",
     {},
     "ampay.csv",
     "Co Code,Batch ID,File #,Temp Rate,Reg Hours,O/T Rate,O/T Hours,Hours 3 Code,Hours 3 Amount,Earnings 3 "
     "Code,Earnings 3 Amount,Reg Earnings,Adjust ded code ,Adjust ded amount,Temp Dept",
     {},
     {},
     "the end of {in}, after its last line (line 1)",
     "The file ends without a data record: the batch of the first data record names the import file.",
     kIncomplete},
    {"HUG5 cut after its first site heading",
     "HUG5",
     {{"txtReg", "01"}, {"txtRegDE", "E"}},
     "hug5.csv",
     "HUG5 Hours Report\r\nPeriod 12/01/2026 - 12/12/2026\r\nCompany 123\r\n"
     ",,North,North,,,0100,0100,,,,,,,,,,,,,,,,,,,,,",
     {},
     {},
     "the end of {in}, after its last line (line 4)",
     "The file ends after its first site heading line, before its second site heading line.",
     kIncomplete},
};

INSTANTIATE_TEST_SUITE_P(EndsOfFiles, StopKinds, ::testing::ValuesIn(kEnds), CaseName);

// Values that readers cutting a line themselves test with the shared steps: a value in double quotes that
// does not close on its line shows its line break, or is cut short where the data ends inside it, its line
// end after it or not; a number is named as the file holds it, before it is called no number.
const std::string kAs400Heading =
    "CO CODE,BATCH ID,FILE #,REG HOURS,O/T HOURS,HOURS 3 CODE,HOURS 3 AMOUNT,MEMO CODE,MEMO AMOUNT,"
    "EARNINGS 3 CODE,EARNINGS 3 AMOUNT\r\n";
const KindCase kValuesAsWritten[] = {
    {"Cleaning Authority quoted number over two lines",
     "Cleaning Authority",
     {},
     "ca.csv",
     "Emp,Dept,Rate,E-05,D12,E-07,X99\r\n1001,20,12.50,7.5,\"15\r\n\",0,3\r\n1002,21,13,0.5,0,2.25,4\r\n",
     {{"ED listing.csv", "E05,Regular,Hours\r\nD12,Uniform,Amount\r\nE07,Overtime,Hours\r\n"}},
     {},
     "line 2 of {in}",
     "The value \"15[line break]\" of D12 (field 5) holds a line break.",
     "Join the record's lines into one line in a text editor, or export the file again, " + kAgain},
    {"ADP-AS400 data ending inside a quoted value after its line end",
     "ADP-AS400",
     {{"txtReg", "01"}, {"txtRegDE", "E"}},
     "as400.csv",
     kAs400Heading + "AK1,1,1100,80.00,,,,,,,\r\n\"AK1\",\"1\",\"1105\",\"8.00\r\n",
     {},
     {},
     "line 3 of {in}",
     "The file ends inside REG HOURS (field 4), after \"8.00\".",
     kIncomplete},
    {"Wizardline tips written with a dollar sign",
     "Wizardline",
     {{"txtTips", "07"}, {"txtTipsDE", "E"}},
     "wizardline.csv",
     "Employee    Regular Hours   Overtime Hours\r\n,,,,Payroll Summary,,,,,,,,,,,Begin Date: 1/18/2016,\r\n"
     ",Payroll Detail,,,,,,,,,,,,,,,\r\n,,,,,,,,,,,,,,,End Date: 1/31/2016,\r\n,,,,,,,,,,,,,,,,\r\n"
     ",,,,,,,,,,,,,,,,\r\nStoreNo.,SSN,Team Member,Name,,,Position,#Shifts,,Reg Hours,1.50 Hours,2.00 "
     "Hours,Pay Rate,Bonus Pay,,Total Pay,,Total Tips,,\r\n"
     "1413,900-22-1111,\"Reyburn, Tomas\",,,Server,5,i,19,2.5,0,$2.13 ,$0.00 ,,$50.00 ,,$abc,,\r\n",
     {},
     {},
     "line 8 of {in}",
     "The value \"$abc\" of the total tips (field 17) is not a number.",
     kAgainCorrect},
    {"Kronos v2c pay rate holding a control character",
     "Kronos v2c",
     {},
     "k2c.csv",
     "0012345,123456789,0000410,00012\x01"
     "50,004323,000800,001500,000100,000200,000000,000000,000000,000000,000000,000000,000000,"
     "000000,000000,000000,000000,000000,000000,000000,000000,000000\r\n",
     {},
     {},
     "line 1 of {in}",
     "The value \"00012[Ctrl-A]50\" of the pay rate (field 4) holds Ctrl-A, an invisible character that no "
     "line "
     "of the import file can carry.",
     "Delete the character in the file (most editors do not show it), or export the file again, " + kAgain},
};

INSTANTIATE_TEST_SUITE_P(ValuesAsWritten, StopKinds, ::testing::ValuesIn(kValuesAsWritten), CaseName);

// Values after a record's last field are quoted as the line holds them, in readers that find them
// themselves too; a value of a side file is named in that file, as it stands there.
const KindCase kPlaces[] = {
    {"Kronos 14 Columns padded",
     "Kronos (14 Columns)",
     {{"txtReg", "01"}, {"txtRegDE", "E"}},
     "k14.csv",
     "Co Code,Batch ID,File #,Reg Hours,O/T Hours,Hours 3 Code,Hours 3 Amount,Hours 4 Code,Hours 4 Amount,"
     "Earnings 3 Code,Earnings 3 Amount,Temp Dept,Adjust Ded Code,Adjust Ded Amount,,\r\n"
     "DODO,1,101,40.00,2.5,7,-2.5,8,0,E9,125.50,230400,A1,10,,\r\n",
     {},
     {},
     "line 2 of {in}",
     "The line holds empty fields after field 14, the last field of its record: \",,\".",
     kPadded(14)},
    {"Timeclock Plus Pro padded",
     "Timeclock Plus Pro v5.0.2.189",
     {{"txtReg", "99"}, {"txtRegDE", "D"}},
     "tcp.dat",
     "Number,Name,SSN,PayCode,Regular,OT1,OT2,,,\r\n71189,\"\",\"517224183   \",E01,40.00,0.00,0.00,,,\r\n",
     {},
     {},
     "line 1 of {in}",
     "The line holds empty fields after field 7, the last field of its record: \",,,\".",
     kPadded(7)},
    // A number but for a character the operator cannot see: the advice is to delete that character.
    {"ADP.csv hours with a non-breaking space",
     "ADP.csv",
     {{"txtReg", "01"}, {"txtRegDE", "E"}},
     "adp.csv",
     kAdpHeading + "TNP,,6001,,,8\xA0,,,,,\r\n",
     {},
     {},
     "line 2 of {in}",
     "The value \"8[non-breaking space]\" of Reg Hours (field 6) is not a number.",
     "Delete the non-breaking space in the value (most editors do not show it), or export the file again, " +
         kAgain},
    // A value in double quotes over a line break is quoted whole, to its closing quote.
    {"ADP-AS400 value in quotes over a line break",
     "ADP-AS400",
     {{"txtReg", "01"}, {"txtRegDE", "E"}},
     "as400.csv",
     kAs400Heading + "\"AK\r\n1\",\"1\",\"1105\",\"8.00\",,,,,,,\r\n",
     {},
     {},
     "line 2 of {in}",
     "The value \"AK[line break]1\" of CO CODE (field 1) holds a line break.",
     "Join the record's lines into one line in a text editor, or export the file again, " + kAgain},
    // Overtime hours of a record written over two lines stand on the line its read ended on, named there.
    {"Squirrel v8 overtime on the second line of its record",
     "Squirrel v8",
     {{"txtReg", "01"}, {"txtRegDE", "E"}, {"txtOT", "02"}, {"txtOTDE", "E"}},
     "squirrel.csv",
     "a,b,c,d,e,EmpNo,Last,First,x,Dept,x,Rate,x,x,x,Reg,OT,z\r\nx,x,x,x,x,101,Ferro,Nadia,x,D1\r\n"
     "x,9.5,x,x,x,8,2h,extra\r\n",
     {{"Vaduve Tip File.csv", "Store,Date,Emp,a,b,c,Tips,x\r\n"}},
     {"Vaduve Tip File.csv"},
     "line 3 of {in}",
     "The value \"2h\" of the overtime hours is not a number.",
     kAgainCorrect},
    // Three empty fields of a date: the date is empty, not the value ",,".
    {"SaasHR work date empty",
     "SaasHR",
     {{"txtMiscText", "W2"}},
     "saashr.csv",
     "1001,\"Smith, Ann\",10,x,y,E,01,12.50,8.50,,,\r\n",
     {},
     {},
     "line 1 of {in}",
     "The value of the work date (year, month and day, fields 10 to 12) is empty, where a date belongs.",
     kAgainCorrect},
    {"Squirrel v8 tips amount with a thousands separator",
     "Squirrel v8",
     {{"txtReg", "01"}, {"txtRegDE", "E"}, {"txtTips", "08"}, {"txtTipsDE", "E"}},
     "squirrel.csv",
     "a,b,c,d,e,EmpNo,Last,First,x,Dept,x,Rate,x,x,x,Reg,OT,z\r\n"
     "x,x,x,x,x,101,Ferro,Nadia,x,D1,x,9.5,x,x,x,8,,extra\r\n"
     "x,x,x,x,x,102,Reyes,Tom,x,D1,x,10,x,x,x,6,,extra\r\n",
     {{"Vaduve Tip File.csv",
       "Store,Date,Emp,a,b,c,Tips,x\r\n1,d,101,a,b,c,$12.50,x\r\n1,d,102,a,b,c,\"$1,234.50\",x\r\n"}},
     {"Vaduve Tip File.csv"},
     "line 3 of the tips file {dir}\\Vaduve Tip File.csv",
     "The value \"$1,234.50\" of the tips amount of employee 102 (field 7) holds a comma, which no number of "
     "the "
     "import file can carry.",
     "Write the number without thousands separators and quotes, with a decimal point (1250.00 for 1,250.00), "
     "or export the file again, " +
         kAgain},
};

INSTANTIATE_TEST_SUITE_P(PlacesAndValues, StopKinds, ::testing::ValuesIn(kPlaces), CaseName);

// Hours with a comma that is no thousands separator ("7,5", "12,34") are no number in every reader, never 75
// or 1234: a reader that tests its hours, one that writes them as the file has them, one whose rules join a
// quoted number cut at its comma and one whose rules remove a number's commas all stop, naming the value as
// the file holds it.
const std::string kCommaAdvice =
    "Write the number without thousands separators and quotes, with a decimal point (1250.00 for 1,250.00), "
    "or export the file again, " +
    kAgain;
const KindCase kCommaNoThousandsSeparator[] = {
    {"ADP.csv hours tested as a number",
     "ADP.csv",
     {{"txtReg", "01"}, {"txtRegDE", "E"}},
     "adp.csv",
     kAdpHeading + "TNP,,6001,,,\"7,5\",,,,,\r\n",
     {},
     {},
     "line 2 of {in}",
     "The value \"7,5\" of Reg Hours (field 6) holds a comma, which no number of the import file can carry.",
     kCommaAdvice},
    {"PRC hours whose commas the rules remove",
     "PRC",
     {},
     "prc.csv",
     "PRCNumber,BatchNumber,EmployeeID,PRCType,PayCode,SalaryType,Hourly Rate,BeginDate,EndDate,BonusB\r\n"
     "1,77,456,E,X,OTHR,10,12/01/2026,12/07/2026,\"12,34\"\r\n",
     {},
     {},
     "line 2 of {in}",
     "The value \"12,34\" of the hours (field 10) holds a comma, which no number of the import file can "
     "carry.",
     kCommaAdvice},
    {"Deltek v6.15 quoted hours cut at a comma before two digits",
     "Deltek v6.15",
     {},
     "report.csv",
     "Labor Report\r\nPeriod 12\r\nheadings\r\n\r\n"
     "0002-0450 Field,\"20345 Jones, Bo\",x,Periods,8.00,,,,,,\"7,50\",0,15.5\r\n",
     {{"3483 map.txt", "detail_Col1,E,01\r\ndetail_Dir,E,DIR\r\n"}},
     {},
     "line 5 of {in}",
     "The value \"7,50\" of the hours (field 11) holds a comma, which no number of the import file can "
     "carry.",
     kCommaAdvice},
    {"Kronos TimeKeeper 3 hours on a line without a decimal point",
     "Kronos TimeKeeper 3",
     {{"txtReg", "01"}, {"txtRegDE", "E"}},
     "tk3.txt",
     "Kronos TimeKeeper Hours Summary\r\nQuill, Mara                      1001       226 SHOP\r\n"
     "                   REGULAR:        7,5\r\n-----------------------------------------------\r\n",
     {},
     {},
     "line 3 of {in}",
     "The value \"7,5\" of the hours (characters 30-38) holds a comma, which no number of the import file "
     "can "
     "carry.",
     kCommaAdvice},
};

INSTANTIATE_TEST_SUITE_P(CommaNoThousandsSeparator, StopKinds,
                         ::testing::ValuesIn(kCommaNoThousandsSeparator), CaseName);

}  // namespace
}  // namespace zentio::test
