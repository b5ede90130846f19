#pragma once

#include <QDialog>

class QLabel;

// "Sipariş Onay": the order summary in a fixed-pitch font and the question; "Evet" accepts.
class TONAYSIP : public QDialog
{
    Q_OBJECT
public:
    explicit TONAYSIP(QWidget *parent = nullptr);

    void SetOzet(const QString &ozet);
    QString Ozet() const;

private:
    QLabel *m_label2;
    QString m_ozet;
};
