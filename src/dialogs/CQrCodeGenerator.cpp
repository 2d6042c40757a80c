#include "CQrCodeGenerator.h"

#include "DetailLog.h"
#include "QrPayload.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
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

bool CQrCodeGenerator::generateCarCodes(const QString &fileName, const QList<CCar> &cars)
{
    startTable();
    for (const CCar &car : cars) {
        if (!isPlaceholder(car.getName()))
            addCode(qrCodeImage(carQrPayload(car)), carCaption(car));
    }
    return writePdf(fileName);
}

bool CQrCodeGenerator::generateDriverCodes(const QString &fileName, const QList<CDriver> &drivers)
{
    startTable();
    for (const CDriver &driver : drivers) {
        if (!isPlaceholder(driver.getName()))
            addCode(qrCodeImage(driverQrPayload(driver)), driverCaption(driver));
    }
    return writePdf(fileName);
}

bool CQrCodeGenerator::writePdf(const QString &fileName)
{
    if (fileName.isEmpty())
        return false;
    // The printer does not report a file it cannot open; it would silently write nothing.
    QFile target(fileName);
    if (!target.open(QIODevice::WriteOnly)) {
        qCWarning(detailLog, "CQrCodeGenerator::writePdf: cannot write %s: %s",
            qPrintable(fileName), qPrintable(target.errorString()));
        return false;
    }
    target.close();

    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    document->print(&printer);
    if (QFileInfo(fileName).size() == 0) {
        qCWarning(detailLog, "CQrCodeGenerator::writePdf: nothing was printed into %s",
            qPrintable(fileName));
        return false;
    }
    return true;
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
