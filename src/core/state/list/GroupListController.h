#pragma once

#include <QColor>
#include <QObject>
#include <QStringList>

#include <functional>
#include <vector>

namespace tessaly {

class ColorScheme;
class GridColumns;
class GroupListModel;
class ReviewFilter;
class ScrollPosition;
class SearchState;
class TranslationSet;

Q_MOC_INCLUDE("state/list/GroupListModel.h")
Q_MOC_INCLUDE("state/list/ScrollPosition.h")

// What the group list shows of the open set: the flat model of its rows
// with the groups' expanded flags, its scroll position, and what the search
// and the "missing" toggle do to them. Flags survive every rebuild; a filter
// keeps them aside and gives them back when it goes.
class GroupListController : public QObject {
    Q_OBJECT
    Q_PROPERTY(tessaly::GroupListModel *model READ model CONSTANT)
    Q_PROPERTY(tessaly::ScrollPosition *scrollPosition READ scrollPosition CONSTANT)
    // The string rows the "missing" toggle shows; 0 while it is off.
    Q_PROPERTY(int reviewedRowCount READ reviewedRowCount NOTIFY reviewedRowCountChanged)

public:
    // The rows read the texts of the grid's columns in view.
    GroupListController(const TranslationSet *set, SearchState *search, ReviewFilter *review,
        const ColorScheme *theme, const GridColumns *grid, QObject *parent = nullptr);

    GroupListModel *model() const { return m_model; }
    ScrollPosition *scrollPosition() const { return m_scroll; }
    int reviewedRowCount() const;

    // A group's header or strip was tapped: its flag flips. Not while a
    // filter shows every group open. Whether it flipped.
    Q_INVOKABLE bool toggleGroup(int groupIndex);
    // A string row's background: red when the search is on and the key or
    // one of the texts the row shows holds the search text, ignoring case.
    QColor getRowColor(const QString &stringKey, const QStringList &texts) const;
    // The string's row (or the group's header, for an empty path), its group
    // opened first; the view is asked to show it. -1 when there is none.
    int revealRow(int groupIndex, const QStringList &path);

    // The list's geometry for a view whose rows are as high as given; see RowGeometry.
    Q_INVOKABLE double rowTop(int row, double headerHeight, double stripHeight, double stringHeight) const;
    Q_INVOKABLE int rowAt(double offset, double headerHeight, double stripHeight, double stringHeight) const;
    // A text of each file, so that the screen can load their fonts early; see scriptSamples().
    Q_INVOKABLE QStringList sampleTexts() const;

signals:
    void reviewedRowCountChanged();
    // The view should bring this row into view.
    void rowRevealRequested(int row);

private:
    // The list shows what the "missing" toggle and the search let through.
    void applyReview();
    void onSearchModeChanged();
    // Which files the rows read the texts of.
    void readContentFiles();
    // Lays the list out afresh, keeping its offset.
    void keepingOffset(const std::function<void()> &layOut);

    const TranslationSet *m_set;
    SearchState *m_search;
    ReviewFilter *m_review;
    const ColorScheme *m_theme;
    const GridColumns *m_grid;
    GroupListModel *m_model;
    ScrollPosition *m_scroll;
    std::vector<bool> m_flagsBeforeReview;
    double m_offsetBeforeReset = 0;
};

}  // namespace tessaly
