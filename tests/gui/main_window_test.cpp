// The real main window on the offscreen platform: widgets carry the control names, the operator's clicks and
// typing reach the model, a closed and reopened window shows the same state, and accented folder names show,
// open and convert by their names.
#include "main_window/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/program.h"
#include "gui/main_window_view.h"
#include "platform/paths/paths.h"
#include "platform/prompts/prompts.h"
#include "tests/gui/adp_csv_window.h"
#include "tests/gui/main_window_names.h"

using namespace zentio;

class MainWindowGuiTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        drive_ = std::make_unique<QTemporaryDir>();
        QVERIFY(drive_->isValid());
        qputenv("ZENTIO_DRIVE_C", drive_->path().toLocal8Bit());
    }

    void everyControlNameIsAWidget() {
        ScriptedPrompts prompts;
        Program program(prompts);
        MainWindow& model = program.window;
        model.today = [] { return Date{2026, 3, 7}; };
        model.Form_Load();
        MainWindowView view(model, prompts);
        view.show();
        for (const std::string& name : testing::MainWindowControlNames()) {
            QWidget* w = view.findChild<QWidget*>(QString::fromStdString(name));
            QVERIFY2(w != nullptr, name.c_str());
        }
        QCOMPARE(view.windowTitle(), QStringLiteral("Corvantis Time Import Manager - v107.1.1"));
    }

    void clicksAndTypingReachTheModel() {
        ScriptedPrompts prompts;
        Program program(prompts);
        MainWindow& model = program.window;
        model.applyLayout = [](MainWindow& w, const std::string& system) {
            if (system == "ADP.csv") w.UIProps().RegUIVisible(true, "Hours");
            return true;
        };
        model.Form_Load();
        MainWindowView view(model, prompts);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        auto* pick = view.findChild<QListWidget*>(QStringLiteral("PickTC"));
        QVERIFY(pick);
        QListWidgetItem* item = pick->item(7);
        QCOMPARE(item->text(), QStringLiteral("ADP.csv"));
        pick->scrollToItem(item);
        QTest::mouseClick(pick->viewport(), Qt::LeftButton, {}, pick->visualItemRect(item).center());
        QCOMPARE(model.SelectedSystem(), std::string("ADP.csv"));

        auto* coNum = view.findChild<QLineEdit*>(QStringLiteral("CoNum"));
        coNum->selectAll();
        QTest::keyClicks(coNum, QStringLiteral("4711"));
        QCOMPARE(model.Text("CoNum"), std::string("4711"));

        auto* reg = view.findChild<QLineEdit*>(QStringLiteral("txtReg"));
        QVERIFY(reg->isVisible());
        reg->setFocus();
        reg->selectAll();
        QTest::keyClicks(reg, QStringLiteral("REG1"));
        QCOMPARE(model.Text("txtReg"), std::string("REG1"));

        // The E/D check runs as the focus leaves the box.
        auto* regDe = view.findChild<QLineEdit*>(QStringLiteral("txtRegDE"));
        regDe->setFocus();
        regDe->selectAll();
        QTest::keyClicks(regDe, QStringLiteral("s"));
        QCOMPARE(model.Text("txtRegDE"), std::string("s"));
        coNum->setFocus();
        QTRY_COMPARE(model.Text("txtRegDE"), std::string("S"));
        QCOMPARE(regDe->text(), QStringLiteral("S"));
        // Only the start-up's missing-settings message was shown, no E/D message.
        QCOMPARE(prompts.Records().size(), size_t(1));
    }

    void closeAndReopenFindsTheState() {
        {
            ScriptedPrompts prompts;
            Program program(prompts);
            MainWindow& model = program.window;
            model.Form_Load();  // no settings yet: the message, then the factory defaults
            QCOMPARE(prompts.Records().size(), size_t(1));
            MainWindowView view(model, prompts);
            view.show();
            auto* pick = view.findChild<QListWidget*>(QStringLiteral("PickTC"));
            pick->setCurrentRow(12);
            auto* coNum = view.findChild<QLineEdit*>(QStringLiteral("CoNum"));
            coNum->selectAll();
            QTest::keyClicks(coNum, QStringLiteral("8800"));
            auto* ot = view.findChild<QLineEdit*>(QStringLiteral("txtOT"));
            ot->setText(QString());
            QTest::keyClicks(ot, QStringLiteral("OT7"));
            QCOMPARE(model.Text("txtOT"), std::string("OT7"));
            QVERIFY(view.close());
            QVERIFY(model.Unloaded());
        }
        ScriptedPrompts prompts;
        Program program(prompts);
        MainWindow& model = program.window;
        model.Form_Load();
        QVERIFY(prompts.Records().empty());
        MainWindowView view(model, prompts);
        view.show();
        QCOMPARE(model["PickTC"].listIndex, 12);
        QCOMPARE(view.findChild<QListWidget*>(QStringLiteral("PickTC"))->currentRow(), 12);
        QCOMPARE(view.findChild<QLineEdit*>(QStringLiteral("CoNum"))->text(), QStringLiteral("8800"));
        QCOMPARE(view.findChild<QLineEdit*>(QStringLiteral("txtOT"))->text(), QStringLiteral("OT7"));
    }

    // The system list always shows one chosen system: Ctrl+Space, a Ctrl+click on the chosen entry and
    // the keys that move through the list never leave it without one, and what shut-down stores is the
    // system the list shows.
    void theSystemListKeepsOneChosenSystem() {
        {
            ScriptedPrompts prompts;
            Program program(prompts);
            MainWindow& model = program.window;
            model.Form_Load();
            MainWindowView view(model, prompts);
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            auto* pick = view.findChild<QListWidget*>(QStringLiteral("PickTC"));
            QListWidgetItem* adp = pick->item(7);
            QCOMPARE(adp->text(), QStringLiteral("ADP.csv"));
            pick->scrollToItem(adp);
            QTest::mouseClick(pick->viewport(), Qt::LeftButton, {}, pick->visualItemRect(adp).center());
            QCOMPARE(model.SelectedSystem(), std::string("ADP.csv"));
            const auto shows = [&](int row) {
                const QList<QListWidgetItem*> chosen = pick->selectedItems();
                return chosen.size() == 1 && pick->row(chosen[0]) == row && pick->currentRow() == row &&
                       model["PickTC"].listIndex == row;
            };
            QVERIFY(shows(7));

            pick->setFocus();
            QTest::keyClick(pick, Qt::Key_Space, Qt::ControlModifier);
            QVERIFY(shows(7));
            QTest::mouseClick(pick->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              pick->visualItemRect(adp).center());
            QVERIFY(shows(7));
            QTest::keyClick(pick, Qt::Key_Down, Qt::ControlModifier);
            QTest::keyClick(pick, Qt::Key_Space, Qt::ControlModifier);
            QCOMPARE(model.SelectedSystem(), pick->selectedItems().value(0)->text().toStdString());
            QVERIFY(shows(pick->currentRow()));
            QTest::keyClick(pick, Qt::Key_Up);
            QVERIFY(shows(7));
            QTest::keyClick(pick, Qt::Key_Space, Qt::ControlModifier);
            QVERIFY(shows(7));
            QCOMPARE(model.SelectedSystem(), std::string("ADP.csv"));
            QVERIFY(view.close());
            QVERIFY(model.Unloaded());
        }
        // The next start opens the system that was shown.
        ScriptedPrompts prompts;
        Program program(prompts);
        MainWindow& model = program.window;
        model.Form_Load();
        QCOMPARE(model["PickTC"].listIndex, 7);
        QCOMPARE(model.SelectedSystem(), std::string("ADP.csv"));
    }

    // A settings file whose E/D lines of the numbered rows hold "DE" and "31" (taken as they stand, and used
    // so by the run; no location profile keeps those rows): the boxes show the whole values. What the
    // operator types is held to one letter, and a letter past it says why it is not taken.
    void boxesShowTheWholeValueTheyHold() {
        const QString file = drive_->path() + "/Zentora/Zentio_Control.dat";
        {
            ScriptedPrompts prompts;
            Program program(prompts);
            program.window.Form_Load();  // no settings yet: the factory defaults
            program.window.Unload();
        }
        std::string bytes;
        {
            std::ifstream in(file.toStdString(), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        QCOMPARE(bytes.size(), size_t(102 * 62));
        auto line = [&](int n) { return bytes.substr(static_cast<size_t>(n - 1) * 62, 62); };
        auto setLine = [&](int n, std::string value) {
            value.resize(60, ' ');
            bytes.replace(static_cast<size_t>(n - 1) * 62, 60, value);
        };
        setLine(35, "DE");  // txt15DE
        setLine(37, "31");  // txt16DE
        std::ofstream(file.toStdString(), std::ios::binary) << bytes;

        ScriptedPrompts prompts;
        Program program(prompts);
        MainWindow& model = program.window;
        model.Form_Load();
        QVERIFY(prompts.Records().empty());
        QCOMPARE(model.Text("txt15DE"), std::string("DE"));
        MainWindowView view(model, prompts);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* de15 = view.findChild<QLineEdit*>(QStringLiteral("txt15DE"));
        auto* de16 = view.findChild<QLineEdit*>(QStringLiteral("txt16DE"));
        auto* dblDe = view.findChild<QLineEdit*>(QStringLiteral("txtDblDE"));
        QCOMPARE(de15->text(), QStringLiteral("DE"));
        QCOMPARE(de16->text(), QStringLiteral("31"));

        // Typing elsewhere refreshes every box: they still show the whole values.
        auto* coNum = view.findChild<QLineEdit*>(QStringLiteral("CoNum"));
        coNum->setFocus();
        coNum->selectAll();
        QTest::keyClicks(coNum, QStringLiteral("4711"));
        QCOMPARE(de15->text(), QStringLiteral("DE"));
        QCOMPARE(de16->text(), QStringLiteral("31"));

        // What the operator types is held to one letter: in a box of one letter and in one that held two.
        const std::string oneLetter = "The E/D box holds one letter.\rThe box keeps what it held.";
        dblDe->setFocus();
        dblDe->selectAll();
        QTest::keyClicks(dblDe, QStringLiteral("DX"));
        QCOMPARE(dblDe->text(), QStringLiteral("D"));
        QCOMPARE(prompts.Records().size(), size_t(1));
        QCOMPARE(prompts.Records()[0].text, oneLetter);
        de15->setFocus();
        de15->selectAll();
        QTest::keyClicks(de15, QStringLiteral("SX"));
        QCOMPARE(de15->text(), QStringLiteral("S"));
        QCOMPARE(model.Text("txt15DE"), std::string("S"));
        QCOMPARE(prompts.Records().size(), size_t(2));
        QCOMPARE(prompts.Records()[1].text, oneLetter);

        // Shut-down stores what the boxes show.
        QVERIFY(view.close());
        QVERIFY(model.Unloaded());
        std::ifstream in(file.toStdString(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        QCOMPARE(line(35), "S" + std::string(59, ' ') + "\r\n");
        QCOMPARE(line(37), "31" + std::string(58, ' ') + "\r\n");
        QCOMPARE(line(11), "D" + std::string(59, ' ') + "\r\n");
    }

    // Typing past the 60 characters the settings keep stops with a message saying why, at the keystroke; a
    // paste that would be cut is refused whole with the same message, the box keeping what it held and the
    // cursor where the paste began.
    void typingAndPastingPastTheLimitSayWhy() {
        ScriptedPrompts prompts;
        Program program(prompts);
        MainWindow& model = program.window;
        model.Form_Load();  // no settings yet: one message, then the factory defaults
        MainWindowView view(model, prompts);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const std::string tooLong =
            "This box holds at most 60 characters: the settings file keeps no more.\rThe box keeps what it "
            "held.";
        const QString sixty(60, QLatin1Char('7'));
        for (const char* name : {"CoNum", "txtReg", "txt15"}) {
            auto* box = view.findChild<QLineEdit*>(QString::fromLatin1(name));
            QVERIFY2(box, name);
            const size_t before = prompts.Records().size();
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, sixty + "89");
            QCOMPARE(box->text(), sixty);
            QCOMPARE(model.Text(name), sixty.toStdString());
            // The 61st and the 62nd keystroke each say why they were not taken.
            QCOMPARE(prompts.Records().size(), before + 2);
            QCOMPARE(prompts.Records().back().text, tooLong);

            box->selectAll();
            QTest::keyClicks(box, QStringLiteral("12"));
            box->setCursorPosition(1);
            QGuiApplication::clipboard()->setText(QString(60, QLatin1Char('x')));
            box->paste();  // 62 characters: refused whole, never cut to 60
            QCOMPARE(box->text(), QStringLiteral("12"));
            QCOMPARE(box->cursorPosition(), 1);
            QCOMPARE(model.Text(name), std::string("12"));
            QCOMPARE(prompts.Records().size(), before + 3);
            QCOMPARE(prompts.Records().back().text, tooLong);
            QGuiApplication::clipboard()->setText(QString(58, QLatin1Char('x')));
            box->paste();  // 60 characters: taken
            QCOMPARE(model.Text(name), "1" + std::string(58, 'x') + "2");
            QCOMPARE(prompts.Records().size(), before + 3);
        }
    }

    // Folders whose names begin with a dot are hidden on Linux, as hidden folders were on Windows: the folder
    // lists leave them out, on drive C: (the home folder, full of them) and below it.
    void folderListsLeaveOutHiddenFolders() {
        QDir root(drive_->path());
        for (const char* folder :
             {".cache", ".config", "archive", "Payroll/.git", "Payroll/Week 10", "Zentora"})
            QVERIFY(root.mkpath(QString::fromLatin1(folder)));
        ScriptedPrompts prompts;
        Program program(prompts);
        MainWindow& model = program.window;
        model.Form_Load();
        MainWindowView view(model, prompts);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        const auto entries = [&view](const char* name) {
            QStringList texts;
            auto* list = view.findChild<QListWidget*>(QString::fromLatin1(name));
            for (int i = 0; list && i < list->count(); ++i) texts << list->item(i)->text();
            return texts;
        };
        // The folder, its parent, then the subfolders.
        const QStringList atRoot = {QStringLiteral("C:\\"), QStringLiteral(".."), QStringLiteral("archive"),
                                    QStringLiteral("Payroll"), QStringLiteral("Zentora")};
        QCOMPARE(entries("dirInput"), atRoot);
        QCOMPARE(entries("dirOutput"), atRoot);

        // The operator opens Payroll (Enter on it): its hidden .git is left out too.
        auto* folders = view.findChild<QListWidget*>(QStringLiteral("dirInput"));
        QListWidgetItem* payroll = folders->item(3);
        folders->setFocus();
        folders->setCurrentItem(payroll);
        QTest::keyClick(folders, Qt::Key_Return);
        QCOMPARE(model["dirInput"].path, std::string("C:\\Payroll"));
        QCOMPARE(entries("dirInput"), QStringList({QStringLiteral("C:\\Payroll"), QStringLiteral(".."),
                                                   QStringLiteral("Week 10")}));
    }

    // A folder with accented letters shows by its name, opens, lists its files by their names, and the file
    // chosen in it converts into an output folder typed with accents. On the host the names are UTF-8:
    // composed, with the output folder made by the run, or written decomposed as a Mac writes names (a
    // letter, then its accent), with the output folder there already: the run writes into it and makes no
    // second folder.
    void accentedFoldersAreShownByTheirNamesAndConvert_data() {
        QTest::addColumn<QString>("nominas");  // the host names
        QTest::addColumn<QString>("jose");
        QTest::addColumn<QString>("downloads");
        QTest::addColumn<bool>("outputThere");  // the output folder is there before the run
        QTest::newRow("composed") << QString::fromUtf8("N\xC3\xB3minas")
                                  << QString::fromUtf8("horas de Jos\xC3\xA9.csv")
                                  << QString::fromUtf8("T\xC3\xA9l\xC3\xA9\x63hargements") << false;
        QTest::newRow("decomposed") << QString::fromUtf8("No\xCC\x81minas")
                                    << QString::fromUtf8("horas de Jose\xCC\x81.csv")
                                    << QString::fromUtf8("Te\xCC\x81le\xCC\x81\x63hargements") << true;
    }
    void accentedFoldersAreShownByTheirNamesAndConvert() {
        QFETCH(QString, nominas);
        QFETCH(QString, jose);
        QFETCH(QString, downloads);
        QFETCH(bool, outputThere);
        const std::filesystem::path root = drive_->path().toStdString();
        const std::filesystem::path folder = root / nominas.toStdString() / "Semana 12";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / jose.toStdString(), std::ios::binary) << testing::kAdpCsvOneRecord;
        if (outputThere) std::filesystem::create_directories(root / downloads.toStdString());
        ScriptedPrompts prompts;
        Program program(prompts);
        MainWindow& model = program.window;
        MainWindowView view(model, prompts);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        // The system first: its mask ("*.csv") filters the file list. Every name shows composed.
        testing::ChooseAdpCsv(model);
        const QString shownNominas = QString::fromUtf8("N\xC3\xB3minas");
        const QString shownDownloads = QString::fromUtf8("T\xC3\xA9l\xC3\xA9\x63hargements");
        const QStringList atRoot = outputThere ? QStringList({"C:\\", "..", shownNominas, shownDownloads})
                                               : QStringList({"C:\\", "..", shownNominas});
        QCOMPARE(Entries(view, "dirInput"), atRoot);
        OpenFolder(view, "dirInput", 2);
        QCOMPARE(Entries(view, "dirInput"), QStringList({"C:\\" + shownNominas, "..", "Semana 12"}));
        OpenFolder(view, "dirInput", 2);
        auto* files = view.findChild<QListWidget*>(QStringLiteral("filInput"));
        const QString shownJose = QString::fromUtf8("horas de Jos\xC3\xA9.csv");
        QCOMPARE(Entries(view, "filInput"), QStringList({shownJose}));
        files->setCurrentRow(0);
        auto* input = view.findChild<QLineEdit*>(QStringLiteral("CvInputFile"));
        QCOMPARE(input->text(), "C:\\" + shownNominas + "\\Semana 12\\" + shownJose);

        auto* output = view.findChild<QLineEdit*>(QStringLiteral("CvOutputPath"));
        output->setFocus();
        output->selectAll();
        // Typed key by key, as a keyboard with accented letters types them.
        for (QChar ch : "C:\\" + shownDownloads)
            QTest::sendKeyEvent(QTest::Click, output, Qt::Key_unknown, QString(ch), {});
        QCOMPARE(model.Text("CvOutputPath"), std::string("C:\\T\xE9l\xE9\x63hargements"));

        QTest::mouseClick(view.findChild<QPushButton*>(QStringLiteral("cmdInterface")), Qt::LeftButton);

        std::ifstream out(root / downloads.toStdString() / "123_ta.txt", std::ios::binary);
        std::stringstream text;
        text << out.rdbuf();
        QCOMPARE(text.str(), std::string(testing::kAdpCsvOneRecordImport));
        QVERIFY(QString::fromStdString(prompts.Records().back().text)
                    .startsWith("Import from ADP.csv Complete."));
        // Only the one output folder is there, under its host name.
        int outputFolders = 0;
        for (const auto& entry : std::filesystem::directory_iterator(root))
            outputFolders += entry.path().filename().string().find("chargements") != std::string::npos;
        QCOMPARE(outputFolders, 1);
    }

    // A folder whose name holds a character the program cannot use (a Greek omega) shows "?" in its place;
    // opening it gives the message naming it, and the list stays where it was.
    void aNameOutsideTheCodePageShowsQuestionMarksAndIsRefused() {
        std::filesystem::create_directories(std::filesystem::path(drive_->path().toStdString()) /
                                            "\xCE\xA9mega");
        ScriptedPrompts prompts;
        Program program(prompts);
        MainWindow& model = program.window;
        MainWindowView view(model, prompts);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QCOMPARE(Entries(view, "dirOutput"), QStringList({"C:\\", "..", "?mega"}));
        OpenFolder(view, "dirOutput", 2);
        QCOMPARE(prompts.Records().size(), size_t(1));
        QCOMPARE(prompts.Records()[0].text, UnusableNameMessage("?mega"));
        QCOMPARE(model["dirOutput"].path, std::string("C:\\"));
        QCOMPARE(Entries(view, "dirOutput"), QStringList({"C:\\", "..", "?mega"}));
    }

  private:
    static QStringList Entries(MainWindowView& view, const char* name) {
        QStringList texts;
        auto* list = view.findChild<QListWidget*>(QString::fromLatin1(name));
        for (int i = 0; list && i < list->count(); ++i) texts << list->item(i)->text();
        return texts;
    }
    // The operator presses Enter on an entry of a folder list.
    static void OpenFolder(MainWindowView& view, const char* name, int row) {
        auto* folders = view.findChild<QListWidget*>(QString::fromLatin1(name));
        folders->setFocus();
        folders->setCurrentRow(row);
        QTest::keyClick(folders, Qt::Key_Return);
    }

    std::unique_ptr<QTemporaryDir> drive_;
};

QTEST_MAIN(MainWindowGuiTest)
#include "main_window_test.moc"
