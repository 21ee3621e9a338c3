// The real main window on the offscreen platform: widgets carry the control names, the operator's clicks and
// typing reach the model, and a closed and reopened window shows the same state.
#include "main_window/main_window.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>
#include <fstream>

#include "app/program.h"
#include "gui/main_window_view.h"
#include "platform/prompts/prompts.h"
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

  private:
    std::unique_ptr<QTemporaryDir> drive_;
};

QTEST_MAIN(MainWindowGuiTest)
#include "main_window_test.moc"
