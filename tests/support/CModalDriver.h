#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

class QAbstractButton;
class QWidget;

// The texts of the standard buttons on the program's German dialogs.
namespace ButtonText {
inline const QString ok = QStringLiteral("&Ok");
inline const QString cancel = QStringLiteral("&Abbrechen");
inline const QString yes = QStringLiteral("&Ja");
inline const QString no = QStringLiteral("&Nein");
} // namespace ButtonText

// Answers the modal widgets a code path opens with exec(), from inside their own event
// loops: each modal widget that appears takes the next queued answer. A modal widget that
// finds no answer is rejected and recorded, so a test never hangs on a box it did not expect.
// An answer may open further modal widgets; they take the answers queued by then.
class CModalDriver : public QObject
{
    Q_OBJECT

public:
    using Answer = std::function<void(QWidget *modal)>;

    explicit CModalDriver(QObject *parent = nullptr);

    void answer(Answer answer);
    // Clicks the button whose text is `text`, with or without its '&' mnemonic.
    void clickButton(const QString &text);
    // Closes the widget as Escape would.
    void reject();

    int pendingAnswers() const { return static_cast<int>(m_answers.size()); }
    // Window titles and texts (a message box's text, else empty) of every modal widget
    // answered, in order.
    QStringList titles() const { return m_titles; }
    QStringList texts() const { return m_texts; }
    // Titles of modal widgets that appeared with no answer queued.
    QStringList unexpected() const { return m_unexpected; }

    static QAbstractButton *findButton(QWidget *modal, const QString &text);
    static bool click(QWidget *modal, const QString &text);
    // Sets the text of the line edit named `objectName` (any line edit when empty).
    static bool fill(QWidget *modal, const QString &objectName, const QString &text);
    static QString messageText(QWidget *modal);
    // As Escape would: a dialog is rejected, any other window closed.
    static void closeAsEscape(QWidget *modal);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void poll();

    std::deque<Answer> m_answers;
    QTimer m_timer;
    QList<QPointer<QWidget>> m_answered;
    QStringList m_titles;
    QStringList m_texts;
    QStringList m_unexpected;
};
