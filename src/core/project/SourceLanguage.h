#pragma once

#include "fileset/PickedFile.h"
#include "language/LanguageTag.h"
#include "project/Project.h"

#include <QString>
#include <QStringView>

#include <cstddef>
#include <optional>
#include <vector>

namespace tessaly {

// Which file of a set is its source, the one every other is measured
// against and the first column shows.

// Sorts the files by the order of their tags (two spellings of one tag by
// their spelling), then puts the source first: "en" where there is one,
// else the first file whose language is English ("en-GB"), else the first.
void orderWithDefaultSource(std::vector<ProjectFile> &files);

// The file in the language `tag` names: one of that very tag, else, for a
// tag of a language alone ("de"), the first of that language ("de-AT").
std::optional<std::size_t> fileInLanguage(const std::vector<LanguageTag> &languages, const LanguageTag &tag);

// Makes the file in the language `tag` spells the source of every
// namespace; the others keep their order. An error that names the
// namespaces without such a file, or the tag that is none, and nothing
// changes then.
QString chooseSource(Project &project, QStringView tag);
// The same for files given by name, whose languages their names tell.
QString chooseSource(FileSet &files, QStringView tag);

// The order that makes the file at `source` the first and keeps the others
// in theirs ("Use as source"): entry i is the old position of the file that
// goes to position i.
std::vector<std::size_t> orderWithSourceFirst(std::size_t count, std::size_t source);

// The name of the language the file's path tells, in the language of the
// program's texts ("German (Germany)"); empty when it tells none.
QString languageNameOf(const QString &path);

}  // namespace tessaly
