/*
 * Gives QML its view of the core's types in four kinds: most are uncreatable owner types, reached
 * only through objects C++ hands over; PlainTextPieces can be created by QML itself;
 * StringRowContent is a value type under a lower-case name; NamedColors is a singleton named
 * Colors. Each kind is a small gadget struct whose macros attach the registration to the core
 * type, so the core headers need no QML macros. The struct names only have to be unique; QML sees
 * the names given in QML_NAMED_ELEMENT or QML_VALUE_TYPE.
 */
#pragma once

// Registers the core's types with QML. The core library stays free of QML,
// so its types are declared here as foreign types of this module. The
// editor state is built in C++ and handed to the window; QML creates none
// of them.

#include "state/editing/SetEditor.h"
#include "state/exchange/ExchangeController.h"
#include "state/files/CloseGuard.h"
#include "state/files/ConflictRowsModel.h"
#include "state/files/LoadController.h"
#include "state/files/ReloadController.h"
#include "state/files/SaveController.h"
#include "state/list/GroupListController.h"
#include "state/list/GroupListModel.h"
#include "state/list/ListKeyboard.h"
#include "state/list/ReviewFilter.h"
#include "state/list/ScrollPosition.h"
#include "state/list/SearchMatches.h"
#include "state/list/SearchState.h"
#include "state/list/StringRowContent.h"
#include "state/list/ToDoNavigator.h"
#include "state/MyHomePageState.h"
#include "state/notices/Notices.h"
#include "state/replace/ReplaceController.h"
#include "state/replace/ReplacePreview.h"
#include "state/set/TranslationProgress.h"
#include "state/set/TranslationSet.h"
#include "state/sheets/AddSheetController.h"
#include "state/sheets/EditSheetController.h"
#include "state/sheets/PlainTextPieces.h"
#include "state/sheets/RenameSheetController.h"
#include "state/sheets/ReviewRowsModel.h"
#include "state/sheets/SheetFields.h"
#include "state/sheets/SheetRouter.h"
#include "state/sheets/SourceSaveReview.h"
#include "state/sheets/ValueRowsModel.h"
#include "state/text/TextController.h"
#include "state/view/ColorScheme.h"
#include "state/view/GridColumns.h"
#include "state/view/NamedColors.h"
#include "state/view/ShownLanguages.h"

#include <QtQml/qqml.h>

// Q_GADGET gives the wrapper the meta-object the registration macros need; QML_FOREIGN points the
// registration at the core type, QML_NAMED_ELEMENT keeps its own name, and QML_UNCREATABLE makes
// any attempt to instantiate it in QML fail with the given message.
#define TESSALY_OWNER(Type)                                 \
    struct Type##Foreign {                                  \
        Q_GADGET                                            \
        QML_FOREIGN(tessaly::Type)                          \
        QML_NAMED_ELEMENT(Type)                             \
        QML_UNCREATABLE("Built by the editor state in C++") \
    };

// Each line expands to a struct named after the type with Foreign appended, so every owner type is
// listed once here.
TESSALY_OWNER(MyHomePageState)
TESSALY_OWNER(TranslationSet)
TESSALY_OWNER(SetEditor)
TESSALY_OWNER(ExchangeController)
TESSALY_OWNER(LoadController)
TESSALY_OWNER(SaveController)
TESSALY_OWNER(CloseGuard)
TESSALY_OWNER(SourceSaveReview)
TESSALY_OWNER(ReloadController)
TESSALY_OWNER(ReviewRowsModel)
TESSALY_OWNER(ConflictRowsModel)
TESSALY_OWNER(SearchState)
TESSALY_OWNER(SearchMatches)
TESSALY_OWNER(ReviewFilter)
TESSALY_OWNER(TranslationProgress)
TESSALY_OWNER(SheetFields)
TESSALY_OWNER(EditSheetController)
TESSALY_OWNER(AddSheetController)
TESSALY_OWNER(RenameSheetController)
TESSALY_OWNER(SheetRouter)
TESSALY_OWNER(GroupListController)
TESSALY_OWNER(GroupListModel)
TESSALY_OWNER(ListKeyboard)
TESSALY_OWNER(ToDoNavigator)
TESSALY_OWNER(ReplaceController)
TESSALY_OWNER(ReplacePreview)
TESSALY_OWNER(GridColumns)
TESSALY_OWNER(ShownLanguages)
TESSALY_OWNER(ColorScheme)
TESSALY_OWNER(Notices)
TESSALY_OWNER(ScrollPosition)
TESSALY_OWNER(TextController)
TESSALY_OWNER(ValueRowsModel)

// A sheet's plain view of a large text makes its own.
struct PlainTextPiecesForeign {
    // Unlike the owner types this one carries no QML_UNCREATABLE, so QML code may instantiate it.
    Q_GADGET
    QML_FOREIGN(tessaly::PlainTextPieces)
    QML_NAMED_ELEMENT(PlainTextPieces)
};

// Registered as a value type, so QML holds and passes copies of a row's content rather than object
// references, under the name stringRowContent.
struct StringRowContentForeign {
    Q_GADGET
    QML_FOREIGN(tessaly::StringRowContent)
    QML_VALUE_TYPE(stringRowContent)
};

// QML reaches this one as the singleton Colors.
struct NamedColorsForeign {
    Q_GADGET
    QML_FOREIGN(tessaly::NamedColors)
    QML_NAMED_ELEMENT(Colors)
    QML_SINGLETON
};
