/*
 * Builds the race settings dialog, five scrolled tab pages beside a column of buttons, and moves
 * values between its controls and CRaceSettings objects. loadFromRace fills every control from a
 * source object, or from a newly constructed one when there is none. storeToRace writes all
 * controls into a target; both hand the work to per-tab load and store methods. Ok stores into the
 * edited object and may save it as default, while loading defaults, importing and exporting pass
 * through temporary objects. The edited object is therefore changed only on Ok; it is not owned
 * and may be null.
 */
#include "CTempovikRaceSettings.h"

#include "CUiPrompts.h"
#include "DataFolder.h"
#include "DetailLog.h"
#include "DialogKeys.h"
#include "RaceSettingsWidgets.h"
#include "ScreenRoom.h"
#include "WholeFile.h"

#include <QButtonGroup>
#include <QByteArray>
#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtDebug>

#include <optional>

using namespace RaceSettingsWidgets;

namespace {

// Suffix of the proposed export file name; the export and import filters list the same extension.
const QString FileSuffix = QStringLiteral("rsf");

} // namespace

CTempovikRaceSettings::CTempovikRaceSettings(CRaceSettings *settings, QWidget *parent)
    : QDialog(parent), settings(settings)
{
    setWindowTitle(tr("Renneinstellungen"));

    okButton = new QPushButton(tr("&Ok"), this);
    cancelButton = new QPushButton(tr("&Abbrechen"), this);
    defaultsButton = new QPushButton(tr("&Standard laden"), this);
    exportButton = new QPushButton(tr("&Exportieren"), this);
    importButton = new QPushButton(tr("&Importieren"), this);
    saveAsDefaultBox
        = new QCheckBox(tr("Diese Einstellungen als Standardeinstellungen speichern"), this);
    saveAsDefaultBox->setObjectName(QStringLiteral("saveAsDefault"));

    auto *buttonColumn = new QVBoxLayout;
    buttonColumn->addWidget(okButton);
    buttonColumn->addWidget(cancelButton);
    buttonColumn->addSpacing(10);
    buttonColumn->addWidget(exportButton);
    buttonColumn->addWidget(importButton);
    buttonColumn->addSpacing(10);
    buttonColumn->addWidget(defaultsButton);
    buttonColumn->addStretch(1);

    tabs = new QTabWidget(this);
    QWidget *startEndPage = createStartEndTab();
    QWidget *trainingQualifyingPage = createTrainingQualifyingTab();
    QWidget *penaltiesPage = createPenaltiesTab();
    QWidget *fuelPage = createFuelTab();
    QWidget *optionsPage = createOptionsTab();
    // A page asks for its minimum size, which leaves out the lines that word-wrapped
    // explanations take at the page's width; a page given too little height squeezes its input
    // rows until their text is cut.
    for (QWidget *page : { startEndPage, trainingQualifyingPage, penaltiesPage, fuelPage,
             optionsPage }) {
        if (page->hasHeightForWidth())
            page->setMinimumHeight(page->heightForWidth(page->minimumSizeHint().width()));
    }
    tabs->addTab(ScreenRoom::scrolling(startEndPage), tr("Start/Ende"));
    tabs->addTab(ScreenRoom::scrolling(trainingQualifyingPage), tr("Training/Qualifying"));
    tabs->addTab(ScreenRoom::scrolling(penaltiesPage), tr("Strafen"));
    tabs->addTab(ScreenRoom::scrolling(fuelPage), tr("Tankfunktion"));
    tabs->addTab(ScreenRoom::scrolling(optionsPage), tr("Optionen"));

    auto *tabsAndButtons = new QHBoxLayout;
    tabsAndButtons->addWidget(tabs);
    tabsAndButtons->addSpacing(20);
    tabsAndButtons->addLayout(buttonColumn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(tabsAndButtons);
    layout->addWidget(saveAsDefaultBox);

    // Cancel only closes; closing a visible dialog rejects it, so exec returns 0 and nothing
    // reaches the edited object.
    connect(okButton, &QPushButton::clicked, this, &CTempovikRaceSettings::storeSettings);
    connect(cancelButton, &QPushButton::clicked, this, &CTempovikRaceSettings::close);
    connect(defaultsButton, &QPushButton::clicked, this, &CTempovikRaceSettings::setDefaultSettings);
    connect(exportButton, &QPushButton::clicked, this, &CTempovikRaceSettings::exportSettings);
    connect(importButton, &QPushButton::clicked, this, &CTempovikRaceSettings::importSettings);
    ScreenRoom::fitOnOpening(this);
    DialogKeys::returnConfirms(this, okButton, cancelButton);

    // Loading must come after the tabs are built, because it writes into the controls that the
    // create functions assign.
    loadFromRace(settings);
}

CTempovikRaceSettings::~CTempovikRaceSettings() = default;

int CTempovikRaceSettings::execForRace()
{
    // Reloading before each run drops edits left from a cancelled run and shows changes made to
    // the object since the last run.
    loadFromRace(settings);
    return exec();
}

void CTempovikRaceSettings::setRace(CRaceSettings *settings)
{
    // A null object is allowed: the controls then show a new object's values and Ok stores
    // nothing.
    this->settings = settings;
    loadFromRace(settings);
}

CRaceSettings CTempovikRaceSettings::getRaceSettings() const
{
    // Returns a copy of the edited object, or a newly constructed one when there is none; edits in
    // the controls are not in it until Ok stores them.
    return settings ? *settings : CRaceSettings();
}

void CTempovikRaceSettings::connectReaction(
    QAbstractButton *button, void (CTempovikRaceSettings::*reaction)(bool))
{
    // toggled fires only on a change of state, so the unchecked state is applied by hand once;
    // checking a button later fires its reaction with true.
    connect(button, &QAbstractButton::toggled, this, reaction);
    (this->*reaction)(false);
}

CRaceway CTempovikRaceSettings::editedRaceway() const
{
    // Defaults and imported files are loaded into temporaries, so this keeps reading the edited
    // object's raceway; with no edited object a default raceway decides.
    return settings ? settings->getRaceway() : CRaceway();
}

void CTempovikRaceSettings::storeToRace(CRaceSettings *target) const
{
    storeStartEndSettings(target);
    storeOptionFlags(target);
    storeTrainingQualifyingSettings(target);
    // Fuel values are gathered in a separate CFuelSettings and set on the target as a whole.
    CFuelSettings fuelSettings;
    storeFuelSettings(fuelSettings);
    target->setFuelSettings(fuelSettings);
    storeMonitorOptions(target);
    storePenaltySettings(target);
}

void CTempovikRaceSettings::loadFromRace(const CRaceSettings *source)
{
    // Without an edited object the controls show a new object's values, never no choice.
    const CRaceSettings newSettings;
    if (!source)
        source = &newSettings;
    loadStartEndSettings(source);
    loadOptionFlags(source);
    loadWinningCondition(source);
    loadTrainingQualifyingSettings(source);
    loadFuelSettings(source->getFuelSettings());
    loadMonitorOptions(source);
    loadPenaltySettings(source);
    // Runs after the flags are loaded; it only enables or disables boxes and leaves their checked
    // states as loaded.
    loadRacewayFeatures();
    checkCode(maxTimeExceedingGroup, source->getMaxTimeExceedingBehaviour());
    // Every load, also of defaults or an imported file, clears the box, so saving as default needs
    // a fresh tick before Ok.
    saveAsDefaultBox->setChecked(false);
}

void CTempovikRaceSettings::storeSettings()
{
    // Without an edited object Ok stores nothing and still accepts; saving as default happens only
    // after the new values are stored.
    if (settings) {
        storeToRace(settings);
        if (saveAsDefaultBox->isChecked())
            settings->saveAsDefault();
    }
    accept();
}

void CTempovikRaceSettings::setDefaultSettings()
{
    CRaceSettings defaults;
    QString refusal;
    // Defaults go into a temporary; if they cannot be loaded the refusal text is shown and the
    // controls stay unchanged.
    if (!defaults.loadDefault(&refusal)) {
        QMessageBox::warning(this, tr("Renneinstellungen"), refusal);
        return;
    }
    loadFromRace(&defaults);
}

void CTempovikRaceSettings::exportSettings()
{
    const QString fileName = CUiPrompts::askSaveFileName(this,
        tr("Renneinstellungen exportieren ..."), datedFileName({ windowTitle() }, FileSuffix),
        tr("Renneinstellungen (*.rsf)"));
    if (fileName.isEmpty())
        return;

    CRaceSettings exported;
    storeToRace(&exported);
    const std::optional<QByteArray> content = exported.toFileContent();
    // Content that could not be built is reported like a failed write, so both paths end in the
    // same warning with the failure's cause.
    const std::optional<FileWriteFailure> failure = content
        ? writeWholeFile(fileName, *content, "CTempovikRaceSettings::exportSettings")
        : FileWriteFailure::notMadeInTemporaryFolder();
    if (failure) {
        QMessageBox::warning(this, tr("Renneinstellungen exportieren"),
            tr("Die Renneinstellungen konnten nicht in die Datei %1 geschrieben werden: %2.")
                .arg(QDir::toNativeSeparators(fileName), failure->cause()));
    }
}

void CTempovikRaceSettings::importSettings()
{
    const QString fileName = CUiPrompts::instance().openFileName(
        this, tr("Renneinstellungen importieren ..."), QString(), tr("Renneinstellungen (*.rsf)"));
    if (fileName.isEmpty())
        return;

    const QString title = tr("Renneinstellungen importieren");
    // The file is read into a temporary; the controls change only if it loads and also holds race
    // settings.
    CRaceSettings imported;
    QString refusal;
    if (!imported.loadFromFile(fileName, &refusal)) {
        // A reason given by the loader is shown as it is; without one a generic message names the
        // file.
        if (!refusal.isEmpty()) {
            QMessageBox::warning(this, title, refusal);
            return;
        }
        warnAboutFile(title,
            tr("Die Datei %1 konnte nicht gelesen werden. Die Einstellungen bleiben unverändert."),
            fileName);
        return;
    }
    // A file that loads without complaint is still checked for race settings before any control
    // changes.
    if (!CRaceSettings::fileHoldsRaceSettings(fileName)) {
        qCWarning(detailLog).noquote()
            << QStringLiteral("CTempovikRaceSettings::importSettings: %1 holds no race settings")
                   .arg(fileName);
        warnAboutFile(title,
            tr("Die Datei %1 enthält keine Renneinstellungen. Die Einstellungen bleiben "
               "unverändert."),
            fileName);
        return;
    }
    loadFromRace(&imported);
}

void CTempovikRaceSettings::warnAboutFile(
    const QString &title, const QString &text, const QString &fileName)
{
    // text must hold %1, which receives the path with the platform's separators.
    QMessageBox::warning(this, title, text.arg(QDir::toNativeSeparators(fileName)));
}
