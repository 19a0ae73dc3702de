#pragma once

#include <QLocale>
#include <QTranslator>

#include <memory>

namespace tessaly {

// The catalogue of the program's own texts for the locale's languages, from
// the resources under :/i18n that the editor and tessaly-cli are built with;
// null where no catalogue is for any of its languages.
std::unique_ptr<QTranslator> catalogueFor(const QLocale &locale);

// Installs the catalogue for the user's languages for the rest of the
// program; the texts stay English where there is none.
void installCatalogue();

}  // namespace tessaly
