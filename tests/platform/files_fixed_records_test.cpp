// Fixed-length records read by their own line ends: every line end a file may carry (CR LF, LF alone, the
// CR CR LF of a file converted twice, CR alone in a file without LF, any mix), blanks padding a line past its
// layout, lines that end before the layout's length (blanks where they do not reach), a last record with and
// without its line end (cut short only where it ends before the last position its layout reads), layouts
// that open each record with the line end (every record's two unused leading characters in every form, a
// file written without any line end), and the lines that fit no record of the layout, which stop the
// reading naming the record.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/files/text_source.h"
#include "temp_drive.h"

namespace zentio {
namespace {

using testing::TempDrive;

enum class Ends { Quietly, Incomplete, Stop };

struct RecordLineCase {
    const char* name;
    std::string bytes;
    RecordLineEnd lineEnd;
    std::vector<std::string> records;  // handed on, in order
    Ends ends;
    std::string rest;  // Incomplete: the characters of the last record, its leading part included; Stop: the
                       // failure's message
    size_t reads = FileNumbers::kReadsWholeRecord;  // the last position the layout reads
    WholeRecordShown whole = {};                    // how a line shows that it holds every field read
    int64_t line = 0;  // Stop: the line the record stands on, where it is not the record's number
};

// Records of four characters and their line end: L = 6.
constexpr int kLength = 6;
constexpr RecordLineEnd kLast = RecordLineEnd::Last;
constexpr RecordLineEnd kFirst = RecordLineEnd::First;

class RecordLines : public ::testing::TestWithParam<RecordLineCase> {};

TEST_P(RecordLines, EachRecordIsReadByItsOwnLineEnd) {
    const RecordLineCase& c = GetParam();
    TempDrive drive;
    FileNumbers files;
    files.Open(1, drive.Write("in.dat", c.bytes), OpenMode::Record, kLength, c.lineEnd);
    std::vector<std::string> got;
    std::string rec;
    try {
        for (RecordRead r; (r = files.GetRecord(1, rec, c.reads, c.whole)) != RecordRead::End;) {
            if (r == RecordRead::Incomplete) {
                EXPECT_EQ(c.ends, Ends::Incomplete);
                EXPECT_EQ(rec, c.rest);
                break;
            }
            EXPECT_FALSE(files.Eof(1));
            got.push_back(rec);
        }
        EXPECT_NE(c.ends, Ends::Stop) << "read to its end";
    } catch (const FileReadError& e) {
        EXPECT_EQ(c.ends, Ends::Stop) << e.what();
        EXPECT_EQ(e.kind(), FileReadError::Kind::RecordLength);
        EXPECT_EQ(e.what(), c.rest);
        EXPECT_EQ(e.line(), c.line > 0 ? c.line : static_cast<int64_t>(got.size()) + 1);
    }
    EXPECT_EQ(got, c.records);
    EXPECT_TRUE(files.Eof(1));
}

const std::vector<std::string> kTwo = {"abcd\r\n", "efgh\r\n"};
const std::vector<std::string> kThree = {"abcd\r\n", "efgh\r\n", "ijkl\r\n"};
const std::vector<std::string> kOpeningTwo = {"\r\nabcd", "\r\nefgh"};
const std::vector<std::string> kOpeningOne = {"\r\nabcd"};

INSTANTIATE_TEST_SUITE_P(
    Platform, RecordLines,
    ::testing::Values(
        RecordLineCase{"cr_lf", "abcd\r\nefgh\r\nijkl\r\n", kLast, kThree, Ends::Quietly, ""},
        RecordLineCase{"lf_alone", "abcd\nefgh\nijkl\n", kLast, kThree, Ends::Quietly, ""},
        RecordLineCase{"cr_cr_lf", "abcd\r\r\nefgh\r\r\nijkl\r\r\n", kLast, kThree, Ends::Quietly, ""},
        // The form that read the last record one character off: converted twice, the last line unended.
        RecordLineCase{"cr_cr_lf_last_without_its_line_end", "abcd\r\r\nefgh\r\r\nijkl", kLast, kThree,
                       Ends::Quietly, ""},
        RecordLineCase{"mixed", "abcd\r\nefgh\nijkl\r\r\nmnop", kLast,
                       std::vector<std::string>{"abcd\r\n", "efgh\r\n", "ijkl\r\n", "mnop\r\n"},
                       Ends::Quietly, ""},
        RecordLineCase{"cr_alone_in_a_file_without_lf", "abcd\refgh\rijkl", kLast, kThree, Ends::Quietly, ""},
        RecordLineCase{"last_without_its_line_end", "abcd\r\nefgh", kLast, kTwo, Ends::Quietly, ""},
        RecordLineCase{"last_without_its_lf", "abcd\r\nefgh\r", kLast, kTwo, Ends::Quietly, ""},
        RecordLineCase{"last_without_its_lf_after_two_crs", "abcd\r\r\nefgh\r\r", kLast, kTwo, Ends::Quietly,
                       ""},
        RecordLineCase{"empty_lines_after_the_last_record", "abcd\r\nefgh\r\n\r\n\n", kLast, kTwo,
                       Ends::Quietly, ""},
        RecordLineCase{"empty_file", "", kLast, {}, Ends::Quietly, ""},
        // Blanks before the line end pad the line past its layout.
        RecordLineCase{"blanks_before_the_line_end", "abcd   \r\nefgh \nijkl  \r\r\n", kLast, kThree,
                       Ends::Quietly, ""},
        RecordLineCase{"blanks_ending_the_last_record", "abcd\r\nefgh  ", kLast, kTwo, Ends::Quietly, ""},
        // A line padded by more blanks than one read of the file takes.
        RecordLineCase{"blanks_past_the_read_buffer", "abcd" + std::string(3 << 20, ' ') + "\r\nefgh\r\n",
                       kLast, kTwo, Ends::Quietly, ""},
        RecordLineCase{"blanks_of_the_fields_kept", "a   \r\n    \r\n", kLast,
                       std::vector<std::string>{"a   \r\n", "    \r\n"}, Ends::Quietly, ""},
        // A CR alone is one character of its position; CRs right before the LF are the line end.
        RecordLineCase{"cr_alone_among_the_fields", "a\rbc\r\nd\ref\r\r\n", kLast,
                       std::vector<std::string>{"a\rbc\r\n", "d\ref\r\n"}, Ends::Quietly, ""},
        RecordLineCase{"cr_alone_among_the_fields_of_lines_ending_in_cr_lf_and_lf", "a\rbc\r\ndefg\nhijk\r\n",
                       kLast, std::vector<std::string>{"a\rbc\r\n", "defg\r\n", "hijk\r\n"}, Ends::Quietly,
                       ""},
        RecordLineCase{"cr_ending_the_fields_before_blanks", "abc\r \r\nefgh\r\n", kLast,
                       std::vector<std::string>{"abc\r\r\n", "efgh\r\n"}, Ends::Quietly, ""},
        // The data ends inside the fields: not a record.
        RecordLineCase{
            "cut_inside_the_last_record", "abcd\r\nef", kLast, {"abcd\r\n"}, Ends::Incomplete, "ef"},
        // CRs at the very end of the data end the last line: only its LF is missing.
        RecordLineCase{"short_last_line_ended_by_crs", "abcd\r\r\nef\r\r", kLast,
                       std::vector<std::string>{"abcd\r\n", "ef  \r\n"}, Ends::Quietly, ""},
        // Lines that end before the layout's length, followed by their line end: blanks where they do not
        // reach, whatever the layout reads.
        RecordLineCase{"short_line", "abcd\r\nef\r\nghij\r\n", kLast,
                       std::vector<std::string>{"abcd\r\n", "ef  \r\n", "ghij\r\n"}, Ends::Quietly, ""},
        RecordLineCase{"short_line_ending_in_cr_cr_lf", "abc\r\r\nefgh\r\r\n", kLast,
                       std::vector<std::string>{"abc \r\n", "efgh\r\n"}, Ends::Quietly, ""},
        // Line ends of every form in one file: a line that an LF alone ends reaches what the layout reads.
        RecordLineCase{"short_lines_of_every_line_end", "a\r\nbc\ndef\r\r\n", kLast,
                       std::vector<std::string>{"a   \r\n", "bc  \r\n", "def \r\n"}, Ends::Quietly, "", 2},
        // An LF alone that ends a line before the last position read, where the line after it can be the rest
        // of the record and the records around it end in CR LF, is a line break inside a value: the record
        // stops, its two parts are never two records. The first record has no line before it and the last
        // none after it: the others tell.
        RecordLineCase{"lf_alone_inside_a_record_of_a_cr_lf_file", "abcd\r\nab\ncd\r\nefgh\r\n", kLast,
                       std::vector<std::string>{"abcd\r\n"}, Ends::Stop,
                       "record 2 is broken off after position 2 by a line break inside a value, before "
                       "position 3, which is read",
                       3},
        RecordLineCase{"lf_alone_inside_the_first_record",
                       "a\nbcd\r\nefgh\r\n",
                       kLast,
                       {},
                       Ends::Stop,
                       "record 1 is broken off after position 1 by a line break inside a value, before "
                       "position 4, which is read"},
        RecordLineCase{"lf_alone_inside_the_last_record", "abcd\r\nab\ncd\r\n", kLast,
                       std::vector<std::string>{"abcd\r\n"}, Ends::Stop,
                       "record 2 is broken off after position 2 by a line break inside a value, before "
                       "position 4, which is read"},
        RecordLineCase{"lf_alone_inside_the_last_record_without_its_line_end", "abcd\r\nab\ncd", kLast,
                       std::vector<std::string>{"abcd\r\n"}, Ends::Stop,
                       "record 2 is broken off after position 2 by a line break inside a value, before "
                       "position 4, which is read"},
        RecordLineCase{"lf_alone_inside_a_record_opening_with_its_line_end",
                       "\r\nabcd\r\na\nbc",
                       kFirst,
                       kOpeningOne,
                       Ends::Stop,
                       "record 2 is broken off after position 3 by a line break inside a value, before "
                       "position 6, which is read",
                       FileNumbers::kReadsWholeRecord,
                       {},
                       3},
        // The line after such an LF, where the part before it reached every position read, is the rest of
        // the record: it stops where it ends before the last position read.
        RecordLineCase{"rest_of_a_record_after_an_lf_alone_past_what_is_read", "abcd\r\nabc\nd\r\nefgh\r\n",
                       kLast, std::vector<std::string>{"abcd\r\n", "abc \r\n"}, Ends::Stop,
                       "record 3 holds the rest of the record before it, broken off by a line break inside a "
                       "value, and ends after position 1, before position 3, which is read",
                       3},
        // A line that reaches the field read that begins last (here at 3) holds every field, its last one
        // perhaps trimmed: an LF alone ends its record, and the shorter line after it is a record of its own,
        // though the two fit the layout's length together among lines that end in CR LF.
        RecordLineCase{"whole_record_ended_by_an_lf_alone_before_a_shorter_record",
                       "abcd\r\nabc\nd\r\nefgh\r\n", kLast,
                       std::vector<std::string>{"abcd\r\n", "abc \r\n", "d   \r\n", "efgh\r\n"},
                       Ends::Quietly, "", 3, WholeRecordShown{3, 0}},
        RecordLineCase{"whole_record_ending_inside_its_last_field", "abcd\r\nabc\nd\r\nefgh\r\n", kLast,
                       std::vector<std::string>{"abcd\r\n", "abc \r\n", "d   \r\n", "efgh\r\n"},
                       Ends::Quietly, "", 4, WholeRecordShown{3, 0}},
        // Blanks that pad a line show no field.
        RecordLineCase{"lf_alone_after_blanks_before_the_field_that_begins_last",
                       "abcd\r\nab \nc\r\nefgh\r\n", kLast, std::vector<std::string>{"abcd\r\n"}, Ends::Stop,
                       "record 2 is broken off after position 3 by a line break inside a value, before "
                       "position 4, which is read",
                       4, WholeRecordShown{3, 0}},
        // A record of values separated by blanks: a line that holds them all ends its record.
        RecordLineCase{"record_of_its_values_ended_by_an_lf_alone", "a b\r\nc d\ne\r\nf g\r\n", kLast,
                       std::vector<std::string>{"a b \r\n", "c d \r\n", "e   \r\n", "f g \r\n"},
                       Ends::Quietly, "", 0, WholeRecordShown{0, 2}},
        // The records' own line end is that of the records around the line: where they end in LF, an LF
        // ends a trimmed record, whatever other lines of the file end in.
        RecordLineCase{"trimmed_records_after_a_heading_written_apart_in_cr_lf", "abcd\r\nabc\nefg\nijk\n",
                       kLast, std::vector<std::string>{"abcd\r\n", "abc \r\n", "efg \r\n", "ijk \r\n"},
                       Ends::Quietly, ""},
        RecordLineCase{"trimmed_records_in_lf_and_the_last_line_in_cr_lf", "abc\nefg\nijk\r\n", kLast,
                       std::vector<std::string>{"abc \r\n", "efg \r\n", "ijk \r\n"}, Ends::Quietly, ""},
        RecordLineCase{"two_exports_joined_cr_lf_first", "a\r\nb\r\nc\nd\n", kLast,
                       std::vector<std::string>{"a   \r\n", "b   \r\n", "c   \r\n", "d   \r\n"},
                       Ends::Quietly, ""},
        RecordLineCase{"two_exports_joined_lf_first", "a\nb\nc\r\nd\r\n", kLast,
                       std::vector<std::string>{"a   \r\n", "b   \r\n", "c   \r\n", "d   \r\n"},
                       Ends::Quietly, ""},
        // A line that an LF alone ends with nothing after it ends the data's last record.
        RecordLineCase{"trimmed_last_record_ended_by_an_lf_alone", "abcd\r\nab\n", kLast,
                       std::vector<std::string>{"abcd\r\n", "ab  \r\n"}, Ends::Quietly, ""},
        // CR LF and LF alternating: the line after an LF alone and the one it ends cannot be one record when
        // together they are longer than the layout. Shorter, they cannot be told from a record split by a
        // line break inside a value among records that end in CR LF: that stops.
        RecordLineCase{
            "cr_lf_and_lf_alternating_records_longer_than_half_the_layout", "abc\r\nabc\nabc\r\nab\n", kLast,
            std::vector<std::string>{"abc \r\n", "abc \r\n", "abc \r\n", "ab  \r\n"}, Ends::Quietly, ""},
        RecordLineCase{"cr_lf_and_lf_alternating_short_records", "a\r\nb\nc\r\nd\n", kLast,
                       std::vector<std::string>{"a   \r\n"}, Ends::Stop,
                       "record 2 is broken off after position 1 by a line break inside a value, before "
                       "position 4, which is read"},
        // A record written at its layout's length and split in two by an LF alone: the two lines hold its
        // length exactly, whatever line ends stand around them.
        RecordLineCase{"record_of_the_layout_length_split_among_lines_ending_in_lf", "abcd\r\nab\ncd\nefgh\n",
                       kLast, std::vector<std::string>{"abcd\r\n"}, Ends::Stop,
                       "record 2 is broken off after position 2 by a line break inside a value, before "
                       "position 4, which is read"},
        RecordLineCase{"record_of_the_layout_length_split_by_an_lf_in_the_place_of_a_character",
                       "efgh\nab\nd\r\nefgh\n", kLast, std::vector<std::string>{"efgh\r\n"}, Ends::Stop,
                       "record 2 is broken off after position 2 by a line break inside a value, before "
                       "position 4, which is read"},
        // Each LF alone is judged by its own neighbours: in the part of a joined file written in CR LF, one
        // inside a record stops.
        RecordLineCase{"lf_alone_inside_a_record_of_the_cr_lf_part_of_a_joined_file",
                       "abc\nefg\nijk\r\na\nb\r\nmnop\r\n", kLast,
                       std::vector<std::string>{"abc \r\n", "efg \r\n", "ijk \r\n"}, Ends::Stop,
                       "record 4 is broken off after position 1 by a line break inside a value, before "
                       "position 4, which is read"},
        RecordLineCase{"trimmed_records_of_a_file_wholly_in_lf", "ab\nc\nefgh\n", kLast,
                       std::vector<std::string>{"ab  \r\n", "c   \r\n", "efgh\r\n"}, Ends::Quietly, ""},
        RecordLineCase{"trimmed_records_ending_in_cr_lf_before_what_the_layout_reads", "ab\r\nc\r\nefgh\r\n",
                       kLast, std::vector<std::string>{"ab  \r\n", "c   \r\n", "efgh\r\n"}, Ends::Quietly, "",
                       4},
        RecordLineCase{"short_lines_in_a_file_without_lf", "ab\rc\rdefg", kLast,
                       std::vector<std::string>{"ab  \r\n", "c   \r\n", "defg\r\n"}, Ends::Quietly, ""},
        RecordLineCase{"empty_line_between_records", "abcd\r\n\r\nefgh\r\n", kLast,
                       std::vector<std::string>{"abcd\r\n", "    \r\n", "efgh\r\n"}, Ends::Quietly, ""},
        // A last line without its line end is whole when it reaches the last position its layout reads.
        RecordLineCase{"short_last_line_reaching_what_the_layout_reads", "abcd\r\nef", kLast,
                       std::vector<std::string>{"abcd\r\n", "ef  \r\n"}, Ends::Quietly, "", 2},
        RecordLineCase{"short_last_line_ending_before_what_the_layout_reads",
                       "abcd\r\nef",
                       kLast,
                       {"abcd\r\n"},
                       Ends::Incomplete,
                       "ef",
                       3},
        RecordLineCase{"record_read_unread", "ab", kLast, {"ab  \r\n"}, Ends::Quietly, "", 0},
        RecordLineCase{
            "long_line",
            "abcd\r\nefghX\r\nijkl\r\n",
            kLast,
            {"abcd\r\n"},
            Ends::Stop,
            "record 2 holds more than the 4 characters of its layout before its line end, and not only "
            "blanks after them"},
        RecordLineCase{
            "long_line_of_blanks_and_a_cr_alone",
            "abcd \r \r\n",
            kLast,
            {},
            Ends::Stop,
            "record 1 holds more than the 4 characters of its layout before its line end, and not only "
            "blanks after them"},
        RecordLineCase{
            "records_without_line_ends",
            "abcdefghijkl",
            kLast,
            {},
            Ends::Stop,
            "record 1 holds more than the 4 characters of its layout before its line end, and not only "
            "blanks after them"},
        // Layouts that open each record with the line end of the line before (the first line is empty).
        RecordLineCase{"opening_cr_lf", "\r\nabcd\r\nefgh", kFirst, kOpeningTwo, Ends::Quietly, ""},
        RecordLineCase{"opening_cr_cr_lf", "\r\r\nabcd\r\r\nefgh\r\r\n", kFirst, kOpeningTwo, Ends::Quietly,
                       ""},
        RecordLineCase{"opening_mixed", "\nabcd\r\nefgh\nijkl\n", kFirst,
                       std::vector<std::string>{"\r\nabcd", "\r\nefgh", "\r\nijkl"}, Ends::Quietly, ""},
        RecordLineCase{"opening_mixed_first_line_cr_lf", "\r\nabcd\ndefg\r\nhijk", kFirst,
                       std::vector<std::string>{"\r\nabcd", "\r\ndefg", "\r\nhijk"}, Ends::Quietly, ""},
        RecordLineCase{"opening_mixed_first_line_lf", "\nabcd\r\ndefg\nhijk\n", kFirst,
                       std::vector<std::string>{"\r\nabcd", "\r\ndefg", "\r\nhijk"}, Ends::Quietly, ""},
        RecordLineCase{"opening_with_blanks_before_every_line_end", "  \r\nabcd \r\r\nefgh  \r\n", kFirst,
                       kOpeningTwo, Ends::Quietly, ""},
        RecordLineCase{"opening_cr_alone_among_the_fields", "\nab\rc\r\nefgh", kFirst,
                       std::vector<std::string>{"\r\nab\rc", "\r\nefgh"}, Ends::Quietly, ""},
        RecordLineCase{"opening_cr_alone_among_the_fields_last_unended", "\nab\rc\r\ndefg", kFirst,
                       std::vector<std::string>{"\r\nab\rc", "\r\ndefg"}, Ends::Quietly, ""},
        RecordLineCase{"opening_cut_inside_the_last_record",
                       "\r\nabcd\r\nef",
                       kFirst,
                       {"\r\nabcd"},
                       Ends::Incomplete,
                       "\r\nef"},
        // The first record has no line before it: its two opening characters are not used and hold
        // anything (two blanks, other characters, CRs that end no line), handed on as they stand.
        RecordLineCase{"opening_two_blanks_four_records_last_unended", "  abcd\r\nefgh\r\nijkl\r\nmnop",
                       kFirst, std::vector<std::string>{"  abcd", "\r\nefgh", "\r\nijkl", "\r\nmnop"},
                       Ends::Quietly, ""},
        RecordLineCase{"opening_two_other_characters", "X\tabcd\nefgh\n", kFirst,
                       std::vector<std::string>{"X\tabcd", "\r\nefgh"}, Ends::Quietly, ""},
        RecordLineCase{"opening_two_crs_that_end_no_line", "\r\rabcd\nefgh", kFirst,
                       std::vector<std::string>{"\r\rabcd", "\r\nefgh"}, Ends::Quietly, ""},
        RecordLineCase{"opening_two_blanks_lines_ending_cr_cr_lf", "  abcd \r\r\nefgh\r\r\n", kFirst,
                       std::vector<std::string>{"  abcd", "\r\nefgh"}, Ends::Quietly, ""},
        RecordLineCase{"opening_two_blanks_cr_alone_in_a_file_without_lf", "  abcd\refgh\r", kFirst,
                       std::vector<std::string>{"  abcd", "\r\nefgh"}, Ends::Quietly, ""},
        // A first line of blanks as long as a record is the first record, not an empty line.
        RecordLineCase{"opening_blank_first_record", "      \r\nabcd", kFirst,
                       std::vector<std::string>{"      ", "\r\nabcd"}, Ends::Quietly, ""},
        RecordLineCase{
            "opening_two_blanks_cut_inside_the_first_record", "  ab", kFirst, {}, Ends::Incomplete, "  ab"},
        RecordLineCase{"opening_two_characters_short_line", "  ab\r\nefgh", kFirst,
                       std::vector<std::string>{"  ab  ", "\r\nefgh"}, Ends::Quietly, ""},
        RecordLineCase{"opening_one_character_before_the_line_end",
                       "X\r\nabcd",
                       kFirst,
                       {},
                       Ends::Stop,
                       "record 1 holds 1 characters before its line end, where its layout holds 6"},
        // After a record of the layout's length the next record opens: a line end inside its two leading
        // characters is a line one or two characters too long.
        RecordLineCase{"opening_two_characters_long_line",
                       "  abcdX\r\nefgh",
                       kFirst,
                       {"  abcd"},
                       Ends::Stop,
                       "record 2 holds 1 characters before its line end, where its layout holds 6",
                       FileNumbers::kReadsWholeRecord,
                       {},
                       1},
        RecordLineCase{"opening_line_two_characters_too_long",
                       "\r\nabcdXY\r\nefgh",
                       kFirst,
                       {"\r\nabcd"},
                       Ends::Stop,
                       "record 2 holds 2 characters before its line end, where its layout holds 6"},
        RecordLineCase{"opening_short_line", "\r\nabcd\r\nef\r\nghij", kFirst,
                       std::vector<std::string>{"\r\nabcd", "\r\nef  ", "\r\nghij"}, Ends::Quietly, ""},
        // Every record's leading part, the first and each later one: a line end (blanks before it allowed)
        // or two characters of any kind, as a file written without any line end holds them.
        RecordLineCase{"opening_without_any_line_end", "  abcd  efgh  ijkl", kFirst,
                       std::vector<std::string>{"  abcd", "  efgh", "  ijkl"}, Ends::Quietly, ""},
        RecordLineCase{"opening_other_characters_without_any_line_end", "XYabcd\t.efgh", kFirst,
                       std::vector<std::string>{"XYabcd", "\t.efgh"}, Ends::Quietly, ""},
        RecordLineCase{"opening_line_ends_and_two_characters_mixed", "\r\nabcd  efgh   \r\nijkl\nmnop",
                       kFirst, std::vector<std::string>{"\r\nabcd", "  efgh", "\r\nijkl", "\r\nmnop"},
                       Ends::Quietly, ""},
        // Blanks or an empty line after the last record are no record, nor is a first leading part alone.
        RecordLineCase{"opening_blanks_after_the_last_record", "  abcd  efgh  ", kFirst,
                       std::vector<std::string>{"  abcd", "  efgh"}, Ends::Quietly, ""},
        RecordLineCase{"opening_line_end_and_blanks_after_the_last_record", "\r\nabcd\r\n  \r\n", kFirst,
                       kOpeningOne, Ends::Quietly, ""},
        RecordLineCase{"opening_only_two_blanks", "  ", kFirst, {}, Ends::Quietly, ""},
        RecordLineCase{"opening_only_a_line_end", "\r\n", kFirst, {}, Ends::Quietly, ""},
        RecordLineCase{"opening_only_two_other_characters", "#~", kFirst, {}, Ends::Quietly, ""},
        RecordLineCase{
            "opening_only_two_other_characters_and_an_empty_line", "XY\r\n", kFirst, {}, Ends::Quietly, ""},
        // After the last record, two characters other than blanks open a record that the data cuts.
        RecordLineCase{"opening_two_other_characters_after_the_last_record",
                       "  abcdXY",
                       kFirst,
                       {"  abcd"},
                       Ends::Incomplete,
                       "XY"},
        RecordLineCase{
            "opening_cut_inside_a_leading_part", "  abcdX", kFirst, {"  abcd"}, Ends::Incomplete, "X"},
        // The positions counted over the record as handed on: its leading part first.
        RecordLineCase{"opening_short_last_line_reaching_what_the_layout_reads", "\r\nabcd\r\nef", kFirst,
                       std::vector<std::string>{"\r\nabcd", "\r\nef  "}, Ends::Quietly, "", 4},
        RecordLineCase{"opening_short_last_line_ending_before_what_the_layout_reads",
                       "\r\nabcd\r\nef",
                       kFirst,
                       {"\r\nabcd"},
                       Ends::Incomplete,
                       "\r\nef",
                       5}),
    [](const auto& info) { return std::string(info.param.name); });

// Whether a file's records end in CR LF is looked up in the data ahead when the records read so far cannot
// tell: a CR that ends what the reading holds and an LF that opens the data ahead are a CR LF as well.
TEST(RecordLineEndAhead, ACrLfAcrossWhatIsHeldAndTheDataAheadIsFound) {
    testing::TempDrive drive;
    drive.Write("split.txt", "ab\r\ncd\nef");
    const int fd = ::open((drive.root() / "split.txt").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    {
        TextSource source(fd, ReadTextLayout(fd));
        char held[3];
        ASSERT_EQ(source.Read(held, 3), 3u);  // "ab\r": the LF after the CR lies ahead
        const std::string_view before(held, 3);
        EXPECT_FALSE(source.HoldsAhead("\r\n")) << "ahead alone: LF, cd, LF, ef";
        EXPECT_TRUE(source.HoldsAhead("\r\n", before));
        EXPECT_FALSE(source.HoldsAhead("\r\n", before.substr(0, 2))) << "no CR ends what is held";
        EXPECT_TRUE(source.HoldsAhead("\nef", "")) << "a pattern wholly ahead";
        char rest[8];
        EXPECT_EQ(std::string_view(rest, source.Read(rest, 8)), "\ncd\nef")
            << "the reading stays where it is";
    }
    ::close(fd);
}

}  // namespace
}  // namespace zentio

namespace zentio {
namespace {

// The line a fixed-length record stands on, for the messages about it: the record's number, one more where
// the records open with a line end and the file begins with one (its first record's data on line 2).
TEST(RecordLine, IsTheLineOfTheRecordsData) {
    struct Case {
        const char* bytes;
        RecordLineEnd lineEnd;
        std::vector<int64_t> lines;
    } cases[] = {
        {"abcd\r\nefgh\r\n", RecordLineEnd::Last, {1, 2}},
        {"  abcd\r\nefgh", RecordLineEnd::First, {1, 2}},
        {"\r\nabcd\r\nefgh", RecordLineEnd::First, {2, 3}},
    };
    for (const Case& c : cases) {
        TempDrive drive;
        FileNumbers files;
        files.Open(1, drive.Write("in.dat", c.bytes), OpenMode::Record, 6, c.lineEnd);
        std::vector<int64_t> lines;
        std::string rec;
        while (files.GetRecord(1, rec, FileNumbers::kReadsWholeRecord) != RecordRead::End)
            lines.push_back(files.LastReadLine(1));
        EXPECT_EQ(lines, c.lines) << c.bytes;
    }
}

// Where each record stands as an editor shows it, for the messages about it: a file of records that open
// with their line end, written without line ends, holds several records on one line, each found by its
// number and the character it begins at (its fields two characters further); a record on a line of its own
// is found by its line. The last case ends inside its second record, which the cut leaves on its line.
TEST(RecordStart, FindsEachRecordOnItsLine) {
    struct Start {
        int64_t record, line, column, fieldsColumn;
        bool sharesLine;
        bool operator==(const Start&) const = default;
    };
    struct Case {
        const char* bytes;
        RecordLineEnd lineEnd;
        std::vector<Start> starts;
    } cases[] = {
        {"abcd\r\nefgh\r\n", RecordLineEnd::Last, {{1, 1, 1, 1, false}, {2, 2, 1, 1, false}}},
        {"  abcd\r\nefgh\r\nij",
         RecordLineEnd::First,
         {{1, 1, 1, 3, false}, {2, 2, 1, 1, false}, {3, 3, 1, 1, false}}},
        {"  abcd  efgh  ijkl",
         RecordLineEnd::First,
         {{1, 1, 1, 3, true}, {2, 1, 7, 9, true}, {3, 1, 13, 15, true}}},
        {"\r\nabcd  efgh\r\nijkl  mnop",
         RecordLineEnd::First,
         {{1, 2, 1, 1, true}, {2, 2, 5, 7, true}, {3, 3, 1, 1, true}, {4, 3, 5, 7, true}}},
        {"  abcd  ef", RecordLineEnd::First, {{1, 1, 1, 3, true}, {2, 1, 7, 9, true}}},
    };
    for (const Case& c : cases) {
        TempDrive drive;
        FileNumbers files;
        files.Open(1, drive.Write("in.dat", c.bytes), OpenMode::Record, kLength, c.lineEnd);
        std::vector<Start> starts;
        std::string rec;
        for (RecordRead r = RecordRead::Complete; r == RecordRead::Complete;) {
            r = files.GetRecord(1, rec, kLength);
            if (r == RecordRead::End) break;
            const RecordStart at = files.RecordStartOf(1);
            starts.push_back({at.record, at.line, at.column, at.fieldsColumn, at.sharesLine});
            EXPECT_EQ(at.line, files.LastReadLine(1)) << c.bytes;
        }
        EXPECT_EQ(starts, c.starts) << c.bytes;
    }
}

}  // namespace
}  // namespace zentio
