#pragma once
// The grid's view of the earning-code table: a thin table model over the recordset of an ECodeData object,
// filtered to one company. Texts are Windows-1252 bytes in the table and Unicode on screen; the model
// converts at this boundary and refuses what the file cannot hold (a double quote, a line break, a
// character outside Windows-1252, a column number or shift that is no whole number).
#include <QAbstractTableModel>
#include <QString>

#include "conversion/ecode_data.h"

namespace zentio {

class Prompts;

class ECodeTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    // `aeSystem`: "AE v1.0.28.616" is chosen, and column 2 holds pay designations.
    ECodeTableModel(ECodeData& data, bool aeSystem, Prompts& prompts, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Stores an edit; shows the refusal and returns false for a value the file cannot hold.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // A new row for the company at the end; returns its row number.
    int AddRow();
    // Removes the given rows (any order).
    void RemoveRows(QList<int> rows);

    // Save Changes (SaveECodes); the view is refreshed, since saving sets the company filter again.
    std::optional<std::string> Save();

    // A table read only in part is shown, but not edited.
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool ReadOnly() const { return readOnly_; }

    ECodeData& Data() { return data_; }
    QString Caption(int column) const;

  private:
    ECodeData& data_;
    bool aeSystem_;
    Prompts& prompts_;
    bool readOnly_ = false;
};

// Windows-1252 bytes to screen text and back; nothing when the text holds a character that Windows-1252
// has not.
QString FromAnsi(std::string_view bytes);
std::optional<std::string> ToAnsi(const QString& text);

}  // namespace zentio
