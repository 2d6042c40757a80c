/*
 * Tests the QR payload text, a case-sensitive car or driver prefix followed by a name, and the
 * generator that lays out sheets of QR codes and prints them to PDF. The helpers read the
 * generated QTextDocument back: its table, the image in each cell, and a rendering of the first
 * code. That rendering is decoded and parsed again, which checks the whole path from a stored car
 * or driver to the printed code and back to the same record. Each generator test gets a fresh
 * CTestScope, whose folder takes every written file. One test prints onto a size-limited medium to
 * show that a partly written sheet never replaces an older one.
 */
#include "CCarList.h"
#include "CDriverList.h"
#include "CFileSizeLimit.h"
#include "CQrCodeGenerator.h"
#include "CTestScope.h"
#include "DataDialogHarness.h"
#include "QrDecoding.h"
#include "QrPayload.h"
#include "QrSheets.h"
#include "TestRegistry.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QtTest>

#include <memory>

// Lets QrPayload::Kind be used as a QTest data column and in QFETCH.
Q_DECLARE_METATYPE(QrPayload::Kind)

namespace {

// Passes the generator's document on to the sheetTable overload that takes the document.
QTextTable *sheetTable(const CQrCodeGenerator &generator)
{
    return sheetTable(generator.sheet());
}

// The image of a cell; a format without a name when the cell holds none.
QTextImageFormat cellImage(QTextTable *table, int row, int column)
{
    // Only the first block of the cell is searched, and the first image fragment found there is
    // returned.
    const QTextBlock block = table->cellAt(row, column).firstCursorPosition().block();
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const QTextCharFormat format = fragment.fragment().charFormat();
        if (format.isImageFormat())
            return format.toImageFormat();
    }
    return QTextImageFormat();
}

CCar carNamed(const QString &name, const QString &maker = QString(), const QString &type = QString())
{
    CCar car;
    car.setName(name);
    car.setOriginalManufacturer(maker);
    car.setOriginalType(type);
    return car;
}

CDriver driverNamed(const QString &name)
{
    CDriver driver;
    driver.setName(name);
    return driver;
}

QByteArray sheetBytes(const QString &fileName)
{
    QFile file(fileName);
    // Gives an empty array when the file cannot be opened, so byte comparisons fail instead of
    // reading from a closed file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first image cell of the sheet as printed, drawn four times larger than the document.
QImage renderedFirstCode(const CQrCodeGenerator &generator)
{
    const QTextDocument *document = generator.sheet();
    // Both the painter and the crop rectangle are scaled by the same zoom, so a block at (x, y)
    // with size (w, h) is cut out as pixels (4x, 4y, 4w, 4h).
    const qreal zoom = 4;
    QImage page((document->size() * zoom).toSize(), QImage::Format_RGB32);
    // The page is filled white first, because a new QImage holds undefined pixels and only the
    // drawn parts of the document get painted over.
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.scale(zoom, zoom);
    // A default PaintContext has no clip, so the whole document is drawn.
    document->documentLayout()->draw(&painter, QAbstractTextDocumentLayout::PaintContext());
    painter.end();

    QTextTable *table = sheetTable(generator);
    const QTextBlock imageBlock = table->cellAt(0, 0).firstCursorPosition().block();
    const QRectF cell = document->documentLayout()->blockBoundingRect(imageBlock);
    const QRect pixels(
        (cell.topLeft() * zoom).toPoint(), (cell.size() * zoom).toSize());
    return page.copy(pixels);
}

} // namespace

class TestQrPayload : public QObject
{
    Q_OBJECT

private slots:
    void parsesByCaseSensitivePrefix_data();
    void parsesByCaseSensitivePrefix();
    void payloadsOfCarAndDriverParseBack();
};

void TestQrPayload::parsesByCaseSensitivePrefix_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QrPayload::Kind>("kind");
    QTest::addColumn<QString>("name");

    // These rows show that the prefix is case-sensitive, that a prefix without a name gives None,
    // and that only the first prefix is stripped, so the trailing space is kept.
    QTest::newRow("empty") << "" << QrPayload::Kind::None << "";
    QTest::newRow("car") << "<car>X" << QrPayload::Kind::Car << "X";
    QTest::newRow("driver") << "<drv>X" << QrPayload::Kind::Driver << "X";
    QTest::newRow("upper-case prefix") << "<CAR>X" << QrPayload::Kind::None << "";
    QTest::newRow("no prefix") << "x" << QrPayload::Kind::None << "";
    QTest::newRow("prefix without name") << "<car>" << QrPayload::Kind::None << "";
    QTest::newRow("name keeps a second prefix") << "<drv><car>Y " << QrPayload::Kind::Driver
                                                << "<car>Y ";
}

void TestQrPayload::parsesByCaseSensitivePrefix()
{
    QFETCH(QString, text);
    QFETCH(QrPayload::Kind, kind);
    QFETCH(QString, name);

    const QrPayload payload = parseQrPayload(text);
    QCOMPARE(payload.kind, kind);
    QCOMPARE(payload.name, name);
}

void TestQrPayload::payloadsOfCarAndDriverParseBack()
{
    QCOMPARE(carQrPayload(carNamed("Speedster")), QString("<car>Speedster"));
    QCOMPARE(driverQrPayload(driverNamed("Speedster")), QString("<drv>Speedster"));
    // Building a payload and parsing it again must give back the same kind.
    QCOMPARE(parseQrPayload(carQrPayload(carNamed("Speedster"))).kind, QrPayload::Kind::Car);
    QCOMPARE(parseQrPayload(driverQrPayload(driverNamed("Speedster"))).kind,
        QrPayload::Kind::Driver);
}

TEMPOVIK_TEST(TestQrPayload)

class TestQrCodeGenerator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void laysOutTwoCodesPerRow_data();
    void laysOutTwoCodesPerRow();
    void captionsPrintUserTextLiterally();
    void nextSheetStartsEmpty();
    void writesPdf();
    void reportsTargetsItCannotWrite_data();
    void reportsTargetsItCannotWrite();
    void sheetNotTakenWholeWarnsAndKeepsTheOlderSheet_data();
    void sheetNotTakenWholeWarnsAndKeepsTheOlderSheet();
    void printedCarCodeReadsBackAsTheStoredCar();
    void printedDriverCodeReadsBackAsTheStoredDriver();

private:
    std::unique_ptr<CTestScope> scope;
};

void TestQrCodeGenerator::init()
{
    // A new scope for each test, so files written by one test are never seen by another.
    scope = std::make_unique<CTestScope>();
}

void TestQrCodeGenerator::cleanup()
{
    scope.reset();
}

void TestQrCodeGenerator::laysOutTwoCodesPerRow_data()
{
    QTest::addColumn<int>("codes");
    QTest::addColumn<int>("rows");

    // The number of rows is codes / 2 rounded up, with at least one: 0 gives 1, 3 gives 2 and 4
    // gives 2.
    QTest::newRow("none: one empty row") << 0 << 1;
    QTest::newRow("three: second row half used") << 3 << 2;
    QTest::newRow("four: two full rows") << 4 << 2;
}

void TestQrCodeGenerator::laysOutTwoCodesPerRow()
{
    QFETCH(int, codes);
    QFETCH(int, rows);

    QList<CDriver> drivers;
    for (int i = 0; i < codes; ++i)
        drivers << driverNamed(QStringLiteral("Driver %1").arg(i + 1));
    CQrCodeGenerator generator;
    QVERIFY(generator.generateDriverCodes(scope->filePath("drivers.pdf"), drivers));

    QTextTable *table = sheetTable(generator);
    QVERIFY(table);
    QCOMPARE(table->rows(), rows);
    QCOMPARE(table->columns(), 4);
    QStringList imageNames;
    // Each code takes two of the four columns, its image in the even column and its caption in the
    // next one. For example, cell 5 is row 1, column 1, code 2, so it holds the caption "Driver 3"
    // when at least three codes exist.
    for (int cell = 0; cell < rows * 4; ++cell) {
        const int row = cell / 4;
        const int column = cell % 4;
        const int code = cell / 2;
        const bool used = code < codes;
        const QTextImageFormat image = cellImage(table, row, column);
        if (used && column % 2 == 0) {
            QVERIFY2(!image.name().isEmpty(), qPrintable(QStringLiteral("cell %1").arg(cell)));
            QCOMPARE(image.width(), 60.0);
            QCOMPARE(image.height(), 60.0);
            // The image name has to resolve to an image resource stored in the sheet document
            // itself.
            QVERIFY(!generator.sheet()->resource(QTextDocument::ImageResource, image.name()).isNull());
            imageNames << image.name();
        } else {
            QVERIFY(image.name().isEmpty());
            QCOMPARE(cellText(table, row, column),
                used ? QStringLiteral("Driver %1").arg(code + 1) : QString());
        }
    }
    // Every code gets its own image name, so no two drivers share one picture.
    QCOMPARE(QSet<QString>(imageNames.begin(), imageNames.end()).size(), codes);
}

void TestQrCodeGenerator::captionsPrintUserTextLiterally()
{
    CQrCodeGenerator generator;
    QVERIFY(generator.generateCarCodes(scope->filePath("cars.pdf"),
        { carNamed("A&B <i>", "M<b>", "T&amp;"), carNamed("Plain", "Porsche", "917") }));
    QTextTable *table = sheetTable(generator);
    // A car caption is its name, a line separator, then maker and type joined by a non-breaking
    // space and another line separator. The markup characters come out literally, so they are not
    // read as HTML.
    const QString lineBreak(QChar::LineSeparator);
    QCOMPARE(cellText(table, 0, 1), "A&B <i>" + lineBreak + "M<b>" + QChar::Nbsp + "T&amp;" + lineBreak);
    QCOMPARE(cellText(table, 0, 3), "Plain" + lineBreak + "Porsche" + QChar::Nbsp + "917" + lineBreak);

    QVERIFY(generator.generateDriverCodes(scope->filePath("drivers.pdf"), { driverNamed("<b>Eve</b>") }));
    // A driver caption holds only the name, and its markup is printed literally as well.
    QCOMPARE(cellText(sheetTable(generator), 0, 1), QString("<b>Eve</b>"));
}

void TestQrCodeGenerator::nextSheetStartsEmpty()
{
    CQrCodeGenerator generator;
    QVERIFY(generator.generateCarCodes(scope->filePath("cars.pdf"),
        { carNamed("One"), carNamed("Two"), carNamed("Three") }));
    QVERIFY(generator.generateDriverCodes(scope->filePath("drivers.pdf"), { driverNamed("Solo") }));
    QTextTable *table = sheetTable(generator);
    // The second generation replaces the first sheet completely, leaving one row and no trace of
    // the cars.
    QCOMPARE(table->rows(), 1);
    QCOMPARE(cellText(table, 0, 1), QString("Solo"));
    QVERIFY(!generator.sheet()->toPlainText().contains("One"));
}

void TestQrCodeGenerator::writesPdf()
{
    CQrCodeGenerator generator;
    const QString path = scope->filePath("cars.pdf");
    QVERIFY(generator.generateCarCodes(path, { carNamed("Alpha", "Ferrari", "312") }));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Every PDF file begins with these four bytes.
    QVERIFY(file.read(4) == "%PDF");
}

void TestQrCodeGenerator::reportsTargetsItCannotWrite_data()
{
    QTest::addColumn<QString>("target");

    // An empty name, an existing folder and a path inside a folder that does not exist.
    QTest::newRow("no file name") << "";
    QTest::newRow("a folder") << ".";
    QTest::newRow("missing folder") << "missing/cars.pdf";
}

void TestQrCodeGenerator::reportsTargetsItCannotWrite()
{
    QFETCH(QString, target);

    CQrCodeGenerator generator;
    // An empty target stays empty instead of being joined to the scope folder.
    const QString path = target.isEmpty() ? target : scope->filePath(target);
    QVERIFY(!generator.generateCarCodes(path, { carNamed("Alpha") }));
    QVERIFY(!generator.generateDriverCodes(path, { driverNamed("Eve") }));
    // The sheet is still built, so a second try with another name needs no rebuild.
    QCOMPARE(cellText(sheetTable(generator), 0, 1), QString("Eve"));
}

void TestQrCodeGenerator::sheetNotTakenWholeWarnsAndKeepsTheOlderSheet_data()
{
    // Each row sets how much of the whole sheet the limited medium accepts, with bytesTaken
    // working that out from the sheet's bytes.
    QTest::addColumn<MediumRoom>("room");

    QTest::newRow("all but its last byte") << MediumRoom::AllButTheLastByte;
    QTest::newRow("all but its end marker") << MediumRoom::AllButTheLastLine;
    QTest::newRow("half of it") << MediumRoom::Half;
    QTest::newRow("none of it") << MediumRoom::None;
}

// The sheet of all drivers printed again under the name of an older sheet, onto a medium that
// takes only part of it: the user is told, and the older sheet stays as it was, with no part of
// the new one beside it. Once the medium has room, the sheet is written whole.
void TestQrCodeGenerator::sheetNotTakenWholeWarnsAndKeepsTheOlderSheet()
{
    QFETCH(MediumRoom, room);

    {
        // A positive return from addDriver means the driver was stored; the list object is dropped
        // again before the harness is built.
        CDriverList drivers;
        for (const char *name : { "Anna", "Jürgen Müller", "Zoe" })
            QVERIFY(drivers.addDriver(driverNamed(name)) > 0);
    }
    CDataDialogHarness harness;
    harness.build();
    const QString control = QStringLiteral("&QR Code Liste");
    const QString whole = scope->filePath("whole.pdf");
    // This first print uses another file name and has no limit, and it must raise no message. It
    // gives the bytes of the whole sheet that later prints are measured against.
    QVERIFY(harness.pressWithFile(CDataDialogHarness::Drivers, control, whole).titles.isEmpty());
    const QByteArray wholeSheet = sheetBytes(whole);
    QVERIFY(wholeSheet.endsWith("\n%%EOF\n"));
    const QString fileName = scope->filePath("drivers.pdf");
    // The older sheet holds only Zoe, so its bytes differ from a full reprint.
    QVERIFY(CQrCodeGenerator().generateDriverCodes(fileName, { driverNamed("Zoe") }));
    const QByteArray older = sheetBytes(fileName);
    // Hidden files are listed as well, so any partial or temporary file left in the folder would
    // change the list.
    const QStringList files = QDir(scope->path()).entryList(QDir::Files | QDir::Hidden);

    // QTest fails if this warning is never emitted, so the failed write has to be logged as well
    // as shown to the user.
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression("^CQrCodeGenerator::writePdf: the sheet for .*/drivers\\.pdf was not "
                           "printed whole$"));
    CDataDialogHarness::Outcome outcome;
    {
        // The limit applies only inside this block; the retry further down runs with the medium's
        // full room again.
        const CFileSizeLimit medium(bytesTaken(wholeSheet, room));
        outcome = harness.pressWithFile(CDataDialogHarness::Drivers, control, fileName);
    }
    QCOMPARE(outcome.titles, QStringList("Datei nicht geschrieben"));
    // The medium of the temporary folder, where the sheet is printed first, is as full.
    QCOMPARE(outcome.texts,
        QStringList(QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: der Ordner für "
                                   "temporäre Dateien %2 nahm die Daten nicht auf.")
                        .arg(QDir::toNativeSeparators(fileName),
                            QDir::toNativeSeparators(QDir::tempPath()))));
    // The older file stays byte for byte as it was.
    QCOMPARE(sheetBytes(fileName), older);
    QCOMPARE(QDir(scope->path()).entryList(QDir::Files | QDir::Hidden), files);

    outcome = harness.pressWithFile(CDataDialogHarness::Drivers, control, fileName);
    QVERIFY(outcome.titles.isEmpty());
    const QByteArray sheet = sheetBytes(fileName);
    QVERIFY(sheet.startsWith("%PDF-"));
    QVERIFY(sheet.endsWith("\n%%EOF\n"));
    // With room again, the reprint of the same drivers is exactly as large as the reference sheet.
    QCOMPARE(sheet.size(), wholeSheet.size());
}

void TestQrCodeGenerator::printedCarCodeReadsBackAsTheStoredCar()
{
    CCarList cars;
    // Beta is stored first, so the lookup has to find Alpha by its name, not just take the first
    // row.
    cars.addCar(carNamed("Beta", "Lancia", "037"));
    const qint32 id = cars.addCar(carNamed("Alpha", "Ferrari", "312"));
    QVERIFY(id > 0);
    const CCar stored = cars.getCar(id);

    CQrCodeGenerator generator;
    QVERIFY(generator.generateCarCodes(scope->filePath("cars.pdf"), { stored }));
    // The printed code is rendered, decoded from its pixels and parsed back into a payload.
    const QrPayload payload = parseQrPayload(decodeQrCode(renderedFirstCode(generator)));

    QCOMPARE(payload.kind, QrPayload::Kind::Car);
    // The parsed name locates a row, and the id on that row proves it is the same stored car.
    const int row = cars.getCarNameIndex(payload.name);
    QVERIFY(row >= 0);
    QCOMPARE(cars.getCarByRow(row).getId(), id);
}

void TestQrCodeGenerator::printedDriverCodeReadsBackAsTheStoredDriver()
{
    CDriverList drivers;
    drivers.addDriver(driverNamed("Zoe"));
    // The name has non-ASCII letters, so the round trip also checks that umlauts survive encoding
    // and decoding.
    const int id = drivers.addDriver(driverNamed("Jürgen Müller"));
    QVERIFY(id > 0);
    const CDriver stored = drivers.getDriverById(id);

    CQrCodeGenerator generator;
    QVERIFY(generator.generateDriverCodes(scope->filePath("drivers.pdf"), { stored }));
    const QrPayload payload = parseQrPayload(decodeQrCode(renderedFirstCode(generator)));

    QCOMPARE(payload.kind, QrPayload::Kind::Driver);
    const int row = drivers.getDriverNameIndex(payload.name);
    QVERIFY(row >= 0);
    QCOMPARE(drivers.getDriver(row).getId(), id);
}

TEMPOVIK_TEST(TestQrCodeGenerator)
#include "tst_qrcodes.moc"
