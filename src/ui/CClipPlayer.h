#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// One short sound clip, loaded once and played on demand.
class CClipPlayer : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<std::unique_ptr<CClipPlayer>(const QString &fileName)>;

    virtual void setLoops(int loops) = 0;
    // Returns at once; `finished` follows when the clip has sounded.
    virtual void play() = 0;
    // Cuts the clip off; no `finished` follows.
    virtual void stop() = 0;

signals:
    void finished();
};
