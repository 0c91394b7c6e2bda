#pragma once
// The stock balance dialog's logic without a window: the balances of one
// product in one branch or in every branch, with a zero row for each branch
// that holds no stock record of it.

#include <cstdint>

#include "vbnucleo/registros/QHDadosSaldoEstoque.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHBufferDados;

class LogicaSaldoEstoque {
public:
    static constexpr uint32_t IDD = 12149;
    static constexpr int IDC_FILIAL = 13433;
    static constexpr int IDC_PRODUTO = 13434;
    static constexpr int IDC_GRADE = 13435;
    static constexpr int IDC_ROTULO_FILIAL = 13436;
    static constexpr int IDC_ROTULO_PRODUTO = 13437;
    static constexpr int32_t kMensagemSemProduto = 160;

    // Fills the list (record pointers; branch 0: every branch). False after
    // warning 160 when no product is given. A failed search ends the
    // program through the fatal-error report.
    static bool CarregarValores(CQHBufferDados& conexoes, uint32_t produto, uint32_t filial,
                                T_Lista<CQHDadosSaldoEstoque>& saldos);
};
