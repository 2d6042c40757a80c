#include "CWinningConditionNone.h"

QString CTrainingWinningConditionNone::resultText()
{
    return tr("Training beendet");
}
