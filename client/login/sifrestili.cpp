#include "client/login/sifrestili.h"

#include "client/app/gorunum.h"

#include <QStyleFactory>

// Wraps the base style named TemelStilAdi and changes only the password mask character. The
// QObject owner given here owns the style.
SifreStili::SifreStili(QObject *sahip)
    : QProxyStyle(QStyleFactory::create(TemelStilAdi))
{
    setParent(sahip);
}

int SifreStili::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                          QStyleHintReturn *returnData) const
{
    if (hint == SH_LineEdit_PasswordCharacter)
        return u'*';
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
