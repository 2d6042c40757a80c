#pragma once

#include "CRacewayIo.h"

class CParallelPortAccess;
class CPortThread;

// The lane sensors as bits of a parallel port's input register, the outputs as bits of its
// data register. The default interface of every new raceway, and what the factory falls back
// to for interface types it does not know.
class CParallelPortIo : public CRacewayIo
{
    Q_OBJECT

public:
    // Port 0x378 with an idle input word of 0x7F.
    CParallelPortIo();
    CParallelPortIo(int address, int inputOffset, int outputOffset);
    explicit CParallelPortIo(const QByteArray &settings);
    ~CParallelPortIo() override;

    QBitArray getInputs() override;
    // Writes the output word also when the output drives no pin.
    void setOutput(int output, bool on) override;
    quint32 scanInput(int sensor) override;
    bool canScanInput() override;
    void start() override;
    void stop() override;
    bool isRunning() override;
    void setConfig(const QByteArray &config) override;
    QByteArray getConfig() override;
    void processIoEvent(QEvent *event) override;

    // Take effect on the shared port access when this interface next uses the port.
    void setAddress(int address);
    void setInputOffset(int offset);
    void setOutputOffset(int offset);
    int getAddress() const { return m_address; }
    int getInputOffset() const { return m_inputOffset; }
    int getOutputOffset() const { return m_outputOffset; }

private:
    void createThread();
    void applyAddressing();
    void logBanner() const;

    CParallelPortAccess *m_access;
    int m_address = 0;
    int m_inputOffset = 0;
    int m_outputOffset = 0;
    CPortThread *m_thread = nullptr;
};
