#pragma once

#include "fileset/PickedFile.h"
#include "language/LanguageTag.h"
#include "load/FileSetLoader.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tessaly {

// A locale folder opened as a whole: its translation files found by their
// names and sorted into sets, one per namespace, each opened as a set of
// files is.

struct ProjectFile {
    PickedFile file;
    LanguageTag language;  // as its name or its folder spells it
};

// The files of one namespace: "common" holds en/common.json, de/common.json.
struct ProjectNamespace {
    QString name;  // "common", "admin/users", "intl"; empty where the folder holds one set
    // The source first, then the translations in the order of their tags.
    std::vector<ProjectFile> files;

    FileSet fileSet() const;
};

struct Project {
    PickedFile folder;
    std::vector<ProjectNamespace> namespaces;  // by name; empty when error is set
    // The files looked at and left out, by their paths below the folder
    // ("package.json", "en.json.1.json").
    QStringList leftOut;
    QString error;  // why the folder does not open: what was found and what is expected
};

// Finds the folder's translation files by their names (see ProjectLayout.h
// for the layouts and how deep it looks). Each namespace's source is "en"
// where it has one, else the first file whose language is English, else the
// first file; the others follow in the order of their tags.
Project findProject(const PickedFile &folder);

// Whether the path leads to a folder (links followed).
bool isFolder(const PickedFile &file);

// A folder's files are matched by key, so that a source ahead of its
// translations opens without "Open anyway".
inline constexpr GroupMatching projectMatching = GroupMatching::ByKey;

// Opens the namespace's files as a folder's files open: matched by key, with
// any saved copy left out.
LoadedFileSet loadNamespace(const ProjectNamespace &space, ReadRules rules = {}, const LoadProgress &progress = {});

}  // namespace tessaly
