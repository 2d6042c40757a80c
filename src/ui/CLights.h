#pragma once

#include <QPixmap>
#include <QVector>
#include <QWidget>

// The start lights: a row of lamps drawn from bitmaps, left to right. It only shows the
// states the race reports; the start sequence itself belongs to the start conditions.
class CLights : public QWidget
{
public:
    static constexpr int MinimumLamps = 1;
    static constexpr int MaximumLamps = 10;

    // The number of lamps is held to 1 .. 10.
    explicit CLights(int numberOfLamps, QWidget *parent = nullptr);

    int numberOfLamps() const { return m_lamps.size(); }

    // Lights the next lamp red, left to right; past the last one nothing changes.
    void nextLightOn();
    // Whole-row states; the next red lamp is the leftmost again.
    void setAllGreen();
    void setAllRed();
    void setAllYellow();
    void setAllOff();

    // The row of lamps; 0 x 0 when the first lamp's image is missing.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setAll(const QPixmap &image);

    int m_nextLamp = 0;
    QVector<QPixmap> m_lamps;
    QPixmap m_red;
    QPixmap m_yellow;
    QPixmap m_green;
    QPixmap m_off;
};
