/*
 * Reads the number, due date and amount of each instalment straight from the record given to
 * SetPVDAV, with no copy of its own. GetQuantidadeRegistros sets the number of rows and
 * TextoRegistro supplies the cells, its cases following the order of Colunas.
 */
#include "vbtelas/kit/QHGridParcelaPVDAV.h"

#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbtelas/kit/FormatacaoTelas.h"

CQHGridParcelaPVDAV::CQHGridParcelaPVDAV(wxWindow* pai, wxWindowID id)
    : CQHGridRegistros(pai, id, "GridParcelaPVDAV", Colunas()) {}

const std::vector<ColunaRegistro>& CQHGridParcelaPVDAV::Colunas() {
    static const std::vector<ColunaRegistro> colunas = {
        {"Parcela", 0, 90, 3, 0},
        {"Vencimento", 1, 100, 4, 0},
        {"Valor Parcela", 2, 150, 6, 4},
    };
    return colunas;
}

int CQHGridParcelaPVDAV::GetQuantidadeRegistros() const {
    // A count of 0 without a record also keeps OnLoadCellStyle from calling TextoRegistro, which
    // uses m_dados unchecked.
    return m_dados ? m_dados->GetQuantidadeParcela() : 0;
}

void CQHGridParcelaPVDAV::OnInitialUpdate() { CQHGridRegistros::OnInitialUpdate(); }

bool CQHGridParcelaPVDAV::AtualizaLinhas() { return CQHGridConsulta::AtualizaLinhas(); }

bool CQHGridParcelaPVDAV::TextoRegistro(long registro, int indice, std::string& texto) {
    const CQHDadosPVDAVParcela& p = m_dados->GetRefParcela(static_cast<int>(registro));
    switch (indice) {
        case 0:
            texto = GetNomeParcela(static_cast<int>(p.GetNroParcela()));
            return true;
        case 1:
            texto = CQHDataEx(p.GetDataVencimento()).FormataData("/");
            return true;
        case 2:
            texto = FormataValorCasas(2, p.GetVlrParcela());
            return true;
        default:
            return false;
    }
}
