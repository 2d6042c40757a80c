/*
 * Converts times and numbers to and from single blank-delimited words of a QTextStream; each
 * reader consumes exactly one word through readWord, so a token that does not convert costs only
 * its own field.
 */
#include "TextToken.h"

namespace {

QString readWord(QTextStream &stream)
{
    QString word;
    stream >> word;
    return word;
}

} // namespace

namespace TextToken {

void writeTime(QTextStream &stream, const QTime &time, const QString &format)
{
    if (time.isValid())
        stream << time.toString(format);
    else
        stream << InvalidTime;
}

QTime readTime(QTextStream &stream, const QString &format)
{
    return QTime::fromString(readWord(stream), format);
}

int readInt(QTextStream &stream)
{
    return readWord(stream).toInt();
}

double readDouble(QTextStream &stream)
{
    return readWord(stream).toDouble();
}

} // namespace TextToken
