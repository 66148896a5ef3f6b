#pragma once
// Runs the ovira program (or any command line) as a user would.

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

struct Resultado { int codigo; std::string salida; };

// Runs a command line, capturing both streams (or standard output only).
inline Resultado Shell(const std::string& cmd, bool conErrores = true)
{
    FILE* p = popen((cmd + (conErrores ? " 2>&1" : " 2>/dev/null")).c_str(), "r");
    std::string out;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    const int st = pclose(p);
    return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, out};
}

// Runs ovira with the arguments (shell-quoted here), capturing both streams.
inline Resultado Ovira(const std::string& args) { return Shell(std::string("'") + OVIRA_BIN + "' " + args); }

// Runs ovira capturing standard output only.
inline Resultado OviraSalida(const std::string& args) { return Shell(std::string("'") + OVIRA_BIN + "' " + args, false); }
