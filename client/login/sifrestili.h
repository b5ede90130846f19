#pragma once

#include <QProxyStyle>

// The password field's style: every character shows as "*". A style sheet rule cannot do it
// once the program's look is applied, as the field reads the character before the rule is known.
class SifreStili : public QProxyStyle
{
    Q_OBJECT
public:
    explicit SifreStili(QObject *sahip);

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override;
};
