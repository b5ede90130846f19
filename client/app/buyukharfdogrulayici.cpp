/*
 * Upper-cases the input in place, keeps the cursor in range, always accepts.
 */
#include "client/app/buyukharfdogrulayici.h"

QValidator::State BuyukHarfDogrulayici::validate(QString &input, int &pos) const
{
    input = input.toUpper();
    pos = qMin(pos, int(input.size()));
    return Acceptable;
}
