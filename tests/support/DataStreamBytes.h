#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

// The bytes a value writes to a data stream with Qt's default settings, as a peer or a
// stored file reads them.
template<typename T> QByteArray streamBytes(const T &value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

// Reads a value from such bytes; true when the bytes held exactly one whole value.
template<typename T> bool readStreamBytes(const QByteArray &bytes, T &value)
{
    QDataStream stream(bytes);
    stream >> value;
    return stream.status() == QDataStream::Ok && stream.atEnd();
}
