#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <memory>

// An IO-Warrior board in place of this platform's kit, for every device opened while the
// fake exists. Its pins read as the levels the test drives from outside, except that a pin
// the program has written low reads low. It records the output reports the program writes.
// Safe to use while a polling thread reads.
class CFakeIoWarriorBoard
{
public:
    // The product id the kit finds no board for.
    static constexpr int NoBoard = 0;

    explicit CFakeIoWarriorBoard(int productId);
    ~CFakeIoWarriorBoard();
    CFakeIoWarriorBoard(const CFakeIoWarriorBoard &) = delete;
    CFakeIoWarriorBoard &operator=(const CFakeIoWarriorBoard &) = delete;

    // The first 32 pin levels driven from outside; all high at first.
    void setInputs(quint32 word);
    // Every output report, in order.
    QList<QByteArray> writtenReports() const;
    // The write timeout set last; 0 before any.
    int writeTimeoutMs() const;
    bool isClosed() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};
