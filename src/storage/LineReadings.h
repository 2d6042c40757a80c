#pragma once

#include <QChar>

// Whether the bytes of a line of a list, which read in UTF-8 and in Windows-1252 alike, make
// sense as text in each: the two readings of such bytes differ wherever a character is beyond
// ASCII, and most often only one of them is what a person would write. A character of UTF-8 of
// two bytes reads in Windows-1252 as a capital (or "ß") and a sign, one of three or four bytes as
// a small letter and two or three signs. Both take the bytes of a line that UTF-8 holds whole and
// read them where they lie, a line being read for every line of a list.
namespace LineReadings {

// The character Windows-1252 reads a byte as; U+FFFD for the five bytes it has none for.
QChar windows1252Character(char byte);

// Whether the line read in UTF-8 is text: no control character, none unassigned or for private
// use, and each letter, digit and accent of two bytes in UTF-8 (Latin beyond ISO 8859-1, Greek,
// Cyrillic, Armenian, Hebrew, Arabic, Syriac, Thaana, N'Ko), and each sign of one of those
// scripts, beside letters of its own script, an accent after a letter (after a Latin letter
// only one of the Latin script), no sign of the phonetic alphabet ("˒", "ˠ") right after a letter,
// and a small letter inside a word in capitals only where it is a letter of the Latin alphabets of
// living languages in a word whose ASCII letters are all capitals ("TESAř", "MUREș"), as a tool
// that puts ASCII letters alone in capitals leaves it; a phonetic letter ("CAFɒS", "RENɴS") is
// none. The characters of three and four bytes are taken as they are: their scripts mix with Latin
// in names ("Tシャツ").
bool isSensibleUtf8(const char *line, int size);

// Whether the same bytes read in Windows-1252, a character a byte, are text: for each character
// that UTF-8 reads from several bytes, the letter its first byte reads as stands inside a word
// (or is one on its own before a sign other than a no-break space) and, where it is a capital,
// not after a small letter, and each of its other bytes reads as a sign that may end a word (’ ´
// ” “ » … – ™ …), between two letters only an apostrophe (’ or ´), a no-break space or a dash
// before a capital: "KÖ’S", "RENÉ´S", "MALMÖ“", "Team KÖ" and a no-break space before "Racing",
// "JOSÉ–MARIA". A capital that ends a word of several letters may also be followed by a sign a
// brand or a footnote puts there (© ® ™ ¹ ² ³: "NESTLÉ© CUP", "TEAM CAFÉ²"), not by any other
// ("PETROVIÄ†" is the UTF-8 of "PETROVIĆ"). "Ã" and "Â", which begin the UTF-8 of every letter
// and sign of ISO 8859-1, never stand before a sign in Windows-1252.
bool isSensibleWindows1252(const char *line, int size);

} // namespace LineReadings
