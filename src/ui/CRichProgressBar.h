#pragma once

#include <QFont>
#include <QProgressBar>
#include <QString>

#include <optional>

// A progress bar drawn by a style sheet in the bar colour, turning text, border and chunk into
// the warning colour below a threshold. The lane displays show the fuel level with it.
class CRichProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit CRichProgressBar(QWidget *parent = nullptr);

    // Restyles in the normal colours at once, whatever the value shown.
    void setColor(const QString &colorName);
    // Counts from the next value.
    void setWarningColor(const QString &colorName);

    static QString styleFor(const QString &textColor, const QString &barColor, int size);

public slots:
    void setValue(int value);
    // The threshold and the size count from the next styling.
    void setRedThreshold(int threshold);
    // Divides the border and corner sizes; never below 1.
    void setSize(int size);
    void vSetHeight(int height);
    void vSetSize(int pointSize);

private:
    struct Style
    {
        QString textColor;
        QString barColor;
        int size;
        bool operator==(const Style &other) const
        {
            return textColor == other.textColor && barColor == other.barColor
                && size == other.size;
        }
    };

    void applyStyle(const QString &textColor, const QString &barColor);

    // What the style sheet set last says; none before the first.
    std::optional<Style> m_applied;
    QFont m_font;
    int m_redThreshold = 20;
    QString m_barColor = QStringLiteral("black");
    QString m_warningColor = QStringLiteral("red");
    int m_size = 1;
};
