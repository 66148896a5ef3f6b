#pragma once
// Line classes handed to and from the engine and their owning collections.
// Each item knows its collection and its position in it.

#include "engine/mezcla_data.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ovira {

class TColeccionBase;

class TOrden {
public:
    virtual ~TOrden() = default;

    // Item id (ingredient or nutrient Id); in an ordering list the index of a
    // line of another collection.
    std::int32_t Codigo = 0;

    TColeccionBase* Coleccion() const { return coleccion_; }
    int Index() const { return index_; }

private:
    friend class TColeccionBase;
    TColeccionBase* coleccion_ = nullptr;
    int index_ = -1;
};

class TNombre : public TOrden {
public:
    ShortString<25> Nombre;     // the engine's 25-character copy
    std::string NombreCompleto; // the library's whole name, for what users read
    Currency Solucion;

    // The whole name when loaded, else the short copy.
    std::string NombreLargo() const { return NombreCompleto.empty() ? Nombre.str() : NombreCompleto; }
};

class TNutriente : public TNombre {
public:
    ShortString<25> Unidad;
    DosSingle Restric;       // minimum and maximum of the restriction
    Currency PrecSomb;       // shadow price of the binding restriction
    // The same shadow price unrounded and on the engine's own basis: the
    // change in the cost of one unit of the ration (of its dry matter on
    // dry-matter basis) per unit of the limit. Reports scale it per tonne.
    double PrecSombReal = 0.0;
    double SolReal = 0.0;    // unrounded result
    bool EsEq = false;       // the restriction is an equality
    bool Error = false;      // named by the infeasibility diagnosis
    DosInt Filas;            // tableau rows of the minimum (or equality) and maximum
    DosBool Usado;           // a minimum row and a maximum row were built
    std::int32_t Est = 0;    // EstadoLinea
    // Item kind of a nutrient line: 0 nutrient, 1 price item, 2 dry-matter
    // item. On dry-matter basis the last two are as-fed figures of the
    // ration, not averages over its dry matter.
    std::int32_t TipoItem = 0;
    // A firm line: a repair of an impossible formula never changes its limits.
    bool Firme = false;
};

class TInsumo : public TNutriente {
public:
    Currency Precio;         // price per unit of weight as fed
    Currency MS;             // dry-matter percentage
    DosSingle SensPrecio;    // price range of the solution
    std::uint8_t Tipo = 0;   // 1 forage, 2 concentrate
    Currency SolAF;          // as-fed percentage
    Currency SolPerT;        // as-fed percentage within its kind

    // A maximum counts when it is above 0 and below 100: 0 (what the limit
    // dialog stores for an empty maximum) means no maximum, as for nutrients.
    bool TieneMaximo() const { return Restric.Max > Currency() && Restric.Max < Currency::FromInt(100); }
};

class TRecom : public TOrden {
public:
    // Full integers: formulas with more than 255 rows or 256 lines are
    // diagnosed like any other.
    std::int32_t Item = 0;   // index of the line in its collection
    std::int32_t Linea = 0;  // tableau row of the restriction
    std::int32_t tr = 0;     // list kind (2 or 3)
    Currency Falta;          // shortfall at the end of phase one
    double FaltaReal = 0.0;  // the same in the tableau's row units, unrounded
};

// Keeps the item's back-pointer and index in step with its position.
class TColeccionBase {
public:
    TColeccionBase() = default;
    TColeccionBase(const TColeccionBase&) = delete;
    TColeccionBase& operator=(const TColeccionBase&) = delete;
    virtual ~TColeccionBase() = default;

protected:
    void Enlazar(TOrden& item, int index) { item.coleccion_ = this; item.index_ = index; }
};

template <class T>
class TColeccion : public TColeccionBase {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }

    T& operator[](int i) { return *items_.at(static_cast<std::size_t>(i)); }
    const T& operator[](int i) const { return *items_.at(static_cast<std::size_t>(i)); }

    T& Add() { return Insert(Count()); }

    T& Insert(int index)
    {
        items_.insert(items_.begin() + index, std::make_unique<T>());
        Renumerar(index);
        return *items_[static_cast<std::size_t>(index)];
    }

    void Delete(int index)
    {
        items_.erase(items_.begin() + index);
        Renumerar(index);
    }

    void Clear() { items_.clear(); }

    // Index of the first line whose Codigo equals codigo, or -1.
    int CheckItem(std::int32_t codigo) const
    {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i]->Codigo == codigo) return static_cast<int>(i);
        return -1;
    }

    auto begin() { return Iter<T>{items_.begin()}; }
    auto end() { return Iter<T>{items_.end()}; }
    auto begin() const { return Iter<const T>{items_.begin()}; }
    auto end() const { return Iter<const T>{items_.end()}; }

private:
    template <class U>
    struct Iter {
        typename std::vector<std::unique_ptr<T>>::const_iterator it;
        U& operator*() const { return **it; }
        U* operator->() const { return it->get(); }
        Iter& operator++() { ++it; return *this; }
        bool operator==(const Iter& o) const { return it == o.it; }
    };

    void Renumerar(int desde)
    {
        for (std::size_t i = static_cast<std::size_t>(desde); i < items_.size(); ++i)
            Enlazar(*items_[i], static_cast<int>(i));
    }

    std::vector<std::unique_ptr<T>> items_;
};

class TNutCol : public TColeccion<TNutriente> {};
class TInsCol : public TColeccion<TInsumo> {};
class TOrdenCol : public TColeccion<TOrden> {};
class TRecomCol : public TColeccion<TRecom> {};

// A new ordering of the lines of Lista by descending Solucion; each entry's
// Codigo is the index of a line of Lista. With todos false only lines whose
// Solucion is above zero are taken. Of two equal values the later line of
// Lista comes first.
std::unique_ptr<TOrdenCol> OrdenarSolucion(const TInsCol& lista, bool todos);

}  // namespace ovira
