#pragma once
// The errors that end the update procedure. The main block writes each as its
// class name, ": " and its message.

#include <exception>
#include <stdexcept>
#include <string>

namespace ovira {

// A download that failed: address refused, network, certificate, HTTP status.
class ErrorDescarga : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A download stopped because it grew beyond its size cap; nothing of it
// is left on disk.
class ErrorTamano : public ErrorDescarga {
public:
    using ErrorDescarga::ErrorDescarga;
};

// A call into the operating system that failed; the message is its error text.
class ErrorSistema : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // The text of the errno value.
    static ErrorSistema DeErrno(int numero);
};

// A value of "update.ini" that cannot be used.
class ErrorConfiguracion : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The unqualified class name of an exception ("ErrorDescarga").
std::string NombreDeClase(const std::exception& e);

}  // namespace ovira
