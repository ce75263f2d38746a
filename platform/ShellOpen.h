// Opening a path with the desktop's "open": a document with its program, a
// folder in the file manager, a program by starting it.
#pragma once

#include <functional>
#include <string>

namespace plat {

using ShellOpenHook = std::function<bool(const std::string& path)>;

// Opens `path`; false when the desktop refused. Goes to the installed hook
// when there is one.
bool ShellOpen(const std::string& path);

// Replaces the real opening (tests record the call instead); an empty hook
// restores it. Returns the previous hook.
ShellOpenHook SetShellOpenHook(ShellOpenHook hook);

} // namespace plat
