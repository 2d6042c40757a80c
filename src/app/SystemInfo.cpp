/*
 * Asks sysconf for physical memory and online processors, with a fallback where it gives no
 * answer.
 */
#include "SystemInfo.h"

#include <unistd.h>

std::optional<quint64> SystemInfo::totalMemoryBytes()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0)
        return std::nullopt;
    // Converted before multiplying, so the product is computed in 64 bits, not in long.
    return static_cast<quint64>(pages) * static_cast<quint64>(pageSize);
}

int SystemInfo::logicalCores()
{
    const long cores = ::sysconf(_SC_NPROCESSORS_ONLN);
    return cores > 0 ? static_cast<int>(cores) : 1;
}
