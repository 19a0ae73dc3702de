// The names the file strip and the sheets show for the files of a set.

#include "fileset/DisplayNames.h"

#include <gtest/gtest.h>

using namespace tessaly;

TEST(DisplayNames, ANameIsWhatFollowsTheLastSlashOrBackslash)
{
    const struct {
        const char *path, *name;
    } cases[] = {
        {"C:\\work\\lang\\en.json", "en.json"},
        {"/home/ana/lang/de.json", "de.json"},
        {"mixed\\dir/es.json", "es.json"},
        {"mixed/dir\\fr.json", "fr.json"},
        {"plain.json", "plain.json"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(displayName(c.path), c.name) << c.path;
        EXPECT_EQ(displayNames({c.path}), QStringList{c.name}) << c.path;
    }
}

TEST(DisplayNames, FilesOfOneNameShowTheShortestTailsThatTellThemApart)
{
    const struct {
        QStringList paths, names;
    } cases[] = {
        {{"/app/locales/en/messages.json", "/app/locales/de/messages.json", "/app/README.json"},
            {"en/messages.json", "de/messages.json", "README.json"}},
        // Only the clashing names grow, each by as much as it needs.
        {{"/a/x/en/m.json", "/a/y/en/m.json", "/a/de/m.json"}, {"x/en/m.json", "y/en/m.json", "de/m.json"}},
        // The tail keeps the separators the path has.
        {{"C:\\app\\en\\m.json", "D:/app/de/m.json"}, {"en\\m.json", "de/m.json"}},
        // A path that is all tail of another shows whole; the other grows past it.
        {{"en/m.json", "/srv/en/m.json"}, {"en/m.json", "srv/en/m.json"}},
        // The same path twice cannot be told apart: both show all their parts.
        {{"/a/m.json", "/a/m.json"}, {"a/m.json", "a/m.json"}},
        // A doubled separator is no part of its own.
        {{"/a//en/m.json", "/a/de/m.json"}, {"en/m.json", "de/m.json"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(displayNames(c.paths), c.names) << c.paths.join(' ').toStdString();
}
