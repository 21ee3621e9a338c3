// Fixed-length records whose lines end in more than one way, through each system's own reader. Each record
// is read by its own line end, and the records' own line end is that of the records around the line, not of
// the file as a whole: trimmed records (their trailing blanks removed, as editors and many exporters save
// them) convert alike in a file written wholly in CR LF, wholly in LF, with only its first line in CR LF (a
// heading written apart), with only its last line in CR LF, and in two exports joined, either way round; the
// Time Manager files in the form of their samples (records that end early, the first one a heading) convert
// with CR LF and LF alternating as well. An LF alone put inside a value of the first or of the last record of
// a file written in CR LF, where it leaves the line ending before a field the layout reads, is a line break
// inside that value: the run stops naming the record, never reads the two parts as two records. A line that
// holds every field its layout reads (its last one perhaps trimmed) ends its record at an LF alone, also
// where the shorter record after it fits the layout's length with it.
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/record_layout.h"
#include "conversion/run_frame_fixture.h"
#include "conversion/system_entry.h"
#include "conversion/temporary_drive_c.h"
#include "conversion/writers.h"
#include "support/placed_record.h"

namespace zentio::test {
namespace {

using testing::PlacedRecord;

struct LineEndsCase {
    std::string_view system;
    std::vector<std::string> lines;  // trimmed, in file order (a heading record first where there is one)
    bool heading;                    // the first record is a heading, dropped unread
    bool alternating;                // records longer than half the layout, as the system's sample holds them
    // Where the last record is read with a layout of its own, the words of the stop an LF inside its value
    // gives (the line reaches that layout's field, so the LF ends the record, and the value, cut, stops).
    std::string_view lastRecordStop = {};
};

// Time Manager v1.8 and v2.x, as their samples show them: a heading record of the column names (dropped by
// the reader), then records that end after their last hours column written.
std::string TmHeading(int lastHeadingAt, std::string_view lastHeading) {
    return PlacedRecord(
        {{1, "EMPL"}, {11, "LNAME"}, {41, "BADGE"}, {51, "DEPT"}, {lastHeadingAt, lastHeading}});
}

const LineEndsCase kCases[] = {
    // Employee number 1-6, name 7-31, department 32-49, earning code 51-53, hours 62-68.
    {"ADI v9.4.1",
     {"  1001SMITH JOHN               DEP01              E01          0008.00",
      "1002  DOE JANE                   D2                 3          0000.40",
      "1005  PARK JO                                     E02             12.5",
      "1006  LEE ANN                  D3                 E01          0002.00"},
     false,
     false},
    // A heading record, then detail records (their chain of codes closed by "z") and the records that carry
    // the last digits of a sales amount.
    {"ADP (extpaydt)",
     {"A001LPM00226z 6", "B  001234        DEP1000110065000 0120001617 0130000250 020 T0019205        0001",
      "B347 z", "B  002000        DEP2000110100000 0120004000 013        020 T0000000        0000", "B000 z"},
     true,
     false,
     "of the last three digits of the sales amount (characters 2-4) is not three digits"},
    {"AE v1.0.27.6",
     {"  1006                         100600             E V000000.0000016.00",
      "  1007                         000801             E 1000000.0000072.00",
      "  1007                         000801             E 2000000.0000022.93",
      "  1009                         210301             E S000000.0000004.25"},
     false,
     false},
    {"Aloha v6.7.22",
     {"  1234                         SERVER             E 10007.250000012.95",
      "  1234                         SERVER             E T0002.1300                  000065.00",
      "  1234                         SERVER             E S0007.2500                  000300.00",
      "001234                         COOKLI             E 20007.250000001.50          000010.00"},
     false,
     false},
    // Four values separated by blanks: employee number, E/D letter, earning code, hours.
    {"Deltek (Durnsey)",
     {" 00123                    E 1      139.00", "00456 D 5 28.75", "789   E   12", "2002 E 01 7.5"},
     false,
     false},
    {"Homewatch 3",
     {"  2001NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNEE01  10.000  40.000",
      "  2001NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNDD60           4.440",
      "  2002NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNEE05   9.000",
      "  2003NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNEE01       1       1"},
     false,
     false},
    {"Time Management Systems",
     {"42                                                EQ          00080.00",
      "42                                                E1          00080.00",
      "43                                                RO              12.5",
      "47                                                EBT             7.25"},
     false,
     false},
    // v1.8: EMPL 1, LNAME 11, BADGE 41, DEPT 51, WRKDEPT 727, R 778, H1 786, H2 794 (8 wide).
    {"Time Manager v1.8",
     {TmHeading(978, "H25...H50"),
      PlacedRecord({{1, "0000000003"},
                    {11, "MARLOWE, TESSA"},
                    {41, "3"},
                    {51, "100"},
                    {727, "100"},
                    {778, "0.0000"},
                    {786, "40.00"},
                    {794, "6.33"}}),
      PlacedRecord({{1, "0000000004"},
                    {11, "QUILL, MARA"},
                    {41, "4"},
                    {51, "100"},
                    {727, "100"},
                    {778, "0.0000"},
                    {786, "40.00"},
                    {794, "7.50"}})},
     true,
     true},
    // v2.x: EMPL 1, LNAME 11, BADGE 41 (11 wide), DEPT 52, WRKDEPT 748, R 799, H1 809, H2 819, H3 829.
    {"Time Manager v2.x",
     {TmHeading(979, "H18...H50"),
      PlacedRecord({{1, "0000000055"},
                    {11, "MARLOWE, TESSA"},
                    {41, "55"},
                    {52, "9000"},
                    {748, "9000"},
                    {799, "0.0000"},
                    {809, "40.00"},
                    {819, "22.60"},
                    {829, "6.07"}}),
      PlacedRecord({{1, "0000000060"},
                    {11, "QUILL, MARA"},
                    {41, "60"},
                    {52, "9000"},
                    {748, "9000"},
                    {799, "0.0000"},
                    {809, "40.00"},
                    {819, "5.75"}})},
     true,
     true},
};

// The earning codes of the Time Manager columns 1 to 3 for company 123, written before the window loads them.
class EarningCodes : private TemporaryDriveC {
  protected:
    EarningCodes() : TemporaryDriveC("line_ends") {
        std::filesystem::create_directories(drive_ / "Zentora");
        std::ofstream(drive_ / "Zentora" / "TimeImport_EarnCodes.dat", std::ios::binary)
            << "\"123\",\"Time Manager v2.x\",\"1\",\"E\",\"01\",\"H\",1,\"N\"\r\n"
               "\"123\",\"Time Manager v2.x\",\"2\",\"E\",\"02\",\"H\",1,\"N\"\r\n"
               "\"123\",\"Time Manager v2.x\",\"3\",\"E\",\"03\",\"H\",1,\"N\"\r\n";
    }
};

class LineEndsRun : private EarningCodes, public RunFrameTest {
  protected:
    // Runs `system` over `input`, as the operator would with the boxes below; the run's boxes are those from
    // `Shown()` on.
    DispatchResult Run(std::string_view system, const std::string& input) {
        shown_ = prompts.Records().size();
        for (const auto& [box, text] : {std::pair{"CoNum", "123"},
                                        {"pdEndDate", "12/12/2026"},
                                        {"txtRegDE", "E"},
                                        {"txtReg", "01"},
                                        {"txtOTDE", "E"},
                                        {"txtOT", "02"},
                                        {"txtTipsDE", "E"},
                                        {"txtTips", "04"},
                                        {"txtSalesDE", "E"},
                                        {"txtSales", "05"},
                                        {"txtHolDE", "E"},
                                        {"txtHol", "HOL"}})
            window.SetText(box, text);
        state.Ready = true;
        state.stopped = {};
        state.TCcount = 0;
        return RunSystem(system, "in.dat", input);
    }
    // The texts of the boxes the last run showed.
    std::string Shown() const {
        std::string text;
        for (size_t i = shown_; i < prompts.Records().size(); ++i) text += prompts.Records()[i].text + "\n";
        return text;
    }
    // The case's lines, line i ended by end(i, number of lines).
    static std::string File(const std::vector<std::string>& lines, std::string (*end)(size_t, size_t)) {
        std::string s;
        for (size_t i = 0; i < lines.size(); ++i) s += lines[i] + end(i, lines.size());
        return s;
    }
    // Where an LF typed inside a value splits `line` so that its part before the LF ends before a field the
    // layout reads, worked out from the layout the reader names: in the middle of the last value that begins
    // before the field that begins last, cut there (before the last position read, where the reader tells a
    // whole line by its chain of codes); of a record of values separated by blanks, in the middle of the
    // last value but one. Counted from 0: the LF goes before that character.
    size_t SplitAt(const std::string& line) const {
        const RecordLayout* layout = FindBranch(*ctx.system)->records;
        const WholeRecordShown whole = layout ? layout->Whole() : WholeRecordShown{};
        const size_t before = whole.from > 0 ? whole.from - 1 : layout ? layout->LastRead() : 0;
        std::vector<std::pair<size_t, size_t>> values;  // from, to
        for (size_t at = line.find_first_not_of(' '); at != std::string::npos;) {
            size_t end = line.find(' ', at);
            if (end == std::string::npos) end = line.size();
            values.emplace_back(at, end);
            at = line.find_first_not_of(' ', end);
        }
        if (whole.values > 0 && !values.empty()) values.pop_back();
        size_t best = std::string::npos;
        for (auto [at, end] : values) {
            const size_t stop = before > 0 ? std::min(end, before) : end;
            if ((before == 0 || at < before) && stop > at && stop - at >= 2) best = at + (stop - at) / 2;
        }
        return best;
    }

  private:
    size_t shown_ = 0;
};

class LineEnds : public LineEndsRun, public ::testing::WithParamInterface<LineEndsCase> {
  protected:
    DispatchResult Run(const std::string& input) { return LineEndsRun::Run(GetParam().system, input); }
};

std::string CrLf(size_t, size_t) {
    return "\r\n";
}

struct Form {
    const char* name;
    std::string (*end)(size_t line, size_t lines);
};

const Form kForms[] = {
    {"wholly in LF", [](size_t, size_t) { return std::string("\n"); }},
    {"a heading written apart: only the first line in CR LF",
     [](size_t i, size_t) { return std::string(i == 0 ? "\r\n" : "\n"); }},
    {"only the last line in CR LF",
     [](size_t i, size_t n) { return std::string(i + 1 == n ? "\r\n" : "\n"); }},
    {"two exports joined, the first in CR LF",
     [](size_t i, size_t n) { return std::string(i < n / 2 ? "\r\n" : "\n"); }},
    {"two exports joined, the first in LF",
     [](size_t i, size_t n) { return std::string(i < n / 2 ? "\n" : "\r\n"); }},
};

const Form kAlternating[] = {
    {"CR LF and LF alternating, CR LF first",
     [](size_t i, size_t) { return std::string(i % 2 ? "\n" : "\r\n"); }},
    {"CR LF and LF alternating, LF first",
     [](size_t i, size_t) { return std::string(i % 2 ? "\r\n" : "\n"); }},
};

TEST_P(LineEnds, TrimmedRecordsReadAlikeWhateverLineEndsTheFileMixes) {
    const LineEndsCase& c = GetParam();
    ASSERT_EQ(Run(File(c.lines, CrLf)), DispatchResult::Normal) << Shown();
    const std::string reference = Read("import.txt"), shown = Shown();
    ASSERT_NE(reference, "") << "the records write lines";

    std::vector<Form> forms(std::begin(kForms), std::end(kForms));
    if (c.alternating) forms.insert(forms.end(), std::begin(kAlternating), std::end(kAlternating));
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        EXPECT_EQ(Run(File(c.lines, form.end)), DispatchResult::Normal);
        EXPECT_EQ(Shown(), shown);
        EXPECT_EQ(Read("import.txt"), reference);
    }
}

TEST_P(LineEnds, AnLfAloneInsideAValueOfTheFirstOrLastRecordOfACrLfFileStopsTheRun) {
    const LineEndsCase& c = GetParam();
    Choose(c.system);
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first record" : "last record");
        std::vector<std::string> lines = c.lines;
        std::string& split = first ? lines.front() : lines.back();
        const size_t at = SplitAt(split);
        ASSERT_NE(at, std::string::npos);
        split.insert(at, "\n");
        EXPECT_EQ(Run(File(lines, CrLf)), DispatchResult::LeftEarly);
        const std::string shown = Shown();
        // The record's line, a line break, and what to do about it.
        const std::string line =
            "The conversion stopped at line " + std::to_string(first ? 1 : c.lines.size()) + " of ";
        EXPECT_NE(shown.find(line), std::string::npos) << shown;
        if (!first && !c.lastRecordStop.empty()) {
            EXPECT_NE(shown.find(c.lastRecordStop), std::string::npos) << shown;
        } else {
            EXPECT_NE(shown.find("a line break inside a value"), std::string::npos) << shown;
            EXPECT_NE(shown.find("Join the record's lines into one line"), std::string::npos) << shown;
        }
        EXPECT_EQ(Read("import.txt"), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, LineEnds, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return SystemTestName(info.param.system); });

// A whole record whose line an LF alone ends, followed by a shorter record, among records that end in CR LF:
// the two lines fit the layout's length together, so the lines around cannot tell a record's end from a
// line break inside a value; the first line reaches the field its layout reads that begins last (its last
// field perhaps trimmed), or holds every value of a record of values separated by blanks, so it holds a
// whole record, and the LF ends it.
struct WholeThenShorterCase {
    std::string_view system;
    std::vector<std::string> lines;  // trimmed, in file order
    size_t whole;                    // the line an LF alone ends (from 0); the line after it is shorter
};

const WholeThenShorterCase kWholeThenShorter[] = {
    // Line 2 ends at position 70, the last of its hours (63-70); line 3 holds 53 characters, up to its
    // earning type, its hours blank.
    {"AE v1.0.27.6",
     {"  1006                         100600             E V000000.0000016.00",
      "  1007                         000801             E 1000000.0000072.00",
      "  1008                         000801             E 1",
      "  1009                         210301             E S000000.0000004.25"},
     1},
    // Line 2 ends at position 69, inside its hours (64-70, "0012.5" written from 64); line 3 ends after its
    // earning code, its hours blank.
    {"ADI v9.4.1",
     {PlacedRecord({{1, "1001"}, {7, "SMITH JOHN"}, {32, "DEP01"}, {51, "E01"}, {64, "0008.00"}}),
      PlacedRecord({{1, "1005"}, {7, "PARK JO"}, {51, "E02"}, {64, "0012.5"}}),
      PlacedRecord({{1, "1006"}, {7, "LEE ANN"}, {32, "D3"}, {51, "E01"}}),
      PlacedRecord({{1, "1007"}, {7, "KING AL"}, {32, "D3"}, {51, "D07"}, {64, "0002.00"}})},
     1},
    // Line 2 holds its four values.
    {"Deltek (Durnsey)",
     {" 00123                    E 1      139.00", "00456 D 5 28.75", "789   E   12", "2002 E 01 7.5"},
     1},
    // Line 2 ends at position 70, the last of its hours (63-70); line 3 holds the employee and the name.
    {"Homewatch 3",
     {"  2001NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNEE01  10.000  40.000",
      "  2002NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNEE05   9.000   8.000", "  2004NNNNNNNNNNNN",
      "  2003NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNEE01       1       1"},
     1},
    // v2.x after its heading: line 2 holds its last hours column, H50 (1299-1308), zero hours; line 3 holds
    // an
    // employee number alone.
    {"Time Manager v2.x",
     {TmHeading(979, "H18...H50"),
      PlacedRecord({{1, "0000000055"},
                    {11, "MARLOWE, TESSA"},
                    {41, "55"},
                    {52, "9000"},
                    {748, "9000"},
                    {799, "0.0000"},
                    {809, "40.00"},
                    {819, "22.60"},
                    {1299, "0.00"}}),
      PlacedRecord({{1, "61"}}),
      PlacedRecord({{1, "0000000060"},
                    {11, "QUILL, MARA"},
                    {41, "60"},
                    {52, "9000"},
                    {748, "9000"},
                    {799, "0.0000"},
                    {809, "40.00"},
                    {819, "5.75"}})},
     1},
};

class WholeThenShorter : public LineEndsRun, public ::testing::WithParamInterface<WholeThenShorterCase> {};

TEST_P(WholeThenShorter, AWholeRecordThatAnLfAloneEndsBeforeAShorterOneIsReadAsInACrLfFile) {
    const WholeThenShorterCase& c = GetParam();
    ASSERT_EQ(Run(c.system, File(c.lines, CrLf)), DispatchResult::Normal) << Shown();
    const std::string reference = Read("import.txt"), shown = Shown();
    ASSERT_NE(reference, "") << "the records write lines";
    // The case is the one the lines around cannot decide: the two lines fit the record's fields together.
    const size_t fields = static_cast<size_t>(ctx.system->open.recordLength - 2);
    ASSERT_LE(c.lines[c.whole].size() + c.lines[c.whole + 1].size(), fields);
    ASSERT_LT(c.lines[c.whole + 1].size(), c.lines[c.whole].size());

    std::string file;
    for (size_t i = 0; i < c.lines.size(); ++i) file += c.lines[i] + (i == c.whole ? "\n" : "\r\n");
    EXPECT_EQ(Run(c.system, file), DispatchResult::Normal) << Shown();
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(Read("import.txt"), reference);
}

INSTANTIATE_TEST_SUITE_P(Layouts, WholeThenShorter, ::testing::ValuesIn(kWholeThenShorter),
                         [](const auto& info) { return SystemTestName(info.param.system); });

}  // namespace
}  // namespace zentio::test
