/*
 * Gives the status event its fixed user event type.
 */
#include "CCarreraCuStatusEvent.h"

CCarreraCuStatusEvent::CCarreraCuStatusEvent() : QEvent(EventType) { }
