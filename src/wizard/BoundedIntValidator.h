#pragma once

#include <QIntValidator>

// A QIntValidator that refuses a number above its top as soon as it is typed. QIntValidator
// lets a number with as many digits as the top through as intermediate (329 for a top of 100),
// which the field then keeps. With a bottom of zero or more no further digit can bring such a
// number back into range, so it is refused outright.
class BoundedIntValidator : public QIntValidator
{
public:
    BoundedIntValidator(int bottom, int top, QObject *parent = nullptr);

    State validate(QString &input, int &position) const override;
};
