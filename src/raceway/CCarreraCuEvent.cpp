/*
 * Defines the event that carries one Control Unit answer.
 */
#include "CCarreraCuEvent.h"

// The fixed event type lets the receiver recognise the event in its event handler.
CCarreraCuEvent::CCarreraCuEvent() : QEvent(EventType) { }
