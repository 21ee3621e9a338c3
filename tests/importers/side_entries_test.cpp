// Side files of comma-separated entries (cross-references, maps, listings, tips files) as operators keep
// them: saved again by a spreadsheet program, which pads every line with empty fields, or with a note typed
// into one more column. A loader whose rules read an entry's fields and nothing after them stops at the first
// such line, naming the file and the line; one whose rules drop the rest of the line reads the entries as
// they would be without it.
#include "importers/common/side_entries.h"

#include <string>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/run_frame_fixture.h"
#include "importers/common/frame.h"

namespace zentio::test {
namespace {

using Entries = std::vector<std::vector<std::string>>;

struct EntryCase {
    std::string name;
    std::string text;  // the side file's bytes
    SideEntry layout;
    Entries entries;   // the entries handed on before the end or the stop
    int line;          // the line the stop names (0: the file loads)
    std::string what;  // what the stop says is wrong there
};

const EntryCase kEntryCases[] = {
    // Line 2 is blank and carries nothing; line 3, padded, holds two empty fields after the entry's third.
    {"PaddedLineStops",
     "E05,Regular,Hours\r\n\r\nD12,Uniform,Amount,,\r\n",
     {3, LineRest::Stops, "code, name, kind"},
     {{"E05", "Regular", "Hours"}},
     3,
     "The line holds empty fields after field 3, the last field of its record: \",,\"."},
    {"OneMoreColumnStops",
     "Kitchen,3,Dining room\r\nBar,5\r\n",
     {2, LineRest::Stops, "department, division"},
     {},
     1,
     "The line holds more after field 2, the last field of its record: \",Dining room\"."},
    // The last line, without its line end, is read like any other.
    {"PaddedLastLineWithoutLineEndStops",
     "Kitchen,3\r\nBar,5,,",
     {2, LineRest::Stops, "department, division"},
     {{"Kitchen", "3"}},
     2,
     "The line holds empty fields after field 2, the last field of its record: \",,\"."},
    // A comma inside quotes belongs to its value: three fields, nothing after them.
    {"QuotedCommaIsNoFurtherField",
     "\"Quill, Mara\",E,01\r\n\"Lee, Cy\",E,02",
     {3, LineRest::Stops, "name, E/D letter, code"},
     {{"Quill, Mara", "E", "01"}, {"Lee, Cy", "E", "02"}},
     0,
     ""},
    {"ShortLineStops",
     "E05,Regular\r\n",
     {3, LineRest::Stops, "code, name, kind"},
     {},
     1,
     "The line holds 2 of the 3 fields of an entry (code, name, kind)."},
    // The same line last, without its line end: the data ended inside the entry.
    {"ShortLastLineWithoutLineEndIsCutShort",
     "E04,Holiday,Hours\r\nE05,Regular",
     {3, LineRest::Stops, "code, name, kind"},
     {{"E04", "Holiday", "Hours"}},
     2,
     "The map ends after 2 of the 3 fields of an entry (code, name, kind)."},
    // Rules that drop the rest of the line: the padding and a further column go with it.
    {"RestDropped",
     "1,d,101,,\r\n1,d,102,x\r\n1,d,103\r\n",
     {3, LineRest::Dropped, "division, department, store"},
     {{"1", "d", "101"}, {"1", "d", "102"}, {"1", "d", "103"}},
     0,
     ""},
};

class SideEntries : public RunFrameTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(SideEntries, AreReadToTheirLastFieldAndTheRestJudgedByTheLoadersSetting) {
    const EntryCase& c = GetParam();
    state.ChosenTC = "VBP";
    const std::string path = WriteInput("map.txt", c.text);
    Entries entries;
    auto load = [&] {
        ReadSideEntries(ctx, 3, path, "map", c.layout, [&](const std::vector<Field>& f) {
            std::vector<std::string> texts;
            for (const Field& field : f) texts.push_back(field.text);
            entries.push_back(texts);
        });
    };
    if (c.line == 0) {
        load();
        EXPECT_EQ(prompts.Transcript(), "");
    } else {
        EXPECT_THROW(load(), DispatchLeft);
        // The stop names the line of the map, the map by its role, and what is wrong on that line.
        const std::string stop = "The conversion stopped at line " + std::to_string(c.line) + " of the map " +
                                 path + ":\n" + c.what + "\n";
        EXPECT_NE(prompts.Transcript().find(stop), std::string::npos) << prompts.Transcript();
        // What to do: a short line is corrected; values after the last field are deleted; a map cut short
        // is copied again.
        std::string advice = "Correct the line in the map " + path + ", then run the conversion again.";
        if (c.what.starts_with("The line holds empty") || c.what.starts_with("The line holds more"))
            advice = "delete what follows field " + std::to_string(c.layout.fields) +
                     " on every line that holds more, then run the conversion again.";
        if (c.what.starts_with("The map ends"))
            advice =
                "The map looks incomplete, as an export or a copy that was interrupted leaves it: copy it "
                "again, then run the conversion again.";
        EXPECT_NE(prompts.Transcript().find(advice), std::string::npos) << prompts.Transcript();
    }
    EXPECT_EQ(entries, c.entries);
}

INSTANTIATE_TEST_SUITE_P(Lines, SideEntries, ::testing::ValuesIn(kEntryCases),
                         [](const auto& info) { return info.param.name; });

// Entries read field by field, as the delimited reads read the input: an entry may run over lines, and the
// line it ends on is judged by the loader's setting.
class SideRecords : public RunFrameTest {
  protected:
    // The entries of two fields read from `text` until the end of the data; the failure's text when a read
    // fails.
    std::string ReadAll(const std::string& text, LineRest lineRest, Entries& entries) {
        ctx.files.Open(3, WriteInput("xref.txt", text), OpenMode::Byte);
        std::string key, division;
        try {
            while (ReadSideRecord(ctx, 3, {&key, &division}, lineRest) == ReadResult::Record)
                entries.push_back({key, division});
        } catch (const RunFailure& e) {
            ctx.files.Close(3);
            return e.what();
        }
        ctx.files.Close(3);
        return {};
    }
};

TEST_F(SideRecords, ValuesAfterTheEntryStopNamingTheLineWhereTheRulesReadNothingMore) {
    Entries entries;
    // "Kitchen" and its division stand on two lines: one entry; "Bar,5" is padded.
    EXPECT_EQ(ReadAll("Kitchen\r\n3\r\nBar,5,,\r\n", LineRest::Stops, entries),
              "The line holds empty fields after field 2, the last field of its record: \",,\".");
    EXPECT_EQ(entries, (Entries{{"Kitchen", "3"}}));
}

TEST_F(SideRecords, TheRestOfTheLineIsDroppedWhereTheRulesDropIt) {
    Entries entries;
    EXPECT_EQ(ReadAll("Kitchen,3,,\r\nBar,5,Dining room\r\nDock,7", LineRest::Dropped, entries), "");
    EXPECT_EQ(entries, (Entries{{"Kitchen", "3"}, {"Bar", "5"}, {"Dock", "7"}}));
}

// The stop of a side file names the file by its role and the line; the file is closed on every path.
class SideFileTest : public RunFrameTest {
  protected:
    SideFileTest() { state.ChosenTC = "VBP"; }
    // The stop's place and sentence as the box gives them ("" when the file loads).
    std::string Stop() const {
        const std::string t = prompts.Transcript();
        const size_t at = t.find("The conversion stopped at ");
        return at == std::string::npos ? std::string()
                                       : t.substr(at, t.find('\n', t.find('\n', at) + 1) - at);
    }
};

TEST_F(SideFileTest, LinesEndAtTheFirstBlankLineWhereTheLoaderSaysSo) {
    const std::string path = WriteInput("emps.txt", "Quill;101;H\r\nRuiz;102;S\r\n  \r\nLee;103;H\r\n");
    for (const auto& [end, lines] :
         {std::pair{SideLinesEnd::FirstBlankLine, std::vector<std::string>{"1 Quill;101;H", "2 Ruiz;102;S"}},
          std::pair{SideLinesEnd::FileEnd,
                    std::vector<std::string>{"1 Quill;101;H", "2 Ruiz;102;S", "3   ", "4 Lee;103;H"}}}) {
        std::vector<std::string> read;
        ReadSideLines(
            ctx, 3, path, "employee file",
            [&](const std::string& line, int64_t lineNo) {
                read.push_back(std::to_string(lineNo) + " " + line);
            },
            end);
        EXPECT_EQ(read, lines);
        EXPECT_FALSE(files.IsOpen(3));
    }
}

TEST_F(SideFileTest, AStopOfTheLoaderWithoutALineNamesTheLineLastRead) {
    const std::string path = WriteInput("map.txt", "E05,Regular\r\nE06,Overtime,Hours\r\nE07\r\n");
    EXPECT_THROW(ReadSideLines(ctx, 3, path, "map",
                               [&](const std::string& line, int64_t) {
                                   if (line.ends_with("Hours")) throw RunFailure(Fault::SideFileLine);
                               }),
                 DispatchLeft);
    EXPECT_EQ(Stop(), "The conversion stopped at line 2 of the map " + path + ":\nThe line cannot be read.");
    EXPECT_FALSE(files.IsOpen(3));
}

// Entries read field by field: an entry written over lines is one entry, and a stop names the entry by what
// it holds and a value by the line that holds it.
struct RecordCase {
    std::string name;
    std::string text;  // the side file's bytes
    Entries entries;   // the entries handed on before the end or the stop
    std::string stop;  // the stop's place and sentence, "{path}" for the file ("": the file loads)
};

void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.name;
}

const RecordCase kRecordCases[] = {
    {"AnEntryOverTwoLinesIsOneEntry", "Kitchen\r\n3\r\nBar,5\r\n", {{"Kitchen", "3"}, {"Bar", "5"}}, ""},
    // Line 1 holds one field; completing it from line 2 would take that line's own entry apart.
    {"AFirstLineShortOfItsFieldsIsALineToCorrect",
     "Kitchen\r\n3,Bar,5\r\n",
     {},
     "The conversion stopped at line 1 of the map {path}:\nThe line holds 1 of the 2 fields of an entry "
     "(department, division)."},
    {"AnEntryCutShortIsNamedByWhatItHolds",
     "Kitchen,3\r\nBar",
     {{"Kitchen", "3"}},
     "The conversion stopped at line 2 of the map {path}:\nThe map ends after 1 of the 2 fields of an entry "
     "(department, division)."},
    // The division, field 2 of the entry, stands first on line 3.
    {"AValueIsNamedOnTheLineThatHoldsIt",
     "Kitchen,3\r\nBar\r\nfive\r\n",
     {{"Kitchen", "3"}},
     "The conversion stopped at line 3 of the map {path}:\nThe value \"five\" of the division (field 1) is "
     "not "
     "a number."},
};

class SideRecordFiles : public SideFileTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(SideRecordFiles, AreReadEntryByEntryAndStopNamingTheLine) {
    const RecordCase& c = GetParam();
    const std::string path = WriteInput("map.txt", c.text);
    Entries entries;
    std::string department, division;
    const auto load = [&] {
        ReadSideRecords(ctx, 3, path, "map", {&department, &division},
                        {LineRest::Stops, "an entry (department, division)"}, [&] {
                            if (!IsNumeric(division))
                                throw NotANumber(ValueName("the division", FieldNo(2)), division);
                            entries.push_back({department, division});
                        });
    };
    if (c.stop.empty()) {
        load();
    } else {
        EXPECT_THROW(load(), DispatchLeft);
    }
    std::string stop = c.stop;
    if (const size_t at = stop.find("{path}"); at != std::string::npos) stop.replace(at, 6, path);
    EXPECT_EQ(Stop(), stop);
    EXPECT_EQ(entries, c.entries);
    EXPECT_FALSE(files.IsOpen(3));
}

INSTANTIATE_TEST_SUITE_P(Entries, SideRecordFiles, ::testing::ValuesIn(kRecordCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zentio::test
