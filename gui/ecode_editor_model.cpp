/*
 * Presents one company's earning codes to a Qt grid and takes the operator's edits back. The grid
 * reads through rowCount, data and headerData; an edit enters through setData, which checks it,
 * shows the reason for a refusal and otherwise writes the cell to the recordset of data_. No copy
 * of the table is kept here, so a change in the number of rows has to be announced to the grid:
 * AddRow and RemoveRows do so row by row, Save by a reset. The read-only flag stops setData,
 * AddRow and RemoveRows.
 */
#include "gui/ecode_editor_model.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cstdint>
#include <limits>

#include "main_window/company_number.h"
#include "platform/prompts/prompts.h"

namespace zentio {

QString FromAnsi(std::string_view bytes) {
    QStringDecoder decode("windows-1252");
    return decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// Converts the whole text first and looks for an error afterwards, so one character without a byte
// refuses the text instead of being replaced.
std::optional<std::string> ToAnsi(const QString& text) {
    QStringEncoder encode("windows-1252", QStringConverter::Flag::Stateless);
    const QByteArray bytes = encode(text);
    if (encode.hasError()) return std::nullopt;
    return bytes.toStdString();
}

ECodeTableModel::ECodeTableModel(ECodeData& data, bool aeSystem, Prompts& prompts, QObject* parent)
    : QAbstractTableModel(parent), data_(data), aeSystem_(aeSystem), prompts_(prompts) {}

int ECodeTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(data_.rsUsedECodes().RecordCount());
}

int ECodeTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kECodeFields.size());
}

QString ECodeTableModel::Caption(int column) const {
    return FromAnsi(ECodeColumnTitle(column, aeSystem_));
}

QVariant ECodeTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return FromAnsi(data_.rsUsedECodes()
                            .At(static_cast<size_t>(index.row()), static_cast<size_t>(index.column()))
                            .Text());
    if (role == Qt::TextAlignmentRole && index.column() >= kHrsPos)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

QVariant ECodeTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::TextAlignmentRole && orientation == Qt::Horizontal && section >= kHrsPos)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal) return Caption(section);
    return QString();  // the row headers only select rows
}

Qt::ItemFlags ECodeTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && !readOnly_) f |= Qt::ItemIsEditable;
    return f;
}

// Returning false leaves the recordset as it was; the new value is stored in one place, after
// either branch has passed its checks.
bool ECodeTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || readOnly_ || index.row() >= rowCount()) return false;
    const auto column = static_cast<size_t>(index.column());
    const QString typed = value.toString();
    Value stored;
    if (column == kHrsPos || column == kShift) {
        // The column number and the shift are whole numbers of the file's 32-bit fields. A column number
        // names a column of the system's record, counted from 1; the pay designations of "AE v1.0.28.616"
        // are the export's own numbers, and the shift is made 0 to 4 when the table is saved.
        const std::string caption = *ToAnsi(Caption(index.column()));
        const QString text = typed.trimmed();
        const bool columnNumber = column == kHrsPos && !aeSystem_;
        const int64_t least = columnNumber ? 1 : std::numeric_limits<int32_t>::min();
        const int64_t most = std::numeric_limits<int32_t>::max();
        const std::string range =
            "a whole number from " + std::to_string(least) + " to " + std::to_string(most);
        static const QRegularExpression kWhole(QStringLiteral("^[+-]?[0-9]+$"));
        if (!kWhole.match(text).hasMatch()) {
            prompts_.MsgBox(caption + " takes a whole number.", Buttons::Ok);
            return false;
        }
        bool ok = false;
        const qlonglong number = text.toLongLong(&ok);  // fails only past 64 bits
        const std::string shown = text.toStdString();
        // The lower test uses the 32-bit minimum, not the least allowed value, so that 0 or -5 as
        // a column number passes here and gets the more exact message below. -3000000000 stops
        // here as too small; for a number past 64 bits ok is false and the sign picks the word.
        if (!ok || number > most || number < std::numeric_limits<int32_t>::min()) {
            prompts_.MsgBox(shown + " is too " + (text.startsWith('-') ? "small" : "large") + " for " +
                                caption + ": it takes " + range + ".",
                            Buttons::Ok);
            return false;
        }
        if (number < least) {
            prompts_.MsgBox(shown + " names no column: " + caption + " takes " + range +
                                " (the number of a column, counted from 1).",
                            Buttons::Ok);
            return false;
        }
        // A double holds each 32-bit whole number exactly, so nothing is rounded.
        stored = Value(static_cast<double>(number));
    } else {
        const auto bytes = ToAnsi(typed);
        if (!bytes) {
            prompts_.MsgBox("The earning-code table can hold only characters of the Windows character set.",
                            Buttons::Ok);
            return false;
        }
        if (const auto refusal = RefuseECodeText(*bytes)) {
            prompts_.MsgBox(*refusal, Buttons::Ok);
            return false;
        }
        // A company the main window and the dialogs refuse keys no row either.
        if (column == kCompany) {
            if (const std::string problem = CompanyNumberProblem(*bytes); !problem.empty()) {
                prompts_.MsgBox(problem, Buttons::Ok);
                return false;
            }
        }
        stored = Value(*bytes);
    }
    // The store comes before the signal, because the grid answers dataChanged by reading the cell
    // again through data().
    data_.rsUsedECodes().SetAt(static_cast<size_t>(index.row()), column, stored);
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

std::optional<std::string> ECodeTableModel::Save() {
    // The reset brackets the save even when it fails: the grid then drops its selection and reads
    // its rows again.
    beginResetModel();
    auto failure = SaveECodes(data_);
    endResetModel();
    return failure;
}

int ECodeTableModel::AddRow() {
    if (readOnly_) return -1;
    // The row count before the insertion is the new row's index: with 3 rows the new one is row 3.
    // Qt needs that index announced before the recordset grows.
    const int row = rowCount();
    beginInsertRows({}, row, row);
    data_.AddRow();
    endInsertRows();
    return row;
}

void ECodeTableModel::RemoveRows(QList<int> rows) {
    if (readOnly_) return;
    // Highest row first: of rows 2 and 5, row 5 goes first and row 2 keeps its number. Sorting
    // also puts duplicates side by side, which std::unique needs to drop them, so a row listed
    // twice is deleted once.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const int row : rows) {
        // The count is read anew on each pass, since a deletion can shorten the table.
        if (row < 0 || row >= rowCount()) continue;
        beginRemoveRows({}, row, row);
        data_.DeleteViewRow(static_cast<size_t>(row));
        endRemoveRows();
    }
}

}  // namespace zentio
