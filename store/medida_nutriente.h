#pragma once
// What a library nutrient measures (Nut.Medida): a code of core/medidas.h,
// read and written through the store.

#include <QString>

namespace ovira {

class TdmOV4;

// Empty when the nutrient does not say.
QString MedidaNutriente(TdmOV4& dm, int N);
// Sets it (empty: unsaid, stored as NULL); a code not in the list is refused.
void CambiarMedida(TdmOV4& dm, int N, const QString& codigo);

}  // namespace ovira
