#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class CNamesApart;
class CQrCodeReaderDialog;
class CQrReaderButton;
class CWholeNameComboBox;
class QAbstractItemModel;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;

// One row of a participant list: an optional caption, a driver box, a car box, a remove button
// and a QR button; a long name is whole where the row has the room, else cut in its box. It knows
// no database: its owner hands it the models to list and reads the choice back. Entries carry the
// database id of their driver or car: a choice is kept by its id, since a name may be stored twice,
// be renamed, and move in the name order whenever a driver or car is added.
class CParticipantWidget : public QWidget
{
    Q_OBJECT

public:
    // The id of the "---" entry.
    static constexpr int NoChoiceId = -1;

    CParticipantWidget(int index, QWidget *parent = nullptr);

    // Entries from the model's columns id and name, after a "---" entry when asked for; the
    // model's row count.
    int fillDriverComboBox(QAbstractItemModel *model, bool withDefaultEntry);
    int fillCarComboBox(QAbstractItemModel *model, bool withDefaultEntry);

    int getDriverIndex() const;
    void setDriverIndex(int index);
    QString getDriverName() const;
    // Selects the first entry of that name; false, keeping the selection, when there is none.
    bool setDriverName(const QString &name);
    // The selected driver's id; 0 when the box is empty.
    int getDriverId() const;
    // Selects the entry of that id; false, keeping the selection, when there is none.
    bool setDriverId(int id);
    int getCarIndex() const;
    void setCarIndex(int index);
    QString getCarName() const;
    bool setCarName(const QString &name);
    // As for the driver.
    int getCarId() const;
    bool setCarId(int id);

    int getIndex() const { return rowIndex; }
    void setIndex(int index) { rowIndex = index; }

    // Not owned; the QR button does nothing without a reader.
    void setQrCodeReaderDialog(CQrCodeReaderDialog *reader) { qrReader = reader; }
    void setDriverComboBoxVisible(bool visible);
    void setCarComboBoxVisible(bool visible);
    void setQrButtonVisible(bool visible);
    void setDeleteButtonVisible(bool visible);
    // Bold text of that colour on black for the caption, and the QR button in the colour.
    void setCarColor(const QString &colourName);
    // An empty caption hides it.
    void setLabelText(const QString &text);
    QString getLabelText() const;
    // The chosen names read apart from the others of the list where they must be cut.
    void addNamesTo(CNamesApart &names) const;

    // Gives every row's box the entries of the model that `source` hands out once every row's
    // choice is noted, then selects each row's noted choice again where it is still listed.
    using ModelSource = std::function<QAbstractItemModel *()>;
    static void refillDriverBoxes(
        const QList<CParticipantWidget *> &rows, const ModelSource &source, bool withDefaultEntry);
    static void refillCarBoxes(
        const QList<CParticipantWidget *> &rows, const ModelSource &source, bool withDefaultEntry);

    // Tells the user, before a window is confirmed, which stored drivers and cars its rows
    // could not select (one line each); nothing for an empty list.
    static void warnAboutMissingChoices(QWidget *parent, const QStringList &missing);
    static QString missingDriverLine(const QString &row, const QString &name);
    static QString missingCarLine(const QString &row, const QString &name);

signals:
    void removeMe(int index);

private slots:
    void onDeleteButtonPressed();
    void showQrCodeDetectorDialog();

private:
    QHBoxLayout *rowLayout;
    QLabel *label;
    CWholeNameComboBox *driverBox;
    CWholeNameComboBox *carBox;
    QPushButton *removeButton;
    CQrReaderButton *qrButton;
    CQrCodeReaderDialog *qrReader = nullptr;
    int rowIndex;
};
