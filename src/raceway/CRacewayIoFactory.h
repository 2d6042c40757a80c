#pragma once

#include <QByteArray>

class CRacewayIo;

// Builds raceway interfaces from an interface type or a stored configuration stream. It has
// no state; every creator returns a new object that the caller owns.
class CRacewayIoFactory
{
public:
    CRacewayIoFactory() = default;

    // Never null: a type code without a family of its own, and empty or short bytes, give a
    // parallel-port interface configured from the same bytes.
    static CRacewayIo *createRacewayIo(const QByteArray &ioSettings);
    static CRacewayIo *createDefaultParallelPortIo();
    // What createDefaultParallelPortIo()->getConfig() gives, without building an interface.
    static QByteArray defaultParallelPortConfig();
    static CRacewayIo *createParallelPortIo(int address, int inputOffset, int outputOffset);
    // Each IO-Warrior creator keeps its type, whatever board is attached.
    static CRacewayIo *createIoWarrior24Io();
    static CRacewayIo *createIoWarrior40Io();
    static CRacewayIo *createIoWarrior28Io();
    static CRacewayIo *createIoWarrior56Io();
    static CRacewayIo *createIoWarrior100Io();
    static CRacewayIo *createCarreraCuIo();
    static CRacewayIo *createLtAt2560Io();
    static CRacewayIo *createRaceControlIo();
    static CRacewayIo *createRaceCoordinatorIo();
};

// Whether the stream selects the Carrera Control Unit.
bool isCarreraCuConfig(const QByteArray &ioSettings);
// Whether the stream builds a parallel-port interface, as every type without a family of its
// own does.
bool isParallelPortConfig(const QByteArray &ioSettings);
