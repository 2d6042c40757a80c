#include "CRacewayIoFactory.h"

#include "CCarreraCuIo.h"
#include "CLtAt2560Io.h"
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

CRacewayIo *CRacewayIoFactory::createParallelPortIo(int address, int inputOffset, int outputOffset)
{
    return new CParallelPortIo(address, inputOffset, outputOffset);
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
