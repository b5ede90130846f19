#pragma once

#include "platform/data/memtable.h"

#include <QVariant>

#include <cmath>
#include <initializer_list>

// Builds a result table column by column, then row by row in the same order.
class TableBuilder
{
public:
    TableBuilder &Integer(const QString &name) { return Add(name, MemTable::FieldType::Integer, 0); }
    TableBuilder &Float(const QString &name) { return Add(name, MemTable::FieldType::Float, 0); }
    TableBuilder &Text(const QString &name, int size) { return Add(name, MemTable::FieldType::Text, size); }
    TableBuilder &Date(const QString &name) { return Add(name, MemTable::FieldType::Date, 0); }
    TableBuilder &DateTime(const QString &name) { return Add(name, MemTable::FieldType::DateTime, 0); }

    MemTable Build() const
    {
        MemTable table;
        table.SetFields(m_fields);
        return table;
    }

private:
    TableBuilder &Add(const QString &name, MemTable::FieldType type, int size)
    {
        m_fields.append({name, type, size, {}});
        return *this;
    }
    QList<MemTable::Field> m_fields;
};

// A number without a form on the wire (an infinity, NaN) becomes an empty cell, so that one
// bad stored row never makes a whole result unreadable.
inline void AppendValues(MemTable &table, std::initializer_list<QVariant> values)
{
    const int row = table.AppendRow();
    int column = 0;
    for (const QVariant &value : values) {
        const bool unwritable = value.typeId() == QMetaType::Double && !std::isfinite(value.toDouble());
        table.SetValue(row, column++, unwritable ? QVariant() : value);
    }
}
