/*
 * Feeds the log table from a list held inside the grid itself. The viewer fills that list and then
 * calls OnCarregarArray, which sizes the rows to it; the cell texts are made later, record by
 * record, through TextoColuna. The order of the entries in Colunas and the case numbers of
 * TextoColuna form one contract and must change together.
 */
#include "vbtelas/kit/QHGridLogCOO.h"

#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbtelas/kit/LarguraColunas.h"

CQHGridLogCOO::CQHGridLogCOO(wxWindow* pai, wxWindowID id)
    : CQHGridLista(pai, id, "GridLogCOO", Colunas()) {
    // OnCarregarArray counts m_dados while Registro reads the bound list, so the two must stay the
    // same list.
    SetLista(&m_dados);
}

const std::vector<ColunaRegistro>& CQHGridLogCOO::Colunas() {
    static const std::vector<ColunaRegistro> colunas = {
        {"Data", 1, 60, 4, 0},
        {"Hora", 1, 60, 3, 0},
        {"COO", 2, 60, 1, 0},
        {"Tipo COO", 0, 150, 3, 0},
        {"Venda Bruta Atual", 2, 100, 6, 4},
        {"Grande Total", 2, 90, 6, 4},
        {"Venda Bruta Última Red. Z", 2, 150, 6, 4},
    };
    return colunas;
}

bool CQHGridLogCOO::TextoColuna(const CQHDadosControleEmissorECF& r, int indice,
                                std::string& texto) {
    switch (indice) {
        case 0:
            texto = CQHDataEx(r.GetDataRegistro()).FormataData("/");
            return true;
        case 1:
            // Only the time part is given: 93005 becomes "09:30:05".
            texto = CQHDataEx(0, r.GetHoraRegistro()).FormataHora(":");
            return true;
        case 2:
            texto = std::to_string(r.GetNumeroCOO());
            return true;
        case 3:
            texto = GetNomeEventoECF(static_cast<int16_t>(r.GetTipoOperacao()));
            return true;
        case 4:
            texto = FormataValorCasas(2, r.GetVendaBrutaAtual());
            return true;
        case 5:
            texto = FormataValorCasas(2, r.GetGrandeTotal());
            return true;
        case 6:
            texto = FormataValorCasas(2, r.GetVendaBrutaUltimaRedZ());
            return true;
        default:
            return false;
    }
}

void CQHGridLogCOO::OnCarregarArray() {
    ResetGrid(true);
    const bool trava = GetGridCore()->TravaAtualizacao(true);
    DefineNumeroLinhas(m_dados.GetQuantidade());
    AlargaColunasAoConteudo(*this);
    // Data rows count from 1, so the count is also the number of the last row.
    GetGridCore()->RolaPara(m_dados.GetQuantidade(), 1);
    GetGridCore()->TravaAtualizacao(trava);
    GetGridCore()->Redesenha();
}
