/*
 * The standard prompts pass each call to the matching static Qt dialog. askSaveFileName goes
 * through instance(), so an object put in place with install answers it too. installedPrompts is
 * the only shared state: install writes it and instance reads it on each call.
 */
#include "CUiPrompts.h"

#include "DataFolder.h"
#include "DetailLog.h"

#include <QColorDialog>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace {

CUiPrompts *installedPrompts = nullptr;

// "CSV-Datei (*.csv)" gives "csv"; a filter without a plain extension gives none.
QString extensionOfFilter(const QString &filter)
{
    // Captures what follows the first "(*." up to a blank, semicolon, star or closing bracket, so
    // "Text (*.txt *.log)" gives "txt"; "Alle (*)" matches nothing and captured(1) is empty.
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.([^\\s;*)]+)"));
    return pattern.match(filter).captured(1);
}

// Uses its own Yes and No buttons with No as the default, so pressing Enter keeps the file; only a
// click on Yes returns true.
bool confirmReplacing(QWidget *parent, const QString &caption, const QString &fileName)
{
    QMessageBox question(QMessageBox::Question, caption,
        CUiPrompts::tr("Die Datei %1 gibt es schon. Soll sie ersetzt werden?")
            .arg(QDir::toNativeSeparators(fileName)),
        QMessageBox::NoButton, parent);
    QPushButton *yes = question.addButton(CUiPrompts::tr("&Ja"), QMessageBox::YesRole);
    QPushButton *no = question.addButton(CUiPrompts::tr("&Nein"), QMessageBox::NoRole);
    question.setDefaultButton(no);
    question.exec();
    return question.clickedButton() == yes;
}

} // namespace

QString CUiPrompts::openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString CUiPrompts::saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter, QString *selectedFilter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter, selectedFilter);
}

QString CUiPrompts::existingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}

QColor CUiPrompts::color(QWidget *parent, const QColor &initial, const QString &title)
{
    return QColorDialog::getColor(initial, parent, title);
}

QString CUiPrompts::askSaveFileName(QWidget *parent, const QString &caption,
    const QString &proposedName, const QString &filters)
{
    const QDir dataFolder(defaultDataFolder());
    // Made here on a first run, so that the dialog opens where it proposes the file.
    if (!dataFolder.mkpath(QStringLiteral(".")))
        qCWarning(detailLog).noquote()
            << "CUiPrompts::askSaveFileName: cannot make" << dataFolder.path();
    // Preselects the first filter, e.g. "CSV-Datei (*.csv)" from "CSV-Datei (*.csv);;Text
    // (*.txt)"; the prompt overwrites it with the filter the user ended on.
    QString chosenFilter = filters.section(QStringLiteral(";;"), 0, 0);
    QString fileName = instance().saveFileName(
        parent, caption, dataFolder.filePath(proposedName), filters, &chosenFilter);
    const QString extension = extensionOfFilter(chosenFilter);
    // The name is left as chosen when cancelled, when it already has a suffix or when the filter
    // has no plain extension; "lauf" with the CSV filter becomes "lauf.csv".
    if (fileName.isEmpty() || !QFileInfo(fileName).suffix().isEmpty() || extension.isEmpty())
        return fileName;
    fileName += QLatin1Char('.') + extension;
    // Declining gives an empty name, the same as a cancel.
    if (QFileInfo::exists(fileName) && !confirmReplacing(parent, caption, fileName))
        return QString();
    return fileName;
}

CUiPrompts &CUiPrompts::instance()
{
    static CUiPrompts standard;
    return installedPrompts ? *installedPrompts : standard;
}

void CUiPrompts::install(CUiPrompts *prompts)
{
    installedPrompts = prompts;
}
