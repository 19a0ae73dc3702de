#pragma once

// Registers the core's types with QML. The core library stays free of QML,
// so its types are declared here as foreign types of this module.

#include "state/CloseGuard.h"
#include "state/GridColumns.h"
#include "state/GroupListModel.h"
#include "state/ListKeyboard.h"
#include "state/MyHomePageState.h"
#include "state/NamedColors.h"
#include "state/ScrollPosition.h"
#include "state/SheetController.h"
#include "state/TextController.h"
#include "state/ValueRowsModel.h"

#include <QtQml/qqml.h>

struct MyHomePageStateForeign {
    Q_GADGET
    QML_FOREIGN(tessaly::MyHomePageState)
    QML_NAMED_ELEMENT(MyHomePageState)
};

struct TextControllerForeign {
    Q_GADGET
    QML_FOREIGN(tessaly::TextController)
    QML_NAMED_ELEMENT(TextController)
    QML_UNCREATABLE("Text controllers belong to the editor state")
};

struct ScrollPositionForeign {
    Q_GADGET
    QML_FOREIGN(tessaly::ScrollPosition)
    QML_NAMED_ELEMENT(ScrollPosition)
    QML_UNCREATABLE("Scroll positions belong to the editor state")
};

struct NamedColorsForeign {
    Q_GADGET
    QML_FOREIGN(tessaly::NamedColors)
    QML_NAMED_ELEMENT(Colors)
    QML_SINGLETON
};

struct ValueRowsModelForeign {
    Q_GADGET
    QML_FOREIGN(tessaly::ValueRowsModel)
    QML_NAMED_ELEMENT(ValueRowsModel)
    QML_UNCREATABLE("The value rows belong to the editor state")
};

struct GroupListModelForeign {
    Q_GADGET
    QML_FOREIGN(tessaly::GroupListModel)
    QML_NAMED_ELEMENT(GroupListModel)
    QML_UNCREATABLE("The group list belongs to the editor state")
};

struct SheetControllerForeign {
    Q_GADGET
    QML_FOREIGN(tessaly::SheetController)
    QML_NAMED_ELEMENT(SheetController)
    QML_UNCREATABLE("The sheets belong to the editor state")
};

struct CloseGuardForeign {
    Q_GADGET
    QML_FOREIGN(tessaly::CloseGuard)
    QML_NAMED_ELEMENT(CloseGuard)
};

struct GridColumnsForeign {
    Q_GADGET
    QML_FOREIGN(tessaly::GridColumns)
    QML_NAMED_ELEMENT(GridColumns)
    QML_UNCREATABLE("The grid's columns belong to the editor state")
};

struct ListKeyboardForeign {
    Q_GADGET
    QML_FOREIGN(tessaly::ListKeyboard)
    QML_NAMED_ELEMENT(ListKeyboard)
    QML_UNCREATABLE("The list's keys belong to the editor state")
};
