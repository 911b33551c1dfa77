#pragma once

#include <iosfwd>

class Driver;

// Carries out the commands of a script, one a line; blank lines and those that begin with # are
// passed over. Throws a DriveError that names the line which could not be carried out.
void runScript(Driver& driver, std::istream& script, std::ostream& output);
