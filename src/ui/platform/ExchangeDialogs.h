#pragma once

#include "state/platform/ExchangeFilePicker.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace tessaly {

// The desktop's file dialogs for the exchange with translators: where an
// export is saved, which returned file is imported.
class DesktopExchangePicker : public ExchangeFilePicker {
public:
    void pickSaveFile(const QString &suggestedName, const QString &folderOf, const QString &filter, Done done) override;
    void pickReturnedFile(const QString &folderOf, Done done) override;
};

// What the window asks for as it opens: the desktop dialogs, where the
// application shows widgets (the editor itself, not a test) and nothing
// else was installed before it.
class ExchangeDialogs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE void installIfNone();
};

}  // namespace tessaly
