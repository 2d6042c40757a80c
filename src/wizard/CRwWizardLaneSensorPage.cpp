/*
 * Builds the pages that ask for one sensor of one lane, plus the length of the lane on the lap
 * sensor page. The shared constructor fills each lane placeholder with the lane's number and asks
 * the given mapping function for the sensor number before handing both to the sensor page base.
 * Leaving a page stores the chosen pin, and the wizard then picks the following page from the
 * page's step and lane. Each subclass supplies only its mapping function, step and translated
 * texts; the lap sensor page also inserts a length row into the page layout.
 */
#include "CRwWizardLaneSensorPage.h"

#include "BoundedIntValidator.h"
#include "CRacewayIo.h"
#include "FieldWidth.h"
#include "RacewayBounds.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// The length field takes at most five characters, the same count as the sample text "00000" used
// to size it.
constexpr int kLengthCharacters = 5;
constexpr int kLengthFieldWidth = 50;

// Every "%1" of the texts names the lane, counted from 1.
CRwWizardSensorPage::Texts forLane(CRwWizardSensorPage::Texts texts, int trackIndex)
{
    // QString::arg replaces every "%1" in a text, so a lane index of 0 turns each "Spur %1" into
    // "Spur 1". The texts arrive by value, so the caller's copy keeps its placeholders for the
    // next lane.
    for (QString *text : { &texts.title, &texts.hexCaption, &texts.hexText, &texts.pinCaption,
             &texts.at2560Text, &texts.raceCoordinatorText })
        *text = text->arg(trackIndex + 1);
    return texts;
}
} // namespace

// Both the sensor number and the filled-in texts are computed in the initializer list because the
// base class needs them at construction. For example, lapSensorOfTrack(2) gives the sensor that
// belongs to the third lane.
CRwWizardLaneSensorPage::CRwWizardLaneSensorPage(CRacewayWizard *wizard, int trackIndex,
    CRacewayWizard::LaneStep step, SensorOfTrack sensorOfTrack, const Texts &texts)
    : CRwWizardSensorPage(wizard, sensorOfTrack(trackIndex), forLane(texts, trackIndex))
    , trackIndex(trackIndex)
    , step(step)
{ }

// The pin is stored before the wizard is asked for the next page, so the choice is kept even when
// the user moves on without scanning again.
WizardPage *CRwWizardLaneSensorPage::nextPage()
{
    storeChosenPin();
    return wizard->afterLanePage(step, trackIndex);
}

// The receiver is set before the base class scans, so that events from this scan already arrive at
// this page. When no interface exists yet, the base scan runs without setting a receiver.
void CRwWizardLaneSensorPage::vScanPort()
{
    if (CRacewayIo *current = currentIo())
        current->setReceiver(this);
    CRwWizardSensorPage::vScanPort();
}

// The lap sensor page maps the lane through lapSensorOfTrack and uses the slot step. Its texts
// also ask for the lane length.
CRwWizardSlotPage::CRwWizardSlotPage(CRacewayWizard *wizard, int trackIndex)
    : CRwWizardLaneSensorPage(wizard, trackIndex, CRacewayWizard::SlotStep,
        &CRacewayIo::lapSensorOfTrack,
        { tr("<b>Einstellungen Spur %1</b>"), tr("Zustand \"Spur %1 aktiviert\":"),
            tr("Bitte aktivieren Sie jetzt die Impulsfahrbahn für die Spur %1 und "
               "drücken Sie die Schaltfläche \"Ermitteln\" oder geben Sie den "
               "hexadezimalen Wert der den Zustand \"Spur %1 aktiviert\" "
               "repräsentiert in das Eingabefeld ein. Geben Sie bitte auch die "
               "Spurlänge in cm an (0 = keine Längenangabe). "),
            tr("Pin für Spur %1:"),
            tr("Bitte wählen Sie den Eingang an Ihrem Light & Time AT2560 an dem der "
               "Sensor für Spur %1 angeschlossen ist. Geben Sie bitte auch die "
               "Spurlänge in cm an (0 = keine Längenangabe). "),
            tr("Bitte wählen Sie den Eingang an Ihrem RaceCoordinator Arduino an dem "
               "der Sensor für Spur %1 angeschlossen ist. Geben Sie bitte auch die "
               "Spurlänge in cm an (0 = keine Längenangabe). ") })
    , lengthEdit(new QLineEdit)
{
    lengthEdit->setObjectName(QStringLiteral("trackLength"));
    // The character limit and the validator together hold the field to whole numbers from 0 up to
    // RacewayBounds::LongestLane. The validator has the field as its parent, so it is deleted
    // along with it.
    lengthEdit->setMaxLength(kLengthCharacters);
    lengthEdit->setMaximumWidth(
        fieldWidthFor(lengthEdit, { QStringLiteral("00000") }, kLengthFieldWidth));
    lengthEdit->setValidator(new BoundedIntValidator(0, RacewayBounds::LongestLane, lengthEdit));
    // The row reads label, field, unit, and ends with a stretch so that the field does not widen
    // to fill the page.
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Spurlänge in cm:")));
    row->addWidget(lengthEdit);
    row->addWidget(new QLabel(tr("cm")));
    row->addStretch(1);
    // Below the sensor, above the stretch that closes the page.
    pageLayout->insertLayout(pageLayout->count() - 1, row);
}

int CRwWizardSlotPage::getTrackLength() const
{
    return lengthEdit->text().toInt();
}

// The field shows the length as a plain decimal number, which getTrackLength reads back with
// toInt.
void CRwWizardSlotPage::setTrackLength(int length)
{
    lengthEdit->setText(QString::number(length));
}

// The base reset runs first. While a raceway is being edited, the field keeps the length that was
// last set.
void CRwWizardSlotPage::resetPage()
{
    CRwWizardLaneSensorPage::resetPage();
    if (!isEditing())
        setTrackLength(0);
}

// The refuel sensor page maps the lane through refuelBeginSensorOfTrack under the fuel sensor
// step.
CRwWizardFuelSensorPage::CRwWizardFuelSensorPage(CRacewayWizard *wizard, int trackIndex)
    : CRwWizardLaneSensorPage(wizard, trackIndex, CRacewayWizard::FuelSensorStep,
        &CRacewayIo::refuelBeginSensorOfTrack,
        { tr("<b>Tanksensor Spur %1</b>"), tr("Zustand \"Tanksensor Spur %1 aktiviert\":"),
            tr("Bitte aktivieren Sie jetzt den Tanksensor für die Spur %1 und drücken "
               "Sie die Schaltfläche \"Ermitteln\" oder geben Sie den hexadezimalen "
               "Wert der den Zustand \"Tanksensor Spur %1 aktiviert\" repräsentiert "
               "in das Eingabefeld ein."),
            tr("Pin für Tanksensor Spur %1:"),
            tr("Bitte wählen Sie den Eingang an Ihrem Light & Time AT2560 an dem der "
               "Tanksensor für Spur %1 angeschlossen ist."),
            tr("Bitte wählen Sie den Eingang an Ihrem RaceCoordinator Arduino an dem "
               "der Tanksensor für Spur %1 angeschlossen ist.") })
{ }

// The refuel end page maps the lane through refuelEndSensorOfTrack under its own step, so the
// wizard can place it after the refuel sensor page.
CRwWizardFuelFinishedSensorPage::CRwWizardFuelFinishedSensorPage(
    CRacewayWizard *wizard, int trackIndex)
    : CRwWizardLaneSensorPage(wizard, trackIndex, CRacewayWizard::FuelFinishedSensorStep,
        &CRacewayIo::refuelEndSensorOfTrack,
        { tr("<b>Endesensor Tankzone Spur %1</b>"),
            tr("Zustand \"Ende Tankzone Spur %1 aktiviert\":"),
            tr("Bitte aktivieren Sie jetzt den Sensor der das Ende der Tankzone für "
               "die Spur %1 darstellt und drücken Sie die Schaltfläche \"Ermitteln\" "
               "oder geben Sie den hexadezimalen Wert der den Zustand \"Tankzonen "
               "Endesensor Spur %1 aktiviert\" repräsentiert in das Eingabefeld ein."),
            tr("Pin für Ende Tankzone Spur %1:"),
            tr("Bitte wählen Sie den Eingang an Ihrem Light & Time AT2560 der das "
               "Ende der Tankzone für die Spur %1 detektiert."),
            tr("Bitte wählen Sie den Eingang an Ihrem RaceCoordinator Arduino der das "
               "Ende der Tankzone für die Spur %1 detektiert.") })
{ }

// The sector two page maps the lane through sector2SensorOfTrack.
CRwWizardSector2SensorPage::CRwWizardSector2SensorPage(CRacewayWizard *wizard, int trackIndex)
    : CRwWizardLaneSensorPage(wizard, trackIndex, CRacewayWizard::Sector2SensorStep,
        &CRacewayIo::sector2SensorOfTrack,
        { tr("<b>Sektor zwei Beginnsensor Spur %1</b>"),
            tr("Zustand \"Sektor 2 Beginnsensor Spur %1 aktiviert\":"),
            tr("Bitte aktivieren Sie jetzt den Sektorsensor der den Beginn des "
               "zweiten Sektors für die Spur %1 erkennen soll und drücken Sie die "
               "Schaltfläche \"Ermitteln\"."),
            tr("Pin für Sektor 2 Beginnsensor Spur %1:"),
            tr("Bitte wählen Sie den Eingang an Ihrem Light & Time AT2560 für den "
               "Sektorsensor der den Beginn des zweiten Sektors für die Spur %1 "
               "detektiert."),
            tr("Bitte wählen Sie den Eingang an Ihrem RaceCoordinator Arduino für den "
               "Sektorsensor der den Beginn des zweiten Sektors für die Spur %1 "
               "detektiert.") })
{ }

// The sector three page maps the lane through sector3SensorOfTrack.
CRwWizardSector3SensorPage::CRwWizardSector3SensorPage(CRacewayWizard *wizard, int trackIndex)
    : CRwWizardLaneSensorPage(wizard, trackIndex, CRacewayWizard::Sector3SensorStep,
        &CRacewayIo::sector3SensorOfTrack,
        { tr("<b>Sektor drei Beginnsensor Spur %1</b>"),
            tr("Zustand \"Sektor 3 Beginnsensor Spur %1 aktiviert\":"),
            tr("Bitte aktivieren Sie jetzt den Sektorsensor der den Beginn des "
               "dritten Sektors für die Spur %1 erkennen soll und drücken Sie die "
               "Schaltfläche \"Ermitteln\"."),
            tr("Pin für Sektor 3 Beginnsensor Spur %1:"),
            tr("Bitte wählen Sie den Eingang an Ihrem Light & Time AT2560 für den "
               "Sektorsensor der den Beginn des dritten Sektors für die Spur %1 "
               "detektiert."),
            tr("Bitte wählen Sie den Eingang an Ihrem RaceCoordinator Arduino für den "
               "Sektorsensor der den Beginn des dritten Sektors für die Spur %1 "
               "detektiert.") })
{ }

// The lap end page maps the lane through endSensorOfTrack under the end sensor step.
CRwWizardEndSensorPage::CRwWizardEndSensorPage(CRacewayWizard *wizard, int trackIndex)
    : CRwWizardLaneSensorPage(wizard, trackIndex, CRacewayWizard::EndSensorStep,
        &CRacewayIo::endSensorOfTrack,
        { tr("<b>Rundenende Sensor Spur %1</b>"), tr("Zustand \"Rundenende Spur %1 aktiviert\":"),
            tr("Bitte aktivieren Sie jetzt den Sensor der das Rundenende für die Spur "
               "%1 erkennen soll und drücken Sie die Schaltfläche \"Ermitteln\"."),
            tr("Pin für Rundenende Spur %1:"),
            tr("Bitte wählen Sie den Eingang an Ihrem Light & Time AT2560 der das "
               "Rundenende für die Spur %1 erkennen soll."),
            tr("Bitte wählen Sie den Eingang an Ihrem RaceCoordinator Arduino der das "
               "Rundenende für die Spur %1 erkennen soll.") })
{ }
