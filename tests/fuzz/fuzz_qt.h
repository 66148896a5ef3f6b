#pragma once
// What the database targets share: the Qt application the SQL driver wants
// and a folder of their own, removed when the process ends.

#include <QCoreApplication>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace ovira::test {

inline void IniciarQt(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
}

inline const std::filesystem::path& Carpeta()
{
    struct Temporal {
        std::filesystem::path ruta = std::filesystem::temp_directory_path() / ("ovira-fuzz-" + std::to_string(getpid()));
        Temporal() { std::filesystem::create_directories(ruta); }
        ~Temporal() { std::error_code ec; std::filesystem::remove_all(ruta, ec); }
    };
    static const Temporal t;
    return t.ruta;
}

}  // namespace ovira::test
