#include "load/FileSetLoader.h"
#include "save/save_all.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tessaly;

namespace {

// Written compactly and with escapes the writer does not use, so the output
// differs in bytes but must decode to the same document.
const QByteArray en = R"({"menu":{"open":"\u00c9t\u00e9 \/ \"q\"","nl":"a\nb\u0007","lone":"\ud800x",)"
                      R"("n":-0,"big":12345678901234567890,"e":1E+2,"t":true,"z":null},"empty":{}})";

// Already in the saved layout, with groups beyond en's of every kind of value.
const QByteArray es = "{\n"
                      "    \"menu\": {\n"
                      "        \"open\": \"Été\",\n"
                      "        \"lone\": \"\\udbff\"\n"
                      "    },\n"
                      "    \"empty\": {},\n"
                      "    \"later\": {\n"
                      "        \"deep\": [\n"
                      "            1.10,\n"
                      "            [],\n"
                      "            {\n"
                      "                \"k\": false\n"
                      "            }\n"
                      "        ]\n"
                      "    },\n"
                      "    \"list\": [\n"
                      "        \"x\"\n"
                      "    ],\n"
                      "    \"plain\": \"text\"\n"
                      "}";

}  // namespace

TEST(RoundTrip, ASavedSetLoadsBackAsTheSameDocumentsAndLeavesTheSourcesAlone)
{
    test::TempFolder folder;
    const QStringList sources = {folder.write("en.json", en), folder.write("es.json", es)};
    const LoadedFileSet loaded = loadFileSet(fileSetOf(sources));
    ASSERT_EQ(loaded.error, QString());
    ASSERT_EQ(loaded.documents.size(), 2u);

    ASSERT_EQ(saveDataNow(fileSetOf(sources), loaded.documents), QString());
    EXPECT_EQ(folder.read("en.json"), en);
    EXPECT_EQ(folder.read("es.json"), es);
    EXPECT_EQ(folder.read("es.json.1.json"), es) << "a file in the saved layout, extra groups included, comes back whole";

    const QStringList outputs = {outputPathFor(sources[0]), outputPathFor(sources[1])};
    const LoadedFileSet reloaded = loadFileSet(fileSetOf(outputs));
    ASSERT_EQ(reloaded.error, QString());
    EXPECT_TRUE(reloaded.documents == loaded.documents);

    // The layout is stable: the saved en saves to the same bytes again.
    const QByteArray enSaved = folder.read("en.json.1.json");
    ASSERT_EQ(saveDataNow(fileSetOf(outputs), reloaded.documents), QString());
    EXPECT_EQ(folder.read("en.json.1.json.1.json"), enSaved);
}
