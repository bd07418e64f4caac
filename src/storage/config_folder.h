#pragma once
// The folder of the user's own that the desktop starts the program in: the settings file is
// written into the working folder, and a program started from the desktop menu would otherwise
// write it into the home folder, among the pupil's documents.
#include <filesystem>
#include <string>

namespace quadrivia
{

// $XDG_CONFIG_HOME/quadrivia, or $HOME/.config/quadrivia when XDG_CONFIG_HOME is unset, empty or
// relative (a relative one is not valid, and would depend on where the program happens to
// start). Empty when HOME is no absolute path either. Either argument may be null (unset).
std::filesystem::path ConfigFolderFor(const char* xdgConfigHome, const char* home);

// Makes `folder` the working folder, creating it (and the folders above it that are missing)
// with mode 0700. A folder that already exists is entered only when it is a folder of the user
// running the program that no one else may write to, and is not a symbolic link: another user
// who planted it (in a shared XDG_CONFIG_HOME such as /tmp) would otherwise choose the settings
// file and the language files we read. The folder entered is the one that was checked, even if
// its name is changed meanwhile. Returns why it could not be used, or an empty text on success;
// on failure the working folder is left as it was.
std::string EnterConfigFolder(const std::filesystem::path& folder);

} // namespace quadrivia
