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
        // What to do: a short line is corrected; values after the last field are deleted.
        const std::string advice =
            c.what.starts_with("The line holds empty") || c.what.starts_with("The line holds more")
                ? "delete what follows field " + std::to_string(c.layout.fields) +
                      " on the line, then run the conversion again."
                : "Correct the line in the map " + path + ", then run the conversion again.";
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

}  // namespace
}  // namespace zentio::test
