#pragma once
// Runs a stored operation whole or not at all. Savepoints nest, so an
// operation may call another that opens its own.

#include <QSqlDatabase>
#include <QString>

namespace ovira {

class TTransaccion {
public:
    explicit TTransaccion(QSqlDatabase db);
    TTransaccion(const TTransaccion&) = delete;
    TTransaccion& operator=(const TTransaccion&) = delete;
    // Rolls back unless Confirmar ran.
    ~TTransaccion();

    void Confirmar();

private:
    QSqlDatabase db_;
    QString nombre_;
    bool abierta_ = false;
    bool exterior_ = false;  // no transaction was open before
};

// Runs fn inside a transaction and confirms it when fn returns normally.
template <class F>
auto EnTransaccion(QSqlDatabase db, F&& fn)
{
    TTransaccion t(db);
    if constexpr (std::is_void_v<decltype(fn())>) {
        fn();
        t.Confirmar();
    } else {
        auto r = fn();
        t.Confirmar();
        return r;
    }
}

}  // namespace ovira
