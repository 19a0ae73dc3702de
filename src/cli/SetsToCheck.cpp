/*
 * Chooses the file sets one run loads: a single folder gives one set per namespace of the project
 * found there, with the project's matching; any other input gives one set of the files as given.
 */
#include "SetsToCheck.h"

#include "project/Project.h"
#include "project/SourceLanguage.h"

namespace tessaly {

SetsToCheck setsToCheck(const FileSet &given, GroupMatching matching, const QString &source)
{
    SetsToCheck result;
    if (given.size() == 1 && isFolder(given.front())) {
        Project project = findProject(given.front());
        result.matching = projectMatching;
        result.error = project.error;
        // The source is chosen only in a project that was found, and any error, from either step,
        // leaves the sets empty.
        if (result.error.isEmpty() && !source.isEmpty())
            result.error = chooseSource(project, source);
        if (result.error.isEmpty()) {
            for (const ProjectNamespace &space : project.namespaces)
                result.sets.push_back(space.fileSet());
        }
        return result;
    }
    FileSet files = given;
    result.matching = matching;
    if (!source.isEmpty())
        result.error = chooseSource(files, source);
    if (result.error.isEmpty())
        result.sets.push_back(std::move(files));
    return result;
}

}  // namespace tessaly
