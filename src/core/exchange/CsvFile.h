#pragma once

#include "exchange/ExchangeFile.h"

namespace tessaly {

// CSV as RFC 4180 has it, for spreadsheets: a header row "key,en,ru,context"
// (the second and third columns named by the source's and the target's
// tags), then one row per unit: its readable key path (see
// readablePathOf), the source text, the target text or nothing, and the
// context (the description and the plural form, joined by "; "). Fields
// that hold a comma, a quotation mark, a CR or a LF are quoted; rows end
// with CRLF; UTF-8 without a byte order mark, which cannot hold a lone
// surrogate: it is written as U+FFFD. Returns false when the device fails.
bool writeCsv(QIODevice &out, const ExchangeHeader &header, const std::vector<const ExchangeUnit *> &units);

// Reads such a file back, as a spreadsheet saves it: a byte order mark
// skipped, LF or CRLF rows, an empty target field meaning no translation.
// Refuses, with the line and column, text that is not UTF-8, a quote left
// open or followed by more than a comma or a row's end, a quotation mark
// inside an unquoted field, and a row of another number of fields than four.
ReturnedFile readCsv(const QByteArray &bytes);

}  // namespace tessaly
