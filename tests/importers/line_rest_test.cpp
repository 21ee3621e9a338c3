// Values after a record's last field, as operators' files carry them: a comma typed inside a name that is
// not in quotes, one more column than the layout's, and the two empty fields a spreadsheet program pads at
// the end of every line when it saves a file again. A reader whose layout drops the rest of the line writes
// what it writes without them; every other reader stops at the first such line, naming it, and leaves no
// import file.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/run_frame_fixture.h"
#include "conversion/writers.h"

namespace zentio::test {
namespace {

class LineRestTest : public RunFrameTest {
  protected:
    DispatchResult Run(std::string_view system, const std::string& input) {
        for (const auto& [box, text] : {std::pair{"CoNum", "123"},
                                        {"txtReg", "01"},
                                        {"txtRegDE", "E"},
                                        {"txtOT", "02"},
                                        {"txtOTDE", "E"},
                                        {"txtHol", "05"},
                                        {"txtHolDE", "E"},
                                        {"txtTips", "08"},
                                        {"txtTipsDE", "E"},
                                        {"pdEndDate", "12/12/2026"}})
            window.SetText(box, text);
        // The job cross-reference some readers find beside the input (company, job code, two unused columns,
        // the job's name, one unused column).
        WriteInput("RBIjobXref.csv", "123,10,x,x,Cooks,x\r\n");
        window["dirInput"].path = folder;
        Choose(system);
        state.Ready = true;
        state.INFile = WriteInput("in.csv", input);
        state.Output_Path = folder;
        state.OUTFile = folder + "\\import.txt";
        const DispatchResult result = Dispatch(ctx);
        EndRun(result == DispatchResult::Normal);
        return result;
    }
};

// A line of `count` comma-separated fields: `first`, then "0" up to the count.
std::string Line(std::string first, int count) {
    for (int k = static_cast<int>(std::count(first.begin(), first.end(), ',')) + 1; k < count; ++k)
        first += ",0";
    return first;
}

struct StopCase {
    std::string_view system;
    std::string_view kind;  // which values follow the record's last field
    std::string input;
    int line;               // the line the stop names
    int fields;             // the record's fields, after the last of which the line goes on
    std::string_view rest;  // what follows the last field on that line
};

const std::string kDineHeading =
    "EmpNumber,Jobcode,Rate,Tippable,CreateDate,CreateTime,FirstName,LastName\r\n";

const StopCase kStops[] = {
    // A single quote is no quote: the name's comma splits it into two fields.
    {"Timeclock Plus v4.2", "unquoted comma", "140042,Roe Al,,Reg,8\r\n140043,'Doe, John',,Reg,8\r\n", 2, 5,
     ",8"},
    {"Timeclock Plus Pelwick", "padding", "Number,Code,SSN,Job,Reg,OT1,OT2,,\r\n101,E1,999,10,8,0,0,,\r\n", 2,
     7, ",,"},
    {"Timeclock Plus (Dar-Ora)", "extra column",
     "Code,Name,SSN,Job,Rate,Reg,OT1,OT2,Track1\r\n456,Lane Amy,517224183,100,12.50,80.00,0,0,x,more\r\n", 2,
     9, ",more"},
    {"ChronoTek", "unquoted comma", "Heading\r\n\"Lee, Cy\",103,6,0,x,y,z\r\nSmith, Ann,101,8,1.5,x,y,z\r\n",
     3, 7, ",z"},
    {"CLI", "extra column", "Ann,101,,8,0,0,0,,0,0,more\r\n", 1, 10, ",more"},
    {"CTuit Radar", "padding", "Heading\r\n" + Line("Ann,Lee,A1,5001,123,10,Cooks,b,e,8", 20) + ",,\r\n", 2,
     20, ",,"},
    {"Darwin", "padding", "Heading\r\n" + Line("1,1,101,T,REG,H,b,e,8", 28) + ",,\r\n", 2, 28, ",,"},
    {"dataSIGN", "extra column", "Heading\r\n12/07/2026,101,\"Smith, Ann\",B1,D1,R,5,more\r\n", 2, 7,
     ",more"},
    // The heading record is read as a record of nine fields too.
    {"Deltek v8.3", "padding", "PPE,Emp,Name,Type,Hours,Labour,a,b,c,,\r\n1,2,3,4,5,6,7,8,9,,\r\n", 1, 9,
     ",,"},
    // The name's comma is inside quotes: the line holds 15 fields and the padding, the 16th empty.
    {"Deltek Vision v7.2", "padding",
     "Heading\r\n" + Line("Y,G1,\"Quill, Mara\",Mara,Quill,TX,8", 16) + ",,\r\n", 2, 16, ","},
    // The three lines before the site headings are read whole; the first site heading is a row of 29.
    {"HUG5", "padding", "Report,,\r\nPeriod,,\r\nCompany,,\r\n" + Line(",,North", 29) + ",,\r\n", 4, 29,
     ",,"},
    // The record's 31 named fields and the one column after them that is not used; the padding follows.
    {"Ziviz's DINE", "padding", kDineHeading + Line("1,10,9.50", 32) + ",,\r\n", 2, 32, ",,"},
    {"Ziviz's DINE - Dodud", "extra column", Line("1,10,9.50", 30) + ",more\r\n", 1, 30, ",more"},
    {"Karmak", "unquoted comma",
     "Karmak\r\nReport\r\nPeriod\r\n\r\nEmployee #,Name,a,b,c,d,e,f,g,\r\n11,Quill, "
     "Mara,80.00,2.42,0,0,0.00,0,82.42,\r\n",
     6, 10, ","},
    // Type 2 lines drop the rest of their line; a type 1 line ends with its ninth field.
    {"Brioso", "padding on a type 1 line",
     Line("101,0,Ann Lee", 21) + "\r\n101,2,anything,else\r\n101,1,5,12,1,8.00,10.50,84.00,0,,\r\n", 3, 9,
     ",,"},
};

class ValuesAfterTheRecord : public LineRestTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(ValuesAfterTheRecord, StopTheRunNamingTheLine) {
    const StopCase& c = GetParam();
    SCOPED_TRACE(std::string(c.system) + ", " + std::string(c.kind));
    EXPECT_EQ(Run(c.system, c.input), DispatchResult::LeftEarly);
    const std::string transcript = prompts.Transcript();
    EXPECT_NE(transcript.find("The conversion stopped at "), std::string::npos) << transcript;
    // Empty fields are a spreadsheet's padding; anything else is named as it stands.
    const bool padding = c.rest.find_first_not_of(',') == std::string_view::npos;
    const std::string stop = "line " + std::to_string(c.line) + " of " + folder +
                             "\\in.csv:\nThe line holds " + (padding ? "empty fields" : "more") +
                             " after field " + std::to_string(c.fields) +
                             ", the last field of its record: \"" + std::string(c.rest) + "\".";
    EXPECT_NE(transcript.find(stop), std::string::npos) << transcript;
    EXPECT_EQ(Read("import.txt"), "");
}

INSTANTIATE_TEST_SUITE_P(Readers, ValuesAfterTheRecord, ::testing::ValuesIn(kStops),
                         [](const auto& info) { return SystemTestName(info.param.system); });

// Readers whose layouts drop the rest of the line write the same import with and without values there: one
// more column after the first record, the padding after every other line.
struct DropCase {
    std::string_view system;
    std::string heading;  // without its line end; none when empty
    std::vector<std::string> lines;
};

const DropCase kDrops[] = {
    {"Kinnser",
     "Co Code,Batch ID,File #,flsa workweek,Schedule Date,Employee Name,Reg Hours,O/T Hours",
     {"C1,B1,1001,WK1,01/05/15,Quill Mara,1.5,2", "C1,B1,3003,WK1,01/05/15,Late Never,8.00,0.00"}},
    {"ADP TimeForce1 v2.1.8.20",
     "Co Code,Batch ID, File #,Temp Dept,Reg Hours,O/T Hours,Hours 3 Code,Hours 3 Amount",
     {"8B1,1,455,12,35.15,,,", "8B1,1,432,7,,1.5,h,1.50"}},
    {"SaasHR",
     "",
     {"1001,\"Smith, Ann\",10,x,y,E,01,12.50,8.50,16,05,13", "1002,Bo,20,x,y,E,02,0,6,16,05,21"}},
};

class RestDropped : public LineRestTest, public ::testing::WithParamInterface<DropCase> {
  protected:
    std::string RunWith(bool more) {
        const DropCase& c = GetParam();
        std::string input = c.heading.empty() ? "" : c.heading + "\r\n";
        for (size_t i = 0; i < c.lines.size(); ++i)
            input += c.lines[i] + (!more ? "" : i == 0 ? ",more" : ",,") + "\r\n";
        EXPECT_EQ(Run(c.system, input), DispatchResult::Normal) << prompts.Transcript();
        return Read("import.txt");
    }
};

TEST_P(RestDropped, WritesTheSameAsWithoutIt) {
    SCOPED_TRACE(std::string(GetParam().system));
    const std::string plain = RunWith(false);
    EXPECT_NE(plain, "");
    EXPECT_EQ(RunWith(true), plain);
}

INSTANTIATE_TEST_SUITE_P(Readers, RestDropped, ::testing::ValuesIn(kDrops),
                         [](const auto& info) { return SystemTestName(info.param.system); });

// "Ziviz's DINE": the heading names 31 columns, and an export may write the 31 alone or one unused column
// after them: both convert alike, the last record included.
class DineRecords : public LineRestTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(DineRecords, OfThirtyOneFieldsOrOneUnusedMore) {
    // Fields 1-9, RegHours, OverTime, DoubleTime, HolidayWorkHours, SplitShifts, Tips, fields 16-27,
    // TippableSales, CorporateID, TipFlag, GCFlag.
    const std::string more = GetParam();
    const std::string input =
        kDineHeading + "1,10,9.50,Y,d,t,Ann,Lee,999,8,1.5,0,0,0,0,a,a,a,a,a,a,a,a,a,a,a,a,0,42,N,N" + more +
        "\r\n2,20,8.00,Y,d,t,Bo,Roe,999,6,0,0,0,0,0,a,a,a,a,a,a,a,a,a,a,a,a,0,4202,N,N" + more + "\r\n";
    ASSERT_EQ(Run("Ziviz's DINE", input), DispatchResult::Normal) << prompts.Transcript();
    // Regular and overtime hours under the codes of Reg and OT; the corporate id with at least four digits,
    // the job code and rate as written; zero values write nothing.
    EXPECT_EQ(Read("import.txt"),
              "\"0042\",\"Lee, Ann\",,10,,E,01,9.50,8,,,,,,,1,,,,,,,,,,,,,\r\n"
              "\"0042\",\"Lee, Ann\",,10,,E,02,9.50,1.5,,,,,,,1,,,,,,,,,,,,,\r\n"
              "\"4202\",\"Roe, Bo\",,20,,E,01,8.00,6,,,,,,,1,,,,,,,,,,,,,\r\n");
}

INSTANTIATE_TEST_SUITE_P(Lines, DineRecords, ::testing::Values(std::string(), std::string(",x")));

}  // namespace
}  // namespace zentio::test
