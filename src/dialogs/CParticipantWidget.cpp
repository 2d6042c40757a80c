/*
 * Fills a participant row's driver and car boxes from a model, each entry holding the name from
 * column 1 as its text and the id from column 0 as its data, and selects entries by index, name or
 * id. The static refill helpers note every row's id first, refill all rows from one model taken
 * from the source, then select the noted ids again, so a choice survives renaming and reordering.
 * warnAboutMissingChoices reports the choices that could not be selected again in one message. The
 * QR button reads a code through the reader dialog and selects the driver or car it names, and the
 * remove button emits removeMe with the row's index.
 */
#include "CParticipantWidget.h"

#include "CCar.h"
#include "CDriver.h"
#include "CQrCodeReaderDialog.h"
#include "CQrReaderButton.h"
#include "ElidedNames.h"
#include "QrPayload.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

namespace {

// Short names get boxes no narrower than this many characters.
constexpr int minimumNameCharacters = 12;

// Query models hand out their rows in chunks; a box must list every stored driver and car.
void fetchAllRows(QAbstractItemModel *model)
{
    // Without this loop rowCount() counts only the rows loaded so far, and the box would lack the
    // rest.
    while (model->canFetchMore(QModelIndex()))
        model->fetchMore(QModelIndex());
}

// Entries from the model's columns id and name, after the "---" entry when asked for.
int fillWithIdsAndNames(
    QComboBox *box, QAbstractItemModel *model, const QString &defaultName, bool withDefaultEntry)
{
    // Fetching first makes the loop bound and the returned count cover every row.
    fetchAllRows(model);
    box->clear();
    // The default entry sits at index 0 with NoChoiceId, and model rows follow from index 1; for
    // example, with the default entry and 3 model rows the box holds 4 entries while 3 is
    // returned.
    if (withDefaultEntry)
        box->addItem(defaultName, CParticipantWidget::NoChoiceId);
    for (int row = 0; row < model->rowCount(); ++row)
        box->addItem(model->index(row, 1).data().toString(), model->index(row, 0).data().toInt());
    return model->rowCount();
}

bool selectId(QComboBox *box, int id)
{
    // findData compares the entries' user-role data, that is the ids added by fillWithIdsAndNames;
    // it gives -1 when no entry has the id.
    const int entry = box->findData(id);
    if (entry >= 0)
        box->setCurrentIndex(entry);
    return entry >= 0;
}

void refillKeepingIds(const QList<CParticipantWidget *> &rows,
    const CParticipantWidget::ModelSource &source, bool withDefaultEntry,
    int (CParticipantWidget::*fill)(QAbstractItemModel *, bool),
    int (CParticipantWidget::*id)() const, bool (CParticipantWidget::*select)(int))
{
    // The ids are read before any fill, because filling clears the box and moves its current
    // entry, so a read afterwards would lose the choice.
    QList<int> ids;
    for (const CParticipantWidget *row : rows)
        ids << (row->*id)();
    // The source is called once, so every row is filled from the same model; only the first fill
    // has rows left to fetch.
    QAbstractItemModel *model = source();
    for (CParticipantWidget *row : rows)
        (row->*fill)(model, withDefaultEntry);
    // A row whose noted id is no longer listed keeps the entry the fill left current, the first
    // one added.
    for (int row = 0; row < rows.size(); ++row)
        (rows.at(row)->*select)(ids.at(row));
}

} // namespace

CParticipantWidget::CParticipantWidget(int index, QWidget *parent)
    : QWidget(parent)
    , rowLayout(new QHBoxLayout(this))
    , label(new QLabel(this))
    , driverBox(new CWholeNameComboBox(this))
    , carBox(new CWholeNameComboBox(this))
    , removeButton(new QPushButton(this))
    , qrButton(new CQrReaderButton(this))
    , rowIndex(index)
{
    label->hide();
    driverBox->setObjectName(QStringLiteral("driverBox"));
    carBox->setObjectName(QStringLiteral("carBox"));
    // The boxes ask for their longest entry whole, also one filled in after they first took
    // their size, and give way where the row has less room; short names keep a box this wide.
    for (QComboBox *box : { driverBox, carBox })
        box->setMinimumContentsLength(minimumNameCharacters);

    removeButton->setObjectName(QStringLiteral("removeButton"));
    removeButton->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    // Square: a new child widget is as high as a button row.
    removeButton->setFixedWidth(removeButton->height());
    removeButton->setToolTip(tr("Teilnehmer entfernen"));

    qrButton->setObjectName(QStringLiteral("qrButton"));
    qrButton->hide();
    // The button takes the palette's button colour until setCarColor gives it the car's colour.
    qrButton->setColor(palette().button().color().name());
    qrButton->setToolTip(tr("QR Code scannen"));

    rowLayout->addWidget(label);
    rowLayout->addWidget(driverBox);
    rowLayout->addWidget(carBox);
    rowLayout->addWidget(removeButton);
    rowLayout->addWidget(qrButton);
    rowLayout->setContentsMargins(3, 3, 3, 0);

    connect(removeButton, &QPushButton::clicked, this, &CParticipantWidget::onDeleteButtonPressed);
    connect(
        qrButton, &CQrReaderButton::clicked, this, &CParticipantWidget::showQrCodeDetectorDialog);
}

int CParticipantWidget::fillDriverComboBox(QAbstractItemModel *model, bool withDefaultEntry)
{
    // The default driver's name is the caption of the no-choice entry.
    return fillWithIdsAndNames(driverBox, model, CDriver().getName(), withDefaultEntry);
}

int CParticipantWidget::fillCarComboBox(QAbstractItemModel *model, bool withDefaultEntry)
{
    return fillWithIdsAndNames(carBox, model, CCar().getName(), withDefaultEntry);
}

int CParticipantWidget::getDriverIndex() const
{
    return driverBox->currentIndex();
}

void CParticipantWidget::setDriverIndex(int index)
{
    driverBox->setCurrentIndex(index);
}

QString CParticipantWidget::getDriverName() const
{
    return driverBox->currentText();
}

bool CParticipantWidget::setDriverName(const QString &name)
{
    // findText matches the whole text with case, so with duplicate names the first entry of that
    // name is selected.
    const int entry = driverBox->findText(name);
    if (entry >= 0)
        driverBox->setCurrentIndex(entry);
    return entry >= 0;
}

int CParticipantWidget::getDriverId() const
{
    return driverBox->currentData().toInt();
}

bool CParticipantWidget::setDriverId(int id)
{
    return selectId(driverBox, id);
}

int CParticipantWidget::getCarIndex() const
{
    return carBox->currentIndex();
}

void CParticipantWidget::setCarIndex(int index)
{
    carBox->setCurrentIndex(index);
}

QString CParticipantWidget::getCarName() const
{
    return carBox->currentText();
}

bool CParticipantWidget::setCarName(const QString &name)
{
    const int entry = carBox->findText(name);
    if (entry >= 0)
        carBox->setCurrentIndex(entry);
    return entry >= 0;
}

int CParticipantWidget::getCarId() const
{
    return carBox->currentData().toInt();
}

bool CParticipantWidget::setCarId(int id)
{
    return selectId(carBox, id);
}

void CParticipantWidget::setDriverComboBoxVisible(bool visible)
{
    driverBox->setVisible(visible);
}

void CParticipantWidget::setCarComboBoxVisible(bool visible)
{
    carBox->setVisible(visible);
}

void CParticipantWidget::setQrButtonVisible(bool visible)
{
    qrButton->setVisible(visible);
}

void CParticipantWidget::setDeleteButtonVisible(bool visible)
{
    removeButton->setVisible(visible);
}

void CParticipantWidget::setCarColor(const QString &colourName)
{
    QColor colour;
    colour.setNamedColor(colourName);
    QPalette coloured = palette();
    QBrush brush = coloured.text();
    brush.setColor(colour);
    // The colour is set for all colour groups, so the caption keeps it while the window is
    // inactive or disabled.
    coloured.setBrush(QPalette::All, QPalette::Text, brush);
    coloured.setBrush(QPalette::All, QPalette::HighlightedText, brush);
    label->setPalette(coloured);
    // arg replaces every %1, so the one colour serves as both the text and the selection colour.
    label->setStyleSheet(QStringLiteral("color: %1; selection-color: %1; font-weight: bold; "
                                        "background: #000000;")
                             .arg(colourName));
    label->setMargin(5);
    qrButton->setColor(colourName);
}

void CParticipantWidget::setLabelText(const QString &text)
{
    label->setText(text);
    // An empty caption is hidden, so its margin takes no room in the row.
    label->setVisible(!text.isEmpty());
}

QString CParticipantWidget::getLabelText() const
{
    return label->text();
}

void CParticipantWidget::addNamesTo(CNamesApart &names) const
{
    names.add(driverBox);
    names.add(carBox);
}

void CParticipantWidget::refillDriverBoxes(
    const QList<CParticipantWidget *> &rows, const ModelSource &source, bool withDefaultEntry)
{
    refillKeepingIds(rows, source, withDefaultEntry, &CParticipantWidget::fillDriverComboBox,
        &CParticipantWidget::getDriverId, &CParticipantWidget::setDriverId);
}

void CParticipantWidget::refillCarBoxes(
    const QList<CParticipantWidget *> &rows, const ModelSource &source, bool withDefaultEntry)
{
    refillKeepingIds(rows, source, withDefaultEntry, &CParticipantWidget::fillCarComboBox,
        &CParticipantWidget::getCarId, &CParticipantWidget::setCarId);
}

void CParticipantWidget::warnAboutMissingChoices(QWidget *parent, const QStringList &missing)
{
    if (missing.isEmpty())
        return;
    // The message is followed by a blank line, then one line per missing driver or car.
    QMessageBox::warning(parent, tr("Teilnehmer nicht auswählbar"),
        tr("Diese Fahrer und Fahrzeuge sind nicht mehr gespeichert und können nicht ausgewählt "
           "werden. Ihre Zeilen zeigen eine andere Auswahl; bitte vor dem Bestätigen prüfen.")
            + QStringLiteral("\n\n") + missing.join(QLatin1Char('\n')));
}

QString CParticipantWidget::missingDriverLine(const QString &row, const QString &name)
{
    // With both values given to one arg call they are filled in a single pass, so a name that
    // contains "%2" is printed as it is.
    return tr("%1: Fahrer \"%2\"").arg(row, name);
}

QString CParticipantWidget::missingCarLine(const QString &row, const QString &name)
{
    return tr("%1: Fahrzeug \"%2\"").arg(row, name);
}

void CParticipantWidget::onDeleteButtonPressed()
{
    // The owner deletes the row in its answer: nothing of the row is touched after this.
    emit removeMe(rowIndex);
}

void CParticipantWidget::showQrCodeDetectorDialog()
{
    // Without a reader the button click does nothing.
    if (!qrReader)
        return;
    // readQrCode shows the camera window modally and returns once a code is read or the window
    // closes.
    const QrPayload payload = parseQrPayload(qrReader->readQrCode());
    switch (payload.kind) {
    case QrPayload::Kind::Car:
        // The code names its entry by name, not id; the result is not checked, so an unlisted name
        // leaves the selection as it was.
        setCarName(payload.name);
        break;
    case QrPayload::Kind::Driver:
        setDriverName(payload.name);
        break;
    case QrPayload::Kind::None:
        break;
    }
}
