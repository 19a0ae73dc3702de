/*
 * Loads the catalogue of the program's texts from the resources for a locale, and installs the one
 * for the system's languages on the application object.
 */
#include "Catalogue.h"

#include "Logging.h"

#include <QCoreApplication>

namespace tessaly {

std::unique_ptr<QTranslator> catalogueFor(const QLocale &locale)
{
    auto translator = std::make_unique<QTranslator>();
    // Given a locale, QTranslator::load tries each of its UI languages as a tessaly_ file under
    // :/i18n; when every one fails, the caller gets null.
    if (!translator->load(locale, QStringLiteral("tessaly"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        return nullptr;
    return translator;
}

void installCatalogue()
{
    std::unique_ptr<QTranslator> translator = catalogueFor(QLocale::system());
    if (!translator) {
        qCDebug(lcUi) << "no catalogue for" << QLocale::system().uiLanguages();
        return;
    }
    qCDebug(lcUi) << "texts in" << translator->language();
    // The application object owns it from here.
    translator->setParent(QCoreApplication::instance());
    // Calling release() keeps the unique_ptr from deleting the translator at scope end.
    QCoreApplication::installTranslator(translator.release());
}

}  // namespace tessaly
