// The steps every importer shares, done once in importers/common: starting an output record from its empty
// state with the fields a system keeps named at the call, and fixed-width records read by field name.
#include "importers/common/frame.h"

#include <functional>
#include <string>

#include "conversion/run_frame_fixture.h"
#include "conversion/stop_words.h"
#include "importers/common/fixed_fields.h"

namespace zentio::test {
namespace {

class FrameTest : public RunFrameTest {
  protected:
    // Every field of the record holding something that is not its empty state.
    void FillRecord() {
        OutputRec& r = ctx.rec;
        int n = 0;
        for (Value* v :
             {&r.Employee_no, &r.Employee_Name, &r.DorE,       &r.Earning_Code, &r.Hours,      &r.Amount,
              &r.Division,    &r.Branch,        &r.Department, &r.Job,          &r.PayRate,    &r.Shift,
              &r.Seq,         &r.Team,          &r.SSN,        &r.WorkersComp,  &r.RateNumber, &r.State,
              &r.CvYear,      &r.CvMonth,       &r.CvDay})
            *v = Value("v" + std::to_string(++n));
    }
};

TEST_F(FrameTest, ResetRecordStartsEveryFieldFromItsEmptyStateButTheDates) {
    FillRecord();
    ResetRecord(ctx);
    const OutputRec& r = ctx.rec;
    EXPECT_EQ(r.DorE, Value("E"));
    EXPECT_EQ(r.Earning_Code, Value("?"));
    EXPECT_EQ(r.Seq, Value("1"));
    for (const Value* v :
         {&r.Employee_no, &r.Employee_Name, &r.Hours, &r.Amount, &r.Division, &r.Branch, &r.Department,
          &r.Job, &r.PayRate, &r.Shift, &r.Team, &r.SSN, &r.WorkersComp, &r.RateNumber, &r.State})
        EXPECT_TRUE(v->IsEmpty());
    // The date parts belong to the systems that write them and are never reset.
    EXPECT_EQ(r.CvYear, Value("v19"));
    EXPECT_EQ(r.CvMonth, Value("v20"));
    EXPECT_EQ(r.CvDay, Value("v21"));
}

TEST_F(FrameTest, ResetRecordLeavesTheKeptFieldsAsTheyStand) {
    struct Case {
        Keep keep;
        Value OutputRec::*kept;
        Value OutputRec::*emptied;
    };
    const Case cases[] = {
        {Keep::EmployeeNo, &OutputRec::Employee_no, &OutputRec::Employee_Name},
        {Keep::Name, &OutputRec::Employee_Name, &OutputRec::Employee_no},
        {Keep::DorE, &OutputRec::DorE, &OutputRec::Hours},
        {Keep::EarningCode, &OutputRec::Earning_Code, &OutputRec::Amount},
        {Keep::Hours, &OutputRec::Hours, &OutputRec::Amount},
        {Keep::Amount, &OutputRec::Amount, &OutputRec::Hours},
        {Keep::Division, &OutputRec::Division, &OutputRec::Branch},
        {Keep::Branch, &OutputRec::Branch, &OutputRec::Division},
        {Keep::Department, &OutputRec::Department, &OutputRec::Job},
        {Keep::Job, &OutputRec::Job, &OutputRec::Department},
        {Keep::PayRate, &OutputRec::PayRate, &OutputRec::Shift},
        {Keep::Shift, &OutputRec::Shift, &OutputRec::PayRate},
        {Keep::Seq, &OutputRec::Seq, &OutputRec::Team},
        {Keep::Team, &OutputRec::Team, &OutputRec::SSN},
        {Keep::SSN, &OutputRec::SSN, &OutputRec::Team},
        {Keep::WorkersComp, &OutputRec::WorkersComp, &OutputRec::State},
        {Keep::RateNumber, &OutputRec::RateNumber, &OutputRec::WorkersComp},
        {Keep::State, &OutputRec::State, &OutputRec::RateNumber},
    };
    for (const Case& c : cases) {
        FillRecord();
        const Value before = ctx.rec.*c.kept;
        ResetRecord(ctx, c.keep);
        EXPECT_EQ(ctx.rec.*c.kept, before);
        EXPECT_TRUE((ctx.rec.*c.emptied).IsEmpty());
    }
    // Several fields named at one call.
    FillRecord();
    ResetRecord(ctx, Keep::EmployeeNo | Keep::Name | Keep::Department);
    EXPECT_EQ(ctx.rec.Employee_no, Value("v1"));
    EXPECT_EQ(ctx.rec.Employee_Name, Value("v2"));
    EXPECT_EQ(ctx.rec.Department, Value("v9"));
    EXPECT_EQ(ctx.rec.DorE, Value("E"));
    EXPECT_TRUE(ctx.rec.PayRate.IsEmpty());
}

TEST_F(FrameTest, FixedRecordsAreReadWholeAndTheirFieldsTakenByName) {
    // Records of 10 characters and the line end; the last lacks only its line end.
    files.Open(1, WriteInput("fix.txt", "0042 Mara \r\n7    Tomas\r\n9    Ann  "), OpenMode::Record, 12);
    constexpr FixedField kEmpNo{"employee number", 1, 4};
    constexpr FixedField kName{"name", 6, 5};
    static constexpr FixedField kFields[] = {kEmpNo, kName};
    constexpr RecordLayout kLayout{kFields};
    std::string rec;
    const std::pair<std::string, std::string> expected[] = {
        {"0042", "Mara "}, {"7   ", "Tomas"}, {"9   ", "Ann  "}};
    for (const auto& [empNo, name] : expected) {
        ASSERT_EQ(ReadFixedRecord(ctx, 1, 10, rec, kLayout), ReadResult::Record);
        EXPECT_EQ(rec.size(), 10u);
        EXPECT_EQ(Take(rec, kEmpNo), empNo);
        EXPECT_EQ(Take(rec, kName), name);
        EXPECT_EQ(TakeTrimmed(rec, kName), Trim(name));
    }
    EXPECT_EQ(ReadFixedRecord(ctx, 1, 10, rec, kLayout), ReadResult::EndOfData);
    // A text shorter than the layout gives what it holds of a field, nothing past its end.
    EXPECT_EQ(Take("0042 Ma", kName), "Ma");
    EXPECT_EQ(Take("0042", kName), "");
    EXPECT_EQ(kName.Last(), 10);
}

// A value the import line refuses is named in the writer's stop as the reader names it in its own stops,
// where the reader handed the name with the value; the writer's own name elsewhere, and after the reader's
// scope has ended.
TEST_F(FrameTest, TheWritersStopNamesAValueAsTheReaderNamedIt) {
    state.ChosenTC = "ADP.csv";
    OpenStreams();
    const RowBoxes reg = Row(ctx, "Reg");
    const ValueName regHours{"Reg Hours", FieldNo(6)}, rate{"Rate", FieldNo(9)};
    const auto stop = [&](const std::function<void()>& write) {
        try {
            write();
        } catch (const RunFailure& e) {
            return WordStop(e, "ADP.csv", "C:\\in\\a.csv").what;
        }
        return std::string("written");
    };
    const std::string comma = " holds a comma, which no number of the import file can carry.";
    EXPECT_EQ(stop([&] { RouteHours(ctx, reg, Value("1,250.00"), regHours); }),
              "The value \"1,250.00\" of Reg Hours (field 6)" + comma);
    // The amount and the pay rate of a line whose hours alone the reader named keep the writer's names.
    EXPECT_EQ(stop([&] {
                  const NamedValues named(ctx, &regHours);
                  ctx.rec.PayRate = Value("1,250.00");
                  RouteHours(ctx, reg, Value("8"));
              }),
              "The value \"1,250.00\" of the pay rate" + comma);
    EXPECT_EQ(stop([&] {
                  const NamedValues named(ctx, &regHours, nullptr, &rate);
                  RouteAmount(ctx, reg, Value("1e3"));
              }),
              "The value \"1e3\" of the amount is written in exponent form, which payroll does not read as "
              "the number meant.");
    EXPECT_EQ(stop([&] {
                  const NamedValues named(ctx, &regHours, nullptr, &rate);
                  RouteHours(ctx, reg, Value("8"));
              }),
              "The value \"1,250.00\" of Rate (field 9)" + comma);
    // Out of the reader's scope the writer names the value itself.
    ctx.rec.PayRate = Value();
    EXPECT_EQ(stop([&] { RouteHours(ctx, reg, Value("1,250.00")); }),
              "The value \"1,250.00\" of the hours" + comma);
    EXPECT_EQ(ctx.writerNames.hours, nullptr);
    EXPECT_EQ(state.RecCount, 0);
    EXPECT_EQ(stop([&] { RouteHours(ctx, reg, Value("8"), regHours); }), "written");
    EXPECT_EQ(state.RecCount, 1);
    ReleaseStreams();
}

// A value of a fixed-length record that the writer refuses is named by the field of the reader's layout
// that holds it, where one field alone holds it.
TEST_F(FrameTest, TheWritersStopNamesAFixedRecordsValueByItsField) {
    state.ChosenTC = "ADP.csv";
    OpenStreams();
    files.Open(1,
               WriteInput("fix.txt",
                          "0042 1,250.00 7.50    \r\n"
                          "0043 1,250.001,250.00\r\n"),
               OpenMode::Record, 23);
    static constexpr FixedField kFields[] = {
        {"employee number", 1, 4}, {"the regular hours", 6, 8}, {"the overtime hours", 14, 8}};
    constexpr RecordLayout kLayout{kFields};
    const RowBoxes reg = Row(ctx, "Reg");
    std::string rec;
    const auto stop = [&](const Value& hours) {
        try {
            RouteHours(ctx, reg, hours);
        } catch (const RunFailure& e) {
            return WordStop(e, "ADP.csv", "C:\\in\\fix.txt").what;
        }
        return std::string("written");
    };
    ASSERT_EQ(ReadFixedRecord(ctx, 1, 21, rec, kLayout), ReadResult::Record);
    EXPECT_EQ(
        stop(Value(TakeTrimmed(rec, kFields[1]))),
        "The value \"1,250.00\" of the regular hours (characters 6-13) holds a comma, which no number of "
        "the import file can carry.");
    // A value no field holds as it stands (the rules worked it out) keeps the writer's name.
    EXPECT_TRUE(stop(Value("7,5")).starts_with("The value \"7,5\" of the hours "));
    // Two fields hold the value: which one was written cannot be told.
    ASSERT_EQ(ReadFixedRecord(ctx, 1, 21, rec, kLayout), ReadResult::Record);
    EXPECT_TRUE(stop(Value("1,250.00")).starts_with("The value \"1,250.00\" of the hours "));
    ReleaseStreams();
}

TEST(TestedValues, AnHoursOrAmountThatIsNoNumberIsNamedNotDropped) {
    struct Case {
        Value value;
        bool passes;  // empty, blank or a number
        bool above;   // and then above zero
    };
    const Case cases[] = {
        {Value(), true, false},           {Value(""), true, false},     {Value("   "), true, false},
        {Value(8.5), true, true},         {Value("08.50"), true, true}, {Value(" 2 "), true, true},
        {Value("0.00"), true, false},     {Value(-3), true, false},     {Value("-1.5"), true, false},
        {Value("n/a"), false, false},     {Value("8h"), false, false},  {Value("six"), false, false},
        {Value("----.--"), false, false},
    };
    for (const Case& c : cases) {
        if (c.passes) {
            EXPECT_NO_THROW(RequireNumberOrBlank(c.value, "Reg Hours")) << c.value.Text();
            EXPECT_EQ(AboveZero(c.value, "Reg Hours"), c.above) << c.value.Text();
        } else {
            try {
                AboveZero(c.value, "Reg Hours");
                ADD_FAILURE() << c.value.Text() << " passed";
            } catch (const RunFailure& e) {
                EXPECT_EQ(e.fault(), Fault::NotANumber);
                EXPECT_EQ(std::string(e.what()),
                          "The value \"" + c.value.Text() + "\" of Reg Hours is not a number.");
            }
        }
        // The quiet test keeps its meaning for values the rules do not name.
        EXPECT_EQ(AboveZero(c.value), c.above) << c.value.Text();
    }
}

TEST(TestedValues, AControlCharacterStopsBeforeTheNumberTestInTheWritersWords) {
    try {
        RequireNumberOrBlank(Value("4\x01.00"), "Reg Hours");
        ADD_FAILURE() << "passed";
    } catch (const RunFailure& e) {
        // The character is named by its key where it stands in the value.
        EXPECT_EQ(std::string(e.what()),
                  "The value \"4[Ctrl-A].00\" of Reg Hours holds Ctrl-A, an invisible character that no line "
                  "of the "
                  "import file can carry.");
    }
    // A line break at the end is no blank: "8\r\n" is not taken for the number 8.
    EXPECT_THROW(RequireNumberOrBlank(Value("8\r\n"), "Reg Hours"), RunFailure);
}

TEST(SkippedStatements, OnlyAConversionFailureIsSkippedNeverAStop) {
    EXPECT_TRUE(Try([] {}));
    EXPECT_FALSE(Try([] { throw ConversionError("type mismatch"); }));
    // The writer's refusal of a value, a value that is no number, a record cut short: the run stops.
    EXPECT_THROW(Try([] { throw RunFailure(Fault::NumberNotCarried).Value("1,250.00"); }), RunFailure);
    EXPECT_THROW(Try([] { throw DispatchLeft{}; }), DispatchLeft);
}

TEST(CutNumberFields, AQuotedValueCutAtItsCommaStopsAWholeOneLosesItsQuotes) {
    struct Case {
        std::string_view field;
        const char* gives;  // nullptr: the record stops
    };
    const Case cases[] = {
        {"\"8.00\"", "8.00"},  {"8.00", "8.00"},       {"", ""},
        {"\"\"", ""},          {" \"2.5\" ", " 2.5 "}, {"\"1", nullptr},
        {"250.00\"", nullptr}, {"4\x1a.00", nullptr},
    };
    for (const Case& c : cases) {
        if (c.gives) {
            EXPECT_EQ(UnquotedNumberField(c.field, "the regular hours"), c.gives) << c.field;
        } else {
            EXPECT_THROW(UnquotedNumberField(c.field, "the regular hours"), RunFailure) << c.field;
        }
    }
}

TEST(TestedValues, AnyZeroReadsAsZeroWhereAValueKeptAsWrittenIsComparedWithTheTextZero) {
    for (const Value& v : {Value(0), Value("0"), Value("0.00"), Value("00"), Value(" 0.0 ")})
        EXPECT_TRUE(ReadsAsZero(v)) << v.Text();
    for (const Value& v : {Value(), Value(""), Value("8.00"), Value("0.01"), Value("n/a"), Value(-1)})
        EXPECT_FALSE(ReadsAsZero(v)) << v.Text();
}

TEST(TestedValues, CharactersTakenOutKeepATextAsWrittenAndANumberInItsOwnForm) {
    struct Case {
        Value value;
        std::string_view chars;
        Value expected;
    };
    const Case cases[] = {
        // Texts lose the characters and keep the rest as written.
        {Value("$25.00"), "$", Value("25.00")},
        {Value("12.50"), "$", Value("12.50")},  // a quoted amount
        {Value("$1,061.88"), "$,", Value("1061.88")},
        {Value("900-12-3456"), "-", Value("900123456")},
        {Value("'012-34-5678'"), "'-", Value("012345678")},
        {Value("$"), "$", Value("")},
        // A number read from an unquoted field stays that number; only a character of its own text goes.
        {Value(12.5), "$", Value(12.5)},
        {Value(-12.5), "-", Value("12.5")},
        {Value(0), "$", Value(0)},
        {Value(), "$", Value()},
    };
    for (const Case& c : cases) {
        const Value got = Without(c.value, c.chars);
        EXPECT_EQ(got, c.expected) << c.value.Text() << " without " << c.chars;
    }
}

}  // namespace
}  // namespace zentio::test
