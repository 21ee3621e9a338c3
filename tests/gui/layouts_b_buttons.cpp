// Choosing a system in the Qt window shows the button of its settings dialog at once: "Kronos v8" the Kronos
// v8 mapping button, "Kronos/ADP", "Aloha v6" and "Time Manager v2.8" the department break-out button, whose
// dialog then carries the title that the chosen layout gave it.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/program.h"
#include "dialogs/settings_dialogs.h"
#include "gui/dialog_views.h"
#include "gui/main_window_view.h"
#include "main_window/main_window.h"
#include "platform/prompts/prompts.h"

using namespace zentio;

namespace {

// Members are built top to bottom and destroyed bottom to top, so the view goes away before the
// model and prompts it was built on.
struct Session {
    ScriptedPrompts prompts;
    zentio::Program program{prompts};
    MainWindow& model = program.window;
    std::unique_ptr<MainWindowView> view;

    // Form_Load runs before the view is built, so the widgets start from a loaded model. The
    // window is shown because isVisible() stays false for children of a hidden parent.
    Session() {
        model.Form_Load();
        view = std::make_unique<MainWindowView>(model, prompts);
        view->show();
    }

    // Selects a system by a real mouse click, then confirms that the model took it. A failed check
    // returns from Pick alone, not from the test that called it.
    void Pick(const QString& system) {
        auto* pick = view->findChild<QListWidget*>(QStringLiteral("PickTC"));
        QVERIFY(pick);
        const auto found = pick->findItems(system, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        // An item scrolled out of sight has a rectangle outside the viewport, and the click would
        // miss it. visualItemRect uses viewport coordinates, hence the click on viewport() rather
        // than on the list.
        pick->scrollToItem(found.front());
        QTest::mouseClick(pick->viewport(), Qt::LeftButton, {}, pick->visualItemRect(found.front()).center());
        QCOMPARE(model.SelectedSystem(), system.toStdString());
    }
    // Finds hidden buttons too, so a test can assert that one is not visible; null if no button
    // has that name.
    QPushButton* Button(const QString& name) { return view->findChild<QPushButton*>(name); }
};

}  // namespace

class LayoutButtonsGuiTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs before each test and each data row, so every Session starts with an empty directory
    // that is already in the environment.
    void init() {
        drive_ = std::make_unique<QTemporaryDir>();
        QVERIFY(drive_->isValid());
        qputenv("ZENTIO_DRIVE_C", drive_->path().toLocal8Bit());
    }

    void kronosV8ShowsItsMappingButton() {
        Session p;
        // This first choice brings up cmdTM, so the later check proves that switching systems
        // hides it again.
        p.Pick(QStringLiteral("Time Manager v2.8"));
        p.Pick(QStringLiteral("Kronos v8"));
        QPushButton* kv8 = p.Button(QStringLiteral("cmdKv8"));
        QVERIFY(kv8 && kv8->isVisible());
        QCOMPARE(kv8->text(), QStringLiteral("Customize Kronos v8"));
        QVERIFY(!p.Button(QStringLiteral("cmdTM"))->isVisible());
        QTest::mouseClick(kv8, Qt::LeftButton);
        QWidget* dlg = p.view->findChild<Kv8View*>(QStringLiteral("frmKv8"));
        QVERIFY(dlg && dlg->isVisible());
    }

    // The first two rows share a caption, so only the title tells them apart.
    void departmentButtonAndTitle_data() {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::newRow("Kronos/ADP") << "Kronos/ADP"
                                    << "Department Breakout"
                                    << "Customize Kronos/ADP";
        QTest::newRow("Aloha v6") << "Aloha v6"
                                  << "Department Breakout"
                                  << "Customize Aloha";
        QTest::newRow("Time Manager v2.8") << "Time Manager v2.8"
                                           << "Customize Time Manager"
                                           << "Customize Time Manager";
    }
    void departmentButtonAndTitle() {
        QFETCH(QString, system);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        Session p;
        // A system chosen before that set another title: the new choice shows its own.
        p.Pick(system == QStringLiteral("Aloha v6") ? QStringLiteral("Kronos/ADP")
                                                    : QStringLiteral("Aloha v6"));
        p.Pick(system);
        QPushButton* tm = p.Button(QStringLiteral("cmdTM"));
        QVERIFY(tm && tm->isVisible());
        QCOMPARE(tm->text(), caption);
        QVERIFY(!p.Button(QStringLiteral("cmdKv8"))->isVisible());
        // The title is checked twice: here in the model, before any dialog is open, and below in
        // the label that displays it.
        QCOMPARE(QString::fromStdString(p.model.Dialogs().TMdeptTitle()), title);

        p.model.Dialogs().Set_rsTM(p.model.Text("CoNum"));
        QTest::mouseClick(tm, Qt::LeftButton);
        auto* dlg = p.view->findChild<TMdeptView*>(QStringLiteral("frmTMdept"));
        QVERIFY(dlg && dlg->isVisible());
        QCOMPARE(dlg->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(), title);
    }

  private:
    // Deletes its directory when replaced by the next init() or destroyed with the test object.
    std::unique_ptr<QTemporaryDir> drive_;
};

QTEST_MAIN(LayoutButtonsGuiTest)
#include "layouts_b_buttons.moc"
