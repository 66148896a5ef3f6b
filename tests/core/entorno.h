#pragma once
// An environment for the settings and language readers made of a map, so that
// a test says which variables are set without touching the process's own.

#include "core/settings.h"

#include <map>
#include <string>

namespace ovira::test {

inline LeerEntorno Entorno(std::map<std::string, std::string> vars)
{
    return [vars](const char* n) {
        auto it = vars.find(n);
        return it == vars.end() ? std::string() : it->second;
    };
}

}  // namespace ovira::test
