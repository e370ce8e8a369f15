#pragma once
// The save file of one user, kept so that no crash, power loss or damaged file costs the
// player more than the last save:
//   - a save replaces the file atomically (temporary file, flush, rename, folder flush);
//   - the file it replaces stays as "<name>.bak" (a hard link, so no second write), but only
//     once the file is known good: the backup is never replaced by a record that did not
//     come from a good file;
//   - a file that does not decrypt or parse is moved aside as "<name>.bad" (".bad.1", ...
//     when that exists), and the backup is used if it is good; so is the backup when the
//     main file is missing;
//   - a file that exists but cannot be read (no permission, a folder, an I/O error) is not
//     damage: the load fails with the reason and touches nothing, and saves are refused
//     until a load succeeds.
// Files live in the persistent data folder (DataCenter). Main thread only.
#include <optional>
#include <string>

#include "save/DataMap.h"

class RecordFile {
public:
    /// `fileName` inside the persistent data folder, e.g. "gamedata_local.dt".
    explicit RecordFile(std::string fileName);

    struct Loaded {
        std::string text;               ///< the record's JSON as read; empty when none
        std::optional<DataMap> record;  ///< the parsed record; none when no good file was found
        bool damaged = false;           ///< a file was there but no good record could be read
        /// A file could not be read at all: `error` names it and the reason. Nothing was
        /// moved or loaded, and Save refuses until a later Load succeeds.
        bool unreadable = false;
        std::string error;
    };
    /// The record from the file, else from the backup (each failure logged as an error).
    /// No file at all is not an error: an empty result.
    Loaded Load();
    /// Writes `json` encrypted. False when the write failed or the last Load found an
    /// unreadable file (`error` says why in the player's language, also logged); the old file stays.
    bool Save(const std::string& json, std::string* error = nullptr);

    const std::string& FileName() const { return fileName; }
    std::string BackupName() const { return fileName + ".bak"; }

private:
    struct Probe;
    static Probe Read(const std::string& name);
    static void SetAside(const std::string& name, const std::string& reason);
    void KeepBackup();

    std::string fileName;
    bool mainIsGood = false;  // read back as a good record, or written by us
    bool blocked = false;     // the last Load met an unreadable file
};
