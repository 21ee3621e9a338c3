// The earning-code grid editor on the offscreen platform: opened for a company as cmdAssEcodes opens it,
// edited through the grid's own cell editor and keys, saved and cancelled; the file is checked byte for byte.
#include "gui/ecode_editor.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <sstream>

#include "conversion/ecode_data.h"
#include "gui/ecode_editor_model.h"
#include "main_window/form.h"
#include "platform/prompts/prompts.h"

using namespace zentio;

namespace {

const std::string kFixture =
    "\"123\",\"ADI\",\"1\",\"E\",\"01\",\"H\",1,\"N\"\r\n"
    "\"456\",\"ADI\",\"1\",\"e\",\"99\",\"H\",1,\"N\"\r\n"
    "\"123\",\"ADI\",\"3\",\"E\",\"03\",\"$\",2,\"N\"\r\n";

// The two main-window controls the editor reads.
void AddWindowControls(Form& window, const std::string& coNum, const std::string& system) {
    Control co;
    co.name = "CoNum";
    co.kind = ControlKind::TextBox;
    co.text = coNum;
    window.Add(std::move(co));
    Control pick;
    pick.name = "PickTC";
    pick.kind = ControlKind::ListBox;
    pick.items = {"ADI", "AE v1.0.28.616", "Kronos v6"};
    for (size_t i = 0; i < pick.items.size(); ++i)
        if (pick.items[i] == system) pick.listIndex = static_cast<int>(i);
    window.Add(std::move(pick));
}

}  // namespace

class ECodeEditorTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QTemporaryDir> drive_;
    std::unique_ptr<QWidget> mainWindow_;
    std::unique_ptr<ScriptedPrompts> prompts_;

    std::string FilePath() const {
        return drive_->path().toStdString() + "/Zentora/TimeImport_EarnCodes.dat";
    }
    void WriteFile(const std::string& bytes) {
        QDir(drive_->path()).mkpath("Zentora");
        std::ofstream(FilePath(), std::ios::binary) << bytes;
    }
    std::string ReadFile() const {
        std::ifstream in(FilePath(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    ECodeEditor* Open(const std::string& coNum, const std::string& system = "ADI") {
        Form window("frmTimeImport");
        AddWindowControls(window, coNum, system);
        return OpenEarningCodeEditor(mainWindow_.get(), window, *prompts_);
    }
    static QTableView* Grid(ECodeEditor* editor) { return editor->findChild<QTableView*>("ECodeGrid"); }
    // Types into a cell through the grid's own editor and confirms with Enter.
    static void TypeInto(QTableView* grid, int row, int column, const QString& text) {
        const QModelIndex index = grid->model()->index(row, column);
        grid->setCurrentIndex(index);
        grid->edit(index);
        auto* line = grid->viewport()->findChild<QLineEdit*>();
        QVERIFY(line);
        line->selectAll();
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Return);
        // The grid commits and closes the cell editor through its event queue; the closed editor goes away,
        // so the next edit finds its own.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QString Cell(QTableView* grid, int row, int column) {
        return grid->model()->index(row, column).data().toString();
    }
    // At the size the editor opens with, every shown column is at least its designed width (900 twips, 790
    // for the category column, 600 for the narrow ones) and as wide as its heading and its values need, and
    // lies wholly inside the grid, which does not scroll sideways.
    static void HeadingsAndValuesWhole(ECodeEditor* editor) {
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        QTableView* grid = Grid(editor);
        const auto px = [grid](int twips) { return (twips * grid->logicalDpiX() + 720) / 1440; };
        const bool ae = grid->model()->headerData(2, Qt::Horizontal).toString() == "Pay Designation";
        const int design[] = {900, 900, ae ? 900 : 790, 600, 900, 600, 600, 900};
        for (int c : {0, 2, 3, 4, 5, 6, 7}) {
            const QByteArray column = grid->model()->headerData(c, Qt::Horizontal).toString().toUtf8();
            QVERIFY2(grid->columnWidth(c) >= px(design[c]), column.constData());
            QVERIFY2(grid->columnWidth(c) >= grid->horizontalHeader()->sectionSizeHint(c),
                     column.constData());
            for (int r = 0; r < grid->model()->rowCount(); ++r)
                QVERIFY2(grid->fontMetrics().horizontalAdvance(Cell(grid, r, c)) < grid->columnWidth(c),
                         column.constData());
            QVERIFY2(grid->columnViewportPosition(c) >= 0, column.constData());
            QVERIFY2(grid->columnViewportPosition(c) + grid->columnWidth(c) <= grid->viewport()->width(),
                     column.constData());
        }
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& r : prompts_->Records()) texts.push_back(r.text);
        return texts;
    }

  private slots:
    void init() {
        drive_ = std::make_unique<QTemporaryDir>();
        QVERIFY(drive_->isValid());
        qputenv("ZENTIO_DRIVE_C", drive_->path().toLocal8Bit());
        mainWindow_ = std::make_unique<QWidget>();
        prompts_ = std::make_unique<ScriptedPrompts>();
    }
    void cleanup() {
        mainWindow_.reset();
        drive_.reset();
    }

    void opensTheCompanysRowsLaidOut() {
        WriteFile(kFixture);
        ECodeEditor* editor = Open("123");
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->objectName(), QString("frmECode"));
        QCOMPARE(editor->windowTitle(), QString("Assign Time Categories to Earning Codes"));
        QCOMPARE(editor->findChild<QLabel*>("ECodeGridCaption")->text(),
                 QString("Map Time Clock categories to Earning/Deduction Codes"));
        QCOMPARE(editor->findChild<QPushButton*>("cmdCloseForm")->text(), QString("Save Changes"));
        QCOMPARE(editor->findChild<QPushButton*>("cndCancel")->text(), QString("Cancel"));

        QTableView* grid = Grid(editor);
        QVERIFY(grid);
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(Cell(grid, 1, 4), QString("03"));
        const QStringList captions = {"Company",   "Time Clock", "Time Category#", "D or E",
                                      "Earn Code", "$ or H",     "Shift",          "Skip? Y/N"};
        for (int c = 0; c < 8; ++c)
            QCOMPARE(grid->model()->headerData(c, Qt::Horizontal).toString(), captions[c]);
        QVERIFY(grid->isColumnHidden(1));
        for (int c : {0, 2, 3, 4, 5, 6, 7}) QVERIFY(!grid->isColumnHidden(c));
        HeadingsAndValuesWhole(editor);
        QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        const auto centred = [&](int c) {
            return grid->model()->index(0, c).data(Qt::TextAlignmentRole).value<Qt::Alignment>() ==
                   Qt::AlignCenter;
        };
        QVERIFY(!centred(0));
        for (int c = 2; c < 8; ++c) QVERIFY(centred(c));

        // With "AE v1.0.28.616" the column holds pay designations and is wider.
        editor = Open("123", "AE v1.0.28.616");
        QCOMPARE(Grid(editor)->model()->headerData(2, Qt::Horizontal).toString(), QString("Pay Designation"));
        HeadingsAndValuesWhole(editor);
        QVERIFY(prompts_->Records().empty());
    }

    void editAndSaveRewritesTheFile() {
        WriteFile(kFixture);
        ECodeEditor* editor = Open("123");
        QTableView* grid = Grid(editor);
        TypeInto(grid, 0, 4, "1a");  // earn code
        TypeInto(grid, 1, 3, "d");   // E/D letter, upper-cased on saving
        TypeInto(grid, 1, 6, "7");   // shift out of 0..4: saved as 1
        QCOMPARE(Cell(grid, 0, 4), QString("1a"));
        QTest::mouseClick(editor->findChild<QPushButton*>("cmdCloseForm"), Qt::LeftButton);
        QVERIFY(!editor->isVisible());
        QCOMPARE(QString::fromStdString(ReadFile()),
                 QString::fromStdString("\"123\",\"ADI\",\"1\",\"E\",\"1a\",\"H\",1,\"N\"\r\n"
                                        "\"456\",\"ADI\",\"1\",\"E\",\"99\",\"H\",1,\"N\"\r\n"
                                        "\"123\",\"ADI\",\"3\",\"D\",\"03\",\"$\",1,\"N\"\r\n"));
        QVERIFY(prompts_->Records().empty());
    }

    void rowsAreAddedAndDeletedWithTheKeys() {
        WriteFile(kFixture);
        ECodeEditor* editor = Open("123");
        QTableView* grid = Grid(editor);
        grid->setFocus();
        grid->selectRow(0);
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(grid->model()->rowCount(), 1);
        QTest::keyClick(grid, Qt::Key_Insert);
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(grid->currentIndex().row(), 1);
        // the new row: next column number, "E", "?", hours, shift 1, not skipped
        QCOMPARE(Cell(grid, 1, 2), QString("4"));
        QCOMPARE(Cell(grid, 1, 4), QString("?"));
        TypeInto(grid, 1, 4, "20");
        QTest::mouseClick(editor->findChild<QPushButton*>("cmdCloseForm"), Qt::LeftButton);
        QCOMPARE(QString::fromStdString(ReadFile()),
                 QString::fromStdString("\"456\",\"ADI\",\"1\",\"E\",\"99\",\"H\",1,\"N\"\r\n"
                                        "\"123\",\"ADI\",\"3\",\"E\",\"03\",\"$\",2,\"N\"\r\n"
                                        "\"123\",\"ADI\",\"4\",\"E\",\"20\",\"H\",1,\"N\"\r\n"));
    }

    // A double quote cannot be stored in the file, nor a column number that is no whole number: refused at
    // entry with a message, the cell keeps its value.
    void valuesTheFileCannotHoldAreRefused() {
        WriteFile(kFixture);
        ECodeEditor* editor = Open("123");
        QTableView* grid = Grid(editor);
        TypeInto(grid, 0, 4, "0\"1");
        TypeInto(grid, 0, 2, "two");
        QCOMPARE(Cell(grid, 0, 4), QString("01"));
        QCOMPARE(Cell(grid, 0, 2), QString("1"));
        QCOMPARE(Messages(), (std::vector<std::string>{
                                 "The earning-code table cannot hold a double quote (\") in a value.\r"
                                 "Please type the value without it.",
                                 "Time Category# takes a whole number."}));
        QTest::mouseClick(editor->findChild<QPushButton*>("cmdCloseForm"), Qt::LeftButton);
        QCOMPARE(QString::fromStdString(ReadFile()),
                 QString::fromStdString("\"123\",\"ADI\",\"1\",\"E\",\"01\",\"H\",1,\"N\"\r\n"
                                        "\"456\",\"ADI\",\"1\",\"E\",\"99\",\"H\",1,\"N\"\r\n"
                                        "\"123\",\"ADI\",\"3\",\"E\",\"03\",\"$\",2,\"N\"\r\n"));
    }

    // A company number the file cannot hold never reaches it: the editor does not open for it (so no default
    // row is built from it), and the grid's Company cell refuses it as the main window and the dialogs do.
    void aCompanyTheFileCannotHoldIsRefused() {
        WriteFile(kFixture);
        ECodeEditor* editor = Open("1\"2");
        QVERIFY(!editor->isVisible());
        QVERIFY(editor->Table() == nullptr);
        const std::string why =
            "A company number cannot contain a double quote, a comma or a line break: the earning-code file "
            "and "
            "the dialogs' settings files store it between double quotes and have no room for them.";
        QCOMPARE(Messages(), (std::vector<std::string>{
                                 "Earning codes cannot be assigned to the company number 1\"2.\r" + why}));
        QTest::mouseClick(editor->findChild<QPushButton*>("cmdCloseForm"), Qt::LeftButton);
        QCOMPARE(ReadFile(), kFixture);

        editor = Open("123");
        QTableView* grid = Grid(editor);
        TypeInto(grid, 0, 0, "1,2");
        QCOMPARE(Cell(grid, 0, 0), QString("123"));
        QCOMPARE(Messages().size(), size_t(2));
        QCOMPARE(Messages()[1], why);
        QTest::mouseClick(editor->findChild<QPushButton*>("cmdCloseForm"), Qt::LeftButton);
        QCOMPARE(QString::fromStdString(ReadFile()),
                 QString::fromStdString("\"123\",\"ADI\",\"1\",\"E\",\"01\",\"H\",1,\"N\"\r\n"
                                        "\"456\",\"ADI\",\"1\",\"E\",\"99\",\"H\",1,\"N\"\r\n"
                                        "\"123\",\"ADI\",\"3\",\"E\",\"03\",\"$\",2,\"N\"\r\n"));
    }

    void cancelLeavesTheFileAndTheNextOpeningReadsItAgain() {
        WriteFile(kFixture);
        ECodeEditor* editor = Open("123");
        TypeInto(Grid(editor), 0, 4, "77");
        QTest::mouseClick(editor->findChild<QPushButton*>("cndCancel"), Qt::LeftButton);
        QVERIFY(!editor->isVisible());
        QCOMPARE(ReadFile(), kFixture);
        ECodeEditor* again = Open("123");
        QCOMPARE(again, editor);  // the window is shown again, not created twice
        QCOMPARE(Cell(Grid(again), 0, 4), QString("01"));
    }

    // A save that cannot replace the file says so; the window stays open with the operator's edits.
    void failedSaveKeepsTheWindowAndTheEdits() {
        WriteFile(kFixture);
        ECodeEditor* editor = Open("123");
        TypeInto(Grid(editor), 0, 4, "88");
        QFile::remove(QString::fromStdString(FilePath()));
        QVERIFY(QDir().mkpath(QString::fromStdString(FilePath())));  // the name is taken by a folder now
        QTest::mouseClick(editor->findChild<QPushButton*>("cmdCloseForm"), Qt::LeftButton);
        QVERIFY(editor->isVisible());
        QCOMPARE(prompts_->Records().size(), size_t(1));
        QVERIFY(prompts_->Records()[0].text.rfind(
                    "The earning codes could not be saved to c:\\Zentora\\TimeImport_EarnCodes.dat:", 0) ==
                0);
        QVERIFY(prompts_->Records()[0].text.find("The file was left as it was.") != std::string::npos);
        QCOMPARE(Grid(editor)->model()->rowCount(), 2);
        QCOMPARE(Cell(Grid(editor), 0, 4), QString("88"));
    }

    // A company without rows sees the default row; saving writes it after the other companies' rows.
    void companyWithoutRowsGetsTheDefaultRow() {
        WriteFile(kFixture);
        ECodeEditor* editor = Open("O'Neil", "Kronos v6");
        QCOMPARE(Grid(editor)->model()->rowCount(), 1);
        QTest::mouseClick(editor->findChild<QPushButton*>("cmdCloseForm"), Qt::LeftButton);
        QCOMPARE(ReadFile(),
                 "\"123\",\"ADI\",\"1\",\"E\",\"01\",\"H\",1,\"N\"\r\n"
                 "\"456\",\"ADI\",\"1\",\"E\",\"99\",\"H\",1,\"N\"\r\n"
                 "\"123\",\"ADI\",\"3\",\"E\",\"03\",\"$\",2,\"N\"\r\n"
                 "\"O'Neil\",\"Kronos v6\",\"1\",\"E\",\"?\",\"H\",1,\"N\"\r\n");
    }

    // A damaged line is named when the editor opens; the grid is read-only and Save Changes refuses to
    // write over the file, which would lose every row after that line.
    void damagedFileIsNeverSavedOver() {
        const std::string damaged = kFixture + "\"123\",\"ADI\",\"3\",\"E\"\r\n";
        WriteFile(damaged);
        ECodeEditor* editor = Open("123");
        QTableView* grid = Grid(editor);
        QCOMPARE(grid->model()->rowCount(), 2);
        QVERIFY(!(grid->model()->flags(grid->model()->index(0, 4)) & Qt::ItemIsEditable));
        QCOMPARE(
            Messages(),
            (std::vector<std::string>{
                "Line 4 of c:\\Zentora\\TimeImport_EarnCodes.dat cannot be read: it holds 4 of the 8 values "
                "of a row.\rThe earning codes from that line on were not loaded, and the table is not saved "
                "over the file.\rCorrect or delete that line in a text editor (each row is one line of 8 "
                "values: Company, Time Clock, Time Category#, D or E, Earn Code, $ or H, Shift, Skip? Y/N), "
                "then open the earning codes again."}));
        QTest::mouseClick(editor->findChild<QPushButton*>("cmdCloseForm"), Qt::LeftButton);
        QVERIFY(editor->isVisible());
        QCOMPARE(prompts_->Records().size(), size_t(2));
        QVERIFY(prompts_->Records()[1].text.find("were not saved: line 4") != std::string::npos);
        QCOMPARE(ReadFile(), damaged);
    }
};

QTEST_MAIN(ECodeEditorTest)
#include "ecode_editor_test.moc"
