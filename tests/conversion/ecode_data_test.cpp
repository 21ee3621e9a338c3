// The per-company earning-code table: loading c:\Zentora\TimeImport_EarnCodes.dat, the company filter, the
// column lookup SetEcodes, Save Changes and the end-of-run report of columns left without a code.
#include "conversion/ecode_data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "conversion/run_state.h"
#include "platform/prompts/prompts.h"
#include "support/marked_text.h"

namespace zentio {
namespace {

namespace fs = std::filesystem;

// Drive C: points at a fresh temporary folder for each test.
class ECodeDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("ecode_data_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        ::setenv("ZENTIO_DRIVE_C", root_.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path Folder() const { return root_ / "Zentora"; }
    fs::path File() const { return Folder() / "TimeImport_EarnCodes.dat"; }
    void WriteFile(const std::string& bytes) const {
        fs::create_directories(Folder());
        std::ofstream(File(), std::ios::binary) << bytes;
    }
    std::string ReadFile() const {
        std::ifstream in(File(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    fs::path root_;
};

// Rows of three companies, one of them with an apostrophe, one "123 " with a trailing blank, duplicate
// column numbers, "$" rows, skip rows and shifts.
const std::string kFixture =
    "\"123\",\"ADI\",\"1\",\"E\",\"01\",\"H\",1,\"N\"\r\n"
    "\"456\",\"ADI\",\"1\",\"E\",\"99\",\"H\",1,\"N\"\r\n"
    "\"123\",\"ADI\",\"3\",\"E\",\"03\",\"$\",2,\"N\"\r\n"
    "\"123 \",\"ADI\",\"4\",\"E\",\"44\",\"H\",1,\"N\"\r\n"
    "\"O'Brien\",\"Time Manager v2.8\",\"2\",\"d\",\"tp\",\"$\",3,\"N\"\r\n"
    "\"123\",\"ADI\",\"3\",\"d\",\"5\",\"H\",0,\"y\"\r\n"
    "\"123\",\"ADI\",\"7\",\"E\",\"07\",\"h\",1,\"Y\"\r\n"
    "\"456\",\"Kronos v6\",\"3\",\"S\",\"x\",\"h\",9,\"n\"\r\n";

struct Lookup {
    std::string DorE, Earning_Code, DolHrs;
    int32_t eShift;
    std::string eSkip;
    bool operator==(const Lookup&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Lookup& l) {
    return os << l.DorE << "/" << l.Earning_Code << "/" << l.DolHrs << "/" << l.eShift << "/" << l.eSkip;
}

// Runs the lookup with outputs that hold something else beforehand, so nothing passes for a default.
Lookup Look(ECodeData& table, int32_t col) {
    OutputRec rec;
    rec.DorE = "M";
    rec.Earning_Code = "OLD";
    std::string DolHrs = "$";
    int32_t eShift = 7;
    std::string eSkip = "Y";
    EXPECT_TRUE(SetEcodes(table, col, rec, DolHrs, eShift, eSkip));
    return Lookup{rec.DorE.Text(), rec.Earning_Code.Text(), DolHrs, eShift, eSkip};
}

std::vector<ECodeRow> View(const ECodeData& table) {
    std::vector<ECodeRow> rows;
    for (size_t r = 0; r < table.rsECodes().RecordCount(); ++r) rows.push_back(table.ViewRow(r));
    return rows;
}

TEST_F(ECodeDataTest, LoadsEveryCompanyAndShowsOne) {
    WriteFile(kFixture);
    ECodeData table("123", "ADI");
    EXPECT_TRUE(table.FullyLoaded());
    EXPECT_EQ(table.rsECodes().TotalRows(), 8u);  // the company has rows: no default row
    EXPECT_EQ(&table.rsECodes(), &table.rsUsedECodes());
    const std::vector<ECodeRow> expected = {
        {"123", "ADI", 1, "E", "01", "H", 1, "N"},
        {"123", "ADI", 3, "E", "03", "$", 2, "N"},
        {"123", "ADI", 3, "d", "5", "H", 0, "y"},
        {"123", "ADI", 7, "E", "07", "h", 1, "Y"},
    };
    EXPECT_EQ(View(table), expected);

    // The company is compared directly: an apostrophe is part of the number, a trailing blank counts.
    table.FilterToCompany("O'Brien");
    EXPECT_EQ(View(table),
              (std::vector<ECodeRow>{{"O'Brien", "Time Manager v2.8", 2, "d", "tp", "$", 3, "N"}}));
    table.FilterToCompany("123 ");
    EXPECT_EQ(View(table), (std::vector<ECodeRow>{{"123 ", "ADI", 4, "E", "44", "H", 1, "N"}}));
}

TEST_F(ECodeDataTest, SetEcodesLooksColumnsUpForTheCompany) {
    WriteFile(kFixture);
    ECodeData table("123", "ADI");
    struct Case {
        int32_t col;
        Lookup expected;
    } cases[] = {
        {1, {"E", "01", "H", 1, "N"}},
        // two rows for column 3: the last gives letter, code, shift and skip (upper-cased letter, skip as
        // stored); the "$" of the first makes the column dollars
        {3, {"D", "5", "$", 0, "y"}},
        {7, {"E", "07", "H", 1, "Y"}},
        // column 4 belongs to company "123 ", column 2 to nobody: the defaults
        {4, {"E", "?", "H", 1, "N"}},
        {2, {"E", "?", "H", 1, "N"}},
        {1, {"E", "01", "H", 1, "N"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Look(table, c.col), c.expected) << "column " << c.col;

    table.FilterToCompany("O'Brien");
    EXPECT_EQ(Look(table, 2), (Lookup{"D", "TP", "$", 3, "N"}));
}

TEST_F(ECodeDataTest, CompanyWithoutRowsGetsTheDefaultRow) {
    WriteFile(kFixture);
    ECodeData table("789", "Kronos v6 Column M");
    EXPECT_EQ(table.rsECodes().TotalRows(), 9u);
    EXPECT_EQ(View(table), (std::vector<ECodeRow>{{"789", "Kronos v6 Column M", 1, "E", "?", "H", 1, "N"}}));
    EXPECT_EQ(Look(table, 1), (Lookup{"E", "?", "H", 1, "N"}));
    EXPECT_EQ(Look(table, 5), (Lookup{"E", "?", "H", 1, "N"}));
    EXPECT_EQ(ReadFile(), kFixture);  // the default row lives in memory only
}

// A view without any row (a table filtered again to another company) gives the defaults, never what the
// outputs held from the lookup before.
TEST_F(ECodeDataTest, EmptyViewGivesTheDefaults) {
    WriteFile(kFixture);
    ECodeData table("123", "ADI");
    table.FilterToCompany("999");
    EXPECT_EQ(table.rsECodes().RecordCount(), 0u);
    EXPECT_EQ(Look(table, 3), (Lookup{"E", "?", "H", 1, "N"}));
}

TEST_F(ECodeDataTest, MissingFileAndFolderAreCreatedEmpty) {
    ASSERT_FALSE(fs::exists(Folder()));
    ECodeData table("123", "ADI");
    EXPECT_TRUE(fs::is_regular_file(File()));
    EXPECT_EQ(fs::file_size(File()), 0u);
    EXPECT_EQ(View(table), (std::vector<ECodeRow>{{"123", "ADI", 1, "E", "?", "H", 1, "N"}}));
}

TEST_F(ECodeDataTest, ReadsTheFileWhateverTheCaseOfItsName) {
    fs::create_directories(root_ / "zentora");
    std::ofstream(root_ / "zentora" / "timeimport_earncodes.dat", std::ios::binary) << kFixture;
    ECodeData table("456", "ADI");
    EXPECT_EQ(table.rsECodes().RecordCount(), 2u);
}

// A damaged line stops the loading there and is reported by its number; a table loaded in part is never
// written back, so the rows after the damaged line survive on disk.
TEST_F(ECodeDataTest, DamagedLineIsReportedAndNeverSavedOver) {
    const std::string damaged = kFixture.substr(0, 108) +
                                "\"456\",\"ADI\",\"three\",\"E\",\"03\",\"$\",2,\"N\"\r\n" +
                                kFixture.substr(108);
    WriteFile(damaged);
    ECodeData table("O'Brien", "ADI");
    ASSERT_FALSE(table.FullyLoaded());
    EXPECT_EQ(table.LoadError()->line, 4);
    EXPECT_EQ(table.rsECodes().TotalRows(), 3u);
    EXPECT_EQ(table.rsECodes().RecordCount(), 0u);  // no default row for a table read in part
                                                    // Before a run: the conversion was not run, and how to go
                                                    // on; in the editor: the table is not saved.
    const std::string damage =
        "Line 4 of c:\\Zentora\\TimeImport_EarnCodes.dat cannot be read: its Time Category# \"three\" is not "
        "a "
        "whole number.\rThe earning codes from that line on were not loaded";
    const std::string row =
        "\rCorrect or delete that line in a text editor (each row is one line of 8 values: Company, Time "
        "Clock, "
        "Time Category#, D or E, Earn Code, $ or H, Shift, Skip? Y/N), then ";
    EXPECT_EQ(ECodeLoadMessage(*table.LoadError(), true),
              damage + ", so the conversion was not run." + row + "run the conversion again.");
    EXPECT_EQ(ECodeLoadMessage(*table.LoadError(), false),
              damage + ", and the table is not saved over the file." + row + "open the earning codes again.");
    const auto refused = SaveECodes(table);
    ASSERT_TRUE(refused.has_value());
    EXPECT_NE(refused->find("line 4"), std::string::npos);
    EXPECT_EQ(ReadFile(), damaged);
}

// The table saved by another program as Unicode text (a byte-order mark, UTF-16), ending in Ctrl-Z: it loads
// as the characters it holds.
TEST_F(ECodeDataTest, AMarkedFileLoadsAsTheCharactersItHolds) {
    const std::string cafe = "\"Caf\xe9\",\"ADI\",\"2\",\"E\",\"\x80\",\"H\",1,\"N\"\r\n";
    WriteFile(
        testing::SavedWithMark(testing::FromCodePage(kFixture + cafe + "\x1a"), testing::Mark::Utf16Le));
    ECodeData table("Caf\xe9", "ADI");
    ASSERT_TRUE(table.FullyLoaded());
    EXPECT_EQ(table.rsECodes().TotalRows(), 9u);
    EXPECT_EQ(View(table), (std::vector<ECodeRow>{{"Caf\xe9", "ADI", 2, "E", "\x80", "H", 1, "N"}}));
}

// A NUL character stops the loading at its line like a damaged line: reported, and never saved over.
TEST_F(ECodeDataTest, ANulCharacterIsReportedByItsLineAndNeverSavedOver) {
    std::string damaged = kFixture;
    damaged[damaged.find("\"03\"")] = '\0';  // line 3
    WriteFile(damaged);
    ECodeData table("123", "ADI");
    ASSERT_FALSE(table.FullyLoaded());
    EXPECT_EQ(table.LoadError()->line, 3);
    EXPECT_EQ(table.rsECodes().TotalRows(), 2u);
    EXPECT_EQ(
        ECodeLoadMessage(*table.LoadError(), true),
        "Line 3 of c:\\Zentora\\TimeImport_EarnCodes.dat cannot be read: it holds a NUL character at "
        "character 21, which no text file holds.\rThe earning codes from that line on were not loaded, so "
        "the conversion was not run.\rCorrect or delete that line in a text editor (each row is one line of "
        "8 values: Company, Time Clock, Time Category#, D or E, Earn Code, $ or H, Shift, Skip? Y/N), then "
        "run the conversion again.");
    EXPECT_TRUE(SaveECodes(table).has_value());
    EXPECT_EQ(ReadFile(), damaged);
}

// Save Changes after edits in the grid: every row of every company is normalised and written back in table
// order, rows added in the grid last; the expected file is worked out by hand from the fixture.
TEST_F(ECodeDataTest, SaveRewritesTheWholeFileNormalised) {
    WriteFile(kFixture);
    ECodeData table("123", "ADI");
    Recordset& rs = table.rsUsedECodes();
    rs.SetAt(0, kDorE, Value("s"));  // file line 1
    table.DeleteViewRow(3);          // file line 7 (column 7)
    const size_t added = table.AddRow();
    EXPECT_EQ(added, 3u);
    EXPECT_EQ(table.ViewRow(added), (ECodeRow{"123", "ADI", 4, "E", "?", "H", 1, "N"}));
    rs.SetAt(added, kErnCd, Value("12"));

    ASSERT_FALSE(SaveECodes(table).has_value());
    const std::string expected =
        "\"123\",\"ADI\",\"1\",\"S\",\"01\",\"H\",1,\"N\"\r\n"
        "\"456\",\"ADI\",\"1\",\"E\",\"99\",\"H\",1,\"N\"\r\n"
        "\"123\",\"ADI\",\"3\",\"E\",\"03\",\"$\",2,\"N\"\r\n"
        "\"123 \",\"ADI\",\"4\",\"E\",\"44\",\"H\",1,\"N\"\r\n"
        "\"O'Brien\",\"Time Manager v2.8\",\"2\",\"D\",\"tp\",\"$\",3,\"N\"\r\n"
        "\"123\",\"ADI\",\"3\",\"D\",\"5\",\"H\",0,\"Y\"\r\n"
        "\"456\",\"Kronos v6\",\"3\",\"S\",\"x\",\"H\",1,\"N\"\r\n"
        "\"123\",\"ADI\",\"4\",\"E\",\"12\",\"H\",1,\"N\"\r\n";
    EXPECT_EQ(ReadFile(), expected);
    // Only the file itself is left in the folder, and the view shows the company again.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 1);
    EXPECT_EQ(rs.RecordCount(), 4u);

    // A fresh table reads back what was saved.
    ECodeData again("123", "ADI");
    EXPECT_EQ(Look(again, 3), (Lookup{"D", "5", "$", 0, "Y"}));
    EXPECT_EQ(Look(again, 4), (Lookup{"E", "12", "H", 1, "N"}));
}

TEST_F(ECodeDataTest, DefaultRowReachesTheFileWhenSaved) {
    ECodeData table("55", "ADI");
    ASSERT_FALSE(SaveECodes(table).has_value());
    EXPECT_EQ(ReadFile(), "\"55\",\"ADI\",\"1\",\"E\",\"?\",\"H\",1,\"N\"\r\n");
}

// A company number the file cannot hold (it keeps every value between double quotes) never reaches it, not
// even in the default row built for it: the save is refused, naming the value, and the file stays readable.
TEST_F(ECodeDataTest, ACompanyTheFileCannotHoldIsNeverSaved) {
    WriteFile(kFixture);
    ECodeData table("1\"2", "ADI");
    const auto failure = SaveECodes(table);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(
        *failure,
        "The earning codes were not saved: a row of company 1\"2 holds \"1\"2\" in its column \"Company\".\r"
        "The earning-code table cannot hold a double quote (\") in a value.\rPlease type the value "
        "without it.");
    EXPECT_EQ(ReadFile(), kFixture);
    EXPECT_EQ(table.rsECodes().RecordCount(), 1u);  // the company's view is in place again
}

// A save that cannot replace the file says so and leaves what was there.
TEST_F(ECodeDataTest, FailedSaveSaysSoAndLeavesTheOldFile) {
    WriteFile(kFixture);
    ECodeData table("123", "ADI");
    fs::remove(File());
    fs::create_directory(File());  // the name is now taken by a folder: the rename cannot happen
    std::ofstream(File() / "keep") << "x";
    const auto failure = SaveECodes(table);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(
        failure->rfind("The earning codes could not be saved to c:\\Zentora\\TimeImport_EarnCodes.dat:", 0),
        0u);
    EXPECT_TRUE(fs::exists(File() / "keep"));
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 1);
    EXPECT_EQ(table.rsECodes().RecordCount(), 4u);
}

// Prompts that only record the boxes shown.
class RecordingPrompts : public Prompts {
  public:
    Answer MsgBox(std::string_view text, Buttons buttons, std::string_view title) override {
        shown.push_back(std::string(title) + "|" + std::string(text) +
                        (buttons == Buttons::Ok ? "|OK" : "|?"));
        return Answer::Ok;
    }
    std::optional<std::string> InputBox(std::string_view, std::string_view, std::string_view) override {
        return std::nullopt;
    }
    std::vector<std::string> shown;
};

// The caller contract of the column-based importers, driven through SetEcodes: a line whose code is still
// "?" after it was written flags its column; a skipped column flags nothing.
TEST_F(ECodeDataTest, UnmappedColumnsAreReportedAtTheEnd) {
    WriteFile(kFixture);
    ECodeData table("123", "Kronos v6");
    MissingCodeFlags flags;
    OutputRec rec;
    std::string DolHrs, eSkip;
    int32_t eShift = 0;
    for (int32_t c : {12, 1, 150, 3, 7, 2, 12, 100}) {
        SetEcodes(table, c, rec, DolHrs, eShift, eSkip);
        if (eSkip == "Y") continue;
        if (rec.Earning_Code.Text() == "?") FlagMissingCode(flags, c);
    }
    // The flags grow with the columns read: columns past 99 are reported like the others.
    EXPECT_EQ(MissingCodeMessages(flags, "Kronos v6"),
              (std::vector<std::string>{"Kronos v6 column 2 needs an Earning Code assigned to it.",
                                        "Kronos v6 column 12 needs an Earning Code assigned to it.",
                                        "Kronos v6 column 100 needs an Earning Code assigned to it.",
                                        "Kronos v6 column 150 needs an Earning Code assigned to it."}));
    // A column below 1 has no report and flags nothing.
    MissingCodeFlags none;
    FlagMissingCode(none, 0);
    FlagMissingCode(none, -3);
    EXPECT_TRUE(MissingCodeMessages(none, "ADP.csv").empty());

    // Only an exact "X" counts, columns go in ascending order, and "AE v1.0.28.616" speaks of pay
    // designations.
    MissingCodeFlags more(100);
    more[0] = "X";
    more[99] = "X";
    more[5] = "x";
    more[3] = "X";
    EXPECT_EQ(MissingCodeMessages(more, "AE v1.0.28.616"),
              (std::vector<std::string>{"Pay Designation 3 needs an Earning Code assigned to it.",
                                        "Pay Designation 99 needs an Earning Code assigned to it."}));
    EXPECT_TRUE(MissingCodeMessages(MissingCodeFlags(100), "ADP.csv").empty());

    RecordingPrompts prompts;
    more[3].clear();
    more[7] = "X";
    ReportMissingCodes(more, "ADP.csv", prompts);
    EXPECT_EQ(prompts.shown, (std::vector<std::string>{
                                 "Zentio|ADP.csv column 7 needs an Earning Code assigned to it.|OK",
                                 "Zentio|ADP.csv column 99 needs an Earning Code assigned to it.|OK"}));
}

}  // namespace
}  // namespace zentio
