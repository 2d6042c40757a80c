/*
 * Shows two text fields for the minimum and maximum lap time and holds them to the RacewayBounds
 * ranges through length limits, validators and the completeness check. Every edit re-runs
 * isComplete, so Next follows the field contents. resetPage writes the defaults only for a new
 * raceway.
 */
#include "CRwWizardDebounceTimePage.h"

#include "CRacewayWizard.h"
#include "FieldWidth.h"
#include "RacewayBounds.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
constexpr int kDefaultMinTime = 200;
constexpr int kDefaultMaxTime = 0;
constexpr int kDebounceFieldWidth = 50;

// False for an empty field or for text that is no number, since toInt then fails. Otherwise it is
// true only inside lowest to highest, both bounds included.
bool holdsTimeWithin(const QLineEdit *edit, int lowest, int highest)
{
    bool ok = false;
    const int milliseconds = edit->text().toInt(&ok);
    return ok && milliseconds >= lowest && milliseconds <= highest;
}
} // namespace

CRwWizardDebounceTimePage::CRwWizardDebounceTimePage(CRacewayWizard *wizard)
    : CRacewayWizardPage(wizard)
    , titleLabel(new QLabel(tr("<b>Minimale und maximale Rundenzeiten angeben</b>")))
    , minTimeEdit(new QLineEdit)
    , maxTimeEdit(new QLineEdit)
{
    // Every digit the range allows can be typed and is seen: the maximum takes six.
    const std::pair<QLineEdit *, int> fields[]
        = { { minTimeEdit, RacewayBounds::HighestMinLapTime },
              { maxTimeEdit, RacewayBounds::HighestMaxLapTime } };
    // The widest text is as many zeros as the highest allowed value has digits, so a bound with
    // four digits gives "0000". The maximum length and the field width both follow from it.
    for (const auto &field : fields) {
        const QString widest = QString(QString::number(field.second).size(), QLatin1Char('0'));
        field.first->setMaxLength(widest.size());
        field.first->setMaximumWidth(fieldWidthFor(field.first, { widest }, kDebounceFieldWidth));
    }
    minTimeEdit->setObjectName(QStringLiteral("minTime"));
    // The validator stops typing outside the range, but intermediate text such as an empty field
    // is still accepted; isComplete catches that.
    minTimeEdit->setValidator(new QIntValidator(
        RacewayBounds::LowestMinLapTime, RacewayBounds::HighestMinLapTime, minTimeEdit));
    maxTimeEdit->setObjectName(QStringLiteral("maxTime"));
    // 0 is allowed here and means that no maximum is checked.
    maxTimeEdit->setValidator(new QIntValidator(0, RacewayBounds::HighestMaxLapTime, maxTimeEdit));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel);
    auto *description = new QLabel(tr(
        "<p>Bitte geben Sie die minimal und maximal möglichen Rundenzeiten in ms an. "
        "Rundenzeiten die kleiner sind als die minimale Rundenzeit, werden als Fehlmessung "
        "interpretiert und verworfen. Für Rundenzeiten die größer sind als die maximale "
        "Rundenzeit, kann konfiguriert werden ob die Runde ebenfalls verworfen werden soll "
        "oder, ob automatisch Chaos ausgelöst werden soll.</p><p>Der Wert für die minimale "
        "Rundenzeit sollte deutlich unter der bisherigen schnellsten Runde mit dem schnellsten "
        "Fahrzeug gewählt werden. Sind z.B. bisher bestenfalls Zeiten knapp über 6s gefahren "
        "worden, wären 5800ms ein guter Wert.</p><p>Der Wert für die maximale gültige "
        "Rundenzeit sollte größer sein als eine wirklich schlecht gefahrene Runde, aber ohne den "
        "Slot verlassen zu haben. Wird die maximale gültige Rundenzeit auf den Wert 0 "
        "konfiguriert, dann findet keine Überwachung der maximalen Rundenzeit statt.</p>"));
    description->setWordWrap(true);
    layout->addWidget(description);
    const std::pair<QString, QLineEdit *> rows[] = {
        { tr("Minimale gültige Rundenzeit:"), minTimeEdit },
        { tr("Maximale gültige Rundenzeit:"), maxTimeEdit },
    };
    for (const auto &row : rows) {
        auto *line = new QHBoxLayout;
        line->addWidget(new QLabel(row.first));
        line->addWidget(row.second);
        line->addWidget(new QLabel(tr("ms")));
        line->addStretch(1);
        layout->addLayout(line);
        // Every change in either field asks the wizard to check isComplete again.
        connect(row.second, &QLineEdit::textChanged, this, &WizardPage::completeStateChanged);
    }
    layout->addStretch(1);
}

// toInt yields 0 when the field holds no number.
int CRwWizardDebounceTimePage::getMinTime() const
{
    return minTimeEdit->text().toInt();
}

void CRwWizardDebounceTimePage::setMinTime(const int &milliseconds)
{
    minTimeEdit->setText(QString::number(milliseconds));
}

int CRwWizardDebounceTimePage::getMaxTime() const
{
    return maxTimeEdit->text().toInt();
}

void CRwWizardDebounceTimePage::setMaxTime(const int &milliseconds)
{
    maxTimeEdit->setText(QString::number(milliseconds));
}

// A new raceway starts at a 200 ms minimum and a maximum of 0, so no maximum check; editing keeps
// the loaded limits.
void CRwWizardDebounceTimePage::resetPage()
{
    if (isEditing())
        return;
    setMinTime(kDefaultMinTime);
    setMaxTime(kDefaultMaxTime);
}

// Both fields must hold a number within range. An empty maximum does not count as 0 here, so the
// user has to type 0 to switch the check off.
bool CRwWizardDebounceTimePage::isComplete()
{
    return holdsTimeWithin(
               minTimeEdit, RacewayBounds::LowestMinLapTime, RacewayBounds::HighestMinLapTime)
        && holdsTimeWithin(maxTimeEdit, 0, RacewayBounds::HighestMaxLapTime);
}

// After the limits, the wizard chooses the next page.
WizardPage *CRwWizardDebounceTimePage::nextPage()
{
    return wizard->afterDebounceTimePage();
}
