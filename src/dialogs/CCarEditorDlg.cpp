/*
 * Edits one car in a scrollable dialog of captioned rows. editCar fills the rows from a stored car
 * and newCar fills them with blanks plus the car's tank and distance; both end in runAndWrite,
 * which applies the saved editor configuration, runs the dialog and writes the rows back only
 * after OK. The configuration is loaded afresh on each run and changed through
 * CCarEditorConfigDlg. It decides which free fields and which of the tank and gear groups show,
 * and fitToContents then sizes the rows to the screen. While the dialog runs, signals keep the
 * compiled name, the gearing results and the OK button in step with what the user types.
 */
#include "CCarEditorDlg.h"

#include "BoundedIntValidator.h"
#include "CCar.h"
#include "CCarEditorConfigDlg.h"
#include "CarBounds.h"
#include "EditorLayout.h"
#include "ScreenRoom.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QValidator>

#include <limits>
#include <optional>

namespace {

constexpr double pi = 3.141592653589793;
// The tank's consumptions hold for laps of these lengths.
constexpr quint32 maxConsumptionLapTime = 1000;
constexpr quint32 minConsumptionLapTime = 10000;

// The most characters a user may type into the number fields.
constexpr int startNumberLength = 3;
constexpr int scaleLength = 3;
constexpr int teethLength = 2;
constexpr int tyreDiameterLength = 5;

// Gives each group box a rounded grey frame, with a top margin that leaves room above it.
const QString groupStyle
    = QStringLiteral("QGroupBox { border: 1px solid gray; border-radius: 5px; margin-top: 10px; }");

// Indexed by class minus one, in the order the class box lists them.
const char *const classWords[] = {
    QT_TRANSLATE_NOOP("CCarEditorDlg", "sehr schnell"),
    QT_TRANSLATE_NOOP("CCarEditorDlg", "schnell"),
    QT_TRANSLATE_NOOP("CCarEditorDlg", "normal"),
    QT_TRANSLATE_NOOP("CCarEditorDlg", "langsam"),
    QT_TRANSLATE_NOOP("CCarEditorDlg", "sehr langsam"),
};
// Five words, so classes 1 to 5.
constexpr int classCount = int(sizeof(classWords) / sizeof(classWords[0]));
static_assert(
    classCount == CarBounds::HighestClass, "the class box offers every class a car holds");

// Metres or millimetres as typed, with "." or "," before the decimals, in the whole hundredths
// the car keeps; nothing when the text is no number or the hundredths do not fit an int.
std::optional<qint32> hundredthsOf(const QString &text)
{
    // Works on a copy, so `text` stays as typed; "12,5" becomes 12.5 and then 1250 hundredths.
    bool isNumber = false;
    const double value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&isNumber);
    // The conversion to int cuts the fraction off, so adding 0.5 rounds a positive value to the
    // nearest hundredth: 3.456 gives 346.1 and thus 346.
    const double rounded = value * 100 + 0.5;
    // The comparisons are negated so that a value that compares false both ways fails as well. The
    // bounds lie one past the int range because the conversion drops the fraction.
    if (!isNumber || !(rounded < double(std::numeric_limits<qint32>::max()) + 1.0)
        || !(rounded > double(std::numeric_limits<qint32>::min()) - 1.0))
        return std::nullopt;
    return qint32(rounded);
}

QString hundredthsText(qint32 hundredths)
{
    // Always two decimals after ".": 1250 shows as "12.50", and 5 shows as "0.05".
    return QString::number(hundredths / 100.0, 'f', 2);
}

// The distance driven in metres with up to two decimals after "." or ",", no more than the
// centimetres an int holds (21474836.47 m).
class DistanceValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        // Up to eight digits, then optionally "." or "," with up to two digits; an empty text
        // matches too.
        static const QRegularExpression form(QStringLiteral("^[0-9]{0,8}([.,][0-9]{0,2})?$"));
        if (!form.match(input).hasMatch())
            return Invalid;
        // An empty text or a lone separator is not a number yet, but typing may still make one.
        if (!input.contains(QRegularExpression(QStringLiteral("[0-9]"))))
            return Intermediate;
        // Eight digits fit the pattern but not always an int: "99999999.99" is 9999999999
        // hundredths, more than an int holds, so it is refused.
        return hundredthsOf(input) ? Acceptable : Invalid;
    }
};

int integerOf(const QLineEdit *edit)
{
    // Text that is empty or not a whole number gives 0.
    return edit->text().toInt();
}

// Shows a stored value whole even where it is longer than a user may type: a field that cut it
// would store the cut value back on OK.
void showStored(QLineEdit *edit, const QString &text, int typedLength)
{
    // A stored start number "1234" raises the limit to four characters instead of three; an empty
    // text brings the limit back to `typedLength`.
    edit->setMaxLength(qMax(typedLength, int(text.size())));
    edit->setText(text);
}

} // namespace

// Spur gear teeth per pinion tooth: 27 and 9 give 3.0. A zero count on either side gives 0 instead
// of dividing.
double gearRatio(int pinionTeeth, int spurGearTeeth)
{
    if (pinionTeeth == 0 || spurGearTeeth == 0)
        return 0.0;
    return double(spurGearTeeth) / pinionTeeth;
}

// The distance the car covers per pinion revolution, in the diameter's unit: the tyre's
// circumference scaled by pinion over spur gear teeth.
double distancePerRevolution(int pinionTeeth, int spurGearTeeth, double tyreDiameter)
{
    // Only the spur gear count divides, so only it must not be zero; a zero pinion gives 0.
    if (spurGearTeeth == 0)
        return 0.0;
    // Rounded to hundredths as the car stores it. For 9 and 27 teeth with 20.5 mm this gives 2050
    // × π × 9 / 27 / 100, about 21.47 mm.
    const int hundredths = int(tyreDiameter * 100 + 0.5);
    return hundredths * pi * pinionTeeth / spurGearTeeth / 100;
}

CCarEditorDlg::CCarEditorDlg(QWidget *parent)
    : QDialog(parent)
    , configDialog(new CCarEditorConfigDlg(this))
{
    setWindowTitle(tr("Fahrzeug Editor"));

    auto *grid = new QGridLayout;
    // All rows go into one grid, with captions in column 0 and fields from column 1.
    nameEdit = addTextRow(
        grid, 0, tr("Fahrzeug Name"), QStringLiteral("nameEdit"), CarBounds::LongestName);
    originalManufacturerEdit = addTextRow(
        grid, 1, tr("Hersteller Original"), QStringLiteral("originalManufacturerEdit"));
    originalManufacturerEdit->setPlaceholderText(tr("z.B. Porsche"));
    originalTypeEdit
        = addTextRow(grid, 2, tr("Typenbezeichnung Original"), QStringLiteral("originalTypeEdit"));
    originalTypeEdit->setPlaceholderText(tr("z.B. 917k"));

    grid->addWidget(new QLabel(tr("Startnummer"), this), 3, 0);
    startNumberEdit = new QLineEdit(this);
    startNumberEdit->setObjectName(QStringLiteral("startNumberEdit"));
    startNumberEdit->setMaxLength(startNumberLength);
    startNumberEdit->setFixedWidth(30);
    // Start numbers are stored as text; the validator is given the bounds 0 and 999.
    startNumberEdit->setValidator(new BoundedIntValidator(0, 999, startNumberEdit));
    grid->addWidget(startNumberEdit, 3, 1);

    grid->addWidget(new QLabel(tr("Fahrzeug Maßstab 1/"), this), 4, 0);
    // A new field shows scale 24, the same value newCar sets.
    scaleEdit = new QLineEdit(QStringLiteral("24"), this);
    scaleEdit->setObjectName(QStringLiteral("scaleEdit"));
    scaleEdit->setMaxLength(scaleLength);
    scaleEdit->setMaximumWidth(30);
    scaleEdit->setValidator(new BoundedIntValidator(0, CarBounds::HighestScale, scaleEdit));
    grid->addWidget(scaleEdit, 4, 1);

    grid->addWidget(new QLabel(tr("Fahrzeug Klasse"), this), 5, 0);
    classBox = new QComboBox(this);
    classBox->setObjectName(QStringLiteral("classBox"));
    classBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Items read "(1) - sehr schnell" and so on. Index i holds class i + 1, so the default index 1
    // is class 2.
    for (int carClass = 1; carClass <= classCount; ++carClass)
        classBox->addItem(
            QStringLiteral("(%1) - %2").arg(carClass).arg(tr(classWords[carClass - 1])));
    classBox->setCurrentIndex(1);
    grid->addWidget(classBox, 5, 1, 1, 3);

    modelManufacturerEdit = addTextRow(
        grid, 6, tr("Hersteller des Modells"), QStringLiteral("modelManufacturerEdit"));
    modelManufacturerEdit->setPlaceholderText(tr("z.B. Carrera"));
    chassisEdit = addTextRow(grid, 7, tr("Fahrzeug Chassis"), QStringLiteral("chassisEdit"));
    chassisEdit->setPlaceholderText(tr("z.B. Carrera D124"));
    commentEdit = addTextRow(grid, 8, tr("Kommentar"), QStringLiteral("commentEdit"), 255);

    grid->addWidget(new QLabel(tr("gefahrene Strecke (m)"), this), 9, 0);
    distanceEdit = new QLineEdit(this);
    distanceEdit->setObjectName(QStringLiteral("distanceEdit"));
    // Room for every distance an int holds in centimetres: a shorter field would cut a long
    // distance when it is shown and store the cut value.
    distanceEdit->setMaxLength(11);
    // The distance starts disabled and is enabled only while the change button is checked, through
    // the toggled connection made below.
    distanceEdit->setFixedWidth(100);
    distanceEdit->setValidator(new DistanceValidator(distanceEdit));
    distanceEdit->setEnabled(false);
    grid->addWidget(distanceEdit, 9, 1);
    changeDistanceButton = new QPushButton(tr("Ändern"), this);
    changeDistanceButton->setCheckable(true);
    // Return in any field confirms the dialog and never unlocks the distance.
    changeDistanceButton->setAutoDefault(false);
    grid->addWidget(changeDistanceButton, 9, 2);

    // Each free field takes one row from row 10 on. Its caption and visibility are set later, in
    // applyConfig.
    for (int field = 0; field < freeFieldCount; ++field) {
        const int row = 10 + field;
        freeFieldLabels[field] = new QLabel(this);
        freeFieldLabels[field]->setObjectName(QStringLiteral("freeFieldLabel%1").arg(field));
        grid->addWidget(freeFieldLabels[field], row, 0);
        freeFieldEdits[field] = new QLineEdit(this);
        freeFieldEdits[field]->setObjectName(QStringLiteral("freeFieldEdit%1").arg(field));
        freeFieldEdits[field]->setMaxLength(120);
        freeFieldEdits[field]->setMinimumWidth(200);
        freeFieldEdits[field]->setMaximumWidth(255);
        grid->addWidget(freeFieldEdits[field], row, 1, 1, 3);
    }

    fuelTankLabel = new QLabel(tr("Tank"), this);
    // The tank, gear and guest rows sit at the fixed rows 20, 21 and 22.
    grid->addWidget(fuelTankLabel, 20, 0);
    fuelTankGroup = createFuelTankGroup();
    grid->addWidget(fuelTankGroup, 20, 1, 1, 4);
    gearLabel = new QLabel(tr("Getriebe"), this);
    grid->addWidget(gearLabel, 21, 0);
    gearGroup = createGearGroup();
    grid->addWidget(gearGroup, 21, 1, 1, 4);

    guestBox = new QCheckBox(tr("Gastauto"), this);
    guestBox->setObjectName(QStringLiteral("guestBox"));
    grid->addWidget(guestBox, 22, 1, 1, 3);

    configureButton = new QPushButton(tr("Editor &konfigurieren"), this);
    configureButton->setAutoDefault(false);
    okButton = new QPushButton(tr("&Ok"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    cancelButton = new QPushButton(tr("&Abbrechen"), this);
    // The rows sit in a frameless scroll area, so a configuration taller than the screen scrolls;
    // fitToContents decides the area's size.
    auto *rows = new QWidget;
    rows->setLayout(grid);
    rowsArea = new QScrollArea(this);
    rowsArea->setObjectName(QStringLiteral("rowsArea"));
    rowsArea->setFrameShape(QFrame::NoFrame);
    rowsArea->setWidgetResizable(true);
    rowsArea->setWidget(rows);
    auto *content = new QVBoxLayout;
    content->setContentsMargins(0, 0, 0, 0);
    content->addWidget(rowsArea);
    layOutEditor(this, content, okButton, cancelButton, configureButton);
    connect(configureButton, &QPushButton::clicked, this, &CCarEditorDlg::showConfigDialog);
    connect(changeDistanceButton, &QPushButton::toggled, distanceEdit, &QLineEdit::setEnabled);
    // Editing any of these rebuilds the name, but only while compileNameAutomatically holds.
    for (QLineEdit *source : { originalManufacturerEdit, originalTypeEdit, startNumberEdit })
        connect(source, &QLineEdit::textEdited, this, &CCarEditorDlg::compileCarName);
    // Emptying the name by typing hands it back to compileCarName, which fills it once editing
    // finishes; typing a name keeps it.
    connect(nameEdit, &QLineEdit::textEdited, this,
        &CCarEditorDlg::checkIfNameShallBeCompiledAutomatically);
    connect(nameEdit, &QLineEdit::editingFinished, this, &CCarEditorDlg::compileCarName);
    // textChanged rather than textEdited, so the results also follow the values that editCar and
    // newCar set.
    for (QLineEdit *gearing : { pinionEdit, spurGearEdit, tyreDiameterEdit })
        connect(gearing, &QLineEdit::textChanged, this,
            &CCarEditorDlg::calculateDistancePerRevolution);
    // Every change, typed or set, checks again whether OK may store the fields.
    for (QLineEdit *bounded :
        { startNumberEdit, scaleEdit, distanceEdit, pinionEdit, spurGearEdit, tyreDiameterEdit })
        connect(bounded, &QLineEdit::textChanged, this, [this] { enableOkForBoundedFields(); });
}

// Puts a caption in column 0 and an edit spanning columns 1 to 3 of `row`, with its length limited
// to `maxLength`.
QLineEdit *CCarEditorDlg::addTextRow(QGridLayout *grid, int row, const QString &caption,
    const QString &objectName, int maxLength)
{
    grid->addWidget(new QLabel(caption, this), row, 0);
    auto *edit = new QLineEdit(this);
    edit->setObjectName(objectName);
    edit->setMaxLength(maxLength);
    edit->setMinimumWidth(200);
    edit->setMaximumWidth(255);
    grid->addWidget(edit, row, 1, 1, 3);
    return edit;
}

QGroupBox *CCarEditorDlg::createFuelTankGroup()
{
    auto *group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("fuelTankGroup"));
    group->setStyleSheet(groupStyle);
    auto *grid = new QGridLayout(group);
    // Each amount runs from 0.1 to CarBounds::LargestTankAmount in steps of 0.1, with two
    // decimals; the spin box clamps any value set outside that range.
    const auto addAmount = [&](int row, const QString &caption, const QString &objectName) {
        grid->addWidget(new QLabel(caption, group), row, 0);
        auto *box = new QDoubleSpinBox(group);
        box->setObjectName(objectName);
        box->setRange(0.1, CarBounds::LargestTankAmount);
        box->setSingleStep(0.1);
        box->setDecimals(2);
        grid->addWidget(box, row, 1, 1, 3);
        return box;
    };
    tankSizeBox = addAmount(0, tr("Tankgröße"), QStringLiteral("tankSizeBox"));
    reserveLevelBox = addAmount(1, tr("Reservelevel"), QStringLiteral("reserveLevelBox"));
    minConsumptionBox = addAmount(2, tr("Min. Verbrauch"), QStringLiteral("minConsumptionBox"));
    maxConsumptionBox = addAmount(3, tr("Max. Verbrauch"), QStringLiteral("maxConsumptionBox"));
    return group;
}

QGroupBox *CCarEditorDlg::createGearGroup()
{
    auto *group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("gearGroup"));
    group->setStyleSheet(groupStyle);
    auto *grid = new QGridLayout(group);
    const auto addField = [&](int row, const QString &caption, const QString &objectName,
                              int maxLength, QValidator *validator, const QString &placeholder) {
        grid->addWidget(new QLabel(caption, group), row, 0);
        auto *edit = new QLineEdit(group);
        edit->setObjectName(objectName);
        edit->setMaxLength(maxLength);
        edit->setFixedWidth(60);
        // The validator is created without a parent; making the edit its parent lets the edit own
        // it and delete it.
        validator->setParent(edit);
        edit->setValidator(validator);
        edit->setPlaceholderText(placeholder);
        grid->addWidget(edit, row, 1);
        return edit;
    };
    pinionEdit = addField(0, tr("Ritzel"), QStringLiteral("pinionEdit"), teethLength,
        new BoundedIntValidator(CarBounds::FewestTeeth, CarBounds::MostPinionTeeth), tr("Zähne"));
    spurGearEdit = addField(1, tr("Achszahnrad"), QStringLiteral("spurGearEdit"), teethLength,
        new BoundedIntValidator(CarBounds::FewestTeeth, CarBounds::MostSpurGearTeeth), tr("Zähne"));
    // Diameters are one or two digits, optionally followed by "." and up to two decimals, such as
    // "20.5".
    tyreDiameterEdit = addField(2, tr("Raddurchmesser (in mm)"), QStringLiteral("tyreDiameterEdit"),
        tyreDiameterLength,
        new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("^([0-9]{1,2})([\\.][0-9]{0,2})?$"))),
        tr("xx.yy"));

    // The computed results show in bold labels spanning two columns.
    const auto addResult = [&](int row, const QString &caption, const QString &objectName) {
        grid->addWidget(new QLabel(caption, group), row, 0);
        auto *label = new QLabel(group);
        label->setObjectName(objectName);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        grid->addWidget(label, row, 1, 1, 2);
        return label;
    };
    distancePerRevolutionLabel = addResult(
        3, tr("Weg pro Umdrehung ="), QStringLiteral("distancePerRevolutionLabel"));
    gearRatioLabel = addResult(4, tr("Übersetzung ="), QStringLiteral("gearRatioLabel"));
    return group;
}

// Returns 0 for a null car without showing anything; otherwise returns the dialog's result from
// runAndWrite.
int CCarEditorDlg::editCar(CCar *car)
{
    if (!car)
        return 0;
    nameEdit->setText(car->getName());
    // A car that has a name keeps it; only a nameless car gets its name compiled from the fields
    // as they are typed.
    compileNameAutomatically = car->getName().isEmpty();
    nameEdit->setFocus();
    originalManufacturerEdit->setText(car->getOriginalManufacturer());
    originalTypeEdit->setText(car->getOriginalType());
    // The number fields go through showStored, so a stored value longer than a user may type still
    // shows whole and goes back unchanged.
    showStored(startNumberEdit, car->getStartNumber(), startNumberLength);
    showStored(scaleEdit, QString::number(car->getScale()), scaleLength);
    // A class outside the list shows no choice, so that OK keeps it instead of storing the
    // choice of an earlier run.
    const int carClass = car->getClass();
    classBox->setCurrentIndex(carClass >= 1 && carClass <= classCount ? carClass - 1 : -1);
    modelManufacturerEdit->setText(car->getModelManufacturer());
    chassisEdit->setText(car->getChassis());
    commentEdit->setText(car->getComment());
    showFuelTank(*car);
    showDistanceDriven(*car);
    for (int field = 0; field < freeFieldCount; ++field)
        freeFieldEdits[field]->setText(car->getFreeField(field));
    guestBox->setChecked(car->isGuest());
    showStored(pinionEdit, QString::number(car->getPinionTeeth()), teethLength);
    showStored(spurGearEdit, QString::number(car->getSpurGearTeeth()), teethLength);
    // Two decimals, so 2050 hundredths shows as "20.50", within the field's five characters.
    showStored(tyreDiameterEdit, hundredthsText(car->getTyreDiameter()), tyreDiameterLength);
    // Called directly because setText emits textChanged only when the text changes, and the labels
    // must still match this car.
    calculateDistancePerRevolution();
    return runAndWrite(car);
}

// Blanks every field for a new car except scale 24, class 2 and the tank and distance the given
// car already holds; the result is returned as for editCar.
int CCarEditorDlg::newCar(CCar *car)
{
    if (!car)
        return 0;
    nameEdit->clear();
    nameEdit->setFocus();
    compileNameAutomatically = true;
    originalManufacturerEdit->clear();
    originalTypeEdit->clear();
    // Empty texts also reset the length limits that a long stored value in an earlier editCar may
    // have raised.
    showStored(startNumberEdit, QString(), startNumberLength);
    showStored(scaleEdit, QStringLiteral("24"), scaleLength);
    classBox->setCurrentIndex(1);
    modelManufacturerEdit->clear();
    chassisEdit->clear();
    commentEdit->clear();
    showFuelTank(*car);
    for (QLineEdit *edit : freeFieldEdits)
        edit->clear();
    guestBox->setChecked(false);
    showStored(pinionEdit, QString(), teethLength);
    showStored(spurGearEdit, QString(), teethLength);
    showStored(tyreDiameterEdit, QString(), tyreDiameterLength);
    // Cleared directly, since emptied fields that were already empty emit no textChanged.
    distancePerRevolutionLabel->clear();
    gearRatioLabel->clear();
    showDistanceDriven(*car);
    return runAndWrite(car);
}

// Fills the four amount boxes from the car's tank; each box clamps a value outside its range.
void CCarEditorDlg::showFuelTank(const CCar &car)
{
    const CFuelTank tank = car.getFuelTank();
    tankSizeBox->setValue(tank.getMaxLevel());
    reserveLevelBox->setValue(tank.getReserveLevel());
    minConsumptionBox->setValue(tank.getMinConsumptionPerLap());
    maxConsumptionBox->setValue(tank.getMaxConsumptionPerLap());
}

// The distance always starts locked. setChecked(false) emits toggled only when the button was
// checked, so the field is also disabled explicitly.
void CCarEditorDlg::showDistanceDriven(const CCar &car)
{
    distanceEdit->setText(hundredthsText(car.getDistanceDriven()));
    changeDistanceButton->setChecked(false);
    distanceEdit->setEnabled(false);
}

int CCarEditorDlg::runAndWrite(CCar *car)
{
    // Applied before every run, so the rows follow the saved configuration as it is now.
    applyConfig();
    const int result = exec();
    if (result != QDialog::Accepted)
        return result;

    // After OK every field is written back, and the text fields store their text as it is.
    car->setName(nameEdit->text());
    car->setOriginalManufacturer(originalManufacturerEdit->text());
    car->setOriginalType(originalTypeEdit->text());
    car->setStartNumber(startNumberEdit->text());
    // Scale and teeth are stored as integerOf reads them, so an emptied field stores 0.
    car->setScale(integerOf(scaleEdit));
    // Index -1, which shows a class outside the list, leaves the car's class as it was.
    if (classBox->currentIndex() >= 0)
        car->setClass(classBox->currentIndex() + 1);
    car->setModelManufacturer(modelManufacturerEdit->text());
    car->setChassis(chassisEdit->text());
    car->setComment(commentEdit->text());
    // Starts from the car's own tank, so only the levels and consumptions shown here change.
    CFuelTank tank = car->getFuelTank();
    tank.setLevels(tankSizeBox->value(), reserveLevelBox->value());
    tank.setMaxConsumption(maxConsumptionBox->value(), maxConsumptionLapTime);
    tank.setMinConsumption(minConsumptionBox->value(), minConsumptionLapTime);
    car->setFuelTank(tank);
    // A field that is empty or holds more than an int keeps the stored value.
    if (const auto distance = hundredthsOf(distanceEdit->text()))
        car->setDistanceDriven(*distance);
    for (int field = 0; field < freeFieldCount; ++field)
        car->setFreeField(field, freeFieldEdits[field]->text());
    car->setGuest(guestBox->isChecked());
    car->setPinionTeeth(integerOf(pinionEdit));
    car->setSpurGearTeeth(integerOf(spurGearEdit));
    // An empty or unreadable diameter keeps the stored one.
    if (const auto diameter = hundredthsOf(tyreDiameterEdit->text()))
        car->setTyreDiameter(*diameter);
    return result;
}

void CCarEditorDlg::enableOkForBoundedFields()
{
    // A stored value the user has not touched goes back as it was, even one outside the
    // bounds; what a user typed is stored only when it is within them.
    bool storable = true;
    // setText clears isModified, so the values editCar or newCar filled in count as untouched
    // until the user types. An emptied field passes too: scale and teeth then store 0, while
    // distance and diameter keep their stored values.
    for (const QLineEdit *bounded :
        { startNumberEdit, scaleEdit, distanceEdit, pinionEdit, spurGearEdit, tyreDiameterEdit })
        storable = storable
            && (!bounded->isModified() || bounded->text().isEmpty()
                || bounded->hasAcceptableInput());
    okButton->setEnabled(storable);
}

// Loads the saved configuration and shows or hides the free fields with their captions, and the
// tank and gear groups with their labels. It then refits the dialog because the height of the rows
// changed.
void CCarEditorDlg::applyConfig()
{
    config.load();
    for (int field = 0; field < freeFieldCount; ++field) {
        const bool shown = config.getShowFreeField(field);
        freeFieldLabels[field]->setText(config.getTitleFreeField(field));
        freeFieldLabels[field]->setVisible(shown);
        freeFieldEdits[field]->setVisible(shown);
    }
    fuelTankLabel->setVisible(config.getShowFuelTankConfig());
    fuelTankGroup->setVisible(config.getShowFuelTankConfig());
    gearLabel->setVisible(config.getShowGearConfig());
    gearGroup->setVisible(config.getShowGearConfig());

    fitToContents();
}

void CCarEditorDlg::fitToContents()
{
    // adjustSize() keeps a dialog within two thirds of the screen, which squashes the rows of
    // a long configuration. The rows get the room they need, up to the screen's, and scroll
    // beyond it.
    rowsArea->setMinimumSize(0, 0);
    // Activated so that the size hints are computed without the old minimum.
    layout()->activate();
    // What the dialog needs besides the rows: its own size hint minus the scroll area's.
    const QSize aroundRows = sizeHint() - rowsArea->sizeHint();
    // The window's title bar and frame are not part of the dialog's size.
    const int windowFrame = 2 * style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // The screen's available size, less the other parts, less one title-bar height in width and
    // two in height.
    const QSize room
        = screen()->availableGeometry().size() - aroundRows - QSize(windowFrame / 2, windowFrame);
    QSize needed = rowsArea->widget()->sizeHint();
    // A vertical scroll bar takes width from the rows, so its width is added when the rows will
    // scroll.
    if (needed.height() > room.height())
        needed.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The rows get what they need, but no more than the room. Needed 400 by 1200 with room 900 by
    // 700 becomes the bar's width plus 400 by 700, and the rest scrolls.
    rowsArea->setMinimumSize(needed.boundedTo(room));
    // Activated again so the new minimum is part of the dialog's size before ScreenRoom fits it.
    layout()->activate();
    ScreenRoom::fitNow(this);
}

void CCarEditorDlg::compileCarName()
{
    if (!compileNameAutomatically)
        return;
    QString name = originalManufacturerEdit->text();
    const QString type = originalTypeEdit->text();
    // Manufacturer and type are joined by a space, and either one alone stands by itself.
    // "Porsche", "917k" and start number 23 give "Porsche 917k #23"; a start number 7 alone gives
    // "#7".
    if (!type.isEmpty())
        name = name.isEmpty() ? type : name + QLatin1Char(' ') + type;
    const QString startNumber = startNumberEdit->text();
    if (!startNumber.isEmpty())
        name += (name.isEmpty() ? QStringLiteral("#") : QStringLiteral(" #")) + startNumber;
    nameEdit->setText(name);
}

// Runs on each typed change of the name: typing a name stops the automatic name, and emptying the
// field restarts it.
void CCarEditorDlg::checkIfNameShallBeCompiledAutomatically()
{
    compileNameAutomatically = nameEdit->text().isEmpty();
}

// Edits a freshly loaded copy of the saved configuration. It is saved and applied only after OK,
// so Cancel leaves the rows as they were.
void CCarEditorDlg::showConfigDialog()
{
    config.load();
    if (configDialog->execWithConfig(&config) != QDialog::Accepted)
        return;
    config.save();
    applyConfig();
}

void CCarEditorDlg::calculateDistancePerRevolution()
{
    // Empty teeth fields read as 0. The ratio needs both counts; the distance needs only a nonzero
    // spur gear and a readable diameter.
    const int pinion = integerOf(pinionEdit);
    const int spurGear = integerOf(spurGearEdit);
    if (pinion != 0 && spurGear != 0) {
        gearRatioLabel->setText(QString::number(gearRatio(pinion, spurGear), 'f', 2));
    } else {
        gearRatioLabel->clear();
        distancePerRevolutionLabel->clear();
    }
    bool isNumber = false;
    // Reads the diameter as typed; distancePerRevolution rounds it to hundredths.
    const double diameter = tyreDiameterEdit->text().toDouble(&isNumber);
    if (isNumber && spurGear != 0)
        distancePerRevolutionLabel->setText(
            QString::number(distancePerRevolution(pinion, spurGear, diameter), 'f', 2)
            + QStringLiteral(" mm"));
    else
        distancePerRevolutionLabel->clear();
}
