#include "ManualPdf.h"

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

QString writeManualPdf(const QString &markdownPath, const QString &pdfPath, const QString &title)
{
    QFile source(markdownPath);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("cannot read %1: %2").arg(markdownPath, source.errorString());
    QTextDocument document;
    document.setMarkdown(QString::fromUtf8(source.readAll()));
    document.setMetaInformation(QTextDocument::DocumentTitle, title);

    QPdfWriter writer(pdfPath);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Tempovik"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
    // QTextDocument::print lays the text out on the writer's pages; a file that cannot be
    // made shows only as a missing or empty file.
    document.print(&writer);
    if (QFile(pdfPath).size() == 0)
        return QStringLiteral("cannot write %1").arg(pdfPath);
    return QString();
}
