/*
 * The wizard's first page, collecting the raceway's name, slot count and scale in a grid under a
 * title and a description. The getters read straight from the widgets and the setters write to
 * them, so the wizard can fill or read the page at any time. resetPage restores the defaults only
 * for a new raceway. Each edit of the name re-evaluates isComplete, which gates Next.
 */
#include "CRwWizardStartPage.h"

#include "BoundedIntValidator.h"
#include "CRacewayWizard.h"
#include "RacewayBounds.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// Defaults that resetPage gives a new raceway.
constexpr int kDefaultSlots = 2;
constexpr int kDefaultScale = 24;
} // namespace

CRwWizardStartPage::CRwWizardStartPage(CRacewayWizard *wizard)
    : CRacewayWizardPage(wizard)
    , nameEdit(new QLineEdit)
    , slotsBox(new QComboBox)
    , scaleEdit(new QLineEdit)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("<b>Name und Anzahl der Slots</b>")));
    auto *description = new QLabel(tr("<p>Bitte den Namen der Rennstrecke (maximal 32 Zeichen), "
                                      "die Anzahl der Slots (1-8) und den Maßstab (optional, 0 = "
                                      "kein Maßstab) eingeben.</p>"));
    description->setWordWrap(true);
    layout->addWidget(description);

    nameEdit->setObjectName(QStringLiteral("racewayName"));
    // The name field cannot take more characters than RacewayBounds allows.
    nameEdit->setMaxLength(RacewayBounds::LongestName);
    nameEdit->setMaximumWidth(400);
    slotsBox->setObjectName(QStringLiteral("numberOfSlots"));
    // The entries are the texts "1" up to MostLanes, so getNumberOfSlots parses the text and
    // setNumberOfSlots searches for it.
    for (int count = 1; count <= RacewayBounds::MostLanes; ++count)
        slotsBox->addItem(QString::number(count));
    slotsBox->setMaximumWidth(50);
    scaleEdit->setObjectName(QStringLiteral("scale"));
    // Three characters at most; the validator bounds the value to 0 through HighestScale.
    scaleEdit->setMaxLength(3);
    scaleEdit->setMaximumWidth(30);
    scaleEdit->setValidator(new BoundedIntValidator(0, RacewayBounds::HighestScale, scaleEdit));

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Name der Rennstrecke: ")), 0, 0);
    grid->addWidget(nameEdit, 0, 1);
    grid->addWidget(new QLabel(tr("Anzahl der Slots: ")), 1, 0);
    grid->addWidget(slotsBox, 1, 1);
    grid->addWidget(new QLabel(tr("Maßstab (optional): <b>1/</b>")), 2, 0);
    grid->addWidget(scaleEdit, 2, 1);
    grid->setColumnMinimumWidth(2, 55);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(8, 1);
    layout->addLayout(grid);
    layout->addSpacing(40);
    layout->addStretch(1);

    connect(nameEdit, &QLineEdit::textChanged, this, &WizardPage::completeStateChanged);
    // The wizard gives the page it shows the focus: here the name is typed first.
    setFocusProxy(nameEdit);
}

QString CRwWizardStartPage::getName() const
{
    return nameEdit->text();
}

void CRwWizardStartPage::setName(const QString &name)
{
    nameEdit->setText(name);
}

int CRwWizardStartPage::getNumberOfSlots() const
{
    // E.g. the entry "3" gives 3.
    return slotsBox->currentText().toInt();
}

void CRwWizardStartPage::setNumberOfSlots(int count)
{
    // findText gives -1 for a count not offered, e.g. 0, so the choice stays as it was.
    const int entry = slotsBox->findText(QString::number(count));
    if (entry >= 0)
        slotsBox->setCurrentIndex(entry);
}

int CRwWizardStartPage::getScale() const
{
    // An empty field gives 0 from toInt, meaning no scale.
    return scaleEdit->text().toInt();
}

void CRwWizardStartPage::setScale(int scale)
{
    scaleEdit->setText(QString::number(scale));
}

void CRwWizardStartPage::resetPage()
{
    if (isEditing())
        return;
    // Clearing emits textChanged, which disables Next until a name is typed.
    nameEdit->clear();
    setNumberOfSlots(kDefaultSlots);
    setScale(kDefaultScale);
}

bool CRwWizardStartPage::isComplete()
{
    return !nameEdit->text().isEmpty();
}

WizardPage *CRwWizardStartPage::nextPage()
{
    return wizard->afterStartPage();
}
