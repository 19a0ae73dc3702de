#pragma once

#include "row/StringRowItem.h"
#include "state/files/LoadController.h"
#include "state/files/SaveController.h"
#include "state/list/GroupListModel.h"
#include "state/list/SearchState.h"
#include "state/list/StringRowContent.h"
#include "state/set/TranslationSet.h"
#include "state/view/GridColumns.h"
#include "state/view/ShownLanguages.h"

#include <QJSEngine>
#include <QObject>
#include <QPointer>

namespace tessaly::test {

// What the QML tests inspect of the window's parts and drive of the state
// beyond what the window itself reads or calls: the tests reach through it,
// so that the parts show QML only what the window uses. Each method takes
// the part it looks at; given none, it fails the test with a script error.
class Probe : public QObject {
    Q_OBJECT

public:
    void setEngine(QJSEngine *engine) { m_engine = engine; }

    // A drawn string row, for a file's cell in view or the key
    // (StringRowItem::keyCell, -1): where its parts stand, the lines as they
    // show ("\n" between them), whether a text shows cut short, the search's
    // marks; see StringRowItem.
    Q_INVOKABLE QRectF deleteButtonRect(const tessaly::StringRowItem *row) const
    {
        return given(row) ? row->deleteButtonRect() : QRectF();
    }
    Q_INVOKABLE QRectF cellRect(const tessaly::StringRowItem *row, int file) const
    {
        return given(row) ? row->cellRect(file) : QRectF();
    }
    Q_INVOKABLE QString shownText(const tessaly::StringRowItem *row, int file) const
    {
        return given(row) ? row->shownText(file) : QString();
    }
    Q_INVOKABLE QRectF textRect(const tessaly::StringRowItem *row, int file) const
    {
        return given(row) ? row->textRect(file) : QRectF();
    }
    Q_INVOKABLE bool truncated(const tessaly::StringRowItem *row, int file) const
    {
        return given(row) && row->truncated(file);
    }
    Q_INVOKABLE QList<QRectF> markRects(const tessaly::StringRowItem *row, int file) const
    {
        return given(row) ? row->markRects(file) : QList<QRectF>();
    }
    // The whole key or text that the pointer rests on, shown cut short.
    Q_INVOKABLE QString hoveredText(const tessaly::StringRowItem *row) const
    {
        return given(row) ? row->hoveredText() : QString();
    }
    // Whether the key and every text in view show, none waiting for a later frame.
    Q_INVOKABLE bool textsShown(const tessaly::StringRowItem *row) const { return given(row) && row->textsShown(); }

    // What a row's content holds beyond what the row item draws from it.
    Q_INVOKABLE QVariantList cells(const tessaly::StringRowContent &content) const { return content.cells; }
    Q_INVOKABLE QVariantList cellNotes(const tessaly::StringRowContent &content) const { return content.cellNotes; }
    Q_INVOKABLE QColor rowColor(const tessaly::StringRowContent &content) const { return content.rowColor; }

    // The group list's layout: where a group's header stands, the group of a
    // row, a group's flag, and how many groups have one.
    Q_INVOKABLE int headerRow(const tessaly::GroupListModel *model, int groupIndex) const
    {
        return given(model) ? model->headerRow(groupIndex) : -1;
    }
    Q_INVOKABLE int groupOfRow(const tessaly::GroupListModel *model, int row) const
    {
        return given(model) ? model->groupOfRow(row) : -1;
    }
    Q_INVOKABLE bool isGroupExpanded(const tessaly::GroupListModel *model, int groupIndex) const
    {
        return given(model) && model->isGroupExpanded(groupIndex);
    }
    Q_INVOKABLE int flagCount(const tessaly::GroupListModel *model) const { return given(model) ? model->flagCount() : 0; }

    // The grid's columns: a file's left edge and whether it scrolls, the
    // column under a point, the default width and the farthest scroll.
    Q_INVOKABLE double left(const tessaly::GridColumns *grid, int file) const { return given(grid) ? grid->left(file) : 0; }
    Q_INVOKABLE bool scrollsSideways(const tessaly::GridColumns *grid, int file) const
    {
        return given(grid) && grid->scrollsSideways(file);
    }
    Q_INVOKABLE int columnAt(const tessaly::GridColumns *grid, double x) const { return given(grid) ? grid->columnAt(x) : -1; }
    Q_INVOKABLE double cellWidth(const tessaly::GridColumns *grid) const { return given(grid) ? grid->cellWidth() : 0; }
    Q_INVOKABLE double maxOffset(const tessaly::GridColumns *grid) const { return given(grid) ? grid->maxOffset() : 0; }
    // The scrolling files some part of which is in view.
    Q_INVOKABLE QList<int> visibleFiles(const tessaly::GridColumns *grid) const
    {
        return given(grid) ? grid->visibleFiles() : QList<int>();
    }
    // The files the languages' choice shows, in file order.
    Q_INVOKABLE QList<int> shownFiles(const tessaly::ShownLanguages *languages) const
    {
        return given(languages) ? languages->shownFiles() : QList<int>();
    }

    // What the search looks for: the field's text, or the needle that finds nothing.
    Q_INVOKABLE QString searchText(const tessaly::SearchState *search) const
    {
        return given(search) ? search->searchText() : QString();
    }
    // Whether a save runs.
    Q_INVOKABLE bool saving(const tessaly::SaveController *saver) const { return given(saver) && saver->saving(); }
    // Whether any change is not saved yet.
    Q_INVOKABLE bool modified(const tessaly::TranslationSet *set) const { return given(set) && set->isModified(); }
    // The set's index of a group by its key, or -1.
    Q_INVOKABLE int groupIndex(const tessaly::TranslationSet *set, const QString &groupKey) const
    {
        return given(set) ? set->groupIndex(groupKey) : -1;
    }
    // Opens the files as the command line does, without a dialog.
    Q_INVOKABLE void openFiles(tessaly::LoadController *loader, const QStringList &paths) const
    {
        if (given(loader))
            loader->openFiles(paths);
    }

private:
    bool given(const QObject *part) const
    {
        if (!part && m_engine)
            m_engine->throwError(QStringLiteral("the probe was given no part to inspect"));
        return part;
    }

    QPointer<QJSEngine> m_engine;
};

}  // namespace tessaly::test
