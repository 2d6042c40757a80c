#include "CCsvWriter.h"
#include "CTestScope.h"
#include "CsvRecords.h"
#include "SheetRecords.h"
#include "TestRegistry.h"

#include <QBuffer>
#include <QFile>
#include <QTextCodec>
#include <QtTest>

#include <memory>

using Records = QVector<QStringList>;

namespace {

// Every record the reader gives, and how many bytes it counted for them.
Records readRecords(QIODevice &device, qint64 *bytesRead = nullptr,
    CsvRecords::Encoding encoding = CsvRecords::Encoding::Windows1252)
{
    CsvRecordReader reader(device, encoding);
    Records records;
    while (const auto record = reader.next())
        records << *record;
    if (bytesRead)
        *bytesRead = reader.bytesRead();
    return records;
}

Records readRecords(const QByteArray &bytes, qint64 *bytesRead = nullptr,
    CsvRecords::Encoding encoding = CsvRecords::Encoding::Windows1252)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readRecords(buffer, bytesRead, encoding);
}

// Given names and surnames of many languages, as written.
const QVector<QPair<QString, QString>> namesOfManyLanguages { { "Jürgen", "Müller" },
    { "Käthe", "Weiß" }, { "Élodie", "Bérubé" }, { "René", "Noël" }, { "José", "Peña" },
    { "Íñigo", "Muñoz" }, { "João", "Conceição" }, { "Niccolò", "Città" }, { "Núria", "Ferrà" },
    { "Anaïs", "Geërts" }, { "Søren", "Ærø" }, { "Bjørn", "Dæhlie" }, { "Åsa", "Öberg" },
    { "Kimi", "Räikkönen" }, { "Guðrún", "Þórsdóttir" }, { "Tõnu", "Õunapuu" },
    { "Győző", "Lőrincz" }, { "Łukasz", "Wałęsa" }, { "Jan", "Tesař" }, { "Tomáš", "Dvořák" },
    { "Ľubomír", "Ďuriš" }, { "Žiga", "Čebašek" }, { "Đurđica", "Šimić" }, { "Ioana", "Mureș" },
    { "Mihaela", "Bălan" }, { "Ștefan", "Țiriac" }, { "Şahin", "Yıldırım" }, { "İlker", "Öztürk" },
    { "Elvin", "Məmmədov" }, { "Dalia", "Grybauskaitė" }, { "Inga", "Petrauskienė" },
    { "Kārlis", "Bērziņš" }, { "Ġorġ", "Ħaġġar" }, { "Siân", "Llŷr" }, { "Seán", "Ó Súilleabháin" },
    { "Dritëro", "Çela" }, { "Ĵozefo", "Ĉu" }, { "Iñaki", "Etxeberría" }, { "Lǚ", "Xiǎomíng" },
    { "Nguyễn", "Thị Hằng" }, { "Kɔfi", "Mɛnsah" }, { "Ɗanladi", "Ƙarƙashi" },
    { "Adéwálé", "Ọlọ́run" }, { "Kaʻiulani", "Kahōʻāno" }, { "Дмитрий", "Иванов" },
    { "Ђорђе", "Јовановић" }, { "Ελένη", "Παπαδοπούλου" }, { "שלום", "כהן" }, { "محمد", "علي" },
    { "佐藤", "太郎" }, { "Paul", "André" }, { "Marco", "Cantù" }, { "Lucas", "Noë" },
    { "Lars", "Malmö" } };

// The letters of ASCII in capitals and every other character as it is, as some tools write
// capitals.
QString inAsciiCapitals(const QString &text)
{
    QString capitals = text;
    for (QChar &character : capitals) {
        if (character >= QLatin1Char('a') && character <= QLatin1Char('z'))
            character = character.toUpper();
    }
    return capitals;
}

} // namespace

class TestCsvRecords : public QObject
{
    Q_OBJECT

private slots:
    void init() { scope = std::make_unique<CTestScope>(); }
    void cleanup() { scope.reset(); }

    void parsesFields_data();
    void parsesFields();
    void writerOutputReadsBackCellForCell();
    void readsIsoLatin1WithNulBytes();
    void readsWindows1252AndCountsItsBytes();
    void tellsTheEncodingOfAList_data();
    void tellsTheEncodingOfAList();
    void asksAboutAListThatReadsBothWays_data();
    void asksAboutAListThatReadsBothWays();
    void sheetsReadBackAsWritten_data();
    void sheetsReadBackAsWritten();
    void readsUtf8AndCountsItsBytes_data();
    void readsUtf8AndCountsItsBytes();

private:
    std::unique_ptr<CTestScope> scope;
};

// Lists of names of many languages as clubs write them, each read as written or asked about.
class TestListsOfNames : public QObject
{
    Q_OBJECT

private slots:
    void readAsWrittenOrAsked_data();
    void readAsWrittenOrAsked();
    void capitalsBesideSignsReadAsWrittenOrAsked_data();
    void capitalsBesideSignsReadAsWrittenOrAsked();
    void cleanupTestCase();

private:
    int capitalsBesideSignsAsked = 0;
};

void TestCsvRecords::parsesFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Records>("expected");

    QTest::newRow("empty text") << QString() << Records {};
    QTest::newRow("empty fields kept") << "a;;b;\n" << Records { { "a", "", "b", "" } };
    QTest::newRow("empty line is one empty field") << "head\n\nname\n"
                                                   << Records { { "head" }, { "" }, { "name" } };
    QTest::newRow("no line end at the end") << "a\nb" << Records { { "a" }, { "b" } };
    QTest::newRow("CRLF line ends") << "a;b\r\nc\r\n" << Records { { "a", "b" }, { "c" } };
    QTest::newRow("quoted separator") << "\"Ford;GT\";x\n" << Records { { "Ford;GT", "x" } };
    QTest::newRow("quoted line break spans lines") << "\"two\nlines\";x\nnext\n"
                                                   << Records { { "two\nlines", "x" }, { "next" } };
    QTest::newRow("doubled quotes inside a quoted field") << "\"say \"\"hi\"\";now\"\n"
                                                          << Records { { "say \"hi\";now" } };
    // As spreadsheet programs save a list: a cell with a quote, or every text cell, in quotes.
    QTest::newRow("quoted field without a separator") << "\"Bob\";1\n"
                                                      << Records { { "Bob", "1" } };
    QTest::newRow("quoted field with doubled quotes")
        << "\"Hans \"\"Hansi\"\" Meier\";\"BMW \"\"M1\"\"\"\n"
        << Records { { "Hans \"Hansi\" Meier", "BMW \"M1\"" } };
    QTest::newRow("quoted header") << "\"Fahrer Name\"\r\n\"Anna\"\r\n"
                                   << Records { { "Fahrer Name" }, { "Anna" } };
    QTest::newRow("quoted empty field") << "\"\";x\n" << Records { { "", "x" } };
    QTest::newRow("quoted text that begins with a quote") << "\"\"\"Gulf\";Porsche\"\n"
                                                          << Records { { "\"Gulf", "Porsche\"" } };
    QTest::newRow("time cell with quotes and tab") << "\"01:02:003\t\";x\n"
                                                   << Records { { "01:02:003\t", "x" } };
    // Older sheets wrote these unquoted: their quotes open no field, and stay text.
    QTest::newRow("quote closed before the field ends") << "\"Blitz\" Schulz;x\n"
                                                        << Records { { "\"Blitz\" Schulz", "x" } };
    QTest::newRow("unclosed quote from an old sheet") << "\"a;b\n" << Records { { "\"a", "b" } };

    // The reader reads the first 64 KiB at once, then line by line.
    const QString long1 = QString(70000, QLatin1Char('x'));
    QTest::newRow("quoted line break beyond the first read") << "head\n\"" + long1
            + "\nrest\";x\nnext\n" << Records { { "head" }, { long1 + "\nrest", "x" }, { "next" } };
    QTest::newRow("unclosed quote beyond the first read")
        << "head\n\"" + long1 + "\nrest;x\nnext"
        << Records { { "head" }, { "\"" + long1 }, { "rest", "x" }, { "next" } };
    QTest::newRow("CRLF at the end of the first read") << QString(65535, QLatin1Char('y'))
            + "\r\nz\r\n" << Records { { QString(65535, QLatin1Char('y')) }, { "z" } };
}

// The reader gives what parse gives, a record at a time.
void TestCsvRecords::parsesFields()
{
    QFETCH(QString, text);
    QFETCH(Records, expected);
    QCOMPARE(CsvRecords::parse(text), expected);
    qint64 bytesRead = 0;
    QCOMPARE(readRecords(text.toLatin1(), &bytesRead), expected);
    QCOMPARE(bytesRead, qint64(text.size()));
}

// The list import and a spreadsheet program alike read each cell back as it was set.
void TestCsvRecords::writerOutputReadsBackCellForCell()
{
    const QStringList cells { "Porsche; 917", "Jägermeister", "\"Bob\"", "line\nbreak",
        "\"Blitz\" Schulz", "Meier, Hans", "tab\t", "Hans \"Hansi\" Meier", "\"quoted;\" end",
        "\"01:02:003\t\"", "", "\"Gulf", "x", "Porsche\"", "\"", "\"\"", "\"\"\"", "\"\"x\"",
        "\"a\"b", "\"a\"\"", "end\"" };
    CCsvWriter writer;
    for (int column = 0; column < cells.size(); ++column)
        writer.setCell(column, 0, cells.at(column));
    writer.setCell(0, 1, QStringLiteral("second"));
    QVERIFY(writer.write(scope->filePath("sheet.csv")));

    QFile sheet(scope->filePath("sheet.csv"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    const Records records = readRecords(sheet);
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0), cells);
    QCOMPARE(records.at(1).first(), QStringLiteral("second"));
    // A spreadsheet program shows each cell as it is, splitting at its default separators.
    const std::optional<Records> shown = sheetCells(scope->filePath("sheet.csv"));
    QVERIFY(shown);
    QCOMPARE(shown->value(0), cells);
}

void TestCsvRecords::readsIsoLatin1WithNulBytes()
{
    const QByteArray bytes("Fahrer Name\nM\xfcller\n\0x\n", 22);
    QCOMPARE(readRecords(bytes),
        (Records {
            { "Fahrer Name" }, { QStringLiteral("Müller") }, { QString::fromLatin1("\0x", 2) } }));
}

// Its letters and signs at 0x80 to 0x9F are no control characters, and each takes one byte.
void TestCsvRecords::readsWindows1252AndCountsItsBytes()
{
    const QByteArray bytes("Fahrer Name\n\x8akoda Fan;\x80 5\n\x84\x8c"
                           "uvre\x93 \x96 \x9a\x9e\x9f\n");
    qint64 bytesRead = 0;
    QCOMPARE(readRecords(bytes, &bytesRead),
        (Records { { "Fahrer Name" }, { QStringLiteral("Škoda Fan"), QStringLiteral("€ 5") },
            { QStringLiteral("„Œuvre“ – šžŸ") } }));
    QCOMPARE(bytesRead, qint64(bytes.size()));
}

// Bytes that are UTF-8 throughout are read as UTF-8 where a line reads sensibly only so; a sheet
// in Windows-1252 or ISO 8859-1 never is, whatever pairs of a capital and a sign that also read
// as UTF-8 it holds. Bytes that would lose letters in either encoding are read in none, and the
// first line of each that shows it is named; no list is asked about.
void TestCsvRecords::tellsTheEncodingOfAList_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // "UTF-8", "Windows-1252", or empty for bytes read in neither.
    QTest::addColumn<QString>("encoding");
    // For bytes read in neither, the first line in UTF-8 where they mix the two.
    QTest::addColumn<int>("utf8Line");
    QTest::addColumn<int>("unreadableLine");

    const QString utf8 = QStringLiteral("UTF-8");
    const QString windows1252 = QStringLiteral("Windows-1252");
    QTest::newRow("empty") << QByteArray() << utf8 << 0 << 0;
    QTest::newRow("ASCII alone") << QByteArray("Fahrer Name\nAnna\n") << utf8 << 0 << 0;
    QTest::newRow("UTF-8") << QByteArray("Fahrer Name\nGr\xc3\xa4\x66in\n\xc5\xa0koda\n") << utf8
                           << 0 << 0;
    QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xef\xbb\xbf"
                                                                "Fahrer Name\n")
                                                  << utf8 << 0 << 0;
    QTest::newRow("four bytes a character") << QByteArray("\xf0\x9f\x8f\x81\n") << utf8 << 0 << 0;
    QTest::newRow("a character across the first mebibyte") << QByteArray(1024 * 1024 - 1, 'x')
            + "\xc3\xa4\n" << utf8 << 0 << 0;
    QTest::newRow("UTF-8, Cyrillic")
        << QByteArray("Fahrer Name\n\xd0\x94\xd0\xb8\xd0\xbc\xd0\xb0\n") << utf8 << 0 << 0;
    QTest::newRow("UTF-8, Greek") << QByteArray(
        "Fahrer Name\n\xce\x95\xce\xbb\xce\xad\xce\xbd\xce\xb7\n")
                                  << utf8 << 0 << 0;
    QTest::newRow("UTF-8, CJK") << QByteArray("Fahrer Name\n\xe6\x9d\xb1\xe4\xba\xac\n") << utf8
                                << 0 << 0;
    QTest::newRow("UTF-8, emoji") << QByteArray("Fahrer Name\nAnna \xf0\x9f\x98\x80\n") << utf8 << 0
                                  << 0;
    QTest::newRow("UTF-8, Romanian")
        << QByteArray("Fahrer Name\n\xc8\x98tefan\n") << utf8 << 0 << 0;
    QTest::newRow("UTF-8, decomposed")
        << QByteArray("Fahrer Name\nMu\xcc\x88ller\n") << utf8 << 0 << 0;
    QTest::newRow("UTF-8, a typographic quote")
        << QByteArray("Fahrer Name\nAnna\xe2\x80\x99s\n") << utf8 << 0 << 0;
    QTest::newRow("ISO 8859-1") << QByteArray("Fahrer Name\nGr\xe4\x66in\n") << windows1252 << 0
                                << 0;
    QTest::newRow("Windows-1252 at 0x80 to 0x9F")
        << QByteArray("Fahrer Name\n\x8akoda Fan\n\x80 \x84\x93\x9f\n") << windows1252 << 0 << 0;
    // Lists of several languages in UTF-8, which Windows-1252 reads as letters and signs where
    // no one writes them: a capital after a small letter, a sign inside a word, "Ã" or "Â" before
    // a sign, a capital with a sign at the start of a word.
    const QStringList utf8Names { "Elvin Məmmədov", "Kɔfi Mɛnsah", "Kaʻiulani", "Marʼyana",
        QString::fromUtf8("\xde\x89\xde\xaa\xde\x99\xde\xa6\xde\x87\xde\xb0\xde\x89"), "Émile Zoé",
        "PEÑA JOSÉ", "GROßMANN", "Wałęsa", "Dvořák", "Škoda", "KOČKA", "Şahin", "Nguyễn",
        "Ελένη ή Μαρία", "שלום", "Tシャツ", "😀 Racer", "TEAM®", "Tomáš DVOřáK", "Mihaela BăLAN",
        "Elvin MəMMəDOV", "RENÉ´S PIT-CREW" };
    for (const QString &name : utf8Names) {
        QTest::addRow("UTF-8, %s", qPrintable(name)) << "Fahrer Name\n" + name.toUtf8() + '\n'
                                                     << utf8 << 0 << 0;
    }
    // Saved on Windows, with a capital or "ß" right before a sign, which as bytes is a character
    // of UTF-8 too (beside the umlaut, on a line UTF-8 cannot hold, or alone), and with such
    // pairs beside bytes UTF-8 cannot hold on one line („MALMÖ“).
    const QStringList windowsNames { "„Spaß“", "Team Weiß…", "CAFÉ’S Racing", "Strauß’ Team",
        "„MALMÖ“", "MÄKELÄ’S Garage", "Team KÖ\u00a0Racing", "«\u00a0Pépé\u00a0»", "„ZÁVODNÍ“",
        "KÖ’S Racing", "Team NICOLÒ’S", "Åsa Öberg", "Peña", "Šárka Œuvre", "Team MALMÖ“",
        "Team DÉ’S", "RENÉ´S PIT-CREW", "JOSÉ´S", "NOË´S", "NOË’S" };
    QTextCodec *codec = QTextCodec::codecForName("Windows-1252");
    for (const QString &name : windowsNames) {
        const QByteArray bytes = codec->fromUnicode(name);
        QTest::addRow("Windows-1252, %s", qPrintable(name)) << "Fahrer Name\r\n" + bytes + "\r\n"
                                                            << windows1252 << 0 << 0;
        QTest::addRow("Windows-1252, %s beside another umlaut", qPrintable(name))
            << "Fahrer Name\r\nJ\xfcrgen M\xfcller\r\n" + bytes + "\r\n"
            << windows1252 << 0 << 0;
    }
    // Read in UTF-8, a phonetic letter would follow capitals in a word with small ASCII letters
    // after it ("CAFɠracing"), which no tool that puts ASCII letters alone in capitals writes.
    QTest::newRow("Windows-1252, a capital and a no-break space before small letters")
        << codec->fromUnicode("Fahrer Name\r\nTeam CAFÉ\u00a0racing\r\n") << windows1252 << 0 << 0;
    // Names in capitals joined by a dash or ending in a sign, and lines that read sensibly both
    // ways, each beside a line UTF-8 cannot hold: Windows-1252 alone reads every line.
    const QStringList besideAnUmlaut { "JOSÉ–MARIA", "RENÉ—TEAM", "NESTLÉ© CUP", "TEAM CAFÉ²",
        "Demba KASSÉ–NDIAYE", "Mactar BALDÉ–KA", "KÄ’S Racing", "Team CAFÉ…", "Ü™",
        "KÄ´S RENNSTALL" };
    for (const QString &name : besideAnUmlaut) {
        QTest::addRow("Windows-1252, %s beside another umlaut", qPrintable(name))
            << "Fahrer Name\r\nJ\xfcrgen M\xfcller\r\n" + codec->fromUnicode(name) + "\r\n"
            << windows1252 << 0 << 0;
    }
    QTest::newRow("Windows-1252, a line that reads both ways before an umlaut")
        << QByteArray("Fahrer Name\r\nPA\xc5\xa0\x45K\r\nJ\xfcrgen M\xfcller\r\n") << windows1252
        << 0 << 0;
    QTest::newRow("Windows-1252, a sheet of cars beside a line that reads both ways")
        << QByteArray("Name;Hersteller\r\nK\xe4\x66\x65r;VW\r\nAudi;PA\xc5\xa0\x45K\r\n")
        << windows1252 << 0 << 0;
    // Club lists whose first line beyond ASCII reads both ways or in neither.
    QTest::newRow("Windows-1252, a French club list in capitals")
        << codec->fromUnicode("Fahrer Name\r\nPAUL ANDRÉ…\r\nFrançois L’Hôte\r\n") << windows1252
        << 0 << 0;
    QTest::newRow("Windows-1252, a Mexican club list")
        << codec->fromUnicode("Fahrer Name\r\nCANTÚ–FIERRO\r\nGUTIÉRREZ MATA’S Team\r\n")
        << windows1252 << 0 << 0;
    QTest::newRow("Windows-1252, a Senegalese club list") << codec->fromUnicode(
        "Fahrer Name\r\nDemba KASSÉ–NDIAYE\r\nMactar BALDÉ–KA\r\nAïssatou "
        "SÈNE\r\n") << windows1252 << 0 << 0;
    // Surnames put in capitals by a tool that changes ASCII letters alone, among them lines that
    // read sensibly both ways on their own.
    QTest::newRow("UTF-8, surnames in capitals of ASCII letters")
        << QString("Fahrer Name\nJan TESAř\nTomáš DVOřáK\nDalia GRYBAUSKAITė\nInga "
                   "PETRAUSKIENė\nIoana MUREș\nMihaela BăLAN\n")
               .toUtf8()
        << utf8 << 0 << 0;
    QTest::newRow("UTF-8, a surname in capitals of ASCII letters before one that reads both ways")
        << QString("Fahrer Name\nTomáš DVOřáK\nJan TESAř\n").toUtf8() << utf8 << 0 << 0;
    QTest::newRow("UTF-8, a surname in capitals of ASCII letters after one that reads both ways")
        << QString("Fahrer Name\nDalia GRYBAUSKAITė\nMihaela BăLAN\n").toUtf8() << utf8 << 0 << 0;
    // Read in Windows-1252 it would stand for no character.
    QTest::newRow("UTF-8 without a character of a name")
        << QByteArray("Fahrer Name\n\xdf\x90\n") << utf8 << 0 << 0;
    QTest::newRow("overlong") << QByteArray("\xc0\xaf\n") << windows1252 << 0 << 0;
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80\n") << windows1252 << 0 << 0;
    QTest::newRow("cut at the end") << QByteArray("Anna\n\xc3") << windows1252 << 0 << 0;
    QTest::newRow("ISO 8859-1 that begins as UTF-8")
        << QByteArray("\xc3\xa4\nM\xfcller\n") << QString() << 1 << 2;
    QTest::newRow("UTF-8 with a byte it cannot hold")
        << QByteArray("Fahrer Name\nGr\xc3\xa4\x66in\nM\xfcller\n\xc3\xa4\n") << QString() << 2
        << 3;
    QTest::newRow("UTF-8 with bytes it cannot hold on lines 2 and 4")
        << QByteArray("Fahrer Name\nM\xfcller\nGr\xc3\xa4\x66in\nJ\xfcrgen\n\xd0\x94\xd0\xb8\n")
        << QString() << 3 << 2;
    QTest::newRow("UTF-8 cut at its very end")
        << QByteArray("Fahrer Name\nGr\xc3\xa4\x66in\nAnna\xc3") << QString() << 2 << 3;
    // Its pair of a letter and a sign tells nothing of UTF-8.
    QTest::newRow("a byte UTF-8 cannot hold before its letter on one line")
        << QByteArray("Fahrer Name\nM\xfcller \xc3\xa4\n") << windows1252 << 0 << 0;
    QTest::newRow("a byte-order mark before Windows-1252") << QByteArray("\xef\xbb\xbf"
                                                                         "Fahrer Name\n\x8akoda\n")
                                                           << QString() << 1 << 2;
    QTest::newRow("a byte without a character")
        << QByteArray("Fahrer Name\nM\xfcller\nB\x81rbel\n\x9d\n") << QString() << 0 << 3;
    QTest::newRow("a pair without a character beside Windows-1252")
        << QByteArray("Fahrer Name\nM\xfcller\n\xdf\x90\n") << QString() << 3 << 2;
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80\n") << QString() << 0 << 1;
    // A line that reads sensibly only in UTF-8 beside one that reads so only in Windows-1252:
    // either reading changes one line into something no one writes.
    QTest::newRow("a line of each")
        << QByteArray("Fahrer Name\nGr\xc3\xa4\x66in\nK\xd6\x92S Racing\n") << QString() << 2 << 3;
    QTest::newRow("UTF-8 beside a byte without a character")
        << QByteArray("\xc3\xa4\n\n\x8d\n") << QString() << 1 << 3;
}

void TestCsvRecords::tellsTheEncodingOfAList()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QFETCH(int, utf8Line);
    QFETCH(int, unreadableLine);

    const CsvRecords::EncodingCheck check = CsvRecords::encodingOf(bytes);
    const QString named = !check.encoding               ? QString()
        : *check.encoding == CsvRecords::Encoding::Utf8 ? QStringLiteral("UTF-8")
                                                        : QStringLiteral("Windows-1252");
    QCOMPARE(named, encoding);
    QCOMPARE(check.utf8Line, utf8Line);
    QCOMPARE(check.unreadableLine, unreadableLine);
    QCOMPARE(check.twoReadingsLine, 0);
}

void TestCsvRecords::asksAboutAListThatReadsBothWays_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The line named, with its first field that differs in UTF-8 and in Windows-1252.
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("utf8");
    QTest::addColumn<QString>("windows1252");
    // Whether UTF-8 is offered beside Windows-1252: not where a line cannot be UTF-8 or reads
    // sensibly only in Windows-1252.
    QTest::addColumn<bool>("utf8Offered");

    // Each reads sensibly in both encodings, or in neither.
    QTest::newRow("a capital and an apostrophe, or a capital of Latin Extended-A")
        << QByteArray("Fahrer Name\nAnna\nK\xc4\x92S Racing\n") << 3 << "KĒS Racing"
        << "KÄ’S Racing" << true;
    QTest::newRow("a capital of Czech in capitals, or a capital and a no-break space")
        << QByteArray("Fahrer Name\nPA\xc5\xa0\x45K\n") << 2 << "PAŠEK"
        << "PAÅ\u00a0EK" << true;
    QTest::newRow("an ellipsis after a capital, or a Latin capital")
        << QByteArray("Fahrer Name\nTeam CAF\xc9\x85\n") << 2 << "Team CAFɅ"
        << "Team CAFÉ…" << true;
    QTest::newRow("a word of one letter with a sign, or a letter of Syriac")
        << QByteArray("Fahrer Name\n\xdc\x99\n") << 2 << "\u0719"
        << "Ü™" << true;
    QTest::newRow("neither: a control character, or a sign after \"Â\"")
        << QByteArray("Fahrer Name\n\xc2\x80\n") << 2 << "\u0080"
        << "Â€" << true;
    QTest::newRow("an acute accent for an apostrophe, or a capital of Esperanto")
        << QByteArray("Fahrer Name\nK\xc4\xb4S RENNSTALL\n") << 2 << "KĴS RENNSTALL"
        << "KÄ´S RENNSTALL" << true;
    QTest::newRow("a small letter after capitals of ASCII, or a capital and a trade mark")
        << QByteArray("Fahrer Name\nJan TESA\xc5\x99\n") << 2 << "Jan TESAř"
        << "Jan TESAÅ™" << true;
    // Names joined by a dash or ending in a sign, or a phonetic letter inside capitals.
    QTest::newRow("a dash joining two names, or a phonetic letter")
        << QByteArray("Fahrer Name\nJOS\xc9\x96MARIA\n") << 2 << "JOSɖMARIA"
        << "JOSÉ–MARIA" << true;
    QTest::newRow("a sign after a word, or a phonetic letter")
        << QByteArray("Fahrer Name\nNESTL\xc9\xa9 CUP\n") << 2 << "NESTLɩ CUP"
        << "NESTLÉ© CUP" << true;
    // The field of a sheet of cars that reads two ways, not its first.
    QTest::newRow("the field that differs, at the end of a line ended by CRLF")
        << QByteArray("Name;Hersteller\r\nAudi;K\xc4\x92S\r\n") << 2 << "KĒS"
        << "KÄ’S" << true;
    // Windows-1252 alone reads every line, but makes no sense of the line shown.
    QTest::newRow("a line only in Windows-1252 and one in neither")
        << QByteArray("Fahrer Name\nK\xd6\x92S Racing\n\xc2\x80\n") << 3 << "\u0080"
        << "Â€" << false;
    QTest::newRow("Windows-1252 before a line that reads in neither")
        << QByteArray("Fahrer Name\r\nJ\xfcrgen M\xfcller\r\n\xc2\x80\r\n") << 3 << "\u0080"
        << "Â€" << false;
}

// Bytes whose reading is in doubt are read in neither: the first line that shows it is named
// with its first field that differs, in each reading, for the user to choose among the encodings
// that read every line. The list is then read in the encoding chosen; a choice not offered is
// no choice.
void TestCsvRecords::asksAboutAListThatReadsBothWays()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, utf8);
    QFETCH(QString, windows1252);
    QFETCH(bool, utf8Offered);

    const CsvRecords::EncodingCheck check = CsvRecords::encodingOf(bytes);
    QVERIFY(!check.encoding);
    QCOMPARE(check.twoReadingsLine, line);
    QCOMPARE(check.twoReadings.utf8, utf8);
    QCOMPARE(check.twoReadings.windows1252, windows1252);
    QCOMPARE(check.utf8Offered, utf8Offered);
    QCOMPARE(check.utf8Line, 0);
    QCOMPARE(check.unreadableLine, 0);

    const CsvRecords::EncodingCheck inWindows1252
        = CsvRecords::encodingOf(bytes, CsvRecords::Encoding::Windows1252);
    QCOMPARE(inWindows1252.encoding, CsvRecords::Encoding::Windows1252);
    const CsvRecords::EncodingCheck inUtf8
        = CsvRecords::encodingOf(bytes, CsvRecords::Encoding::Utf8);
    QCOMPARE(inUtf8.encoding,
        utf8Offered ? std::make_optional(CsvRecords::Encoding::Utf8) : std::nullopt);
    QCOMPARE(inUtf8.twoReadingsLine, utf8Offered ? 0 : line);
}

void TestCsvRecords::sheetsReadBackAsWritten_data()
{
    QTest::addColumn<QChar>("letter");
    for (ushort letter = 0xc0; letter <= 0xff; ++letter)
        QTest::addRow("%s", qPrintable(QString(QChar(letter)))) << QChar(letter);
}

// Names of Windows-1252's letters and signs, each letter followed by as many signs as would make
// one character of UTF-8 of its bytes: whatever bytes the sheet takes, it reads back as written,
// alone and beside a name with an umlaut that is no UTF-8.
void TestCsvRecords::sheetsReadBackAsWritten()
{
    QFETCH(QChar, letter);
    QStringList signs;
    for (int byte = 0x80; byte <= 0xbf; ++byte) {
        if (!QByteArray("\x81\x8d\x8f\x90\x9d").contains(char(byte)))
            signs << QTextCodec::codecForName("Windows-1252")->toUnicode(QByteArray(1, char(byte)));
    }
    // The small letters from "à" to "ï" begin characters of three bytes, those from "ð" to "ô"
    // characters of four.
    const int signsJoined = letter >= QChar(0xf5) ? 1
        : letter >= QChar(0xf0)                   ? 3
        : letter >= QChar(0xe0)                   ? 2
                                                  : 1;
    QStringList names;
    for (const QString &sign : qAsConst(signs)) {
        names << letter + sign;
        if (signsJoined > 1)
            names << letter + sign.repeated(signsJoined);
    }
    for (const QString &name : qAsConst(names)) {
        for (const QString &before : { QString(), QStringLiteral("Jürgen Müller\n") }) {
            const QString text = "Fahrer Name\n" + before + name + '\n';
            const QByteArray bytes = CsvRecords::sheetBytes(text);
            const CsvRecords::EncodingCheck check = CsvRecords::encodingOf(bytes);
            QVERIFY2(check.encoding, qPrintable(name));
            QVERIFY2(readRecords(bytes, nullptr, *check.encoding) == CsvRecords::parse(text),
                qPrintable(before + name));
        }
    }
}

void TestCsvRecords::readsUtf8AndCountsItsBytes_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("without a byte-order mark") << QByteArray();
    QTest::newRow("with a byte-order mark") << QByteArray("\xef\xbb\xbf");
}

// The bytes counted are the file's, whatever a character takes, so that progress ends at the
// file's size; the byte-order mark is no text of the first cell.
void TestCsvRecords::readsUtf8AndCountsItsBytes()
{
    QFETCH(QByteArray, start);
    const QString flag = QString::fromUtf8("\xf0\x9f\x8f\x81");
    const Records records { { "Fahrer Name" }, { QStringLiteral("Gräfin"), "x" },
        { QStringLiteral("Škoda 130 RS") }, { flag + QStringLiteral(" Zieleinlauf") } };
    QString text;
    for (const QStringList &record : records)
        text += record.join(QLatin1Char(';')) + QLatin1Char('\n');
    const QByteArray bytes = start + text.toUtf8();
    qint64 bytesRead = 0;
    QCOMPARE(readRecords(bytes, &bytesRead, CsvRecords::Encoding::Utf8), records);
    QCOMPARE(bytesRead, qint64(bytes.size()));
}

void TestListsOfNames::readAsWrittenOrAsked_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<bool>("besideAnUmlaut");

    // Signs as clubs put them around names, among them those typed for an apostrophe.
    const QStringList forms { "%1", "%1’s Team", "%1´s Team", "„%1“", "%1 – Racing", "%1…",
        "%1\u00a0Racing", "%1 (10 €)", "%1™", "%1®" };
    QTextCodec *codec = QTextCodec::codecForName("Windows-1252");
    for (const auto &name : namesOfManyLanguages) {
        const QString written = name.first + ' ' + name.second;
        // Surnames in capitals, and put in capitals by a tool that changes ASCII letters alone.
        QStringList ways { written, written.toUpper(),
            name.first + ' ' + inAsciiCapitals(name.second) };
        ways.removeDuplicates();
        for (const QString &way : qAsConst(ways)) {
            for (const QString &form : forms) {
                const QString line = form.arg(way);
                for (const bool utf8 : { true, false }) {
                    if (!utf8 && !codec->canEncode(line))
                        continue;
                    for (const bool besideAnUmlaut : { false, true }) {
                        QTest::addRow("%s, %s%s", qPrintable(line), utf8 ? "UTF-8" : "Windows-1252",
                            besideAnUmlaut ? ", beside an umlaut" : "")
                            << line << utf8 << besideAnUmlaut;
                    }
                }
            }
        }
    }
}

// A list written in one encoding is read as written, or asked about where it also reads
// sensibly the other way; it is never refused, and read as written once the user chose the
// encoding it was written in.
void TestListsOfNames::readAsWrittenOrAsked()
{
    QFETCH(QString, name);
    QFETCH(bool, utf8);
    QFETCH(bool, besideAnUmlaut);

    const QString text = QStringLiteral("Fahrer Name\r\n")
        + (besideAnUmlaut ? QStringLiteral("Jürgen Müller\r\n") : QString()) + name + "\r\n";
    const QByteArray bytes
        = utf8 ? text.toUtf8() : QTextCodec::codecForName("Windows-1252")->fromUnicode(text);
    const CsvRecords::Encoding written
        = utf8 ? CsvRecords::Encoding::Utf8 : CsvRecords::Encoding::Windows1252;
    const CsvRecords::EncodingCheck check = CsvRecords::encodingOf(bytes);
    QCOMPARE(check.unreadableLine, 0);
    QCOMPARE(check.utf8Line, 0);
    if (check.encoding) {
        QCOMPARE(*check.encoding, written);
    } else {
        QVERIFY(check.twoReadingsLine > 0);
        QCOMPARE(CsvRecords::encodingOf(bytes, written).encoding, written);
    }
    QCOMPARE(readRecords(bytes, nullptr, written), CsvRecords::parse(text));
}

void TestListsOfNames::capitalsBesideSignsReadAsWrittenOrAsked_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("besideAnUmlaut");

    QTextCodec *codec = QTextCodec::codecForName("Windows-1252");
    QString capitals;
    QString signs;
    for (int byte = 0x80; byte <= 0xff; ++byte) {
        if (QByteArray("\x81\x8d\x8f\x90\x9d").contains(char(byte)))
            continue;
        const QChar character = codec->toUnicode(QByteArray(1, char(byte))).at(0);
        // "Â" and "Ã" before a sign are the UTF-8 of the signs and letters of ISO 8859-1 that
        // UTF-8 lists hold ("TEAM®", "MALMÖ").
        if (character.isUpper() && character != QChar(0xc2) && character != QChar(0xc3))
            capitals += character;
        else if (byte <= 0xbf && !character.isLetter())
            signs += character;
    }
    // A word may end in any sign but a small tilde, which after a capital is the UTF-8 of "Ř"
    // and "Ș" that Czech and Romanian surnames end in ("TESAŘ"); two names are joined by an
    // apostrophe, a no-break space or a dash.
    signs.remove(QChar(0x02dc));
    const QStringList wordEnds { "NESTL%1 CUP", "CAF%1’S TEAM", "TEAM CAF%1" };
    const QString joiners = QStringLiteral("’´\u00a0–—");
    QStringList names;
    for (const QChar capital : qAsConst(capitals)) {
        for (const QChar sign : qAsConst(signs)) {
            for (const QString &place : wordEnds)
                names << place.arg(QString(capital) + sign);
        }
        for (const QChar sign : joiners)
            names << QStringLiteral("JOS%1%2MARIA").arg(capital).arg(sign);
    }
    for (const QString &name : qAsConst(names)) {
        for (const bool besideAnUmlaut : { false, true }) {
            QTest::addRow("%s%s", qPrintable(name), besideAnUmlaut ? ", beside an umlaut" : "")
                << name << besideAnUmlaut;
        }
    }
}

// A list in Windows-1252 of names in capitals that end in a sign or are joined by one, beside
// names in ASCII or one UTF-8 cannot hold, is read as written or asked about offering
// Windows-1252: never read as the UTF-8 its pairs of a capital and a sign would be, never
// refused.
void TestListsOfNames::capitalsBesideSignsReadAsWrittenOrAsked()
{
    QFETCH(QString, name);
    QFETCH(bool, besideAnUmlaut);

    const QString text = QStringLiteral("Fahrer Name\r\n")
        + (besideAnUmlaut ? QStringLiteral("Jürgen Müller") : QStringLiteral("Anna Schmidt"))
        + "\r\n" + name + "\r\nBob\r\n";
    const QByteArray bytes = QTextCodec::codecForName("Windows-1252")->fromUnicode(text);
    const CsvRecords::EncodingCheck check = CsvRecords::encodingOf(bytes);
    QCOMPARE(check.unreadableLine, 0);
    QCOMPARE(check.utf8Line, 0);
    if (check.encoding) {
        QCOMPARE(*check.encoding, CsvRecords::Encoding::Windows1252);
    } else {
        QVERIFY(check.twoReadingsLine > 0);
        QCOMPARE(CsvRecords::encodingOf(bytes, CsvRecords::Encoding::Windows1252).encoding,
            CsvRecords::Encoding::Windows1252);
        ++capitalsBesideSignsAsked;
    }
}

void TestListsOfNames::cleanupTestCase()
{
    qInfo("Lists of capitals beside signs asked about: %d", capitalsBesideSignsAsked);
}

TEMPOVIK_TEST(TestCsvRecords)
TEMPOVIK_TEST(TestListsOfNames)
#include "tst_csvrecords.moc"
