/*
 * Checks that the catalogue chosen for a German locale translates both the core's messages and the
 * window's qsTr texts while it is installed, and that English returns once it is removed. The
 * Installed guard ties installing and removing to a scope, so each check inside the braces runs in
 * German and the ones after it do not. A second test starts tessaly-cli with LANGUAGE set and
 * expects its human-facing errors in German but its JSON report in English.
 */
#include "Catalogue.h"
#include "language/LanguageTag.h"
#include "load/FileSetLoader.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The catalogue installed for one test only, so that the others read English.
class Installed {
public:
    // Borrows the translator; the unique_ptr in the test owns it and must outlive this guard, or
    // the application would keep a dangling translator.
    explicit Installed(QTranslator *translator)
        : m_translator(translator)
    {
        QCoreApplication::installTranslator(m_translator);
    }
    ~Installed() { QCoreApplication::removeTranslator(m_translator); }
    // Copying is deleted so that the translator is removed exactly once.
    Installed(const Installed &) = delete;
    Installed &operator=(const Installed &) = delete;

private:
    QTranslator *m_translator;
};

}  // namespace

// A German user reads the core's messages and the window's texts in German,
// with the names put into them kept.
TEST(Catalogue, GermanTranslatesTheCoreAndTheWindow)
{
    // catalogueFor yields a null pointer when no catalogue exists for the locale, as the Japanese
    // case below shows.
    const std::unique_ptr<QTranslator> german = tessaly::catalogueFor(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_TRUE(german);
    {
        const Installed installed(german.get());
        tessaly::test::TempFolder folder;
        // The folder is empty, so de.json does not exist and loading fails with the read error,
        // which must come out in German.
        const tessaly::LoadedFileSet loaded =
            tessaly::loadFileSet({tessaly::PickedFile::fromLocalPath(QFile::encodeName(folder.path("de.json")))});
        EXPECT_EQ(loaded.error, "Nicht unterstützt: de.json kann nicht gelesen werden (sie existiert nicht)");
        EXPECT_EQ(tessaly::parseLanguageTag(u"ja")->displayName(), "Japanisch") << "languages named in German too";
        // What qsTr in MainActions.qml asks for.
        EXPECT_EQ(QCoreApplication::translate("MainActions", "open"), "öffnen");
        // arg runs on the translated string, so the German text must keep the %1 marker for 12 to
        // land in it.
        EXPECT_EQ(QCoreApplication::translate("MainActions", "%1 strings left to translate").arg(12),
            "12 Zeichenketten noch zu übersetzen");
    }
    EXPECT_EQ(QCoreApplication::translate("MainActions", "open"), "open") << "English again once removed";
    EXPECT_FALSE(tessaly::catalogueFor(QLocale(QLocale::Japanese))) << "no catalogue: the texts stay English";
}

// tessaly-cli reads the user's language from the environment, as the editor does.
TEST(Catalogue, CliSpeaksTheUsersLanguage)
{
    tessaly::test::TempFolder folder;
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only LANGUAGE is added to a copy of the system environment; the other variables reach the
    // tool unchanged.
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    cli.setProcessEnvironment(environment);
    cli.start(QStringLiteral(TESSALY_CLI), {QStringLiteral("check"), folder.path("de.json")});
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(cli.readAllStandardError())
                    .endsWith("de.json kann nicht gelesen werden (sie existiert nicht)\n"));

    // Its report for programs stays English.
    cli.setWorkingDirectory(QStringLiteral(TESSALY_FIXTURES_DIR "/plurals"));
    cli.start(QStringLiteral(TESSALY_CLI), {"check", "--plurals", "--format=json", "en.json", "ru.json"});
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 1);
    const QJsonArray problems = QJsonDocument::fromJson(cli.readAllStandardOutput()).array();
    ASSERT_FALSE(problems.isEmpty());
    EXPECT_EQ(problems[0].toObject().value("detail").toString(), "lacks the plural forms few, many");
}
