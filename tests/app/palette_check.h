#pragma once
// Art checks shared by the games: every colour a game's SVGs name must come from its one palette file.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace artcheck {

inline std::string read(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// "#0aF" and "#00aaff" name one colour: lower case, six digits.
inline std::string normalColour(std::string c) {
    for (char& ch : c) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    if (c.size() == 4) c = {'#', c[1], c[1], c[2], c[2], c[3], c[3]};
    return c;
}

inline void collect(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_string() && j.get<std::string>().starts_with("#")) out.insert(normalColour(j.get<std::string>()));
    if (j.is_object() || j.is_array())
        for (const auto& v : j) collect(v, out);
}

struct PaletteReport {
    int sprites = 0;
    bool paletteRead = false;
    std::vector<std::string> strays;  // "file uses #colour"
};

// Reads every SVG under folder (and its subfolders) against the colours of the palette file.
inline PaletteReport checkPalette(const std::filesystem::path& paletteFile, const std::filesystem::path& folder) {
    PaletteReport r;
    std::set<std::string> palette;
    collect(nlohmann::json::parse(read(paletteFile)), palette);
    r.paletteRead = !palette.empty();
    const std::regex colour("#[0-9a-fA-F]{3,6}\\b");
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
        if (e.path().extension() != ".svg") continue;
        ++r.sprites;
        std::string text = read(e.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), colour); it != std::sregex_iterator(); ++it)
            if (!palette.count(normalColour(it->str()))) r.strays.push_back(e.path().filename().string() + " uses " + it->str());
    }
    return r;
}

}  // namespace artcheck
