#pragma once
// The README's list of what the program does not do, as the walks through the trees read it.
// Compiled with TESSELIN_SOURCE_DIR, the source tree.

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The README's section on what the program does not do, empty when it has none.
inline std::string UnbuiltWorkSection()
{
    const std::string readme = ReadFile(std::filesystem::path(TESSELIN_SOURCE_DIR) / "README.md");
    const std::string heading = "\n## What it does not do\n";
    const std::size_t start = readme.find(heading);
    if (start == std::string::npos)
        return {};
    return readme.substr(start, readme.find("\n## ", start + 1) - start);
}

// Every caption in double quotes in the README's section on what the program does not do.
inline std::set<std::string> CaptionsOfTheUnbuiltWork()
{
    const std::string section = UnbuiltWorkSection();
    std::set<std::string> captions;
    for (std::size_t open = section.find('"'); open != std::string::npos;) {
        const std::size_t close = section.find('"', open + 1);
        if (close == std::string::npos)
            break;
        captions.insert(section.substr(open + 1, close - open - 1));
        open = section.find('"', close + 1);
    }
    return captions;
}
