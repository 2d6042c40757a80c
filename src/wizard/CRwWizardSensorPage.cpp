/*
 * Pages that capture how the interface recognises one sensor. The constructor builds an initial
 * word widget. setRacewayIo swaps it for a widget that matches the interface type, either a pin
 * chooser or a word field, and shows the interface's current pattern for the sensor. Scanning or
 * typing changes only the widget. storeChosenPin, which a subclass calls from nextPage, writes the
 * widget's value back as the sensor's pattern.
 */
#include "CRwWizardSensorPage.h"

#include "CInputPinWidget.h"
#include "CPortStatusWidget.h"
#include "CRacewayIo.h"
#include "CRacewayWizard.h"

#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {
bool reportsSensorsByPin(int type)
{
    // These boards identify a sensor by input pin rather than by a raw word; for them resetPage
    // leaves the chosen pin as it is.
    return type == CRacewayIo::LtAt2560Type || type == CRacewayIo::RaceCoordinatorType;
}
} // namespace

CRwWizardSensorPage::CRwWizardSensorPage(CRacewayWizard *wizard, int sensor, const Texts &texts)
    : CRacewayWizardPage(wizard)
    , pageLayout(new QVBoxLayout(this))
    , sensor(sensor)
    , texts(texts)
    , titleLabel(new QLabel(texts.title))
    , textLabel(new QLabel)
    , portWidget(new CPortStatusWidget(this))
{
    textLabel->setWordWrap(true);
    pageLayout->addWidget(titleLabel);
    pageLayout->addWidget(textLabel);
    pageLayout->addWidget(portWidget);
    pageLayout->addStretch(1);
    // Connected so that clicking the first widget already scans; setRacewayIo replaces both the
    // widget and this connection.
    connect(portWidget, &CPortStatusWidgetBase::clicked, this, &CRwWizardSensorPage::vScanPort);
}

CPortStatusWidgetBase *CRwWizardSensorPage::createPortWidget(int type)
{
    CPortStatusWidgetBase *widget = nullptr;
    // Each case sets both the widget's caption and the page's instruction for that interface type.
    switch (type) {
    case CRacewayIo::LtAt2560Type:
        widget = new CInputPinWidget(false, this);
        widget->setText(texts.pinCaption);
        textLabel->setText(texts.at2560Text);
        break;
    case CRacewayIo::RaceCoordinatorType:
        widget = new CInputPinWidget(true, this);
        widget->setText(texts.pinCaption);
        textLabel->setText(texts.raceCoordinatorText);
        break;
    default: {
        auto *word = new CPortStatusWidget(this);
        // The parallel port reads eight bits; the other boards' words fill the pattern.
        word->acceptTypedWords(type == CRacewayIo::ParallelPortType ? 2 : 8);
        widget = word;
        widget->setText(texts.hexCaption);
        textLabel->setText(texts.hexText);
        break;
    }
    }
    return widget;
}

void CRwWizardSensorPage::setRacewayIo(CRacewayIo **io)
{
    CRacewayWizardPage::setRacewayIo(io);
    const CRacewayIo *current = currentIo();
    // Without an interface the type is taken as 0.
    CPortStatusWidgetBase *widget = createPortWidget(current ? current->getType() : 0);
    // replaceWidget returns the layout item that held the old widget, which is deleted before the
    // widget itself; the new widget takes the old slot above the stretch.
    delete pageLayout->replaceWidget(portWidget, widget);
    delete portWidget;
    portWidget = widget;
    connect(portWidget, &CPortStatusWidgetBase::clicked, this, &CRwWizardSensorPage::vScanPort);
    // Value changes re-evaluate isComplete, so a half-typed word disables Next at once.
    connect(
        portWidget, &CPortStatusWidgetBase::valueChanged, this, &WizardPage::completeStateChanged);
    if (current)
        portWidget->setValue(current->getInputPattern(sensor));
}

void CRwWizardSensorPage::resetPage()
{
    const CRacewayIo *current = currentIo();
    // Editing keeps what the page shows, and a pin choice is never overwritten.
    if (isEditing() || !current || reportsSensorsByPin(current->getType()))
        return;
    portWidget->setValue(current->getInputPattern(sensor));
}

bool CRwWizardSensorPage::isComplete()
{
    // The widget judges completeness, e.g. a word with digits still missing is not whole.
    return portWidget->holdsValue();
}

void CRwWizardSensorPage::storeChosenPin()
{
    if (CRacewayIo *current = currentIo())
        current->setInputPattern(sensor, portWidget->value());
}

void CRwWizardSensorPage::vScanPort()
{
    CRacewayIo *current = currentIo();
    if (!current)
        return;
    // A missing device would read as a word of its own and overwrite what was captured.
    if (!current->canScanInput()) {
        QMessageBox::warning(this, tr("Kein Gerät gefunden"),
            tr("%1 Der Wert wurde nicht ermittelt und bleibt, wie er war.")
                .arg(missingDeviceText(current->getType())));
        return;
    }
    // Only the widget changes here; the scanned word becomes the pattern when storeChosenPin runs
    // on Next.
    portWidget->setValue(current->scanInput(sensor));
}

QString CRwWizardSensorPage::missingDeviceText(int type)
{
    // The default branch answers for every type not listed above.
    switch (type) {
    case CRacewayIo::ParallelPortType:
        return tr("Kein Parallelport gefunden: /dev/parport0 fehlt oder darf nicht benutzt werden "
                  "(Gruppe \"lp\").");
    case CRacewayIo::RaceControlType:
        return tr("Keine RaceControl-Box verbunden.");
    default: // the IO-Warrior boards
        return tr("Kein IO-Warrior-Board gefunden.");
    }
}
