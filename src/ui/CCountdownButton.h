#pragma once

#include <QPushButton>
#include <QString>

class QTimer;

// A push button that shows how many seconds are left and clicks itself when they are up.
// A click by the user does not stop the countdown.
class CCountdownButton : public QPushButton
{
    Q_OBJECT

public:
    // With 0 seconds or fewer the button shows its bare text and never clicks itself.
    CCountdownButton(const QString &text, int seconds, QWidget *parent = nullptr);

    // Fewer than 1 second counts down the previous length again.
    void startCountdown(int seconds);
    // Ends a running countdown and forgets its length: the bare text until the next start.
    void stopCountdown();

private slots:
    void onTimeout();

private:
    void showText();

    QTimer *m_timer;
    int m_startValue;
    int m_remaining;
    QString m_baseText;
};
