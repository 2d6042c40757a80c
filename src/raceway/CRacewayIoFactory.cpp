#include "CRacewayIoFactory.h"

#include "CCarreraCuIo.h"
#include "CIoWarriorIo.h"
#include "CLtAt2560Io.h"
#include "CParallelPortAccess.h"
#include "CParallelPortIo.h"
#include "CRaceControlIo.h"
#include "CRaceCoordinatorIo.h"

#include <QDataStream>

namespace {
// Empty or short bytes read as 0.
qint32 interfaceTypeOf(const QByteArray &ioSettings)
{
    QDataStream stream(ioSettings);
    qint32 type = 0;
    stream >> type;
    return type;
}
} // namespace

CRacewayIo *CRacewayIoFactory::createRacewayIo(const QByteArray &ioSettings)
{
    switch (interfaceTypeOf(ioSettings)) {
    case CRacewayIo::IoWarrior24Type:
    case CRacewayIo::IoWarrior40Type:
    case CRacewayIo::IoWarrior28Type:
    case CRacewayIo::IoWarrior56Type:
    case CRacewayIo::IoWarrior100Type:
        return new CIoWarriorIo(ioSettings);
    case CRacewayIo::CarreraCuType:
        return new CCarreraCuIo(ioSettings);
    case CRacewayIo::LtAt2560Type:
        return new CLtAt2560Io(ioSettings);
    case CRacewayIo::RaceControlType:
        return new CRaceControlIo(ioSettings);
    case CRacewayIo::RaceCoordinatorType:
        return new CRaceCoordinatorIo(ioSettings);
    default:
        // Every code without a family of its own falls back to the parallel port, which keeps
        // the stored code as its type.
        return new CParallelPortIo(ioSettings);
    }
}

CRacewayIo *CRacewayIoFactory::createDefaultParallelPortIo()
{
    return new CParallelPortIo;
}

QByteArray CRacewayIoFactory::defaultParallelPortConfig()
{
    // Written out rather than read from a built interface: building one takes the shared port,
    // which can block while another program holds it, and logs, and every new raceway, race
    // settings and race value asks for these bytes. The layout is that of CParallelPortIo.
    static const QByteArray config = [] {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << static_cast<qint32>(CRacewayIo::ParallelPortType)
               << static_cast<qint32>(CRacewayIo::InputMarker)
               << static_cast<qint32>(CParallelPortAccess::IdleInputWord);
        for (int sensor = 1; sensor < CRacewayIo::NumberOfSensors; ++sensor)
            stream << qint32(0);
        for (int output = 1; output < CRacewayIo::NumberOfOutputs; ++output)
            stream << qint32(0) << false;
        stream << static_cast<qint32>(CRacewayIo::TypeSpecificMarker)
               << static_cast<qint32>(CParallelPortAccess::DefaultBaseAddress)
               << static_cast<qint32>(CParallelPortAccess::DefaultInputOffset)
               << static_cast<qint32>(CParallelPortAccess::DefaultOutputOffset)
               << static_cast<qint32>(CRacewayIo::EndMarker);
        return bytes;
    }();
    return config;
}

CRacewayIo *CRacewayIoFactory::createParallelPortIo(int address, int inputOffset, int outputOffset)
{
    return new CParallelPortIo(address, inputOffset, outputOffset);
}

CRacewayIo *CRacewayIoFactory::createIoWarrior24Io()
{
    return new CIoWarriorIo(CRacewayIo::IoWarrior24Type);
}

CRacewayIo *CRacewayIoFactory::createIoWarrior40Io()
{
    return new CIoWarriorIo(CRacewayIo::IoWarrior40Type);
}

CRacewayIo *CRacewayIoFactory::createIoWarrior28Io()
{
    return new CIoWarriorIo(CRacewayIo::IoWarrior28Type);
}

CRacewayIo *CRacewayIoFactory::createIoWarrior56Io()
{
    return new CIoWarriorIo(CRacewayIo::IoWarrior56Type);
}

CRacewayIo *CRacewayIoFactory::createIoWarrior100Io()
{
    return new CIoWarriorIo(CRacewayIo::IoWarrior100Type);
}

CRacewayIo *CRacewayIoFactory::createCarreraCuIo()
{
    return new CCarreraCuIo;
}

CRacewayIo *CRacewayIoFactory::createLtAt2560Io()
{
    return new CLtAt2560Io;
}

CRacewayIo *CRacewayIoFactory::createRaceControlIo()
{
    return new CRaceControlIo;
}

CRacewayIo *CRacewayIoFactory::createRaceCoordinatorIo()
{
    return new CRaceCoordinatorIo;
}

bool isCarreraCuConfig(const QByteArray &ioSettings)
{
    return interfaceTypeOf(ioSettings) == CRacewayIo::CarreraCuType;
}

bool isParallelPortConfig(const QByteArray &ioSettings)
{
    // The codes 2 to 10 each have a family of their own; everything else is the parallel port.
    const qint32 type = interfaceTypeOf(ioSettings);
    return type < CRacewayIo::IoWarrior24Type || type > CRacewayIo::RaceCoordinatorType;
}
