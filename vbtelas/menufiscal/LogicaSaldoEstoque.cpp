/*
 * Loads the stock balances of one product so that each branch asked for has an entry, even without
 * a stored balance. The search fills the caller's list first, and branches it did not return are
 * then added with a balance that holds only their keys. Branch 0 asks for all of them.
 */
#include "vbtelas/menufiscal/LogicaSaldoEstoque.h"

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"

namespace {

// The callers pass fixed line numbers, so the reported place does not move when this file is
// edited.
[[noreturn]] void Fatal(CQHBufferDados& conexoes, long status, int32_t numero, int32_t linha) {
    ReportaErroFatal(static_cast<uint32_t>(status), numero,
                     static_cast<int32_t>(conexoes.GetUltimoErro()->GetCodigoServidor()),
                     "QHSaldoEstoqueDlg", linha, __DATE__);
}

CQHDadosSaldoEstoque Zerado(uint32_t filial, uint32_t produto) {
    CQHDadosSaldoEstoque saldo;
    saldo.SetPonteiroFilial(filial);
    saldo.SetPonteiroProdutoServicoChave(produto);
    return saldo;
}

}  // namespace

bool LogicaSaldoEstoque::CarregarValores(CQHBufferDados& conexoes, uint32_t produto,
                                         uint32_t filial, T_Lista<CQHDadosSaldoEstoque>& saldos) {
    // Leaves before the list is cleared, so without a product the caller's earlier balances stay
    // as they were.
    if (produto == 0) {
        MostraMensagem(kMensagemSemProduto, MB_ICONWARNING);
        return false;
    }
    _REG_QH_FILTRO_SALDO_ESTOQUEPS filtro{};
    filtro.PonteiroFilial = filial;
    filtro.PonteiroProdutoServicoChave = produto;
    saldos.RemoveTodos();
    long s = conexoes.BuscaSaldoEstoque(filtro, &saldos);
    if (s < 0) Fatal(conexoes, s, 382442, 110);
    if (filial != 0) {
        if (saldos.GetQuantidade() == 0) saldos.Adiciona(Zerado(filial, produto));
        return true;
    }
    _REG_QH_FILTRO_FILIALPS filtroFiliais{};
    T_Lista<CQHDadosFilial> filiais;
    s = conexoes.BuscaFiliais(filtroFiliais, &filiais);
    if (s < 0) Fatal(conexoes, s, 382451, 118);
    // Taken before entries are added, so only balances from the search are compared. With branches
    // 1, 2 and 3 and a balance for 2, the list ends as 2, 1, 3.
    const int encontrados = saldos.GetQuantidade();
    for (int f = 0; f < filiais.GetQuantidade(); ++f) {
        const uint32_t ponteiro = filiais.GetRef(f).GetPonteiroFilial();
        bool tem = false;
        for (int i = 0; i < encontrados && !tem; ++i)
            tem = saldos.GetRef(i).GetPonteiroFilial() == ponteiro;
        if (!tem) saldos.Adiciona(Zerado(ponteiro, produto));
    }
    return true;
}
