#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <vector>

class MemTableObserver;

// In-memory client table: typed columns, columnar storage and a current-row cursor.
// A value type: copies carry columns, rows and cursor, never observers.
class MemTable
{
public:
    enum class FieldType { Integer, LargeInt, Float, Text, Boolean, Date, DateTime, Blob };

    struct Field
    {
        QString name;
        FieldType type = FieldType::Text;
        int size = 0;          // text columns only
        QString displayFormat; // float columns only, e.g. "#,###,##0.00"
    };

    MemTable() = default;
    MemTable(const MemTable &other);
    MemTable &operator=(const MemTable &other);
    MemTable(MemTable &&other) noexcept;
    MemTable &operator=(MemTable &&other) noexcept;
    ~MemTable();

    // Shape
    bool IsOpen() const { return m_open; }
    void Close();          // drops columns and rows
    void EmptyDataSet();   // drops rows, keeps columns
    void SetFields(const QList<Field> &fields); // replaces columns, no rows, opens
    // Replaces columns and rows in one step, as a table result does.
    void Assign(const MemTable &source);
    void Assign(MemTable &&source);

    int FieldCount() const { return int(m_columns.size()); }
    const Field &FieldAt(int column) const { return m_columns[size_t(column)].field; }
    int FieldIndex(const QString &name) const; // -1 when missing, case-insensitive
    bool HasField(const QString &name) const { return FieldIndex(name) >= 0; }
    void SetDisplayFormat(int column, const QString &format);

    // Rows
    int RecordCount() const { return m_rowCount; }
    int AppendRow(); // a row of nulls; returns its index and makes it current
    void DeleteRow(int row);
    bool IsNull(int row, int column) const;
    QVariant Value(int row, int column) const; // invalid QVariant for null
    QVariant Value(int row, const QString &field) const;
    void SetValue(int row, int column, const QVariant &value); // invalid QVariant stores null
    // Fast typed reads for views; no conversion checks.
    qint64 IntAt(int row, int column) const;
    double FloatAt(int row, int column) const;
    const QString &TextAt(int row, int column) const;

    // Cursor
    int RecNo() const { return m_cursor; } // 0-based; == RecordCount() when past the end
    void First();
    void Next();
    void MoveTo(int row);
    bool Eof() const { return m_cursor >= m_rowCount; }
    bool Locate(const QString &field, const QVariant &value); // moves the cursor on success
    QVariant FieldByName(const QString &field) const;          // value in the current row
    void Edit();
    void SetFieldValue(const QString &field, const QVariant &value); // between Edit and Post
    void Post();

    // Observer notification bracket
    void DisableControls();
    void EnableControls();

    void AddObserver(MemTableObserver *observer);
    void RemoveObserver(MemTableObserver *observer);

private:
    struct Column
    {
        Field field;
        std::vector<qint64> ints;       // Integer, LargeInt, Boolean (0/1), Date (Julian day)
        std::vector<double> floats;     // Float
        std::vector<QString> texts;     // Text
        std::vector<QByteArray> blobs;  // Blob
        std::vector<QDateTime> stamps;  // DateTime
        std::vector<char> nulls;

        void resize(size_t rows);
        void erase(size_t row);
        void set(size_t row, const QVariant &value);
        QVariant get(size_t row) const;
    };

    void copyData(const MemTable &other);
    void moveData(MemTable &&other);
    void notifyReset();
    void notifyAboutToReset();
    void notifyCellChanged(int row, int column);

    std::vector<Column> m_columns;
    int m_rowCount = 0;
    int m_cursor = 0;
    bool m_open = false;
    bool m_editing = false;
    int m_disableCount = 0;
    std::vector<MemTableObserver *> m_observers;
};

// Receives the changes of a MemTable; used by the Qt model over it.
class MemTableObserver
{
public:
    virtual ~MemTableObserver() = default;
    virtual void memTableAboutToReset() = 0;
    virtual void memTableReset() = 0;
    virtual void memTableCellChanged(int row, int column) = 0;
};
