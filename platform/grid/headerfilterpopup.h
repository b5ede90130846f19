#pragma once

#include <QFrame>
#include <QSet>

class QListWidget;
class QListWidgetItem;
class QPushButton;

// The popup of a column's header filter: "(Tümü)" and the column's distinct displayed
// values with check boxes, and "Filtreyi Temizle". Every change applies at once.
class HeaderFilterPopup : public QFrame
{
    Q_OBJECT
public:
    struct Value
    {
        QString text;
        QIcon icon;
    };

    // Shows "(Boş)" for the empty text.
    HeaderFilterPopup(const QList<Value> &values, const QSet<QString> &checked, bool filtered,
                      QWidget *parent = nullptr);

    static QString AllText() { return QStringLiteral("(Tümü)"); }
    static QString EmptyText() { return QStringLiteral("(Boş)"); }

    QListWidget *List() const { return m_list; }
    QPushButton *ClearButton() const { return m_clear; }
    void SetChecked(const QString &text, bool checked); // text as listed

signals:
    void FilterChanged(const QSet<QString> &allowed); // displayed texts
    void FilterCleared();

private:
    void itemChanged(QListWidgetItem *item);
    void emitFilter();

    QListWidget *m_list;
    QPushButton *m_clear;
    bool m_updating = false;
};
