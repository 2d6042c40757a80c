/*
 * Lets the user choose the hardware interface and its settings, and owns the interface object that
 * the other wizard pages reach through this page's pointer. Each interface type has a group of
 * widgets on shared grid rows, and choosing a type shows only its group. On Next, prepareInterface
 * keeps or replaces the object, writes the fields into it and, for some boards, connects and
 * starts it. setIoSettings goes the other way: it builds an object from stored settings and fills
 * the fields from it.
 */
#include "CRwWizardIoInterfacePage.h"

#include "CCarreraCuIo.h"
#include "CComPortList.h"
#include "CLtAt2560Io.h"
#include "CParallelPortAccess.h"
#include "CParallelPortIo.h"
#include "CRaceControl.h"
#include "CRaceControlIo.h"
#include "CRaceCoordinatorIo.h"
#include "CRacewayIoFactory.h"
#include "CRacewayWizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <iterator>
#include <memory>

namespace {

// One entry of the interface choice: the untranslated text, the interface type it stands for, and
// the factory function that builds its object.
struct InterfaceEntry
{
    const char *text;
    int type;
    // Null for the parallel port, which is built from the page's address and registers.
    CRacewayIo *(*create)();
};

// The interface choice in the order of its entries.
const InterfaceEntry kInterfaces[] = {
    { QT_TRANSLATE_NOOP("CRwWizardIoInterfacePage", "Parallel Port"), CRacewayIo::ParallelPortType,
        nullptr },
    { QT_TRANSLATE_NOOP("CRwWizardIoInterfacePage", "IO-Warrior24"), CRacewayIo::IoWarrior24Type,
        &CRacewayIoFactory::createIoWarrior24Io },
    { QT_TRANSLATE_NOOP("CRwWizardIoInterfacePage", "IO-Warrior40"), CRacewayIo::IoWarrior40Type,
        &CRacewayIoFactory::createIoWarrior40Io },
    { QT_TRANSLATE_NOOP("CRwWizardIoInterfacePage", "Carrera CU"), CRacewayIo::CarreraCuType,
        &CRacewayIoFactory::createCarreraCuIo },
    { QT_TRANSLATE_NOOP("CRwWizardIoInterfacePage", "IO-Warrior56"), CRacewayIo::IoWarrior56Type,
        &CRacewayIoFactory::createIoWarrior56Io },
    { QT_TRANSLATE_NOOP("CRwWizardIoInterfacePage", "IO-Warrior28"), CRacewayIo::IoWarrior28Type,
        &CRacewayIoFactory::createIoWarrior28Io },
    { QT_TRANSLATE_NOOP("CRwWizardIoInterfacePage", "IO-Warrior100"), CRacewayIo::IoWarrior100Type,
        &CRacewayIoFactory::createIoWarrior100Io },
    { QT_TRANSLATE_NOOP("CRwWizardIoInterfacePage", "L&T AT2560"), CRacewayIo::LtAt2560Type,
        &CRacewayIoFactory::createLtAt2560Io },
    { QT_TRANSLATE_NOOP("CRwWizardIoInterfacePage", "RaceControl"), CRacewayIo::RaceControlType,
        &CRacewayIoFactory::createRaceControlIo },
    { QT_TRANSLATE_NOOP("CRwWizardIoInterfacePage", "RaceCoordinator"),
        CRacewayIo::RaceCoordinatorType, &CRacewayIoFactory::createRaceCoordinatorIo },
};

// One RaceControl spin box: its label, its upper bound and its starting value; the lower bound is
// always 0.
struct BoxSetting
{
    const char *label;
    int maximum;
    int initial;
};

// Sensitivity, delay and post delay of a RaceControl box.
const BoxSetting kBoxSettings[] = {
    { QT_TRANSLATE_NOOP("CRwWizardIoInterfacePage", "Empfindlichkeit: "), 130, 85 },
    { QT_TRANSLATE_NOOP("CRwWizardIoInterfacePage", "Verzögerung: "), 50, 25 },
    { QT_TRANSLATE_NOOP("CRwWizardIoInterfacePage", "Nachlauf: "), 15, 7 },
};

// By their offset from the port's base address.
const char *const kRegisters[] = { QT_TRANSLATE_NOOP("CRwWizardIoInterfacePage", "Data Register"),
    QT_TRANSLATE_NOOP("CRwWizardIoInterfacePage", "Status Register"),
    QT_TRANSLATE_NOOP("CRwWizardIoInterfacePage", "Control Register") };

// Used by address() when the address field does not parse.
constexpr int kDefaultAddress = CParallelPortAccess::DefaultBaseAddress;
// The help texts of all groups share this grid row; only the visible group's text shows there.
constexpr int kHelpRow = 5;
// Help texts fill the whole row, so that they wrap at the width of the page.
constexpr int kHelpColumns = 3;

// Enumerates the serial ports at the time of the call, so each call can give a different list.
QStringList presentPorts()
{
    CComPortList ports;
    ports.enumeratePorts();
    return ports.portNames();
}

// Selects the port; one that is not offered is added, so the choice shows exactly that name.
void selectPort(QComboBox *box, const QString &port)
{
    int entry = box->findText(port);
    // An empty name is never added; when it is not listed, entry stays -1 and no item is chosen.
    if (entry < 0 && !port.isEmpty()) {
        box->addItem(port);
        entry = box->count() - 1;
    }
    box->setCurrentIndex(entry);
}

// A RaceControl box port that opens something: neither empty nor the link's own "no port".
bool isBoxPort(const QString &port)
{
    return !port.isEmpty() && port != CRaceControl::noPort();
}

// Editable, so a port that is not listed can be typed; NoInsert keeps typed names out of the list.
QComboBox *editablePortChoice(const QString &name, const QStringList &ports)
{
    auto *portBox = new QComboBox;
    portBox->setObjectName(name);
    portBox->setEditable(true);
    portBox->setInsertPolicy(QComboBox::NoInsert);
    portBox->setMinimumContentsLength(16);
    portBox->addItems(ports);
    return portBox;
}

// Offers the ports present now and keeps the current choice, listed or typed.
void offerPorts(QComboBox *box, const QStringList &ports)
{
    // The text is read before clear(), which would lose it. selectPort then adds back a name that
    // is no longer present, such as a device unplugged since the last visit.
    const QString chosen = box->currentText();
    box->clear();
    box->addItems(ports);
    selectPort(box, chosen);
}

QLabel *helpLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

} // namespace

// The three serial port boxes are null until addSerialGroup returns them in the body; the address
// field starts with 0x378.
CRwWizardIoInterfacePage::CRwWizardIoInterfacePage(CRacewayWizard *wizard)
    : CRacewayWizardPage(wizard)
    , noneText(tr("---"))
    , interfaceBox(new QComboBox)
    , addressEdit(new QLineEdit(QStringLiteral("0x378")))
    , sensorRegisterBox(new QComboBox)
    , outputRegisterBox(new QComboBox)
    , cuPortBox(nullptr)
    , at2560PortBox(nullptr)
    , raceCoordinatorPortBox(nullptr)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("<b>Hardware Interface konfigurieren</b>")));
    layout->addWidget(helpLabel(tr("Bitte wählen Sie die Hardware Schnittstelle über welche Ihre "
                                   "Bahn mit dem Computer verbunden ist und geben Sie ggf. die "
                                   "notwendigen Konfigurationsdaten an.")));

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Hardware Schnittstelle:")), 0, 0, Qt::AlignLeft);
    interfaceBox->setObjectName(QStringLiteral("interface"));
    // The combo box position is the index into kInterfaces, by which typeAt and createInterface
    // read their entry. tr() finds the marked texts because they carry this class's name as their
    // context.
    for (const InterfaceEntry &entry : kInterfaces)
        interfaceBox->addItem(tr(entry.text));
    grid->addWidget(interfaceBox, 0, 1, Qt::AlignLeft);

    addParallelPortGroup(grid);
    // The port list is read once and given to every serial and RaceControl group.
    const QStringList ports = presentPorts();
    cuPortBox = addSerialGroup(grid, CRacewayIo::CarreraCuType, ports,
        tr("Zur Verbindung mit einer Carrera Control Unit wird ein Datenkabel benötigt, "
           "welches die Verbindung mittels serieller Schnittstelle herstellt."));
    at2560PortBox = addSerialGroup(grid, CRacewayIo::LtAt2560Type, ports,
        tr("Die Light & Time AT2560 Hardware wird über eine virtuelle serielle Schnittstelle "
           "verbunden."));
    raceCoordinatorPortBox = addSerialGroup(grid, CRacewayIo::RaceCoordinatorType, ports,
        tr("Die RaceCoordinator Arduino Hardware wird über eine virtuelle serielle "
           "Schnittstelle verbunden."));
    addRaceControlGroup(grid, ports);
    grid->setColumnStretch(2, 2);
    layout->addLayout(grid);
    layout->addSpacing(20);
    layout->addStretch(1);

    // Changing the interface shows only the group of that type.
    connect(interfaceBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CRwWizardIoInterfacePage::vOnIoSelection);
    // Shows the group of the first entry and disables the RaceControl settings of boxes without a
    // port, before the page is first shown.
    updatePage();
}

// The page owns the interface object; the other pages only reach it through the address of this
// page's pointer.
CRwWizardIoInterfacePage::~CRwWizardIoInterfacePage()
{
    delete racewayIoObject;
}

void CRwWizardIoInterfacePage::addParallelPortGroup(QGridLayout *grid)
{
    addressEdit->setObjectName(QStringLiteral("address"));
    addressEdit->setMinimumWidth(70);
    // Accepts "0x" followed by one to four hex digits, so at most 0xFFFF can be typed.
    addressEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("0x[0123456789abcdefABCDEF]{1,4}")), addressEdit));
    sensorRegisterBox->setObjectName(QStringLiteral("sensorRegister"));
    outputRegisterBox->setObjectName(QStringLiteral("outputRegister"));
    // A register's position in the list equals its offset from the base address, so currentIndex
    // is passed on as the offset.
    for (const char *name : kRegisters) {
        sensorRegisterBox->addItem(tr(name));
        outputRegisterBox->addItem(tr(name));
    }
    sensorRegisterBox->setCurrentIndex(CParallelPortAccess::DefaultInputOffset);
    outputRegisterBox->setCurrentIndex(CParallelPortAccess::DefaultOutputOffset);

    const std::pair<QString, QWidget *> rows[] = {
        { tr("Port Adresse:"), addressEdit },
        { tr("Register für Sensoren:"), sensorRegisterBox },
        { tr("Register für Ausgänge:"), outputRegisterBox },
    };
    // The labels and fields go into the group's widget list, so vOnIoSelection shows and hides
    // them together. Rows 1 to 3 are shared with other groups, which works because only one group
    // is visible at a time.
    Group &group = groupOf(CRacewayIo::ParallelPortType);
    int row = 1;
    for (const auto &field : rows) {
        auto *label = new QLabel(field.first);
        grid->addWidget(label, row, 0, Qt::AlignLeft);
        grid->addWidget(field.second, row, 1, Qt::AlignLeft);
        group.widgets << label << field.second;
        ++row;
    }
    QLabel *help = helpLabel(
        tr("Der Parallel Port ist auf diesem System das Gerät /dev/parport0 (Kernelmodul "
           "ppdev). Benutzen darf es, wer zur Gruppe \"lp\" gehört: <i>sudo adduser "
           "&lt;Benutzer&gt; lp</i>, danach neu anmelden. Die Port Adresse steht in "
           "/proc/sys/dev/parport/parport0/base-addr, meist 0x378.<br>"
           "Der Parallel Port wird über drei Register angesteuert. Alle relevanten Port Pins sind "
           "in diesen drei Registern repräsentiert. Die Zuordnung ist folgende:"
           "<ul><li>Data Register - Pin 2 bis Pin 9</li>"
           "<li>Status Register - Pin 10 bis Pin 13 und Pin 15</li>"
           "<li>Control Register - Pins 1, 14, 16 und 17</li></ul>"
           "Die Ausgabe von Signalen (z.B. Ampel Ansteuerung) erfolgt grundsätzlich über das Data "
           "Register."));
    help->setObjectName(QStringLiteral("parallelPortHelp"));
    grid->addWidget(help, kHelpRow, 0, 1, kHelpColumns);
    group.widgets << help;
}

// Every serial group uses the same row 1 and the same help row. The object names carry the type
// number after "port" and "portHelp".
QComboBox *CRwWizardIoInterfacePage::addSerialGroup(
    QGridLayout *grid, int type, const QStringList &ports, const QString &help)
{
    auto *label = new QLabel(tr("Serielle Schnittstelle"));
    QComboBox *portBox = editablePortChoice(QStringLiteral("port%1").arg(type), ports);
    QLabel *helpText = helpLabel(help);
    helpText->setObjectName(QStringLiteral("portHelp%1").arg(type));
    grid->addWidget(label, 1, 0, Qt::AlignLeft);
    grid->addWidget(portBox, 1, 1, Qt::AlignLeft);
    grid->addWidget(helpText, kHelpRow, 0, 1, kHelpColumns);
    groupOf(type).widgets << label << portBox << helpText;
    return portBox;
}

void CRwWizardIoInterfacePage::addRaceControlGroup(QGridLayout *grid, const QStringList &ports)
{
    Group &group = groupOf(CRacewayIo::RaceControlType);
    // One frame per box, from row 1 down, each spanning the help columns.
    for (int box = 0; box < RaceControlBoxes; ++box) {
        QWidget *boxWidget = createRaceControlBox(box, ports);
        grid->addWidget(boxWidget, 1 + box, 0, 1, kHelpColumns);
        group.widgets << boxWidget;
    }
    QLabel *help = helpLabel(
        tr("Es werden bis zu vier RaceControl Geräte unterstützt. <br>Bitte wählen Sie die "
           "seriellen Schnittstellen für Ihre RaceControl <br>Hardware."
           "                                                 "
           "Starten Sie mit dem ersten Gerät. Für die nicht <br>vorhandenen Geräte wählen Sie "
           "bitte \"nicht vorhanden\" aus."));
    grid->addWidget(help, kHelpRow, 0, 1, kHelpColumns);
    group.widgets << help;
}

// Builds the frame of one box. Its port list starts with the none text, which hasPort treats as no
// box.
QWidget *CRwWizardIoInterfacePage::createRaceControlBox(int box, const QStringList &ports)
{
    const QString number = QString::number(box + 1);
    RaceControlBox &controls = raceControlBoxes[box];
    controls.port = editablePortChoice(
        QStringLiteral("raceControlPort") + number, QStringList { noneText } + ports);
    controls.swapSensors12 = new QCheckBox(tr("Sensoren 1 und 2 vertauschen"));
    controls.swapSensors34 = new QCheckBox(tr("Sensoren 3 und 4 vertauschen"));

    auto *frame = new QGroupBox(QStringLiteral("RaceControl ") + number);
    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(11, 11, 11, 11);
    grid->setSpacing(2);
    grid->addWidget(new QLabel(tr("Anschluss: ")), 1, 0);
    grid->addWidget(controls.port, 1, 1);
    grid->addItem(new QSpacerItem(15, 10), 1, 2);
    grid->addWidget(controls.swapSensors12, 2, 0, 1, 2);
    grid->addWidget(controls.swapSensors34, 3, 0, 1, 2);
    controls.settings << controls.swapSensors12 << controls.swapSensors34;
    // Pointers to the three spin box members in the order of kBoxSettings, so the loop fills
    // sensitivity, delay and post delay by row.
    QSpinBox **spinBoxes[] = { &controls.sensitivity, &controls.delay, &controls.postDelay };
    for (int row = 0; row < int(std::size(kBoxSettings)); ++row) {
        auto *label = new QLabel(tr(kBoxSettings[row].label));
        auto *spinBox = new QSpinBox;
        // The range runs from 0 to the maximum, starting at the initial value; for example,
        // sensitivity runs from 0 to 130 and starts at 85.
        spinBox->setRange(0, kBoxSettings[row].maximum);
        spinBox->setValue(kBoxSettings[row].initial);
        *spinBoxes[row] = spinBox;
        grid->addWidget(label, 1 + row, 3);
        grid->addWidget(spinBox, 1 + row, 4, Qt::AlignRight);
        // Labels and spin boxes join the swap boxes in the list that onRaceControlSelection
        // enables or disables together.
        controls.settings << label << spinBox;
    }
    // Any change of the port text, picked or typed, updates whether this box's settings can be
    // edited.
    connect(controls.port, &QComboBox::currentTextChanged, this,
        [this, box] { onRaceControlSelection(box); });
    return frame;
}

// An empty text or the none text means the box is not present.
bool CRwWizardIoInterfacePage::hasPort(const RaceControlBox &box) const
{
    const QString port = box.port->currentText();
    return !port.isEmpty() && port != noneText;
}

void CRwWizardIoInterfacePage::onRaceControlSelection(int box)
{
    const RaceControlBox &controls = raceControlBoxes[box];
    for (QWidget *setting : controls.settings)
        setting->setEnabled(hasPort(controls));
}

void CRwWizardIoInterfacePage::updateRaceControlGroups()
{
    for (int box = 0; box < RaceControlBoxes; ++box)
        onRaceControlSelection(box);
}

// Writes the boxes into the interface object, and does nothing unless the object is a RaceControl
// interface.
void CRwWizardIoInterfacePage::storeRaceControlSettings()
{
    auto *io = qobject_cast<CRaceControlIo *>(racewayIoObject);
    if (!io)
        return;
    for (quint16 box = 0; box < RaceControlBoxes; ++box) {
        const RaceControlBox &controls = raceControlBoxes[box];
        if (!hasPort(controls)) {
            // A box taken away opens no port any more; its other settings stay.
            if (isBoxPort(io->getBoxPort(box)))
                io->setBoxPort(QString(), box);
            continue;
        }
        // A present box gets all of its values; the spin box ranges keep them within quint16.
        io->setBoxPort(controls.port->currentText(), box);
        io->setBoxSensitivity(quint16(controls.sensitivity->value()), box);
        io->setBoxDelay(quint16(controls.delay->value()), box);
        io->setBoxPostDelay(quint16(controls.postDelay->value()), box);
        io->setBoxSwapSensors12(controls.swapSensors12->isChecked(), box);
        io->setBoxSwapSensors34(controls.swapSensors34->isChecked(), box);
    }
}

// Mirror of storeRaceControlSettings for a stored RaceControl interface. A box with a port that
// opens gets that port selected, added to the list if absent; any other box shows the none entry.
// The spin boxes and swap boxes take the stored values in every case.
void CRwWizardIoInterfacePage::loadRaceControlSettings()
{
    auto *io = qobject_cast<CRaceControlIo *>(racewayIoObject);
    if (!io)
        return;
    for (quint16 box = 0; box < RaceControlBoxes; ++box) {
        const RaceControlBox &controls = raceControlBoxes[box];
        const QString port = io->getBoxPort(box);
        if (isBoxPort(port))
            selectPort(controls.port, port);
        else
            controls.port->setCurrentIndex(0);
        controls.sensitivity->setValue(io->getBoxSensitivity(box));
        controls.delay->setValue(io->getBoxDelay(box));
        controls.postDelay->setValue(io->getBoxPostDelay(box));
        controls.swapSensors12->setChecked(io->getBoxSwapSensors12(box));
        controls.swapSensors34->setChecked(io->getBoxSwapSensors34(box));
    }
}

// Finds the group of the type or appends an empty one, so the add functions can create groups in
// any order. The returned reference points to the list element.
CRwWizardIoInterfacePage::Group &CRwWizardIoInterfacePage::groupOf(int type)
{
    for (Group &group : groups) {
        if (group.type == type)
            return group;
    }
    groups.append(Group { type, {} });
    return groups.last();
}

// An index outside kInterfaces, such as -1 for no entry, gives 0, which prepareInterface takes as
// no interface chosen.
int CRwWizardIoInterfacePage::typeAt(int index) const
{
    if (index < 0 || index >= int(std::size(kInterfaces)))
        return 0;
    return kInterfaces[index].type;
}

// Each group's widgets are visible only when the group type equals the chosen type, so groups that
// share grid rows never overlap on screen.
void CRwWizardIoInterfacePage::vOnIoSelection(int index)
{
    const int type = typeAt(index);
    for (const Group &group : qAsConst(groups)) {
        for (QWidget *widget : group.widgets)
            widget->setVisible(group.type == type);
    }
}

// Brings visibility and enabling in line with the current choices.
void CRwWizardIoInterfacePage::updatePage()
{
    vOnIoSelection(interfaceBox->currentIndex());
    updateRaceControlGroups();
}

int CRwWizardIoInterfacePage::getInterfaceIndex() const
{
    return interfaceBox->currentIndex();
}

void CRwWizardIoInterfacePage::setInterfaceIndex(int index)
{
    interfaceBox->setCurrentIndex(index);
}

// A new raceway starts without an object, so the next pass through the page creates one; editing
// keeps the object loaded from the raceway.
void CRwWizardIoInterfacePage::resetPage()
{
    if (isEditing())
        return;
    delete racewayIoObject;
    racewayIoObject = nullptr;
}

// prepareInterface runs first, so the interface object matches the page when the wizard chooses
// what follows.
WizardPage *CRwWizardIoInterfacePage::nextPage()
{
    prepareInterface();
    return wizard->afterInterfacePage();
}

void CRwWizardIoInterfacePage::prepareInterface()
{
    const int index = interfaceBox->currentIndex();
    const int type = typeAt(index);
    // With no entry chosen, the current object stays as it is, including one loaded with a type
    // the list does not offer.
    if (type == 0)
        return;
    // A Control Unit object is built anew on every pass, so nothing of an earlier pass
    // travels into the stored settings.
    const bool keep = racewayIoObject && racewayIoObject->getType() == type
        && type != CRacewayIo::CarreraCuType;
    // Replacing deletes the old object first. The address of the pointer stays the same, so the
    // other pages see the new object.
    if (!keep) {
        delete racewayIoObject;
        racewayIoObject = createInterface(index);
    }
    // Runs for a kept object as well, so changed fields reach it.
    configureInterface();
}

// The Parallel Port has no factory function and is built from the address field and the register
// choices.
CRacewayIo *CRwWizardIoInterfacePage::createInterface(int index) const
{
    if (kInterfaces[index].create)
        return kInterfaces[index].create();
    return CRacewayIoFactory::createParallelPortIo(
        address(), sensorRegisterBox->currentIndex(), outputRegisterBox->currentIndex());
}

// Writes the fields into the object according to its class. For L&T AT2560 and RaceControl, the
// device is already connected and started here, before the sensor pages; the other interfaces only
// get their port settings.
void CRwWizardIoInterfacePage::configureInterface()
{
    if (auto *port = qobject_cast<CParallelPortIo *>(racewayIoObject)) {
        port->setAddress(address());
        port->setInputOffset(sensorRegisterBox->currentIndex());
        port->setOutputOffset(outputRegisterBox->currentIndex());
    } else if (auto *unit = qobject_cast<CCarreraCuIo *>(racewayIoObject)) {
        unit->setPortName(cuPortBox->currentText());
    } else if (auto *box = qobject_cast<CLtAt2560Io *>(racewayIoObject)) {
        box->setPort(at2560PortBox->currentText());
        box->connectDevice();
        box->start();
    } else if (qobject_cast<CRaceControlIo *>(racewayIoObject)) {
        storeRaceControlSettings();
        racewayIoObject->connectDevice();
        racewayIoObject->start();
    } else if (auto *board = qobject_cast<CRaceCoordinatorIo *>(racewayIoObject)) {
        board->setPortName(raceCoordinatorPortBox->currentText());
    }
}

// Reads the field as hexadecimal; text that does not parse gives the default address.
int CRwWizardIoInterfacePage::address() const
{
    bool ok = false;
    const int value = addressEdit->text().toInt(&ok, 16);
    return ok ? value : kDefaultAddress;
}

// With no object yet, a temporary parallel port object is built from the fields only to produce
// its configuration, and unique_ptr deletes it on return.
QByteArray CRwWizardIoInterfacePage::getIoSettings()
{
    if (racewayIoObject)
        return racewayIoObject->getConfig();
    const std::unique_ptr<CRacewayIo> shown(CRacewayIoFactory::createParallelPortIo(
        address(), sensorRegisterBox->currentIndex(), outputRegisterBox->currentIndex()));
    return shown->getConfig();
}

// Replaces the object with one built from the stored settings. It then selects the matching
// interface entry, which shows that group through the index signal, and fills the fields of that
// type.
void CRwWizardIoInterfacePage::setIoSettings(const QByteArray &settings)
{
    delete racewayIoObject;
    racewayIoObject = CRacewayIoFactory::createRacewayIo(settings);
    // A type the list does not offer leaves no entry chosen: Next then keeps the object.
    const int type = racewayIoObject->getType();
    int chosen = -1;
    // Each type appears once in kInterfaces, so at most one index matches.
    for (int index = 0; index < int(std::size(kInterfaces)); ++index) {
        if (kInterfaces[index].type == type)
            chosen = index;
    }
    setInterfaceIndex(chosen);
    if (auto *port = qobject_cast<CParallelPortIo *>(racewayIoObject))
        showParallelPort(*port);
    else if (auto *unit = qobject_cast<CCarreraCuIo *>(racewayIoObject))
        selectPort(cuPortBox, unit->getPortName());
    else if (auto *box = qobject_cast<CLtAt2560Io *>(racewayIoObject))
        selectPort(at2560PortBox, box->getPort());
    else if (auto *board = qobject_cast<CRaceCoordinatorIo *>(racewayIoObject))
        selectPort(raceCoordinatorPortBox, board->getPortName());
    // Runs for every type, but only acts on a RaceControl object.
    loadRaceControlSettings();
}

void CRwWizardIoInterfacePage::showParallelPort(const CParallelPortIo &port)
{
    // The address is shown as lower-case hex with a "0x" prefix: 888 becomes "0x378", which the
    // field's validator accepts.
    addressEdit->setText(QStringLiteral("0x") + QString::number(port.getAddress(), 16));
    sensorRegisterBox->setCurrentIndex(port.getInputOffset());
    outputRegisterBox->setCurrentIndex(port.getOutputOffset());
}

// Serial ports are enumerated again each time the page appears, so a device plugged in since the
// last visit is offered.
void CRwWizardIoInterfacePage::showEvent(QShowEvent *event)
{
    refreshPortLists();
    CRacewayWizardPage::showEvent(event);
}

// Every port box is refilled. The RaceControl boxes keep the none entry first, so index 0 still
// means no box.
void CRwWizardIoInterfacePage::refreshPortLists()
{
    const QStringList ports = presentPorts();
    for (QComboBox *box : { cuPortBox, at2560PortBox, raceCoordinatorPortBox })
        offerPorts(box, ports);
    for (const RaceControlBox &box : raceControlBoxes)
        offerPorts(box.port, QStringList { noneText } + ports);
}
