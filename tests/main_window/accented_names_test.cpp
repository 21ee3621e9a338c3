// Accented folder and file names in the window: the lists show them by their names, the operator chooses
// and types them, and a host name the program cannot name ("?" in the lists) is refused with a message that
// names it, from the lists, the path boxes and the run's checks alike. In the program's texts "\xF3" is o
// acute (Windows-1252); on the host the same letter is "\xC3\xB3" (UTF-8), or "o\xCC\x81" in a name written
// decomposed, as a Mac writes names (the letter, then a combining accent): every test runs with both.
// "\xCE\xA9" is a Greek omega, which Windows-1252 lacks.
#include <gtest/gtest.h>

#include <algorithm>

#include "main_window/fixture.h"
#include "platform/paths/paths.h"
#include "tests/gui/adp_csv_window.h"

namespace zentio::testing {
namespace {

// The host names of the folder Nominas and of Jose's file.
struct HostNames {
    const char* nominas;
    const char* jose;
};

class AccentedNames : public WindowTest, public ::testing::WithParamInterface<HostNames> {
  protected:
    // Nominas/Semana 12 with an input file of Jose's, and a folder and a file whose names hold an omega.
    void SetUp() override {
        WindowTest::SetUp();
        const std::string folder = std::string(GetParam().nominas) + "/Semana 12/";
        WriteFile(folder + GetParam().jose, std::string(kAdpCsvOneRecord));
        WriteFile(folder + "\xCE\xA9mega.csv", std::string(kAdpCsvOneRecord));
        std::filesystem::create_directories(Host("\xCE\xA9mega"));
    }

    // The window as the operator leaves it before Generate (tests/gui/adp_csv_window.h).
    MainWindow& AdpWindow() {
        MainWindow& w = NewWindow(false);
        ChooseAdpCsv(w);
        return w;
    }
};

TEST_P(AccentedNames, FolderAndFileListsShowAndChooseThemByTheirNames) {
    MainWindow& w = NewWindow();
    ASSERT_TRUE(w.SetFolder("dirInput", "C:\\"));
    EXPECT_EQ(w["dirInput"].items, (std::vector<std::string>{"C:\\?mega", "C:\\N\xF3minas"}));

    // Typed in another case, the folder opens under its own name.
    ASSERT_TRUE(w.SetFolder("dirInput", "c:\\n\xD3MINAS\\semana 12"));
    EXPECT_EQ(w["dirInput"].path, "C:\\N\xF3minas\\Semana 12");
    EXPECT_EQ(w.Text("CvInputFile"), "C:\\N\xF3minas\\Semana 12");
    w["filInput"].pattern = "*JOS\xC9.CSV;?mega.*";
    w.Raise("filInput_PatternChange");
    EXPECT_EQ(w["filInput"].items, (std::vector<std::string>{"?mega.csv", "horas de Jos\xE9.csv"}));

    w.ClickFile("HORAS DE JOS\xC9.CSV");
    EXPECT_EQ(w.Text("CvInputFile"), "C:\\N\xF3minas\\Semana 12\\horas de Jos\xE9.csv");
    EXPECT_EQ(w.INFile, "C:\\N\xF3minas\\Semana 12\\horas de Jos\xE9.csv");
    EXPECT_TRUE(prompts->messages.empty());

    ASSERT_TRUE(w.SetFolder("dirOutput", "C:\\N\xF3minas"));
    EXPECT_EQ(w.Text("CvOutputPath"), "C:\\N\xF3minas");
}

TEST_P(AccentedNames, ANameTheProgramCannotHoldIsRefusedNamingIt) {
    MainWindow& w = NewWindow();
    ASSERT_TRUE(w.SetFolder("dirOutput", "C:\\N\xF3minas"));

    // The folder list: the list stays where it was.
    EXPECT_FALSE(w.SetFolder("dirOutput", "C:\\?mega"));
    EXPECT_EQ(w["dirOutput"].path, "C:\\N\xF3minas");
    EXPECT_EQ(w.Text("CvOutputPath"), "C:\\N\xF3minas");

    // The file list: the box names what was chosen (the run refuses it too), and the message says why.
    ASSERT_TRUE(w.SetFolder("dirInput", "C:\\N\xF3minas\\Semana 12"));
    w.ClickFile("?mega.csv");
    EXPECT_EQ(w.Text("CvInputFile"), "C:\\N\xF3minas\\Semana 12\\?mega.csv");

    // The path boxes: a "?" typed or pasted is refused; one the box already holds may be edited away.
    EXPECT_FALSE(w.Enter("CvOutputPath", "C:\\?mega"));
    EXPECT_EQ(w.Text("CvOutputPath"), "C:\\N\xF3minas");
    EXPECT_TRUE(w.Enter("CvOutputPath", "C:\\T\xE9l\xE9\x63hargements"));
    EXPECT_TRUE(w.Enter("CvInputFile", "C:\\N\xF3minas\\Semana 12\\?mega"));

    EXPECT_EQ(prompts->messages,
              (std::vector<std::string>{UnusableNameMessage("?mega"), UnusableNameMessage("?mega.csv"),
                                        UnusableNameMessage("?mega")}));
}

TEST_P(AccentedNames, TheRunRefusesAnInputOrOutputItCannotNameAndTouchesNothing) {
    struct Case {
        const char* input;
        const char* output;
        std::string message;
    };
    const std::string good = "C:\\N\xF3minas\\Semana 12\\horas de Jos\xE9.csv";
    const Case cases[] = {
        {"C:\\N\xF3minas\\Semana 12\\?mega.csv", "C:\\out",
         "The input file cannot be used:\rC:\\N\xF3minas\\Semana 12\\?mega.csv\r\r" +
             UnusableNameMessage("?mega.csv")},
        {good.c_str(), "C:\\?mega",
         "The output folder cannot be used:\rC:\\?mega\r\r" + UnusableNameMessage("?mega")},
        {good.c_str(), "C:\\?mega\\new",
         "The output folder cannot be used:\rC:\\?mega\\new\r\r" + UnusableNameMessage("?mega")},
    };
    for (const Case& k : cases) {
        MainWindow& w = AdpWindow();
        w.SetText("CvInputFile", k.input);
        w.SetText("CvOutputPath", k.output);
        w.Click("cmdInterface");
        EXPECT_EQ(prompts->messages, (std::vector<std::string>{k.message})) << k.input << " " << k.output;
        EXPECT_FALSE(std::filesystem::exists(Host("out")));
        EXPECT_TRUE(std::filesystem::is_empty(Host("\xCE\xA9mega")));
    }
}

TEST_P(AccentedNames, GenerateReadsAndWritesAccentedFoldersByTheirHostNames) {
    MainWindow& w = AdpWindow();
    ASSERT_TRUE(w.SetFolder("dirInput", "C:\\N\xF3minas\\Semana 12"));
    w.ClickFile("horas de Jos\xE9.csv");
    // A new output folder typed with accents is created under its UTF-8 name, and so are the names built
    // from the location typed with an accent (n tilde).
    ASSERT_TRUE(w.Enter("CvOutputPath", "C:\\T\xE9l\xE9\x63hargements"));
    ASSERT_TRUE(w.Enter("LocNum",
                        "Pe\xF1"
                        "a"));
    w.Click("cmdInterface");
    ASSERT_FALSE(prompts->messages.empty());
    EXPECT_NE(prompts->messages.back().find("C:\\T\xE9l\xE9\x63hargements\\123_Pe\xF1"
                                            "a_ta.txt"),
              std::string::npos)
        << prompts->messages.back();
    EXPECT_EQ(ReadFile("T\xC3\xA9l\xC3\xA9\x63hargements/123_Pe\xC3\xB1"
                       "a_ta.txt"),
              kAdpCsvOneRecordImport);
    std::vector<std::string> written;
    for (const auto& e : std::filesystem::directory_iterator(Host("T\xC3\xA9l\xC3\xA9\x63hargements")))
        written.push_back(e.path().filename().string());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{"123_Pe\xC3\xB1"
                                                 "a_ta.txt",
                                                 "Zentio_Audit_123_Pe\xC3\xB1"
                                                 "a.txt"}));
    EXPECT_FALSE(std::filesystem::exists(Host("T\xE9l\xE9\x63hargements")));
}

INSTANTIATE_TEST_SUITE_P(Written, AccentedNames,
                         ::testing::Values(HostNames{"N\xC3\xB3minas", "horas de Jos\xC3\xA9.csv"},
                                           HostNames{"No\xCC\x81minas", "horas de Jose\xCC\x81.csv"}),
                         [](const ::testing::TestParamInfo<HostNames>& info) {
                             return info.index == 0 ? "Composed" : "Decomposed";
                         });

}  // namespace
}  // namespace zentio::testing
