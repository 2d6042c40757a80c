/*
 * Builds raw events with the fixed type CRacewayIoEvent::EventType.
 */
#include "CRacewayIoEvent.h"

CRacewayIoEvent::CRacewayIoEvent() : QEvent(EventType) { }
