#include "save/LayoutWriter.h"

#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

using namespace tessaly;
using test::decoded;
using test::rename;

namespace {

const QString layoutsDir = QStringLiteral(TESSALY_FIXTURES_DIR "/layouts");

std::string readFixture(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

JsonObject &objectAt(JsonObject &object, std::initializer_list<const char *> path)
{
    JsonObject *level = &object;
    for (const char *key : path)
        level = &level->find(key)->asObject();
    return *level;
}

JsonValue objectOf(std::initializer_list<std::pair<const char *, JsonValue>> members)
{
    JsonObject object;
    for (const auto &[key, value] : members)
        object.insertOrAssign(key, value);
    return JsonValue::object(std::move(object));
}

// Every layout fixture holds the same document, so one script of edits applies to all.
const struct {
    const char *name;
    std::function<void(Document &)> edit;
} edits[] = {
    {"change", [](Document &d) { objectAt(d, {"nested", "link"}).insertOrAssign("create", JsonValue::text("Create / é new")); }},
    {"add", [](Document &d) { objectAt(d, {"menu"}).insertAt(2, "saveAs", JsonValue::text("Save as… / é")); }},
    {"delete", [](Document &d) { objectAt(d, {"menu"}).remove("save"); }},
    {"rename", [](Document &d) { rename(objectAt(d, {"menu"}), "open", "openFile"); }},
    {"group",
        [](Document &d) {
            d.insertAt(2, "extra", objectOf({{"hello", JsonValue::text("Hi é / there")}, {"deep", objectOf({{"x", JsonValue::text("X")}})}}));
        }},
    {"fill", [](Document &d) { objectAt(d, {"about"}).insertOrAssign("version", JsonValue::text("1.0")); }},
};

}  // namespace

// Each layout edited in one place, compared byte for byte with what a person
// would write there by hand: the diff shows the edit and nothing else.
TEST(LayoutWriter, EachLayoutEditedInOnePlaceChangesOnlyThatPlace)
{
    const QStringList layouts = QDir(layoutsDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    ASSERT_GE(layouts.size(), 9);
    for (const QString &layout : layouts) {
        const std::string input = readFixture(layoutsDir + "/" + layout + "/input.json");
        const Document saved = decoded(input);
        for (const auto &edit : edits) {
            SCOPED_TRACE(layout.toStdString() + " " + edit.name);
            Document now = saved;
            edit.edit(now);
            const std::optional<std::string> written = writeKeepingLayout(input, saved, now);
            ASSERT_TRUE(written);
            EXPECT_EQ(*written, readFixture(layoutsDir + "/" + layout + "/" + edit.name + ".json"));
            EXPECT_TRUE(decoded(*written) == now) << "what is written reads back as the edited document";
        }
    }
}

// Opening and saving without an edit changes no byte of any file the tests hold.
TEST(LayoutWriter, ADocumentSavedWithoutAnEditKeepsEveryByte)
{
    QDirIterator fixtures(QStringLiteral(TESSALY_FIXTURES_DIR), {"*.json"}, QDir::Files, QDirIterator::Subdirectories);
    int count = 0;
    while (fixtures.hasNext()) {
        const QString path = fixtures.next();
        SCOPED_TRACE(path.toStdString());
        const std::string input = readFixture(path);
        const Document saved = decoded(input);
        Document now = saved;
        if (!now.empty() && now.at(0).value.isObject())
            now.find(now.at(0).key)->asObject();  // unshares the first group, equal all the same
        EXPECT_EQ(writeKeepingLayout(input, saved, now), input);
        ++count;
    }
    EXPECT_GT(count, 9);
}

// The bytes on disk must be what the saved document was read from; when
// they are not, the writer cannot know what stands where and writes nothing.
TEST(LayoutWriter, RefusesBytesThatDoNotDecodeToTheSavedDocument)
{
    const Document saved = decoded(R"({"menu": {"open": "Open", "n": 1.50, "list": [1, "a"]}})");
    const char *others[] = {
        R"({"menu": {"open": "Opened", "n": 1.50, "list": [1, "a"]}})",
        R"({"menu": {"open": "Open", "n": 1.5, "list": [1, "a"]}})",
        R"({"menu": {"Open": "Open", "n": 1.50, "list": [1, "a"]}})",
        R"({"menu": {"open": "Open", "n": 1.50, "list": [1, "a"], "x": "y"}})",
        R"({"menu": {"open": "Open", "n": 1.50}})",
        R"({"menu": {"open": "Open", "n": 1.50, "list": [1, "a"]}} x)",
        R"({"menu": {"open": "Open", "n": 1.50, "list": [1, "a"],}})",
        R"({"menu": {"open": "Open", "n": 1.50, "list": [1, "a"]})",
        R"({"menu": {"open": "Open" "n": 1.50, "list": [1, "a"]}})",
        "{\"menu\": {\"open\": \"Op\nen\", \"n\": 1.50, \"list\": [1, \"a\"]}}",
        "",
    };
    Document now = saved;
    objectAt(now, {"menu"}).insertOrAssign("open", JsonValue::text("Open…"));
    for (const char *other : others)
        EXPECT_FALSE(writeKeepingLayout(other, saved, now)) << other;
    EXPECT_TRUE(writeKeepingLayout(R"({"menu":{"\u006fpen":"Op\u0065n","n":1.50,"list":[1,"a"]}})", saved, now))
        << "escapes decode to the same keys and texts";
    EXPECT_EQ(writeKeepingLayout(R"({"menu": {"open": "Open", "n": 1.50, "list": [1]}})", saved, now),
        R"({"menu": {"open": "Open…", "n": 1.50, "list": [1]}})")
        << "what no edit touched is copied as it stands: a save checked the file's stamp first";
    EXPECT_FALSE(writeKeepingLayout("{\"t\": \"\xed\xa0\x80\"}", decoded(R"({"t": "\ud800"})"), {}))
        << "a lone surrogate, raw, is not UTF-8";
}

// Random edits at every depth, of every kind, one save after another on
// each layout: whatever the writer makes must read back as the edited
// document, and be kept byte for byte by a save without an edit.
TEST(LayoutWriter, WhatItWritesAlwaysReadsBackAsTheEditedDocument)
{
    std::mt19937 random(22);
    const auto pick = [&random](std::size_t count) { return std::size_t(random() % count); };
    const auto someValue = [&](int round) -> JsonValue {
        switch (round % 5) {
        case 0: return JsonValue::text("t\"\\/\n\u00e9\U0001F600 " + std::to_string(round));
        case 1: return JsonValue::literal(std::to_string(round));
        case 2: return objectOf({});
        case 3: return objectOf({{"k", JsonValue::text("v")}, {"o", objectOf({{"d", JsonValue::literal("null")}})}});
        default: return JsonValue::array({JsonValue::text("a"), objectOf({{"k", JsonValue::literal("true")}})});
        }
    };
    const QStringList layouts = QDir(layoutsDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &layout : layouts) {
        std::string bytes = readFixture(layoutsDir + "/" + layout + "/input.json");
        Document saved = decoded(bytes);
        for (int round = 0; round < 60; ++round) {
            SCOPED_TRACE(layout.toStdString() + " round " + std::to_string(round));
            Document now = saved;
            for (int edit = 0; edit < 1 + round % 4; ++edit) {
                JsonObject *object = &now;
                while (!object->empty() && random() % 2) {
                    JsonValue &value = *object->find(object->at(pick(object->size())).key);
                    if (!value.isObject())
                        break;
                    object = &value.asObject();
                }
                const std::string key = object->empty() ? "" : std::string(object->at(pick(object->size())).key);
                switch (object->empty() ? 0 : pick(4)) {
                case 0: object->insertAt(pick(object->size() + 1), "new" + std::to_string(round * 10 + edit), someValue(round + edit)); break;
                case 1: object->remove(key); break;
                case 2: rename(*object, key, key + "~"); break;
                default: object->insertOrAssign(key, someValue(round + edit)); break;
                }
            }
            const std::optional<std::string> written = writeKeepingLayout(bytes, saved, now);
            ASSERT_TRUE(written);
            const Document reread = decoded(*written);
            ASSERT_TRUE(reread == now) << *written;
            EXPECT_EQ(writeKeepingLayout(*written, reread, reread), written);
            bytes = *written;
            saved = reread;
        }
    }
}

// A group renamed while one of its strings changed is still the same group
// to the writer: its key and that string's line change, no other line does.
TEST(LayoutWriter, ARenamedGroupWithAnEditKeepsItsOtherLines)
{
    const std::string input = readFixture(layoutsDir + "/two-spaces/input.json");
    const Document saved = decoded(input);
    Document now = saved;
    rename(now, "menu", "main");
    objectAt(now, {"main"}).insertOrAssign("save", JsonValue::text("Keep"));
    std::string expected = input;
    expected.replace(expected.find("\"menu\""), 6, "\"main\"");
    expected.replace(expected.find("Save / Store"), 12, "Keep");
    EXPECT_EQ(writeKeepingLayout(input, saved, now), expected);
}

// An untouched group is skipped over 64 bytes at a time: escaped quotes and
// backslashes, and brackets inside its texts, must not end it early or late,
// wherever in a block they fall.
TEST(LayoutWriter, AnUntouchedGroupIsSkippedToItsEndWhereverItsEscapesFall)
{
    // Most blocks hold no bracket, and so take the quick way; a few do.
    std::string untouched = "{";
    for (int i = 0; i < 60; ++i) {
        untouched += (i ? ",\n  \"k" : "\n  \"k") + std::to_string(i) + "\": \"" + std::string(std::size_t(i % 7), 'x')
            + (i % 2 ? "\\\\\\\"" : "\\\"\\\\") + "\"";
        if (i % 15 == 14)
            untouched += ", \"o" + std::to_string(i) + "\": {\"in\": [\"]}\", {}]}";
    }
    untouched += "\n}";
    for (std::size_t shift = 0; shift < 64; ++shift) {
        SCOPED_TRACE(shift);
        const std::string input = "{\"pad\": \"" + std::string(shift, 'p') + "\", \"big\": " + untouched
            + ", \"edited\": {\"a\": \"A\"}}";
        const Document saved = decoded(input);
        Document now = saved;
        objectAt(now, {"edited"}).insertOrAssign("a", JsonValue::text("B"));
        std::string expected = input;
        expected.replace(expected.size() - 4, 1, "B");
        EXPECT_EQ(writeKeepingLayout(input, saved, now), expected);
    }
}
