#pragma once
// Start-up's look at the persistent data folder before anything reads or writes there: is it
// a folder the game can write and flush a file in, and could the preferences be read? Also
// sweeps what interrupted saves leave behind. Main thread only.
#include <string>

#include "localization/Localised.h"

class DataFolderCheck {
public:
    struct Problem {
        std::string folder;       ///< the data folder's path
        LocalisedMessage reason;  ///< what is wrong, with the system's words
    };

    /// Opens the preferences file again when the last open could not read it, so a retry
    /// after the player fixed the folder picks up the stored settings (the language first).
    static void ReopenPreferences();
    /// Empty `reason` when the folder is usable; an unreadable preferences file is a reason.
    static Problem Check();

    /// Removes temporary files of saves that a crash or kill cut short (".<name>.tmp-<pid>-<n>"
    /// of a process no longer running) and pending backup links ("<name>.bak.tmp"). Returns
    /// how many were removed (each logged).
    static int RemoveStrays();
};
