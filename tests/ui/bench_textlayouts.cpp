#include "CInfoLine.h"
#include "CParticipantSummary.h"
#include "CStandingsView.h"
#include "CallgrindCount.h"
#include "RecordFixtures.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QTest>
#include <QTextStream>

#include <valgrind/callgrind.h>

#include <algorithm>
#include <vector>

// What laying out texts costs where the program shows them again and again, each way counted in
// instructions under callgrind in a run of this program of its own:
// - the red line's change: the information line in a panel beside another row, its text changed
//   and the panel painted, as the race screen changes it; beside it a plain word-wrapped label;
// - breaking a text of 1,000 words once;
// - the standings' drag: 128 participants with names of 60 characters, the view dragged from
//   900 to 1,700 pixels wide and back in steps of 8, laid out and painted at every step.
// Each figure is printed as its label, a tab and the number, so that
// tests/bench/against_release.sh can set it beside the same figure of another build. Not a test;
// run it on a Release build (offscreen unless QT_QPA_PLATFORM says otherwise).

namespace {

const QString CallgrindOption = QStringLiteral("--callgrind");

constexpr int Changes = 100;
constexpr int Participants = 128;
constexpr int DragFrom = 900;
constexpr int DragTo = 1700;
constexpr int DragStep = 8;

const QStringList RedLineTexts {
    QStringLiteral("Anzeige-PCs können sich nicht verbinden: Port 47624 ist schon belegt, wohl von "
                   "einem zweiten laufenden Tempovik. Beenden Sie es, oder starten Sie dieses "
                   "Programm mit --port und einer anderen Portnummer (auf den Anzeige-PCs dann "
                   "--connect Adresse:Port)."),
    QStringLiteral("Rennen beendet - hier klicken für die Ergebnisse"),
    QStringLiteral("Kein Parallelport gefunden: der Simulator Modus ist eingeschaltet.\nDie "
                   "meisten Runden gefahren hat Fahrer A."),
};

// A panel of the race screen's size: a caption row above the line, which takes what is left.
class Panel
{
public:
    explicit Panel(QLabel *line)
    {
        auto *grid = new QGridLayout(&window);
        grid->addWidget(new QLabel(QStringLiteral("Rennstrecke: "), &window), 0, 0);
        grid->addWidget(new QLabel(QStringLiteral("Vereinsbahn Süd"), &window), 0, 1);
        grid->addWidget(line, 1, 0, 1, 2);
        line->setStyleSheet(QStringLiteral("QLabel {color: red}"));
        this->line = line;
        window.resize(360, 300);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("bench_textlayouts: the panel did not show");
    }

    void change(int times)
    {
        for (int change = 0; change < times; ++change) {
            line->setText(RedLineTexts.at(change % RedLineTexts.size()));
            QCoreApplication::sendPostedEvents();
            window.repaint();
        }
    }

private:
    QWidget window;
    QLabel *line = nullptr;
};

QString manyWords(int count)
{
    QStringList words;
    for (int word = 0; word < count; ++word)
        words << QStringLiteral("Wort%1").arg(word % 97);
    return words.join(QLatin1Char(' '));
}

std::vector<CParticipantSummary> longNamedStandings()
{
    std::vector<CParticipantSummary> rows;
    for (int position = 1; position <= Participants; ++position) {
        CParticipantSummary row;
        row.setPosition(position);
        row.setDriver(storedDriver(position,
            QStringLiteral("Dietrich Konstantin Freiherr von Hohenstein-Ernsthausen %1")
                .arg(position, 3, 10, QLatin1Char('0'))));
        row.setCar(storedCar(position,
            QStringLiteral("Alfa Romeo Tipo 33 TT12 Gruppe 5 Sportwagen mit Langheck %1")
                .arg(position, 3, 10, QLatin1Char('0'))));
        row.setRaceCount(3);
        row.setLaps(60);
        row.setPoints(quint32(Participants - position));
        rows.push_back(row);
    }
    return rows;
}

// The standings dragged wider and back.
void drag()
{
    CStandingsView view;
    view.showStandings(longNamedStandings(), false);
    view.resize(DragFrom, 700);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        qWarning("bench_textlayouts: the standings did not show");
    const auto step = [&view](int width) {
        view.resize(width, 700);
        QCoreApplication::sendPostedEvents();
        view.repaint();
    };
    CALLGRIND_TOGGLE_COLLECT;
    for (int width = DragFrom; width <= DragTo; width += DragStep)
        step(width);
    for (int width = DragTo; width >= DragFrom; width -= DragStep)
        step(width);
    CALLGRIND_TOGGLE_COLLECT;
}

const QString RedLine = QStringLiteral("line");
const QString PlainLine = QStringLiteral("line-plain");
const QString Words = QStringLiteral("words");
const QString Drag = QStringLiteral("drag");

void run(const QString &measured)
{
    if (measured == RedLine || measured == PlainLine) {
        QLabel *line = measured == RedLine ? new CInfoLine : new QLabel;
        line->setWordWrap(true);
        Panel panel(line);
        panel.change(RedLineTexts.size());
        CALLGRIND_TOGGLE_COLLECT;
        panel.change(Changes);
        CALLGRIND_TOGGLE_COLLECT;
    } else if (measured == Words) {
        const QString text = manyWords(1000);
        const QFont font = QApplication::font();
        CALLGRIND_TOGGLE_COLLECT;
        const QStringList lines = CInfoLine::wrapAtSpaces(text, font, 360);
        CALLGRIND_TOGGLE_COLLECT;
        if (lines.isEmpty())
            qWarning("bench_textlayouts: no lines");
    } else if (measured == Drag) {
        drag();
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 3 && arguments.at(1) == CallgrindOption) {
        run(arguments.at(2));
        return 0;
    }

    QTextStream out(stdout);
    const auto count = [](const QString &measured) {
        return callgrindInstructions({ CallgrindOption, measured });
    };
    const double line = count(RedLine) / Changes;
    const double linePlain = count(PlainLine) / Changes;
    const double words = count(Words);
    const int steps = 2 * ((DragTo - DragFrom) / DragStep + 1);
    const double drag = count(Drag) / steps;
    if (std::min({ line, linePlain, words, drag }) <= 0.0) {
        out << "valgrind not found or its run failed\n";
        return 1;
    }
    const auto figure = [&out](const QString &label, double instructions) {
        out << label << '\t' << QString::number(instructions, 'f', 0) << '\n';
    };
    figure(QStringLiteral("red line, per change"), line);
    figure(QStringLiteral("a plain word-wrapped label, per change"), linePlain);
    figure(QStringLiteral("1,000 words broken once"), words);
    figure(QStringLiteral("standings of %1, per drag step").arg(Participants), drag);
    return 0;
}
