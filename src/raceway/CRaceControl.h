#pragma once

#include "CRaceControlLibrary.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>

class QSerialPort;
template<typename T> class SharedInstance;

// The process's one link to up to four RaceControl boxes, each on a serial port of its own,
// shared by every RaceControl interface. The RaceControl library decodes what the boxes send
// and prepares what they are sent; the link feeds it every received byte, posts every sensor
// event as a raw event (event word and library ticks) to its receiver, writes the library's
// data to a box after its settings changed, and keeps one settings record per box. A box's
// number is the position of its port in the order the ports were opened. GUI thread only.
class CRaceControl : public QObject
{
    Q_OBJECT

public:
    static constexpr qint32 BaudRate = 4800;
    static constexpr int MaxBoxes = 4;
    // A library that never says it is done would otherwise hold the program in one send.
    static constexpr int MaxBytesPerSend = 1024;

    // The kind of an event, in bits 15 to 8 of its word.
    enum EventKind
    {
        SensorActivated = 2,
        SensorDeactivated = 3,
        BoxFound = 4,
        BoxLost = 5,
        DataReady = 6,
    };

    using LibraryLoader = std::function<std::optional<CRaceControlLibrary>()>;

    static CRaceControl *getInstance();
    // The last release closes every box port.
    static void releaseInstance();
    // Where the next instance takes its library from; an empty loader is this platform's.
    static void setLibraryLoader(const LibraryLoader &loader);

    static QString noPort() { return QStringLiteral("---"); }

    // The object that gets the raw events from now on; one that is deleted gets nothing more.
    void setReceiver(QObject *receiver);
    // Clears the receiver when it is this one.
    void releaseReceiver(QObject *receiver);
    // Opens one more box port (4800 baud, 8N1) and hands the box its settings. False for a
    // fifth port, a port that does not open, a box the library refuses (the port then stays
    // as that box number, unread) and without a usable library (nothing is opened).
    bool ConnectRaceControl(const QString &port);
    // Every stored box port name but "---", in box order; box numbers follow the order in
    // which the ports open.
    void connectConfiguredBoxes();
    void closeAllPorts();
    bool hasBoxPorts() const { return !m_ports.isEmpty(); }
    // The word of the last sensor activation since the ports were last closed; 0 for none.
    quint16 getLastActivation() const { return m_lastActivation; }
    bool isLibraryUsable() const { return m_libraryUsable; }

    // Boxes 0 to 3; stored only, nothing is opened or closed.
    void setBoxPort(const QString &port, quint16 box);
    // Values outside their range (sensitivity 0..130, delay 0..50, post delay 0..15) and
    // boxes above 3 change nothing. A change is handed to the library at once, and the
    // library's data for the box is sent when the library next asks for it.
    void setBoxSensitivity(quint16 value, quint16 box);
    void setBoxDelay(quint16 value, quint16 box);
    void setBoxPostDelay(quint16 value, quint16 box);
    void setBoxSwapSensors12(bool swap, quint16 box);
    void setBoxSwapSensors34(bool swap, quint16 box);

    // A tick is a 4800th of a second; exact for every 32-bit tick count.
    static quint32 ticksToMs(quint32 ticks);
    // "hh:mm:ss:zzz" as a time of day, wrapping after 24 hours.
    static QString formatTimeStamp(quint32 ticks);
    static int eventKind(quint16 word) { return word >> 8; }
    // The box number the library reports in bits 7 to 2.
    static int eventBox(quint16 word) { return (word >> 2) & 0x3F; }
    static QString sensorTypeText(quint16 word);
    static QString sensorSideText(quint16 word);

public slots:
    void serviceRaceControl();
    void sendFinished(qint64 bytes);

private:
    friend class SharedInstance<CRaceControl>;
    CRaceControl();
    ~CRaceControl() override;

    using SettingsRecord = std::array<quint16, CRaceControlLibrary::SettingsWords>;

    void loadLibrary();
    void changeSetting(quint16 box, int word, quint16 value, quint16 maximum);
    void dispatchLibraryEvents(int box, quint16 word, quint32 ticks);
    void sendToBox(int box);
    void postIoEvent(quint16 word, quint32 ticks);
    void logLibraryError(int box, quint16 code) const;

    QList<QSerialPort *> m_ports;
    QPointer<QObject> m_receiver;
    CRaceControlLibrary m_library;
    bool m_libraryUsable = false;
    std::array<SettingsRecord, MaxBoxes> m_settings {};
    std::array<bool, MaxBoxes> m_settingsPending {};
    std::array<QString, MaxBoxes> m_portNames;
    quint16 m_lastActivation = 0;
};
