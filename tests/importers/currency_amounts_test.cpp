// Values the systems' rules take as currency amounts (four places, an exact half to the even digit), run
// through the systems themselves, a table per kind: the minimum-wage comparison, the zero test of hours and
// amounts, sums of amounts, and two amounts compared. Each line written is shown as its earning code, pay
// rate, hours and amount.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/run_frame_fixture.h"
#include "conversion/temporary_drive_c.h"
#include "conversion/writers.h"

namespace zentio::test {
namespace {

// One run: the system, the window's boxes, the input, a side file the run asks for by name (none when
// `sideName` is empty), and the lines it writes as "code|rate|hours|amount".
struct Case {
    // Printed with a failed expectation, since the cases of a table run in one loop and the line
    // number alone would not tell which one failed.
    const char* what;
    const char* system;
    // Set in the order given, after "CoNum". A name that begins with "chk" is set as a number, any
    // other as text.
    std::vector<std::pair<const char*, const char*>> boxes;
    std::string input;
    // Must be "" and not null when there is no side file: Run reads its first character to decide.
    const char* sideName;
    std::string side;
    // Compared as a whole, so a line too many, a line missing or a different order fails the case
    // as surely as a wrong value.
    std::vector<std::string> lines;
};

// The fields of one import line; the two quoted fields may hold commas.
std::vector<std::string> Fields(const std::string& line) {
    // Starts with one empty field, so that `out.back()` is valid from the first character on. A
    // line with n commas outside quotes gives n + 1 fields, and an empty line gives one.
    std::vector<std::string> out(1);
    bool quoted = false;
    for (char c : line) {
        // The quote itself is dropped and only switches the state: "Smith, Ann",5 gives the two
        // fields Smith, Ann and 5.
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

// Fixed-column lines: each text starts at its 1-based column.
std::string At(std::initializer_list<std::pair<int, std::string>> columns) {
    std::string line;
    for (const auto& [column, text] : columns) {
        // Pads with blanks up to the column before the text. Without it `replace` would throw for
        // a position past the end of the line. {1, "AB"}, {5, "C"} first grows the line from 2 to
        // 4 characters, then C goes in at index 4. Columns count from 1; a 0 would wrap round to a
        // huge size.
        if (line.size() < static_cast<size_t>(column - 1)) line.resize(static_cast<size_t>(column - 1), ' ');
        // Overwrites what already stands in these positions and lengthens the line where the text
        // runs past its end. A text too wide for its column therefore loses its tail to the next
        // one.
        line.replace(static_cast<size_t>(column - 1), text.size(), text);
    }
    // The line end lies outside the columns, so an entry such as {80, " "} gives a line of exactly
    // 80 characters before it.
    return line + "\r\n";
}

// The order of the bases matters: TemporaryDriveC is constructed before RunFrameTest and destroyed
// after it, so it spans the fixture's whole life.
class CurrencyAmountsTest : private TemporaryDriveC, public RunFrameTest {
  protected:
    CurrencyAmountsTest() : TemporaryDriveC("currency") {}
    // Runs one case from the choice of the system to the reading of import.txt, and gives back the
    // lines reduced to the four compared fields. A test calls it once per case on the same
    // fixture, so whatever a case depends on has to be set here.
    std::vector<std::string> Run(const Case& c) {
        Choose(c.system);
        window.SetText("CoNum", "123");
        for (const auto& [box, text] : c.boxes) {
            // Only the text "1" ticks a check box; "0" or anything else clears it.
            if (std::string_view(box).starts_with("chk"))
                window.SetValue(box, std::string_view(text) == "1" ? 1 : 0);
            else
                window.SetText(box, text);
        }
        // The same path goes into the run's state and into the window's box, so the two cannot
        // disagree about the input.
        state.INFile = WriteInput("input.txt", c.input);
        window.SetText("CvInputFile", state.INFile);
        state.Output_Path = folder;
        state.OUTFile = folder + "\\import.txt";
        // The cases of a table share this state. A stop or a count left by one case could
        // otherwise show up in the checks of the next.
        state.stopped = {};
        state.TCcount = 0;
        // The side file is written and its path queued as an answer before Dispatch, because the
        // question comes up during the run.
        if (*c.sideName) prompts.Push(WriteInput(c.sideName, c.side));
        const DispatchResult result = Dispatch(ctx);
        EndRun(result == DispatchResult::Normal);
        // EXPECT and not ASSERT: the fatal form returns without a value and does not compile in a
        // function that returns a vector. The lines are thus still collected and compared after a
        // failure here.
        EXPECT_EQ(result, DispatchResult::Normal) << c.what;
        EXPECT_TRUE(!state.Stopped()) << c.what << ": " << state.stopped.where;
        std::vector<std::string> lines;
        const std::string file = Read("import.txt");
        size_t at = 0;
        while (at < file.size()) {
            const size_t end = file.find("\r\n", at);
            // For a last line without its line end, `end` is npos; the oversized length is then
            // cut by `substr` to what is left of the file.
            const std::vector<std::string> f = Fields(file.substr(at, end - at));
            // Counted from 0, field 6 is the earning code, 7 the pay rate, 8 the hours and 14 the
            // amount. Index 14 needs at least 15 fields; a shorter line becomes a text that
            // matches no expected line, instead of a read past the vector's end.
            lines.push_back(f.size() < 15 ? "short line" : f[6] + "|" + f[7] + "|" + f[8] + "|" + f[14]);
            at = end == std::string::npos ? file.size() : end + 2;
        }
        return lines;
    }
};

// The codes all differ, so an expected line shows which box its code came from. In the Aloha
// v5.3.13 case, for example, 01 and 02 are the codes at or above the minimum wage and 03 the code
// below it.
const std::vector<std::pair<const char*, const char*>> kWageRows = {
    {"txtRegDE", "E"},     {"txtReg", "01"},     {"txtOTDE", "E"},     {"txtOT", "02"},
    {"txtWaitRegDE", "E"}, {"txtWaitReg", "03"}, {"txtWaitOTDE", "E"}, {"txtWaitOT", "04"},
    {"txtTipsDE", "E"},    {"txtTips", "11"},    {"txt16DE", "E"},     {"txt16", "16"},
};

// Puts a case's own boxes after the common ones. Run sets them in this order, so a repeated name
// is set last to the case's value: the POSiTouch cases turn "txtWaitReg" from 03 into 11. The
// common table itself is copied and stays as it is.
std::vector<std::pair<const char*, const char*>> With(std::vector<std::pair<const char*, const char*>> more) {
    std::vector<std::pair<const char*, const char*>> all = kWageRows;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

const std::string kAlohaV5313Heading =
    "Store 18,,,,,,,,,,,,,\r\nLabor Report,,,,,,,,,,,,,\r\n11/30/2026 - 12/12/2026,,,,,,,,,,,,,\r\n"
    ",,,,,,,,,,,,,\r\nEmp,Name,SSN,Date,Job,Rate,Hrs,OT Rate,OT Hrs,Tot Hrs,Tot Pay,Tips,,\r\n"
    ",,,,,,,,,,,,,\r\n,,,,,,,,,,,,,\r\n";

// The texts have to fill their columns exactly: six characters for `emp` (1-6), nine for `rate`
// (55-63) and eight for `hours` (64-71). A longer rate would be overwritten by the hours.
std::string Homewatch2(const char* emp, const char* rate, const char* hours) {
    std::string line = At({{1, emp}, {7, "NAME"}, {51, "EE01"}, {55, rate}, {64, hours}, {84, "     0.00"}});
    // The blanks go in before the line end: 92 characters of text get 45 more, to make 137. The
    // text must not be longer than 137, as the unsigned subtraction would wrap round.
    line.insert(line.size() - 2, std::string(137 - (line.size() - 2), ' '));  // 139 with the line end
    return line;
}

// Thirteen columns, with the employee number last, so a record needs its empty tip fields to keep
// that number in place. The quoted title holds a comma that does not separate columns.
const char* const kToastHeading =
    "Employee,Job Title,Regular Hours,Overtime Hours,Hourly Rate,Regular Pay,Overtime Pay,Total Pay,"
    "Additional tips to declare.,Total Tips to declare.,\"Tipout to be paid by payroll, don't tax\","
    "Total Credit Card Tips to be paid by payroll,Employee ID\r\n";

const char* const kMaitreDHeading =
    "Co Code,Batch ID,File #,Reg Hours,O/T Hours,Hours 3 Code,Hours 3 Amount,Temp Rate,Temp Dept,Shift\r\n";

// A pay rate equal to the minimum wage at four places is not below it; a rate below it by 0.0001 is. Where
// the rules compare the plain numbers (Kronos/ADP, ROM), 7.25 stays below 7.25004.
TEST_F(CurrencyAmountsTest, MinimumWageComparedAsCurrencyAmounts) {
    // 7.24996 becomes 7.2500 at four places and equals 7.25, while 7.2499 stays below it. A
    // minimum of 7.25004 also becomes 7.2500, so a rate of 7.25 passes as an amount but is below
    // it as a plain number. The rounding serves the comparison only: the expected lines still
    // carry 7.24996 as the rate.
    const Case cases[] = {
        {"Aloha v5.3.13: 7.24996 is 7.2500, not below 7.25; 7.2499 is",
         "Aloha v5.3.13",
         With({{"txtMinWage", "7.25"}}),
         kAlohaV5313Heading +
             "1001,Quill Mara,000-12-3456,11/30/2026,Server,7.24996,8.00,7.24996,1.50,9.50,60.00,0.00,,\r\n"
             "1002,Ruiz Ana,000-99-8888,12/01/2026,HOST,7.2499,6.00,0.00,0.00,6.00,43.50,0.00,,\r\n"
             "TOTALS:,,,,,,14.00,,1.50,,,0.00,,\r\n",
         "",
         "",
         {"01|7.24996|8.00|", "02|7.24996|1.50|", "03|7.2499|6.00|"}},
        {"Homewatch 2: 7.24996 against 7.25 is at the minimum wage",
         "Homewatch 2",
         With({{"txtMinWage", "7.25"}}),
         Homewatch2("  1001", "  7.24996", "  44.000") + Homewatch2("  1002", "   7.2499", "  20.000"),
         "",
         "",
         {"01|7.24996|44.000|", "16|7.2499|20.000|"}},
        {"Maitre'D: 7.25 against 7.25004, both currency numbers",
         "Maitre'D",
         With({{"txtMinWage", "7.25004"}}),
         std::string(kMaitreDHeading) + "A,1,1001,8,2,,,7.25,,\r\n",
         "rates.csv",
         "1001,x,0,7.25,x,x,BAR,T2\r\n",
         {"01|7.25|8.00|", "02|7.25|2.00|"}},
        {"POSiTouch (.prn): the job's rate 7.25 against 7.25004",
         "POSiTouch (.prn)",
         With({{"txtMinWage", "7.25004"}, {"chkPayRate", "1"}, {"txtWaitReg", "11"}}),
         "00130, 0,\"OAKES, PIM\",\"\",\"222-33-4444\", 10.0000, 0.0000, 0.0000, 72.50, 0.00, 0.00, "
         "0.00,\"H\","
         " 0.00, 0.0000, 0.0000, 0.0000, 0.00\r\n"
         "00130, 1, 007, 005, 1, 10.0000,7.250,72.50, 0.00\r\n",
         "",
         "",
         {"01|7.25|10|"}},
        {"POSiTouch (long .prn): the job's rate 7.25 against 7.25004",
         "POSiTouch (long .prn)",
         With({{"txtMinWage", "7.25004"},
               {"chkPayRate", "1"},
               {"txtWaitReg", "11"},
               {"txt15DE", "E"},
               {"txt15", "P1"}}),
         "00203, 0,\"CORLISS, DEE\",\"\",\"333-44-5555\", 12.0000, 0.0000, 0.0000, 87.00, 0.00, 0.00, 0.00,"
         "\"H\", 0.00, 0.0000, 0.0000, 0.0000, 0.00, 0.00, 0.00, 0.00\r\n"
         "00203, 1, 012, 004, 1, 12.0000,7.250,87.00, 0.00\r\n",
         "",
         "",
         {"P1|7.25|12|0"}},
        {"Toast WHV: overtime at 7.24996 is at least 7.25",
         "Toast WHV",
         With({{"txtMinWage", "7.25"}}),
         std::string(kToastHeading) + "\"Marlowe, Tessa\",Server,0,4,7.24996,0,29,29,,,,,0023\r\n"
                                      "\"Oakes, Lia\",Server,0,3,7.2499,0,21.75,21.75,,,,,0107\r\n",
         "",
         "",
         {"02|7.24996|4|", "04|7.2499|3|"}},
        {"Aloha v6: a rate of 7.25 against 7.25004, compared as amounts",
         "Aloha v6",
         With({{"txtMinWage", "7.25004"}, {"chkBr", "0"}}),
         "A0017EN00201z\r\nB0030001230041"
         "0110072500 0120000800 0130000150 z\r\n"
         "B0030001240041"
         "0110072499 0120000600 z\r\n",
         "xref.txt",
         "RP,D,30\r\n",
         {"01|7.25|8.00|", "02|7.25|1.50|", "03|7.2499|6.00|"}},
        {"Kronos/ADP compares the rates as numbers: 7.25 is below 7.25004",
         "Kronos/ADP",
         With({{"txtMinWage", "7.25004"}}),
         At({{1, "D0001     XXXXHDRKRONOS ADP EXPORT 12/12/2026"}, {80, " "}}) +
             At({{1, "D0001 1001XXXX0110072500001200008000zzz"}, {80, " "}}),
         "",
         "",
         {"03|7.25|8.00|"}},
        {"ROM compares the rates as numbers: 7.25 is below 7.25004",
         "ROM",
         With({{"txtMinWage", "7.25004"}}),
         "Labor Report\r\nStore 12\r\nPeriod 12/01/2026 - 12/07/2026\r\n\r\n"
         "Emp #,Employee Name,Export Emp Code,Reg. Rate,Reg. Hrs,OT Rate,OT Hrs,Tot Hrs,CC Tips,Decl Tips,"
         "Emp Tippable Sales,x,Indirect\r\n-----\r\n*** Emp # 103\r\nSmith, Ann\r\nTotal Night Server:\r\n"
         "103,Smith Ann,E103,7.25,8,10.88,0,8,,,,x,\r\nTTL Emp 103\r\n*******\r\n",
         "",
         "",
         {"03|7.25|8|"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Run(c), c.lines) << c.what;
}

// An empty `name` makes the second line of an employee, which has no job text either. `type` fills
// columns 92-94 and `hours` has nine characters, up to the rate at 104.
std::string DairyQueen(const char* name, const char* emp, const char* type, const char* hours,
                       const char* rate) {
    return At({{1, name}, {31, emp}, {62, *name ? "Cook" : ""}, {92, type}, {95, hours}, {104, rate}});
}

const std::string kSevenHeadingLines = "Totals Report\r\nPeriod\r\n \r\nName\r\n\r\n-----\r\n \r\n";

// The expected lines hold nothing for the 1.00 under "Overtime #2" in the case's first record, so
// employee 1001 writes no line at all.
const char* const kMnpHeading = "Number,Export Code,SSN,Job Code,Regular,Overtime #1,Overtime #2\r\n";

// The first record has 0.00004 in both hours columns and must vanish; the second has 0.00006 and 8
// and must give two lines. Both Micros versions read the same text and must agree.
const std::string kMicrosRecords =
    "\"123-45-6789\",Quill,Mara,5,x,0.00004,0.00004,x,7,9.00,x,0,0\r\n"
    "\"222-33-4444\",Ruiz,Ana,5,x,0.00006,8,x,7,9.00,x,0,0\r\n";

// Hours and amounts tested for zero as currency values: 0.00004 and -0.00004 are zero, an exact half
// (0.00005) goes to the even 0.0000, 0.00006 is 0.0001 and is written as it stands.
TEST_F(CurrencyAmountsTest, ZeroTestsOnTheCurrencyValue) {
    // The rates in these cases (9.00, 9.25 and 10.00) lie above the minimum wage, so their lines
    // keep the codes 01 and 02. Code 03 stands for "txtDbl" here as well as for "txtWaitReg".
    const std::vector<std::pair<const char*, const char*>> moreRows = {
        {"txtDblDE", "E"},   {"txtDbl", "03"},   {"txtHolDE", "E"},      {"txtHol", "06"},
        {"txtSalesDE", "E"}, {"txtSales", "05"}, {"txtMinWage", "7.25"}, {"chkXref", "0"}};
    // The zero test and the written form are separate: in Lathem v6, 0.00006 counts as 0.0001 and
    // gets its line, which then shows 0.00. Negative hours such as -2 are not zero and are
    // written. In the MNP case 0.00015 is an exact half that goes to the even 0.0002.
    const Case cases[] = {
        {"Dairy Queen: an employee line of 0.00004 hours writes nothing; its second line writes its own",
         "Dairy Queen",
         With(moreRows),
         DairyQueen("Ann Smith", "101", "REG", "  0.00004", "    9.25") +
             DairyQueen("", "123-45-6789", "OTW", "     3.50", "    9.25") +
             DairyQueen("Bob Jones", "102", "REG", "  0.00006", "   10.00") +
             DairyQueen("", "987-65-4321", "OTW", "     2.00", "   10.00") +
             DairyQueen("", "", "OTW", "  0.00005", "   10.00") + "*** END OF REPORT ***\r\n",
         "",
         "",
         {"02|9.25|3.50|", "01|10.00|0.00006|", "02|10.00|2.00|"}},
        {"Lathem: columns of 0.00004, 0.00005 and -0.00004 write nothing; -2 passes",
         "Lathem",
         With(moreRows),
         kSevenHeadingLines + At({{1, "Smith, Ann"},
                                  {26, "123-45-6789"},
                                  {38, "8"},
                                  {48, "0.00004"},
                                  {79, "0.00005"},
                                  {90, "-2"},
                                  {100, "-0.00004"}}),
         "",
         "",
         {"01||8.00|", "06||-2.00|"}},
        {"Lathem v6: the same with its six columns",
         "Lathem v6",
         With(moreRows),
         kSevenHeadingLines + At({{1, "Jones Bob"},
                                  {26, "E1001"},
                                  {38, "7:30"},
                                  {50, "0.00004"},
                                  {61, "0.00005"},
                                  {84, "-0.00004"},
                                  {96, "0.00006"}}),
         "",
         "",
         {"01||7.30|", "05||0.00|"}},
        {"Micros 3700 v4.1: regular and overtime hours of 0.00004 write nothing",
         "Micros 3700 v4.1",
         With(moreRows),
         kMicrosRecords,
         "",
         "",
         {"01|9.00|0.00006|", "02|9.00|8|"}},
        {"Micros 3700 v4.1Br: the same",
         "Micros 3700 v4.1Br",
         With(moreRows),
         kMicrosRecords,
         "",
         "",
         {"01|9.00|0.00006|", "02|9.00|8|"}},
        {"MNP: hours above zero as currency numbers",
         "MNP",
         With(moreRows),
         std::string(kMnpHeading) + "1001,A,111-22-3333,999,0.00004,0.00005,1.00\r\n"
                                    "1002,A,222-33-4444,999,0.00006,0.00015,0\r\n",
         "",
         "",
         {"01||0.00006|", "02||0.00015|"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Run(c), c.lines) << c.what;
}

// Hours, rate and category are fields 14, 15 and 21, matching the heading's PayHours, Payrate and
// LabourPayCategory; the numbered fillers show their own position. Name and employee number are
// fixed, so two calls give two shifts of the same employee.
std::string EamShift(const char* hours, const char* rate, const char* category) {
    return std::string("'Quill Mara','7','1001','s4','s5','s6','s7','s8','s9','s10','s11','s12','s13','") +
           hours + "','" + rate + "','t16','t17','t18','t19','Cook','" + category + "','0.5'\r\n";
}

// Amounts added and compared as currency amounts: each value has its four places before the sum or the
// comparison.
TEST_F(CurrencyAmountsTest, AmountsAddedAndComparedAtFourPlaces) {
    // The values are chosen so that the order of rounding shows. 7.33334 + 3.66664 is 7.3333 +
    // 3.6666 = 10.9999 when each is rounded first, but 10.99998, or 11.0000, when only the sum is.
    // The tips 10.00504 and 10.00499 both become 10.0050 and are equal, while 10.0051 stays
    // larger.
    const Case cases[] = {
        {"EAM: the overtime rate is 7.3333 + 3.6666",
         "EAM",
         {},
         "'Name','AttendShiftID','EmployeeNumber','StartTime','EndTime','c6','c7','c8','c9','c10','c11','c12'"
         ","
         "'Authorised','PayHours','Payrate','EstimatedTotalPay','Salary','EntityID','StoreNumber','Job',"
         "'LabourPayCategory','BreakHours'\r\n" +
             EamShift("8", "7.33334", "Regular") + EamShift("2", "3.66664", "Overtime"),
         "",
         "",
         {"01|7.33334|8|", "03|10.9999|2|"}},
        {"ROM: card tips of 10.00504 are not more than declared tips of 10.00499; 10.0051 are",
         "ROM",
         With({{"txtMinWage", "7.25"}}),
         "Labor Report\r\nStore 12\r\nPeriod 12/01/2026 - 12/07/2026\r\n\r\n"
         "Emp #,Employee Name,Export Emp Code,Reg. Rate,Reg. Hrs,OT Rate,OT Hrs,Tot Hrs,CC Tips,Decl Tips,"
         "Emp Tippable Sales,x,Indirect\r\n-----\r\n*** Emp # 103\r\nSmith, Ann\r\nTotal Night Server:\r\n"
         "103,Smith Ann,E103,9,0,,0,0,10.00504,10.00499,,x,\r\nTotal Day Server:\r\n"
         "103,Smith Ann,E103,9,0,,0,0,10.0051,10.00499,,x,\r\nTTL Emp 103\r\n*******\r\n",
         "",
         "",
         {"11|||10.00", "11|||10.01"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Run(c), c.lines) << c.what;
}

}  // namespace
}  // namespace zentio::test
