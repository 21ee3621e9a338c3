#include "gui/ecode_editor.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <set>
#include <vector>

#include "conversion/ecode_data.h"
#include "gui/ecode_editor_model.h"
#include "main_window/company_number.h"
#include "main_window/form.h"
#include "platform/prompts/prompts.h"

namespace zentio {

namespace {

constexpr std::string_view kAeSystem = "AE v1.0.28.616";

std::string SelectedEntry(const Control& list) {
    if (list.listIndex < 0 || static_cast<size_t>(list.listIndex) >= list.items.size()) return {};
    return list.items[static_cast<size_t>(list.listIndex)];
}

}  // namespace

ECodeEditor::ECodeEditor(QWidget* parent, Prompts& prompts) : QWidget(parent, Qt::Window), prompts_(prompts) {
    setObjectName("frmECode");
    setWindowTitle("Assign Time Categories to Earning Codes");
    // The close box unloads the window without saving; the next press of the button creates it again.
    setAttribute(Qt::WA_DeleteOnClose);

    gridCaption_ = new QLabel("Map Time Clock categories to Earning/Deduction Codes", this);
    gridCaption_->setObjectName("ECodeGridCaption");
    gridCaption_->setAlignment(Qt::AlignCenter);

    grid_ = new QTableView(this);
    grid_->setObjectName("ECodeGrid");
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    grid_->installEventFilter(this);
    connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu menu(this);
        QAction* add = menu.addAction("Add Row");
        QAction* remove = menu.addAction("Delete Row");
        const bool editable = model_ && !model_->ReadOnly();
        add->setEnabled(editable);
        remove->setEnabled(editable && grid_->selectionModel() && grid_->selectionModel()->hasSelection());
        QAction* chosen = menu.exec(grid_->viewport()->mapToGlobal(pos));
        if (chosen == add) AddRow();
        if (chosen == remove) DeleteSelectedRows();
    });

    auto* save = new QPushButton("Save Changes", this);
    save->setObjectName("cmdCloseForm");
    connect(save, &QPushButton::clicked, this, &ECodeEditor::cmdCloseForm_Click);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cndCancel");
    connect(cancel, &QPushButton::clicked, this, &ECodeEditor::cndCancel_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gridCaption_);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);
    resize(560, 360);
}

ECodeEditor::~ECodeEditor() {
    Unbind();
}

void ECodeEditor::Unbind() {
    grid_->setModel(nullptr);
    delete model_;
    model_ = nullptr;
    editECodes_.reset();
}

void ECodeEditor::Open(const std::string& coNum, const std::string& system) {
    Unbind();
    // The company keys every row the editor adds: one the file cannot hold never reaches it.
    if (const std::string problem = CompanyNumberProblem(coNum); !problem.empty()) {
        hide();
        prompts_.MsgBox("Earning codes cannot be assigned to the company number " + coNum + ".\r" + problem,
                        Buttons::Ok);
        return;
    }
    try {
        editECodes_ = std::make_unique<ECodeData>(coNum, system);
    } catch (const std::exception& e) {
        // Without a table there is nothing to edit; the reason names the file.
        prompts_.MsgBox("Please assign Earning Codes for company " + coNum + "\r" + e.what(), Buttons::Ok);
        return;
    }
    model_ = new ECodeTableModel(*editECodes_, system == kAeSystem, prompts_, this);
    // A table read only in part is shown for reference, but saving it would drop the rows after the damaged
    // line: the grid stays read-only and Save Changes refuses.
    model_->SetReadOnly(!editECodes_->FullyLoaded());
    grid_->setModel(model_);
    show();
    raise();
    activateWindow();
    LayOutColumns(system);
    grid_->setVisible(true);
    if (const auto& error = editECodes_->LoadError())
        prompts_.MsgBox(ECodeLoadMessage(*error, false), Buttons::Ok);
}

void ECodeEditor::LayOutColumns(const std::string& system) {
    // The designed widths, in twips (1440 to the inch), are the least a column gets; a column whose heading
    // or values need more gets what they need, so no heading ("Time Category#", "Earn Code") is cut.
    const auto px = [this](int twips) { return (twips * logicalDpiX() + 720) / 1440; };
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    std::vector<int> design(static_cast<size_t>(model_->columnCount()), 900);
    design[kHrsPos] = system == kAeSystem ? 900 : 790;
    design[kDorE] = design[kHoursOrAmount] = design[kShift] = 600;
    for (int c = 0; c < model_->columnCount(); ++c) {
        grid_->setColumnHidden(c, c == kPackage);
        grid_->resizeColumnToContents(c);
        grid_->setColumnWidth(c, std::max(grid_->columnWidth(c), px(design[static_cast<size_t>(c)])));
    }
    FitWidthToColumns();
}

void ECodeEditor::FitWidthToColumns() {
    // The grid scrolls only up and down: the window opens wide enough for every column (a window the
    // operator made wider stays as wide).
    int columns = grid_->verticalHeader()->isHidden() ? 0 : grid_->verticalHeader()->sizeHint().width();
    for (int c = 0; c < model_->columnCount(); ++c)
        if (!grid_->isColumnHidden(c)) columns += grid_->columnWidth(c);
    const int scrollBar = grid_->verticalScrollBar()->sizeHint().width();
    const int needed = columns + scrollBar + 2 * grid_->frameWidth() + (width() - grid_->width());
    if (width() < needed) resize(needed, height());
}

void ECodeEditor::AddRow() {
    if (!model_) return;
    const int row = model_->AddRow();
    if (row < 0) return;
    const QModelIndex index = model_->index(row, kHrsPos);
    grid_->setCurrentIndex(index);
    grid_->scrollTo(index);
}

void ECodeEditor::DeleteSelectedRows() {
    if (!model_ || !grid_->selectionModel()) return;
    std::set<int> rows;
    for (const QModelIndex& index : grid_->selectionModel()->selectedIndexes()) rows.insert(index.row());
    model_->RemoveRows(QList<int>(rows.begin(), rows.end()));
}

bool ECodeEditor::eventFilter(QObject* watched, QEvent* event) {
    // Keys typed into an open cell editor go to that editor, not to the grid.
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Insert) {
            AddRow();
            return true;
        }
        // Delete removes whole rows only, selected by their row headers.
        if (key->key() == Qt::Key_Delete && grid_->selectionModel() &&
            !grid_->selectionModel()->selectedRows().isEmpty()) {
            std::set<int> rows;
            for (const QModelIndex& index : grid_->selectionModel()->selectedRows()) rows.insert(index.row());
            model_->RemoveRows(QList<int>(rows.begin(), rows.end()));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ECodeEditor::cmdCloseForm_Click() {
    if (!editECodes_) {
        hide();
        return;
    }
    // An edit still open in a cell belongs to what is saved: taking the focus from the cell's editor
    // commits it (or shows why the value was refused).
    if (QWidget* focus = QApplication::focusWidget(); focus && focus != grid_ && grid_->isAncestorOf(focus))
        grid_->setFocus();
    if (const auto failure = model_->Save()) {
        // Nothing was written: the window stays open with the operator's edits.
        prompts_.MsgBox(*failure, Buttons::Ok);
        return;
    }
    grid_->setVisible(false);
    Unbind();
    hide();
}

void ECodeEditor::cndCancel_Click() {
    hide();
}

ECodeEditor* OpenEarningCodeEditor(QWidget* parent, const Form& window, Prompts& prompts) {
    auto* editor = parent ? parent->findChild<ECodeEditor*>("frmECode", Qt::FindDirectChildrenOnly) : nullptr;
    if (!editor) editor = new ECodeEditor(parent, prompts);
    editor->Open(window.Text("CoNum"), SelectedEntry(window["PickTC"]));
    return editor;
}

}  // namespace zentio
