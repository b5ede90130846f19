/*
 * Presents a MemTable to Qt views as a flat table model. Every reset, whether from SetTable,
 * SetBindings, SetLocale or the table's observer calls, goes through beginReset and endReset.
 * endReset rebuilds m_columns with one ColumnCache per binding, or per field when there are none,
 * holding table position, type, caption, alignment, decimals and number locale. data, multiData
 * and roleData read only these caches and the table's typed accessors. Cell changes become
 * dataChanged on each model column bound to that table column.
 */
#include "platform/data/memtablemodel.h"

#include <cmath>

namespace {

// Decimals of a "#,###,##0.00" format; -1 for no format.
int formatDecimals(const QString &format)
{
    if (format.isEmpty())
        return -1;
    const qsizetype dot = format.indexOf(u'.');
    return dot < 0 ? 0 : int(format.size() - dot - 1);
}

bool isNumeric(MemTable::FieldType type)
{
    using T = MemTable::FieldType;
    return type == T::Integer || type == T::LargeInt || type == T::Float;
}

} // namespace

MemTableModel::MemTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    // This fills the date formats and builds the first column cache.
    SetLocale(QLocale::system());
}

MemTableModel::~MemTableModel()
{
    // Detaching stops the table from calling back into a destroyed model.
    if (m_table)
        m_table->RemoveObserver(this);
}

void MemTableModel::SetTable(MemTable *table)
{
    if (table == m_table)
        return;
    // The observer swap happens inside one reset, so views never pair the old table's rows with
    // the new table's columns.
    beginReset();
    if (m_table)
        m_table->RemoveObserver(this);
    m_table = table;
    if (m_table)
        m_table->AddObserver(this);
    endReset();
}

void MemTableModel::SetBindings(const QList<Binding> &bindings)
{
    beginReset();
    m_bindings = bindings;
    endReset();
}

void MemTableModel::SetLocale(const QLocale &locale)
{
    beginReset();
    m_locale = locale;
    // The short date patterns are read once here, and DisplayText only applies them.
    m_dateFormat = locale.dateFormat(QLocale::ShortFormat);
    m_dateTimeFormat = locale.dateTimeFormat(QLocale::ShortFormat);
    endReset();
}

int MemTableModel::TableColumn(int column) const
{
    // Out-of-range model columns give -1, just as names the table lacks do.
    return column >= 0 && size_t(column) < m_columns.size() ? m_columns[size_t(column)].tableColumn : -1;
}

MemTable::FieldType MemTableModel::FieldType(int column) const
{
    // at() throws std::out_of_range for a bad column, and FieldName does the same.
    return m_columns.at(size_t(column)).type;
}

QString MemTableModel::FieldName(int column) const
{
    return m_columns.at(size_t(column)).name;
}

// Built once per reset so that data() neither looks fields up nor parses formats.
void MemTableModel::rebuildCache()
{
    m_columns.clear();
    const bool hasTable = m_table && m_table->IsOpen();
    // With no table, or a closed one, the model shows zero rows.
    m_rows = hasTable ? m_table->RecordCount() : 0;
    auto make = [this, hasTable](const QString &name, int tableColumn) {
        ColumnCache c;
        c.name = name;
        c.tableColumn = tableColumn;
        c.numberLocale = m_locale;
        if (hasTable && tableColumn >= 0) {
            const MemTable::Field &f = m_table->FieldAt(tableColumn);
            c.type = f.type;
            if (f.type == MemTable::FieldType::Float) {
                // The format "#,###,##0.00" gives 2 decimals, while an empty format gives -1 and
                // the value is shown in shortest form.
                c.decimals = formatDecimals(f.displayFormat);
                // As FormatNumber does: ',' in the format asks for digit grouping.
                c.numberLocale.setNumberOptions(f.displayFormat.contains(u',') ? QLocale::DefaultNumberOptions
                                                                                : QLocale::OmitGroupSeparator);
            }
        }
        // Unbound columns keep type Text and so align left.
        c.alignment = (isNumeric(c.type) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        return c;
    };
    if (m_bindings.isEmpty()) {
        for (int i = 0; hasTable && i < m_table->FieldCount(); ++i) {
            m_columns.push_back(make(m_table->FieldAt(i).name, i));
            m_columns.back().caption = m_columns.back().name;
        }
        return;
    }
    for (const Binding &b : m_bindings) {
        // A name the table lacks gives tableColumn -1, which shows as an empty, unchecked cell.
        ColumnCache c = make(b.field, hasTable ? m_table->FieldIndex(b.field) : -1);
        c.caption = b.caption.isEmpty() ? b.field : b.caption;
        // An empty binding alignment keeps the type-based alignment set by make.
        if (b.alignment)
            c.alignment = b.alignment;
        c.check = b.check;
        m_columns.push_back(std::move(c));
    }
}

void MemTableModel::beginReset()
{
    // A second beginReset before endReset does not call beginResetModel again, so Qt's begin and
    // end calls stay paired.
    if (m_resetting)
        return;
    m_resetting = true;
    beginResetModel();
    // Until the reset ends the table may be refilled: a view asking meanwhile sees no rows.
    m_rows = 0;
}

void MemTableModel::endReset()
{
    // Only a reset that was begun rebuilds the cache and ends.
    if (!m_resetting)
        return;
    rebuildCache();
    m_resetting = false;
    endResetModel();
}

int MemTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int MemTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QString MemTableModel::DisplayText(int row, int column) const
{
    using T = MemTable::FieldType;
    const ColumnCache &c = m_columns[size_t(column)];
    // m_table is reached only for bound columns, and those exist only when a table was open at the
    // last reset.
    if (c.tableColumn < 0 || m_table->IsNull(row, c.tableColumn))
        return {};
    switch (c.type) {
    case T::Text:
        return m_table->TextAt(row, c.tableColumn);
    case T::Integer:
    case T::LargeInt:
        return QString::number(m_table->IntAt(row, c.tableColumn));
    case T::Float:
        if (c.decimals < 0)
            return c.numberLocale.toString(m_table->FloatAt(row, c.tableColumn), 'g',
                                           QLocale::FloatingPointShortest);
        return c.numberLocale.toString(m_table->FloatAt(row, c.tableColumn), 'f', c.decimals);
    case T::Boolean:
        return m_table->IntAt(row, c.tableColumn) ? QStringLiteral("Evet") : QStringLiteral("Hayır");
    case T::Date:
        // A Date cell holds a Julian day number, which is turned back into a QDate.
        return m_locale.toString(QDate::fromJulianDay(m_table->IntAt(row, c.tableColumn)), m_dateFormat);
    case T::DateTime: {
        // A stamp at midnight is a date: shown without the time, as the date columns are.
        const QDateTime stamp = m_table->Value(row, c.tableColumn).toDateTime();
        if (stamp.time() == QTime(0, 0))
            return m_locale.toString(stamp.date(), m_dateFormat);
        return m_locale.toString(stamp, m_dateTimeFormat);
    }
    case T::Blob:
        return {};
    }
    return {};
}

QString MemTableModel::FormatLikeColumn(int column, double value) const
{
    const ColumnCache &c = m_columns.at(size_t(column));
    if (c.type == MemTable::FieldType::Float) {
        if (c.decimals < 0)
            return c.numberLocale.toString(value, 'g', QLocale::FloatingPointShortest);
        return c.numberLocale.toString(value, 'f', c.decimals);
    }
    // Non-float columns round to the nearest integer with halves away from zero, so 2.5 gives "3"
    // and -2.5 gives "-3".
    return QString::number(qint64(std::llround(value)));
}

QVariant MemTableModel::data(const QModelIndex &index, int role) const
{
    ++m_dataCalls;
    // Rows at or past m_rows, which covers every row during a reset, give an invalid QVariant.
    if (!index.isValid() || index.row() >= m_rows || size_t(index.column()) >= m_columns.size())
        return {};
    return roleData(index, role);
}

void MemTableModel::multiData(const QModelIndex &index, QModelRoleDataSpan roleDataSpan) const
{
    ++m_dataCalls;
    // One call counts once however many roles it fills, and an invalid index gives invalid data
    // for every role.
    const bool valid = index.isValid() && index.row() < m_rows && size_t(index.column()) < m_columns.size();
    for (QModelRoleData &roleData : roleDataSpan)
        roleData.setData(valid ? this->roleData(index, roleData.role()) : QVariant());
}

QVariant MemTableModel::roleData(const QModelIndex &index, int role) const
{
    const ColumnCache &c = m_columns[size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return DisplayText(index.row(), index.column());
    case RawValueRole:
        return c.tableColumn < 0 ? QVariant() : m_table->Value(index.row(), c.tableColumn);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(c.alignment);
    case Qt::CheckStateRole: {
        if (!c.check)
            return {};
        // A null cell is unchecked, while 1, true or "1" tick it.
        const bool ticked = c.tableColumn >= 0 && !m_table->IsNull(index.row(), c.tableColumn)
                            && m_table->Value(index.row(), c.tableColumn).toInt() == 1;
        return ticked ? Qt::Checked : Qt::Unchecked;
    }
    case TableRowRole:
        return index.row();
    default:
        return {};
    }
}

QVariant MemTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section >= 0 && size_t(section) < m_columns.size() ? m_columns[size_t(section)].caption : QVariant();
}

Qt::ItemFlags MemTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Cells cannot be edited through the model.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void MemTableModel::memTableAboutToReset()
{
    beginReset();
}

void MemTableModel::memTableReset()
{
    endReset();
}

void MemTableModel::memTableCellChanged(int row, int column)
{
    // One table column may be bound to several model columns, and each of them gets its own
    // dataChanged.
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].tableColumn == column)
            emit dataChanged(index(row, int(i)), index(row, int(i)));
    }
}
