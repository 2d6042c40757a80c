#pragma once

#include "CSerialLink.h"

template<typename T> class SharedInstance;

// The process's one serial connection to a Light & Time AT2560 box, shared by every AT2560
// interface. It writes command texts to the box, cuts what the box sends into lines, posts
// every framed message as a raw event to its receiver and picks the firmware number out of
// the version line.
class CLtAt2560 : public CSerialLink
{
    Q_OBJECT

public:
    static constexpr qint32 BaudRate = 57600;

    static CLtAt2560 *getInstance();
    // The last release closes the port.
    static void releaseInstance();

    // True at once when already connected. DTR is switched on where the port allows it.
    bool connect();
    bool reconnect();
    bool connectToPort(const QString &name);
    // Dropped while not connected.
    void write(const QByteArray &command);
    int getVersion() const { return m_version; }

public slots:
    void processSerialData() override;

private:
    friend class SharedInstance<CLtAt2560>;
    CLtAt2560();
    ~CLtAt2560() override;

    int m_version = 0;
};
