/*
 * Holds a typed, column-wise in-memory table with a row cursor and reports its changes to
 * observers. Each Column keeps its field and parallel vectors, of which only the one for its type
 * and nulls hold one entry per row. Shape and row changes are bracketed by notifyAboutToReset and
 * notifyReset, and cell writes send notifyCellChanged. DisableControls and EnableControls silence
 * all of these while their nested count is above zero. Copies and moves carry data and cursor, not
 * observers.
 */
#include "platform/data/memtable.h"

#include <algorithm>
#include <stdexcept>

namespace {

bool usesInts(MemTable::FieldType type)
{
    using T = MemTable::FieldType;
    return type == T::Integer || type == T::LargeInt || type == T::Boolean || type == T::Date;
}

} // namespace

void MemTable::Column::resize(size_t rows)
{
    using T = FieldType;
    // Only the vector for this field's type is sized, and the other four stay empty.
    if (usesInts(field.type))
        ints.resize(rows, 0);
    else if (field.type == T::Float)
        floats.resize(rows, 0.0);
    else if (field.type == T::Text)
        texts.resize(rows);
    else if (field.type == T::Blob)
        blobs.resize(rows);
    else
        stamps.resize(rows);
    // Rows added by growing start null: their nulls entry is 1 and their value is 0, empty or
    // invalid.
    nulls.resize(rows, 1);
}

void MemTable::Column::erase(size_t row)
{
    // The size guard skips the empty vectors of the other types, which hold no entry for the row.
    auto cut = [row](auto &v) {
        if (row < v.size())
            v.erase(v.begin() + std::ptrdiff_t(row));
    };
    cut(ints);
    cut(floats);
    cut(texts);
    cut(blobs);
    cut(stamps);
    cut(nulls);
}

void MemTable::Column::set(size_t row, const QVariant &value)
{
    using T = FieldType;
    // A null write also resets the stored value, so IntAt, FloatAt and TextAt read 0 or empty
    // rather than the old value.
    if (!value.isValid() || value.isNull()) {
        nulls[row] = 1;
        switch (field.type) {
        case T::Text: texts[row].clear(); break;
        case T::Blob: blobs[row].clear(); break;
        case T::Float: floats[row] = 0; break;
        case T::DateTime: stamps[row] = QDateTime(); break;
        default: ints[row] = 0; break;
        }
        return;
    }
    nulls[row] = 0;
    switch (field.type) {
    case T::Integer: ints[row] = value.toInt(); break;
    case T::LargeInt: ints[row] = value.toLongLong(); break;
    case T::Boolean: ints[row] = value.toBool() ? 1 : 0; break;
    // Dates are stored as Julian day numbers, and get turns them back.
    case T::Date: ints[row] = value.toDate().toJulianDay(); break;
    case T::Float: floats[row] = value.toDouble(); break;
    case T::Text: texts[row] = value.toString(); break;
    case T::Blob: blobs[row] = value.toByteArray(); break;
    case T::DateTime: stamps[row] = value.toDateTime(); break;
    }
}

QVariant MemTable::Column::get(size_t row) const
{
    using T = FieldType;
    // A null cell gives an invalid QVariant whatever its value vector holds.
    if (nulls[row])
        return {};
    switch (field.type) {
    case T::Integer: return int(ints[row]);
    case T::LargeInt: return qlonglong(ints[row]);
    case T::Boolean: return ints[row] != 0;
    case T::Date: return QDate::fromJulianDay(ints[row]);
    case T::Float: return floats[row];
    case T::Text: return texts[row];
    case T::Blob: return blobs[row];
    case T::DateTime: return stamps[row];
    }
    return {};
}

MemTable::MemTable(const MemTable &other) { copyData(other); }

MemTable &MemTable::operator=(const MemTable &other)
{
    if (this != &other) {
        // Only this table's observers hear of the change, and those registered on other stay
        // there.
        notifyAboutToReset();
        copyData(other);
        notifyReset();
    }
    return *this;
}

MemTable::MemTable(MemTable &&other) noexcept { moveData(std::move(other)); }

MemTable &MemTable::operator=(MemTable &&other) noexcept
{
    if (this != &other) {
        notifyAboutToReset();
        moveData(std::move(other));
        notifyReset();
    }
    return *this;
}

// The loops skip the m_disableCount check, so observers drop their view of the data before the
// columns are cleared.
MemTable::~MemTable()
{
    // Observers outlive no table: tell them the data is gone.
    for (auto *o : m_observers)
        o->memTableAboutToReset();
    m_columns.clear();
    m_rowCount = 0;
    m_open = false;
    for (auto *o : m_observers)
        o->memTableReset();
}

void MemTable::copyData(const MemTable &other)
{
    m_columns = other.m_columns;
    m_rowCount = other.m_rowCount;
    m_cursor = other.m_cursor;
    m_open = other.m_open;
    m_editing = false;
}

void MemTable::moveData(MemTable &&other)
{
    // The moved-from table ends closed with no columns or rows, but it keeps its own observers.
    m_columns = std::move(other.m_columns);
    m_rowCount = other.m_rowCount;
    m_cursor = other.m_cursor;
    m_open = other.m_open;
    m_editing = false;
    other.m_columns.clear();
    other.m_rowCount = 0;
    other.m_cursor = 0;
    other.m_open = false;
}

void MemTable::Close()
{
    notifyAboutToReset();
    m_columns.clear();
    m_rowCount = 0;
    m_cursor = 0;
    m_open = false;
    m_editing = false;
    notifyReset();
}

void MemTable::EmptyDataSet()
{
    notifyAboutToReset();
    for (auto &c : m_columns)
        c.resize(0);
    m_rowCount = 0;
    m_cursor = 0;
    m_editing = false;
    notifyReset();
}

void MemTable::SetFields(const QList<Field> &fields)
{
    notifyAboutToReset();
    m_columns.clear();
    m_columns.reserve(size_t(fields.size()));
    for (const Field &f : fields) {
        Column c;
        c.field = f;
        m_columns.push_back(std::move(c));
    }
    m_rowCount = 0;
    m_cursor = 0;
    // The table opens even when fields is empty.
    m_open = true;
    m_editing = false;
    notifyReset();
}

void MemTable::Assign(const MemTable &source)
{
    if (this == &source)
        return;
    notifyAboutToReset();
    copyData(source);
    // Unlike copy assignment, Assign puts the cursor on the first row.
    m_cursor = 0;
    notifyReset();
}

void MemTable::Assign(MemTable &&source)
{
    if (this == &source)
        return;
    notifyAboutToReset();
    moveData(std::move(source));
    m_cursor = 0;
    notifyReset();
}

// This is a linear, case-insensitive search, and with duplicate names the first column wins.
int MemTable::FieldIndex(const QString &name) const
{
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].field.name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

void MemTable::SetDisplayFormat(int column, const QString &format)
{
    // at() throws std::out_of_range before any notification, and the reset pair that follows lets
    // a model rebuild its cached decimals.
    m_columns.at(size_t(column)).field.displayFormat = format;
    notifyAboutToReset();
    notifyReset();
}

int MemTable::AppendRow()
{
    if (!m_open)
        throw std::logic_error("MemTable: append to a closed table");
    notifyAboutToReset();
    // Every column grows by one null cell, so the new row is all nulls.
    ++m_rowCount;
    for (auto &c : m_columns)
        c.resize(size_t(m_rowCount));
    m_cursor = m_rowCount - 1;
    notifyReset();
    return m_cursor;
}

void MemTable::DeleteRow(int row)
{
    if (row < 0 || row >= m_rowCount)
        return;
    notifyAboutToReset();
    for (auto &c : m_columns)
        c.erase(size_t(row));
    --m_rowCount;
    // Keeps the cursor at most one past the last row: with 5 rows and the cursor on 4, deleting
    // any row leaves 4 rows and the cursor at 4, which is Eof.
    m_cursor = std::min(m_cursor, m_rowCount);
    notifyReset();
}

bool MemTable::IsNull(int row, int column) const
{
    return m_columns.at(size_t(column)).nulls.at(size_t(row)) != 0;
}

QVariant MemTable::Value(int row, int column) const
{
    // Out-of-range cells, including a missing field name that gives index -1, return an invalid
    // QVariant instead of throwing, as SetValue does.
    if (row < 0 || row >= m_rowCount || column < 0 || column >= FieldCount())
        return {};
    return m_columns[size_t(column)].get(size_t(row));
}

QVariant MemTable::Value(int row, const QString &field) const
{
    return Value(row, FieldIndex(field));
}

void MemTable::SetValue(int row, int column, const QVariant &value)
{
    if (row < 0 || row >= m_rowCount || column < 0 || column >= FieldCount())
        throw std::out_of_range("MemTable: cell out of range");
    m_columns[size_t(column)].set(size_t(row), value);
    notifyCellChanged(row, column);
}

// These do no range or type check, so callers must pass an in-range cell whose type uses the
// vector read.
qint64 MemTable::IntAt(int row, int column) const { return m_columns[size_t(column)].ints[size_t(row)]; }

double MemTable::FloatAt(int row, int column) const { return m_columns[size_t(column)].floats[size_t(row)]; }

const QString &MemTable::TextAt(int row, int column) const { return m_columns[size_t(column)].texts[size_t(row)]; }

void MemTable::First() { m_cursor = 0; }

void MemTable::Next()
{
    // Next stops at RecordCount, so Eof stays true however often it is called.
    if (m_cursor < m_rowCount)
        ++m_cursor;
}

// The row is clamped to [0, RecordCount], so MoveTo(10) on 3 rows gives 3, which is past the end.
void MemTable::MoveTo(int row) { m_cursor = std::clamp(row, 0, m_rowCount); }

bool MemTable::Locate(const QString &field, const QVariant &value)
{
    const int column = FieldIndex(field);
    if (column < 0)
        return false;
    const Column &c = m_columns[size_t(column)];
    for (int row = 0; row < m_rowCount; ++row) {
        if (c.nulls[size_t(row)])
            continue;
        const QVariant cell = c.get(size_t(row));
        // Falls back to comparing text, so 5 and "5" match, and the first matching non-null row
        // becomes current.
        if (cell == value || cell.toString() == value.toString()) {
            m_cursor = row;
            return true;
        }
    }
    return false;
}

QVariant MemTable::FieldByName(const QString &field) const { return Value(m_cursor, field); }

void MemTable::Edit()
{
    // Edit needs a current row, so an empty table or a cursor at Eof throws.
    if (Eof())
        throw std::logic_error("MemTable: no current row to edit");
    m_editing = true;
}

void MemTable::SetFieldValue(const QString &field, const QVariant &value)
{
    if (!m_editing)
        throw std::logic_error("MemTable: field written outside Edit/Post");
    const int column = FieldIndex(field);
    if (column < 0)
        throw std::invalid_argument(("MemTable: no field " + field).toStdString());
    // The value is stored and reported at once, and Post only ends the editing state.
    SetValue(m_cursor, column, value);
}

void MemTable::Post() { m_editing = false; }

void MemTable::DisableControls()
{
    // Nested calls are counted, and only the first sends memTableAboutToReset; notifications are
    // then dropped until the count returns to zero.
    if (m_disableCount++ == 0) {
        for (auto *o : m_observers)
            o->memTableAboutToReset();
    }
}

void MemTable::EnableControls()
{
    if (m_disableCount == 0)
        return;
    // The last EnableControls sends a single memTableReset, closing the bracket the first
    // DisableControls opened, and an unmatched call is ignored.
    if (--m_disableCount == 0) {
        for (auto *o : m_observers)
            o->memTableReset();
    }
}

void MemTable::AddObserver(MemTableObserver *observer)
{
    if (std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void MemTable::RemoveObserver(MemTableObserver *observer)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

void MemTable::notifyAboutToReset()
{
    if (m_disableCount > 0)
        return;
    for (auto *o : m_observers)
        o->memTableAboutToReset();
}

void MemTable::notifyReset()
{
    if (m_disableCount > 0)
        return;
    for (auto *o : m_observers)
        o->memTableReset();
}

void MemTable::notifyCellChanged(int row, int column)
{
    if (m_disableCount > 0)
        return;
    for (auto *o : m_observers)
        o->memTableCellChanged(row, column);
}
