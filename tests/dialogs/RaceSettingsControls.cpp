/*
 * Lets race settings dialog tests reach controls by key, edit them and read back what they show.
 * `control` turns a key into a named widget, or for "group:code" into the button of that code in a
 * named QButtonGroup. `perform` parses a step string and edits the control `control` finds.
 * `snapshot` collects every named input through `shownValue`, plus each group's checked code, so
 * two snapshots taken around some steps can be compared. The raceway and settings builders make
 * expected objects, and the two verify functions check what the dialog wrote.
 */
#include "RaceSettingsControls.h"

#include "DataStreamBytes.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTimeEdit>
#include <QtTest>

namespace RaceSettingsControls {

namespace {

// The same pattern writes a time edit in shownValue and parses a "key=value" time in perform, so a
// snapshot value can be fed straight back as a step value.
const QString TimeFormat = QStringLiteral("hh:mm:ss.zzz");

// The Control Unit's interface type alone in front of its configuration.
const QByteArray ControlUnitConfig = QByteArray::fromHex("00000005");

// Only buttons, spin boxes (time edits included, being QAbstractSpinBox subclasses) and sliders
// count as inputs here. Labels can be reached through control and shownValue but never enter a
// snapshot.
bool isInput(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget)
        || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QSlider *>(widget);
}

} // namespace

QWidget *control(const QDialog &dialog, const QString &key)
{
    // A key without ':' is an object name. "endType:2" splits at index 7 into the group "endType"
    // and the code "2".
    const int separator = key.indexOf(QLatin1Char(':'));
    if (separator < 0)
        return dialog.findChild<QWidget *>(key);
    const auto *group = dialog.findChild<QButtonGroup *>(key.left(separator));
    // A missing group gives null. A code that is not a number converts to 0, so it looks up the
    // button of id 0.
    return group ? group->button(key.mid(separator + 1).toInt()) : nullptr;
}

QString shownValue(const QWidget *control)
{
    // Check boxes and radio buttons both read as "true" or "false". A widget of none of the listed
    // kinds reads as an empty string.
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
    if (const auto *edit = qobject_cast<const QTimeEdit *>(control))
        return edit->time().toString(TimeFormat);
    // Always two decimals, whatever the box's own precision: a value of 7.5 reads "7.50".
    if (const auto *box = qobject_cast<const QDoubleSpinBox *>(control))
        return QString::number(box->value(), 'f', 2);
    if (const auto *box = qobject_cast<const QSpinBox *>(control))
        return QString::number(box->value());
    if (const auto *slider = qobject_cast<const QSlider *>(control))
        return QString::number(slider->value());
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    return QString();
}

void perform(QDialog &dialog, const QString &step, Editing editing)
{
    // "<<" is looked for first, so a typed text that holds '=' is not split on it. KeepEmptyParts
    // keeps "key=" as two parts with an empty value.
    const bool typed = step.contains(QStringLiteral("<<"));
    const QStringList parts
        = step.split(typed ? QStringLiteral("<<") : QStringLiteral("="), Qt::KeepEmptyParts);
    QWidget *target = control(dialog, parts.first());
    // On failure QVERIFY2 records it and returns from perform only, not from the calling test.
    QVERIFY2(target, qPrintable(QStringLiteral("no control %1").arg(parts.first())));
    // Editing::Direct skips this check, so a test can set a control that the dialog has disabled.
    if (editing == Editing::AsUser)
        QVERIFY2(target->isEnabled(), qPrintable(QStringLiteral("%1 is disabled").arg(step)));

    if (typed) {
        auto *box = qobject_cast<QAbstractSpinBox *>(target);
        QVERIFY(box);
        // Selecting the spin box's inner line edit makes the keys replace the shown text rather
        // than insert into it. Return then has the box interpret and commit the text.
        box->findChild<QLineEdit *>()->selectAll();
        QTest::keyClicks(box, parts.at(1));
        QTest::keyClick(box, Qt::Key_Return);
        return;
    }
    if (parts.size() == 1) {
        auto *button = qobject_cast<QAbstractButton *>(target);
        QVERIFY(button);
        // A radio button, whether auto-exclusive or in a group, is only ever checked, as a click
        // would do. Any other button flips, so a checked check box becomes unchecked.
        button->setChecked(button->autoExclusive() || button->group() ? true : !button->isChecked());
        return;
    }
    const QString value = parts.at(1);
    // The value is parsed for the control's kind. Spin boxes and sliders bound a set value to
    // their range, so a later snapshot can show a different number than the step gave.
    if (auto *edit = qobject_cast<QTimeEdit *>(target))
        edit->setTime(QTime::fromString(value, TimeFormat));
    else if (auto *box = qobject_cast<QDoubleSpinBox *>(target))
        box->setValue(value.toDouble());
    else if (auto *box = qobject_cast<QSpinBox *>(target))
        box->setValue(value.toInt());
    else if (auto *slider = qobject_cast<QSlider *>(target))
        slider->setValue(value.toInt());
    else
        QFAIL(qPrintable(QStringLiteral("%1 takes no value").arg(step)));
}

QMap<QString, QString> snapshot(const QDialog &dialog)
{
    QMap<QString, QString> shown;
    for (const QWidget *widget : dialog.findChildren<QWidget *>()) {
        // Unnamed widgets and Qt's own "qt_" children, such as a spin box's inner parts, are left
        // out, so only the dialog's fields are keyed.
        if (isInput(widget) && !widget->objectName().isEmpty()
            && !widget->objectName().startsWith(QStringLiteral("qt_")))
            shown.insert(widget->objectName(), shownValue(widget));
    }
    // Each group is keyed by its own name. checkedId is -1 when no button of the group is checked.
    for (const QButtonGroup *group : dialog.findChildren<QButtonGroup *>())
        shown.insert(group->objectName(), QString::number(group->checkedId()));
    return shown;
}

QPushButton *button(const QDialog &dialog, const QString &text)
{
    // The text must match exactly, including any '&' mnemonic. The first match is returned.
    for (QPushButton *candidate : dialog.findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

CRaceway racewayWith(int features)
{
    // The fixed id 4 is what verifySameSettings compares for the raceway.
    CRaceway raceway;
    raceway.setName(QStringLiteral("Clubbahn"));
    raceway.setId(4);
    // `features` is a bitmask of RacewayFeature. ControlUnit|PowerOff = 3 sets the Control Unit
    // configuration and power off, and leaves race end output off.
    if (features & ControlUnit)
        raceway.setIoSettings(ControlUnitConfig);
    raceway.setPwrOffFeatureAvailable(features & PowerOff);
    raceway.setRaceEndOutputAvailable(features & RaceEndOutput);
    return raceway;
}

CRaceSettings onRaceway(int features, CRaceSettings settings)
{
    // `settings` arrives by value, so the caller's object stays as it was.
    settings.setRaceway(racewayWith(features));
    return settings;
}

void verifyRaceSettingsGroups(QSettings &store)
{
    // Checked before beginGroup so that a missing group fails here, not as a puzzling empty list
    // below.
    QVERIFY(store.childGroups().contains(QStringLiteral("DefaultRaceSettings")));
    store.beginGroup(QStringLiteral("DefaultRaceSettings"));
    QStringList groups = store.childGroups();
    // Sorting makes the comparison independent of the order in which the store lists the
    // subgroups.
    groups.sort();
    QCOMPARE(groups,
        QStringList({ "DefaultCarList", "DefaultDataStorage", "DefaultDriverList",
            "DefaultFuelSettings", "Penalties", "Qualifying", "Training" }));
}

void verifySameSettings(const CRaceSettings &actual, const CRaceSettings &expected)
{
    // The text line names the scalars and fuel settings readably; the stream holds the rest.
    QCOMPARE(actual.toText(), expected.toText());
    // The three comparisons run in order, and the first that differs fails the test.
    QCOMPARE(streamBytes(actual), streamBytes(expected));
    QCOMPARE(actual.getRaceway().getId(), expected.getRaceway().getId());
}

} // namespace RaceSettingsControls
