#pragma once
// The errors that end the update procedure. The main block writes each as its
// class name, ": " and its message.

#include <exception>
#include <stdexcept>
#include <string>

namespace ovira {

// A download that failed: address refused, network, certificate, HTTP status.
class EDescarga : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A download stopped because it grew beyond its size cap; nothing of it
// is left on disk.
class ETamano : public EDescarga {
public:
    using EDescarga::EDescarga;
};

// A call into the operating system that failed; the message is its error text.
class ESistema : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // The text of the errno value.
    static ESistema DeErrno(int numero);
};

// A value of "update.ini" that cannot be used.
class EConfiguracion : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The unqualified class name of an exception ("EDescarga").
std::string NombreDeClase(const std::exception& e);

}  // namespace ovira
