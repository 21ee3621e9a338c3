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

using namespace zentio;

class AdpCsvGenerateTest : public QObject {
    Q_OBJECT
  private slots:
    void generateConvertsTheFile() {
        QTemporaryDir drive;
        QVERIFY(drive.isValid());
        qputenv("ZENTIO_DRIVE_C", drive.path().toLocal8Bit());
        QDir(drive.path()).mkpath("in");
        {
            std::ofstream in((drive.path() + "/in/adp.csv").toStdString(), std::ios::binary);
            in << "Co Code, Batch ID, File #, Temp Dept, Shift, Reg Hours, O/T Hours, Hours 3 Code, Hours 3 "
                  "Amount, "
                  "Hours 4 Code, Hours 4 Amount\r\nTNP,,1027,,2,40,0,D,0,V,0\r\n";
        }

        ScriptedPrompts prompts;
        Program program(prompts);
        MainWindow& model = program.window;
        model.today = [] { return Date{2026, 12, 14}; };
        MainWindowView view(model, prompts);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        const auto& systems = model["PickTC"].items;
        const int adp =
            static_cast<int>(std::find(systems.begin(), systems.end(), "ADP.csv") - systems.begin());
        model.SetListIndex("PickTC", adp);
        model.SetText("CvInputFile", "C:\\in\\adp.csv");
        model.SetText("CvOutputPath", "C:\\out");
        model.SetText("CoNum", "123");
        model.SetText("pdEndDate", "12/12/2026");
        model.SetValue("chkBr", 0);
        model.SetText("txtRegDE", "E");
        model.SetText("txtReg", "01");
        model.SetText("txt15DE", "E");
        model.SetText("txt15", "05");

        auto* generate = view.findChild<QPushButton*>(QStringLiteral("cmdInterface"));
        QVERIFY(generate);
        QTest::mouseClick(generate, Qt::LeftButton);
        QCOMPARE(QApplication::overrideCursor(), nullptr);  // the wait cursor is gone again

        std::ifstream out((drive.path() + "/out/123_ta.txt").toStdString(), std::ios::binary);
        std::stringstream text;
        text << out.rdbuf();
        QCOMPARE(QString::fromStdString(text.str()),
                 QStringLiteral("\"1027\",\"\",,,,E,01,,40,,,,,,,1,,,,,,,,,,,,,\r\n"
                                "\"1027\",\"\",,,,E,05,,40,,,,,,,1,,,,,,,,,,,,,\r\n"));
        QVERIFY(!prompts.Records().empty());
        QVERIFY(QString::fromStdString(prompts.Records().back().text)
                    .startsWith("Import from ADP.csv Complete."));
    }
};

QTEST_MAIN(AdpCsvGenerateTest)
#include "adp_csv_generate_test.moc"
