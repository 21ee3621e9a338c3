/*
 * Shows the main window's model as Qt widgets and sends the operator's actions back to it. Build
 * creates the widgets and Bind files each under its control's name; signal handlers pass an action
 * to the model through Handle, which reports an exception, refreshes, and closes the window once
 * the model is unloaded. Refresh copies the model's state to the bound widgets, so the model, not
 * the widget, decides what is shown. While it runs, refreshing_ keeps the handlers from taking
 * these changes for the operator's. The secondary dialogs are brought into step at the end of a
 * refresh.
 */
#include "gui/main_window_view.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/dialog_views.h"
#include "gui/ecode_editor.h"
#include "gui/main_window_text.h"
#include "main_window/category_rows.h"
#include "main_window/main_window.h"
#include "platform/paths/paths.h"
#include "platform/prompts/prompts.h"

namespace zentio {
namespace {

// Entries a folder list shows above the subfolders: the folder itself and its parent.
constexpr int kFolderHead = 2;

QFrame* Group() {
    auto* f = new QFrame;
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

// Rebuilds the list only when an entry differs, because clearing it would lose the scroll position
// and the selection at every refresh. After a rebuild the caller has to set the current row.
void SyncItems(QListWidget* list, const std::vector<QString>& items) {
    bool same = list->count() == static_cast<int>(items.size());
    for (int i = 0; same && i < list->count(); ++i)
        same = list->item(i)->text() == items[static_cast<size_t>(i)];
    if (same) return;
    list->clear();
    for (const QString& s : items) list->addItem(s);
}

void SyncItems(QComboBox* box, const std::vector<QString>& items) {
    bool same = box->count() == static_cast<int>(items.size());
    for (int i = 0; same && i < box->count(); ++i) same = box->itemText(i) == items[static_cast<size_t>(i)];
    if (same) return;
    box->clear();
    for (const QString& s : items) box->addItem(s);
}

std::vector<QString> ToQt(const std::vector<std::string>& items) {
    std::vector<QString> out;
    out.reserve(items.size());
    for (const std::string& s : items) out.push_back(zentio::ToQt(s));
    return out;
}

// The parent of a Windows folder ("C:\Data\Week" -> "C:\Data", "C:\Data" -> "C:\").
std::string ParentFolder(const std::string& folder) {
    const size_t cut = folder.find_last_of('\\');
    if (cut == std::string::npos || folder.size() <= 3) return folder;
    // In "C:\Data" the last backslash is at index 2, so the first three characters stay and the
    // root keeps its backslash; in "C:\Data\Week" it is at index 7 and is cut off with the rest.
    return cut <= 2 ? folder.substr(0, 3) : folder.substr(0, cut);
}

QPixmap LogoPixmap() {
    QPixmap pm(150, 44);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(28, 74, 128));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(1, 1, 148, 42), 8, 8);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setBold(true);
    font.setPointSize(15);
    p.setFont(font);
    p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("Quendra"));
    return pm;
}

}  // namespace

MainWindowView::MainWindowView(MainWindow& model, Prompts& prompts, QWidget* parent)
    : QMainWindow(parent), model_(model), prompts_(prompts) {
    setObjectName(QStringLiteral("frmTimeImport"));
    // The callback captures this view, which is why the destructor has to take it back.
    model_.assignEcodes = [this](MainWindow&) { OpenEarningCodeEditor(); };
    // Build must come first: Refresh looks the widgets up by name and uses the two input lists
    // without checking that they exist.
    Build();
    Refresh();
}

MainWindowView::~MainWindowView() {
    // The model is held by reference and may live on; without this it could call into a destroyed
    // view. It must still exist at this point.
    if (model_.assignEcodes) model_.assignEcodes = nullptr;
}

QWidget* MainWindowView::WidgetOf(const std::string& control) const {
    auto it = widgets_.find(control);
    return it == widgets_.end() ? nullptr : it->second;
}

// Registers the widget under the control's name and wires the operator's signal by the widget's
// exact type. Labels, lists and combo boxes are only registered here; the group builders connect
// the ones that need it. The object name matters beyond lookup: eventFilter reads it to tell which
// box lost the focus.
template <class W>
W* MainWindowView::Bind(W* widget, const std::string& control) {
    widget->setObjectName(QString::fromStdString(control));
    widgets_[control] = widget;
    if constexpr (std::is_same_v<W, QLineEdit>) {
        widget->installEventFilter(this);
        // The box takes whatever is typed or pasted, and the model decides: a keystroke past what the box
        // holds, or a paste that would be cut, is refused with a message saying why, and the box shows what
        // it held again, the cursor where the typing or the paste began.
        connect(widget, &QLineEdit::textEdited, this, [this, control, widget](const QString& text) {
            if (refreshing_) return;
            const QString before = zentio::ToQt(model_.Text(control));
            const int cursor = widget->cursorPosition();
            Handle([&] { model_.Enter(control, FromQt(text)); });
            // With "12345" in the box and "678" pasted at its end, the cursor stands at 8 and the
            // text has grown by 3, so a refusal puts the cursor back at 5. When the box shows
            // anything but the old text, the cursor is left alone.
            if (text != before && widget->text() == before)
                widget->setCursorPosition(
                    std::max(0, cursor - static_cast<int>(text.size() - before.size())));
        });
    } else if constexpr (std::is_same_v<W, QCheckBox>) {
        connect(widget, &QCheckBox::clicked, this, [this, control](bool on) {
            if (!refreshing_) Handle([&] { model_.SetValue(control, on ? 1 : 0); });
        });
    } else if constexpr (std::is_same_v<W, QRadioButton>) {
        connect(widget, &QRadioButton::clicked, this, [this, control](bool on) {
            // Only the button switched on reports; the state of the other one comes back from the
            // model in Refresh.
            if (!refreshing_ && on) Handle([&] { model_.SetValue(control, 1); });
        });
    } else if constexpr (std::is_same_v<W, QPushButton>) {
        connect(widget, &QPushButton::clicked, this, [this, control] {
            if (refreshing_) return;
            if (control == "cmdInterface") {
                // The whole conversion runs in this handler; the pointer says so.
                QApplication::setOverrideCursor(Qt::WaitCursor);
                // Handle catches a std::exception from the run, so the pointer is restored after a
                // failed conversion too.
                Handle([&] { model_.Click(control); });
                QApplication::restoreOverrideCursor();
            } else {
                Handle([&] { model_.Click(control); });
            }
        });
    }
    return widget;
}

// Runs an operator's action against the model. The refresh follows a failure as well, since the
// action may have changed part of the model before it threw. close() comes last: by then the model
// is unloaded, and closeEvent skips the unloading it does for the close box.
template <class F>
void MainWindowView::Handle(F&& action) {
    try {
        action();
    } catch (const std::exception& e) {
        prompts_.MsgBox(e.what(), Buttons::Ok, kProgramTitle);
    }
    Refresh();
    if (model_.Unloaded()) close();
}

void MainWindowView::Build() {
    // Menu entries are not in widgets_, so their captions are read once here and later refreshes
    // leave them alone.
    auto* exitAction = new QAction(zentio::ToQt(model_["Exit"].caption), this);
    exitAction->setObjectName(QStringLiteral("Exit"));
    auto* aboutAction = new QAction(zentio::ToQt(model_["About"].caption), this);
    aboutAction->setObjectName(QStringLiteral("About"));
    QMenu* file = menuBar()->addMenu(zentio::ToQt(model_["File"].caption));
    file->setObjectName(QStringLiteral("File"));
    file->addAction(exitAction);
    QMenu* help = menuBar()->addMenu(zentio::ToQt(model_["Help"].caption));
    help->setObjectName(QStringLiteral("Help"));
    help->addAction(aboutAction);
    connect(exitAction, &QAction::triggered, this, [this] { Handle([&] { model_.Click("Exit"); }); });
    connect(aboutAction, &QAction::triggered, this, [this] { Handle([&] { model_.Click("About"); }); });

    auto* central = new QWidget;
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->setSpacing(6);
    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    top->addWidget(BuildSystemGroup(), 3);
    top->addWidget(BuildInputGroup(), 4);
    auto* middle = new QVBoxLayout;
    middle->addWidget(BuildOutputGroup(), 3);
    middle->addWidget(BuildCompanyGroup(), 2);
    top->addLayout(middle, 4);
    auto* right = new QVBoxLayout;
    right->addWidget(BuildOptionsGroup());
    right->addWidget(BuildButtonsGroup());
    top->addLayout(right, 4);
    outer->addLayout(top, 1);
    outer->addWidget(BuildCategoryGroup(), 0);
    setCentralWidget(central);
}

QWidget* MainWindowView::BuildSystemGroup() {
    QFrame* g = Group();
    auto* v = new QVBoxLayout(g);
    v->addWidget(Bind(new QLabel, "Label18"));
    auto* pick = Bind(new QListWidget, "PickTC");
    pick->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list always shows one chosen system, and the window runs and stores the system shown: the model
    // follows the entry chosen, never the focus alone (Ctrl with an arrow key moves the focus without
    // choosing), and a key or click that would leave no entry chosen (Ctrl+Space, a Ctrl+click on the
    // chosen entry) leaves the system chosen before.
    connect(pick, &QListWidget::itemSelectionChanged, this, [this, pick] {
        if (refreshing_) return;
        const QList<QListWidgetItem*> chosen = pick->selectedItems();
        if (chosen.isEmpty()) {
            // Nothing is selected any more, so the model's row is selected again. Signals are
            // blocked because the repair would otherwise re-enter this handler.
            const int row = model_["PickTC"].listIndex;
            if (row < 0 || row >= pick->count()) return;
            const QSignalBlocker quiet(pick);
            pick->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            return;
        }
        const int row = pick->row(chosen.front());
        // The focus is moved to the selected entry without touching the selection, so that the
        // next arrow key starts from the system shown.
        if (pick->currentRow() != row) {
            const QSignalBlocker quiet(pick);
            pick->setCurrentRow(row, QItemSelectionModel::NoUpdate);
        }
        if (row != model_["PickTC"].listIndex) Handle([&] { model_.SetListIndex("PickTC", row); });
    });
    v->addWidget(pick, 1);
    return g;
}

QWidget* MainWindowView::BuildInputGroup() {
    QFrame* g = Group();
    auto* grid = new QGridLayout(g);
    grid->addWidget(Bind(new QLabel, "lblInFile"), 0, 0, 1, 2);
    grid->addWidget(Bind(new QLineEdit, "CvInputFile"), 1, 0, 1, 2);

    auto* drive = Bind(new QComboBox, "drvInput");
    auto* folders = Bind(new QListWidget, "dirInput");
    auto* files = Bind(new QListWidget, "filInput");
    auto* sample = Bind(new QListWidget, "ShowSample");
    auto* sampleLine = Bind(new QLineEdit, "txtSample");
    sampleLine->setReadOnly(false);
    auto* show = Bind(new QPushButton, "cmdShowSample");
    auto* hide = Bind(new QPushButton, "cmdHideSample");

    grid->addWidget(drive, 2, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(show);
    buttons->addWidget(hide);
    grid->addLayout(buttons, 2, 1);
    // The sample panel lies over the input choosers while it is open.
    grid->addWidget(folders, 3, 0);
    grid->addWidget(files, 3, 1);
    grid->addWidget(sample, 3, 0, 1, 2);
    grid->addWidget(sampleLine, 4, 0, 1, 2);
    grid->setRowStretch(3, 1);

    connect(drive, &QComboBox::activated, this, [this, drive](int) {
        if (!refreshing_) Handle([&] { model_.SetDrive("drvInput", FromQt(drive->currentText())); });
    });
    connect(folders, &QListWidget::currentRowChanged, this, [this](int row) {
        // Rows 0 and 1 are the folder itself and "..", which the model does not list: they give
        // -1, and row 2 gives the model's entry 0. Highlighting a row does not open the folder, so
        // the index is stored directly, with no refresh.
        if (!refreshing_) model_["dirInput"].listIndex = row >= kFolderHead ? row - kFolderHead : -1;
    });
    connect(folders, &QListWidget::itemActivated, this, [this, folders](QListWidgetItem* item) {
        const int row = folders->row(item);
        const Control& c = model_["dirInput"];
        // Row 1 goes up, row 0 opens the same folder again, and row 3 opens items[1]. The path is
        // copied into target first, because c refers to the very control that SetFolder works on.
        std::string target = row == 1             ? ParentFolder(c.path)
                             : row >= kFolderHead ? c.items[static_cast<size_t>(row - kFolderHead)]
                                                  : c.path;
        Handle([&] { model_.SetFolder("dirInput", target); });
    });
    connect(files, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!refreshing_ && row >= 0) Handle([&] { model_.SetListIndex("filInput", row); });
    });
    connect(sample, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!refreshing_ && row >= 0) Handle([&] { model_.SetListIndex("ShowSample", row); });
    });
    return g;
}

QWidget* MainWindowView::BuildOutputGroup() {
    QFrame* g = Group();
    auto* v = new QVBoxLayout(g);
    v->addWidget(Bind(new QLabel, "Label1"));
    v->addWidget(Bind(new QLineEdit, "CvOutputPath"));
    // The output side has a drive and folders but no file list; its handlers mirror those of the
    // input side, head rows included, and have to change together with them.
    auto* drive = Bind(new QComboBox, "drvOutput");
    auto* folders = Bind(new QListWidget, "dirOutput");
    v->addWidget(drive);
    v->addWidget(folders, 1);
    connect(drive, &QComboBox::activated, this, [this, drive](int) {
        if (!refreshing_) Handle([&] { model_.SetDrive("drvOutput", FromQt(drive->currentText())); });
    });
    connect(folders, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!refreshing_) model_["dirOutput"].listIndex = row >= kFolderHead ? row - kFolderHead : -1;
    });
    connect(folders, &QListWidget::itemActivated, this, [this, folders](QListWidgetItem* item) {
        const int row = folders->row(item);
        const Control& c = model_["dirOutput"];
        std::string target = row == 1             ? ParentFolder(c.path)
                             : row >= kFolderHead ? c.items[static_cast<size_t>(row - kFolderHead)]
                                                  : c.path;
        Handle([&] { model_.SetFolder("dirOutput", target); });
    });
    return g;
}

QWidget* MainWindowView::BuildCompanyGroup() {
    QFrame* g = Group();
    auto* grid = new QGridLayout(g);
    grid->addWidget(Bind(new QLabel, "labCoNum"), 0, 0);
    grid->addWidget(Bind(new QLineEdit, "CoNum"), 0, 1, 1, 2);
    grid->addWidget(Bind(new QLabel, "labLocNum"), 1, 0);
    grid->addWidget(Bind(new QLineEdit, "LocNum"), 1, 1);
    auto* look = new QHBoxLayout;
    look->addWidget(Bind(new QLabel, "lblLocLook"));
    look->addWidget(Bind(new QPushButton, "cmdLookup"));
    grid->addLayout(look, 1, 2);
    grid->addWidget(Bind(new QLabel, "labpdEndDate"), 2, 0);
    grid->addWidget(Bind(new QLineEdit, "pdEndDate"), 2, 1, 1, 2);
    return g;
}

QWidget* MainWindowView::BuildOptionsGroup() {
    QFrame* g = Group();
    auto* grid = new QGridLayout(g);
    grid->setVerticalSpacing(2);
    grid->addWidget(Bind(new QLabel, "lblOver"), 0, 0, 1, 2);
    const char* checks[] = {"chkDiv", "chkBr",  "chkDept", "chkPayRate", "chkTeam",
                            "chkJob", "chkSSN", "chkAll",  "chkXref",    "chkSupEE"};
    int i = 0;
    for (const char* name : checks) {
        // Two boxes to a line below the heading: chkJob, index 5, lands in row 3, column 1. The
        // ten boxes end at row 5, ahead of the label in row 7; more than twelve would run into it.
        grid->addWidget(Bind(new QCheckBox, name), 1 + i / 2, i % 2);
        ++i;
    }
    grid->addWidget(Bind(new QLabel, "Label3"), 7, 0, 1, 2);
    grid->addWidget(Bind(new QRadioButton, "optNewFormat"), 8, 0);
    grid->addWidget(Bind(new QRadioButton, "optOldFormat"), 8, 1);
    auto* wg = new QGridLayout;
    for (int n = 1; n <= 3; ++n) {
        const std::string k = std::to_string(n);
        wg->addWidget(Bind(new QLabel, "lblWG" + k), 0, n - 1);
        auto* combo = Bind(new QComboBox, "cmboWG" + k);
        const std::string name = "cmboWG" + k;
        // The name is captured by value, since the loop's strings are gone by the time the
        // operator chooses.
        connect(combo, &QComboBox::activated, this, [this, name](int index) {
            if (!refreshing_) Handle([&] { model_.SetListIndex(name, index); });
        });
        wg->addWidget(combo, 1, n - 1);
    }
    grid->addLayout(wg, 9, 0, 1, 2);
    return g;
}

QWidget* MainWindowView::BuildButtonsGroup() {
    QFrame* g = Group();
    auto* grid = new QGridLayout(g);
    grid->addWidget(Bind(new QPushButton, "cmdAssEcodes"), 0, 0);
    grid->addWidget(Bind(new QPushButton, "cmdKv8"), 0, 1);
    grid->addWidget(Bind(new QPushButton, "cmdTM"), 1, 0);
    auto* generate = Bind(new QPushButton, "cmdInterface");
    QFont bold = generate->font();
    bold.setBold(true);
    generate->setFont(bold);
    grid->addWidget(generate, 1, 1);
    auto* unavailable = Bind(new QLabel, "lblUnavailable");
    unavailable->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    grid->addWidget(unavailable, 2, 0, 1, 2);
    grid->addWidget(Bind(new QLabel, "lblStatus"), 3, 0);
    auto* logo = Bind(new QLabel, "QuendraLogo");
    logo->setPixmap(LogoPixmap());
    grid->addWidget(logo, 3, 1, Qt::AlignRight);
    return g;
}

QWidget* MainWindowView::BuildCategoryGroup() {
    QFrame* g = Group();
    auto* v = new QVBoxLayout(g);
    v->setSpacing(2);
    auto* head = new QHBoxLayout;
    head->addWidget(Bind(new QLabel, "lblEarnCode"));
    head->addStretch(1);
    for (auto [label, box] :
         {std::pair{"lblMinWage", "txtMinWage"}, std::pair{"lblMiscText", "txtMiscText"}}) {
        auto* cell = new QVBoxLayout;
        cell->setSpacing(0);
        cell->addWidget(Bind(new QLabel, label));
        auto* edit = Bind(new QLineEdit, box);
        edit->setFixedWidth(90);
        cell->addWidget(edit);
        head->addLayout(cell);
    }
    v->addLayout(head);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);
    const auto& rows = CategoryRowsInScreenOrder();
    for (size_t i = 0; i < rows.size(); ++i) {
        const CategoryRow& r = *rows[i];
        const int line = static_cast<int>(i / 14), col = static_cast<int>(i % 14);
        auto* ed = Bind(new QLineEdit, r.ed);
        ed->setFixedWidth(24);
        ed->setAlignment(Qt::AlignCenter);
        auto* code = Bind(new QLineEdit, r.code);
        code->setFixedWidth(58);
        auto* label = Bind(new QLabel, r.label);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        auto* boxes = new QHBoxLayout;
        boxes->setSpacing(1);
        boxes->addWidget(ed);
        boxes->addWidget(code, 1);
        grid->addLayout(boxes, line * 2, col);
        grid->addWidget(label, line * 2 + 1, col);
    }
    // Column 14 lies past the last one used, 13; it takes the spare width, so the categories stay
    // packed at the left.
    grid->setColumnStretch(14, 1);
    v->addLayout(grid);
    return g;
}

void MainWindowView::Refresh() {
    // A refresh started from within a refresh is dropped. The flag also silences the handlers,
    // because setting rows and selections below makes Qt emit signals they listen to.
    if (refreshing_) return;
    refreshing_ = true;
    setWindowTitle(zentio::ToQt(model_.caption));
    for (const auto& owned : model_.Controls()) {
        const Control& c = *owned;
        QWidget* w = WidgetOf(c.name);
        if (!w) continue;
        const QString tip = zentio::ToQt(c.tooltip);
        if (w->toolTip() != tip) w->setToolTip(tip);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // Setting a text on a QLabel removes its pixmap, so a picture control keeps what
            // BuildButtonsGroup gave it.
            if (c.kind != ControlKind::PictureBox && label->text() != zentio::ToQt(c.caption))
                label->setText(zentio::ToQt(c.caption));
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            ShowText(edit, zentio::ToQt(c.text));
        } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
            check->setText(zentio::ToQt(c.caption));
            // Three states are allowed only while the value is 2; otherwise the operator's clicks
            // would also step through the half-checked state.
            check->setTristate(c.value == 2);
            check->setCheckState(c.value == 0   ? Qt::Unchecked
                                 : c.value == 1 ? Qt::Checked
                                                : Qt::PartiallyChecked);
        } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            radio->setText(zentio::ToQt(c.caption));
            radio->setChecked(c.value != 0);
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            button->setText(zentio::ToQt(c.caption));
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            if (c.kind == ControlKind::FolderList) {
                // The first two rows are the ones kFolderHead counts, and the handlers subtract it
                // again. The subfolder rows show what WindowsFileName returns, while c.items keeps
                // the path that is opened.
                std::vector<QString> items = {zentio::ToQt(c.path), QStringLiteral("..")};
                for (const std::string& sub : c.items) items.push_back(zentio::ToQt(WindowsFileName(sub)));
                SyncItems(list, items);
                list->setCurrentRow(c.listIndex >= 0 ? c.listIndex + kFolderHead : 0);
            } else {
                SyncItems(list, ToQt(c.items));
                list->setCurrentRow(c.listIndex);
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (c.kind == ControlKind::DriveList) {
                std::vector<std::string> drives = model_.Drives();
                // The current path is added when the model's drives lack it, since setCurrentText
                // on a box that cannot be edited selects an existing entry and does nothing
                // without one.
                if (std::find(drives.begin(), drives.end(), c.path) == drives.end()) drives.push_back(c.path);
                SyncItems(combo, ToQt(drives));
                combo->setCurrentText(zentio::ToQt(c.path));
            } else {
                SyncItems(combo, ToQt(c.items));
                combo->setPlaceholderText(zentio::ToQt(c.text));
                combo->setCurrentIndex(c.listIndex);
            }
        }
        w->setVisible(c.visible);
    }
    // The sample panel covers the folder and file lists while it is open.
    const bool sampleOpen = model_["ShowSample"].visible;
    if (sampleOpen) {
        // This has to follow the loop, which has just set both lists to their own visible state;
        // once the panel closes, the next refresh brings that state back.
        widgets_["dirInput"]->setVisible(false);
        widgets_["filInput"]->setVisible(false);
    }
    refreshing_ = false;
    RefreshDialogs();
}

void MainWindowView::RefreshDialogs() {
    // Made at the first refresh, which the constructor runs, and kept. A completed refresh ends
    // here, so a dialog the model has shown or hidden during an action follows at once.
    if (!dialogViews_) dialogViews_ = std::make_unique<DialogViews>(this, model_.Dialogs());
    dialogViews_->Sync();
}

void MainWindowView::OpenEarningCodeEditor() {
    // The editor's own buttons only hide it, so it can be reused; Open loads the table anew for
    // the company and system chosen now.
    if (!ecodeEditor_) {
        ecodeEditor_ = new ECodeEditor(this, prompts_);
        ecodeEditor_->setObjectName(QStringLiteral("frmECode"));
    }
    ecodeEditor_->Open(model_.Text("CoNum"), model_.SelectedSystem());
}

bool MainWindowView::eventFilter(QObject* watched, QEvent* event) {
    // Bind installs this filter on the line boxes, so the watched object's name is the name of a
    // text control.
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Leaving the box for another control of this window runs its check; switching windows does not.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            const std::string name = watched->objectName().toStdString();
            // The check waits until Qt has finished moving the focus, because it may put up a
            // message box. The name travels by value, and the model is asked again, as the window
            // may have been unloaded in between.
            QTimer::singleShot(0, this, [this, name] {
                if (!model_.Unloaded()) Handle([&] { model_.LeaveBox(name); });
            });
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindowView::closeEvent(QCloseEvent* event) {
    // Closing the window by its close box unloads it as File > Exit does; the secondary windows close with
    // it.
    if (!model_.Unloaded()) {
        // Skipped when Handle closes the window after the model has been unloaded. The dialogs go
        // first, while the main model is still loaded.
        model_.Dialogs().UnloadECode();
        model_.Dialogs().UnloadKv8();
        model_.Dialogs().UnloadTMdept();
        model_.Unload();
    }
    // close() rather than hide(): the editor deletes itself on closing, and edits not saved are
    // dropped.
    if (ecodeEditor_) ecodeEditor_->close();
    model_.Dialogs().UnloadAbout();
    // Sync has to follow the unloading, so that it finds the models gone and closes their views.
    if (dialogViews_) dialogViews_->Sync();
    event->accept();
}

}  // namespace zentio
