#pragma once

#include "CClickableLabel.h"

#include <QFont>
#include <QHash>
#include <QStringList>

// The information panel's red line. Its texts are sentences for the user, with options such as
// "--connect" in them: the line breaks at spaces only, and evenly, so that no word stands alone
// on a line below the others.
class CInfoLine : public CClickableLabel
{
    Q_OBJECT

public:
    explicit CInfoLine(QWidget *parent = nullptr);

    int heightForWidth(int width) const override;
    // The lines as drawn at the label's width.
    QStringList shownLines() const;

    // Each line of the text on its own, broken at spaces only (a word wider than the width has
    // a line of its own) into the fewest lines the width allows, as even in length as can be.
    static QStringList wrapAtSpaces(const QString &text, const QFont &font, int width);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The text broken at one width, and the height its lines take.
    struct Layout
    {
        QStringList lines;
        QString shown;
        int height = 0;
    };
    // A layout asks a label's height for several widths, and every paint wants its lines: the
    // text is broken once per text, font and width.
    const Layout &layoutAt(int width) const;

    mutable QString laidOutText;
    mutable QFont laidOutFont;
    mutable QHash<int, Layout> layouts;
};
