#pragma once

#include <QtGlobal>

#include <optional>

// What the machine tells about itself, for the head of a new debug log.
namespace SystemInfo {

// Total physical memory in bytes; nothing when the system does not tell.
std::optional<quint64> totalMemoryBytes();
// Logical processors online; at least 1.
int logicalCores();

} // namespace SystemInfo
