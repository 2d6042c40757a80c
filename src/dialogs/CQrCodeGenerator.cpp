#include "CQrCodeGenerator.h"

#include "DetailLog.h"
#include "QrPayload.h"
#include "WholeFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <QZXing.h>

namespace {

// Names, makers and types are user text: escaped, they print literally and cannot add markup
// to the sheet.
QString carCaption(const CCar &car)
{
    return car.getName().toHtmlEscaped() + QStringLiteral("<br><b>")
        + car.getOriginalManufacturer().toHtmlEscaped() + QStringLiteral("&nbsp;")
        + car.getOriginalType().toHtmlEscaped() + QStringLiteral("</b><br>");
}

QString driverCaption(const CDriver &driver)
{
    return driver.getName().toHtmlEscaped();
}

// The printer ends a PDF with the "%%EOF" line after the offset of its cross-reference table;
// a medium that took only part of the file has cut it off.
bool isWholePdf(const QByteArray &pdf)
{
    return pdf.startsWith("%PDF-") && pdf.endsWith("\n%%EOF\n");
}

// The default driver and car, "---", stand for nobody: a code for them would pick no one.
bool isPlaceholder(const QString &name)
{
    return name == CDriver().getName();
}

} // namespace

CQrCodeGenerator::CQrCodeGenerator(QObject *parent)
    : QObject(parent)
    , document(new QTextDocument)
    , cursor(new QTextCursor(document))
{
}

CQrCodeGenerator::~CQrCodeGenerator()
{
    delete cursor;
    delete document;
}

QImage CQrCodeGenerator::qrCodeImage(const QString &payload)
{
    return QZXing::encodeData(payload, QZXing::EncoderFormat_QR_CODE, QSize(240, 240),
        QZXing::EncodeErrorCorrectionLevel_L, false, false);
}

bool CQrCodeGenerator::generateCarCodes(
    const QString &fileName, const QList<CCar> &cars, FileWriteFailure *failure)
{
    startTable();
    for (const CCar &car : cars) {
        if (!isPlaceholder(car.getName()))
            addCode(qrCodeImage(carQrPayload(car)), carCaption(car));
    }
    return writePdf(fileName, failure);
}

bool CQrCodeGenerator::generateDriverCodes(
    const QString &fileName, const QList<CDriver> &drivers, FileWriteFailure *failure)
{
    startTable();
    for (const CDriver &driver : drivers) {
        if (!isPlaceholder(driver.getName()))
            addCode(qrCodeImage(driverQrPayload(driver)), driverCaption(driver));
    }
    return writePdf(fileName, failure);
}

bool CQrCodeGenerator::writePdf(const QString &fileName, FileWriteFailure *failure)
{
    if (fileName.isEmpty())
        return false;
    // The printer reports no write that fails, and writes over an older sheet in place: the sheet
    // is printed in a folder of its own, where a medium that takes part of it harms none of the
    // user's files, and written whole from there.
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        qCWarning(detailLog, "CQrCodeGenerator::writePdf: cannot make a folder in %s: %s",
            qPrintable(QDir::tempPath()), qPrintable(folder.errorString()));
        return wasWritten(FileWriteFailure::notMadeInTemporaryFolder(), failure);
    }
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("sheet.pdf")));
    document->print(&printer);
    QFile printed(printer.outputFileName());
    const QByteArray sheet = printed.open(QIODevice::ReadOnly) ? printed.readAll() : QByteArray();
    if (!isWholePdf(sheet) || sheet.size() != printed.size()) {
        qCWarning(detailLog, "CQrCodeGenerator::writePdf: the sheet for %s was not printed whole",
            qPrintable(fileName));
        return wasWritten(FileWriteFailure::notMadeInTemporaryFolder(), failure);
    }
    return wasWritten(writeWholeFile(fileName, sheet, "CQrCodeGenerator::writePdf"), failure);
}

void CQrCodeGenerator::startTable()
{
    document->clear();
    imageCount = 0;
    QTextTableFormat format;
    format.setCellPadding(3);
    format.setCellSpacing(0);
    format.setMargin(0);
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    *cursor = QTextCursor(document);
    table = cursor->insertTable(1, 4, format);
    row = 0;
    column = 0;
}

void CQrCodeGenerator::addCode(const QImage &image, const QString &caption)
{
    if (!table)
        return;
    if (column > 2) {
        table->appendRows(1);
        ++row;
        *cursor = table->cellAt(row, 0).firstCursorPosition();
        column = 0;
    } else if (column > 0 || row > 0) {
        cursor->movePosition(QTextCursor::NextCell);
        ++column;
    }

    const QString name = QStringLiteral("image_%1").arg(imageCount++);
    document->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat imageFormat;
    imageFormat.setName(name);
    imageFormat.setWidth(image.width() * imageScale);
    imageFormat.setHeight(image.height() * imageScale);
    cursor->insertImage(imageFormat);

    cursor->movePosition(QTextCursor::NextCell);
    ++column;
    cursor->insertHtml(caption);
}
