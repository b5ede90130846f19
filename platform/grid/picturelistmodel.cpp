/*
 * Holds the rows in a vector that grows only through Append, which inserts one row at the end, and
 * that Clear empties with a reset. data serves the image only through ImageRole in the picture
 * column. The title and link come through DisplayRole in their own columns.
 */
#include "platform/grid/picturelistmodel.h"

void PictureListModel::Clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

int PictureListModel::Append(const QImage &picture, const QString &title, const QString &link)
{
    // The new row goes at the end, and begin/endInsertRows let views add only that row. Its number
    // is returned.
    const int row = int(m_rows.size());
    beginInsertRows({}, row, row);
    m_rows.push_back({picture, title, link});
    endInsertRows();
    return row;
}

int PictureListModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: any valid parent has no rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PictureListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PictureListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || size_t(index.row()) >= m_rows.size())
        return {};
    const Row &r = m_rows[size_t(index.row())];
    // DisplayRole on the picture column yields nothing; the image comes only through ImageRole.
    if (role == ImageRole && index.column() == PictureColumn)
        return r.picture;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case TitleColumn: return r.title;
    case LinkColumn: return r.link;
    default: return {};
    }
}

Qt::ItemFlags PictureListModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}
