#pragma once

#include <QString>
#include <QWidget>

// One captured value on a wizard page: a caption, the value, and for interfaces that deliver
// raw input words a button that reads the port now. Pages hold either kind through this base
// and decide at run time which one they build.
class CPortStatusWidgetBase : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual void setText(const QString &text) = 0;
    virtual QString text() const = 0;
    // A raw input word or a pin code.
    virtual void setValue(uint value) = 0;
    virtual uint value() const = 0;
    // Whether the widget holds a whole value that may be stored.
    virtual bool holdsValue() const { return true; }
    virtual void setButtonText(const QString &text) = 0;
    virtual QString buttonText() const = 0;

signals:
    void valueChanged();
    // The user asks for the value to be read from the port.
    void clicked();
};
