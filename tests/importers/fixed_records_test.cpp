// Fixed-length records as editors and exporters save them, through each system's own reader: trailing blanks
// trimmed from every line and no line end after the last record. A last record whose line reaches the last
// position its layout reads (worked out from the fields the reader takes, here given by hand from each
// system's description) is whole and converts as the padded record does; one that ends a character sooner
// ends inside or before a field read and was cut short: the run stops naming it. An LF alone put inside a
// value of a record whose file ends its records in CR LF, where it leaves the line ending before a field the
// layout reads, is a line break inside the value: the run stops naming the record, never reads its two parts
// as two records. (Deltek (Durnsey), whose records are four
// values separated by blanks, has its scenario cases: short_last_record, last_record_cut_before_its_hours.)
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/run_frame_fixture.h"
#include "conversion/writers.h"
#include "support/placed_record.h"

namespace zentio::test {
namespace {

using testing::PlacedRecord;

struct TrimmedCase {
    std::string_view system;
    int width;           // the record's characters without its line end
    std::string record;  // trimmed: its last character stands at the last position the layout reads
    size_t lastRead;     // that position, from the system's description
    size_t lines;        // import lines one record writes
    // A position inside the last value (two characters or more) before the field read that begins last: an LF
    // after it leaves the line ending before that field.
    size_t split;
};

// Right-aligned in a field of `width` characters.
std::string Right(std::string_view text, size_t width) {
    return std::string(width - text.size(), ' ') + std::string(text);
}

const TrimmedCase kCases[] = {
    // Employee number 33-38, last and first name 54-78 and 79-103, pay type 109-110, hours 122-129,
    // overtime hours 131-138; 139-257 not used. Pay type 0 is code 1, overtime code 2.
    {"Jantek v9.0", 257,
     PlacedRecord({{33, "000123"},
                   {54, "Smith"},
                   {79, "Ann"},
                   {109, " 0"},
                   {122, Right("40.00", 8)},
                   {131, Right("2.50", 8)}}),
     138, 2, 128},
    // Employee number 1-6, department 35-37, E/D letter 51, earning code 52-53, hours 63-70; 71-220 not used.
    {"Quillon", 220,
     PlacedRecord({{1, "  1001"}, {35, "100"}, {51, "E"}, {52, "01"}, {63, Right("8.00", 8)}}), 70, 1, 52},
    // Employee number 1-6, name 7-31, department 32-37, EE code 51-54, hours 63-70; 71-115 not used.
    {"Konetix v4.1", 115,
     PlacedRecord({{1, "  3003"}, {7, "Late Never"}, {32, "000100"}, {51, "EE01"}, {63, Right("8.00", 8)}}),
     70, 1, 53},
    // Type 1-2, employee number 3-12, dates 13-18 and 19-24, job 25-29, regular hours 30-35, rate 37-42,
    // overtime hours 44-49, rate 51-56, tips 58-65, sales 67-74, other pay 76-83 (each followed by its sign,
    // not read); 84-120 not used.
    {"POSiTouch (.flt)", 120,
     PlacedRecord({{1, "01"},
                   {3, Right("1001", 10)},
                   {13, "121226"},
                   {19, "121226"},
                   {25, "  100"},
                   {30, "000800"},
                   {37, "012500"},
                   {44, "000150"},
                   {51, "018750"},
                   {58, "00001000"},
                   {67, "00000000"},
                   {76, "00000500"}}),
     83, 4, 72},
    // Type "D" at 1, employee number 13-27, SSN 28-42, division 43-57, pay rate 58-72, regular 73-87,
    // overtime 88-102, tips 118-132, Dbl 133-147, Sales 148-162, holiday 163-177, Disb 178-192, Misc
    // 193-207, all in hundredths; 208-213 not used.
    {"PXP-Radavu Vuzava", 213,
     PlacedRecord({{1, "D"},
                   {13, Right("1001", 15)},
                   {28, Right("123456789", 15)},
                   {43, Right("1", 15)},
                   {58, Right("1250", 15)},
                   {73, Right("800", 15)},
                   {88, Right("0", 15)},
                   {118, Right("0", 15)},
                   {133, Right("0", 15)},
                   {148, Right("0", 15)},
                   {163, Right("0", 15)},
                   {178, Right("0", 15)},
                   {193, Right("500", 15)}}),
     207, 2, 86},
    // Employee number 8-15, pay type 95, hours 120-129, labour code 177-186 (its characters 9-10 pick the
    // row of regular pay); 187-628 not used.
    {"Deltek v8.3 Fixed", 628, PlacedRecord({{8, "1001"}, {95, "R"}, {120, "8"}, {177, "LABOR01.RG"}}), 186,
     1, 9},
};

class TrimmedRecords : public RunFrameTest, public ::testing::WithParamInterface<TrimmedCase> {
  protected:
    DispatchResult Run(const std::string& input) {
        for (const auto& [box, text] : {std::pair{"CoNum", "123"},
                                        {"pdEndDate", "12/12/2026"},
                                        {"txtReg", "01"},
                                        {"txtRegDE", "E"},
                                        {"txtOT", "02"},
                                        {"txtOTDE", "E"},
                                        {"txtTips", "08"},
                                        {"txtTipsDE", "E"},
                                        {"txtMisc", "09"},
                                        {"txtMiscDE", "E"}})
            window.SetText(box, text);
        state.Ready = true;
        return RunSystem(GetParam().system, "in.dat", input);
    }
    std::string Padded() const {
        const TrimmedCase& c = GetParam();
        return c.record + std::string(static_cast<size_t>(c.width) - c.record.size(), ' ');
    }
};

TEST_P(TrimmedRecords, ALastRecordReachingTheLastFieldReadIsWholeAndOneEndingSoonerWasCut) {
    const TrimmedCase& c = GetParam();
    SCOPED_TRACE(std::string(c.system));
    ASSERT_EQ(c.record.size(), c.lastRead) << "the record's last character stands at the last position read";

    // Two padded records, each with its line end.
    ASSERT_EQ(Run(Padded() + "\r\n" + Padded() + "\r\n"), DispatchResult::Normal) << prompts.Transcript();
    const std::string whole = Read("import.txt");
    size_t lines = 0;
    for (char ch : whole) lines += ch == '\n';
    EXPECT_EQ(lines, 2 * c.lines) << whole;

    // Trimmed, the last without its line end: the same import.
    ASSERT_EQ(Run(c.record + "\r\n" + c.record), DispatchResult::Normal) << prompts.Transcript();
    EXPECT_EQ(Read("import.txt"), whole);
}

TEST_P(TrimmedRecords, ALastRecordEndingBeforeTheLastPositionReadStopsTheRun) {
    const TrimmedCase& c = GetParam();
    SCOPED_TRACE(std::string(c.system));
    EXPECT_EQ(Run(c.record + "\r\n" + c.record.substr(0, c.lastRead - 1)), DispatchResult::LeftEarly);
    const std::string transcript = prompts.Transcript();
    EXPECT_NE(transcript.find("line 2 of " + folder + "\\in.dat:\nThe file ends after " +
                              std::to_string(c.lastRead - 1) + " of the " + std::to_string(c.lastRead) +
                              " characters of a record."),
              std::string::npos)
        << transcript;
    EXPECT_EQ(Read("import.txt"), "");
}

TEST_P(TrimmedRecords, AnLfAloneInsideAValueStopsTheRunNamingTheRecord) {
    const TrimmedCase& c = GetParam();
    SCOPED_TRACE(std::string(c.system));
    // Inside the last value before the field read that begins last: the line ends before that field.
    ASSERT_NE(c.record[c.split - 1], ' ');
    ASSERT_NE(c.record[c.split], ' ');
    std::string split = Padded();
    split.insert(c.split, "\n");
    EXPECT_EQ(Run(split + "\r\n" + Padded() + "\r\n"), DispatchResult::LeftEarly);
    const std::string transcript = prompts.Transcript();
    // A line break, named on the record's line, and what to do about it.
    EXPECT_NE(transcript.find("line 1 of " + folder + "\\in.dat:\nThe line ends after " +
                              std::to_string(c.split) + " of the " + std::to_string(c.lastRead) +
                              " characters of its record: a line break inside a value"),
              std::string::npos)
        << transcript;
    EXPECT_NE(transcript.find("Join the record's lines into one line"), std::string::npos) << transcript;
    EXPECT_EQ(Read("import.txt"), "");
}

INSTANTIATE_TEST_SUITE_P(Layouts, TrimmedRecords, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return SystemTestName(info.param.system); });

}  // namespace
}  // namespace zentio::test
