#include "CUiPrompts.h"

#include <QColorDialog>
#include <QFileDialog>

namespace {

CUiPrompts *installedPrompts = nullptr;

} // namespace

QString CUiPrompts::openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString CUiPrompts::saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString CUiPrompts::existingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}

QColor CUiPrompts::color(QWidget *parent, const QColor &initial, const QString &title)
{
    return QColorDialog::getColor(initial, parent, title);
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
