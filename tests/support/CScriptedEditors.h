#pragma once

#include "CCar.h"
#include "CDriver.h"
#include "CRecordEditors.h"

#include <QDialog>
#include <QString>

#include <deque>

// Answers the driver and car editors from a script while it lives: each queued name is
// confirmed as the new record's name, an empty one plays a cancel, and a request with
// nothing queued is cancelled. Suites that use it link tempovik_dialogs.
class CScriptedEditors : public CRecordEditors
{
public:
    CScriptedEditors() { CRecordEditors::install(this); }
    ~CScriptedEditors() override { CRecordEditors::install(nullptr); }
    CScriptedEditors(const CScriptedEditors &) = delete;
    CScriptedEditors &operator=(const CScriptedEditors &) = delete;

    // A guest car is confirmed with the guest flag set.
    void queue(const QString &name, bool guest = false) { answers.push_back({ name, guest }); }
    int requests() const { return asked; }

    int newDriver(QWidget *, CDriver *driver) override
    {
        const Answer answer = next();
        if (answer.name.isEmpty())
            return QDialog::Rejected;
        driver->setName(answer.name);
        return QDialog::Accepted;
    }
    int newCar(QWidget *, CCar *car) override
    {
        const Answer answer = next();
        if (answer.name.isEmpty())
            return QDialog::Rejected;
        car->setName(answer.name);
        car->setGuest(answer.guest);
        return QDialog::Accepted;
    }

private:
    struct Answer
    {
        QString name;
        bool guest = false;
    };

    Answer next()
    {
        ++asked;
        if (answers.empty())
            return {};
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<Answer> answers;
    int asked = 0;
};
