// What the lines of a run can carry. A character below 32 other than tab (a line break kept in a quoted
// field or typed into a cell, NUL, Ctrl-Z) is written as a blank in the import line, the audit trail and the
// exception files, so every record stays on its own line; a double quote or comma is mended in the import
// line's text fields only. In the hours, amount and pay-rate fields any of these would change the number:
// there the value stops the run, naming the field and the value, and so does an employee number holding a
// character no line can carry: it is the key of the record's lines.
#include <string>

#include "conversion/dispatch.h"
#include "conversion/writers.h"
#include "run_frame_fixture.h"

namespace zentio::test {
namespace {

struct Character {
    const char* name;
    std::string text;
    const char* quoted;  // written in the import line's fields 1 and 2
    const char* plain;   // written in the import line's other text fields
    const char* audit;   // written in the audit trail
    const char* shown;   // how a stop message shows it inside the quoted value
    const char* stop;    // why a number field holding it stops the run; nullptr: it is written
    bool everyLine;      // no line of any file can carry it
};

const Character kCharacters[] = {
    {"CR", "\r", " ", " ", " ", "[line break]", "holds a line break", true},
    {"LF", "\n", " ", " ", " ", "[line break]", "holds a line break", true},
    {"CR LF", "\r\n", "  ", "  ", "  ", "[line break]", "holds a line break", true},
    {"NUL", std::string(1, '\0'), " ", " ", " ", "[NUL]",
     "holds a NUL character, an invisible character that no line of the import file can carry", true},
    {"Ctrl-Z", "\x1A", " ", " ", " ", "[Ctrl-Z]",
     "holds Ctrl-Z, an invisible character that no line of the import file can carry", true},
    {"tab", "\t", "\t", "\t", "\t", "[tab]", nullptr, false},
    {"comma", ",", ",", " ", ",", ",", "holds a comma, which no number of the import file can carry", false},
    {"quote", "\"", " ", " ", "\"", "\"",
     "holds a double quote, which no number of the import file can carry", false},
};

// `shape` with its '%' (if any) replaced by `c`.
std::string With(std::string_view shape, std::string_view c) {
    std::string s(shape);
    if (const size_t at = s.find('%'); at != std::string::npos) s.replace(at, 1, c);
    return s;
}

std::string AuditLines(std::string audit) {
    for (size_t p; (p = audit.find("\r\n")) != std::string::npos;) audit.replace(p, 2, "|");
    if (!audit.empty()) audit.pop_back();
    return audit;
}

// A text field of the record; its place in the import line and in the audit lines ('%' for the value).
struct TextPlace {
    const char* name;
    Value OutputRec::*field;
    bool quoted;
    const char* line;
    const char* audit;
};

const TextPlace kTextPlaces[] = {
    {"employee number", &OutputRec::Employee_no, true, R"("%","",,,,E,01,,8,,,,,,,1,,,,,,,,,,,,,)",
     "Emp_no: %, Emp_Name: , Dept: , Shift: | E01 - 8 Hours"},
    {"name", &OutputRec::Employee_Name, true, R"("12","%",,,,E,01,,8,,,,,,,1,,,,,,,,,,,,,)",
     "Emp_no: 12, Emp_Name: %, Dept: , Shift: | E01 - 8 Hours"},
    {"department", &OutputRec::Department, false, R"("12","",%,,,E,01,,8,,,,,,,1,,,,,,,,,,,,,)",
     "Emp_no: 12, Emp_Name: , Dept: %, Shift: | E01 - 8 Hours"},
    {"earning code", &OutputRec::Earning_Code, false, R"("12","",,,,E,%,,8,,,,,,,1,,,,,,,,,,,,,)",
     "Emp_no: 12, Emp_Name: , Dept: , Shift: | E% - 8 Hours"},
};

// Short texts, a text of 16 characters with the character last, and a long text: the writer puts texts of up
// to 16 characters as one block.
constexpr const char* kShapes[] = {"a%b", "Quintard-Marlow%", "Quintard-Marlowe%Tessa"};

TEST_F(RunFrameTest, TextFieldsWriteABlankForWhatTheirLineCannotCarry) {
    Choose("ADP.csv");
    for (const TextPlace& place : kTextPlaces) {
        for (const Character& c : kCharacters) {
            for (const char* shape : kShapes) {
                OpenStreams();
                ctx.rec.Reset();
                ctx.rec.Employee_no = Value("12");
                ctx.rec.Earning_Code = Value("01");
                ctx.rec.Hours = 8.0;
                ctx.rec.*place.field = Value(With(shape, c.text));
                SCOPED_TRACE(std::string(place.name) + ", " + c.name + ", " + shape);
                if (place.field == &OutputRec::Employee_no && c.everyLine) {
                    try {
                        WriteOutputRec(ctx);
                        ADD_FAILURE() << "written";
                    } catch (const RunFailure& e) {
                        EXPECT_EQ(std::string(e.what()), "The value \"" + With(shape, c.shown) +
                                                             "\" of the employee number " + c.stop + ".");
                    }
                    ReleaseStreams();
                    EXPECT_EQ(Read("import.txt"), "");
                    EXPECT_EQ(Read("audit.txt"), "");
                    continue;
                }
                WriteOutputRec(ctx);
                ReleaseStreams();
                const std::string inLine = With(shape, place.quoted ? c.quoted : c.plain);
                const std::string audit = With(place.audit, With(shape, c.audit));
                EXPECT_EQ(Read("import.txt"), With(place.line, inLine) + "\r\n");
                EXPECT_EQ(AuditLines(Read("audit.txt")), audit);
                // The second audit line stays in the run's line buffer as it was written.
                EXPECT_EQ(state.Build_String, audit.substr(audit.find("| ") + 1));
            }
        }
    }
}

// A line without an employee number is keyed by its social security number: one holding a character no line
// can carry stops the run as an employee number does. Beside an employee number it is a text like any other.
TEST_F(RunFrameTest, ASocialSecurityNumberKeyingALineHoldsNoCharacterItsLineCannotCarry) {
    Choose("ADP.csv");
    for (const Character& c : kCharacters) {
        for (const char* employee : {"", "12"}) {
            SCOPED_TRACE(std::string(c.name) + ", employee number \"" + employee + "\"");
            OpenStreams();
            ctx.rec.Reset();
            ctx.rec.Employee_no = Value(employee);
            ctx.rec.Earning_Code = Value("01");
            ctx.rec.Hours = 8.0;
            ctx.rec.SSN = Value(With("123%45", c.text));
            const bool key = *employee == '\0';
            if (key && c.everyLine) {
                try {
                    WriteOutputRec(ctx);
                    ADD_FAILURE() << "written";
                } catch (const RunFailure& e) {
                    EXPECT_EQ(std::string(e.what()), "The value \"123" + std::string(c.shown) +
                                                         "45\" of the social security number " + c.stop +
                                                         ".");
                }
                ReleaseStreams();
                EXPECT_EQ(Read("import.txt"), "");
                continue;
            }
            WriteOutputRec(ctx);
            ReleaseStreams();
            EXPECT_EQ(Read("import.txt"), "\"" + std::string(employee) +
                                              "\",\"\",,,,E,01,,8,,,,,,,1,,,,,,,," + With("123%45", c.plain) +
                                              ",,,,,\r\n");
        }
    }
}

// A number field of the record; its place in the import line and in the second audit line.
struct NumberPlace {
    const char* label;
    Value OutputRec::*field;
    const char* line;
    const char* audit;
};

const NumberPlace kNumberPlaces[] = {
    {"the hours", &OutputRec::Hours, R"("12","",,,,E,01,,%,,,,,,,1,,,,,,,,,,,,,)", " E01 - % Hours"},
    {"the amount", &OutputRec::Amount, R"("12","",,,,E,01,,,,,,,,%,1,,,,,,,,,,,,,)", " E01 - % Dollars"},
    {"the pay rate", &OutputRec::PayRate, R"("12","",,,,E,01,%,8,,,,,,,1,,,,,,,,,,,,,)", " E01 - 8 Hours"},
};

TEST_F(RunFrameTest, NumberFieldsHoldingWhatTheirLineCannotCarryStopTheRun) {
    Choose("ADP.csv");
    for (const NumberPlace& place : kNumberPlaces) {
        for (const Character& c : kCharacters) {
            SCOPED_TRACE(std::string(place.label) + ", " + c.name);
            OpenStreams();
            ctx.rec.Reset();
            ctx.rec.Employee_no = Value("12");
            ctx.rec.Earning_Code = Value("01");
            if (place.field == &OutputRec::PayRate) ctx.rec.Hours = 8.0;
            ctx.rec.*place.field = Value(With("1%25", c.text));
            state.RecCount = 0;
            if (c.stop) {
                try {
                    WriteOutputRec(ctx);
                    ADD_FAILURE() << "written";
                } catch (const RunFailure& e) {
                    EXPECT_EQ(std::string(e.what()), "The value \"" + With("1%25", c.shown) + "\" of " +
                                                         place.label + " " + c.stop + ".");
                }
                EXPECT_EQ(state.RecCount, 0);
                ReleaseStreams();
                EXPECT_EQ(Read("import.txt"), "");
                EXPECT_EQ(Read("audit.txt"), "");
            } else {
                WriteOutputRec(ctx);
                ReleaseStreams();
                EXPECT_EQ(Read("import.txt"), With(place.line, With("1%25", c.plain)) + "\r\n");
                EXPECT_EQ(Read("audit.txt"), "Emp_no: 12, Emp_Name: , Dept: , Shift: \r\n" +
                                                 With(place.audit, With("1%25", c.audit)) + "\r\n");
            }
        }
    }
}

// Audit lines without an import line keep a number field's value as read, but for what no line can carry.
TEST_F(RunFrameTest, AuditLinesAloneWriteABlankForALineBreakInHours) {
    Choose("ADP.csv");
    OpenStreams();
    ctx.rec.Reset();
    ctx.rec.Employee_no = Value("12");
    ctx.rec.Earning_Code = Value("01");
    ctx.rec.Hours = Value("1,2\r\n5");
    WriteAuditRec(ctx);
    ReleaseStreams();
    EXPECT_EQ(Read("audit.txt"), "Emp_no: 12, Emp_Name: , Dept: , Shift: \r\n E01 - 1,2  5 Hours\r\n");
}

// The exception file and the lines an importer writes itself go through the run's streams, which write a
// blank in place of each such character.
TEST_F(RunFrameTest, ExceptionLinesWriteABlankForWhatTheirLineCannotCarry) {
    Choose("Sage (Mas90)");
    window.SetText("CoNum", "123");
    state.Output_Path = folder;
    ctx.rec.Reset();
    ctx.rec.Employee_no = Value("A\r\n7");
    ctx.rec.Hours = Value("8\x1A");
    WriteExceptionRec(ctx, Value(std::string("Z\n9\0", 4)));
    ReleaseStreams();
    EXPECT_EQ(Read("Zentio_Exception_123.txt"),
              "Sage Mas90 code 'Z 9 ' not found.\t\tEmp_no: A  7 Hours: 8   not written.\r\n");
}

TEST_F(RunFrameTest, AnImportersOwnAuditLinesWriteABlankForALineBreakInAQuotedField) {
    // OmniChrome notes a record without a numeric employee number in the audit trail, with its fields.
    Choose("OmniChrome");
    window.SetText("CoNum", "123");
    state.INFile = WriteInput("omni.csv", "Emp,Name,Reg,OT,X,Y\r\n\"A\n12\",\"Lee,\r\nAnn\",825,0,x,y\r\n");
    state.Output_Path = folder;
    state.OUTFile = folder + "\\123_ta.txt";
    EXPECT_EQ(Dispatch(ctx), DispatchResult::Normal);
    ReleaseStreams();
    EXPECT_EQ(Read("123_ta.txt"), "");
    EXPECT_EQ(Read("Zentio_Audit_123.txt"),
              "\r\n"
              "* *  Employee Number is blank or not numeric * *\r\n"
              "   \"A 12\",Lee,  Ann,825,0\r\n"
              "* *  Record not processed * *\r\n"
              "\r\n");
}

}  // namespace
}  // namespace zentio::test
