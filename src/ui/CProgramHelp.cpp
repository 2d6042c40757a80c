/*
 * Builds the help menu's texts and opens their targets. aboutText assembles rich text whose links
 * point at the manual in the working directory, at licence texts in the system's shared licence
 * folder and at a web page. showAbout shows that text in a message box whose labels pass link
 * clicks to openLink instead of opening them themselves. openLink hands the manual's URL to
 * openManual, which checks that the file exists before asking the URL opener, so each kind of
 * failure gets its own detail-log entry and message box.
 */
#include "CProgramHelp.h"

#include "CUrlOpener.h"
#include "DetailLog.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QUrl>

namespace {

QUrl besideTheProgram(const QString &fileName)
{
    // Resolved against the current working directory, so the manual is found only when the program
    // runs in the folder that holds it.
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(fileName));
}

QString link(const QUrl &target, const QString &text)
{
    // The URL is fully encoded and both parts are HTML-escaped, so a quote, space or ampersand in
    // a file name cannot break the attribute or the markup.
    return QStringLiteral("<a style=\"color: #FF9933\" href=\"%1\">%2</a>")
        .arg(target.toString(QUrl::FullyEncoded).toHtmlEscaped(), text.toHtmlEscaped());
}

QString localLink(const QString &fileName)
{
    return link(besideTheProgram(fileName), fileName);
}

// The licence texts come with the system's packages, not with the program.
QString systemLicenceLink(const QString &licence, const QString &text)
{
    return link(QUrl::fromLocalFile(QStringLiteral("/usr/share/common-licenses/") + licence), text);
}

} // namespace

QString CProgramHelp::notOpenedTitle()
{
    return tr("Nicht geöffnet");
}

QString CProgramHelp::aboutTitle()
{
    return tr("Über den Tempovik");
}

QString CProgramHelp::aboutText()
{
    return tr("<h1>Über den Tempovik</h1><hr>")
        + tr("<p><b>Version:</b> %1<br>").arg(QStringLiteral(TEMPOVIK_VERSION))
        + tr("<b>Autor:</b> %1<br>").arg(tr("das Tempovik-Projekt"))
        // The program runs in a data folder of its own, away from the project's files.
        + tr("<b>Weitere Informationen:</b> %1</p>")
              .arg(tr("README.md im Quellverzeichnis des Tempovik-Projekts").toHtmlEscaped())
        + tr("<p>Eine ausführliche Bedienungsanleitung finden Sie in der Datei %1, welche diesem "
             "Programm beiliegt</p>")
              .arg(localLink(manualFileName()))
        + tr("<p>Diese Software basiert auf dem Qt Framework in der Version %1. Nähere "
             "Informationen dazu finden Sie unter %2. Die Qt Bibliotheken werden auf Basis der "
             "%3 verwendet.</p>")
              .arg(QString::fromLatin1(qVersion()),
                  link(QUrl(QStringLiteral("https://www.qt.io")), QStringLiteral("www.qt.io")),
                  systemLicenceLink(QStringLiteral("LGPL-3"), tr("LGPL Lizenz")))
        + tr("<p>Die Parallelschnittstelle wird über den Parallelport-Treiber (ppdev) des "
             "Linux-Kernels angesprochen.</p>")
        + tr("<p>Zur QR Code Erstellung und Erkennung wird die QZXing Bibliothek verwendet. Diese "
             "steht unter der %1.</p>")
              .arg(systemLicenceLink(QStringLiteral("Apache-2.0"), tr("Apache Lizenz")));
}

void CProgramHelp::showAbout(QWidget *parent)
{
    // As QMessageBox::about builds it, but its links go through the program's opener, which
    // tells the user when nothing shows them.
    QMessageBox box(QMessageBox::NoIcon, aboutTitle(), aboutText(), QMessageBox::Ok, parent);
    const QIcon icon = box.windowIcon();
    // With NoIcon the box shows no icon of its own, so the window icon is set as a pixmap of at
    // most 64 by 64.
    box.setIconPixmap(icon.pixmap(icon.actualSize(QSize(64, 64))));
    // Every label in the box, including the one holding the text, stops opening links itself. The
    // box is the connection's context, so the connections end with it when showAbout returns.
    for (QLabel *label : box.findChildren<QLabel *>()) {
        label->setOpenExternalLinks(false);
        QObject::connect(label, &QLabel::linkActivated, &box,
            [&box](const QString &link) { openLink(QUrl(link), &box); });
    }
    box.exec();
}

QString CProgramHelp::manualFileName()
{
    return tr("Bedienungsanleitung.pdf");
}

void CProgramHelp::openManual(QWidget *parent)
{
    const QUrl manual = besideTheProgram(manualFileName());
    const QString shownName = QDir::toNativeSeparators(manual.toLocalFile());
    if (!QFileInfo::exists(manual.toLocalFile())) {
        qCWarning(detailLog).noquote() << "CProgramHelp::openManual: there is no" << shownName;
        QMessageBox::warning(parent, notOpenedTitle(),
            tr("Die Bedienungsanleitung %1 wurde nicht gefunden.").arg(shownName));
        return;
    }
    // A missing file has already been reported, so a failure here is put down to the lack of a
    // program for PDF files.
    if (CUrlOpener::instance().openUrl(manual))
        return;
    qCWarning(detailLog).noquote() << "CProgramHelp::openManual: could not open" << shownName;
    QMessageBox::warning(parent, notOpenedTitle(),
        tr("Die Bedienungsanleitung %1 lässt sich nicht anzeigen: Es wurde kein Programm zum "
           "Anzeigen von PDF-Dateien gefunden.")
            .arg(shownName));
}

void CProgramHelp::openLink(const QUrl &url, QWidget *parent)
{
    // The link is compared with the URL built the same way as the manual's, so a missing manual
    // gets its specific message rather than the generic one.
    if (url == besideTheProgram(manualFileName())) {
        openManual(parent);
        return;
    }
    if (CUrlOpener::instance().openUrl(url))
        return;
    const QString shown
        = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
    qCWarning(detailLog).noquote() << "CProgramHelp::openLink: could not open" << shown;
    QMessageBox::warning(parent, notOpenedTitle(),
        tr("%1 lässt sich nicht öffnen: Es wurde kein Programm dafür gefunden.").arg(shown));
}
