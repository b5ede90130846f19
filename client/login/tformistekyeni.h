#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The request form for a computer the server does not know: the wholesaler's registration
// page for this computer id, opened in the system browser from a link.
class Tformistekyeni : public QDialog
{
    Q_OBJECT

public:
    Tformistekyeni(QWidget *parent, const QString &webSitesi, const QString &bilgisayarId);

    QString Adres() const { return adres; }

private:
    QString adres;
    QLabel *sitem = nullptr;
    QPushButton *Button1 = nullptr;
};
