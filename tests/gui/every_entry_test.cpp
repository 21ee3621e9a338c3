// One check over every place a value enters the program's stored files: typed and pasted into the main
// window's boxes, read from the settings file, brought in by a location profile, read from the earning-code
// file and typed into its grid, read from the two dialogs' files. Each place gets a comma, a double quote, a
// line break and 61 characters. At entry the value is kept whole, or refused with a message; then the
// operator goes on with the session (a code, a new location, an earning-code row, both dialogs saved) and
// leaves by File > Exit. Every stored file is then read back by a new session: it reads without a message
// (a damaged file the operator was told of is left as it was, and tells the same again), and every change
// of the session is there.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <map>
#include <sstream>

#include "app/program.h"
#include "conversion/ecode_data.h"
#include "dialogs/company_settings_dialog.h"
#include "gui/ecode_editor.h"
#include "gui/main_window_view.h"
#include "main_window/main_window.h"
#include "platform/prompts/prompts.h"

using namespace zentio;

namespace {

const std::string kComma = "5,5";
const std::string kQuote = "5\"5";
const std::string kBreak = "5\r\n5";
const std::string kLong(61, '7');
const std::string kSixty(60, '7');

enum class EntryPlace {
    Typed,
    Pasted,
    SettingsFile,
    LocationFile,
    ECodeFile,
    ECodeGrid,
    ECodeGridCategory,  // the Time Category# cell of the grid
    TMFile,
    K8File
};
enum class Outcome { Kept, Refused };
// How a dialog's file holds the entered company: a double quote doubled, as a spreadsheet program writes
// it, or the value as it stands between the quotes.
enum class Quoting { Doubled, AsItStands };

struct Case {
    const char* name;
    EntryPlace place;
    std::string target;  // the box; for the files of every company, unused
    std::string value;   // what enters, as typed, pasted or held by the file
    Outcome outcome;
    // What the place holds after entry: the box's text; the earning code (the Time Category#) of the entered
    // row ("" when that row is not loaded); the company of the dialog file's row ("" when it is not loaded).
    std::string held;
    // Words the message at entry must hold, where given.
    std::string says = {};
    Quoting quoting = Quoting::Doubled;
};

// The settings lines of the boxes the check enters.
int SettingsLine(const std::string& box) {
    if (box == "CoNum") return 4;
    if (box == "txtReg") return 8;
    if (box == "txtHolDE") return 23;
    return 36;  // txt15
}

// A value as a file of quoted values writes it: a double quote doubled.
std::string Doubled(const std::string& value) {
    std::string out;
    for (const char c : value) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out;
}

const std::string kProfile5 = "5,E2,E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E61,E62,E69\r\n";
const std::string kECode1 = "\"123\",\"ADI\",\"1\",\"E\",\"01\",\"H\",1,\"N\"\r\n";
const std::string kECode456 = "\"456\",\"ADI\",\"1\",\"E\",\"99\",\"H\",1,\"N\"\r\n";
const std::string kTM123 =
    "\"123\",\"True\",\"True\",\"True\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\"\r\n";
const std::string kK8123 = "\"123\",\"True\",\"True\",\"True\",\"-1\",\"-1\",\"-1\",\"-1\",\"-1\",\"-1\"\r\n";

std::vector<Case> Cases() {
    const auto K = Outcome::Kept;
    const auto R = Outcome::Refused;
    // Worked out from the rules of each place:
    // - the company number and the 14 named rows (Reg, Hol ...) refuse a comma and a double quote (the
    //   earning-code, dialog and location files keep them unquoted or between quotes without escaping); the
    //   numbered rows (15 ...) keep both, as only the settings file stores them;
    // - no box takes more than 60 characters, an E/D box one letter, and none a line break; a one-line box
    //   takes the Return key as no character;
    // - a settings line is read as its first 60 characters, as it always was; a line break inside a line is
    //   a carriage return alone;
    // - a location line holding a quoted comma, a double quote or a line break is a damaged line; a profile
    //   code of 61 characters is refused at Lookup;
    // - the earning-code file keeps a comma and 61 characters between its quotes, and cannot keep a double
    //   quote or a line break; its grid refuses the same;
    // - the dialogs' files keep a comma, a line break and 61 characters between their quotes, and cannot
    //   write a double quote back.
    return {
        {"typed comma into CoNum", EntryPlace::Typed, "CoNum", kComma, R, "55"},
        {"typed quote into CoNum", EntryPlace::Typed, "CoNum", kQuote, R, "55"},
        {"typed line break into CoNum", EntryPlace::Typed, "CoNum", kBreak, K, "55"},
        {"typed 61 into CoNum", EntryPlace::Typed, "CoNum", kLong, R, kSixty},
        {"typed comma into txtReg", EntryPlace::Typed, "txtReg", kComma, R, "55"},
        {"typed quote into txtReg", EntryPlace::Typed, "txtReg", kQuote, R, "55"},
        {"typed line break into txtReg", EntryPlace::Typed, "txtReg", kBreak, K, "55"},
        {"typed 61 into txtReg", EntryPlace::Typed, "txtReg", kLong, R, kSixty},
        {"typed comma into txtHolDE", EntryPlace::Typed, "txtHolDE", ",", R, "E"},
        {"typed quote into txtHolDE", EntryPlace::Typed, "txtHolDE", "\"", R, "E"},
        {"typed line break into txtHolDE", EntryPlace::Typed, "txtHolDE", "\r\n", K, "E"},
        {"typed 61 into txtHolDE", EntryPlace::Typed, "txtHolDE", kLong, R, "7"},
        {"typed comma into txt15", EntryPlace::Typed, "txt15", kComma, K, kComma},
        {"typed quote into txt15", EntryPlace::Typed, "txt15", kQuote, K, kQuote},
        {"typed line break into txt15", EntryPlace::Typed, "txt15", kBreak, K, "55"},
        {"typed 61 into txt15", EntryPlace::Typed, "txt15", kLong, R, kSixty},

        {"pasted comma into CoNum", EntryPlace::Pasted, "CoNum", kComma, R, "123"},
        {"pasted quote into CoNum", EntryPlace::Pasted, "CoNum", kQuote, R, "123"},
        {"pasted line break into CoNum", EntryPlace::Pasted, "CoNum", kBreak, R, "123"},
        {"pasted 61 into CoNum", EntryPlace::Pasted, "CoNum", kLong, R, "123"},
        {"pasted comma into txtReg", EntryPlace::Pasted, "txtReg", kComma, R, "2"},
        {"pasted quote into txtReg", EntryPlace::Pasted, "txtReg", kQuote, R, "2"},
        {"pasted line break into txtReg", EntryPlace::Pasted, "txtReg", kBreak, R, "2"},
        {"pasted 61 into txtReg", EntryPlace::Pasted, "txtReg", kLong, R, "2"},
        {"pasted comma into txtHolDE", EntryPlace::Pasted, "txtHolDE", ",", R, "E"},
        {"pasted quote into txtHolDE", EntryPlace::Pasted, "txtHolDE", "\"", R, "E"},
        {"pasted line break into txtHolDE", EntryPlace::Pasted, "txtHolDE", "\r\n", R, "E"},
        {"pasted 61 into txtHolDE", EntryPlace::Pasted, "txtHolDE", kLong, R, "E"},
        {"pasted comma into txt15", EntryPlace::Pasted, "txt15", kComma, K, kComma},
        {"pasted quote into txt15", EntryPlace::Pasted, "txt15", kQuote, K, kQuote},
        {"pasted line break into txt15", EntryPlace::Pasted, "txt15", kBreak, R, ""},
        {"pasted 61 into txt15", EntryPlace::Pasted, "txt15", kLong, R, ""},
        // The location number is kept in the location file alone.
        {"pasted line break into LocNum", EntryPlace::Pasted, "LocNum", kBreak, R, "",
         "This box cannot hold a line break: the location profile file (LocFile.dat) keeps each profile on a "
         "line of its own."},
        {"pasted comma into LocNum", EntryPlace::Pasted, "LocNum", kComma, R, ""},

        {"settings comma for CoNum", EntryPlace::SettingsFile, "CoNum", kComma, R, "",
         "The box is left empty"},
        {"settings quote for CoNum", EntryPlace::SettingsFile, "CoNum", kQuote, R, ""},
        {"settings line break for CoNum", EntryPlace::SettingsFile, "CoNum", "5\r5", R, ""},
        {"settings 61 for CoNum", EntryPlace::SettingsFile, "CoNum", kLong, K, kSixty},
        {"settings comma for txtReg", EntryPlace::SettingsFile, "txtReg", kComma, R, "",
         "The box is left empty"},
        {"settings quote for txtReg", EntryPlace::SettingsFile, "txtReg", kQuote, R, ""},
        {"settings line break for txtReg", EntryPlace::SettingsFile, "txtReg", "5\r5", R, ""},
        // A line feed alone inside line 8 of a file whose lines end in CR LF: line 8 is refused, and no later
        // line moves a place.
        {"settings lone line feed for txtReg", EntryPlace::SettingsFile, "txtReg", "5\n5", R, "",
         "Line 8 of c:\\Zentora\\Zentio_Control.dat holds the Reg code \"5[line break]5\""},
        {"settings 61 for txtReg", EntryPlace::SettingsFile, "txtReg", kLong, K, kSixty},
        {"settings comma for txtHolDE", EntryPlace::SettingsFile, "txtHolDE", ",", R, "E"},
        {"settings quote for txtHolDE", EntryPlace::SettingsFile, "txtHolDE", "\"", R, "E"},
        {"settings line break for txtHolDE", EntryPlace::SettingsFile, "txtHolDE", "5\r5", R, "E"},
        {"settings 61 for txtHolDE", EntryPlace::SettingsFile, "txtHolDE", kLong, R, "E"},
        {"settings comma for txt15", EntryPlace::SettingsFile, "txt15", kComma, K, kComma},
        {"settings quote for txt15", EntryPlace::SettingsFile, "txt15", kQuote, K, kQuote},
        {"settings line break for txt15", EntryPlace::SettingsFile, "txt15", "5\r5", R, ""},
        {"settings 61 for txt15", EntryPlace::SettingsFile, "txt15", kLong, K, kSixty},

        // The Reg code of location 14's profile; the boxes keep the settings' codes when it is refused.
        {"profile quoted comma", EntryPlace::LocationFile, "", "\"E" + kComma + "\"", R, "2"},
        {"profile quote", EntryPlace::LocationFile, "", "E" + kQuote, R, "2"},
        {"profile line break", EntryPlace::LocationFile, "", "\"E" + kBreak + "\"", R, "2"},
        {"profile 61", EntryPlace::LocationFile, "", "E" + kLong, R, "2"},

        {"earning-code file comma", EntryPlace::ECodeFile, "", kComma, K, kComma},
        {"earning-code file quote", EntryPlace::ECodeFile, "", kQuote, R, ""},
        {"earning-code file line break", EntryPlace::ECodeFile, "", kBreak, R, ""},
        {"earning-code file 61", EntryPlace::ECodeFile, "", kLong, K, kLong},

        {"earning-code grid comma", EntryPlace::ECodeGrid, "", kComma, K, kComma},
        {"earning-code grid quote", EntryPlace::ECodeGrid, "", kQuote, R, "01"},
        {"earning-code grid line break", EntryPlace::ECodeGrid, "", kBreak, R, "01"},
        {"earning-code grid 61", EntryPlace::ECodeGrid, "", kLong, K, kLong},
        // Time Category# names a column of the system's record, counted from 1, in a 32-bit field.
        {"earning-code grid category 7", EntryPlace::ECodeGridCategory, "", "7", K, "7"},
        {"earning-code grid category -1", EntryPlace::ECodeGridCategory, "", "-1", R, "1",
         "-1 names no column: Time Category# takes a whole number from 1 to 2147483647"},
        {"earning-code grid category too large", EntryPlace::ECodeGridCategory, "", "99999999999", R, "1",
         "99999999999 is too large for Time Category#: it takes a whole number from 1 to 2147483647."},

        {"department file comma", EntryPlace::TMFile, "", kComma, K, kComma},
        {"department file quote", EntryPlace::TMFile, "", kQuote, R, ""},
        {"department file line break", EntryPlace::TMFile, "", kBreak, K, kBreak},
        {"department file 61", EntryPlace::TMFile, "", kLong, K, kLong},
        // A company 5"5 written without doubling its quote: never cut to company 5.
        {"department file quote not doubled", EntryPlace::TMFile, "", kQuote, R, "",
         "Line 2 of c:\\Zentora\\TimeImport_TMsettings.dat cannot be read: the value \"5\"5\" goes on after "
         "its "
         "closing double quote.",
         Quoting::AsItStands},
        {"Kronos v8 file comma", EntryPlace::K8File, "", kComma, K, kComma},
        {"Kronos v8 file quote", EntryPlace::K8File, "", kQuote, R, ""},
        {"Kronos v8 file line break", EntryPlace::K8File, "", kBreak, K, kBreak},
        {"Kronos v8 file 61", EntryPlace::K8File, "", kLong, K, kLong},
        {"Kronos v8 file quote not doubled", EntryPlace::K8File, "", kQuote, R, "",
         "Line 2 of c:\\Zentora\\TimeImport_K8settings.dat cannot be read: the value \"5\"5\" goes on after "
         "its "
         "closing double quote.",
         Quoting::AsItStands},
    };
}

}  // namespace

class EveryEntryTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QTemporaryDir> drive_;
    std::vector<std::string> storedValues_;  // the 102 values of the settings file before the entry

    std::string Path(const std::string& name) const {
        return drive_->path().toStdString() + "/Zentora/" + name;
    }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static std::vector<std::string> Texts(const ScriptedPrompts& prompts, size_t from = 0) {
        std::vector<std::string> texts;
        for (size_t i = from; i < prompts.Records().size(); ++i) texts.push_back(prompts.Records()[i].text);
        return texts;
    }
    static CompanySettingsDialog* Dialog(MainWindow& window, const char* name) {
        return dynamic_cast<CompanySettingsDialog*>(window.Dialogs().Find(name));
    }
    // Whether a dialog's table holds a row of `company`.
    static bool HoldsCompany(CompanySettingsDialog* dialog, const std::string& company) {
        Recordset& table = dialog->Table();
        table.ClearFilter();
        for (size_t r = 0; r < table.TotalRows(); ++r)
            if (table.RowValue(r, 0).Text() == company) return true;
        return false;
    }
    // The company of the row a dialog read from its file's second line ("" when it read none there).
    static std::string SecondCompany(CompanySettingsDialog* dialog) {
        Recordset& table = dialog->Table();
        table.ClearFilter();
        return table.TotalRows() > 1 ? table.RowValue(1, 0).Text() : std::string();
    }

    // The stored files of an operator who has used the program: the factory settings (a session without a
    // settings file writes them), a profile of location 5, two companies' earning codes and dialog rows.
    void StoredFiles(const Case& c) {
        {
            ScriptedPrompts prompts;
            Program program(prompts);
            program.window.Form_Load();
            program.window.SetText("CoNum", "123");
            program.window.Unload();
        }
        std::string settings = Read("Zentio_Control.dat");
        QCOMPARE(settings.size(), size_t(102 * 62));
        // The values the settings file holds, each line's 60 characters without their padding.
        storedValues_.clear();
        for (size_t line = 0; line < 102; ++line) {
            std::string value = settings.substr(line * 62, 60);
            value.erase(value.find_last_not_of(' ') + 1);
            storedValues_.push_back(value);
        }
        if (c.place == EntryPlace::SettingsFile) {
            std::string line = c.value;
            if (line.size() < 60) line.resize(60, ' ');
            settings.replace(static_cast<size_t>(SettingsLine(c.target) - 1) * 62, 60, line);
        }
        Write("Zentio_Control.dat", settings);

        const std::string profile14 = "14," +
                                      (c.place == EntryPlace::LocationFile ? c.value : std::string("E2")) +
                                      ",E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E61,E62,E69\r\n";
        Write("LocFile.dat", kProfile5 + profile14);
        const std::string code = c.place == EntryPlace::ECodeFile ? c.value : std::string("02");
        Write("TimeImport_EarnCodes.dat", kECode1 + "\"123\",\"ADI\",\"2\",\"E\",\"" + Doubled(code) +
                                              "\",\"H\",1,\"N\"\r\n" + kECode456);
        const std::string entered = c.quoting == Quoting::Doubled ? Doubled(c.value) : c.value;
        const std::string tmCompany = c.place == EntryPlace::TMFile ? entered : std::string("456");
        Write("TimeImport_TMsettings.dat",
              kTM123 + "\"" + tmCompany +
                  "\",\"True\",\"True\",\"True\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\",\"0\",\"F\"\r\n");
        const std::string k8Company = c.place == EntryPlace::K8File ? entered : std::string("456");
        Write("TimeImport_K8settings.dat",
              kK8123 + "\"" + k8Company +
                  "\",\"True\",\"True\",\"True\",\"-1\",\"-1\",\"-1\",\"-1\",\"-1\",\"-1\"\r\n");
    }

    static QLineEdit* Box(MainWindowView& view, const std::string& name) {
        return view.findChild<QLineEdit*>(QString::fromStdString(name));
    }
    static void Type(MainWindowView& view, const std::string& box, const std::string& text) {
        QLineEdit* edit = Box(view, box);
        QVERIFY(edit);
        edit->setFocus();
        edit->selectAll();
        // A line break is the Return key (CR LF one press of it).
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
            if (text[i] == '\r' || text[i] == '\n')
                QTest::keyClick(edit, Qt::Key_Return);
            else
                QTest::keyClicks(edit, QString(QLatin1Char(text[i])));
        }
    }
    static void Paste(QLineEdit* edit, const std::string& text) {
        QGuiApplication::clipboard()->setText(
            QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
        edit->setFocus();
        edit->selectAll();
        edit->paste();
    }
    static QTableView* Grid(MainWindowView& view) {
        auto* editor = view.findChild<ECodeEditor*>(QStringLiteral("frmECode"));
        return editor && editor->isVisible() ? editor->findChild<QTableView*>(QStringLiteral("ECodeGrid"))
                                             : nullptr;
    }
    // Pastes into a cell of the grid through its own cell editor, then confirms with Enter.
    static void PasteIntoCell(QTableView* grid, int row, int column, const std::string& text) {
        const QModelIndex index = grid->model()->index(row, column);
        grid->setCurrentIndex(index);
        grid->edit(index);
        auto* line = grid->viewport()->findChild<QLineEdit*>();
        QVERIFY(line);
        Paste(line, text);
        QTest::keyClick(line, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static bool Editable(QTableView* grid) {
        return grid->model()->flags(grid->model()->index(0, 0)) & Qt::ItemIsEditable;
    }
    static QString Cell(QTableView* grid, int row, int column) {
        return grid->model()->index(row, column).data().toString();
    }

  private slots:
    void init() {
        drive_ = std::make_unique<QTemporaryDir>();
        QVERIFY(drive_->isValid());
        qputenv("ZENTIO_DRIVE_C", drive_->path().toLocal8Bit());
        QVERIFY(QDir(drive_->path()).mkpath("Zentora"));
    }

    void everyPlaceOfEntry_data() {
        QTest::addColumn<int>("index");
        const std::vector<Case> cases = Cases();
        for (size_t i = 0; i < cases.size(); ++i) QTest::newRow(cases[i].name) << static_cast<int>(i);
    }

    void everyPlaceOfEntry() {
        QFETCH(int, index);
        const Case c = Cases()[static_cast<size_t>(index)];
        StoredFiles(c);
        if (QTest::currentTestFailed()) return;
        std::map<std::string, std::string> before;
        for (const char* f : {"LocFile.dat", "TimeImport_EarnCodes.dat", "TimeImport_TMsettings.dat",
                              "TimeImport_K8settings.dat"})
            before[f] = Read(f);

        std::vector<std::string> startMessages;
        std::string company;
        std::vector<std::string> expected = storedValues_;
        {
            ScriptedPrompts prompts;
            Program program(prompts);
            MainWindow& window = program.window;
            window.Form_Load();
            startMessages = Texts(prompts);
            MainWindowView view(window, prompts);
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));

            // ---- the value enters
            std::string held;
            switch (c.place) {
                case EntryPlace::Typed:
                    Type(view, c.target, c.value);
                    held = window.Text(c.target);
                    break;
                case EntryPlace::Pasted:
                    Paste(Box(view, c.target), c.value);
                    held = window.Text(c.target);
                    break;
                case EntryPlace::SettingsFile:
                    held = window.Text(c.target);
                    break;
                case EntryPlace::LocationFile:
                    Type(view, "LocNum", "14");
                    QTest::mouseClick(view.findChild<QPushButton*>(QStringLiteral("cmdLookup")),
                                      Qt::LeftButton);
                    held = window.Text("txtReg");
                    break;
                case EntryPlace::ECodeFile:
                case EntryPlace::ECodeGrid:
                case EntryPlace::ECodeGridCategory: {
                    QTest::mouseClick(view.findChild<QPushButton*>(QStringLiteral("cmdAssEcodes")),
                                      Qt::LeftButton);
                    QTableView* grid = Grid(view);
                    QVERIFY(grid);
                    const int column = c.place == EntryPlace::ECodeGridCategory ? kHrsPos : kErnCd;
                    if (c.place != EntryPlace::ECodeFile) PasteIntoCell(grid, 0, column, c.value);
                    const int row = c.place == EntryPlace::ECodeFile ? 1 : 0;
                    if (grid->model()->rowCount() > row)
                        held = Cell(grid, row, column).toLatin1().toStdString();
                    break;
                }
                case EntryPlace::TMFile:
                    held = SecondCompany(Dialog(window, "frmTMdept"));
                    break;
                case EntryPlace::K8File:
                    held = SecondCompany(Dialog(window, "frmKv8"));
                    break;
            }
            const std::vector<std::string> atEntry = Texts(prompts);
            QCOMPARE(held, c.held);
            if (c.outcome == Outcome::Kept)
                QVERIFY2(atEntry.empty(), atEntry.empty() ? "" : atEntry.front().c_str());
            else
                QVERIFY2(!atEntry.empty(), "refused without a message");
            if (!c.says.empty()) {
                QCOMPARE(atEntry.size(), size_t(1));
                QVERIFY2(atEntry.front().find(c.says) != std::string::npos, atEntry.front().c_str());
            }
            // Every other line of the settings file is read from its own place.
            if (c.place == EntryPlace::SettingsFile) {
                expected[static_cast<size_t>(SettingsLine(c.target) - 1)] = c.held;
                QCOMPARE(window.SettingsValues(), expected);
            }
            // Location 14's profile is on the damaged line itself: the message must not place it after it.
            if (c.place == EntryPlace::LocationFile && c.value.size() < 60)
                QVERIFY(atEntry.back().find("(it may be stored on or after that line)") != std::string::npos);

            // ---- the session goes on: a code, a new location, an earning-code row, both dialogs saved, for
            // the company the window shows
            company = window.Text("CoNum");
            Type(view, "txtOT", "31");
            Type(view, "LocNum", "77");
            QTest::mouseClick(view.findChild<QPushButton*>(QStringLiteral("cmdLookup")), Qt::LeftButton);
            if (!Grid(view))
                QTest::mouseClick(view.findChild<QPushButton*>(QStringLiteral("cmdAssEcodes")),
                                  Qt::LeftButton);
            QTableView* grid = Grid(view);
            QVERIFY(grid);
            if (Editable(grid)) PasteIntoCell(grid, 0, kShift, "3");
            auto* editor = view.findChild<ECodeEditor*>(QStringLiteral("frmECode"));
            QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("cmdCloseForm")),
                              Qt::LeftButton);
            for (const char* name : {"frmTMdept", "frmKv8"}) {
                CompanySettingsDialog* dialog = Dialog(window, name);
                QVERIFY(dialog);
                dialog->SelectCompany(company);
                dialog->SetValue("rdoBadge", 1);
                dialog->Click("cmdClose");
            }
            const size_t beforeExit = prompts.Records().size();
            view.findChild<QAction*>(QStringLiteral("Exit"))->trigger();
            QVERIFY(window.Unloaded());
            // Shut-down refuses nothing of the session; the one thing it does not store, the profile of a new
            // location while the profiles could not all be read, the operator was told of at Lookup.
            const bool profilesUnread = c.place == EntryPlace::LocationFile && c.value.size() < 60;
            QCOMPARE(Texts(prompts, beforeExit).size(), size_t(profilesUnread ? 1 : 0));
        }

        // ---- every stored file read back by a new session
        // A damaged file the operator was told of at entry is left as it was, and tells the same again.
        const bool damagedFile = c.outcome == Outcome::Refused &&
                                 (((c.place == EntryPlace::LocationFile) && c.value.size() < 60) ||
                                  c.place == EntryPlace::ECodeFile || c.place == EntryPlace::TMFile ||
                                  c.place == EntryPlace::K8File);
        const std::map<EntryPlace, const char*> fileOf = {{EntryPlace::LocationFile, "LocFile.dat"},
                                                          {EntryPlace::ECodeFile, "TimeImport_EarnCodes.dat"},
                                                          {EntryPlace::TMFile, "TimeImport_TMsettings.dat"},
                                                          {EntryPlace::K8File, "TimeImport_K8settings.dat"}};
        if (damagedFile) QCOMPARE(Read(fileOf.at(c.place)), before.at(fileOf.at(c.place)));

        ScriptedPrompts prompts;
        Program program(prompts);
        MainWindow& window = program.window;
        window.Form_Load();
        const bool damagedAtStart = damagedFile && c.place != EntryPlace::ECodeFile;
        QCOMPARE(Texts(prompts), damagedAtStart ? startMessages : std::vector<std::string>{});
        ECodeData codes(company, "ADI");
        QCOMPARE(codes.FullyLoaded(), !(damagedFile && c.place == EntryPlace::ECodeFile));

        // Every change of the session is there, and nothing else moved.
        QCOMPARE(window.Text("txtOT"), std::string("31"));
        if (c.place == EntryPlace::SettingsFile) {
            expected[9] = "31";
            QCOMPARE(window.SettingsValues(), expected);
        }
        if (c.place == EntryPlace::Typed || c.place == EntryPlace::Pasted ||
            c.place == EntryPlace::SettingsFile)
            QCOMPARE(window.Text(c.target), c.held);
        const bool locationsStored = !(damagedFile && c.place == EntryPlace::LocationFile);
        if (locationsStored) {
            window.SetText("txtOT", "0");
            window.SetText("LocNum", "77");
            window.Click("cmdLookup");
            QCOMPARE(Texts(prompts), damagedAtStart ? startMessages : std::vector<std::string>{});
            QCOMPARE(window.Text("txtOT"), std::string("31"));
            // The profile stored at Lookup and at File > Exit holds the codes the screen showed.
            if (c.place == EntryPlace::SettingsFile) QCOMPARE(window.SettingsValues(), expected);
        }
        if (codes.FullyLoaded()) {
            QCOMPARE(codes.ViewRow(0).Shift, 3);
            if (c.place == EntryPlace::ECodeFile && c.outcome == Outcome::Kept)
                QCOMPARE(codes.ViewRow(1).ErnCd, c.value);
            if (c.place == EntryPlace::ECodeGrid) QCOMPARE(codes.ViewRow(0).ErnCd, c.held);
            if (c.place == EntryPlace::ECodeGridCategory)
                QCOMPARE(std::to_string(codes.ViewRow(0).HrsPos), c.held);
        }
        for (const auto& [place, name] :
             {std::pair{EntryPlace::TMFile, "frmTMdept"}, std::pair{EntryPlace::K8File, "frmKv8"}}) {
            CompanySettingsDialog* dialog = Dialog(window, name);
            QVERIFY(dialog);
            const bool saved = !(damagedFile && c.place == place);
            if (!saved) continue;
            dialog->SelectCompany(company);
            QCOMPARE((*dialog)["rdoBadge"].value, 1);
            if (c.place == place) QVERIFY(HoldsCompany(dialog, c.value));
        }
        QCOMPARE(Texts(prompts), damagedAtStart ? startMessages : std::vector<std::string>{});
    }

    // The settings file cannot be written at File > Exit (a folder stands in its place): the operator is
    // told that the session's settings were not stored, and the codes changed for the location in LocNum
    // are stored in its profile all the same, so Lookup brings them back.
    void aSettingsFileThatCannotBeWrittenLosesNoProfile() {
        StoredFiles(Case{"", EntryPlace::Typed, "", "", Outcome::Kept, ""});
        if (QTest::currentTestFailed()) return;
        const std::string earningCodes = Read("TimeImport_EarnCodes.dat");
        {
            ScriptedPrompts prompts;
            Program program(prompts);
            MainWindow& window = program.window;
            window.Form_Load();
            MainWindowView view(window, prompts);
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            Type(view, "LocNum", "5");
            QTest::mouseClick(view.findChild<QPushButton*>(QStringLiteral("cmdLookup")), Qt::LeftButton);
            Type(view, "txtOT", "31");
            Type(view, "CoNum", "456");
            QVERIFY(QFile::remove(QString::fromStdString(Path("Zentio_Control.dat"))));
            QVERIFY(QDir(drive_->path()).mkpath("Zentora/Zentio_Control.dat"));
            QVERIFY(Texts(prompts).empty());
            view.findChild<QAction*>(QStringLiteral("Exit"))->trigger();
            QVERIFY(window.Unloaded());
            const std::vector<std::string> shown = Texts(prompts);
            QCOMPARE(shown.size(), size_t(1));
            QVERIFY2(shown[0].rfind("Unable to store Zentio_Control Information.\r", 0) == 0,
                     shown[0].c_str());
            for (const char* words :
                 {"None of the settings of this session were stored (the system, the folders, the company "
                  "number, the codes and E/D letters of every row, the options): "
                  "c:\\Zentora\\Zentio_Control.dat keeps what it held before",
                  "The codes shown for location 5 were stored in its location profile "
                  "(c:\\Zentora\\LocFile.dat): press Lookup for location 5 to bring them back."})
                QVERIFY2(shown[0].find(words) != std::string::npos, shown[0].c_str());
        }
        // Location 5's profile holds the changed code; no other file changed.
        QCOMPARE(Read("LocFile.dat"), std::string("5,E2,E31,E4,E5,E6,E7,E8,E9,E10,E11,E12,E61,E62,E69\r\n"
                                                  "14,E2,E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E61,E62,E69\r\n"));
        QCOMPARE(Read("TimeImport_EarnCodes.dat"), earningCodes);

        // The folder removed, the next start takes the factory settings (there is no settings file), and
        // Lookup brings the location's codes back.
        QVERIFY(QDir(QString::fromStdString(Path("Zentio_Control.dat"))).removeRecursively());
        ScriptedPrompts prompts;
        Program program(prompts);
        MainWindow& window = program.window;
        window.Form_Load();
        QCOMPARE(Texts(prompts).size(), size_t(1));
        QCOMPARE(window.Text("txtOT"), std::string("3"));
        window.SetText("LocNum", "5");
        window.Click("cmdLookup");
        QCOMPARE(window.Text("txtOT"), std::string("31"));
        QCOMPARE(Texts(prompts).size(), size_t(1));
    }
};

QTEST_MAIN(EveryEntryTest)
#include "every_entry_test.moc"
