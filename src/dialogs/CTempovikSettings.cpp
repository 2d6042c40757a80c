/*
 * Lets the user edit a CProgramSettings object across five tabs: display, sounds, storage, network
 * and QR code. Check boxes and sound paths come from tables pairing a caption with a getter and
 * setter, so each page's load and store loop over the same table in the same order. loadSettings
 * reloads the object, fills every page and runs the dialog modally; OK stores every page, saves
 * and accepts, while Abbrechen closes without storing. The enable-state slots run on toggles and
 * are called again after loading, since setting a box to the state it already has emits nothing.
 */
#include "CTempovikSettings.h"

#include "BoundedIntValidator.h"
#include "CCameraProvider.h"
#include "CProgramSettings.h"
#include "CUiPrompts.h"
#include "DialogKeys.h"
#include "ScreenRoom.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTime>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// A check box and the setting it shows.
struct Flag
{
    // caption is untranslated source text marked by QT_TRANSLATE_NOOP and translated by tr when
    // the box is built; get and set are member pointers called through ->* on the settings object.
    const char *caption;
    bool (CProgramSettings::*get)() const;
    void (CProgramSettings::*set)(bool);
};

// In the order in which they are loaded and stored.
enum DisplayFlagIndex
{
    // Values index both displayFlags and displayBoxes; ShowPosition to ShowSectorTimes also give
    // rows 0 to 5 on the display page.
    ShowPosition,
    ShowLaps,
    ShowLapTime,
    ShowBestLapTime,
    ShowStatus,
    ShowAverageLapTime,
    ShowSectorTimes,
    ShowIntermediateTimes,
    ShowSpeed,
    ShowFuel,
};

// Entries must follow DisplayFlagIndex; the static_assert below checks the count of 10, not the
// order.
const Flag displayFlags[] = {
    { QT_TRANSLATE_NOOP("CTempovikSettings", "aktuelle Position anzeigen"),
        &CProgramSettings::getDisplayShowPosition, &CProgramSettings::setDisplayShowPosition },
    { QT_TRANSLATE_NOOP("CTempovikSettings", "Rundenanzahl anzeigen"),
        &CProgramSettings::getDisplayShowLaps, &CProgramSettings::setDisplayShowLaps },
    { QT_TRANSLATE_NOOP("CTempovikSettings", "Rundenzeit anzeigen"),
        &CProgramSettings::getDisplayShowLapTime, &CProgramSettings::setDisplayShowLapTime },
    { QT_TRANSLATE_NOOP("CTempovikSettings", "Beste Rundenzeit anzeigen"),
        &CProgramSettings::getDisplayShowBestLapTime,
        &CProgramSettings::setDisplayShowBestLapTime },
    { QT_TRANSLATE_NOOP("CTempovikSettings", "Rennstatus"),
        &CProgramSettings::getDisplayShowStatus, &CProgramSettings::setDisplayShowStatus },
    { QT_TRANSLATE_NOOP("CTempovikSettings", "Durchschnittliche Rundenzeit anzeigen"),
        &CProgramSettings::getDisplayShowAverageLapTime,
        &CProgramSettings::setDisplayShowAverageLapTime },
    { QT_TRANSLATE_NOOP("CTempovikSettings", "Sektorenzeiten anzeigen"),
        &CProgramSettings::getDisplayShowSectorTimes,
        &CProgramSettings::setDisplayShowSectorTimes },
    { QT_TRANSLATE_NOOP(
          "CTempovikSettings", "Zwischenzeiten anstelle von Sektorenzeiten anzeigen"),
        &CProgramSettings::getDisplayShowIntermediateTimes,
        &CProgramSettings::setDisplayShowIntermediateTimes },
    { QT_TRANSLATE_NOOP("CTempovikSettings", "Geschwindigkeit anzeigen"),
        &CProgramSettings::getDisplaySpeed, &CProgramSettings::setDisplaySpeed },
    { QT_TRANSLATE_NOOP("CTempovikSettings", "Tankanzeige anzeigen"),
        &CProgramSettings::getDisplayFuel, &CProgramSettings::setDisplayFuel },
};

// label heads the row on the sound page; title is the caption of the file dialog opened by that
// row's Durchsuchen button.
struct SoundRow
{
    const char *label;
    const char *title;
    QString (CProgramSettings::*get)() const;
    void (CProgramSettings::*set)(const QString &);
};

// The row index is the one the vSelect…Sound slots pass to selectSound, from 0 for a new best lap
// to 8 for the race end.
const SoundRow soundRows[] = {
    { QT_TRANSLATE_NOOP("CTempovikSettings", "Neue Bestzeit:"),
        QT_TRANSLATE_NOOP("CTempovikSettings", "Sound für neue beste Runde wählen"),
        &CProgramSettings::getNewBestLapSound, &CProgramSettings::setNewBestLapSound },
    { QT_TRANSLATE_NOOP("CTempovikSettings", "Neue Fahrzeugbestzeit:"),
        QT_TRANSLATE_NOOP("CTempovikSettings",
            "Sound für neue beste Runde des Fahrzeugs auf dieser Strecke wählen"),
        &CProgramSettings::getNewAllTimeBestLapSound,
        &CProgramSettings::setNewAllTimeBestLapSound },
    { QT_TRANSLATE_NOOP("CTempovikSettings", "Durchfahrt:"),
        QT_TRANSLATE_NOOP("CTempovikSettings", "Sound für Durchfahrt wählen"),
        &CProgramSettings::getDriveThroughSound, &CProgramSettings::setDriveThroughSound },
    { QT_TRANSLATE_NOOP("CTempovikSettings", "Tank auf Reserve:"),
        QT_TRANSLATE_NOOP("CTempovikSettings", "Sound für Tank auf Reserve wählen"),
        &CProgramSettings::getFuelReserveSound, &CProgramSettings::setFuelReserveSound },
    { QT_TRANSLATE_NOOP("CTempovikSettings", "Tank leer:"),
        QT_TRANSLATE_NOOP("CTempovikSettings", "Sound für Tank leer wählen"),
        &CProgramSettings::getFuelEmptySound, &CProgramSettings::setFuelEmptySound },
    { QT_TRANSLATE_NOOP("CTempovikSettings", "Rotes Ampellicht:"),
        QT_TRANSLATE_NOOP("CTempovikSettings", "Sound für rotes Ampellicht wählen"),
        &CProgramSettings::getRedLightSound, &CProgramSettings::setRedLightSound },
    { QT_TRANSLATE_NOOP("CTempovikSettings", "Grünes Ampellicht:"),
        QT_TRANSLATE_NOOP("CTempovikSettings", "Sound für grünes Ampellicht wählen"),
        &CProgramSettings::getGreenLightSound, &CProgramSettings::setGreenLightSound },
    { QT_TRANSLATE_NOOP("CTempovikSettings", "Gelbes Ampellicht/Chaos:"),
        QT_TRANSLATE_NOOP("CTempovikSettings", "Sound für gelbes Ampellicht/Chaos wählen"),
        &CProgramSettings::getYellowLightSound, &CProgramSettings::setYellowLightSound },
    { QT_TRANSLATE_NOOP("CTempovikSettings", "Rennende:"),
        QT_TRANSLATE_NOOP("CTempovikSettings", "Sound für Rennende wählen"),
        &CProgramSettings::getRaceEndSound, &CProgramSettings::setRaceEndSound },
};

// Voice output itself, then the four announcements it enables.
enum VoiceFlagIndex
{
    // Values index voiceFlags and voiceBoxes; AnnounceLaps to AnnounceSectorTimes is the range
    // enableAnnouncementBoxes walks.
    VoiceOutput,
    AnnounceLaps,
    AnnounceLapTime,
    AnnounceOnlyBestLapTimes,
    AnnounceSectorTimes,
};

const Flag voiceFlags[] = {
    { QT_TRANSLATE_NOOP("CTempovikSettings", "Sprachausgabe nutzen"),
        &CProgramSettings::getSoundEnhanced, &CProgramSettings::setSoundEnhanced },
    { QT_TRANSLATE_NOOP("CTempovikSettings", "Rundenanzahl ansagen"),
        &CProgramSettings::getSoundVoiceOutputLaps, &CProgramSettings::setSoundVoiceOutputLaps },
    { QT_TRANSLATE_NOOP("CTempovikSettings", "Rundenzeit ansagen"),
        &CProgramSettings::getSoundVoiceOutputLapTime,
        &CProgramSettings::setSoundVoiceOutputLapTime },
    { QT_TRANSLATE_NOOP("CTempovikSettings", "Nur neue Bestzeiten ansagen"),
        &CProgramSettings::getSoundVoiceOutputBestLapTime,
        &CProgramSettings::setSoundVoiceOutputBestLapTime },
    { QT_TRANSLATE_NOOP("CTempovikSettings", "Sektorenzeit ansagen"),
        &CProgramSettings::getSoundVoiceOutputSectorTimes,
        &CProgramSettings::setSoundVoiceOutputSectorTimes },
};

// Ids in the time-format group are the stored codes; top to bottom.
const char *const timeFormatCaptions[] = {
    QT_TRANSLATE_NOOP("CTempovikSettings", "Zeiten im Format mm:ss:zzz speichern (z.B. 0:08:531)"),
    QT_TRANSLATE_NOOP("CTempovikSettings", "Zeiten im Format s,zzz speichern (z.B. 8,531)"),
    QT_TRANSLATE_NOOP("CTempovikSettings", "Zeiten im Format mm:ss,zzz speichern (z.B. 0:08,531)"),
    QT_TRANSLATE_NOOP("CTempovikSettings", "Zeiten im Format ss:zzz speichern (z.B. 08:531)"),
    QT_TRANSLATE_NOOP("CTempovikSettings", "Zeiten in Millisekunden speichern"),
};
// The format a stored code outside the list falls back to.
constexpr int fallbackTimeFormat = 2;

// The colour entry after the eight lanes, index 8, shared by best lap, status and fuel reserve, so
// lane colours keep indices 0 to 7.
constexpr int bestLapColour = CProgramSettings::kNumberOfLanes;
// Top of the shutdown wait range: 600 seconds show as 10:00 in the mm:ss edit.
constexpr int longestWaitSeconds = 600;
// Marks the camera list's entry for a stored camera that is not connected.
constexpr int absentCameraRole = Qt::UserRole + 1;

// Only a full check counts; Qt::PartiallyChecked reads as off.
bool isChecked(int state)
{
    return state == Qt::Checked;
}

// Path fields accept up to 255 characters and grow no wider than 450 pixels.
QLineEdit *pathEdit(QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setMaxLength(255);
    edit->setMaximumWidth(450);
    return edit;
}

QGridLayout *pageGrid(QWidget *page)
{
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(11, 11, 11, 11);
    grid->setSpacing(2);
    return grid;
}

QLabel *richTextLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::RichText);
    return label;
}

} // namespace

// Pins the sizes the index enums, the slot arrays and the eight vSelectColorSlot methods rely on;
// a table that grows without them fails to compile.
static_assert(std::size(displayFlags) == 10 && std::size(soundRows) == 9
    && std::size(voiceFlags) == 5 && CProgramSettings::kNumberOfLanes == 8);

// readColours runs before the pages are built because createDisplayPage paints each colour button
// from colours.
CTempovikSettings::CTempovikSettings(CProgramSettings *settings, QWidget *parent)
    : QDialog(parent)
    , settings(settings)
    , okButton(new QPushButton(tr("&Ok"), this))
    , cancelButton(new QPushButton(tr("&Abbrechen"), this))
    , tabWidget(new QTabWidget(this))
{
    setWindowTitle(tr("Einstellungen"));
    readColours();

    createDisplayPage();
    createSoundPage();
    createStoragePage();
    createNetworkPage();
    createQrCodePage();
    tabWidget->addTab(ScreenRoom::scrolling(displayPage), tr("Anzeige"));
    tabWidget->addTab(ScreenRoom::scrolling(soundPage), tr("Töne"));
    tabWidget->addTab(ScreenRoom::scrolling(storagePage), tr("Speichern"));
    tabWidget->addTab(ScreenRoom::scrolling(networkPage), tr("Netzwerk"));
    tabWidget->addTab(ScreenRoom::scrolling(qrCodePage), tr("QR Code"));

    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(11, 11, 11, 11);
    frame->setSpacing(6);
    frame->addWidget(tabWidget);
    frame->addSpacing(20);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    frame->addLayout(buttons);

    connect(okButton, &QPushButton::clicked, this, &CTempovikSettings::storeSettings);
    // For a QDialog, close leads to reject, so exec in loadSettings returns Rejected and no page
    // is stored.
    connect(cancelButton, &QPushButton::clicked, this, &QWidget::close);
    ScreenRoom::fitOnOpening(this);
    DialogKeys::returnConfirms(this, okButton, cancelButton);
}

// Calls settings->load() before filling the pages, so they show what load yields; returns exec's
// result, QDialog::Accepted only after OK.
int CTempovikSettings::loadSettings()
{
    settings->load();
    loadSoundPage();
    loadDisplayPage();
    loadStorageAndNetworkPages();
    loadQrCodePage();
    return exec();
}

// Every page writes into the object before save; accept then ends exec with Accepted.
void CTempovikSettings::storeSettings()
{
    storeSoundPage();
    storeDisplayPage();
    storeStorageAndNetworkPages();
    storeQrCodePage();
    settings->save();
    accept();
}

// Display page

void CTempovikSettings::createDisplayPage()
{
    displayPage = new QWidget;
    auto *grid = new QGridLayout(displayPage);
    for (int flag = 0; flag < displayFlagCount; ++flag)
        displayBoxes[flag] = new QCheckBox(tr(displayFlags[flag].caption), displayPage);
    // Rows equal the enum values for the first six flags; intermediate times goes on row 6,
    // indented under sector times and spanning the unit columns.
    for (int flag = ShowPosition; flag <= ShowSectorTimes; ++flag)
        grid->addWidget(displayBoxes[flag], flag, 0);
    grid->addWidget(displayBoxes[ShowIntermediateTimes], 6, 1, 1, 3);
    grid->addWidget(displayBoxes[ShowSpeed], 7, 0);
    speedKmhButton = new QRadioButton(tr("in km/h"), displayPage);
    speedMsButton = new QRadioButton(tr("in m/s"), displayPage);
    speedMphButton = new QRadioButton(tr("in mph"), displayPage);
    // km/h stays checked until loadDisplayPage applies the stored unit.
    speedKmhButton->setChecked(true);
    grid->addWidget(speedKmhButton, 7, 1);
    grid->addWidget(speedMsButton, 7, 2);
    grid->addWidget(speedMphButton, 7, 3);
    grid->addWidget(displayBoxes[ShowFuel], 8, 0);

    displayTypeBox = new QComboBox(displayPage);
    displayTypeBox->setObjectName(QStringLiteral("displayTypeBox"));
    displayTypeBox->addItems({ tr("Standard (Spuren nebeneinander)"),
        tr("Tabellarisch (Spuren untereinander)") });
    grid->addWidget(new QLabel(tr("Spuranzeige: "), displayPage), 9, 0);
    grid->addWidget(displayTypeBox, 9, 1, 1, 2);
    displaySizeBox = new QComboBox(displayPage);
    displaySizeBox->setObjectName(QStringLiteral("displaySizeBox"));
    displaySizeBox->addItems({ tr("sehr groß"), tr("groß"), tr("medium"), tr("klein") });
    grid->addWidget(new QLabel(tr("Anzeigegröße: "), displayPage), 10, 0);
    grid->addWidget(displaySizeBox, 10, 1, 1, 2);
    widgetSpacingBox = new QSpinBox(displayPage);
    widgetSpacingBox->setObjectName(QStringLiteral("widgetSpacingBox"));
    widgetSpacingBox->setRange(0, 100);
    widgetSpacingBox->setSingleStep(1);
    grid->addWidget(new QLabel(tr("Abstand zwischen Anzeigeelementen: "), displayPage), 11, 0);
    grid->addWidget(widgetSpacingBox, 11, 1);

    // Lane buttons take rows 12 to 19, captioned "Farbe Slot 1" to "Farbe Slot 8"; the best-lap
    // button follows on row 20.
    for (int lane = 0; lane < laneCount; ++lane) {
        colourButtons[lane]
            = new QPushButton(tr("Farbe Slot ") + QString::number(lane + 1), displayPage);
        grid->addWidget(colourButtons[lane], 12 + lane, 0);
    }
    colourButtons[bestLapColour]
        = new QPushButton(tr("Farbe Bestzeit, Status, Tankreserve"), displayPage);
    grid->addWidget(colourButtons[bestLapColour], 12 + laneCount, 0);
    for (int index = 0; index < int(colourButtons.size()); ++index)
        showColour(index);

    grid->setColumnStretch(3, 1);
    grid->setRowStretch(6, 1);

    connect(displayBoxes[ShowSectorTimes], &QCheckBox::stateChanged, this,
        &CTempovikSettings::vUpdateDisplayShowIntermediateTimes);
    connect(displayBoxes[ShowSpeed], &QCheckBox::stateChanged, this,
        &CTempovikSettings::vUpdateDisplaySpeedType);
    // Indexed like colourButtons: slot n picks lane n's colour, the last one the best-lap colour.
    const std::array<void (CTempovikSettings::*)(), laneCount + 1> colourSlots = {
        &CTempovikSettings::vSelectColorSlot1, &CTempovikSettings::vSelectColorSlot2,
        &CTempovikSettings::vSelectColorSlot3, &CTempovikSettings::vSelectColorSlot4,
        &CTempovikSettings::vSelectColorSlot5, &CTempovikSettings::vSelectColorSlot6,
        &CTempovikSettings::vSelectColorSlot7, &CTempovikSettings::vSelectColorSlot8,
        &CTempovikSettings::vSelectColorBestLapAndStatus
    };
    for (int index = 0; index < int(colourButtons.size()); ++index)
        connect(colourButtons[index], &QPushButton::clicked, this, colourSlots[index]);
}

void CTempovikSettings::loadDisplayPage()
{
    for (int flag = 0; flag < displayFlagCount; ++flag)
        displayBoxes[flag]->setChecked((settings->*displayFlags[flag].get)());
    // Called directly because the stored states may equal the current ones, in which case
    // setChecked emitted no stateChanged.
    vUpdateDisplayShowIntermediateTimes(displayBoxes[ShowSectorTimes]->checkState());
    vUpdateDisplaySpeedType(displayBoxes[ShowSpeed]->checkState());

    // Code 1 is m/s and 2 is mph; 0 and any other code show km/h.
    switch (settings->getSpeedDisplayType()) {
    case 1:
        speedMsButton->setChecked(true);
        break;
    case 2:
        speedMphButton->setChecked(true);
        break;
    default:
        speedKmhButton->setChecked(true);
    }

    // Out-of-range sizes and layouts are repaired in the object at once, so that the displays
    // never see them again; the store keeps them until the next save.
    const int size = settings->getDisplaySize();
    // Stored sizes 1 to 4 map to items 0 to 3: 3 shows "medium", while 0 or 7 shows "sehr groß"
    // and the next line writes 1 back.
    displaySizeBox->setCurrentIndex(size >= 1 && size <= 4 ? size - 1 : 0);
    settings->setDisplaySize(displaySizeBox->currentIndex() + 1);
    displayTypeBox->setCurrentIndex(settings->getDisplayType());

    widgetSpacingBox->setValue(settings->getWidgetSpacing());

    // Colours picked in a cancelled run are forgotten: every button shows the stored colour.
    readColours();
    for (int index = 0; index < int(colourButtons.size()); ++index)
        showColour(index);
}

void CTempovikSettings::readColours()
{
    // Indices 0 to 7 read the lane colours, index bestLapColour the shared best-lap colour.
    for (int index = 0; index < int(colours.size()); ++index) {
        colours[index] = index == bestLapColour ? settings->getColorBestLapAndStatus()
                                                : settings->getColorTrack(index);
    }
}

void CTempovikSettings::storeDisplayPage()
{
    for (int flag = 0; flag < displayFlagCount; ++flag)
        (settings->*displayFlags[flag].set)(displayBoxes[flag]->isChecked());
    // The inverse of the switch in loadDisplayPage: m/s gives 1, mph 2, anything else 0.
    settings->setSpeedDisplayType(speedMsButton->isChecked() ? 1
            : speedMphButton->isChecked()                    ? 2
                                                             : 0);
    // Item index plus 1, the inverse of the mapping in loadDisplayPage.
    settings->setDisplaySize(displaySizeBox->currentIndex() + 1);
    settings->setDisplayType(displayTypeBox->currentIndex());
    settings->setWidgetSpacing(widgetSpacingBox->value());
    // Colours are stored as the colour-name strings held in colours.
    for (int lane = 0; lane < laneCount; ++lane)
        settings->setColorTrack(lane, colours[lane]);
    settings->setColorBestLapAndStatus(colours[bestLapColour]);
}

void CTempovikSettings::vUpdateDisplayShowIntermediateTimes(int state)
{
    // The intermediate-times box is enabled only while sector times are fully checked.
    displayBoxes[ShowIntermediateTimes]->setEnabled(isChecked(state));
}

void CTempovikSettings::vUpdateDisplaySpeedType(int state)
{
    for (QRadioButton *unit : { speedKmhButton, speedMsButton, speedMphButton })
        unit->setEnabled(isChecked(state));
}

void CTempovikSettings::vSelectColorSlotX(int lane)
{
    // Lanes outside 0 to 7 are ignored; the best-lap entry has its own slot.
    if (lane >= 0 && lane < laneCount)
        selectColour(lane);
}

void CTempovikSettings::vSelectColorSlot1() { vSelectColorSlotX(0); }
void CTempovikSettings::vSelectColorSlot2() { vSelectColorSlotX(1); }
void CTempovikSettings::vSelectColorSlot3() { vSelectColorSlotX(2); }
void CTempovikSettings::vSelectColorSlot4() { vSelectColorSlotX(3); }
void CTempovikSettings::vSelectColorSlot5() { vSelectColorSlotX(4); }
void CTempovikSettings::vSelectColorSlot6() { vSelectColorSlotX(5); }
void CTempovikSettings::vSelectColorSlot7() { vSelectColorSlotX(6); }
void CTempovikSettings::vSelectColorSlot8() { vSelectColorSlotX(7); }

void CTempovikSettings::vSelectColorBestLapAndStatus()
{
    selectColour(bestLapColour);
}

void CTempovikSettings::selectColour(int index)
{
    // The picker opens on the current colour; an invalid result leaves the entry and its button
    // unchanged.
    const QColor picked = CUiPrompts::instance().color(this, QColor(colours[index]), QString());
    if (!picked.isValid())
        return;
    // name() gives the "#rrggbb" form; the pick lives only in colours until OK stores it.
    colours[index] = picked.name();
    showColour(index);
}

void CTempovikSettings::showColour(int index)
{
    // Buttons show the colour as bold text on black, not as a fill.
    colourButtons[index]->setStyleSheet(
        QStringLiteral("font-weight: bold; background: #000000; color: %1;").arg(colours[index]));
}

// Sound page

void CTempovikSettings::createSoundPage()
{
    soundPage = new QWidget;
    QGridLayout *grid = pageGrid(soundPage);
    // Indexed like soundRows; row n's Durchsuchen button calls selectSlots[n].
    const std::array<void (CTempovikSettings::*)(), soundCount> selectSlots = {
        &CTempovikSettings::vSelectNewBestLapSound,
        &CTempovikSettings::vSelectNewAllTimeBestLapSound,
        &CTempovikSettings::vSelectDriveThroughSound, &CTempovikSettings::vSelectFuelReserveSound,
        &CTempovikSettings::vSelectFuelEmptySound, &CTempovikSettings::vSelectRedLightSound,
        &CTempovikSettings::vSelectGreenLightSound, &CTempovikSettings::vSelectYellowLightSound,
        &CTempovikSettings::vSelectRaceEndSound
    };
    for (int row = 0; row < soundCount; ++row) {
        soundPathEdits[row] = pathEdit(soundPage);
        // Object names run soundPathEdit0 to soundPathEdit8, matching the row.
        soundPathEdits[row]->setObjectName(QStringLiteral("soundPathEdit%1").arg(row));
        auto *browse = new QPushButton(tr("Durchsuchen"), soundPage);
        browse->setObjectName(QStringLiteral("soundBrowseButton%1").arg(row));
        grid->addWidget(new QLabel(tr(soundRows[row].label), soundPage), row, 0);
        grid->addWidget(soundPathEdits[row], row, 1);
        grid->addWidget(browse, row, 2);
        connect(browse, &QPushButton::clicked, this, selectSlots[row]);
    }

    for (int flag = 0; flag < voiceFlagCount; ++flag)
        voiceBoxes[flag] = new QCheckBox(tr(voiceFlags[flag].caption), soundPage);
    // Voice boxes fill rows 9 to 13 of column 1, right below the nine sound rows 0 to 8.
    grid->addWidget(voiceBoxes[VoiceOutput], 9, 1);
    grid->addWidget(voiceBoxes[AnnounceLaps], 10, 1);
    grid->addWidget(voiceBoxes[AnnounceLapTime], 11, 1);
    // The only-best box sits 10 pixels in, under lap time, whose state gates it.
    auto *indented = new QHBoxLayout;
    indented->addSpacing(10);
    indented->addWidget(voiceBoxes[AnnounceOnlyBestLapTimes]);
    grid->addLayout(indented, 12, 1);
    grid->addWidget(voiceBoxes[AnnounceSectorTimes], 13, 1);
    grid->setRowStretch(14, 1);
    // Spare width goes beside the rows, so "Browse" keeps its size next to its field.
    grid->setColumnStretch(3, 1);

    connect(voiceBoxes[VoiceOutput], &QCheckBox::stateChanged, this,
        &CTempovikSettings::vSoundUpdateStates);
    connect(voiceBoxes[AnnounceLapTime], &QCheckBox::stateChanged, this,
        &CTempovikSettings::vSoundLapTimeUpdateStates);
}

void CTempovikSettings::loadSoundPage()
{
    for (int row = 0; row < soundCount; ++row)
        soundPathEdits[row]->setText((settings->*soundRows[row].get)());
    // Disabled announcements keep their check marks, and OK stores them as shown.
    for (int flag = 0; flag < voiceFlagCount; ++flag)
        voiceBoxes[flag]->setChecked((settings->*voiceFlags[flag].get)());
    // Voice output is settled first: the lap-time reaction reads whether the lap-time box is
    // enabled, which the first call decides.
    vSoundUpdateStates(voiceBoxes[VoiceOutput]->checkState());
    vSoundLapTimeUpdateStates(voiceBoxes[AnnounceLapTime]->checkState());
}

void CTempovikSettings::storeSoundPage()
{
    for (int row = 0; row < soundCount; ++row)
        (settings->*soundRows[row].set)(soundPathEdits[row]->text());
    for (int flag = 0; flag < voiceFlagCount; ++flag)
        (settings->*voiceFlags[flag].set)(voiceBoxes[flag]->isChecked());
}

// An empty file name keeps the field's text.
void CTempovikSettings::selectSound(int row)
{
    const QString file = CUiPrompts::instance().openFileName(
        this, tr(soundRows[row].title), QString(), tr("Sounds (*.wav)"));
    if (!file.isEmpty())
        soundPathEdits[row]->setText(file);
}

void CTempovikSettings::vSelectNewBestLapSound() { selectSound(0); }
void CTempovikSettings::vSelectNewAllTimeBestLapSound() { selectSound(1); }
void CTempovikSettings::vSelectDriveThroughSound() { selectSound(2); }
void CTempovikSettings::vSelectFuelReserveSound() { selectSound(3); }
void CTempovikSettings::vSelectFuelEmptySound() { selectSound(4); }
void CTempovikSettings::vSelectRedLightSound() { selectSound(5); }
void CTempovikSettings::vSelectGreenLightSound() { selectSound(6); }
void CTempovikSettings::vSelectYellowLightSound() { selectSound(7); }
void CTempovikSettings::vSelectRaceEndSound() { selectSound(8); }

void CTempovikSettings::enableAnnouncementBoxes(bool enable)
{
    // Covers indices 1 to 4, including the only-best box.
    for (int flag = AnnounceLaps; flag <= AnnounceSectorTimes; ++flag)
        voiceBoxes[flag]->setEnabled(enable);
}

void CTempovikSettings::vSoundUpdateStates(int state)
{
    enableAnnouncementBoxes(isChecked(state));
}

void CTempovikSettings::vSoundLapTimeUpdateStates(int state)
{
    // Example: lap time unchecked disables only-best; lap time checked while voice output is off
    // leaves only-best as it is, since the lap-time box is then disabled.
    if (!isChecked(state))
        voiceBoxes[AnnounceOnlyBestLapTimes]->setEnabled(false);
    else if (voiceBoxes[AnnounceLapTime]->isEnabled())
        voiceBoxes[AnnounceOnlyBestLapTimes]->setEnabled(true);
}

// Storage page

void CTempovikSettings::createStoragePage()
{
    storagePage = new QWidget;
    QGridLayout *grid = pageGrid(storagePage);
    grid->addWidget(
        new QLabel(tr("Wählen Sie die Standardaktion beim Speichern eines Rennens:"), storagePage),
        0, 0);
    askEachTimeButton = new QRadioButton(
        tr("beim Speichern immer nach Dateiname und Zielordner fragen"), storagePage);
    alwaysToFolderButton
        = new QRadioButton(tr("immer in folgenden Ordner speichern:"), storagePage);
    // Button ids 0 and 1 are the stored approach codes written in storeStorageAndNetworkPages.
    storageApproachGroup = new QButtonGroup(this);
    storageApproachGroup->addButton(askEachTimeButton, 0);
    storageApproachGroup->addButton(alwaysToFolderButton, 1);
    // Ask-each-time is the state before loading.
    askEachTimeButton->setChecked(true);
    grid->addWidget(askEachTimeButton, 1, 0);
    grid->addWidget(alwaysToFolderButton, 2, 0);
    storagePathEdit = pathEdit(storagePage);
    storagePathEdit->setObjectName(QStringLiteral("storagePathEdit"));
    storagePathButton = new QPushButton(tr("Durchsuchen"), storagePage);
    storagePathButton->setObjectName(QStringLiteral("storagePathButton"));
    grid->addWidget(storagePathEdit, 3, 0);
    grid->addWidget(storagePathButton, 3, 1);

    auto *formats = new QGroupBox(tr("Zeitformat beim Speichern"), storagePage);
    formats->setPalette(palette());
    QGridLayout *formatGrid = pageGrid(formats);
    timeFormatGroup = new QButtonGroup(this);
    // Each button's id is its caption's index and the stored code: 0 is mm:ss:zzz, 4 is
    // milliseconds.
    for (int code = 0; code < int(std::size(timeFormatCaptions)); ++code) {
        auto *button = new QRadioButton(tr(timeFormatCaptions[code]), formats);
        timeFormatGroup->addButton(button, code);
        formatGrid->addWidget(button, code, 0);
    }
    grid->addWidget(formats, 5, 0);
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(2, 1);

    connect(storagePathButton, &QPushButton::clicked, this,
        &CTempovikSettings::vSelectStorageDefaultPath);
    // Either button's toggled recomputes from askEachTimeButton, so the two signals a switch fires
    // end in the same state.
    connect(askEachTimeButton, &QRadioButton::toggled, this,
        &CTempovikSettings::vStorageUpdateStates);
    connect(alwaysToFolderButton, &QRadioButton::toggled, this,
        &CTempovikSettings::vStorageUpdateStates);
}

void CTempovikSettings::vSelectStorageDefaultPath()
{
    const QString folder
        = CUiPrompts::instance().existingDirectory(this, tr("Verzeichnis wählen"), QString());
    if (!folder.isEmpty())
        storagePathEdit->setText(folder);
}

void CTempovikSettings::vStorageUpdateStates()
{
    // The folder field and its button are enabled only when saving to a fixed folder.
    const bool toFolder = !askEachTimeButton->isChecked();
    storagePathEdit->setEnabled(toFolder);
    storagePathButton->setEnabled(toFolder);
}

// Network page

void CTempovikSettings::createNetworkPage()
{
    networkPage = new QWidget;
    QGridLayout *grid = pageGrid(networkPage);
    grid->addWidget(richTextLabel(tr("Diese Einstellungen sind relevant wenn der Tempovik seine "
                                     "Anzeige auf einen <br>zweiten Rechner im Netzwerk "
                                     "übertragen soll.<br>"),
                        networkPage),
        0, 0, 1, 5);

    portEdit = new QLineEdit(networkPage);
    portEdit->setObjectName(QStringLiteral("portEdit"));
    // Five characters hold any value up to 65535.
    portEdit->setMaxLength(5);
    // Wide enough for five digits in the font in use, and no wider.
    portEdit->setMaximumWidth(portEdit->fontMetrics().horizontalAdvance(QStringLiteral("65535")) + 20);
    // The validator is given the range 0 to 65535; storing still refuses 0.
    portEdit->setValidator(new BoundedIntValidator(0, 65535, portEdit));
    grid->addWidget(new QLabel(tr("Port:"), networkPage), 2, 0);
    grid->addWidget(portEdit, 2, 1);
    grid->addItem(new QSpacerItem(10, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 5);

    clientsMutedBox = new QCheckBox(tr("Netzwerkanzeigen stumm schalten"), networkPage);
    grid->addWidget(clientsMutedBox, 3, 0, 1, 5);
    // Nothing acts on this flag yet; it is kept, but not offered.
    sendShutdownBox = new QCheckBox(
        tr("Netzwerkanzeigerechner bei Programmende auf Host automatisch herunterfahren"),
        networkPage);
    sendShutdownBox->hide();
    grid->addWidget(sendShutdownBox, 4, 0, 1, 5);

    waitTimeLabel
        = new QLabel(tr("Wartezeit vor dem Herunterfahren des Remote-Rechners:"), networkPage);
    waitTimeEdit = new QTimeEdit(networkPage);
    waitTimeEdit->setObjectName(QStringLiteral("waitTimeEdit"));
    waitTimeEdit->setDisplayFormat(QStringLiteral("mm:ss"));
    // Range 00:00 to 10:00, derived from longestWaitSeconds.
    waitTimeEdit->setTimeRange(QTime(0, 0, 0), QTime(0, longestWaitSeconds / 60, 0));
    // Ten seconds until loadStorageAndNetworkPages sets the stored time.
    waitTimeEdit->setTime(QTime(0, 0, 10));
    grid->addWidget(waitTimeLabel, 5, 0, 1, 4);
    grid->addWidget(waitTimeEdit, 5, 4);
    grid->addItem(new QSpacerItem(10, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 5, 5);
    grid->setRowStretch(6, 2);

    connect(sendShutdownBox, &QCheckBox::toggled, this, &CTempovikSettings::vNetworkUpdateStates);
}

void CTempovikSettings::loadStorageAndNetworkPages()
{
    (settings->getStorageApproach() == 1 ? alwaysToFolderButton : askEachTimeButton)
        ->setChecked(true);
    // Only code 1 selects the fixed folder; any other code shows ask-each-time. The reaction is
    // called directly since the check may not change the state.
    vStorageUpdateStates();
    storagePathEdit->setText(settings->getStorageDefaultPath());
    // A code without a button falls back: stored 7 checks button 2, mm:ss,zzz.
    QAbstractButton *format = timeFormatGroup->button(settings->getStorageCsvTimeFormat());
    (format ? format : timeFormatGroup->button(fallbackTimeFormat))->setChecked(true);

    portEdit->setText(QString::number(settings->getPort()));
    clientsMutedBox->setChecked(settings->getClientsMuted());
    sendShutdownBox->setChecked(settings->getSendShutdownToClients());
    // A stored time beyond what the edit can show would leave the edit on its last value.
    const int seconds = qBound(0, settings->getShutdownWaitTime(), longestWaitSeconds);
    // Example: 125 seconds shows 02:05; 900 is bounded to 600 and shows 10:00; a negative value
    // shows 00:00.
    waitTimeEdit->setTime(QTime(0, seconds / 60, seconds % 60));
    // Called directly for the same reason as vStorageUpdateStates above.
    vNetworkUpdateStates();
}

void CTempovikSettings::storeStorageAndNetworkPages()
{
    settings->setStorageApproach(askEachTimeButton->isChecked() ? 0 : 1);
    settings->setStorageDefaultPath(storagePathEdit->text());
    const int format = timeFormatGroup->checkedId();
    // No checked button stores the fallback format rather than -1.
    settings->setStorageCsvTimeFormat(format >= 0 ? format : fallbackTimeFormat);

    // Port 0 would let the display server listen on any free port, which no client finds:
    // an empty or zero field keeps the port the settings have.
    bool isNumber = false;
    // toUShort fails on empty text, leaving isNumber false.
    const ushort port = portEdit->text().toUShort(&isNumber);
    if (isNumber && port != 0)
        settings->setPort(port);
    settings->setClientsMuted(clientsMutedBox->isChecked());
    settings->setSendShutdownToClients(sendShutdownBox->isChecked());
    const QTime wait = waitTimeEdit->time();
    // Minutes and seconds only; the edit's range never reaches an hour.
    settings->setShutdownWaitTime(wait.minute() * 60 + wait.second());
}

void CTempovikSettings::vNetworkUpdateStates()
{
    const bool shutdown = sendShutdownBox->isChecked();
    waitTimeLabel->setEnabled(shutdown);
    waitTimeEdit->setEnabled(shutdown);
}

// QR code page

void CTempovikSettings::createQrCodePage()
{
    qrCodePage = new QWidget;
    QGridLayout *grid = pageGrid(qrCodePage);
    grid->addWidget(
        richTextLabel(
            tr("Der Tempovik unterstützt das Generieren und Lesen von QR Codes. Es können für "
               "alle Fahrzeuge und Fahrer<br>QR Codes erzeugt werden und diese dann mittels "
               "Webcam gelesen werden. Somit können alle Fahrer und Fahrzeuge<br>komfortabel "
               "über den Code identifiziert werden und müssen nicht manuell in der Liste "
               "ausgewählt werden.<br>Falls diese Option aktiviert wird, erscheint neben den "
               "Auswahlboxen für Fahrer und Fahrzeug eine kleine<br>Schaltfläche mit einem "
               "Kamerasymbol. Hiermit kann die Codeerkennung gestartet werden.<br>"),
            qrCodePage),
        0, 0, 1, 5);

    qrCodeEnabledBox = new QCheckBox(tr("QR Code Erkennung aktivieren"), qrCodePage);
    grid->addWidget(qrCodeEnabledBox, 2, 0, 1, 5);
    grid->addItem(new QSpacerItem(10, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 5);
    cameraLabel = new QLabel(tr("Kamera:"), qrCodePage);
    cameraBox = new QComboBox(qrCodePage);
    cameraBox->setObjectName(QStringLiteral("cameraBox"));
    // The camera list is read once, when the page is built; each entry's data is its description,
    // which is what the settings store.
    const QStringList cameras = CCameraProvider::instance().cameraDescriptions();
    for (const QString &camera : cameras)
        cameraBox->addItem(camera, camera);
    grid->addWidget(cameraLabel, 3, 0);
    grid->addWidget(cameraBox, 3, 1, 1, 3);
    grid->setRowStretch(6, 2);

    connect(qrCodeEnabledBox, &QCheckBox::toggled, this, &CTempovikSettings::vQrCodeUpdateStates);
}

void CTempovikSettings::loadQrCodePage()
{
    qrCodeEnabledBox->setChecked(settings->getQrCodeHandlingEnabled());

    // Drops the absent-camera entry added by an earlier load, walking backwards so a removal does
    // not shift entries still to be checked.
    for (int entry = cameraBox->count() - 1; entry >= 0; --entry) {
        if (cameraBox->itemData(entry, absentCameraRole).toBool())
            cameraBox->removeItem(entry);
    }
    const QString stored = settings->getQrCodeHandlingCamera();
    // findData searches Qt::UserRole, where addItem put each description.
    const int entry = cameraBox->findData(stored);
    // If nothing is stored and nothing matches, the current entry stays as it was, and OK stores
    // that one.
    if (entry >= 0) {
        cameraBox->setCurrentIndex(entry);
    } else if (!stored.isEmpty()) {
        // A camera that is unplugged now stays chosen, so that OK does not replace it by
        // another one or by none.
        cameraBox->addItem(tr("%1 (nicht verbunden)").arg(stored), stored);
        // The flag in absentCameraRole lets the next load find and drop this entry.
        cameraBox->setItemData(cameraBox->count() - 1, true, absentCameraRole);
        cameraBox->setCurrentIndex(cameraBox->count() - 1);
    }
    vQrCodeUpdateStates();
}

void CTempovikSettings::storeQrCodePage()
{
    settings->setQrCodeHandlingEnabled(qrCodeEnabledBox->isChecked());
    // The entry's data, not its caption, is stored, so an absent camera is saved under its plain
    // name without " (nicht verbunden)".
    settings->setQrCodeHandlingCamera(cameraBox->currentData().toString());
}

void CTempovikSettings::vQrCodeUpdateStates()
{
    const bool enabled = qrCodeEnabledBox->isChecked();
    // The camera row follows the enable box.
    cameraLabel->setEnabled(enabled);
    cameraBox->setEnabled(enabled);
}
