#pragma once

#include "CCar.h"
#include "CDriver.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

class QTextCursor;
class QTextDocument;
class QTextTable;
struct FileWriteFailure;

// Prints QR code sheets of cars and drivers as PDF files: a table of four columns in which
// every code takes two cells, its image and its caption, so that a row holds two codes.
class CQrCodeGenerator : public QObject
{
    Q_OBJECT

public:
    explicit CQrCodeGenerator(QObject *parent = nullptr);
    ~CQrCodeGenerator() override;

    // The sheet built last; it stays until the next sheet starts.
    const QTextDocument *sheet() const { return document; }

    // A standard QR code of the text, 240 by 240 pixels, error correction level L.
    static QImage qrCodeImage(const QString &payload);

public slots:
    // Build the sheet in list order, without the default driver and car "---", and write it
    // whole. False, and logged, when no file was written: the file name is empty or the sheet
    // cannot be written whole, and an older file of the name stays as it was; the caller tells
    // the user, of the failure given to `failure` where asked for.
    bool generateCarCodes(
        const QString &fileName, const QList<CCar> &cars, FileWriteFailure *failure = nullptr);
    bool generateDriverCodes(const QString &fileName, const QList<CDriver> &drivers,
        FileWriteFailure *failure = nullptr);

private slots:
    bool writePdf(const QString &fileName, FileWriteFailure *failure);

private:
    void startTable();
    void addCode(const QImage &image, const QString &caption);

    QTextDocument *document;
    QTextCursor *cursor;
    QTextTable *table = nullptr;
    int row = 0;
    int column = 0;
    // Image resources are named by a running number: captions are neither unique nor safe
    // as resource names.
    int imageCount = 0;
    static constexpr double imageScale = 0.25;
};
