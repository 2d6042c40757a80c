#include "CTempovikRaceAnalyzer.h"

#include "CCarList.h"
#include "CDriverList.h"
#include "CFastestLapList.h"
#include "CLapTimeDelegate.h"
#include "CProgramSettings.h"
#include "CQrCodeReaderDialog.h"
#include "CQrReaderButton.h"
#include "CRaceFiles.h"
#include "CRacewayList.h"
#include "CSheetMessages.h"
#include "CUiPrompts.h"
#include "ElidedNames.h"
#include "QrPayload.h"
#include "ScreenRoom.h"
#include "WholeFile.h"

#include <QAction>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QSqlQueryModel>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <numeric>

namespace {

// The columns of the fastest-lap model: the entry id (hidden), driver, car, lane and lap time.
constexpr int IdColumn = 0;
constexpr int DriverColumn = 1;
constexpr int CarColumn = 2;
constexpr int LaneColumn = 3;
constexpr int TimeColumn = 4;

constexpr std::array<int, 2> NameColumns { DriverColumn, CarColumn };

// The database returns the laps shortest first, equal times as they were stored. Sorted by time
// ascending, as the window opens, the rows keep that order rather than being compared one with
// another.
class LapOrder : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void sort(int column, Qt::SortOrder order) override
    {
        // Column -1 is the source's own order.
        const bool stored = column == TimeColumn && order == Qt::AscendingOrder;
        QSortFilterProxyModel::sort(stored ? -1 : column, order);
    }
};

int filterOf(const QComboBox *combo)
{
    return combo->count() > 0 ? combo->currentData().toInt() : CFastestLapList::AnyId;
}

} // namespace

// The table of laps asks for the width that shows every name whole, up to the screen's. Its
// names share what lane and time leave of its width as the standings' names do: whole where it
// holds them, else cut to the same width; width beyond their whole goes to both alike.
class CTempovikRaceAnalyzer::LapTable : public QTreeView
{
public:
    using QTreeView::QTreeView;

    QSize sizeHint() const override
    {
        const int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width()
            + columnWidth(LaneColumn) + columnWidth(TimeColumn)
            + std::accumulate(wanted.cbegin(), wanted.cend(), 0);
        return QSize(
            std::min(width, screen()->availableGeometry().width()), QTreeView::sizeHint().height());
    }

    // After a refill.
    void fitColumns()
    {
        // A raceway may hold many thousands of laps: as a column fitted to its contents, each
        // column is measured in the rows the header measures.
        const int measuredRows = std::min(model()->rowCount(), header()->resizeContentsPrecision());
        for (const int column : { LaneColumn, TimeColumn }) {
            setColumnWidth(column,
                std::max(
                    widestCell(column, measuredRows).width, header()->sectionSizeHint(column)));
        }
        for (std::size_t name = 0; name < NameColumns.size(); ++name) {
            const int column = NameColumns.at(name);
            // The cells ask for the bounded width; the longest name has its excess over it.
            const Cell cell = widestCell(column, measuredRows);
            least.at(name) = std::max(cell.width, header()->sectionSizeHint(column));
            const int excess = ElidedNames::excess(cell.index.data().toString(), fontMetrics());
            wanted.at(name) = std::max(least.at(name), cell.width + excess);
        }
        shareNameRoom();
        updateGeometry();
    }

protected:
    bool viewportEvent(QEvent *event) override
    {
        // The viewport also narrows when the vertical scroll bar shows.
        if (event->type() == QEvent::Resize)
            shareNameRoom();
        return QTreeView::viewportEvent(event);
    }

private:
    // A cell (none where the column is empty) and the width it asks for.
    struct Cell
    {
        QModelIndex index;
        int width = -1;
    };

    // The cell of the column's first rows that shows the widest text, with the width it asks
    // for: cells of a column differ by their text alone, so each text is measured once,
    // however many laps show it, and only the widest cell is laid out as the style lays it out.
    Cell widestCell(int column, int rows) const
    {
        QAbstractItemDelegate *delegate = itemDelegateForColumn(column);
        const auto *shown
            = qobject_cast<const QStyledItemDelegate *>(delegate ? delegate : itemDelegate());
        const QFontMetricsF metrics(font());
        QSet<QString> measured;
        qreal widest = -1.0;
        Cell cell;
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = model()->index(row, column);
            const QString text = shown->displayText(index.data(), locale());
            if (measured.contains(text))
                continue;
            measured.insert(text);
            // A name may hold lines; the cell is as wide as the widest.
            qreal width = 0.0;
            for (const QString &line : text.split(QChar::LineSeparator))
                width = std::max(width, metrics.horizontalAdvance(line));
            if (width > widest) {
                widest = width;
                cell.index = index;
            }
        }
        if (cell.index.isValid())
            cell.width = shown->sizeHint(viewOptions(), cell.index).width();
        return cell;
    }

    void shareNameRoom()
    {
        const int room = viewport()->width() - columnWidth(LaneColumn) - columnWidth(TimeColumn);
        std::vector<int> widths = ElidedNames::shareRoom(
            { least.cbegin(), least.cend() }, { wanted.cbegin(), wanted.cend() }, room);
        const int beyond = room - std::accumulate(widths.cbegin(), widths.cend(), 0);
        if (beyond > 0) {
            widths.front() += beyond / 2;
            widths.back() += beyond - beyond / 2;
        }
        for (std::size_t name = 0; name < NameColumns.size(); ++name)
            setColumnWidth(NameColumns.at(name), widths.at(name));
    }

    std::array<int, 2> least {};
    std::array<int, 2> wanted {};
};

CTempovikRaceAnalyzer::CTempovikRaceAnalyzer(QWidget *parent)
    : QDialog(parent)
    , fastestLaps(new CFastestLapList(this))
    , raceways(new CRacewayList(this))
    , drivers(new CDriverList(this))
    , cars(new CCarList(this))
    , sortModel(new LapOrder(this))
    , lapTimeDelegate(new CLapTimeDelegate(this))
{
    setWindowTitle(tr("Schnellste Runden"));
    createWidgets();
    connect(
        exportButton, &QPushButton::clicked, this, &CTempovikRaceAnalyzer::vExportFastestLapList);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(
        qrButton, &QToolButton::clicked, this, &CTempovikRaceAnalyzer::showQrCodeDetectorDialog);
    connect(deleteAction, &QAction::triggered, this, &CTempovikRaceAnalyzer::deleteClickedSlot);
    const auto changed = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(racewayCombo, changed, this, &CTempovikRaceAnalyzer::racewayChanged);
    connect(trackCombo, changed, this, &CTempovikRaceAnalyzer::trackChanged);
    connect(driverCombo, changed, this, &CTempovikRaceAnalyzer::driverChanged);
    connect(carCombo, changed, this, &CTempovikRaceAnalyzer::carChanged);
}

void CTempovikRaceAnalyzer::createWidgets()
{
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("<b>Filter: </b>"), this), 0, 0);
    grid->addWidget(new QLabel(tr("<b>Rennstrecke&nbsp;</b>"), this), 0, 1);
    grid->addWidget(new QLabel(tr("<b>Fahrer&nbsp;</b>"), this), 0, 2);
    grid->addWidget(new QLabel(tr("<b>Fahrzeug&nbsp;</b>"), this), 0, 3);
    grid->addWidget(new QLabel(tr("<b>Fahrspur&nbsp;</b>"), this), 0, 4);
    racewayCombo = new QComboBox(this);
    driverCombo = new CWholeNameComboBox(this);
    carCombo = new CWholeNameComboBox(this);
    trackCombo = new QComboBox(this);
    // Refilled at every opening: each list takes the width of what it lists now, not of what
    // it listed when the window first showed. The lists of names measure their names themselves.
    for (QComboBox *combo : { racewayCombo, trackCombo })
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    qrButton = new CQrReaderButton(this);
    grid->addWidget(racewayCombo, 1, 1);
    grid->addWidget(driverCombo, 1, 2);
    grid->addWidget(carCombo, 1, 3);
    grid->addWidget(trackCombo, 1, 4);
    grid->addWidget(qrButton, 1, 5);

    lapView = new LapTable(this);
    lapView->setSelectionMode(QAbstractItemView::SingleSelection);
    lapView->setSelectionBehavior(QAbstractItemView::SelectRows);
    lapView->setIndentation(0);
    lapView->setRootIsDecorated(false);
    lapView->setItemDelegateForColumn(TimeColumn, lapTimeDelegate);
    sortModel->setSortCaseSensitivity(Qt::CaseInsensitive);
    lapView->setModel(sortModel);
    for (const int column : NameColumns)
        ElidedNames::showApartInColumn(lapView, column);
    // The table fits its columns itself, sections of every new model too.
    lapView->header()->setSectionResizeMode(QHeaderView::Fixed);
    lapView->header()->setStretchLastSection(false);
    // Shortest first, as the stored list comes, until a header click sorts otherwise.
    lapView->header()->setSortIndicator(TimeColumn, Qt::AscendingOrder);
    lapView->setContextMenuPolicy(Qt::ActionsContextMenu);
    deleteAction = new QAction(tr("Löschen"), this);
    lapView->addAction(deleteAction);
    grid->addWidget(lapView, 2, 0, 1, 6);

    exportButton = new QPushButton(tr("E&xportieren"), this);
    closeButton = new QPushButton(tr("&Schliessen"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(exportButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->addLayout(grid);
    mainLayout->addLayout(buttons);
    ScreenRoom::fitOnOpening(this);
}

int CTempovikRaceAnalyzer::execForRaceway(CProgramSettings *settings, CQrCodeReaderDialog *reader)
{
    loadForRaceway(settings, reader);
    return exec();
}

void CTempovikRaceAnalyzer::loadForRaceway(CProgramSettings *settings, CQrCodeReaderDialog *reader)
{
    programSettings = settings;
    qrReader = reader;
    fillRacewayComboBox();
    fillTrackComboBox();
    fillDriverComboBox();
    fillCarComboBox();
    updateLapList();
    qrButton->setVisible(settings && settings->getQrCodeHandlingEnabled());
    qrButton->setColor(palette().color(QPalette::WindowText).name());
}

void CTempovikRaceAnalyzer::fillRacewayComboBox()
{
    const QSignalBlocker blocker(racewayCombo);
    racewayCombo->setModel(raceways->setupShortModel());
    racewayCombo->setModelColumn(1);
    racewayCombo->setCurrentIndex(raceways->getCurrentRacewayRow());
}

void CTempovikRaceAnalyzer::restartFilter(QComboBox *combo)
{
    combo->clear();
    // The first entry added is the one chosen.
    combo->addItem(tr("<beliebig>"), CFastestLapList::AnyId);
}

void CTempovikRaceAnalyzer::fillTrackComboBox()
{
    const QSignalBlocker blocker(trackCombo);
    restartFilter(trackCombo);
    CRaceway raceway = raceways->getRacewayOfRow(racewayCombo->currentIndex());
    for (int lane = 0; lane < raceway.getNumberOfTracks(); ++lane)
        trackCombo->addItem(tr("Spur %1").arg(lane + 1), raceway.getTrack(lane).getId());
}

void CTempovikRaceAnalyzer::fillDriverComboBox()
{
    const QSignalBlocker blocker(driverCombo);
    restartFilter(driverCombo);
    for (const CDriver &driver : drivers->getAllDrivers())
        driverCombo->addItem(driver.getName(), driver.getId());
}

void CTempovikRaceAnalyzer::fillCarComboBox()
{
    const QSignalBlocker blocker(carCombo);
    restartFilter(carCombo);
    // The filter needs ids and names alone; whole cars are read field by field, by column name.
    const QSqlQueryModel *idsAndNames = cars->setupComboModel();
    for (int row = 0; row < idsAndNames->rowCount(); ++row)
        carCombo->addItem(idsAndNames->index(row, 1).data().toString(),
            idsAndNames->index(row, 0).data().toInt());
}

void CTempovikRaceAnalyzer::updateLapList()
{
    lapView->setSortingEnabled(false);
    racewayId = raceways->getRacewayIdOfRow(racewayCombo->currentIndex());
    trackId = filterOf(trackCombo);
    driverId = filterOf(driverCombo);
    carId = filterOf(carCombo);
    // Apart while the laps are read: the sort model would take in each batch read, rebuilding
    // its map of all rows at each.
    sortModel->setSourceModel(nullptr);
    sortModel->setSourceModel(fastestLaps->setupFilteredModel(racewayId, trackId, carId, driverId));
    lapView->setSortingEnabled(true);
    lapView->setColumnHidden(IdColumn, true);
    lapView->fitColumns();
}

void CTempovikRaceAnalyzer::racewayChanged(int)
{
    fillTrackComboBox();
    updateLapList();
}

void CTempovikRaceAnalyzer::trackChanged(int)
{
    updateLapList();
}

void CTempovikRaceAnalyzer::driverChanged(int)
{
    updateLapList();
}

void CTempovikRaceAnalyzer::carChanged(int)
{
    updateLapList();
}

void CTempovikRaceAnalyzer::vExportFastestLapList()
{
    const QString fileName
        = CUiPrompts::askSaveFileName(this, tr("Liste der schnellsten Runden exportieren nach ..."),
            QStringLiteral("fastestLapList.csv"), tr("CSV-Datei (*.csv)"));
    if (fileName.isEmpty())
        return;
    const QString timeFormat = CProgramSettings::csvTimeFormatString(
        programSettings ? programSettings->getStorageCsvTimeFormat() : 0);
    QStringList notWrittenWhole;
    FileWriteFailure failure;
    if (!fastestLaps->exportFastestLapsCsv(fileName, racewayCombo->currentText(), timeFormat,
            racewayId, trackId, carId, driverId, &notWrittenWhole, &failure))
        CSheetMessages::warnNotWritten(this, fileName, failure);
    else if (!notWrittenWhole.isEmpty())
        CSheetMessages::warnNamesNotWrittenWhole(this, fileName, notWrittenWhole);
}

void CTempovikRaceAnalyzer::showQrCodeDetectorDialog()
{
    if (!qrReader)
        return;
    const QrPayload payload = parseQrPayload(qrReader->readQrCode());
    if (payload.kind == QrPayload::Kind::Car) {
        const int row = cars->getCarNameIndex(payload.name);
        if (row >= 0 && row < cars->count())
            carCombo->setCurrentIndex(row + 1);
    } else if (payload.kind == QrPayload::Kind::Driver) {
        const int row = drivers->getDriverNameIndex(payload.name);
        if (row >= 0 && row < drivers->count())
            driverCombo->setCurrentIndex(row + 1);
    }
}

int CTempovikRaceAnalyzer::selectedEntryId() const
{
    const QModelIndexList selected = lapView->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return CFastestLapList::AnyId;
    // The id sits in the hidden column, which the view leaves out of its selection.
    return sortModel->index(selected.first().row(), IdColumn).data().toInt();
}

void CTempovikRaceAnalyzer::deleteClickedSlot()
{
    const int id = selectedEntryId();
    if (id != CFastestLapList::AnyId) {
        QMessageBox question(QMessageBox::Question, tr("Runde löschen"),
            tr("Das Löschen einer schnellsten Runde kann nicht rückgängig gemacht werden. Bist "
               "Du sicher?"),
            QMessageBox::NoButton, this);
        QPushButton *yes = question.addButton(tr("&Ja"), QMessageBox::YesRole);
        QPushButton *no = question.addButton(tr("&Nein"), QMessageBox::NoRole);
        question.setDefaultButton(yes);
        question.setEscapeButton(no);
        question.exec();
        if (question.clickedButton() == yes) {
            CFastestLap entry;
            entry.setId(id);
            fastestLaps->deleteFastestLap(entry);
        }
    }
    updateLapList();
}
