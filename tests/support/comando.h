#pragma once
// Runs a shell command line and returns what it printed (standard output
// and error together) and its exit code; -1 when it did not exit normally.

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace ovira::test {

inline std::string Ejecutar(const std::string& cmd, int& codigo)
{
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    std::string out;
    std::array<char, 4096> buf;
    std::size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    const int st = pclose(p);
    codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return out;
}

}  // namespace ovira::test
