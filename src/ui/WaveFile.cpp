/*
 * Recognises WAV files by their first bytes and works out how long they sound. readWaveHeader
 * reads at most the first 64 KiB of a file, and parseWaveHeader walks the RIFF chunks up to the
 * data chunk. The format chunk must come before the data chunk, because the duration divides the
 * data size by the byte rate that the format chunk holds. silentSoundFileText builds the
 * translated warning for a file that fails this check.
 */
#include "WaveFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <limits>

namespace {

// Format and data chunks stand well within this many bytes of any clip's start.
constexpr qint64 HeaderBytesRead = 64 * 1024;
constexpr int ChunkHeaderSize = 8;
constexpr int FormByteRateOffset = 8;

quint32 readUInt32(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

} // namespace

WaveHeader parseWaveHeader(const QByteArray &bytes)
{
    WaveHeader header;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return header;
    quint32 byteRate = 0;
    qint64 offset = 12;
    while (offset + ChunkHeaderSize <= bytes.size()) {
        const QByteArray id = bytes.mid(int(offset), 4);
        // The loop condition keeps all eight bytes of the chunk header inside the buffer, so both
        // reads stay in range.
        const quint32 size = readUInt32(bytes, int(offset) + 4);
        const qint64 body = offset + ChunkHeaderSize;
        if (id == "fmt ") {
            // The byte rate field sits at bytes 8 to 11 of the chunk body, so both the declared
            // size and the bytes actually read must reach past it.
            if (size < FormByteRateOffset + 4 || body + FormByteRateOffset + 4 > bytes.size())
                return header;
            byteRate = readUInt32(bytes, int(body) + FormByteRateOffset);
        } else if (id == "data") {
            if (byteRate == 0)
                return header;
            header.valid = true;
            // Example: 88200 data bytes at 176400 bytes per second give 88200 * 1000 / 176400 =
            // 500 ms; the 64-bit product is capped at INT_MAX.
            header.durationMs = int(qMin<qint64>(
                qint64(size) * 1000 / byteRate, std::numeric_limits<int>::max()));
            return header;
        }
        // Chunks are padded to an even length.
        offset = body + size + (size & 1);
    }
    return header;
}

QString silentSoundFileText(const QString &fileName)
{
    return QCoreApplication::translate(
        "WaveFile", "Die Tondatei \"%1\" fehlt oder ist keine WAV-Datei: Dieser Ton bleibt stumm.")
        .arg(fileName);
}

WaveHeader readWaveHeader(const QString &fileName)
{
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly))
        return WaveHeader();
    return parseWaveHeader(file.read(HeaderBytesRead));
}
