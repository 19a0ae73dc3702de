// Deletes and inserts strings in a large set the way the editor does: one
// string from the same group of every file at once. What a deletion costs
// grows with the group, so the group is as large as our users' largest, and
// decoded by the reader as an opened file is.
#include "document/JsonObject.h"
#include "load/JsonReader.h"

#include <QElapsedTimer>

#include <cstdio>
#include <string>
#include <vector>

using namespace tessaly;

namespace {

constexpr int files = 40;
constexpr int stringsPerGroup = 100000;
constexpr int operations = 100;

std::string keyOf(int index) { return "key." + std::to_string(index); }

std::string fileWithOneGroup()
{
    std::string text = "{\n    \"group\": {\n";
    for (int s = 0; s < stringsPerGroup; ++s) {
        text += "        \"" + keyOf(s) + "\": \"a text of some thirty letters " + std::to_string(s) + '"';
        text += s + 1 < stringsPerGroup ? ",\n" : "\n";
    }
    return text + "    }\n}";
}

// Runs `step` for operation 0 to operations - 1 and prints the mean of one
// step over every file, in milliseconds.
template<typename Step>
void measure(const char *name, std::vector<JsonObject *> &groups, const Step &step)
{
    QElapsedTimer timer;
    timer.start();
    for (int operation = 0; operation < operations; ++operation) {
        for (JsonObject *group : groups)
            step(*group, operation);
    }
    const double milliseconds = timer.nsecsElapsed() / 1e6;
    std::printf("  %-52s %8.3f ms each, %8.1f ms for %d\n", name, milliseconds / operations, milliseconds, operations);
}

}  // namespace

int main()
{
    std::printf("%d files, one group of %d strings each; every operation touches every file\n", files,
        stringsPerGroup);
    std::printf("A member takes %zu bytes\n", sizeof(JsonObject::Member));
    const std::string text = fileWithOneGroup();
    JsonReader reader;
    std::vector<Document> documents;
    for (int f = 0; f < files; ++f) {
        DecodedDocument decoded = reader.decode(text);
        if (decoded.error) {
            std::fprintf(stderr, "the generated file did not decode\n");
            return 1;
        }
        documents.push_back(std::move(decoded.document));
    }
    std::vector<JsonObject *> groups;
    for (Document &document : documents)
        groups.push_back(&document.find("group")->asObject());

    measure("delete the first string (every other one moves up)", groups,
        [](JsonObject &group, int operation) { group.remove(keyOf(operation)); });
    measure("delete a string in the middle", groups, [](JsonObject &group, int operation) {
        group.remove(keyOf(stringsPerGroup / 2 + operation));
    });
    measure("delete the last string", groups,
        [](JsonObject &group, int operation) { group.remove(keyOf(stringsPerGroup - 1 - operation)); });
    measure("insert a string at the front", groups, [](JsonObject &group, int operation) {
        group.insertAt(0, "new." + std::to_string(operation), JsonValue::text("inserted"));
    });

    // The index must still find every key where it stands.
    for (const JsonObject *group : groups) {
        for (std::size_t position = 0; position < group->size(); position += 997) {
            if (group->indexOf(group->at(position).key) != position) {
                std::fprintf(stderr, "the index lost %s\n", std::string(group->at(position).key).c_str());
                return 1;
            }
        }
    }
    return 0;
}
