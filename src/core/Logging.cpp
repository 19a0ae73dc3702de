/*
 * Defines one logging category per area of the program, each showing warnings and worse until
 * rules enable its debug output.
 */
#include "Logging.h"

Q_LOGGING_CATEGORY(lcLoad, "tessaly.load", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSave, "tessaly.save", QtWarningMsg)
Q_LOGGING_CATEGORY(lcUndo, "tessaly.undo", QtWarningMsg)
Q_LOGGING_CATEGORY(lcProject, "tessaly.project", QtWarningMsg)
Q_LOGGING_CATEGORY(lcExchange, "tessaly.exchange", QtWarningMsg)
Q_LOGGING_CATEGORY(lcWatch, "tessaly.watch", QtWarningMsg)
Q_LOGGING_CATEGORY(lcUi, "tessaly.ui", QtWarningMsg)
