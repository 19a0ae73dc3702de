#include "ReplayEdits.h"

#include <string>

namespace tessaly {

namespace {

bool same(const JsonValue *a, const JsonValue *b)
{
    if (!a || !b)
        return a == b;
    return *a == *b;
}

std::optional<JsonValue> held(const JsonValue *value)
{
    return value ? std::optional<JsonValue>(*value) : std::nullopt;
}

// Walks the three versions of one object at a time, changing the result (a
// copy of the disk's object) where the editor's side is to stand.
class Replay {
public:
    Replay(const std::vector<ReplayPick> &picks, std::vector<ReplayConflict> &conflicts)
        : m_picks(picks)
        , m_conflicts(conflicts)
    {
    }

    void object(const JsonObject &base, const JsonObject &mine, const JsonObject &theirs, JsonObject &result)
    {
        for (const JsonObject::Member &member : theirs) {
            const std::string key(member.key.view());
            const JsonValue *b = base.find(key);
            const JsonValue *m = mine.find(key);
            const JsonValue &t = member.value;
            if (same(m, b) || same(m, &t))
                continue;
            if (same(&t, b))
                setOrRemove(result, key, m);
            else if (merge(b, m, &t))
                inside(key, b, *m, t, *result.find(key));
            else if (pickMine(key, b, m, &t))
                setOrRemove(result, key, m);
        }
        for (std::size_t j = 0; j < mine.size(); ++j) {
            const JsonObject::Member &member = mine.at(j);
            if (theirs.contains(member.key))
                continue;
            const std::string key(member.key.view());
            const JsonValue *b = base.find(key);
            // Added by the editor, or else changed there and deleted on disk.
            if (!b || (!same(&member.value, b) && pickMine(key, b, &member.value, nullptr)))
                result.insertAt(placeAfterPredecessor(mine, j, result), key, member.value);
        }
    }

private:
    // Objects that both sides changed merge member by member.
    static bool merge(const JsonValue *b, const JsonValue *m, const JsonValue *t)
    {
        return m && t && m->isObject() && t->isObject() && (!b || b->isObject());
    }

    // Records the conflict and tells whether the editor's side is to stand.
    bool pickMine(const std::string &key, const JsonValue *b, const JsonValue *m, const JsonValue *t)
    {
        KeyPath path = m_path;
        path.push_back(key);
        const std::size_t index = m_conflicts.size();
        m_conflicts.push_back({std::move(path), held(b), held(m), held(t)});
        return index < m_picks.size() && m_picks[index] == ReplayPick::Mine;
    }

    void inside(const std::string &key, const JsonValue *b, const JsonValue &m, const JsonValue &t, JsonValue &result)
    {
        static const JsonObject none;
        m_path.push_back(key);
        object(b ? b->asObject() : none, m.asObject(), t.asObject(), result.asObject());
        m_path.pop_back();
    }

    static void setOrRemove(JsonObject &result, const std::string &key, const JsonValue *value)
    {
        if (value)
            result.insertOrAssign(key, *value);
        else
            result.remove(key);
    }

    // Right after the nearest member before it in the editor's object that
    // the result holds; first when there is none.
    static std::size_t placeAfterPredecessor(const JsonObject &mine, std::size_t position, const JsonObject &result)
    {
        while (position-- > 0) {
            if (const std::size_t at = result.indexOf(mine.at(position).key); at != JsonObject::npos)
                return at + 1;
        }
        return 0;
    }

    const std::vector<ReplayPick> &m_picks;
    std::vector<ReplayConflict> &m_conflicts;
    KeyPath m_path;
};

}  // namespace

ReplayResult replayEdits(const Document &base, const Document &mine, const Document &theirs,
    const std::vector<ReplayPick> &picks)
{
    ReplayResult replayed{theirs, {}};
    Replay(picks, replayed.conflicts).object(base, mine, theirs, replayed.document);
    return replayed;
}

}  // namespace tessaly
