#pragma once

#include <QDialog>
#include <QList>
#include <QModelIndexList>
#include <QString>
#include <QStringList>

#include <functional>

struct FileWriteFailure;

class CCarEditorDlg;
class CCarList;
class CDriverEditorDlg;
class CDriverList;
class CMeterDelegate;
class CProgramSettings;
class CQrCodeGenerator;
class CRaceway;
class CRacewayList;
class CRacewayWizard;
class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeView;
struct ListImport;

// "Daten verwalten": the stored raceways, cars and drivers, each in a tab with its list, new,
// edit, delete, import and export; the raceway in use; QR code sheets of cars and drivers. Every
// change is stored at once and no button undoes it. OK stores the one program setting the dialog
// edits, whether guest cars are listed.
class CTempovikDataDialog : public QDialog
{
    Q_OBJECT

public:
    // Runs the raceway set-up on a new raceway (edit false) or on a stored one; 1 when the user
    // finished it, the raceway then holding what was entered.
    using RacewaySetup = std::function<int(CRaceway *raceway, bool edit)>;

    explicit CTempovikDataDialog(CProgramSettings *settings, QWidget *parent = nullptr);
    ~CTempovikDataDialog() override;

    // As wide as the car columns ask, their captions whole.
    QSize sizeHint() const override;

    // Reloads the program settings, brings the car and driver lists up to date and runs the
    // dialog: 1 after OK, else 0.
    int showDialog();

    // New and edited raceways go through the set-up: the dialog's raceway wizard, or the one
    // given (none given: the wizard again).
    void setRacewaySetup(RacewaySetup setup);

signals:
    // Declared for the main window; the dialog itself reports changed settings by its result.
    void settingsChanged();
    // The raceway in use may have changed: after editing, deleting or choosing a raceway.
    void raceTrackChanged();

public slots:
    void storeSettings();

private slots:
    void vNewRaceway();
    void vEditRaceway();
    void vDelRaceway();
    void vSetCurrent();
    void vImportRaceways();
    void vExportRaceways();
    void vNewCar();
    void vEditCar();
    void vDelCar();
    void vImportCars();
    void vExportCars();
    void vGenerateQrCodesCars();
    void vGenerateQrCodesCar();
    void vUpdateCarsList();
    void vNewDriver();
    void vEditDriver();
    void vDelDriver();
    void vImportDrivers();
    void vExportDrivers();
    void vGenerateQrCodesDrivers();
    void vGenerateQrCodesDriver();

private:
    // The ending of raceway, car and driver list files in the program's own form.
    static inline const QString JsonEnding = QStringLiteral(".json");

    using Slot = void (CTempovikDataDialog::*)();
    // The slots behind the buttons and context actions of the cars or the drivers tab.
    struct ListTabSlots
    {
        Slot create;
        Slot edit;
        Slot remove;
        Slot qrCode;
        Slot import;
        Slot exportList;
        Slot qrCodeList;
    };

    // Built when first needed, then kept for the whole run.
    int runRacewayWizard(CRaceway *raceway, bool edit);
    QWidget *createRacewaysTab();
    QWidget *createCarsTab();
    QWidget *createDriversTab();
    // A cars or drivers page: the count label, the list and the buttons beside it.
    QWidget *createListTab(QTreeView *view, QLabel *countLabel, const ListTabSlots &handlers);
    void updateRacewaysList();
    void updateDriversList();

    using ListFileImport = std::function<int(const QString &fileName, ListImport *import)>;
    // Whether the file was written; the failure goes to `failure` where it was not.
    using FileWriter = std::function<bool(const QString &fileName, FileWriteFailure *failure)>;
    // Writes a CSV list, giving the names it could not write whole.
    using SheetWriter = std::function<bool(
        const QString &fileName, QStringList *namesNotWrittenWhole, FileWriteFailure *failure)>;
    // Asks for a CSV or JSON list and imports it by its ending (case-sensitive). False when the
    // user chose no file.
    bool importList(const QString &caption, const ListFileImport &csvImport,
        const ListFileImport &jsonImport, const char *successText);
    // Imports the list file, showing the progress of a long import, which the user can stop;
    // then tells how many entries came in and which were refused, or why the file was not read.
    // A CSV list left to the user is imported in the encoding he chooses, if any.
    void runListImport(
        const QString &fileName, const ListFileImport &listImport, const char *successText);
    int importShowingProgress(
        const QString &fileName, const ListFileImport &listImport, ListImport &followed);
    // Shows the first text of a list left to the user whose reading is in doubt, in each
    // encoding that reads every line (and in UTF-8 too where it reads sensibly so), and asks
    // which encoding the list is in (or whether it is in Windows-1252 where that alone reads every
    // line): a new import of it in the encoding chosen, or a cancelled one.
    ListImport askListEncoding(const QString &fileName, const ListImport &leftToUser);
    // The sentence that lists the refused lines of a sheet, or entries of a JSON list, with
    // the column or key that refused each; empty when none was refused.
    static QString refusalText(const ListImport &import, bool sheet);
    // Asks for a file name and writes the list as CSV when it ends with ".csv", else as JSON;
    // the user hears of names the CSV list could not write whole.
    void exportList(const QString &caption, const QString &proposedName,
        const SheetWriter &csvExport, const FileWriter &jsonExport);
    // The file for the QR sheet of the named entries: one entry is proposed under its own name,
    // several under the name of the list sheet. Empty when none is named or the user cancels.
    QString askQrSheetName(const QStringList &names, const QString &oneCaption,
        const QString &listCaption, const QString &listName);
    // Writes the sheet unless no file was chosen; the user hears of a sheet not written.
    void writeQrSheet(const QString &fileName, const FileWriter &write);
    static QString listFilter();
    static QString pdfFilter();
    // The ids in column 0 of the selected rows, in the order the selection gives them.
    static QList<int> selectedIds(const QTreeView *view);
    bool confirmDeletion(const QString &title, const QString &question);
    QString askSaveFileName(
        const QString &caption, const QString &proposedName, const QString &filter);
    // After an import from a chosen file: the count, or -1 for a file that was not read, and
    // the refusals. The success text is untranslated, so that its noun follows the count.
    void reportImport(int count, const char *successText, const QString &refusals);
    void warnUnknownFormat();
    // A car or driver name as a file name in the chosen folder.
    static QString proposedPdfName(const QString &name);

    CProgramSettings *settings;
    CRacewayList *raceways;
    CCarList *cars;
    CDriverList *drivers;
    RacewaySetup racewaySetup;
    CRacewayWizard *racewayWizard = nullptr;
    CCarEditorDlg *carEditor;
    CDriverEditorDlg *driverEditor;
    CQrCodeGenerator *qrCodes;
    CMeterDelegate *meterDelegate;

    QPushButton *okButton;
    QPushButton *cancelButton;
    QTabWidget *tabs;

    QTreeView *racewaysView;
    QLabel *racewaysCountLabel;

    QTreeView *carsView;
    QLabel *carsCountLabel;
    QCheckBox *guestCarsBox;

    QTreeView *driversView;
    QLabel *driversCountLabel;
};
