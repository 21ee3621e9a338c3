// Scripted answers to message and input boxes, and the transcript that scenario runs compare.
#include "platform/prompts/prompts.h"

#include <gtest/gtest.h>

#include "platform/clock/clock.h"

namespace zentio {
namespace {

// Four scripted answers serve five boxes, because the OK-only box takes none. The three boxes
// after those run past the script, so eight are recorded.
TEST(ScriptedPrompts, AnswersInOrderAndRecordsEveryBox) {
    ScriptedPrompts scripted({"Cancel", "no", "C:\\Data\\xref.csv", std::string(kCancelAnswer)});
    Prompts& p = scripted;
    // With only an OK button there is nothing to choose, so "Cancel" stays at the head of the
    // script for the next box.
    EXPECT_EQ(p.MsgBox("Done.\rRecords: 3"), Answer::Ok);
    EXPECT_EQ(p.MsgBox("Proceed?", Buttons::OkCancel, "OK to Proceed?"), Answer::Cancel);
    EXPECT_EQ(p.MsgBox("Overwrite?", Buttons::YesNo), Answer::No);
    EXPECT_EQ(p.InputBox("Cross-reference file:", kProgramTitle, "C:\\In\\xref.csv"),
              std::optional<std::string>("C:\\Data\\xref.csv"));
    // The cancel answer gives nullopt, not the offered default "rates.csv", so a caller can tell a
    // cancelled box from an accepted one.
    EXPECT_EQ(p.InputBox("Rate file:", "Zentio - Toast", "rates.csv"), std::nullopt);
    EXPECT_TRUE(scripted.ScriptExhausted());
    // The script has run out: the boxes get their default answers, and the transcript says so.
    EXPECT_EQ(p.MsgBox("Again?", Buttons::OkCancel), Answer::Ok);
    EXPECT_EQ(p.MsgBox("Sure?", Buttons::YesNo), Answer::Yes);
    EXPECT_EQ(p.InputBox("Store:", kProgramTitle, "001"), std::optional<std::string>("001"));

    // An ASSERT, since the checks below index up to record 7 and must not run on a shorter list.
    ASSERT_EQ(scripted.Records().size(), 8u);
    EXPECT_EQ(scripted.Records()[0].title, "Zentio");
    EXPECT_EQ(scripted.Records()[0].text, "Done.\rRecords: 3");
    EXPECT_TRUE(scripted.Records()[4].cancelled);
    EXPECT_TRUE(scripted.Records()[7].unscripted);

    // The transcript writes the carriage return of "Done.\rRecords: 3" as a newline, while the
    // record above keeps it raw.
    EXPECT_EQ(scripted.Transcript(),
              "MsgBox [Zentio] OK\nDone.\nRecords: 3\n-> OK\n"
              "MsgBox [OK to Proceed?] OKCancel\nProceed?\n-> Cancel\n"
              "MsgBox [Zentio] YesNo\nOverwrite?\n-> No\n"
              "InputBox [Zentio] default=C:\\In\\xref.csv\nCross-reference file:\n-> C:\\Data\\xref.csv\n"
              "InputBox [Zentio - Toast] default=rates.csv\nRate file:\n-> Cancel\n"
              "MsgBox [Zentio] OKCancel\nAgain?\n-> OK (no scripted answer)\n"
              "MsgBox [Zentio] YesNo\nSure?\n-> Yes (no scripted answer)\n"
              "InputBox [Zentio] default=001\nStore:\n-> 001 (no scripted answer)\n");
}

TEST(ScriptedPrompts, AnAnswerThatDoesNotFitTheButtonsIsAScriptError) {
    ScriptedPrompts scripted({"Yes"});
    // "Yes" is no button of an OK/Cancel box, so the call throws instead of falling back to the
    // default OK.
    EXPECT_THROW(scripted.MsgBox("Proceed?", Buttons::OkCancel), std::invalid_argument);
}

TEST(ScriptedPrompts, AnEmptyInputAnswerIsOkWithAnEmptyBox) {
    ScriptedPrompts scripted;
    scripted.Push("");
    // An empty answer still counts as scripted: the result holds an empty string and is not
    // nullopt.
    EXPECT_EQ(scripted.InputBox("Name:"), std::optional<std::string>(""));
    EXPECT_EQ(scripted.Transcript(), "InputBox [Zentio] default=\nName:\n-> \n");
}

TEST(Clock, FixedClockServesTheDayItIsGivenSystemClockAPlausibleDay) {
    FixedClock fixed(Date{2024, 2, 29});
    const Clock& clock = fixed;
    EXPECT_EQ(clock.Today(), (Date{2024, 2, 29}));
    // The reference sees the new day because it refers to the same object that Set changes.
    fixed.Set(Date{2025, 1, 3});
    EXPECT_EQ(clock.Today(), (Date{2025, 1, 3}));
    // The real day varies from run to run, so only its ranges can be checked.
    const Date today = SystemClock().Today();
    EXPECT_GE(today.year, 2024);
    EXPECT_TRUE(today.month >= 1 && today.month <= 12 && today.day >= 1 && today.day <= 31);
    // Today carries no time of day: hour, minute and second are all zero.
    EXPECT_EQ(today.hour + today.minute + today.second, 0);
}

}  // namespace
}  // namespace zentio
