/*
 * Gives the closing words of a training phase, which names no winner.
 */
#include "CWinningConditionNone.h"

QString CTrainingWinningConditionNone::resultText() const
{
    return tr("Training beendet");
}
