#pragma once

#include <QCoreApplication>
#include <QDataStream>
#include <QJsonObject>
#include <QString>

// A driver: a database id and a name.
class CDriver
{
public:
    // Marks a driver that is not stored in the database.
    static constexpr qint32 NotStoredId = 0;
    // The most characters of a name the driver editor takes; list imports refuse longer ones.
    static constexpr int LongestName = 120;

    CDriver() = default;

    QString getName() const { return name; }
    void setName(const QString &text) { name = text; }
    qint32 getId() const { return id; }
    void setId(qint32 value) { id = value; }
    bool isValid() const { return id != NotStoredId; }

    QJsonObject toJson() const;
    // A missing name reads as an empty text, not as the "---" of a new driver.
    static CDriver fromJson(const QJsonObject &object);

    friend QDataStream &operator<<(QDataStream &stream, const CDriver &driver);
    friend QDataStream &operator>>(QDataStream &stream, CDriver &driver);

private:
    QString name = QCoreApplication::translate("QObject", "---");
    qint32 id = NotStoredId;
};
