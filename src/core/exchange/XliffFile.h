#pragma once

#include "exchange/ExchangeFile.h"

namespace tessaly {

// XLIFF 2.0, read and written with Qt's XML streams.

// One <file> of one <unit> per text: the unit's id its key path (see
// unitIdOf), its name the readable path, notes for the description and the
// plural form, and a segment with the source and the target where there is
// one. A character XML cannot hold (a control character, a lone surrogate)
// is written as XLIFF's <cp hex="..."/>, a CR as a character reference, so
// that every source and target reads back as it was; in the name and the
// notes, which XLIFF gives no <cp>, it shows as U+FFFD. Returns false when
// the device fails.
bool writeXliff(QIODevice &out, const ExchangeHeader &header, const std::vector<const ExchangeUnit *> &units);

// Reads what a translator's tool writes: entities and character
// references, CDATA, units in groups, several segments (joined, with the
// ignorables between them), <cp>, and inline codes as their text (<ph>,
// <sc>, <ec> by their original data, else their equiv or disp; <pc> and
// <mrk> by their content). A target counts only where every segment has one.
ReturnedFile readXliff(const QByteArray &bytes);

}  // namespace tessaly
