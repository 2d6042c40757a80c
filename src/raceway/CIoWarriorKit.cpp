/*
 * Hands out the board kit built on the running system's own kernel calls for opening, querying and
 * moving reports through driver nodes.
 */
#include "CIoWarriorKit.h"

#include "CIoWarriorKernel.h"

CIoWarriorKit openIoWarriorKit()
{
    return openKernelIoWarriorKit(systemIoWarriorKernel());
}
