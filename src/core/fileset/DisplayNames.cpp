#include "DisplayNames.h"

#include <algorithm>
#include <vector>

namespace tessaly {

namespace {

bool isSeparator(QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); }

// A path cut at its separators: where each part starts, last part last.
// Empty parts (a doubled or trailing separator) are left out, so that
// "a//en.json" and "a/en.json" end in the same parts.
struct SplitPath {
    QString path;
    std::vector<qsizetype> starts;
    std::vector<QStringView> parts;
    bool endsInSeparator;

    explicit SplitPath(const QString &whole)
        : path(whole)
        , endsInSeparator(!whole.isEmpty() && isSeparator(whole.back()))
    {
        qsizetype start = 0;
        for (qsizetype i = 0; i <= path.size(); ++i) {
            if (i < path.size() && !isSeparator(path[i]))
                continue;
            if (i > start) {
                starts.push_back(start);
                parts.push_back(QStringView(path).mid(start, i - start));
            }
            start = i + 1;
        }
    }

    std::size_t partCount() const { return parts.size(); }

    // The last `count` parts, as they stand in the path, without a separator
    // before them; with the separators after them, which tell "en.json/"
    // from the file "en.json".
    QString tail(std::size_t count) const
    {
        if (parts.empty())
            return path;
        const std::size_t first = parts.size() - std::min(count, parts.size());
        return path.mid(starts[first]);
    }

    // Whether the last `count` parts of both paths are the same; a path of
    // fewer parts is compared whole.
    bool sameTail(const SplitPath &other, std::size_t count) const
    {
        const std::size_t mine = std::min(count, parts.size());
        const std::size_t theirs = std::min(count, other.parts.size());
        if (mine != theirs || endsInSeparator != other.endsInSeparator)
            return false;
        return std::equal(parts.end() - std::ptrdiff_t(mine), parts.end(), other.parts.end() - std::ptrdiff_t(mine));
    }
};

}  // namespace

QString displayName(const QString &path) { return SplitPath(path).tail(1); }

QStringList displayNames(const QStringList &paths)
{
    std::vector<SplitPath> split;
    split.reserve(std::size_t(paths.size()));
    for (const QString &path : paths)
        split.emplace_back(path);

    QStringList names;
    for (std::size_t i = 0; i < split.size(); ++i) {
        const SplitPath &mine = split[i];
        std::size_t count = 1;
        const auto clashes = [&](std::size_t tailLength) {
            for (std::size_t j = 0; j < split.size(); ++j) {
                if (j != i && mine.sameTail(split[j], tailLength))
                    return true;
            }
            return false;
        };
        while (count < mine.partCount() && clashes(count))
            ++count;
        names.append(mine.tail(count));
    }
    return names;
}

}  // namespace tessaly
