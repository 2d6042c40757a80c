#pragma once

#include <QByteArray>
#include <QString>

// What the start of a WAV file tells: whether it is one, and how long it sounds.
struct WaveHeader
{
    bool valid = false;
    int durationMs = 0;
};

// Reads the RIFF chunks up to the sound data: a "WAVE" form with a format chunk of a
// non-zero byte rate and a data chunk is valid.
WaveHeader parseWaveHeader(const QByteArray &bytes);
// Invalid when the file cannot be read.
WaveHeader readWaveHeader(const QString &fileName);

// The terminal's line for a sound file that is missing or no WAV file, the same wherever the
// file is to be played, so that the user reads it once; in the interface's language.
QString silentSoundFileText(const QString &fileName);
