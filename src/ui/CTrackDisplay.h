#pragma once

#include "Vocalis.h"

#include <QList>
#include <QMargins>
#include <QSize>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class CCar;
class CDriver;
class CProgramSettings;
class CRichLabel;
class CRichProgressBar;
class CSoundOutput;
class QLayout;

// One lane of the race screen, or the captions beside or above the lanes: position, laps, last,
// best and average lap time, sector times, status, speed, fuel, driver and car. The base formats
// every value, shows what the program settings ask for, colours the lane and announces its
// updates; the subclasses create, size and arrange the fields.
//
// Every field is a child named as its member without the prefix ("lapsLabel", "fuelBar").
class CTrackDisplay : public QWidget
{
    Q_OBJECT

public:
    enum DisplayKind
    {
        LaneDisplay = 1,
        CaptionDisplay = 2,
    };

    ~CTrackDisplay() override;

    int getDisplayKind() const { return m_displayKind; }

    // Lane displays show the values; each setter changes one field.
    void setPosition(int position);
    // Values and captions are never cut: one wider than its field is shown in a smaller font.
    // Every digit of a lap count is shown.
    void setLaps(int laps);
    void setLastLapTime(int milliseconds);
    void setBestLapTime(int milliseconds);
    void setAverageLapTime(int milliseconds);
    void setSectorTime1(int milliseconds);
    void setSectorTime2(int milliseconds);
    void setSectorTime3(int milliseconds);
    void setStatus(int status);
    // The scale divisor of the lane's car (32 for 1:32), used by the next speed.
    void setCarScale(int scale) { m_carScale = scale; }
    // Metres per second, shown in the unit of the settings at model scale.
    void setSpeed(double metresPerSecond);
    void setFuelLevel(int percent);
    // A name too long for its field is drawn smaller, down to a size that stays readable beside
    // the lane's other texts, and beyond that cut with "…" (showName).
    void setDriver(const CDriver &driver);
    void setCar(const CCar &car);
    // Each tells whether the lane shows another name than before.
    bool setDriverName(const QString &name);
    bool setCarName(const QString &name);

    // The settings are not owned and are read again whenever they are used.
    void setSettings(CProgramSettings *settings);
    // Every field and its text at this share (at most 1) of the size the settings give, so that
    // the race screen fits a screen too small for that size.
    void setFitScale(double scale);
    // The fields alone at that share, for measuring whether the screen has room for it: the
    // texts keep their fonts until the next setFitScale fits them to the share it sets.
    void trySizesAt(double scale);
    double fitScale() const { return m_fitScale; }
    // The driver and car fields are this many pixels wider than the size gives them, so that
    // long names take the width the screen has free before they shrink.
    void setExtraNameWidth(int pixels);
    int extraNameWidth() const { return m_extraNameWidth; }
    // How much wider the name fields would have to be for the names to show whole in their
    // field's size; 0 where they do.
    int extraNameWidthWanted() const;
    void applySettings();
    void resetValues();
    void setTrackColor(const QString &colorName);
    void updateSectorCaptions();
    // Speaks or plays what a lane update of the given type means, from what the fields show.
    void announceUpdate(int updateType);

    // Replaces the layout built before; the fields stay and the switchable ones are hidden.
    virtual void vCreateLayout() = 0;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // "mm:ss:zzz" of a duration; hours are dropped.
    static QString timeText(int milliseconds);
    // A base pixel size at a zoom, truncated.
    static int scaledPixels(int base, double zoom) { return int(base * zoom); }
    // A point size at a share of the field sizes, truncated, never below 1.
    static int scaledPoints(int points, double scale) { return qMax(1, int(points * scale)); }
    // Slot and position fields are seven tenths of a scaled width, in whole tenths.
    static int sevenTenths(int width) { return width / 10 * 7; }

protected:
    // Base values of one display size.
    struct ValueSizes
    {
        int width;
        int tallHeight;
        int normalHeight;
        int statusHeight;
        int fuelWidth;
        int nameHeight;
        int fuelBarHeight;
        int bigPoints;
        int normalPoints;
        int statusPoints;
        int fuelCaptionPoints;
        int namePoints;
        int fuelBarPoints;
    };
    struct CaptionSizes
    {
        int width;
        int tallHeight;
        int normalHeight;
        int statusHeight;
        int nameHeight;
        int captionPoints;
        int lapsPoints;
        int smallPoints;
        int namePoints;
    };
    // The subclasses' tables hold one entry per display size, very large to small.
    static constexpr int NumberOfSizes = 4;
    enum class PositionField
    {
        Normal,
        Tall
    };
    enum class FuelBarWidth
    {
        Maximum,
        Minimum
    };
    // Texts a subclass chooses for the fields it creates.
    struct LaneTexts
    {
        QString position;
        QString fuelCaption;
    };
    struct CaptionTexts
    {
        QString slot;
        QString position;
        QString laps;
        QString lastLap;
        QString bestLap;
        QString averageLap;
        QString speed;
        QString fuel;
        QString driver;
        QString car;
    };

    // A null voice speaks through the process's speech service.
    CTrackDisplay(int displayKind, CProgramSettings *settings, QWidget *parent, int numberOfSectors,
        int slotNumber, std::unique_ptr<Vocalis> voice);

    // Run at the end of a subclass's constructor: creates the fields of the display's kind,
    // sizes them and builds the layout.
    void buildDisplay();

    virtual void vCreateValueWidgets() = 0;
    virtual void vCreateCaptionWidgets() = 0;
    virtual void vAdaptValueSizes() = 0;
    virtual void vAdaptCaptionSizes() = 0;

    void createLaneFields(const LaneTexts &texts);
    void createCaptionFields(const CaptionTexts &texts);
    // Sizes from the entry of the settings' display size.
    void applyValueSizes(const std::array<ValueSizes, NumberOfSizes> &table, PositionField position,
        FuelBarWidth fuelBarWidth);
    void applyCaptionSizes(const std::array<CaptionSizes, NumberOfSizes> &table);
    // Every field: slot, position, laps, last, best, status, average, sectors 1 to 3, speed,
    // driver, car, fuel caption, fuel bar.
    QList<QWidget *> fields() const;
    void hideSwitchableLabels();
    // The layout that holds the fields; its spacing and margins as built are those of the whole
    // size and shrink with the fit scale.
    void setDisplayLayout(QLayout *layout);
    const CProgramSettings &settings() const { return *m_settings; }
    // "<", the word, ">".
    static QString caption(const QString &word);

    CRichLabel *m_slotLabel = nullptr;
    CRichLabel *m_positionLabel = nullptr;
    CRichLabel *m_lapsLabel = nullptr;
    CRichLabel *m_lastLapLabel = nullptr;
    CRichLabel *m_bestLapLabel = nullptr;
    CRichLabel *m_statusLabel = nullptr;
    CRichLabel *m_averageLapLabel = nullptr;
    CRichLabel *m_sectorLabel1 = nullptr;
    CRichLabel *m_sectorLabel2 = nullptr;
    CRichLabel *m_sectorLabel3 = nullptr;
    CRichLabel *m_speedLabel = nullptr;
    CRichLabel *m_driverLabel = nullptr;
    CRichLabel *m_carLabel = nullptr;
    CRichLabel *m_fuelCaptionLabel = nullptr;
    CRichProgressBar *m_fuelBar = nullptr;

private:
    bool isLaneDisplay() const { return m_displayKind == LaneDisplay; }
    CRichLabel *makeLabel(const char *name, const QString &color, const QString &text);
    void makeFuelBar();
    QList<CRichLabel *> switchableLabels() const;
    // Every field takes the box and point size; a field that changed waits for its text to be
    // fitted.
    void sizeLabel(CRichLabel *label, int width, int height, int pointSize);
    // Fits every text to its field.
    void refitTexts();
    // The one rule by which a driver's or a car's name is drawn in its field.
    static void showName(CRichLabel *label, const QString &name);
    // Fits the texts of the fields whose sizes changed since their texts were fitted.
    void fitResizedTexts();
    int sizeIndex() const;
    enum class Texts
    {
        Fitted,
        LeftAsTheyAre,
    };
    // The share of a scale given, or none for one that is no share at all.
    static std::optional<double> shareOf(double scale);
    // Runs the size operation of the display's kind and lets the layout take the new sizes.
    void adaptSizes(Texts texts = Texts::Fitted);
    void scaleLayoutGaps();

    int m_displayKind;
    int m_numberOfSectors;
    int m_slotNumber;
    int m_carScale = 0;
    // Used when the display was given no settings.
    std::unique_ptr<CProgramSettings> m_defaultSettings;
    CProgramSettings *m_settings;
    std::unique_ptr<CSoundOutput> m_soundOutput;
    double m_zoom;
    double m_fitScale = 1.0;
    int m_extraNameWidth = 0;
    // The fields whose sizes changed since their texts were fitted.
    QList<CRichLabel *> m_labelsToFit;
    QLayout *m_layout = nullptr;
    int m_layoutSpacing = 0;
    QMargins m_layoutMargins;
};
