#pragma once

#include "state/list/GroupListModel.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace tessaly {

class SearchState;
class ShownLanguages;
class TranslationSet;

// The toolbar's "missing" toggle: off, or showing only the strings that are
// left to translate (a file lacks them or holds an empty text), or those and
// the ones whose placeholders differ from the source's or whose ICU message
// lacks plural forms its language needs. Each form of an i18next plural
// shows where the plural is left to do as LeftToDo finds it: a file lacks a
// form its language needs (a form it does not use is no lack). Only the
// languages shown count, and the source.
class ReviewFilter : public QObject {
    Q_OBJECT
    Q_PROPERTY(Mode mode READ mode NOTIFY modeChanged)
    Q_PROPERTY(bool active READ active NOTIFY modeChanged)
    Q_PROPERTY(QString label READ label NOTIFY modeChanged)

public:
    enum Mode { Off, Missing, Problems };
    Q_ENUM(Mode)

    // Only the languages shown count, and the source: the filter follows them.
    explicit ReviewFilter(const ShownLanguages *languages, QObject *parent = nullptr);

    Mode mode() const { return m_mode; }
    bool active() const { return m_mode != Off; }
    // What the toggle says: the mode it shows in, "missing" while off.
    QString label() const { return m_mode == Problems ? tr("problems") : tr("missing"); }
    // Off, missing, problems, and round again.
    Q_INVOKABLE void cycle();
    void reset();

    // The strings of the group list the mode lets through, and with a
    // typed search only those it finds too; none while off.
    GroupListModel::StringFilter stringFilter(const TranslationSet *set, const SearchState *search) const;

signals:
    void modeChanged();
    // What the mode lets through changed with the languages shown.
    void shownFilesChanged();

private:
    void setMode(Mode mode);
    void setShownFiles(const QList<int> &files);

    Mode m_mode = Off;
    // Shared with the filters made, which read it as it is when they run.
    std::shared_ptr<std::vector<std::size_t>> m_shownFiles = std::make_shared<std::vector<std::size_t>>();
};

}  // namespace tessaly
