#pragma once

#include "document/KeyPath.h"
#include "state/GroupFlags.h"
#include "state/GroupListModel.h"

#include <QObject>

#include <vector>

namespace tessaly {

class OpenFileSet;
class ReviewFilter;
class ScrollPosition;
class SearchState;

// What the group list shows of the open set: the flat model of its rows,
// the groups' expanded flags, its scroll position, and what the search and
// the "missing" toggle do to them. Flags survive every rebuild; a filter
// keeps them aside and gives them back when it goes.
class GroupListController : public QObject {
    Q_OBJECT

public:
    GroupListController(OpenFileSet *set, SearchState *search, ReviewFilter *review,
        GroupListModel::RowColor rowColor, QObject *parent = nullptr);

    GroupListModel *model() const { return m_model; }
    GroupFlags &flags() { return m_flags; }
    const GroupFlags &flags() const { return m_flags; }
    ScrollPosition *scrollPosition() const { return m_scroll; }

    // A group's header or strip was tapped: its flag flips. Not while a
    // filter shows every group open. Whether it flipped.
    bool toggleGroup(int groupIndex);
    // Search turned on opens every group built so far, turned off closes them.
    void searchToggled(bool on);
    // The list shows what the "missing" toggle and the search let through.
    void applyReview();
    // The row of the string (or of the group's header, for an empty path),
    // its group opened first; -1 when there is none.
    int revealRow(const std::string &groupKey, const KeyPath &path);

signals:
    void reviewChanged();

private:
    // A new set (or none): no flags yet, nothing filtered.
    void onDocumentsReplaced();
    // Lays the list out afresh, keeping its scroll position.
    void reload();

    OpenFileSet *m_set;
    SearchState *m_search;
    ReviewFilter *m_review;
    GroupFlags m_flags;
    GroupListModel *m_model;
    ScrollPosition *m_scroll;
    std::vector<bool> m_flagsBeforeReview;
};

}  // namespace tessaly
