#pragma once
// The repairs of an impossible formula as `ovira solve` prints them: the
// ranked single repairs and the combined one, in text or in JSON.

#include "engine/reparacion.h"

#include <QJsonValue>
#include <string>

namespace ovira {

// unidad: the unit of the group's price item ("$/kg"), for the costs.
void SalidaReparaciones(const TReparaciones& r, const std::string& unidad);
QJsonValue JsonReparaciones(const TReparaciones& r);

}  // namespace ovira
