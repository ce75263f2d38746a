// Runs a piece of a test in a forked child, for what must not happen to the
// test program itself: a resource limit, dropped rights, a fatal signal.
#pragma once

#include <functional>
#include <string>

// Runs `body` in a child process and returns its report: the text `body`
// returned (empty meaning all went well), or how the child ended when it did
// not get to return ("killed by signal 25").
std::string RunInChild(const std::function<std::string()>& body);

// In a child running as root: gives up root for the user "nobody", so that
// file permissions apply. False when the rights could not be given up.
bool GiveUpRootInChild();
