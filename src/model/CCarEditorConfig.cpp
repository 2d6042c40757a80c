/*
 * Loads and saves the car editor's settings and streams them, all through one template walk,
 * visitStore, which names each value's group, key and read default in a fixed order. The settings
 * store reader and writer and the stream reader and writer here each supply beginGroup, endGroup
 * and field. The same order therefore sets both the store keys and the stream layout. By default
 * the first three free fields show under preset captions, the other seven are hidden, the gear
 * group is hidden and the fuel tank group is shown.
 */
#include "CCarEditorConfig.h"

#include "SettingsStoreAccess.h"

namespace {

// The first three free fields come preset for what most clubs note about a car. The
// captions are stored text, so they stay German whatever the interface language.
QString readDefaultTitle(int field)
{
    switch (field) {
    case 0:
        return QStringLiteral("Farbe");
    case 1:
        return QStringLiteral("Reifen");
    case 2:
        return QStringLiteral("Modifikationen");
    default:
        return QString();
    }
}

// A field is shown by default exactly when it has a preset caption, so fields 0 to 2 start shown
// and fields 3 to 9 start hidden.
bool readDefaultShow(int field)
{
    return !readDefaultTitle(field).isEmpty();
}

// The stream carries the stored values in store order, without keys or groups.
class StreamWriter
{
public:
    explicit StreamWriter(QDataStream &out) : m_out(out) { }
    void beginGroup(const QString &) { }
    void endGroup() { }
    // The key and the default are ignored; only the value is written.
    template<class Value> void field(const QString &, const Value &value, const Value &)
    {
        m_out << value;
    }

private:
    QDataStream &m_out;
};

class StreamReader
{
public:
    explicit StreamReader(QDataStream &in) : m_in(in) { }
    void beginGroup(const QString &) { }
    void endGroup() { }
    // The key and the default are unused: the value is whatever the stream holds at this position.
    template<class Value> void field(const QString &, Value &value, const Value &)
    {
        m_in >> value;
    }

private:
    QDataStream &m_in;
};

} // namespace

template<class Config, class Visitor>
void CCarEditorConfig::visitStore(Config &config, Visitor &visitor)
{
    visitor.beginGroup(QStringLiteral("uiConfig"));
    visitor.beginGroup(QStringLiteral("uiCarEditorDialog"));
    // Each field's show flag comes before its title, so the walk gives ten flag-and-title pairs
    // before the two group flags.
    for (int field = 0; field < kNumberOfFreeFields; ++field) {
        visitor.field(QStringLiteral("ShowFreeField%1").arg(field), config.m_showFreeField[field],
            readDefaultShow(field));
        visitor.field(QStringLiteral("TitleFreeField%1").arg(field), config.m_titleFreeField[field],
            readDefaultTitle(field));
    }
    // These defaults, gear hidden and fuel tank shown, are the same as the member initializers.
    visitor.field(QStringLiteral("ShowGearConfig"), config.m_showGearConfig, false);
    visitor.field(QStringLiteral("ShowFuelTankConfig"), config.m_showFuelTankConfig, true);
    visitor.endGroup();
    visitor.endGroup();
}

// Every member is overwritten from the store, with each key's read default taken from visitStore.
void CCarEditorConfig::load()
{
    CSettingsStoreReader reader;
    visitStore(*this, reader);
}

void CCarEditorConfig::save() const
{
    CSettingsStoreWriter writer;
    visitStore(*this, writer);
}

// No marker or count is written, only 22 values (ten flag-and-title pairs plus two flags). A
// reader must therefore walk the same visitStore order.
QDataStream &operator<<(QDataStream &out, const CCarEditorConfig &config)
{
    StreamWriter writer(out);
    CCarEditorConfig::visitStore(config, writer);
    return out;
}

QDataStream &operator>>(QDataStream &in, CCarEditorConfig &config)
{
    StreamReader reader(in);
    CCarEditorConfig::visitStore(config, reader);
    return in;
}
