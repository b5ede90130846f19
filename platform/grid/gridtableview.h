#pragma once

#include <QElapsedTimer>
#include <QLocale>
#include <QTableView>

// The table of a GridView: incremental search by typing on the focused column, with
// Turkish case folding (i/İ and ı/I are the same letter in either case).
class GridTableView : public QTableView
{
    Q_OBJECT
public:
    explicit GridTableView(QWidget *parent = nullptr);

    void keyboardSearch(const QString &search) override;
    QString IncrementalSearchText() const { return m_search; }

private:
    bool findFrom(int startRow, int column, const QString &folded);

    QLocale m_turkish{QLocale::Turkish, QLocale::Turkey};
    QString m_search;
    QElapsedTimer m_sinceLastKey;
};
