#pragma once
// The fixture day's steps at the till, each through the coupon engine on the
// software printer as the till's screens drive it (CMotorDia). Fixed
// products, quantities and amounts, so that the tests can compare.

#include <string>

#include "test/support/dia_fiscal/Dia.h"

namespace passos_venda {

bool IniciaMotor(Dia& dia, std::string* erro);
bool AberturaDia(Dia& dia, std::string* erro);
bool ImprimeDAVs(Dia& dia, std::string* erro);
bool VendaDinheiro(Dia& dia, std::string* erro);
bool VendaCartao(Dia& dia, std::string* erro);
bool VendaChequeParcelas(Dia& dia, std::string* erro);
bool VendaConsumidorItemCancelado(Dia& dia, std::string* erro);
bool CupomCancelado(Dia& dia, std::string* erro);
bool Sangria(Dia& dia, std::string* erro);
bool TrocaOperador(Dia& dia, std::string* erro);
bool VendaDAV(Dia& dia, std::string* erro);
bool VendaClienteDescontosDuasFormas(Dia& dia, std::string* erro);
bool CupomCanceladoAposPagamento(Dia& dia, std::string* erro);
bool CartaoCanceladoAposComprovante(Dia& dia, std::string* erro);
bool VendaPreVenda(Dia& dia, std::string* erro);
bool VendaNotaManual(Dia& dia, std::string* erro);
bool VendaAcrescimoCondicao(Dia& dia, std::string* erro);
bool ReducaoZ(Dia& dia, std::string* erro);
bool FechaMotor(Dia& dia, std::string* erro);

}  // namespace passos_venda
