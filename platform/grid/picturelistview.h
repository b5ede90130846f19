#pragma once

#include <QImage>
#include <QWidget>

class PictureListModel;
class QTableView;

// A list of picture rows (announcements): one picture per row, decoded from its file bytes
// whatever the format, with a hidden title and link. No header, no indicator, pixel
// scrolling, no sorting, filtering or column moving.
class PictureListView : public QWidget
{
    Q_OBJECT
public:
    explicit PictureListView(QWidget *parent = nullptr);

    void BeginUpdate();
    void EndUpdate();
    void Clear();
    // Empty bytes leave the picture cell empty; bytes that are no picture as well.
    int AppendRow(const QByteArray &picture, const QString &title, const QString &link);
    int RowCount() const;
    QString Title(int row) const;
    QString Link(int row) const;
    bool HasPicture(int row) const;
    QImage Picture(int row) const;

    bool HasFocusedRow() const;
    int FocusedRow() const; // -1 when none
    QString FocusedLink() const;

    void SetRowHeight(int height);
    void SetPictureWidth(int width);
    QTableView *View() const { return m_view; }

signals:
    void RowClicked(int row, QString link);
    void RowDoubleClicked(int row, QString link);

private:
    PictureListModel *m_model;
    QTableView *m_view;
    int m_updateDepth = 0;
};
