#pragma once

#include <QApplication>

// The program's application object. Its event delivery is the last resort for an error that
// a handler let through: the error is shown in the message dialog and the program goes on,
// where Qt would end it.
class Uygulama : public QApplication
{
public:
    Uygulama(int &argc, char **argv);

    bool notify(QObject *alici, QEvent *olay) override;
};
