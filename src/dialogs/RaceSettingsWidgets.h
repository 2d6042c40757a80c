#pragma once

// Building blocks shared by the tabs of the race settings dialog. Their ranges are those of
// RaceSettingsBounds, which files and stored settings are held to as well.

#include "RaceSettingsBounds.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTime>
#include <QTimeEdit>
#include <QWidget>

#include <initializer_list>

namespace RaceSettingsWidgets {

// A group box with the grid every group of the dialog uses.
inline QGridLayout *groupGrid(QGroupBox *box)
{
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(11, 11, 11, 11);
    grid->setSpacing(2);
    return grid;
}

// An exclusive group whose ids are the codes the settings object stores; named after the
// field it edits.
inline QButtonGroup *codeGroup(QObject *owner, const QString &field)
{
    auto *group = new QButtonGroup(owner);
    group->setExclusive(true);
    group->setObjectName(field);
    return group;
}

inline QRadioButton *codeButton(
    QButtonGroup *group, int id, const QString &caption, QWidget *parent)
{
    auto *button = new QRadioButton(caption, parent);
    group->addButton(button, id);
    return button;
}

inline QCheckBox *flagBox(const QString &caption, const QString &field, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(field);
    return box;
}

// Shows a stored code. A code without a button (only ever found in settings written
// elsewhere) shows as the first button, so that "&Ok" stores a code the program knows.
inline void checkCode(QButtonGroup *group, int id)
{
    QAbstractButton *button = group->button(id);
    if (!button)
        button = group->button(0);
    button->setChecked(true);
}

inline QTimeEdit *timeEdit(QWidget *parent, const QString &field,
    const RaceSettingsBounds::Duration &range, const QTime &value)
{
    auto *edit = new QTimeEdit(parent);
    edit->setObjectName(field);
    edit->setDisplayFormat(range.format);
    edit->setTimeRange(range.minimum, range.maximum);
    edit->setTime(value);
    return edit;
}

inline QSpinBox *spinBox(
    QWidget *parent, const QString &field, const RaceSettingsBounds::Count &range)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(field);
    box->setRange(range.minimum, range.maximum);
    return box;
}

// Fuel amounts, with two decimals; 0 cannot be shown.
inline QDoubleSpinBox *amountBox(QWidget *parent, const QString &field)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(field);
    box->setDecimals(2);
    box->setRange(RaceSettingsBounds::FuelAmount.minimum, RaceSettingsBounds::FuelAmount.maximum);
    box->setSingleStep(0.1);
    return box;
}

template<class Widgets> void setAllEnabled(const Widgets &widgets, bool enable)
{
    for (QWidget *widget : widgets)
        widget->setEnabled(enable);
}

inline void setAllEnabled(std::initializer_list<QWidget *> widgets, bool enable)
{
    setAllEnabled<std::initializer_list<QWidget *>>(widgets, enable);
}

} // namespace RaceSettingsWidgets
