#include "gui/dialog_views.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/settings_dialogs.h"
#include "gui/main_window_text.h"
#include "main_window/dialog_host.h"
#include "main_window/form.h"

namespace zentio {
namespace {

// "&System Info..." keeps its access key on screen.
QString Caption(const std::string& caption) {
    return ToQt(caption);
}

// The small picture of the About window: the program's initial on its colour.
QPixmap IconPixmap() {
    QPixmap pm(40, 40);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(28, 74, 128));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(1, 1, 38, 38), 7, 7);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setBold(true);
    font.setPointSize(18);
    p.setFont(font);
    p.drawText(QRectF(0, 0, 40, 40), Qt::AlignCenter, QStringLiteral("Z"));
    return pm;
}

}  // namespace

FormDialogView::FormDialogView(Form& model, QWidget* parent) : QDialog(parent), model_(&model) {
    setObjectName(ToQt(model.Name()));
    setModal(false);
}

template <class F>
void FormDialogView::Handle(F&& action) {
    if (refreshing_ || !model_) return;
    action();
    Refresh();
}

QWidget* FormDialogView::Label(const std::string& control, bool bold, bool italic) {
    auto* l = new QLabel(this);
    l->setObjectName(ToQt(control));
    QFont f = l->font();
    f.setBold(bold);
    f.setItalic(italic);
    l->setFont(f);
    widgets_[control] = l;
    return l;
}

QWidget* FormDialogView::Frame(const std::string& control, const std::string& first,
                               const std::string& second) {
    auto* g = new QGroupBox(this);
    g->setObjectName(ToQt(control));
    auto* v = new QVBoxLayout(g);
    for (const std::string& name : {first, second}) {
        auto* r = new QRadioButton(g);
        r->setObjectName(ToQt(name));
        connect(r, &QRadioButton::clicked, this, [this, name](bool on) {
            if (on) Handle([&] { model_->SetValue(name, 1); });
        });
        widgets_[name] = r;
        v->addWidget(r);
    }
    widgets_[control] = g;
    return g;
}

QWidget* FormDialogView::Box(const std::string& control) {
    auto* e = new QLineEdit(this);
    e->setObjectName(ToQt(control));
    e->setAlignment(Qt::AlignCenter);
    e->setFixedWidth(48);
    // The box takes whatever is typed or pasted; the model decides what it holds (Form::Enter), and the
    // refresh after it shows the box's text again where it refused one.
    connect(e, &QLineEdit::textEdited, this,
            [this, control](const QString& text) { Handle([&] { model_->Enter(control, FromQt(text)); }); });
    widgets_[control] = e;
    return e;
}

QWidget* FormDialogView::Button(const std::string& control) {
    auto* b = new QPushButton(this);
    b->setObjectName(ToQt(control));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, control] { Handle([&] { model_->Click(control); }); });
    widgets_[control] = b;
    return b;
}

QWidget* FormDialogView::List(const std::string& control) {
    auto* l = new QListWidget(this);
    l->setObjectName(ToQt(control));
    l->setFixedHeight(64);
    connect(l, &QListWidget::currentRowChanged, this,
            [this, control](int row) { Handle([&] { model_->SetListIndex(control, row); }); });
    connect(l, &QListWidget::itemDoubleClicked, this,
            [this, control] { Handle([&] { model_->Raise(control + "_DblClick"); }); });
    widgets_[control] = l;
    return l;
}

void FormDialogView::Refresh() {
    if (!model_) return;
    refreshing_ = true;
    setWindowTitle(ToQt(model_->caption));
    for (auto& [name, w] : widgets_) {
        if (!model_->Has(name)) continue;
        const Control& c = (*model_)[name];
        w->setVisible(c.visible);
        w->setEnabled(c.enabled);
        w->setToolTip(ToQt(c.tooltip));
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (c.kind != ControlKind::PictureBox) l->setText(Caption(c.caption));
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            g->setTitle(Caption(c.caption));
        } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
            r->setText(Caption(c.caption));
            r->setChecked(c.value != 0);
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            b->setText(Caption(c.caption));
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            ShowText(e, ToQt(c.text));
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            QStringList items;
            for (const std::string& item : c.items) items << ToQt(item);
            QStringList shown;
            for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
            if (shown != items) {
                list->clear();
                list->addItems(items);
            }
            list->setCurrentRow(c.listIndex);
            if (c.listIndex < 0) list->clearSelection();
        }
    }
    refreshing_ = false;
    if (!model_->visible && isVisible()) hide();
}

void FormDialogView::closeEvent(QCloseEvent* event) {
    // The close box hides a settings dialog as Cancel would not: its edits stay, as on any hidden dialog. The
    // About window is unloaded by its OK button's handler.
    if (model_) {
        if (model_->Has("cmdOK")) {
            model_->Click("cmdOK");
        } else {
            model_->visible = false;
        }
    }
    event->accept();
}

void FormDialogView::reject() {
    close();
}

TMdeptView::TMdeptView(Form& model, QWidget* parent) : FormDialogView(model, parent) {
    auto* v = new QVBoxLayout(this);
    v->addWidget(Label("lblTitle", true), 0, Qt::AlignHCenter);
    auto* frames = new QHBoxLayout;
    frames->addWidget(Frame("empnoframe", "rdoEmp", "rdoBadge"));
    frames->addWidget(Frame("PayRateFrame", "rdoPRyes", "rdoPRno"));
    frames->addWidget(Frame("DeptFrame", "rdoDeptYes", "rdoDeptNo"));
    v->addLayout(frames);
    v->addWidget(Label("Label7", true, true), 0, Qt::AlignHCenter);
    auto* grid = new QGridLayout;
    grid->addWidget(Label("lblLen1"), 1, 0);
    grid->addWidget(Label("lblLen0"), 2, 0);
    const char* heads[] = {"lblDiv", "lblBr", "lblDept", "lblTeam"};
    const char* lengths[] = {"DivLen", "BrLen", "DeptLen", "TeamLen"};
    const char* flags[] = {"DivInc", "BrInc", "DeptInc", "TeamInc"};
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(Label(heads[i]), 0, i + 1, Qt::AlignHCenter);
        grid->addWidget(Box(lengths[i]), 1, i + 1, Qt::AlignHCenter);
        grid->addWidget(Box(flags[i]), 2, i + 1, Qt::AlignHCenter);
    }
    v->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button("cmdCancel"));
    buttons->addStretch();
    buttons->addWidget(Button("cmdClose"));
    v->addLayout(buttons);
    Refresh();
}

Kv8View::Kv8View(Form& model, QWidget* parent) : FormDialogView(model, parent) {
    auto* v = new QVBoxLayout(this);
    v->addWidget(Label("lblTitle", true), 0, Qt::AlignHCenter);
    auto* frames = new QHBoxLayout;
    frames->addWidget(Frame("empnoframe", "rdoEmp", "rdoBadge"));
    frames->addWidget(Frame("PayRateFrame", "rdoPRyes", "rdoPRno"));
    frames->addWidget(Frame("Frame1", "rdoDeptYes", "rdoDeptNo"));
    v->addLayout(frames);
    v->addWidget(Label("Label7", true, true), 0, Qt::AlignHCenter);
    auto* grid = new QGridLayout;
    for (int n = 1; n <= 6; ++n) {
        const int row = (n - 1) / 3, col = ((n - 1) % 3) * 2;
        grid->addWidget(Label("Label" + std::to_string(n), true), row, col, Qt::AlignRight | Qt::AlignTop);
        grid->addWidget(List("List" + std::to_string(n)), row, col + 1);
    }
    v->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button("cmdCancel"));
    buttons->addStretch();
    buttons->addWidget(Button("cmdClose"));
    v->addLayout(buttons);
    Refresh();
}

AboutView::AboutView(Form& model, QWidget* parent) : FormDialogView(model, parent) {
    auto* v = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* icon = Label("picIcon");
    static_cast<QLabel*>(icon)->setPixmap(IconPixmap());
    top->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    QWidget* title = Label("lblTitle", true);
    QFont f = title->font();
    f.setPointSize(f.pointSize() + 4);
    title->setFont(f);
    texts->addWidget(title);
    texts->addWidget(Label("lblVersion"));
    texts->addWidget(Label("lblDescription"));
    top->addLayout(texts, 1);
    v->addLayout(top);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    v->addWidget(line);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button("cmdOK"));
    buttons->addWidget(Button("cmdSysInfo"));
    v->addLayout(buttons);
    Refresh();
}

DialogViews::DialogViews(QWidget* parent, DialogHost& host) : QObject(parent), parent_(parent), host_(host) {
    if (auto* dialogs = dynamic_cast<SettingsDialogs*>(&host_)) {
        dialogs->changed = [this] { Sync(); };
        hooked_ = true;
    }
}

DialogViews::~DialogViews() {
    if (hooked_)
        if (auto* dialogs = dynamic_cast<SettingsDialogs*>(&host_)) dialogs->changed = nullptr;
    for (auto& [name, view] : views_)
        if (view) view->Detach();
}

void DialogViews::Sync() {
    for (const char* name : {"frmTMdept", "frmKv8", "frmAbout"}) {
        Form* model = host_.Find(name);
        QPointer<FormDialogView>& view = views_[name];
        if (view && view->Model() != model) {
            // The model was unloaded (or loaded afresh): its old view goes, never touching it again.
            view->Detach();
            view->hide();
            view->deleteLater();
            view = nullptr;
        }
        if (!model) continue;
        if (model->visible && !view) {
            const std::string n = name;
            if (n == "frmTMdept") {
                view = new TMdeptView(*model, parent_);
            } else if (n == "frmKv8") {
                view = new Kv8View(*model, parent_);
            } else {
                view = new AboutView(*model, parent_);
            }
        }
        if (!view) continue;
        view->Refresh();
        if (model->visible && !view->isVisible()) {
            view->show();
            view->raise();
            view->activateWindow();
        }
    }
}

FormDialogView* DialogViews::View(const std::string& formName) const {
    auto it = views_.find(formName);
    return it == views_.end() ? nullptr : it->second.data();
}

}  // namespace zentio
