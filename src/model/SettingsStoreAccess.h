#pragma once

#include "TempovikSettings.h"

#include <QSettings>
#include <QString>

// Settings objects describe their keys once, as a sequence of groups and fields, and walk
// that description with a writer to save or with a reader to load; save and load then
// cannot disagree on a key or a group.

// Opens the program's store for one save or load; going out of scope closes the store,
// which writes it through.
class CSettingsStoreAccess
{
public:
    CSettingsStoreAccess()
        : m_store(QSettings::NativeFormat, QSettings::UserScope,
            TempovikSettings::organisationName(), TempovikSettings::applicationName())
    { }

    void beginGroup(const QString &group) { m_store.beginGroup(group); }
    void endGroup() { m_store.endGroup(); }

protected:
    QSettings m_store;
};

class CSettingsStoreWriter : public CSettingsStoreAccess
{
public:
    template<class Value> void field(const QString &key, const Value &value, const Value &)
    {
        m_store.setValue(key, value);
    }
    void field(const QString &key, const quint16 &port, const quint16 &)
    {
        m_store.setValue(key, int(port));
    }
    // A code kept as an unsigned value in the store; reading it back as int gives the
    // same for every valid code.
    void unsignedField(const QString &key, const int &value, const int &)
    {
        m_store.setValue(key, uint(value));
    }
};

class CSettingsStoreReader : public CSettingsStoreAccess
{
public:
    void field(const QString &key, bool &value, bool readDefault)
    {
        value = m_store.value(key, readDefault).toBool();
    }
    void field(const QString &key, int &value, int readDefault)
    {
        value = m_store.value(key, readDefault).toInt();
    }
    void field(const QString &key, QString &value, const QString &readDefault)
    {
        value = m_store.value(key, readDefault).toString();
    }
    // A stored number above 65535 keeps its low 16 bits rather than failing the load.
    void field(const QString &key, quint16 &port, quint16 readDefault)
    {
        port = static_cast<quint16>(m_store.value(key, readDefault).toUInt());
    }
    void unsignedField(const QString &key, int &value, int readDefault)
    {
        field(key, value, readDefault);
    }
};
