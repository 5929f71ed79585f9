#include "help/web_help.h"

#include "app/program.h"

namespace brm {

bool openWebHelp(Program& p, const std::string& path) {
  return p.svc.launcher.openUrl(p.siteaddress + path);
}

}  // namespace brm
