// The settings dialogs and the About window on the offscreen platform, opened from the real main window:
// cmdKv8 and cmdTM show the dialogs modeless, their widgets carry the control names, the operator's choices
// reach the settings files, and Help > About shows the program's title and version.
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <iterator>
#include <memory>

#include "app/program.h"
#include "dialogs/settings_dialogs.h"
#include "gui/dialog_views.h"
#include "gui/main_window_view.h"
#include "main_window/main_window.h"
#include "platform/prompts/prompts.h"
#include "zentio_version.h"

using namespace zentio;

namespace {

// Binary mode keeps the CR LF line ends, so the tests can compare the bytes exactly. A file that
// cannot be opened reads as an empty string and shows up as a failed comparison in the caller.
std::string ReadHostFile(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The real main window with the program's dialogs, its view, and the dialogs' views following their models.
struct Session {
    // The order of these members matters: program is built on prompts, model is bound to program's
    // window, and view is declared last so that it is destroyed before the model and prompts it
    // refers to.
    ScriptedPrompts prompts;
    zentio::Program program{prompts};
    MainWindow& model = program.window;
    std::unique_ptr<MainWindowView> view;

    // The model's Form_Load runs before the view is built. ZENTIO_DRIVE_C, and any settings file a
    // test prepares, must be in place before a Session is made.
    Session() {
        model.Form_Load();
        view = std::make_unique<MainWindowView>(model, prompts);
        view->show();
    }

    // Chooses the system as the operator would, by a click in the list, then checks that the
    // choice reached the model. A failed QVERIFY or QCOMPARE returns from this helper only; the
    // calling test is marked failed but runs on.
    void Pick(const QString& system) {
        auto* pick = view->findChild<QListWidget*>(QStringLiteral("PickTC"));
        QVERIFY(pick);
        const auto found = pick->findItems(system, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        QListWidgetItem* item = found.front();
        // visualItemRect gives the item's place in the viewport, so an entry further down must be
        // scrolled into view first or the click would miss it.
        pick->scrollToItem(item);
        QTest::mouseClick(pick->viewport(), Qt::LeftButton, {}, pick->visualItemRect(item).center());
        QCOMPARE(model.SelectedSystem(), system.toStdString());
    }
    void Company(const QString& text) {
        auto* box = view->findChild<QLineEdit*>(QStringLiteral("CoNum"));
        QVERIFY(box);
        // With everything selected, the first key replaces the old text; without this the new
        // number would be added to what the box held.
        box->selectAll();
        QTest::keyClicks(box, text);
        QCOMPARE(model.Text("CoNum"), text.toStdString());
    }
    void Press(const QString& button) {
        auto* b = view->findChild<QPushButton*>(button);
        QVERIFY(b);
        // findChild finds hidden buttons too, so this makes sure the operator could really press
        // this one for the system picked.
        QVERIFY(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
    }
};

}  // namespace

// Each test drives the real main window with mouse and keys, then checks three places: the
// dialog's widgets, the dialog's model found by its form name, and the bytes of the settings file.
// The tests share nothing but the drive, which is new for each.
class DialogsGuiTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls init before each test function. Replacing drive_ removes the previous test's
    // folder, so each test starts without settings files.
    void init() {
        drive_ = std::make_unique<QTemporaryDir>();
        QVERIFY(drive_->isValid());
        qputenv("ZENTIO_DRIVE_C", drive_->path().toLocal8Bit());
    }

    void kronosV8DialogFromTheMainWindow() {
        Session p;
        p.Pick(QStringLiteral("Kronos v8"));
        p.Company(QStringLiteral("55"));
        p.Press(QStringLiteral("cmdKv8"));

        // The dialog's view is a child of the main window's view and is looked up by the form's
        // name.
        auto* dlg = p.view->findChild<Kv8View*>(QStringLiteral("frmKv8"));
        QVERIFY(dlg);
        QVERIFY(dlg->isVisible());
        QVERIFY(!dlg->isModal());
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Custom Settings for Kronos v8"));
        QCOMPARE(dlg->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(),
                 QStringLiteral("Kronos v8 Custom Mapping"));
        // The drive holds no row for company 55, so the dialog shows the default choices.
        QVERIFY(dlg->findChild<QRadioButton*>(QStringLiteral("rdoEmp"))->isChecked());

        QTest::mouseClick(dlg->findChild<QRadioButton*>(QStringLiteral("rdoBadge")), Qt::LeftButton);
        auto* list2 = dlg->findChild<QListWidget*>(QStringLiteral("List2"));
        QCOMPARE(list2->count(), 3);
        // The mouse events go to the viewport, whose coordinates visualItemRect uses. Positions
        // count from 0, so the second of the three entries is listIndex 1.
        QTest::mouseClick(list2->viewport(), Qt::LeftButton, {},
                          list2->visualItemRect(list2->item(1)).center());
        QCOMPARE(p.model.Dialogs().Find("frmKv8")->operator[]("List2").listIndex, 1);
        // Row 0 is chosen first, so that the -1 after the double-click shows a selection being
        // cleared, in the model and in the widget alike.
        auto* list5 = dlg->findChild<QListWidget*>(QStringLiteral("List5"));
        QTest::mouseClick(list5->viewport(), Qt::LeftButton, {},
                          list5->visualItemRect(list5->item(0)).center());
        QTest::mouseDClick(list5->viewport(), Qt::LeftButton, {},
                           list5->visualItemRect(list5->item(0)).center());
        QCOMPARE(p.model.Dialogs().Find("frmKv8")->operator[]("List5").listIndex, -1);
        QCOMPARE(list5->currentRow(), -1);

        QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
        QVERIFY(!dlg->isVisible());
        // rdoBadge in place of rdoEmp gives the first "False"; the next two values are untouched
        // defaults. Of the six positions only List2 holds a choice, 1, and List5 is back at -1.
        QCOMPARE(
            ReadHostFile(drive_->path() + "/Zentora/TimeImport_K8settings.dat"),
            std::string("\"55\",\"False\",\"True\",\"True\",\"-1\",\"1\",\"-1\",\"-1\",\"-1\",\"-1\"\r\n"));

        // Opening again reloads the stored row.
        p.Press(QStringLiteral("cmdKv8"));
        // Closing only hid the dialog, so dlg and list2 still point to live widgets and the same
        // view is shown again.
        QVERIFY(dlg->isVisible());
        QVERIFY(dlg->findChild<QRadioButton*>(QStringLiteral("rdoBadge"))->isChecked());
        QCOMPARE(list2->currentRow(), 1);
    }

    void departmentDialogFromTheMainWindow() {
        Session p;
        p.Pick(QStringLiteral("Kronos/ADP"));
        p.Company(QStringLiteral("A7"));
        QCOMPARE(p.model["cmdTM"].caption, std::string("Department Breakout"));
        // A run of the system selects the company's row before its first record, as here.
        p.model.Dialogs().Set_rsTM("A7");
        p.Press(QStringLiteral("cmdTM"));

        auto* dlg = p.view->findChild<TMdeptView*>(QStringLiteral("frmTMdept"));
        QVERIFY(dlg);
        QVERIFY(dlg->isVisible());
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Kronos/ADP Customization"));
        QCOMPARE(dlg->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(),
                 QStringLiteral("Customize Kronos/ADP"));
        // The Kronos/ADP layout hides the three frames and the Division and Team columns; Branch
        // and Department stay for the operator to fill.
        QVERIFY(!dlg->findChild<QGroupBox*>(QStringLiteral("empnoframe"))->isVisible());
        QVERIFY(!dlg->findChild<QLineEdit*>(QStringLiteral("DivLen"))->isVisible());
        QVERIFY(!dlg->findChild<QLineEdit*>(QStringLiteral("TeamInc"))->isVisible());

        auto* brLen = dlg->findChild<QLineEdit*>(QStringLiteral("BrLen"));
        QVERIFY(brLen->isVisible());
        brLen->selectAll();
        QTest::keyClicks(brLen, QStringLiteral("3"));
        // Typing a length other than 0 sets its flag to "T" without the operator touching the flag
        // box.
        QCOMPARE(dlg->findChild<QLineEdit*>(QStringLiteral("BrInc"))->text(), QStringLiteral("T"));
        auto* deptLen = dlg->findChild<QLineEdit*>(QStringLiteral("DeptLen"));
        deptLen->selectAll();
        QTest::keyClick(deptLen, Qt::Key_Backspace);  // an empty length: the message, then "0"
        QCOMPARE(deptLen->text(), QStringLiteral("0"));
        QCOMPARE(QString::fromStdString(p.prompts.Records().back().text),
                 QStringLiteral("Length of Department segment must be a number"));
        QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
        QVERIFY(!dlg->isVisible());
        const std::string file = ReadHostFile(drive_->path() + "/Zentora/TimeImport_TMsettings.dat");
        // Branch holds the typed 3 with its flag "T"; Department went back to 0 and "F" after the
        // refused empty length.
        const std::string a7 =
            "\"A7\",\"True\",\"True\",\"True\",\"0\",\"F\",\"3\",\"T\",\"0\",\"F\",\"0\",\"F\"\r\n";
        // Only the end of the file is compared, since rows of other company numbers may stand
        // before this one. The size is tested first because the unsigned subtraction would wrap
        // around on a shorter file.
        QVERIFY2(file.size() >= a7.size() && file.compare(file.size() - a7.size(), a7.size(), a7) == 0,
                 file.c_str());

        // The Time Manager guise shows everything again.
        p.Pick(QStringLiteral("Time Manager v2.8"));
        // The layout follows the system picked when the button is pressed, so the dialog hidden
        // above comes back with its frames and Team column.
        p.Press(QStringLiteral("cmdTM"));
        QVERIFY(dlg->isVisible());
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Time Manager Customization"));
        QVERIFY(dlg->findChild<QGroupBox*>(QStringLiteral("empnoframe"))->isVisible());
        QVERIFY(dlg->findChild<QLineEdit*>(QStringLiteral("TeamLen"))->isVisible());
    }

    // A length the settings file holds with two digits is shown whole; typing or pasting past one character
    // is refused with a message, the box keeping what it held (never cut without a word).
    void aDialogBoxShowsTheWholeValueItHolds() {
        // An ofstream does not create folders, so the folder has to exist before the file is
        // written.
        QDir(drive_->path()).mkpath("Zentora");
        // The stream is a temporary, closed at the end of this statement, so the whole row is on
        // disk before the Session starts.
        std::ofstream(drive_->filePath("Zentora/TimeImport_TMsettings.dat").toStdString(), std::ios::binary)
            << "\"A7\",\"True\",\"True\",\"True\",\"0\",\"F\",\"12\",\"T\",\"0\",\"F\",\"0\",\"F\"\r\n";
        Session p;
        p.Pick(QStringLiteral("Time Manager v2.8"));
        p.Company(QStringLiteral("A7"));
        p.model.Dialogs().Set_rsTM("A7");
        p.Press(QStringLiteral("cmdTM"));
        auto* dlg = p.view->findChild<TMdeptView*>(QStringLiteral("frmTMdept"));
        QVERIFY(dlg);
        auto* brLen = dlg->findChild<QLineEdit*>(QStringLiteral("BrLen"));
        QCOMPARE(brLen->text(), QStringLiteral("12"));
        auto* divLen = dlg->findChild<QLineEdit*>(QStringLiteral("DivLen"));
        divLen->selectAll();
        // The keys arrive one at a time: "2" replaces the selection and is taken, then "3" would
        // make "23", which is refused, leaving "2".
        QTest::keyClicks(divLen, QStringLiteral("23"));  // 12 + 2: within the 15 of all segments
        QCOMPARE(divLen->text(), QStringLiteral("2"));
        QCOMPARE(brLen->text(), QStringLiteral("12"));
        const std::string refused =
            "This box holds one character: \"23\" was not taken.\rThe box keeps what it held.";
        QCOMPARE(p.prompts.Records().back().text, refused);
        // A paste that would be cut: "14" stays out whole, the length stays 2.
        QGuiApplication::clipboard()->setText(QStringLiteral("14"));
        divLen->setFocus();
        // The paste would replace the whole text, so the box would hold "14". The message expected
        // below is the one about one character, not the one about the total, though 12 + 14 is
        // over 15 as well.
        divLen->selectAll();
        divLen->paste();
        QCOMPARE(divLen->text(), QStringLiteral("2"));
        // The model is checked besides the widget, as it is the model's value that gets saved.
        QCOMPARE(p.model.Dialogs().Find("frmTMdept")->Text("DivLen"), std::string("2"));
        QCOMPARE(
            p.prompts.Records().back().text,
            std::string("This box holds one character: \"14\" was not taken.\rThe box keeps what it held."));
    }

    void aboutBoxFromTheMenu() {
        Session p;
        QAction* about = p.view->findChild<QAction*>(QStringLiteral("About"));
        QVERIFY(about);
        about->trigger();
        auto* box = p.view->findChild<AboutView*>(QStringLiteral("frmAbout"));
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QVERIFY(!box->isModal());
        QCOMPARE(box->windowTitle(), QStringLiteral("About Zentio"));
        QCOMPARE(box->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(), QStringLiteral("Zentio"));
        const QString version =
            QStringLiteral("Version %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
        QCOMPARE(box->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), version);
        QCOMPARE(box->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->text(),
                 QStringLiteral("&System Info..."));

        QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        // The check is repeated while events are processed, so the view may go a little after the
        // click. Unlike the settings dialogs, this one is unloaded and not just hidden, so box
        // must not be used from here on.
        QTRY_VERIFY(p.view->findChild<AboutView*>(QStringLiteral("frmAbout")) == nullptr);
        QCOMPARE(p.model.Dialogs().Find("frmAbout"), nullptr);

        about->trigger();  // loaded afresh
        QVERIFY(p.view->findChild<AboutView*>(QStringLiteral("frmAbout")));
    }

  private:
    // Held by pointer so that init can swap in a new folder; a QTemporaryDir deletes its folder
    // when it is destroyed.
    std::unique_ptr<QTemporaryDir> drive_;
};

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(DialogsGuiTest)
#include "dialogs_test.moc"
