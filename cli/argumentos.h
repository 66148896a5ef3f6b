#pragma once
// The program's arguments as texts. A file name whose bytes are not UTF-8
// (written in another encoding) would lose them in a QString and name no
// file any more; such a name of an existing file or folder is reached
// through a link with a UTF-8 name in a private folder that lives as long
// as the command.

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace ovira {

class TArgumentos {
public:
    TArgumentos(int argc, char** argv);
    // Without the program name.
    const QStringList& Lista() const { return lista_; }

private:
    QStringList lista_;
    std::unique_ptr<QTemporaryDir> enlaces_;
};

}  // namespace ovira
