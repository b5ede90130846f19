/*
 * Declares the column layout and the role the picture delegate reads. The rows themselves are kept
 * privately in insertion order.
 */
#pragma once

#include <QAbstractTableModel>
#include <QImage>

#include <vector>

// Rows of a PictureListView: the decoded picture, the title and the link.
class PictureListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // ColumnCount is the last enumerator, so it equals the number of real columns, 3.
    enum Column { PictureColumn, TitleColumn, LinkColumn, ColumnCount };
    static constexpr int ImageRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    void Clear();
    int Append(const QImage &picture, const QString &title, const QString &link);
    // The reference points into the row vector, so Append or Clear can leave it dangling; at()
    // throws for a bad row.
    const QImage &Picture(int row) const { return m_rows.at(size_t(row)).picture; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct Row
    {
        QImage picture;
        QString title;
        QString link;
    };
    std::vector<Row> m_rows;
};
