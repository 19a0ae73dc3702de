#pragma once

#include <QLoggingCategory>

// What the core has to say about its work, by area; quiet unless enabled,
// e.g. QT_LOGGING_RULES="tessaly.*.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcLoad)
Q_DECLARE_LOGGING_CATEGORY(lcSave)
Q_DECLARE_LOGGING_CATEGORY(lcUndo)
