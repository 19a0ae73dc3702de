#pragma once

#include "document/KeyPath.h"
#include "exchange/ExchangeUnits.h"

#include <QString>

#include <optional>
#include <vector>

class QIODevice;

namespace tessaly {

// What a file handed to translators names besides its units.
struct ExchangeHeader {
    QString sourceLanguage;  // BCP 47 tags
    QString targetLanguage;
    QString original;        // the name of the target's file, or empty
};

// One unit of a file that comes back from a translator.
struct ReturnedUnit {
    QString key;                   // as the file spells it: an XLIFF unit's id, a CSV row's key
    std::optional<KeyPath> path;   // none where the key spells no key path
    QString source;
    std::optional<QString> target; // none where the unit holds no translation
    qint64 line = 0;               // where the unit starts in the file
    qint64 column = 0;
};

// A file that came back, as read: its units, or why it cannot be read and where.
struct ReturnedFile {
    QString sourceLanguage;  // as the file names them
    QString targetLanguage;
    std::vector<ReturnedUnit> units;
    QString error;           // empty when the file was read
    qint64 errorLine = 0;
    qint64 errorColumn = 0;
};

}  // namespace tessaly
