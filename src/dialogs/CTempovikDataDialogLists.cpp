/*
 * Builds and runs the car and driver tabs, and the list import and export that they share with the
 * raceway tab. createListTab lays out a page from a table of slots, and each slot works on the
 * stored lists and then reloads its view from a fresh model. Imports run through runListImport,
 * which imports once with progress, may ask for the encoding of a doubtful CSV list and import
 * again, and then reports the first problem found or the count and refusals. Exports and QR sheets
 * ask for a file name, pick the writer by the ending, and show any write failure through
 * CSheetMessages.
 */
#include "CTempovikDataDialog.h"

#include "CCarEditorDlg.h"
#include "CCarList.h"
#include "CDriverEditorDlg.h"
#include "CDriverList.h"
#include "CQrCodeGenerator.h"
#include "CSheetMessages.h"
#include "CUiPrompts.h"
#include "DataDialogDelegates.h"
#include "ElidedNames.h"
#include "ListImport.h"
#include "WholeFile.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTreeView>

namespace {

// Compared case-sensitively, like JsonEnding: "LIST.CSV" is not taken for CSV.
const QString csvEnding = QStringLiteral(".csv");
// The column of the car table model that meterDelegate draws.
constexpr int distanceDrivenColumn = 14;

// File names proposed for QR sheets of several cars or drivers.
const QString carListSheetName = QStringLiteral("QrCodeCarList.pdf");
const QString driverListSheetName = QStringLiteral("QrCodeDriverList.pdf");

void fitColumns(QTreeView *view)
{
    // Called after each new model is set, since a new model brings new widths.
    for (int column = 0; column < view->model()->columnCount(); ++column)
        view->resizeColumnToContents(column);
}

} // namespace

QWidget *CTempovikDataDialog::createListTab(
    QTreeView *view, QLabel *countLabel, const ListTabSlots &handlers)
{
    auto *page = new QWidget(this);
    // The view and label are created without a parent by the caller, and the page takes them over
    // here.
    view->setParent(page);
    countLabel->setParent(page);
    // MultiSelection makes each click toggle a row, so several cars or drivers can be deleted or
    // sheeted together.
    view->setSelectionMode(QAbstractItemView::MultiSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setIndentation(0);

    auto *grid = new QGridLayout(page);
    grid->setColumnStretch(0, 1);
    // Row 5 stays empty and stretches to set import, export and the sheet list apart; rows 1 to 8
    // hold the list, and row 9 is left for the cars tab's guest box.
    grid->setRowStretch(5, 1);
    grid->addWidget(countLabel, 0, 0);
    grid->addWidget(view, 1, 0, 8, 1);
    // The lambda captures by reference and is used only during this call; each button belongs to
    // the page and calls the given member slot.
    const auto addButton = [&](const QString &text, int row, Slot slot) {
        auto *button = new QPushButton(text, page);
        grid->addWidget(button, row, 1);
        connect(button, &QPushButton::clicked, this, slot);
    };
    addButton(tr("&Neu"), 1, handlers.create);
    addButton(tr("&Bearbeiten"), 2, handlers.edit);
    addButton(tr("&Löschen"), 3, handlers.remove);
    addButton(tr("QR &Code"), 4, handlers.qrCode);
    addButton(tr("&Importieren"), 6, handlers.import);
    addButton(tr("&Exportieren"), 7, handlers.exportList);
    addButton(tr("&QR Code Liste"), 8, handlers.qrCodeList);

    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto addAction = [&](const QString &text, Slot slot) {
        // Actions belong to the view and make up its context menu under Qt::ActionsContextMenu.
        auto *action = new QAction(text, view);
        view->addAction(action);
        connect(action, &QAction::triggered, this, slot);
    };
    addAction(tr("Bearbeiten"), handlers.edit);
    addAction(tr("Löschen"), handlers.remove);
    addAction(tr("QR &Code"), handlers.qrCode);
    return page;
}

QWidget *CTempovikDataDialog::createCarsTab()
{
    carsView = new QTreeView;
    carsView->setObjectName(QStringLiteral("carsView"));
    carsCountLabel = new QLabel(tr("Vorhandene Fahrzeuge:"));
    // The order of the slots follows the ListTabSlots fields: create, edit, remove, qrCode,
    // import, exportList, qrCodeList.
    QWidget *page = createListTab(carsView, carsCountLabel,
        { &CTempovikDataDialog::vNewCar, &CTempovikDataDialog::vEditCar,
            &CTempovikDataDialog::vDelCar, &CTempovikDataDialog::vGenerateQrCodesCar,
            &CTempovikDataDialog::vImportCars, &CTempovikDataDialog::vExportCars,
            &CTempovikDataDialog::vGenerateQrCodesCars });
    guestCarsBox = new QCheckBox(tr("Gastautos anzeigen"), page);
    // createListTab gave the page a QGridLayout, so the cast holds; the box sits below the list in
    // column 0.
    static_cast<QGridLayout *>(page->layout())->addWidget(guestCarsBox, 9, 0);
    // A click rebuilds the table, with guest cars taken in or out.
    connect(guestCarsBox, &QCheckBox::clicked, this, &CTempovikDataDialog::vUpdateCarsList);
    // This runs after guestCarsBox exists, since vUpdateCarsList reads its state.
    vUpdateCarsList();
    return page;
}

QWidget *CTempovikDataDialog::createDriversTab()
{
    driversView = new QTreeView;
    driversView->setObjectName(QStringLiteral("driversView"));
    driversCountLabel = new QLabel(tr("Vorhandene Fahrer:"));
    QWidget *page = createListTab(driversView, driversCountLabel,
        { &CTempovikDataDialog::vNewDriver, &CTempovikDataDialog::vEditDriver,
            &CTempovikDataDialog::vDelDriver, &CTempovikDataDialog::vGenerateQrCodesDriver,
            &CTempovikDataDialog::vImportDrivers, &CTempovikDataDialog::vExportDrivers,
            &CTempovikDataDialog::vGenerateQrCodesDrivers });
    updateDriversList();
    return page;
}

void CTempovikDataDialog::vUpdateCarsList()
{
    // A fresh model is built each time, so the view never shows data from before a change.
    QSqlQueryModel *model = cars->setupTableModel(guestCarsBox->isChecked());
    // The delegate is set per column on the view and stays in place across model changes.
    carsView->setItemDelegateForColumn(distanceDrivenColumn, meterDelegate);
    carsView->setModel(model);
    // Column 0 holds the car id that edit, delete and QR sheets read; it is only hidden.
    carsView->hideColumn(0);
    fitColumns(carsView);
    carsCountLabel->setText(tr("Vorhandene Fahrzeuge: %1").arg(model->rowCount()));
}

void CTempovikDataDialog::updateDriversList()
{
    // Column 0 is the driver id, hidden below but read by selectedIds.
    QSqlQueryModel *model = drivers->getIdNameModel();
    driversView->setModel(model);
    driversView->hideColumn(0);
    fitColumns(driversView);
    driversCountLabel->setText(tr("Vorhandene Fahrer: %1").arg(model->rowCount()));
}

void CTempovikDataDialog::vNewCar()
{
    CCar car;
    // Only a confirmed editor adds a car; a cancelled one leaves the default-built car unused.
    if (carEditor->newCar(&car) != QDialog::Accepted)
        return;
    cars->addCar(car);
    vUpdateCarsList();
}

void CTempovikDataDialog::vEditCar()
{
    const QModelIndex current = carsView->currentIndex();
    if (current.row() == -1)
        return;
    // The view may leave guest cars out, so its rows are not the list's: the id decides.
    const int id = current.siblingAtColumn(0).data().toInt();
    CCar car = cars->getCar(id);
    if (carEditor->editCar(&car) != QDialog::Accepted)
        return;
    // The id is turned back into the list's index for the update.
    cars->updateCar(cars->getIndexOfCarId(id), car);
    vUpdateCarsList();
}

void CTempovikDataDialog::vDelCar()
{
    // Ids, not rows, because the view may leave guest cars out.
    const QList<int> ids = selectedIds(carsView);
    if (ids.isEmpty())
        return;
    QStringList names;
    for (int id : ids)
        names << cars->getCar(id).getName();
    // One name takes the singular question, more take the plural; for cars with ids 4 and 9 named
    // "A" and "B" the question reads "... die Fahrzeuge A, B löschen möchten?".
    const QString question = ids.size() == 1
        ? tr("Sind Sie sicher, dass Sie das Fahrzeug %1 löschen möchten?")
        : tr("Sind Sie sicher, dass Sie die Fahrzeuge %1 löschen möchten?");
    if (!confirmDeletion(tr("Fahrzeug löschen"), question.arg(names.join(QStringLiteral(", ")))))
        return;
    cars->deleteCarsById(ids);
    vUpdateCarsList();
}

void CTempovikDataDialog::vImportCars()
{
    // The list reloads whenever a file was chosen, whether or not the import succeeded.
    if (importList(
            tr("Datei mit Fahrzeugliste für Import wählen"),
            [this](const QString &file, ListImport *import) {
                return cars->importCarsCsv(file, import);
            },
            [this](const QString &file, ListImport *import) {
                return cars->importCarListJson(file, import);
            },
            QT_TR_NOOP("Es wurden %n Fahrzeuge importiert.")))
        vUpdateCarsList();
}

void CTempovikDataDialog::vExportCars()
{
    // The proposed name ends in ".csv", so a plain OK writes CSV.
    exportList(tr("Fahrzeugliste exportieren nach ..."), QStringLiteral("carList.csv"),
        [this](const QString &file, QStringList *notWhole, FileWriteFailure *failure) {
            return cars->exportCarsCsv(file, notWhole, failure);
        },
        [this](const QString &file, FileWriteFailure *failure) {
            return cars->exportCarListJson(file, failure);
        });
}

void CTempovikDataDialog::vGenerateQrCodesCars()
{
    const QString fileName = askSaveFileName(
        tr("QR Code Liste für Fahrzeuge erstellen ..."), carListSheetName, pdfFilter());
    if (fileName.isEmpty())
        return;
    // The sheet covers what getAllCars returns, with no selection needed.
    const QList<CCar> all = cars->getAllCars();
    // The lambda captures `all` by reference, which holds because writeQrSheet calls it before
    // returning.
    writeQrSheet(fileName, [&](const QString &file, FileWriteFailure *failure) {
        return qrCodes->generateCarCodes(file, all, failure);
    });
}

void CTempovikDataDialog::vGenerateQrCodesCar()
{
    QList<CCar> chosen;
    QStringList names;
    // Cars come in the order the selection gives, and their names go to askQrSheetName.
    for (int id : selectedIds(carsView)) {
        chosen << cars->getCar(id);
        names << chosen.last().getName();
    }
    // With nothing selected the name is empty and writeQrSheet writes nothing.
    const QString fileName = askQrSheetName(names, tr("QR Code für Fahrzeug erstellen ..."),
        tr("QR Code Liste für Fahrzeuge erstellen ..."), carListSheetName);
    writeQrSheet(fileName, [&](const QString &file, FileWriteFailure *failure) {
        return qrCodes->generateCarCodes(file, chosen, failure);
    });
}

void CTempovikDataDialog::vNewDriver()
{
    CDriver driver;
    if (driverEditor->newDriver(&driver) != QDialog::Accepted)
        return;
    drivers->addDriver(driver);
    updateDriversList();
}

void CTempovikDataDialog::vEditDriver()
{
    // The view and the list order drivers alike, by name and among namesakes by id, so the
    // view's row is the list's row.
    const QModelIndex current = driversView->currentIndex();
    if (current.row() == -1)
        return;
    CDriver driver = drivers->getDriverOfIndex(current);
    if (driverEditor->editDriver(&driver) != QDialog::Accepted)
        return;
    // The update goes by the view's index, which the comment above shows is the list's row.
    drivers->updateDriver(current, driver);
    updateDriversList();
}

void CTempovikDataDialog::vDelDriver()
{
    // Drivers are deleted by the view's rows, not by id.
    const QModelIndexList selected = driversView->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    // The view's rows are the list's rows.
    const QList<CDriver> all = drivers->getAllDrivers();
    QStringList names;
    for (const QModelIndex &row : selected)
        names << all.value(row.row()).getName();
    const QString question = selected.size() == 1
        ? tr("Sind Sie sicher, dass Sie den Fahrer %1 löschen möchten?")
        : tr("Sind Sie sicher, dass Sie die Fahrer %1 löschen möchten?");
    if (!confirmDeletion(tr("Fahrer löschen"), question.arg(names.join(QStringLiteral(", ")))))
        return;
    // The same rows that were named in the question are deleted.
    drivers->deleteDrivers(selected);
    updateDriversList();
}

void CTempovikDataDialog::vImportDrivers()
{
    if (importList(
            tr("Datei mit Fahrerliste für Import wählen"),
            [this](const QString &file, ListImport *import) {
                return drivers->importDriverListCsv(file, import);
            },
            [this](const QString &file, ListImport *import) {
                return drivers->importDriverListJson(file, import);
            },
            QT_TR_NOOP("Es wurden %n Fahrer importiert.")))
        updateDriversList();
}

void CTempovikDataDialog::vExportDrivers()
{
    exportList(tr("Fahrerliste exportieren nach ..."), QStringLiteral("driverList.csv"),
        [this](const QString &file, QStringList *notWhole, FileWriteFailure *failure) {
            return drivers->exportDriverListCsv(file, notWhole, failure);
        },
        [this](const QString &file, FileWriteFailure *failure) {
            return drivers->exportDriverListJson(file, failure);
        });
}

void CTempovikDataDialog::vGenerateQrCodesDrivers()
{
    const QString fileName = askSaveFileName(
        tr("QR Code Liste für alle Fahrer erstellen ..."), driverListSheetName, pdfFilter());
    if (fileName.isEmpty())
        return;
    const QList<CDriver> all = drivers->getAllDrivers();
    writeQrSheet(fileName, [&](const QString &file, FileWriteFailure *failure) {
        return qrCodes->generateDriverCodes(file, all, failure);
    });
}

void CTempovikDataDialog::vGenerateQrCodesDriver()
{
    QList<CDriver> chosen;
    QStringList names;
    for (int id : selectedIds(driversView)) {
        // Drivers are looked up by the id in the hidden column 0, in selection order.
        chosen << drivers->getDriverById(id);
        names << chosen.last().getName();
    }
    // The sheet of several drivers keeps the caption and name of the sheet of all drivers.
    const QString fileName = askQrSheetName(names, tr("QR Code für Fahrer erstellen ..."),
        tr("QR Code Liste für alle Fahrer erstellen ..."), driverListSheetName);
    writeQrSheet(fileName, [&](const QString &file, FileWriteFailure *failure) {
        return qrCodes->generateDriverCodes(file, chosen, failure);
    });
}

bool CTempovikDataDialog::importList(const QString &caption, const ListFileImport &csvImport,
    const ListFileImport &jsonImport, const char *successText)
{
    const QString fileName
        = CUiPrompts::instance().openFileName(this, caption, QString(), listFilter());
    // An empty name means the user cancelled the file dialog, so the caller does not reload.
    if (fileName.isEmpty())
        return false;
    // The ending picks the importer; any other ending is warned about, and true still comes back
    // so the caller reloads.
    if (fileName.endsWith(csvEnding))
        runListImport(fileName, csvImport, successText);
    else if (fileName.endsWith(JsonEnding))
        runListImport(fileName, jsonImport, successText);
    else
        warnUnknownFormat();
    return true;
}

int CTempovikDataDialog::importShowingProgress(
    const QString &fileName, const ListFileImport &listImport, ListImport &followed)
{
    // Shows itself only once the import takes a while.
    QProgressDialog progress(tr("Die Liste wird importiert ..."), tr("&Abbrechen"), 0, 1, this);
    progress.setWindowModality(Qt::WindowModal);
    // The importer calls this with its progress; for example done 50 of total 200 shows 25 %. A
    // false return, once the user pressed Cancel, tells the import to stop.
    followed.progress = [&progress](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
        return !progress.wasCanceled();
    };
    // The importer reads and may change the rest of `followed`, such as the encoding to use, and
    // records problems in it.
    const int count = listImport(fileName, &followed);
    // The progress dialog goes with this call.
    followed.progress = nullptr;
    return count;
}

ListImport CTempovikDataDialog::askListEncoding(
    const QString &fileName, const ListImport &leftToUser)
{
    const QFontMetrics metrics = fontMetrics();
    // Each reading shown is cut to the widest text the font metrics allow, so long lines cannot
    // push the box off the screen.
    const auto shown
        = [&metrics](const QString &text) { return ElidedNames::cutToWidest(text, metrics); };
    const QString file = QDir::toNativeSeparators(fileName);
    const QString line = QString::number(leftToUser.twoReadingsLine);
    const CsvRecords::TwoReadings &readings = leftToUser.twoReadings;
    // Three cases: both encodings read the whole file; only Windows-1252 does, yet the line also
    // reads sensibly as UTF-8; or only Windows-1252 does and its reading looks unlikely.
    const QString text = leftToUser.utf8Offered
        ? tr("Die Datei %1 lässt sich in UTF-8 wie in Windows-1252 lesen, mit verschiedenem Text, "
             "zuerst in Zeile %2: in UTF-8 „%3“, in Windows-1252 „%4“. In welcher Kodierung ist sie "
             "gespeichert? Bis Sie wählen, wird nichts importiert.")
              .arg(file, line, shown(readings.utf8), shown(readings.windows1252))
        // The line may be UTF-8 among lines in Windows-1252, which Windows-1252 would garble:
        // the user sees both readings before he chooses.
        : leftToUser.utf8ReadingSensible
        ? tr("Die Datei %1 lässt sich ganz nur in Windows-1252 lesen, doch Zeile %2 ergibt auch in "
             "UTF-8 sinnvollen Text: in UTF-8 „%3“, in Windows-1252 „%4“. Ist diese Zeile in UTF-8 "
             "gespeichert, mischt die Liste zwei Kodierungen; speichern Sie sie dann ganz in einer "
             "davon. Soll die Liste so in Windows-1252 importiert werden? Bis Sie wählen, wird "
             "nichts importiert.")
              .arg(file, line, shown(readings.utf8), shown(readings.windows1252))
        : tr("Die Datei %1 lässt sich ganz nur in Windows-1252 lesen, doch Zeile %2 ergibt darin "
             "einen Text, den kaum jemand so schreibt: „%3“. Soll sie so in Windows-1252 importiert "
             "werden? Bis Sie wählen, wird nichts importiert.")
              .arg(file, line, shown(readings.windows1252));
    QMessageBox question(
        QMessageBox::Question, tr("Kodierung der Liste"), text, QMessageBox::NoButton, this);
    // Only an encoding that reads every line is offered.
    const QPushButton *utf8 = leftToUser.utf8Offered
        ? question.addButton(tr("&UTF-8"), QMessageBox::AcceptRole)
        : nullptr;
    const QPushButton *windows1252
        = question.addButton(tr("&Windows-1252"), QMessageBox::AcceptRole);
    // Enter chooses nothing: the user reads the texts before he picks one.
    QPushButton *cancel = question.addButton(tr("&Abbrechen"), QMessageBox::RejectRole);
    // Cancel is both default and escape button, so Enter, Escape and closing the box all cancel.
    question.setDefaultButton(cancel);
    question.setEscapeButton(cancel);
    question.exec();
    // A fresh ListImport carries only the choice into the second import, so nothing from the first
    // run is left in it.
    ListImport chosen;
    // The null check keeps a missing UTF-8 button from matching anything.
    if (utf8 && question.clickedButton() == utf8)
        chosen.chosenEncoding = CsvRecords::Encoding::Utf8;
    else if (question.clickedButton() == windows1252)
        chosen.chosenEncoding = CsvRecords::Encoding::Windows1252;
    else
        chosen.cancelled = true;
    return chosen;
}

void CTempovikDataDialog::runListImport(
    const QString &fileName, const ListFileImport &listImport, const char *successText)
{
    ListImport followed;
    // The first run either imports or stops at a line that reads differently in the two encodings,
    // which it records in twoReadingsLine.
    int count = importShowingProgress(fileName, listImport, followed);
    if (followed.twoReadingsLine > 0) {
        followed = askListEncoding(fileName, followed);
        // The file is imported a second time in the chosen encoding; the count of the first run is
        // replaced.
        if (!followed.cancelled)
            count = importShowingProgress(fileName, listImport, followed);
    }
    // The checks run in this order and only the first match is reported: cancelled, read failure,
    // unreadable line, oversized file, and only then the count.
    if (followed.cancelled) {
        QMessageBox::information(this, tr("Import abgebrochen"),
            tr("Der Import wurde abgebrochen. Es wurde nichts importiert."), QMessageBox::Ok);
    } else if (!followed.readFailure.isEmpty()) {
        QMessageBox::warning(this, tr("Liste nicht gelesen"),
            tr("Die Datei %1 konnte nicht bis zu ihrem Ende gelesen werden (%2). Es wurde nichts "
               "importiert.")
                .arg(QDir::toNativeSeparators(fileName), followed.readFailure),
            QMessageBox::Ok);
    } else if (followed.unreadableLine > 0) {
        const QString file = QDir::toNativeSeparators(fileName);
        const QString line = QString::number(followed.unreadableLine);
        // A set utf8Line means the file mixes encodings, naming one line of each; otherwise it
        // fits neither encoding.
        QMessageBox::warning(this, tr("Liste nicht gelesen"),
            followed.utf8Line > 0
                ? tr("Die Datei %1 mischt zwei Kodierungen: Zeile %2 enthält Zeichen in UTF-8, "
                     "Zeile %3 Zeichen in Windows-1252. Es wurde nichts importiert. Speichern Sie "
                     "die ganze Liste in einer dieser Kodierungen und importieren Sie sie erneut.")
                      .arg(file, QString::number(followed.utf8Line), line)
                : tr("Die Datei %1 ist weder durchgehend in UTF-8 noch in Windows-1252 "
                     "gespeichert (zuerst in Zeile %2). Es wurde nichts importiert. Speichern Sie "
                     "die Liste in einer dieser Kodierungen und importieren Sie sie erneut.")
                      .arg(file, line),
            QMessageBox::Ok);
    } else if (followed.oversizedFileBytes >= 0 || followed.oversizedWhenRead) {
        const QString file = QDir::toNativeSeparators(fileName);
        // LargestListFileBytes is the size limit of a list, formatted for the user's locale.
        const QString largest = locale().formattedDataSize(ListImportSteps::LargestListFileBytes);
        // A device or a pipe tells no size: all that is known is that it holds more.
        QMessageBox::warning(this, tr("Liste zu groß"),
            followed.oversizedWhenRead
                ? tr("Die Datei %1 ist größer als eine Liste, höchstens %2. Sie wurde nicht "
                     "importiert.")
                      .arg(file, largest)
                : tr("Die Datei %1 ist %2 groß, eine Liste höchstens %3. Sie wurde nicht "
                     "importiert.")
                      .arg(file, locale().formattedDataSize(followed.oversizedFileBytes), largest),
            QMessageBox::Ok);
    } else {
        // The ending picks "Zeilen"/"Spalte" wording for CSV and "Einträge"/"Schlüssel" for JSON.
        reportImport(count, successText, refusalText(followed, fileName.endsWith(csvEnding)));
    }
}

QString CTempovikDataDialog::refusalText(const ListImport &import, bool sheet)
{
    // An empty refusal list gives an empty text, which reportImport leaves out.
    if (import.refused.isEmpty())
        return QString();
    QStringList records;
    for (const ListImport::Refusal &refusal : import.refused) {
        // A refusal without a field names its record number alone.
        if (refusal.field.isEmpty())
            records << QString::number(refusal.record);
        else if (sheet)
            records << tr("%1 (Spalte „%2“)").arg(refusal.record).arg(refusal.field);
        else
            records << tr("%1 (Schlüssel „%2“)").arg(refusal.record).arg(refusal.field);
    }
    const QString list = records.join(QStringLiteral(", "));
    const char *const refused = sheet
        ? QT_TR_NOOP("Die Zeilen %1 wurden nicht importiert: ihre Werte passen nicht.")
        : QT_TR_NOOP("Die Einträge %1 wurden nicht importiert: ihre Werte passen nicht.");
    // The plural follows the number of refusals. For CSV refusals of record 3 in column "Name" and
    // record 7 with no field, the list is "3 (Spalte „Name“), 7" and the plural sentence is
    // chosen.
    return tr(refused, nullptr, records.size()).arg(list);
}

void CTempovikDataDialog::exportList(const QString &caption, const QString &proposedName,
    const SheetWriter &csvExport, const FileWriter &jsonExport)
{
    const QString fileName = askSaveFileName(caption, proposedName, listFilter());
    if (fileName.isEmpty())
        return;
    QStringList notWrittenWhole;
    FileWriteFailure failure;
    // Every name not ending in ".csv" is written as JSON, for example "list.txt" as well.
    const bool written = fileName.endsWith(csvEnding)
        ? csvExport(fileName, &notWrittenWhole, &failure)
        : jsonExport(fileName, &failure);
    // A failed write is reported before anything else; names written with "?" are reported only
    // for a CSV written in full, together with a hint that JSON keeps every character.
    if (!written)
        CSheetMessages::warnNotWritten(this, fileName, failure);
    else if (!notWrittenWhole.isEmpty())
        CSheetMessages::warnNamesNotWrittenWhole(
            this, fileName, notWrittenWhole, tr("Der Export als Json-Datei behält alle Zeichen."));
}

QString CTempovikDataDialog::askQrSheetName(const QStringList &names, const QString &oneCaption,
    const QString &listCaption, const QString &listName)
{
    if (names.isEmpty())
        return QString();
    // One entry gets a file named after it; for example "Max/1" is proposed as "Max_1.pdf".
    if (names.size() == 1)
        return askSaveFileName(oneCaption, proposedPdfName(names.first()), pdfFilter());
    return askSaveFileName(listCaption, listName, pdfFilter());
}

void CTempovikDataDialog::writeQrSheet(const QString &fileName, const FileWriter &write)
{
    FileWriteFailure failure;
    // An empty name, meaning none was selected or the user cancelled, writes nothing and warns of
    // nothing.
    if (!fileName.isEmpty() && !write(fileName, &failure))
        CSheetMessages::warnNotWritten(this, fileName, failure);
}

QString CTempovikDataDialog::listFilter()
{
    // ";;" separates the two filters in the Qt file dialog; CSV comes first and is the one
    // preselected.
    return tr("CSV-Datei (*.csv);;Json-Datei (*.json)");
}

QString CTempovikDataDialog::pdfFilter()
{
    return tr("PDF-Datei (*.pdf)");
}
