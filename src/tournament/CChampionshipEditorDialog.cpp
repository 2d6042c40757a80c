/*
 * A modal dialog with one name field, which newChampionship empties and editChampionship fills
 * with the current name before runFor shows it; only Ok stores the text into the championship.
 */
#include "CChampionshipEditorDialog.h"

#include "CChampionship.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CChampionshipEditorDialog::CChampionshipEditorDialog(QWidget *parent)
    : QDialog(parent)
    , okButton(new QPushButton(tr("&Ok"), this))
    , cancelButton(new QPushButton(tr("&Abbrechen"), this))
    , nameEdit(new QLineEdit(this))
{
    setWindowTitle(tr("Meisterschaft"));
    nameEdit->setObjectName(QStringLiteral("name"));
    // Typed or set text is cut to MaxNameLength characters, so an accepted name never exceeds it.
    nameEdit->setMaxLength(MaxNameLength);
    nameEdit->setMaximumWidth(256);
    nameEdit->setMinimumWidth(256);
    auto *form = new QFormLayout;
    form->addRow(tr("Name:"), nameEdit);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    // Closing ends exec without Accepted, so runFor leaves the name unchanged.
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::close);
}

int CChampionshipEditorDialog::newChampionship(CChampionship *championship)
{
    nameEdit->clear();
    return championship ? runFor(championship) : 0;
}

int CChampionshipEditorDialog::editChampionship(CChampionship *championship)
{
    if (!championship)
        return 0;
    nameEdit->setText(championship->getName());
    return runFor(championship);
}

int CChampionshipEditorDialog::runFor(CChampionship *championship)
{
    nameEdit->setFocus();
    // exec blocks until Ok or Cancel; the championship is written only on Accepted, so a cancelled
    // edit keeps its old name.
    const int result = exec();
    if (result == QDialog::Accepted)
        championship->setName(nameEdit->text());
    return result;
}
