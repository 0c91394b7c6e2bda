#pragma once
// The text forms of the data reports' fields, and what several reports
// share: the coupon search filter and the client filled from a coupon's
// consumer data.

#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/QHDadosFiltroRelCuponsEmitidos.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"

class CQHDadosCliente;
class CQHDadosCupom;

namespace textosrelatorio {

// dd/mm/yyyy; a zero date gives "00/00/0000".
std::string Data(uint32_t data);
// hh:mm:ss.
std::string Hora(uint32_t hora);
// dd/mm/yyyy and hh:mm:ss of CQHDataEx: a zero date or time is the empty text.
std::string DataOuVazio(uint32_t data);
std::string HoraOuVazio(uint32_t hora);
// "." thousands, "," and exactly casas decimals.
std::string Valor(int casas, CURRENCY valor);
// Decimal; zero-padded to digitos when digitos > 0.
std::string Numero(uint32_t numero, int digitos = 0);

// The coupon filter of the issued-coupons and payments reports: COO range,
// ECF, movement dates, client, seller, branch, price tables, products,
// situation mask 0, origin mask 0x57.
_REG_QH_FILTRO_CUPOMPS FiltroCuponsEmitidos(const CQHDadosFiltroRelCuponsEmitidos& filtro);
// The coupon filter of the reports that sum or list a period's coupons:
// ECF, dates and branch, situation mask 5 and the given origin mask.
_REG_QH_FILTRO_CUPOMPS FiltroPeriodo(uint32_t ecf, uint32_t dataInicial, uint32_t dataFinal,
                                     uint32_t filial, uint8_t origens);

// The client of a coupon that names no client record, from its first
// consumer-data record; false (the client untouched) when it has none.
bool ClienteDoConsumidor(const CQHDadosCupom& cupom, CQHDadosCliente* cliente);

}  // namespace textosrelatorio
