#pragma once

#include <QDialog>
#include <QList>
#include <QRect>

#include <functional>

class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class WizardPage;

// A dialog that shows one page at a time above Cancel, Back, Next and Finish, and keeps the
// pages visited so far. Each page decides which page follows it; the wizard knows nothing of
// what the pages hold. A page is reset every time it is entered with Next and when it is left
// with Back. The pages belong to the concrete wizard, which creates them once.
//
// The wizard keeps one width from page to page, wide enough for the widest page where the
// screen allows, and fits the screen with its buttons: a page taller than the room left
// scrolls above them.
class ComplexWizard : public QDialog
{
    Q_OBJECT

public:
    // Gives the area of the screen the wizard may cover, in global coordinates.
    using AreaSource = std::function<QRect()>;

    explicit ComplexWizard(QWidget *parent = nullptr);

    // Another area than what the desktop's panels leave of the wizard's screen, e.g. a
    // test's screen size.
    void setScreenArea(AreaSource source) { screenArea = std::move(source); }

protected:
    // Starts the history anew with this page, resetting it.
    void setFirstPage(WizardPage *page);
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void backButtonClicked();
    void nextButtonClicked();
    void completeStateChanged();

private:
    // Puts the last page of the history on screen in place of oldPage (null when none).
    void switchPage(WizardPage *oldPage);
    void takeOffScreen(WizardPage *page);
    QRect area() const;
    // The size of the wizard's contents when its window covers the whole area it may take.
    QSize room() const;
    // Grows the wizard, within the room, to show the page without scrolling; the width is
    // the one the wizard took when it was shown.
    void fitPage(WizardPage *page);

    QList<WizardPage *> history;
    QPushButton *cancelButton;
    QPushButton *backButton;
    QPushButton *nextButton;
    QPushButton *finishButton;
    QHBoxLayout *buttonLayout;
    QVBoxLayout *mainLayout;
    QScrollArea *pageArea;
    QVBoxLayout *pageLayout;
    AreaSource screenArea;
};
