#include "StoredDriversAndCars.h"

#include "CCarList.h"
#include "CDriverList.h"
#include "CTournament.h"

#include <QHash>
#include <QSet>

namespace {

// The names a refusal's text shows at most; its details list them all.
constexpr int NamesShownAtMost = 10;

// The stored records of each name.
template<typename Record> class StoredByName
{
public:
    explicit StoredByName(const QList<Record> &stored)
    {
        for (const Record &record : stored)
            byName[record.getName()].append(record);
    }

    // The stored record that takes the named one's place; the named one itself where none or
    // several of its name are stored, noting its name among the missing or the several.
    Record storedFor(const Record &named)
    {
        if (!named.isValid())
            return named;
        const QList<Record> candidates = byName.value(named.getName());
        for (const Record &candidate : candidates) {
            if (candidate.getId() == named.getId())
                return candidate;
        }
        if (candidates.size() == 1)
            return candidates.first();
        if (!noted.contains(named.getName())) {
            noted.insert(named.getName());
            (candidates.isEmpty() ? missing : several) << named.getName();
        }
        return named;
    }

    QStringList missing;
    QStringList several;

private:
    QHash<QString, QList<Record>> byName;
    QSet<QString> noted;
};

QStringList labelled(const QString &label, const QStringList &names)
{
    QStringList entries;
    for (const QString &name : names)
        entries << label.arg(name);
    return entries;
}

// The first entries, and "…" where there are more.
QString shownEntries(const QStringList &entries)
{
    QStringList shown = entries.mid(0, NamesShownAtMost);
    if (entries.size() > NamesShownAtMost)
        shown << QStringLiteral("…");
    return shown.join(QStringLiteral(", "));
}

} // namespace

StoredDriversAndCars::StoredDriversAndCars()
    : drivers(CDriverList().getAllDrivers()), cars(CCarList().getAllCars())
{ }

bool StoredDriversAndCars::takeInto(CTournament &tournament)
{
    StoredByName<CDriver> storedDrivers(drivers);
    StoredByName<CCar> storedCars(cars);
    tournament.replaceDriversAndCars(
        [&storedDrivers](const CDriver &driver) { return storedDrivers.storedFor(driver); },
        [&storedCars](const CCar &car) { return storedCars.storedFor(car); });
    const QString driverLabel = tr("Fahrer \"%1\"");
    const QString carLabel = tr("Fahrzeug \"%1\"");
    missing = labelled(driverLabel, storedDrivers.missing) + labelled(carLabel, storedCars.missing);
    several = labelled(driverLabel, storedDrivers.several) + labelled(carLabel, storedCars.several);
    return missing.isEmpty() && several.isEmpty();
}

QString StoredDriversAndCars::refusal(const QString &shownFileName) const
{
    QStringList paragraphs { tr("Der Wettkampf in der Datei %1 wird nicht geladen: Nicht jeden "
                                "seiner Fahrer und nicht jedes seiner Fahrzeuge gibt es auf "
                                "diesem PC genau einmal unter seinem Namen.")
                                 .arg(shownFileName) };
    for (const auto &[heading, entries] : headedLists()) {
        if (!entries.isEmpty())
            paragraphs << heading + QLatin1Char(' ') + shownEntries(entries);
    }
    paragraphs << tr("Bitte die Fahrer- und Fahrzeuglisten des PCs importieren, auf dem der "
                     "Wettkampf gespeichert wurde, oder die fehlenden anlegen, mehrfach "
                     "gespeicherte umbenennen und den Wettkampf dann erneut laden. Der bisherige "
                     "Wettkampf bleibt erhalten.");
    return paragraphs.join(QStringLiteral("\n\n"));
}

QString StoredDriversAndCars::refusalDetails() const
{
    if (missing.size() <= NamesShownAtMost && several.size() <= NamesShownAtMost)
        return QString();
    QStringList paragraphs;
    for (const auto &[heading, entries] : headedLists()) {
        if (!entries.isEmpty())
            paragraphs << (QStringList { heading } + entries).join(QLatin1Char('\n'));
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

QList<QPair<QString, QStringList>> StoredDriversAndCars::headedLists() const
{
    return { { tr("Hier nicht gespeichert:"), missing },
        { tr("Hier mehrfach gespeichert:"), several } };
}
