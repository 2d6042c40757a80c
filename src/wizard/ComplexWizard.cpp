/*
 * A page-by-page dialog driven by a history list whose last entry is the page on screen. Next asks
 * that page for its successor, resets it and appends it. Back pops and resets the current page.
 * switchPage moves the pages in and out of the scroll area and rewires completeStateChanged, so
 * only the shown page drives Next or Finish. showEvent fixes the width once, and fitPage grows the
 * height whenever a page is shown or its layout changes.
 */
#include "ComplexWizard.h"

#include "WizardPage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

ComplexWizard::ComplexWizard(QWidget *parent)
    : QDialog(parent)
    , cancelButton(new QPushButton(tr("Abbrechen")))
    , backButton(new QPushButton(tr("< &Zurück")))
    , nextButton(new QPushButton(tr("Weiter >")))
    , finishButton(new QPushButton(tr("&Fertigstellen")))
    , buttonLayout(new QHBoxLayout)
    , mainLayout(new QVBoxLayout(this))
    , pageArea(new QScrollArea)
    , pageLayout(new QVBoxLayout)
{
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    backButton->setObjectName(QStringLiteral("backButton"));
    nextButton->setObjectName(QStringLiteral("nextButton"));
    finishButton->setObjectName(QStringLiteral("finishButton"));
    // Pages sit in a holder inside a scroll area, so a page taller than the room scrolls above the
    // buttons.
    auto *pageHolder = new QWidget;
    pageHolder->setLayout(pageLayout);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageArea->setObjectName(QStringLiteral("pageArea"));
    pageArea->setFrameShape(QFrame::NoFrame);
    // The holder follows the area's width, so pages wrap their text to the dialog's width.
    pageArea->setWidgetResizable(true);
    pageArea->setWidget(pageHolder);
    // A page that changes what it shows (another interface's settings) may need more room.
    pageHolder->installEventFilter(this);

    connect(cancelButton, &QPushButton::clicked, this, &ComplexWizard::reject);
    connect(backButton, &QPushButton::clicked, this, &ComplexWizard::backButtonClicked);
    connect(nextButton, &QPushButton::clicked, this, &ComplexWizard::nextButtonClicked);
    connect(finishButton, &QPushButton::clicked, this, &ComplexWizard::accept);

    buttonLayout->addStretch(1);
    buttonLayout->addWidget(cancelButton);
    buttonLayout->addWidget(backButton);
    buttonLayout->addWidget(nextButton);
    buttonLayout->addWidget(finishButton);
    mainLayout->addWidget(pageArea, 1);
    mainLayout->addLayout(buttonLayout);
}

void ComplexWizard::setFirstPage(WizardPage *page)
{
    // The page is reset before it is shown, so a restart shows its defaults.
    page->resetPage();
    if (!history.isEmpty())
        takeOffScreen(history.last());
    history.clear();
    history.append(page);
    switchPage(nullptr);
}

void ComplexWizard::backButtonClicked()
{
    // The only page in the history cannot be left with Back.
    if (history.size() < 2)
        return;
    WizardPage *oldPage = history.takeLast();
    // The page being left is reset; the page beneath it is shown as it was left.
    oldPage->resetPage();
    switchPage(oldPage);
}

void ComplexWizard::nextButtonClicked()
{
    if (history.isEmpty())
        return;
    WizardPage *oldPage = history.last();
    WizardPage *next = oldPage->nextPage();
    // A null successor keeps the current page and the history unchanged.
    if (!next)
        return;
    // The successor is reset before it is shown, so its resetPage can read what earlier pages now
    // hold, e.g. the slot count.
    next->resetPage();
    history.append(next);
    switchPage(oldPage);
}

void ComplexWizard::completeStateChanged()
{
    WizardPage *page = history.last();
    // Only one of Next and Finish follows isComplete; switchPage disables the other.
    if (page->isLastPage())
        finishButton->setEnabled(page->isComplete());
    else
        nextButton->setEnabled(page->isComplete());
}

void ComplexWizard::switchPage(WizardPage *oldPage)
{
    if (oldPage)
        takeOffScreen(oldPage);

    WizardPage *page = history.last();
    pageLayout->addWidget(page);
    page->show();
    page->setFocus();
    // takeOffScreen disconnects the old page, so only the shown page's signal reaches the wizard.
    connect(page, &WizardPage::completeStateChanged, this, &ComplexWizard::completeStateChanged);
    fitPage(page);

    backButton->setEnabled(history.size() > 1);
    if (page->isLastPage()) {
        nextButton->setEnabled(false);
        finishButton->setDefault(true);
    } else {
        nextButton->setDefault(true);
        finishButton->setEnabled(false);
    }
    completeStateChanged();
}

void ComplexWizard::takeOffScreen(WizardPage *page)
{
    page->hide();
    pageLayout->removeWidget(page);
    disconnect(page, &WizardPage::completeStateChanged, this, &ComplexWizard::completeStateChanged);
}

void ComplexWizard::showEvent(QShowEvent *event)
{
    // One width for every page, taken before the dialog places itself on the screen: the
    // widest page whole, unless the screen is narrower.
    int widestPage = 0;
    // Every page child counts, including pages not yet shown; polishing first makes
    // style-dependent size hints final.
    for (WizardPage *page : findChildren<WizardPage *>()) {
        page->ensurePolished();
        widestPage = qMax(widestPage, page->sizeHint().width());
    }
    const QMargins margins = mainLayout->contentsMargins();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, pageArea);
    // E.g. widest page 500, scroll bar 15, buttons 400, margins 9 and 9: 515 wins over 400, giving
    // 533, capped at the room's width.
    const int wanted = qMax(widestPage + scrollBar, buttonLayout->sizeHint().width())
        + margins.left() + margins.right();
    resize(qMin(wanted, room().width()), height());
    if (!history.isEmpty())
        fitPage(history.last());
    QDialog::showEvent(event);
}

bool ComplexWizard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest && !history.isEmpty())
        fitPage(history.last());
    return QDialog::eventFilter(watched, event);
}

QRect ComplexWizard::area() const
{
    return screenArea ? screenArea() : screen()->availableGeometry();
}

QSize ComplexWizard::room() const
{
    // A frame not yet known is taken as a title bar and thin edges.
    QSize frame = frameGeometry().size() - size();
    // Before the window is shown the frame is not known.
    if (!isVisible()) {
        const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
        frame = QSize(titleBar, 2 * titleBar);
    }
    return area().size() - frame;
}

void ComplexWizard::fitPage(WizardPage *page)
{
    // Pages differ in height: the wizard grows to show the whole page where the screen
    // allows, and never shrinks, so the buttons stay where they were.
    const QMargins margins = mainLayout->contentsMargins();
    const int pageWidth = width() - margins.left() - margins.right();
    page->ensurePolished();
    // Height-for-width gives the true height of a page whose wrapped text depends on the width.
    const int pageHeight
        = page->hasHeightForWidth() ? page->heightForWidth(pageWidth) : page->sizeHint().height();
    const int wanted = margins.top() + pageHeight + mainLayout->spacing()
        + buttonLayout->sizeHint().height() + margins.bottom();
    // E.g. margins 9 and 9, page 300, spacing 6, buttons 30 want 354; a wizard already 400 high
    // stays 400, and a room of 350 caps it so the page scrolls.
    resize(width(), qMin(qMax(height(), wanted), room().height()));
    if (!isVisible())
        return;
    // Grown on the screen, it moves up rather than reach past the screen's edge.
    const QRect onScreen = area();
    const QRect frame = frameGeometry();
    // E.g. frame bottom 1100 on a screen ending at 1050 gives 50, and the window moves up 50,
    // never above the screen's top.
    const int overhang = frame.bottom() - onScreen.bottom();
    if (overhang > 0)
        move(x(), qMax(onScreen.top(), frame.top() - overhang));
}
