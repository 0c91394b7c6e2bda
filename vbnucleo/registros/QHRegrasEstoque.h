#pragma once
// Rules of the stock records: which movements are valid, how a movement
// changes a balance, when a restart request is taken, and which movement a
// stored coupon sends.

#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/QHDadosAtualizacaoInicialEstoque.h"
#include "vbnucleo/registros/QHDadosCtrlEstoque.h"
#include "vbnucleo/registros/QHDadosMovimentacaoEstoque.h"
#include "vbnucleo/registros/QHDadosSaldoEstoque.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHRegrasEstoque {
public:
    // Status of a movement list that holds an invalid movement.
    static constexpr HRESULT kMovimentoInvalido = static_cast<HRESULT>(0x800407C8u);

    // Coupon situations and sale origins that decide a coupon's movement.
    static constexpr uint8_t kSituacaoEmitido = 1;
    static constexpr uint8_t kSituacaoCancelado = 2;
    static constexpr uint32_t kOrigemPreVenda = 2;
    static constexpr uint32_t kOrigemTelaCupom = 128;

    // A movement is valid with a quantity above 0, a product key and not both
    // bits of the same quantity.
    static bool MovimentoValido(const CQHDadosMovimentacaoEstoque& movimento);
    // S_OK, or kMovimentoInvalido when any movement of the list is invalid.
    static HRESULT ValidaMovimentos(const T_Lista<CQHDadosMovimentacaoEstoque>& movimentos);

    // Adds to or subtracts from the sold and reserved quantities as the
    // movement's bits say. DISP_E_OVERFLOW, with the balance unchanged, when a
    // result would not fit.
    static HRESULT AplicaMovimento(CQHDadosSaldoEstoque& saldo,
                                   const CQHDadosMovimentacaoEstoque& movimento);

    // Applies a whole list to the balances, each movement to the balance of its
    // product key; a movement without a balance changes nothing. The list is
    // checked first and the balances change only when every movement applies.
    static HRESULT MovimentaSaldos(T_Lista<CQHDadosSaldoEstoque>& saldos,
                                   const T_Lista<CQHDadosMovimentacaoEstoque>& movimentos);

    // A restart is taken only when its date is later than the control record's.
    static bool ReinicioAceito(const CQHDadosCtrlEstoque& controle,
                               const CQHDadosAtualizacaoInicialEstoque& pedido);
    // When accepted, stores the request's printer, COO, date and time in the
    // control record and returns true; otherwise leaves it unchanged.
    static bool RegistraReinicio(CQHDadosCtrlEstoque& controle,
                                 const CQHDadosAtualizacaoInicialEstoque& pedido);

    // The movement kind that each product item of a stored coupon sends: a new
    // issued coupon adds to the sold quantity, and also releases the reserved
    // one when it sold a pre-sale (origin 2 with a pre-sale key); a stored
    // coupon now cancelled subtracts from the sold quantity. 0 (no movement)
    // otherwise, and always for the coupon screen's origin (128).
    static uint8_t TipoMovimentoCupom(bool cupomNovo, uint8_t situacao, uint32_t origemVenda,
                                      bool possuiChavePreVenda);
};
