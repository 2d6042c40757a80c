/*
 * Gives every drive-through event its fixed custom Qt event type.
 */
#include "CDriveThroughEvent.h"

CDriveThroughEvent::CDriveThroughEvent()
    : QEvent(EventType)
{
}
