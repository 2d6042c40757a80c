#include "CModalDriver.h"
#include "CScriptedCameras.h"
#include "CTempovikPortSimulator.h"
#include "ControllerFixture.h"
#include "EnglishTexts.h"
#include "Screenshot.h"
#include "SignalWait.h"
#include "SimulatorHand.h"
#include "TestRegistry.h"
#include "TwoDriverTournament.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QWizardPage>
#include <QtTest>

#include <memory>

namespace {

// Words and word beginnings that only German uses, in lower case; a text with any of them, or
// with an umlaut or ß, was left untranslated.
const QStringList GermanWords = { "und", "oder", "der", "die", "das", "den", "dem", "des", "nicht",
    "mit", "ein", "eine", "einen", "kein", "keine", "ist", "sind", "wird", "werden", "wurde",
    "nach", "von", "zum", "zur", "bei", "auf", "aus", "alle", "bitte", "noch", "nur", "wenn", "ja",
    "nein", "neu", "neue", "neuer", "neues", "neuen", "lauf", "spuren", "ende", "ziel", "bild",
    "wert", "platz", "liste", "modus", "bahn", "strom", "hilfe", "fertig", "weiter", "laden",
    "beenden", "abbrechen", "bearbeiten", "benutzen", "drucken", "sprache", "ausgabe", "eingang",
    "taste", "kamera", "farbe", "gewicht", "hersteller", "modell", "sektor", "tanken", "sekunden",
    "minuten", "stunden", "punkte", "unbekannt", "fliegender", "importieren", "exportieren",
    "konfigurieren", "einrichten", "verwalten", "beschreibung", "verbindung", "netzwerk",
    "anschluss", "gelb", "ampel", "schnellste", "schnellsten" };
const QStringList GermanWordBeginnings = { "renn", "fahrer", "fahrzeug", "runde", "einstellung",
    "wettkampf", "meisterschaft", "teilnehm", "strecke", "zeit", "anzeige", "ergebnis", "speicher",
    "schliess", "datei", "daten", "sieg", "strafe", "durchschnitt", "abweichung" };

// The default captions of the car editor's free fields: the user names these fields, and
// the names stay as they are stored, untranslated.
const QStringList UserNamedTexts = { "Farbe", "Reifen", "Modifikationen" };

bool looksGerman(const QString &text)
{
    if (UserNamedTexts.contains(text))
        return false;
    static const QRegularExpression germanLetters(QStringLiteral("[äöüÄÖÜß]"));
    static const QRegularExpression nonLetters(QStringLiteral("[^\\p{L}]+"));
    if (text.contains(germanLetters))
        return true;
    const QStringList words
        = text.toLower().remove(QLatin1Char('&')).split(nonLetters, Qt::SkipEmptyParts);
    for (const QString &word : words) {
        if (GermanWords.contains(word))
            return true;
        for (const QString &beginning : GermanWordBeginnings) {
            if (word.startsWith(beginning))
                return true;
        }
    }
    return false;
}

QString plain(const QString &text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

void addActionTexts(QStringList &texts, const QList<QAction *> &actions)
{
    for (const QAction *action : actions) {
        texts << action->text() << action->toolTip() << action->statusTip();
        if (const QMenu *menu = action->menu()) {
            texts << menu->title();
            addActionTexts(texts, menu->actions());
        }
    }
}

void addItemViewTexts(QStringList &texts, const QAbstractItemView &view)
{
    const QAbstractItemModel *model = view.model();
    if (!model)
        return;
    for (int column = 0; column < model->columnCount(); ++column)
        texts << model->headerData(column, Qt::Horizontal).toString();
    // The first rows show what every row says.
    for (int row = 0; row < std::min(model->rowCount(), 5); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            texts << index.data().toString() << index.data(Qt::ToolTipRole).toString();
        }
    }
}

// Every text the widget holds that a user may read.
QStringList textsOf(const QWidget &widget)
{
    QStringList texts { widget.windowTitle(), widget.toolTip(), widget.statusTip() };
    addActionTexts(texts, widget.actions());
    if (const auto *label = qobject_cast<const QLabel *>(&widget))
        texts << plain(label->text());
    if (const auto *button = qobject_cast<const QAbstractButton *>(&widget))
        texts << button->text();
    if (const auto *group = qobject_cast<const QGroupBox *>(&widget))
        texts << group->title();
    if (const auto *tabs = qobject_cast<const QTabWidget *>(&widget)) {
        for (int tab = 0; tab < tabs->count(); ++tab)
            texts << tabs->tabText(tab) << tabs->tabToolTip(tab);
    }
    if (const auto *box = qobject_cast<const QComboBox *>(&widget)) {
        for (int item = 0; item < box->count(); ++item)
            texts << box->itemText(item);
    }
    if (const auto *edit = qobject_cast<const QLineEdit *>(&widget))
        texts << edit->text() << edit->placeholderText();
    if (const auto *edit = qobject_cast<const QTextEdit *>(&widget))
        texts << edit->toPlainText() << edit->placeholderText();
    if (const auto *edit = qobject_cast<const QPlainTextEdit *>(&widget))
        texts << edit->toPlainText() << edit->placeholderText();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(&widget))
        texts << spin->specialValueText();
    if (const auto *spin = qobject_cast<const QSpinBox *>(&widget))
        texts << spin->prefix() << spin->suffix();
    if (const auto *spin = qobject_cast<const QDoubleSpinBox *>(&widget))
        texts << spin->prefix() << spin->suffix();
    if (const auto *view = qobject_cast<const QAbstractItemView *>(&widget);
        view && !qobject_cast<const QHeaderView *>(view))
        addItemViewTexts(texts, *view);
    if (const auto *page = qobject_cast<const QWizardPage *>(&widget))
        texts << page->title() << page->subTitle();
    if (const auto *menu = qobject_cast<const QMenu *>(&widget))
        texts << menu->title();
    return texts;
}

// "Class objectName: text" for every German text in the window and its children, shown or
// not: a hidden page shows once its tab or step is chosen.
QStringList germanTexts(const QWidget &window)
{
    QList<const QWidget *> widgets { &window };
    for (const QWidget *child : window.findChildren<QWidget *>())
        widgets << child;
    QStringList found;
    for (const QWidget *widget : widgets) {
        for (const QString &text : textsOf(*widget)) {
            if (looksGerman(text)) {
                found << QStringLiteral("%1 %2: %3")
                             .arg(QLatin1String(widget->metaObject()->className()),
                                 widget->objectName(), text);
            }
        }
    }
    found.removeDuplicates();
    return found;
}

} // namespace

// An English user meets no German: not on the race screen, its menus and information line,
// nor in any window the program opens from it.
class TestEnglishInterface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void raceScreenShowsNoGerman();
    void windowsShowNoGerman_data();
    void windowsShowNoGerman();
    void tournamentShowsNoGerman();

private:
    // Runs the step in the open modal window: "tab:N" chooses a tab, "row:N" the row of the
    // lists shown, any other step clicks the button of that text and so opens a window.
    static void perform(QWidget *modal, const QString &step);
    // Answers the modal window that opens next: the steps lead on to further windows, and
    // the last window is checked and photographed as `name`.
    CModalDriver::Answer walk(const QStringList &steps, const QString &name);
    void inspect(QWidget &window, const QString &name);
    // Inspects the heat change dialog as `name` and leaves it with the button of that text.
    CModalDriver::Answer heatChange(const QString &name, const QString &button);
    void trigger(const char *action);

    std::unique_ptr<EnglishTexts> english;
    std::unique_ptr<ControllerFixture> fixture;
    std::unique_ptr<CScriptedCameras> cameras;
    std::unique_ptr<CTempovikMain> controller;
    std::unique_ptr<SimulatorHand> hand;
    CModalDriver user;
};

void TestEnglishInterface::initTestCase()
{
    english = std::make_unique<EnglishTexts>();
    QVERIFY(english->isLoaded());
    // Without a parallel port the program starts in simulator mode and says so.
    fixture = std::make_unique<ControllerFixture>(CFakeParallelPort::Port::Missing);
    // With QR codes on, the race screen and the dialogs offer the code reader.
    cameras = std::make_unique<CScriptedCameras>();
    cameras->addCamera(QStringLiteral("Webcam"));
    CProgramSettings settings;
    settings.load();
    settings.setQrCodeHandlingEnabled(true);
    settings.setQrCodeHandlingCamera(QStringLiteral("Webcam"));
    settings.save();
    QVERIFY(DatabaseSeed::addDriversAndCars({ "Anna", "Ben" }, { "Alpha", "Capri" }));
    controller = fixture->start();
    QSignalSpy firstPass(controller.get(), &CTempovikMain::firstLoopPassDone);
    QVERIFY(waitForSignals(firstPass));
    hand = std::make_unique<SimulatorHand>(
        *controller->getMainWindow()->getPortSimulator(), *controller->getRaceLogic());
}

void TestEnglishInterface::cleanupTestCase()
{
    hand.reset();
    controller.reset();
    cameras.reset();
    fixture.reset();
    english.reset();
}

void TestEnglishInterface::windowsShowNoGerman_data()
{
    QTest::addColumn<QString>("action");
    // The steps from the window the action opens to the window checked.
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("settings") << "settings" << QStringList();
    QTest::newRow("data") << "dataManagement" << QStringList();
    QTest::newRow("raceway wizard") << "dataManagement" << QStringList { "tab:0", "New" };
    QTest::newRow("car editor") << "dataManagement" << QStringList { "tab:1", "New" };
    QTest::newRow("car editor configuration")
        << "dataManagement" << QStringList { "tab:1", "New", "Configure editor" };
    QTest::newRow("driver editor") << "dataManagement" << QStringList { "tab:2", "New" };
    QTest::newRow("car QR code") << "dataManagement" << QStringList { "tab:1", "row:0", "QR code" };
    QTest::newRow("driver QR code list")
        << "dataManagement" << QStringList { "tab:2", "row:0", "QR code list" };
    QTest::newRow("deletion question")
        << "dataManagement" << QStringList { "tab:2", "row:0", "Delete" };
    QTest::newRow("race settings") << "raceSettings" << QStringList();
    QTest::newRow("participants") << "participants" << QStringList();
    QTest::newRow("participants, new driver")
        << "participants" << QStringList { "create new driver" };
    QTest::newRow("tournament") << "createTournament" << QStringList();
    QTest::newRow("tournament race settings")
        << "createTournament" << QStringList { "Race settings" };
    QTest::newRow("tournament results") << "tournamentResults" << QStringList();
    QTest::newRow("heats") << "heats" << QStringList();
    QTest::newRow("championships") << "championships" << QStringList();
    QTest::newRow("championship editor")
        << "championships" << QStringList { "Create new championship" };
    QTest::newRow("tournament without participants") << "startStopTournament" << QStringList();
    // After the race the screen test drove.
    QTest::newRow("fastest laps") << "fastestLaps" << QStringList();
    QTest::newRow("race summary") << "raceSummary" << QStringList();
    QTest::newRow("about") << "about" << QStringList();
}

void TestEnglishInterface::windowsShowNoGerman()
{
    QFETCH(QString, action);
    QFETCH(QStringList, steps);

    user.answer(walk(steps, QString::fromLatin1(QTest::currentDataTag())));
    // The check reaches windows that wait for a finished race or tournament too.
    trigger(action.toLatin1().constData());
    QTRY_COMPARE(user.pendingAnswers(), 0);
    QVERIFY2(user.unexpected().isEmpty(), qPrintable(user.unexpected().join(", ")));
}

// Anna and Ben, one lap a heat: the heat change dialog before the first heat and between the
// heats, the race screen during a heat, and the results and heats of a raced tournament.
void TestEnglishInterface::tournamentShowsNoGerman()
{
    enterAnnaAndBen(*controller->getTournamentManager());

    user.answer(heatChange(QStringLiteral("heat change before the first heat"), "Continue"));
    trigger("startStopTournament");
    QTRY_COMPARE(user.pendingAnswers(), 0);
    inspect(*controller->getMainWindow(), QStringLiteral("race screen during a heat"));
    user.answer(heatChange(QStringLiteral("heat change between heats"), "Cancel"));
    for (const qint64 pressedAt : { 201000, 205000 })
        hand->lap(1, pressedAt);
    QTRY_COMPARE(user.pendingAnswers(), 0);

    for (const char *action : { "tournamentResults", "heats" }) {
        user.answer(walk({}, QStringLiteral("%1 of a raced tournament").arg(action)));
        trigger(action);
        QTRY_COMPARE(user.pendingAnswers(), 0);
    }
    QVERIFY2(user.unexpected().isEmpty(), qPrintable(user.unexpected().join(", ")));
}

void TestEnglishInterface::raceScreenShowsNoGerman()
{
    CTempovikMainDialog *window = controller->getMainWindow();
    // The note of a database that takes nothing stays on the information line.
    user.answer(walk({}, QStringLiteral("database fault")));
    window->showDatabaseFault(QStringLiteral("tempovik.db"));
    QTRY_COMPARE(user.pendingAnswers(), 0);
    user.answer(walk({}, QStringLiteral("quit question")));
    QTest::keyClick(window, Qt::Key_Escape);
    QCOMPARE(user.pendingAnswers(), 0);

    user.answer(walk({}, QStringLiteral("QR code reader")));
    QVERIFY(QMetaObject::invokeMethod(window, "qrCodeShortcutTrack1"));
    QCOMPARE(user.pendingAnswers(), 0);

    // Before the first race the line also tells how to begin one.
    window->resize(1280, 720);
    inspect(*window, QStringLiteral("race screen"));
    CTempovikPortSimulator *simulator = window->getPortSimulator();
    simulator->show();
    inspect(*simulator, QStringLiteral("simulator"));
    simulator->hide();

    // A race of two laps on lane 1, paused once, leaves its summary and its result.
    window->quickRaceTrigger();
    for (const qint64 pressedAt : { 101000, 105000, 109100 })
        hand->lap(1, pressedAt);
    inspect(*window, QStringLiteral("race screen during a race"));
    trigger("pauseRace");
    inspect(*window, QStringLiteral("race screen paused"));
    emit window->raceStop();
    inspect(*window, QStringLiteral("race screen after a race"));
    QVERIFY(user.unexpected().isEmpty());
}

void TestEnglishInterface::perform(QWidget *modal, const QString &step)
{
    const QString number = step.section(QLatin1Char(':'), 1);
    if (step.startsWith(QLatin1String("tab:"))) {
        modal->findChild<QTabWidget *>()->setCurrentIndex(number.toInt());
    } else if (step.startsWith(QLatin1String("row:"))) {
        for (QAbstractItemView *view : modal->findChildren<QAbstractItemView *>()) {
            if (view->isVisible() && !qobject_cast<QHeaderView *>(view))
                view->setCurrentIndex(view->model()->index(number.toInt(), 0));
        }
    } else {
        QVERIFY2(CModalDriver::click(modal, step), qPrintable(step));
    }
}

CModalDriver::Answer TestEnglishInterface::walk(const QStringList &steps, const QString &name)
{
    return [this, steps, name](QWidget *modal) {
        int step = 0;
        while (step < steps.size() && steps.at(step).contains(QLatin1Char(':')))
            perform(modal, steps.at(step++));
        if (step == steps.size()) {
            inspect(*modal, name);
        } else {
            // Only a click opens the next window.
            user.answer(walk(steps.mid(step + 1), name));
            perform(modal, steps.at(step));
        }
        CModalDriver::closeAsEscape(modal);
    };
}

CModalDriver::Answer TestEnglishInterface::heatChange(const QString &name, const QString &button)
{
    return [this, name, button](QWidget *dialog) {
        inspect(*dialog, name);
        if (!CModalDriver::click(dialog, button))
            CModalDriver::closeAsEscape(dialog);
    };
}

void TestEnglishInterface::trigger(const char *action)
{
    QAction *command = controller->getMainWindow()->findChild<QAction *>(QLatin1String(action));
    QVERIFY2(command, action);
    command->setEnabled(true);
    command->trigger();
}

void TestEnglishInterface::inspect(QWidget &window, const QString &name)
{
    static const QRegularExpression notInFileNames(QStringLiteral("[^A-Za-z0-9]+"));
    QString fileName = QStringLiteral("english ") + name;
    QVERIFY(saveScreenshot(window, fileName.replace(notInFileNames, QStringLiteral("_"))));
    const QStringList german = germanTexts(window);
    QVERIFY2(german.isEmpty(), qPrintable(german.join(QLatin1Char('\n'))));
}

TEMPOVIK_TEST(TestEnglishInterface)
#include "tst_englishinterface.moc"
