/*
 * A repeating 5 ms timer looks for the active modal widget. Each one not yet answered is recorded
 * in m_answered and watched with an event filter, then handed the front answer from m_answers, or
 * rejected and noted as unexpected when none is queued. When the widget hides, eventFilter removes
 * it from m_answered, so a dialog shown again is answered again. Static helpers find and click
 * buttons by their text without the '&', fill line edits, read a message box's text and close a
 * widget as Escape does.
 */
#include "CModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>

namespace {

QString withoutMnemonic(QString text)
{
    // "&Ok" becomes "Ok", so a caller may pass either form.
    return text.remove(QLatin1Char('&'));
}

} // namespace

CModalDriver::CModalDriver(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &CModalDriver::poll);
    m_timer.start();
}

void CModalDriver::answer(Answer answer)
{
    m_answers.push_back(std::move(answer));
}

void CModalDriver::clickButton(const QString &text)
{
    answer([text](QWidget *modal) {
        // When the button is missing or disabled, closing the widget still lets exec return, so
        // the test does not hang.
        if (!click(modal, text)) {
            qWarning("CModalDriver: no button \"%s\" in \"%s\"", qPrintable(text),
                qPrintable(modal->windowTitle()));
            closeAsEscape(modal);
        }
    });
}

void CModalDriver::reject()
{
    answer(closeAsEscape);
}

void CModalDriver::closeAsEscape(QWidget *modal)
{
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
    else
        modal->close();
}

QAbstractButton *CModalDriver::findButton(QWidget *modal, const QString &text)
{
    const QString wanted = withoutMnemonic(text);
    // The first visible button with a matching text wins; hidden buttons are skipped even when
    // their text matches.
    for (QAbstractButton *button : modal->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && withoutMnemonic(button->text()) == wanted)
            return button;
    }
    return nullptr;
}

bool CModalDriver::click(QWidget *modal, const QString &text)
{
    QAbstractButton *button = findButton(modal, text);
    // A disabled button counts as not found: nothing is clicked and false is returned.
    if (!button || !button->isEnabled())
        return false;
    button->click();
    return true;
}

bool CModalDriver::fill(QWidget *modal, const QString &objectName, const QString &text)
{
    for (QLineEdit *edit : modal->findChildren<QLineEdit *>()) {
        // An empty objectName takes the first line edit found.
        if (objectName.isEmpty() || edit->objectName() == objectName) {
            edit->setText(text);
            return true;
        }
    }
    return false;
}

QString CModalDriver::messageText(QWidget *modal)
{
    auto *box = qobject_cast<QMessageBox *>(modal);
    return box ? box->text() : QString();
}

bool CModalDriver::eventFilter(QObject *watched, QEvent *event)
{
    // A dialog that is shown again (exec called twice) must be answered again.
    if (event->type() == QEvent::Hide) {
        // QPointer compares by the widget it points to, so this removes the entry recorded in
        // poll.
        m_answered.removeAll(QPointer<QWidget>(qobject_cast<QWidget *>(watched)));
        watched->removeEventFilter(this);
    }
    return QObject::eventFilter(watched, event);
}

void CModalDriver::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    // A widget already answered is skipped on later ticks until it hides.
    if (!modal || !modal->isVisible() || m_answered.contains(modal))
        return;
    m_answered.append(modal);
    modal->installEventFilter(this);
    // Recording the title lets a test assert that no unexpected box appeared.
    if (m_answers.empty()) {
        m_unexpected.append(modal->windowTitle());
        qWarning(
            "CModalDriver: unexpected modal \"%s\" rejected", qPrintable(modal->windowTitle()));
        closeAsEscape(modal);
        return;
    }
    Answer next = std::move(m_answers.front());
    m_answers.pop_front();
    m_titles.append(modal->windowTitle());
    m_texts.append(messageText(modal));
    // Answered from a timer of its own: a timer does not fire while its own timeout runs, so
    // a modal widget that the answer opens in turn could not be answered from here.
    QTimer::singleShot(0, modal, [modal, next = std::move(next)] { next(modal); });
}
