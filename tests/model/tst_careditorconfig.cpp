/*
 * Checks CCarEditorConfig's constructor values, its presets, its settings-store keys and its byte
 * stream through free functions and one QtTest class. Four arrays of member-function pointers let
 * loops reach free field N through its named accessors, such as getShowFreeField3. describe()
 * turns every member into "name=value" text, so a failed QCOMPARE names the member that differs.
 * QtTest calls init() before each test function and cleanup() after it, so each test gets its own
 * CTestScope. storeHoldsExactKeys reads the saved keys back through that scope's settings file
 * path.
 */
#include "CCarEditorConfig.h"
#include "CTestScope.h"
#include "DataStreamBytes.h"
#include "TempovikSettings.h"
#include "TestRegistry.h"

#include <QtTest>

#include <array>

namespace {

using ShowGetter = bool (CCarEditorConfig::*)() const;
using ShowSetter = void (CCarEditorConfig::*)(bool);
using TitleGetter = QString (CCarEditorConfig::*)() const;
using TitleSetter = void (CCarEditorConfig::*)(const QString &);

// The accessors by free field number, so each one is checked against its own field.
const std::array<ShowGetter, 10> showGetters {
    &CCarEditorConfig::getShowFreeField0,
    &CCarEditorConfig::getShowFreeField1,
    &CCarEditorConfig::getShowFreeField2,
    &CCarEditorConfig::getShowFreeField3,
    &CCarEditorConfig::getShowFreeField4,
    &CCarEditorConfig::getShowFreeField5,
    &CCarEditorConfig::getShowFreeField6,
    &CCarEditorConfig::getShowFreeField7,
    &CCarEditorConfig::getShowFreeField8,
    &CCarEditorConfig::getShowFreeField9,
};
// Entry N of each array must be the accessor of free field N; the loops below rely on this and
// never check the names.
const std::array<ShowSetter, 10> showSetters {
    &CCarEditorConfig::setShowFreeField0,
    &CCarEditorConfig::setShowFreeField1,
    &CCarEditorConfig::setShowFreeField2,
    &CCarEditorConfig::setShowFreeField3,
    &CCarEditorConfig::setShowFreeField4,
    &CCarEditorConfig::setShowFreeField5,
    &CCarEditorConfig::setShowFreeField6,
    &CCarEditorConfig::setShowFreeField7,
    &CCarEditorConfig::setShowFreeField8,
    &CCarEditorConfig::setShowFreeField9,
};
const std::array<TitleGetter, 10> titleGetters {
    &CCarEditorConfig::getTitleFreeField0,
    &CCarEditorConfig::getTitleFreeField1,
    &CCarEditorConfig::getTitleFreeField2,
    &CCarEditorConfig::getTitleFreeField3,
    &CCarEditorConfig::getTitleFreeField4,
    &CCarEditorConfig::getTitleFreeField5,
    &CCarEditorConfig::getTitleFreeField6,
    &CCarEditorConfig::getTitleFreeField7,
    &CCarEditorConfig::getTitleFreeField8,
    &CCarEditorConfig::getTitleFreeField9,
};
const std::array<TitleSetter, 10> titleSetters {
    &CCarEditorConfig::setTitleFreeField0,
    &CCarEditorConfig::setTitleFreeField1,
    &CCarEditorConfig::setTitleFreeField2,
    &CCarEditorConfig::setTitleFreeField3,
    &CCarEditorConfig::setTitleFreeField4,
    &CCarEditorConfig::setTitleFreeField5,
    &CCarEditorConfig::setTitleFreeField6,
    &CCarEditorConfig::setTitleFreeField7,
    &CCarEditorConfig::setTitleFreeField8,
    &CCarEditorConfig::setTitleFreeField9,
};

// Every member as "name=value", so a failed comparison names the member.
QStringList describe(const CCarEditorConfig &config)
{
    // Each free field adds its Show entry and then its Title entry, and the gear and fuel-tank
    // flags come last. The order is fixed, so two lists compare position by position.
    QStringList members;
    for (size_t field = 0; field < showGetters.size(); ++field) {
        members
            << QStringLiteral("ShowFreeField%1=%2").arg(field).arg((config.*showGetters[field])())
            << QStringLiteral("TitleFreeField%1=%2")
                   .arg(field)
                   .arg((config.*titleGetters[field])());
    }
    members << QStringLiteral("ShowGearConfig=%1").arg(config.getShowGearConfig())
            << QStringLiteral("ShowFuelTankConfig=%1").arg(config.getShowFuelTankConfig());
    return members;
}

// The presets users see before they configure anything.
QStringList presets()
{
    // The first three free fields are shown with German titles. Fields 3 to 9 and both flags keep
    // their constructor values: hidden, no title, gear hidden, fuel tank shown.
    CCarEditorConfig config;
    const QStringList titles { "Farbe", "Reifen", "Modifikationen" };
    for (int field = 0; field < titles.size(); ++field) {
        (config.*showSetters[field])(true);
        (config.*titleSetters[field])(titles[field]);
    }
    return describe(config);
}

// Every member away from both the constructor's values and the presets.
CCarEditorConfig changedConfig()
{
    // Fields 0 to 2 are hidden and fields 3 to 9 are shown, the opposite of the presets, and every
    // field has a title, unlike the constructor's empty ones. Titles count from one, so field 9
    // gets "Feld 10". Both flags are flipped against the constructor.
    CCarEditorConfig config;
    for (size_t field = 0; field < showSetters.size(); ++field) {
        (config.*showSetters[field])(field >= 3);
        (config.*titleSetters[field])(QStringLiteral("Feld %1").arg(field + 1));
    }
    config.setShowGearConfig(true);
    config.setShowFuelTankConfig(false);
    return config;
}

} // namespace

// Each private slot is one QtTest test function, and init and cleanup wrap every one of them.
class TestCarEditorConfig : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newObjectShowsOnlyTheFuelTank();
    void loadWithoutItsGroupGivesPresets();
    void onlyAMissingKeyTakesItsDefault();
    void saveThenLoadReproducesEveryMember();
    void storeHoldsExactKeys();
    void dataStreamBytesAndRoundTrip();
    void numberedAccessorsReachTheNamedFields();

private:
    // Owned here: init creates it with new and cleanup deletes it and resets the pointer.
    CTestScope *m_scope = nullptr;
};

void TestCarEditorConfig::init()
{
    m_scope = new CTestScope;
}

void TestCarEditorConfig::cleanup()
{
    delete m_scope;
    m_scope = nullptr;
}

void TestCarEditorConfig::newObjectShowsOnlyTheFuelTank()
{
    // A fresh object has every free field hidden with an empty title, the gear config hidden and
    // only the fuel tank shown.
    const CCarEditorConfig config;
    for (size_t field = 0; field < showGetters.size(); ++field) {
        QVERIFY(!(config.*showGetters[field])());
        QVERIFY((config.*titleGetters[field])().isEmpty());
    }
    QVERIFY(!config.getShowGearConfig());
    QVERIFY(config.getShowFuelTankConfig());
}

void TestCarEditorConfig::loadWithoutItsGroupGivesPresets()
{
    {
        // The store gets a key in another dialog's group, so it is not empty but has no
        // uiCarEditorDialog group. The braces destroy the QSettings object, which writes the key
        // out before load() runs.
        QSettings store(QSettings::NativeFormat, QSettings::UserScope,
            TempovikSettings::organisationName(), TempovikSettings::applicationName());
        store.setValue("uiConfig/otherDialog/width", 400);
    }

    // Starting from changedConfig() means a member that load() left alone would differ from the
    // presets and fail the comparison.
    CCarEditorConfig config = changedConfig();
    config.load();
    QCOMPARE(describe(config), presets());
}

void TestCarEditorConfig::onlyAMissingKeyTakesItsDefault()
{
    // After load() the object holds what the store gave it. One title is then emptied and one flag
    // cleared, and both are saved.
    CCarEditorConfig config;
    config.load();
    config.setTitleFreeField0(QString());
    config.setShowFreeField1(false);
    config.save();

    CCarEditorConfig loaded;
    loaded.load();
    // A saved empty title must come back empty and not as the preset "Farbe", and the cleared flag
    // must stay cleared. Field 1's title was never touched and keeps "Reifen".
    QCOMPARE(loaded.getTitleFreeField0(), QString());
    QVERIFY(loaded.getShowFreeField0());
    QVERIFY(!loaded.getShowFreeField1());
    QCOMPARE(loaded.getTitleFreeField1(), QStringLiteral("Reifen"));
}

void TestCarEditorConfig::saveThenLoadReproducesEveryMember()
{
    const CCarEditorConfig saved = changedConfig();
    // save() is called on a const object, so saving must not change the configuration.
    saved.save();

    CCarEditorConfig loaded;
    loaded.load();
    QCOMPARE(describe(loaded), describe(saved));
}

void TestCarEditorConfig::storeHoldsExactKeys()
{
    changedConfig().save();

    QStringList expected;
    // Two keys per free field plus the two flags, all under uiConfig/uiCarEditorDialog. Both lists
    // are sorted, so the order in which save() writes them does not matter.
    for (int field = 0; field < CCarEditorConfig::kNumberOfFreeFields; ++field) {
        expected << QStringLiteral("uiConfig/uiCarEditorDialog/ShowFreeField%1").arg(field)
                 << QStringLiteral("uiConfig/uiCarEditorDialog/TitleFreeField%1").arg(field);
    }
    expected << "uiConfig/uiCarEditorDialog/ShowGearConfig"
             << "uiConfig/uiCarEditorDialog/ShowFuelTankConfig";
    expected.sort();

    // The file is read directly as INI, without CCarEditorConfig, so only what save() actually
    // wrote is seen.
    QSettings file(m_scope->settingsFilePath(), QSettings::IniFormat);
    QStringList stored = file.allKeys();
    stored.sort();
    QCOMPARE(stored, expected);
    // Field 3 is shown in changedConfig(), and the bool is stored as the text "true". Field 9's
    // title is the last one written, "Feld 10".
    QCOMPARE(
        file.value("uiConfig/uiCarEditorDialog/ShowFreeField3").toString(), QStringLiteral("true"));
    QCOMPARE(file.value("uiConfig/uiCarEditorDialog/TitleFreeField9").toString(),
        QStringLiteral("Feld 10"));
}

void TestCarEditorConfig::dataStreamBytesAndRoundTrip()
{
    CCarEditorConfig config;
    config.setShowFreeField0(true);
    config.setTitleFreeField0(QStringLiteral("A"));
    config.setShowFreeField9(true);
    config.setTitleFreeField9(QStringLiteral("B"));
    config.setShowGearConfig(true);
    config.setShowFuelTankConfig(false);

    // For each free field the expected bytes are one flag byte, then the title as a 32-bit byte
    // count followed by UTF-16 units. "A" is count 2 followed by 0041, and an unset title is
    // FFFFFFFF with no data. The two flag bytes close the stream.
    const QByteArray expected = QByteArray::fromHex("01 00000002 0041" // free field 0, "A"
                                                    "00 FFFFFFFF" // free fields 1 to 8: hidden,
                                                    "00 FFFFFFFF" // no caption
                                                    "00 FFFFFFFF"
                                                    "00 FFFFFFFF"
                                                    "00 FFFFFFFF"
                                                    "00 FFFFFFFF"
                                                    "00 FFFFFFFF"
                                                    "00 FFFFFFFF"
                                                    "01 00000002 0042" // free field 9, "B"
                                                    "01" // ShowGearConfig
                                                    "00"); // ShowFuelTankConfig
    // Comparing as hex makes a failure print readable bytes.
    QCOMPARE(streamBytes(config).toHex(), expected.toHex());

    // Both the sparse config and changedConfig(), where every field differs, must survive
    // streaming out and back in.
    for (const CCarEditorConfig &sent : { config, changedConfig() }) {
        CCarEditorConfig received;
        QVERIFY(readStreamBytes(streamBytes(sent), received));
        QCOMPARE(describe(received), describe(sent));
    }
}

void TestCarEditorConfig::numberedAccessorsReachTheNamedFields()
{
    CCarEditorConfig config;
    for (int field = 0; field < CCarEditorConfig::kNumberOfFreeFields; ++field) {
        // Even fields are shown and odd ones hidden, so a numbered setter that hit a neighbouring
        // field would break the check that follows.
        config.setShowFreeField(field, field % 2 == 0);
        config.setTitleFreeField(field, QStringLiteral("Feld %1").arg(field));
        QCOMPARE((config.*showGetters[field])(), field % 2 == 0);
        QCOMPARE((config.*titleGetters[field])(), QStringLiteral("Feld %1").arg(field));
        QCOMPARE(config.getShowFreeField(field), (config.*showGetters[field])());
        QCOMPARE(config.getTitleFreeField(field), (config.*titleGetters[field])());
    }
    const QStringList before = describe(config);
    // Both indexes lie just outside 0 to kNumberOfFreeFields-1. Setters ignore them and getters
    // return false and an empty string, and the describe() comparison shows that no field in range
    // changed.
    for (int outside : { -1, CCarEditorConfig::kNumberOfFreeFields }) {
        config.setShowFreeField(outside, true);
        config.setTitleFreeField(outside, QStringLiteral("outside"));
        QVERIFY(!config.getShowFreeField(outside));
        QCOMPARE(config.getTitleFreeField(outside), QString());
    }
    QCOMPARE(describe(config), before);
}

TEMPOVIK_TEST(TestCarEditorConfig)
#include "tst_careditorconfig.moc"
