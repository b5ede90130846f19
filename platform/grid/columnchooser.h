#pragma once

#include <QDialog>

#include <functional>

class QListWidget;
class QListWidgetItem;

// "Sütun Seçici": the offered columns of a grid with a check box each; ticking shows the column.
class ColumnChooser : public QDialog
{
    Q_OBJECT
public:
    struct Entry
    {
        QString field;
        QString caption;
        bool shown = false;
    };
    using ShowColumn = std::function<void(const QString &field, bool shown)>;

    ColumnChooser(const QList<Entry> &entries, ShowColumn show, QWidget *parent = nullptr);

    QListWidget *List() const { return m_list; }

private:
    void itemChanged(QListWidgetItem *item);

    QListWidget *m_list;
    ShowColumn m_show;
};
