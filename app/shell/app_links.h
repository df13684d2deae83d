#pragma once
// The app's public links. Settings (plain, under "config.links.*") with the app's defaults; nothing in the app
// opens them yet, but builds and the store listing read them from one place.
#include <string>

struct AppLinks {
    static std::string PackageId();
    static std::string StorePage();
    static std::string DeveloperPage();
    static std::string UpdateEndpoint();
    // Localized on each call (not at static initialisation, before any table could load).
    static std::string AppName();
    static std::string ShareContent();
};
