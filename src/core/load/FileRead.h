#pragma once

#include "fileset/FileIdentity.h"
#include "fileset/FileStamp.h"
#include "fileset/PickedFile.h"
#include "load/MemoryBudget.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string>

namespace tessaly {

class JsonReader;

// What reading a file may meet, and what its document keeps.
struct ReadRules {
    // A pipe (a shell's <(...)) is read to its end. Only for tools that may
    // wait on their input; the editor never does, so a pipe without a writer
    // can never freeze it.
    bool acceptPipes = false;
    // Larger files are refused before a byte is read.
    std::size_t maxBytes = largestReadableFile();
    // The memory the files of one load may take once decoded (see
    // MemoryBudget): a file that would take more is refused before it is
    // decoded.
    std::size_t memoryBudget = MemoryBudget::ofThisMachine();
    // Whether a file picked with the file it is the saved copy of is left out
    // (see SavedCopies). The loaded set then says which files it holds.
    bool leaveOutSavedCopies = false;
    // Whether the decoded objects keep the index that finds a member by its
    // key. A tool that only checks and writes the documents back does
    // without it and saves its memory; a lookup then builds one.
    bool keepKeyIndex = true;

    static std::size_t largestReadableFile();
};

// Why a file cannot be read: `problem` in words that fit "X cannot be read
// (...)", or `tooLarge`; neither when it can.
struct ReadProblem {
    QString problem;
    bool tooLarge = false;
    explicit operator bool() const { return tooLarge || !problem.isEmpty(); }
};

// What the system says of the file before it is opened: whether it may be
// read and which file it is. Never waits, whatever the file is.
struct FileLook {
    ReadProblem problem;
    std::optional<FileIdentity> identity;
    std::size_t size = 0;  // of a regular file
};
FileLook lookAt(const PickedFile &file, const ReadRules &rules);

// Reads the whole file into the reader's input; `size` tells how many bytes
// and `stamp` what they are. Opens without waiting, and refuses what turns
// out not to be a regular file (or an accepted pipe) once open.
ReadProblem readWhole(const PickedFile &file, const ReadRules &rules, JsonReader &reader, std::size_t &size,
    FileStamp &stamp);
// The same into `bytes`, for a save that reads a file again before it
// replaces it.
ReadProblem readWhole(const PickedFile &file, const ReadRules &rules, std::string &bytes, FileStamp &stamp);

// The bytes of a regular file, read once more after a load (a report finds
// the places of keys in them), by the system's own spelling of its path;
// empty when it cannot be read or is no regular file.
std::string readAgain(const PickedFile &file);

}  // namespace tessaly
