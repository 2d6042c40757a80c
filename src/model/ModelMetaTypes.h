#pragma once

// Registers the model types that signals carry across queued connections. Call once at
// start-up, before the first such connection is made.
void registerModelMetaTypes();
