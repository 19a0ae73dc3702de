/*
 * Ties the layout search to source ordering and loading: each namespace of a found project is put
 * source first, and a namespace opens as a file set matched by key.
 */
#include "Project.h"

#include "project/ProjectLayout.h"
#include "project/SourceLanguage.h"

#include <sys/stat.h>

namespace tessaly {

FileSet ProjectNamespace::fileSet() const
{
    FileSet set;
    set.reserve(qsizetype(files.size()));
    for (const ProjectFile &file : files)
        set.append(file.file);
    return set;
}

Project findProject(const PickedFile &folder)
{
    Project project = findProjectIn(folder);
    for (ProjectNamespace &space : project.namespaces)
        orderWithDefaultSource(space.files);
    return project;
}

bool isFolder(const PickedFile &file)
{
    struct stat info {};
    return ::stat(file.localPath.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

LoadedFileSet loadNamespace(const ProjectNamespace &space, ReadRules rules, const LoadProgress &progress)
{
    // Set whatever the caller passed, so a namespace does not open a saved copy beside its source.
    rules.leaveOutSavedCopies = true;
    return loadFileSet(space.fileSet(), rules, projectMatching, progress);
}

}  // namespace tessaly
