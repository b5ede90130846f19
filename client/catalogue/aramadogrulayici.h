#pragma once

#include <QValidator>

// Keeps the search box's text as AramaMetni makes it: Latin letters for Turkish ones, upper
// case. Typed and pasted text alike; every text is acceptable.
class AramaDogrulayici : public QValidator
{
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};
