#pragma once

#include <QString>

// Turns a Markdown text file into an A4 PDF with Qt's own text layout. Returns an empty string
// on success, otherwise why the file could not be made.
QString writeManualPdf(const QString &markdownPath, const QString &pdfPath, const QString &title);
