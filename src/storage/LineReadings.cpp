#include "LineReadings.h"

namespace {

constexpr ushort Apostrophe = 0x2019;
// Typed for an apostrophe where a keyboard offers it beside the letters ("RENÉ´S").
constexpr ushort AcuteAccent = 0x00b4;
constexpr ushort NoBreakSpace = 0x00a0;

// The characters of Windows-1252 at its bytes 0x80 to 0x9F; the rest of its bytes stand for the
// characters of ISO 8859-1 of the same code.
constexpr ushort Windows1252Signs[]
    = { 0x20ac, 0xfffd, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
          0x2039, 0x0152, 0xfffd, 0x017d, 0xfffd, 0xfffd, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
          0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0xfffd, 0x017e, 0x0178 };

// The signs among Windows-1252's bytes 0x80 to 0xBF that end a word: closing quotes, an
// ellipsis, dashes, a no-break space, marks of a name. The others (€, ‰, ©, °, ¼ …) follow
// digits or stand alone, but for those a brand or a footnote puts after a word (marksWord),
// and its letters there (Š, Œ, ž …) do not follow a letter beyond ASCII.
bool endsWord(QChar sign)
{
    switch (sign.unicode()) {
    case Apostrophe:
    case AcuteAccent:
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

// May stand between two letters; a dash only before a name that begins with a capital
// ("JOSÉ–MARIA", "KASSÉ—NDIAYE"), as the UTF-8 of "ė" stands inside words of small letters.
bool joinsLetters(QChar sign, QChar next)
{
    switch (sign.unicode()) {
    case Apostrophe:
    case AcuteAccent:
    case NoBreakSpace:
        return true;
    case 0x2013: // –
    case 0x2014: // —
        return next.isUpper();
    default:
        return false;
    }
}

// A sign that a brand or a footnote puts right after a word ("NESTLÉ© CUP", "TEAM CAFÉ²"). Few
// signs are: after any other ("†", "°", "˜") a capital ending a word is rather the UTF-8 of a
// capital of Latin Extended-A that surnames in capitals end in ("PETROVIĆ", "ALİ", "TESAŘ").
bool marksWord(QChar sign)
{
    switch (sign.unicode()) {
    case 0x00a9: // ©
    case 0x00ae: // ®
    case 0x2122: // ™
    case 0x00b9: // ¹
    case 0x00b2: // ²
    case 0x00b3: // ³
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

// A small letter of the Latin alphabets of living languages: of ISO 8859-1 and of Latin
// Extended-A and -B, where the letters of European languages and of Pinyin lie, or one whose
// capital lies there, as the letters of African languages and Azerbaijani ("ɛ", "ɔ", "ə"). The
// phonetic alphabet's other letters ("ɒ", "ɴ") are no letters of a name.
bool isLetterOfLivingAlphabet(uint point)
{
    const uint capital = QChar::toUpper(point);
    return (point >= 0xdf && point <= 0x24f) || (capital >= 0x180 && capital <= 0x24f);
}

// A sign of the phonetic alphabet that follows no letter in a name: a spacing accent ("˒", "˙",
// "˴") or a small letter raised ("ʴ", "ˠ"); the apostrophes of names ("ʻ", "ʼ") do.
bool isPhoneticSign(uint point)
{
    return (point >= 0x2b0 && point <= 0x2ff && (point < 0x2b9 || point > 0x2bf))
        || (point >= 0x100 && QChar::category(point) == QChar::Symbol_Modifier);
}

// A combining accent beyond those of the Latin script's letters (U+0300 to U+036F), which
// belongs to the letters of another script whether or not Unicode names that script.
bool isAccentOfAnotherScript(uint point)
{
    return point >= 0x370 && QChar::isMark(point);
}

// The bytes of a line that UTF-8 holds whole, read character by character.
class Utf8Line
{
public:
    Utf8Line(const char *line, int size) : bytes(reinterpret_cast<const uchar *>(line)), size(size)
    { }

    int length(int at) const
    {
        const uchar lead = bytes[at];
        return lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    }
    // The character that begins at `at`; a space outside the line.
    uint pointAt(int at) const
    {
        if (at < 0 || at >= size)
            return ' ';
        const int count = length(at);
        uint point = count == 1 ? bytes[at] : bytes[at] & (0x7f >> count);
        for (int offset = 1; offset < count; ++offset)
            point = point << 6 | (bytes[at + offset] & 0x3f);
        return point;
    }
    // Where the character before the one at `at` begins; -1 for the first.
    int startBefore(int at) const
    {
        if (at <= 0)
            return -1;
        do
            --at;
        while (at > 0 && (bytes[at] & 0xc0) == 0x80);
        return at;
    }

    const uchar *const bytes;
    const int size;
};

bool isSmallAsciiLetter(uint point)
{
    return point >= 'a' && point <= 'z';
}

bool isOfWord(uint point)
{
    return QChar::isLetter(point) || QChar::isMark(point);
}

// Whether the character at `at`, before `next`, is a small letter inside a word in capitals
// ("CAFɒS"). A small letter of the Latin alphabets of living languages is none in a word whose
// ASCII letters are all capitals ("TESAř", "DVOřáK"): a tool that puts ASCII letters alone in
// capitals leaves it small.
bool breaksCapitals(const Utf8Line &line, int at, int next)
{
    const uint point = line.pointAt(at);
    const int beforeStart = line.startBefore(at);
    const uint before = line.pointAt(beforeStart);
    if (!QChar::isLower(point) || !QChar::isUpper(before)
        || !(QChar::isUpper(line.pointAt(line.startBefore(beforeStart)))
            || QChar::isUpper(line.pointAt(next))))
        return false;
    if (!isLetterOfLivingAlphabet(point))
        return true;
    for (int start = beforeStart; start >= 0 && isOfWord(line.pointAt(start));
         start = line.startBefore(start)) {
        if (isSmallAsciiLetter(line.pointAt(start)))
            return true;
    }
    for (int start = next; start < line.size && isOfWord(line.pointAt(start));
         start += line.length(start)) {
        if (isSmallAsciiLetter(line.pointAt(start)))
            return true;
    }
    return false;
}

// The bytes of one character of UTF-8 of that length, from `start` on, read in Windows-1252.
bool isSensibleSequence(const Utf8Line &line, int start, int length)
{
    const auto at = [&line](int index) {
        return index >= 0 && index < line.size
            ? LineReadings::windows1252Character(char(line.bytes[index]))
            : QChar(' ');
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
    const QChar last = at(start + length - 1);
    const QChar after = at(start + length);
    // A capital that ends a longer word, and a brand's or a footnote's sign after it.
    if (length == 2 && before.isLetter() && first.isLetter() && marksWord(last)
        && !after.isLetter())
        return true;
    for (int offset = 1; offset < length; ++offset) {
        if (!endsWord(at(start + offset)))
            return false;
    }
    return !after.isLetter() || joinsLetters(last, after);
}

} // namespace

QChar LineReadings::windows1252Character(char byte)
{
    const uchar code = uchar(byte);
    return QChar(code >= 0x80 && code < 0xa0 ? Windows1252Signs[code - 0x80] : ushort(code));
}

bool LineReadings::isSensibleUtf8(const char *bytes, int size)
{
    const Utf8Line line(bytes, size);
    for (int at = 0; at < size;) {
        const int length = line.length(at);
        if (length == 1) {
            ++at;
            continue;
        }
        const int start = at;
        at += length;
        const uint point = line.pointAt(start);
        if (!isText(point))
            return false;
        // Scripts of three and four bytes mix with Latin in names.
        if (point >= 0x800)
            continue;
        const uint before = line.pointAt(line.startBefore(start));
        const uint after = line.pointAt(at);
        const bool mark = QChar::isMark(point);
        if (mark && !QChar::isLetter(before) && !QChar::isMark(before))
            return false;
        // A sign of a script of its own (Armenian, Hebrew, Syriac punctuation) stands among
        // that script's letters as a letter does: after a Latin letter, "CAF܀" is the euro sign
        // after "Ü" in Windows-1252.
        if ((mark || QChar::isLetterOrNumber(point) || QChar::script(point) > QChar::Script_Common)
            && (!sameScript(before, point) || !sameScript(point, after)))
            return false;
        if ((isPhoneticSign(point) && QChar::isLetter(before))
            || (isAccentOfAnotherScript(point) && QChar::script(before) == QChar::Script_Latin))
            return false;
        if (breaksCapitals(line, start, at))
            return false;
    }
    return true;
}

bool LineReadings::isSensibleWindows1252(const char *bytes, int size)
{
    const Utf8Line line(bytes, size);
    for (int start = 0; start < size;) {
        const int length = line.length(start);
        if (length > 1 && !isSensibleSequence(line, start, length))
            return false;
        start += length;
    }
    return true;
}
