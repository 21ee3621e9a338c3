// Text files as operators save them: with a byte-order mark (UTF-8, UTF-16 little- and big-endian) or
// without, a NUL character, the old end-of-file mark Ctrl-Z, and a file that ends inside a character. Every
// reading shape (fields, lines, fixed-length records) sees the decoded characters of the program's code page.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/files/text_file_stream.h"
#include "support/marked_text.h"
#include "temp_drive.h"

namespace zentio {
namespace {

using namespace std::string_literals;
using testing::Mark;
using testing::SavedWithMark;
using testing::TempDrive;

// The mark's name, for test names and messages.
std::string MarkName(Mark m) {
    const char* const names[] = {"no_mark", "utf8", "utf16le", "utf16be"};
    return names[static_cast<int>(m)];
}

// Where a read failed: its kind and the line (the record, in a record file) it names.
struct Stop {
    FileReadError::Kind kind;
    int64_t line;
    bool operator==(const Stop&) const = default;
};

// What one reading shape gave: the texts read, in order, and the failure that ended the reading, if any.
struct Reading {
    std::vector<std::string> texts;
    std::optional<Stop> stop;
};

template <typename ReadOne>
Reading ReadAll(ReadOne&& readOne) {
    Reading r;
    try {
        std::string text;
        while (readOne(text)) r.texts.push_back(text);
    } catch (const FileReadError& e) {
        r.stop = Stop{e.kind(), e.line()};
        EXPECT_NE(std::string(e.what()).find(std::to_string(e.line())), std::string::npos) << e.what();
    }
    return r;
}

Reading Lines(const std::string& path) {
    FileNumbers files;
    files.Open(1, path, OpenMode::Text);
    return ReadAll([&](std::string& line) { return files.LineInput(1, line); });
}

// Records of two fields, as views (the read that cuts records in place) and as fields, which must agree;
// each record as "first|second".
Reading Fields(const std::string& path) {
    FileNumbers views, fields;
    views.Open(1, path, OpenMode::Byte);
    fields.Open(1, path, OpenMode::Text);
    const Reading byFields = ReadAll([&](std::string& rec) {
        std::vector<Field> f(2);
        if (!fields.ReadFields(1, f)) return false;
        rec = f[0].text + "|" + f[1].text;
        return true;
    });
    const Reading byViews = ReadAll([&](std::string& rec) {
        std::vector<FieldView> f(2);
        if (!views.ReadFieldViews(1, f)) return false;
        rec = std::string(f[0].text) + "|" + std::string(f[1].text);
        return true;
    });
    EXPECT_EQ(byFields.texts, byViews.texts) << path;
    EXPECT_EQ(byFields.stop, byViews.stop) << path;
    return byFields;
}

Reading Records(const std::string& path, int length) {
    FileNumbers files;
    files.Open(1, path, OpenMode::Record, length);
    return ReadAll([&](std::string& rec) {
        const RecordRead got = files.GetRecord(1, rec);
        if (got == RecordRead::Incomplete) rec = "incomplete: " + rec;
        return got != RecordRead::End;
    });
}

// ---- each mark x each reading shape ----

class MarkedFile : public ::testing::TestWithParam<Mark> {};

TEST_P(MarkedFile, EveryReadingShapeSeesTheCharactersOfTheCodePage) {
    // Lines of 22 characters: accented letters the code page holds, a letter it lacks (L stroke), a character
    // beyond the basic plane (a surrogate pair in UTF-16, four bytes in UTF-8) and the euro sign.
    const std::u32string text =
        U"1001,M\u00fcller Jos\u00e9,18.50\r\n"
        U"1002,\"\u0141ukasz, Zo\u00eb\",7.5\r\n"
        U"1003,Anna \U0001F600 Lee,\u20ac15.00\r\n";
    TempDrive drive;
    const std::string path = drive.Write("in.csv", SavedWithMark(text, GetParam()));

    const Reading lines = Lines(path);
    EXPECT_EQ(lines.texts,
              (std::vector<std::string>{"1001,M\xfcller Jos\xe9,18.50", "1002,\"?ukasz, Zo\xeb\",7.5",
                                        "1003,Anna ? Lee,\x80"
                                        "15.00"}));
    EXPECT_FALSE(lines.stop);

    FileNumbers files;
    files.Open(1, path, OpenMode::Text);
    std::vector<Field> rec(3);
    std::vector<std::vector<std::string>> fields;
    while (files.ReadFields(1, rec)) fields.push_back({rec[0].text, rec[1].text, rec[2].text});
    EXPECT_EQ(fields, (std::vector<std::vector<std::string>>{{"1001", "M\xfcller Jos\xe9", "18.50"},
                                                             {"1002", "?ukasz, Zo\xeb", "7.5"},
                                                             {"1003", "Anna ? Lee",
                                                              "\x80"
                                                              "15.00"}}));
    EXPECT_EQ(files.LineNumber(1), 4);
    EXPECT_TRUE(files.Eof(1));

    // A record of 24 counts the decoded characters, its line end included.
    const Reading records = Records(path, 24);
    EXPECT_EQ(records.texts,
              (std::vector<std::string>{"1001,M\xfcller Jos\xe9,18.50\r\n", "1002,\"?ukasz, Zo\xeb\",7.5\r\n",
                                        "1003,Anna ? Lee,\x80"
                                        "15.00\r\n"}));
    EXPECT_FALSE(records.stop);
}

// The end rules of every mark: Ctrl-Z at the end is no data, a NUL stops the read that reaches it.
struct EndCase {
    const char* name;
    std::u32string text;
    Reading lines;
    Reading fields;   // records of two fields, "first|second"
    Reading records;  // records of 5 characters
    bool blankFragment = false;
};

const FileReadError::Kind kNul = FileReadError::Kind::NulCharacter;

std::vector<EndCase> EndCases() {
    const Reading two = {{"A,1", "B,2"}, {}};
    const Reading twoFields = {{"A|1", "B|2"}, {}};
    const Reading twoRecords = {{"A,1\r\n", "B,2\r\n"}, {}};
    return {
        {"ctrl_z_after_the_last_line_end", U"A,1\r\nB,2\r\n\x1a"s, two, twoFields, twoRecords},
        {"ctrl_z_ends_a_last_line_without_its_line_end", U"A,1\r\nB,2\x1a"s, two, twoFields, twoRecords},
        {"ctrl_z_characters_among_line_ends", U"A,1\r\nB,2\r\n\x1a\r\n\x1a\x1a\n"s, two, twoFields,
         twoRecords},
        // The CR after the Ctrl-Z is no data: the file is read with LF line ends.
        {"ctrl_z_in_a_file_of_lf_lines", U"A,1\nB,2\n\x1a\r\n"s, two, twoFields, twoRecords},
        {"ctrl_z_inside_the_data_is_a_character",
         U"A,\x1a\r\n\x1a,2\r\n"s,
         {{"A,\x1a", "\x1a,2"}, {}},
         {{"A|\x1a", "\x1a|2"}, {}},
         {{"A,\x1a\r\n", "\x1a,2\r\n"}, {}}},
        {"blanks_before_a_ctrl_z_are_the_start_of_a_cut_line",
         U"A,1\r\n  \x1a"s,
         {{"A,1", "  "}, {}},
         {{"A|1"}, {}},
         {{"A,1\r\n", "incomplete:   "}, {}},
         true},
        {"nul_stops_the_read_of_its_line",
         U"A,1\r\nB\0,2\r\nC,3\r\n"s,
         {{"A,1"}, Stop{kNul, 2}},
         {{"A|1"}, Stop{kNul, 2}},
         {{"A,1\r\n"}, Stop{kNul, 2}}},
        {"nul_after_the_last_line_end",
         U"A,1\r\nB,2\r\n\0"s,
         {{"A,1", "B,2"}, Stop{kNul, 3}},
         {{"A|1", "B|2"}, Stop{kNul, 3}},
         {{"A,1\r\n", "B,2\r\n"}, Stop{kNul, 3}}},
        // The empty line is a record of blanks (a line ending before its layout's length); the record read
        // after it stops at the NUL.
        {"nul_after_blank_lines",
         U"A,1\r\n\r\n  \0"s,
         {{"A,1", ""}, Stop{kNul, 3}},
         {{"A|1"}, Stop{kNul, 3}},
         {{"A,1\r\n", "   \r\n"}, Stop{kNul, 3}}},
        {"nul_before_a_ctrl_z_at_the_end",
         U"A,1\r\n\0\x1a"s,
         {{"A,1"}, Stop{kNul, 2}},
         {{"A|1"}, Stop{kNul, 2}},
         {{"A,1\r\n"}, Stop{kNul, 2}}},
    };
}

TEST_P(MarkedFile, CtrlZAtTheEndIsNoDataAndANulStopsTheReadThatReachesIt) {
    TempDrive drive;
    for (const EndCase& c : EndCases()) {
        const std::string path = drive.Write(std::string(c.name) + ".txt", SavedWithMark(c.text, GetParam()));
        const Reading lines = Lines(path);
        EXPECT_EQ(lines.texts, c.lines.texts) << c.name << " lines";
        EXPECT_EQ(lines.stop, c.lines.stop) << c.name << " lines";
        const Reading fields = Fields(path);
        EXPECT_EQ(fields.texts, c.fields.texts) << c.name << " fields";
        EXPECT_EQ(fields.stop, c.fields.stop) << c.name << " fields";
        const Reading records = Records(path, 5);
        EXPECT_EQ(records.texts, c.records.texts) << c.name << " records";
        EXPECT_EQ(records.stop, c.records.stop) << c.name << " records";
        FileNumbers files;
        files.Open(1, path, OpenMode::Text);
        EXPECT_EQ(files.EndsInBlankFragment(1), c.blankFragment) << c.name;
    }
}

TEST_P(MarkedFile, ACharacterLyingAcrossTheReadChunksDecodesWhole) {
    // The decoding reads 1 MiB of the file at a time, and the reader takes 1 MiB of characters at a time: a
    // line of characters of every width is placed so that it lies across either boundary at every offset.
    const std::u32string special = U"\u00e9\u20ac\U0001F600\u0141\u00fc";
    for (const size_t boundary : {size_t{1} << 19, size_t{1} << 20}) {
        for (size_t shift = 0; shift < 6; ++shift) {
            const size_t before = boundary - 3 + shift;  // characters before the special ones
            std::u32string text;
            text.reserve(before + 16);
            while (text.size() + 64 <= before) text += std::u32string(62, U'x') + U"\r\n";
            text += std::u32string(before - text.size(), U'y') + special + U"\r\nz\r\n";
            TempDrive drive;
            const std::string path = drive.Write("big.txt", SavedWithMark(text, GetParam()));
            FileNumbers files;
            files.Open(1, path, OpenMode::Text);
            std::string line, last, previous;
            int64_t count = 0;
            while (files.LineInput(1, line)) {
                previous = last;
                last = line;
                ++count;
            }
            const std::string y = std::string(before % 64, 'y');
            EXPECT_EQ(previous, y + "\xe9\x80??\xfc") << MarkName(GetParam()) << " at " << before;
            EXPECT_EQ(last, "z");
            EXPECT_EQ(count, static_cast<int64_t>(before / 64) + 2);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Platform, MarkedFile,
                         ::testing::Values(Mark::None, Mark::Utf8, Mark::Utf16Le, Mark::Utf16Be),
                         [](const auto& info) { return MarkName(info.param); });

// ---- what only a marked file can hold ----

TEST(MarkedFileBytes, CharactersThatDoNotDecodeAndDataThatEndsInsideACharacter) {
    const FileReadError::Kind kCut = FileReadError::Kind::CutCharacter;
    const std::string le = "\xFF\xFE", be = "\xFE\xFF", utf8 = "\xEF\xBB\xBF";
    struct Case {
        const char* name;
        std::string bytes;
        Reading lines;
    } cases[] = {
        {"utf16_of_odd_length", le + std::string("A\0\r\0\n\0B\0,", 9), {{"A"}, Stop{kCut, 2}}},
        {"utf16_pair_cut_at_the_end", be + std::string("\0A\0\r\0\n\xD8\x3D", 8), {{"A"}, Stop{kCut, 2}}},
        {"utf8_sequence_cut_at_the_end", utf8 + "A\r\nB\xE2\x82", {{"A"}, Stop{kCut, 2}}},
        {"utf8_cut_before_a_trailing_ctrl_z_is_no_utf8", utf8 + "A\r\nB\xE2\x82\x1a", {{"A", "B??"}, {}}},
        {"utf16_lone_surrogates",
         le + std::string("a\0\x00\xDC"
                          "b\0\x00\xD8"
                          "c\0",
                          10),
         {{"a?b?c"}, {}}},
        {"bytes_that_are_not_utf8",
         utf8 + "a\xFF"
                "b\xC3(c\xC0\xAF",
         {{"a?b?(c??"}, {}}},
        {"a_code_page_byte_without_a_character_crosses", utf8 + "\xC2\x81", {{"\x81"}, {}}},
        {"the_start_of_a_mark_is_data",
         "\xEF\xBB"
         "A\r\n",
         {{"\xEF\xBB"
           "A"},
          {}}},
        {"a_mark_alone_is_an_empty_file", le, {{}, {}}},
        {"utf32_reads_as_utf16_holding_nul",
         le + std::string("\0\0A\0\0\0", 6),
         {{}, Stop{FileReadError::Kind::NulCharacter, 1}}},
    };
    TempDrive drive;
    for (const Case& c : cases) {
        const std::string path = drive.Write(std::string(c.name) + ".txt", c.bytes);
        const Reading lines = Lines(path);
        EXPECT_EQ(lines.texts, c.lines.texts) << c.name;
        EXPECT_EQ(lines.stop, c.lines.stop) << c.name;
    }
    // A record file: the record holding the cut is named.
    const std::string path = drive.Write("cut.dat", le + std::string("A\0B\0\r\0\n\0C\0D\0\r", 13));
    const Reading records = Records(path, 4);
    EXPECT_EQ(records.texts, (std::vector<std::string>{"AB\r\n"}));
    EXPECT_EQ(records.stop, (Stop{kCut, 2}));
}

TEST(TextFileStreamTest, ReadsTheDecodedCharactersAndStopsAtANulNamingItsLine) {
    TempDrive drive;
    const auto readAll = [&](const std::string& bytes) {
        const std::string path = drive.Write("table.dat", bytes);
        TextFileStream in(path);
        std::string text;
        for (int c; (c = in.get()) != std::char_traits<char>::eof();) text += static_cast<char>(c);
        return text;
    };
    EXPECT_EQ(readAll(SavedWithMark(U"\"Jos\u00e9\",1\r\n\"\u20ac\"\r\n\x1a", Mark::Utf16Be)),
              "\"Jos\xe9\",1\r\n\"\x80\"\r\n");
    EXPECT_EQ(readAll("plain \xe9\r\n"), "plain \xe9\r\n");
    try {
        readAll(SavedWithMark(U"a\r\nb\nc\rd\0"s, Mark::Utf8));
        ADD_FAILURE() << "a NUL was read";
    } catch (const FileReadError& e) {
        EXPECT_EQ(e.kind(), FileReadError::Kind::NulCharacter);
        EXPECT_EQ(e.line(), 4);
        EXPECT_EQ(e.path(), "C:\\table.dat");
    }
    EXPECT_THROW(TextFileStream("C:\\missing.dat"), FileOpenError);
}

}  // namespace
}  // namespace zentio
