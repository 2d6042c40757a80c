#include "CRwWizardIoInterfacePage.h"

#include "CCarreraCuIo.h"
#include "CComPortList.h"
#include "CLtAt2560Io.h"
#include "CParallelPortAccess.h"
#include "CParallelPortIo.h"
#include "CRacewayIoFactory.h"
#include "CRacewayWizard.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <iterator>
#include <memory>

namespace {

struct InterfaceEntry
{
    const char *text;
    int type;
};

// The interface choice in the order of its entries.
const InterfaceEntry kInterfaces[] = {
    { QT_TRANSLATE_NOOP("CRwWizardIoInterfacePage", "Parallel Port"), CRacewayIo::ParallelPortType },
    { QT_TRANSLATE_NOOP("CRwWizardIoInterfacePage", "Carrera CU"), CRacewayIo::CarreraCuType },
    { QT_TRANSLATE_NOOP("CRwWizardIoInterfacePage", "L&T AT2560"), CRacewayIo::LtAt2560Type },
};

// By their offset from the port's base address.
const char *const kRegisters[] = { QT_TRANSLATE_NOOP("CRwWizardIoInterfacePage", "Data Register"),
    QT_TRANSLATE_NOOP("CRwWizardIoInterfacePage", "Status Register"),
    QT_TRANSLATE_NOOP("CRwWizardIoInterfacePage", "Control Register") };

constexpr int kDefaultAddress = CParallelPortAccess::DefaultBaseAddress;
constexpr int kHelpRow = 5;
// Help texts fill the whole row, so that they wrap at the width of the page.
constexpr int kHelpColumns = 3;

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
    if (entry < 0 && !port.isEmpty()) {
        box->addItem(port);
        entry = box->count() - 1;
    }
    box->setCurrentIndex(entry);
}

// Offers the ports present now and keeps the current choice, listed or typed.
void offerPorts(QComboBox *box, const QStringList &ports)
{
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

CRwWizardIoInterfacePage::CRwWizardIoInterfacePage(CRacewayWizard *wizard)
    : CRacewayWizardPage(wizard)
    , interfaceBox(new QComboBox)
    , addressEdit(new QLineEdit(QStringLiteral("0x378")))
    , sensorRegisterBox(new QComboBox)
    , outputRegisterBox(new QComboBox)
    , cuPortBox(nullptr)
    , at2560PortBox(nullptr)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("<b>Hardware Interface konfigurieren</b>")));
    layout->addWidget(helpLabel(tr("Bitte wählen Sie die Hardware Schnittstelle über welche Ihre "
                                   "Bahn mit dem Computer verbunden ist und geben Sie ggf. die "
                                   "notwendigen Konfigurationsdaten an.")));

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Hardware Schnittstelle:")), 0, 0, Qt::AlignLeft);
    interfaceBox->setObjectName(QStringLiteral("interface"));
    for (const InterfaceEntry &entry : kInterfaces)
        interfaceBox->addItem(tr(entry.text));
    grid->addWidget(interfaceBox, 0, 1, Qt::AlignLeft);

    addParallelPortGroup(grid);
    const QStringList ports = presentPorts();
    cuPortBox = addSerialGroup(grid, CRacewayIo::CarreraCuType, ports,
        tr("Zur Verbindung mit einer Carrera Control Unit wird ein<br>Datenkabel benötigt, "
           "welches die Verbindung mittels<br>serieller Schnittstelle herstellt."));
    at2560PortBox = addSerialGroup(grid, CRacewayIo::LtAt2560Type, ports,
        tr("Die Light & Time AT2560 Hardware wird<br>über eine virtuelle serielle "
           "Schnittstelle<br>verbunden."));
    grid->setColumnStretch(2, 2);
    grid->setRowStretch(6, 1);
    layout->addLayout(grid);
    layout->addSpacing(20);
    layout->addStretch();

    connect(interfaceBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CRwWizardIoInterfacePage::vOnIoSelection);
    vOnIoSelection(interfaceBox->currentIndex());
}

CRwWizardIoInterfacePage::~CRwWizardIoInterfacePage()
{
    delete racewayIoObject;
}

void CRwWizardIoInterfacePage::addParallelPortGroup(QGridLayout *grid)
{
    addressEdit->setObjectName(QStringLiteral("address"));
    addressEdit->setMinimumWidth(70);
    addressEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("0x[0123456789abcdefABCDEF]{1,4}")), addressEdit));
    sensorRegisterBox->setObjectName(QStringLiteral("sensorRegister"));
    outputRegisterBox->setObjectName(QStringLiteral("outputRegister"));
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
    Group &group = groupOf(CRacewayIo::ParallelPortType);
    int row = 1;
    for (const auto &field : rows) {
        auto *label = new QLabel(field.first);
        grid->addWidget(label, row, 0, Qt::AlignLeft);
        grid->addWidget(field.second, row, 1, Qt::AlignLeft);
        group.widgets << label << field.second;
        ++row;
    }
    QLabel *help = helpLabel(tr("Die Port Adresse finden Sie über den Gerätemanager im Reiter Ressourcen in den "
        "Eigenschaften des Parallel Ports. <br>"
        "                                                  "
        "Der Parallel Port wird über drei Register angesteuert. Alle relevanten Port Pins sind "
        "in diesen drei Registern repräsentiert. Die Zuordnung ist folgende:"
        "                                                    "
        "<ul><li>Data Register - Pin 2 bis Pin 9</li>"
        "                                                         "
        "<li>Status Register - Pin 10 bis Pin 13 und Pin 15</li>"
        "                                                         "
        "<li>Control Register - Pins 1, 14, 16 und 17</li></ul>"
        "                                                    "
        "Die Ausgabe von Signalen (z.B. Ampel Ansteuerung) erfolgt grundsätzlich über das Data "
        "Register."));
    grid->addWidget(help, kHelpRow, 0, 1, kHelpColumns);
    group.widgets << help;
}

QComboBox *CRwWizardIoInterfacePage::addSerialGroup(
    QGridLayout *grid, int type, const QStringList &ports, const QString &help)
{
    auto *label = new QLabel(tr("Serielle Schnittstelle"));
    auto *portBox = new QComboBox;
    portBox->setObjectName(QStringLiteral("port%1").arg(type));
    portBox->setEditable(true);
    portBox->setInsertPolicy(QComboBox::NoInsert);
    portBox->setMinimumContentsLength(16);
    portBox->addItems(ports);
    QLabel *helpText = helpLabel(help);
    grid->addWidget(label, 1, 0, Qt::AlignLeft);
    grid->addWidget(portBox, 1, 1, Qt::AlignLeft);
    grid->addWidget(helpText, kHelpRow, 0, 1, kHelpColumns);
    groupOf(type).widgets << label << portBox << helpText;
    return portBox;
}

CRwWizardIoInterfacePage::Group &CRwWizardIoInterfacePage::groupOf(int type)
{
    for (Group &group : groups) {
        if (group.type == type)
            return group;
    }
    groups.append(Group { type, {} });
    return groups.last();
}

int CRwWizardIoInterfacePage::typeAt(int index) const
{
    if (index < 0 || index >= int(std::size(kInterfaces)))
        return 0;
    return kInterfaces[index].type;
}

void CRwWizardIoInterfacePage::vOnIoSelection(int index)
{
    const int type = typeAt(index);
    for (const Group &group : qAsConst(groups)) {
        for (QWidget *widget : group.widgets)
            widget->setVisible(group.type == type);
    }
}

void CRwWizardIoInterfacePage::updatePage()
{
    vOnIoSelection(interfaceBox->currentIndex());
}

int CRwWizardIoInterfacePage::getInterfaceIndex() const
{
    return interfaceBox->currentIndex();
}

void CRwWizardIoInterfacePage::setInterfaceIndex(int index)
{
    interfaceBox->setCurrentIndex(index);
}

void CRwWizardIoInterfacePage::resetPage()
{
    if (isEditing())
        return;
    delete racewayIoObject;
    racewayIoObject = nullptr;
}

WizardPage *CRwWizardIoInterfacePage::nextPage()
{
    prepareInterface();
    return wizard->afterInterfacePage();
}

void CRwWizardIoInterfacePage::prepareInterface()
{
    const int type = typeAt(interfaceBox->currentIndex());
    if (type == 0)
        return;
    // A Control Unit object is built anew on every pass, so nothing of an earlier pass
    // travels into the stored settings.
    const bool keep = racewayIoObject && racewayIoObject->getType() == type
        && type != CRacewayIo::CarreraCuType;
    if (!keep) {
        delete racewayIoObject;
        racewayIoObject = createInterface(type);
    }
    configureInterface();
}

CRacewayIo *CRwWizardIoInterfacePage::createInterface(int type) const
{
    switch (type) {
    case CRacewayIo::CarreraCuType:
        return CRacewayIoFactory::createCarreraCuIo();
    case CRacewayIo::LtAt2560Type:
        return CRacewayIoFactory::createLtAt2560Io();
    default:
        return CRacewayIoFactory::createParallelPortIo(
            address(), sensorRegisterBox->currentIndex(), outputRegisterBox->currentIndex());
    }
}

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
    }
}

int CRwWizardIoInterfacePage::address() const
{
    bool ok = false;
    const int value = addressEdit->text().toInt(&ok, 16);
    return ok ? value : kDefaultAddress;
}

QByteArray CRwWizardIoInterfacePage::getIoSettings()
{
    if (racewayIoObject)
        return racewayIoObject->getConfig();
    const std::unique_ptr<CRacewayIo> shown(CRacewayIoFactory::createParallelPortIo(
        address(), sensorRegisterBox->currentIndex(), outputRegisterBox->currentIndex()));
    return shown->getConfig();
}

void CRwWizardIoInterfacePage::setIoSettings(const QByteArray &settings)
{
    delete racewayIoObject;
    racewayIoObject = CRacewayIoFactory::createRacewayIo(settings);
    // A type the list does not offer leaves no entry chosen: Next then keeps the object.
    const int type = racewayIoObject->getType();
    int chosen = -1;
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
}

void CRwWizardIoInterfacePage::showParallelPort(const CParallelPortIo &port)
{
    addressEdit->setText(QStringLiteral("0x") + QString::number(port.getAddress(), 16));
    sensorRegisterBox->setCurrentIndex(port.getInputOffset());
    outputRegisterBox->setCurrentIndex(port.getOutputOffset());
}

void CRwWizardIoInterfacePage::showEvent(QShowEvent *event)
{
    refreshPortLists();
    CRacewayWizardPage::showEvent(event);
}

void CRwWizardIoInterfacePage::refreshPortLists()
{
    const QStringList ports = presentPorts();
    for (QComboBox *box : { cuPortBox, at2560PortBox })
        offerPorts(box, ports);
}
