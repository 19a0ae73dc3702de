#pragma once

#include <QLoggingCategory>

// What the program has to say about its work, one category per area: errors
// as warnings, shown unless turned off; diagnostics as debug, quiet unless
// enabled, e.g. QT_LOGGING_RULES="tessaly.*.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcLoad)      // reading and checking a file set
Q_DECLARE_LOGGING_CATEGORY(lcSave)      // writing files, to their copies or into themselves
Q_DECLARE_LOGGING_CATEGORY(lcUndo)      // the history of edits
Q_DECLARE_LOGGING_CATEGORY(lcProject)   // a locale folder's layout and its source language
Q_DECLARE_LOGGING_CATEGORY(lcExchange)  // export to and import from translators' files
Q_DECLARE_LOGGING_CATEGORY(lcWatch)     // the open files' changes on disk and their reload
Q_DECLARE_LOGGING_CATEGORY(lcUi)        // the window, its dialogs and the catalogue of its texts
