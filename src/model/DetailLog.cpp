/*
 * Defines the detailLog logging category under the name tempovik.detail.
 */
#include "DetailLog.h"

Q_LOGGING_CATEGORY(detailLog, "tempovik.detail")
