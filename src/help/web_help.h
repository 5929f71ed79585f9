#pragma once
// The web help window: on this desktop, pages of the maker's site open in the user's web
// browser; the placement the callers give for the window has no meaning there.

#include <string>

namespace brm {

class Program;

// Opens siteaddress + path (path like "/support/"). False when no browser could be started.
bool openWebHelp(Program& p, const std::string& path);

}  // namespace brm
