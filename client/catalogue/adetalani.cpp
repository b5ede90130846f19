/*
 * Implements the quantity spin box, whose text is its value. Validation limits only the text's
 * shape. setValue and the arrows clamp into EnAzAdet to EnCokAdet, but typed text may still lie
 * outside that range.
 */
#include "client/catalogue/adetalani.h"

#include "client/catalogue/satirhesabi.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QStyleOptionSpinBox>

#include <algorithm>

namespace {

constexpr int EnCokHane = 5;

} // namespace

AdetAlani::AdetAlani(QWidget *parent)
    : QAbstractSpinBox(parent)
{
    // Five digits plus a leading minus sign, the same shape the validator accepts.
    lineEdit()->setMaxLength(EnCokHane + 1);
    connect(lineEdit(), &QLineEdit::textChanged, this, &AdetAlani::MetinDegisti);
    setValue(EnAzAdet);
}

void AdetAlani::setValue(int adet)
{
    // For example, setValue(12000) writes 10000 and setValue(-3) writes 1.
    lineEdit()->setText(QString::number(std::clamp(adet, EnAzAdet, EnCokAdet)));
}

int AdetAlani::value() const
{
    bool sayi = false;
    const int adet = text().toInt(&sayi);
    return sayi ? adet : 0;
}

QValidator::State AdetAlani::validate(QString &input, int &) const
{
    // Empty, "-", "-12" and "99999" match. "123456" and "1a" are Invalid and are not taken.
    static const QRegularExpression yazilabilir(QStringLiteral("^-?\\d{0,%1}$").arg(EnCokHane));
    return yazilabilir.match(input).hasMatch() ? QValidator::Acceptable : QValidator::Invalid;
}

void AdetAlani::stepBy(int steps)
{
    bool sayi = false;
    const int simdiki = text().toInt(&sayi);
    // An unreadable text restarts at EnAzAdet. Otherwise the sum is clamped, so stepping up by 5
    // from 9999 gives 10000.
    setValue(sayi ? simdiki + steps : EnAzAdet);
    selectAll();
}

QAbstractSpinBox::StepEnabled AdetAlani::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    bool sayi = false;
    const int adet = text().toInt(&sayi);
    // With no number, either arrow may be used, and stepBy then writes the minimum.
    if (!sayi)
        return StepUpEnabled | StepDownEnabled;
    StepEnabled izin = StepNone;
    if (adet < EnCokAdet)
        izin |= StepUpEnabled;
    if (adet > EnAzAdet)
        izin |= StepDownEnabled;
    return izin;
}

QSize AdetAlani::sizeHint() const
{
    // Room for the widest quantity and the arrows; the base class knows no values to measure.
    ensurePolished();
    QStyleOptionSpinBox secenek;
    initStyleOption(&secenek);
    const QSize metin(fontMetrics().horizontalAdvance(QStringLiteral("-99999 ")), lineEdit()->sizeHint().height());
    return style()->sizeFromContents(QStyle::CT_SpinBox, &secenek, metin, this);
}

QSize AdetAlani::minimumSizeHint() const
{
    return sizeHint();
}
