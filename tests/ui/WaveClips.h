#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

// A mono 16-bit clip at 8000 Hz: 16000 bytes a second.
inline QByteArray waveFile(int durationMs, const QByteArray &chunksBeforeData = QByteArray())
{
    const QByteArray format = QByteArray::fromHex("10000000" // format chunk of 16 bytes
                                                  "0100"
                                                  "0100" // PCM, one channel
                                                  "401f0000"
                                                  "803e0000" // 8000 Hz, 16000 B/s
                                                  "0200"
                                                  "1000"); // block of 2, 16 bits
    const quint32 dataSize = quint32(durationMs) * 16;
    QByteArray data = "data" + QByteArray(4, '\0') + QByteArray(int(dataSize), '\0');
    qToLittleEndian(dataSize, data.data() + 4);
    QByteArray body = "WAVE" + QByteArray("fmt ") + format + chunksBeforeData + data;
    QByteArray riff = "RIFF" + QByteArray(4, '\0');
    qToLittleEndian(quint32(body.size()), riff.data() + 4);
    return riff + body;
}

// False when the file cannot be written.
inline bool writeWaveFile(const QString &path, int durationMs = 300)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(waveFile(durationMs)) > 0;
}
