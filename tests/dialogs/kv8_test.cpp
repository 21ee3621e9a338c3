// The Kronos v8 dialog: its settings file read, edited and written back, the lists and their double-click,
// a stored position the lists do not have.
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "dialogs/kv8_dialog.h"

namespace zentio::testing {
namespace {

constexpr const char* kFile = "TimeImport_K8settings.dat";

class Kv8Test : public DialogTest {
  protected:
    std::unique_ptr<Kv8Dialog> Load() {
        auto d = std::make_unique<Kv8Dialog>(prompts, CompanySource());
        d->Form_Load();
        return d;
    }
    // rdoEmp, rdoPRyes, rdoDeptYes chosen or not, then the six list positions.
    static std::string Shown(const Kv8Dialog& d) {
        std::string s;
        for (const char* o : {"rdoEmp", "rdoPRyes", "rdoDeptYes"}) s += d.Checked(o) ? "1" : "0";
        for (int n = 1; n <= 6; ++n) s += " " + std::to_string(d["List" + std::to_string(n)].listIndex);
        return s;
    }
    // Loads the dialog over a settings file it cannot read: one message, starting with `message`, under the
    // dialog's title; closing the dialog after a change leaves the file as it was.
    void ExpectReportedAndNotSavedOver(const std::string& file, const std::string& message) {
        WriteFile(kFile, file);
        auto d = Load();
        const std::vector<std::string> shown = Messages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].rfind(message, 0), 0u) << shown[0];
        EXPECT_EQ(LastTitle(), "Zentio - Kronos v8");
        Company("A");
        d->Set_rsK8("A");
        d->SetListIndex("List1", 2);
        d->Click("cmdClose");
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(ReadFile(kFile), file);
    }
};

TEST_F(Kv8Test, LoadEditSaveAndReloadSeveralCompanies) {
    WriteFile(kFile,
              "\"A1\",\"True\",\"False\",\"True\",\"0\",\"-1\",\"2\",\"-1\",\"-1\",\"1\"\r\n"
              "\"B2\",\"True\",\"True\",\"True\",\"-1\",\"-1\",\"-1\",\"-1\",\"-1\",\"-1\"\r\n");
    auto d = Load();
    Company("A1");
    d->Set_rsK8("A1");
    EXPECT_EQ(Shown(*d), "101 0 -1 2 -1 -1 1");
    EXPECT_EQ(d->Text("List1"), "");  // lists have no text; the importer reads the positions
    EXPECT_EQ(d->caption, "Custom Settings for Kronos v8");

    d->Raise("List1_DblClick");
    d->SetListIndex("List2", 1);
    d->SetValue("rdoBadge", 1);
    d->visible = true;
    d->Click("cmdClose");
    EXPECT_FALSE(d->visible);
    std::string expected =
        "\"A1\",\"False\",\"False\",\"True\",\"-1\",\"1\",\"2\",\"-1\",\"-1\",\"1\"\r\n"
        "\"B2\",\"True\",\"True\",\"True\",\"-1\",\"-1\",\"-1\",\"-1\",\"-1\",\"-1\"\r\n";
    EXPECT_EQ(ReadFile(kFile), expected);

    Company("C3");
    d->Set_rsK8("C3");
    EXPECT_EQ(Shown(*d), "111 -1 -1 -1 -1 -1 -1");
    d->SetListIndex("List4", 0);
    d->SetValue("rdoDeptNo", 1);
    d->Click("cmdClose");
    expected += "\"C3\",\"True\",\"True\",\"False\",\"-1\",\"-1\",\"-1\",\"0\",\"-1\",\"-1\"\r\n";
    EXPECT_EQ(ReadFile(kFile), expected);
    EXPECT_TRUE(Messages().empty());

    auto again = Load();
    again->Set_rsK8("C3");
    EXPECT_EQ(Shown(*again), "110 -1 -1 -1 0 -1 -1");
    again->Set_rsK8("A1");
    EXPECT_EQ(Shown(*again), "001 -1 1 2 -1 -1 1");
}

TEST_F(Kv8Test, StoredPositionTheListsDoNotHaveWarnsAndLeavesLaterLists) {
    WriteFile(kFile, "\"7\",\"False\",\"True\",\"True\",\"1\",\"0\",\"5\",\"2\",\"2\",\"2\"\r\n");
    auto d = Load();
    for (int n = 1; n <= 6; ++n) d->SetListIndex("List" + std::to_string(n), 1);
    Messages();
    d->Set_rsK8("7");
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Warning - error occurred with gathering Kronos 8 data for 7"});
    EXPECT_EQ(LastTitle(), "Zentio");
    EXPECT_EQ(Shown(*d), "011 1 0 1 1 1 1");
}

TEST_F(Kv8Test, DamagedFileIsReportedAndNotSavedOver) {
    ExpectReportedAndNotSavedOver(
        "\"A\",\"True\",\"True\",\"True\",\"-1\",\"-1\",\"-1\",\"-1\",\"-1\",\"-1\"\r\n"
        "\"B\",\"True\",\"True\",\"True\",\"-1\",\"x\",\"-1\",\"-1\",\"-1\",\"-1\"\r\n",
        "Line 2 of c:\\Zentora\\TimeImport_K8settings.dat cannot be read: ");
}

// A line break kept inside a quoted value is named where it stands, so that the message keeps its lines.
TEST_F(Kv8Test, ValueHoldingALineBreakIsQuotedWithTheBreakNamed) {
    ExpectReportedAndNotSavedOver(
        "\"A\",\"Tr\r\nue\",\"True\",\"True\",\"-1\",\"-1\",\"-1\",\"-1\",\"-1\",\"-1\"\r\n",
        "Line 1 of c:\\Zentora\\TimeImport_K8settings.dat cannot be read: \"Tr[line break]ue\" is neither "
        "True nor "
        "False (the Employee # choice).");
}

// A company written with a doubled quote reads as one double quote, which the file could not write back: the
// line is named with the value, and the file is not saved over. A comma or a line break inside the quotes is
// written back the same, so such a company is kept as it stands.
TEST_F(Kv8Test, CompanyWithADoubleQuoteIsReportedAndOneWithACommaIsKept) {
    ExpectReportedAndNotSavedOver(
        "\"A\",\"True\",\"True\",\"True\",\"-1\",\"-1\",\"-1\",\"-1\",\"-1\",\"-1\"\r\n"
        "\"B\"\"2\",\"True\",\"True\",\"True\",\"-1\",\"-1\",\"-1\",\"-1\",\"-1\",\"-1\"\r\n",
        "Line 2 of c:\\Zentora\\TimeImport_K8settings.dat cannot be read: \"B\"2\" holds a double quote, "
        "which "
        "the file cannot keep inside a value (the company number).");

    const std::string kept =
        "\"B,2\",\"True\",\"True\",\"True\",\"-1\",\"-1\",\"-1\",\"-1\",\"-1\",\"-1\"\r\n"
        "\"C\r\n3\",\"True\",\"True\",\"True\",\"-1\",\"-1\",\"-1\",\"-1\",\"-1\",\"-1\"\r\n";
    WriteFile(kFile, kept);
    auto d = Load();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(d->rsK8().TotalRows(), 2u);
    Company("A");
    d->Set_rsK8("A");
    d->SetListIndex("List1", 2);
    d->Click("cmdClose");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(ReadFile(kFile),
              kept + "\"A\",\"True\",\"True\",\"True\",\"2\",\"-1\",\"-1\",\"-1\",\"-1\",\"-1\"\r\n");
    auto again = Load();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(again->rsK8().TotalRows(), 3u);
}

// The file saved again by a spreadsheet program, two empty fields padded before every line end: the first
// row's values end inside its line, and reading on would shift every row after it. The file is reported
// naming that line and is not saved over.
TEST_F(Kv8Test, RowWhoseLineHoldsFurtherValuesIsReportedAndNotSavedOver) {
    ExpectReportedAndNotSavedOver(
        "\"A\",\"True\",\"True\",\"True\",\"-1\",\"-1\",\"-1\",\"-1\",\"-1\",\"-1\",,\r\n"
        "\"B\",\"True\",\"True\",\"True\",\"-1\",\"-1\",\"-1\",\"-1\",\"-1\",\"-1\",,\r\n",
        "Line 1 of c:\\Zentora\\TimeImport_K8settings.dat cannot be read: it holds more than the 10 values "
        "of a "
        "row.");
}

}  // namespace
}  // namespace zentio::testing
