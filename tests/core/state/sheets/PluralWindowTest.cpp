// The window's side of plurals: the orange marks name lacking and extra
// forms, a plural counts once, "missing" and "problems" measure it against
// each file's language.
#include "PluralWindowFixture.h"

#include "save/JsonWriter.h"
#include "state/exchange/ExchangeController.h"
#include "state/notices/Notices.h"
#include "state/platform/ExchangeFilePicker.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

using namespace tessaly;

namespace {

// One string per file, in column order, which is the form the row tables compare.
QStringList texts(const QVariantList &notes)
{
    QStringList shown;
    for (const QVariant &note : notes)
        shown.append(note.toString());
    return shown;
}

// Only rows of kind String count: rows of any other kind are skipped, so the result is just the
// string keys a filter leaves.
QStringList rowKeys(const GroupListModel &model)
{
    QStringList keys;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.data(model.index(row), GroupListModel::KindRole).toInt() == GroupListModel::String)
            keys.append(model.data(model.index(row), GroupListModel::StringKeyRole).toString());
    }
    return keys;
}

}  // namespace

TEST(PluralWindow, CellNotesNameTheFormsEachLanguageLacksOrDoesNotUse)
{
    test::PluralWindowSet set;
    ASSERT_TRUE(set.state.set()->isOpen());
    // The same note is expected on every form's row of the plural, as the table shows for
    // items_one and items_other.
    const QString ruItems = "lacks the plural form many";
    const QString jaItems = "has the plural form one that Japanese does not use";
    const struct {
        QString key;
        QStringList notes;  // en, ru, ja
    } rows[] = {
        // Every form's row of a plural carries its file's note.
        {"items_one", {"", ruItems, jaItems}},
        {"items_other", {"", ruItems, jaItems}},
        {"files_one", {"", "", ""}},
        {"files_other", {"", "", ""}},
        // Beside the note on placeholders.
        {"summary", {"", "has {place} that the source does not; lacks the plural forms few, many", ""}},
        {"title", {"", "", ""}},
    };
    for (const auto &row : rows)
        EXPECT_EQ(texts(set.notesOf(row.key)), row.notes) << row.key.toStdString();

    // The notes follow their files when another one becomes the source.
    set.state.editor()->useAsSource(2);
    // Using file 2 as source moves Japanese to the front while the others keep their order (ja,
    // en, ru). Each note goes with its file, and Japanese keeps its note even as the source.
    EXPECT_EQ(texts(set.notesOf("items_one")), (QStringList{jaItems, "", ruItems}));
}

TEST(PluralWindow, ProgressCountsAPluralOnceAgainstItsLanguage)
{
    test::PluralWindowSet set;
    TranslationProgress &progress = *set.state.progress();
    // The labels come some time after opening, so the test waits, up to ten seconds, until they
    // are there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !progress.labels().isEmpty(); }, 10000));
    // Four strings: items, files, summary, title. Russian lacks "many" of items;
    // Japanese needs only "other", which both of its plurals hold.
    EXPECT_EQ(progress.labels(), (QStringList{"source", "75%", "100%"}));
}

TEST(PluralWindow, MissingAndProblemsMeasurePluralsAgainstTheLanguagesShown)
{
    test::PluralWindowSet set;
    ReviewFilter &review = *set.state.review();
    const struct {
        QList<int> hidden;  // files not shown
        int cycles;         // 1: missing, 2: problems
        QStringList rows;
    } cases[] = {
        {{}, 1, {"items_one", "items_other"}},
        // Japanese lacks files_one, a form it does not use: nothing is missing there.
        {{1}, 1, {}},
        {{}, 2, {"items_one", "items_other", "summary"}},
        {{2}, 2, {"items_one", "items_other", "summary"}},
        {{1}, 2, {}},
    };
    // Each case starts from every language shown and from a reset filter, so hidden files and
    // cycles from the case before carry nothing over.
    for (const auto &c : cases) {
        set.state.languages()->showAll();
        for (const int file : c.hidden)
            set.state.languages()->setShown(file, false);
        review.reset();
        for (int i = 0; i < c.cycles; ++i)
            review.cycle();
        // The message names only the first hidden file, which is enough here since no case hides
        // more than one.
        EXPECT_EQ(rowKeys(set.model()), c.rows) << c.cycles << " hidden " << c.hidden.value(0);
    }
}

namespace {

// Each value row of the sheet: "file:form=text".
QStringList sheetRows(const ValueRowsModel &rows)
{
    // Each row is read as file index, form name and field text. The form name is empty for a
    // string that is no plural, as the title rows show.
    QStringList shown;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QModelIndex at = rows.index(row);
        shown.append(QStringLiteral("%1:%2=%3")
                         .arg(rows.data(at, ValueRowsModel::FileRole).toInt())
                         .arg(rows.data(at, ValueRowsModel::FormRole).toString(),
                             rows.data(at, ValueRowsModel::ControllerRole).value<TextController *>()->text()));
    }
    return shown;
}

// Form is an index into that language's own forms: Russian's 2 is many (one, few, many, other),
// while Japanese's 0 is other, its only form.
TextController *fieldOf(const ValueRowsModel &rows, int file, int form)
{
    return rows.data(rows.index(rows.rowOfForm(file, form)), ValueRowsModel::ControllerRole).value<TextController *>();
}

}  // namespace

TEST(PluralWindow, TheSheetGivesEachLanguageTheFormsItNeedsAndSavesThemAsOneStep)
{
    test::PluralWindowSet set;
    EditSheetController &sheet = *set.state.editController();
    SheetFields &fields = *set.state.sheetFields();
    ValueRowsModel &rows = *fields.valueRows();
    // The tester fails at once if the rows model breaks its contract as the sheet is opened again
    // and a file joins.
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::Fatal);

    // Opened on any form's row, it edits the plural; Japanese's "one" is no field.
    for (const QString &row : {QStringLiteral("items_one"), QStringLiteral("items_other")}) {
        // Opening on either form's row must give the same plural sheet.
        set.state.editController()->open(0, {row});
        EXPECT_TRUE(sheet.pluralMode());
        EXPECT_EQ(fields.stringKeyController()->text(), "items");
        EXPECT_EQ(sheetRows(rows), (QStringList{"0:one={{count}} item", "0:other={{count}} items",
                                       "1:one={{count}} товар", "1:few={{count}} товара", "1:many=",
                                       "1:other={{count}} товаров", "2:other={{count}} 個"}));
        // Focus goes to Russian's empty many row, the first form it lacks.
        EXPECT_EQ(sheet.focusRow(), rows.rowOfForm(1, 2)) << "Russian's lacking many";
    }
    EXPECT_EQ(rows.data(rows.index(rows.rowOfForm(1, 2)), ValueRowsModel::MissingRole).toBool(), true);
    // A form's text is checked against the source's placeholders: {{name}} is not in the source,
    // so it gets the note.
    EXPECT_EQ(fields.formPlaceholderNote("{{count}} {{name}}"), "has {{name}} that the source does not");

    fieldOf(rows, 1, 2)->setText("{{count}} товаров!");
    fieldOf(rows, 2, 0)->setText("{{count}} 個の商品");
    ASSERT_TRUE(sheet.save());
    // Documents are encoded the way they would be written, so a saved file can be compared byte
    // for byte with its fixture.
    const auto saved = [&](int file) { return encodeDocument((*set.state.set()->documents())[std::size_t(file)]); };
    QByteArray ru = test::PluralWindowSet::fixture("ru.json");
    // The expected Russian file is the fixture with items_many inserted just before items_other.
    ru.replace("        \"items_other\"", "        \"items_many\": \"{{count}} товаров!\",\n        \"items_other\"");
    EXPECT_EQ(saved(1), ru) << "the new form stands beside its siblings, in CLDR's order";
    QByteArray ja = test::PluralWindowSet::fixture("ja.json");
    // Only items_other changes for Japanese, and its items_one is kept.
    ja.replace("\"items_other\": \"{{count}} 個\"", "\"items_other\": \"{{count}} 個の商品\"");
    EXPECT_EQ(saved(2), ja) << "the form Japanese does not use stays";
    EXPECT_EQ(saved(0), test::PluralWindowSet::fixture("en.json"));
    EXPECT_EQ(texts(set.notesOf("items_one")).value(1), "") << "Russian holds every form now";

    // A single undo takes back both files, so the sheet's save was one step; the redo brings the
    // Russian change back.
    set.state.editor()->undo();
    EXPECT_EQ(saved(1), test::PluralWindowSet::fixture("ru.json"));
    EXPECT_EQ(saved(2), test::PluralWindowSet::fixture("ja.json"));
    set.state.editor()->redo();
    EXPECT_EQ(saved(1), ru);

    // A language that joins while the sheet is open gets its forms too: Polish one, few, many, other.
    set.state.editController()->open(0, {"items_one"});
    // Polish joins while the sheet stays open on items, and the sheet gains Polish rows without
    // being opened again.
    set.state.set()->join(fileSetOf({set.folder.path("pl.json")}),
        {test::decoded(R"({"cart": {"items_one": "{{count}} produkt"}})")});
    // The first seven rows belong to en, ru and ja, so mid(7) leaves the Polish rows: its one from
    // the file, the other three empty.
    EXPECT_EQ(sheetRows(rows).mid(7), (QStringList{"3:one={{count}} produkt", "3:few=", "3:many=", "3:other="}));

    // The plural's name is no key to rename: refused, and the sheet stays.
    set.state.editController()->open(0, {"items_one"});
    // Changing a plural's name is refused: save returns false.
    fields.stringKeyController()->setText("goods");
    EXPECT_FALSE(sheet.save());
    // Any other string's sheet is as before: one field per file.
    set.state.editController()->open(0, {"title"});
    EXPECT_FALSE(sheet.pluralMode());
    // A plain string gets one row per file, now including Polish with no text.
    EXPECT_EQ(sheetRows(rows), (QStringList{"0:=Cart", "1:=Корзина", "2:=カート", "3:="}));
}

namespace {

// Installs given paths as the exchange picker's provider and collects every message the notices
// show.
struct Exchange : test::PluralWindowSet {
    GivenExchangePaths *picker = nullptr;
    QStringList messages;

    Exchange()
    {
        auto given = std::make_unique<GivenExchangePaths>();
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. The
        // provider owns the object and the test sets its paths through this pointer.
        picker = given.get();
        ExchangeFilePicker::setProvider(std::move(given));
        QObject::connect(state.notices(), &Notices::messageShown, [this](const QString &text) { messages.append(text); });
    }
    // Clears the provider so the given paths do not reach another test.
    ~Exchange() { ExchangeFilePicker::setProvider(nullptr); }

    QByteArray saved(int file) const { return encodeDocument((*state.set()->documents())[std::size_t(file)]); }
};

}  // namespace

TEST(PluralWindow, ExportThenImportFromAColumnIsOneStepOnTheHistory)
{
    Exchange set;
    ExchangeController &exchange = *set.state.exchange();
    const QString exported = set.folder.path("ru.xlf");
    set.picker->setSavePath(exported);
    exchange.exportFile(1, ExchangeController::Xliff, true);
    // The export reports through a notice that comes later, so the test waits for the first
    // message.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !set.messages.isEmpty(); }, 10000));
    ASSERT_EQ(set.messages.value(0), "Wrote 1 texts for Russian (ru) to ru.xlf, 1 of them untranslated");
    // Only the form Russian lacks: "many", from the source's "other".
    QByteArray xliff = set.folder.read("ru.xlf");
    ASSERT_TRUE(xliff.contains("id=\"cart.items_many\""));
    // A single unit: cart.items_many, the form Russian lacks.
    EXPECT_EQ(xliff.count("<unit "), 1);

    // A translator fills it in, and adds a unit the set does not have.
    xliff.replace("</source>", "</source><target>{{count}} товаров!</target>");
    // A unit for "cart" › "gone", a string the set does not have, so the import must leave it out.
    xliff.replace("</file>", "<unit id=\"cart.gone\"><segment><source>Gone</source><target>Нет</target></segment></unit></file>");
    set.folder.write("ru.returned.xlf", xliff);
    set.picker->setReturnedPath(set.folder.path("ru.returned.xlf"));
    // The history's count before the import; afterwards it must be exactly one more.
    const int steps = set.state.set()->history()->count();
    exchange.importFile(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return set.messages.size() == 2; }, 10000));
    EXPECT_TRUE(set.messages.value(1).startsWith(
        "ru.returned.xlf into ru.json: 1 texts set, 1 left out, 0 without a translation, 0 as they were\n"
        "\"cart\" › \"gone\" (line 12): the set has no such string for Russian; left out"))
        << set.messages.value(1).toStdString();
    QByteArray ru = test::PluralWindowSet::fixture("ru.json");
    ru.replace("        \"items_other\"", "        \"items_many\": \"{{count}} товаров!\",\n        \"items_other\"");
    EXPECT_EQ(set.saved(1), ru);
    EXPECT_EQ(set.state.set()->history()->count(), steps + 1);
    set.state.editor()->undo();
    EXPECT_EQ(set.saved(1), test::PluralWindowSet::fixture("ru.json")) << "one undo takes the import back";
}

TEST(PluralWindow, ARefusedImportMergesNothing)
{
    Exchange set;
    ExchangeController &exchange = *set.state.exchange();
    // The CSV is exported from file 2 (Japanese) so that importing it into Russian can be refused
    // for being another file's.
    ASSERT_TRUE(exchange.exportTo(2, ExchangeController::Csv, false, set.folder.path("ja.csv")).done);
    set.folder.write("broken.xlf", "<?xml version=\"1.0\"?>\n<xliff xmlns=\"urn:oasis:names:tc:xliff:document:2.0\" "
                                   "version=\"2.0\" srcLang=\"en\" trgLang=\"ru\">\n<file id=\"f\"><unit id=\"a\"></file>");
    const struct {
        int file;
        QString returned;
        QString message;
    } cases[] = {
        {1, "ja.csv", "Not imported: ja.csv is for ja.json, not ru.json"},
        {1, "broken.xlf", "Not imported: broken.xlf:3:34: malformed XML"},
        {1, "absent.xlf", "Could not read absent.xlf: "},
        {0, "ja.csv", "Translations are imported into a translation, not into the source"},
    };
    for (const auto &c : cases) {
        // importFrom returns its outcome directly, so each refusal's message is read without
        // waiting for a notice.
        const ExchangeController::Outcome outcome = exchange.importFrom(c.file, set.folder.path(c.returned));
        EXPECT_FALSE(outcome.done);
        EXPECT_TRUE(outcome.message.startsWith(c.message)) << outcome.message.toStdString();
    }
    // After all four refusals the history is still empty and nothing counts as modified.
    EXPECT_EQ(set.state.set()->history()->count(), 0);
    EXPECT_FALSE(set.state.set()->isModified());
}
