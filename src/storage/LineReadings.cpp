#include "LineReadings.h"

#include <QVector>

namespace {

constexpr ushort Apostrophe = 0x2019;
constexpr ushort NoBreakSpace = 0x00a0;

// The signs among Windows-1252's bytes 0x80 to 0xBF that end a word: closing quotes, an
// ellipsis, dashes, a no-break space, marks of a name. The others (€, ‰, ©, °, ¼ …) follow
// digits or stand alone, and its letters there (Š, Œ, ž …) do not follow a letter beyond ASCII.
bool endsWord(QChar sign)
{
    switch (sign.unicode()) {
    case Apostrophe:
    case NoBreakSpace:
    case 0x2018: // ‘
    case 0x201c: // “
    case 0x201d: // ”
    case 0x00ab: // «
    case 0x00bb: // »
    case 0x2039: // ‹
    case 0x203a: // ›
    case 0x2026: // …
    case 0x2013: // –
    case 0x2014: // —
    case 0x00ae: // ®
    case 0x2122: // ™
        return true;
    default:
        return false;
    }
}

bool isText(uint point)
{
    switch (QChar::category(point)) {
    case QChar::Other_Control:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
    case QChar::Other_Surrogate:
        return false;
    default:
        return true;
    }
}

// Digits, signs and combining accents (the scripts Common and Inherited) stand beside any
// script.
bool sameScript(uint one, uint other)
{
    const QChar::Script first = QChar::script(one);
    const QChar::Script second = QChar::script(other);
    return first == second || first <= QChar::Script_Common || second <= QChar::Script_Common;
}

// A small letter that has a capital, inside a word in capitals ("CAFɒS").
bool breaksCapitals(uint twoBefore, uint before, uint point, uint after)
{
    return QChar::isLower(point) && QChar::toUpper(point) != point && QChar::isUpper(before)
        && (QChar::isUpper(twoBefore) || QChar::isUpper(after));
}

// The bytes of one character of UTF-8, from `start` on, read in Windows-1252.
bool isSensibleSequence(const QString &windows1252, int start, int length)
{
    const auto at = [&windows1252](int index) {
        return index >= 0 && index < windows1252.size() ? windows1252.at(index) : QChar(' ');
    };
    const QChar first = at(start);
    const QChar before = at(start - 1);
    // A word of one letter may end in a sign ("Ö’"); a no-break space after a capital that
    // begins a word is the UTF-8 of "Š" ("Škoda").
    const bool wordOfOneLetter
        = length == 2 && at(start + 1) != QChar(NoBreakSpace) && !at(start + 2).isLetter();
    // "Â" and "Ã" begin the UTF-8 of ISO 8859-1's signs and letters.
    if (first == QChar(0xc2) || first == QChar(0xc3) || (!before.isLetter() && !wordOfOneLetter)
        || (first.isUpper() && before.isLower()))
        return false;
    for (int offset = 1; offset < length; ++offset) {
        if (!endsWord(at(start + offset)))
            return false;
    }
    const QChar last = at(start + length - 1);
    return !at(start + length).isLetter() || last == QChar(Apostrophe)
        || last == QChar(NoBreakSpace);
}

} // namespace

bool LineReadings::isSensibleUtf8(const QString &utf8)
{
    const QVector<uint> points = utf8.toUcs4();
    const auto at = [&points](int index) {
        return index >= 0 && index < points.size() ? points.at(index) : uint(' ');
    };
    for (int index = 0; index < points.size(); ++index) {
        const uint point = points.at(index);
        if (point < 0x80)
            continue;
        if (!isText(point))
            return false;
        // Scripts of three and four bytes mix with Latin in names.
        if (point >= 0x800)
            continue;
        const uint before = at(index - 1);
        const uint after = at(index + 1);
        const bool mark = QChar::isMark(point);
        if (mark && !QChar::isLetter(before) && !QChar::isMark(before))
            return false;
        if ((mark || QChar::isLetterOrNumber(point))
            && (!sameScript(before, point) || !sameScript(point, after)))
            return false;
        if (breaksCapitals(at(index - 2), before, point, after))
            return false;
    }
    return true;
}

bool LineReadings::isSensibleWindows1252(const QString &utf8, const QString &windows1252)
{
    int start = 0;
    for (const uint point : utf8.toUcs4()) {
        const int length = point < 0x80 ? 1 : point < 0x800 ? 2 : point < 0x10000 ? 3 : 4;
        if (length > 1 && !isSensibleSequence(windows1252, start, length))
            return false;
        start += length;
    }
    return true;
}
