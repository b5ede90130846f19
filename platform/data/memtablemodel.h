#pragma once

#include "platform/data/memtable.h"

#include <QAbstractTableModel>
#include <QLocale>
#include <QStringList>

#include <vector>

// Qt table model over a MemTable. Its columns are a list of field names bound by name at
// every reset (a name the table lacks gives an empty column); without bindings it shows
// the table's own columns. A load is one model reset: the table's DisableControls /
// EnableControls bracket becomes beginResetModel / endResetModel. Formats and field
// positions are cached at each reset: data() looks nothing up and parses no format; only
// number and date texts are built per call.
class MemTableModel : public QAbstractTableModel, public MemTableObserver
{
    Q_OBJECT
public:
    enum Role {
        RawValueRole = Qt::UserRole + 1, // the table's value (invalid QVariant for null)
        TableRowRole,                    // the row's index in the table
    };

    struct Binding
    {
        QString field;
        QString caption;         // header text; empty: the field name
        Qt::Alignment alignment; // empty: by field type (numbers right, others left)
        bool check = false;      // CheckStateRole: 1 / true ticked
    };

    explicit MemTableModel(QObject *parent = nullptr);
    ~MemTableModel() override;

    void SetTable(MemTable *table); // nullptr detaches
    MemTable *Table() const { return m_table; }
    void SetBindings(const QList<Binding> &bindings);
    void SetLocale(const QLocale &locale); // QLocale::system() unless set

    int TableColumn(int column) const; // -1 when unbound
    MemTable::FieldType FieldType(int column) const;
    QString FieldName(int column) const;
    // The text shown for a table cell, formatted as the view shows it.
    QString DisplayText(int tableRow, int column) const;
    // A number written as the column writes its values (a float column's display format).
    QString FormatLikeColumn(int column, double value) const;
    quint64 DataCalls() const { return m_dataCalls; } // data() and multiData() calls

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // All roles a delegate asks for in one call (one bounds check, one count).
    void multiData(const QModelIndex &index, QModelRoleDataSpan roleDataSpan) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void memTableAboutToReset() override;
    void memTableReset() override;
    void memTableCellChanged(int row, int column) override;

private:
    struct ColumnCache
    {
        QString name;
        QString caption;
        int tableColumn = -1;
        MemTable::FieldType type = MemTable::FieldType::Text;
        int decimals = -1; // float display format, -1 none
        QLocale numberLocale;
        Qt::Alignment alignment;
        bool check = false;
    };

    QVariant roleData(const QModelIndex &index, int role) const;
    void rebuildCache();
    void beginReset();
    void endReset();

    MemTable *m_table = nullptr;
    QList<Binding> m_bindings;
    QLocale m_locale = QLocale::system();
    QString m_dateFormat;
    QString m_dateTimeFormat;
    std::vector<ColumnCache> m_columns;
    int m_rows = 0;
    bool m_resetting = false;
    mutable quint64 m_dataCalls = 0;
};
