#include "CDriverList.h"
#include "CTestScope.h"
#include "CallgrindCount.h"
#include "CsvRecords.h"
#include "ThreadTime.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QTextCodec>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <functional>

#include <valgrind/callgrind.h>

// What a driver list costs to import: lists of 10,000 and 100,000 drivers as clubs write them
// (names of several languages, most with letters beyond ASCII, numbered to be told apart), saved
// in UTF-8 and in Windows-1252. For each, per driver: the list read alone (its encoding found
// and every record parsed, nothing stored) and the whole import into a fresh database in a
// temporary folder, each in instructions under callgrind in a run of this program of its own and
// in processor time, the median of several rounds.
// Each figure is printed as its label, a tab and the number, so that
// tests/bench/against_release.sh can set it beside the same figure of another build. Not a
// test; run it on a Release build.

namespace {

const QString CallgrindOption = QStringLiteral("--callgrind");
constexpr int Rounds = 5;

// Names Windows-1252 holds, and for UTF-8 also names beyond it.
const QStringList windowsNames { "Jürgen Müller", "Zoë Lefèvre", "Åsa Öberg", "José Peña",
    "François Dupré", "Anna Schmidt", "Sören Weiß", "Mikael Häkkinen", "Ángel Núñez", "Bob Smith" };
const QStringList utf8Names = windowsNames
    + QStringList { "Łukasz Wałęsa", "Šárka Dvořák", "Дима Иванов", "Ελένη Παππά", "Ştefan Ionescu",
          "Elvin Məmmədov" };

struct Case
{
    QString name;
    int drivers = 0;
    bool utf8 = false;
};

QVector<Case> cases()
{
    QVector<Case> all;
    for (const int drivers : { 10000, 100000 }) {
        for (const bool utf8 : { true, false }) {
            all.append({ QStringLiteral("%1 drivers, %2")
                             .arg(drivers)
                             .arg(utf8 ? "UTF-8" : "Windows-1252"),
                drivers, utf8 });
        }
    }
    return all;
}

QByteArray listBytes(const Case &list)
{
    const QStringList &names = list.utf8 ? utf8Names : windowsNames;
    QString text = QStringLiteral("Fahrer Name\r\n");
    for (int driver = 0; driver < list.drivers; ++driver)
        text += QStringLiteral("%1 %2\r\n").arg(names.at(driver % names.size())).arg(driver + 1);
    return list.utf8 ? text.toUtf8() : QTextCodec::codecForName("Windows-1252")->fromUnicode(text);
}

// The records read, the header among them; -1 where no encoding was found.
int readAlone(const QByteArray &bytes)
{
    const std::optional<CsvRecords::Encoding> encoding = CsvRecords::encodingOf(bytes).encoding;
    if (!encoding)
        return -1;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CsvRecordReader reader(buffer, *encoding);
    int records = 0;
    while (reader.next())
        ++records;
    return records;
}

// Imports the list into a fresh database, `measured` around the import alone; whether it stored
// every driver.
bool importOnce(const Case &list, const QString &fileName, const std::function<void()> &measured)
{
    const CTestScope scope;
    CDriverList drivers;
    measured();
    const int stored = drivers.importDriverListCsv(fileName);
    measured();
    return stored == list.drivers;
}

// Runs the measured part of the case once, counted where callgrind collects; whether it read or
// stored every driver.
bool runOnce(const Case &list, const QString &part, const QString &fileName)
{
    const QByteArray bytes = listBytes(list);
    if (part == QLatin1String("read")) {
        CALLGRIND_TOGGLE_COLLECT;
        const int records = readAlone(bytes);
        CALLGRIND_TOGGLE_COLLECT;
        return records == list.drivers + 1;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return importOnce(list, fileName, [] { CALLGRIND_TOGGLE_COLLECT; });
}

// The median processor time of the rounds, in ns; -1 where one went wrong. A round calls its
// argument before and after the part it times.
qint64 medianNanoseconds(const std::function<bool(const std::function<void()> &measured)> &round)
{
    QVector<qint64> times;
    for (int count = 0; count < Rounds; ++count) {
        qint64 start = -1;
        qint64 time = 0;
        const auto measured = [&start, &time] {
            if (start < 0)
                start = threadNanoseconds();
            else
                time = threadNanoseconds() - start;
        };
        if (!round(measured))
            return -1;
        times.append(time);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const CTestScope files;
    const QString fileName = files.filePath(QStringLiteral("drivers.csv"));
    if (arguments.size() == 4 && arguments.at(1) == CallgrindOption) {
        for (const Case &list : cases()) {
            if (list.name == arguments.at(2))
                return runOnce(list, arguments.at(3), fileName) ? 0 : 1;
        }
        return 1;
    }

    QTextStream out(stdout);
    for (const Case &list : cases()) {
        const QByteArray bytes = listBytes(list);
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            out << "the list could not be written\n";
            return 1;
        }
        file.close();
        const qint64 readTime = medianNanoseconds([&](const std::function<void()> &measured) {
            measured();
            const int records = readAlone(bytes);
            measured();
            return records == list.drivers + 1;
        });
        const qint64 importTime = medianNanoseconds([&](const std::function<void()> &measured) {
            return importOnce(list, fileName, measured);
        });
        const double readInstructions
            = callgrindInstructions({ CallgrindOption, list.name, QStringLiteral("read") });
        const double importInstructions
            = callgrindInstructions({ CallgrindOption, list.name, QStringLiteral("import") });
        if (readTime < 0 || importTime < 0) {
            out << list.name << ": not every driver was read or imported\n";
            return 1;
        }
        if (readInstructions <= 0.0 || importInstructions <= 0.0) {
            out << "valgrind not found, or its run failed or did not take every driver\n";
            return 1;
        }
        const auto perDriver
            = [&list](double figure) { return QString::number(figure / list.drivers, 'f', 0); };
        out << list.name << ", read, instructions a driver\t" << perDriver(readInstructions) << '\n'
            << list.name << ", read, ns a driver\t" << perDriver(double(readTime)) << '\n'
            << list.name << ", import, instructions a driver\t" << perDriver(importInstructions)
            << '\n'
            << list.name << ", import, ns a driver\t" << perDriver(double(importTime)) << '\n';
        out.flush();
    }
    return 0;
}
