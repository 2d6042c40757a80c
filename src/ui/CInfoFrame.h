#pragma once

#include <QPalette>
#include <QStringList>
#include <QWidget>

class CInfoLine;
class CRaceSettings;
class QGroupBox;
class QLabel;

// The race information panel: raceway, start, end and winning conditions in words, the race
// time, and one red line of further information that can be clicked.
class CInfoFrame : public QWidget
{
    Q_OBJECT

public:
    explicit CInfoFrame(QWidget *parent = nullptr);

    // Rewrites the three condition rows; the settings are not owned and are kept. Without
    // settings the rows stay as they are.
    void setRaceInfo(CRaceSettings *settings);
    // Rewrites the three condition rows from settings that are not kept.
    void showConditions(const CRaceSettings &settings);
    void setRacewayName(const QString &name);
    void setRaceTime(const QString &time);
    // The line's caption shows only while there is a text.
    void setAdditionalInfo(const QString &info);
    // A note that stays on the line, below the notes before it and above whatever further
    // information comes and goes.
    void addStandingNote(const QString &note);
    void setFramePalette(const QPalette &palette);
    // The panel asks for at least this width, where a long text then wraps into fewer lines; 0
    // for the width its texts ask for. A window narrower than that still takes the panel.
    void setPreferredWidth(int pixels);
    QSize sizeHint() const override;

    static QString startConditionText(const CRaceSettings &settings);
    static QString endConditionText(const CRaceSettings &settings);
    static QString winningConditionText(const CRaceSettings &settings);

signals:
    void infoClicked();

private slots:
    void additionalInfoClicked();

private:
    QLabel *addRow(int row, const QString &caption, QLabel *value);
    void showAdditionalInfo();

    CRaceSettings *m_raceSettings = nullptr;
    QGroupBox *m_groupBox;
    QLabel *m_racewayName;
    QLabel *m_startCondition;
    QLabel *m_endCondition;
    QLabel *m_winningCondition;
    QLabel *m_raceTime;
    QLabel *m_additionalCaption;
    CInfoLine *m_additionalInfo;
    QStringList m_standingNotes;
    QString m_info;
    int m_preferredWidth = 0;
};
