#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QVector>
#include <QWidget>

#include <algorithm>

// A line of text as a widget draws it: what a user reads there, and where (in the widget's
// coordinates, from the left of its first letter to the right of its last, on its baseline).
struct DrawnText
{
    QString text;
    qreal left = 0;
    qreal right = 0;
    qreal baseline = 0;
};

// The lines of text the widget draws when it paints itself alone, top line first, whatever it
// holds as its text. Pieces of a line drawn apart (a letter from another font, such as "…") are
// joined. Where an area is given, only the pieces that begin inside it count, such as those of a
// table's cell, which the table draws on one line with its row's other cells.
inline QVector<DrawnText> drawnTexts(QWidget &widget, const QRectF &area = QRectF())
{
    class Recorder : public QPaintEngine
    {
    public:
        explicit Recorder(const QRectF &area) : QPaintEngine(QPaintEngine::AllFeatures), area(area)
        { }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override { }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
        void drawPath(const QPainterPath &) override { }
        void drawTextItem(const QPointF &at, const QTextItem &item) override
        {
            const QPointF shown = painter()->transform().map(at);
            if (area.isValid() && !area.contains(shown))
                return;
            for (DrawnText &line : lines) {
                if (qFuzzyCompare(line.baseline, shown.y())) {
                    line.text += item.text();
                    line.left = std::min(line.left, shown.x());
                    line.right = std::max(line.right, shown.x() + item.width());
                    return;
                }
            }
            lines.append({ item.text(), shown.x(), shown.x() + item.width(), shown.y() });
        }
        Type type() const override { return QPaintEngine::User; }

        const QRectF area;
        QVector<DrawnText> lines;
    };

    class Device : public QPaintDevice
    {
    public:
        Device(const QWidget &widget, const QRectF &area) : recorder(area), widget(widget) { }
        QPaintEngine *paintEngine() const override { return &recorder; }

        mutable Recorder recorder;

    protected:
        int metric(PaintDeviceMetric metric) const override
        {
            // As the widget's own device measures.
            switch (metric) {
            case PdmWidth:
                return widget.width();
            case PdmHeight:
                return widget.height();
            case PdmWidthMM:
                return widget.widthMM();
            case PdmHeightMM:
                return widget.heightMM();
            case PdmNumColors:
                return 1 << 24;
            case PdmDepth:
                return 32;
            case PdmDpiX:
            case PdmPhysicalDpiX:
                return widget.logicalDpiX();
            case PdmDpiY:
            case PdmPhysicalDpiY:
                return widget.logicalDpiY();
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(QPaintDevice::devicePixelRatioFScale());
            }
            return 0;
        }

    private:
        const QWidget &widget;
    };

    Device device(widget, area);
    widget.render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    QVector<DrawnText> lines = device.recorder.lines;
    std::sort(lines.begin(), lines.end(), [](const DrawnText &first, const DrawnText &second) {
        return first.baseline < second.baseline;
    });
    return lines;
}
