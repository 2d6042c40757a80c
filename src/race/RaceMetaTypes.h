#pragma once

// Registers the race engine's types that signals carry across queued connections. Call once
// at start-up, before the first such connection is made.
void registerRaceMetaTypes();
