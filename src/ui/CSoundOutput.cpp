/*
 * Gives one lane display its voice on top of a Vocalis output. The five clip file names are stored
 * per clip, and any change of one name unloads everything and loads all five again, replacing
 * every handle. The enqueue calls only queue a clip handle or a text; play and stop act on the
 * queue as a whole.
 */
#include "CSoundOutput.h"

#include "Vocalis.h"

#include <QLocale>

CSoundOutput::CSoundOutput() : CSoundOutput(std::make_unique<Vocalis>()) { }

CSoundOutput::CSoundOutput(std::unique_ptr<Vocalis> output) : m_output(std::move(output))
{
    // Every clip counts as unloaded until the first reload, so queuing it does nothing.
    m_handles.fill(NoHandle);
    // The language part of a name such as "de_DE"; a name without a country whole.
    const QString language = QLocale().name().split(QLatin1Char('_')).first();
    // The locale is passed as a Latin-1 C string.
    m_output->setLocale(language.toLatin1().constData());
}

CSoundOutput::~CSoundOutput()
{
    // Stops the output before destroying it, so nothing is left playing.
    m_output->stop();
    m_output.reset();
}

void CSoundOutput::reloadSounds()
{
    // All handles become invalid here, and the loop replaces each of them, also for clips whose
    // name is still empty.
    m_output->unloadAll();
    for (int clip = 0; clip < ClipCount; ++clip)
        m_handles[clip] = m_output->load(m_fileNames[clip].toUtf8().constData());
}

void CSoundOutput::setDriveThroughSound(const QString &fileName)
{
    setSound(DriveThrough, fileName);
}

void CSoundOutput::setNewBestLapSound(const QString &fileName)
{
    setSound(NewBestLap, fileName);
}

void CSoundOutput::setNewAllTimeBestLapSound(const QString &fileName)
{
    setSound(NewAllTimeBestLap, fileName);
}

void CSoundOutput::setFuelReserveSound(const QString &fileName)
{
    setSound(FuelReserve, fileName);
}

void CSoundOutput::setFuelEmptySound(const QString &fileName)
{
    setSound(FuelEmpty, fileName);
}

void CSoundOutput::enqueueDriveThroughSound()
{
    enqueueSound(DriveThrough);
}

void CSoundOutput::enqueueNewBestLapSound()
{
    enqueueSound(NewBestLap);
}

void CSoundOutput::enqueueNewAllTimeBestLapSound()
{
    enqueueSound(NewAllTimeBestLap);
}

void CSoundOutput::enqueueFuelReserveSound()
{
    enqueueSound(FuelReserve);
}

void CSoundOutput::enqueueFuelEmptySound()
{
    enqueueSound(FuelEmpty);
}

void CSoundOutput::enqueueText(const QString &text)
{
    m_output->enqueue(text.toUtf8().constData());
}

void CSoundOutput::stop()
{
    m_output->stop();
}

void CSoundOutput::play()
{
    m_output->play();
}

void CSoundOutput::setSound(Clip clip, const QString &fileName)
{
    // Every display applies its settings on each change of any setting.
    if (fileName == m_fileNames[clip])
        return;
    m_fileNames[clip] = fileName;
    // Setting all five names for the first time therefore reloads five times, the last with all
    // names in place.
    reloadSounds();
}

void CSoundOutput::enqueueSound(Clip clip)
{
    // A clip that did not load is left out, and the rest of the queue still plays.
    if (m_handles[clip] != NoHandle)
        m_output->enqueue(m_handles[clip]);
}
