/*
 * Supplies the app's links and shared texts. The store page, developer page and update endpoint
 * can be overridden by a stored setting; the package id comes straight from the configuration, the
 * texts from localization.
 */
#include "shell/app_links.h"

#include "engine/storage/prefs.h"
#include "sdk/i18n/localization.h"
#include "shell/app_utils.h"
#include "shell/config_controller.h"

namespace {

// An override for "storePage" is read from "config.links.storePage"; def is returned when none is
// stored.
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
std::string AppLinks::AppName() { return sdk::Localization::get("app_name"); }
std::string AppLinks::ShareContent() { return sdk::Localization::get("share_content"); }
