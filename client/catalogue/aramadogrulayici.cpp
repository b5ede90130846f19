#include "client/catalogue/aramadogrulayici.h"

#include "client/catalogue/harfcevirici.h"

QValidator::State AramaDogrulayici::validate(QString &input, int &) const
{
    // One character for one, so the cursor position stays right.
    input = AramaMetni(input);
    return Acceptable;
}
