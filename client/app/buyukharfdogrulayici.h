#pragma once

#include <QValidator>

// Accepts any text and turns it into upper case as it is typed.
class BuyukHarfDogrulayici : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;
};
