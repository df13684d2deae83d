#include "shell/app_links.h"

#include "engine/storage/prefs.h"
#include "shell/app_utils.h"
#include "shell/config_controller.h"

namespace {

std::string setting(const char* name, const std::string& def) {
    return engine::Prefs::GetString(std::string("config.links.") + name, def);
}

}  // namespace

std::string AppLinks::PackageId() { return ConfigController::Config().androidPackageID; }
std::string AppLinks::StorePage() { return setting("storePage", AppUtils::StoreLinkPrefix() + PackageId()); }
std::string AppLinks::DeveloperPage() {
    return setting("developerPage", ConfigController::Config().developerLinkGooglePlay);
}
std::string AppLinks::UpdateEndpoint() { return setting("updateEndpoint", "https://quartet.example/app/update"); }
