#include "CInputPinWidget.h"
#include "CPortOutputWidget.h"
#include "CRwWizardAvailableFeaturesPage.h"
#include "CRwWizardSensorPage.h"
#include "RacewayWizardSteps.h"
#include "TestRegistry.h"
#include "WizardFixtures.h"

#include <QMap>
#include <QtTest>

#include <memory>

using namespace RacewayWizardSteps;
using namespace WizardFixtures;

namespace {
using Outputs = QMap<int, QPair<uint, bool>>;

// Plays the user of a raceway with every feature on one interface: captures a value of its
// own on each sensor page and chooses a pin on each output chooser, and notes what the
// interface must hold for each.
class CEveryFeatureUser
{
public:
    CEveryFeatureUser(int type, PlatformFakes &fakes, CEmulatedDevice *box)
        : m_type(type), m_fakes(fakes), m_box(box)
    { }

    void onPage(CRacewayWizard &wizard)
    {
        WizardPage *page = currentPage(wizard);
        if (currentPageName(wizard) == QLatin1String("Open"))
            scan(wizard, 0);
        else if (auto *sensorPage = qobject_cast<CRwWizardSensorPage *>(page))
            captureSensor(wizard, sensorPage->getSensor());
        for (CPortOutputWidget *chooser : page->findChildren<CPortOutputWidget *>())
            chooseOutput(chooser);
    }

    QMap<int, quint32> patterns;
    Outputs outputs;

private:
    void captureSensor(CRacewayWizard &wizard, int sensor)
    {
        if (m_type == CRacewayIo::LtAt2560Type) {
            const int pin = ++m_count % 54;
            QVERIFY(choose(wizard, "pinChoice", QStringLiteral("D%1").arg(pin)));
            patterns[sensor] = pin;
        } else if (m_type == CRacewayIo::RaceCoordinatorType) {
            const char letter = ++m_count % 2 ? 'A' : 'D';
            const int pin = m_count % (letter == 'A' ? 16 : 54);
            QVERIFY(choose(wizard, "pinChoice", QStringLiteral("%1%2").arg(letter).arg(pin)));
            patterns[sensor] = CInputPinWidget::pinCode(letter, pin);
        } else {
            scan(wizard, sensor);
        }
    }

    // A word of its own on the port, read with "Ermitteln".
    void scan(CRacewayWizard &wizard, int sensor)
    {
        const int count = ++m_count;
        quint32 word = 0;
        switch (m_type) {
        case CRacewayIo::ParallelPortType:
            word = 0x80u | count;
            m_fakes.port.setRegister(CFakeParallelPort::StatusRegister, qint16(word));
            break;
        case CRacewayIo::RaceControlType:
            // A sensor activation the boxes report; the link keeps the last one.
            word = CFakeRaceControlLibrary::eventWord(
                2, count % 4, (count / 4) % 2 != 0, (count / 8) % 2 != 0);
            m_box->send(CFakeRaceControlLibrary::packet(quint16(word), 1000));
            break;
        default:
            word = 0x5A00u | count;
            m_fakes.board.setInputs(word);
            break;
        }
        auto *shown = currentPage(wizard)->findChild<QLineEdit *>("portValue");
        const QString expected = "0x" + QString::number(word, 16);
        QTRY_VERIFY(CModalDriver::click(&wizard, "Ermitteln") && shown->text() == expected);
        patterns[sensor] = word;
    }

    // A pin of its own where the chooser offers a choice; every other output inverted.
    void chooseOutput(CPortOutputWidget *chooser)
    {
        auto *pins = chooser->findChild<QComboBox *>();
        const bool inverted = ++m_count % 2 != 0;
        if (chooser->isVisible()) {
            if (pins->isEnabled() && pins->count() > 1)
                pins->setCurrentIndex(1 + m_count % (pins->count() - 1));
            chooser->findChild<QCheckBox *>()->setChecked(inverted);
        }
        outputs[chooser->getOutputIndex()] = { chooser->getMask(), chooser->isInverted() };
    }

    const int m_type;
    PlatformFakes &m_fakes;
    CEmulatedDevice *m_box;
    int m_count = 0;
};
} // namespace

// A raceway with every feature through the wizard and back: what the interface settings hold
// after Finish, and that editing it untouched changes nothing.
class TestRacewayRoundTrip : public CWizardRunsTest
{
    Q_OBJECT

private slots:
    void everyFeature_data();
    void everyFeature();
};

void TestRacewayRoundTrip::everyFeature_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("capturedSensors"); // the idle word counted

    // Per lane the lap, two refuel, two sector and the end sensor; the chaos key.
    QTest::newRow("1 parallel port") << int(CRacewayIo::ParallelPortType) << 14;
    QTest::newRow("2 IO-Warrior24") << int(CRacewayIo::IoWarrior24Type) << 14;
    QTest::newRow("4 RaceControl") << int(CRacewayIo::RaceControlType) << 13;
    QTest::newRow("9 AT2560") << int(CRacewayIo::LtAt2560Type) << 13;
    QTest::newRow("10 RaceCoordinator") << int(CRacewayIo::RaceCoordinatorType) << 13;
}

void TestRacewayRoundTrip::everyFeature()
{
    QFETCH(int, type);
    QFETCH(int, capturedSensors);

    SerialPlace place;
    QVERIFY(place.open(type));
    CRacewayWizard &wizard = sharedWizard();
    CEveryFeatureUser user(type, fakes(), place.device.get());
    CRaceway raceway;
    int result = runWizard(
        wizard, [&] { return wizard.createRaceway(&raceway); },
        [&] {
            typeInto(wizard, "racewayName", "Alles");
            QVERIFY(next(wizard));
            chooseInterface(wizard, type, place.port);
            QVERIFY(next(wizard));
            // A RaceControl raceway hides the output features; one stored with them has them.
            wizard.featuresPage->setChaosButtonAvailable(true);
            wizard.featuresPage->setChaosPhaseOutputAvailable(true);
            wizard.featuresPage->setRaceEndOutputAvailable(true);
            wizard.featuresPage->setPwrOffFeatureAvailable(true);
            wizard.featuresPage->setExternalLightsAvailable(true);
            wizard.featuresPage->setStartAndEndSensorSeparate(true);
            wizard.featuresPage->setNumberOfSectors(3);
            wizard.featuresPage->setRacewayFuelMode(4);
            while (next(wizard) && currentPageName(wizard) != QLatin1String("Finish"))
                user.onPage(wizard);
            QVERIFY(finish(wizard));
        });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(user.patterns.size(), capturedSensors);
    QCOMPARE(user.outputs.size(), CRacewayIo::NumberOfOutputs - 1);

    const std::unique_ptr<CRacewayIo> decoded(raceway.createRacewayIo());
    QCOMPARE(decoded->getType(), type);
    for (auto sensor = user.patterns.cbegin(); sensor != user.patterns.cend(); ++sensor)
        QCOMPARE(decoded->getInputPattern(sensor.key()), sensor.value());
    Outputs stored;
    for (int output = 1; output < CRacewayIo::NumberOfOutputs; ++output)
        stored[output] = { decoded->getOutputMask(output), decoded->isOutputInverted(output) };
    QCOMPARE(stored, user.outputs);

    // Editing it and finishing untouched writes the same bytes back.
    const CRaceway created = raceway;
    result = runWizard(
        wizard, [&] { return wizard.editRaceway(&raceway); },
        [&] {
            walkToFinish(wizard);
            QVERIFY(finish(wizard));
        });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(raceway.getIoSettings(), created.getIoSettings());
    QVERIFY(raceway == created);
}

TEMPOVIK_TEST(TestRacewayRoundTrip)
#include "tst_racewayroundtrip.moc"
