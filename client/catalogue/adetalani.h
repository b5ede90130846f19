#pragma once

#include <QAbstractSpinBox>

// The quantity field of the stock line dialog. It keeps exactly what is typed (a minus sign
// and up to five digits) and never corrects it, so the text on screen is the quantity that the
// totals use and that confirmation checks; the spin arrows step within 1 to 10000.
class AdetAlani : public QAbstractSpinBox
{
    Q_OBJECT
public:
    explicit AdetAlani(QWidget *parent = nullptr);

    // Writes a quantity brought into 1-10000 (an opener's value, a step of the arrows).
    void setValue(int adet);
    // The whole number typed; 0 for an empty text or a lone minus sign.
    int value() const;

    QValidator::State validate(QString &input, int &pos) const override;
    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void MetinDegisti(const QString &metin);

protected:
    StepEnabled stepEnabled() const override;
};
