#pragma once
// Start-up's look at the persistent data folder before anything reads or writes there: is it
// a folder the game can write and flush a file in, and could the preferences be read? Also
// sweeps what interrupted saves leave behind. Main thread only.
#include <string>

class DataFolderCheck {
public:
    struct Problem {
        std::string folder;  ///< the data folder's path
        std::string reason;  ///< what is wrong, with the system's words
    };

    /// Empty `reason` when the folder is usable. Opens the preferences file again when the
    /// last open could not read it, so a retry after the player fixed the folder picks it up.
    static Problem Check();

    /// Removes temporary files of saves that a crash or kill cut short (".<name>.tmp-<pid>-<n>"
    /// of a process no longer running) and pending backup links ("<name>.bak.tmp"). Returns
    /// how many were removed (each logged).
    static int RemoveStrays();
};
