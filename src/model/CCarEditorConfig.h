#pragma once

#include <QDataStream>
#include <QString>

#include <array>

// Which of a car's ten free fields the user works with, under which captions, and which
// groups the car editor shows. Every consumer loads it afresh from the settings store,
// so a new object is only a blank to load into.
class CCarEditorConfig
{
public:
    static constexpr int kNumberOfFreeFields = 10;

    CCarEditorConfig() = default;

    void load();
    void save() const;

    bool getShowFreeField0() const { return m_showFreeField[0]; }
    bool getShowFreeField1() const { return m_showFreeField[1]; }
    bool getShowFreeField2() const { return m_showFreeField[2]; }
    bool getShowFreeField3() const { return m_showFreeField[3]; }
    bool getShowFreeField4() const { return m_showFreeField[4]; }
    bool getShowFreeField5() const { return m_showFreeField[5]; }
    bool getShowFreeField6() const { return m_showFreeField[6]; }
    bool getShowFreeField7() const { return m_showFreeField[7]; }
    bool getShowFreeField8() const { return m_showFreeField[8]; }
    bool getShowFreeField9() const { return m_showFreeField[9]; }
    void setShowFreeField0(bool show) { m_showFreeField[0] = show; }
    void setShowFreeField1(bool show) { m_showFreeField[1] = show; }
    void setShowFreeField2(bool show) { m_showFreeField[2] = show; }
    void setShowFreeField3(bool show) { m_showFreeField[3] = show; }
    void setShowFreeField4(bool show) { m_showFreeField[4] = show; }
    void setShowFreeField5(bool show) { m_showFreeField[5] = show; }
    void setShowFreeField6(bool show) { m_showFreeField[6] = show; }
    void setShowFreeField7(bool show) { m_showFreeField[7] = show; }
    void setShowFreeField8(bool show) { m_showFreeField[8] = show; }
    void setShowFreeField9(bool show) { m_showFreeField[9] = show; }

    QString getTitleFreeField0() const { return m_titleFreeField[0]; }
    QString getTitleFreeField1() const { return m_titleFreeField[1]; }
    QString getTitleFreeField2() const { return m_titleFreeField[2]; }
    QString getTitleFreeField3() const { return m_titleFreeField[3]; }
    QString getTitleFreeField4() const { return m_titleFreeField[4]; }
    QString getTitleFreeField5() const { return m_titleFreeField[5]; }
    QString getTitleFreeField6() const { return m_titleFreeField[6]; }
    QString getTitleFreeField7() const { return m_titleFreeField[7]; }
    QString getTitleFreeField8() const { return m_titleFreeField[8]; }
    QString getTitleFreeField9() const { return m_titleFreeField[9]; }
    void setTitleFreeField0(const QString &title) { m_titleFreeField[0] = title; }
    void setTitleFreeField1(const QString &title) { m_titleFreeField[1] = title; }
    void setTitleFreeField2(const QString &title) { m_titleFreeField[2] = title; }
    void setTitleFreeField3(const QString &title) { m_titleFreeField[3] = title; }
    void setTitleFreeField4(const QString &title) { m_titleFreeField[4] = title; }
    void setTitleFreeField5(const QString &title) { m_titleFreeField[5] = title; }
    void setTitleFreeField6(const QString &title) { m_titleFreeField[6] = title; }
    void setTitleFreeField7(const QString &title) { m_titleFreeField[7] = title; }
    void setTitleFreeField8(const QString &title) { m_titleFreeField[8] = title; }
    void setTitleFreeField9(const QString &title) { m_titleFreeField[9] = title; }

    // Free fields by number; a number outside 0 to 9 reads as hidden without caption and
    // changes nothing.
    bool getShowFreeField(int field) const { return isFreeField(field) && m_showFreeField[field]; }
    void setShowFreeField(int field, bool show)
    {
        if (isFreeField(field))
            m_showFreeField[field] = show;
    }
    QString getTitleFreeField(int field) const
    {
        return isFreeField(field) ? m_titleFreeField[field] : QString();
    }
    void setTitleFreeField(int field, const QString &title)
    {
        if (isFreeField(field))
            m_titleFreeField[field] = title;
    }

    bool getShowGearConfig() const { return m_showGearConfig; }
    void setShowGearConfig(bool show) { m_showGearConfig = show; }
    bool getShowFuelTankConfig() const { return m_showFuelTankConfig; }
    void setShowFuelTankConfig(bool show) { m_showFuelTankConfig = show; }

private:
    static bool isFreeField(int field) { return field >= 0 && field < kNumberOfFreeFields; }

    // The store and the data stream hold the same values in the same order, so one walk
    // over the groups and members, with each member's key and read default, serves load,
    // save and both stream directions.
    template<class Config, class Visitor> static void visitStore(Config &config, Visitor &visitor);

    friend QDataStream &operator<<(QDataStream &out, const CCarEditorConfig &config);
    friend QDataStream &operator>>(QDataStream &in, CCarEditorConfig &config);

    std::array<bool, kNumberOfFreeFields> m_showFreeField {};
    std::array<QString, kNumberOfFreeFields> m_titleFreeField;
    bool m_showGearConfig = false;
    bool m_showFuelTankConfig = true;
};

QDataStream &operator<<(QDataStream &out, const CCarEditorConfig &config);
QDataStream &operator>>(QDataStream &in, CCarEditorConfig &config);
