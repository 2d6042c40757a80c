/*
 * Builds the data dialog's frame and its raceway tab, and holds helpers that the car and driver
 * tabs share. The constructor creates the three tab pages and the OK and Cancel row; the pages
 * take their widget pointers from the create*Tab methods, so those run before anything reads
 * carsView or racewaysView. Each raceway action has CRacewayList store the change at once and then
 * rebuilds the view from a fresh model. New and edited raceways go through racewaySetup, which is
 * the lazily built wizard unless another set-up is given. The confirmation, save-name,
 * import-report and PDF-name helpers are reused by the list tabs.
 */
#include "CTempovikDataDialog.h"

#include "CCarEditorDlg.h"
#include "CCarList.h"
#include "CDriverEditorDlg.h"
#include "CDriverList.h"
#include "CProgramSettings.h"
#include "CQrCodeGenerator.h"
#include "CRaceway.h"
#include "CRacewayList.h"
#include "CRacewayWizard.h"
#include "CSheetMessages.h"
#include "CUiPrompts.h"
#include "DataDialogDelegates.h"
#include "DialogKeys.h"
#include "ScreenRoom.h"
#include "WholeFile.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSqlQueryModel>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

CTempovikDataDialog::CTempovikDataDialog(CProgramSettings *settings, QWidget *parent)
    : QDialog(parent)
    , settings(settings)
    , raceways(new CRacewayList(this))
    , cars(new CCarList(this))
    , drivers(new CDriverList(this))
    , carEditor(new CCarEditorDlg(this))
    , driverEditor(new CDriverEditorDlg(this))
    , qrCodes(new CQrCodeGenerator(this))
    , meterDelegate(new CMeterDelegate(this))
    , okButton(new QPushButton(tr("&Ok"), this))
    , cancelButton(new QPushButton(tr("&Abbrechen"), this))
    , tabs(new QTabWidget(this))
{
    setWindowTitle(tr("Daten verwalten"));

    // The pages are built before addTab, and the cars page fills carsView, which sizeHint reads.
    QWidget *racewaysPage = createRacewaysTab();
    QWidget *carsPage = createCarsTab();
    QWidget *driversPage = createDriversTab();
    tabs->addTab(racewaysPage, tr("Rennstrecken"));
    tabs->addTab(carsPage, tr("Fahrzeuge"));
    tabs->addTab(driversPage, tr("Fahrer"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->setSpacing(6);
    layout->addWidget(tabs);
    layout->addSpacing(20);
    layout->addLayout(buttons);

    // OK stores the guest-cars setting before accepting; Cancel only rejects, and any list changes
    // made meanwhile stay stored.
    connect(okButton, &QPushButton::clicked, this, &CTempovikDataDialog::storeSettings);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    ScreenRoom::fitOnOpening(this);
    DialogKeys::returnConfirms(this, okButton, cancelButton);
}

CTempovikDataDialog::~CTempovikDataDialog()
{
    // These are children of the dialog as well; deleting them here takes them out of its child
    // list, so QObject does not delete them a second time.
    delete cars;
    delete drivers;
    delete raceways;
}

int CTempovikDataDialog::showDialog()
{
    // Loading comes first: the check box must show the stored setting before vUpdateCarsList reads
    // it to pick guest cars in or out.
    settings->load();
    guestCarsBox->setChecked(settings->getGuestCarsVisible());
    vUpdateCarsList();
    updateDriversList();
    return exec();
}

QSize CTempovikDataDialog::sizeHint() const
{
    // Wide enough for every car column with its caption whole; the list scrolls beyond.
    QSize hint = QDialog::sizeHint();
    // The header's length is the sum of the visible column widths, which fitColumns set to their
    // contents; frames and the vertical scroll bar are added so no column is clipped.
    const int list = carsView->header()->length() + 2 * carsView->frameWidth()
        + carsView->verticalScrollBar()->sizeHint().width();
    // The view's own hint is swapped for the list width. Example: dialog hint 600, view hint 256,
    // header 900, frame 1, scroll bar 15 gives 600 - 256 + 900 + 2 + 15 = 1261.
    hint.setWidth(hint.width() - carsView->sizeHint().width() + list);
    return hint;
}

void CTempovikDataDialog::setRacewaySetup(RacewaySetup setup)
{
    // An empty function falls back to the wizard, so racewaySetup is never empty once the raceway
    // tab is built.
    if (!setup)
        setup = [this](CRaceway *raceway, bool edit) { return runRacewayWizard(raceway, edit); };
    racewaySetup = std::move(setup);
}

int CTempovikDataDialog::runRacewayWizard(CRaceway *raceway, bool edit)
{
    // The wizard is created on the first new or edited raceway and reused after that, owned by the
    // dialog.
    if (!racewayWizard)
        racewayWizard = new CRacewayWizard(this);
    return edit ? racewayWizard->editRaceway(raceway) : racewayWizard->createRaceway(raceway);
}

void CTempovikDataDialog::storeSettings()
{
    // Any state other than unchecked counts as visible.
    settings->setGuestCarsVisible(guestCarsBox->checkState() != Qt::Unchecked);
    settings->save();
    accept();
}

QWidget *CTempovikDataDialog::createRacewaysTab()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    racewaysView = new QTreeView(page);
    racewaysView->setObjectName(QStringLiteral("racewaysView"));
    // A single selection, unlike the car and driver lists, because each raceway action works on
    // the current row alone.
    racewaysView->setSelectionMode(QAbstractItemView::SingleSelection);
    racewaysView->setIndentation(0);
    racewaysView->setItemDelegateForColumn(0, new racewayUsedDisplayDelegate(this));
    racewaysCountLabel = new QLabel(tr("Vorhandene Strecken:"), page);

    auto *newRacewayButton = new QPushButton(tr("&Neu"), page);
    auto *editRacewayButton = new QPushButton(tr("&Bearbeiten"), page);
    auto *deleteButton = new QPushButton(tr("&Löschen"), page);
    auto *useButton = new QPushButton(tr("Ben&utzen"), page);
    auto *importButton = new QPushButton(tr("&Importieren"), page);
    auto *exportButton = new QPushButton(tr("&Exportieren"), page);

    grid->setColumnStretch(0, 1);
    // Row 5 stretches empty, which sets import and export apart from the row actions above.
    grid->setRowStretch(5, 1);
    grid->addWidget(racewaysCountLabel, 0, 0);
    grid->addWidget(racewaysView, 1, 0, 7, 1);
    grid->addWidget(newRacewayButton, 1, 1);
    grid->addWidget(editRacewayButton, 2, 1);
    grid->addWidget(deleteButton, 3, 1);
    grid->addWidget(useButton, 4, 1);
    grid->addWidget(importButton, 6, 1);
    grid->addWidget(exportButton, 7, 1);

    racewaysView->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *editRacewayAction = new QAction(tr("Bearbeiten"), racewaysView);
    auto *deleteAction = new QAction(tr("Löschen"), racewaysView);
    auto *useAction = new QAction(tr("Benutzen"), racewaysView);
    racewaysView->addActions({ editRacewayAction, deleteAction, useAction });

    connect(deleteAction, &QAction::triggered, this, &CTempovikDataDialog::vDelRaceway);
    connect(editRacewayAction, &QAction::triggered, this, &CTempovikDataDialog::vEditRaceway);
    connect(useAction, &QAction::triggered, this, &CTempovikDataDialog::vSetCurrent);
    connect(newRacewayButton, &QPushButton::clicked, this, &CTempovikDataDialog::vNewRaceway);
    connect(editRacewayButton, &QPushButton::clicked, this, &CTempovikDataDialog::vEditRaceway);
    connect(deleteButton, &QPushButton::clicked, this, &CTempovikDataDialog::vDelRaceway);
    connect(useButton, &QPushButton::clicked, this, &CTempovikDataDialog::vSetCurrent);
    connect(importButton, &QPushButton::clicked, this, &CTempovikDataDialog::vImportRaceways);
    connect(exportButton, &QPushButton::clicked, this, &CTempovikDataDialog::vExportRaceways);
    connect(racewaysView, &QTreeView::activated, this, &CTempovikDataDialog::vSetCurrent);

    // Installs the default wizard route before any raceway button can be clicked.
    setRacewaySetup(nullptr);
    updateRacewaysList();
    return page;
}

void CTempovikDataDialog::updateRacewaysList()
{
    QSqlQueryModel *model = raceways->setupShortModel();
    racewaysView->setModel(model);
    for (int column = 0; column < model->columnCount(); ++column)
        racewaysView->resizeColumnToContents(column);
    racewaysCountLabel->setText(tr("Vorhandene Strecken: %1").arg(model->rowCount()));
}

void CTempovikDataDialog::vNewRaceway()
{
    CRaceway raceway;
    // Anything other than Accepted leaves the list untouched; the raceway is stored only after the
    // set-up confirmed it.
    if (racewaySetup(&raceway, false) != QDialog::Accepted)
        return;
    raceways->storeRaceway(raceway);
    updateRacewaysList();
}

void CTempovikDataDialog::vEditRaceway()
{
    const QModelIndex current = racewaysView->currentIndex();
    // Row -1 means the view has no current index, so there is nothing to edit.
    if (current.row() == -1)
        return;
    CRaceway raceway = raceways->getRacewayOfIndex(current);
    if (racewaySetup(&raceway, true) != QDialog::Accepted)
        return;
    raceways->updateRaceway(current, raceway);
    updateRacewaysList();
    // The edited raceway may be the one in use, so listeners are told.
    emit raceTrackChanged();
}

void CTempovikDataDialog::vDelRaceway()
{
    const QModelIndex current = racewaysView->currentIndex();
    // With no current row there is nothing to ask about or delete.
    if (current.row() == -1)
        return;
    const QString name = raceways->getRacewayOfIndex(current).getName();
    // The name is read before deletion, since afterwards the index no longer refers to it.
    if (!confirmDeletion(tr("Rennstrecke löschen"),
            tr("Sind Sie sicher, dass Sie die Rennstrecke %1 löschen möchten?").arg(name)))
        return;
    raceways->deleteRaceway(current);
    updateRacewaysList();
    emit raceTrackChanged();
}

void CTempovikDataDialog::vSetCurrent()
{
    const int row = racewaysView->currentIndex().row();
    if (row == -1)
        return;
    // The view's row number is handed straight to the list as the raceway to use.
    raceways->setCurrentRaceway(row);
    updateRacewaysList();
    emit raceTrackChanged();
}

void CTempovikDataDialog::vImportRaceways()
{
    const QString fileName = CUiPrompts::instance().openFileName(this,
        tr("Datei mit Rennstreckenliste für Import wählen"), QString(), tr("Json-Datei (*.json)"));
    if (fileName.isEmpty())
        return;
    // Raceway lists come only as JSON; the ending check is case-sensitive, so ".JSON" gets the
    // format warning.
    if (fileName.endsWith(JsonEnding))
        runListImport(
            fileName,
            [this](const QString &file, ListImport *import) {
                return raceways->importRacewayListJson(file, import);
            },
            QT_TR_NOOP("Es wurden %n Rennstrecken importiert."));
    else
        warnUnknownFormat();
    // This runs for any chosen file, so the view also reloads after a refused or failed import.
    updateRacewaysList();
}

void CTempovikDataDialog::vExportRaceways()
{
    const QString fileName = askSaveFileName(tr("Rennstreckenliste exportieren nach ..."),
        tr("racewaysList.json"), tr("Json-Datei (*.json)"));
    if (fileName.isEmpty())
        return;
    // Any other ending is refused before a file is written.
    if (!fileName.endsWith(JsonEnding)) {
        warnUnknownFormat();
        return;
    }
    FileWriteFailure failure;
    // On failure the export fills `failure`, whose cause the warning shows.
    if (!raceways->exportRacewayListJson(fileName, &failure))
        CSheetMessages::warnNotWritten(this, fileName, failure);
}

QList<int> CTempovikDataDialog::selectedIds(const QTreeView *view)
{
    QList<int> ids;
    // selectedRows() gives the index in column 0 of each fully selected row, and in the car and
    // driver views that is the hidden id column.
    for (const QModelIndex &row : view->selectionModel()->selectedRows())
        ids << row.data().toInt();
    return ids;
}

bool CTempovikDataDialog::confirmDeletion(const QString &title, const QString &question)
{
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, this);
    // Custom buttons carry the German captions; Yes is the default so Enter confirms, and No is
    // the escape button so Escape or closing the box declines.
    QPushButton *yes = box.addButton(tr("&Ja"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(tr("&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    // Only a click on Yes counts, so every other way out keeps the records.
    return box.clickedButton() == yes;
}

QString CTempovikDataDialog::askSaveFileName(
    const QString &caption, const QString &proposedName, const QString &filter)
{
    return CUiPrompts::askSaveFileName(this, caption, proposedName, filter);
}

void CTempovikDataDialog::reportImport(int count, const char *successText, const QString &refusals)
{
    // -1 from an importer stands for a file that was not read, which is reported as an unknown
    // format.
    if (count == -1) {
        warnUnknownFormat();
        return;
    }
    // Passing the count to tr picks the plural form and fills %n; for example count 3 with the car
    // text gives "Es wurden 3 Fahrzeuge importiert."
    QString text = tr(successText, nullptr, count);
    // The refusals follow as a sentence of their own.
    if (!refusals.isEmpty())
        text += QLatin1Char(' ') + refusals;
    QMessageBox box(QMessageBox::Information, tr("Import erfolgreich"), text, QMessageBox::Ok);
    ScreenRoom::keepTitleWhole(&box);
    box.exec();
}

void CTempovikDataDialog::warnUnknownFormat()
{
    QMessageBox::warning(nullptr, tr("Inkompatibles Dateiformat"),
        tr("Die ausgewählte Datei entspricht keinem bekannten Format. "), QMessageBox::Ok);
}

QString CTempovikDataDialog::proposedPdfName(const QString &name)
{
    // These are the characters that Windows forbids in file names; each becomes an underscore.
    static const QRegularExpression refused(QStringLiteral("[\\\\/:*?\"<>|]"));
    static const QRegularExpression leadingDots(QStringLiteral("^\\.+"));
    QString fileName = QString(name).replace(refused, QStringLiteral("_"));
    const QRegularExpressionMatch dots = leadingDots.match(fileName);
    // Leading dots are replaced one by one, so the name does not become hidden or relative.
    // Example: "..A/B" becomes "..A_B", then "__A_B", then "__A_B.pdf".
    if (dots.hasMatch())
        fileName.replace(0, dots.capturedLength(), QString(dots.capturedLength(), QLatin1Char('_')));
    return fileName + QStringLiteral(".pdf");
}
