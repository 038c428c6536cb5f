#include "locate/data_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "locate/install_dirs.h"

namespace shashki::locate {

namespace fs = std::filesystem;

namespace {

bool isFolder(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool isFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// The build folder holding the program, if it runs from one: the nearest
// parent folder with a CMakeCache.txt.
fs::path buildFolderOf(const fs::path& executableDir) {
    for (fs::path dir = executableDir; !dir.empty(); dir = dir.parent_path()) {
        if (isFile(dir / "CMakeCache.txt")) return dir;
        if (dir == dir.parent_path()) break;
    }
    return {};
}

}  // namespace

DataSearch currentSearch() {
    DataSearch search;
    if (const char* env = std::getenv("SHASHKI_DATA_DIR"); env != nullptr) search.override = env;
    std::error_code ec;
    search.startDir = fs::current_path(ec).string();
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) search.executableDir = exe.parent_path().string();
    return search;
}

std::vector<std::string> dataCandidates(const DataSearch& search) {
    if (!search.override.empty()) return {search.override};
    std::vector<std::string> places;
    places.push_back((fs::path(search.startDir) / "data").lexically_normal().string());
    if (!search.executableDir.empty()) {
        const fs::path exeDir(search.executableDir);
        const fs::path build = buildFolderOf(exeDir);
        if (!build.empty()) places.push_back((build / "data").lexically_normal().string());
        places.push_back((exeDir / kBinToData).lexically_normal().string());
    }
    return places;
}

std::string findDataFolder(const DataSearch& search) {
    const std::vector<std::string> places = dataCandidates(search);
    if (!search.override.empty()) return places.front();
    for (const std::string& place : places)
        if (isFolder(place)) return place;
    throw DataNotFound(places);
}

std::string notFoundText(const std::vector<std::string>& places, bool oneLine) {
    std::string text = "Не найдены файлы игры (картинки, звуки и мелодия). Искали в папках:";
    for (size_t i = 0; i < places.size(); ++i)
        text += (oneLine ? (i == 0 ? " " : ", ") : "\n  ") + places[i];
    return text;
}

bool isPortableLayout(const std::string& dir) {
    return isFolder(fs::path(dir) / "data") && isFile(fs::path(dir) / "damvar.ini");
}

}  // namespace shashki::locate
