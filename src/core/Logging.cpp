#include "Logging.h"

Q_LOGGING_CATEGORY(lcLoad, "tessaly.load", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSave, "tessaly.save", QtWarningMsg)
Q_LOGGING_CATEGORY(lcUndo, "tessaly.undo", QtWarningMsg)
