/*
 * Lists, file by file, what a save changes, and formats that list as text. Reviewer walks the
 * saved and current versions of a document side by side, one object at a time. It uses
 * matchMembers with same-content renames to tell kept, renamed, added and removed members apart,
 * recursing into changed objects and pushing ReviewEntry records that carry the key path.
 * reviewChanges runs the walk for each file whose document differs, and reviewText lays the
 * entries out under each file name, with translated labels in one column.
 */
#include "SaveReview.h"

#include "document/Wtf8.h"
#include "save/MemberMatch.h"
#include "save/StyledJson.h"

#include <QCoreApplication>

#include <algorithm>

namespace tessaly {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Save)
};

using Kind = ReviewEntry::Kind;

// Walks the document as saved and as it is now side by side, one object at a time.
class Reviewer {
public:
    explicit Reviewer(std::vector<ReviewEntry> &entries)
        : m_entries(entries)
    {
    }

    void object(const JsonObject &before, const JsonObject &after)
    {
        // Only members of equal content count as renames here, so a renamed group needs no walk
        // inside.
        const MemberMatch match = matchMembers(before, after, Renames::SameContent);
        // For each member now, where the next one that stands for a member
        // before stood: what was gone up to there is listed before a new member.
        std::vector<std::size_t> nextKept(after.size() + 1, before.size());
        // Filled from the end: each slot takes its own member's before-index or, for a new member,
        // the next slot's value. For before {a,b,c} and after {a,x,c} with x new, nextKept is
        // [0,2,2,3], so at x the gone b (index 1) is listed just before x is added.
        for (std::size_t j = after.size(); j-- > 0;)
            nextKept[j] = match.beforeOf[j] == MemberMatch::none ? nextKept[j + 1] : match.beforeOf[j];
        // Cursor over the members before: every member below it has been listed or stands for a
        // member now.
        std::size_t gone = 0;
        const auto goneUpTo = [&](std::size_t end) {
            for (; gone < end; ++gone) {
                if (!match.stands[gone])
                    removed(before.at(gone));
            }
        };
        for (std::size_t j = 0; j < after.size(); ++j) {
            const JsonObject::Member &member = after.at(j);
            const std::size_t i = match.beforeOf[j];
            if (i == MemberMatch::none) {
                goneUpTo(nextKept[j]);
                added(member);
                continue;
            }
            goneUpTo(i);
            // Steps past the kept member itself; max keeps the cursor from moving back when kept
            // members changed order, where i may lie below gone.
            gone = std::max(gone, i + 1);
            if (match.renamed[j])
                renamed(before.at(i), member);
            else
                changed(before.at(i), member);
        }
        // Members gone after the last kept one are listed at the end.
        goneUpTo(before.size());
    }

private:
    void added(const JsonObject::Member &member)
    {
        // Inside pushes the key for this call's lifetime, so entries pushed here and in the
        // recursion carry the full path.
        const Inside inside(m_path, member.key);
        if (!member.value.isObject()) {
            m_entries.push_back({Kind::StringAdded, m_path, {}, {}, member.value});
            return;
        }
        // A new object lists itself, then each of its members as added, recursively; an empty
        // object lists only itself.
        m_entries.push_back({Kind::GroupAdded, m_path, {}, {}, {}});
        for (const JsonObject::Member &inner : member.value.asObject())
            added(inner);
    }

    void removed(const JsonObject::Member &member)
    {
        const Inside inside(m_path, member.key);
        if (!member.value.isObject()) {
            m_entries.push_back({Kind::StringDeleted, m_path, {}, member.value, {}});
            return;
        }
        m_entries.push_back({Kind::GroupRemoved, m_path, {}, {}, {}});
        for (const JsonObject::Member &inner : member.value.asObject())
            removed(inner);
    }

    void renamed(const JsonObject::Member &before, const JsonObject::Member &after)
    {
        // The old path is the parent path plus the old key, taken before Inside pushes the new
        // key.
        KeyPath oldPath = m_path;
        oldPath.push_back(before.key);
        const Inside inside(m_path, after.key);
        // A renamed object gets no inner entries, since with Renames::SameContent its content
        // equals the old.
        if (after.value.isObject())
            m_entries.push_back({Kind::GroupRenamed, m_path, std::move(oldPath), {}, {}});
        else
            m_entries.push_back({Kind::StringRenamed, m_path, std::move(oldPath), before.value, after.value});
    }

    void changed(const JsonObject::Member &before, const JsonObject::Member &after)
    {
        // Equal values list nothing; equal objects are not walked.
        if (before.value == after.value)
            return;
        if (before.value.isObject() && after.value.isObject()) {
            const Inside inside(m_path, after.key);
            object(before.value.asObject(), after.value.asObject());
        } else if (!before.value.isObject() && !after.value.isObject()) {
            const Inside inside(m_path, after.key);
            m_entries.push_back({Kind::StringChanged, m_path, {}, before.value, after.value});
        } else {
            removed(before);
            added(after);
        }
    }

    // The path reaches one key deeper while it lives.
    struct Inside {
        Inside(KeyPath &path, std::string_view key)
            : path(path)
        {
            path.emplace_back(key);
        }
        ~Inside() { path.pop_back(); }
        KeyPath &path;
    };

    std::vector<ReviewEntry> &m_entries;
    KeyPath m_path;
};

QString label(Kind kind)
{
    switch (kind) {
    case Kind::StringAdded: return Texts::tr("string added");
    case Kind::StringChanged: return Texts::tr("string changed");
    case Kind::StringDeleted: return Texts::tr("string deleted");
    case Kind::StringRenamed: return Texts::tr("string renamed");
    case Kind::GroupAdded: return Texts::tr("group added");
    case Kind::GroupRenamed: return Texts::tr("group renamed");
    case Kind::GroupRemoved: return Texts::tr("group removed");
    }
    return {};
}

// A value as JSON on one line: texts quoted, with their line breaks escaped.
QString asJson(const JsonValue &value)
{
    // A default style is built once and shared by every call.
    static const FileStyle style;
    Placement oneLine;
    oneLine.multiline = false;
    std::string json;
    {
        TextOutput output(json);
        StyledWriter(style, output).value(value, oneLine);
    }
    return qStringFromWtf8(json);
}

QString describe(const ReviewEntry &entry)
{
    const QString arrow = QStringLiteral(" \u2192 ");
    const QString path = quotedPath(entry.path);
    switch (entry.kind) {
    case Kind::StringAdded: return path + ": " + asJson(entry.newValue);
    case Kind::StringChanged: return path + ": " + asJson(entry.oldValue) + arrow + asJson(entry.newValue);
    case Kind::StringDeleted: return path + ": " + asJson(entry.oldValue);
    case Kind::StringRenamed:
    case Kind::GroupRenamed: return quotedPath(entry.oldPath) + arrow + path;
    case Kind::GroupAdded:
    case Kind::GroupRemoved: return path;
    }
    return path;
}

}  // namespace

QString shownValue(const JsonValue &value)
{
    // Texts are shown raw, without quotes or escapes; any other value is shown as one-line JSON.
    return value.isText() ? qStringFromWtf8(value.scalar()) : asJson(value);
}

bool documentChanged(const Document &saved, const Document &now) { return !(saved == now); }

std::vector<FileReview> reviewChanges(const std::vector<Document> &saved, const std::vector<Document> &now)
{
    std::vector<FileReview> review;
    // Documents are paired by index, up to the shorter list; an unchanged file is skipped without
    // a walk.
    for (std::size_t i = 0; i < std::min(saved.size(), now.size()); ++i) {
        if (!documentChanged(saved[i], now[i]))
            continue;
        FileReview file{i, {}};
        Reviewer(file.entries).object(saved[i], now[i]);
        // A file whose walk lists nothing gets no section.
        if (!file.entries.empty())
            review.push_back(std::move(file));
    }
    return review;
}

QString reviewText(const std::vector<FileReview> &review, const QStringList &fileNames)
{
    // The descriptions stand in one column, two spaces after the longest label
    // of the language they are in (at 16, for the English ones).
    qsizetype labelWidth = 16;
    for (const Kind kind : {Kind::StringAdded, Kind::StringChanged, Kind::StringDeleted, Kind::StringRenamed,
             Kind::GroupAdded, Kind::GroupRenamed, Kind::GroupRemoved})
        labelWidth = std::max(labelWidth, label(kind).size() + 2);
    QString text;
    for (const FileReview &file : review) {
        // A file index with no name gives an empty heading line, since value() falls back to an
        // empty text.
        text += fileNames.value(qsizetype(file.file)) + QLatin1Char('\n');
        for (const ReviewEntry &entry : file.entries)
            text += QStringLiteral("  ") + label(entry.kind).leftJustified(labelWidth) + describe(entry)
                + QLatin1Char('\n');
    }
    return text;
}

}  // namespace tessaly
