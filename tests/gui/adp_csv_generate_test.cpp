// "Generate Corvantis Import File" in the real window converts an "ADP.csv" input: the button runs the whole
// conversion in its handler with the wait cursor, and the import file, the audit trail and the summary
// follow.
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/program.h"
#include "gui/main_window_view.h"
#include "main_window/main_window.h"
#include "platform/prompts/prompts.h"
#include "tests/gui/adp_csv_window.h"

using namespace zentio;

class AdpCsvGenerateTest : public QObject {
    Q_OBJECT
  private slots:
    void generateConvertsTheFile() {
        QTemporaryDir drive;
        QVERIFY(drive.isValid());
        qputenv("ZENTIO_DRIVE_C", drive.path().toLocal8Bit());
        QDir(drive.path()).mkpath("in");
        std::ofstream((drive.path() + "/in/adp.csv").toStdString(), std::ios::binary)
            << testing::kAdpCsvOneRecord;

        ScriptedPrompts prompts;
        Program program(prompts);
        MainWindow& model = program.window;
        MainWindowView view(model, prompts);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        testing::ChooseAdpCsv(model);
        model.SetText("CvInputFile", "C:\\in\\adp.csv");
        model.SetText("CvOutputPath", "C:\\out");

        auto* generate = view.findChild<QPushButton*>(QStringLiteral("cmdInterface"));
        QVERIFY(generate);
        QTest::mouseClick(generate, Qt::LeftButton);
        QCOMPARE(QApplication::overrideCursor(), nullptr);  // the wait cursor is gone again

        std::ifstream out((drive.path() + "/out/123_ta.txt").toStdString(), std::ios::binary);
        std::stringstream text;
        text << out.rdbuf();
        QCOMPARE(text.str(), std::string(testing::kAdpCsvOneRecordImport));
        QVERIFY(!prompts.Records().empty());
        QVERIFY(QString::fromStdString(prompts.Records().back().text)
                    .startsWith("Import from ADP.csv Complete."));
    }
};

QTEST_MAIN(AdpCsvGenerateTest)
#include "adp_csv_generate_test.moc"
